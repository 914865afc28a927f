#!/usr/bin/env python3
"""program_resources.py EXE DESCRIPTION VERSION: fails, saying why, unless
the Windows program carries the game's icon as Explorer reads it (an icon
group whose pictures are PNGs of 16 to 256 pixels, every size its entry
names) and a version block naming the product, the version and the
description."""
import struct
import sys

RT_ICON, RT_GROUP_ICON, RT_VERSION = 3, 14, 16


def resources(image):
    """{type: {id: bytes}} from the PE file's resource section."""
    pe = struct.unpack_from("<I", image, 0x3C)[0]
    if image[pe:pe + 4] != b"PE\0\0":
        sys.exit("not a PE file")
    sections, optional_size = struct.unpack_from("<H12xH", image, pe + 6)
    optional = pe + 24
    rva, _ = struct.unpack_from("<II", image, optional + 112 + 2 * 8)  # the resource directory
    table = optional + optional_size
    for i in range(sections):
        _, size, start, _, raw = struct.unpack_from("<8sIIII", image, table + 40 * i)
        if start <= rva < start + size:
            base, delta = raw + rva - start, start - raw
            break
    else:
        sys.exit("no resource section")

    def entries(at):
        named, numbered = struct.unpack_from("<12xHH", image, base + at)
        for i in range(named + numbered):
            ident, target = struct.unpack_from("<II", image, base + at + 16 + 8 * i)
            yield ident, target

    found = {}
    for kind, to_names in entries(0):
        for ident, to_languages in entries(to_names & 0x7FFFFFFF):
            for _, to_data in entries(to_languages & 0x7FFFFFFF):
                data_rva, size = struct.unpack_from("<II", image, base + to_data)
                found.setdefault(kind, {})[ident] = image[data_rva - delta:data_rva - delta + size]
    return found


def main():
    exe, description, version = sys.argv[1:4]
    found = resources(open(exe, "rb").read())
    groups = found.get(RT_GROUP_ICON, {})
    if not groups:
        sys.exit(f"{exe}: no icon")
    group = groups[min(groups)]  # Explorer shows the first
    count = struct.unpack_from("<H", group, 4)[0]
    sides = []
    for i in range(count):
        width, height, _, _, _, _, _, ident = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
        picture = found.get(RT_ICON, {}).get(ident, b"")
        if picture[:8] != b"\x89PNG\r\n\x1a\n":
            sys.exit(f"{exe}: icon {ident} is no PNG")
        png_width, png_height = struct.unpack_from(">II", picture, 16)
        side = width or 256
        if (png_width, png_height) != (side, height or 256):
            sys.exit(f"{exe}: icon {ident} is {png_width}x{png_height}, its entry {side}")
        sides.append(side)
    if min(sides) != 16 or max(sides) != 256:
        sys.exit(f"{exe}: the icon's sides are {sides}, not 16 to 256")
    versions = found.get(RT_VERSION, {})
    if not versions:
        sys.exit(f"{exe}: no version block")
    text = next(iter(versions.values())).decode("utf-16-le", "replace")
    for key, value in (("ProductName", "VEXA"), ("ProductVersion", version),
                       ("FileVersion", version), ("FileDescription", description)):
        # In the block each name is followed by its value, both ended by NULs.
        at = text.find(key + "\0")
        if at < 0 or text[at + len(key):].lstrip("\0").split("\0", 1)[0] != value:
            sys.exit(f"{exe}: the version block's {key} is not {value!r}")


main()
