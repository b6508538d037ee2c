"""Serves a folder with the types the page's files need and no caching (a new build shows at the
next load). Usage: web-serve.py HOST PORT FOLDER"""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json", ".ttf": "font/ttf"}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


host, port, folder = sys.argv[1], int(sys.argv[2]), sys.argv[3]
server = http.server.ThreadingHTTPServer(
    (host, port), functools.partial(Handler, directory=folder))
server.serve_forever()
