"""A test video and the HTTP servers the guidance window plays it from, well-behaved or not.
Servers listen on the address they are given; tests give only loopback addresses, or the
built-in address inside a network namespace of their own."""

import os
import socket
import struct
import subprocess
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import urlsplit

VIDEO_PATH = "/quilbo/q/q78/q78-64.wmv"


def make_test_video(folder, seconds=30, size="320x180"):
    """A WMV2 video with WMA2 sound in ASF: a moving colour pattern, wider than the window, so
    that a letterboxed picture would leave black bands above and below. Long enough to be still
    playing at a test's last look on a loaded machine (five seconds were not)."""
    path = os.path.join(folder, f"test-{size}.wmv")
    subprocess.run(
        ["ffmpeg", "-hide_banner", "-loglevel", "error", "-y",
         "-f", "lavfi", "-i", f"testsrc2=size={size}:rate=25",
         "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100",
         "-t", str(seconds), "-c:v", "wmv2", "-b:v", "400k", "-c:a", "wmav2", "-b:a", "64k",
         "-f", "asf", path],
        check=True, timeout=60)
    return path


def unused_port(host="127.0.0.1"):
    """A port on which nothing listens (it was free a moment ago)."""
    with socket.socket() as s:
        s.bind((host, 0))
        return s.getsockname()[1]


class _QuietServer(ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        pass  # a reset connection is what some tests ask for


class MediaServer:
    """Serves one body at VIDEO_PATH. Behaviours: "video" (the whole file), "garbage" (random
    bytes), "reset" (headers and the start of the file, then a connection reset), "silent"
    (accepts, reads the request and never answers), "endless" (random bytes without end, for at
    most a minute), "trickle" (the file's header, then a byte every half second), a playlist naming the server's own address ("m3u", "hls", "pls", "asx",
    "reference"), and redirects: "redirect loop" to the same address, "redirect" to `location`.
    Every request is counted, whatever its path; one in a proxy's form (the whole address in
    the request line) is served as well, and counted apart as proxied."""

    PLAYLISTS = {
        "m3u": ("audio/x-mpegurl", "#EXTM3U\n#EXTINF:5,guidance\n{url}\n"),
        "hls": ("application/vnd.apple.mpegurl",
                "#EXTM3U\n#EXT-X-TARGETDURATION:5\n#EXTINF:5.0,\n{url}\n"),
        "pls": ("audio/x-scpls", "[playlist]\nFile1={url}\nNumberOfEntries=1\nVersion=2\n"),
        "asx": ("video/x-ms-asf",
                '<asx version="3.0"><entry><ref href="{url}"/></entry></asx>\n'),
        "reference": ("video/x-ms-asf", "[Reference]\r\nRef1={url}\r\n"),
    }

    def __init__(self, host, port, behaviour, video=None, location=None):
        self.requests = 0
        self.proxied = 0
        self._silent = []
        body = b""
        if behaviour in ("video", "reset", "trickle"):
            with open(video, "rb") as f:
                body = f.read()
        elif behaviour == "garbage":
            body = os.urandom(200_000)
        server = self

        class Handler(BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def do_GET(self):
                server.requests += 1
                if self.path.startswith("http://"):
                    server.proxied += 1
                    self.path = urlsplit(self.path).path
                if self.path != VIDEO_PATH:
                    self.send_error(404)
                    return
                if behaviour.startswith("redirect"):
                    self.send_response(302)
                    self.send_header("Location",
                                     server.url if behaviour == "redirect loop" else location)
                    self.send_header("Content-Length", "0")
                    self.end_headers()
                    return
                if behaviour in MediaServer.PLAYLISTS:
                    kind, text = MediaServer.PLAYLISTS[behaviour]
                    self._send(kind, text.format(url=server.url).encode())
                    return
                if behaviour == "endless":
                    self._send_endless()
                    return
                if behaviour == "silent":
                    server._silent.append(self.connection)
                    threading.Event().wait()  # never answers; the server thread is a daemon
                self.send_response(200)
                self.send_header("Content-Type", "video/x-ms-wmv")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                if behaviour == "trickle":
                    self._send_trickle(body)
                    return
                if behaviour == "reset":
                    self.wfile.write(body[:len(body) // 3])
                    self.wfile.flush()
                    # A zero linger turns the close into a reset.
                    self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER,
                                               struct.pack("ii", 1, 0))
                    self.connection.close()
                    return
                try:
                    self.wfile.write(body)
                except (BrokenPipeError, ConnectionResetError):
                    pass

            def _send(self, kind, data):
                self.send_response(200)
                self.send_header("Content-Type", kind)
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                self.wfile.write(data)

            def _send_endless(self):
                self.send_response(200)
                self.send_header("Content-Type", "video/x-ms-wmv")
                self.send_header("Connection", "close")
                self.end_headers()
                self.close_connection = True
                chunk = os.urandom(64 * 1024)
                deadline = time.monotonic() + 60
                try:
                    while time.monotonic() < deadline:
                        self.wfile.write(chunk)
                except (BrokenPipeError, ConnectionResetError):
                    pass

            def _send_trickle(self, body):
                """The file's header, then a byte every half second, for at most a minute:
                the connection never goes quiet, yet no picture ever comes."""
                deadline = time.monotonic() + 60
                try:
                    self.wfile.write(body[:4096])
                    self.wfile.flush()
                    for at in range(4096, len(body)):
                        if time.monotonic() > deadline:
                            break
                        time.sleep(0.5)
                        self.wfile.write(body[at:at + 1])
                        self.wfile.flush()
                except (BrokenPipeError, ConnectionResetError):
                    pass

            def log_message(self, *args):
                pass

        self._httpd = _QuietServer((host, port), Handler)
        self.port = self._httpd.server_address[1]
        self.url = f"http://{host}:{self.port}{VIDEO_PATH}"
        threading.Thread(target=self._httpd.serve_forever, daemon=True).start()

    def close(self):
        self._httpd.shutdown()
        self._httpd.server_close()
        for connection in self._silent:
            connection.close()
