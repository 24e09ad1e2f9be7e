# shellcheck shell=bash
# Sourced by the checks that drive Talvane.exe as a user in the GUI prefix
# (gui-session.sh started): xdotool's clicks and keys, screenshots, and
# what they show in the window's client area. The caller sets
#   out                        the folder of the screenshots
#   window                     the X window of the client area to look at
#   client_width client_height its size, as the table has it (probe.exe client)
# Wine lets openbox draw the frame, so the X window is the client area.
# start_talvane sets window, and talvane, the program's process; read_table
# the components' places and colours, which at, centre, around and count's
# ink:NAME take from there.

left=0
top=0
shot=

fail() {
    echo "FAIL: $*" >&2
    import -window root "$out/failure.png" || true
    exit 1
}

# The window's client area on the screen.
locate() {
    # xwininfo, not xdotool getwindowgeometry: that one counts the frame twice.
    local info width height
    info=$(xwininfo -id "$window")
    left=$(awk '/Absolute upper-left X:/ { print $NF }' <<<"$info")
    top=$(awk '/Absolute upper-left Y:/ { print $NF }' <<<"$info")
    width=$(awk '/^ *Width:/ { print $NF }' <<<"$info")
    height=$(awk '/^ *Height:/ { print $NF }' <<<"$info")
    [ "$width" = "$client_width" ] && [ "$height" = "$client_height" ] ||
        fail "the window's X window is ${width}x$height, not the ${client_width}x$client_height client area"
}

# shoot NAME: a screenshot, and where the client area is in it.
shoot() {
    locate
    shot=$out/$1.png
    import -window root "$shot"
}

# read_table PROBE.EXE: each component's place, its font's colour and its
# description (a result's heading), as the table has them (probe.exe table).
declare -A place colour description
read_table() {
    local name left top width height rgb rest
    while read -r name left top width height rgb rest; do
        place[$name]="$left $top $width $height"
        colour[$name]=$rgb
        description[$name]=$rest
    done < <(wine "$1" table </dev/null 8>&- | tr -d '\r')
    [ ${#place[@]} -gt 0 ] || fail "probe.exe gives no table"
}

# at NAME DX DY: the point DX, DY from a component's top left corner;
# centre NAME: its middle; around NAME DL DT DR DB: the rectangle from its
# top left corner moved by DL, DT to its bottom right corner moved by DR, DB.
at() {
    local left top width height
    read -r left top width height <<<"${place[$1]}"
    echo "$((left + $2)) $((top + $3))"
}
centre() {
    local left top width height
    read -r left top width height <<<"${place[$1]}"
    echo "$((left + width / 2)) $((top + height / 2))"
}
around() {
    local left top width height
    read -r left top width height <<<"${place[$1]}"
    echo "$((left + $2)) $((top + $3)) $((left + width + $4)) $((top + height + $5))"
}

# count KIND X0 Y0 X1 Y1: pixels of the last screenshot in that client
# rectangle (ends included) that are text in a component's colour (KIND
# ink:NAME), the grey of an entry's thin digits, the focus rectangle's
# inverted red, the hint's pale yellow, or the panel's red.
count() {
    local kind=$1 x0=$2 y0=$3 x1=$4 y1=$5 rgb=000000
    [[ $kind == ink:* ]] && rgb=${colour[${kind#ink:}]} && kind=ink
    convert "$shot" -crop "$((x1 - x0 + 1))x$((y1 - y0 + 1))+$((left + x0))+$((top + y0))" \
        +repage -depth 8 txt:- |
        awk -v kind="$kind" -v ink_r=$((16#${rgb:0:2})) -v ink_g=$((16#${rgb:2:2})) -v ink_b=$((16#${rgb:4:2})) -F'[(),]+' '
            function near(a, b) { return a > b ? a - b <= 96 : b - a <= 96 }
            /^#/ { next }
            { r = $3; g = $4; b = $5
              if (kind == "ink" && near(r, ink_r) && near(g, ink_g) && near(b, ink_b)) n++
              if (kind == "grey" && r < 170 && g < 170 && b < 170) n++
              if (kind == "inverted" && r < 110 && g > 150 && b > 150) n++
              if (kind == "hint" && r > 235 && g > 235 && b > 190 && b < 240) n++
              if (kind == "red" && r >= 150 && g <= 60 && b <= 60) n++ }
            END { print n + 0 }'
}

# until_true SECONDS-CAP COMMAND…: runs it until it succeeds, at most that long.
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
keys() {
    xdotool key --delay 120 "$@"
    sleep 0.4
}

# The BMI message's area (it grows past its place with its text) and the
# date of death's fixed box: the pixels of their text's colour.
bmi_ink() { count ink:lblBmiMsg $(around lblBmiMsg 0 0 7 0); }
die_ink() { count ink:lblDieDate $(around lblDieDate 0 0 0 0); }

# start_talvane EXE SHOT [SCALE]: Talvane.exe in the zh_CN locale (wine's
# own texts in Chinese), its window found, active and painted (the red
# panel's top right corner, at the screen's SCALE, 1 unless given), in the
# screenshot SHOT.
talvane=
start_talvane() {
    export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
    wine "$1" </dev/null >>"$out/talvane.log" 2>&1 8>&- &
    talvane=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Talvane - ' | head -n 1) ||
        fail "no window named \"Talvane - …\" within 60 s"
    # The window is kept centred for two seconds while openbox frames it.
    sleep 2.5
    # Keys go to the active window; typing shows whether it became active.
    timeout 20 xdotool windowactivate --sync "$window" || true
    local name=$2 x=$((680 * ${3:-1})) y=$((60 * ${3:-1}))
    painted() {
        shoot "$name"
        [ "$(count red "$x" "$y" "$x" "$y")" -eq 1 ]
    }
    until_true 30 painted || fail "the window's red panel is not painted"
}

# From the year list, the focus after 重置 or at the start: Tab to the
# height, 175, Tab, 70, Enter.
calculate_by_keys() {
    keys Tab Tab Tab
    type_text 175
    keys Tab
    type_text 70
    keys Return
}
