#!/usr/bin/env python3
"""The browser build's frame time in headless Chromium (SwiftShader), for one or more builds
side by side: each round plays tests/web/tablet-tour.txt (main menu, hospital selection, the
level's reception and doctor room) once in each build, interleaved A B C A B C, and the page
measures each frame of the game (?frametimes). Prints each build's .wasm size (plain, gzip,
brotli) and its per-round median, 95th percentile and worst frame.

usage: bench/web_frame_bench.py [--rounds N] BUILD_DIR...   (folders made like build/web)
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.dirname(here)
sys.path.insert(0, os.path.join(root, "scripts", "web"))
from cdp import Chromium  # noqa: E402

parser = argparse.ArgumentParser()
parser.add_argument("--rounds", type=int, default=3)
parser.add_argument("builds", nargs="+")
args = parser.parse_args()
test_page = os.path.join(root, "build", "web-obj", "web-test")
work = tempfile.mkdtemp(prefix="vet-web-bench-")


def size(path):
    return os.path.getsize(path) if os.path.exists(path) else 0


def run_once(build, n):
    portfile = os.path.join(work, f"port-{n}")
    server = subprocess.Popen([sys.executable, os.path.join(root, "scripts", "web", "serve.py"), build,
                               "--test", os.path.join(work, "out"), portfile, "--also", test_page])
    try:
        for _ in range(50):
            if os.path.exists(portfile) and open(portfile).read():
                break
            time.sleep(0.1)
        port = open(portfile).read()
        browser = Chromium(os.path.join(work, f"profile-{n}"), ["--autoplay-policy=no-user-gesture-required"])
        try:
            page = browser.first_page()
            page.call("Page.navigate", url=f"http://127.0.0.1:{port}/test.html?script=tests/tablet-tour.txt"
                                           "&store=fresh&frametimes=1")
            line = page.wait_for(lambda text: " frames: median " in text, 90)
        finally:
            browser.quit()
    finally:
        server.kill()
        server.wait()
    m = re.search(r"(\d+) frames: median ([\d.]+) ms, 95th ([\d.]+) ms, worst ([\d.]+) ms", line or "")
    return tuple(float(v) for v in m.groups()) if m else None


results = {b: [] for b in args.builds}
n = 0
for r in range(args.rounds):
    for b in args.builds:
        n += 1
        results[b].append(run_once(b, n))
for b in args.builds:
    wasm = os.path.join(b, "vetclinic.wasm")
    print(f"{b}: wasm {size(wasm)} plain, {size(wasm + '.gz')} gzip, {size(wasm + '.br')} brotli")
    for got in results[b]:
        print("   " + (f"{int(got[0])} frames: median {got[1]:.2f} ms, 95th {got[2]:.2f} ms, worst {got[3]:.2f} ms"
                       if got else "no frame times (the run did not finish)"))
