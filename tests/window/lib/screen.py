# Reads vexa's screenshots (640x480 RGB PNGs in the 16 palette colours) for
# the window scripts: which menu item is highlighted, and whether the texts
# of the menu panel match a reference shot from vexa-replay.
# Usage: screen.py complete PNG | selected PNG | count PNG RRGGBB X0 Y0 X1 Y1
#        | same-texts PNG REFERENCE [--ranks] | fill-centres PNG XWD
#        | same PNG OTHER | count-in RRGGBB MIN X0 Y0 X1 Y1 PNG...
import struct
import sys
import zlib

WIDTH, HEIGHT = 640, 480
BROWN, GREEN, YELLOW = 0xAA5500, 0x00AA00, 0xFFFF55
CY = 239
ITEM_Y = [CY - 55, CY - 40, CY - 30, CY - 20, CY - 10, CY, CY + 10, CY + 25]
# The panel's inside; obstacles start right of it, so only the white fish
# swim over its texts.
PANEL = (11, CY - 89, 229, CY + 91)


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def unfilter(kind, line, prior):
    if kind == 0:
        return line
    out = bytearray(line)
    for i in range(len(out)):
        left = out[i - 3] if i >= 3 else 0
        up = prior[i]
        if kind == 1:
            out[i] = (out[i] + left) & 0xFF
        elif kind == 2:
            out[i] = (out[i] + up) & 0xFF
        elif kind == 3:
            out[i] = (out[i] + (left + up) // 2) & 0xFF
        else:
            out[i] = (out[i] + paeth(left, up, prior[i - 3] if i >= 3 else 0)) & 0xFF
    return out


def read_scanlines(path):
    """The filtered scanlines; raises ValueError for a file not (yet) whole."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n" or not data.endswith(b"IEND\xaeB`\x82"):
        raise ValueError("not a whole PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    if header is None or header[:4] != (WIDTH, HEIGHT, 8, 2):
        raise ValueError(f"not a 640x480 RGB screenshot: {header}")
    raw = zlib.decompress(idat)
    if len(raw) != HEIGHT * (WIDTH * 3 + 1):
        raise ValueError("short image data")
    return raw


def read_png(path, last_row):
    """Rows 0..last_row of 0xRRGGBB values: pure Python is slow, so no more."""
    raw = read_scanlines(path)
    stride = WIDTH * 3
    rows, prior = [], bytes(stride)
    for y in range(last_row + 1):
        start = y * (stride + 1)
        line = unfilter(raw[start], raw[start + 1:start + 1 + stride], prior)
        rows.append([(line[i] << 16) | (line[i + 1] << 8) | line[i + 2]
                     for i in range(0, stride, 3)])
        prior = line
    return rows


def selected(rows):
    """The item drawn in brown, the highlight, or -1 when none is."""
    found = [item for item, y in enumerate(ITEM_Y)
             if any(BROWN in rows[row][20:230] for row in range(y - 4, y + 5))]
    return found[0] if len(found) == 1 else -1


def mask(rows, colours, x0, y0, x1, y1):
    return {(x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)
            if rows[y][x] in colours}


def same_texts(shot, reference, ranks):
    a, b = read_png(shot, PANEL[3]), read_png(reference, PANEL[3])
    colours = (BROWN, GREEN, YELLOW)
    texts_a, texts_b = mask(a, colours, *PANEL), mask(b, colours, *PANEL)
    if not texts_b:
        sys.exit("the reference shows no text in the panel")
    if texts_a != texts_b:
        wrong = sorted(texts_a ^ texts_b, key=lambda p: (p[1], p[0]))
        sys.exit(f"{len(wrong)} text pixels differ from the reference, first at {wrong[:5]}")
    if ranks:
        # Rank 1 must hold a new name: its row differs from rank 2's, which
        # still shows the name a fresh file starts with.
        first = {(x, y - 195) for x, y in mask(a, (YELLOW,), 20, 195, 150, 203)}
        second = {(x, y - 205) for x, y in mask(a, (YELLOW,), 20, 205, 150, 213)}
        if not first or first == second:
            sys.exit("rank 1 shows the same name as rank 2")


def read_xwd(path):
    """The whole screen of an xwd dump: width, height, and a function giving
    the 0xRRGGBB value at (x, y)."""
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header, width, height = fields[0], fields[4], fields[5]
    byte_order, bpp, stride, ncolours = fields[7], fields[11], fields[12], fields[19]
    masks = fields[14:17]
    if bpp not in (24, 32):
        raise ValueError(f"{bpp} bits per pixel")
    size, order = bpp // 8, "little" if byte_order == 0 else "big"
    image = data[header + 12 * ncolours:]
    shifts = [(mask & -mask).bit_length() - 1 for mask in masks]

    def at(x, y):
        start = y * stride + size * x
        p = int.from_bytes(image[start:start + size], order)
        r, g, b = ((p & m) >> sh for m, sh in zip(masks, shifts))
        return (r << 16) | (g << 8) | b
    return width, height, at


def fill_centres(shot, dump):
    """The screen shows the screenshot's frame as the largest 4:3 picture,
    centred: the pixel where each game pixel's centre falls has its colour."""
    frame = read_png(shot, HEIGHT - 1)
    width, height, at = read_xwd(dump)
    if width * 3 >= height * 4:
        pw, ph = height * 4 // 3, height
    else:
        pw, ph = width, width * 3 // 4
    left, top = (width - pw) // 2, (height - ph) // 2
    wrong = [(x, y) for y in range(HEIGHT) for x in range(WIDTH)
             if at(left + int((x + 0.5) * pw / WIDTH), top + int((y + 0.5) * ph / HEIGHT))
             != frame[y][x]]
    if wrong:
        sys.exit(f"{len(wrong)} game pixels not shown at their centres, first at {wrong[:5]}")
    if left > 0 and any(at(left - 1, y) != 0 for y in range(0, height, 8)):
        sys.exit("the letterbox is not black")
    print(f"{WIDTH}x{HEIGHT} shown as {pw}x{ph} at {left},{top} of {width}x{height}")


def same(path, other):
    """Exits naming the first pixel that differs, unless the files match."""
    if open(path, "rb").read() == open(other, "rb").read():
        return
    a, b = read_png(path, HEIGHT - 1), read_png(other, HEIGHT - 1)
    wrong = [(x, y) for y in range(HEIGHT) for x in range(WIDTH) if a[y][x] != b[y][x]]
    if wrong:
        x, y = wrong[0]
        sys.exit(f"{len(wrong)} pixels differ, first at {x},{y}: {a[y][x]:06X} and {b[y][x]:06X}")


def main():
    command, path = sys.argv[1], sys.argv[2]
    if command == "complete":
        try:
            read_scanlines(path)
        except (OSError, ValueError, zlib.error):
            sys.exit(1)
    elif command == "selected":
        print(selected(read_png(path, ITEM_Y[-1] + 4)))
    elif command == "count":
        x0, y0, x1, y1 = map(int, sys.argv[4:8])
        print(len(mask(read_png(path, y1), (int(sys.argv[3], 16),), x0, y0, x1, y1)))
    elif command == "fill-centres":
        fill_centres(path, sys.argv[3])
    elif command == "same":
        same(path, sys.argv[3])
    elif command == "count-in":
        colour, least = int(sys.argv[2], 16), int(sys.argv[3])
        x0, y0, x1, y1 = map(int, sys.argv[4:8])
        print(sum(len(mask(read_png(png, y1), (colour,), x0, y0, x1, y1)) >= least
                  for png in sys.argv[8:]))
    elif command == "same-texts":
        same_texts(path, sys.argv[3], "--ranks" in sys.argv[4:])
    else:
        sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    main()
