#!/usr/bin/env bash
# A release's checksums signed with a throwaway GnuPG key, made here: with
# TALVANE_SIGNING_KEY set, SHA256SUMS.asc verifies against SHA256SUMS and
# fails against a changed one; without it, nothing is signed.
#   signature.sh SOURCE-DIR
set -euo pipefail
source=$(cd "$1" && pwd)
command -v gpg >/dev/null || { echo "SKIP: no gpg"; exit 77; }
work=$(mktemp -d)
export GNUPGHOME=$work/gnupg
trap 'gpgconf --kill all >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
mkdir -m 700 "$GNUPGHOME" "$work/release"
gpg --batch --quiet --passphrase '' --quick-generate-key 'Talvane test signer <test@invalid>' ed25519 sign 1d
echo "0000  talvane_0_amd64.deb" >"$work/release/SHA256SUMS"

"$source/tools/release/sign-sums.sh" "$work/release"
[ ! -e "$work/release/SHA256SUMS.asc" ] || fail "signed without a key"
TALVANE_SIGNING_KEY=test@invalid "$source/tools/release/sign-sums.sh" "$work/release" >/dev/null
gpg --batch --quiet --verify "$work/release/SHA256SUMS.asc" "$work/release/SHA256SUMS" 2>/dev/null ||
    fail "the signature does not verify"
echo "1111  talvane_0_amd64.deb" >"$work/release/SHA256SUMS"
if gpg --batch --quiet --verify "$work/release/SHA256SUMS.asc" "$work/release/SHA256SUMS" 2>/dev/null; then
    fail "the signature verifies a changed SHA256SUMS"
fi
echo "signature: SHA256SUMS.asc verifies with the throwaway key and not after a change"
