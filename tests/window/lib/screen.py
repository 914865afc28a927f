# Reads vexa's screenshots (640x480 RGB PNGs in the 16 palette colours) for
# the window scripts: which menu item is highlighted, and whether the texts
# of the menu panel match a reference shot from vexa-replay.
# Usage: screen.py complete PNG | selected PNG | count PNG RRGGBB X0 Y0 X1 Y1
#        | same-texts PNG REFERENCE [--ranks] | fill-centres PNG XWD
#        | same PNG OTHER | count-in RRGGBB MIN X0 Y0 X1 Y1 PNG...
import sys

from PIL import Image, ImageChops

from xwd import read_xwd

WIDTH, HEIGHT = 640, 480
BROWN, GREEN, YELLOW = 0xAA5500, 0x00AA00, 0xFFFF55
CY = 239
ITEM_Y = [CY - 55, CY - 40, CY - 30, CY - 20, CY - 10, CY, CY + 10, CY + 25]
# The panel's inside; obstacles start right of it, so only the white fish
# swim over its texts.
PANEL = (11, CY - 89, 229, CY + 91)


def rgb(image):
    """The pixel at (x, y) as 0xRRGGBB."""
    pixels = image.load()

    def at(x, y):
        r, g, b = pixels[x, y]
        return (r << 16) | (g << 8) | b
    return at


def read_png(path):
    """A whole screenshot; raises ValueError for a file not (yet) whole."""
    with open(path, "rb") as png:
        data = png.read()
    # vexa writes the file in place: until its last chunk is there it is not whole.
    if data[:8] != b"\x89PNG\r\n\x1a\n" or not data.endswith(b"IEND\xaeB`\x82"):
        raise ValueError("not a whole PNG")
    image = Image.open(path)
    if image.size != (WIDTH, HEIGHT) or image.mode != "RGB":
        raise ValueError(f"not a 640x480 RGB screenshot: {image.size} {image.mode}")
    image.load()
    return image


def selected(image):
    """The item drawn in brown, the highlight, or -1 when none is."""
    at = rgb(image)
    found = [item for item, y in enumerate(ITEM_Y)
             if any(at(x, row) == BROWN for row in range(y - 4, y + 5) for x in range(20, 230))]
    return found[0] if len(found) == 1 else -1


def mask(image, colours, x0, y0, x1, y1):
    at = rgb(image)
    return {(x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1) if at(x, y) in colours}


def same_texts(shot, reference, ranks):
    a, b = read_png(shot), read_png(reference)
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


def fill_centres(shot, dump):
    """The screen shows the screenshot's frame as the largest 4:3 picture,
    centred: the pixel where each game pixel's centre falls has its colour."""
    frame, screen = rgb(read_png(shot)), read_xwd(dump)
    width, height = screen.size
    at = rgb(screen)
    if width * 3 >= height * 4:
        pw, ph = height * 4 // 3, height
    else:
        pw, ph = width, width * 3 // 4
    left, top = (width - pw) // 2, (height - ph) // 2
    wrong = [(x, y) for y in range(HEIGHT) for x in range(WIDTH)
             if at(left + int((x + 0.5) * pw / WIDTH), top + int((y + 0.5) * ph / HEIGHT))
             != frame(x, y)]
    if wrong:
        sys.exit(f"{len(wrong)} game pixels not shown at their centres, first at {wrong[:5]}")
    if left > 0 and any(at(left - 1, y) != 0 for y in range(0, height, 8)):
        sys.exit("the letterbox is not black")
    print(f"{WIDTH}x{HEIGHT} shown as {pw}x{ph} at {left},{top} of {width}x{height}")


def first_difference(a, b):
    """How many pixels of two same-sized images differ, and the first one."""
    box = ImageChops.difference(a, b).getbbox()
    if box is None:
        return 0, None
    at_a, at_b = rgb(a), rgb(b)
    wrong = [(x, y) for y in range(box[1], box[3]) for x in range(box[0], box[2])
             if at_a(x, y) != at_b(x, y)]
    return len(wrong), wrong[0]


def same(path, other):
    """Exits naming the first pixel that differs, unless the pictures match."""
    a, b = read_png(path), read_png(other)
    count, first = first_difference(a, b)
    if count:
        x, y = first
        sys.exit(f"{count} pixels differ, first at {x},{y}: "
                 f"{rgb(a)(x, y):06X} and {rgb(b)(x, y):06X}")


def main():
    command, path = sys.argv[1], sys.argv[2]
    if command == "complete":
        try:
            read_png(path)
        except (OSError, ValueError):
            sys.exit(1)
    elif command == "selected":
        print(selected(read_png(path)))
    elif command == "count":
        x0, y0, x1, y1 = map(int, sys.argv[4:8])
        print(len(mask(read_png(path), (int(sys.argv[3], 16),), x0, y0, x1, y1)))
    elif command == "fill-centres":
        fill_centres(path, sys.argv[3])
    elif command == "same":
        same(path, sys.argv[3])
    elif command == "count-in":
        colour, least = int(sys.argv[2], 16), int(sys.argv[3])
        x0, y0, x1, y1 = map(int, sys.argv[4:8])
        print(sum(len(mask(read_png(png), (colour,), x0, y0, x1, y1)) >= least
                  for png in sys.argv[8:]))
    elif command == "same-texts":
        same_texts(path, sys.argv[3], "--ranks" in sys.argv[4:])
    else:
        sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    main()
