#!/usr/bin/env python3
"""Fails, naming the line, when a source under src/ includes a header of a
layer it does not stand on: one above it or beside it. The layers and what
each uses are cmake/layers.cmake's, as the build links them; this check also
reads the files a build leaves out (the other host's, the page's, X's)."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
DECLARATION = re.compile(r"^\s*vexa_(layer|program)\(([^)]*)\)", re.MULTILINE)
INCLUDE = re.compile(r'#include "([^"]+)"')


def read_layers():
    """The layers by folder and the programs by source, each with the layers
    it uses; a layer uses only layers declared before it."""
    layers, programs, problems = {}, {}, []
    for kind, arguments in DECLARATION.findall((ROOT / "cmake/layers.cmake").read_text()):
        words = arguments.split()
        if kind == "program":
            words = words[1:]  # the program's target
        uses = words[words.index("USES") + 1:] if "USES" in words else []
        for lower in uses:
            if lower not in layers:
                problems.append(f"cmake/layers.cmake: {words[0]} uses {lower}, not a layer below it")
        if kind == "layer":
            layers[words[0]] = uses
        else:
            programs[words[0]] = uses
    return layers, programs, problems


def below(layers, uses):
    """Every layer under the ones named, the named ones too."""
    seen = set()
    for lower in uses:
        if lower not in seen:
            seen |= {lower} | below(layers, layers.get(lower, []))
    return seen


def layer_of(layers, path):
    """The layer whose folder holds path (the deepest), or None."""
    parts = pathlib.PurePosixPath(path).parts
    held = [folder for folder in layers if parts[:len(folder.split("/"))] == tuple(folder.split("/"))]
    return max(held, key=len, default=None)


def main():
    layers, programs, wrong = read_layers()
    src = ROOT / "src"
    tops = {path.name for path in src.iterdir() if path.is_dir()}
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        name = path.relative_to(src).as_posix()
        own = layer_of(layers, name)
        if own is None:
            wrong.append(f"src/{name}: in no layer of cmake/layers.cmake")
            continue
        seen = {own} | below(layers, programs.get(f"src/{name}", layers[own]))
        for number, line in enumerate(path.read_text().splitlines(), 1):
            match = INCLUDE.match(line)
            if not match or match.group(1).split("/")[0] not in tops:
                continue
            included = layer_of(layers, match.group(1))
            if included not in seen:
                wrong.append(f"src/{name}:{number}: {own} includes {included or match.group(1)}")
    for report in wrong:
        print(report, file=sys.stderr)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
