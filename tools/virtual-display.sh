# shellcheck shell=bash
# Sourced by every test and benchmark that needs a real display: a private
# X server (Xvfb) and, where asked, openbox on it.
#   virtual_display_start WORKDIR [SCREEN]   Xvfb (SCREEN 1280x1024x24); exports DISPLAY
#   virtual_display_window_manager [RC.XML]  openbox (again, with another configuration)
#   virtual_display_stop                     ends both
# Each start fails, saying why, unless what it started answers. Nothing the
# caller holds open (a lock, a pipe of ctest's) passes to the servers.
# Needs xvfb, x11-utils and, for the window manager, openbox.

virtual_display_xvfb=
virtual_display_openbox=
virtual_display_work=

virtual_display_start() {
    virtual_display_work=$1
    local screen=${2:-1280x1024x24}
    mkdir -p "$virtual_display_work"
    rm -f "$virtual_display_work/display"
    # The server picks a free display and writes its number once it takes clients.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset \
        3>"$virtual_display_work/display" </dev/null >"$virtual_display_work/xvfb.log" 2>&1 \
        4>&- 5>&- 6>&- 7>&- 8>&- 9>&- &
    virtual_display_xvfb=$!
    local _
    for _ in $(seq 200); do [ -s "$virtual_display_work/display" ] && break; sleep 0.05; done
    if [ ! -s "$virtual_display_work/display" ]; then
        echo "virtual-display: Xvfb did not start: $(tail -n 3 "$virtual_display_work/xvfb.log")" >&2
        return 1
    fi
    DISPLAY=:$(cat "$virtual_display_work/display")
    export DISPLAY
    if ! xprop -root >/dev/null 2>&1; then
        echo "virtual-display: $DISPLAY does not answer" >&2
        return 1
    fi
}

# Prints the window the running manager marks the root window with, while
# that window exists: a manager that is gone leaves its mark behind.
virtual_display_wm_check() {
    local id
    id=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # *//p')
    [ -n "$id" ] && xwininfo -id "$id" >/dev/null 2>&1 && echo "$id"
}

virtual_display_window_manager() {
    local rc=${1:-/etc/xdg/openbox/rc.xml} _
    if [ -n "$virtual_display_openbox" ]; then
        kill "$virtual_display_openbox" 2>/dev/null
        wait "$virtual_display_openbox" 2>/dev/null
        # Its mark stays on the root window; the window it names goes with it.
        for _ in $(seq 100); do
            [ -z "$(virtual_display_wm_check)" ] && break
            sleep 0.05
        done
    fi
    openbox --config-file "$rc" </dev/null >"$virtual_display_work/openbox.log" 2>&1 \
        3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&- &
    virtual_display_openbox=$!
    for _ in $(seq 200); do
        [ -n "$(virtual_display_wm_check)" ] && return 0
        sleep 0.05
    done
    echo "virtual-display: openbox did not start: $(tail -n 3 "$virtual_display_work/openbox.log")" >&2
    return 1
}

virtual_display_stop() {
    [ -n "$virtual_display_openbox" ] && kill "$virtual_display_openbox" 2>/dev/null &&
        wait "$virtual_display_openbox" 2>/dev/null
    [ -n "$virtual_display_xvfb" ] && kill "$virtual_display_xvfb" 2>/dev/null &&
        wait "$virtual_display_xvfb" 2>/dev/null
    virtual_display_openbox=
    virtual_display_xvfb=
    return 0
}
