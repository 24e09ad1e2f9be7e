#!/usr/bin/env bash
# Makes the Debian package into a temporary folder and runs lintian on it
# at every level; any tag fails, down to the pedantic and experimental ones.
# The changelog's newest entry must be for the package's version.
#   check_package.sh BUILD_DIR
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
debs=("$out"/talvane_*.deb)
[ -f "${debs[0]}" ] || { cat "$out/cpack.log"; echo "FAIL no package made"; exit 1; }

status=0
# lintian warns on stderr that it runs as root; only its tags (stdout) count.
report=$(lintian --pedantic --display-info --display-experimental --tag-display-limit 0 \
    --fail-on error,warning,info,pedantic,experimental "${debs[@]}") || status=1
echo "$report"
if echo "$report" | grep -qE '^[EWIPXOCMN]: '; then echo "FAIL lintian has remarks"; status=1; fi
[ $status -eq 0 ] && echo "ok   lintian: no tags on $(basename "${debs[0]}")"

# lintian does not compare the changelog's newest entry with the package.
entry=$(dpkg-deb --fsys-tarfile "${debs[0]}" | tar -xOf - ./usr/share/doc/talvane/changelog.gz | zcat)
for field in Version Maintainer; do
    packaged=$(dpkg-deb --field "${debs[0]}" $field)
    logged=$(echo "$entry" | dpkg-parsechangelog -l - -S $field)
    if [ "$packaged" = "$logged" ]; then
        echo "ok   changelog $field: $logged"
    else
        echo "FAIL changelog $field \"$logged\", package $field \"$packaged\" (packaging/changelog needs an entry)"
        status=1
    fi
done
exit $status
