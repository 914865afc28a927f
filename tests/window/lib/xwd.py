# Reads an X window dump (`xwd -silent`) as a PIL image: what the X server
# shows, for the window scripts to compare with vexa's own frames.
import struct

from PIL import Image

# (bits per pixel, byte order) -> PIL's raw mode, for red, green, blue masks
# 0xFF0000, 0xFF00, 0xFF: the TrueColor visuals Xvfb gives at depth 24.
RAW_MODES = {(32, 0): "BGRX", (32, 1): "XRGB", (24, 0): "BGR", (24, 1): "RGB"}


def read_xwd(path):
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header, width, height = fields[0], fields[4], fields[5]
    byte_order, bpp, stride, ncolours = fields[7], fields[11], fields[12], fields[19]
    if fields[14:17] != (0xFF0000, 0xFF00, 0xFF) or (bpp, byte_order) not in RAW_MODES:
        raise ValueError(f"{path}: {bpp} bits per pixel, masks {fields[14:17]}")
    image = data[header + 12 * ncolours:]
    if len(image) < stride * height:
        raise ValueError(f"{path}: short image data")
    return Image.frombuffer("RGB", (width, height), image, "raw", RAW_MODES[bpp, byte_order],
                            stride, 1)
