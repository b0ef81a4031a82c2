#!/usr/bin/env bash
# Runs every fuzz target at once for SECONDS seconds each, on a working copy of its seed
# corpus, so the committed seeds stay small. Exit status 1 when any target found a fault;
# the input that found it is kept beside the working corpus and named in the output.
#   fuzz/run-all.sh BUILD_DIR SECONDS [WORKERS]
# WORKERS > 1 runs that many fuzzing processes per target (libFuzzer's fork mode).
set -uo pipefail

build=${1:?usage: run-all.sh BUILD_DIR SECONDS [WORKERS]}
seconds=${2:?usage: run-all.sh BUILD_DIR SECONDS [WORKERS]}
workers=${3:-1}
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$build" && pwd)
runs=$build/fuzz-runs

# Target and the longest input worth trying: the engine needs two full polygons, the
# data file reader room for a whole "poly.dat", the batch tool's formats for two operands of
# several rings.
targets=(data_file:8192 number_parsing:1024 line_input:2048 engine:4096 replay_script:4096
    formats:8192)

mkdir -p "$runs"
pids=()
for entry in "${targets[@]}"; do
    target=${entry%%:*}
    maxlen=${entry##*:}
    program=$build/fuzz/fuzz_$target
    if [[ ! -x $program ]]; then
        echo "fuzz: $program is not built" >&2
        exit 1
    fi
    corpus=$runs/$target
    mkdir -p "$corpus"
    cp -n "$here/corpus/$target"/* "$corpus"/
    parallel=()
    if ((workers > 1)); then
        parallel=(-fork="$workers")
    fi
    (cd "$runs" && exec "$program" "${parallel[@]}" -max_total_time="$seconds" \
        -max_len="$maxlen" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$runs/$target-" "$corpus" >"$runs/$target.log" 2>&1) &
    pids+=("$!")
done

status=0
for i in "${!targets[@]}"; do
    target=${targets[$i]%%:*}
    if wait "${pids[$i]}"; then
        result=ok
    else
        result=FAILED
        status=1
    fi
    # The last progress line has the executions so far and the coverage reached.
    progress=$(grep -aE '^#[0-9]+' "$runs/$target.log" | tail -n 1)
    echo "fuzz $target: $result  ${progress}"
    if [[ $result == FAILED ]]; then
        grep -aE 'ERROR|fuzz:|SUMMARY|Test unit written' "$runs/$target.log" | head -n 20
    fi
done
exit $status
