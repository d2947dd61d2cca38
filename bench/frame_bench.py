#!/usr/bin/env python3
"""Frame times in a window: the game playing example scripts on a private Xvfb display.

Runs each script with --frame-times (the wall time of every frame, logic, drawing and
present) from a fresh store, and prints the median, the 99th percentile and the worst frame
after the first, how many frames took longer than a 60 Hz frame (16.7 ms), and the peak
resident memory of the game over the run. Vsync is off
(SDL_RENDER_VSYNC=0), so a frame's time is its own work; the scripts' screenshots are left out.

  bench/frame_bench.py [--build build/release] [--runs 3] [examples/menu-tour.txt ...]
"""
import argparse
import os
import re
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
    return m.group(1).split() if m else []


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build/release")
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("scripts", nargs="*", default=["examples/menu-tour.txt", "examples/first-patient.txt"])
    args = ap.parse_args()

    scratch = tempfile.mkdtemp(prefix="frame-bench-")
    display = f":{190 + os.getpid() % 100}"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    # No vsync: a frame's time is then its own work, not the wait for the display.
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", SDL_RENDER_VSYNC="0")
    env.pop("SDL_VIDEODRIVER", None)
    try:
        for script in args.scripts:
            frames = []
            peaks = []
            for run in range(args.runs):
                store = os.path.join(scratch, f"{run}.db")
                times = os.path.join(scratch, "times.txt")
                cmd = [os.path.join(args.build, "vetclinic"), *script_args(script), "--store", store,
                       "--script", without_screenshots(script, os.path.join(scratch, "script.txt")),
                       "--frame-times", times]
                proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                _, status, usage = os.wait4(proc.pid, 0)
                proc.returncode = os.waitstatus_to_exitcode(status)
                if proc.returncode != 0:
                    raise subprocess.CalledProcessError(proc.returncode, cmd)
                peaks.append(usage.ru_maxrss / 1024.0)  # kilobytes on Linux
                with open(times) as f:
                    frames.extend(float(line) for line in f.readlines()[1:])  # after the first
            frames.sort()
            med = statistics.median(frames)
            p99 = frames[min(len(frames) - 1, int(len(frames) * 0.99))]
            worst = frames[-1]
            slow = sum(1 for t in frames if t > FRAME_60HZ_MS)
            print(f"{script} ({args.runs} runs, {len(frames)} frames after the first):")
            print(f"  median {med:6.2f} ms   p99 {p99:6.2f} ms   worst {worst:6.2f} ms   worst/median {worst / med:5.1f}"
                  f"   frames over 16.7 ms: {slow}")
            print(f"  peak RSS {max(peaks):6.1f} MB (largest of the runs)")
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
