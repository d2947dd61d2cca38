#!/usr/bin/env python3
"""Serves the browser build: each file with its type, and its brotli or gzip copy (made by the
build beside it) to a browser that takes one, so a tablet downloads the compressed page.

  serve.py ROOT [--bind ADDRESS] [--port N] [--cert FILE --key FILE]
      the published page, as scripts/web-serve.sh runs it (https with a certificate)
  serve.py ROOT --test OUT PORTFILE [--also DIR ...]
      for the web test, on 127.0.0.1 and a free port written to PORTFILE; files are looked up
      in the --also folders first (the test page and its scripts), then in ROOT. What a test
      page reports back is kept: POST /report/log/NAME appends to OUT/NAME.log,
      /report/shot/NAME saves OUT/NAME, /report/done/NAME writes OUT/NAME.done.
"""
import argparse
import http.server
import os
import ssl
import sys
import urllib.parse

parser = argparse.ArgumentParser()
parser.add_argument("root")
parser.add_argument("--bind", default="0.0.0.0")
parser.add_argument("--port", type=int, default=8000)
parser.add_argument("--cert")
parser.add_argument("--key")
parser.add_argument("--test", nargs=2, metavar=("OUT", "PORTFILE"))
parser.add_argument("--also", action="append", default=[])
args = parser.parse_args()
roots = [os.path.abspath(r) for r in args.also] + [os.path.abspath(args.root)]
out = args.test[0] if args.test else None
if out:
    os.makedirs(out, exist_ok=True)

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".wasm": "application/wasm",
         ".data": "application/octet-stream", ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml",
         ".png": "image/png", ".txt": "text/plain; charset=utf-8", ".json": "application/json"}


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def find(self):
        path = urllib.parse.unquote(urllib.parse.urlparse(self.path).path)
        if path.endswith("/"):
            path += "index.html"
        parts = [p for p in path.split("/") if p]
        # Plain names inside the served folders only: nothing hidden, no way up.
        if any(p.startswith(".") for p in parts):
            return None
        for root in roots:
            full = os.path.join(root, *parts)
            if os.path.isfile(full):
                return full
        return None

    def send_file(self, head_only):
        full = self.find()
        if not full:
            self.send_error(404)
            return
        accepted = {e.split(";")[0].strip() for e in self.headers.get("Accept-Encoding", "").split(",")}
        body_path, encoding = full, None
        for name, suffix in (("br", ".br"), ("gzip", ".gz")):
            # A copy older than its file is left out: it would send the file's old content.
            if name in accepted and os.path.isfile(full + suffix) and \
                    os.path.getmtime(full + suffix) >= os.path.getmtime(full):
                body_path, encoding = full + suffix, name
                break
        with open(body_path, "rb") as f:
            body = f.read()
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(full)[1], "application/octet-stream"))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        # The service worker decides what is new; the browser's own cache always asks.
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if not head_only:
            self.wfile.write(body)

    def do_GET(self):
        self.send_file(False)

    def do_HEAD(self):
        self.send_file(True)

    def do_POST(self):
        parts = urllib.parse.urlparse(self.path).path.split("/")
        if not out or len(parts) != 4 or parts[1] != "report" or parts[2] not in ("log", "shot", "done"):
            self.send_error(404)
            return
        # Only a plain file name inside OUT: no folders, nothing hidden.
        name = os.path.basename(urllib.parse.unquote(parts[3]))
        if not name or name.startswith("."):
            self.send_error(400)
            return
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        kind = parts[2]
        if kind == "log":
            with open(os.path.join(out, name + ".log"), "ab") as f:
                f.write(body)
        elif kind == "shot":
            with open(os.path.join(out, name), "wb") as f:
                f.write(body)
        else:
            open(os.path.join(out, name + ".done"), "wb").close()
        self.send_response(204)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def log_message(self, *a):
        if not out:
            super().log_message(*a)


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser closed while a file was on its way is no fault of the server's.
        if isinstance(sys.exc_info()[1], (ConnectionResetError, BrokenPipeError)):
            return
        super().handle_error(request, client_address)


if args.test:
    server = Server(("127.0.0.1", 0), Handler)
    with open(args.test[1], "w") as f:
        f.write(str(server.server_address[1]))
else:
    server = Server((args.bind, args.port), Handler)
    scheme = "http"
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
        scheme = "https"
    print(f"web-serve: serving {args.root} on {scheme}://{args.bind}:{args.port}/", file=sys.stderr, flush=True)
server.serve_forever()
