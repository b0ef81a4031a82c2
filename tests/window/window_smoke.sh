#!/usr/bin/env bash
# The window program under Xvfb and openbox, pixel for pixel: the window opens at the largest
# multiple of 640 x 480 that fits the desktop, where the picture is shown at whole factors;
# the menu appears, a key moves the highlight, a mouse click marks a vertex where the pointer
# is, Esc ends the program with status 0.
#   window_smoke.sh PATH/TO/voxtela PATH/TO/poly.dat
set -u
source "$(dirname "$0")/xvfb_session.sh"

# 1920 x 1440 fits 1600 rows with the frame, 2560 x 1920 does not. There the picture is
# 3 x 4 times the screen, 1920 x 1400, with bars of 20 rows above and below.
start_desktop 2560x1600
start_program "$1" "$2"
[[ "$window_width" -eq 1920 && "$window_height" -eq 1440 ]] ||
    fail "the window opened at ${window_width}x${window_height}, not 1920x1440"
scale_x=3
scale_y=4
bar=20

block() {  # screen pixel x y -> its block on the root window: left top right bottom
    local left=$((window_x + $1 * scale_x)) top=$((window_y + bar + $2 * scale_y))
    echo "$left $top $((left + scale_x - 1)) $((top + scale_y - 1))"
}

# Whether every pixel of the screen pixel's block is colour $3.
pixel_is() {
    local b
    read -r -a b <<<"$(block "$1" "$2")"
    [[ "$(convert "$session_dir/shot.png" -crop "${scale_x}x${scale_y}+${b[0]}+${b[1]}" \
        -format %c histogram:info:- | grep -c .)" -eq 1 ]] &&
        shot_has_colour "${b[@]}" "$3"
}

# Whether colour $5 appears in the screen rectangle $1 $2 .. $3 $4.
has_colour() {
    local a b
    read -r -a a <<<"$(block "$1" "$2")"
    read -r -a b <<<"$(block "$3" "$4")"
    shot_has_colour "${a[0]}" "${a[1]}" "${b[2]}" "${b[3]}" "$5"
}

# Box 0 has its corner at (32, 40) and a 3-pixel yellow outline centred on its sides (columns
# 31 to 33, rows 39 to 41), filled light grey; beyond the outline it is black. Each block is
# one colour exactly.
eventually pixel_is 32 40 FFFF55 || fail "no yellow corner of the menu's first box"
pixel_is 30 40 000000 || fail "the pixel left of the outline is not black"
pixel_is 32 38 000000 || fail "the pixel above the outline is not black"
pixel_is 32 85 FFFF55 || fail "no yellow outline at the menu's first box"
pixel_is 60 85 AAAAAA || fail "the first box is not filled light grey"
shot_has_colour "$window_x" "$window_y" "$((window_x + window_width - 1))" "$((window_y + bar - 1))" \
    FFFF55 && fail "the bar above the picture is not black"

xdotool key Right
eventually has_colour 252 87 347 94 AA0000 || fail "Intersection is not highlighted after Right"
has_colour 40 87 111 94 AA0000 && fail "Screen is still highlighted after Right"

# The screen entry: the cursor follows the pointer and a left click marks a vertex there,
# shown by the 2 x 2 light green mark of the first vertex.
xdotool key s
eventually has_colour 300 338 400 348 AAAAAA || fail "no prompt strip of the screen entry"
read -r -a target <<<"$(block 320 175)"
xdotool mousemove "${target[0]}" "${target[1]}"
# The cross-hair's upper arm, three pixels above its centre.
eventually pixel_is 320 172 FFFFFF || fail "the cursor did not follow the pointer"
xdotool click 1
eventually pixel_is 320 175 55FF55 || fail "no vertex mark where the pointer was clicked"
has_colour 100 100 300 300 55FF55 && fail "a vertex mark away from the pointer"

xdotool key Escape
sleep 0.3
xdotool key Escape
wait_for_program 10
[[ "$program_status" -eq 0 ]] || fail "Esc ended the program with status $program_status"
echo "window smoke test passed"
