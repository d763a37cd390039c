"""The real program's guidance button, playing from its built-in address. The test runs in a
network namespace of its own in which that address is a loopback address served by the test,
so nothing ever leaves the machine."""

import os
import re
import shutil
import tempfile
import time
import unittest

from media_server import MediaServer, make_test_video
from netns import enter_private_network
from strips import centre
from test_player_window import CLIENT, TITLE, TITLE_PATTERN, playing
from xsession import XSession, Toolbar, wait_until

HOST = os.environ["LIRAWEN_GUIDANCE_VIDEO_HOST"]
TANONG = centre(Toolbar.TANONG)


def setUpModule():
    global VIDEO, _folder
    enter_private_network([HOST])
    _folder = tempfile.mkdtemp(prefix="lirawen-video-")
    VIDEO = make_test_video(_folder)


def tearDownModule():
    shutil.rmtree(_folder, ignore_errors=True)


class GuidanceButton(unittest.TestCase):
    def setUp(self):
        self.session = XSession(window_manager=True)
        self.addCleanup(self.session.close)
        self.server = MediaServer(HOST, 80, "video", VIDEO)
        self.addCleanup(self.server.close)
        self.bar = Toolbar(self.session)

    def clients(self):
        out = self.session.run(["xprop", "-root", "_NET_CLIENT_LIST"])
        return re.findall(r"0x[0-9a-f]+", out)

    def guidance_windows(self):
        out = self.session.run(["xdotool", "search", "--onlyvisible", "--name", TITLE_PATTERN])
        return out.split()

    def close(self, window):
        self.session.run(["xdotool", "windowactivate", "--sync", str(window)])
        self.session.key("alt+F4")

    def test_one_centred_playing_window_that_outlives_the_toolbar(self):
        clicked = time.monotonic()
        self.session.click(*self.bar.at(*TANONG))
        window = self.session.find_window(TITLE_PATTERN)
        self.assertIsNotNone(window, "no guidance window")
        self.assertTrue(wait_until(
            lambda: len(XSession.colours(self.session.screenshot(), CLIENT)) >= 50))
        print(f"\nclick to a picture, screenshot-polled: {time.monotonic() - clicked:.2f} s")
        self.assertEqual(self.session.title(window), TITLE)
        self.assertEqual(self.session.geometry(window), CLIENT)
        self.assertTrue(wait_until(lambda: playing(self.session, CLIENT)))
        self.assertEqual(len(self.clients()), 2)

        self.session.click(*self.bar.at(*TANONG))
        time.sleep(0.5)
        self.assertEqual(len(self.guidance_windows()), 1)
        self.assertEqual(len(self.clients()), 2)
        self.assertEqual(self.server.requests, 1, "the second click restarted the video")

        self.close(self.bar.window)
        self.assertTrue(wait_until(lambda: len(self.clients()) == 1))
        time.sleep(0.5)
        self.assertIsNone(self.bar.proc.poll(), "closing the toolbar ended the program")
        self.assertEqual(self.guidance_windows(), [str(window)])
        self.assertTrue(playing(self.session, CLIENT))

        self.close(window)
        self.assertTrue(self.bar.exited(), "the program is still running")
        self.assertEqual(self.bar.proc.returncode, 0)


class ClearOfTheToolbar(unittest.TestCase):
    def frame(self, session, window):
        """The whole window, frame included (x, y, width, height), once it is framed."""
        extents = wait_until(lambda: session.cardinals(window, "_NET_FRAME_EXTENTS"))
        left, right, top, bottom = extents
        x, y, width, height = session.geometry(window)
        return x - left, y - top, left + width + right, top + height + bottom

    def test_the_window_is_never_put_under_the_toolbar(self):
        # At 187 % on a 1920 by 1080 screen, centring would put the title bar under the toolbar;
        # on a larger screen it stays centred.
        server = MediaServer(HOST, 80, "video", VIDEO)
        self.addCleanup(server.close)
        for size, dpi, centred in (((1920, 1080), 192, False), ((1920, 1200), 96, True)):
            with self.subTest(size=size, dpi=dpi):
                session = XSession(window_manager=True, size=size)
                self.addCleanup(session.close)
                session.run(["xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set",
                             "RESOURCE_MANAGER", f"Xft.dpi:\t{dpi}\n"], check=True)
                bar = Toolbar(session)
                scale = dpi / 96
                session.click(*bar.at(*(round(c * scale) for c in TANONG)))
                window = session.find_window(TITLE_PATTERN)
                self.assertIsNotNone(window, "no guidance window")
                toolbar = self.frame(session, bar.window)
                guidance = self.frame(session, window)
                self.assertGreater(guidance[1], toolbar[1] + toolbar[3] - 1, (guidance, toolbar))
                self.assertLessEqual(guidance[1] + guidance[3], size[1])
                if centred:
                    x, y, width, height = session.geometry(window)
                    self.assertEqual((x, y), ((size[0] - width) // 2, (size[1] - height) // 2))
                session.stop(bar.proc)


class FromTheKeyboard(unittest.TestCase):
    def test_the_window_takes_the_keyboard_and_escape_gives_it_back_to_the_button(self):
        session = XSession(window_manager=True)
        self.addCleanup(session.close)
        server = MediaServer(HOST, 80, "video", VIDEO)
        self.addCleanup(server.close)
        bar = Toolbar(session, args=["--keyboard"])

        def focus():
            return session.run(["xdotool", "getwindowfocus"]).strip()
        self.assertTrue(wait_until(lambda: focus() == str(bar.window)), focus())
        # Tab goes from the first chapter to the guidance button; the second time the keyboard
        # is back on that button.
        for keys in (["Tab", "Return"], ["Return"]):
            session.key(*keys)
            window = session.find_window(TITLE_PATTERN)
            self.assertIsNotNone(window, keys)
            self.assertTrue(wait_until(lambda: focus() == str(window)), (keys, focus()))
            session.key("Escape")
            self.assertTrue(wait_until(lambda: session.run(
                ["xdotool", "search", "--onlyvisible", "--name", TITLE_PATTERN]).split() == []))
            self.assertTrue(wait_until(lambda: focus() == str(bar.window)), (keys, focus()))


class DisplayLost(unittest.TestCase):
    """Killing the X server ends the program with status 1 and one line on standard error,
    whether the guidance video plays or not: never a signal or a core dump."""

    LINE = "lirawen: the connection to the display was lost\n"
    PLAYING_RUNS = 20
    TOOLBAR_RUNS = 3
    SECONDS = 240  # for all runs together

    @classmethod
    def setUpClass(cls):
        cls.server = MediaServer(HOST, 80, "video", VIDEO)
        cls.deadline = time.monotonic() + cls.SECONDS

    @classmethod
    def tearDownClass(cls):
        cls.server.close()

    def kill_display_and_check(self, session, bar):
        # What the program wrote before (a sound library's warnings) is not looked at.
        written = os.path.getsize(bar.proc.log)
        session.kill_display()
        self.assertTrue(bar.exited(), "the program outlived its display")
        with open(bar.proc.log, encoding="utf-8", errors="replace") as err:
            err.seek(written)
            self.assertEqual((bar.proc.returncode, err.read()), (1, self.LINE))

    def test_toolbar_alone(self):
        for run in range(self.TOOLBAR_RUNS):
            with self.subTest(run=run):
                session = XSession(window_manager=False)
                self.addCleanup(session.close)
                self.kill_display_and_check(session, Toolbar(session))
                session.close()

    def test_while_the_guidance_video_plays(self):
        for run in range(self.PLAYING_RUNS):
            self.assertLess(time.monotonic(), self.deadline, f"out of time after {run} runs")
            with self.subTest(run=run):
                session = XSession(window_manager=False)
                self.addCleanup(session.close)
                bar = Toolbar(session)
                session.click(*bar.at(*TANONG))
                self.assertTrue(wait_until(
                    lambda: len(XSession.colours(session.screenshot(), CLIENT)) >= 50),
                    "no picture")
                # At different moments of the playback from one run to the next.
                time.sleep(run % 5 * 0.1)
                self.kill_display_and_check(session, bar)
                session.close()


if __name__ == "__main__":
    unittest.main()
