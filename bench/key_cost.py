#!/usr/bin/env python3
"""What one key costs the window, beside what it costs an X terminal, measured in one run.

usage: key_cost.py [--keys N] [--gap MS] [--only KIND] [KORVELIN ...]

Starts Xvfb (1280 x 1024), each KORVELIN given (build/release/korvelin by default; LABEL=PATH
names one) in an empty directory of its own, and `xterm -e cat` as the reference. Keys go to the
window with the keyboard focus through the X server's XTEST extension, from this process (no
process is started per key), one key at a time with GAP milliseconds (40) after each. Three kinds
of key, N of each (200) for every program: a move in the character table (Right), a Space in the
glyph editor and a letter typed into the sample text; the terminal gets letters, which its line
discipline echoes and it draws. The programs take their keys in turns of 40 of a kind, so that a
change of the machine's load falls on all of them alike.

A key's cost is the CPU time the program (the terminal and cat together) spent from just before
the key was sent to the end of its gap, from the scheduler's count of nanoseconds on a processor
(/proc/PID/task/*/schedstat); the median over the keys of a kind is printed, with the mean, and
the ratio to the terminal's median. Writes per key counts the program's write system calls
(/proc/PID/io), which is how a picture reaches the X server: one flush per picture sent; waits
per key counts its voluntary context switches, each a wait (for an event, for the X server's
answer) that ended.
"""
import argparse
import ctypes
import ctypes.util
import os
import statistics
import subprocess
import sys
import tempfile
import time

KEYS_PER_TURN = 40
REVERT_TO_PARENT = 2
CURRENT_TIME = 0
IS_VIEWABLE = 2
ANY_PROPERTY_TYPE = 0
LETTERS = "abcdefghijklmnopqrstuvwxyz"


class WindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
        ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
        ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong), ("class_", ctypes.c_int),
        ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
        ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
        ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
        ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
        ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
        ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
        ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p),
    ]


class Display:
    """The few Xlib and XTEST calls the benchmark needs, through ctypes."""

    def __init__(self, name):
        x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                   ctypes.POINTER(ctypes.c_uint)]
        x11.XFree.argtypes = [ctypes.c_void_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
            ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ubyte))]
        x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                             ctypes.POINTER(WindowAttributes)]
        x11.XStringToKeysym.restype = ctypes.c_ulong
        x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                       ctypes.c_ulong]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        xtst.XTestQueryExtension.argtypes = [ctypes.c_void_p] + [ctypes.POINTER(ctypes.c_int)] * 4
        xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                           ctypes.c_ulong]
        self.x11, self.xtst = x11, xtst
        self.display = x11.XOpenDisplay(name.encode())
        if not self.display:
            sys.exit(f"key_cost.py: cannot open the display {name}")
        numbers = [ctypes.c_int() for _ in range(4)]
        if not xtst.XTestQueryExtension(self.display, *[ctypes.byref(n) for n in numbers]):
            sys.exit("key_cost.py: the X server has no XTEST extension")
        self.root = x11.XDefaultRootWindow(self.display)
        self.pid_atom = x11.XInternAtom(self.display, b"_NET_WM_PID", 0)

    def top_windows(self):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        self.x11.XQueryTree(self.display, self.root, ctypes.byref(root), ctypes.byref(parent),
                            ctypes.byref(children), ctypes.byref(count))
        windows = [children[i] for i in range(count.value)]
        if children:
            self.x11.XFree(children)
        return windows

    def window_pid(self, window):
        kind, size = ctypes.c_ulong(), ctypes.c_int()
        items, after = ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.POINTER(ctypes.c_ubyte)()
        self.x11.XGetWindowProperty(self.display, window, self.pid_atom, 0, 1, 0,
                                    ANY_PROPERTY_TYPE, ctypes.byref(kind), ctypes.byref(size),
                                    ctypes.byref(items), ctypes.byref(after), ctypes.byref(data))
        pid = None
        if data:
            if items.value == 1 and size.value == 32:
                pid = ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0]
            self.x11.XFree(data)
        return pid

    def viewable(self, window):
        attributes = WindowAttributes()
        if not self.x11.XGetWindowAttributes(self.display, window, ctypes.byref(attributes)):
            return False
        return attributes.map_state == IS_VIEWABLE

    def window_of(self, pid, timeout=20.0):
        """The mapped top-level window that the process `pid` put on the screen."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for window in self.top_windows():
                if self.window_pid(window) == pid and self.viewable(window):
                    return window
            time.sleep(0.05)
        sys.exit(f"key_cost.py: process {pid} showed no window")

    def focus(self, window):
        self.x11.XSetInputFocus(self.display, window, REVERT_TO_PARENT, CURRENT_TIME)
        self.x11.XSync(self.display, 0)

    def keycode(self, name):
        code = self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(name.encode()))
        if code == 0:
            sys.exit(f"key_cost.py: no key for {name}")
        return code

    def press(self, *names):
        """Presses the keys in order and releases them in reverse: ("Alt_L", "1") is Alt+1."""
        codes = [self.keycode(name) for name in names]
        for code in codes:
            self.xtst.XTestFakeKeyEvent(self.display, code, 1, CURRENT_TIME)
        for code in reversed(codes):
            self.xtst.XTestFakeKeyEvent(self.display, code, 0, CURRENT_TIME)
        self.x11.XSync(self.display, 0)


def descendants(pid):
    """`pid` and every process below it."""
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    parent = int(stat.read().rsplit(")", 1)[1].split()[1])
            except OSError:
                continue
            children.setdefault(parent, []).append(int(entry))
    found, waiting = [], [pid]
    while waiting:
        p = waiting.pop()
        found.append(p)
        waiting.extend(children.get(p, []))
    return found


def cpu_ns(pids):
    total = 0
    for pid in pids:
        tasks = f"/proc/{pid}/task"
        for task in os.listdir(tasks):
            with open(f"{tasks}/{task}/schedstat") as schedstat:
                total += int(schedstat.read().split()[0])
    return total


def writes(pids):
    total = 0
    for pid in pids:
        with open(f"/proc/{pid}/io") as io:
            for line in io:
                if line.startswith("syscw:"):
                    total += int(line.split()[1])
    return total


def sleeps(pids):
    """The voluntary context switches of every thread: each a wait that ended."""
    total = 0
    for pid in pids:
        tasks = f"/proc/{pid}/task"
        for task in os.listdir(tasks):
            with open(f"{tasks}/{task}/status") as status:
                for line in status:
                    if line.startswith("voluntary_ctxt_switches:"):
                        total += int(line.split()[1])
    return total


class Program:
    """A program on the display, the keys of each kind it is measured on, and its figures."""

    def __init__(self, label, command, directory, display, kinds):
        self.label = label
        self.process = subprocess.Popen(command, cwd=directory, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = display.window_of(self.process.pid)
        self.kinds = kinds
        self.costs = {kind: [] for kind in kinds}
        self.writes = {kind: 0 for kind in kinds}
        self.sleeps = {kind: 0 for kind in kinds}
        self.pids = [self.process.pid]

    def stop(self):
        self.process.kill()
        self.process.wait()


def start_programs(programs, named, work, display, kinds, script):
    """Starts each KORVELIN named (PATH or LABEL=PATH) in an empty directory of its own under
    `work`, adding it to `programs` as it starts, so that the caller stops every one started when
    a later one cannot be."""
    for index, entry in enumerate(named):
        label, _, path = entry.rpartition("=")
        path = os.path.realpath(path)
        if not os.access(path, os.X_OK):
            sys.exit(f"{script}: no executable at {path}")
        directory = os.path.join(work, f"c{index}")
        os.mkdir(directory)
        programs.append(Program(label or path, [path], directory, display, kinds))


def editor_kinds():
    """Each kind: the keys that bring its panel forward, and the key of the n-th press."""
    return {
        "table move": (("Alt_L", "1"), lambda n: ("Right",)),
        "editor Space": (("Alt_L", "2"), lambda n: ("space",)),
        "typed letter": (("Alt_L", "3"), lambda n: (LETTERS[n % len(LETTERS)],)),
    }


def terminal_kinds():
    # A new line now and then keeps the terminal's line short; cat writes it back, unmeasured.
    return {"typed letter": (("Return",), lambda n: (LETTERS[n % len(LETTERS)],))}


def measure_turn(display, program, kind, count, gap, pressed):
    setup, key = program.kinds[kind]
    display.focus(program.window)
    display.press(*setup)
    time.sleep(0.3)
    written = writes(program.pids)
    slept = sleeps(program.pids)
    for _ in range(count):
        before = cpu_ns(program.pids)
        display.press(*key(pressed))
        pressed += 1
        time.sleep(gap)
        program.costs[kind].append((cpu_ns(program.pids) - before) / 1000)
    program.writes[kind] += writes(program.pids) - written
    program.sleeps[kind] += sleeps(program.pids) - slept
    return pressed


def start_xvfb(work):
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], pass_fds=[write_end],
                            stderr=open(os.path.join(work, "xvfb.log"), "w"))
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            sys.exit("key_cost.py: Xvfb did not start")
        number += chunk
    os.close(read_end)
    return xvfb, ":" + number.decode().strip()


def report(programs, terminal, kinds):
    reference = statistics.median(terminal.costs["typed letter"])
    print(f"{'':28} {'median µs':>10} {'mean µs':>9} {'writes':>7} {'waits':>6} {'× xterm':>8}")
    for kind in kinds:
        for program in programs:
            costs = program.costs[kind]
            median = statistics.median(costs)
            print(f"{program.label + ', ' + kind:28} {median:10.0f} {statistics.mean(costs):9.0f}"
                  f" {program.writes[kind] / len(costs):7.2f}"
                  f" {program.sleeps[kind] / len(costs):6.2f} {median / reference:8.2f}")
    costs = terminal.costs["typed letter"]
    print(f"{'xterm + cat, typed letter':28} {reference:10.0f} {statistics.mean(costs):9.0f}"
          f" {terminal.writes['typed letter'] / len(costs):7.2f}"
          f" {terminal.sleeps['typed letter'] / len(costs):6.2f} {1:8.2f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--keys", type=int, default=200, help="keys of each kind (200)")
    parser.add_argument("--gap", type=float, default=40, help="milliseconds after a key (40)")
    parser.add_argument("--only", choices=["table", "editor", "typed"],
                        help="measure one kind of key alone (for a profile of it)")
    parser.add_argument("programs", nargs="*", metavar="KORVELIN")
    options = parser.parse_args()
    here = os.path.dirname(os.path.abspath(__file__))
    named = options.programs or [os.path.join(here, "..", "build", "release", "korvelin")]

    with tempfile.TemporaryDirectory() as work:
        xvfb, name = start_xvfb(work)
        os.environ["DISPLAY"] = name
        programs = []
        terminal = None
        try:
            display = Display(name)
            start_programs(programs, named, work, display, editor_kinds(), "key_cost.py")
            terminal = Program("xterm", ["xterm", "-e", "cat"], work, display, terminal_kinds())
            time.sleep(1.0)
            terminal.pids = descendants(terminal.process.pid)
            kinds = [kind for kind in editor_kinds() if options.only in (None, kind.split()[0])]
            pressed = 0
            for start in range(0, options.keys, KEYS_PER_TURN):
                count = min(KEYS_PER_TURN, options.keys - start)
                for kind in kinds:
                    for program in programs:
                        pressed = measure_turn(display, program, kind, count, options.gap / 1000,
                                               pressed)
                pressed = measure_turn(display, terminal, "typed letter", count,
                                       options.gap / 1000, pressed)
            load = os.getloadavg()
            print(f"{options.keys} keys of each kind, {options.gap:.0f} ms apart; "
                  f"load average {load[0]:.1f} {load[1]:.1f} {load[2]:.1f} on {os.cpu_count()} "
                  f"processors")
            report(programs, terminal, kinds)
        finally:
            for program in programs + ([terminal] if terminal else []):
                program.stop()
            xvfb.kill()
            xvfb.wait()


if __name__ == "__main__":
    main()
