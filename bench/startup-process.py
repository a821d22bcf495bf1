#!/usr/bin/env python3
"""Whole-process start-up of the calculator beside a bare Qt window of the same size.

Starts build/bin/vekcalc and build/bin/vekcalc_bare_window alternately on a private X server,
each run with a fresh HOME (so a first start, no settings, no other instance), and times each
from the start of the process to the mapping of its window, as the X server reports it. Prints
both medians, their ratio and both peak resident sizes (VmHWM of the window's process, read
from /proc once the window is up). Run from the source tree after a build:

    python3 bench/startup-process.py [--rounds 9] [--build build]

Needs Xvfb and xev (packages xvfb and x11-utils). On a busy machine the ratio means more than
the milliseconds."""

import argparse
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

SETTLE_S = 0.5  # after mapping, before the peak memory is read
TIMEOUT_S = 30.0


def free_display():
    for number in range(90, 200):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(
                f"/tmp/.X{number}-lock"):
            return f":{number}"
    sys.exit("no free X display number")


def start_server(display):
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten",
                               "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + TIMEOUT_S
    while not os.path.exists(f"/tmp/.X11-unix/X{display[1:]}"):
        if time.monotonic() > deadline or server.poll() is not None:
            sys.exit("Xvfb did not start")
        time.sleep(0.05)
    return server


def peak_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def one_run(program, display):
    """Milliseconds from the start of program to its window mapped, and its peak RSS in KiB."""
    home = tempfile.mkdtemp(prefix="vekcalc-startup-")
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=f"{home}/.config",
               XDG_RUNTIME_DIR=home, QT_QPA_PLATFORM="xcb")
    # xev reports every window mapped on the root from the moment it listens; stdbuf makes it
    # write each event as it comes rather than when its buffer fills.
    watcher = subprocess.Popen(["stdbuf", "-oL", "xev", "-display", display, "-root", "-event",
                                "substructure"],
                               stdout=subprocess.PIPE)
    time.sleep(0.2)
    started = time.monotonic()
    child = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    mapped = None
    deadline = started + TIMEOUT_S
    seen = b""
    # Read straight from the pipe: a buffered reader would hold lines select cannot see.
    while mapped is None and time.monotonic() < deadline:
        ready, _, _ = select.select([watcher.stdout], [], [], 0.5)
        if ready:
            seen += os.read(watcher.stdout.fileno(), 65536)
            if b"MapNotify" in seen:
                mapped = time.monotonic()
    watcher.kill()
    watcher.wait()
    if mapped is None:
        child.kill()
        sys.exit(f"{program} mapped no window within {TIMEOUT_S} s")
    time.sleep(SETTLE_S)
    peak = peak_kib(child.pid)
    child.send_signal(signal.SIGTERM)
    try:
        child.wait(timeout=TIMEOUT_S)
    except subprocess.TimeoutExpired:
        child.kill()
        child.wait()
    shutil.rmtree(home, ignore_errors=True)
    return (mapped - started) * 1000.0, peak


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=9)
    parser.add_argument("--build", default="build")
    args = parser.parse_args()
    programs = {"bare Qt window": os.path.join(args.build, "bin", "vekcalc_bare_window"),
                "vekcalc": os.path.join(args.build, "bin", "vekcalc")}
    for program in programs.values():
        if not os.access(program, os.X_OK):
            sys.exit(f"{program} is missing: build the tree with the benchmarks first")
    display = free_display()
    server = start_server(display)
    times = {name: [] for name in programs}
    peaks = {name: [] for name in programs}
    try:
        # Alternating rounds share whatever load the machine carries.
        for _ in range(args.rounds):
            for name, program in programs.items():
                ms, kib = one_run(program, display)
                times[name].append(ms)
                peaks[name].append(kib)
    finally:
        server.terminate()
        server.wait()
    bare, calc = (statistics.median(times[n]) for n in programs)
    bare_mib, calc_mib = (statistics.median(peaks[n]) / 1024 for n in programs)
    print(f"rounds: {args.rounds}")
    for name in programs:
        print(f"{name:15} median {statistics.median(times[name]):7.1f} ms   "
              f"peak RSS {statistics.median(peaks[name]) / 1024:6.1f} MiB")
    print(f"ratio {calc / bare:.2f}   RSS above the bare window {calc_mib - bare_mib:+.1f} MiB")


if __name__ == "__main__":
    main()
