# shellcheck shell=bash
# Sourced by the screen-reader checks: Orca, speaking through
# speech-dispatcher and espeak-ng, in the caller's D-Bus session on the
# caller's display, with its debug log as the transcript of what it says.
#   orca_session_start WORKDIR [SETTINGS]   starts it with Orca's defaults, or
#       these of its general settings (JSON object members); returns once
#       Orca says it is on
#   orca_session_stop            ends Orca and speech-dispatcher
# What it takes to run it headless:
# - DISPLAY must be exported before dbus-run-session starts the session:
#   the accessibility bus it starts for Orca finds the display by it.
# - No sound card: speech-dispatcher plays through ALSA's null device, so
#   espeak-ng really speaks, into nothing.
# - The log is line-buffered (orca_line_buffered.py), so the test reads
#   each utterance as it is spoken, not kilobytes later.
# - HOME and XDG_* point into WORKDIR: Orca's and speech-dispatcher's
#   settings, logs and sockets are the check's own.
# Needs orca, speech-dispatcher, espeak-ng and speech-dispatcher-espeak-ng.

orca_session_pid=
orca_session_log=

orca_session_start() {
    local work=$1 settings=${2:-} here _
    here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
    export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
    export XDG_DATA_HOME=$work/home/.local/share XDG_CACHE_HOME=$work/home/.cache
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR" "$work/orca"
    chmod 700 "$XDG_RUNTIME_DIR"
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
CONF
    if [ -n "$settings" ]; then
        cat >"$work/orca/user-settings.conf" <<CONF
{"general": {$settings}, "pronunciations": {}, "keybindings": {},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}}}
CONF
    fi
    orca_session_log=$work/orca.log
    : >"$orca_session_log"
    /usr/bin/python3 "$here/orca_line_buffered.py" "$orca_session_log" "$work/orca" \
        </dev/null >"$work/orca.out" 2>&1 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&- &
    orca_session_pid=$!
    for _ in $(seq 600); do
        grep -q "SPEECH OUTPUT: 'Screen reader on." "$orca_session_log" 2>/dev/null && return 0
        kill -0 "$orca_session_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "orca-session: Orca did not start: $(tail -n 5 "$work/orca.out")" >&2
    return 1
}

orca_session_stop() {
    local _
    if [ -n "$orca_session_pid" ] && kill "$orca_session_pid" 2>/dev/null; then
        # It can hang on its way out, its bus gone: a second's grace.
        for _ in $(seq 20); do kill -0 "$orca_session_pid" 2>/dev/null || break; sleep 0.05; done
        kill -KILL "$orca_session_pid" 2>/dev/null
        wait "$orca_session_pid" 2>/dev/null
    fi
    pkill -u "$(id -u)" -f "speech-dispatcher.*$XDG_RUNTIME_DIR" 2>/dev/null
    orca_session_pid=
    return 0
}
