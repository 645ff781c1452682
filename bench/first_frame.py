#!/usr/bin/env python3
"""Starts a program on the X display and tells when its first frame reached the screen.

usage: first_frame.py [--watch SECONDS] PROGRAM [ARGS...]

The X server's Damage extension reports every drawing into the root window and the windows on
it. The first frame is the first drawing that puts anything but black on the screen; the time is
counted from just before the program is started. Then it keeps watching for --watch seconds (1 by
default) and counts the drawings that cover the whole window again, as a second full draw at the
start would. Prints "first_frame_ms N", "full_draws N" and "pid N", and leaves the program
running; the exit status is 1 if no frame came within 10 seconds.
"""
import ctypes
import ctypes.util
import os
import select
import subprocess
import sys
import time

Z_PIXMAP = 2
ALL_PLANES = ctypes.c_ulong(-1).value
DAMAGE_REPORT_RAW_RECTANGLES = 0
DAMAGE_NOTIFY = 0
NO_FRAME_AFTER = 10.0


class DamageNotify(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("drawable", ctypes.c_ulong),
        ("damage", ctypes.c_ulong),
        ("level", ctypes.c_int),
        ("more", ctypes.c_int),
        ("timestamp", ctypes.c_ulong),
        ("x", ctypes.c_short),
        ("y", ctypes.c_short),
        ("width", ctypes.c_ushort),
        ("height", ctypes.c_ushort),
    ]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("damage", DamageNotify), ("pad", ctypes.c_long * 24)]


class Image(ctypes.Structure):
    """The leading fields of Xlib's XImage, up to the ones read here."""
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.POINTER(ctypes.c_uint8)),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
    ]


def load_x():
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    damage = ctypes.CDLL(ctypes.util.find_library("Xdamage") or "libXdamage.so.1")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x11.XPending.argtypes = [ctypes.c_void_p]
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XGetImage.restype = ctypes.POINTER(Image)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                              ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XDestroyImage.argtypes = [ctypes.POINTER(Image)]
    damage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                             ctypes.POINTER(ctypes.c_int)]
    damage.XDamageCreate.restype = ctypes.c_ulong
    damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
    return x11, damage


def shows_colour(x11, display, root, area):
    """Whether the damaged rectangle holds any pixel that is not black."""
    image = x11.XGetImage(display, root, area.x, area.y, area.width, area.height, ALL_PLANES,
                          Z_PIXMAP)
    if not image:
        return False
    img = image.contents
    length = img.bytes_per_line * img.height
    data = ctypes.string_at(img.data, length)
    x11.XDestroyImage(image)
    return data.count(0) != length


def main():
    args = sys.argv[1:]
    watch = 1.0
    if len(args) >= 2 and args[0] == "--watch":
        watch = float(args[1])
        args = args[2:]
    if not args:
        print(__doc__, file=sys.stderr)
        return 2
    x11, damage = load_x()
    display = x11.XOpenDisplay(None)
    if not display:
        print("first_frame.py: cannot open the display", file=sys.stderr)
        return 2
    event_base, error_base = ctypes.c_int(), ctypes.c_int()
    if not damage.XDamageQueryExtension(display, ctypes.byref(event_base), ctypes.byref(error_base)):
        print("first_frame.py: the X server has no Damage extension", file=sys.stderr)
        return 2
    root = x11.XDefaultRootWindow(display)
    damage.XDamageCreate(display, root, DAMAGE_REPORT_RAW_RECTANGLES)
    x11.XSync(display, 0)
    fd = x11.XConnectionNumber(display)

    started = time.monotonic()
    program = subprocess.Popen(args, stdin=subprocess.DEVNULL)
    first_frame = None
    frame_size = None
    full_draws = 0
    event = Event()
    deadline = started + NO_FRAME_AFTER
    while time.monotonic() < deadline:
        if not x11.XPending(display):
            select.select([fd], [], [], max(0.0, deadline - time.monotonic()))
            continue
        x11.XNextEvent(display, ctypes.byref(event))
        if event.type != event_base.value + DAMAGE_NOTIFY:
            continue
        area = event.damage
        now = time.monotonic()
        if first_frame is None:
            if shows_colour(x11, display, root, area):
                first_frame = (now - started) * 1000
                frame_size = (area.width, area.height)
                full_draws = 1
                deadline = now + watch
        elif (area.width, area.height) == frame_size:
            full_draws += 1
    if first_frame is None:
        print("first_frame.py: no frame within 10 seconds", file=sys.stderr)
        return 1
    print(f"first_frame_ms {first_frame:.1f}")
    print(f"full_draws {full_draws}")
    print(f"pid {program.pid}")
    sys.stdout.flush()
    os._exit(0)


if __name__ == "__main__":
    sys.exit(main())
