#!/usr/bin/env bash
# Creates, once, the wine prefix the Windows test programs run in
# (build/windows/wineprefix), then starts its server for a test run (see
# wine-run.sh). No display needed. The prefix must be complete before any
# test attaches to it: wine would otherwise build it on the first test's
# discovery and overrun its timeout.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
export WINEPREFIX=$root/build/windows/wineprefix
export WINEDEBUG=-all
# Console programs only: no X display, and no offer to fetch wine-mono or wine-gecko.
export DISPLAY=
export WINEDLLOVERRIDES="mscoree,mshtml="
stamp=$WINEPREFIX/.talvane-ready
if [ -f "$stamp" ]; then
    exec "$root/tools/windows/wine-run.sh" --start
fi

start=$SECONDS
log=$root/build/windows/wineprefix.log
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
trap 'echo "wine-prefix: failed; wine said:" >&2; cat "$log" >&2' ERR
{
    # Our own server first (kept 5 s after its last client), so that wineboot
    # and what follows attach to one server of a prefix that exists.
    wineserver -p5
    wineboot -i

    # Debian's wine does not look in /usr/share/wine/fonts.
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"

    # The interface font 宋体 (SimSun) is not on Linux: AR PL UMing CN stands in.
    # No display: wine's null driver, so that the window tests (tests/win32)
    # can make windows, which then draw nowhere.
    # A UTF-16 .reg file carries the Chinese name whatever the locale.
    printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' \
        '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' \
        '"宋体"="AR PL UMing CN"' '"SimSun"="AR PL UMing CN"' \
        '' '[HKEY_CURRENT_USER\Software\Wine\Drivers]' '"Graphics"="null"' |
        { printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE; } >"$WINEPREFIX/drive_c/talvane-fonts.reg"
    wine reg import 'C:\talvane-fonts.reg'
    rm "$WINEPREFIX/drive_c/talvane-fonts.reg"

    # Until the server ends, the registry may not be on disk yet.
    wineserver -w
} >"$log" 2>&1
trap - ERR

# Both names and the driver must be in the saved registry (wine writes the names as \x escapes).
if ! grep -q '"\\x5b8b\\x4f53"="AR PL UMing CN"' "$WINEPREFIX/user.reg" ||
    ! grep -q '"SimSun"="AR PL UMing CN"' "$WINEPREFIX/user.reg" ||
    ! grep -q '"Graphics"="null"' "$WINEPREFIX/user.reg"; then
    echo "wine-prefix: the font replacements or the null driver are not in $WINEPREFIX/user.reg" >&2
    exit 1
fi
touch "$stamp"
echo "wine-prefix: created $WINEPREFIX in $((SECONDS - start)) s"
exec "$root/tools/windows/wine-run.sh" --start
