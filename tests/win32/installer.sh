#!/usr/bin/env bash
# The NSIS installer under wine, silently, as an administrator's script
# would run it, and by keys, as a user would: it puts the zip's files, a
# Start-menu entry and an entry for "Apps" with its size in place; the
# setup and the uninstaller each carry a version record naming it; every
# button a page's text names is that page's button, and the branding is
# Talvane's; neither it nor the uninstaller goes on while Talvane runs
# (exit code 3, nothing changed; by keys the setup says so before its first
# page and goes on once Talvane is closed and the user retries), while
# another program's window of Talvane's class is open they do; the folder
# is taken however it is spelled (forward slashes, a trailing "\.",
# another case), typed or given with /D=, and one that is no full path is
# refused (2); a newer build installs over the old one wherever that is,
# which keeps one entry, and refuses another folder (exit code 4); an old
# copy's uninstaller leaves the entry of the installed one; the uninstaller,
# run as the entry says, silently or with its last page held open, or
# double-clicked in its folder, takes everything away, its own copies too,
# and the folders the install made, and no folder it did not.
#   installer.sh SETUP.exe ZIP-FOLDER NSIS-DEFINES PROBE.exe [SHOTS]
# SHOTS: a folder for screenshots of the setup's and the uninstaller's pages.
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
# until_true SECONDS COMMAND…: runs it until it succeeds, at most that long.
until_true() {
    local end=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $end ] || return 1
        sleep 0.3
    done
}
# The setup's (or, given «卸载», the uninstaller's) open window, a page or
# a box over none, as probe.exe reads it.
page=
read_page() { page=$(wine "$probe" page "Talvane ${1:-安装}" </dev/null 2>/dev/null | tr -d '\r'); }
# showing BUTTON: the setup's window has that button.
showing() { read_page && grep -qxF "button: $1" <<<"$page"; }
# agree NAME [VERSION]: every [button] the page's texts name is one of its
# buttons (without the & of its key), and the branding is Talvane's (the
# finish page, "-", shows none: its picture is Talvane's).
agree() {
    local buttons named
    buttons=$(sed -n 's/^button: //p' <<<"$page" | tr -d '&')
    while read -r named; do
        [ -n "$named" ] && [ "$named" != PgDn ] || continue
        grep -qxF "$named" <<<"$buttons" ||
            fail "the $1 says [$named], its buttons are: $(tr '\n' ' ' <<<"$buttons")"
    done < <(grep -v '^button: ' <<<"$page" | grep -o '\[[^]]*\]' | tr -d '[]')
    [ "${2:-}" = - ] || grep -q "^text: Talvane ${2:-$version}" <<<"$page" ||
        fail "the $1 has no branding «Talvane ${2:-$version}»: $page"
    ! grep -qi 'nullsoft' <<<"$page" || fail "the $1 names the tool: $page"
}
# press KEY…: keys to the setup's window, made active first.
press() {
    local window
    window=$(xdotool search --onlyvisible --name '^Talvane 安装' | head -n 1) || fail "no setup window"
    xdotool windowactivate --sync "$window"
    xdotool key --delay 100 "$@"
}
# version_of FILE: the version record of a file in the prefix.
version_of() { wine "$probe" version "$1" </dev/null 2>/dev/null | tr -d '\r'; }
# record_names FILE NAME DESCRIPTION: the file's record is whole and names it.
record_names() {
    local record field
    record=$(version_of "$1") || fail "no version record in $1"
    for field in "CompanyName: $(sed -n 's/^!define PUBLISHER "\(.*\)"$/\1/p' "$defines")" \
        "FileDescription: $3" "FileVersion: $version" "InternalName: ${2%.exe}" \
        "LegalCopyright: $(sed -n 's/^!define COPYRIGHT "\(.*\)"$/\1/p' "$defines")" \
        "OriginalFilename: $2" "ProductName: Talvane" "ProductVersion: $version"; do
        grep -qxF "$field" <<<"$record" || fail "$1's version record lacks «$field»: $record"
    done
}
# uninstall_by_keys FOLDER NAME VERSION: the uninstaller's window, answered
# as a user would: Enter for 卸载, its last page held open a while, Enter
# for 关闭; each page's texts name its own buttons.
uninstall_by_keys() {
    local folder=$1 window end
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Talvane' | head -n 1) ||
        fail "no uninstaller window"
    xdotool windowactivate --sync "$window"
    uninstall_page() { read_page 卸载 && grep -qxF 'button: 卸载(&U)' <<<"$page"; }
    until_true 30 uninstall_page || fail "no 卸载 button on the uninstaller's first page: $page"
    agree "uninstaller's first page" "$3"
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
    read_page 卸载
    agree "uninstaller's last page" "$3"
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
record_names "$(winepath -w "$setup")" "Talvane-$version-setup.exe" "Talvane $version Setup"
record_names "$dir\Uninstall.exe" Uninstall.exe "Talvane $version Uninstaller"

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
# By keys, the setup says so before its first page, and offers to retry.
wine "$newer" </dev/null >>"$work/wine.log" 2>&1 8>&- &
interactive=$!
until_true 60 showing '重试(&R)' || fail "no box saying that Talvane runs: $page"
grep -qF 'Talvane 正在运行' <<<"$page" || fail "the box before the first page reads: $page"
grep -qxF 'button: 我接受(&I)' <<<"$page" && fail "the licence page came before the box: $page"
shot running-before-the-first-page
kill "$talvane"
wait "$talvane" 2>/dev/null || true
not_shown() { ! xdotool search --onlyvisible --name '^Talvane - ' >/dev/null 2>&1; }
until_true 30 not_shown || fail "Talvane's window stays after it ended"
press Return # 重试
until_true 30 showing '我接受(&I)' || fail "retrying once Talvane is closed shows no licence page: $page"
press Escape
status=0
wait "$interactive" || status=$?
[ $status -eq 1 ] || fail "the setup cancelled on its first page ended with $status, not 1"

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
# By keys, as a user types it: forward slashes and a trailing "\."; each
# page's texts name its own buttons; 完成 runs Talvane.
wine "$setup" </dev/null >>"$work/wine.log" 2>&1 8>&- &
interactive=$!
until_true 60 showing '我接受(&I)' || fail "no licence page: $page"
agree "licence page"
shot licence-page
press Return
until_true 30 showing '安装(&I)' || fail "no folder page after 我接受: $page"
agree "folder page"
press ctrl+a
xdotool type --delay 60 'C:/测试 目录/Talvane 应用/.'
shot folder-page-with-forward-slashes
press Return
until_true 60 showing '完成(&F)' || fail "the folder typed with forward slashes was not taken: $page"
agree "finish page" -
read_page # the page's texts drawn meanwhile
shot finish-page
press Return
talvane_shown() { xdotool search --onlyvisible --name '^Talvane - ' >/dev/null 2>&1; }
until_true 60 talvane_shown || fail "完成 did not run Talvane"
status=0
wait "$interactive" || status=$?
[ $status -eq 0 ] || fail "the setup by keys ended with $status"
xdotool windowactivate --sync "$(xdotool search --onlyvisible --name '^Talvane - ' | head -n 1)"
xdotool key alt+F4
until_true 30 not_shown || fail "Talvane run by the setup does not close"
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

# The installed folder spelled otherwise is that folder: one entry, its
# spelling kept; a folder that is no full path is refused (2), nothing written.
for spelling in "$custom\\." "${custom^^}" "${custom,,}" "$(tr '\\' / <<<"$custom")" \
    "$(tr '\\' / <<<"$custom")/."; do
    run "$probe" run "\"$(winepath -w "$newer")\" /S /D=$spelling"
    [ $status -eq 0 ] || fail "the upgrade into «$spelling» ended with $status"
    [ "$(value InstallLocation)" = "$custom" ] || fail "the upgrade into «$spelling» changed the entry: $(entry)"
    one_entry "after the upgrade into «$spelling»"
done
run "$probe" run "\"$(winepath -w "$newer")\" /S /D=Talvane 应用"
[ $status -eq 2 ] || fail "the install into a folder without a drive ended with $status, not 2"
[ "$(value InstallLocation)" = "$custom" ] || fail "the refused install changed the entry: $(entry)"
[ ! -e "$unix_dir" ] || fail "a folder given otherwise went to $dir"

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
[ -d "$elsewhere" ] || fail "the old copy's uninstaller removed $elsewhere, which no install made"

# Uninstalled from Apps, by keys, its last page held open.
wine "$probe" uninstall Talvane UninstallString </dev/null >>"$work/wine.log" 2>&1 8>&- &
uninstaller=$!
uninstall_by_keys "$unix_custom" apps "$newer_version"
status=0
wait "$uninstaller" || status=$?
[ $status -eq 0 ] || fail "the uninstaller from Apps ended with $status"
entry >/dev/null && fail "the uninstall entry is left"
[ ! -e "$link" ] || fail "the Start-menu entry is left"
until_gone "$unix_custom" "from Apps"
made_gone() { [ ! -e "$WINEPREFIX/drive_c/测试 目录" ]; }
until_true 30 made_gone || fail "the uninstaller left C:\\测试 目录, which the install made"
kill "$foreign"
wait "$foreign" 2>/dev/null || true

# Double-clicked in its folder: the system runs a copy of it from the
# temporary folder, and that goes too.
run "$setup" /S
[ $status -eq 0 ] || fail "the install after the uninstall failed ($status)"
run "$probe" open "$dir\\Uninstall.exe"
[ $status -eq 0 ] || fail "the uninstaller could not be opened"
uninstall_by_keys "$unix_dir" double-click "$version"
entry >/dev/null && fail "the uninstall entry is left after the double click"
until_gone "$unix_dir" "by a double click"
[ -d "$WINEPREFIX/drive_c/Program Files" ] || fail "the uninstaller removed Program Files"
rm -rf "$WINEPREFIX/drive_c/测试 目录" "$elsewhere"
echo "installer: installed with its size and both version records, refused while Talvane ran (3) and said so" \
    "before the first page by keys, installed by keys into a folder typed with forward slashes, each page's" \
    "texts naming its buttons, upgraded to $newer_version with one entry wherever installed and however spelled," \
    "another folder refused (4), a folder without a drive refused (2), another program's TForm1 ignored," \
    "uninstalled without a trace, the folders it made included, silently, by keys from Apps and by a double click"
