#!/bin/sh
# Compiles the disk library for Windows with the mingw-w64 cross compiler, so the Windows-only
# units (raw device access, drive-size query) are checked on every machine. Compile only:
# nothing is linked into a program and nothing runs.
#
# Usage: scripts/check-windows-build.sh [build-dir]     (default: build-windows-check)
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build-windows-check"}
cxx=${MINGW_CXX:-x86_64-w64-mingw32-g++-posix}
cc=${MINGW_CC:-x86_64-w64-mingw32-gcc-posix}

if ! command -v "$cxx" >/dev/null 2>&1; then
    echo "check-windows-build: $cxx not found (install g++-mingw-w64-x86-64-posix)" >&2
    exit 1
fi
command -v "$cc" >/dev/null 2>&1 || cc=x86_64-w64-mingw32-gcc

mkdir -p "$build"
toolchain="$build/mingw-w64.cmake"
cat >"$toolchain" <<TOOLCHAIN
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $cc)
set(CMAKE_CXX_COMPILER $cxx)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
TOOLCHAIN

generator=
command -v ninja >/dev/null 2>&1 && generator="-G Ninja"

# shellcheck disable=SC2086
cmake -S "$here" -B "$build" $generator \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release \
    -DVORENDAL_DISKIO_ONLY=ON \
    -DVORENDAL_BUILD_TESTS=OFF \
    -DVORENDAL_BUILD_BENCH=OFF

# The static library is the compiled objects and an archive of them; no link step runs.
cmake --build "$build" --target DiskIO --parallel "${JOBS:-2}"

# The Windows units must really be in it, not left out by the source selection.
for unit in PhysicalDisk_windows Win32DiskSize; do
    if ! find "$build" -name "$unit.cpp.obj" | grep -q .; then
        echo "check-windows-build: $unit was not compiled" >&2
        exit 1
    fi
done
echo "check-windows-build: src/DiskIO compiles for Windows"
