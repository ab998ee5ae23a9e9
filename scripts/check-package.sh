#!/usr/bin/env bash
# Builds the Debian package with README.md's own commands and checks it.
#
#  1. Runs the shell block of "Building by hand" and then that of "Install the package" (each between its
#     <!-- NAME:begin --> and <!-- NAME:end --> markers), as written, in a fresh folder that stands for the
#     source tree: a copy of every entry of the source tree except build folders and Git's (a copy, not
#     links: an installed folder must hold files, not links back into this tree), so "-S ." is this
#     source and "-B build" a new build folder. The package block's last line, "sudo apt install ./...deb", is
#     kept for step 3.
#  2. Checks the package without installing it: its name, its Depends (computed by dpkg-shlibdeps, plus
#     SoX), the files it holds and does not hold, the udev reload in postinst, the AppStream metainfo.
#  3. Only when allowed: installs it with apt-get, as root, runs the installed programs, removes it and
#     checks that its files are gone. Allowed with VORENDAL_TEST_PACKAGE=1, or in CI (CI=true) unless
#     VORENDAL_TEST_PACKAGE=0; a developer's test run never installs packages without being asked.
#
# Usage: scripts/check-package.sh [work-dir]    (default: build-package; removed and made anew)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-"$root/build-package"}

fail() {
    echo "check-package: $*" >&2
    exit 1
}

# The lines of README.md's shell block between <!-- $1:begin --> and <!-- $1:end -->.
readme_block() {
    awk -v name="$1" '
        $0 == "<!-- " name ":begin -->" { inside = 1; next }
        $0 == "<!-- " name ":end -->" { inside = 0 }
        inside && /^```/ { fence = !fence; next }
        inside && fence { print }
    ' "$root/README.md"
}

build_block=$(readme_block build-by-hand)
package_block=$(readme_block package)
[ -n "$build_block" ] || fail "README.md has no build-by-hand block"
[ -n "$package_block" ] || fail "README.md has no package block"
install_line=$(tail -n 1 <<<"$package_block")
[[ "$install_line" =~ ^sudo\ apt\ install\ (\./vorendal_\*\.deb)$ ]] ||
    fail "the package block does not end with 'sudo apt install ./vorendal_*.deb': $install_line"
deb_glob=${BASH_REMATCH[1]}
package_block=$(head -n -1 <<<"$package_block")

# ---- 1. Build as README.md says, in a tree of its own.
rm -rf "$work"
mkdir -p "$work/source"
shopt -s dotglob nullglob
for entry in "$root"/*; do
    name=$(basename "$entry")
    case "$name" in
    .git | build | build-* | build_* | demo-card.img) ;;
    *) cp -a "$entry" "$work/source/$name" ;;
    esac
done
shopt -u dotglob nullglob

echo "check-package: running README.md's commands in $work/source:"
printf '%s\n' "$build_block" "$package_block" | sed 's/^/    /'
(
    cd "$work/source"
    set -e
    eval "$build_block"
    eval "$package_block"
) || fail "README.md's commands failed"

build="$work/source/build"
version=$(sed -n 's/^project(Vorendal VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
arch=$(dpkg --print-architecture)
deb="$build/vorendal_${version}_${arch}.deb"
[ -f "$deb" ] || fail "no $(basename "$deb") in $build: $(ls "$build"/*.deb 2>/dev/null)"
echo "check-package: made $(basename "$deb")"

# ---- 2. What the package holds.
[ "$(dpkg-deb -f "$deb" Package)" = vorendal ] || fail "the package is not named vorendal"
depends=$(dpkg-deb -f "$deb" Depends)
echo "check-package: Depends: $depends"
# The libraries of Qt 6 (Multimedia too), libsndfile, xmlrpc-c (the sector server), libudev and libzip, and SoX by hand.
depends_names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for need in sox libsox-fmt-all libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 libsndfile1 libxmlrpc-c++8v5 libudev1 libzip4; do
    grep -qxF "$need" <<<"$depends_names" || fail "Depends lacks $need"
done

contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|')
for path in /usr/bin/vorendal /usr/bin/vorendal-card /usr/libexec/vorendal/RPCServer \
    /usr/share/vorendal/assets/NebuliteWhite.ico /usr/share/vorendal/assets/Aero.ttf \
    /usr/share/vorendal/assets/SourceCodePro-Regular.ttf /usr/share/vorendal/assets/Halvorn_Pattern_5.png \
    /usr/share/vorendal/assets/Halvorn_Pattern_4.png /usr/share/vorendal/assets/Halvorn_logo-02.png \
    /usr/share/applications/org.vorendal.Vorendal.desktop /usr/share/metainfo/org.vorendal.Vorendal.metainfo.xml \
    /usr/share/icons/hicolor/48x48/apps/vorendal.png /usr/share/icons/hicolor/128x128/apps/vorendal.png \
    /usr/share/icons/hicolor/256x256/apps/vorendal.png /usr/share/man/man1/vorendal.1.gz \
    /usr/share/man/man1/vorendal-card.1.gz /usr/lib/udev/rules.d/70-vorendal.rules; do
    grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
! grep -E '/LooperManager$' <<<"$contents" || fail "the package holds a development program"
! grep -vE '^/usr/' <<<"$contents" | grep -vxF / || fail "the package puts files outside /usr"
links=$(dpkg-deb -c "$deb" | grep '^l' || true)
[ -z "$links" ] || fail "the package holds links (into the tree it was built from?): $links"

unpacked="$work/unpacked"
dpkg-deb -R "$deb" "$unpacked"
grep -qF 'udevadm control --reload-rules' "$unpacked/DEBIAN/postinst" || fail "postinst does not reload the udev rules"
grep -qF '[ -S /run/udev/control ]' "$unpacked/DEBIAN/postinst" || fail "postinst does not check for udevd"
if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate --no-net "$unpacked/usr/share/metainfo/org.vorendal.Vorendal.metainfo.xml" ||
        fail "the AppStream metainfo does not validate"
fi
echo "check-package: the package holds what it should"

# ---- 3. Install, use, remove: only when allowed.
want=${VORENDAL_TEST_PACKAGE:-}
if [ -z "$want" ]; then
    [ "${CI:-}" = true ] && want=1 || want=0
fi
if [ "$want" != 1 ]; then
    echo "check-package: not installing the package (VORENDAL_TEST_PACKAGE=1 asks for it)"
    exit 0
fi
SUDO=()
[ "$(id -u)" -eq 0 ] || SUDO=(sudo)
if dpkg-query -W -f='${db:Status-Status}' vorendal 2>/dev/null | grep -q installed; then
    fail "a vorendal package is installed already; installing and removing this one would take it away"
fi

apt_get() {
    DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get -o DPkg::Lock::Timeout=300 -y -q "$@"
}
# Whatever fails from here on, the package does not stay behind.
trap 'apt_get remove vorendal >/dev/null 2>&1 || true' EXIT
# README.md's "sudo apt install ./vorendal_*.deb", without questions.
(cd "$build" && apt_get install $deb_glob)

tmp=$(mktemp -d)
trap 'apt_get remove vorendal >/dev/null 2>&1 || true; rm -rf "$tmp"' EXIT
# A clean environment: no display, nothing pointing at the source tree.
run() { env -i PATH=/usr/bin:/bin HOME="$tmp" LANG=C.UTF-8 "$@"; }

out=$(run /usr/bin/vorendal-card --version)
echo "$out"
grep -qxF "vorendal-card $version" <<<"$out" || fail "vorendal-card --version does not say $version"
grep -qxF "resources: /usr/share/vorendal" <<<"$out" || fail "vorendal-card does not find /usr/share/vorendal"
grep -qxF "sox: /usr/bin/sox" <<<"$out" || fail "vorendal-card does not find SoX"
run /usr/bin/vorendal-card format "$tmp/card.img" --size 400M
out=$(run /usr/bin/vorendal-card info "$tmp/card.img")
# One row a preset: the Blank Canvas (0) and presets 1 to 10 of the freshly formatted card.
grep -qE '^ *0 +Blank Canvas ' <<<"$out" || fail "vorendal-card info does not list the Blank Canvas: $out"
for n in $(seq 1 10); do
    grep -qE "^ *$n +Preset $n " <<<"$out" || fail "vorendal-card info does not list preset $n: $out"
done
out=$(run /usr/bin/vorendal --help) || fail "vorendal --help failed"
grep -q '^Usage: vorendal' <<<"$out" || fail "vorendal --help prints no usage: $out"
# The translations travel inside the programs: the system's locale picks them, with or without the C library's
# locale installed.
out=$(env -i PATH=/usr/bin:/bin HOME="$tmp" LANG=de_DE.UTF-8 /usr/bin/vorendal --help) || fail "vorendal --help failed"
grep -q '^Aufruf: vorendal' <<<"$out" || fail "vorendal --help is not German under LANG=de_DE.UTF-8: $out"
out=$(env -i PATH=/usr/bin:/bin HOME="$tmp" LANG=C.UTF-8 LANGUAGE=ja /usr/bin/vorendal --help) || fail "vorendal --help failed"
grep -q '^使い方: vorendal' <<<"$out" || fail "vorendal --help is not Japanese under LANGUAGE=ja: $out"
out=$(env -i PATH=/usr/bin:/bin HOME="$tmp" LANG=de_DE.UTF-8 /usr/bin/vorendal-card --help) ||
    fail "vorendal-card --help failed"
grep -q '^Aufruf: vorendal-card' <<<"$out" || fail "vorendal-card --help is not German under LANG=de_DE.UTF-8: $out"
[ -x /usr/libexec/vorendal/RPCServer ] || fail "no sector server in /usr/libexec/vorendal"
echo "check-package: the installed programs work"

apt_get remove vorendal
trap 'rm -rf "$tmp"' EXIT
status=$(dpkg-query -W -f='${db:Status-Status}' vorendal 2>/dev/null || true)
[ -z "$status" ] || [ "$status" = not-installed ] || [ "$status" = config-files ] ||
    fail "vorendal is still $status after apt-get remove"
left=$(grep -v '/$' <<<"$contents" | while read -r f; do [ ! -e "$f" ] || echo "$f"; done)
[ -z "$left" ] || fail "files left after removing the package: $left"
for d in /usr/share/vorendal /usr/libexec/vorendal; do
    [ ! -e "$d" ] || fail "$d is left after removing the package"
done
echo "check-package: the package installs, works and removes cleanly"
