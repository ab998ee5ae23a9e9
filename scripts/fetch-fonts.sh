#!/usr/bin/env bash
# Fetches the two openly licensed fonts that the window loads, with their licences, from the npm registry into
# assets/. The fonts are committed, so a normal build never runs this; it records where they came from and
# lets anyone fetch them again.
#
#   assets/SourceCodePro-Regular.ttf   Source Code Pro Regular (family "Source Code Pro"), package source-code-pro
#   assets/Aero.ttf                    Orbitron Regular (family "Orbitron"), package @expo-google-fonts/orbitron;
#                                      that package carries only its own MIT licence, so the font's OFL text is
#                                      taken from @fontsource/orbitron, which packs the same family.
#
# Both fonts are under the SIL Open Font License 1.1, which allows bundling them with the application.
# Needs npm (Debian package npm) and sha256sum.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
assets="$root/assets"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

SCP=source-code-pro@2.42.0
ORBITRON_TTF=@expo-google-fonts/orbitron@0.4.2
ORBITRON_LICENCE=@fontsource/orbitron@5.3.0

cd "$tmp"
npm pack --silent "$SCP" "$ORBITRON_TTF" "$ORBITRON_LICENCE" >/dev/null
for archive in *.tgz; do
    mkdir "${archive%.tgz}"
    tar -xzf "$archive" -C "${archive%.tgz}"
done

mkdir -p "$assets"
cp source-code-pro-2.42.0/package/TTF/SourceCodePro-Regular.ttf "$assets/SourceCodePro-Regular.ttf"
cp source-code-pro-2.42.0/package/LICENSE.md "$assets/LICENSE-SourceCodePro.txt"
cp expo-google-fonts-orbitron-0.4.2/package/400Regular/Orbitron_400Regular.ttf "$assets/Aero.ttf"
{
    echo "assets/Aero.ttf is the Orbitron Regular font, unmodified (font family name \"Orbitron\"),"
    echo "from the npm package $ORBITRON_TTF. Its licence follows."
    echo
    cat fontsource-orbitron-5.3.0/package/LICENSE
} >"$assets/LICENSE-Aero.txt"

# The exact files this project was tested with; a changed upstream package shows up here.
cd "$assets"
sha256sum -c <<'EOF'
74bd80d3e42a08517cd7e1108ba3d86f2da29ac0f3065be95e0357956ab9db37  SourceCodePro-Regular.ttf
739162ac8e6fcadb559226f2fee57f55baad126728cec901b321042c7224088e  Aero.ttf
EOF
echo "Fonts and licences written to $assets"
