"""Serves a folder with the types the page's files need, each file's precompressed form (FILE.br,
FILE.gz beside it) where the browser accepts that encoding, and no caching without asking (a new
build shows at the next load; an unchanged file is answered 304 Not Modified).
Usage: web-serve.py HOST PORT FOLDER [--log]  (--log: one line per answer on stdout,
"GET /path STATUS ENCODING BYTES")"""
import functools
import http.server
import os
import sys
import threading

# Best first: the encodings the build writes beside each file.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))
log_lock = threading.Lock()


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json", ".ttf": "font/ttf",
                      ".data": "application/octet-stream"}
    log_answers = False
    # Connections kept open between requests: on a slow link each new one costs round trips.
    protocol_version = "HTTP/1.1"

    def accepted(self):
        header = self.headers.get("Accept-Encoding", "")
        return {part.split(";")[0].strip() for part in header.split(",")}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?")[0].endswith("/"):
                return super().send_head()  # the redirect to the folder's address
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404, "File not found")
            return None
        encoding, served = "identity", path
        for name, suffix in ENCODINGS:
            if name in self.accepted() and os.path.isfile(path + suffix):
                encoding, served = name, path + suffix
                break
        stat = os.stat(served)
        tag = '"%x-%x-%s"' % (stat.st_mtime_ns, stat.st_size, encoding)
        if self.headers.get("If-None-Match") == tag:
            self.send_response(304)
            self.send_header("ETag", tag)
            self.end_headers()
            self.answered(304, encoding, 0)
            return None
        body = open(served, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(stat.st_size))
        if encoding != "identity":
            self.send_header("Content-Encoding", encoding)
        self.send_header("ETag", tag)
        self.answered(200, encoding, stat.st_size if self.command == "GET" else 0)
        self.end_headers()
        return body

    def answered(self, status, encoding, size):
        if self.log_answers:
            with log_lock:  # one whole line at a time from the serving threads
                sys.stdout.write(f"{self.command} {self.path.split('?')[0]} {status} {encoding} {size}\n")
                sys.stdout.flush()

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        super().end_headers()

    def log_message(self, format, *args):
        pass  # --log tells the answers; errors reach the page


args = [a for a in sys.argv[1:] if a != "--log"]
if len(args) != 3:
    sys.exit("usage: web-serve.py HOST PORT FOLDER [--log]")
Handler.log_answers = "--log" in sys.argv
host, port, folder = args[0], int(args[1]), args[2]
server = http.server.ThreadingHTTPServer(
    (host, port), functools.partial(Handler, directory=folder))
server.serve_forever()
