#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# runs the whole test suite, then checks the other builds: Qt 5, the Windows disk code
# (mingw-w64, compile only) and a bounded fuzzing run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=${JOBS:-2}
build=${BUILD_DIR:-$root/build-tests}

"$root/scripts/install-deps.sh" test

echo "== Checking the formatting"
"$root/scripts/check-format.sh"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}

echo "== Building with sanitizers (Qt 6)"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORENDAL_SANITIZE=ON
cmake --build "$build" -j "$jobs"

echo "== Running the tests"
(cd "$build" && ctest --output-on-failure -j "$jobs")

if [ "${SKIP_EXTRA_BUILDS:-0}" != 1 ]; then
    echo "== Building against Qt 5"
    qt5dir=$(dirname "$(find /usr/lib -path '*cmake/Qt5/Qt5Config.cmake' -print -quit)")
    cmake -S "$root" -B "$build-qt5" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQT_DIR="$qt5dir" \
        -DVORENDAL_BUILD_BENCH=OFF -DVORENDAL_BUILD_TESTS=OFF
    cmake --build "$build-qt5" -j "$jobs"

    if [ -x "$root/scripts/check-windows-build.sh" ]; then
        echo "== Compiling the disk code for Windows"
        "$root/scripts/check-windows-build.sh"
    fi
    if [ -x "$root/scripts/run-fuzz.sh" ]; then
        echo "== Fuzzing the card parsers"
        "$root/scripts/run-fuzz.sh" "$build-fuzz"
    fi
fi
echo "== All checks passed"
