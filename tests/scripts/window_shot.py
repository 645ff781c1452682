#!/usr/bin/env python3
"""Checks a screenshot of the KORVELIN window taken with xwd against the screen it must show.

usage: window_shot.py SHOT.xwd EXPECTED.png [RATHER_THAN.png]

EXPECTED.png is what korvelin-drive writes for the same start, one pixel per dot. The emulated
screen must fill the largest 4:3 rectangle centred in the window, and the bars beside or above and
below it must be black. Inside it, the window pixel at the centre of each dot must show the dot's
colour; where the scaler blends two dots at a seam, or the window shows the cursor, it may not, so
most dots are enough. RATHER_THAN.png, when given, is a screen that differs from EXPECTED.png in a
few cells (the same screen before some typing, say): the window must show more dots of EXPECTED.png
than of it. Prints what it found; the exit status tells whether it passed.
"""
import array
import collections
import struct
import sys
import zlib

BLACK = (0, 0, 0)
MATCHING_DOTS = 0.95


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


def read_png(path):
    """The size and the rows of (red, green, blue) of an 8-bit RGB PNG without interlacing."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"not a PNG file: {path}")
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if (depth, colour_type, interlace) != (8, 2, 0):
                raise ValueError(f"expected 8-bit RGB without interlacing: {path}")
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 3
    previous = bytearray(stride)
    rows = []
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - 3] if x >= 3 else 0
            up = previous[x]
            up_left = previous[x - 3] if x >= 3 else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else up_left
                line[x] = (line[x] + predictor) & 0xFF
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, 3)])
        previous = line
    return width, height, rows


def letterbox(width, height):
    if width * 3 > height * 4:
        w = (height * 8 + 3) // 6
        return (width - w) // 2, 0, w, height
    h = (width * 6 + 4) // 8
    return 0, (height - h) // 2, width, h


def near(a, b, tolerance=6):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def matching_dots(rows, colour, picture, png):
    """How many dots of the PNG's screen the window pixels at their centres show."""
    x0, y0, w, h = picture
    dots_wide, dots_high, dots = png
    matching = 0
    for dy in range(dots_high):
        row = rows[y0 + (2 * dy + 1) * h // (2 * dots_high)]
        for dx in range(dots_wide):
            shown = colour(row[x0 + (2 * dx + 1) * w // (2 * dots_wide)])
            matching += near(shown, dots[dy][dx])
    return matching


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    width, height, colour, rows = read_xwd(sys.argv[1])
    expected = read_png(sys.argv[2])
    dots_wide, dots_high, _ = expected
    x0, y0, w, h = letterbox(width, height)
    bars = collections.Counter()
    for y, row in enumerate(rows):
        if y0 <= y < y0 + h:
            bars.update(row[:x0])
            bars.update(row[x0 + w:])
        else:
            bars.update(row)
    not_black_in_bars = sum(n for v, n in bars.items() if colour(v) != BLACK)
    matching = matching_dots(rows, colour, (x0, y0, w, h), expected)
    share = matching / (dots_wide * dots_high)
    passed = share >= MATCHING_DOTS and not_black_in_bars == 0
    report = (f"window {width}x{height}, picture {w}x{h} at {x0},{y0}: "
              f"{share:.1%} of the dots as expected, {not_black_in_bars} not black in the bars")
    if len(sys.argv) == 4:
        other = matching_dots(rows, colour, (x0, y0, w, h), read_png(sys.argv[3]))
        passed = passed and matching > other
        report += f", {matching - other} more dots of it than of {sys.argv[3]}"
    print(report)
    sys.exit(0 if passed else 1)


if __name__ == "__main__":
    main()
