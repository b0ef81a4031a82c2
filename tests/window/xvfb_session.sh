# Sourced by the window checks: a virtual X server on a free display, the program started
# in it, and clean-up of both on exit. Needs Xvfb and xdotool.

session_dir=$(mktemp -d)
xvfb_pid=
program_pid=

end_session() {
    [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null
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

# Starts Xvfb on the first display number that is free, 1024 x 768, and waits for it.
start_xvfb() {
    local n
    for n in $(seq 91 199); do
        [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
        Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >"$session_dir/xvfb.log" 2>&1 &
        xvfb_pid=$!
        export DISPLAY=":$n"
        local i
        for i in $(seq 100); do
            xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill "$xvfb_pid" 2>/dev/null
        xvfb_pid=
    done
    fail "could not start Xvfb"
}

# Starts the program in the session's folder and waits for its window: sets window_id and
# window_x, window_y, window_width, window_height.
start_program() {
    local path
    path=$(realpath "$1")
    (cd "$session_dir" && exec env SDL_VIDEODRIVER=x11 "$path" >"$session_dir/stdout" 2>"$session_dir/stderr") &
    program_pid=$!
    local i
    for i in $(seq 100); do
        window_id=$(xdotool search --name '^VOXTELA$' 2>/dev/null | head -n 1)
        [[ -n "$window_id" ]] && break
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended before it opened a window"
        sleep 0.1
    done
    [[ -n "$window_id" ]] || fail "no window appeared"
    eval "$(xdotool getwindowgeometry --shell "$window_id")"
    window_x=$X
    window_y=$Y
    window_width=$WIDTH
    window_height=$HEIGHT
    # Keys go to the window under the pointer: there is no window manager to give focus.
    xdotool mousemove "$((window_x + window_width / 2))" "$((window_y + window_height - 5))"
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
