#!/usr/bin/env python3
"""The hint-follower's table: can a child who does only what the hint hand shows get through?

With every hospital open, the follower is started in each hospital 1-8 for seeds 1-5 and
plays 10 minutes of game time; then, started on the arcade selection, each arcade game.
For each run it prints the cures (patients whose missions were all done), the ailments
cured, and whether the run got stuck (30 s of game time in which neither the follower
acted nor the game logged anything). Needs a release build:

    cmake --preset release && cmake --build --preset release -j4
    python3 bench/autoplay_table.py [--binary build/release/vetclinic] [--jobs 4]
                                    [--hospitals 1-8] [--seeds 1-5] [--minutes 10]
"""
import argparse
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

OPEN_ALL = ["--set", "StarsNumber=140"] + [
    arg for n, word in [(2, "Livada"), (3, "Obala"), (4, "Suma"), (5, "Sneg"), (6, "Pustinja"), (7, "Dzungla"),
                        (8, "Svemir")] for arg in ("--set", f"OtkljucanaBolnica{n}={word}")]
ARCADE = ["MemoryGame", "WhackAMole", "MatchIt", "SplitIt"]
LINE = re.compile(r"^\[(\d+\.\d+)\] (.*)$")
STUCK_SECONDS = 30.0


def hospital_script(n):
    lines = ["2.00 press Canvas/Menu/PlayButton"]
    lines += [f"{5 + 0.6 * i:.2f} press Canvas/Menu/ForwardButton" for i in range(n - 1)]
    lines += [f"12.00 press Canvas/Menu/Scroller/Worlds/Hospital{n}/Card", "14.00 autoplay"]
    return "\n".join(lines) + "\n"


def run(binary, script_text, seed, seconds, extra=()):
    with tempfile.TemporaryDirectory() as tmp:
        script = os.path.join(tmp, "run.txt")
        with open(script, "w") as f:
            f.write(script_text)
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        out = subprocess.run([binary, "--headless", "--seed", str(seed), "--seconds", str(seconds), "--store",
                              os.path.join(tmp, "s.db"), "--script", script, *OPEN_ALL, *extra],
                             capture_output=True, text=True, env=env, check=False)
        return out.returncode, out.stdout


def read(log, start):
    """Cures, ailments cured, the longest quiet stretch after `start`, and the game-over scores."""
    cures, cured, scores = 0, set(), []
    ailment, last, quiet = None, start, 0.0
    for raw in log.splitlines():
        m = LINE.match(raw)
        if not m:
            continue
        t, text = float(m.group(1)), m.group(2)
        if t >= start:
            quiet = max(quiet, t - last)
            last = t
        if text.startswith("patient: ailment "):
            ailment = int(text.split()[-1])
        elif text == "All items used!":
            cures += 1
            if ailment is not None:
                cured.add(ailment)
        elif text.startswith("game over: "):
            scores.append(int(text.split()[-1]))
    return cures, cured, quiet, scores


def span(text):
    lo, _, hi = text.partition("-")
    return list(range(int(lo), int(hi or lo) + 1))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--binary", default="build/release/vetclinic")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--hospitals", default="1-8")
    ap.add_argument("--seeds", default="1-5")
    ap.add_argument("--minutes", type=float, default=10)
    ap.add_argument("--no-arcade", action="store_true")
    args = ap.parse_args()
    seconds = 14 + args.minutes * 60

    jobs = {}
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for h in span(args.hospitals):
            for s in span(args.seeds):
                jobs[(h, s)] = pool.submit(run, args.binary, hospital_script(h), s, seconds)
        arcade = {}
        if not args.no_arcade:
            for i, name in enumerate(ARCADE):
                text = (f"2.00 press Canvas/Menu/MiniGamesButton\n4.00 press Canvas/Games/{name}Button\n"
                        "4.50 autoplay\n")
                arcade[name] = pool.submit(run, args.binary, text, i + 1, 150)

        ok = True
        everything = set()
        print(f"{'hospital':>8} {'seed':>4} {'cures':>5}  {'stuck':>5}  ailments cured")
        for (h, s), job in jobs.items():
            code, log = job.result()
            cures, cured, quiet, _ = read(log, 14)
            everything |= cured
            stuck = quiet >= STUCK_SECONDS or code != 0
            ok = ok and cures >= 3 and not stuck
            print(f"{h:>8} {s:>4} {cures:>5}  {'yes' if stuck else 'no':>5}  {' '.join(map(str, sorted(cured)))}")
        missing = sorted(set(range(10)) - everything)
        print("every ailment 0-9 cured at least once:", "yes" if not missing else f"no, never {missing}")
        ok = ok and not missing
        for name, job in arcade.items():
            code, log = job.result()
            _, _, quiet, scores = read(log, 4.5)
            print(f"arcade {name}: game over {scores if scores else 'never'}")
            ok = ok and bool(scores) and scores[0] > 0 and code == 0
    print("all met" if ok else "NOT all met")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
