"""Serves the browser build (build/web) over HTTP for a browser on this machine.

Listens on 127.0.0.1 unless --host names another address: a phone on the same network
needs the machine's own address there (or 0.0.0.0 for every address), and then anyone on
that network can load the page. Files are sent with no-cache, so a rebuilt game is what
the next reload gets.
"""
import argparse
import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".webmanifest": "application/manifest+json",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if not self.server.quiet:
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(prog="serve-web.sh", description="Serve the browser build of Tilerun.")
    parser.add_argument("--host", default="127.0.0.1",
                        help="address to listen on (default 127.0.0.1: this machine only)")
    parser.add_argument("--port", type=int, default=8000, help="port (default 8000; 0 picks a free one)")
    parser.add_argument("--dir", default="build/web", help="folder to serve (default build/web)")
    parser.add_argument("--quiet", action="store_true", help="do not log each request")
    args = parser.parse_args()
    if not 0 <= args.port <= 65535:
        parser.error(f"--port {args.port}: a port is 0 to 65535")
    if not os.path.isfile(os.path.join(args.dir, "index.html")):
        sys.exit(f"serve-web: {args.dir}/index.html not found; build it first with: bash scripts/web.sh")
    handler = functools.partial(Handler, directory=args.dir)
    try:
        server = http.server.ThreadingHTTPServer((args.host, args.port), handler)
    except OSError as e:
        sys.exit(f"serve-web: cannot listen on {args.host}:{args.port}: {e.strerror or e}")
    server.quiet = args.quiet
    host, port = server.server_address[:2]
    shown = f"[{host}]" if ":" in host else host
    print(f"serve-web: Tilerun at http://{shown}:{port}/ (Ctrl+C stops)", flush=True)
    if args.host not in ("127.0.0.1", "localhost", "::1"):
        print("serve-web: listening beyond this machine: anyone on the network can load the page", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
