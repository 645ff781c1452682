"""Reads the glyph bitmaps of an X11 PCF bitmap font (optionally gzip-compressed).

Only what a character-cell font needs: the encoding table, per-glyph metrics, the bitmaps and
the font's ascent and descent, so that every glyph can be placed in a cell of fixed height.
"""

import gzip
import struct

PCF_ACCELERATORS = 1 << 1
PCF_METRICS = 1 << 2
PCF_BITMAPS = 1 << 3
PCF_BDF_ENCODINGS = 1 << 5
PCF_BDF_ACCELERATORS = 1 << 8

PCF_COMPRESSED_METRICS = 0x100
PCF_BYTE_ORDER_MSB = 1 << 2
PCF_BIT_ORDER_MSB = 1 << 3


class _Table:
    """One table of the file: its format word decides byte order, bit order and padding."""

    def __init__(self, data, offset):
        self.data = data
        (self.format,) = struct.unpack_from("<i", data, offset)
        self.at = offset + 4
        self.endian = ">" if self.format & PCF_BYTE_ORDER_MSB else "<"

    def take(self, code):
        values = struct.unpack_from(self.endian + code, self.data, self.at)
        self.at += struct.calcsize(self.endian + code)
        return values if len(values) > 1 else values[0]


class PcfFont:
    def __init__(self, path):
        opener = gzip.open if path.endswith(".gz") else open
        with opener(path, "rb") as f:
            data = f.read()
        if data[:4] != b"\x01fcp":
            raise ValueError(f"{path}: not a PCF font")
        (count,) = struct.unpack_from("<i", data, 4)
        offsets = {}
        for i in range(count):
            kind, _, _, offset = struct.unpack_from("<iiii", data, 8 + 16 * i)
            offsets[kind] = offset
        self._data = data
        self.ascent, self.descent = self._read_ascent_descent(offsets)
        self._metrics = self._read_metrics(offsets[PCF_METRICS])
        self._bitmaps = self._read_bitmaps(offsets[PCF_BITMAPS])
        self._encoding = self._read_encoding(offsets[PCF_BDF_ENCODINGS])

    @property
    def height(self):
        return self.ascent + self.descent

    def _read_ascent_descent(self, offsets):
        kind = PCF_BDF_ACCELERATORS if PCF_BDF_ACCELERATORS in offsets else PCF_ACCELERATORS
        table = _Table(self._data, offsets[kind])
        table.take("8B")
        return table.take("i"), table.take("i")

    def _read_metrics(self, offset):
        table = _Table(self._data, offset)
        metrics = []
        if table.format & PCF_COMPRESSED_METRICS:
            for _ in range(table.take("h")):
                left, right, width, ascent, descent = (v - 0x80 for v in table.take("5B"))
                metrics.append((left, right, width, ascent, descent))
        else:
            for _ in range(table.take("i")):
                left, right, width, ascent, descent, _ = table.take("5hH")
                metrics.append((left, right, width, ascent, descent))
        return metrics

    def _read_bitmaps(self, offset):
        table = _Table(self._data, offset)
        count = table.take("i")
        starts = [table.take("i") for _ in range(count)]
        table.take("4i")  # the bitmap sizes for each padding, of no use here
        pad = table.format & 3
        base = table.at
        unit = 1 << pad
        msb_first = bool(table.format & PCF_BIT_ORDER_MSB)
        bitmaps = []
        for index, start in enumerate(starts):
            left, right, _, ascent, descent = self._metrics[index]
            width = right - left
            stride = ((width + 7) // 8 + unit - 1) // unit * unit
            rows = []
            for r in range(ascent + descent):
                chunk = self._data[base + start + r * stride : base + start + (r + 1) * stride]
                bits = 0
                for byte in chunk:
                    if not msb_first:
                        byte = int(f"{byte:08b}"[::-1], 2)
                    bits = bits << 8 | byte
                rows.append((bits, len(chunk) * 8))
            bitmaps.append(rows)
        return bitmaps

    def _read_encoding(self, offset):
        table = _Table(self._data, offset)
        first_col, last_col, first_row, last_row, _ = table.take("5h")
        encoding = {}
        for row in range(first_row, last_row + 1):
            for col in range(first_col, last_col + 1):
                glyph = table.take("H")
                if glyph != 0xFFFF:
                    encoding[row * 256 + col] = glyph
        return encoding

    def glyph(self, code, cell_width=8):
        """The glyph of `code` as cell rows from the top, bit (cell_width - 1) the leftmost dot.

        None when the font does not encode the code."""
        if code not in self._encoding:
            return None
        index = self._encoding[code]
        left, _, _, ascent, _ = self._metrics[index]
        rows = [0] * self.height
        for r, (bits, bit_count) in enumerate(self._bitmaps[index]):
            y = self.ascent - ascent + r
            if 0 <= y < self.height:
                shift = bit_count - cell_width + left
                rows[y] = (bits >> shift if shift >= 0 else bits << -shift) & ((1 << cell_width) - 1)
        return rows
