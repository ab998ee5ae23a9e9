#!/usr/bin/env bash
# Makes a demo looper card image to try the application without a pedal: a 1 GiB sparse file laid out with
# 10 presets, two of them titled and holding a short loop made with SoX.
#
#   scripts/make-demo-card.sh [IMAGE] [BUILD_DIR]
#
# IMAGE defaults to demo-card.img at the repository root, BUILD_DIR to build/ there; the build directory must
# hold the built vorendal-card tool (scripts/run-app.sh builds it). An existing IMAGE file is replaced. Every
# step goes through vorendal-card, and the first that fails ends the script with its status.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
image=${1:-$root/demo-card.img}
build=${2:-$root/build}

tool=$build/src/cli/vorendal-card
if [ ! -x "$tool" ]; then
    tool=$(find "$build" -type f -name vorendal-card -perm -u+x -print -quit 2>/dev/null || true)
fi
if [ -z "$tool" ]; then
    echo "make-demo-card: vorendal-card not found under $build; build the project first" >&2
    exit 1
fi
command -v sox >/dev/null || { echo "make-demo-card: SoX is needed (scripts/install-deps.sh run)" >&2; exit 1; }

# vorendal-card takes a name without a "/" for a device: an image in this folder is written ./NAME.
case $image in
*/*) ;;
*) image=./$image ;;
esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Two short stereo loops: a plucked chord and a pulsing bass, 4 seconds each.
sox -n -r 44100 -b 24 -c 2 "$work/chords.wav" synth 4 pluck C4 pluck E4 pluck G4 remix 1,2,3 1,2,3 \
    tremolo 2 40 fade 0.01 4 0.2 gain -n -3
sox -n -r 44100 -b 24 -c 2 "$work/bass.wav" synth 4 sine 55 sine 55.5 tremolo 4 90 fade 0.01 4 0.2 gain -n -6

# Only a plain file is replaced; format refuses anything else that exists.
if [ -f "$image" ]; then
    rm -f "$image"
fi
"$tool" format "$image" --size $((1024 * 1024 * 1024)) --presets 10
# A demo card is made afresh each time: keeping a history of how it was filled would only fill the user's
# data folder.
"$tool" set "$image" 1 --title Verse --no-history
"$tool" set "$image" 2 --title Chorus --no-history
"$tool" load "$image" 1 1 "$work/chords.wav" --no-history
"$tool" load "$image" 2 1 "$work/bass.wav" --no-history
echo "Demo card: $image"
