#!/usr/bin/env bash
# Checks the Windows code on Linux with the mingw-w64 cross compiler (g++-mingw-w64-x86-64-posix), so
# none of it goes uncompiled, and runs the part that needs no Qt under Wine:
#
#  1. The disk library (src/DiskIO, with PhysicalDisk_windows.cpp, Win32DiskSize.cpp and the Windows
#     helpers of Win32Path.h) and its tests (tests/DiskIO), with GoogleTest built from Debian's sources
#     (/usr/src/googletest) by the same compiler: configured with CMake and linked (statically) into
#     diskio_tests.exe.
#  2. Every other source under src/ with a Windows branch (_WIN32, Q_OS_WIN) or of its own
#     (*_windows.cpp, Win32*.cpp), all of src/remote and src/server (the sector server and its
#     client, which only Windows uses) but their other systems' files, and all of src/discovery but its
#     udev listing (Linux only), compiled to an object file (not linked). Where a source needs Qt,
#     xmlrpc-c or libsndfile, their headers are Debian's Linux ones (Qt 6, libxmlrpc-c++8-dev,
#     libsndfile1-dev), reached without /usr/include itself so that mingw's own C library stays in use;
#     Qt and xmlrpc-c detect Windows from the compiler's _WIN32, so their Windows halves are what the
#     sources meet. The sources of the targets that link Qt (src/model, src/ui, src/cli) get UNICODE and
#     _UNICODE, as Qt gives every target that links it on Windows.
#     Each line of the output names a source and the foreign headers it reached. -Werror throughout.
#  3. The disk library's and discovery's headers as MSVC's preprocessor sees them (neither __GNUC__
#     nor __clang__, but _MSC_VER): no GCC-only attribute or builtin may remain.
#  4. diskio_tests.exe under Wine (wine64, headless: no display, a private WINEPREFIX in the build
#     directory, WINEDEBUG=-all), on card image files of its own.
#
# Usage: scripts/check-windows-build.sh [--compile-only] [build-dir]    (default: build-windows-check)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
run_tests=1
if [ "${1:-}" = "--compile-only" ]; then
    run_tests=0
    shift
fi
build=${1:-"$here/build-windows-check"}
cxx=${MINGW_CXX:-x86_64-w64-mingw32-g++-posix}
cc=${MINGW_CC:-x86_64-w64-mingw32-gcc-posix}
gtest_src=${GTEST_SOURCE_DIR:-/usr/src/googletest}
jobs=${JOBS:-2}

fail() {
    echo "check-windows-build: $*" >&2
    exit 1
}

command -v "$cxx" >/dev/null 2>&1 || fail "$cxx not found (install g++-mingw-w64-x86-64-posix)"
command -v "$cc" >/dev/null 2>&1 || cc=x86_64-w64-mingw32-gcc
[ -f "$gtest_src/CMakeLists.txt" ] || fail "no GoogleTest sources in $gtest_src (install googletest)"

mkdir -p "$build"
build=$(cd "$build" && pwd)

# ---- 1. The disk library and its tests, through CMake, unoptimised (the quickest to build; the Linux
# builds compile the same code optimised). Warnings are errors, except GCC 12's false -Wrestrict inside
# std::string's operator+ (GCC bug 105329), should the build type be changed to an optimised one.
toolchain="$build/mingw-w64.cmake"
cat >"$toolchain" <<TOOLCHAIN
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $cc)
set(CMAKE_CXX_COMPILER $cxx)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# One .exe that needs no DLL of the compiler's beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
TOOLCHAIN

generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)

cmake -S "$here" -B "$build" "${generator[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DCMAKE_C_FLAGS_DEBUG=-O0 \
    -DCMAKE_CXX_FLAGS="-Werror -Wno-restrict" \
    -DVORENDAL_DISKIO_ONLY=ON \
    -DVORENDAL_BUILD_TESTS=ON \
    -DVORENDAL_GTEST_SOURCE_DIR="$gtest_src" \
    -DVORENDAL_BUILD_BENCH=OFF >"$build/configure.log" || {
    cat "$build/configure.log"
    fail "configuring the cross build failed"
}
cmake --build "$build" --target diskio_tests --parallel "$jobs"

# The Windows units must really be in it, not left out by the source selection.
for unit in PhysicalDisk_windows Win32DiskSize WindowsDiskTest; do
    find "$build" -name "$unit.cpp.obj" | grep -q . || fail "$unit was not compiled"
done
tests_exe="$build/tests/DiskIO/diskio_tests.exe"
[ -f "$tests_exe" ] || fail "diskio_tests.exe was not linked"
echo "check-windows-build: src/DiskIO and tests/DiskIO build for Windows"

# ---- 2. The other sources with Windows code.
qt_inc=${QT6_INCLUDE_DIR:-/usr/include/x86_64-linux-gnu/qt6}
[ -d "$qt_inc/QtCore" ] || fail "no Qt 6 headers in $qt_inc (install qt6-base-dev)"
[ -d /usr/include/xmlrpc-c ] || fail "no xmlrpc-c headers (install libxmlrpc-c++8-dev)"
[ -f /usr/include/sndfile.h ] || fail "no libsndfile header (install libsndfile1-dev)"
# A folder that holds only the foreign headers the sources include (<xmlrpc-c/...>, <sndfile.h>).
shim="$build/headers"
mkdir -p "$shim"
ln -sfn /usr/include/xmlrpc-c "$shim/xmlrpc-c"
ln -sfn /usr/include/sndfile.h "$shim/sndfile.h"

flags=(-std=c++20 -Wall -Wextra -Werror -isystem "$shim" -isystem "$qt_inc")
for m in QtCore QtGui QtWidgets; do flags+=(-isystem "$qt_inc/$m"); done
for d in "$here"/src/*/ "$here"/src/model/*/; do flags+=(-I"${d%/}"); done
# The definitions CMake gives single files (src/model, src/cli), with values of a Windows installation.
flags+=(-DVORENDAL_BUILD_TREE_RESOURCE_DIR='"C:/vorendal"' -DVORENDAL_BIN_TO_RESOURCE_DIR='"../share/vorendal"'
    -DVORENDAL_BIN_TO_SERVER_DIR='"."' -DVORENDAL_BUILD_TREE_SERVER='""' -DVORENDAL_VERSION='"0"')
# What a Qt program on Windows is compiled with.
qt_defs=(-DUNICODE -D_UNICODE -DQT_CORE_LIB -DQT_GUI_LIB -DQT_WIDGETS_LIB)

# The Linux Qt headers must see Windows, or the check would compile the Linux halves again.
printf '#include <QtGlobal>\n#if !defined(Q_OS_WIN) || !defined(Q_CC_MINGW)\n#error Qt does not see Windows\n#endif\n' |
    "$cxx" "${flags[@]}" "${qt_defs[@]}" -x c++ -fsyntax-only - || fail "Qt's headers do not detect Windows"

# The sector server and its client run on Windows only (src/server, src/remote): all of them. The
# discovery library has the server's drive scan, and the rest of it must build for Windows too.
mapfile -t sources < <(cd "$here" && {
    grep -l -E '_WIN32|Q_OS_WIN' src/*/*.cpp src/model/*/*.cpp
    ls src/*/*_windows.cpp src/*/Win32*.cpp src/remote/*.cpp src/server/*.cpp src/discovery/*.cpp 2>/dev/null
} | grep -v -e '^src/DiskIO/' -e '^src/discovery/UdevEnumerator\.cpp$' -e '_macos\.cpp$' -e '_mac\.cpp$' -e '_x11\.cpp$' -e '_other\.cpp$' -e '_posix\.cpp$' | sort -u)
[ ${#sources[@]} -gt 0 ] || fail "no Windows sources found"

objects="$build/objects"
mkdir -p "$objects"
# Compiles one source to an object (nothing is linked: the Qt and xmlrpc-c libraries are Linux ones) and
# says which foreign headers it reached.
check_one() {
    local src=$1 deps uses="" defs=() obj="$objects/${src//\//_}.obj"
    # The targets that link Qt (the model, the window, the terminal tool): what Qt gives them on Windows.
    case "$src" in src/model/* | src/ui/* | src/cli/*) defs=("${qt_defs[@]}") ;; esac
    "$cxx" "${flags[@]}" "${defs[@]}" -MD -MF "$obj.d" -c "$here/$src" -o "$obj" || return 1
    deps=$(<"$obj.d")
    grep -q -e "$qt_inc/" <<<"$deps" && uses+=" Qt"
    grep -q -e "/xmlrpc-c/" <<<"$deps" && uses+=" xmlrpc-c"
    grep -q -e "/sndfile.h" <<<"$deps" && uses+=" libsndfile"
    if [ -n "$uses" ]; then
        echo "compiled: $src (with the Linux headers of$uses)"
    else
        echo "compiled: $src"
    fi
}
# $jobs at a time, each into a log of its own; then the logs in order.
for src in "${sources[@]}"; do
    log="$objects/${src//\//_}.log"
    (check_one "$src" >"$log" 2>&1 && touch "$log.ok") &
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 0.2; done
done
wait
status=0
for src in "${sources[@]}"; do
    log="$objects/${src//\//_}.log"
    cat "$log"
    [ -f "$log.ok" ] || { echo "FAILED: $src"; status=1; }
    rm -f "$log" "$log.ok"
done
[ $status -eq 0 ] || fail "a Windows source does not compile (see above)"
echo "check-windows-build: ${#sources[@]} further sources with Windows code compile for Windows"

# ---- 3. The disk library's and discovery's headers through MSVC's eyes: neither __GNUC__ nor __clang__
# defined. Only the directives run (-fdirectives-only): the C library would otherwise define __attribute__
# away itself.
for h in "$here"/src/DiskIO/*.h "$here"/src/discovery/*.h; do
    pre="$objects/msvc-view.i"
    printf '#include "%s"\n' "$h" |
        g++ -std=c++20 -E -fdirectives-only -U__GNUC__ -U__clang__ -D_MSC_VER=1930 -I"$here/src/DiskIO" -I"$here/src/discovery" -x c++ - \
            >"$pre" || fail "$(basename "$h") cannot be preprocessed"
    # Only the lines that come from the header itself, not from the C++ library it includes.
    leftover=$(awk -v f="$h" '/^# [0-9]+ "/ { mine = index($0, "\"" f "\"") > 0; next } mine' "$pre" |
        grep -E '__attribute__|__builtin_|__extension__|__PRETTY_FUNCTION__' || true)
    [ -z "$leftover" ] || fail "$(basename "$h") keeps something only GCC and Clang know for MSVC: $leftover"
done
rm -f "$objects/msvc-view.i"
echo "check-windows-build: the src/DiskIO and src/discovery headers hold nothing only GCC and Clang know for MSVC"

[ $run_tests = 1 ] || exit 0

# ---- 4. The disk library's tests under Wine.
wine=${WINE:-}
if [ -z "$wine" ]; then
    wine=$(command -v wine64 || true)
    [ -n "$wine" ] || [ ! -x /usr/lib/wine/wine64 ] || wine=/usr/lib/wine/wine64
fi
[ -n "$wine" ] || fail "wine64 not found (install wine64)"

# Headless and private: no display, no desktop integration, no Mono or Gecko installers.
export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$WINEPREFIX"
echo "check-windows-build: running tests/DiskIO under Wine ($("$wine" --version))"
cd "$build/tests/DiskIO"
status=0
log="$build/diskio_tests.log"
"$wine" "$tests_exe" --gtest_color=no >"$log" 2>&1 || status=$?
# The summary, and every test that did not pass; the whole log when something failed.
grep -E '^\[(==========|  PASSED  |  SKIPPED |  FAILED  )\]' "$log" | grep -v 'Global test environment' || true
[ $status -eq 0 ] || cat "$log"
# The prefix's server would linger for a few seconds; stop it so the run ends clean.
wineserver=$(dirname "$wine")/wineserver
[ -x "$wineserver" ] && "$wineserver" -k 2>/dev/null || true
[ $status -eq 0 ] || fail "tests/DiskIO failed under Wine"
echo "check-windows-build: tests/DiskIO pass under Wine"
