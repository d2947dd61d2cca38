#!/usr/bin/env python3
"""Photographs the browser build as a player sees it: opens the page in headless Chromium
at a tablet's size, and each time the game's script takes a screenshot (the page logs
"vet-shot NAME"), captures the browser's own view of the page over the DevTools protocol.
Uses only the standard library (a minimal WebSocket client).

usage: shots.py URL WIDTHxHEIGHT OUT_PREFIX [SECONDS]
"""
import base64
import json
import os
import socket
import struct
import subprocess
import sys
import tempfile
import time
import urllib.request

url, size, prefix = sys.argv[1], sys.argv[2], sys.argv[3]
limit = float(sys.argv[4]) if len(sys.argv) > 4 else 60
width, height = (int(v) for v in size.split("x"))
profile = tempfile.mkdtemp(prefix="vet-shots-")
browser = subprocess.Popen(
    ["chromium", "--headless=new", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
     "--autoplay-policy=no-user-gesture-required", f"--window-size={width},{height}", "--hide-scrollbars",
     f"--user-data-dir={profile}", "--remote-debugging-port=0", "about:blank"],
    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


class Socket:
    def __init__(self, ws_url):
        host_port, path = ws_url[len("ws://"):].split("/", 1)
        host, port = host_port.split(":")
        self.s = socket.create_connection((host, int(port)))
        key = base64.b64encode(os.urandom(16)).decode()
        self.s.sendall((f"GET /{path} HTTP/1.1\r\nHost: {host_port}\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                        f"Sec-WebSocket-Key: {key}\r\nSec-WebSocket-Version: 13\r\n\r\n").encode())
        reply = b""
        while b"\r\n\r\n" not in reply:
            reply += self.s.recv(4096)
        self.buffer = reply.split(b"\r\n\r\n", 1)[1]
        self.next_id = 0

    def send(self, method, **params):
        self.next_id += 1
        data = json.dumps({"id": self.next_id, "method": method, "params": params}).encode()
        head = bytes([0x81])
        n = len(data)
        head += bytes([0x80 | n]) if n < 126 else bytes([0x80 | 126]) + struct.pack(">H", n) if n < 65536 \
            else bytes([0x80 | 127]) + struct.pack(">Q", n)
        mask = os.urandom(4)
        self.s.sendall(head + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(data)))
        return self.next_id

    def _read(self, n):
        while len(self.buffer) < n:
            chunk = self.s.recv(1 << 20)
            if not chunk:
                raise EOFError
            self.buffer += chunk
        out, self.buffer = self.buffer[:n], self.buffer[n:]
        return out

    def receive(self):
        message = b""
        while True:
            b0, b1 = self._read(2)
            n = b1 & 0x7F
            if n == 126:
                n = struct.unpack(">H", self._read(2))[0]
            elif n == 127:
                n = struct.unpack(">Q", self._read(8))[0]
            message += self._read(n)
            if b0 & 0x80:
                return json.loads(message)

    def call(self, method, **params):
        wanted = self.send(method, **params)
        while True:
            m = self.receive()
            if m.get("id") == wanted:
                return m.get("result", {})


try:
    port_file = os.path.join(profile, "DevToolsActivePort")
    for _ in range(100):
        if os.path.exists(port_file) and open(port_file).read().strip():
            break
        time.sleep(0.1)
    port = open(port_file).read().split()[0]
    targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json"))
    page = next(t for t in targets if t["type"] == "page")
    ws = Socket(page["webSocketDebuggerUrl"])
    ws.call("Runtime.enable")
    ws.call("Page.enable")
    ws.call("Page.navigate", url=url)
    ws.s.settimeout(limit)
    deadline = time.time() + limit
    taken = 0
    while time.time() < deadline:
        m = ws.receive()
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
    browser.kill()
