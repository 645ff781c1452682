#!/usr/bin/env python3
"""Writes the emulated PC's built-in fonts (src/platform/pc/rom_font_8x*.cpp) from Terminus Font.

The IBM866 bitmaps of Debian's xfonts-terminus-dos give the 8x16 and 8x14 fonts directly. Two
codes that font leaves empty are completed here: 07h (bullet) is the inverse of 08h, as on a PC,
and 0Eh (two beamed notes) is drawn beside Terminus' single note 0Dh. Code 00h is blank, as the
screen shows it.

Terminus has no 8-line and no 12-line cell, so those are derived: each output row is the OR of a
run of consecutive source rows, and the runs are chosen per glyph to lose as little as possible
(merging identical rows costs nothing; among equal choices, rows stay near their proportional
place). Letters, digits and punctuation keep shared lines: the top of the capitals, the top of
the small letters, the baseline and the descenders land on the same output rows in every glyph.
The shades B0h-B2h keep their dither by taking the first rows unchanged.

Usage: gen_rom_fonts.py [FONT_DIR] [OUTPUT_DIR]
"""

import functools
import os
import sys

from pcf_font import PcfFont

DEFAULT_FONT_DIR = "/usr/share/fonts/X11/misc"
DEFAULT_OUTPUT_DIR = os.path.join(os.path.dirname(__file__), "..", "src", "platform", "pc")

BULLET, INVERSE_BULLET, SINGLE_NOTE, BEAMED_NOTES = 0x07, 0x08, 0x0D, 0x0E
SHADES = range(0xB0, 0xB3)
BLANKS = (0x00, 0x20, 0xFF)


def is_text(code):
    """Letters, digits, punctuation and the Cyrillic of code page 866, with No. sign FCh."""
    return 0x21 <= code <= 0x7E or 0x80 <= code <= 0xAF or 0xE0 <= code <= 0xF7 or code == 0xFC


# Terminus 8x16 and 8x14 share their upper lines: the capitals span rows 2-11 and the small
# letters rows 5-11; the descenders fill what is left below. Each band of source rows becomes a
# band of output rows of the given size.
TEXT_BANDS = {
    (16, 8): [(0, 5, 2), (5, 12, 5), (12, 16, 1)],
    (14, 12): [(0, 2, 1), (2, 12, 9), (12, 14, 2)],
}


def beamed_notes(height):
    rows = [0] * height
    rows[2] = rows[4] = 0b00111111
    for r in (3, *range(5, 11)):
        rows[r] = 0b00100001
    rows[11] = 0b11000110
    return rows


def terminus_font(font_dir, height):
    font = PcfFont(os.path.join(font_dir, f"ter-u{height}n_ibm866.pcf.gz"))
    if font.height != height:
        raise ValueError(f"ter-u{height}n is {font.height} lines high")
    glyphs = [font.glyph(code) or [0] * height for code in range(256)]
    glyphs[BULLET] = [~row & 0xFF for row in glyphs[INVERSE_BULLET]]
    glyphs[BEAMED_NOTES] = beamed_notes(height)
    for code in BLANKS:
        glyphs[code] = [0] * height
    return glyphs


def popcount(value):
    return bin(value).count("1")


def merge_cost(rows, margins):
    """Dots gained by the rows of a run when it is shown as one row: nothing for identical rows.
    A blank row merged into ink costs the ink it gains, so that a gap (of a double line, or
    between the dot and the stem of i) stays open; blank `margins` above or below a letter's ink
    cost nothing."""
    merged = functools.reduce(lambda a, b: a | b, rows, 0)
    return sum(popcount(merged ^ row) for row, margin in zip(rows, margins) if not margin)


def reduce_rows(rows, out_count, source_offset, out_offset, scale, margins, letter):
    """The best split of `rows` into `out_count` runs, each shown as the OR of its rows.

    For a `letter`, blank output rows count against a split, so that the letter keeps its ink on
    the lines it shares with the others rather than a blank margin."""
    n = len(rows)

    @functools.lru_cache(maxsize=None)
    def best(start, outputs):
        # (cost, runs) for rows[start:] in `outputs` output rows.
        if outputs == 0:
            return (0, 0, 0.0), () if start == n else None
        results = []
        for end in range(start + 1, n - outputs + 2):
            rest = best(end, outputs - 1)
            if rest[1] is None:
                continue
            run = rows[start:end]
            out_index = out_offset + (out_count - outputs)
            centre = (source_offset + (start + end) / 2) * scale
            drift = abs(centre - (out_index + 0.5))
            merged = functools.reduce(lambda a, b: a | b, run, 0)
            blank_output = 0 if merged or not letter else 1
            cost = (
                merge_cost(run, margins[start:end]) + rest[0][0],
                blank_output + rest[0][1],
                drift + rest[0][2],
            )
            results.append((cost, ((start, end),) + rest[1]))
        return min(results) if results else ((0, 0, 0.0), None)

    _, runs = best(0, out_count)
    return [functools.reduce(lambda a, b: a | b, rows[s:e], 0) for s, e in runs]


def letter_margins(rows):
    """Which rows are blank and lie above the first or below the last inked row."""
    inked = [i for i, row in enumerate(rows) if row]
    top, bottom = (inked[0], inked[-1]) if inked else (len(rows), -1)
    return [i < top or i > bottom for i in range(len(rows))]


def derive_font(source, source_height, out_height):
    scale = out_height / source_height
    glyphs = []
    for code, rows in enumerate(source):
        if code in SHADES:
            glyphs.append(rows[:out_height])
        elif is_text(code):
            margins = letter_margins(rows)
            out, at = [], 0
            for first, last, count in TEXT_BANDS[(source_height, out_height)]:
                band = rows[first:last]
                out += reduce_rows(band, count, first, at, scale, margins[first:last], True)
                at += count
            glyphs.append(out)
        else:
            glyphs.append(reduce_rows(rows, out_height, 0, 0, scale, [False] * len(rows), False))
    return glyphs


def check(glyphs, height):
    for code, rows in enumerate(glyphs):
        if len(rows) != height:
            raise ValueError(f"{code:02X}h has {len(rows)} rows, not {height}")
        if (code in BLANKS) == any(rows):
            raise ValueError(f"{code:02X}h is {'not ' if code in BLANKS else ''}blank")


def write_source(path, height, glyphs, how):
    name = f"kRomFont8x{height}" if height != 12 else "kDriverFont8x12"
    lines = [
        f"// Generated by tools/gen_rom_fonts.py (do not edit) from {how}",
        "// Terminus Font is licensed under the SIL Open Font License 1.1: LICENSES/terminus-font.txt.",
        '#include "platform/pc/rom_fonts.h"',
        "",
        "namespace pc {",
        "",
        "// clang-format off",
        f"const std::array<std::uint8_t, 256 * {height}> {name} = {{",
    ]
    for code, rows in enumerate(glyphs):
        lines.append("    " + ", ".join(f"0x{row:02X}" for row in rows) + f",  // {code:02X}h")
    lines += ["};", "// clang-format on", "", "}  // namespace pc", ""]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def main():
    font_dir = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_FONT_DIR
    output_dir = sys.argv[2] if len(sys.argv) > 2 else DEFAULT_OUTPUT_DIR
    font16 = terminus_font(font_dir, 16)
    font14 = terminus_font(font_dir, 14)
    fonts = {
        16: (font16, "Terminus Font 8x16 (IBM866)."),
        14: (font14, "Terminus Font 8x14 (IBM866)."),
        8: (derive_font(font16, 16, 8), "Terminus Font 8x16 (IBM866), rows merged."),
        12: (derive_font(font14, 14, 12), "Terminus Font 8x14 (IBM866), rows merged."),
    }
    for height, (glyphs, how) in fonts.items():
        check(glyphs, height)
        write_source(os.path.join(output_dir, f"rom_font_8x{height}.cpp"), height, glyphs, how)


if __name__ == "__main__":
    main()
