#!/usr/bin/env bash
# The NSIS installer under wine, silently, as an administrator's script
# would run it: it puts the zip's files, a Start-menu entry and an entry for
# "Apps" in place, and its uninstaller takes all of them away again.
#   installer.sh SETUP.exe ZIP-FOLDER
# Exit 77 (skipped) where the installer was not made (no makensis).
set -euo pipefail
setup=$1
unpacked=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
[ -f "$setup" ] || { echo "SKIP: no $setup (tools/windows/package.sh makes it where makensis is)"; exit 77; }
. "$root/tools/windows/gui-session.sh"
gui_session_require Xvfb openbox xprop
work=$(mktemp -d)
gui_session_start "$work"
trap 'gui_session_stop; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
# The default folder, a name with a space.
dir='C:\Program Files\Talvane'
unix_dir="$WINEPREFIX/drive_c/Program Files/Talvane"
link="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Talvane.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Talvane'
rm -rf "$unix_dir"

wine "$setup" /S </dev/null >"$work/setup.log" 2>&1 || fail "the installer failed: $(cat "$work/setup.log")"
for file in Talvane.exe README.txt LICENSE.txt licenses/libjpeg-turbo/LICENSE.md \
    licenses/libjpeg-turbo/README.ijg licenses/mingw-w64/copyright.txt \
    licenses/gcc-runtime/copyright.txt licenses/gcc-runtime/GPL-3.txt; do
    cmp -s "$unpacked/$file" "$unix_dir/$file" || fail "$file is not installed as the zip holds it"
done
[ -f "$unix_dir/Uninstall.exe" ] || fail "no uninstaller"
[ -f "$link" ] || fail "no Start-menu entry $link"
entry=$(wine reg query "$key" 2>/dev/null | tr -d '\r') || fail "no uninstall entry $key"
grep -qE 'DisplayVersion +REG_SZ +[0-9.]+$' <<<"$entry" || fail "the uninstall entry has no version: $entry"
grep -qF "\"$dir\\Uninstall.exe\"" <<<"$entry" || fail "the uninstall entry names another uninstaller: $entry"

# The uninstaller copies itself away and returns at once: wait for it.
wine "$unix_dir/Uninstall.exe" /S </dev/null >"$work/uninstall.log" 2>&1 || fail "the uninstaller failed"
gone() { [ ! -e "$unix_dir" ] && [ ! -e "$link" ] && ! wine reg query "$key" >/dev/null 2>&1; }
end=$((SECONDS + 60))
until gone; do
    [ $SECONDS -lt $end ] || fail "60 s after uninstalling, left: $(ls -A "$unix_dir" 2>/dev/null) $(ls "$link" 2>/dev/null)"
    sleep 0.5
done
echo "installer: installed, listed and uninstalled under wine"
