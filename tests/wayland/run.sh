#!/usr/bin/env bash
# The program on a Wayland desktop: a headless Weston, Qt's Wayland platform.
# The window's own tests check that it opens at 721 × 509, cannot be resized
# and draws its texts from real glyphs; then the program is read and driven
# from outside over AT-SPI, as under X11. (A Wayland client cannot place
# itself: the centring is the compositor's, and is not checked here.)
#   run.sh PROGRAM LAYOUT_TESTS
set -euo pipefail
program=$1
layout_tests=$2
here=$(cd "$(dirname "$0")" && pwd)

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
weston --backend=headless-backend.so --socket=talvane --idle-time=0 --width=1280 --height=1024 \
    >"$runtime/weston.log" 2>&1 &
weston=$!
trap 'kill $weston 2>/dev/null; wait $weston 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do [ -S "$runtime/talvane" ] && break; sleep 0.05; done
[ -S "$runtime/talvane" ] || { echo "FAIL weston did not start"; cat "$runtime/weston.log"; exit 1; }
unset DISPLAY
export WAYLAND_DISPLAY=talvane QT_QPA_PLATFORM=wayland

"$layout_tests" window geometry labels noGlyphIsMissing

"$here/../accessibility/check_on_bus.sh" "$program"
