#!/usr/bin/env bash
# Talvane.exe as a Chinese Windows user meets it: under wine's X11 driver in
# the zh_CN locale (wine's own texts in Chinese) on a private Xvfb with
# openbox, beside another program's window (wine's notepad, active before
# Talvane starts), driven with xdotool, judged from screenshots of the
# screen and from what probe.exe reads of the boxes and entries inside wine.
#   talvane-e2e.sh TALVANE.EXE PROBE.EXE OUTDIR HOME-PAGE-ADDRESS
# The screenshots stay in OUTDIR. Exit 77 (skipped) without the X tools.
set -euo pipefail
exe=$1
probe=$2
out=$3
home_page=$4
root=$(cd "$(dirname "$0")/../.." && pwd)

. "$root/tools/windows/gui-session.sh"
gui_session_require Xvfb openbox xdotool xprop xwininfo import convert
rm -rf "$out"
mkdir -p "$out"
gui_session_start "$out/session"
# The client area as the table has it.
read -r client_width client_height < <(wine "$probe" client </dev/null | tr -d '\r')

. "$root/tests/win32/exe-driver.sh"
read_table "$probe"

export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
# The other program, active first and clear of Talvane's window: what the
# window manager hands the focus to when it looks for another window.
wine notepad </dev/null >"$out/notepad.log" 2>&1 8>&- &
notepad=$(timeout 60 xdotool search --sync --onlyvisible --name '记事本$' | head -n 1) ||
    fail "no notepad window within 60 s"
xdotool windowsize "$notepad" 420 200 windowmove "$notepad" 0 800
notepad_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$notepad" ]; }
timeout 20 xdotool windowactivate --sync "$notepad" || true

start_talvane "$exe" 1-first

# The taskbar lists one window, the application's, titled by the
# application title; the main window is its own and not listed.
listed=()
for id in $(xprop -root _NET_CLIENT_LIST | sed 's/^[^#]*#//; s/,/ /g'); do
    [ $((id)) -ne "$notepad" ] || continue
    xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || listed+=("$id")
done
[ ${#listed[@]} -eq 1 ] || fail "the taskbar lists ${#listed[@]} windows"
application=$((listed[0]))
[ "$(xdotool getwindowname "$application")" = Talvane ] ||
    fail "the taskbar lists «$(xdotool getwindowname "$application")», not «Talvane»"
xprop -id "$window" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$application")" ||
    fail "the main window is not the application window's"
xprop -id "$application" _NET_WM_ICON | grep -q 'Icon (' ||
    fail "the taskbar entry has no icon"

mapped() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
# The boxes: the windows titled "Talvane" other than the application's.
boxes() { xdotool search --onlyvisible --name '^Talvane$' 2>/dev/null | grep -vx "$application"; }
box_open() { boxes >/dev/null; }
# The entries' texts as the programs hold them: Talvane's 身高, notepad's page.
edits() { wine "$probe" edits "$1" </dev/null 2>/dev/null 8>&- | tr -d '\r' | sed -n 's/^edit: //p'; }
height() { edits TForm1 | head -n 1; }
notepad_text() { edits Notepad | tr -d '\n'; }
# Inside wine: the active window, and where the keys go.
active_inside() { wine "$probe" active </dev/null 2>/dev/null 8>&- | tr -d '\r'; }
box_takes_keys() { active_inside | grep -qx 'active: #32770 Talvane'; }
height_takes_keys() { [ "$(active_inside | sed -n 's/^focus: //p')" = 'Edit TForm1' ]; }
# The window manager's focus is on one of Talvane's windows: the keys go there.
ours_active() {
    local active
    active=$(xdotool getactivewindow 2>/dev/null) || return 1
    [ "$active" = "$window" ] || [ "$active" = "$application" ] || boxes | grep -qx "$active"
}

# Minimized, the window goes with the taskbar entry; restored from the
# taskbar (activating its window) it is back and the keys are its.
xdotool windowminimize "$window"
hidden() { ! mapped "$window" && ! mapped "$application"; }
until_true 20 hidden || fail "minimizing the window leaves the window or its taskbar entry shown"
xdotool windowactivate "$application" 2>/dev/null || true
restored() { mapped "$window" && ours_active; }
until_true 20 restored || fail "the taskbar entry does not bring the window back active"
shoot 1-restored
[ "$(die_ink)" -eq 0 ] || fail "the window is not as it was after a restore"

[ "$(bmi_ink)" -eq 0 ] || fail "text of its colour in lblBmiMsg's area before any calculation"
[ "$(die_ink)" -eq 0 ] || fail "text of its colour in lblDieDate's box before any calculation"

# 175 cm, 70 kg, 计算.
click $(centre txtHeight)
type_text 175
click $(centre txtWeight)
type_text 70
click $(centre imgBtnCalc)
calculated() { shoot 2-calculated && [ "$(bmi_ink)" -ge 20 ] && [ "$(die_ink)" -ge 20 ]; }
until_true 20 calculated ||
    fail "after 计算: $(bmi_ink) pixels of its colour in lblBmiMsg's area, $(die_ink) in lblDieDate's box"

# 重置 empties both.
click $(centre imgBtnReset)
emptied() { shoot 3-reset && [ "$(bmi_ink)" -eq 0 ] && [ "$(die_ink)" -eq 0 ]; }
until_true 20 emptied ||
    fail "after 重置: $(bmi_ink) pixels of its colour in lblBmiMsg's area, $(die_ink) in lblDieDate's box"

# A weight without a height: 计算 warns in a box titled "Talvane".
click $(centre txtWeight)
type_text 70
click $(centre imgBtnCalc)
until_true 30 box_open || fail "no box titled \"Talvane\" within 30 s of 计算 without a height"
box=$(boxes | head -n 1)
sleep 0.5
shoot 4-warning
seen=$(wine "$probe" box Talvane </dev/null 2>/dev/null 8>&- | tr -d '\r') || fail "probe.exe finds no box titled Talvane"
grep -qxF 'text: 无效的数值' <<<"$seen" || fail "the warning box reads: $seen"
grep -qxF 'button: 确定' <<<"$seen" || fail "the warning box's button is not 确定: $seen"
grep -qxF 'owner: TForm1' <<<"$seen" || fail "the warning box is not owned by the window: $seen"
timeout 20 xdotool windowactivate --sync "$box" || true
xdotool key Return
box_closed() { ! box_open; }
until_true 20 box_closed || fail "the box titled \"Talvane\" is still open after Return"
shoot 5-after-warning
[ "$(bmi_ink)" -eq 0 ] || fail "a BMI message although the height was empty"
# The keys are the window's again, in 身高, not the other program's.
until_true 20 height_takes_keys || fail "after the box, the keys go to $(active_inside)"
type_text 175
typed_into_height() { [ "$(height)" = 175 ]; }
until_true 10 typed_into_height ||
    fail "after the box, 身高 reads «$(height)» and the other program «$(notepad_text)»"
[ -z "$(notepad_text)" ] || fail "after the box, the other program got «$(notepad_text)»"

# lblHomePage opens the home page in the browser, here the recording script.
log=$WINEPREFIX/talvane-browser.log
rm -f "$log"
click $(at lblHomePage 14 7)
opened() { [ -s "$log" ]; }
until_true 30 opened || fail "no address reached the browser within 30 s of clicking lblHomePage"
sleep 1
shoot 6-link
grep -qxF "$home_page" "$log" || fail "the browser got $(tr '\n' ' ' <"$log"), not $home_page"
[ "$(wc -l <"$log")" -eq 1 ] || fail "the browser was started $(wc -l <"$log") times"

# stacked_above A B: openbox stacks window A above window B.
stacked_above() {
    local order
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | xargs -n1 printf '%d\n')
    awk -v a="$1" -v b="$2" '$1 == a { ia = NR } $1 == b { ib = NR } END { exit !(ia > ib && ib > 0) }' <<<"$order"
}

# The error box of an absurd height stays above the window when the user
# activates the window, as a click on its taskbar button does; the window
# takes no click until the box is closed, then answers again.
click $(centre txtHeight)
xdotool key ctrl+a
type_text 1e-160
click $(centre txtWeight)
xdotool key ctrl+a
type_text 250
click $(centre imgBtnCalc)
until_true 30 box_open || fail "no error box within 30 s of 计算 with a height of 1e-160"
error_box=$(boxes | head -n 1)
sleep 0.5
seen=$(wine "$probe" box Talvane </dev/null 2>/dev/null 8>&- | tr -d '\r') || fail "probe.exe finds no error box"
grep -qxF 'text: Floating point overflow.' <<<"$seen" || fail "the error box reads: $seen"
grep -qxF 'owner: TForm1' <<<"$seen" || fail "the error box is not owned by the window: $seen"
xdotool windowactivate "$window" 2>/dev/null || true
xdotool windowraise "$window"
sleep 1
shoot 7-error-box-after-raising-the-window
stacked_above "$error_box" "$window" || fail "the error box went behind the window"
click $(centre imgBtnReset) # while the box is open
shoot 8-reset-while-the-box-is-open
xdotool windowactivate --sync "$error_box" 2>/dev/null || true
xdotool key Return
until_true 20 box_closed || fail "the error box is still open after Return"
entry_dark() { count grey $(around txtHeight 5 5 -6 -5); }
shoot 9-after-the-error-box
[ "$(entry_dark)" -ge 10 ] || fail "a click while the box was open reached the window: the height is gone"
click $(centre imgBtnReset)
emptied_height() { shoot 10-reset-after-the-box && [ "$(entry_dark)" -eq 0 ]; }
until_true 20 emptied_height || fail "the window does not answer once the box is closed"

# Minimized with a box open, the box goes with the window and its taskbar
# entry; restored from the entry, both are back, the box takes Return, and
# then the keys are 身高's again.
click $(centre imgBtnCalc)
until_true 30 box_open || fail "no box within 30 s of 计算 without a height"
box=$(boxes | head -n 1)
xdotool windowminimize "$window"
all_hidden() { ! mapped "$window" && ! mapped "$application" && ! mapped "$box"; }
until_true 20 all_hidden || fail "minimizing with the box open leaves the window, the entry or the box shown"
xdotool windowactivate "$application" 2>/dev/null || true
box_back() { mapped "$window" && mapped "$box" && ours_active; }
until_true 20 box_back || fail "restored from the taskbar, the box is not back over the window, the keys ours"
shoot 10a-box-restored-with-the-window
stacked_above "$box" "$window" || fail "the box came back behind the window"
until_true 20 box_takes_keys || fail "restored from the taskbar, the box is not active: $(active_inside)"
xdotool key Return
until_true 20 box_closed || fail "Return after the restore does not close the box"
until_true 20 height_takes_keys || fail "after the restored box, the keys go to $(active_inside)"
type_text 175
until_true 10 typed_into_height ||
    fail "after the restored box, 身高 reads «$(height)» and the other program «$(notepad_text)»"
[ -z "$(notepad_text)" ] || fail "after the restored box, the other program got «$(notepad_text)»"
click $(centre imgBtnReset)
until_true 20 emptied_height || fail "重置 after the restored box"

# Ten million characters pasted into the height, «175» amid spaces: the
# window answers and 计算 shows the BMI of 175 cm and 70 kg.
wine "$probe" paste 10000000 </dev/null >/dev/null 2>&1 8>&- || fail "probe.exe could not fill the clipboard"
click $(centre txtHeight)
started=$SECONDS
xdotool key ctrl+v
click $(centre txtWeight)
type_text 70
click $(centre imgBtnCalc)
until_true 60 calculated || fail "no BMI message within 60 s of pasting 10 MB"
echo "a 10 MB paste, 70 kg and 计算 answered within $((SECONDS - started)) s"
shoot 11-after-a-10-MB-paste

# Without a mouse: 重置 leaves the focus on the year; Tab to the entries,
# type, Enter calculates; Tab on shows the focus on 计算 (the dotted
# rectangle inverts the red), the explanation at the date of death, opens a
# link with Enter, and Space on 重置 resets.
click $(centre imgBtnReset)
until_true 20 emptied || fail "重置 before the keyboard's turn"
timeout 20 xdotool windowactivate --sync "$window" || true
calculate_by_keys
until_true 20 calculated || fail "Enter in 体重 does not calculate"
calc_focused() { shoot 12-keyboard-focus-on-calc && [ "$(count inverted $(around imgBtnCalc 4 4 -5 -5))" -ge 40 ]; }
keys Tab Tab Tab Tab
until_true 10 calc_focused || fail "Tab ×4 from 体重: no focus rectangle on 计算 ($(count inverted $(around imgBtnCalc 4 4 -5 -5)))"
hint_shown() { shoot 13-keyboard-explanation && [ "$(count hint $(around lblDieDate 0 18 18 107))" -ge 400 ]; }
keys Tab Tab Tab Tab
until_true 10 hint_shown || fail "Tab to the date of death shows no explanation ($(count hint $(around lblDieDate 0 18 18 107)))"
rm -f "$log"
keys Tab Return
until_true 30 opened || fail "Enter on 这11类人注定短命 opens nothing"
sleep 1
grep -qxF "${home_page}15/280.html" "$log" || fail "Enter on the link opened $(tr '\n' ' ' <"$log")"
timeout 20 xdotool windowactivate --sync "$window" || true
keys shift+Tab shift+Tab shift+Tab shift+Tab space
until_true 20 emptied || fail "Space on 重置 does not reset"
shoot 14-keyboard-reset

# A second start is a second copy beside this one (several may run at
# once), with a window of its own; closed, it leaves this one as it was.
windows_titled() { xdotool search --onlyvisible --name '^Talvane - ' 2>/dev/null; }
two_windows() { [ "$(windows_titled | wc -l)" -eq 2 ]; }
wine "$exe" </dev/null >>"$out/second-start.log" 2>&1 8>&- &
second=$!
until_true 30 two_windows || fail "a second start shows no window of its own"
second_window=$(windows_titled | grep -vx "$window" | head -n 1)
shoot 15-second-copy
timeout 20 xdotool windowactivate --sync "$second_window" || true
keys alt+F4
status=0
wait "$second" || status=$?
[ $status -eq 0 ] || fail "the second copy ended with $status"
mapped "$window" || fail "closing the second copy hid this one"

kill -0 "$talvane" 2>/dev/null || fail "Talvane.exe ended by itself"
echo "Talvane.exe end to end, beside notepad: calculate, reset, the boxes owned and on top, the keys back in" \
    "the window after a box, minimized and restored with a box open, a link, a 10 MB paste, the keyboard" \
    "alone, a second copy beside it; screenshots in $out"
