#!/usr/bin/env python3
"""What the window pays to wake up for what gives the program nothing, measured in one run.

usage: wake_cost.py [--times N] [KORVELIN ...]

Starts Xvfb and each KORVELIN given (build/release/korvelin by default; LABEL=PATH names one) in
an empty directory of its own, in the character table, and measures two things N times (120)
each, in turns of 30 so that a change of the machine's load falls on all programs alike:

- a wake-up for nothing: another client changes a property of the window, which the X server
  tells the window about (as it does after every key press, for SDL's own _NET_WM_USER_TIME), and
  no event of SDL's comes of it; 20 ms after each;
- a table move held as a typist holds a key: the press, and the release 25 ms after it, which
  reaches the window on its own, when it has gone back to sleep after the press; 25 ms after it.

Each figure is the program's CPU time from just before to the end of its gap, from the
scheduler's count (/proc/PID/task/*/schedstat); the median is printed with the mean and the
waits (voluntary context switches) per measurement.
"""
import argparse
import ctypes
import os
import statistics
import tempfile
import time

import key_cost

TURN = 30
CARDINAL = 6
PROP_MODE_REPLACE = 0


class Figures:
    def __init__(self):
        self.costs = []
        self.sleeps = 0

    def line(self, label):
        return (f"{label:36} {statistics.median(self.costs):10.0f} "
                f"{statistics.mean(self.costs):9.0f} {self.sleeps / len(self.costs):6.2f}")


def measure(program, figures, count, one):
    slept = key_cost.sleeps(program.pids)
    for _ in range(count):
        before = key_cost.cpu_ns(program.pids)
        one()
        figures.costs.append((key_cost.cpu_ns(program.pids) - before) / 1000)
    figures.sleeps += key_cost.sleeps(program.pids) - slept


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--times", type=int, default=120, help="measurements of each kind (120)")
    parser.add_argument("programs", nargs="*", metavar="KORVELIN")
    options = parser.parse_args()
    here = os.path.dirname(os.path.abspath(__file__))
    named = options.programs or [os.path.join(here, "..", "build", "release", "korvelin")]

    with tempfile.TemporaryDirectory() as work:
        xvfb, name = key_cost.start_xvfb(work)
        os.environ["DISPLAY"] = name
        programs = []
        try:
            display = key_cost.Display(name)
            x11 = display.x11
            x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                            ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                            ctypes.c_char_p, ctypes.c_int]
            probe = x11.XInternAtom(display.display, b"KORVELIN_WAKE_PROBE", 0)
            right = display.keycode("Right")
            key_cost.start_programs(programs, named, work, display, {}, "wake_cost.py")
            for program in programs:
                program.nothing = Figures()
                program.held = Figures()

            def change_property(window):
                x11.XChangeProperty(display.display, window, probe, CARDINAL, 32,
                                    PROP_MODE_REPLACE, b"\1\0\0\0", 1)
                x11.XSync(display.display, 0)
                time.sleep(0.02)

            def held_key():
                display.xtst.XTestFakeKeyEvent(display.display, right, 1, 0)
                x11.XSync(display.display, 0)
                time.sleep(0.025)
                display.xtst.XTestFakeKeyEvent(display.display, right, 0, 0)
                x11.XSync(display.display, 0)
                time.sleep(0.025)

            for program in programs:
                display.focus(program.window)
                display.press("Alt_L", "1")
            time.sleep(0.5)
            for start in range(0, options.times, TURN):
                count = min(TURN, options.times - start)
                for program in programs:
                    display.focus(program.window)
                    time.sleep(0.2)
                    measure(program, program.nothing, count,
                            lambda: change_property(program.window))
                    measure(program, program.held, count, held_key)
            load = os.getloadavg()
            print(f"{options.times} of each; load average {load[0]:.1f} {load[1]:.1f} "
                  f"{load[2]:.1f} on {os.cpu_count()} processors")
            print(f"{'':36} {'median µs':>10} {'mean µs':>9} {'waits':>6}")
            for program in programs:
                print(program.nothing.line(program.label + ", wake-up for nothing"))
            for program in programs:
                print(program.held.line(program.label + ", table move held 25 ms"))
        finally:
            for program in programs:
                program.stop()
            xvfb.kill()
            xvfb.wait()


if __name__ == "__main__":
    main()
