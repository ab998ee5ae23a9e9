#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# runs the whole test suite, then checks the other builds: the whole suite again against Qt 5 (no
# sanitizers), the Windows code (mingw-w64; the disk library's tests under Wine), the Debian package
# built with README.md's own commands (installed and removed again only in CI or when asked:
# VORENDAL_TEST_PACKAGE=1, see README.md) and a bounded fuzzing run.
#
# Every "== stage" line says when the stage began; when it ends follow its own time and the processor
# time its programs took (on a busy machine the second tells what the stage costs better than the first).
# SKIP_EXTRA_BUILDS=1 stops after the sanitizer build's tests; FUZZ_SECONDS sets the fuzzing time (30).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=${JOBS:-2}
build=${BUILD_DIR:-$root/build-tests}

timings=()
stage_name=""
stage_start=0
stage_cpu=0
clock() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }
ticks=$(getconf CLK_TCK)
# Processor time (user and system, in clock ticks) of the programs this script has run and waited for.
cpu_ticks() {
    local f
    read -r -a f </proc/$$/stat
    echo $((f[15] + f[16]))
}
end_stage() {
    [ -n "$stage_name" ] || return 0
    local took=$((SECONDS - stage_start)) cpu=$((($(cpu_ticks) - stage_cpu) / ticks))
    echo "== $stage_name: done in $(clock $took) (processor time $(clock $cpu))"
    timings+=("$(printf '%8s %8s  %s' "$(clock $took)" "$(clock $cpu)" "$stage_name")")
    stage_name=""
}
stage() {
    end_stage
    stage_name=$1
    stage_start=$SECONDS
    stage_cpu=$(cpu_ticks)
    echo "== [$(clock $SECONDS)] $stage_name"
}

# Runs the suite of the build folder $1 with CTest; then names the GoogleTest cases that skipped themselves
# (each program is one CTest test with brief output, where a skipped case leaves no trace), whether the
# suite passed or not. Fails when the suite failed.
# The tests keep what they write for the user (card histories, settings) in a folder of the run's own, never
# in the user's.
run_suite() {
    local dir=$1 status=0
    rm -rf "$dir/gtest-results" "$dir/test-home"
    mkdir -p "$dir/test-home/data" "$dir/test-home/config"
    (cd "$dir" && XDG_DATA_HOME="$dir/test-home/data" XDG_CONFIG_HOME="$dir/test-home/config" \
        ctest --output-on-failure -j "$jobs") || status=$?
    python3 "$root/scripts/list-skipped-tests.py" "$dir/gtest-results" || status=1
    return $status
}

stage "Installing what is missing"
"$root/scripts/install-deps.sh" test

stage "Checking the formatting"
"$root/scripts/check-format.sh"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}

stage "Building with sanitizers (Qt 6, Clang)"
# Built with Clang, which compiles this code with the sanitizers in half the time GCC takes, and linked by
# LLVM's lld; the Qt 5 and package builds below use GCC, the compiler of the package. -g1: line tables only,
# all the sanitizers' stack traces need. Unity builds (several sources of a target compiled as one) read the
# Qt and GoogleTest headers once per batch instead of once per file. (A developer's own build compiles each
# source alone, so a source that only builds beside its neighbours still shows there.)
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld -DVORENDAL_SANITIZE=ON \
    -DCMAKE_UNITY_BUILD=ON -DVORENDAL_BUILD_TESTS=ON -DVORENDAL_BUILD_BENCH=OFF
cmake --build "$build" -j "$jobs"

stage "Running the tests (Qt 6, sanitizers)"
run_suite "$build"

if [ "${SKIP_EXTRA_BUILDS:-0}" != 1 ]; then
    # Qt 5: the whole suite again, built by GCC, unsanitized and unoptimised (the quickest build to make).
    stage "Building against Qt 5 (GCC)"
    qt5dir=$(dirname "$(find /usr/lib -path '*cmake/Qt5/Qt5Config.cmake' -print -quit)")
    cmake -S "$root" -B "$build-qt5" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 \
        -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld \
        -DCMAKE_UNITY_BUILD=ON -DQT_DIR="$qt5dir" -DVORENDAL_BUILD_TESTS=ON -DVORENDAL_BUILD_BENCH=OFF
    cmake --build "$build-qt5" -j "$jobs"

    stage "Running the tests (Qt 5)"
    run_suite "$build-qt5"

    stage "Checking the Windows code (mingw-w64, tests under Wine)"
    "$root/scripts/check-windows-build.sh" "$build-windows"

    stage "Building and checking the Debian package (README.md's commands)"
    "$root/scripts/check-package.sh" "$build-package"

    stage "Fuzzing the card parsers"
    "$root/scripts/run-fuzz.sh" "$build-fuzz" "${FUZZ_SECONDS:-30}"
fi
end_stage
echo "== Stage times (wall clock, processor):"
printf '%s\n' "${timings[@]}"
echo "== All checks passed in $(clock $SECONDS) (processor time $(clock $(($(cpu_ticks) / ticks))))"
