#!/usr/bin/env bash
# How much of one core the window program uses while it waits: in the menu (blocked on a
# key), in the screen entry (polling keyboard and mouse in a loop) and there with the left
# button held (querying the mouse alone until the release). Runs it under Xvfb and reads its
# CPU time from /proc over SECONDS seconds each.
#   bench/window_idle_cpu.sh PATH/TO/voxtela [SECONDS]
set -u
source "$(dirname "$0")/../tests/window/xvfb_session.sh"
program=$1
seconds=${2:-10}
ticks_per_second=$(getconf CLK_TCK)

cpu_ticks() {  # user + system time of the program so far
    awk '{print $14 + $15}' "/proc/$program_pid/stat"
}

measure() {  # label
    local before after
    before=$(cpu_ticks)
    sleep "$seconds"
    after=$(cpu_ticks)
    awk -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$seconds" -v label="$1" \
        'BEGIN { printf "%-32s %5.2f %% of one core (%d ticks in %d s)\n", label, 100 * t / (hz * s), t, s }'
}

start_desktop 1024x768
start_program "$program"
sleep 2
measure "menu waiting for a key"
xdotool key s
sleep 1
measure "screen entry polling"
xdotool mousemove "$((window_x + 320))" "$((window_y + 240))" mousedown 1
sleep 1
measure "screen entry, left button held"
xdotool mouseup 1
sleep 0.5
xdotool key Escape
sleep 0.5
xdotool key Escape
wait_for_program 10
