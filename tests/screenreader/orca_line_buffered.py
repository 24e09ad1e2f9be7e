#!/usr/bin/python3
"""Runs Debian's Orca with its debug log written line by line.

Orca opens its --debug-file with Python's default buffering, so a test
reading the log as a transcript would see what was spoken only kilobytes
later. This opens that one file line-buffered, then runs /usr/bin/orca.
  orca_line_buffered.py LOG PREFS-DIR
"""
import builtins
import runpy
import sys

log, prefs = sys.argv[1], sys.argv[2]
_open = builtins.open


def _line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if file == log and "w" in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = _line_buffered
sys.argv = ["orca", "--replace", "-u", prefs, "--debug-file", log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
