#!/bin/sh
# Builds the card-format fuzz target with clang (libFuzzer, AddressSanitizer, UBSan) and runs it
# for a bounded time. Fails when the build fails or the fuzzer finds a crash, a sanitizer report
# or a broken invariant; the input that caused it is left in the build directory.
#
# Usage: scripts/run-fuzz.sh [build-dir] [seconds]     (defaults: build-fuzz, 60)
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
echo "run-fuzz: no failure in ${seconds}s"
