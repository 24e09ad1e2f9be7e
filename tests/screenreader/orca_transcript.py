"""What Orca says, read from its debug log, and the keys a user presses.

Every wait is on the transcript: a step returns once Orca has said what it
should, or fails after a bound generous enough for a loaded two-core machine.
The time each took is printed, not asserted.
"""
import os
import re
import subprocess
import time

# "12:00:00.000000 - SPEECH OUTPUT: 'text' voice=… {acss}", the voice and
# the speech settings (a dict, quotes and all, or a list of them, as a
# review of the screen speaks) optional. A text of several lines goes on
# in the log's next lines, indented.
_SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*?)' ?(?:voice=\S+ ?)?(?:\[?\{.*\}\]?)?$", re.DOTALL)
_CONTINUED = " " * 18


def say(text):
    print(text, flush=True)


_INSERTED = re.compile(r"OBJECT EVENT: object:text-changed:insert \((\d+), (\d+), ")


class Transcript:
    def __init__(self, log):
        self.log = log
        self.mark_at = 0  # utterances
        self.line_at = 0  # lines of the log

    def lines(self):
        with open(self.log, encoding="utf-8", errors="replace") as f:
            return [line.rstrip("\n") for line in f]

    def utterances(self):
        """Everything Orca has said so far, in order."""
        said, entry = [], None
        for line in self.lines() + [""]:
            if entry is not None and line.startswith(_CONTINUED):
                entry += "\n" + line[len(_CONTINUED):]
                continue
            if entry is not None and (m := _SPOKEN.search(entry)):
                said.append(m.group(1))
            entry = line if " - SPEECH OUTPUT: '" in line else None
        return said

    def mark(self):
        """From here on: what later waits and reads see."""
        self.mark_at = len(self.utterances())
        self.line_at = len(self.lines())

    def since_mark(self):
        return self.utterances()[self.mark_at:]

    def wait_until(self, test, what, timeout=30):
        """Waits until test(the log's lines since the mark) holds."""
        start = time.monotonic()
        while time.monotonic() - start < timeout:
            if test(self.lines()[self.line_at:]):
                say(f"ok   {what} ({time.monotonic() - start:.2f} s)")
                return
            time.sleep(0.05)
        say(f"FAIL {what}: not within {timeout} s")
        raise SystemExit(1)

    def wait_for_event(self, pattern, what, timeout=30):
        """Waits until Orca's log since the mark (which names each event
        it takes, a line each) matches pattern."""
        regex = re.compile(pattern)
        self.wait_until(lambda lines: regex.search("\n".join(lines)), what, timeout)

    def wait_for(self, pattern, what, timeout=30):
        """Waits until Orca has said something matching pattern since the
        mark; returns what it said. Exits the check when it does not."""
        regex = re.compile(pattern)
        start = time.monotonic()
        while time.monotonic() - start < timeout:
            for said in self.since_mark():
                if regex.search(said):
                    say(f"ok   {what}: «{said}» ({time.monotonic() - start:.2f} s)")
                    return said
            time.sleep(0.05)
        say(f"FAIL {what}: nothing matching {pattern!r} within {timeout} s; Orca said:")
        for said in self.since_mark():
            say(f"       «{said}»")
        raise SystemExit(1)

    def focus(self, name, value=None):
        """A Tab's arrival: the control's name, then its value where it has one."""
        self.wait_for(re.escape(name), f"{name} announced")
        if value is not None:
            self.wait_for(rf"(^|\s){re.escape(value)}\b", f"{name} with its value {value}")

    def typed(self, text):
        """Types text over the focused entry's; returns once the text is in up
        to its end (in one event a character, or several: browsers join them)
        and the caret after it, as Orca hears them."""
        self.mark()
        type_text(text)
        end = len(text)

        def done(lines):
            inserted = [i for i, line in enumerate(lines)
                        if (m := _INSERTED.search(line)) and int(m[1]) + int(m[2]) == end]
            return bool(inserted) and any(f"object:text-caret-moved ({end}, " in line
                                          for line in lines[inserted[-1]:])

        self.wait_until(done, f"{text} typed")


def key(*names):
    """Presses and releases keys, one after the other, as a user does."""
    for name in names:
        subprocess.run(["xdotool", "key", name], check=True)


def chord(modifiers, name, held=None):
    """A key with modifiers held around it, each in its own call, so that
    Orca sees them in this order; held(), where given, runs before the
    modifiers are let go, as a hand holds them until the program has
    answered (Orca reads a caret's move by the modifiers down when it
    hears of it)."""
    for modifier in modifiers:
        subprocess.run(["xdotool", "keydown", modifier], check=True)
    subprocess.run(["xdotool", "key", name], check=True)
    if held:
        held()
    for modifier in reversed(modifiers):
        subprocess.run(["xdotool", "keyup", modifier], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)


def cpu_seconds(pids):
    total = 0
    for pid in pids:
        try:
            with open(f"/proc/{pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])  # utime, stime
        except (FileNotFoundError, ProcessLookupError, IndexError):
            pass
    return total / os.sysconf("SC_CLK_TCK")


def wait_idle(pids, what, timeout=30, window=0.5, busy=0.5):
    """Waits until the processes use under busy of a core over a window;
    a program that spins for good never does. Prints how long it took."""
    start = time.monotonic()
    while time.monotonic() - start < timeout:
        before = cpu_seconds(pids)
        time.sleep(window)
        used = (cpu_seconds(pids) - before) / window
        if used < busy:
            say(f"ok   {what}: idle after {time.monotonic() - start:.2f} s ({used:.0%} of a core)")
            return
    say(f"FAIL {what}: still busy after {timeout} s")
    raise SystemExit(1)
