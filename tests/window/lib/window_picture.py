# Reads what the window shows (an `xwd -id WINDOW` dump) as the 640x480
# picture of the game, undoing the whole-factor enlargement and the
# letterbox, and compares it with vexa's own F12 screenshots.
# Usage: window_picture.py blue XWD     (status 0 when all palette, mostly blue)
#        | shown XWD                  (status 0 once vexa has drawn: a
#                                      quarter blue, whatever the scaling blends)
#        | fits XWD                   (status 0 when the picture is laid out
#                                      for the window's size)
#        | changed XWD XWD            (status 0 when the water differs)
#        | panel XWD PNG XWD          (status 0 when the PNG's panel is one
#                                      of the two dumps')
#        | same XWD PNG               (status 0 when every pixel matches)
#        | png XWD PNG                (the picture written as a PNG for screen.py,
#                                      where F12 could not write one)
import sys

from PIL import Image, ImageChops

import screen
from xwd import read_xwd

WIDTH, HEIGHT = 640, 480
PALETTE = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
           0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF}
BLUE = (0x00, 0x00, 0xAA)
PANEL = (0, 0, WIDTH, 64)  # the gauges, level and lives, above the boat and the water
WATER = (0, 104, WIDTH, HEIGHT)


class WindowPicture:
    def __init__(self, path):
        self.window = read_xwd(path)
        self.width, self.height = self.window.size
        self.scale = max(1, min(self.width // WIDTH, self.height // HEIGHT))
        self.left = (self.width - WIDTH * self.scale) // 2
        self.top = (self.height - HEIGHT * self.scale) // 2
        self.box = (self.left, self.top, self.left + WIDTH * self.scale,
                    self.top + HEIGHT * self.scale)
        # Each game pixel is a square of one colour: any of its pixels is it.
        self.picture = self.window.crop(self.box).resize((WIDTH, HEIGHT), Image.NEAREST)


def blue_share(image):
    colours = image.getcolors(image.width * image.height)
    return sum(count for count, colour in colours if colour == BLUE) / (image.width * image.height)


def fits(picture):
    """Whether vexa has drawn the window at its present size: a black
    letterbox, and the water blue in all four quarters, where a picture
    laid out for the old size leaves part of the window as it was."""
    letterbox = picture.window.copy()
    letterbox.paste((0, 0, 0), picture.box)
    if letterbox.getbbox() is not None:
        return f"the letterbox is not black in {letterbox.getbbox()}"
    x0, y0, x1, y1 = WATER
    xm, ym = (x0 + x1) // 2, (y0 + y1) // 2
    for quarter in ((x0, y0, xm, ym), (xm, y0, x1, ym), (x0, ym, xm, y1), (xm, ym, x1, y1)):
        share = blue_share(picture.picture.crop(quarter))
        if share < 1 / 3:
            return f"the water at {quarter} is {share:.0%} blue"
    return None


def main():
    command = sys.argv[1]
    if command in ("blue", "shown"):
        picture = WindowPicture(sys.argv[2])
        colours = {(r << 16) | (g << 8) | b
                   for _, (r, g, b) in picture.picture.getcolors(WIDTH * HEIGHT)}
        if command == "blue" and not colours <= PALETTE:
            sys.exit(f"not a palette colour: {min(colours - PALETTE):06X}")
        share = blue_share(picture.picture)
        if command == "blue":
            print(f"window {picture.width}x{picture.height} at {picture.scale}x: {share:.0%} blue")
        least = 0.5 if command == "blue" else 0.25
        sys.exit(0 if share > least else f"{share:.0%} blue")
    if command == "fits":
        wrong = fits(WindowPicture(sys.argv[2]))
        sys.exit(0 if wrong is None else wrong)
    if command == "changed":
        first, second = WindowPicture(sys.argv[2]), WindowPicture(sys.argv[3])
        still = ImageChops.difference(first.picture.crop(WATER), second.picture.crop(WATER))
        sys.exit(0 if still.getbbox() is not None else 1)
    if command == "panel":
        # The screenshot was taken between the two dumps: its panel is one of
        # theirs, unless a value changed twice in between.
        before, after = WindowPicture(sys.argv[2]), WindowPicture(sys.argv[4])
        shot = screen.read_png(sys.argv[3]).crop(PANEL)
        counts = [screen.first_difference(p.picture.crop(PANEL), shot)[0] for p in (before, after)]
        if 0 in counts:
            sys.exit(0)
        print(f"{counts[0]} panel pixels differ from the screenshot")
        sys.exit(1)
    if command == "same":
        picture = WindowPicture(sys.argv[2])
        count, first = screen.first_difference(picture.picture, screen.read_png(sys.argv[3]))
        if count:
            print(f"{count} pixels differ from the screenshot, first at {first}")
            sys.exit(1)
        sys.exit(0)
    if command == "png":
        WindowPicture(sys.argv[2]).picture.save(sys.argv[3])
        sys.exit(0)
    sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    main()
