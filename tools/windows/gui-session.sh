# shellcheck shell=bash
# Sourced by the end-to-end check, the installer check and the start-up
# benchmark: the virtual display with openbox (tools/virtual-display.sh),
# and the GUI wine prefix's server on it.
#   gui_session_start WORKDIR [SCREEN]   start them (SCREEN 1280x1024x24); exports DISPLAY and WINEPREFIX
#   gui_session_stop            end them (also on exit)
#   gui_session_require TOOL…   skip the check (exit 77) without these
# One session at a time holds the prefix: its server belongs to one display.
# Needs Xvfb, openbox, xdotool, x11-utils; wine-prefix.sh made the prefix.

gui_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
. "$gui_root/tools/virtual-display.sh"
export WINEPREFIX=$gui_root/build/windows/wineprefix-gui
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# gui_session_require TOOL…: a check that cannot run without these is
# skipped (exit 77), naming the first one missing.
gui_session_require() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null ||
            { echo "SKIP: $tool is not installed (./dev windows installs it)"; exit 77; }
    done
}

gui_session_start() {
    local work=$1 screen=${2:-1280x1024x24}
    mkdir -p "$work"
    if [ ! -f "$WINEPREFIX/.talvane-ready" ]; then
        echo "gui-session: no prefix $WINEPREFIX; run tools/windows/wine-prefix.sh (./dev windows does)" >&2
        return 1
    fi
    exec 8>"$WINEPREFIX.lock"
    flock 8
    trap gui_session_stop EXIT

    virtual_display_start "$work" "$screen" || return 1
    # Wine decorates its windows itself until a window manager is there.
    virtual_display_window_manager || return 1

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
    virtual_display_stop
    exec 8>&-
}
