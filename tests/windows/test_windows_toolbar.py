"""The Windows build under Wine: the toolbar's window, every chapter link handed to the shell,
its scale on a denser desktop, and one toolbar per session. Wine hands a web address to the
host's opener, so the same stub `xdg-open` as on Linux records what the shell was asked to
open."""

import os
import re
import signal
import subprocess
import time
import unittest

from strips import (BOOK_STEP, CHAPTER_STEP, CHAPTER_VIEW, SCROLL_BUTTONS, Links, centre,
                    chapter_rect, title_of)
from wine_session import BINARY, WINE_RUN, WineSession, wait_until
from xsession import OpenerStub

CLIENT_SIZE = (1018, 80)
# The book strip shows ten books; a press of its scroll button slides it by ten.
BOOKS_IN_VIEW = 10
# The toolbar refuses a link while four others are on their way to the shell, and Wine's shell
# can take a good part of a second for each under load: the clicks wait until no more than this
# many of their requests are still to come.
UNANSWERED_CLICKS = 2


class WindowsToolbar(unittest.TestCase):
    links = Links()

    @classmethod
    def setUpClass(cls):
        cls.session = WineSession(window_manager=True)
        cls.opener = OpenerStub(cls.session)
        cls.bar = cls.session.toolbar(extra_env=cls.opener.env)

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    def title_becomes(self, expected):
        return wait_until(lambda: self.session.title(self.bar.window) == expected, timeout=10)

    def test_1_the_client_area_is_1018_by_80_on_top_and_out_of_the_taskbar(self):
        x, y, width, height = self.session.geometry(self.bar.window)
        self.assertEqual((width, height), CLIENT_SIZE)
        self.assertEqual(self.session.title(self.bar.window), title_of("MGA AWIT"))
        state = self.session.prop(self.bar.window, "_NET_WM_STATE")
        self.assertIn("_NET_WM_STATE_ABOVE", state)
        self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", state)

    def test_2_every_chapter_link_reaches_the_shell(self):
        expected = []
        book_offset = 0
        for place, book in enumerate(self.links.numbers, start=1):
            # The book strip is slid by its scroll button until the book shows.
            if place > (-book_offset // BOOK_STEP + 1) * BOOKS_IN_VIEW:
                self.bar.click(*centre(SCROLL_BUTTONS["ScrollRight"]))
                book_offset -= BOOK_STEP
            self.bar.click(*centre(self.links.book_rect(book, book_offset)))
            chapter_offset = 0
            for chapter in range(1, len(self.links.numbers[book]) + 1):
                x, _, width, _ = chapter_rect(chapter, chapter_offset)
                if x + width > CHAPTER_VIEW[1]:
                    self.bar.click(*centre(SCROLL_BUTTONS["VerseScrollRight"]))
                    chapter_offset -= CHAPTER_STEP
                self.opener.wait_for(len(expected) - UNANSWERED_CLICKS, timeout=120)
                self.bar.click(*centre(chapter_rect(chapter, chapter_offset)))
                expected.append(self.links.link(book, chapter))
            # Each book's requests are in before the next book rewrites the links.
            got = self.opener.wait_for(len(expected), timeout=120)
            self.assertEqual(len(got), len(expected), book)
        self.assertCountEqual([arguments for _, arguments in self.opener.requests()],
                              [(link,) for link in expected])
        self.assertEqual(len(expected), 453)

    def test_3_a_second_start_leaves_one_toolbar(self):
        second = self.session.windows([BINARY], timeout=120)
        self.assertEqual(second.returncode, 0, second.stderr)
        time.sleep(1)
        shown = self.session.run(["xdotool", "search", "--onlyvisible", "--name", "^ Lirawen"])
        self.assertEqual(len(shown.split()), 1)
        self.assertIsNone(self.bar.proc.poll())

    def test_3_starts_waiting_together_are_each_answered(self):
        # The toolbar is held while the starts come, so that all of them are waiting for it at
        # once when it goes on: each must get its own answer. A start waits five seconds from
        # the moment it asks, which comes a second or more after Wine starts it; the toolbar
        # goes on before then.
        pids = self.toolbar_pids()
        self.assertTrue(pids, "the toolbar's process was not found")
        for pid in pids:
            os.kill(pid, signal.SIGSTOP)
        try:
            starts = [subprocess.Popen([WINE_RUN, BINARY], env=self.session.env,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
                      for _ in range(4)]
            time.sleep(4)
        finally:
            for pid in pids:
                os.kill(pid, signal.SIGCONT)
        ended = [(start.wait(timeout=120), start.stderr.read()) for start in starts]
        self.assertEqual([code for code, _ in ended], [0] * len(starts), ended)
        self.assertIsNone(self.bar.proc.poll())

    def test_4_a_start_beside_a_stopped_toolbar_says_so_and_fails(self):
        pids = self.toolbar_pids()
        self.assertTrue(pids, "the toolbar's process was not found")
        for pid in pids:
            os.kill(pid, signal.SIGSTOP)
        try:
            second = self.session.windows([BINARY], timeout=120)
        finally:
            for pid in pids:
                os.kill(pid, signal.SIGCONT)
        self.assertEqual(second.returncode, 1, second.stderr)
        self.assertIn(b"a running copy does not answer", second.stderr)
        self.assertIsNone(self.bar.proc.poll())

    def test_5_a_start_from_the_menu_beside_a_stopped_toolbar_says_so_in_a_message_box(self):
        # Started by the shell, as the menu starts it, a windowed program has no standard error
        # at all.
        from_the_menu = [WINE_RUN, "start", "/wait", "/unix", BINARY]
        pids = self.toolbar_pids()
        self.assertTrue(pids, "the toolbar's process was not found")
        for pid in pids:
            os.kill(pid, signal.SIGSTOP)
        try:
            second = self.session.start(from_the_menu)
            box = self.session.find_window("^Lirawen$", timeout=60)
            self.assertIsNotNone(box, "no message box")
            self.assertIsNone(second.poll(), "the start ended before the box was answered")
            self.session.activate(box)
            self.session.key("Return")
            self.assertEqual(second.wait(timeout=60), 1)
        finally:
            for pid in pids:
                os.kill(pid, signal.SIGCONT)
        self.assertIsNone(self.bar.proc.poll())

    def toolbar_pids(self):
        """The Wine processes of this session's toolbar (the program itself, not its wrapper)."""
        found = []
        for entry in os.listdir("/proc"):
            try:
                with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                    if b"lirawen.exe" not in cmdline.read():
                        continue
                with open(f"/proc/{entry}/environ", "rb") as environ:
                    if f"WINEPREFIX={self.session.prefix}".encode() in environ.read().split(b"\0"):
                        found.append(int(entry))
            except (OSError, ValueError):
                continue
        return found


class Closing(unittest.TestCase):
    """Closing the toolbar as a user does ends the program, so that the next start shows it."""

    def test_the_close_box_and_alt_f4_end_the_program_and_a_later_start_shows_the_toolbar(self):
        session = WineSession(window_manager=True)
        self.addCleanup(session.close)
        closes = (("the window manager's close", lambda bar: session.run(
                       ["wmctrl", "-i", "-c", hex(bar.window)], check=True)),
                  ("Alt+F4", lambda bar: (session.activate(bar.window),
                                          session.key("alt+F4"))))
        for how, close in closes:
            with self.subTest(how):
                # Each start finds no copy running, and shows the toolbar.
                bar = session.toolbar()
                close(bar)
                self.assertTrue(bar.exited(timeout=30), "the program still runs")
                self.assertEqual(bar.proc.returncode, 0, bar.stderr()[-2000:])


class ScaledToolbar(unittest.TestCase):
    """At the desktop's scale, Windows' own setting in the prefix, the toolbar scales with it and
    keeps to its screen's width by the same rule as on Linux."""

    def test_scales_with_the_desktop_where_it_fits_else_as_far_as_it_fits(self):
        # The screen, the desktop's dots per inch, and the client area.
        cases = (((1920, 1080), 144, (5, 44, 1527, 120)),
                 # 1.5 would pass the screen's edge; 1.25 is the largest that fits.
                 ((1280, 800), 144, (4, 36, 1273, 100)))
        for screen, dpi, client in cases:
            with self.subTest(screen=screen, dpi=dpi):
                session = WineSession(window_manager=True, size=screen)
                self.addCleanup(session.close)
                result = session.windows(["reg", "add", r"HKCU\Control Panel\Desktop", "/v",
                                          "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f"])
                self.assertEqual(result.returncode, 0, result.stderr[-2000:])
                bar = session.toolbar()
                self.assertEqual(session.geometry(bar.window), client)


class CommandLine(unittest.TestCase):
    def test_help_and_version_reach_the_caller_without_a_window(self):
        session = WineSession()
        self.addCleanup(session.close)
        for option, pattern in (("--version", r"^lirawen \d+\.\d+\.\d+"),
                                ("--help", r"^usage: lirawen")):
            with self.subTest(option):
                result = session.windows([BINARY, option])
                self.assertEqual(result.returncode, 0)
                self.assertRegex(result.stdout.decode(errors="replace").replace("\r", ""),
                                 re.compile(pattern, re.M))


if __name__ == "__main__":
    unittest.main()
