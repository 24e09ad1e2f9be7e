#!/usr/bin/env bash
# A release's checksums signed with a throwaway GnuPG key, made here: with
# TALVANE_SIGNING_KEY set, SHA256SUMS.asc verifies against SHA256SUMS and
# fails against a changed one, and the key's public part written beside
# them verifies it in a keyring of its own, with the fingerprint printed;
# without it, nothing is signed or written.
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
"$source/tools/release/sign-sums.sh" --key "$work/release"
[ -z "$("$source/tools/release/sign-sums.sh" --fingerprint)" ] || fail "a fingerprint without a key"
[ ! -e "$work/release/SHA256SUMS.asc" ] || fail "signed without a key"
[ ! -e "$work/release/talvane-signing-key.asc" ] || fail "a key written without one"
TALVANE_SIGNING_KEY=test@invalid "$source/tools/release/sign-sums.sh" "$work/release" >/dev/null
gpg --batch --quiet --verify "$work/release/SHA256SUMS.asc" "$work/release/SHA256SUMS" 2>/dev/null ||
    fail "the signature does not verify"
# A downloader's keyring holds only the published key, whose fingerprint is the one printed.
TALVANE_SIGNING_KEY=test@invalid "$source/tools/release/sign-sums.sh" --key "$work/release" >/dev/null
printed=$(TALVANE_SIGNING_KEY=test@invalid "$source/tools/release/sign-sums.sh" --fingerprint)
mkdir -m 700 "$work/downloader"
GNUPGHOME=$work/downloader gpg --batch --quiet --import "$work/release/talvane-signing-key.asc" 2>/dev/null
imported=$(GNUPGHOME=$work/downloader gpg --batch --with-colons --fingerprint | awk -F: '$1 == "fpr" { print $10; exit }')
[ "${printed// /}" = "$imported" ] || fail "the printed fingerprint $printed is not the key's $imported"
[[ $printed =~ ^([0-9A-F]{4} ){4}[0-9A-F]{4}\ \ ([0-9A-F]{4} ){4}[0-9A-F]{4}$ ]] || fail "the fingerprint's form: $printed"
GNUPGHOME=$work/downloader gpg --batch --quiet --verify "$work/release/SHA256SUMS.asc" "$work/release/SHA256SUMS" 2>/dev/null ||
    fail "the published key does not verify the signature"
GNUPGHOME=$work/downloader gpgconf --kill all >/dev/null 2>&1 || true
TALVANE_SIGNING_KEY=nobody@invalid "$source/tools/release/sign-sums.sh" --fingerprint 2>/dev/null &&
    fail "a key that is not in the keyring gives a fingerprint"
echo "1111  talvane_0_amd64.deb" >"$work/release/SHA256SUMS"
if gpg --batch --quiet --verify "$work/release/SHA256SUMS.asc" "$work/release/SHA256SUMS" 2>/dev/null; then
    fail "the signature verifies a changed SHA256SUMS"
fi
echo "signature: SHA256SUMS.asc verifies with the throwaway key, and with its published part alone, and not after a change"
