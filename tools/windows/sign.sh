#!/usr/bin/env bash
# Signs a Windows executable in place with Authenticode (osslsigncode), with
# the publisher's certificate and key:
#   TALVANE_CODESIGN_PKCS12         the certificate and its key, a .p12/.pfx file
#   TALVANE_CODESIGN_PASSWORD_FILE  a file holding the password of that file
#   TALVANE_CODESIGN_TIMESTAMP_URL  a time-stamping server (RFC 3161), if any:
#                                   the signature then outlives the certificate
#   sign.sh FILE          signs FILE
#   sign.sh --configured  exit 0 where the two are set, 1 where neither is
# One set without the other is an error: a half-configured signing would
# otherwise make an unsigned release without a word.
set -euo pipefail
pkcs12=${TALVANE_CODESIGN_PKCS12:-}
password=${TALVANE_CODESIGN_PASSWORD_FILE:-}
if [ -z "$pkcs12" ] && [ -z "$password" ]; then
    [ "${1:-}" = --configured ] && exit 1
    echo "sign: TALVANE_CODESIGN_PKCS12 and TALVANE_CODESIGN_PASSWORD_FILE are not set" >&2
    exit 1
fi
[ -n "$pkcs12" ] && [ -n "$password" ] ||
    { echo "sign: set both TALVANE_CODESIGN_PKCS12 and TALVANE_CODESIGN_PASSWORD_FILE, or neither" >&2; exit 2; }
[ -r "$pkcs12" ] || { echo "sign: cannot read $pkcs12" >&2; exit 2; }
[ -r "$password" ] || { echo "sign: cannot read $password" >&2; exit 2; }
command -v osslsigncode >/dev/null || { echo "sign: no osslsigncode (./dev windows installs it)" >&2; exit 2; }
[ "${1:-}" = --configured ] && exit 0

file=$1
timestamp=()
[ -z "${TALVANE_CODESIGN_TIMESTAMP_URL:-}" ] || timestamp=(-ts "$TALVANE_CODESIGN_TIMESTAMP_URL")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
signed=$scratch/signed # osslsigncode writes only a new file
# The password is read from its file, never from the command line.
osslsigncode sign -pkcs12 "$pkcs12" -readpass "$password" -h sha256 \
    -n Talvane "${timestamp[@]}" -in "$file" -out "$signed" >/dev/null
cat "$signed" >"$file" # in place: the file keeps its mode
echo "sign: $file signed"
