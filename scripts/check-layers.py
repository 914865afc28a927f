#!/usr/bin/env python3
"""Fails, naming the line, when a source under src/ includes a header of its
own layer's peers or of a layer above it: shell, frontend, game, scores and
world and options, core and platform, top to bottom."""
import pathlib
import re
import sys

LAYER = {"shell": 5, "frontend": 4, "game": 3, "scores": 2, "world": 2, "options": 2, "core": 1,
         "platform": 1}
INCLUDE = re.compile(r'#include "(\w+)/')

root = pathlib.Path(__file__).resolve().parent.parent / "src"
wrong = []
for path in sorted(root.rglob("*")):
    if path.suffix not in (".cpp", ".h"):
        continue
    module = path.relative_to(root).parts[0]
    for number, line in enumerate(path.read_text().splitlines(), 1):
        match = INCLUDE.match(line)
        if not match or match.group(1) not in LAYER or match.group(1) == module:
            continue
        if LAYER[match.group(1)] >= LAYER[module]:
            wrong.append(f"src/{path.relative_to(root)}:{number}: {module} includes {match.group(1)}")
for report in wrong:
    print(report, file=sys.stderr)
sys.exit(1 if wrong else 0)
