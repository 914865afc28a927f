#!/usr/bin/env python3
"""The colour-vision palettes, made from the game's 16 colours so that every
pair of colours the game tells things apart by stays at least 40 apart
(CIE76 delta E) as a player with that vision sees it (Machado, Oliveira and
Fernandes 2009, severity 1.0), and docs/palettes.md, their figures.

Without options it searches the palettes (some seconds) and writes both
files. With --check it writes nothing and fails when a pair of the
checked-in palettes is closer than that, or the page of figures is not
theirs."""
import argparse
import math
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
GAME_PALETTE = ROOT / "src/machine/palette.h"
TABLES = ROOT / "src/machine/vision_palettes.cpp"
DOC = ROOT / "docs/palettes.md"

GOAL = 40.0
AIM = 45.0  # what the search asks for, so that the goal holds with room to spare
WATER = 1  # colour 0 shows as the background colour, blue, everywhere

# What the player must tell apart, and where: every colour a body, a text
# or a box is drawn in, against what it is drawn beside or on.
PAIRS = [
    (2, 4, "lone fish / hunting fish"),
    (2, 10, "lone fish / schooling fish"),
    (4, 10, "hunting fish / schooling fish"),
    (13, 4, "biting fish / hunting fish"),
    (13, 2, "biting fish / lone fish"),
    (13, 10, "biting fish / schooling fish"),
    (7, 2, "fish out of sight / lone fish"),
    (7, 4, "fish out of sight / hunting fish"),
    (7, 10, "fish out of sight / schooling fish"),
    (7, 13, "fish out of sight / biting fish"),
    (10, 14, "pearl / diver"),
    (2, 14, "lone fish, obstacle stripes / diver"),
    (4, 14, "hunting fish / diver"),
    (13, 14, "biting fish / diver"),
    (7, 14, "fish out of sight / diver"),
    (2, WATER, "lone fish, obstacle stripes, green texts / water"),
    (4, WATER, "hunting fish, red gauge / water"),
    (10, WATER, "schooling fish, pearl / water"),
    (13, WATER, "biting fish / water"),
    (7, WATER, "fish out of sight, grey texts / water"),
    (14, WATER, "diver, yellow texts / water"),
    (15, WATER, "boat, white fish, obstacle outlines, texts / water"),
    (6, WATER, "chosen menu item / water"),
    (6, 14, "chosen menu item / other menu items"),
    (4, 15, "red gauge / white gauges, text / second end box"),
    (2, 15, "green gauge / white gauges, text / third end box"),
    (15, 9, "text / pause and name boxes"),
    (9, WATER, "pause and name boxes / water"),
    (15, 12, "text / first end box"),
]

# Linear RGB to linear RGB as each vision sees it.
VISIONS = {
    "deuteranopia": [[0.367322, 0.860646, -0.227968],
                     [0.280085, 0.672501, 0.047413],
                     [-0.011820, 0.042940, 0.968881]],
    "protanopia": [[0.152286, 1.052583, -0.204868],
                   [0.114503, 0.786281, 0.099216],
                   [-0.003882, -0.048116, 1.051998]],
    "tritanopia": [[1.255528, -0.076749, -0.178779],
                   [-0.078411, 0.930809, 0.147602],
                   [0.004733, 0.691367, 0.303900]],
}

KEPT = {0, WATER, 15}  # the water and the white stay as they are


def linear(channel):
    c = channel / 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def lab(rgb):
    r, g, b = rgb
    x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047
    y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b
    z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883

    def f(t):
        return t ** (1 / 3) if t > (6 / 29) ** 3 else t / (3 * (6 / 29) ** 2) + 4 / 29

    return (116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z)))


def seen(colour, matrix):
    rgb = [linear((colour >> shift) & 0xFF) for shift in (16, 8, 0)]
    if matrix is not None:
        rgb = [min(1.0, max(0.0, sum(row[j] * rgb[j] for j in range(3)))) for row in matrix]
    return lab(rgb)


def difference(a, b, matrix):
    return math.dist(seen(a, matrix), seen(b, matrix))


def game_palette():
    text = GAME_PALETTE.read_text()
    body = text[text.index("palette{"):text.index("};")]
    return [int(value, 16) for value in re.findall(r"0x([0-9A-Fa-f]{6})", body)]


def settle(game, matrix, order, candidates, as_seen, as_normal):
    """Moves one colour at a time, in the order given, pass after pass until
    nothing moves: each takes the candidate that keeps its pairs furthest
    apart (up to the aim), and of those the nearest to its own colour."""
    palette = list(game)
    partners = {i: [b if a == i else a for a, b, _ in PAIRS if i in (a, b)] for i in order}
    own = {i: seen(game[i], None) + seen(game[i], matrix) for i in order}
    for _ in range(20):
        moved = False
        for i in order:
            others = [seen(palette[o], matrix) for o in partners[i]]

            def merit(c):
                nearest = min(math.dist(as_seen[c], o) for o in others)
                return (min(nearest, AIM), -math.dist(as_normal[c], own[i]))

            best = max(candidates, key=merit)
            if merit(best) > merit(palette[i]):
                palette[i] = best
                moved = True
        if not moved:
            return palette
    return palette


def make_palette(game, matrix):
    """Of the settled palettes from a few orders, the one whose colours
    moved least in all."""
    candidates = [(r << 16) | (g << 8) | b
                  for r in range(0, 256, 0x11) for g in range(0, 256, 0x11)
                  for b in range(0, 256, 0x11)]
    as_seen = {c: seen(c, matrix) for c in candidates}
    as_normal = {c: seen(c, None) + seen(c, matrix) for c in candidates}
    movable = sorted({i for a, b, _ in PAIRS for i in (a, b)} - KEPT)
    best = None
    orders = [movable[k:] + movable[:k] for k in range(len(movable))]
    for order in orders + [o[::-1] for o in orders]:
        palette = settle(game, matrix, order, candidates, as_seen, as_normal)
        if min(difference(palette[a], palette[b], matrix) for a, b, _ in PAIRS) < AIM:
            continue
        moved = sum(math.dist(seen(palette[i], None), seen(game[i], None)) for i in movable)
        if best is None or moved < best[0]:
            best = (moved, palette)
    if best is None:
        raise SystemExit("palettes.py: no palette found that keeps every pair apart")
    return best[1]


def table_text(palettes):
    lines = []
    for name, colours in palettes.items():
        words = [f"0x{c:06X}" for c in colours]
        rows = ",\n     ".join(", ".join(words[i:i + 9]) for i in range(0, 16, 9))
        lines.append(f"    // {name}\n    {{{rows}}},")
    return "\n".join(lines)


def doc_text(game, palettes):
    names = list(palettes)
    out = ["# Colour-vision palettes", "",
           "`palette = \"deuteranopia\"` (or `\"protanopia\"`, `\"tritanopia\"`) in the",
           "config file, `--palette` on the command line or Colours in the page change",
           "the RGB the 16 colours are shown in, in the window, the page and F12's",
           "pictures, and nothing else: the games, traces, recordings and `vexa.dat`",
           "are the same with any palette.",
           "",
           "Each palette keeps every pair of colours the game tells things apart by",
           f"at least {GOAL:.0f} apart (CIE76 ΔE) as a player with that vision sees it:",
           "Machado, Oliveira and Fernandes (2009) at severity 1.0, applied to",
           "linear sRGB, then CIE L\\*a\\*b\\* under D65. `tools/palettes/make_palettes.py` makes",
           "them (moving as few colours as it can, as little as it can) and checks",
           "them and this page (`--check`, a unit test).",
           "",
           "## The colours", "",
           "| colour | game | " + " | ".join(names) + " |",
           "|---|---|" + "---|" * len(names)]
    for i, colour in enumerate(game):
        row = [f"{i}", f"#{colour:06X}"] + [
            f"#{palettes[n][i]:06X}" if palettes[n][i] != colour else "same" for n in names]
        out.append("| " + " | ".join(row) + " |")
    out += ["", "## The pairs", "",
            "ΔE of each pair: the game's colours as each vision sees them, then the",
            "palette of that vision as it sees it.", "",
            "| pair | colours | game, normal | " +
            " | ".join(f"game, {n} | palette, {n}" for n in names) + " |",
            "|---|---|---|" + "---|---|" * len(names)]
    for a, b, what in PAIRS:
        row = [what, f"{a}, {b}", f"{difference(game[a], game[b], None):.0f}"]
        for n in names:
            matrix = VISIONS[n]
            row.append(f"{difference(game[a], game[b], matrix):.0f}")
            row.append(f"{difference(palettes[n][a], palettes[n][b], matrix):.0f}")
        out.append("| " + " | ".join(row) + " |")
    return "\n".join(out) + "\n"


BEGIN = "    // Made by tools/palettes/make_palettes.py.\n"
END = "\n}};"


def checked_in(source):
    """The palettes of the table in the source, by the names of VISIONS."""
    body = source[source.index(BEGIN) + len(BEGIN):source.index(END)]
    found = re.findall(r"// (\w+)\n\s*\{([^}]*)\}", body)
    palettes = {name: [int(v, 16) for v in re.findall(r"0x([0-9A-F]{6})", words)]
                for name, words in found}
    if list(palettes) != list(VISIONS) or any(len(p) != 16 for p in palettes.values()):
        raise SystemExit(f"{TABLES.relative_to(ROOT)}: not one table of 16 colours a vision")
    return palettes


def check(game):
    palettes = checked_in(TABLES.read_text())
    failures = []
    for name, matrix in VISIONS.items():
        for a, b, what in PAIRS:
            d = difference(palettes[name][a], palettes[name][b], matrix)
            if d < GOAL:
                failures.append(f"{name}: {what} ({a}, {b}) only {d:.1f} apart")
    if DOC.read_text() != doc_text(game, palettes):
        failures.append(f"{DOC.relative_to(ROOT)} is not the figures of the palettes: "
                        "run tools/palettes/make_palettes.py")
    if failures:
        raise SystemExit("\n".join(failures))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true",
                        help="check the checked-in palettes and their page instead of writing")
    game = game_palette()
    if parser.parse_args().check:
        check(game)
        return
    palettes = {name: make_palette(game, matrix) for name, matrix in VISIONS.items()}
    source = TABLES.read_text()
    start = source.index(BEGIN) + len(BEGIN)
    TABLES.write_text(source[:start] + table_text(palettes) + source[source.index(END, start):])
    DOC.write_text(doc_text(game, palettes))


if __name__ == "__main__":
    main()
