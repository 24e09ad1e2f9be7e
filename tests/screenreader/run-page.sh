#!/usr/bin/env bash
# The page as a blind user meets it in Firefox ESR or chromium: the site
# served by nginx as it is published, Orca on a virtual display with a
# window manager, the browser started after it on a fresh profile, then the
# visit of check_flow.py and the routes past it, keys only. Orca's transcript
# is kept in OUTDIR.
#   run-page.sh firefox|chromium SITE [OUTDIR]
set -euo pipefail
browser=$1
shift
site=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=${2:-}
. "$root/tools/virtual-display.sh"
work=$(mktemp -d)
chmod 755 "$work" # nginx may run as nobody
server=
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    virtual_display_stop
    [ -n "$out" ] && mkdir -p "$out" && cp "$work/orca.log" "$out/" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
"$root/web/nginx/serve.sh" "$site" "$port" "$work/nginx" </dev/null >/dev/null 2>&1 &
server=$!
for _ in $(seq 100); do
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    sleep 0.1
done
virtual_display_start "$work"
virtual_display_window_manager

# A profile of its own: no first-run pages, updates, telemetry or other
# traffic; nothing but loopback reachable.
profile=$work/profile
mkdir -p "$profile"
cat >"$profile/user.js" <<'PREFS'
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("browser.aboutwelcome.enabled", false);
user_pref("browser.sessionstore.resume_from_crash", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("toolkit.telemetry.server", "");
user_pref("app.update.auto", false);
user_pref("browser.safebrowsing.malware.enabled", false);
user_pref("browser.safebrowsing.phishing.enabled", false);
user_pref("network.captive-portal-service.enabled", false);
user_pref("network.connectivity-service.enabled", false);
user_pref("network.proxy.type", 1);
user_pref("network.proxy.http", "127.0.0.1");
user_pref("network.proxy.http_port", 9);
user_pref("network.proxy.ssl", "127.0.0.1");
user_pref("network.proxy.ssl_port", 9);
user_pref("services.settings.server", "http://127.0.0.1:9/v1");
user_pref("intl.accept_languages", "zh-CN");
user_pref("datareporting.policy.firstRunURL", "");
user_pref("browser.startup.homepage", "about:blank");
user_pref("browser.newtabpage.enabled", false);
user_pref("startup.homepage_welcome_url", "");
user_pref("startup.homepage_welcome_url.additional", "");
PREFS

unset DBUS_SESSION_BUS_ADDRESS
export LANG=C.UTF-8 MOZ_CRASHREPORTER_DISABLE=1 MOZ_REMOTE_SETTINGS_DEVTOOLS=1
dbus-run-session -- bash -c '
    . "$1/orca-session.sh"
    # Not reading the whole page as it loads, as Orca does by default: the
    # visit is of the form, whose first control has the focus, and a
    # reading in progress would take its keys for its own.
    orca_session_start "$3" "\"sayAllOnLoad\": false" || exit 1
    case $4 in
        firefox)
            firefox-esr --no-remote --new-instance --kiosk --profile "$3/profile" "$2" \
                </dev/null >"$3/browser.log" 2>&1 & browser=$! ;;
        chromium)
            # Its sandbox cannot start as root; users are not root.
            [ "$(id -u)" -eq 0 ] && sandbox=--no-sandbox || sandbox=
            # No offer to translate a page in another language than its own.
            mkdir -p "$3/profile/Default"
            echo "{\"translate\": {\"enabled\": false}}" >"$3/profile/Default/Preferences"
            LANG=zh_CN.UTF-8 LANGUAGE=zh_CN chromium $sandbox --user-data-dir="$3/profile" --no-first-run --kiosk \
                --force-renderer-accessibility --disable-background-networking \
                --disable-component-update --disable-sync --disable-quic \
                --disable-features=Translate --lang=zh-CN "$2" </dev/null >"$3/browser.log" 2>&1 & browser=$! ;;
    esac
    /usr/bin/python3 "$1/check_flow.py" page "$orca_session_log" \
        $browser $(pgrep -P $browser 2>/dev/null); status=$?
    kill $browser 2>/dev/null; wait $browser 2>/dev/null
    orca_session_stop
    exit $status' bash "$here" "http://127.0.0.1:$port/" "$work" "$browser"
