"""A minimal client of Chromium's DevTools protocol over its WebSocket, with the standard
library only: starts a headless Chromium, opens pages, calls methods and waits for events.
Used by the browser checks (checks.py) and the tablet screenshots (shots.py)."""
import base64
import json
import os
import socket
import struct
import subprocess
import time
import urllib.request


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
        self.events = []  # events that came while waiting for a reply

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

    def receive(self, timeout=None):
        self.s.settimeout(timeout)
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

    def call(self, method, timeout=60, **params):
        wanted = self.send(method, **params)
        while True:
            m = self.receive(timeout)
            if m.get("id") == wanted:
                if "error" in m:
                    raise RuntimeError(f"{method}: {m['error'].get('message')}")
                return m.get("result", {})
            self.events.append(m)

    def next_event(self, timeout):
        """The next event, or None when none comes within timeout seconds."""
        if self.events:
            return self.events.pop(0)
        try:
            return self.receive(max(0.01, timeout))
        except (socket.timeout, TimeoutError):
            return None


class Page:
    """One tab: its console lines are collected as they come."""

    def __init__(self, browser, target_id):
        self.browser, self.target_id = browser, target_id
        self.ws = Socket(f"ws://127.0.0.1:{browser.port}/devtools/page/{target_id}")
        self.console = []
        self.ws.call("Runtime.enable")
        self.ws.call("Page.enable")

    def call(self, method, **params):
        return self.ws.call(method, **params)

    def pump(self, seconds):
        """Reads events for up to `seconds`, keeping console lines; returns the new ones."""
        new = []
        deadline = time.time() + seconds
        while True:
            m = self.ws.next_event(deadline - time.time())
            if m is None:
                return new
            if m.get("method") == "Runtime.consoleAPICalled":
                text = " ".join(str(a.get("value", "")) for a in m["params"]["args"])
                self.console.append(text)
                new.append(text)
            if time.time() >= deadline:
                return new

    def wait_for(self, predicate, seconds):
        """Waits until a console line satisfies predicate; returns it, or None."""
        for line in self.console:
            if predicate(line):
                return line
        deadline = time.time() + seconds
        while time.time() < deadline:
            for line in self.pump(min(0.5, deadline - time.time())):
                if predicate(line):
                    return line
        return None

    def evaluate(self, expression, await_promise=False):
        r = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=await_promise)
        if "exceptionDetails" in r:
            raise RuntimeError(f"{expression}: {r['exceptionDetails'].get('text')}")
        return r.get("result", {}).get("value")

    def poll(self, expression, seconds, interval=0.2):
        """Evaluates expression until it is truthy (console lines are kept meanwhile)."""
        deadline = time.time() + seconds
        while True:
            try:
                value = self.evaluate(expression)
            except RuntimeError:  # the page is between documents while it loads
                value = None
            if value or time.time() >= deadline:
                return value
            self.pump(interval)

    def close(self):
        self.browser.ws.call("Target.closeTarget", targetId=self.target_id)


class Chromium:
    def __init__(self, profile, extra_args=(), size=(1280, 720)):
        port_file = os.path.join(profile, "DevToolsActivePort")
        if os.path.exists(port_file):
            os.remove(port_file)  # a profile used before: its old port is no longer open
        self.process = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
             f"--window-size={size[0]},{size[1]}", "--hide-scrollbars", f"--user-data-dir={profile}",
             "--remote-debugging-port=0", *extra_args, "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(200):
            if os.path.exists(port_file) and len(open(port_file).read().split()) >= 2:
                break
            time.sleep(0.1)
        try:
            self.port, path = open(port_file).read().split()[:2]
            self.ws = Socket(f"ws://127.0.0.1:{self.port}{path}")
        except (OSError, ValueError):
            self.quit()
            raise

    def first_page(self):
        targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json"))
        return Page(self, next(t for t in targets if t["type"] == "page")["id"])

    def new_page(self):
        return Page(self, self.ws.call("Target.createTarget", url="about:blank")["targetId"])

    def quit(self):
        self.process.kill()
        self.process.wait()
