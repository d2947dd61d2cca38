#!/usr/bin/env python3
"""Finishes the browser build's published folder: writes the service worker (sw.js) with this
version's file list (every file the game needs to play), each file's digest and a version made
from them, and puts a gzip and a brotli copy beside each file for the server to send
(scripts/web-serve.sh). Prints what a tablet downloads (the service worker's files), as sent
plain, gzipped and with brotli.

usage: publish.py OUT_DIR SW_TEMPLATE
"""
import base64
import gzip
import hashlib
import json
import os
import subprocess
import sys

out, template = sys.argv[1], sys.argv[2]
compressed = (".gz", ".br")


def published():
    for folder, _, names in os.walk(out):
        for name in sorted(names):
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, out).replace(os.sep, "/")
            if rel.endswith(compressed) or rel == "sw.js":
                continue
            yield rel


def kept_offline(rel):
    # The home-screen icons are fetched by the launcher when the game is installed, which keeps
    # its own copy; the game never needs them to play.
    return not rel.startswith("icons/")


def fresh(copy, source):
    return os.path.exists(copy) and os.path.getmtime(copy) >= os.path.getmtime(source)


def compress(path):
    if not fresh(path + ".gz", path):
        with open(path, "rb") as f:
            data = gzip.compress(f.read(), 9, mtime=0)
        with open(path + ".gz", "wb") as f:
            f.write(data)
    if not fresh(path + ".br", path):
        subprocess.run(["brotli", "-q", "11", "-f", "-o", path + ".br", path], check=True)
        # brotli gives its copy the file's time, rounded down to the second: the server would
        # take the copy for an older one.
        os.utime(path + ".br")


files = []
for rel in sorted(r for r in published() if kept_offline(r)):
    with open(os.path.join(out, rel), "rb") as f:
        digest = base64.b64encode(hashlib.sha384(f.read()).digest()).decode()
    files.append({"path": rel, "integrity": "sha384-" + digest})
# The home-screen start address is the folder itself, which serves index.html.
index = next(f for f in files if f["path"] == "index.html")
files.insert(0, {"path": "./", "integrity": index["integrity"]})
version = hashlib.sha256(json.dumps(files, sort_keys=True).encode()).hexdigest()[:16]
with open(template, encoding="utf-8") as f:
    worker = f.read().replace("@VERSION@", version).replace("@FILES@", json.dumps(files, indent=2))
sw = os.path.join(out, "sw.js")
old = open(sw, encoding="utf-8").read() if os.path.exists(sw) else None
if old != worker:
    with open(sw, "w", encoding="utf-8") as f:
        f.write(worker)

for rel in published():
    compress(os.path.join(out, rel))
totals = {"plain": 0, "gzip": 0, "brotli": 0}
for rel in [f["path"] for f in files[1:]] + ["sw.js"]:
    path = os.path.join(out, rel)
    compress(path)
    totals["plain"] += os.path.getsize(path)
    totals["gzip"] += os.path.getsize(path + ".gz")
    totals["brotli"] += os.path.getsize(path + ".br")
print(f"web: version {version}: {len(files)} files; a tablet downloads {totals['plain']} bytes plain, "
      f"{totals['gzip']} gzipped, {totals['brotli']} with brotli")
