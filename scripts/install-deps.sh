#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, skipping those already
# present. Uses sudo when not run as root. Usage: scripts/install-deps.sh [build|test|run]...
set -euo pipefail

# dpkg-dev and file: cpack -G DEB names the libraries the package needs through dpkg-shlibdeps,
# which looks at the programs with file. qt6-tools-dev and qt6-l10n-tools: lrelease compiles the
# translations (Qt 5's come with qttools5-dev and qttools5-dev-tools, for the Qt 5 build of the tests).
build_pkgs=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev qt6-multimedia-dev qt6-tools-dev qt6-l10n-tools
    libsndfile1-dev libzip-dev libxmlrpc-c++8-dev libcurl4-openssl-dev libudev-dev
    libxxhash-dev libssl-dev libsqlite3-dev libflac-dev libtomlplusplus-dev libaubio-dev
    libx11-dev libxcb1-dev
    dpkg-dev file
)
run_pkgs=(sox libsox-fmt-all fonts-dejavu-core)
# googletest (its sources) and wine64: the disk library's tests built for Windows and run under Wine;
# appstream and groff-base check the package's metainfo and manual pages; zsh and fish run the shell
# completion; python3-pil grabs the window for scripts/make-screenshots.sh; the window's accessibility test
# drives it through the accessibility bus (AT-SPI) with Debian's pyatspi, under Xvfb and a session bus of its
# own; fonts-ipafont-gothic draws the Japanese window (the application's own fonts have no Japanese letters).
test_pkgs=(
    libgtest-dev libgmock-dev libbenchmark-dev
    qtbase5-dev qtmultimedia5-dev libqt5multimedia5-plugins qttools5-dev qttools5-dev-tools
    pulseaudio pulseaudio-utils
    clang libclang-rt-14-dev lld clang-format
    g++-mingw-w64-x86-64-posix googletest wine64
    appstream groff-base zsh fish
    xvfb xauth python3 python3-pil fonts-ipafont-gothic
    dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0
)

want=()
kinds=("$@")
[ ${#kinds[@]} -eq 0 ] && kinds=(build run test)
for k in "${kinds[@]}"; do
    case "$k" in
    build) want+=("${build_pkgs[@]}") ;;
    run) want+=("${build_pkgs[@]}" "${run_pkgs[@]}") ;;
    test) want+=("${build_pkgs[@]}" "${run_pkgs[@]}" "${test_pkgs[@]}") ;;
    *) echo "unknown package set: $k" >&2; exit 2 ;;
    esac
done

missing=()
for p in "${want[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$p")
done
# Drop duplicates while keeping order.
if [ ${#missing[@]} -gt 0 ]; then
    mapfile -t missing < <(printf '%s\n' "${missing[@]}" | awk '!seen[$0]++')
fi

if [ ${#missing[@]} -eq 0 ]; then
    echo "All needed packages are installed."
    exit 0
fi

SUDO=()
if [ "$(id -u)" -ne 0 ]; then SUDO=(sudo); fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
