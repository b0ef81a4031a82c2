#!/usr/bin/env bash
# The window program as a desktop user handles it, under Xvfb and openbox: the title says
# what is shown; Alt+Enter and F11 toggle fullscreen, where the picture keeps 4:3 between
# black bars, and reach the program as nothing; in the screen entry the person's pointer goes
# where it is moved (into the margin beyond the cursor's limits, out of the window), and the
# program moves it only while it is inside the window; the window asks the window manager
# to keep it at least 640 x 480, the screen at its own size.
#   window_desktop.sh PATH/TO/voxtela PATH/TO/poly.dat
set -u
source "$(dirname "$0")/xvfb_session.sh"

start_desktop 2560x1600
start_program "$1" "$2"
expect_title "VOXTELA — no polygons — menu"

# Fullscreen: 2560 x 1600 shows the picture at 2133 x 1600, from column 213. Alt+Enter is not
# Enter: the highlighted Screen does not start.
# Presses the key $1 and waits up to about five seconds for the window to be $2 x $3.
key_resizes() {
    local i
    xdotool key "$1"
    for i in $(seq 50); do
        read_geometry
        [[ "$window_width $window_height" == "$2 $3" ]] && return 0
        sleep 0.1
    done
    fail "$1 left the window at ${window_width}x${window_height}, not $2x$3"
}

key_resizes alt+Return 2560 1600
sleep 0.5
expect_title "VOXTELA — no polygons — menu"
one_colour() {  # whether the root rectangle $1 $2 .. $3 $4 of the last shot is all colour $5
    local colours
    colours=$(convert "$session_dir/shot.png" -crop "$(($3 - $1 + 1))x$(($4 - $2 + 1))+$1+$2" \
        -format %c histogram:info:-)
    [[ $(grep -c . <<<"$colours") -eq 1 ]] && grep -qi "#$5" <<<"$colours"
}
box_corner_full() { shot_has_colour 318 182 324 188 FFFF55; }
eventually box_corner_full || fail "the menu's first box is not at its 4:3 place in fullscreen"
one_colour 0 0 212 1599 000000 || fail "the bar left of the fullscreen picture is not black"
one_colour 2347 0 2559 1599 000000 || fail "the bar right of the fullscreen picture is not black"
key_resizes F11 1920 1440
expect_title "VOXTELA — no polygons — menu"

# The window's picture is 3 x 4 times the screen, below a bar of 20 rows.
at() {  # screen pixel x y -> the root pixel at the middle of its block
    echo "$((window_x + $1 * 3 + 1)) $((window_y + 20 + $2 * 4 + 2))"
}
move_to() {  # screen pixel x y
    local p
    read -r -a p <<<"$(at "$1" "$2")"
    xdotool mousemove "${p[0]}" "${p[1]}"
}
cursor_at() {  # whether the cross-hair's upper arm is drawn above screen pixel x y
    local p
    read -r -a p <<<"$(at "$1" "$(($2 - 3))")"
    shot_has_colour "$((p[0] - 1))" "$((p[1] - 1))" "$((p[0] + 1))" "$((p[1] + 1))" FFFFFF
}
expect_pointer() {  # root x y, after the program has had time to act
    sleep 0.5
    [[ "$(pointer_at)" == "$1 $2" ]] || fail "$3: the pointer is at $(pointer_at), not $1 $2"
}

xdotool key s
expect_title "VOXTELA — no polygons — screen entry"
move_to 320 175
eventually cursor_at 320 175 || fail "the cursor did not follow the pointer"
# Column 3 is beyond the cursor's limits (10 to 629): the cursor stops at 10, the pointer
# stays where it was moved.
read -r -a margin <<<"$(at 3 175)"
move_to 3 175
eventually cursor_at 10 175 || fail "the cursor did not stop at its limit"
expect_pointer "${margin[@]}" "moved into the margin"
# Out of the window, above and left of it: the cursor stops at its limits nearest to where the
# pointer went, the pointer stays, also when a key moves the cursor.
xdotool mousemove 100 50
eventually cursor_at 10 10 || fail "the cursor did not stop at its limits"
expect_pointer 100 50 "moved out of the window"
xdotool key Right
eventually cursor_at 20 10 || fail "Right did not move the cursor"
expect_pointer 100 50 "Right with the pointer outside"
# Back in: the cursor follows again.
move_to 400 200
eventually cursor_at 400 200 || fail "the cursor did not follow the pointer back in"
# A polygon marked with the keys; Enter sends the cursor home to (10, 329), and the pointer
# with it while it is inside the window.
xdotool key Insert Up Insert Right Insert Return
read -r -a home <<<"$(at 10 329)"
expect_pointer "${home[@]}" "polygon A finished"
# The pointer outside while B is marked (leaving, it took the cursor to its top-left limit):
# it stays there.
xdotool mousemove 100 50
xdotool key Insert Down Insert Right Insert Return
expect_pointer 100 50 "polygon B finished with the pointer outside"
xdotool key x
expect_title "VOXTELA — entered polygons — menu"

xdotool key f
xdotool type pdat1
xdotool key Return
expect_title "VOXTELA — pdat1 — view"
xdotool key x
expect_title "VOXTELA — pdat1 — menu"
# The window manager is told the smallest size the window may be given.
xprop -id "$window_id" WM_NORMAL_HINTS | grep -q "minimum size: 640 by 480" ||
    fail "the window asks for no minimum size of 640 x 480: $(xprop -id "$window_id" WM_NORMAL_HINTS)"
xdotool key Escape
wait_for_program 10
[[ "$program_status" -eq 0 ]] || fail "Esc ended the program with status $program_status"
echo "window desktop test passed"
