#!/usr/bin/env bash
# Without a display the program prints its start-up message, says on one more line of
# standard error why, lets nothing else reach the terminal, and exits 1: with no display
# variable at all, with SDL's dummy and offscreen drivers, which show no window, and with a
# Wayland display that cannot be reached.
#   no_display.sh PATH/TO/voxtela
set -u
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
expected=$'\nProgram requires VGA or 256K EGA graphics capability.'

# check REASON ENVIRONMENT...
check() {
    local reason=$1
    shift
    env "$@" "$program" >"$scratch/out" 2>"$scratch/err"
    local status=$?
    [[ $status -eq 1 ]] || { echo "FAIL: status $status with $*" >&2; exit 1; }
    # $(...) drops trailing line breaks only; the leading one must be there.
    [[ "$(cat "$scratch/out")" == "$expected" ]] ||
        { echo "FAIL: with $* it printed: $(cat "$scratch/out")" >&2; exit 1; }
    [[ "$(cat "$scratch/err")" == "voxtela: $reason" ]] ||
        { echo "FAIL: with $* standard error holds: $(cat "$scratch/err")" >&2; exit 1; }
}

check "there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set" \
    -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=
for driver in dummy offscreen; do
    check "SDL's $driver video driver shows no window" SDL_VIDEODRIVER=$driver
done
# A Wayland display that is not there: the Wayland library's own complaint (it has no
# XDG_RUNTIME_DIR) stays off the terminal, and comes as a note of the host when asked for.
wayland=(-u DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=voxtela-test-none)
check "no window could be opened: wayland not available" "${wayland[@]}"
env "${wayland[@]}" VOXTELA_DEBUG=host "$program" >/dev/null 2>"$scratch/err"
grep -q '^\[host\] .*XDG_RUNTIME_DIR' "$scratch/err" ||
    { echo "FAIL: VOXTELA_DEBUG=host does not show the Wayland library's line: $(cat "$scratch/err")" >&2; exit 1; }
echo "no-display check passed"
