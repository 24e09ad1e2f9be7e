#!/usr/bin/env bash
# Talvane.exe imports only the DLLs allowed below, which every Windows has:
# the common controls, the shell, COM and the accessibility library load
# when first needed, and MinGW's runtime (libstdc++, libgcc, winpthread)
# and libjpeg are linked in. Any other import fails, named.
#   system-dlls.sh OBJDUMP PROGRAM.exe
set -euo pipefail
allowed=(kernel32.dll user32.dll gdi32.dll msvcrt.dll)
objdump=$1
exe=$2
imports=$("$objdump" -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p')
[ -n "$imports" ] || { echo "FAIL: $objdump lists no imported DLL of $exe" >&2; exit 1; }
status=0
while read -r dll; do
    if [[ " ${allowed[*]} " == *" ${dll,,} "* ]]; then
        echo "imported: $dll"
    else
        echo "FAIL: $exe imports $dll, which is not one of ${allowed[*]}" >&2
        status=1
    fi
done <<<"$imports"
exit $status
