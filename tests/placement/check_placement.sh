#!/usr/bin/env bash
# The window's place under a real window manager (openbox on Xvfb): on each
# launch its frame is centred on the screen and wholly on it; and a window
# that the user moved before it was first activated stays where it was put.
#   check_placement.sh PROGRAM [LAUNCHES]
set -uo pipefail
program=$1
launches=${2:-10}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../tools/virtual-display.sh"
work=$(mktemp -d)
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    virtual_display_stop
    rm -rf "$work"
}
trap cleanup EXIT

virtual_display_start "$work" || exit 1
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work
failures=0

# start_wm [focusNew]: openbox with the given focusNew setting (yes by default).
start_wm() {
    sed "s|<focusNew>yes</focusNew>|<focusNew>${1:-yes}</focusNew>|" /etc/xdg/openbox/rc.xml >"$work/rc.xml"
    virtual_display_window_manager "$work/rc.xml" || exit 1
}

# frame WINDOW: prints "x y width height" of the window with its frame.
frame() {
    local info extents
    info=$(xwininfo -id "$1" 2>/dev/null) || return 1
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ',')
    [ -n "$extents" ] || extents="0 0 0 0"
    read -r left right top bottom <<<"$extents"
    local x y w h
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/.*Width: *//p' <<<"$info")
    h=$(sed -n 's/.*Height: *//p' <<<"$info")
    echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}

# launch: starts the program, waits for its window, then for its frame to settle.
launch() {
    "$program" >/dev/null 2>&1 &
    app=$!
    win=""
    # Up to 20 s: a loaded machine may take its time to start a program.
    for _ in $(seq 400); do
        win=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | head -n1)
        [ -n "$win" ] && break
        sleep 0.05
    done
    [ -n "$win" ] || { echo "FAIL no window"; failures=$((failures + 1)); return 1; }
    local last="" now same=0
    for _ in $(seq 60); do
        sleep 0.05
        now=$(frame "$win") || continue
        if [ "$now" = "$last" ]; then same=$((same + 1)); else same=0; last=$now; fi
        [ $same -ge 10 ] && break
    done
    placed=$last
}

quit() {
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null
    app=
}

start_wm yes
for i in $(seq "$launches"); do
    launch || continue
    read -r x y w h <<<"$placed"
    dx=$((x + w / 2 - 640)); dy=$((y + h / 2 - 512))
    if [ $x -ge 0 ] && [ $y -ge 0 ] && [ $((x + w)) -le 1280 ] && [ $((y + h)) -le 1024 ] &&
       [ ${dx#-} -le 1 ] && [ ${dy#-} -le 1 ]; then
        echo "ok   launch $i: frame ${w}x${h}+${x}+${y} centred"
    else
        echo "FAIL launch $i: frame ${w}x${h}+${x}+${y} not centred on 1280x1024"
        failures=$((failures + 1))
    fi
    quit
done

# Not activated when it appears: moved by the user, then clicked into.
start_wm no
if launch; then
    xdotool windowmove "$win" 100 80
    sleep 0.5
    read -r bx by _ <<<"$(frame "$win")"
    xdotool mousemove --window "$win" 300 250 click 1
    sleep 1
    read -r ax ay _ <<<"$(frame "$win")"
    if [ "$ax $ay" = "$bx $by" ]; then
        echo "ok   moved to $bx,$by before the first click, and stays"
    else
        echo "FAIL moved to $bx,$by before the first click, then jumped to $ax,$ay"
        failures=$((failures + 1))
    fi
    quit
fi
echo "$failures failure(s)"
[ $failures -eq 0 ]
