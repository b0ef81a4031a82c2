#!/usr/bin/env bash
# voxtela takes no arguments but --help and --version, which print to standard output and
# exit 0 without a window; any other argument is named on standard error with the usage
# ("Usage: voxtela ..."), and the status is 2. No display is given, so a window could not
# open.
#   arguments.sh PATH/TO/voxtela VERSION
set -u
program=$1
version=$2
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
run() {  # ARGUMENT... -> sets out, err, status
    local scratch
    scratch=$(mktemp -d)
    env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$@" >"$scratch/out" 2>"$scratch/err"
    status=$?
    out=$(cat "$scratch/out")
    err=$(cat "$scratch/err")
    rm -rf "$scratch"
}

run --version
[[ $status -eq 0 && "$out" == "voxtela $version" && -z "$err" ]] ||
    fail "--version: status $status, printed '$out', '$err'"
run --help
[[ $status -eq 0 && "$out" == "Usage: voxtela"* && "$out" == *"--version"* && -z "$err" ]] ||
    fail "--help: status $status, printed '$out', '$err'"
# ARGUMENTS|THE MESSAGE'S FIRST LINE
while IFS='|' read -r arguments message; do
    # shellcheck disable=SC2086
    run $arguments
    [[ $status -eq 2 && -z "$out" && "$err" == "voxtela: $message"$'\n'"Usage: voxtela"* ]] ||
        fail "'$arguments': status $status, printed '$out', '$err'"
done <<'CASES'
-x|unknown argument: -x
pdat1|unknown argument: pdat1
--versions|unknown argument: --versions
--help extra|unexpected argument: extra
--version --help|unexpected argument: --help
CASES
echo "argument check passed"
