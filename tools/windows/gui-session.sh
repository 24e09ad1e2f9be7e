# shellcheck shell=bash
# Sourced by the end-to-end check and the start-up benchmark: a private
# Xvfb (1280x1024x24) with openbox, and the GUI wine prefix's server on it.
#   gui_session_start WORKDIR   start them; exports DISPLAY and WINEPREFIX
#   gui_session_stop            end them (also on exit)
# One session at a time holds the prefix: its server belongs to one display.
# Needs Xvfb, openbox, xdotool, x11-utils; wine-prefix.sh made the prefix.

gui_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
export WINEPREFIX=$gui_root/build/windows/wineprefix-gui
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
gui_xvfb=
gui_openbox=

gui_session_start() {
    local work=$1
    mkdir -p "$work"
    if [ ! -f "$WINEPREFIX/.talvane-ready" ]; then
        echo "gui-session: no prefix $WINEPREFIX; run tools/windows/wine-prefix.sh (./dev windows does)" >&2
        return 1
    fi
    exec 8>"$WINEPREFIX.lock"
    flock 8
    trap gui_session_stop EXIT

    rm -f "$work/display"
    Xvfb -displayfd 7 -screen 0 1280x1024x24 -nolisten tcp -noreset \
        7>"$work/display" </dev/null >"$work/xvfb.log" 2>&1 8>&- &
    gui_xvfb=$!
    for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
    [ -s "$work/display" ] || { echo "gui-session: Xvfb did not start" >&2; return 1; }
    DISPLAY=:$(cat "$work/display")
    export DISPLAY

    openbox --config-file /etc/xdg/openbox/rc.xml </dev/null >"$work/openbox.log" 2>&1 8>&- &
    gui_openbox=$!
    # Wine decorates its windows itself until a window manager is there.
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done

    # A server of our own that outlives each program, and its services, on
    # /dev/null: whatever starts them would otherwise keep its output open.
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    wineserver -p </dev/null >/dev/null 2>&1 8>&-
    wine cmd /c exit </dev/null >/dev/null 2>&1 8>&-
}

gui_session_stop() {
    trap - EXIT
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    [ -n "$gui_openbox" ] && kill "$gui_openbox" 2>/dev/null && wait "$gui_openbox" 2>/dev/null
    [ -n "$gui_xvfb" ] && kill "$gui_xvfb" 2>/dev/null && wait "$gui_xvfb" 2>/dev/null
    gui_openbox=
    gui_xvfb=
    exec 8>&-
}
