#!/usr/bin/env python3
"""What the linker cannot see of the layers: the headers each folder of src/ includes.

Every layer includes only its own headers and those of the layers below it, and the program and
the toolkit include nothing that reaches the host (files, the terminal, SDL, libpng): they reach
files only through DOS. Prints one line per offending include and fails if there is any.

usage: layer_includes.py SOURCE_DIR
"""

import re
import sys
from pathlib import Path

PROGRAM = ["document", "ui", "dialogs", "video", "panels", "help", "fontops", "app"]

# The folders of src/ whose headers each layer may include, its own among them.
LAYERS = {
    "platform/pc": ["platform/pc"],
    "platform/dos": ["platform/pc", "platform/dos"],
    "platform/toolkit": ["platform/pc", "platform/dos", "platform/toolkit"],
    "platform/launch": ["platform/pc", "platform/dos", "platform/launch"],
    "platform/headless": ["platform/pc", "platform/dos", "platform/launch", "platform/headless"],
    "platform/screen": ["platform/pc", "platform/screen"],
    "platform/sdl": ["platform/pc", "platform/dos", "platform/launch", "platform/screen",
                     "platform/sdl"],
    "platform/web": ["platform/pc", "platform/dos", "platform/launch", "platform/screen",
                     "platform/web"],
}
# The model (font image, transforms, font files) stands on DOS alone, below the toolkit, so that
# the converter can link it without the interface.
LAYERS["model"] = ["platform/pc", "platform/dos", "model"]
# The program's floors, each on those below it: the document (the working font and its state)
# knows no toolkit; the interface vocabulary (command codes, help contexts, text helpers, dialogs
# and message boxes, the adapter operations) stands on it; the panels and the help on that; the
# font operations on the panels; the application on everything.
LAYERS["document"] = LAYERS["model"] + ["document"]
UI = ["platform/toolkit", "ui", "dialogs", "video"]
for folder in ["ui", "dialogs", "video"]:
    LAYERS[folder] = LAYERS["document"] + UI
for folder in ["panels", "help"]:
    LAYERS[folder] = LAYERS["document"] + UI + ["panels", "help"]
LAYERS["fontops"] = LAYERS["panels"] + ["fontops"]
LAYERS["app"] = LAYERS["fontops"] + ["app"]

# Folders whose files stay away from the host.
HOSTLESS = ["platform/toolkit", "platform/screen", "model"] + PROGRAM
HOST_HEADERS = re.compile(
    r"^(fstream|filesystem|cstdio|stdio\.h|iostream|fcntl\.h|unistd\.h|dirent\.h|ftw\.h|"
    r"glob\.h|sys/.*|linux/.*|SDL.*|png\.h|pngconf\.h)$")

# The one file of a hostless layer that may include a host library's header, and which: the PNG
# sheets are made and read in memory with libpng, behind this file alone.
HOST_HEADER_EXCEPTIONS = {"model/png_sheet.cpp": {"png.h"}}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
KNOWN_FOLDERS = sorted(LAYERS, key=len, reverse=True)


def folder_of(header):
    """The layer folder a quoted include names, or None for a header outside them."""
    for folder in KNOWN_FOLDERS:
        if header.startswith(folder + "/"):
            return folder
    if header.startswith("platform/"):
        return header.rsplit("/", 1)[0]
    return None


def problems_in(path, relative, layer):
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        match = INCLUDE.match(line)
        if not match:
            continue
        quote, header = match.groups()
        where = f"{path}:{number}: {line.strip()}"
        excepted = HOST_HEADER_EXCEPTIONS.get(relative, set())
        if layer in HOSTLESS and HOST_HEADERS.match(header) and header not in excepted:
            yield f"{where}: {layer} stays off the host; files go through dos::Dos"
        elif quote == '"':
            folder = folder_of(header)
            if folder is not None and folder not in LAYERS[layer]:
                yield f"{where}: {layer} may not include {folder}"


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    source = Path(sys.argv[1])
    problems = []
    for layer in LAYERS:
        for path in sorted((source / layer).rglob("*")):
            if path.suffix in (".h", ".cpp"):
                relative = path.relative_to(source).as_posix()
                problems.extend(problems_in(path, relative, layer))
    for problem in problems:
        print(problem)
    if problems:
        sys.exit(f"{len(problems)} include(s) cross the layers")
    print("the layers include only what lies below them")


if __name__ == "__main__":
    main()
