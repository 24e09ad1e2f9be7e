#!/usr/bin/env bash
# The windows preset's CMAKE_CROSSCOMPILING_EMULATOR: runs a Windows program
# under wine in the project's prefix, quietly and without a display.
#   wine-run.sh PROGRAM.exe [ARGS…]   run it
#   wine-run.sh --start               only start the prefix's wine server
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
export WINEPREFIX=$root/build/windows/wineprefix
export WINEDEBUG=-all
export DISPLAY=
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/.talvane-ready" ]; then
    echo "wine-run: no wine prefix yet; run tools/windows/wine-prefix.sh (./dev windows does)" >&2
    exit 1
fi

# The services wine starts along with its server inherit the output of the
# program that started them, so a test started first would keep ctest's pipe
# open until the server ends. The server (kept 30 s after its last program)
# and its services therefore start here, on /dev/null, under a lock.
exec 9>"$root/build/windows/wine-server.lock"
flock 9
status=0
wineserver -p30 </dev/null >/dev/null 2>&1 9>&- || status=$?
case $status in
    0) wine cmd /c exit </dev/null >/dev/null 2>&1 9>&- ;;  # a new server: start the services
    2) ;;                                                     # already running
    *) echo "wine-run: wineserver failed ($status)" >&2; exit 1 ;;
esac
exec 9>&-

[ "${1:-}" = --start ] && exit 0
exec wine "$@"
