#!/usr/bin/env bash
# The life card in Talvane.exe as a Chinese Windows user meets it: the GUI
# prefix in zh_CN under Xvfb and openbox, driven with xdotool; the
# clipboard, the boxes, the menu and the save dialog read inside wine by
# probe.exe. Before a calculation and after 重置 the card's keys and the
# context menu do nothing. After one, Ctrl+C puts the results' text and the
# card (a bitmap and a PNG) on the clipboard, and a clipboard another
# program holds gives a box in the window's words; the results' context
# menu, by the mouse and by the keys, opens the card window, whose buttons
# work by keys and by the mouse and which Escape closes; Ctrl+S saves the
# PNG the dialog suggests into the Pictures folder (the clipboard's bytes),
# a cancelled dialog saves nothing, and a folder that cannot be written
# gives a box naming it, with no file left. Then the card window at 200 %.
#   card-e2e.sh TALVANE.EXE PROBE.EXE OUTDIR
# The screenshots stay in OUTDIR. Exit 77 (skipped) without the X tools.
set -euo pipefail
exe=$1
probe=$2
out=$3
root=$(cd "$(dirname "$0")/../.." && pwd)

. "$root/tools/windows/gui-session.sh"
gui_session_require Xvfb openbox xdotool xprop xwininfo import convert identify cmp winepath
rm -rf "$out"
mkdir -p "$out/pictures" "$out/locked"
gui_session_start "$out/session" 2560x1600x24
read -r client_width client_height < <(wine "$probe" client </dev/null | tr -d '\r')
. "$root/tests/win32/exe-driver.sh"
read_table "$probe"

# ask COMMAND…: what probe.exe says of it, its exit code kept.
ask() { wine "$probe" "$@" </dev/null 2>/dev/null 8>&- | tr -d '\r'; }
menu_open() { ask menu >/dev/null; }
dialog_open() { ask dialog >/dev/null; }
box_open() { ask box Talvane >/dev/null; }
box_closed() { ! box_open; }
# The clipboard holds « 175», as another program may have left it.
mark_clipboard() { ask paste 3 >/dev/null || fail "probe.exe could not fill the clipboard"; }
marked() { [ "$(ask clipboard "$(winepath -w "$out")" | head -n 1)" = "text:  175" ]; }
copied() {
    ask clipboard "$(winepath -w "$out")" >"$out/clipboard.txt" &&
        grep -qxF 'text: 您的BMI值:22.86,体质:正常范围' "$out/clipboard.txt"
}
calculated() { shoot "$1" && [ "$(bmi_ink)" -ge 20 ] && [ "$(die_ink)" -ge 20 ]; }
right_click() { xdotool mousemove --window "$window" "$1" "$2" click 3; }
# The box, activated: the visible window titled «Talvane» larger than the
# application's window, which has no size.
close_box() {
    local w
    for w in $(xdotool search --onlyvisible --name '^Talvane$'); do
        [ "$(xwininfo -id "$w" | awk '/^ *Width:/ { print $NF }')" -gt 50 ] || continue
        timeout 20 xdotool windowactivate --sync "$w" || true
    done
    keys Return
    until_true 20 box_closed || fail "the box is still open after Return"
}
card_window() {
    card=$(timeout 30 xdotool search --sync --onlyvisible --name '^Talvane - 我的一生$' | head -n 1) ||
        fail "no card window within 30 s"
}
card_closed() { ! xwininfo -id "$card" 2>/dev/null | grep -q 'Map State: IsViewable'; }
# red_at X Y: a pixel of the screen in red, as the card's band is.
red_at() {
    import -window root "$out/now.png"
    convert "$out/now.png" -crop "1x1+$1+$2" -depth 8 txt:- |
        awk -F'[(),]+' '!/^#/ { exit !($3 >= 150 && $4 <= 60 && $5 <= 60) }'
}
# The card window's picture shows the card: its band red near the top.
card_painted() {
    local info x y width
    info=$(xwininfo -id "$card")
    x=$(awk '/Absolute upper-left X:/ { print $NF }' <<<"$info")
    y=$(awk '/Absolute upper-left Y:/ { print $NF }' <<<"$info")
    width=$(awk '/^ *Width:/ { print $NF }' <<<"$info")
    red_at $((x + width / 2)) $((y + 30 * $1))
}

# The prefix's Pictures folder is this check's own while it runs.
pictures=$(winepath -u "$(ask pictures)")
pictures=${pictures%/}
[ -L "$pictures" ] || [ ! -e "$pictures" ] ||
    fail "the prefix's Pictures folder $pictures is a folder of its own, not a link this check may move"
previous=$(readlink "$pictures" || true)
ln -sfn "$out/pictures" "$pictures"
dpi_key='HKCU\Control Panel\Desktop'
finish() {
    wine reg delete "$dpi_key" /v LogPixels /f </dev/null >/dev/null 2>&1 8>&- || true
    if [ -n "$previous" ]; then ln -sfn "$previous" "$pictures"; else rm -f "$pictures"; fi
    chattr -i "$out/locked" 2>/dev/null || true
    chmod u+w "$out/locked"
    gui_session_stop
}
trap finish EXIT

start_talvane "$exe" 1-first

# Before a calculation the keys and the menu do nothing: the calculation
# after them shows, the clipboard is as it was, and no menu or dialog opened.
mark_clipboard
keys ctrl+c ctrl+s ctrl+p
right_click $(centre lblDieDate)
click $(centre txtHeight)
type_text 175
click $(centre txtWeight)
type_text 70
click $(centre imgBtnCalc)
until_true 20 calculated 2-calculated || fail "the calculation after the card's keys shows no results"
menu_open && fail "a context menu before a calculation"
dialog_open && fail "a dialog for Ctrl+S before a calculation"
marked || fail "Ctrl+C before a calculation changed the clipboard"

# Ctrl+C: the three results, a line each, and the card twice over.
keys ctrl+c
until_true 20 copied || fail "Ctrl+C put no results on the clipboard: $(cat "$out/clipboard.txt")"
[ "$(grep -c '^text: ' "$out/clipboard.txt")" -eq 3 ] &&
    grep -qF "text: ${description[lblTimeLeft]} " "$out/clipboard.txt" &&
    grep -qxF 'dib: 1080x1350x24' "$out/clipboard.txt" ||
    fail "the clipboard holds: $(cat "$out/clipboard.txt")"
[ "$(identify -format '%wx%h' "$out/clipboard.png")" = 1080x1350 ] ||
    fail "the clipboard's PNG is $(identify -format '%wx%h' "$out/clipboard.png")"
mv "$out/clipboard.png" "$out/copied.png"
echo "ok   Ctrl+C: $(tr '\n' ' ' <"$out/clipboard.txt")"

# Another program holds the clipboard: a box says so, in the window's words.
wine "$probe" hold-clipboard </dev/null >"$out/holder.log" 2>&1 8>&- &
holder=$!
holding() { grep -q holding "$out/holder.log"; }
until_true 20 holding || fail "probe.exe does not hold the clipboard"
keys ctrl+c
until_true 30 box_open || fail "no box when another program holds the clipboard"
shoot 3-clipboard-held
seen=$(ask box Talvane)
grep -qxF 'text: 未能复制结果：剪贴板不可用。请重新复制。' <<<"$seen" || fail "the box reads: $seen"
grep -qxF 'owner: TForm1' <<<"$seen" || fail "the box is not the window's: $seen"
close_box
ask release >/dev/null || fail "probe.exe could not let the clipboard go"
wait "$holder" || fail "probe.exe held no clipboard"
echo "ok   a clipboard held by another program: the box «未能复制结果：剪贴板不可用。请重新复制。»"

# The context menu on the date of death by the mouse: 查看我的一生.
timeout 20 xdotool windowactivate --sync "$window" || true
right_click $(centre lblDieDate)
until_true 20 menu_open || fail "no context menu on the date of death"
shoot 4-context-menu
keys Down Return
card_window
until_true 20 card_painted 1 || fail "the card window shows no card"
import -window "$card" "$out/5-card-window-100.png"
# Its buttons by keys: Tab from the picture to 复制结果, Space.
timeout 20 xdotool windowactivate --sync "$card" || true
mark_clipboard
keys Tab space
until_true 20 copied || fail "Space on 复制结果 in the card window copied nothing"
keys Escape
until_true 20 card_closed || fail "Escape leaves the card window open"
echo "ok   the context menu by the mouse, the card window by keys"

# By the keys: Tab to the date of death, the menu key; the card window's
# button by the mouse.
timeout 20 xdotool windowactivate --sync "$window" || true
click $(centre txtWeight)
keys Tab Tab Tab Tab Tab Tab Tab Tab Menu
until_true 20 menu_open || fail "the menu key on the date of death opens no menu"
keys Down Return
card_window
until_true 20 card_painted 1 || fail "the card window shows no card"
mark_clipboard
read -r x y < <(ask buttons TFormLife | awk '$1 == "复制结果" { print $2, $3 }')
[ -n "${x:-}" ] || fail "the card window has no button 复制结果: $(ask buttons TFormLife)"
xdotool mousemove "$x" "$y" click 1
until_true 20 copied || fail "a click on 复制结果 in the card window copied nothing"
timeout 20 xdotool windowactivate --sync "$card" || true
keys Escape
until_true 20 card_closed || fail "Escape leaves the card window open"
echo "ok   the context menu by the menu key, the card window's button by the mouse"

# Ctrl+S: the dialog suggests the card's name in the Pictures folder; Return saves it there.
save_dialog() {
    timeout 20 xdotool windowactivate --sync "$window" || true
    keys ctrl+s
    until_true 30 dialog_open || fail "Ctrl+S opens no save dialog"
    local title
    title=$(ask dialog)
    dialog=$(xdotool search --onlyvisible --name "^$title\$" | head -n 1)
    timeout 20 xdotool windowactivate --sync "$dialog" || true
}
save_dialog
shoot 6-save-dialog
keys Return
saved() { compgen -G "$out/pictures/talvane-*.png" >/dev/null && ! dialog_open; }
until_true 30 saved || fail "Return in the save dialog wrote no talvane-….png into the Pictures folder"
files=$(ls -A "$out/pictures")
grep -qxE 'talvane-[0-9]{8}\.png' <<<"$files" || fail "the Pictures folder holds: $files"
cmp -s "$out/pictures/$files" "$out/copied.png" || fail "the saved PNG is not the clipboard's PNG"
echo "ok   Ctrl+S: $files in the Pictures folder, the same bytes as the clipboard's PNG"

# A cancelled dialog saves nothing and says nothing: Ctrl+C then copies.
save_dialog
keys Escape
until_true 20 eval '! dialog_open' || fail "Escape leaves the save dialog open"
timeout 20 xdotool windowactivate --sync "$window" || true
mark_clipboard
keys ctrl+c
until_true 20 copied || fail "the window does not answer after a cancelled save"
[ "$(ls -A "$out/pictures")" = "$files" ] || fail "a cancelled save left $(ls -A "$out/pictures")"
echo "ok   a cancelled save: nothing written, nothing said"

# A folder that cannot be written: a box naming it, and nothing left in it.
chmod a-w "$out/locked"
[ "$(id -u)" -ne 0 ] || chattr +i "$out/locked" 2>/dev/null || true
if touch "$out/locked/probe" 2>/dev/null; then
    rm -f "$out/locked/probe"
    echo "skip a folder that cannot be written: this user writes into any folder"
else
    folder=$(winepath -w "$out/locked")
    save_dialog
    keys ctrl+a
    type_text "$folder\\talvane.png"
    keys Return
    until_true 30 box_open || fail "no box after saving into a folder that cannot be written"
    shoot 7-save-failed
    seen=$(ask box Talvane)
    grep -qxF "text: 未能将图片保存到文件夹“$folder”。请确认该文件夹可以写入、磁盘未满且同名文件未被占用，或另选一个文件夹。" <<<"$seen" ||
        fail "the box reads: $seen"
    close_box
    [ -z "$(ls -A "$out/locked")" ] || fail "a failed save left $(ls -A "$out/locked")"
    echo "ok   a folder that cannot be written: the box names $folder, nothing left"
fi

# After 重置 the keys and the menu do nothing again: 计算 without a height
# then warns, and the clipboard is as it was.
timeout 20 xdotool windowactivate --sync "$window" || true
click $(centre imgBtnReset)
emptied() { shoot 8-reset && [ "$(bmi_ink)" -eq 0 ] && [ "$(die_ink)" -eq 0 ]; }
until_true 20 emptied || fail "重置 leaves the results"
mark_clipboard
keys ctrl+c ctrl+s
right_click $(centre lblDieDate)
click $(centre imgBtnCalc)
until_true 30 box_open || fail "计算 after the card's keys and menu after 重置 shows no box"
seen=$(ask box Talvane)
grep -qxF 'text: 无效的数值' <<<"$seen" || fail "after 重置 the box reads: $seen"
close_box
menu_open && fail "a context menu after 重置"
marked || fail "Ctrl+C after 重置 changed the clipboard"
echo "ok   after 重置: no menu, no copy, no save"

# At 200 %: the card window by the keys alone, Shift+F10 for the menu.
kill "$talvane" 2>/dev/null || true
wait "$talvane" 2>/dev/null || true
wine reg add "$dpi_key" /v LogPixels /t REG_DWORD /d 192 /f </dev/null >/dev/null 2>&1 8>&-
client_width=$((client_width * 2))
client_height=$((client_height * 2))
start_talvane "$exe" 10-first-200 2
calculate_by_keys
copy_again() { keys ctrl+c && copied; }
until_true 30 copy_again || fail "at 200 %: no results to copy after Enter"
keys Tab Tab Tab Tab Tab Tab Tab Tab shift+F10
until_true 20 menu_open || fail "at 200 %: Shift+F10 on the date of death opens no menu"
keys Down Return
card_window
until_true 20 card_painted 2 || fail "at 200 %: the card window shows no card"
import -window "$card" "$out/9-card-window-200.png"
echo "ok   at 200 %: $(identify -format '%wx%h' "$out/9-card-window-200.png"), by the keys alone"

kill -0 "$talvane" 2>/dev/null || fail "Talvane.exe ended by itself"
echo "Talvane.exe's card end to end: copy, a held clipboard, the menu, the card window, save, cancel, an unwritable folder, 重置, 200 %; screenshots in $out"
