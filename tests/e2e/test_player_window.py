"""The guidance window playing from a server on 127.0.0.1, through a probe program that makes
the real window with a test address: playback, geometry, reopening, threads, faulty servers."""

import os
import select
import shutil
import subprocess
import tempfile
import time
import unittest

from media_server import MediaServer, make_test_video, unused_port
from xsession import XSession, SCREEN_WIDTH, SCREEN_HEIGHT, wait_until

TITLE = "Papaano po ba ang tamang procedure ng pagbabasa ng biblia?"
TITLE_PATTERN = "^" + TITLE.replace("?", "\\?") + "$"
CLIENT = ((SCREEN_WIDTH - 455) // 2, (SCREEN_HEIGHT - 351) // 2, 455, 351)


def setUpModule():
    global VIDEO, _folder
    _folder = tempfile.mkdtemp(prefix="lirawen-video-")
    VIDEO = make_test_video(_folder)


def tearDownModule():
    shutil.rmtree(_folder, ignore_errors=True)


class Probe:
    """The guidance window alone, driven through the probe's standard input."""

    def __init__(self, session, url):
        self.proc = session.start([os.environ["LIRAWEN_PLAYER_PROBE"], url],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE)

    def ask(self, command, timeout=10.0):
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
        code = self.proc.wait(timeout=10)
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

        self.assertTrue(wait_until(lambda: playing(self.session, CLIENT), timeout=5),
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
        self.assertTrue(playing(self.session, CLIENT), "input stopped the video")

        self.assertEqual(self.probe.ask("close"), "closed")
        self.assertEqual(self.probe.threads(), before)
        self.assertEqual(self.session.viewable_top_levels(), [])
        self.assertEqual(self.probe.end(), 0)

    def test_showing_again_keeps_the_video_and_reopening_restarts_it(self):
        self.probe.ask("open")
        window = self.session.find_window(TITLE_PATTERN)
        self.assertTrue(wait_until(lambda: playing(self.session, CLIENT), timeout=5))
        self.probe.ask("open")
        time.sleep(0.5)
        self.assertEqual(self.session.viewable_top_levels(), [window])
        self.assertEqual(self.server.requests, 1, "showing it again restarted the video")

        self.probe.ask("close")
        self.probe.ask("open")
        again = self.session.find_window(TITLE_PATTERN)
        self.assertEqual(self.session.geometry(again), CLIENT)
        self.assertTrue(wait_until(lambda: self.server.requests == 2, timeout=5))
        self.assertTrue(wait_until(lambda: playing(self.session, CLIENT), timeout=5))
        self.probe.ask("close")
        self.assertEqual(self.probe.end(), 0)


class FaultyServers(unittest.TestCase):
    """Whatever the server does, the window opens and stays, empty and silent, and closes."""

    CASES = ["nothing listening", "silent", "garbage", "reset"]

    def test_the_window_stays_quiet_and_closes_cleanly(self):
        for case in self.CASES:
            with self.subTest(case):
                session = XSession(window_manager=False)
                self.addCleanup(session.close)
                session.move(0, 0)
                if case == "nothing listening":
                    url = f"http://127.0.0.1:{unused_port()}/quilbo/q/q78/q78-64.wmv"
                else:
                    server = MediaServer("127.0.0.1", 0, case, VIDEO)
                    self.addCleanup(server.close)
                    url = server.url
                probe = Probe(session, url)
                before = probe.threads()
                probe.ask("open")
                window = session.find_window(TITLE_PATTERN)
                self.assertIsNotNone(window)
                time.sleep(2.5)
                self.assertIsNone(probe.proc.poll(), "the probe ended")
                self.assertEqual(session.viewable_top_levels(), [window])
                self.assertEqual(probe.ask("close", timeout=5), "closed")
                self.assertEqual(probe.threads(), before)
                self.assertEqual(probe.end(), 0)
                session.close()


if __name__ == "__main__":
    unittest.main()
