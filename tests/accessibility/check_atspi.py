#!/usr/bin/python3
"""Reads the running program through AT-SPI, as a screen reader would.

Finds the application named after the executable, checks the names of the
lists and entries and that the two picture buttons are push buttons, types
a height and a weight through the editable-text interface, presses the
calculate button through the action interface, and reads the three result
texts and the name-change events that announced them. Then uses the window
by keyboard alone (xdotool's keys), following the focus as a reader does,
into the card window and back. Every name and heading of the main window
it expects is the table's (tests/support/table_facts.py). Exits non-zero
on any mismatch.
"""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import table_facts  # noqa: E402

APP = sys.argv[1] if len(sys.argv) > 1 else "talvane"
SHOTS = sys.argv[2] if len(sys.argv) > 2 else None  # where the screenshots go
FACTS = table_facts.load()
# The lists and entries, by name: each a combo box or an entry.
NAMES = {c["reading"]["name"]: c["role"] for c in FACTS["components"].values()
         if c["role"] in ("combobox", "entry")}
YEAR, HEIGHT, WEIGHT = (table_facts.named(FACTS, c) for c in ("cmbYear", "txtHeight", "txtWeight"))
CALC, RESET = table_facts.named(FACTS, "imgBtnCalc"), table_facts.named(FACTS, "imgBtnReset")
NOTICE = table_facts.named(FACTS, "Label10")
ARTICLE = table_facts.named(FACTS, "lblAd1")
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find_app(timeout=15):
    deadline = time.time() + timeout
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == APP:
                return app
        time.sleep(0.2)
    return None


def spin(seconds):
    """Runs the GLib loop so that events arrive."""
    loop = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()


app = find_app()
if app is None:
    print(f"FAIL no application named {APP} on the accessibility bus")
    sys.exit(1)

nodes = list(walk(app))
by_name = {}
for node in nodes:
    by_name.setdefault(node.name, node)

for name, kind in NAMES.items():
    node = by_name.get(name)
    check(node is not None, f"a control named {name}")
    if node is not None:
        role = node.getRole()
        expected = pyatspi.ROLE_TEXT if kind == "entry" else pyatspi.ROLE_COMBO_BOX
        check(role == expected, f"{name} is a {pyatspi.Role(expected)}, is {node.getRoleName()}")

buttons = {n.name: n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON}
for name in (CALC, RESET):
    check(name in buttons, f"a push button named {name}")
check(buttons.get(CALC) is not None and buttons[CALC].getState().contains(pyatspi.STATE_FOCUSABLE),
      f"{CALC} takes the keyboard focus")
def showing(node):
    state = node.getState()
    return state.contains(pyatspi.STATE_SHOWING) or state.contains(pyatspi.STATE_VISIBLE)


# What a reader walks before the first calculation: what shows, by role and name.
shown = [n for n in nodes if showing(n) and n.getRole() != pyatspi.ROLE_APPLICATION]
print("the tree as a reader walks it, before the first calculation (the lists' items left out):")
for node in shown:
    if node.getRole() in (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_LIST):
        continue
    description = f" ({node.description})" if node.description else ""
    print(f"    {node.getRoleName()} «{node.name}»{description}")
empty_links = [n for n in shown if n.getRole() == pyatspi.ROLE_LINK and not n.name]
check(not empty_links, f"no unnamed link before the first calculation ({len(empty_links)})")
notice = [n for n in shown if n.name == NOTICE]
check(len(notice) == 1, "the notice read once, as one paragraph")

HEADINGS = tuple(table_facts.description(FACTS, r) for r in ("lblBmiMsg", "lblDieDate", "lblTimeLeft"))
BMI, DIE, LEFT = HEADINGS


def heading_of(node):
    """A result's heading: the BMI message (a link once it shows text) is
    described by its own; the others are named by theirs, then their text."""
    if node is None or node.getRole() not in (pyatspi.ROLE_LABEL, pyatspi.ROLE_LINK):
        return None
    if node.description == BMI:
        return BMI
    return next((h for h in HEADINGS[1:] if node.name.startswith(h)), None)


def find_results():
    """The result labels by their headings, as they are now: a label that
    becomes a link, or a target, is a new object."""
    return {h: n for n in walk(app) if (h := heading_of(n))}


results = find_results()
check(len(results) == 3, "the three result labels, by their headings")

announced = set()


def on_name_change(event):
    heading = heading_of(event.source)
    if heading:
        announced.add(heading)


pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")

by_name[HEIGHT].queryEditableText().setTextContents("175")
by_name[WEIGHT].queryEditableText().setTextContents("70")
calc = buttons[CALC].queryAction()
press = [i for i in range(calc.nActions) if calc.getName(i).lower() == "press"]
check(bool(press), f"{CALC} offers the press action")
calc.doAction(press[0] if press else 0)

deadline = time.time() + 10
while time.time() < deadline and "享年" not in find_results()[DIE].name:
    spin(0.2)
spin(0.5)

results = find_results()
bmi, die, left = (results[k].name for k in HEADINGS)
print(f"read: {bmi} | {die} | {left}")
check(bmi == "您的BMI值:22.86,体质:正常范围", "the BMI message")
check(re.match(re.escape(DIE) + r" \d{4}年\d{2}月\d{2}日 享年98岁\n", die) is not None,
      "the date of death, under its heading")
check("合计:98岁" in die, "the date of death with its explanation")
check(re.fullmatch(re.escape(LEFT) + r" \d+月,或者\d+天", left) is not None, "the time left, under its heading")
check(announced == set(results), f"each result announced its change ({sorted(announced)})")

pyatspi.Registry.deregisterEventListener(on_name_change, "object:property-change:accessible-name")


def alerts():
    return [w for w in (app.getChildAtIndex(i) for i in range(app.childCount))
            if w is not None and w.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)]


# A warning box is modal for presses too: with an empty height, three
# presses of calculate and one of reset open one box and reset nothing.
by_name[HEIGHT].queryEditableText().setTextContents("")
for _ in range(3):
    calc.doAction(press[0] if press else 0)
reset = buttons[RESET].queryAction()
reset.doAction([i for i in range(reset.nActions) if reset.getName(i).lower() == "press"][0])
deadline = time.time() + 10
while time.time() < deadline and not alerts():
    spin(0.2)
spin(1.0)
open_boxes = alerts()
check(len(open_boxes) == 1, f"one warning box for three presses ({len(open_boxes)} open)")
weight = by_name[WEIGHT].queryText()
check(weight.getText(0, -1) == "70", f"{RESET} pressed while the box is open resets nothing")
for box in open_boxes:
    ok = [n for n in walk(box) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    if ok:
        action = ok[0].queryAction()
        action.doAction(0)
deadline = time.time() + 10
while time.time() < deadline and alerts():
    spin(0.2)
check(not alerts(), "the box closes with its button")


# --- By keyboard alone ------------------------------------------------------------------------

def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)
    spin(0.3)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)
    spin(0.3)


def press_keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def wait_for(condition):
    """Runs the loop an event at a time until the condition holds; a
    registered listener's events wake it."""
    context = GLib.MainContext.default()
    while not condition():
        context.iteration(True)


def focused():
    """The focused node a reader meets: a folded list's item, which claims
    the focus as its list's current one, is not showing."""
    for node in walk(app):
        state = node.getState()
        if state.contains(pyatspi.STATE_FOCUSED) and state.contains(pyatspi.STATE_SHOWING):
            return node
    return None


def focused_is(name, role):
    node = focused()
    return node is not None and node.name == name and node.getRole() == role


# xdotool's keys reach an X server's windows only; on Wayland the keyboard
# is the compositor's, and the in-process tests cover it.
if not os.environ.get("DISPLAY"):
    print("skip the keyboard alone: no X display")
    window = []
else:
    caption = re.sub(r"([.\[\]{}()\\*+?|^$])", r"\\\1", FACTS["form"]["caption"])
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{caption}$"],
                            capture_output=True, text=True).stdout.split()
    check(bool(window), "the window found by its caption")
if window:
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=False)
    reset.doAction([i for i in range(reset.nActions) if reset.getName(i).lower() == "press"][0])
    deadline = time.time() + 10
    while time.time() < deadline and not focused_is(YEAR, pyatspi.ROLE_COMBO_BOX):
        spin(0.2)
    check(focused_is(YEAR, pyatspi.ROLE_COMBO_BOX), f"after {RESET} the reader is on {YEAR}")
    keys("Tab", "Tab", "Tab")
    check(focused_is(HEIGHT, pyatspi.ROLE_TEXT), f"Tab ×3 reaches {HEIGHT}")
    typed("175")
    keys("Tab")
    typed("70")
    keys("Return")
    deadline = time.time() + 10
    while time.time() < deadline and not find_results()[BMI].name:
        spin(0.2)
    check(find_results()[BMI].name == "您的BMI值:22.86,体质:正常范围", f"Enter in {WEIGHT} calculates")
    keys("Tab", "Tab", "Tab", "Tab")
    check(focused_is(CALC, pyatspi.ROLE_PUSH_BUTTON), f"Tab ×4 reaches {CALC}, and the reader hears it")
    if SHOTS:
        subprocess.run(["import", "-window", "root", f"{SHOTS}/qt-keyboard-focus-on-calc.png"], check=False)
    keys("Tab", "Tab", "Tab", "Tab")
    date = focused()
    check(date is not None and heading_of(date) == DIE and "享年98岁" in date.name,
          "Tab ×4 reaches the date of death")
    check(date is not None and "合计:98岁" in date.name, "its explanation is read with it")
    if SHOTS:
        subprocess.run(["import", "-window", "root", f"{SHOTS}/qt-keyboard-explanation.png"], check=False)

    # The card window as a reader meets it: Shift+F10 on the date of death
    # and Enter (the menu's first item, 查看我的一生); the card an image named
    # by its texts, then its buttons; Escape back to the date of death. Each
    # step waits for the focus event that ends it.
    pyatspi.Registry.registerEventListener(lambda event: None, "object:state-changed:focused")
    press_keys("shift+F10", "Return")
    wait_for(lambda: focused() is not None and focused().getRole() == pyatspi.ROLE_IMAGE)
    card = focused()
    check(card.name.startswith(DIE + " ") and "周,共 " in card.name and "声明：" in card.name,
          f"the card window's card is an image named by its texts ({card.name[:40]}…)")
    frames = [w for w in (app.getChildAtIndex(i) for i in range(app.childCount))
              if w is not None and w.getRole() == pyatspi.ROLE_FRAME]
    check("Talvane - 我的一生" in [f.name for f in frames], "the card window is a frame named by its title")
    press_keys("Tab")
    wait_for(lambda: focused_is("复制结果", pyatspi.ROLE_PUSH_BUTTON))
    check(focused_is("复制结果", pyatspi.ROLE_PUSH_BUTTON), "Tab reaches the push button 复制结果")
    press_keys("Escape")
    wait_for(lambda: heading_of(focused()) == DIE)
    check("Talvane - 我的一生" not in [w.name for w in (app.getChildAtIndex(i) for i in range(app.childCount))
                                   if w is not None and w.getState().contains(pyatspi.STATE_SHOWING)],
          "Escape closes it, the reader back on the date of death")
    keys("Tab")
    check(focused_is(ARTICLE, pyatspi.ROLE_LINK), f"Tab reaches the link {ARTICLE}")
    keys("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")
    check(focused_is(RESET, pyatspi.ROLE_PUSH_BUTTON), f"Shift+Tab ×4 reaches {RESET}")
    keys("space")
    deadline = time.time() + 10
    while time.time() < deadline and by_name[HEIGHT].queryText().getText(0, -1):
        spin(0.2)
    check(by_name[HEIGHT].queryText().getText(0, -1) == "" and not find_results()[BMI].name,
          f"Space on {RESET} resets")
    check(focused_is(YEAR, pyatspi.ROLE_COMBO_BOX), f"and the focus is back on {YEAR}")

sys.exit(1 if failures else 0)
