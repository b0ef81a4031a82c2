#!/usr/bin/env bash
# The suites of make test, once the builds are there. Each runs with one line of
# progress and its whole output in a log file; the summary at the end gives every suite's
# verdict with its counts, the logs, and the time since START (seconds since the epoch).
# Exit status 1 when any suite failed.
#   run-suites.sh JOBS FUZZ_SECONDS START
set -uo pipefail
cd "$(dirname "$0")/.."
jobs=$1
fuzz_seconds=$2
start=$3
logs=build/logs

summary=()
failed=0

# Adds a suite's line to the summary: name, exit status, counts, log.
record() {
    local verdict=passed
    if [[ $2 -ne 0 ]]; then
        verdict=FAILED
        failed=1
    fi
    summary+=("$(printf '  %-16s %-7s %-24s %s' "$1" "$verdict" "$3" "$4")")
}

# ctest's closing line, "100% tests passed, 0 tests failed out of 812", as "812 of 812 tests".
ctest_counts() {
    local line
    line=$(grep -aE '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$1" | tail -n 1)
    if [[ $line =~ ([0-9]+)\ tests?\ failed\ out\ of\ ([0-9]+) ]]; then
        echo "$((BASH_REMATCH[2] - BASH_REMATCH[1])) of ${BASH_REMATCH[2]} tests"
    else
        echo "no test ran"
    fi
}

# ctest_suite NAME BUILD LOG CTEST_ARGUMENT...
ctest_suite() {
    local name=$1 build=$2 log=$3
    shift 3
    bash scripts/stage.sh "Testing: $name" "$log" \
        ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" "$@"
    local status=$?
    record "$name" "$status" "$(ctest_counts "$log")" "$log"
}

ctest_suite "normal build" build "$logs/test-normal.log" -LE 'window|monkey'
ctest_suite "window test" build "$logs/test-window.log" -L window
ctest_suite "monkey test" build "$logs/test-monkey.log" -L monkey
ctest_suite "sanitizer build" build-asan "$logs/test-sanitizer.log" -LE 'window|setup'
ctest_suite "thread sanitizer" build-tsan "$logs/test-threads.log"

# ctest gives every test a process of its own; here each program runs whole, shuffled.
programs_log=$logs/test-one-process.log
bash scripts/stage.sh "Testing: each test program as one process, shuffled, twice" \
    "$programs_log" bash scripts/run-test-programs.sh build
programs_status=$?
programs_passed=$(grep -acE '^one process .*: ok$' "$programs_log")
programs_total=$(grep -acE '^one process .*: ' "$programs_log")
record "one process" "$programs_status" "$programs_passed of $programs_total programs" \
    "$programs_log"

fuzz_log=$logs/test-fuzz.log
bash scripts/stage.sh "Testing: fuzz targets, $fuzz_seconds s each" "$fuzz_log" \
    bash fuzz/run-all.sh build-fuzz "$fuzz_seconds"
fuzz_status=$?
fuzz_passed=$(grep -acE '^fuzz [a-z_]+: ok' "$fuzz_log")
fuzz_total=$(grep -acE '^fuzz [a-z_]+: ' "$fuzz_log")
record "fuzz targets" "$fuzz_status" "$fuzz_passed of $fuzz_total targets" "$fuzz_log"

# The page in Chromium against voxtela-replay; its runner closes on "N passed, M failed".
browser_log=$logs/test-browser.log
bash scripts/stage.sh "Testing: the page in Chromium" "$browser_log" \
    node tests/web/run_sessions.mjs --page build-web/page --replay build/apps/voxtela-replay \
    --data data --out build-web/sessions
browser_status=$?
browser_counts=$(grep -aE '^[0-9]+ passed, [0-9]+ failed$' "$browser_log" | tail -n 1)
record "browser test" "$browser_status" "${browser_counts:-no test ran}" "$browser_log"

# The engine as a JavaScript module in Node, against the batch tool of build/ and the
# JavaScript peers; node's test runner closes on "# pass N" and "# fail N".
module_log=$logs/test-module.log
bash scripts/stage.sh "Testing: the engine's JavaScript module in Node" "$module_log" \
    env VOXTELA_PAGE=build-web/page VOXTELA_BATCH=build/apps/voxtela-batch \
    node --test tests/web/module/
module_status=$?
module_passed=$(grep -aE '^# pass [0-9]+$' "$module_log" | tail -n 1 | grep -oE '[0-9]+')
module_failed=$(grep -aE '^# fail [0-9]+$' "$module_log" | tail -n 1 | grep -oE '[0-9]+')
module_counts="no test ran"
[[ -n $module_passed ]] && module_counts="$module_passed of $((module_passed + ${module_failed:-0})) tests"
record "module test" "$module_status" "$module_counts" "$module_log"

elapsed=$(($(date +%s) - start))
echo
echo "Summary:"
printf '%s\n' "${summary[@]}"
printf 'Total time: %d min %d s\n' $((elapsed / 60)) $((elapsed % 60))
exit "$failed"
