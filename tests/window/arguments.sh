#!/usr/bin/env bash
# voxtela takes no arguments but --help and --version, which print and exit 0 without a
# window; anything else is a usage message on standard error and status 2. No display is
# given, so a window could not open.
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
[[ $status -eq 0 && "$out" == "usage: voxtela [--help | --version]"* && -z "$err" ]] ||
    fail "--help: status $status, printed '$out', '$err'"
for arguments in "-x" "pdat1" "--help --version" "--versions"; do
    # shellcheck disable=SC2086
    run $arguments
    [[ $status -eq 2 && -z "$out" && "$err" == *"usage: voxtela [--help | --version]"* ]] ||
        fail "'$arguments': status $status, printed '$out', '$err'"
done
echo "argument check passed"
