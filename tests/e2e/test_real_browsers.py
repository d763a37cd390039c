"""Chapter pages handed to Debian's own browsers through the real xdg-open: where no desktop
environment is named (xdg-open then runs the browser it starts until the browser closes), and
under GNOME's opener (which returns at once). Each click reaches the browser, which asks for the
chapter's page; no note shows; the same chapter opens again at a later click; and chapters
clicked in a row all reach it.

The test runs in network and mount namespaces of its own, where the chapter pages' host names a
loopback address served by the test: nothing leaves the machine."""

import os
import subprocess
import time
import unittest
from urllib.parse import urlsplit

from real_browser import PageServer, enter_private_world, make_default_browser
from strips import Links, centre, chapter_rect
from xsession import PATIENCE, Toolbar, XSession, wait_until

HOST = os.environ["LIRAWEN_VIDEO_HOST"]
NOTE_TITLE = "The page could not be opened"
# The toolbar's hand-over time, with a margin: an opener still running then has handed its page
# over, and the same link opens again.
HANDED_OVER_AFTER = 4.5
# A browser's first start on a loaded machine.
BROWSER_START = 120


def setUpModule():
    enter_private_world(HOST)


class RealBrowsers(unittest.TestCase):
    links = Links()

    def start(self, browser, desktop):
        self.session = XSession(window_manager=True)
        self.addCleanup(self.session.close)
        self.server = PageServer()
        self.addCleanup(self.server.close)
        make_default_browser(self.session, browser)
        # As a plain window manager's session has it: no desktop named, and a session bus of
        # the session's own (a browser hands a page to its running self over it).
        for name in ("XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "GNOME_DESKTOP_SESSION_ID",
                     "KDE_FULL_SESSION"):
            self.session.env.pop(name, None)
        bus = self.session.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                 stdout=subprocess.PIPE)
        self.session.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
        if desktop:
            self.session.env["XDG_CURRENT_DESKTOP"] = desktop
        self.bar = Toolbar(self.session, cwd=self.session.tmp)

    def path(self, chapter):
        link = urlsplit(self.links.link("Awit", chapter).decode("ascii"))
        return f"{link.path}?{link.query}"

    def asked_for(self, chapter):
        return self.server.pages().count(self.path(chapter))

    def notes(self):
        return self.session.run(["xdotool", "search", "--onlyvisible", "--name", NOTE_TITLE])

    def check_pages_reach_the_browser(self):
        clicked = time.monotonic()
        self.bar.click(*centre(chapter_rect(1)))
        self.assertTrue(wait_until(lambda: self.asked_for(1) == 1, timeout=BROWSER_START),
                        f"the browser did not ask for the page: {self.server.pages()}")
        time.sleep(max(0.0, clicked + HANDED_OVER_AFTER - time.monotonic()))
        self.bar.click(*centre(chapter_rect(1)))
        self.assertTrue(wait_until(lambda: self.asked_for(1) == 2),
                        f"the same chapter did not open again: {self.server.pages()}")
        # Five chapters in a row, each as soon as the one before has reached the browser.
        for chapter in range(2, 7):
            self.bar.click(*centre(chapter_rect(chapter)))
            self.assertTrue(wait_until(lambda: self.asked_for(chapter) == 1,
                                       timeout=BROWSER_START),
                            f"chapter {chapter} did not reach it: {self.server.pages()}")
        # Well past the hand-over time of the last click: still no note, nothing said.
        time.sleep(HANDED_OVER_AFTER)
        self.assertEqual(self.notes(), "")
        self.assertNotIn("could not open", self.bar.stderr())
        self.assertIsNone(self.bar.proc.poll())

    def test_each_browser_under_a_plain_window_manager_and_under_gnomes_opener(self):
        for browser in ("chromium", "firefox-esr"):
            for desktop in (None, "GNOME"):
                with self.subTest(browser=browser, desktop=desktop or "none named"):
                    try:
                        self.start(browser, desktop)
                        self.check_pages_reach_the_browser()
                    finally:
                        # The page server and the session go before the next case.
                        self.doCleanups()


if __name__ == "__main__":
    unittest.main()
