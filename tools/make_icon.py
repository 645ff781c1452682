#!/usr/bin/env python3
"""Makes the program's icon from one character cell of a screen picture written by
korvelin-drive --png: the cell's glyph, pixel for pixel, as PNG pictures of the sizes the
desktop's icon themes ask for and as a scalable SVG.

    make_icon.py SCREEN.PNG COLUMN ROW OUTDIR

COLUMN and ROW name the text cell (9 x 16 dots, of which the glyph takes the first 8 columns).
The glyph's two colours are the cell's own; the icon sets the glyph, 8 x 16, in the middle of a
16 x 16 square, and from 128 pixels up draws every pixel as a tile with a gap around it, as the
glyph editor does. OUTDIR receives korvelin-N.png for every size and korvelin.svg.
"""
import struct
import sys
import zlib
from pathlib import Path

CELL_WIDTH = 9
CELL_HEIGHT = 16
GLYPH_WIDTH = 8
SIZES = (16, 32, 48, 128, 256)
# Tiles with gaps from this size up; below it the pixels of the glyph touch, as on the screen.
TILED_FROM = 128


def paeth(left, up, up_left):
    estimate = left + up - up_left
    distances = (abs(estimate - left), abs(estimate - up), abs(estimate - up_left))
    return (left, up, up_left)[distances.index(min(distances))]


def read_rgb_png(path):
    """The rows of an 8-bit RGB, non-interlaced PNG as lists of (r, g, b)."""
    data = Path(path).read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG file")
    position = 8
    compressed = b""
    width = height = 0
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        position += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if (depth, colour, interlace) != (8, 2, 0):
                sys.exit(f"{path}: an 8-bit RGB picture without interlacing expected")
        elif kind == b"IDAT":
            compressed += body
    raw = zlib.decompress(compressed)
    stride = width * 3
    rows = []
    previous = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        row = bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = row[x - 3] if x >= 3 else 0
            up = previous[x]
            up_left = previous[x - 3] if x >= 3 else 0
            predictor = (0, left, up, (left + up) // 2, paeth(left, up, up_left))[kind]
            row[x] = (row[x] + predictor) & 0xFF
        rows.append([tuple(row[x:x + 3]) for x in range(0, stride, 3)])
        previous = row
    return rows


def write_rgba_png(path, rows):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    height = len(rows)
    width = len(rows[0])
    raw = b"".join(b"\x00" + bytes(v for pixel in row for v in pixel) for row in rows)
    Path(path).write_bytes(b"\x89PNG\r\n\x1a\n"
                           + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
                           + chunk(b"IDAT", zlib.compress(raw, 9))
                           + chunk(b"IEND", b""))


def cell_glyph(rows, column, row):
    """The glyph of a cell as 16 rows of 8 booleans, and its ink and paper colours: the
    paper is the colour of the cell's ninth column, which a glyph never reaches here."""
    top = row * CELL_HEIGHT
    left = column * CELL_WIDTH
    paper = rows[top][left + GLYPH_WIDTH]
    pixels = [rows[top + y][left:left + GLYPH_WIDTH] for y in range(CELL_HEIGHT)]
    inks = {p for line in pixels for p in line if p != paper}
    if len(inks) != 1:
        sys.exit(f"cell {column},{row}: a glyph of one colour on the cell's background expected")
    ink = inks.pop()
    return [[p == ink for p in line] for line in pixels], ink, paper


def shade(colour, factor):
    return tuple(int(v * factor) for v in colour)


def tiles(glyph):
    """(x, y, lit) for the 16 x 16 grid of the icon, the glyph in its middle columns."""
    offset = (CELL_HEIGHT - GLYPH_WIDTH) // 2
    for y in range(CELL_HEIGHT):
        for x in range(CELL_HEIGHT):
            inside = offset <= x < offset + GLYPH_WIDTH
            yield x, y, inside and glyph[y][x - offset]


def icon_rows(glyph, ink, paper, size):
    scale = size // CELL_HEIGHT
    gap = scale // 8 if size >= TILED_FROM else 0
    backdrop = shade(paper, 0.6) + (255,)
    picture = [[backdrop] * size for _ in range(size)]
    for x, y, lit in tiles(glyph):
        colour = (ink if lit else paper) + (255,)
        for dy in range(gap, scale - gap):
            line = picture[y * scale + dy]
            for dx in range(gap, scale - gap):
                line[x * scale + dx] = colour
    return picture


def svg_text(glyph, ink, paper):
    def hex_colour(colour):
        return "#%02x%02x%02x" % colour

    backdrop = hex_colour(shade(paper, 0.6))
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
             'viewBox="0 0 160 160">',
             f'<rect width="160" height="160" fill="{backdrop}"/>']
    for x, y, lit in tiles(glyph):
        colour = hex_colour(ink if lit else paper)
        parts.append(f'<rect x="{x * 10 + 1}" y="{y * 10 + 1}" width="8" height="8" '
                     f'fill="{colour}"/>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    screen, column, row, outdir = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    glyph, ink, paper = cell_glyph(read_rgb_png(screen), column, row)
    out = Path(outdir)
    out.mkdir(parents=True, exist_ok=True)
    for size in SIZES:
        write_rgba_png(out / f"korvelin-{size}.png", icon_rows(glyph, ink, paper, size))
    (out / "korvelin.svg").write_text(svg_text(glyph, ink, paper))


if __name__ == "__main__":
    main()
