"""The component table's facts for the Python checks, as table_facts
(TableFacts.cpp) prints them: what the checks expect a front end to show
and a reader to say comes from form/, never typed a second time.

TALVANE_TABLE_FACTS is the command that runs table_facts in the build under
test (CTest sets it)."""
import json
import os
import shlex
import subprocess


def load():
    command = os.environ.get("TALVANE_TABLE_FACTS")
    if not command:
        raise SystemExit("TALVANE_TABLE_FACTS is not set: the command that runs table_facts")
    return json.loads(subprocess.run(shlex.split(command), capture_output=True, check=True).stdout)


def component(facts, name):
    return facts["components"][name]


def named(facts, name):
    """What a reader is told a component's name is as the window opens."""
    return facts["components"][name]["reading"]["name"]


def description(facts, name):
    return facts["components"][name]["accessibleDescription"]
