# Reads what the window shows (an `xwd -id WINDOW` dump) as the 640x480
# picture of the game, undoing the whole-factor enlargement and the
# letterbox, and compares it with vexa's own F12 screenshots.
# Usage: window_picture.py blue XWD
#        | changed XWD XWD          (status 0 when the water differs)
#        | panel XWD PNG XWD        (status 0 when the PNG's panel is one
#                                    of the two dumps')
#        | same XWD PNG             (status 0 when every pixel matches)
#        | png XWD PNG              (the picture written as a PNG for screen.py,
#                                    where F12 could not write one)
import struct
import sys
import zlib

import screen

WIDTH, HEIGHT = 640, 480
PALETTE = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
           0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF}
PANEL_ROWS = range(0, 64)  # the gauges, level and lives, above the boat and the water
WATER_ROWS = range(104, HEIGHT)


class WindowPicture:
    def __init__(self, path):
        data = open(path, "rb").read()
        fields = struct.unpack(">25I", data[:100])
        header, self.width, self.height = fields[0], fields[4], fields[5]
        byte_order, bpp, self.stride, ncolours = fields[7], fields[11], fields[12], fields[19]
        self.masks = fields[14:17]
        if bpp not in (24, 32):
            sys.exit(f"{path}: {bpp} bits per pixel")
        self.size = bpp // 8
        self.order = "little" if byte_order == 0 else "big"
        self.image = data[header + 12 * ncolours:]
        self.scale = max(1, min(self.width // WIDTH, self.height // HEIGHT))
        self.left = (self.width - WIDTH * self.scale) // 2
        self.top = (self.height - HEIGHT * self.scale) // 2

    def window_pixel(self, x, y):
        at = y * self.stride + self.size * x
        p = int.from_bytes(self.image[at:at + self.size], self.order)
        rgb = 0
        for mask in self.masks:
            shift = (mask & -mask).bit_length() - 1
            rgb = (rgb << 8) | ((p & mask) >> shift)
        return rgb

    def pixel(self, x, y):
        """The game's pixel x, y: the top left one of its square."""
        return self.window_pixel(self.left + x * self.scale, self.top + y * self.scale)

    def rows(self, rows, step=1):
        return [[self.pixel(x, y) for x in range(0, WIDTH, step)] for y in rows]


def write_png(path, rows):
    raw = b"".join(b"\x00" + b"".join(rgb.to_bytes(3, "big") for rgb in row) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) +
                  chunk(b"IEND", b""))


def main():
    command = sys.argv[1]
    if command == "blue":
        picture = WindowPicture(sys.argv[2])
        shown = [p for row in picture.rows(range(0, HEIGHT, 4), 4) for p in row]
        strange = [p for p in shown if p not in PALETTE]
        if strange:
            sys.exit(f"not a palette colour: {strange[0]:06X}")
        share = shown.count(0x0000AA) / len(shown)
        print(f"window {picture.width}x{picture.height} at {picture.scale}x: {share:.0%} blue")
        sys.exit(0 if share > 0.5 else "not mostly blue")
    if command == "changed":
        first, second = WindowPicture(sys.argv[2]), WindowPicture(sys.argv[3])
        sys.exit(0 if first.rows(WATER_ROWS, 2) != second.rows(WATER_ROWS, 2) else 1)
    if command == "panel":
        # The screenshot was taken between the two dumps: its panel is one of
        # theirs, unless a value changed twice in between.
        before, after = WindowPicture(sys.argv[2]), WindowPicture(sys.argv[4])
        panels = before.rows(PANEL_ROWS), after.rows(PANEL_ROWS)
        shot = screen.read_png(sys.argv[3], PANEL_ROWS[-1])
        if shot in panels:
            sys.exit(0)
        wrong = [(x, y) for y in PANEL_ROWS for x in range(WIDTH) if panels[0][y][x] != shot[y][x]]
        print(f"{len(wrong)} panel pixels differ from the screenshot, first at {wrong[:3]}")
        sys.exit(1)
    if command == "same":
        picture = WindowPicture(sys.argv[2])
        shot = screen.read_png(sys.argv[3], HEIGHT - 1)
        shown = picture.rows(range(HEIGHT))
        wrong = [(x, y) for y in range(HEIGHT) for x in range(WIDTH) if shown[y][x] != shot[y][x]]
        if wrong:
            print(f"{len(wrong)} pixels differ from the screenshot, first at {wrong[:3]}")
            sys.exit(1)
        sys.exit(0)
    if command == "png":
        write_png(sys.argv[3], WindowPicture(sys.argv[2]).rows(range(HEIGHT)))
        sys.exit(0)
    sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    main()
