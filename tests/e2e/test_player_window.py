"""The guidance window playing from a server on 127.0.0.1, through a probe program that makes
the real window with a test address: playback, geometry, reopening, threads, faulty servers."""

import errno
import os
import re
import select
import socket
import shutil
import subprocess
import tempfile
import time
import unittest

from media_server import VIDEO_PATH, MediaServer, make_test_video, unused_port
from xsession import PATIENCE, XSession, SCREEN_WIDTH, SCREEN_HEIGHT, cpu_ms, wait_until

TITLE = "Papaano po ba ang tamang procedure ng pagbabasa ng biblia?"
TITLE_PATTERN = "^" + TITLE.replace("?", "\\?") + "$"
CLIENT = ((SCREEN_WIDTH - 455) // 2, (SCREEN_HEIGHT - 351) // 2, 455, 351)


def setUpModule():
    global VIDEO, WIDE_VIDEO, _folder
    _folder = tempfile.mkdtemp(prefix="lirawen-video-")
    VIDEO = make_test_video(_folder)
    # Wider than the player decodes, though small in bytes.
    WIDE_VIDEO = make_test_video(_folder, seconds=2, size="4112x16")


def tearDownModule():
    shutil.rmtree(_folder, ignore_errors=True)


class Probe:
    """The guidance window alone, driven through the probe's standard input."""

    def __init__(self, session, url, env=None, wrapper=()):
        self.proc = session.start([*wrapper, os.environ["LIRAWEN_PLAYER_PROBE"], url],
                                  env=dict(session.env, **(env or {})), stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE)

    def ask(self, command, timeout=PATIENCE):
        self.proc.stdin.write((command + "\n").encode())
        self.proc.stdin.flush()
        ready, _, _ = select.select([self.proc.stdout], [], [], timeout)
        if not ready:
            raise AssertionError(f"no answer to {command!r} within {timeout} s")
        return self.proc.stdout.readline().decode().strip()

    def threads(self):
        return self.ask("threads").split()[2].split(",")

    def end(self):
        self.proc.stdin.close()
        code = self.proc.wait(timeout=PATIENCE)
        self.proc.stdout.close()
        return code


def playing(session, area):
    """Many colours in the area now, and a different picture a moment later."""
    first = XSession.colours(session.screenshot(), area)
    if len(first) < 50:
        return False
    time.sleep(0.3)
    return XSession.colours(session.screenshot(), area) != first


class Playback(unittest.TestCase):
    def setUp(self):
        self.session = XSession(window_manager=False)
        self.addCleanup(self.session.close)
        self.server = MediaServer("127.0.0.1", 0, "video", VIDEO)
        self.addCleanup(self.server.close)
        self.session.move(0, 0)  # keep the pointer off the video: no tooltip
        self.probe = Probe(self.session, self.server.url)

    def test_plays_by_itself_in_one_centred_window_and_stops_when_destroyed(self):
        before = self.probe.threads()
        self.assertEqual(self.probe.ask("open"), "opened")
        window = self.session.find_window(TITLE_PATTERN)
        self.assertIsNotNone(window)
        self.assertEqual(self.session.title(window), TITLE)
        self.assertEqual(self.session.geometry(window), CLIENT)
        self.assertIn("_NET_WM_ICON(CARDINAL) =", self.session.prop(window, "_NET_WM_ICON"))

        self.assertTrue(wait_until(lambda: playing(self.session, CLIENT)),
                        "the video area does not play")
        self.assertEqual(self.session.viewable_top_levels(), [window])
        # Stretched to fill: the wide picture reaches the top and bottom rows as well.
        shot = self.session.screenshot()
        x, y, w, h = CLIENT
        for row in (y + 2, y + h - 2):
            self.assertGreater(len(XSession.colours(shot, (x, row, w, 1))), 3, f"row {row}")
        self.assertTrue(any(t.startswith("mpv/") for t in self.probe.threads()))

        # Nothing the user does reaches the player: no menu, no pause, no quit.
        self.session.click(x + 200, y + 150, button=3)
        self.session.click(x + 200, y + 150)
        self.session.key("space", "q", "Escape")
        self.session.move(0, 0)
        time.sleep(0.3)
        self.assertEqual(self.session.viewable_top_levels(), [window])
        self.assertTrue(wait_until(lambda: playing(self.session, CLIENT)),
                        "input stopped the video")

        self.assertEqual(self.probe.ask("close"), "closed")
        self.assertTrue(same_threads(self.probe, before), "the player left threads behind")
        self.assertEqual(self.session.viewable_top_levels(), [])
        self.assertEqual(self.probe.end(), 0)
        # The sound libraries' complaints about a machine without sound stay out of sight.
        with open(self.probe.proc.log, encoding="utf-8") as said:
            self.assertEqual(said.read(), "")

    def test_showing_again_keeps_the_video_and_reopening_restarts_it(self):
        self.probe.ask("open")
        window = self.session.find_window(TITLE_PATTERN)
        self.assertTrue(wait_until(lambda: playing(self.session, CLIENT)))
        self.probe.ask("open")
        time.sleep(0.5)
        self.assertEqual(self.session.viewable_top_levels(), [window])
        self.assertEqual(self.server.requests, 1, "showing it again restarted the video")

        self.probe.ask("close")
        self.probe.ask("open")
        again = self.session.find_window(TITLE_PATTERN)
        self.assertEqual(self.session.geometry(again), CLIENT)
        self.assertTrue(wait_until(lambda: self.server.requests == 2))
        self.assertTrue(wait_until(lambda: playing(self.session, CLIENT)))
        self.probe.ask("close")
        self.assertEqual(self.probe.end(), 0)


def same_threads(probe, before):
    """Whether the probe is back to as many threads as `before` named. Counted, not named: on a
    loaded machine a thread Qt started may name itself after it was first listed."""
    return wait_until(lambda: len(probe.threads()) == len(before))


def opened_for_reading(fifo, seconds):
    """Whether anything opens the named pipe for reading within `seconds`: opening its writing
    end without blocking fails for as long as there is no reader."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            os.close(os.open(fifo, os.O_WRONLY | os.O_NONBLOCK))
            return True
        except OSError as error:
            if error.errno != errno.ENXIO:
                raise
        time.sleep(0.02)
    return False


class WithoutThePlayerLibrary(unittest.TestCase):
    """The package only recommends libmpv: without it the window opens and says why it cannot
    play, to the eye and to a screen reader."""

    def test_the_window_says_that_the_library_is_missing(self):
        library = re.search(r"=> (\S*libmpv\.so\.2)$",
                            subprocess.run(["ldconfig", "-p"], capture_output=True,
                                           text=True).stdout, re.M)
        self.assertIsNotNone(library, "libmpv2 is not installed")
        # The library's file, and only in the probe's own mount namespace, is empty.
        without = ("unshare", "-m", "sh", "-c",
                   f'mount --bind /dev/null "{library.group(1)}" && exec "$@"', "sh")
        if subprocess.run([*without, "true"], capture_output=True).returncode != 0:
            self.skipTest("no mount namespace can be made here")
        session = XSession(window_manager=False)
        self.addCleanup(session.close)
        session.move(0, 0)
        probe = Probe(session, f"http://127.0.0.1:{unused_port()}{VIDEO_PATH}", wrapper=without)
        self.addCleanup(lambda: probe.proc.poll() is None and probe.proc.kill())
        probe.ask("open")
        self.assertIsNotNone(session.find_window(TITLE_PATTERN))
        self.assertEqual(probe.ask("failure"),
                         "The video could not be played: the video library libmpv is not "
                         "installed (Debian package libmpv2).")
        self.assertTrue(wait_until(lambda: (255, 255, 255) in XSession.colours(
            session.screenshot(), CLIENT, step=1)), "the window does not show it")
        self.assertEqual(probe.ask("close"), "closed")
        self.assertEqual(probe.end(), 0)


class FaultyServers(unittest.TestCase):
    """Whatever the server does, the window opens and stays, empty and silent, and closes. The
    player asks the server at most three times per opening, follows nothing to another scheme,
    reads nothing local, and is idle again within 2 s of the answer."""

    # What the window says of each: why it gave up, in the user's words.
    UNREACHABLE = "the server could not be reached (Connection refused)"
    NOT_LOADED = "it could not be loaded"
    NOTHING_CAME = "nothing came to play within ten seconds"
    NO_VIDEO = "what came is not a video the player reads"
    TOO_LARGE = "its picture is larger than 4096 × 4096 pixels"
    SAID = {"nothing listening": UNREACHABLE, "silent": NOT_LOADED, "garbage": NO_VIDEO,
            "endless": NO_VIDEO, "m3u": NO_VIDEO, "hls": NO_VIDEO, "pls": NO_VIDEO,
            "asx": NO_VIDEO, "reference": NO_VIDEO, "redirect loop": NOT_LOADED,
            "redirect to file": NOT_LOADED, "redirect to ftp": NOT_LOADED,
            "trickle": NOTHING_CAME, "too large": TOO_LARGE}
    # The start of the video comes before the reset: it plays, its last frame stays, and nothing
    # is said.
    PLAYS_WHAT_CAME = {"reset"}
    CASES = [*SAID, *PLAYS_WHAT_CAME]
    MOST_REQUESTS = 3
    IDLE_CPU_MS = 100  # over 2 s: 5 % of a core

    def test_the_window_stays_quiet_and_closes_cleanly(self):
        folder = tempfile.mkdtemp(prefix="lirawen-local-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        # A local file that a redirect names: a named pipe shows whether anyone opens it.
        local = os.path.join(folder, "q78-64.wmv")
        os.mkfifo(local)
        # Stands for an FTP server: it only counts the connections made to it.
        ftp = socket.socket()
        self.addCleanup(ftp.close)
        ftp.bind(("127.0.0.1", 0))
        ftp.listen(8)
        ftp.setblocking(False)
        locations = {"redirect to file": "file://" + local,
                     "redirect to ftp": f"ftp://127.0.0.1:{ftp.getsockname()[1]}{VIDEO_PATH}"}
        session = XSession(window_manager=False)
        self.addCleanup(session.close)
        session.move(0, 0)
        for case in self.CASES:
            with self.subTest(case):
                server = None
                if case == "nothing listening":
                    url = f"http://127.0.0.1:{unused_port()}{VIDEO_PATH}"
                else:
                    behaviour = ("redirect" if case in locations else
                                 "video" if case == "too large" else case)
                    server = MediaServer("127.0.0.1", 0, behaviour,
                                         WIDE_VIDEO if case == "too large" else VIDEO,
                                         locations.get(case))
                    self.addCleanup(server.close)
                    url = server.url
                probe = Probe(session, url)
                try:
                    self.check_quiet(session, probe, server, local, ftp, case)
                finally:
                    if probe.proc.poll() is None:
                        probe.proc.kill()
                        probe.proc.wait()
                    if server:
                        server.close()

    def test_the_window_says_it_is_connecting_until_it_plays_or_gives_up(self):
        session = XSession(window_manager=False)
        self.addCleanup(session.close)
        session.move(0, 0)
        for case, then in (("silent", f"The video could not be played: {self.NOT_LOADED}."),
                           ("video", None)):
            with self.subTest(case):
                server = MediaServer("127.0.0.1", 0, case, VIDEO)
                self.addCleanup(server.close)
                probe = Probe(session, server.url)
                self.addCleanup(lambda p=probe: p.proc.poll() is None and p.proc.kill())
                probe.ask("open")
                if then:
                    self.assertTrue(wait_until(
                        lambda: probe.ask("waiting") == "Connecting to the video…"))
                    self.assertTrue(wait_until(lambda: probe.ask("failure") == then))
                else:
                    self.assertTrue(wait_until(lambda: playing(session, CLIENT)))
                    self.assertEqual(probe.ask("failure"), "none")
                self.assertEqual(probe.ask("waiting"), "none")
                self.assertEqual(probe.ask("close"), "closed")
                self.assertEqual(probe.end(), 0)

    def check_quiet(self, session, probe, server, local, ftp, case):
        before = probe.threads()
        probe.ask("open")
        window = session.find_window(TITLE_PATTERN)
        self.assertIsNotNone(window)
        # Every server here answers (or fails) at once: the player soon idles, and a player that
        # kept trying would never do so.
        def cpu_over_two_seconds():
            cpu = cpu_ms(probe.proc.pid)
            time.sleep(2)
            return cpu_ms(probe.proc.pid) - cpu
        self.assertTrue(wait_until(lambda: cpu_over_two_seconds() <= self.IDLE_CPU_MS),
                        "the player does not idle")
        self.assertFalse(opened_for_reading(local, 2), "a local file was opened")
        if server:
            self.assertLessEqual(server.requests, self.MOST_REQUESTS)
        with self.assertRaises(BlockingIOError, msg="the FTP address was followed"):
            ftp.accept()
        self.assertIsNone(probe.proc.poll(), "the probe ended")
        self.assertEqual(session.viewable_top_levels(), [window])
        if case in self.SAID:
            # Said once it has given up: a silent server is given up after ten seconds.
            expected = f"The video could not be played: {self.SAID[case]}."
            wait_until(lambda: probe.ask("failure") == expected)
            self.assertEqual(probe.ask("failure"), expected)
            self.assertIn((255, 255, 255), XSession.colours(session.screenshot(), CLIENT, step=1),
                          "the window does not show it")
        else:
            self.assertEqual(probe.ask("failure"), "none")
        self.assertEqual(probe.ask("close"), "closed")
        self.assertTrue(same_threads(probe, before), "the player left threads behind")
        self.assertEqual(probe.end(), 0)


if __name__ == "__main__":
    unittest.main()
