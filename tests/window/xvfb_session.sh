# Sourced by the window checks: a virtual X server on a free display with the openbox window
# manager, the program started in it, and clean-up of all three on exit. Needs Xvfb, openbox,
# xdotool, xprop and ImageMagick.

session_dir=$(mktemp -d)
xvfb_pid=
wm_pid=
program_pid=

end_session() {
    [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null
    [[ -n "$wm_pid" ]] && kill "$wm_pid" 2>/dev/null
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$session_dir"
}
trap end_session EXIT

fail() {
    echo "FAIL: $*" >&2
    if [[ -s "$session_dir/stderr" ]]; then
        echo "--- the program's standard error:" >&2
        tail -n 20 "$session_dir/stderr" >&2
    fi
    exit 1
}

# Starts Xvfb with a screen of $1 (WIDTHxHEIGHT) on a display number it picks itself (so
# that checks running at once never share one), then openbox, and waits for both.
start_desktop() {
    local number i
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$session_dir/display" \
        >"$session_dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for i in $(seq 100); do
        number=$(head -n 1 "$session_dir/display")
        [[ -n "$number" ]] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(tail -n 3 "$session_dir/xvfb.log")"
        sleep 0.1
    done
    [[ -n "$number" ]] || fail "Xvfb did not start"
    export DISPLAY=":$number"
    start_window_manager
}

start_window_manager() {
    openbox --sm-disable >"$session_dir/openbox.log" 2>&1 &
    wm_pid=$!
    local i
    for i in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    fail "openbox did not start"
}

# Starts the program in the session's folder, beside a copy of the sample poly.dat when $2
# names it, and waits for its window: sets window_id and the window's place and size.
start_program() {
    local path
    path=$(realpath "$1")
    [[ -n "${2:-}" ]] && cp "$2" "$session_dir/poly.dat"
    (cd "$session_dir" && exec env SDL_VIDEODRIVER=x11 "$path" >"$session_dir/stdout" 2>"$session_dir/stderr") &
    program_pid=$!
    local i
    for i in $(seq 100); do
        window_id=$(xdotool search --onlyvisible --class '^voxtela$' 2>/dev/null | head -n 1)
        [[ -n "$window_id" ]] && break
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended before it opened a window"
        sleep 0.1
    done
    [[ -n "$window_id" ]] || fail "no window appeared"
    # Keys go to the window with the focus, which openbox gives a new window.
    for i in $(seq 100); do
        [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$window_id" ]] && break
        sleep 0.1
    done
    [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$window_id" ]] || fail "the window has no focus"
    read_geometry
}

# Sets window_x, window_y (the inside's place on the screen), window_width and window_height,
# once they have settled.
read_geometry() {
    local i now previous=
    for i in $(seq 30); do
        now=$(xwininfo -id "$window_id" | awk '/Absolute upper-left X/ { x = $4 }
            /Absolute upper-left Y/ { y = $4 } /Width:/ { w = $2 } /Height:/ { h = $2 }
            END { print x, y, w, h }')
        [[ "$now" == "$previous" ]] && break
        previous=$now
        sleep 0.1
    done
    read -r window_x window_y window_width window_height <<<"$now"
}

window_title() {
    xprop -id "$window_id" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
}

# Waits up to about five seconds for the window's title to be $1.
expect_title() {
    local i
    for i in $(seq 50); do
        [[ "$(window_title)" == "$1" ]] && return 0
        sleep 0.1
    done
    fail "the window's title is \"$(window_title)\", not \"$1\""
}

pointer_at() {  # the pointer's place on the screen: x y
    eval "$(xdotool getmouselocation --shell)"
    echo "$X $Y"
}

shot() {
    import -window root "$session_dir/shot.png" 2>"$session_dir/import.log" ||
        fail "no screenshot: $(cat "$session_dir/import.log")"
}

# The colour at the screen pixel $1 $2 of the last shot, as RRGGBB.
shot_pixel() {
    convert "$session_dir/shot.png" -format "%[hex:p{$1,$2}]" info:
}

# Whether colour $5 appears in the rectangle $1 $2 .. $3 $4 of the last shot.
shot_has_colour() {
    convert "$session_dir/shot.png" -crop "$(($3 - $1 + 1))x$(($4 - $2 + 1))+$1+$2" \
        -format %c histogram:info:- | grep -qi "#$5"
}

# Takes screenshots until the check given passes, for up to about five seconds, so that a
# slow machine only takes longer.
eventually() {
    local i
    for i in $(seq 25); do
        shot
        "$@" && return 0
        sleep 0.2
    done
    return 1
}

# Waits up to $1 seconds for the program to end; sets program_status.
wait_for_program() {
    local i
    for i in $(seq "$(($1 * 10))"); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$program_pid" 2>/dev/null && fail "the program did not end"
    wait "$program_pid"
    program_status=$?
    program_pid=
}
