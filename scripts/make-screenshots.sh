#!/usr/bin/env bash
# Makes the picture of the window that the README and the software centres (AppStream metainfo) show: the
# application opened on a fresh demo card, on a virtual X server (xvfb-run) the size of a laptop's screen,
# with a few sounds in the loop library. Run it again whenever the window changes, and commit the picture.
#
#   scripts/make-screenshots.sh [--build DIR] [--out FILE] [--language LANG] [--scale N]
#
#   --build DIR       the build folder holding the application and vorendal-card (default build/, built
#                     there as scripts/run-app.sh does when the application is missing)
#   --out FILE        where the PNG goes (default docs/screenshots/window.png)
#   --language LANG   the window's language, e.g. de (default: English)
#   --scale N         the screen's scale factor, 2 for a high-density screen (default 1)
#
# Needs xvfb-run (xvfb, xauth), SoX and Python 3 with Pillow (python3-pil); scripts/install-deps.sh test
# installs them. The screen is 1366 x 768 points; the picture is the window alone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
out=$root/docs/screenshots/window.png
language=""
scale=1
while [ $# -gt 0 ]; do
    case $1 in
    --build) build=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --language) language=$2; shift 2 ;;
    --scale) scale=$2; shift 2 ;;
    *) echo "make-screenshots: unknown argument $1" >&2; exit 2 ;;
    esac
done
case $scale in
'' | *[!0-9]*) echo "make-screenshots: --scale takes a whole number" >&2; exit 2 ;;
esac

app=$build/src/ui/vorendal
if [ ! -x "$app" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORENDAL_BUILD_TESTS=OFF \
        -DVORENDAL_BUILD_BENCH=OFF >/dev/null
    cmake --build "$build" -j "${JOBS:-2}" --target vorendal vorendal-card
fi
for tool in xvfb-run sox; do
    command -v "$tool" >/dev/null || { echo "make-screenshots: $tool is needed (scripts/install-deps.sh test)" >&2; exit 1; }
done
/usr/bin/python3 -c 'import PIL' 2>/dev/null ||
    { echo "make-screenshots: Python's Pillow is needed (python3-pil)" >&2; exit 1; }

work=$(mktemp -d)
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

"$root/scripts/make-demo-card.sh" "$work/demo-card.img" "$build" >/dev/null

# A home of the run's own: nothing of the user's settings, histories or music shows, and the loop library
# lists a few sounds of its own.
mkdir -p "$work/home/Music" "$work/config" "$work/data" "$work/cache" "$work/runtime"
chmod 700 "$work/runtime"
sox -n -r 44100 -b 16 -c 2 "$work/home/Music/Clean Guitar Riff.wav" synth 6 pluck A2 pluck E3 pluck A3 \
    remix 1,2,3 1,2,3 tremolo 3 30 fade 0.01 6 0.5
sox -n -r 44100 -b 16 -c 2 "$work/home/Music/Drum Groove 96 BPM.wav" synth 0.625 noise fade 0 0.625 0.6 \
    repeat 7 gain -8
sox -n -r 44100 -b 16 -c 2 "$work/home/Music/Synth Pad.wav" synth 12 sine 220 sine 277 fade 2 12 3 gain -10

mkdir -p "$(dirname "$out")"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache \
    XDG_RUNTIME_DIR=$work/runtime
[ -n "$language" ] && export LANGUAGE=$language LANG=$language.UTF-8 LC_ALL=
export QT_SCALE_FACTOR=$scale QT_QPA_PLATFORM=xcb

# The window is grabbed once it has stopped changing: the loop overviews are read after it opens.
grab='
import os, sys, time
from PIL import ImageChops, ImageGrab
out, deadline = sys.argv[1], time.time() + 120
previous, stable = None, 0
time.sleep(2)
while time.time() < deadline:
    shot = ImageGrab.grab(xdisplay=os.environ["DISPLAY"])
    if previous is not None and ImageChops.difference(shot, previous).getbbox() is None:
        stable += 1
        if stable == 2:
            # The window alone: the screen around it is black.
            box = shot.convert("L").point(lambda v: 255 if v > 0 else 0).getbbox()
            shot.crop(box).save(out, optimize=True)
            print("%s: %d x %d" % (out, box[2] - box[0], box[3] - box[1]))
            sys.exit(0)
    else:
        stable = 0
    previous = shot
    time.sleep(1)
sys.exit("make-screenshots: the window did not settle within two minutes")
'
width=$((1366 * scale))
height=$((768 * scale))
export VORENDAL_APP="$app" VORENDAL_CARD="$work/demo-card.img" VORENDAL_GRAB="$grab" VORENDAL_OUT="$out"
xvfb-run -a -s "-screen 0 ${width}x${height}x24" bash -c '
    "$VORENDAL_APP" --card "$VORENDAL_CARD" -geometry '"${width}x${height}"'+0+0 >/dev/null 2>&1 &
    app=$!
    status=0
    /usr/bin/python3 -c "$VORENDAL_GRAB" "$VORENDAL_OUT" || status=$?
    kill $app 2>/dev/null
    wait $app 2>/dev/null
    exit $status'
