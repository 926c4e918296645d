#!/usr/bin/python3
"""What the player gets from the real program in a window: the pictures a virtual display really shows while a card
is dragged in circles, the program's CPU while it does so and while it idles at a dealt table with its clock running,
and how its memory grows over new games.

It starts its own Xvfb (1280 x 800) with a window manager and the software renderer, plays a profile once, and measures
each program in its own rounds. The framebuffer is sampled every 2 ms; a picture is a change of it. The pointer moves
through XTest at 60 and at 125 moves a second, as a slow and a usual mouse do.

Other solitaire programs can be measured beside the game in the same sitting, as black boxes, when they are installed
(Debian's aisleriot and kpat: apt-get install aisleriot kpat): --peers sol,kpat.

    bench-display [--display :99] [--rounds 3] [--peers sol,kpat] [--program build/release/rendello]
                  [--baseline another/rendello ...] [--keep FOLDER]
"""

import argparse
import ctypes
import math
import mmap
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

SCREEN = (1280, 800)
DRAG_SECONDS = 10
IDLE_SECONDS = 30
NEW_GAMES = 20
SAMPLE_SECONDS = 0.002
CIRCLES_PER_SECOND = 1
RADIUS = 110


class Pointer:
    """Moves and presses the pointer through XTest, as a real mouse does."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtest = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.xtest.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                    ctypes.c_ulong]
        self.xtest.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.connection = self.x11.XOpenDisplay(display.encode())
        if not self.connection:
            raise SystemExit(f"cannot open the display {display}")
        # Xvfb draws the pointer into the framebuffer, where each move would count as a picture.
        fixes = ctypes.CDLL("libXfixes.so.3")
        fixes.XFixesHideCursor.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        fixes.XFixesHideCursor(self.connection, self.x11.XDefaultRootWindow(self.connection))
        self.x11.XFlush(self.connection)

    def move(self, x, y):
        self.xtest.XTestFakeMotionEvent(self.connection, -1, int(x), int(y), 0)
        self.x11.XFlush(self.connection)

    def button(self, isDown):
        self.xtest.XTestFakeButtonEvent(self.connection, 1, 1 if isDown else 0, 0)
        self.x11.XFlush(self.connection)

    def press_with_control(self, key):
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        codes = [self.x11.XKeysymToKeycode(self.connection, self.x11.XStringToKeysym(name))
                 for name in (b"Control_L", key.encode())]
        for code in codes:
            self.xtest.XTestFakeKeyEvent(self.connection, code, 1, 0)
        for code in reversed(codes):
            self.xtest.XTestFakeKeyEvent(self.connection, code, 0, 0)
        self.x11.XFlush(self.connection)

    def click(self, x, y, pause=0.05):
        self.move(x, y)
        time.sleep(pause)
        self.button(True)
        time.sleep(pause)
        self.button(False)

    def drag_in_circles(self, start, centre, moves_per_second, seconds):
        """Carries what lies under `start` to a circle around `centre` and round it; returns the circling's span."""
        self.move(*start)
        time.sleep(0.1)
        self.button(True)
        first = (centre[0] + RADIUS, centre[1])
        for step in range(1, 21):
            self.move(start[0] + (first[0] - start[0]) * step / 20, start[1] + (first[1] - start[1]) * step / 20)
            time.sleep(0.01)
        began = time.monotonic()
        tick = 0
        while True:
            due = began + tick / moves_per_second
            if due - began >= seconds:
                break
            time.sleep(max(0.0, due - time.monotonic()))
            angle = 2 * math.pi * CIRCLES_PER_SECOND * (due - began)
            self.move(centre[0] + RADIUS * math.cos(angle), centre[1] + RADIUS * math.sin(angle))
            tick += 1
        ended = time.monotonic()
        self.move(*start)
        time.sleep(0.05)
        self.button(False)
        return began, ended


class Sampler(threading.Thread):
    """Reads the framebuffer every 2 ms and notes when it changed. Two changes in successive samples are one picture
    caught while it was being written."""

    def __init__(self, framebuffer):
        super().__init__(daemon=True)
        file = open(framebuffer, "rb")
        self.screen = mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ)
        self.changes = []
        self.isRunning = True

    def run(self):
        previous = self.screen[:]
        wasChanging = False
        next_sample = time.monotonic()
        while self.isRunning:
            next_sample += SAMPLE_SECONDS
            time.sleep(max(0.0, next_sample - time.monotonic()))
            now = time.monotonic()
            current = self.screen[:]
            isChanging = current != previous
            if isChanging and not wasChanging:
                self.changes.append(now)
            wasChanging = isChanging
            previous = current

    def pictures_between(self, began, ended):
        shown = [moment for moment in self.changes if began <= moment < ended]
        gaps = [b - a for a, b in zip(shown, shown[1:])]
        return len(shown), max(gaps, default=0)


def cpu_seconds(pid):
    """The user and system time of the whole process, threads that have ended included."""
    with open(f"/proc/{pid}/stat") as file:
        fields = file.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def pss_mib(pid):
    """The process's proportional share of its memory, without the pages of files: a library's share changes with
    every other program that maps it, and none of it grows with games."""
    sizes = {}
    with open(f"/proc/{pid}/smaps_rollup") as file:
        for line in file:
            name, _, rest = line.partition(":")
            if rest.strip().endswith("kB"):
                sizes[name] = int(rest.split()[0])
    return (sizes["Pss"] - sizes.get("Pss_File", 0)) / 1024


class Program:
    """One program under test: how to start it, where its card lies, how to deal anew."""

    def __init__(self, name, command, card, centre, env=None, prepare=None, start_clock=None, new_game=None,
                 open_table=None):
        self.name = name
        self.command = command
        self.card = card
        self.centre = centre
        self.env = env or {}
        self.prepare = prepare
        self.start_clock = start_clock
        self.new_game = new_game
        self.open_table = open_table
        self.process = None
        self.steps = []

    def launch(self, display, home):
        env = dict(os.environ, DISPLAY=display, HOME=home, XDG_RUNTIME_DIR=home, QT_QUICK_BACKEND="software",
                   LIBGL_ALWAYS_SOFTWARE="1", NO_AT_BRIDGE="1", GTK_A11Y="none", **self.env)
        self.steps = []
        self.process = subprocess.Popen(self.command(home), env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, start_new_session=True)
        threading.Thread(target=self._read_steps, daemon=True).start()

    def _read_steps(self):
        # "rendello.frames: step 16667 us at 5012345678 us": the game writes its steps a few at a time, each with its
        # moment on the monotonic clock. Earlier builds wrote each step as they took it, with no moment.
        for line in self.process.stderr:
            if b"rendello.frames: step" in line:
                words = line.split()
                self.steps.append(int(words[words.index(b"at") + 1]) / 1e6 if b"at" in words else time.monotonic())

    def steps_between(self, began, ended):
        return sum(began <= moment < ended for moment in self.steps)

    def stop(self):
        if self.process and self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()


def rendello(binary, name="rendello"):
    def prepare(pointer, wait):
        # The welcome, the look, the gift, the menus, a few tables and the tips that the first ones show.
        for x, y, pause in [(804, 567, 4), (639, 545, 4), (640, 425, 6), (640, 537, 3), (640, 505, 7),
                            (640, 511, 3), (237, 660, 2), (757, 458, 6), (640, 511, 3), (237, 660, 2),
                            (757, 458, 6), (640, 511, 3)]:
            pointer.click(x, y)
            wait(pause)

    def open_table(pointer, wait):
        for x, y, pause in [(640, 537, 3), (640, 505, 7), (640, 511, 2)]:
            pointer.click(x, y)
            wait(pause)

    def new_game(pointer, wait):
        pointer.click(237, 660)
        wait(1)
        pointer.click(757, 458)
        wait(2.5)

    return Program(name, lambda home: [binary, "--data-dir", home + "/data"], card=(433, 250),
                   centre=(640, 470), env={"QT_LOGGING_RULES": "rendello.frames.debug=true"}, prepare=prepare,
                   open_table=open_table, new_game=new_game)


def sol():
    def new_game(pointer, wait):
        pointer.press_with_control("n")
        wait(2.5)

    return Program("sol", lambda home: ["dbus-run-session", "--", "/usr/games/sol", "klondike"], card=(296, 420),
                   centre=(640, 520), start_clock=lambda pointer, wait: pointer.click(296, 252), new_game=new_game)


def kpat():
    def new_game(pointer, wait):
        pointer.press_with_control("n")
        wait(2.5)

    return Program("kpat", lambda home: ["dbus-run-session", "--", "/usr/games/kpat", "--gametype", "klondike"],
                   # The seventh pile's top card, which a deal never leaves empty.
                   card=(928, 540), centre=(640, 520), start_clock=lambda pointer, wait: pointer.click(351, 260),
                   new_game=new_game)


def measure(program, display, framebuffer, pointer, home, log):
    figures = {}
    program.launch(display, home)
    time.sleep(8)
    if program.open_table:
        program.open_table(pointer, time.sleep)
    if program.start_clock:
        program.start_clock(pointer, time.sleep)
    time.sleep(2)
    subprocess.run(["xwd", "-root", "-silent", "-out", f"{log}/{program.name}-table.xwd"], check=False,
                   env=dict(os.environ, DISPLAY=display))
    pid = program.process.pid
    # dbus-run-session is the leader; the program is its child.
    children = subprocess.run(["pgrep", "-P", str(pid)], capture_output=True, text=True).stdout.split()
    measured = next((int(c) for c in children if "dbus-daemon" not in open(f"/proc/{c}/cmdline").read()), pid)
    sampler = Sampler(framebuffer)
    sampler.start()
    for rate in (125, 60):
        before = cpu_seconds(measured)
        began, ended = pointer.drag_in_circles(program.card, program.centre, rate, DRAG_SECONDS)
        cpu = cpu_seconds(measured) - before
        shown, longest = sampler.pictures_between(began, ended)
        seconds = ended - began
        # The game writes the steps out once the frames rest.
        time.sleep(2)
        figures[f"drag{rate}"] = {
            "pictures_per_second": shown / seconds,
            "steps_per_second": program.steps_between(began, ended) / seconds,
            "cpu_percent": 100 * cpu / seconds,
            "ms_per_picture": 1000 * cpu / shown if shown else float("nan"),
            "longest_gap_ms": 1000 * longest,
        }
    sampler.isRunning = False
    pointer.move(SCREEN[0] - 5, SCREEN[1] - 5)
    time.sleep(3)
    before = cpu_seconds(measured)
    time.sleep(IDLE_SECONDS)
    figures["idle_percent"] = 100 * (cpu_seconds(measured) - before) / IDLE_SECONDS
    first = pss_mib(measured)
    for _ in range(NEW_GAMES):
        program.new_game(pointer, time.sleep)
    time.sleep(3)
    figures["growth_mib"] = pss_mib(measured) - first
    program.stop()
    return figures


def spread(values):
    values = sorted(values)
    return f"{values[0]:.2f} / {statistics.median(values):.2f} / {values[-1]:.2f}"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--display", default=":99")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--peers", default="", help="comma-separated: sol, kpat")
    parser.add_argument("--program", default=os.path.join(here, "rendello"))
    parser.add_argument("--baseline", action="append", default=[],
                        help="another build of the game to measure beside it, such as the last release; may be repeated")
    parser.add_argument("--keep", help="a folder for the screenshots of the tables, to check the positions")
    options = parser.parse_args()

    programs = [rendello(os.path.abspath(path), "baseline" if index == 0 else f"baseline {index + 1}")
                for index, path in enumerate(options.baseline)]
    programs += [rendello(os.path.abspath(options.program))] if options.program != "none" else []
    programs += [{"sol": sol, "kpat": kpat}[name]() for name in options.peers.split(",") if name]
    work = tempfile.mkdtemp(prefix="bench-display-")
    log = options.keep or work
    os.makedirs(log, exist_ok=True)
    server = subprocess.Popen(["Xvfb", options.display, "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24", "-fbdir", work,
                               "-nolisten", "tcp"], stderr=subprocess.DEVNULL)
    time.sleep(1.5)
    display_env = dict(os.environ, DISPLAY=options.display)
    manager = subprocess.Popen(["openbox"], env=display_env, stderr=subprocess.DEVNULL)
    time.sleep(1)
    try:
        pointer = Pointer(options.display)
        framebuffer = os.path.join(work, "Xvfb_screen0")
        homes = {}
        for program in programs:
            homes[program.name] = os.path.join(work, program.name + "-profile")
            os.makedirs(homes[program.name] + "/data")
            if program.prepare:
                program.launch(options.display, homes[program.name])
                time.sleep(8)
                program.prepare(pointer, time.sleep)
                program.stop()
        results = {program.name: [] for program in programs}
        for round_number in range(options.rounds):
            for program in programs:
                home = os.path.join(work, f"{program.name}-{round_number}")
                shutil.copytree(homes[program.name], home, symlinks=True)
                figures = measure(program, options.display, framebuffer, pointer, home, log)
                print(program.name, round_number, figures, flush=True)
                results[program.name].append(figures)
        print()
        print("| min / median / max | " + " | ".join(results) + " |")
        print("|---|" + "---|" * len(results))
        rows = [(f"pictures shown per second, drag at {rate} moves/s", f"drag{rate}", "pictures_per_second")
                for rate in (125, 60)]
        rows += [(f"engine steps per second, drag at {rate} moves/s", f"drag{rate}", "steps_per_second")
                 for rate in (125, 60)]
        rows += [(f"program CPU in the drag at {rate} moves/s, %", f"drag{rate}", "cpu_percent") for rate in (125, 60)]
        rows += [(f"CPU per shown picture at {rate} moves/s, ms", f"drag{rate}", "ms_per_picture")
                 for rate in (125, 60)]
        rows += [(f"longest gap between pictures at {rate} moves/s, ms", f"drag{rate}", "longest_gap_ms")
                 for rate in (125, 60)]
        for title, key, field in rows:
            print(f"| {title} | " + " | ".join(spread([r[key][field] for r in results[name]]) for name in results) +
                  " |")
        print(f"| idle at a dealt table, {IDLE_SECONDS} s, % of a core | " +
              " | ".join(spread([r["idle_percent"] for r in results[name]]) for name in results) + " |")
        print(f"| memory (PSS) growth over {NEW_GAMES} new games, MiB | " +
              " | ".join(spread([r["growth_mib"] for r in results[name]]) for name in results) + " |")
    finally:
        for program in programs:
            program.stop()
        manager.terminate()
        server.terminate()
        manager.wait()
        server.wait()
        if not options.keep:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
