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

from strips import BACKGROUND_POINT, DARK_OLIVE

SCREEN_WIDTH = 1280
SCREEN_HEIGHT = 800


# How long a test waits for what should happen: generous, as the machine may be loaded. A wait
# ends as soon as its condition holds, so only a failing test waits this long.
PATIENCE = 60.0


def wait_until(predicate, timeout=PATIENCE, interval=0.05):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            return value
        time.sleep(interval)


def _i3_config(folder):
    """i3's own configuration but for the wizard that would ask for one on the first start."""
    path = os.path.join(folder, "i3-config")
    with open("/etc/i3/config", encoding="utf-8") as system, \
            open(path, "w", encoding="utf-8") as out:
        out.writelines(line for line in system if "i3-config-wizard" not in line)
    return path


# How each window manager the tests run under is started, as a new user would meet it: its
# own default configuration, in a home folder of its own.
WINDOW_MANAGERS = {
    "openbox": lambda tmp: ["openbox", "--sm-disable"],
    # xfwm4 reads its settings through the session bus.
    "xfwm4": lambda tmp: ["dbus-run-session", "xfwm4", "--compositor=off", "--sm-client-disable"],
    "fluxbox": lambda tmp: ["fluxbox"],
    "icewm": lambda tmp: ["icewm"],
    "i3": lambda tmp: ["i3", "-c", _i3_config(tmp)],
    "awesome": lambda tmp: ["awesome"],
    "fvwm": lambda tmp: ["fvwm"],
    "jwm": lambda tmp: ["jwm"],
    # kwin's shortcuts, Alt+F4 among them, come from a service it starts on the session bus.
    "kwin": lambda tmp: ["dbus-run-session", "kwin_x11"],
}


class XSession:
    """Starts its own Xvfb (on a free display) and, if asked, a window manager (True: openbox,
    or a name of WINDOW_MANAGERS); ends them on close."""

    def __init__(self, window_manager=False, size=(SCREEN_WIDTH, SCREEN_HEIGHT),
                 window_manager_config=None, xvfb_args=(), depth=24):
        """`window_manager_config`: an openbox configuration file to use instead of its
        default; `xvfb_args`: more arguments for the X server; `depth`: its bits a pixel."""
        self._procs = []
        self.tmp = tempfile.mkdtemp(prefix="lirawen-e2e-")
        self.size = size
        self.depth = depth
        self.display = self._start_xvfb(xvfb_args)
        self.env = dict(os.environ, DISPLAY=self.display, XDG_RUNTIME_DIR=self.tmp)
        # A home and settings of the session's own: what its programs save (the desktop's
        # accessibility setting, a browser's profile, a window manager's state) never reaches
        # the user's.
        self.home = os.path.join(self.tmp, "home")
        os.mkdir(self.home)
        self.env.update(HOME=self.home,
                        XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                        XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                        XDG_STATE_HOME=os.path.join(self.home, ".local", "state"),
                        XDG_CACHE_HOME=os.path.join(self.home, ".cache"))
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("QT_QPA_PLATFORM", None)
        # The program decides this itself where the user has not.
        self.env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        # The tests read the program's own texts in English, whatever language runs them.
        self.env.pop("LANGUAGE", None)
        self.env["LC_ALL"] = "C.UTF-8"
        if window_manager:
            name = "openbox" if window_manager is True else window_manager
            config = ["--config-file", window_manager_config] if window_manager_config else []
            self.window_manager = self.start(WINDOW_MANAGERS[name](self.tmp) + config)
            wait_until(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]))

    def _start_xvfb(self, xvfb_args, attempts=3):
        """Starts Xvfb on the first free display and returns the display's name. Under heavy
        load with many sessions starting at once, Xvfb has now and then ended without naming a
        display: it is started again, and the error quotes its log if it never comes up."""
        log = os.path.join(self.tmp, "Xvfb.log")
        for _ in range(attempts):
            read_fd, write_fd = os.pipe()
            with open(log, "wb") as err:
                xvfb = subprocess.Popen(
                    ["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
                     f"{self.size[0]}x{self.size[1]}x{self.depth}", "-nolisten", "tcp", "-noreset",
                     *xvfb_args],
                    pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=err,
                    start_new_session=True)
            os.close(write_fd)
            number = b""
            while not number.endswith(b"\n"):
                chunk = os.read(read_fd, 16)
                if not chunk:
                    break
                number += chunk
            os.close(read_fd)
            if number.endswith(b"\n"):
                self._procs.append(xvfb)
                return ":" + number.decode().strip()
            xvfb.wait()
        with open(log, encoding="utf-8", errors="replace") as err:
            raise RuntimeError("Xvfb did not start: " + err.read()[-2000:])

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

    def stop(self, proc):
        """Ends a program this session started, and what it started."""
        if proc.poll() is None:
            try:
                os.killpg(proc.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            proc.wait(timeout=10)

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
        self._end_strays()
        shutil.rmtree(self.tmp, ignore_errors=True)

    def _end_strays(self):
        """Ends what the session's programs started in sessions of their own (a browser that
        an opener started, a bus started on demand): every process with the session's home."""
        mark = b"HOME=" + self.home.encode()
        for _ in range(50):
            strays = []
            for entry in os.listdir("/proc"):
                try:
                    with open(f"/proc/{entry}/environ", "rb") as environ:
                        if mark in environ.read().split(b"\0"):
                            strays.append(int(entry))
                except (OSError, ValueError):
                    continue
            if not strays:
                return
            for pid in strays:
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
            time.sleep(0.1)

    # Windows -------------------------------------------------------------------------------

    def find_window(self, name_pattern, timeout=PATIENCE):
        """The client window whose title matches, once it is mapped."""
        def search():
            out = self.run(["xdotool", "search", "--onlyvisible", "--name", name_pattern])
            ids = [int(w) for w in out.split()]
            return ids[0] if ids else None
        return wait_until(search, timeout)

    def activate(self, window, timeout=PATIENCE):
        """Asks for `window` to be the active one; whether it has the keyboard focus within
        `timeout` (the window manager may give it a little after the activation)."""
        self.run(["xdotool", "windowactivate", "--sync", str(window)])
        return wait_until(lambda: self.run(["xdotool", "getwindowfocus"]).strip() == str(window),
                          timeout)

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

    def cardinals(self, window, name):
        """The numbers of a CARDINAL property, or None where it is not set."""
        out = self.run(["xprop", "-id", str(window), name] if window != "root"
                       else ["xprop", "-root", name])
        match = re.search(r"= ([-\d, ]+)$", out.strip())
        return [int(n) for n in match.group(1).split(",")] if match else None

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
    def colours(shot, rect, step=5, width=SCREEN_WIDTH):
        """The distinct colours on a grid over a rectangle (x, y, width, height) of a shot."""
        x, y, w, h = rect
        return {XSession.pixel(shot, x + dx, y + dy, width)
                for dy in range(0, h, step) for dx in range(0, w, step)}

    @staticmethod
    def pixel(shot, x, y, width=SCREEN_WIDTH):
        """A pixel of a shot of a screen `width` pixels wide."""
        i = (y * width + x) * 3
        return tuple(shot[i:i + 3])

    def save_png(self, path):
        xwd = subprocess.run(["xwd", "-root", "-silent"], env=self.env, capture_output=True,
                             check=True, timeout=30).stdout
        subprocess.run(["/usr/bin/convert", "xwd:-", "png:" + path], input=xwd, check=True,
                       timeout=30)


class OpenerStub:
    """An `xdg-open` that only writes down how it was called: put `env` into the program's
    environment and read `requests()`. Each request is (working directory, arguments) as bytes.
    `then` is shell code the stub runs after writing the request down (`exit 3`, `exec sleep
    600`); with `missing`, no `xdg-open` is anywhere on the PATH."""

    # One record per call, NUL-terminated fields: the argument count, the physical working
    # directory, then every argument exactly as received. The stub's process id goes to a log
    # of its own, so that a test can end stubs that do not end by themselves.
    SCRIPT = """#!/bin/sh
printf '%s\\0' "$#" "$(pwd -P)" "$@" >> '{log}'
echo $$ >> '{pids}'
{then}
"""

    def __init__(self, session, then="", missing=False):
        folder = self.folder = os.path.join(session.tmp, "opener-bin")
        os.mkdir(folder)
        self.log = os.path.join(session.tmp, "opener.log")
        self.pid_log = os.path.join(session.tmp, "opener.pids")
        if missing:
            self.env = {"PATH": folder}
            return
        script = os.path.join(folder, "xdg-open")
        with open(script, "w", encoding="utf-8") as out:
            out.write(self.SCRIPT.format(log=self.log, pids=self.pid_log, then=then))
        os.chmod(script, stat.S_IRWXU)
        self.env = {"PATH": folder + os.pathsep + session.env.get("PATH", os.defpath)}

    def pids(self):
        try:
            with open(self.pid_log, encoding="ascii") as log:
                return [int(line) for line in log if line.strip()]
        except FileNotFoundError:
            return []

    def end_all(self):
        """Ends every stub still running (each runs in a session of its own). The id of a stub
        that ended long ago may be another process's by now: only a process whose PATH starts
        with the stubs' folder is ended."""
        mark = b"PATH=" + self.folder.encode() + os.pathsep.encode()
        for pid in self.pids():
            try:
                with open(f"/proc/{pid}/environ", "rb") as environ:
                    if not any(entry.startswith(mark) for entry in environ.read().split(b"\0")):
                        continue
                os.kill(pid, signal.SIGTERM)
            except (FileNotFoundError, ProcessLookupError):
                pass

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

    def wait_for(self, count, timeout=PATIENCE):
        """The requests once there are at least `count` of them (or all there are at the end)."""
        return wait_until(lambda: (lambda r: r if len(r) >= count else None)(self.requests()),
                          timeout) or self.requests()


def cpu_ms(pid):
    """User + system time of a whole process (all its threads) so far."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) * 1000 / os.sysconf("SC_CLK_TCK")


def children(pid):
    """The state letter of every child process of `pid`, by process id ("Z" for a zombie)."""
    result = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", encoding="ascii", errors="replace") as stat_file:
                fields = stat_file.read().rsplit(")", 1)[1].split()
        except (FileNotFoundError, ProcessLookupError):
            continue
        if int(fields[1]) == pid:
            result[int(entry)] = fields[0]
    return result


class Toolbar:
    """The real program running in a session."""

    TITLE = "Lirawen"
    # The guidance button opens a window that plays a video from a built-in address: no test
    # may click it.
    TANONG = (4, 2, 94, 54)

    def __init__(self, session, extra_env=None, cwd=None, binary=None, wrapper=(), args=(),
                 timeout=PATIENCE):
        """`wrapper` is a command that runs the program, given as its last argument; `args`
        are the program's own arguments."""
        self.session = session
        env = dict(session.env, **(extra_env or {}))
        self.proc = session.start(
            [*wrapper, binary or os.environ["LIRAWEN_BINARY"], *args], env=env, cwd=cwd)
        self.window = session.find_window(self.TITLE, timeout)
        if self.window is None:
            status = self.proc.poll()
            with open(self.proc.log, encoding="utf-8", errors="replace") as err:
                raise RuntimeError(
                    "the toolbar window did not appear; the program "
                    + ("is still running" if status is None else f"ended with status {status}")
                    + ": " + err.read())
        self.origin = session.geometry(self.window)[:2]

    def wait_drawn(self, probe):
        """Waits for the window's first frame. A window is found once it is mapped, which on a
        loaded machine can be well before it is painted: a look grabbed then is what lay under it."""
        x, y = self.at(*BACKGROUND_POINT)
        if not wait_until(lambda: probe.grab(x, y, 1, 1)[0, 0] == DARK_OLIVE):
            raise RuntimeError("the toolbar window was not painted")

    def at(self, x, y):
        """Screen position of a point of the client area."""
        return self.origin[0] + x, self.origin[1] + y

    def click(self, x, y, button=1):
        """Clicks a point of the client area."""
        tx, ty, tw, th = self.TANONG
        if tx <= x < tx + tw and ty <= y < ty + th:
            raise AssertionError("a test must never click Tanong")
        self.session.click(*self.at(x, y), button=button)

    def stderr(self):
        with open(self.proc.log, encoding="utf-8", errors="replace") as err:
            return err.read()

    def exited(self, timeout=PATIENCE):
        return wait_until(lambda: self.proc.poll() is not None, timeout)
