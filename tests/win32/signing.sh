#!/usr/bin/env bash
# Signing as a publisher would, with a certificate made here and thrown
# away: package.sh with TALVANE_CODESIGN_PKCS12 and
# TALVANE_CODESIGN_PASSWORD_FILE signs Talvane.exe (in the folder and the
# zip), the setup, and the uninstaller the setup writes, which is installed
# under wine to be checked; osslsigncode verify accepts each against the
# certificate. One of the two set without the other stops the package;
# neither set, nothing is signed.
#   signing.sh BUILD-DIR PROBE.exe
# Exit 77 (skipped) without makensis.
set -euo pipefail
build=$1
probe=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
command -v makensis >/dev/null || { echo "SKIP: no makensis"; exit 77; }
. "$root/tools/windows/gui-session.sh"
gui_session_require Xvfb openbox osslsigncode openssl unzip
work=$(mktemp -d)
trap 'gui_session_stop; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
unset TALVANE_CODESIGN_PKCS12 TALVANE_CODESIGN_PASSWORD_FILE TALVANE_CODESIGN_TIMESTAMP_URL

# The throwaway signer: a self-signed certificate for code signing, its key
# in a PKCS #12 file, and that file's password in another.
cd "$work"
openssl req -x509 -newkey rsa:2048 -nodes -keyout key.pem -out signer.pem -days 2 \
    -subj "/CN=Talvane test signer" -addext extendedKeyUsage=codeSigning \
    -addext keyUsage=digitalSignature 2>/dev/null
openssl rand -hex 16 >password
openssl pkcs12 -export -inkey key.pem -in signer.pem -out signer.p12 -passout file:password
rm key.pem

# verify FILE: signed by the signer, said as osslsigncode says it.
verify() {
    osslsigncode verify -CAfile "$work/signer.pem" -in "$1" >"$work/verify.log" 2>&1 ||
        fail "osslsigncode does not verify $1: $(cat "$work/verify.log")"
    grep -q '^Signature verification: ok' "$work/verify.log" || fail "$1: $(cat "$work/verify.log")"
    grep -q 'Talvane test signer' "$work/verify.log" || fail "$1 is not signed by the test signer"
    echo "== osslsigncode verify $(basename "$1")"
    grep -E '^(Message digest|Current message digest|Signature verification|Signer.s certificate|	Subject|Number of verified signatures|Succeeded)' \
        "$work/verify.log" || true
}
unsigned() {
    if osslsigncode verify -in "$1" >"$work/verify.log" 2>&1; then fail "$1 is signed"; fi
    grep -qi 'no signature' "$work/verify.log" || fail "$1: $(cat "$work/verify.log")"
}

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=Talvane-$version-win64

# One of the two without the other: refused, and said.
if TALVANE_CODESIGN_PKCS12=$work/signer.p12 "$root/tools/windows/package.sh" "$build" "$work/half" \
    >"$work/half.log" 2>&1; then
    fail "a certificate without its password made a package"
fi
grep -q 'set both TALVANE_CODESIGN_PKCS12 and TALVANE_CODESIGN_PASSWORD_FILE' "$work/half.log" ||
    fail "the half-set signing is not explained: $(cat "$work/half.log")"

# Neither: nothing is signed.
"$root/tools/windows/package.sh" "$build" "$work/plain" >"$work/plain.log" 2>&1 ||
    fail "the unsigned package: $(tail -n 5 "$work/plain.log")"
unsigned "$work/plain/$name/Talvane.exe"
unsigned "$work/plain/Talvane-$version-setup.exe"

# Both: everything that runs is signed.
TALVANE_CODESIGN_PKCS12=$work/signer.p12 TALVANE_CODESIGN_PASSWORD_FILE=$work/password \
    "$root/tools/windows/package.sh" "$build" "$work/signed" >"$work/signed.log" 2>&1 ||
    fail "the signed package: $(tail -n 5 "$work/signed.log")"
verify "$work/signed/$name/Talvane.exe"
mkdir "$work/zip"
unzip -q "$work/signed/$name.zip" "$name/Talvane.exe" -d "$work/zip"
cmp -s "$work/zip/$name/Talvane.exe" "$work/signed/$name/Talvane.exe" || fail "the zip holds another Talvane.exe"
verify "$work/signed/Talvane-$version-setup.exe"

# The uninstaller exists once the setup has run: installed silently, checked,
# uninstalled.
gui_session_start "$work"
folder='C:\SigningTest'
unix_folder=$WINEPREFIX/drive_c/SigningTest
rm -rf "$unix_folder"
wine reg delete 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Talvane' /f >/dev/null 2>&1 || true
wine "$probe" run "\"$(winepath -w "$work/signed/Talvane-$version-setup.exe")\" /S /D=$folder" \
    </dev/null >>"$work/wine.log" 2>&1 || fail "the signed setup failed: $(tail -n 5 "$work/wine.log")"
verify "$unix_folder/Uninstall.exe"
verify "$unix_folder/Talvane.exe"
wine "$probe" uninstall Talvane </dev/null >>"$work/wine.log" 2>&1 || fail "the signed uninstaller failed"
echo "signing: Talvane.exe, the setup and its uninstaller signed and verified; nothing signed without a certificate"
