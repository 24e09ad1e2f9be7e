#!/usr/bin/env bash
# The NSIS installer under wine, silently, as an administrator's script
# would run it: it puts the zip's files, a Start-menu entry and an entry for
# "Apps" with its size in place; neither it nor the uninstaller goes on
# while Talvane runs (exit code 3, nothing changed); a newer build installs
# over the old one, which keeps one entry; the uninstaller, run as the entry
# says, takes everything away, its own copies too.
#   installer.sh SETUP.exe ZIP-FOLDER WINDOW-CLASS PROBE.exe
# Exit 77 (skipped) where the installer was not made (no makensis).
set -euo pipefail
setup=$1
unpacked=$2
window_class=$3
probe=$4
root=$(cd "$(dirname "$0")/../.." && pwd)
[ -f "$setup" ] || { echo "SKIP: no $setup (tools/windows/package.sh makes it where makensis is)"; exit 77; }
. "$root/tools/windows/gui-session.sh"
gui_session_require Xvfb openbox xprop xdotool makensis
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
find "$WINEPREFIX/drive_c/users" -maxdepth 4 -name '~nsu*' -exec rm -rf {} + 2>/dev/null || true

# A newer build of the same files.
version=$(sed -n 's/.*-\([0-9.]*\)-setup\.exe$/\1/p' <<<"$setup")
newer_version=${version%.*}.$((${version##*.} + 1))
newer=$work/Talvane-$newer_version-setup.exe
makensis -V1 -DVERSION="$newer_version" -DSTAGE="$unpacked" -DICON="$root/assets/talvane.ico" \
    -DOUTFILE="$newer" -DWINDOW_CLASS="$window_class" "$root/packaging/windows/talvane.nsi" ||
    fail "makensis could not make the newer build"

# run SETUP-OR-UNINSTALLER ARGS…: its exit code, waited for.
status=0
run() {
    status=0
    wine "$@" </dev/null >>"$work/wine.log" 2>&1 || status=$?
}
entry() { wine reg query "$key" 2>/dev/null | tr -d '\r'; }
value() { entry | sed -n "s/^ *$1 \+REG_[A-Z_]\+ \+//p"; }
installed_as_zipped() {
    local file
    for file in Talvane.exe README.txt LICENSE.txt licenses/libjpeg-turbo/LICENSE.md \
        licenses/libjpeg-turbo/README.ijg licenses/mingw-w64/copyright.txt \
        licenses/gcc-runtime/copyright.txt licenses/gcc-runtime/GPL-3.txt; do
        cmp -s "$unpacked/$file" "$unix_dir/$file" || fail "$file is not installed as the zip holds it"
    done
}

# Installed, listed with its version and size, and its uninstaller's way.
run "$setup" /S
[ $status -eq 0 ] || fail "the installer failed ($status): $(tail -n 5 "$work/wine.log")"
installed_as_zipped
[ -f "$unix_dir/Uninstall.exe" ] || fail "no uninstaller"
[ -f "$link" ] || fail "no Start-menu entry $link"
[ "$(value DisplayVersion)" = "$version" ] || fail "the entry's version: $(entry)"
size=$(value EstimatedSize)
[ $((size)) -gt 100 ] || fail "the entry's size: $(entry)"
quiet=$(value QuietUninstallString)
[ "$quiet" = "\"$dir\\Uninstall.exe\" /S _?=$dir" ] || fail "the quiet uninstaller: $quiet"

# Talvane running: neither the uninstaller nor a newer installer touches it.
wine "$unix_dir/Talvane.exe" </dev/null >"$work/talvane.log" 2>&1 8>&- &
talvane=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Talvane - ' >/dev/null ||
    fail "Talvane.exe shows no window"
run "$probe" uninstall Talvane
[ $status -eq 3 ] || fail "uninstalling a running Talvane ended with $status, not 3"
[ -f "$unix_dir/Talvane.exe" ] && [ -f "$unix_dir/Uninstall.exe" ] || fail "files removed while Talvane ran"
[ "$(value DisplayVersion)" = "$version" ] || fail "the entry is gone while Talvane ran"
run "$newer" /S
[ $status -eq 3 ] || fail "installing over a running Talvane ended with $status, not 3"
[ "$(value DisplayVersion)" = "$version" ] || fail "the newer build installed over a running Talvane"
kill "$talvane"
wait "$talvane" 2>/dev/null || true
until_closed=$((SECONDS + 30))
while xdotool search --onlyvisible --name '^Talvane - ' >/dev/null 2>&1; do
    [ $SECONDS -lt $until_closed ] || fail "Talvane's window stays after it ended"
    sleep 0.3
done

# The newer build over the old one: its files, one entry, its version.
run "$newer" /S
[ $status -eq 0 ] || fail "the newer build's installer failed ($status)"
installed_as_zipped
[ "$(value DisplayVersion)" = "$newer_version" ] || fail "after the upgrade: $(entry)"
[ "$(wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' 2>/dev/null | tr -d '\r' |
     grep -c 'Uninstall\\Talvane')" -eq 1 ] || fail "not one uninstall entry after the upgrade"

# Uninstalled as the entry says: done when it returns, all gone a moment
# after (the uninstaller and its folder), no copy left in the temporary folder.
run "$probe" uninstall Talvane
[ $status -eq 0 ] || fail "the uninstaller failed ($status)"
[ ! -e "$unix_dir/Talvane.exe" ] && [ ! -e "$link" ] || fail "files left when the uninstaller returned"
entry >/dev/null && fail "the uninstall entry is left"
gone() { [ ! -e "$unix_dir" ] && [ -z "$(find "$WINEPREFIX/drive_c/users" -maxdepth 4 -name '~nsu*')" ]; }
end=$((SECONDS + 30))
until gone; do
    [ $SECONDS -lt $end ] || fail "30 s after uninstalling, left: $(ls -A "$unix_dir" 2>/dev/null) $(find "$WINEPREFIX/drive_c/users" -maxdepth 4 -name '~nsu*')"
    sleep 0.5
done
echo "installer: installed with its size, refused while Talvane ran (3), upgraded to $newer_version with one entry, uninstalled without a trace"
