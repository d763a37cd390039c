"""Where the toolbar finds a display: an X display inside a Wayland session (XWayland), Wayland
alone, or none at all; and the command line it answers without one."""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

from xsession import PATIENCE, XSession, wait_until

BINARY = os.environ.get("LIRAWEN_BINARY")
NO_DISPLAY = "lirawen: no display was found\n"


def bare_env(**extra):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM")}
    env.update(extra)
    return env


def run(argv, env, timeout=PATIENCE):
    return subprocess.run(argv, env=env, capture_output=True, text=True, timeout=timeout)


class Weston:
    """A headless Wayland compositor in a runtime folder of its own, with XWayland if asked."""

    def __init__(self, xwayland):
        self.tmp = tempfile.mkdtemp(prefix="lirawen-weston-")
        os.chmod(self.tmp, 0o700)
        self.log = os.path.join(self.tmp, "weston.log")
        argv = ["weston", "--backend=headless-backend.so", "--socket=wayland-lirawen",
                "--idle-time=0", f"--log={self.log}"]
        if xwayland:
            argv.append("--xwayland")
        self.env = bare_env(XDG_RUNTIME_DIR=self.tmp, WAYLAND_DISPLAY="wayland-lirawen",
                            XDG_SESSION_TYPE="wayland")
        self.proc = subprocess.Popen(argv, env=self.env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL, start_new_session=True)
        socket = os.path.join(self.tmp, "wayland-lirawen")
        if not wait_until(lambda: os.path.exists(socket)):
            self.close()
            raise RuntimeError("weston did not start")
        if xwayland:
            # XWayland starts at the first X client; its display is in the compositor's log.
            display = wait_until(lambda: re.search(r"xserver listening on display (:\d+)",
                                                   self._log()))
            if not display:
                self.close()
                raise RuntimeError("weston did not offer XWayland: " + self._log())
            self.env["DISPLAY"] = display.group(1)

    def _log(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def close(self):
        if self.proc.poll() is None:
            os.killpg(self.proc.pid, signal.SIGTERM)
            try:
                self.proc.wait(timeout=PATIENCE)
            except subprocess.TimeoutExpired:
                os.killpg(self.proc.pid, signal.SIGKILL)
                self.proc.wait(timeout=PATIENCE)
        shutil.rmtree(self.tmp, ignore_errors=True)


class Program:
    """The toolbar started in an environment, its standard error kept."""

    def __init__(self, env):
        self.err = tempfile.TemporaryFile()
        self.proc = subprocess.Popen([BINARY], env=env, stdout=subprocess.DEVNULL,
                                     stderr=self.err, start_new_session=True)

    def stderr(self):
        self.err.seek(0)
        return self.err.read().decode(errors="replace")

    def stop(self):
        if self.proc.poll() is None:
            os.killpg(self.proc.pid, signal.SIGTERM)
            self.proc.wait(timeout=PATIENCE)
        self.err.close()


class InAWaylandSession(unittest.TestCase):
    def start(self, weston):
        program = Program(weston.env)
        self.addCleanup(program.stop)
        return program

    def test_with_xwayland_the_toolbar_is_an_x_window(self):
        weston = Weston(xwayland=True)
        self.addCleanup(weston.close)
        program = self.start(weston)
        found = wait_until(lambda: run(["xdotool", "search", "--name", "Lirawen"],
                                       weston.env).stdout.strip(), timeout=20)
        self.assertTrue(found, program.stderr())
        self.assertIsNone(program.proc.poll())
        self.assertNotIn("Wayland window", program.stderr())

    def test_without_xwayland_it_runs_on_wayland_and_says_what_it_cannot_do(self):
        weston = Weston(xwayland=False)
        self.addCleanup(weston.close)
        program = self.start(weston)
        # Running, not ended, well after a start.
        time.sleep(3)
        self.assertIsNone(program.proc.poll(), program.stderr())
        said = program.stderr()
        self.assertEqual(said.count("lirawen: "), 1, said)
        self.assertRegex(said, "Wayland window.*neither stay on top nor place itself")
        # A second start in the same session brings that one to the front and ends.
        second = run([BINARY], weston.env)
        self.assertEqual(second.returncode, 0, second.stderr)
        self.assertIsNone(program.proc.poll())


class WithoutAnyDisplay(unittest.TestCase):
    def test_ends_with_status_1_and_one_line_that_says_why(self):
        runtime = tempfile.TemporaryDirectory(prefix="lirawen-runtime-")
        self.addCleanup(runtime.cleanup)
        eight_bits = XSession(depth=8)
        self.addCleanup(eight_bits.close)
        few_files = ("sh", "-c", 'ulimit -n 5 && exec "$@"', "sh")
        for name, env, wrapper, said in (
                ("nothing set", bare_env(), (), NO_DISPLAY),
                ("a Wayland session that is gone",
                 bare_env(WAYLAND_DISPLAY="wayland-none", XDG_SESSION_TYPE="wayland",
                          XDG_RUNTIME_DIR=runtime.name), (), NO_DISPLAY),
                ("an X display that does not answer", bare_env(DISPLAY=":4093"), (), NO_DISPLAY),
                ("a platform the user names that is not there",
                 bare_env(DISPLAY=eight_bits.display, QT_QPA_PLATFORM="nowhere"), (),
                 'lirawen: the windowing platform "nowhere" that QT_QPA_PLATFORM names could '
                 'not be started\n'),
                ("no file left for the connection", bare_env(DISPLAY=eight_bits.display),
                 few_files, "lirawen: no display could be reached: Too many open files\n"),
                ("a display of 256 colours", dict(eight_bits.env), (),
                 "lirawen: the display has 8 bits a pixel; the toolbar needs 16 or more\n")):
            with self.subTest(name):
                result = run([*wrapper, BINARY], env)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertEqual(result.stderr, said)
                self.assertNotIn("einstall", result.stderr)


class CommandLine(unittest.TestCase):
    def test_help_and_version_print_and_end(self):
        usage = r"^usage: lirawen \[-h\|--help\] \[--version\] \[--keyboard\]\n"
        for option, expected in (("--help", usage), ("-h", usage),
                                 ("--version", r"^lirawen \d+\.\d+\.\d+\nchapter pages: http")):
            with self.subTest(option):
                result = run([BINARY, option], bare_env())
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertRegex(result.stdout, expected)
                self.assertEqual(result.stderr, "")

    def test_an_unknown_option_gives_the_usage_and_status_2(self):
        result = run([BINARY, "--frobnicate"], bare_env())
        self.assertEqual(result.returncode, 2)
        self.assertEqual(result.stdout, "")
        self.assertEqual(result.stderr, "lirawen: unknown option --frobnicate\n"
                                        "usage: lirawen [-h|--help] [--version] [--keyboard]\n")


if __name__ == "__main__":
    unittest.main()
