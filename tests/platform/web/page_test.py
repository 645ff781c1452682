#!/usr/bin/python3
"""The web page in headless Chromium, driven through the DevTools protocol.

Loads the page from the same server `make serve-web` runs, types key sequences, and compares the
canvas with the picture `korvelin-drive --png` writes for the same keys and the same files,
pixel for pixel. Also: a font put in through "Open font" loads, a saved font downloads with the
bytes the program wrote, leaving asks only with a modified font, a PNG sheet loads, and an idle
page draws nothing. Prints the page's figures: sizes, gzipped
sizes, the time from navigation to the first frame, and the median cost of a key.

usage: page_test.py PAGE_DIR KORVELIN_DRIVE
"""

import base64
import gzip
import http.client
import json
import os
import random
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import websocket
from PIL import Image

SETTLE_TIMEOUT_S = 30
# The drive never draws the cursor; the canvas shows the same picture once the cursor blinks off,
# twice a second: a picture that differs for this long differs.
MATCH_TIMEOUT_S = 5

# Key names as korvelin-drive reads them -> (KeyboardEvent.code, KeyboardEvent.key, key code).
NAMED_KEYS = {
    "Esc": ("Escape", "Escape", 27), "Enter": ("Enter", "Enter", 13), "Tab": ("Tab", "Tab", 9),
    "Space": ("Space", " ", 32), "Backspace": ("Backspace", "Backspace", 8),
    "Up": ("ArrowUp", "ArrowUp", 38), "Down": ("ArrowDown", "ArrowDown", 40),
    "Left": ("ArrowLeft", "ArrowLeft", 37), "Right": ("ArrowRight", "ArrowRight", 39),
    "Home": ("Home", "Home", 36), "End": ("End", "End", 35),
    "PgUp": ("PageUp", "PageUp", 33), "PgDn": ("PageDown", "PageDown", 34),
    "Del": ("Delete", "Delete", 46), "Ins": ("Insert", "Insert", 45),
    **{f"F{n}": (f"F{n}", f"F{n}", 111 + n) for n in range(1, 13)},
}
PUNCTUATION_KEYS = {".": ("Period", ".", 190)}
MODIFIER_KEYS = {"Alt": ("AltLeft", "Alt", 18, 1), "Ctrl": ("ControlLeft", "Control", 17, 2),
                 "Shift": ("ShiftLeft", "Shift", 16, 8)}


# What the DevTools server answers when the page it asked went away under the call: a navigation
# (after the leave question, for instance) was under way.
SERVER_ERROR = -32000


class NavigationUnderWay(RuntimeError):
    pass


def key_of(name):
    """(code, key, keyCode) of a key name, a letter, a digit or a full stop."""
    if name in NAMED_KEYS:
        return NAMED_KEYS[name]
    if name in PUNCTUATION_KEYS:
        return PUNCTUATION_KEYS[name]
    if len(name) == 1 and name.isalpha():
        return ("Key" + name.upper(), name.lower(), ord(name.upper()))
    if len(name) == 1 and name.isdigit():
        return ("Digit" + name, name, ord(name))
    raise ValueError(f"no key {name!r} in the test's table")


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class DevTools:
    """One page of a headless Chromium, spoken to over the DevTools protocol."""

    def __init__(self, profile):
        self.browser = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--disable-gpu",
             "--remote-debugging-port=0", "--remote-allow-origins=*", "--no-first-run",
             "--user-data-dir=" + str(profile), "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = Path(profile) / "DevToolsActivePort"
        deadline = time.monotonic() + 30
        while not port_file.exists() or not port_file.read_text().strip():
            if time.monotonic() > deadline or self.browser.poll() is not None:
                raise RuntimeError("Chromium did not start its DevTools server")
            time.sleep(0.1)
        port = int(port_file.read_text().split()[0])
        connection = http.client.HTTPConnection("127.0.0.1", port)
        connection.request("GET", "/json/list")
        pages = [t for t in json.loads(connection.getresponse().read()) if t["type"] == "page"]
        self.socket = websocket.create_connection(pages[0]["webSocketDebuggerUrl"])
        self.next_id = 0
        self.leave_questions = 0

    def call(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.next_id:
                if "error" in message and message["error"].get("code") == SERVER_ERROR:
                    raise NavigationUnderWay(f"{method}: {message['error']}")
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            if message.get("method") == "Page.javascriptDialogOpening":
                self.answer_dialog(message["params"])

    def answer_dialog(self, dialog):
        """Leaves the page when the browser asks whether to, as a user who says yes."""
        if dialog["type"] == "beforeunload":
            self.leave_questions += 1
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": "Page.handleJavaScriptDialog",
                                     "params": {"accept": True}}))

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, what, timeout=SETTLE_TIMEOUT_S):
        deadline = time.monotonic() + timeout
        while True:
            try:
                value = self.evaluate(expression)
            except NavigationUnderWay:
                value = None
            if value:
                return value
            if time.monotonic() > deadline:
                raise AssertionError(f"timed out waiting for {what}")
            time.sleep(0.02)

    def close(self):
        self.socket.close()
        self.browser.terminate()
        self.browser.wait()


class Page:
    def __init__(self, devtools, url):
        self.devtools = devtools
        self.url = url

    def open(self, query=""):
        # The page left behind keeps the mark until the new one replaces it.
        self.devtools.evaluate("window.korvelinLeft = true")
        self.devtools.call("Page.navigate", url=self.url + query)
        self.settle()

    def settle(self):
        """Until the program waits for a key with none left: the canvas is up to date."""
        self.devtools.wait_for(
            "window.korvelinLeft === undefined && typeof Module !== 'undefined' &&"
            " Module.korvelinPage !== undefined && Module.korvelinPage.settled()",
            "the program to wait for a key")

    def send(self, kind, code, key, key_code, modifiers, text=None):
        params = {"type": kind, "code": code, "key": key, "windowsVirtualKeyCode": key_code,
                  "modifiers": modifiers}
        if text is not None:
            params["text"] = text
        self.devtools.call("Input.dispatchKeyEvent", **params)

    def press(self, token):
        """One token of a key script: a key name, Alt+X, Ctrl+PgUp, or "text"."""
        if token.startswith('"'):
            for character in token[1:-1]:
                code, key, key_code = key_of(character)
                self.send("keyDown", code, character, key_code, 0, character)
                self.send("keyUp", code, character, key_code, 0)
            return
        *held, name = token.split("+")
        modifiers = 0
        for modifier in held:
            code, key, key_code, bit = MODIFIER_KEYS[modifier]
            modifiers |= bit
            self.send("rawKeyDown", code, key, key_code, modifiers)
        code, key, key_code = key_of(name)
        text = key if len(key) == 1 and not modifiers & 3 else None
        self.send("keyDown" if text else "rawKeyDown", code, key, key_code, modifiers, text)
        self.send("keyUp", code, key, key_code, modifiers)
        for modifier in reversed(held):
            code, key, key_code, bit = MODIFIER_KEYS[modifier]
            modifiers &= ~bit
            self.send("keyUp", code, key, key_code, modifiers)

    def type(self, script):
        for token in tokens(script):
            self.press(token)
            self.settle()

    def canvas(self):
        """The canvas as (width, height, RGB bytes)."""
        value = self.devtools.evaluate("Module.korvelinPage.pictureForTest()")
        return value["width"], value["height"], base64.b64decode(value["rgb"])

    def read_file(self, path):
        return base64.b64decode(self.devtools.evaluate(f"Module.korvelinPage.fileForTest({path!r})"))


def tokens(script):
    out, rest = [], script.strip()
    while rest:
        if rest.startswith('"'):
            end = rest.index('"', 1) + 1
        else:
            end = rest.find(" ") if " " in rest else len(rest)
        out.append(rest[:end])
        rest = rest[end:].strip()
    return out


def drive_picture(drive, directory, script, arguments):
    """What korvelin-drive shows for the same keys, as (width, height, RGB bytes)."""
    png = Path(directory) / "expected.png"
    subprocess.run([drive, "--keys", script, "--png", str(png), "--", *arguments],
                   cwd=directory, check=True, stdout=subprocess.DEVNULL, timeout=60)
    with Image.open(png) as image:
        rgb = image.convert("RGB")
        return rgb.width, rgb.height, rgb.tobytes()
    

def differing_dots(a, b):
    if a[:2] != b[:2]:
        return f"sizes {a[0]}x{a[1]} and {b[0]}x{b[1]}"
    count = sum(1 for i in range(0, len(a[2]), 3) if a[2][i:i + 3] != b[2][i:i + 3])
    return f"{count} dots differ"


def expect_same_picture(page, expected, what):
    """The canvas equals `expected` at some moment of a blink period."""
    deadline = time.monotonic() + MATCH_TIMEOUT_S
    while True:
        shown = page.canvas()
        if shown == expected:
            return
        if time.monotonic() > deadline:
            raise AssertionError(f"{what}: the canvas differs from korvelin-drive's picture: "
                                 f"{differing_dots(shown, expected)}")
        time.sleep(0.05)


def drive_c(page, directory):
    """The drive's C: gets the page's shipped fonts, as the page's C: holds them."""
    for name in page.devtools.evaluate("FS.readdir('/shipped').filter((n) => n[0] !== '.')"):
        (Path(directory) / name).write_bytes(page.read_file("/c/" + name))


PICTURE_CASES = [
    ("the first screen", "", ""),
    ("a table move", "", "Right Right Down End"),
    ("an edit", "", "Enter Space Right Space Down Space"),
    ("the save question", "", "Enter Space Esc"),
    ("a dialog", "", "F4"),
    ("-V from the query string", "?-V&VGA8X14.FNT", ""),
    ("a font from the command line", "?VGA8X8.FNT", "Down Down"),
]


def check_pictures(page, drive, work):
    for what, query, script in PICTURE_CASES:
        directory = tempfile.mkdtemp(dir=work)
        page.open(query)
        drive_c(page, directory)
        page.type(script)
        arguments = query[1:].split("&") if query else []
        expect_same_picture(page, drive_picture(drive, directory, script, arguments), what)
        print(f"ok: {what}")


def click_cell(page, column, row, clicks=1):
    """A click of the left button in the middle of a cell of the 80 x 25 screen."""
    box = page.devtools.evaluate(
        "(() => { const b = document.getElementById('screen').getBoundingClientRect();"
        " return {x: b.left, y: b.top, width: b.width, height: b.height}; })()")
    x = box["x"] + (column + 0.5) * box["width"] / 80
    y = box["y"] + (row + 0.5) * box["height"] / 25
    page.devtools.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
    for count in range(1, clicks + 1):
        for kind in ("mousePressed", "mouseReleased"):
            page.devtools.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                               buttons=1 if kind == "mousePressed" else 0, clickCount=count)
    page.settle()


# Clicks on the canvas do what korvelin-drive's mouse tokens do: code 65 of the table, then a
# pixel of the glyph editor.
def check_mouse(page, drive, work):
    directory = tempfile.mkdtemp(dir=work)
    page.open()
    drive_c(page, directory)
    click_cell(page, 4, 9)
    click_cell(page, 39, 6)
    expected = drive_picture(drive, directory, "Click(4,9) Click(39,6)", [])
    expect_same_picture(page, expected, "clicks in the table and the editor")
    print("ok: clicks in the table and the editor")


def open_font(page, path):
    """Chooses the file with "Open font" and waits for the editor on it."""
    page.open()
    document = page.devtools.call("DOM.getDocument")
    node = page.devtools.call("DOM.querySelector", nodeId=document["root"]["nodeId"],
                              selector="#open")
    page.devtools.evaluate("window.korvelinLeft = true")
    page.devtools.call("DOM.setFileInputFiles", files=[str(path)], nodeId=node["nodeId"])
    page.settle()
    if page.devtools.evaluate("location.search") != "?" + path.name:
        raise AssertionError(f"the page did not start on {path.name}")


def check_png_sheet(page, drive, work):
    """The web build reads PNG sheets as the native one does."""
    made = Path(tempfile.mkdtemp(dir=work))
    page.open()
    (made / "source.fnt").write_bytes(page.read_file("/c/VGA8X14.FNT"))
    subprocess.run([str(Path(drive).parent / "korvelin-font"), "convert", "source.fnt",
                    "sheet.png"], cwd=made, check=True, stdout=subprocess.DEVNULL, timeout=60)
    directory = Path(tempfile.mkdtemp(dir=work))
    shutil.copy(made / "sheet.png", directory)
    open_font(page, directory / "sheet.png")
    expect_same_picture(page, drive_picture(drive, directory, "", ["sheet.png"]), "a PNG sheet")
    print("ok: a PNG sheet loads")


def check_upload_and_download(page, drive, work):
    directory = Path(tempfile.mkdtemp(dir=work))
    font = bytes((code * 7 + row) & 0xFF for code in range(256) for row in range(14))
    upload = directory / "my-test-font.fnt"
    upload.write_bytes(font)
    open_font(page, upload)
    expected_dir = Path(tempfile.mkdtemp(dir=work))
    shutil.copy(upload, expected_dir)
    edit = "Enter Space Right Space F2"
    page.type(edit)
    expect_same_picture(page, drive_picture(drive, expected_dir, edit, ["my-test-font.fnt"]),
                        "an uploaded font, edited and saved")
    print("ok: an uploaded font loads")

    downloads = Path(tempfile.mkdtemp(dir=work))
    page.devtools.call("Browser.setDownloadBehavior", behavior="allow",
                       downloadPath=str(downloads))
    page.devtools.evaluate("document.getElementById('download').click()")
    deadline = time.monotonic() + SETTLE_TIMEOUT_S
    target = downloads / "my-test-font.fnt"
    while not target.exists() or any(downloads.glob("*.crdownload")):
        if time.monotonic() > deadline:
            raise AssertionError("the download did not arrive")
        time.sleep(0.05)
    saved = (expected_dir / "my-test-font.fnt").read_bytes()
    if target.read_bytes() != saved:
        raise AssertionError("the downloaded font differs from the one korvelin-drive saved")
    if saved == font:
        raise AssertionError("the edit did not reach the saved font")
    print("ok: a saved font downloads with the right bytes")


def check_leave_question(page):
    for what, script, questions in [("an unchanged font", "Right", 0),
                                    ("a modified font", "Enter Space", 1),
                                    ("a font saved after its change", "Enter Space F2 Enter", 0)]:
        page.open("?VGA8X16.FNT")
        page.type(script)
        before = page.devtools.leave_questions
        page.devtools.call("Page.navigate", url="about:blank")
        page.devtools.wait_for("location.href === 'about:blank'", "the page to be left")
        if page.devtools.leave_questions - before != questions:
            raise AssertionError(f"leaving the page with {what}: "
                                 f"{page.devtools.leave_questions - before} leave questions")
    print("ok: leaving the page with a modified font asks first")


# Esc pressed while a file of 24 MiB is scanned reaches the program between the scan's steps, as
# korvelin-drive's next step does: the dialog stays open and says that the scan was stopped. A
# page whose program kept the browser to itself until the scan ended would take Esc afterwards,
# and close the dialog.
def check_scan_stops(page, drive, work):
    directory = tempfile.mkdtemp(dir=work)
    page.open()
    drive_c(page, directory)
    block = random.Random(5).randbytes(1 << 20)
    (Path(directory) / "LATE.BIN").write_bytes(block * 24)
    page.devtools.evaluate(
        "(() => { const block = Uint8Array.from(atob('%s'), (c) => c.charCodeAt(0));"
        " const file = new Uint8Array(block.length * 24);"
        " for (let i = 0; i < 24; i++) file.set(block, i * block.length);"
        " FS.writeFile('/c/LATE.BIN', file); })()" % base64.b64encode(block).decode())
    page.type('F6 "LATE.BIN"')
    page.press("Enter")
    page.press("Esc")
    page.settle()
    expected = drive_picture(drive, directory, 'F6 "LATE.BIN" Enter Esc', [])
    expect_same_picture(page, expected, "Esc during the scan of a large file")
    print("ok: Esc during the scan of a large file")


def check_idle(page):
    page.open()
    before = page.devtools.evaluate("Module.korvelinPage.figures.draws")
    time.sleep(5)
    after = page.devtools.evaluate("Module.korvelinPage.figures.draws")
    if after != before:
        raise AssertionError(f"an idle page drew {after - before} areas in 5 s")
    print("ok: an idle page draws nothing for 5 s")


def print_figures(page, page_dir):
    for name in ("korvelin.wasm", "korvelin.js", "korvelin.data"):
        data = (Path(page_dir) / name).read_bytes()
        print(f"figure: {name} {len(data)} bytes, {len(gzip.compress(data, 9))} gzipped")
    page.devtools.call("Page.navigate", url="about:blank")
    starts = []
    for _ in range(5):
        page.open()
        starts.append(page.devtools.evaluate("Module.korvelinPage.figures.firstFrameAt"))
    print(f"figure: navigation to first frame {statistics.median(starts):.0f} ms"
          f" (median of {len(starts)})")
    page.devtools.evaluate("Module.korvelinPage.figures.keyCosts = []")
    page.type(" ".join(["Right"] * 40 + ["Enter"] + ["Space", "Right"] * 20))
    costs = page.devtools.evaluate("Module.korvelinPage.figures.keyCosts")
    print(f"figure: a key costs {statistics.median(costs):.2f} ms (median of {len(costs)})")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    page_dir, drive = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    work = tempfile.mkdtemp(prefix="korvelin-page-")
    port = free_port()
    server = subprocess.Popen(
        [sys.executable, "-m", "http.server", str(port), "--bind", "127.0.0.1",
         "--directory", page_dir], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    devtools = None
    try:
        devtools = DevTools(Path(work) / "profile")
        devtools.call("Page.enable")
        page = Page(devtools, f"http://127.0.0.1:{port}/index.html")
        check_pictures(page, drive, work)
        check_mouse(page, drive, work)
        check_upload_and_download(page, drive, work)
        check_leave_question(page)
        check_png_sheet(page, drive, work)
        check_scan_stops(page, drive, work)
        check_idle(page)
        print_figures(page, page_dir)
    finally:
        if devtools is not None:
            devtools.close()
        server.terminate()
        server.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
