#!/usr/bin/env python3
"""Start-up and memory benchmark: the game against a bare SDL program, run interleaved.

Each round runs the game (A) and the bare floor (B) one after the other, so that drift of a
shared machine hits both alike; the medians and their ratio are printed. Both write the line
"first frame presented" (the game with --log-level debug) once their first frame is on screen;
the start is timed from the launch to that line, and the whole run to the exit is printed
beside it (the game quits after its first frame: --seconds 0.000001). Peak RSS is each
program's maximum resident set, from runs of their own started by /usr/bin/time: a child
forked from this script starts with the script's resident set as its peak (some 14 MB), which
is more than a headless run of either program uses.

  bench/start_bench.py [--build build/release] [--rounds 20] [--window]

--window runs both in a window on a private Xvfb display (started and stopped here).
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


MARK = b"first frame presented"


def run(cmd, env):
    """Milliseconds to the first-frame line and to the exit."""
    start = time.perf_counter()
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    shown = None
    for line in proc.stdout:
        if shown is None and line.rstrip().endswith(MARK):
            shown = time.perf_counter()
    _, status, _ = os.wait4(proc.pid, 0)
    ended = time.perf_counter()
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        sys.exit(f"start_bench: {' '.join(cmd)} exited with {proc.returncode}")
    if shown is None:
        sys.exit(f"start_bench: {' '.join(cmd)} never said '{MARK.decode()}'")
    return (shown - start) * 1000.0, (ended - start) * 1000.0


def peak_rss(cmd, env, scratch):
    """The program's peak resident set in MB, as /usr/bin/time (a small parent) reports it."""
    out = os.path.join(scratch, "rss")
    subprocess.run(["/usr/bin/time", "-f", "%M", "-o", out] + cmd, env=env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(out) as f:
        return int(f.read().split()[-1]) / 1024.0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build/release")
    ap.add_argument("--rounds", type=int, default=20)
    ap.add_argument("--window", action="store_true")
    args = ap.parse_args()

    env = dict(os.environ)
    xvfb = None
    scratch = tempfile.mkdtemp(prefix="start-bench-")
    if args.window:
        display = f":{90 + os.getpid() % 100}"
        xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.5)
        env["DISPLAY"] = display
        env["SDL_AUDIODRIVER"] = "dummy"
        env.pop("SDL_VIDEODRIVER", None)
    try:
        store = os.path.join(scratch, "store.db")
        game = [os.path.join(args.build, "vetclinic"), "--seconds", "0.000001", "--store", store,
                "--log-level", "debug"]
        floor = [os.path.join(args.build, "bench", "bare_start")]
        if not args.window:
            game.append("--headless")
            floor.append("--headless")
        run(game, env)  # the first run writes the store and warms the file cache
        a, b, ea, eb, ra, rb = [], [], [], [], [], []
        for _ in range(args.rounds):
            t, e = run(game, env)
            a.append(t)
            ea.append(e)
            t, e = run(floor, env)
            b.append(t)
            eb.append(e)
        if os.access("/usr/bin/time", os.X_OK):
            for _ in range(3):
                ra.append(peak_rss(game, env, scratch))
                rb.append(peak_rss(floor, env, scratch))
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
        shutil.rmtree(scratch, ignore_errors=True)

    mode = "window" if args.window else "headless"
    ga, fb = statistics.median(a), statistics.median(b)
    print(f"start to first frame ({mode}, {args.rounds} rounds, medians):")
    print(f"  game {ga:7.1f} ms   bare SDL {fb:7.1f} ms   ratio {ga / fb:5.2f}")
    ga, fb = statistics.median(ea), statistics.median(eb)
    print(f"start to exit, after that one frame ({mode}, medians):")
    print(f"  game {ga:7.1f} ms   bare SDL {fb:7.1f} ms   ratio {ga / fb:5.2f}")
    if ra:
        pa, pb = max(ra), max(rb)
        print(f"peak RSS ({mode}): game {pa:6.1f} MB   bare SDL {pb:6.1f} MB   difference {pa - pb:6.1f} MB")
    else:
        print("peak RSS: not measured, /usr/bin/time is missing (Debian package time)")


if __name__ == "__main__":
    main()
