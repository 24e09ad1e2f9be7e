#!/usr/bin/env bash
# Talvane.exe as a user meets it: under wine's X11 driver on a private Xvfb
# with openbox, driven with xdotool, judged from screenshots of the screen.
#   talvane-e2e.sh TALVANE.EXE OUTDIR HOME-PAGE-ADDRESS
# The screenshots stay in OUTDIR. Exit 77 (skipped) without the X tools.
set -euo pipefail
exe=$1
out=$2
home_page=$3
root=$(cd "$(dirname "$0")/../.." && pwd)

for tool in Xvfb openbox xdotool xprop xwininfo import convert; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (./dev windows installs it)"; exit 77; }
done

. "$root/tools/windows/gui-session.sh"
rm -rf "$out"
mkdir -p "$out"
gui_session_start "$out/session"

fail() {
    echo "FAIL: $*" >&2
    import -window root "$out/failure.png" || true
    exit 1
}

# The window's client area on the screen: wine lets openbox draw the frame,
# so the X window is the client area.
window=
left=0
top=0
locate() {
    # xwininfo, not xdotool getwindowgeometry: that one counts the frame twice.
    local info width height
    info=$(xwininfo -id "$window")
    left=$(awk '/Absolute upper-left X:/ { print $NF }' <<<"$info")
    top=$(awk '/Absolute upper-left Y:/ { print $NF }' <<<"$info")
    width=$(awk '/^ *Width:/ { print $NF }' <<<"$info")
    height=$(awk '/^ *Height:/ { print $NF }' <<<"$info")
    [ "$width" = 721 ] && [ "$height" = 509 ] ||
        fail "the window's X window is ${width}x$height, not the 721x509 client area"
}

# shoot NAME: a screenshot, and where the client area is in it.
shot=
shoot() {
    locate
    shot=$out/$1.png
    import -window root "$shot"
}

# count KIND X0 Y0 X1 Y1: pixels of the last screenshot in that client
# rectangle (ends included) that are blue text (#0000FF-ish) or dark text.
count() {
    local kind=$1 x0=$2 y0=$3 x1=$4 y1=$5
    convert "$shot" -crop "$((x1 - x0 + 1))x$((y1 - y0 + 1))+$((left + x0))+$((top + y0))" \
        +repage -depth 8 txt:- |
        awk -v kind="$kind" -F'[(),]+' '
            /^#/ { next }
            { r = $3; g = $4; b = $5
              if (kind == "blue" && b >= 160 && r <= 100 && g <= 100) n++
              if (kind == "dark" && r < 96 && g < 96 && b < 96) n++ }
            END { print n + 0 }'
}
bmi_blue() { count blue 40 453 300 468; }
die_dark() { count dark 432 117 642 133; }

# until SECONDS-CAP COMMAND…: runs it until it succeeds, at most that long.
until_true() {
    local cap=$1 end
    shift
    end=$((SECONDS + cap))
    until "$@"; do
        [ $SECONDS -lt "$end" ] || return 1
        sleep 0.3
    done
}

click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.3
}
type_text() {
    xdotool type --delay 60 "$1"
    sleep 0.3
}

wine "$exe" </dev/null >"$out/talvane.log" 2>&1 8>&- &
talvane=$!

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Talvane - ' | head -n 1) ||
    fail "no window named \"Talvane - …\" within 60 s"
# The window is kept centred for two seconds while openbox frames it.
sleep 2.5
# Keys go to the active window; typing shows whether it became active.
timeout 20 xdotool windowactivate --sync "$window" || true
# Painted: the red panel's top right corner.
painted() {
    shoot 1-first
    local r g b
    read -r r g b < <(convert "$shot" -crop "1x1+$((left + 680))+$((top + 60))" -depth 8 txt:- |
        awk -F'[(),]+' '!/^#/ { print $3, $4, $5 }')
    [ "${r:-0}" -ge 150 ] && [ "${g:-255}" -le 60 ] && [ "${b:-255}" -le 60 ]
}
until_true 30 painted || fail "the window's red panel is not painted"
[ "$(bmi_blue)" -eq 0 ] || fail "blue text in lblBmiMsg's area before any calculation"
[ "$(die_dark)" -eq 0 ] || fail "dark text in lblDieDate's box before any calculation"

# 175 cm, 70 kg, 计算.
click 150 156
type_text 175
click 150 202
type_text 70
click 131 403
calculated() { shoot 2-calculated && [ "$(bmi_blue)" -ge 20 ] && [ "$(die_dark)" -ge 20 ]; }
until_true 20 calculated ||
    fail "after 计算: $(bmi_blue) blue pixels in lblBmiMsg's area, $(die_dark) dark ones in lblDieDate's box"

# 重置 empties both.
click 226 403
emptied() { shoot 3-reset && [ "$(bmi_blue)" -eq 0 ] && [ "$(die_dark)" -eq 0 ]; }
until_true 20 emptied ||
    fail "after 重置: $(bmi_blue) blue pixels in lblBmiMsg's area, $(die_dark) dark ones in lblDieDate's box"

# A weight without a height: 计算 warns in a box titled "Talvane".
click 150 202
type_text 70
click 131 403
box=$(timeout 30 xdotool search --sync --onlyvisible --name '^Talvane$' | head -n 1) ||
    fail "no box titled \"Talvane\" within 30 s of 计算 without a height"
sleep 0.5
shoot 4-warning
timeout 20 xdotool windowactivate --sync "$box" || true
xdotool key Return
box_closed() { ! xdotool search --onlyvisible --name '^Talvane$' >/dev/null; }
until_true 20 box_closed || fail "the box titled \"Talvane\" is still open after Return"
shoot 5-after-warning
[ "$(bmi_blue)" -eq 0 ] || fail "a BMI message although the height was empty"

# lblHomePage opens the home page in the browser, here the recording script.
log=$WINEPREFIX/talvane-browser.log
rm -f "$log"
click 110 487
opened() { [ -s "$log" ]; }
until_true 30 opened || fail "no address reached the browser within 30 s of clicking lblHomePage"
sleep 1
shoot 6-link
grep -qxF "$home_page" "$log" || fail "the browser got $(tr '\n' ' ' <"$log"), not $home_page"
[ "$(wc -l <"$log")" -eq 1 ] || fail "the browser was started $(wc -l <"$log") times"

kill -0 "$talvane" 2>/dev/null || fail "Talvane.exe ended by itself"
echo "Talvane.exe end to end: calculate, reset, warning box, link; screenshots in $out"
