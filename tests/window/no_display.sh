#!/usr/bin/env bash
# Without a display (SDL's dummy driver counts as none) the program says so and exits 1.
#   no_display.sh PATH/TO/voxtela
set -u
expected=$'\nProgram requires VGA or 256K EGA graphics capability.'
for driver in dummy offscreen; do
    output=$(SDL_VIDEODRIVER=$driver "$1" 2>/dev/null)
    status=$?
    [[ $status -eq 1 ]] || { echo "FAIL: status $status with the $driver driver" >&2; exit 1; }
    # $(...) drops trailing line breaks only; the leading one must be there.
    [[ "$output" == "$expected" ]] || { echo "FAIL: with the $driver driver it printed: $output" >&2; exit 1; }
done
echo "no-display check passed"
