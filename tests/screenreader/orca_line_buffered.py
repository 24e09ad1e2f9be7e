#!/usr/bin/python3
"""Runs Debian's Orca with its debug log written line by line, beside any
other Orca of the same user.

Orca opens its --debug-file with Python's default buffering, so a test
reading the log as a transcript would see what was spoken only kilobytes
later. This opens that one file line-buffered, then runs /usr/bin/orca's
main. Orca names its process "orca" and refuses to start, or with
--replace SIGKILLs every "orca" of the user in any session: a developer's
own screen reader, or a parallel test's. This one runs without --replace,
under a name of its own, in the caller's session only.
  orca_line_buffered.py LOG PREFS-DIR
"""
import builtins
import sys

log, prefs = sys.argv[1], sys.argv[2]
_open = builtins.open


def _line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if file == log and "w" in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = _line_buffered
sys.argv = ["orca", "-u", prefs, "--debug-file", log]
launcher = {"__name__": "orca_launcher", "__file__": "/usr/bin/orca"}
with _open("/usr/bin/orca", encoding="utf-8") as source:
    exec(compile(source.read(), "/usr/bin/orca", "exec"), launcher)
_set_name = launcher["setProcessName"]
launcher["setProcessName"] = lambda name: _set_name("talvane-orca")
launcher["otherOrcas"] = lambda: []  # the user's own Orca is not this one's business
sys.exit(launcher["main"]())
