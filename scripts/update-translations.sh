#!/usr/bin/env bash
# Brings the translation sources (translations/vorendal_LANG.ts) up to date with the texts in the code: new
# texts are added as unfinished entries, texts no longer in the code are dropped. Translate the new entries
# with Qt Linguist (linguist translations/vorendal_de.ts) or by hand; tests/translations checks that every
# entry is finished. Needs Qt 6's lupdate (qt6-l10n-tools); LUPDATE names another.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
ts=()
for lang in de fr es ja pt_BR; do
    ts+=("translations/vorendal_$lang.ts")
done
# No source locations: the files then change only when a text does.
"$lupdate" -locations none -no-obsolete -source-language en src/model src/ui src/cli -ts "${ts[@]}"
