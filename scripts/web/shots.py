#!/usr/bin/env python3
"""Photographs the browser build as a player sees it: opens the page in headless Chromium
at a tablet's size, and each time the game's script takes a screenshot (the page logs
"vet-shot NAME"), captures the browser's own view of the page over the DevTools protocol.
Uses only the standard library (cdp.py).

usage: shots.py URL WIDTHxHEIGHT OUT_PREFIX [SECONDS]
"""
import base64
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Chromium  # noqa: E402

url, size, prefix = sys.argv[1], sys.argv[2], sys.argv[3]
limit = float(sys.argv[4]) if len(sys.argv) > 4 else 60
width, height = (int(v) for v in size.split("x"))
profile = tempfile.mkdtemp(prefix="vet-shots-")
browser = Chromium(profile, ["--autoplay-policy=no-user-gesture-required"], (width, height))

try:
    page = browser.first_page()
    ws = page.ws
    ws.call("Page.navigate", url=url)
    deadline = time.time() + limit
    taken = 0
    while time.time() < deadline:
        m = ws.next_event(deadline - time.time())
        if m is None:
            break
        if m.get("method") != "Runtime.consoleAPICalled":
            continue
        text = " ".join(str(a.get("value", "")) for a in m["params"]["args"])
        if text.startswith("vet-shot "):
            name = text.split(" ", 1)[1]
            shot = ws.call("Page.captureScreenshot", format="png")
            with open(f"{prefix}{name}", "wb") as f:
                f.write(base64.b64decode(shot["data"]))
            taken += 1
            print(f"shots: {prefix}{name}")
        elif text == "vet-finished":
            break
    print(f"shots: {taken} taken")
finally:
    browser.quit()
