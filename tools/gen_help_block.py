#!/usr/bin/env python3
"""Writes the help block that is compiled into the program, from the help text in src/help/text.

The text is UTF-8. `topics.txt` lists the topic list in its order: one topic file per line, or
"-" for a separator line of the list; "#" starts a comment. A topic file starts with

    @title THE TITLE IN UPPER CASE
    @context HcCharTable 1001

(the name is optional) and goes on with its lines as the help window shows them. Markup in the text:

    ~           switches between the normal and the highlighted colour (a line with an odd
                number of marks stays highlighted to its end, as in listings)
    @rule       the rule line between sections: 61 thin lines (glyph D6h)
    @end        the end mark (glyphs D8h D9h at the right), after a last @rule
    @picture    the lines up to @endpicture are a bit picture: each pair of lines becomes one
                line in which a cell shows two pixels, one above the other; "█" is a set
                pixel, "·" a clear one, and other characters stand in the upper line only

The graphic forms of the codes 01h-1Fh (►, ◄, ↑, ↓, ...) are written as those characters.
Codes B5h-DFh are the program's interface glyphs, so the text reaches them only through the
markup. Every line, without its "~" marks, must fit the window's 62 columns.

The block: a 32-bit offset of the index; from offset 4 the topic records in the order of the
list (type 1001: line count, slots, delta, the lines as length-prefixed encoded strings, a
duplicates flag); then the index, a type-50 collection of type-1000 entries (offset of the
topic, title, number of contexts, the context, separator flag). Integers are little-endian.
A line is encoded with its runs packed: 02h-1Eh stand for that many blanks, 1Fh c n for n copies
of c, and 01h c for a character below 20h.

The named contexts become the program's help-context constants, so that each number is written
once: with HEADER.h given, it gets `inline constexpr std::uint16_t NAME = NUMBER;` for each name
of a topic and of `contexts.txt` (optional; "NAME NUMBER" a line, "#" starts a comment), which
names the contexts that have no topic of their own.

Any text that breaks these rules is refused with its file and line, and nothing is written.

Usage: gen_help_block.py TEXT_DIR OUTPUT.cpp [HEADER.h]
"""

import os
import struct
import sys

COLUMNS = 62
TYPE_COLLECTION, TYPE_ENTRY, TYPE_TOPIC = 50, 1000, 1001
RULE_LINE = bytes([0x1F, 0xD6, 0x3D])
END_MARK = bytes([0x1F, 0x20, 0x3B, 0xD8, 0xD9])
LITERAL, REPEAT = 0x01, 0x1F
MAX_BLANK_CODE = 0x1E
INTERFACE_GLYPHS = range(0xB5, 0xE0)
SET_PIXEL, CLEAR_PIXEL = "█", "·"
# (upper, lower) -> glyph; None stands for a cell with nothing below.
MINI_PIXELS = {
    (True, None): 0xB5,
    (False, None): 0xB6,
    (False, False): 0xB7,
    (True, False): 0xB8,
    (False, True): 0xB9,
    (True, True): 0xBE,
}
# What the screen shows for the codes 01h..1Fh, so that the text can name them.
CONTROL_GLYPHS = "☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"


class TextError(Exception):
    def __init__(self, path, line, message):
        super().__init__(f"{path}:{line}: {message}")


def to_866(path, number, text):
    """The bytes of a text line; refuses what the help window cannot show as written."""
    out = bytearray()
    for char in text:
        if char in CONTROL_GLYPHS:
            out.append(CONTROL_GLYPHS.index(char) + 1)
            continue
        try:
            code = char.encode("cp866")[0]
        except UnicodeEncodeError:
            raise TextError(path, number, f"{char!r} (U+{ord(char):04X}) is not in code page 866")
        if code < 0x20 or code == 0x7F:
            raise TextError(path, number, f"control character U+{ord(char):04X}")
        if code in INTERFACE_GLYPHS:
            raise TextError(
                path, number, f"{char!r} is drawn as an interface glyph; use the markup")
        out.append(code)
    return bytes(out)


def check_width(path, number, line):
    width = len(line) - line.count(b"~")
    if width > COLUMNS:
        raise TextError(path, number, f"{width} columns without the ~ marks, at most {COLUMNS}")


def picture_lines(path, first_number, rows):
    """Pairs of picture rows as display lines of mini-pixel glyphs."""
    lines = []
    for at in range(0, len(rows), 2):
        upper = rows[at]
        lower = rows[at + 1] if at + 1 < len(rows) else ""
        number = first_number + at
        width = max(len(upper), len(lower))
        upper, lower = upper.ljust(width), lower.ljust(width)
        out = bytearray()
        for column, (top, bottom) in enumerate(zip(upper, lower)):
            if top in (SET_PIXEL, CLEAR_PIXEL):
                below = None if bottom == " " else bottom
                if below not in (None, SET_PIXEL, CLEAR_PIXEL):
                    raise TextError(path, number + 1, f"column {column + 1}: text under a pixel")
                out.append(MINI_PIXELS[(top == SET_PIXEL,
                                        None if below is None else below == SET_PIXEL)])
            elif bottom != " ":
                raise TextError(path, number + 1, f"column {column + 1}: nothing above this")
            else:
                out += to_866(path, number, top)
        lines.append((number, bytes(out).rstrip(b" ")))
    return lines


def encode(line):
    """Packs the runs of a display line."""
    out = bytearray()
    at = 0
    while at < len(line):
        code = line[at]
        run = 1
        while at + run < len(line) and line[at + run] == code and run < 255:
            run += 1
        if code == 0x20 and 2 <= run <= MAX_BLANK_CODE:
            out.append(run)
        elif run > 3:
            out += bytes([REPEAT, code, run])
        else:
            run = 1
            out += bytes([LITERAL, code]) if code < 0x20 else bytes([code])
        at += run
    return bytes(out)


def read_topic(path):
    with open(path, encoding="utf-8") as f:
        source = f.read().split("\n")
    if source and source[-1] == "":
        source.pop()
    title = context = name = None
    lines = []  # (source line number, stored bytes)
    picture = None
    ended_at = None
    for number, raw in enumerate(source, 1):
        text = raw.rstrip()
        if ended_at is not None:
            if text:
                raise TextError(path, number, "text after @end")
            continue
        if picture is not None:
            if text == "@endpicture":
                for n, line in picture_lines(path, *picture):
                    check_width(path, n, line)
                    lines.append((n, encode(line)))
                picture = None
            else:
                picture[1].append(text)
            continue
        if text.startswith("@title "):
            title = to_866(path, number, text[len("@title "):].strip())
            if title.decode("cp866") != title.decode("cp866").upper():
                raise TextError(path, number, "the title is not in upper case")
            if not 0 < len(title) <= 255:
                raise TextError(path, number, "a title holds 1 to 255 characters")
        elif text.startswith("@context "):
            words = text[len("@context "):].split()
            if len(words) == 2:
                name = read_name(path, number, words[0])
            context = read_context(path, number, words[-1])
        elif text == "@rule":
            lines.append((number, RULE_LINE))
        elif text == "@end":
            if not lines or lines[-1][1] != RULE_LINE:
                raise TextError(path, number, "@end must follow a @rule")
            lines.append((number, END_MARK))
            ended_at = number
        elif text == "@picture":
            picture = (number + 1, [])
        elif text.startswith("@"):
            raise TextError(path, number, f"unknown markup {text.split()[0]}")
        else:
            line = to_866(path, number, text)
            check_width(path, number, line)
            lines.append((number, encode(line)))
    last = len(source)
    if picture is not None:
        raise TextError(path, picture[0] - 1, "@picture without @endpicture")
    if title is None:
        raise TextError(path, 1, "no @title")
    if context is None:
        raise TextError(path, 1, "no @context")
    if ended_at is None:
        raise TextError(path, last, "the topic does not end in @rule and @end")
    for number, stored in lines:
        if len(stored) > 255:
            raise TextError(path, number, "the line takes more than 255 bytes")
    return title, context, [stored for _, stored in lines], name


def read_name(path, number, word):
    if not (word.startswith("Hc") and word.isidentifier()):
        raise TextError(path, number, f"{word} is no name of a help context (Hc...)")
    return word


def read_context(path, number, word):
    try:
        context = int(word)
    except ValueError:
        raise TextError(path, number, "the context is not a number")
    if not 0 < context < 0x10000:
        raise TextError(path, number, "the context lies outside 1..65535")
    return context


def read_named_contexts(text_dir, entries):
    """Every named context: those of the topics, then those of contexts.txt."""
    named = [(entry[3], entry[1], None, 0) for entry in entries if entry and entry[3]]
    path = os.path.join(text_dir, "contexts.txt")
    if os.path.isfile(path):
        with open(path, encoding="utf-8") as f:
            for number, raw in enumerate(f, 1):
                words = raw.split("#", 1)[0].split()
                if not words:
                    continue
                if len(words) != 2:
                    raise TextError(path, number, "a line holds a name and a context")
                named.append((read_name(path, number, words[0]),
                              read_context(path, number, words[1]), path, number))
    seen = {}
    for name, context, path, number in named:
        if name in seen:
            raise TextError(path or text_dir, number, f"{name} is named twice")
        seen[name] = context
    return sorted(seen.items(), key=lambda item: item[1])


def read_index(text_dir):
    """The topic list: (title, context, lines) for a topic, None for a separator."""
    path = os.path.join(text_dir, "topics.txt")
    entries = []
    contexts = {}
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            name = raw.split("#", 1)[0].strip()
            if not name:
                continue
            if name == "-":
                entries.append(None)
                continue
            topic_path = os.path.join(text_dir, name)
            if not os.path.isfile(topic_path):
                raise TextError(path, number, f"no topic file {name}")
            topic = read_topic(topic_path)
            if topic[1] in contexts:
                raise TextError(topic_path, 1, f"context {topic[1]} is taken by {contexts[topic[1]]}")
            contexts[topic[1]] = name
            entries.append(topic)
    if not any(entries):
        raise TextError(path, 1, "the list holds no topic")
    return entries


def topic_record(lines):
    record = struct.pack("<Hhhh", TYPE_TOPIC, len(lines), len(lines), 1)
    for line in lines:
        record += bytes([len(line)]) + line
    return record + b"\x00"


def entry_record(position, entry):
    if entry is None:
        return struct.pack("<HiBHB", TYPE_ENTRY, 0, 0, 0, 1)
    title, context = entry[0], entry[1]
    return (struct.pack("<Hi", TYPE_ENTRY, position) + bytes([len(title)]) + title +
            struct.pack("<HHB", 1, context, 0))


def build_block(entries):
    topics = bytearray()
    positions = []
    for entry in entries:
        positions.append(4 + len(topics) if entry else 0)
        if entry:
            topics += topic_record(entry[2])
    index = struct.pack("<Hhhh", TYPE_COLLECTION, len(entries), len(entries), 1)
    for position, entry in zip(positions, entries):
        index += entry_record(position, entry)
    return struct.pack("<I", 4 + len(topics)) + bytes(topics) + index


def write_source(path, block):
    lines = [
        "// Generated by tools/gen_help_block.py (do not edit) from the help text in src/help/text.",
        '#include "help/help_block.h"',
        "",
        "#include <array>",
        "",
        "namespace korvelin {",
        "",
        "namespace {",
        "",
        "// clang-format off",
        f"constexpr std::array<std::uint8_t, {len(block)}> kHelpBlock = {{",
    ]
    for at in range(0, len(block), 16):
        lines.append("    " + ", ".join(f"0x{b:02X}" for b in block[at:at + 16]) + ",")
    lines += [
        "};",
        "// clang-format on",
        "",
        "}  // namespace",
        "",
        "std::span<const std::uint8_t> HelpBlock() {",
        "    return kHelpBlock;",
        "}",
        "",
        "}  // namespace korvelin",
        "",
    ]
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def write_contexts(path, named):
    lines = [
        "// The help contexts: generated by tools/gen_help_block.py (do not edit) from the help",
        "// text in src/help/text, where each number is written once.",
        "#pragma once",
        "",
        "#include <cstdint>",
        "",
        "namespace korvelin {",
        "",
    ]
    lines += [f"inline constexpr std::uint16_t {name} = {context};" for name, context in named]
    lines += ["", "}  // namespace korvelin", ""]
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit("usage: gen_help_block.py TEXT_DIR OUTPUT.cpp [HEADER.h]")
    try:
        entries = read_index(sys.argv[1])
        block = build_block(entries)
        named = read_named_contexts(sys.argv[1], entries)
    except TextError as error:
        sys.exit(str(error))
    write_source(sys.argv[2], block)
    if len(sys.argv) == 4:
        write_contexts(sys.argv[3], named)


if __name__ == "__main__":
    main()
