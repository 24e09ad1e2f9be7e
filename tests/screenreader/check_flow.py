#!/usr/bin/python3
"""A blind user's first visit, keys only, asserted on what Orca says.

  check_flow.py qt|page LOG PID...

Orca is running and the window (the Qt program, or the page in Firefox
ESR) is coming up with the keyboard focus. PID... are the processes whose
CPU is checked after the word and line keys. Exit 0 when every step said
what it should; the transcript of each step is printed either way.
"""
import re
import sys

from orca_transcript import Transcript, chord, key, say, type_text, wait_idle

front, log, pids = sys.argv[1], sys.argv[2], [int(p) for p in sys.argv[3:]]
t = Transcript(log)

BMI = re.escape("您的BMI值:22.86,体质:正常范围")
DIE_DATE = r"\d{4}年\d{2}月\d{2}日 享年98岁"
TIME_LEFT = r"您的生命仅剩 \d+月,或者\d+天"
# How each front end's box is presented: an alert, with its text.
# (The page says it as a dialog.)
ALERT = {"qt": r"^alert Talvane", "page": r"^Talvane dialog"}[front]
# What Ctrl+Shift+End says after Shift+Home: a single-line entry of Qt's has
# no end of document to go to.
ANSWER_END = {"qt": None, "page": r"selected"}[front]


CARET_MOVED = r"OBJECT EVENT: object:text-(caret-moved|selection-changed)"
SELECTED = r"OBJECT EVENT: object:text-selection-changed"


INSERTED = re.compile(r"OBJECT EVENT: object:text-changed:insert \((\d+), (\d+), ")


def typed(text):
    """Types text over the focused entry's; returns once the text is in up
    to its end (in one event a character, or several: browsers join them)
    and the caret after it, as Orca hears them."""
    t.mark()
    type_text(text)
    end = len(text)

    def done(lines):
        inserted = [i for i, line in enumerate(lines)
                    if (m := INSERTED.search(line)) and int(m[1]) + int(m[2]) == end]
        return bool(inserted) and any(f"object:text-caret-moved ({end}, " in line
                                      for line in lines[inserted[-1]:])

    t.wait_until(done, f"{text} typed")


def focus(name, value=None):
    """A Tab's arrival: the control's name, then its value where it has one."""
    t.wait_for(re.escape(name), f"{name} announced")
    if value is not None:
        t.wait_for(rf"(^|\s){re.escape(value)}\b", f"{name} with its value {value}")


# 1. The focus starts in the year list: its name and its value.
focus("生日 年", "2015")

# 2. Down picks the next year, which is said.
t.mark()
key("Down")
t.wait_for(r"(^|\s)2016\b", "Down in the year list says the new year")

# 3. Tab through the form to the lists that are not dates; each says its value.
for name in ("生日 月", "生日 日", "身高", "体重"):
    t.mark()
    key("Tab")
    focus(name)
for name, value in (("心态", "乐观"), ("抽烟", "不吸烟"), ("性别", "男")):
    t.mark()
    key("Tab")
    focus(name, value)

# 4. Back to the height, 175 and 70, Enter: the results, said once each,
# without another key.
for name in ("抽烟", "心态", "体重", "身高"):
    t.mark()
    chord(["shift"], "Tab")
    focus(name)
typed("175")
t.mark()
key("Tab")
focus("体重")
typed("70")
t.mark()
key("Return")
said = [t.wait_for(BMI, "the BMI message announced"),
        t.wait_for(DIE_DATE, "the date of death with the age announced"),
        t.wait_for(TIME_LEFT, "the time left with its heading announced")]

# 5. In the height, after 180: the word and line keys freeze nothing.
t.mark()
chord(["shift"], "Tab")
focus("身高")
# What Enter announced came before this step's first words: nothing of it twice.
counts = {what: sum(1 for s in t.utterances() if re.search(pattern, s))
          for pattern, what in ((BMI, "the BMI message"), (DIE_DATE, "the date of death"),
                                (TIME_LEFT, "the time left"))}
for what, count in counts.items():
    say(("ok   " if count == 1 else "FAIL ") + f"{what} said {count} time(s)")
    if count != 1:
        raise SystemExit(1)
chord(["ctrl"], "a", held=lambda: t.wait_for_event(SELECTED, "Ctrl+A selected the height"))
typed("180")
# Each key's answer before the next key: the word, then the selection. An
# entry has no end of document: Ctrl+Shift+End moves nothing, says nothing.
for modifiers, name, answer in ((["ctrl"], "Left", r"^180$"), (["ctrl"], "Right", r"^180$"),
                                (["shift"], "Home", r"^selected$"),
                                (["ctrl", "shift"], "End", ANSWER_END)):
    what = "+".join(m.capitalize() for m in modifiers) + f"+{name}"
    t.mark()
    chord(modifiers, name,
          held=answer and (lambda: t.wait_for_event(CARET_MOVED, f"{what} moved the caret")))
    if answer:
        t.wait_for(answer, f"{what} answered")
wait_idle(pids, "the program after the word and line keys")

# 6. An empty height: Enter gives the warning as an alert, and closing it
# goes back to the height.
t.mark()
chord(["ctrl"], "a", held=lambda: t.wait_for_event(SELECTED, "Ctrl+A selected the height"))
t.mark()
key("Delete")
t.wait_for_event(r"OBJECT EVENT: object:text-changed:delete \(0, 3, 180\)", "the height emptied")
t.mark()
key("Return")
t.wait_for(ALERT, "the warning box as an alert")
t.wait_for(re.escape("无效的数值"), "the warning's text")
t.mark()
key("Return")
focus("身高")
say("ok   the whole visit, keys only, as Orca says it")
