#!/usr/bin/python3
"""The page past the first visit, keys only, asserted on what Orca says.

  check_page_flows.py LOG

Runs after check_flow.py's visit, in the same page: the focus is in the
empty height, the box closed. A navigation key of Orca's with a box open,
a repeated calculation, the date of death by Tab, 重置 and a say all
after it, Shift+Tab back into the page from the browser, a day the month
lacks. Exit 0 when every step said what it should.
"""
import re
import sys

from orca_transcript import Transcript, chord, key, say

t = Transcript(sys.argv[1])

ANNOUNCED = (re.escape("您的BMI值:22.86,体质:正常范围") + r" \d{4}年\d{2}月\d{2}日 享年98岁 "
             + re.escape("您的生命仅剩 ") + r"\d+月,或者\d+天")
DIE_DATE = r"\d{4}年\d{2}月\d{2}日 享年98岁"
# What a reader must not be told of the page: labels that do not act as
# clickable, a live region as a status bar.
NOISE = r"\bclickable\b|\bstatus ?bar\b"
BOX = r"^Talvane dialog"
SAY_ALL_PART = re.compile(r" - WEB SAY ALL: \[[^]]*\] '(.*)' \(\d+-\d+, current")


def fail(what):
    say(f"FAIL {what}; Orca said since:")
    for said in t.since_mark():
        say(f"       «{said}»")
    raise SystemExit(1)


def tab(times, name, shift=False):
    """Tab (or Shift+Tab) a number of times, each stop's arrival heard, to name."""
    for _ in range(times - 1):
        t.mark()
        chord(["shift"], "Tab") if shift else key("Tab")
        t.wait_for_event(r"OBJECT EVENT: object:state-changed:focused \(1,", "the focus moved")
    t.mark()
    chord(["shift"], "Tab") if shift else key("Tab")
    t.focus(name)


# 1. A box holds the focus against Orca's navigation keys: the next heading
# and the next button find nothing behind it, and Enter, the box's, closes
# it with the focus back in the height.
t.mark()
key("Return")
t.wait_for(BOX, "the warning box")
for navigation, what in (("1", "the next heading"), ("b", "the next button")):
    t.mark()
    key(navigation)
    t.wait_for_event(r"PROCESS INPUT EVENT|KEYBOARD_EVENT", f"Orca heard {what}")
    t.wait_for(r"^确定 push button|[Nn]o more|[Nn]ot found", f"{what} with the box open")
    if any(re.search(r"heading level|计算|重置", said) for said in t.since_mark()):
        fail(f"{what} reached the page behind the box")
t.mark()
key("Return")
t.focus("身高")

# 2. The same calculation twice: each press is answered (the weight is
# still the visit's 70).
t.typed("175")
t.mark()
key("Tab")
t.focus("体重", "70")
for time in ("first", "second"):
    t.mark()
    key("Return")
    t.wait_for(ANNOUNCED, f"the {time} calculation announced")

# 3. The date of death by Tab: its text is what it is called, the
# explanation what describes it (体重, 心态, 抽烟, 性别, 计算, 重置, the BMI
# message, the home page, the date of death).
tab(8, "享年98岁")
t.wait_for(DIE_DATE, "the date of death spoken on its focus")
t.wait_for(r"合计:98岁", "the explanation read as its description")

# 4. A say all from there on, the announcement's region included: no
# «clickable», no status bar. Then 重置, and a say all from the year
# list: nothing of the results is left to read.
def say_all(what):
    """A say all from the focus to the end of the page; what it read."""
    t.mark()
    key("KP_Add")
    t.wait_for_event(r"WEB: textLines complete", f"a say all {what} to the end of the page",
                     timeout=120)
    # A say all speaks past the speech log: its debug lines name each part.
    read = [m[1] for line in t.lines()[t.line_at:] if (m := SAY_ALL_PART.search(line))]
    if not any("切勿全信" in part for part in read):
        fail(f"the say all {what} stopped before the notice")
    if noisy := [part for part in read if re.search(NOISE, part)]:
        fail(f"the say all {what} read {noisy}")
    return read


if not any(re.search(DIE_DATE, part) for part in say_all("after a calculation")):
    fail("the say all after a calculation read no date of death")
say("ok   the say all after a calculation: the results, no «clickable», no status bar")
tab(3, "重置", shift=True)
t.mark()
key("Return")
t.focus("生日 年", "2015")
read = say_all("after 重置")
for pattern, what in ((DIE_DATE, "an old result"), (r"BMI值", "the old BMI message")):
    if any(re.search(pattern, said) for said in read):
        fail(f"the say all after 重置 read {what}")
say("ok   the say all after 重置: no old result")

# 5. A day the month lacks: the 31st of January, then February, which
# has none; the day list that falls back to 01 says so. (The focus is
# still in the year list: a say all moves none.)
tab(1, "生日 月")
key("Home")  # January, whatever month it is now
tab(1, "生日 日")
t.mark()
key("End")
t.wait_for(r"(^|\s)31\b", "the 31st picked")
tab(1, "生日 月", shift=True)
t.mark()
key("Down")
t.wait_for(r"(^|\s)02\b", "February picked")
t.wait_for(r"生日 日 01", "the day's fall back to 01 announced")

# 6. Shift+Tab out of the page (to the browser's own controls, or round
# at once where it shows none), until a control of the page has the focus
# again: the last link. (Orca 43 says nothing of a first focus into a
# page from the browser's controls, in Firefox: it is heard by its event.)
LAST_LINK = "长寿经典秘诀(简单却未必能做到)"
tab(1, "生日 年", shift=True)
FOCUSED = re.compile(r"EVENT MANAGER: object:state-changed:focused for \[([^]|]*) \| ([^]]*)\] "
                     r"in \[application [^]]*\] \(1, ")
PAGE = re.compile(r"^(生日 |身高|体重|心态|抽烟|性别|计算|重置|这11类人注定短命|长寿经典秘诀)|\.example\.org$")


def in_page(since):
    """The first control of the page the focus came to since a line of the log."""
    names = [m[2] for line in t.lines()[since:] if (m := FOCUSED.search(line))]
    return next((name for name in names if PAGE.search(name)), None)


t.mark()
start = t.line_at
for press in range(20):
    t.mark()
    chord(["shift"], "Tab")
    t.wait_until(lambda lines: any((m := FOCUSED.search(line)) and m[1] != "document web"
                                   for line in lines), f"Shift+Tab {press + 1} moved the focus")
    if arrived := in_page(start):
        break
if arrived != LAST_LINK:
    fail(f"Shift+Tab back into the page reached «{arrived}», not the last link")
say("ok   Shift+Tab back into the page reached the last link first")

say("ok   the page's flows past the first visit, as Orca says them")
