#!/usr/bin/env python3
"""Whole-process figures of the game in a real window under Xvfb, beside a bare SDL2 program.

  bench/window-bench.py [--build DIR] [--runs N] [--display :N] [--play SECONDS] [--idle SECONDS]

Start-up: the game (`--seconds 0 --log`: the menu, one frame, exit) and the floor program
(build/bench/sdl-floor) are launched in turn, N times each. For each run it takes the time from
launch to the first presented frame (both log the monotonic clock when it is shown) and the peak
resident memory of the process (wait4's ru_maxrss), and prints the medians and ranges.

--idle S runs the menu for S seconds and reports the share of one core it used.
--play S plays in the window for S seconds with the scripted player and reports the peak memory
at the end (the 15-minute figure is --play 900): the game scene in --category N (default 2: the
number bubbles, the busiest scene), or with --category menu from the menu as a child starts,
through the level screen, the games and the other screens (the internet probe loads the HTTP
library then).

Without --display the script starts its own Xvfb (1024x768x24) on a free display and stops it
at the end. Needs the xvfb package.
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

PRESENTED = re.compile(rb"first frame presented at (\d+) ns")


def start_xvfb():
    if not shutil.which("Xvfb"):
        sys.exit("window-bench: Xvfb is missing (apt-get install xvfb)")
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as f:
        number = f.readline().strip()
    if not number:
        xvfb.kill()
        sys.exit("window-bench: Xvfb did not start")
    return xvfb, ":" + number


def run(argv, env, timeout):
    """Runs one process; returns (ms from launch to first frame or None, peak MiB, cpu s, wall s,
    exit status, output)."""
    out = tempfile.TemporaryFile()
    start = time.monotonic_ns()
    proc = subprocess.Popen(argv, env=env, stdout=out, stderr=subprocess.STDOUT,
                            stdin=subprocess.DEVNULL)
    deadline = time.monotonic() + timeout
    while True:
        pid, status, usage = os.wait4(proc.pid, os.WNOHANG)
        if pid:
            break
        if time.monotonic() > deadline:
            proc.kill()
            pid, status, usage = os.wait4(proc.pid, 0)
            break
        time.sleep(0.002)
    wall = (time.monotonic_ns() - start) / 1e9
    proc.returncode = os.waitstatus_to_exitcode(status)
    out.seek(0)
    text = out.read()
    m = PRESENTED.search(text)
    first = (int(m.group(1)) - start) / 1e6 if m else None
    return first, usage.ru_maxrss / 1024.0, usage.ru_utime + usage.ru_stime, wall, \
        proc.returncode, text


def summary(values, unit):
    values = sorted(values)
    return "median %.1f %s (%.1f to %.1f)" % (statistics.median(values), unit, values[0],
                                               values[-1])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(here, "..", "build"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--display")
    parser.add_argument("--idle", type=float, default=0)
    parser.add_argument("--play", type=float, default=0)
    parser.add_argument("--category", default="2")
    args = parser.parse_args()

    game = os.path.join(args.build, "learning-game")
    floor = os.path.join(args.build, "bench", "sdl-floor")
    for program in (game, floor):
        if not os.access(program, os.X_OK):
            sys.exit("window-bench: %s is not built" % program)

    xvfb = None
    display = args.display
    if not display:
        xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display)
    data = tempfile.mkdtemp(prefix="lg-window-bench-")
    game_args = [game, "--data-dir", data, "--log"]
    failed = False
    try:
        figures = {"floor": ([], []), "game": ([], [])}
        for _ in range(args.runs):
            for name, argv in (("floor", [floor]), ("game", game_args + ["--seconds", "0"])):
                first, peak, _, _, status, text = run(argv, env, 60)
                if status != 0 or first is None:
                    sys.stderr.write(text.decode(errors="replace"))
                    sys.exit("window-bench: %s failed (exit %s)" % (name, status))
                figures[name][0].append(first)
                figures[name][1].append(peak)
        print("start-up, %d runs each, display %s:" % (args.runs, display))
        for name in ("floor", "game"):
            first, peak = figures[name]
            print("  %-5s launch to first frame %s; peak memory %s" %
                  (name, summary(first, "ms"), summary(peak, "MiB")))
        ratio = statistics.median(figures["game"][0]) / statistics.median(figures["floor"][0])
        print("  game / floor start-up: %.2f" % ratio)

        if args.idle > 0:
            _, peak, cpu, wall, status, _ = run(game_args + ["--seconds", str(args.idle)], env,
                                                args.idle + 60)
            failed |= status != 0
            print("idle menu, %.0f s: %.1f%% of one core, peak memory %.1f MiB, exit %d" %
                  (wall, 100.0 * cpu / wall, peak, status))

        if args.play > 0:
            where = [] if args.category == "menu" else ["--scene", "GameScene", "--category",
                                                         args.category]
            _, peak, cpu, wall, status, text = run(
                [game, "--data-dir", data] + where + ["--autoplay", "--seconds", str(args.play)],
                env, args.play * 2 + 120)
            failed |= status != 0
            tail = text.decode(errors="replace").strip().splitlines()[-1:]
            print("play, %.0f s in the window: peak memory %.1f MiB, %.1f%% of one core, exit %d"
                  " (%s)" % (wall, peak, 100.0 * cpu / wall, status, tail[0] if tail else ""))
    finally:
        shutil.rmtree(data, ignore_errors=True)
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
