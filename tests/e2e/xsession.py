"""A virtual X display for driving the real program: Xvfb, an optional window manager, input
through xdotool, window facts through xwininfo and xprop, pixels from a root screenshot."""

import os
import re
import shutil
import stat
import signal
import subprocess
import tempfile
import time

SCREEN_WIDTH = 1280
SCREEN_HEIGHT = 800


def wait_until(predicate, timeout=10.0, interval=0.05):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            return value
        time.sleep(interval)


class XSession:
    """Starts its own Xvfb (on a free display) and, if asked, openbox; ends both on close."""

    def __init__(self, window_manager=False):
        self._procs = []
        self.tmp = tempfile.mkdtemp(prefix="lirawen-e2e-")
        read_fd, write_fd = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
             f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        os.close(write_fd)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_fd, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(read_fd)
        self._procs.append(xvfb)
        self.display = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.display, XDG_RUNTIME_DIR=self.tmp)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("QT_QPA_PLATFORM", None)
        if window_manager:
            self.start(["openbox", "--sm-disable"])
            wait_until(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]))

    def start(self, argv, env=None, **kwargs):
        """Starts a program on this display; its standard error goes to `proc.log`."""
        log = os.path.join(self.tmp, f"{os.path.basename(argv[0])}-{len(self._procs)}.log")
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        with open(log, "wb") as err:
            proc = subprocess.Popen(argv, env=env or self.env, stderr=err,
                                    start_new_session=True, **kwargs)
        proc.log = log
        self._procs.append(proc)
        return proc

    def run(self, argv, check=False):
        result = subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=30)
        if check and result.returncode != 0:
            raise RuntimeError(f"{argv} failed: {result.stderr}")
        return result.stdout

    def kill_display(self):
        """Ends the X server at once, as a crash would."""
        self._procs[0].kill()
        self._procs[0].wait(timeout=10)

    def close(self):
        for proc in reversed(self._procs):
            if proc.poll() is None:
                try:
                    os.killpg(proc.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    proc.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    try:
                        os.killpg(proc.pid, signal.SIGKILL)
                    except ProcessLookupError:
                        pass
                    proc.wait()
        shutil.rmtree(self.tmp, ignore_errors=True)

    # Windows -------------------------------------------------------------------------------

    def find_window(self, name_pattern, timeout=10.0):
        """The client window whose title matches, once it is mapped."""
        def search():
            out = self.run(["xdotool", "search", "--onlyvisible", "--name", name_pattern])
            ids = [int(w) for w in out.split()]
            return ids[0] if ids else None
        return wait_until(search, timeout)

    def viewable_top_levels(self):
        """The mapped children of the root window: without a window manager, every window a
        program shows, tooltips and menus included."""
        tree = self.run(["xwininfo", "-root", "-children"])
        ids = re.findall(r"^\s+(0x[0-9a-f]+) ", tree, re.M)
        return [int(w, 16) for w in ids
                if "Map State: IsViewable" in self.run(["xwininfo", "-id", w])]

    def geometry(self, window):
        """Client area (x, y, width, height) on the screen."""
        out = self.run(["xwininfo", "-id", str(window)])
        def field(label):
            return int(re.search(label + r":\s+(-?\d+)", out).group(1))
        return (field("Absolute upper-left X"), field("Absolute upper-left Y"),
                field("Width"), field("Height"))

    def prop(self, window, name):
        return self.run(["xprop", "-id", str(window), name])

    def title(self, window):
        out = self.run(["xprop", "-id", str(window), "-notype", "_NET_WM_NAME"])
        match = re.search(r'= "(.*)"\s*$', out, re.S)
        return match.group(1).replace('\\"', '"') if match else None

    # Input ---------------------------------------------------------------------------------

    def move(self, x, y):
        self.run(["xdotool", "mousemove", str(x), str(y)], check=True)

    def click(self, x, y, button=1):
        self.run(["xdotool", "mousemove", str(x), str(y), "click", str(button)], check=True)

    def key(self, *keys):
        self.run(["xdotool", "key", *keys], check=True)

    # Pixels --------------------------------------------------------------------------------

    def screenshot(self):
        """The whole screen as raw RGB bytes, row by row."""
        xwd = subprocess.run(["xwd", "-root", "-silent"], env=self.env, capture_output=True,
                             check=True, timeout=30).stdout
        return subprocess.run(["/usr/bin/convert", "xwd:-", "-depth", "8", "rgb:-"],
                              input=xwd, capture_output=True, check=True, timeout=30).stdout

    @staticmethod
    def colours(shot, rect, step=5):
        """The distinct colours on a grid over a rectangle (x, y, width, height) of a shot."""
        x, y, w, h = rect
        return {XSession.pixel(shot, x + dx, y + dy)
                for dy in range(0, h, step) for dx in range(0, w, step)}

    @staticmethod
    def pixel(shot, x, y):
        i = (y * SCREEN_WIDTH + x) * 3
        return tuple(shot[i:i + 3])

    def save_png(self, path):
        xwd = subprocess.run(["xwd", "-root", "-silent"], env=self.env, capture_output=True,
                             check=True, timeout=30).stdout
        subprocess.run(["/usr/bin/convert", "xwd:-", "png:" + path], input=xwd, check=True,
                       timeout=30)


class OpenerStub:
    """An `xdg-open` that only writes down how it was called: put `env` into the program's
    environment and read `requests()`. Each request is (working directory, arguments) as bytes."""

    # One record per call, NUL-terminated fields: the argument count, the physical working
    # directory, then every argument exactly as received.
    SCRIPT = """#!/bin/sh
printf '%s\\0' "$#" "$(pwd -P)" "$@" >> '{log}'
"""

    def __init__(self, session):
        folder = os.path.join(session.tmp, "opener-bin")
        os.mkdir(folder)
        self.log = os.path.join(session.tmp, "opener.log")
        script = os.path.join(folder, "xdg-open")
        with open(script, "w", encoding="utf-8") as out:
            out.write(self.SCRIPT.format(log=self.log))
        os.chmod(script, stat.S_IRWXU)
        self.env = {"PATH": folder + os.pathsep + session.env.get("PATH", os.defpath)}

    def requests(self):
        try:
            with open(self.log, "rb") as log:
                fields = log.read().split(b"\0")[:-1]
        except FileNotFoundError:
            return []
        result = []
        while fields:
            count = int(fields[0])
            result.append((fields[1], tuple(fields[2:2 + count])))
            fields = fields[2 + count:]
        return result

    def wait_for(self, count, timeout=5.0):
        """The requests once there are at least `count` of them (or all there are at the end)."""
        return wait_until(lambda: (lambda r: r if len(r) >= count else None)(self.requests()),
                          timeout) or self.requests()


class Toolbar:
    """The real program running in a session."""

    TITLE = "Lirawen"
    # The guidance button opens a window that plays a video from a built-in address: no test
    # may click it.
    TANONG = (4, 2, 94, 54)

    def __init__(self, session, extra_env=None, cwd=None):
        self.session = session
        env = dict(session.env, **(extra_env or {}))
        self.proc = session.start([os.environ["LIRAWEN_BINARY"]], env=env, cwd=cwd)
        self.window = session.find_window(self.TITLE)
        if self.window is None:
            with open(self.proc.log, encoding="utf-8", errors="replace") as err:
                raise RuntimeError("the toolbar window did not appear: " + err.read())
        self.origin = session.geometry(self.window)[:2]

    def at(self, x, y):
        """Screen position of a point of the client area."""
        return self.origin[0] + x, self.origin[1] + y

    def click(self, x, y, button=1):
        """Clicks a point of the client area."""
        tx, ty, tw, th = self.TANONG
        if tx <= x < tx + tw and ty <= y < ty + th:
            raise AssertionError("a test must never click Tanong")
        self.session.click(*self.at(x, y), button=button)

    def exited(self, timeout=10.0):
        return wait_until(lambda: self.proc.poll() is not None, timeout)
