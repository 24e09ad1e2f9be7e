#!/usr/bin/env bash
# The site as one archive, the same bytes from any build of it: sorted
# names, no owners, the commit's time (SOURCE_DATE_EPOCH), modes 0755 and
# 0644 whatever the umask, gzip without name or time.
#   site-archive.sh SITE-FOLDER OUT.tar.gz
set -euo pipefail
site=$(cd "$1" && pwd)
epoch=${SOURCE_DATE_EPOCH:?the time of the last commit}
tar --sort=name --mtime="@$epoch" --owner=0 --group=0 --numeric-owner --mode=u=rwX,go=rX \
    --format=gnu -C "$(dirname "$site")" -cf - "$(basename "$site")" | gzip -9n >"$2"
