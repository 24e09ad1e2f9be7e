#!/usr/bin/python3
"""A blind user's first visit, keys only, asserted on what Orca says; then
the routes a user takes past it. On the Qt window: the window's title, a
calculation repeated, Orca's review of the window line by line with results
and after 重置, the date of death with its heading and explanation. On the
page: Orca's navigation keys with a box open, a calculation repeated, the
date of death and its explanation, the life card reached by Tab, a say
all with results and after 重置, a day the month lacks, Shift+Tab back into
the page from the browser's own controls.

  check_flow.py qt|page LOG PID...

Orca is running and the window (the Qt program, or the page in Firefox
ESR) is coming up with the keyboard focus. PID... are the processes whose
CPU is checked after the word and line keys. Exit 0 when every step said
what it should; the transcript of each step is printed either way. The
names, captions, headings and titles Orca should say are the table's
(tests/support/table_facts.py).
"""
import os
import re
import sys

from orca_transcript import Transcript, chord, key, say, wait_idle

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import table_facts  # noqa: E402

front, log, pids = sys.argv[1], sys.argv[2], [int(p) for p in sys.argv[3:]]
t = Transcript(log)
facts = table_facts.load()
YEAR, MONTH, DAY, HEIGHT, WEIGHT, MIND, SMOKE, SEX, CALC, RESET, ARTICLE, LAST_LINK = (
    table_facts.named(facts, c) for c in ("cmbYear", "cmbMonth", "cmbDay", "txtHeight", "txtWeight",
                                          "cmbMind", "cmbSmoke", "cmbSex", "imgBtnCalc",
                                          "imgBtnReset", "lblAd1", "lblAd2"))
# The captions beside the birth date, the height, the sex, the state of
# mind and smoking, as a review reads them before their values.
BIRTH, HEIGHT_CAPTION, SEX_CAPTION, MIND_CAPTION, SMOKE_CAPTION = (
    re.escape(table_facts.component(facts, c)["caption"])
    for c in ("Label1", "Label2", "Label4", "Label5", "Label6"))
DIE_HEADING, LEFT_HEADING = (re.escape(table_facts.description(facts, r))
                             for r in ("lblDieDate", "lblTimeLeft"))
NOTICE_END = table_facts.component(facts, "Label14")["caption"]

BMI = re.escape("您的BMI值:22.86,体质:正常范围")
DIE_DATE = r"\d{4}年\d{2}月\d{2}日 享年98岁"
TIME_LEFT = LEFT_HEADING + r" \d+月,或者\d+天"
# How each front end's box is presented: an alert, with its text.
# (The page says it as a dialog.)
TITLE = re.escape(facts["boxes"]["warningTitle"])
ALERT = {"qt": rf"^alert {TITLE}", "page": rf"^{TITLE} dialog"}[front]
# What Ctrl+Shift+End says after Shift+Home: a single-line entry of Qt's has
# no end of document to go to.
ANSWER_END = {"qt": None, "page": r"selected"}[front]


CARET_MOVED = r"OBJECT EVENT: object:text-(caret-moved|selection-changed)"
SELECTED = r"OBJECT EVENT: object:text-selection-changed"


typed, focus = t.typed, t.focus


def tabs(names, back=False):
    """Tab (Shift+Tab back) to each of these controls, each said in turn."""
    for name in names:
        t.mark()
        if back:
            chord(["shift"], "Tab")
        else:
            key("Tab")
        focus(name)


# 1. The focus starts in the year list: its name and its value.
focus(YEAR, "2015")

# 2. Down picks the next year, which is said.
t.mark()
key("Down")
t.wait_for(r"(^|\s)2016\b", "Down in the year list says the new year")

# 3. Tab through the form to the lists that are not dates; each says its value.
tabs((MONTH, DAY, HEIGHT, WEIGHT))
for name, value in ((MIND, "乐观"), (SMOKE, "不吸烟"), (SEX, "男")):
    t.mark()
    key("Tab")
    focus(name, value)

# 4. Back to the height, 175 and 70, Enter: the results, said once each,
# without another key.
tabs((SMOKE, MIND, WEIGHT, HEIGHT), back=True)
typed("175")
tabs((WEIGHT,))
typed("70")
t.mark()
key("Return")
said = [t.wait_for(BMI, "the BMI message announced"),
        t.wait_for(DIE_DATE, "the date of death with the age announced"),
        t.wait_for(TIME_LEFT, "the time left with its heading announced")]

# 5. In the height, after 180: the word and line keys freeze nothing.
t.mark()
chord(["shift"], "Tab")
focus(HEIGHT)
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
focus(HEIGHT)
say("ok   the whole visit, keys only, as Orca says it")


# --- Past the first visit ---------------------------------------------------------------------

CAPTION = facts["form"]["caption"]
ANNOUNCED = rf"{BMI} {DIE_DATE} {TIME_LEFT}"
# What the results read as, each under the heading drawn above it, the
# date of death with its explanation after it.
DIE_DATE_HEARD = rf"{DIE_HEADING} {DIE_DATE}\n(.+\n)+合计:98岁"
TIME_LEFT_HEARD = TIME_LEFT
# What no review reads after 重置: any part of a result, or of its announcement.
STALE = (r"您的BMI值", r"享年", r"月,或者", r"notification")
# The home page's link, named by its host (a build setting).
HOME_PAGE = r"^[\w.-]+ link\.$"
# A calculation's announcement: Qt's a notification, the page's a live region.
ANNOUNCEMENT = {"qt": rf"^notification {ANNOUNCED}", "page": rf"^{ANNOUNCED}"}[front]
# What the date of death's focus says: on Qt one name of its heading, text
# and explanation (Orca 43 reads no label's description there); on the page
# its text, then the rest as its description.
DIE_DATE_FOCUSED = {
    "qt": ((rf"^{DIE_DATE_HEARD}", "the date of death read with its heading and explanation"),),
    "page": ((rf"^{DIE_DATE}\.$", "the date of death spoken on its focus"),
             (rf"(?s)^{DIE_HEADING} .*合计:98岁", "the explanation read as its description")),
}[front]


def said_next(what):
    """What Orca says next after the mark, whatever it is."""
    return t.wait_for(r"", what)


def flat_review():
    """The window as Orca's review of the screen reads it, line by line,
    top to bottom: its last line first (Orca+KP_Page_Up), then from its top
    (Orca+KP_Home) each next line (KP_Page_Up) until that last one."""
    t.mark()
    chord(["Insert"], "KP_Page_Up")
    last = said_next("the review's last line")
    t.mark()
    chord(["Insert"], "KP_Home")
    lines = [said_next("the review's first line")]
    while lines[-1] != last:
        if len(lines) > 40:
            say("FAIL the review never came to its last line")
            raise SystemExit(1)
        t.mark()
        key("KP_Page_Up")
        lines.append(said_next(f"the review's line {len(lines) + 1}"))
    return lines


def expect(condition, what, lines=()):
    say(("ok   " if condition else "FAIL ") + what)
    if not condition:
        for line in lines:
            say(f"       «{line}»")
        raise SystemExit(1)


def reviewed(lines, pattern):
    return sum(1 for line in lines if re.search(pattern, line))


def title_read():
    """Orca's «read the window title» (Orca+KP_Enter) says the window's caption."""
    t.mark()
    chord(["Insert"], "KP_Enter")
    t.wait_for(rf"^{re.escape(CAPTION)}$", "the window's title read")


def repeated_calculation():
    """In the emptied height, 175 and Enter, then Enter again: the same
    results, answered each time."""
    typed("175")
    for what in ("a calculation", "the same calculation again"):
        t.mark()
        key("Return")
        t.wait_for(ANNOUNCEMENT, f"{what} announced")


def review_reads_results(year):
    """The review reads the lists' values, each result once under its
    heading, and no second copy of the announcement."""
    lines = flat_review()
    for pattern, what in ((rf"{BIRTH} {year} \d{{2}} \d{{2}}", "the birth date's three values"),
                          (rf"{MIND_CAPTION} 乐观", "the state of mind's value"),
                          (rf"{SMOKE_CAPTION} 不吸烟", "the smoking habit's value"),
                          (rf"{HEIGHT_CAPTION} 175 ", "the height's text")):
        expect(reviewed(lines, pattern) == 1, f"the review reads {what}", lines)
    for pattern, what in ((BMI, "the BMI message"), (DIE_DATE_HEARD, "the date of death"),
                          (TIME_LEFT_HEARD, "the time left")):
        expect(reviewed(lines, pattern) == 1, f"the review reads {what} once, as it is read",
               lines)
    expect(reviewed(lines, r"notification|" + ANNOUNCED) == 0,
           "the review reads no copy of the announcement", lines)


def review_with_results():
    """The review, with results: the lists' values, each result once under
    its heading, no copy of the announcement."""
    review_reads_results(2016)


def date_of_death_heard():
    """Tab to the date of death: its heading, the date and the explanation
    (on the page its text, then its heading and explanation as what
    describes it)."""
    tabs((WEIGHT, MIND, SMOKE, SEX, CALC, RESET, "您的BMI值"))
    t.mark()
    key("Tab")
    t.wait_for(HOME_PAGE, "the home page's link announced")
    t.mark()
    key("Tab")
    for pattern, what in DIE_DATE_FOCUSED:
        t.wait_for(pattern, what)


# The life card's text alternative: its weeks are said nowhere else.
CARD = r"已活 \d+周,共 \d+周"


def card_heard():
    """From the date of death, Tab past the window's last stop to the
    card that came with the calculations: its picture reads the card's
    text, said once (nothing of it as it came); Shift+Tab ×3 back to the
    date of death."""
    def cards():
        return sum(1 for said in t.utterances() if re.search(CARD, said))

    expect(cards() == 0, "nothing of the card said as it came")
    tabs((ARTICLE, LAST_LINK))
    t.mark()
    key("Tab")
    said = t.wait_for(rf"{DIE_HEADING} {DIE_DATE} .*{CARD}.*{re.escape(NOTICE_END)}", "the card's picture read")
    expect(cards() == 1, f"the card's text said {cards()} time(s)", [said])
    tabs((LAST_LINK, ARTICLE), back=True)
    t.mark()
    chord(["shift"], "Tab")
    for pattern, what in DIE_DATE_FOCUSED:
        t.wait_for(pattern, what)


def reset_from_the_date_of_death(press):
    """From the date of death back to 重置 (Shift+Tab ×3), pressed: the
    focus in the year list."""
    t.mark()
    chord(["shift"], "Tab")
    t.wait_for(HOME_PAGE, "the home page's link announced")
    tabs(("您的BMI值", RESET), back=True)
    t.mark()
    key(press)
    focus(YEAR, "2015")


def reset_then_review():
    """重置 (Shift+Tab ×3, Space) empties the results: the review then
    reads no old result anywhere, the lists' default values, and the
    empty results' headings."""
    reset_from_the_date_of_death("space")
    lines = flat_review()
    for stale in STALE:
        expect(reviewed(lines, stale) == 0, f"the review reads nothing stale ({stale})", lines)
    for pattern, what in ((rf"{BIRTH} 2015 \d{{2}} \d{{2}}", "the birth date's values"),
                          (rf"{SEX_CAPTION} 男", "the sex's value"),
                          (rf"{MIND_CAPTION} 乐观", "the state of mind's value"),
                          (rf"{LEFT_HEADING}$", "the empty time left's heading")):
        expect(reviewed(lines, pattern) == 1, f"after 重置 the review reads {what}", lines)


def calculation_after_reset():
    """After 重置 and its review, a calculation is read whole again: the
    results the review met empty are there, the BMI message as a link."""
    tabs((MONTH, DAY, HEIGHT))
    typed("175")
    tabs((WEIGHT,))
    typed("70")
    t.mark()
    key("Return")
    t.wait_for(ANNOUNCEMENT, "the calculation announced")
    review_reads_results(2015)
    tabs((MIND, SMOKE, SEX, CALC, RESET))
    t.mark()
    key("Tab")
    t.wait_for(rf"^{BMI} link\.$", "the BMI message read as a link")


# --- The page's own routes ---

# What a reader must not be told of the page: labels that do not act as
# clickable, a live region as a status bar.
NOISE = r"\bclickable\b|\bstatus ?bar\b"
# A say all speaks past the speech log: its debug lines name each part.
SAY_ALL_PART = re.compile(r" - WEB SAY ALL: \[[^]]*\] '(.*)' \(\d+-\d+, current")
FOCUSED = re.compile(r"EVENT MANAGER: object:state-changed:focused for \[([^]|]*) \| ([^]]*)\] "
                     r"in \[application [^]]*\] \(1, ")
# What the page's stops are called, the home page by its host.
STOP = re.compile("^(" + "|".join(re.escape(name) for name in (
    YEAR, MONTH, DAY, HEIGHT, WEIGHT, MIND, SMOKE, SEX, CALC, RESET, ARTICLE, LAST_LINK)) + ")|"
    r"\.example\.org$|^[\w-]+(\.[\w-]+)+$")


def fail(what):
    expect(False, what, t.since_mark())


def box_holds_the_focus():
    """Enter in the emptied height opens the box; Orca's next heading
    («1») and next button («b») find nothing behind it; Enter, the box's,
    closes it with the focus back in the height."""
    t.mark()
    key("Return")
    t.wait_for(ALERT, "the warning box")
    for navigation, what in (("1", "the next heading"), ("b", "the next button")):
        t.mark()
        key(navigation)
        t.wait_for(rf"^{re.escape(facts['boxes']['buttonText'])} push button|[Nn]o more|[Nn]ot found",
                   f"{what} with the box open")
        if any(re.search(rf"heading level|{re.escape(CALC)}|{re.escape(RESET)}", said)
               for said in t.since_mark()):
            fail(f"{what} reached the page behind the box")
    t.mark()
    key("Return")
    focus(HEIGHT)


def say_all(what):
    """A say all (KP_Add) from the focus to the end of the page, nothing
    noisy in it; what it read."""
    t.mark()
    key("KP_Add")
    t.wait_for_event(r"WEB: textLines complete", f"a say all {what} to the end of the page",
                     timeout=120)
    read = [m[1] for line in t.lines()[t.line_at:] if (m := SAY_ALL_PART.search(line))]
    expect(any(NOTICE_END in part for part in read), f"the say all {what} read the notice", read)
    expect(not any(re.search(NOISE, part) for part in read),
           f"the say all {what} read no «clickable», no status bar", read)
    return read


def say_all_then_reset():
    """A say all from the date of death, with results; 重置 (Shift+Tab ×3,
    Enter), then a say all from the year list: nothing of the results."""
    read = say_all("with results")
    expect(any(re.search(DIE_DATE, part) for part in read), "it read the date of death", read)
    reset_from_the_date_of_death("Return")
    read = say_all("after 重置")
    for stale in STALE:
        expect(not any(re.search(stale, part) for part in read),
               f"the say all after 重置 read nothing stale ({stale})", read)


def day_given_up():
    """January, its 31st, then February, which has none: the day list
    gives it up for 01, and says so (a say all moves no focus: the year
    list still has it)."""
    tabs((MONTH,))
    key("Home")  # January, whatever month it is now
    tabs((DAY,))
    t.mark()
    key("End")
    t.wait_for(r"(^|\s)31\b", "the 31st picked")
    tabs((MONTH,), back=True)
    t.mark()
    key("Down")
    t.wait_for(r"(^|\s)02\b", "February picked")
    t.wait_for(rf"{re.escape(DAY)} 01", "the day's fall back to 01 announced")


def back_into_the_page():
    """Shift+Tab out of the page (through the browser's own controls, or
    round at once where it shows none) until a stop of the page has the
    focus again: the last link, heard by its event (Orca 43 says nothing
    of a first focus that comes into a page from the browser's controls)."""
    tabs((YEAR,), back=True)
    t.mark()
    start = t.line_at
    for press in range(20):
        t.mark()
        chord(["shift"], "Tab")
        t.wait_until(lambda lines: any((m := FOCUSED.search(line)) and m[1] != "document web"
                                       for line in lines), f"Shift+Tab {press + 1} moved the focus")
        names = [m[2] for line in t.lines()[start:] if (m := FOCUSED.search(line))]
        if arrived := next((name for name in names if STOP.search(name)), None):
            break
    expect(arrived == LAST_LINK, f"Shift+Tab back into the page reached the last link first "
           f"({arrived})")


# What each front end is asked past the visit, in this order. (Orca takes
# KP_Enter within half a second of Return for a second press of the same
# key: the title is not asked for right after a Return.)
FLOWS = {"qt": (repeated_calculation, review_with_results, title_read, date_of_death_heard,
                reset_then_review, calculation_after_reset),
         "page": (box_holds_the_focus, repeated_calculation, date_of_death_heard, card_heard,
                  say_all_then_reset, day_given_up, back_into_the_page)}
for flow in FLOWS[front]:
    say("---- " + " ".join(flow.__doc__.split()))
    flow()
if FLOWS[front]:
    say("ok   past the visit, as Orca says it")
