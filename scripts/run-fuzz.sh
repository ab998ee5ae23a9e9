#!/bin/sh
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UBSan) and runs each for a bounded
# time: the card format (the disk library alone, in build-dir), and the readers of what musicians write
# by hand or share, setlists and preset files (the model, in build-dir-readers, started from the seeds in
# tests/fuzz/seeds). Fails when a build fails or a fuzzer finds a crash, a sanitizer report or a broken
# invariant; the input that caused it is left in the build directory's fuzz-artifacts.
#
# Usage: scripts/run-fuzz.sh [build-dir] [seconds]     (defaults: build-fuzz, 60 for each target)
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build-fuzz"}
seconds=${2:-60}
cxx=${FUZZ_CXX:-clang++}
cc=${FUZZ_CC:-clang}

if ! command -v "$cxx" >/dev/null 2>&1; then
    echo "run-fuzz: $cxx not found (install clang)" >&2
    exit 1
fi

generator=
command -v ninja >/dev/null 2>&1 && generator="-G Ninja"

# shellcheck disable=SC2086
cmake -S "$here" -B "$build" $generator \
    -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVORENDAL_DISKIO_ONLY=ON -DVORENDAL_FUZZ=ON \
    -DVORENDAL_BUILD_TESTS=OFF -DVORENDAL_BUILD_BENCH=OFF
cmake --build "$build" --target fuzz_diskio --parallel "${JOBS:-2}"

corpus="$build/fuzz-corpus"
artifacts="$build/fuzz-artifacts/"
mkdir -p "$corpus" "$artifacts"
# libFuzzer exits non-zero on a crash, a sanitizer report or a leak.
"$build/tests/fuzz/fuzz_diskio" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=4096 \
    -print_final_stats=1 -artifact_prefix="$artifacts" "$corpus"

# The readers need the model and Qt; only their targets are built. Qt itself is not instrumented, and
# what it keeps for the whole run is not a leak: leak detection is left to the sanitizer builds' tests.
readers="$build-readers"
# shellcheck disable=SC2086
cmake -S "$here" -B "$readers" $generator \
    -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON \
    -DVORENDAL_FUZZ=ON -DVORENDAL_BUILD_TESTS=OFF -DVORENDAL_BUILD_BENCH=OFF
cmake --build "$readers" --target fuzz_setlist fuzz_preset_file --parallel "${JOBS:-2}"
for reader in setlist preset_file; do
    corpus="$readers/fuzz-corpus-$reader"
    artifacts="$readers/fuzz-artifacts-$reader/"
    mkdir -p "$corpus" "$artifacts"
    cp -n "$here/tests/fuzz/seeds/$reader/"* "$corpus/"
    QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
        "$readers/tests/fuzz/fuzz_$reader" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=16384 \
        -print_final_stats=1 -artifact_prefix="$artifacts" "$corpus"
done
echo "run-fuzz: no failure in ${seconds}s of each target"
