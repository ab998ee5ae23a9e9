#!/usr/bin/env bash
# Runs a preview test executable many times in a row and counts how its runs ended, to show that a process
# that played audio exits cleanly every time. Usage: repeat-preview-runs.sh RUNS EXECUTABLE [ARGS...]
# Prints one line per failed run (its output is kept in a temporary folder) and a summary; exits 1 when any
# run failed.
set -u
runs=$1
shift
logs=$(mktemp -d "${TMPDIR:-/tmp}/preview-runs-XXXXXX")
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
ok=0
failed=0
declare -A endings=()
for ((i = 1; i <= runs; i++)); do
    "$@" >"$logs/run-$i.log" 2>&1
    rc=$?
    if [ "$rc" -eq 0 ]; then
        ok=$((ok + 1))
        rm -f "$logs/run-$i.log"
    else
        failed=$((failed + 1))
        if [ "$rc" -gt 128 ]; then ending="signal $((rc - 128))"; else ending="exit $rc"; fi
        endings[$ending]=$((${endings[$ending]:-0} + 1))
        echo "run $i: $ending (output in $logs/run-$i.log)"
    fi
done
echo "$runs runs of $*: $ok passed, $failed failed"
for e in "${!endings[@]}"; do echo "  $e: ${endings[$e]}"; done
[ "$failed" -eq 0 ] && rmdir "$logs" 2>/dev/null
[ "$failed" -eq 0 ]
