#!/usr/bin/env bash
# Talvane.exe runs from its folder alone: it imports only DLLs that every
# Windows has, none of MinGW's (libstdc++, libgcc, winpthread) nor libjpeg.
#   system-dlls.sh OBJDUMP PROGRAM.exe
set -euo pipefail
objdump=$1
exe=$2
imports=$("$objdump" -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p')
[ -n "$imports" ] || { echo "FAIL: $objdump lists no imported DLL of $exe" >&2; exit 1; }
status=0
while read -r dll; do
    case ${dll,,} in
        kernel32.dll | user32.dll | gdi32.dll | comctl32.dll | shell32.dll | msvcrt.dll | \
            advapi32.dll | ole32.dll | oleaut32.dll | shlwapi.dll | uxtheme.dll | version.dll | \
            imm32.dll | api-ms-win-*.dll) echo "system: $dll" ;;
        *) echo "FAIL: $exe imports $dll, which Windows does not ship" >&2; status=1 ;;
    esac
done <<<"$imports"
exit $status
