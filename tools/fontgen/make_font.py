#!/usr/bin/env python3
"""Builds the game's 8x8 text font, src/machine/font8x8_data.cpp: every code of
code page 437 gets the glyph of its character, drawn in extra_glyphs.txt where
we drew it, else taken from the public-domain console font Uni2-VGA8 (Debian's
console-setup-linux) through the font's Unicode table. With --check it writes
nothing and fails when the checked-in file differs from what it would write."""

import argparse
import difflib
import gzip
import re
import struct
import sys
from pathlib import Path

FONT = Path("/usr/share/consolefonts/Uni2-VGA8.psf.gz")
DRAWINGS = Path(__file__).resolve().with_name("extra_glyphs.txt")
OUTPUT = Path(__file__).resolve().parents[2] / "src/machine/font8x8_data.cpp"

# The codec names control characters for these codes; on screen they are symbols.
LOW_CODES = [
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
]
HOUSE = 0x2302  # code 0x7F
CP437 = LOW_CODES + [ord(bytes([code]).decode("cp437")) for code in range(0x20, 0x100)]
CP437[0x7F] = HOUSE


def read_psf(data):
    """Returns (glyphs, unicode lists per glyph) of a PSF1 or PSF2 font."""
    if data[:2] == b"\x36\x04":
        mode, height = data[2], data[3]
        count = 512 if mode & 1 else 256
        if height != 8 or not mode & 2:
            sys.exit("need an 8-pixel PSF1 font with a unicode table")
        glyphs = [data[4 + i * 8:12 + i * 8] for i in range(count)]
        return glyphs, psf1_unicode(data[4 + count * 8:], count)
    if data[:4] == b"\x72\xb5\x4a\x86":
        _, header, flags, count, size, height, width = struct.unpack("<7I", data[4:32])
        if (width, height, size) != (8, 8, 8) or not flags & 1:
            sys.exit("need an 8x8 PSF2 font with a unicode table")
        glyphs = [data[header + i * 8:header + 8 + i * 8] for i in range(count)]
        return glyphs, psf2_unicode(data[header + count * 8:], count)
    sys.exit("not a PSF font")


def psf1_unicode(table, count):
    lists, pos = [], 0
    for _ in range(count):
        codes, in_sequence = [], False
        while True:
            (value,) = struct.unpack_from("<H", table, pos)
            pos += 2
            if value == 0xFFFF:
                break
            if value == 0xFFFE:
                in_sequence = True  # combining sequences never stand for one code
            elif not in_sequence:
                codes.append(value)
        lists.append(codes)
    return lists


def psf2_unicode(table, count):
    lists, entries = [], table.split(b"\xff")
    for entry in entries[:count]:
        single = entry.split(b"\xfe")[0]
        lists.append([ord(ch) for ch in single.decode("utf-8")])
    return lists


def own_glyphs(glyphs, unicode_lists):
    """The font's glyph of each character that has one of its own. A glyph's
    first code is its character; the rest only borrow it (the font shows a
    double line through its single line, a black triangle through its arrow)."""
    return {codes[0]: glyph for glyph, codes in zip(glyphs, unicode_lists) if codes}


def read_drawings(path):
    """Our glyphs by character: a "U+XXXX name" line, then eight rows of '#'/'.'."""
    drawings, current = {}, None
    for number, line in enumerate(path.read_text().splitlines(), 1):
        if not line or line.startswith(";"):
            continue
        header = re.fullmatch(r"U\+([0-9A-F]{4,6}) .+", line)
        if header:
            current = int(header.group(1), 16)
            if current in drawings:
                sys.exit(f"{path.name}:{number}: U+{current:04X} drawn twice")
            drawings[current] = []
        elif re.fullmatch(r"[#.]{8}", line) and current is not None and len(drawings[current]) < 8:
            drawings[current].append(int(line.replace("#", "1").replace(".", "0"), 2))
        else:
            sys.exit(f"{path.name}:{number}: expected a 'U+XXXX name' line or a row of 8 '#'/'.'")
    short = [f"U+{code:04X}" for code, rows in drawings.items() if len(rows) != 8]
    if short:
        sys.exit(f"{path.name}: fewer than eight rows for {' '.join(short)}")
    return {code: bytes(rows) for code, rows in drawings.items()}


def build_table():
    """Returns (glyph, drawn) for each code, or exits naming what is missing."""
    if not FONT.exists():
        sys.exit(f"{FONT} is missing: scripts/setup.sh installs it (console-setup-linux)")
    font = own_glyphs(*read_psf(gzip.open(FONT).read()))
    drawings = read_drawings(DRAWINGS)
    unused = sorted(set(drawings) - set(CP437))
    if unused:
        sys.exit("drawn but not in code page 437: " + " ".join(f"U+{c:04X}" for c in unused))
    missing = [code for code, char in enumerate(CP437) if char not in drawings and char not in font]
    if missing:
        sys.exit(f"no glyph of its own in {FONT.name} for codes "
                 + " ".join(f"0x{c:02X} (U+{CP437[c]:04X})" for c in missing)
                 + f"; draw them in {DRAWINGS.name}")
    return [(drawings[char], True) if char in drawings else (font[char], False) for char in CP437]


def source_text(table):
    rows = []
    for code, (glyph, drawn) in enumerate(table):
        origin = f", {DRAWINGS.name}" if drawn else ""
        rows.append("    {{" + ", ".join(f"0x{b:02X}" for b in glyph)
                    + f"}}}},  // 0x{code:02X} U+{CP437[code]:04X}{origin}")
    lines = [
        "// Generated by tools/fontgen/make_font.py; do not edit. Code page 437 in 8x8:",
        f"// the glyphs of the console font {FONT.name} (Debian's console-setup-linux,",
        f"// public domain), and ours from tools/fontgen/{DRAWINGS.name} where that font",
        "// has none of its own or a wrong one. Rows top to bottom, bit 7 the leftmost pixel.",
        '#include "machine/font8x8.h"',
        "",
        "const std::array<std::array<std::uint8_t, 8>, 256> font8x8{{",
        *rows,
        "}};",
        "",
    ]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="compare with the checked-in file instead of writing it")
    text = source_text(build_table())
    if not parser.parse_args().check:
        OUTPUT.write_text(text)
        return
    current = OUTPUT.read_text() if OUTPUT.exists() else ""
    if current != text:
        sys.stdout.writelines(difflib.unified_diff(
            current.splitlines(True), text.splitlines(True), "checked in", "generated"))
        sys.exit(f"{OUTPUT.name} is not what the generator makes: run {Path(__file__).name}")
    print(f"{OUTPUT.name} is what the generator makes")


if __name__ == "__main__":
    main()
