#!/usr/bin/env bash
# A release's signature, by the GnuPG key TALVANE_SIGNING_KEY names (from
# the user's keyring, or GNUPGHOME's). Nothing is done where it is not set.
#   sign-sums.sh FOLDER          SHA256SUMS.asc beside SHA256SUMS: a detached, armoured signature
#   sign-sums.sh --key FOLDER    talvane-signing-key.asc: the key's public part, for downloaders
#   sign-sums.sh --fingerprint   the key's fingerprint, as gpg --fingerprint shows it
set -euo pipefail
[ -n "${TALVANE_SIGNING_KEY:-}" ] || exit 0

# The primary key's fingerprint; one key, not a name several keys answer to.
fingerprint() {
    local prints
    prints=$(gpg --batch --with-colons --fingerprint -- "$TALVANE_SIGNING_KEY" 2>/dev/null |
             awk -F: '$1 == "pub" { want = 1 } $1 == "fpr" && want { print $10; want = 0 }')
    if [ -z "$prints" ] || [ "$(wc -l <<<"$prints")" -ne 1 ]; then
        echo "release: TALVANE_SIGNING_KEY=$TALVANE_SIGNING_KEY names ${prints:+more than one key}${prints:-no key} in the keyring" >&2
        exit 1
    fi
    sed -E 's/(.{4})/\1 /g; s/ $//; s/^((.{4} ){4}.{4}) /\1  /' <<<"$prints"
}

case "${1:-}" in
    --fingerprint)
        fingerprint
        ;;
    --key)
        fingerprint >/dev/null
        gpg --batch --yes --armor --export-options export-minimal --output "$2/talvane-signing-key.asc" \
            --export -- "$TALVANE_SIGNING_KEY"
        echo "release: talvane-signing-key.asc, the key $(fingerprint)"
        ;;
    *)
        gpg --batch --yes --local-user "$TALVANE_SIGNING_KEY" --armor --detach-sign \
            --output "$1/SHA256SUMS.asc" "$1/SHA256SUMS"
        echo "release: SHA256SUMS signed by $TALVANE_SIGNING_KEY"
        ;;
esac
