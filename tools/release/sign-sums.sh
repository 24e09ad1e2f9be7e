#!/usr/bin/env bash
# SHA256SUMS.asc beside SHA256SUMS: a detached, armoured GnuPG signature by
# the key TALVANE_SIGNING_KEY names (from the user's keyring, or GNUPGHOME's).
# Nothing is done where it is not set.
#   sign-sums.sh FOLDER
set -euo pipefail
folder=$1
[ -n "${TALVANE_SIGNING_KEY:-}" ] || exit 0
gpg --batch --yes --local-user "$TALVANE_SIGNING_KEY" --armor --detach-sign \
    --output "$folder/SHA256SUMS.asc" "$folder/SHA256SUMS"
echo "release: SHA256SUMS signed by $TALVANE_SIGNING_KEY"
