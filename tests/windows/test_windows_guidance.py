"""The Windows build's guidance button under Wine, playing from its built-in address through the
system's own media support. The test runs in a network namespace of its own in which that
address is a loopback address served by the test, so nothing ever leaves the machine."""

import os
import shutil
import struct
import tempfile
import unittest

from media_server import MediaServer, make_test_video
from netns import enter_private_network
from strips import centre
from test_player_window import CLIENT, TITLE, TITLE_PATTERN, playing
from wine_session import WineSession, wait_until
from xsession import Toolbar, XSession

HOST = os.environ["LIRAWEN_GUIDANCE_VIDEO_HOST"]
TANONG = centre(Toolbar.TANONG)


def setUpModule():
    global VIDEO, WIDE_VIDEO, _folder
    enter_private_network([HOST])
    _folder = tempfile.mkdtemp(prefix="lirawen-video-")
    VIDEO = make_test_video(_folder)
    WIDE_VIDEO = make_test_video(_folder, seconds=2, size="4112x16")


def tearDownModule():
    shutil.rmtree(_folder, ignore_errors=True)


class GuidanceButton(unittest.TestCase):
    def setUp(self):
        self.session = WineSession(window_manager=True)
        self.addCleanup(self.session.close)
        self.server = MediaServer(HOST, 80, "video", VIDEO)
        self.addCleanup(self.server.close)
        self.bar = self.session.toolbar()

    def test_one_window_that_shows_the_video(self):
        self.session.click(*self.bar.at(*TANONG))
        window = self.session.find_window(TITLE_PATTERN, timeout=30)
        self.assertIsNotNone(window, "no guidance window")
        self.assertEqual(self.session.title(window), TITLE)
        x, y, width, height = self.session.geometry(window)
        self.assertEqual((width, height), CLIENT[2:])
        area = (x, y, width, height)
        self.assertTrue(wait_until(
            lambda: len(XSession.colours(self.session.screenshot(), area)) >= 50, timeout=30),
            "the video's picture never showed")
        self.assertTrue(wait_until(lambda: playing(self.session, area), timeout=10))
        self.assertEqual(self.server.requests, 1)

        # A second click brings the same window forward rather than a second one.
        self.session.click(*self.bar.at(*TANONG))
        shown = self.session.run(["xdotool", "search", "--onlyvisible", "--name",
                                  TITLE_PATTERN]).split()
        self.assertEqual(shown, [str(window)])



class UsersProxy(unittest.TestCase):
    """The video is fetched through the proxy the user set, as Windows' settings store it; the
    video's address itself answers nothing."""

    PROXY = "127.0.0.1:3128"

    def test_the_video_comes_through_the_users_proxy(self):
        session = WineSession(window_manager=True)
        self.addCleanup(session.close)
        # What the system's proxy settings write: version 0x46, a counter, "a proxy is set",
        # then the proxy, an empty bypass list and no configuration script.
        proxy = self.PROXY.encode()
        settings = (struct.pack("<III", 0x46, 1, 0x3) + struct.pack("<I", len(proxy)) + proxy +
                    struct.pack("<II", 0, 0) + bytes(32))
        key = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Internet Settings"
        for value in (["/v", "ProxyEnable", "/t", "REG_DWORD", "/d", "1"],
                      ["/v", "ProxyServer", "/t", "REG_SZ", "/d", self.PROXY]):
            session.windows(["reg", "add", key, *value, "/f"]).check_returncode()
        session.windows(["reg", "add", key + r"\Connections", "/v", "DefaultConnectionSettings",
                         "/t", "REG_BINARY", "/d", settings.hex(), "/f"]).check_returncode()
        host, port = self.PROXY.split(":")
        proxy_server = MediaServer(host, int(port), "video", VIDEO)
        self.addCleanup(proxy_server.close)
        bar = session.toolbar()
        session.click(*bar.at(*TANONG))
        window = session.find_window(TITLE_PATTERN, timeout=30)
        self.assertIsNotNone(window, "no guidance window")
        area = session.geometry(window)
        self.assertTrue(wait_until(lambda: playing(session, area), timeout=30),
                        "the video did not play")
        self.assertEqual((proxy_server.proxied, proxy_server.requests), (1, 1))


class GuidanceFailure(unittest.TestCase):
    """A video that cannot be played is said in the window, white on black, within the ten
    seconds a silent server is given, and nothing plays."""

    def assert_says_why(self, behaviour, video=None):
        session = WineSession(window_manager=True)
        self.addCleanup(session.close)
        server = MediaServer(HOST, 80, behaviour, video)
        self.addCleanup(server.close)
        bar = session.toolbar()
        session.click(*bar.at(*TANONG))
        window = session.find_window(TITLE_PATTERN, timeout=30)
        self.assertIsNotNone(window, "no guidance window")
        area = session.geometry(window)
        self.assertTrue(wait_until(
            lambda: (255, 255, 255) in XSession.colours(session.screenshot(), area, step=1)),
            "the window never said why")
        self.assertFalse(playing(session, area), "a video plays instead")

    def test_a_server_that_sends_no_video(self):
        self.assert_says_why("garbage")

    def test_a_server_that_never_answers(self):
        self.assert_says_why("silent")

    def test_a_picture_larger_than_the_player_decodes(self):
        self.assert_says_why("video", WIDE_VIDEO)


if __name__ == "__main__":
    unittest.main()
