#!/usr/bin/env python3
"""Start-up and memory benchmark: the game against a bare SDL program, run interleaved.

Each round runs the game (A) and the bare floor (B) one after the other, so that drift of a
shared machine hits both alike; the medians and their ratio are printed. Both write the line
"first frame presented" (the game with --log-level debug) once their first frame is on screen;
the start is timed from the launch to that line. The game's first screen is the splash, which
stays its fixed second; it then runs on to the main menu, timed to the line "first frame of
scene MainScene presented" (headless, where nothing is presented, to "scene: MainScene"), and
quits half a second later (--seconds 2). Its exit is timed from its line "quitting: ..." to the
end of the process, the floor's from its first frame (it quits at once). Peak RSS is each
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
MENU_SHOWN = b"first frame of scene MainScene presented"
MENU_LOADED = b"scene: MainScene"
QUITTING = b"quitting: "


def run(cmd, env, marks):
    """Milliseconds from the launch to the first line ending with (or holding) each mark, and
    to the exit, keyed "end"."""
    start = time.perf_counter()
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    seen = {}
    for line in proc.stdout:
        now = time.perf_counter()
        for mark in marks:
            if mark not in seen and mark in line:
                seen[mark] = (now - start) * 1000.0
    _, status, _ = os.wait4(proc.pid, 0)
    seen["end"] = (time.perf_counter() - start) * 1000.0
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        sys.exit(f"start_bench: {' '.join(cmd)} exited with {proc.returncode}")
    for mark in marks:
        if mark not in seen:
            sys.exit(f"start_bench: {' '.join(cmd)} never said '{mark.decode()}'")
    return seen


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
        game = [os.path.join(args.build, "vetclinic"), "--seconds", "2", "--store", store, "--log-level", "debug"]
        floor = [os.path.join(args.build, "bench", "bare_start")]
        menu = MENU_SHOWN if args.window else MENU_LOADED
        if not args.window:
            game.append("--headless")
            floor.append("--headless")
        game_marks = (MARK, menu, QUITTING)
        run(game, env, game_marks)  # the first run writes the store and warms the file cache
        a, b, ma, ea, eb, ra, rb = [], [], [], [], [], [], []
        for _ in range(args.rounds):
            t = run(game, env, game_marks)
            a.append(t[MARK])
            ma.append(t[menu])
            ea.append(t["end"] - t[QUITTING])
            t = run(floor, env, (MARK,))
            b.append(t[MARK])
            eb.append(t["end"] - t[MARK])
        if os.access("/usr/bin/time", os.X_OK):
            for _ in range(3):
                # One frame, as before the main menu was timed too: the start's own peak.
                ra.append(peak_rss([c if c != "2" else "0.000001" for c in game], env, scratch))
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
    print(f"start to the main menu's first frame ({mode}, the splash's second included, median):")
    print(f"  game {statistics.median(ma):7.1f} ms")
    ga, fb = statistics.median(ea), statistics.median(eb)
    print(f"exit: from the quit to the end of the process ({mode}, medians):")
    print(f"  game {ga:7.1f} ms   bare SDL {fb:7.1f} ms   ratio {ga / fb:5.2f}")
    if ra:
        pa, pb = max(ra), max(rb)
        print(f"peak RSS ({mode}): game {pa:6.1f} MB   bare SDL {pb:6.1f} MB   difference {pa - pb:6.1f} MB")
    else:
        print("peak RSS: not measured, /usr/bin/time is missing (Debian package time)")


if __name__ == "__main__":
    main()
