#!/usr/bin/env bash
# Runs one stage of the set-up quietly: one line says what it does and how it went, the
# whole output goes to a log file, and the end of the log is shown when the stage fails.
# On a terminal the line shows the build's progress ([12/64]) as it goes.
#   stage.sh "Building the program" LOG COMMAND [ARGUMENT...]
set -uo pipefail

label=$1
log=$2
shift 2
mkdir -p "$(dirname "$log")"
start=${EPOCHREALTIME/[.,]/}

if [[ -t 1 ]]; then
    printf '%s ...' "$label"
    : >"$log"
    "$@" 2>&1 | while IFS= read -r line; do
        printf '%s\n' "$line" >>"$log"
        [[ $line =~ ^\[([0-9]+/[0-9]+)\] ]] && printf '\r\033[K%s ... [%s]' "$label" "${BASH_REMATCH[1]}"
    done
    status=${PIPESTATUS[0]}
    printf '\r\033[K%s ...' "$label"
else
    printf '%s ...' "$label"
    "$@" >"$log" 2>&1
    status=$?
fi

if [[ $status -eq 0 ]]; then
    printf ' done (%d s)\n' $(((${EPOCHREALTIME/[.,]/} - start + 500000) / 1000000))
    exit 0
fi
printf ' FAILED\n'
tail -n 30 "$log"
echo "The whole output is in $log"
exit "$status"
