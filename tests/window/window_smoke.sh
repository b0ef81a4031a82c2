#!/usr/bin/env bash
# The window program under Xvfb: the menu appears, a key moves the highlight, a mouse click
# marks a vertex where the pointer is, Esc ends the program with status 0.
#   window_smoke.sh PATH/TO/voxtela
set -u
source "$(dirname "$0")/xvfb_session.sh"
program=$1

start_xvfb
start_program "$program"

# The window shows the 640 x 350 screen stretched over its 4:3 area: columns one to one at
# the default size, rows by 480 / 350.
screen_to_window() {  # x y -> window pixel x y on the root window
    echo "$((window_x + $1 * window_width / 640)) $((window_y + ($2 * 2 + 1) * window_height / 700))"
}

pixel() {  # screen x y -> RRGGBB of the screenshot there
    local at
    read -r -a at <<<"$(screen_to_window "$1" "$2")"
    convert "$session_dir/shot.png" -format "%[hex:p{${at[0]},${at[1]}}]" info:
}

# Whether colour $5 appears in the screen rectangle $1 $2 .. $3 $4.
has_colour() {
    local a b
    read -r -a a <<<"$(screen_to_window "$1" "$2")"
    read -r -a b <<<"$(screen_to_window "$3" "$4")"
    convert "$session_dir/shot.png" -crop "$((b[0] - a[0] + 1))x$((b[1] - a[1] + 1))+${a[0]}+${a[1]}" \
        -format %c histogram:info:- | grep -qi "#$5"
}

# Takes screenshots until the check given passes, for up to about five seconds, so that a
# slow machine only takes longer.
eventually() {
    local i
    for i in $(seq 25); do
        import -window root "$session_dir/shot.png" || fail "no screenshot"
        "$@" && return 0
        sleep 0.2
    done
    return 1
}

yellow_corner() { [[ "$(pixel 32 40)" == FFFF55 ]]; }
eventually yellow_corner || fail "no yellow corner of the menu's first box: $(pixel 32 40)"
xdotool key Right
eventually has_colour 252 87 347 94 AA0000 || fail "Intersection is not highlighted after Right"

[[ "$window_width" -eq 640 && "$window_height" -eq 480 ]] ||
    fail "the window is ${window_width}x${window_height}, not 640x480"
# Box 0 has its corner at (32, 40) and a 3-pixel yellow outline; its left side runs down
# column 32.
[[ "$(pixel 32 85)" == FFFF55 ]] || fail "no yellow outline at the menu's first box: $(pixel 32 85)"
[[ "$(pixel 60 85)" == AAAAAA ]] || fail "the first box is not filled light grey: $(pixel 60 85)"
# Right moved the red highlight from Screen to Intersection.
has_colour 40 87 111 94 AA0000 && fail "Screen is still highlighted after Right"

# The screen entry: the cursor follows the pointer and a left click marks a vertex there,
# shown by the 2 x 2 light green mark of the first vertex.
xdotool key s
eventually has_colour 300 338 400 348 AAAAAA || fail "no prompt strip of the screen entry"
read -r -a target <<<"$(screen_to_window 320 175)"
xdotool mousemove "${target[0]}" "${target[1]}"
# The cross-hair's upper arm, three pixels above its centre.
eventually has_colour 319 170 321 173 FFFFFF || fail "the cursor did not follow the pointer"
xdotool click 1
eventually has_colour 318 173 322 177 55FF55 || fail "no vertex mark where the pointer was clicked"
has_colour 100 100 300 300 55FF55 && fail "a vertex mark away from the pointer"

xdotool key Escape
sleep 0.3
xdotool key Escape
wait_for_program 10
[[ "$program_status" -eq 0 ]] || fail "Esc ended the program with status $program_status"
echo "window smoke test passed"
