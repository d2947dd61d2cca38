#!/usr/bin/env python3
"""Serves the browser build on 127.0.0.1 for the web test, and takes what the page
reports back: POST /report/log/NAME appends to OUT/NAME.log, /report/shot/NAME saves
OUT/NAME, /report/done/NAME writes OUT/NAME.done.

usage: serve.py ROOT OUT PORTFILE   (binds a free port and writes it to PORTFILE)
"""
import http.server
import os
import sys
import urllib.parse

root, out, portfile = sys.argv[1], sys.argv[2], sys.argv[3]
os.makedirs(out, exist_ok=True)


class Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=root, **kwargs)

    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream"}

    def do_POST(self):
        parts = urllib.parse.urlparse(self.path).path.split("/")
        if len(parts) != 4 or parts[1] != "report" or parts[2] not in ("log", "shot", "done"):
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
        self.end_headers()

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
with open(portfile, "w") as f:
    f.write(str(server.server_address[1]))
server.serve_forever()
