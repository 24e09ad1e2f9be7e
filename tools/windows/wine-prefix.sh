#!/usr/bin/env bash
# Creates, once, the two wine prefixes of the Windows build, then starts the
# test prefix's server for a test run (see wine-run.sh):
#   build/windows/wineprefix      the test programs': wine's null display
#                                 driver, so windows exist but draw nowhere
#   build/windows/wineprefix-gui  Talvane.exe's under Xvfb (the end-to-end
#                                 check, the start-up benchmark): the X11
#                                 driver, web addresses to a recording script
# Two prefixes because wine picks the display driver for a whole desktop:
# a per-program HKCU\Software\Wine\AppDefaults\Talvane.exe\Drivers is not
# read. A prefix must be complete before any test attaches to it: wine would
# otherwise build it on the first test's discovery and overrun its timeout.
# A prefix made by another version of this script is made anew.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
export WINEDEBUG=-all
# No display while a prefix is made, and no offer to fetch wine-mono or wine-gecko.
export DISPLAY=
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
version=$(sha256sum "$0" | cut -c1-16)

# A UTF-16 .reg file carries the Chinese font name whatever the locale.
reg_file() {
    printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' "$@" |
        { printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE; }
}

# The interface font 宋体 (SimSun) is not on Linux: AR PL UMing CN stands in.
FONT_LINES=('[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]'
    '"宋体"="AR PL UMing CN"' '"SimSun"="AR PL UMing CN"' '')

# make_prefix DIR CHECK REG-LINES…: a new prefix in DIR with wine's fonts and
# the registry lines; CHECK is a line its saved user.reg must then hold.
make_prefix() {
    local prefix=$1 check=$2
    shift 2
    local stamp=$prefix/.talvane-ready log=$prefix.log start=$SECONDS
    if [ "$(cat "$stamp" 2>/dev/null)" = "$version" ]; then
        return 0
    fi
    export WINEPREFIX=$prefix
    # A server left from an older prefix would keep its registry in memory.
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    rm -rf "$prefix"
    mkdir -p "$prefix"
    if ! {
        # Our own server first (kept 5 s after its last client), so that
        # wineboot and what follows attach to one server of a prefix that exists.
        wineserver -p5 &&
            wineboot -i &&
            # Debian's wine does not look in /usr/share/wine/fonts.
            cp /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/" &&
            reg_file "${FONT_LINES[@]}" "$@" >"$prefix/drive_c/talvane.reg" &&
            wine reg import 'C:\talvane.reg' &&
            rm "$prefix/drive_c/talvane.reg" &&
            # Until the server ends, the registry may not be on disk yet.
            wineserver -w
    } </dev/null >"$log" 2>&1; then
        echo "wine-prefix: making $prefix failed; wine said:" >&2
        cat "$log" >&2
        exit 1
    fi
    # Wine writes the Chinese name with \x escapes.
    if ! grep -q '"\\x5b8b\\x4f53"="AR PL UMing CN"' "$prefix/user.reg" ||
        ! grep -q '"SimSun"="AR PL UMing CN"' "$prefix/user.reg" ||
        ! grep -qF "$check" "$prefix/user.reg"; then
        echo "wine-prefix: the font replacements or $check are not in $prefix/user.reg" >&2
        exit 1
    fi
    echo "$version" >"$stamp"
    echo "wine-prefix: created $prefix in $((SECONDS - start)) s"
}

# The test programs make windows without a display: wine's null driver.
make_prefix "$root/build/windows/wineprefix" '"Graphics"="null"' \
    '[HKEY_CURRENT_USER\Software\Wine\Drivers]' '"Graphics"="null"'

# winebrowser, which opens http addresses, runs the first of "Browsers": here
# a script that appends each address to talvane-browser.log beside it.
gui=$root/build/windows/wineprefix-gui
make_prefix "$gui" "\"Browsers\"=\"$gui/talvane-browser.sh\"" \
    '[HKEY_CURRENT_USER\Software\Wine\WineBrowser]' "\"Browsers\"=\"$gui/talvane-browser.sh\""
cat >"$gui/talvane-browser.sh" <<'EOF'
#!/bin/sh
# Stands in for a web browser: records the address it was given.
printf '%s\n' "$1" >>"$(dirname "$0")/talvane-browser.log"
EOF
chmod +x "$gui/talvane-browser.sh"

exec "$root/tools/windows/wine-run.sh" --start
