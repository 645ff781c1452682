#!/usr/bin/env python3
"""Checks a screenshot of the KORVELIN window taken with xwd.

The emulated screen must fill the largest 4:3 rectangle centred in the window: inside it there
must be mostly black and some light grey (the VGA's colour 7, AAAAAAh) pixels, and the bars
beside or above and below it must be black. Below twice the image size most pixels of a glyph's
strokes are blended at their seams, so a few solid light grey pixels are enough. Prints what it found; the exit status tells whether it passed.
"""
import array
import collections
import struct
import sys

BLACK = (0, 0, 0)
LIGHT_GREY = (0xAA, 0xAA, 0xAA)


def read_xwd(path):
    """The window's size, a function from a pixel value to its colour, and the rows of values."""
    with open(path, "rb") as f:
        data = f.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, version = fields[0], fields[1]
    if version != 7:
        raise ValueError(f"not an XWD file of version 7: {version}")
    width, height = fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    masks = fields[14:17]
    if bits_per_pixel != 32:
        raise ValueError(f"expected 32 bits per pixel, got {bits_per_pixel}")
    start = header_size + fields[19] * 12
    values = array.array("I", data[start:start + height * bytes_per_line])
    if (byte_order == 0) != (sys.byteorder == "little"):
        values.byteswap()
    stride = bytes_per_line // 4
    rows = [values[y * stride:y * stride + width] for y in range(height)]
    shifts = [(m & -m).bit_length() - 1 for m in masks]

    def colour(value):
        return tuple((value & m) >> s for m, s in zip(masks, shifts))

    return width, height, colour, rows


def letterbox(width, height):
    if width * 3 > height * 4:
        w = (height * 8 + 3) // 6
        return (width - w) // 2, 0, w, height
    h = (width * 6 + 4) // 8
    return 0, (height - h) // 2, width, h


def near(a, b, tolerance=6):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def main():
    width, height, colour, rows = read_xwd(sys.argv[1])
    x0, y0, w, h = letterbox(width, height)
    picture = collections.Counter()
    bars = collections.Counter()
    for y, row in enumerate(rows):
        if y0 <= y < y0 + h:
            picture.update(row[x0:x0 + w])
            bars.update(row[:x0])
            bars.update(row[x0 + w:])
        else:
            bars.update(row)
    black = sum(n for v, n in picture.items() if colour(v) == BLACK)
    grey = sum(n for v, n in picture.items() if near(colour(v), LIGHT_GREY))
    not_black_in_bars = sum(n for v, n in bars.items() if colour(v) != BLACK)
    print(f"window {width}x{height}, picture {w}x{h} at {x0},{y0}: "
          f"{black} black, {grey} light grey, {not_black_in_bars} not black in the bars")
    passed = black > w * h // 2 and grey >= 10 and not_black_in_bars == 0
    sys.exit(0 if passed else 1)


if __name__ == "__main__":
    main()
