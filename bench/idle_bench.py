#!/usr/bin/env python3
"""What a still screen costs: the game's CPU use while it shows a screen and nobody touches it.

Opens a private Xvfb display and runs, round after round (A, B, C ... A, B, C ...), the game
resting on each screen below and the two bare-SDL floors (bench/floor/bare_idle.cpp): a window
that redraws each vsync, and one that only draws when exposed. Each run is left to settle,
then its CPU time (user and system, every thread, from /proc) is read over a span of wall
time, and the medians are printed as a percentage of one core.

  main menu          a fresh game resting on the main menu
  hospital selection the play button pressed at 2 s
  reception          hospital 1 opened at 5 s (seed 3): a patient waiting at the reception

  bench/idle_bench.py [--build build/release] [--rounds 3] [--settle 7] [--span 5]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import tempfile
import time

SCREENS = {
    "main menu": ([], []),
    "hospital selection": ([], ["2.0 press Canvas/Menu/PlayButton"]),
    "reception": (["--seed", "3"], ["2.0 press Canvas/Menu/PlayButton",
                                    "5.0 press Canvas/Menu/Scroller/Worlds/Hospital1/Card"]),
}
# Where the screen is reached and settled, in seconds after the launch.
SETTLE = {"main menu": 0, "hospital selection": 3, "reception": 6}


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    # utime and stime are the 14th and 15th fields; the split above starts at the 3rd.
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def measure(cmd, env, settle, span):
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(settle)
        t0, c0 = time.monotonic(), cpu_seconds(proc.pid)
        time.sleep(span)
        t1, c1 = time.monotonic(), cpu_seconds(proc.pid)
    finally:
        proc.terminate()
        proc.wait()
    return 100.0 * (c1 - c0) / (t1 - t0)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build/release")
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--settle", type=float, default=7.0, help="seconds left to settle after reaching the screen")
    ap.add_argument("--span", type=float, default=5.0, help="seconds of CPU time measured")
    args = ap.parse_args()

    scratch = tempfile.mkdtemp(prefix="idle-bench-")
    display = f":{90 + os.getpid() % 100}"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    env.pop("SDL_VIDEODRIVER", None)
    game = os.path.join(args.build, "vetclinic")
    floor = os.path.join(args.build, "bench", "bare_idle")
    results = {}
    try:
        for rnd in range(args.rounds):
            for name, (extra, lines) in SCREENS.items():
                script = os.path.join(scratch, "script.txt")
                with open(script, "w") as f:
                    f.write("".join(line + "\n" for line in lines))
                store = os.path.join(scratch, f"{rnd}.db")
                for path in (store, store + "-wal", store + "-shm"):
                    if os.path.exists(path):
                        os.remove(path)
                settle = SETTLE[name] + args.settle
                cmd = [game, *extra, "--store", store, "--script", script,
                       "--seconds", str(settle + args.span + 5)]
                results.setdefault(name, []).append(measure(cmd, env, settle, args.span))
            for mode, label in (("redraw", "bare SDL, redraw each vsync"), ("events", "bare SDL, event-driven")):
                cmd = [floor, mode, str(args.settle + args.span + 5)]
                results.setdefault(label, []).append(measure(cmd, env, args.settle, args.span))
        print(f"CPU while idle, % of one core (median of {args.rounds} rounds, {args.span:g} s each):")
        for name, values in results.items():
            print(f"  {name:30s} {statistics.median(values):7.2f} %   (runs: "
                  + ", ".join(f"{v:.1f}" for v in values) + ")")
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
