#!/usr/bin/python3
"""Every character the program can show is in both fonts the site ships.

    check_fonts.py SITE-DIR GENERATOR.js

The characters are the generator's (form/Characters.cpp: the table's, the
engine's and the page's texts, printable ASCII); the fonts are the subsets
in SITE-DIR/assets. A character a subset lacks would show in another face.
"""
import pathlib
import subprocess
import sys

from fontTools.ttLib import TTFont

site, generator = pathlib.Path(sys.argv[1]), sys.argv[2]
characters = subprocess.run(["node", "--no-experimental-fetch", generator, "characters"],
                            check=True, capture_output=True, text=True).stdout.rstrip("\n")
fonts = sorted((site / "assets").glob("*.woff2"))
failures = 0
if len(fonts) != 2:
    print(f"FAIL two fonts expected in {site / 'assets'}, found {[f.name for f in fonts]}")
    failures += 1
for font in fonts:
    covered = TTFont(font).getBestCmap()
    missing = [c for c in characters if c != " " and ord(c) not in covered]
    print(("ok   " if not missing else "FAIL ") + f"{font.name}: {len(characters)} characters, "
          f"{len(missing)} missing {''.join(missing)}")
    failures += bool(missing)
sys.exit(1 if failures else 0)
