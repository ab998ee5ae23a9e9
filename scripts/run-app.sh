#!/usr/bin/env bash
# Builds the application (Release, in build/) and runs it.
#
#   scripts/run-app.sh                 the connected looper; without one, a demo card image
#   scripts/run-app.sh --card PATH     a card image file or a looper device (sdb, /dev/sdb)
#
# Without arguments the connected looper is looked for first (the LooperManager check program); when none
# is found, demo-card.img at the repository root is used, made by scripts/make-demo-card.sh if missing.
# Other arguments are passed to the application as they are.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
jobs=${JOBS:-2}

"$root/scripts/install-deps.sh" build run

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORENDAL_BUILD_TESTS=OFF \
    -DVORENDAL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target vorendal vorendal-card LooperManager

app="$build/src/ui/vorendal"
if [ $# -gt 0 ]; then
    exec "$app" "$@"
fi

# The check program prints "List of looper disks found:" and then the list, "[]" when it is empty.
found=$("$build/src/model/LooperManager" 2>/dev/null | awk 'seen { print; exit } /^List of looper disks found:/ { seen = 1 }' || true)
if [ -n "$found" ] && [ "$found" != "[]" ]; then
    echo "Looper found: $found"
    exec "$app"
fi

demo="$root/demo-card.img"
if [ ! -f "$demo" ]; then
    echo "No looper connected: making the demo card $demo"
    "$root/scripts/make-demo-card.sh" "$demo" "$build"
else
    echo "No looper connected: using the demo card $demo"
fi
exec "$app" --card "$demo"
