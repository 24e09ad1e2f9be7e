#!/usr/bin/env bash
# Start-up of Talvane.exe under wine, against an empty Win32 window of the
# same style and client size (EmptyWindow.cpp): the time from launching
# each until openbox manages its window, which it then maps. The GUI
# prefix is warm (its server and services stay up; one launch of each is
# not counted) and the programs run in turn, RUNS times each (11).
#   startup.sh [RUNS]       needs ./dev windows first (./dev bench-windows does)
# A benchmark: it prints figures and fails only when a program shows no window.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-11}
# The program as the zip holds it, without debug information.
talvane=$(ls "$root"/build/windows/talvane/package/Talvane-*-win64/Talvane.exe 2>/dev/null | head -n 1)
out=$root/build/windows/bench
empty=$out/empty_window.exe
mkdir -p "$out"
[ -f "$talvane" ] || { echo "startup: no packaged Talvane.exe; run ./dev windows" >&2; exit 1; }
# Built with the table's client size (form/Components.cpp, with the build's settings).
if [ ! -f "$empty" ] || [ "$root/bench/windows/EmptyWindow.cpp" -nt "$empty" ] ||
    [ "$root/form/Components.cpp" -nt "$empty" ]; then
    x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -Wall -Wextra -Werror -municode -mwindows -static \
        -I"$root" -I"$root/build/windows/talvane/form/generated" \
        -o "$empty" "$root/bench/windows/EmptyWindow.cpp" "$root/form/Components.cpp" \
        "$root/form/Faces.cpp" "$root/form/Pictures.cpp"
fi

. "$root/tools/windows/gui-session.sh"
gui_session_start "$out/session"

# Openbox lists the windows it manages in the root's _NET_CLIENT_LIST; xprop
# reports each change as it happens, so no polling disturbs the launch.
spy=$out/session/client-list
rm -f "$spy"
mkfifo "$spy"
xprop -root -spy _NET_CLIENT_LIST >"$spy" 2>/dev/null 8>&- &
spy_pid=$!
exec 6<"$spy"
trap 'kill $spy_pid 2>/dev/null; gui_session_stop' EXIT
# windows LINE: how many windows an xprop line lists.
windows() { grep -o '0x[0-9a-f]*' <<<"$1" | wc -l; }
read -r -t 10 line <&6 || { echo "startup: xprop reports nothing" >&2; exit 1; }

# launch EXE TITLE: sets elapsed to the microseconds from launching EXE
# until its window is managed.
elapsed=0
launch() {
    local exe=$1 title=$2 start end pid line
    start=${EPOCHREALTIME/./}
    wine "$exe" </dev/null >/dev/null 2>&1 8>&- 6<&- &
    pid=$!
    while :; do
        read -r -t 60 line <&6 || { echo "startup: $exe showed no window within 60 s" >&2; exit 1; }
        [ "$(windows "$line")" -gt 0 ] && break
    done
    end=${EPOCHREALTIME/./}
    xdotool search --onlyvisible --name "$title" >/dev/null ||
        { echo "startup: the window shown is not \"$title\"" >&2; exit 1; }
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    # Gone from the list before the next launch.
    while [ "$(windows "$line")" -gt 0 ]; do
        read -r -t 30 line <&6 || { echo "startup: $exe's window stays" >&2; exit 1; }
    done
    elapsed=$((end - start))
}

names=(empty_window Talvane.exe)
exes=("$empty" "$talvane")
titles=('^empty_window$' '^Talvane - ')
launch "$empty" "${titles[0]}"
launch "$talvane" "${titles[1]}"
times0=()
times1=()
for ((run = 0; run < runs; run++)); do
    launch "${exes[0]}" "${titles[0]}"
    times0+=("$elapsed")
    launch "${exes[1]}" "${titles[1]}"
    times1+=("$elapsed")
done

# stats TIMES…: median, fastest and slowest, in ms.
stats() {
    printf '%s\n' "$@" | sort -n | awk '{ t[NR] = $1 / 1000 }
        END { m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
              printf "%.1f %.1f %.1f\n", m, t[1], t[NR] }'
}
read -r median0 min0 max0 < <(stats "${times0[@]}")
read -r median1 min1 max1 < <(stats "${times1[@]}")
{
    echo "Start-up under wine $(wine --version 2>/dev/null), Xvfb and openbox, warm prefix, $runs runs each:"
    echo "launch until the window is managed (then mapped), median (fastest-slowest)"
    printf '  %-13s %8s ms  (%s-%s)  ratio 1.00\n' "${names[0]}" "$median0" "$min0" "$max0"
    printf '  %-13s %8s ms  (%s-%s)  ratio %.2f\n' "${names[1]}" "$median1" "$min1" "$max1" \
        "$(awk -v a="$median1" -v b="$median0" 'BEGIN { print a / b }')"
} | tee "$out/startup.txt"
