#!/usr/bin/env bash
# Checks that every C++ file of the repository is formatted as .clang-format says. Prints the files
# that differ and the command that formats them; exits 1 when there are any.
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=${CLANG_FORMAT:-clang-format}
mapfile -t files < <(git ls-files '*.cpp' '*.h')
bad=()
# All files in one run first (starting the formatter for each file costs more than formatting it); only
# when that finds something, each file again to name those that differ.
if ! "$formatter" --dry-run --Werror "${files[@]}" >/dev/null 2>&1; then
    for f in "${files[@]}"; do
        if ! "$formatter" --dry-run --Werror "$f" >/dev/null 2>&1; then bad+=("$f"); fi
    done
fi
if [ ${#bad[@]} -gt 0 ]; then
    echo "These files are not formatted as .clang-format says:" >&2
    printf '  %s\n' "${bad[@]}" >&2
    echo "Format them with:  git ls-files '*.cpp' '*.h' | xargs $formatter -i" >&2
    exit 1
fi
echo "Formatting: ${#files[@]} files as .clang-format says."
