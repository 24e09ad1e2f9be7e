#!/usr/bin/env bash
# The NSIS installer under wine, silently, as an administrator's script
# would run it, and by keys, as a user would: it puts the zip's files, a
# Start-menu entry and an entry for "Apps" with its size in place; neither
# it nor the uninstaller goes on while Talvane runs (exit code 3, nothing
# changed), while another program's window of Talvane's class is open they
# do; a newer build installs over the old one wherever that is, which keeps
# one entry, and refuses another folder (exit code 4); an old copy's
# uninstaller leaves the entry of the installed one; the uninstaller, run as
# the entry says, silently or with its last page held open, or double-clicked
# in its folder, takes everything away, its own copies too.
#   installer.sh SETUP.exe ZIP-FOLDER NSIS-DEFINES PROBE.exe [SHOTS]
# SHOTS: a folder for screenshots of the uninstaller's pages.
# Exit 77 (skipped) where the installer was not made (no makensis).
set -euo pipefail
setup=$1
unpacked=$2
defines=$3
probe=$4
shots=${5:-}
root=$(cd "$(dirname "$0")/../.." && pwd)
[ -f "$setup" ] || { echo "SKIP: no $setup (tools/windows/package.sh makes it where makensis is)"; exit 77; }
. "$root/tools/windows/gui-session.sh"
gui_session_require Xvfb openbox xprop xdotool makensis
work=$(mktemp -d)
gui_session_start "$work"
trap 'gui_session_stop; rm -rf "$work"' EXIT
# Wine's own texts, and the installer's, in Chinese; the folders' names too.
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8

fail() { echo "FAIL: $*" >&2; exit 1; }
# The default folder, a name with a space.
dir='C:\Program Files\Talvane'
unix_dir="$WINEPREFIX/drive_c/Program Files/Talvane"
link="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Talvane.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Talvane'
# What an earlier run may have left.
rm -rf "$unix_dir" "$link" "$WINEPREFIX/drive_c/测试 目录" "$WINEPREFIX/drive_c/别处"
wine reg delete "$key" /f >/dev/null 2>&1 || true
find "$WINEPREFIX/drive_c/users" -maxdepth 4 -name '~nsu*' -exec rm -rf {} + 2>/dev/null || true

# A newer build of the same files.
version=$(sed -n 's/.*-\([0-9.]*\)-setup\.exe$/\1/p' <<<"$setup")
newer_version=${version%.*}.$((${version##*.} + 1))
newer=$work/Talvane-$newer_version-setup.exe
makensis -V1 -DDEFINES="$defines" -DVERSION="$newer_version" -DSTAGE="$unpacked" \
    -DLICENSE="$(dirname "$setup")/LICENSE-installer.txt" -DICON="$root/assets/talvane.ico" \
    -DOUTFILE="$newer" "$root/packaging/windows/talvane.nsi" ||
    fail "makensis could not make the newer build"

# run SETUP-OR-UNINSTALLER ARGS…: its exit code, waited for.
status=0
run() {
    status=0
    wine "$@" </dev/null >>"$work/wine.log" 2>&1 || status=$?
}
# reg.exe writes in the console's code page, 936 in zh_CN.
entry() { wine reg query "$key" 2>/dev/null | iconv -f GBK -t UTF-8 | tr -d '\r'; }
value() { entry | sed -n "s/^ *$1 \+REG_[A-Z_]\+ \+//p"; }
# installed_as_zipped [FOLDER]: FOLDER (the default one) holds the zip's files.
installed_as_zipped() {
    local folder=${1:-$unix_dir} file
    for file in Talvane.exe README.txt README.zh-CN.txt LICENSE.txt licenses/libjpeg-turbo/LICENSE.md \
        licenses/libjpeg-turbo/README.ijg licenses/mingw-w64/copyright.txt \
        licenses/gcc-runtime/copyright.txt licenses/gcc-runtime/GPL-3.txt; do
        cmp -s "$unpacked/$file" "$folder/$file" || fail "$file is not installed in $folder as the zip holds it"
    done
}
one_entry() {
    [ "$(wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' 2>/dev/null | tr -d '\r' |
         grep -c 'Uninstall\\Talvane')" -eq 1 ] || fail "not one uninstall entry $*"
    [ "$(find "$(dirname "$link")" -maxdepth 1 -name 'Talvane*.lnk' | wc -l)" -eq 1 ] ||
        fail "not one Start-menu entry $*"
}
temporary_copies() { find "$WINEPREFIX/drive_c/users" -maxdepth 4 -name '~nsu*'; }
# gone FOLDER: nothing of the uninstaller is left, there or in the temporary folder.
gone() { [ ! -e "$1" ] && [ -z "$(temporary_copies)" ]; }
# until_gone FOLDER HOW: waits up to 30 s for it.
until_gone() {
    local end=$((SECONDS + 30))
    until gone "$1"; do
        [ $SECONDS -lt $end ] ||
            fail "30 s after uninstalling $2, left: $(ls -A "$1" 2>/dev/null) $(temporary_copies)"
        sleep 0.5
    done
}
# shot NAME: the screen, into SHOTS where given.
shot() { [ -z "$shots" ] || { mkdir -p "$shots" && import -window root "$shots/$1.png"; }; }
# uninstall_by_keys FOLDER NAME: the uninstaller's window, answered as a user
# would: Enter for 卸载, its last page held open a while, Enter for 关闭.
uninstall_by_keys() {
    local folder=$1 window end
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Talvane' | head -n 1) ||
        fail "no uninstaller window"
    xdotool windowactivate --sync "$window"
    sleep 0.5
    shot "$2-first-page"
    xdotool key Return
    end=$((SECONDS + 60))
    while [ -e "$folder/Talvane.exe" ]; do
        [ $SECONDS -lt $end ] || fail "Enter on the uninstaller's first page removed nothing"
        sleep 0.3
    done
    # Longer than the clean-up once waited for the page to close.
    sleep 6
    xdotool search --onlyvisible --name '^Talvane' | grep -qx "$window" ||
        fail "the uninstaller's last page closed by itself"
    shot "$2-last-page"
    xdotool windowactivate --sync "$window"
    sleep 0.5
    xdotool key Return
    end=$((SECONDS + 30))
    while xdotool search --onlyvisible --name '^Talvane' | grep -qx "$window"; do
        [ $SECONDS -lt $end ] || fail "Enter on the last page does not close the uninstaller"
        sleep 0.3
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
until_gone "$unix_dir" silently

# Into a folder of the user's choice, its name in Chinese with spaces.
custom='C:\测试 目录\Talvane 应用'
unix_custom="$WINEPREFIX/drive_c/测试 目录/Talvane 应用"
elsewhere="$WINEPREFIX/drive_c/别处"
rm -rf "$WINEPREFIX/drive_c/测试 目录" "$elsewhere"
run "$probe" run "\"$(winepath -w "$setup")\" /S /D=$custom"
[ $status -eq 0 ] || fail "the install into $custom failed ($status)"
installed_as_zipped "$unix_custom"
[ "$(value InstallLocation)" = "$custom" ] || fail "the entry after the install into $custom: $(entry)"

# Another program's window of Talvane's class stays open from here on.
wine "$probe" window TForm1 Project1 </dev/null >>"$work/wine.log" 2>&1 8>&- &
foreign=$!
timeout 30 xdotool search --sync --onlyvisible --name '^Project1$' >/dev/null ||
    fail "the other program's window is not shown"

# The upgrade, not told where, goes there and replaces that copy's files.
echo changed >"$unix_custom/README.txt"
rm "$unix_custom/licenses/libjpeg-turbo/LICENSE.md"
run "$newer" /S
[ $status -eq 0 ] || fail "the upgrade with another program's TForm1 window open ended with $status"
installed_as_zipped "$unix_custom"
[ ! -e "$unix_dir" ] || fail "the upgrade made a second copy in $dir"
[ "$(value DisplayVersion)" = "$newer_version" ] && [ "$(value InstallLocation)" = "$custom" ] ||
    fail "the entry after the upgrade in $custom: $(entry)"
one_entry "after the upgrade in $custom"

# A second copy elsewhere is refused, and nothing is written there.
run "$probe" run "\"$(winepath -w "$newer")\" /S /D=C:\\别处\\Talvane"
[ $status -eq 4 ] || fail "the install into a second folder ended with $status, not 4"
[ ! -e "$elsewhere/Talvane/Talvane.exe" ] || fail "the refused install wrote its files"
[ "$(value InstallLocation)" = "$custom" ] || fail "the refused install changed the entry: $(entry)"

# An old copy in another folder: its uninstaller takes its own files and
# leaves the installed copy's entry and shortcut.
mkdir -p "$elsewhere/旧版"
cp -r "$unix_custom/." "$elsewhere/旧版/"
run "$probe" run '"C:\别处\旧版\Uninstall.exe" /S _?=C:\别处\旧版'
[ $status -eq 0 ] || fail "the old copy's uninstaller failed ($status)"
[ ! -e "$elsewhere/旧版/Talvane.exe" ] || fail "the old copy's uninstaller left its files"
[ "$(value InstallLocation)" = "$custom" ] || fail "the old copy's uninstaller took the entry: $(entry)"
one_entry "after the old copy's uninstaller"
until_gone "$elsewhere/旧版" "the old copy"

# Uninstalled from Apps, by keys, its last page held open.
wine "$probe" uninstall Talvane UninstallString </dev/null >>"$work/wine.log" 2>&1 8>&- &
uninstaller=$!
uninstall_by_keys "$unix_custom" apps
status=0
wait "$uninstaller" || status=$?
[ $status -eq 0 ] || fail "the uninstaller from Apps ended with $status"
entry >/dev/null && fail "the uninstall entry is left"
[ ! -e "$link" ] || fail "the Start-menu entry is left"
until_gone "$unix_custom" "from Apps"
kill "$foreign"
wait "$foreign" 2>/dev/null || true

# Double-clicked in its folder: the system runs a copy of it from the
# temporary folder, and that goes too.
run "$setup" /S
[ $status -eq 0 ] || fail "the install after the uninstall failed ($status)"
run "$probe" open "$dir\\Uninstall.exe"
[ $status -eq 0 ] || fail "the uninstaller could not be opened"
uninstall_by_keys "$unix_dir" double-click
entry >/dev/null && fail "the uninstall entry is left after the double click"
until_gone "$unix_dir" "by a double click"
rm -rf "$WINEPREFIX/drive_c/测试 目录" "$elsewhere"
echo "installer: installed with its size, refused while Talvane ran (3), upgraded to $newer_version with one entry," \
    "wherever installed, another folder refused (4), another program's TForm1 ignored, uninstalled without a trace" \
    "silently, by keys from Apps and by a double click"
