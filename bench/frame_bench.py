#!/usr/bin/env python3
"""Frame times in a window: the game playing example scripts on a private Xvfb display,
each run beside a bare-SDL floor.

Runs each script with --frame-times (the wall time of every frame: logic, drawing and present,
not the wait after it) from a fresh store, in the fixed-step window mode (--fixed-step: every
frame is 1/60 s of game time, drawn and presented as usual, at most 60 a second as a 60 Hz
display paces them, so a script plays the same game however slow the machine is, and what the
game makes in the background between frames has the time it has in play). Right after each run of a
script, the floor (bench/floor/bare_idle.cpp: a window that clears and presents a frame each
time round) runs for as long, so both see the same machine; the rounds go A B A B ....
For both it prints the median, the 99th percentile and the worst frame after the first, the
worst over the median, and how many frames took longer than a 60 Hz frame (16.7 ms), and the
game's peak resident memory over the run (the largest of the runs). Vsync is off
(SDL_RENDER_VSYNC=0), so a frame's time is its own work; the scripts' screenshots are left out.
A script's `# args:` line is read as shell words, so a quoted --clock stays one argument.

  bench/frame_bench.py [--build build/release] [--runs 3] [examples/menu-tour.txt ...]
  bench/frame_bench.py --all           # every example script
"""
import argparse
import glob
import os
import re
import shlex
import shutil
import statistics
import subprocess
import tempfile
import time

FRAME_60HZ_MS = 1000.0 / 60.0


def without_screenshots(path, out):
    """The script less its screenshot actions: saving a PNG is the benchmark's own cost."""
    with open(path) as f, open(out, "w") as o:
        o.writelines(line for line in f if not re.match(r"\s*[0-9.]+\s+screenshot\b", line))
    return out


def script_args(path):
    with open(path) as f:
        first = f.readline()
    m = re.match(r"#\s*args:\s*(.*)", first)
    return shlex.split(m.group(1)) if m else []


def read_times(path):
    with open(path) as f:
        return [float(line) for line in f.readlines()[1:]]  # after the first


def summary(frames):
    frames = sorted(frames)
    med = statistics.median(frames)
    p99 = frames[min(len(frames) - 1, int(len(frames) * 0.99))]
    worst = frames[-1]
    slow = sum(1 for t in frames if t > FRAME_60HZ_MS)
    return (f"median {med:6.2f} ms   p99 {p99:6.2f} ms   worst {worst:6.2f} ms   "
            f"worst/median {worst / med:6.1f}   frames over 16.7 ms: {slow}")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build/release")
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--all", action="store_true", help="every script in examples/")
    ap.add_argument("scripts", nargs="*")
    args = ap.parse_args()
    scripts = args.scripts or (sorted(glob.glob("examples/*.txt")) if args.all else
                               ["examples/menu-tour.txt", "examples/first-patient.txt"])

    scratch = tempfile.mkdtemp(prefix="frame-bench-")
    display = f":{190 + os.getpid() % 100}"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    # No vsync: a frame's time is then its own work, not the wait for the display.
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", SDL_RENDER_VSYNC="0")
    env.pop("SDL_VIDEODRIVER", None)
    floor_cmd = os.path.join(args.build, "bench", "bare_idle")
    all_game, all_floor = [], []
    try:
        for script in scripts:
            frames, floor, peaks = [], [], []
            for run in range(args.runs):
                store = os.path.join(scratch, f"{run}.db")
                for path in (store, store + "-wal", store + "-shm"):
                    if os.path.exists(path):
                        os.remove(path)
                times = os.path.join(scratch, "times.txt")
                cmd = [os.path.join(args.build, "vetclinic"), *script_args(script), "--store", store, "--fixed-step",
                       "--script", without_screenshots(script, os.path.join(scratch, "script.txt")),
                       "--frame-times", times]
                started = time.monotonic()
                proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                _, status, usage = os.wait4(proc.pid, 0)
                took = time.monotonic() - started
                proc.returncode = os.waitstatus_to_exitcode(status)
                if proc.returncode != 0:
                    raise subprocess.CalledProcessError(proc.returncode, cmd)
                peaks.append(usage.ru_maxrss / 1024.0)  # kilobytes on Linux
                frames.extend(read_times(times))
                # The floor, for as long, straight after.
                subprocess.run([floor_cmd, "redraw", f"{took:.2f}", times], env=env, check=True,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                floor.extend(read_times(times))
            all_game.extend(frames)
            all_floor.extend(floor)
            print(f"{script} ({args.runs} runs, {len(frames)} frames after the first):")
            print(f"  game      {summary(frames)}")
            print(f"  bare SDL  {summary(floor)}")
            print(f"  peak RSS {max(peaks):6.1f} MB (largest of the runs)")
        if len(scripts) > 1:
            print(f"all scripts ({len(all_game)} frames):")
            print(f"  game      {summary(all_game)}")
            print(f"  bare SDL  {summary(all_floor)}")
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
