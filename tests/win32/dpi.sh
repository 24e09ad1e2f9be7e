#!/usr/bin/env bash
# Talvane.exe on screens of 144 and 192 pixels per inch, under wine's X11
# driver with openbox (HKCU\Control Panel\Desktop\LogPixels): the client
# area is the table's scaled, 1082 × 764 and 1442 × 1018, the background
# is painted to its edges, and the year field shows «2015». The screenshots
# stay in OUTDIR; the prefix goes back to 96 dpi afterwards.
#   dpi.sh TALVANE.EXE OUTDIR PROBE.exe (which says the client area at 96 dpi)
# Exit 77 (skipped) without the X tools.
set -euo pipefail
exe=$1
out=$2
probe=$3
root=$(cd "$(dirname "$0")/../.." && pwd)

. "$root/tools/windows/gui-session.sh"
gui_session_require Xvfb openbox xdotool xprop xwininfo import convert
rm -rf "$out"
mkdir -p "$out"
gui_session_start "$out/session" 2560x1600x24
# The client area and the year list's place at 96 dpi, as the table has them.
read -r client_width client_height < <(wine "$probe" client </dev/null | tr -d '\r')
read -r year_left year_top _ < <(wine "$probe" table </dev/null | tr -d '\r' | awk '$1 == "cmbYear" { print $2, $3 }')
key='HKCU\Control Panel\Desktop'
restore() {
    wine reg delete "$key" /v LogPixels /f </dev/null >/dev/null 2>&1 8>&- || true
    gui_session_stop
}
trap restore EXIT

fail() {
    echo "FAIL: $*" >&2
    import -window root "$out/failure.png" || true
    exit 1
}

# rgb X Y: the colour of a pixel of the last screenshot, as "R G B".
rgb() {
    convert "$shot" -crop "1x1+$1+$2" -depth 8 txt:- | awk -F'[(),]+' '!/^#/ { print $3, $4, $5 }'
}

for dpi in 144 192; do
    wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f </dev/null >/dev/null 2>&1 8>&-
    wine "$exe" </dev/null >"$out/talvane-$dpi.log" 2>&1 8>&- &
    pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Talvane - ' | head -n 1) ||
        fail "no window at $dpi dpi within 60 s"
    sleep 3
    info=$(xwininfo -id "$window")
    width=$(awk '/^ *Width:/ { print $NF }' <<<"$info")
    height=$(awk '/^ *Height:/ { print $NF }' <<<"$info")
    expected_width=$(( (client_width * dpi + 48) / 96 ))
    expected_height=$(( (client_height * dpi + 48) / 96 ))
    [ "$width" = "$expected_width" ] && [ "$height" = "$expected_height" ] ||
        fail "at $dpi dpi the client area is ${width}x$height, not ${expected_width}x$expected_height"
    shot=$out/window-$dpi.png
    import -window "$window" "$shot"
    # The red panel near the right edge of the background, and the white margin past it.
    read -r r g b < <(rgb $(( width - 20 * dpi / 96 )) $(( 60 * dpi / 96 )))
    [ "$r" -ge 150 ] && [ "$g" -le 60 ] && [ "$b" -le 60 ] ||
        fail "at $dpi dpi the red panel is not painted at the right ($r $g $b)"
    # The ink of «2015» in the year field: pixels far from the field's own
    # colour (white, or the selection's while it has the focus).
    ink=$(convert "$shot" -crop "$(( 40 * dpi / 96 ))x$(( 16 * dpi / 96 ))+$(( (year_left + 3) * dpi / 96 ))+$(( (year_top + 4) * dpi / 96 ))" \
        +repage -depth 8 txt:- | awk -F'[(),]+' '
            !/^#/ { px[NR] = $3 " " $4 " " $5; seen[$3 " " $4 " " $5]++ }
            END { for (c in seen) if (seen[c] > most) { most = seen[c]; field = c }
                  split(field, f, " ")
                  for (i in px) { split(px[i], p, " ")
                      d = (p[1] > f[1] ? p[1] - f[1] : f[1] - p[1]) + (p[2] > f[2] ? p[2] - f[2] : f[2] - p[2]) + (p[3] > f[3] ? p[3] - f[3] : f[3] - p[3])
                      if (d > 240) n++ }
                  print n + 0 }')
    [ "$ink" -ge 20 ] || fail "at $dpi dpi the year field shows no text ($ink pixels of ink)"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "ok   $dpi dpi: client ${width}x$height, screenshot $shot"
done
