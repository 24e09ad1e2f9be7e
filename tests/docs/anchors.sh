#!/usr/bin/env bash
# The README's "Where to change what" names files and symbols, not lines:
# each row's files exist, and each symbol it names is in one of them (a
# word, or Class::Member as written), so a rename that leaves the README
# behind fails here.
#   anchors.sh README.md
set -euo pipefail
readme=$1
root=$(cd "$(dirname "$readme")" && pwd)
rows=$(sed -n '/^## Where to change what/,/^## /p' "$readme" | grep '^| ' | tail -n +2 | grep -v '^|---')
[ -n "$rows" ] || { echo "FAIL: no table under \"Where to change what\" in $readme" >&2; exit 1; }
failures=0 checked=0
while IFS= read -r row; do
    files=() symbols=()
    while IFS= read -r token; do
        if [[ $token == ./* || $token == *' '* ]]; then
            continue # a command
        elif [[ $token == */* || $token == *.* ]]; then
            [ -e "$root/$token" ] || { echo "FAIL: $token does not exist: $row" >&2; failures=$((failures + 1)); }
            [ -f "$root/$token" ] && files+=("$root/$token")
        elif [[ $token =~ ^[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)?$ ]]; then
            symbols+=("$token")
        fi
    done < <(grep -o '`[^`]*`' <<<"$row" | tr -d '`')
    for symbol in "${symbols[@]}"; do
        checked=$((checked + 1))
        if [ ${#files[@]} -eq 0 ] || ! grep -qw -- "$symbol" "${files[@]}"; then
            echo "FAIL: $symbol is in none of ${files[*]#"$root/"}: ${row:0:80}…" >&2
            failures=$((failures + 1))
        fi
    done
done <<<"$rows"
[ $failures -eq 0 ] || exit 1
echo "anchors: $checked symbols, each in a file its row names"
