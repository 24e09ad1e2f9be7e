#!/usr/bin/env bash
# What ./dev release refuses before it builds anything: the placeholder
# hosts (unless allowed), a maintainer that is the placeholder or no
# "Name <address>", naming the setting to give; a tree with uncommitted
# changes, unless allowed, when the commit it names is marked -dirty.
#   refusals.sh SOURCE-DIR
set -euo pipefail
source=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=/dev/null
. "$source/tools/release/release.sh"

# A cache with these settings.
cache() {
    printf 'HomePageHost:STRING=%s\nBmiInfoHost:STRING=%s\nMaintainer:STRING=%s\n' "$1" "$2" "$3" >"$work/CMakeCache.txt"
}
real='Ada Lovelace <ada@talvane.invalid>'
# hosts | maintainer | --allow-example-hosts | refused, naming
cases=(
    "talvane.cn|bmi.cn|$real||"
    "talvane.example.org|bmi.cn|$real||-DHomePageHost"
    "talvane.example.org|bmi.example.org|$real|yes|"
    "talvane.cn|bmi.cn|The Talvane developers <talvane@example.org>|yes|-DMaintainer"
    "talvane.cn|bmi.cn|talvane@talvane.cn||-DMaintainer"
    "talvane.cn|bmi.cn|Ada <>||-DMaintainer"
    "talvane.cn|www.example.com|Ada <ada@mail.example.net>||-DHomePageHost"
)
for case in "${cases[@]}"; do
    IFS='|' read -r home bmi maintainer allow refused <<<"$case"
    cache "$home" "$bmi" "$maintainer"
    if said=$(release_refuse_placeholders "$allow" "$work/CMakeCache.txt" 2>&1); then
        [ -z "$refused" ] || fail "$case: not refused"
    else
        [ -n "$refused" ] || fail "$case: refused: $said"
        grep -qF -- "$refused" <<<"$said" || fail "$case: the refusal does not name $refused: $said"
    fi
done
cache talvane.cn bmi.cn 'Ada <ada@mail.example.net>'
said=$(release_refuse_placeholders yes "$work/CMakeCache.txt" 2>&1) && fail "an example.net maintainer passes"
grep -qF -- '-DMaintainer=' <<<"$said" || fail "the maintainer's refusal: $said"

# The commit, clean, dirty and allowed so.
git -C "$work" init -q repo
git -C "$work/repo" -c user.name=t -c user.email=t@invalid commit -q --allow-empty -m one
head=$(git -C "$work/repo" rev-parse HEAD)
[ "$(cd "$work/repo" && release_commit '')" = "$head" ] || fail "a clean tree's commit"
echo change >"$work/repo/NEWS.md"
(cd "$work/repo" && release_commit '' 2>/dev/null) && fail "a tree with an uncommitted file is not refused"
said=$(cd "$work/repo" && release_commit '' 2>&1 || true)
grep -qF 'NEWS.md' <<<"$said" && grep -qF -- '--allow-dirty' <<<"$said" || fail "the refusal names neither the file nor --allow-dirty: $said"
[ "$(cd "$work/repo" && release_commit yes)" = "$head-dirty" ] || fail "an allowed dirty tree's commit is not marked"
echo "refusals: ${#cases[@]} settings, the placeholder maintainer, a dirty tree"
