"""A chapter link that cannot be opened, on the real window: a line on the standard error with
the link and the reason, and a note under the toolbar that shows the link, takes no focus,
blocks nothing and goes by itself; openers that never end hold nothing up, and no ended opener
is left a zombie."""

import os
import re
import shutil
import signal
import subprocess
import time
import unittest

from strips import Links, centre, chapter_rect
from xsession import PATIENCE, OpenerStub, Toolbar, XSession, children, wait_until

NOTE_TITLE = "The page could not be opened"


class Failures(unittest.TestCase):
    links = Links()

    def start(self, then="", missing=False, window_manager=False, binary=None, wrapper=()):
        self.session = XSession(window_manager=window_manager)
        self.addCleanup(self.session.close)
        self.opener = OpenerStub(self.session, then=then, missing=missing)
        self.addCleanup(self.opener.end_all)
        self.bar = Toolbar(self.session, extra_env=self.opener.env, cwd=self.session.tmp,
                           binary=binary, wrapper=wrapper)

    def link(self, book, chapter):
        return self.links.link(book, chapter).decode("ascii")

    def chapter(self, n):
        self.bar.click(*centre(chapter_rect(n)))

    def reports(self):
        return re.findall(r"^lirawen: could not open (\S+): (.*)$", self.bar.stderr(), re.M)

    def wait_for_reports(self, count, timeout=PATIENCE):
        return wait_until(lambda: (lambda r: r if len(r) >= count else None)(self.reports()),
                          timeout) or self.reports()

    def notes(self):
        """The note windows showing."""
        out = self.session.run(["xdotool", "search", "--onlyvisible", "--name", NOTE_TITLE])
        return [int(w) for w in out.split()]

    def wait_for_note(self):
        """The note, held: the pointer rests on it, so that it does not go by itself while a
        loaded machine takes its time over the test's next steps."""
        notes = wait_until(self.notes)
        self.assertEqual(len(notes or []), 1, "one note shows")
        x, y, _, h = self.session.geometry(notes[0])
        self.session.move(x + 4, y + h // 2)
        return notes[0]

    def text_lines(self, note):
        """The middle rows of the note's lines, top down: the rows inside its border where
        anything but the note's paper shows (text, a selection, the button), in bands."""
        x, y, w, h = self.session.geometry(note)
        shot = self.session.screenshot()
        paper = XSession.pixel(shot, x + 3, y + 3)
        inked = [row for row in range(y + 2, y + h - 2)
                 if any(XSession.pixel(shot, col, row) != paper for col in range(x + 2, x + w - 2))]
        bands = []
        for row in inked:
            if bands and row == bands[-1][-1] + 1:
                bands[-1].append(row)
            else:
                bands.append([row])
        return [(band[0] + band[-1]) // 2 for band in bands]

    def selected_text_of(self, note, expected):
        """Drags across the note's second line, the link, from its first letter, as a user
        selects it, and reads the selection once it is the expected text or the deadline has
        passed."""
        x, y, w, h = self.session.geometry(note)
        line_y = self.text_lines(note)[1]
        self.session.run(["xdotool", "mousemove", str(x + 9), str(line_y), "mousedown", "1",
                          "mousemove", str(x + w // 2), str(line_y),
                          "mousemove", str(x + w - 2), str(line_y), "mouseup", "1"], check=True)
        # The toolbar takes the selection when it has handled the drag, which may be well after
        # xdotool has returned; until then the selection is empty or an earlier one.
        def selection():
            return self.session.run(["xclip", "-o", "-selection", "primary"])
        wait_until(lambda: selection() == expected)
        return selection()

    def assert_no_zombie(self):
        self.assertNotIn("Z", children(self.bar.proc.pid).values())

    # Tests -----------------------------------------------------------------------------------

    def test_an_opener_that_cannot_start_or_fails_is_reported_once_per_click(self):
        link = self.link("Awit", 1)
        for case, then, missing, reason in [
                ("missing", "", True, "xdg-open was not found; it comes with the Debian "
                                      "package xdg-utils"),
                ("no handler", "exit 3", False,
                 "no program to open the link with was found (xdg-open status 3)"),
                ("action failed", "exit 4", False,
                 "the program that should open the link failed (xdg-open status 4)"),
                ("other status", "exit 9", False, "xdg-open ended with status 9"),
                ("ended by a signal", "kill -TERM $$", False,
                 "xdg-open was ended by signal 15")]:
            with self.subTest(case):
                self.start(then=then, missing=missing)
                self.chapter(1)
                self.assertEqual(self.wait_for_reports(1), [(link, reason)])
                self.wait_for_note()
                # Every ended opener has been reaped.
                self.assertEqual(children(self.bar.proc.pid), {})
                self.doCleanups()

    def test_a_starter_that_ignores_ended_children_hides_no_failure(self):
        # Both pass through exec: an ignored SIGCHLD would have every opener reaped unseen, and
        # a blocked SIGTERM would keep the desktop from ending the toolbar.
        careless_starter = ("python3", "-c", "import os, signal, sys; "
                            "signal.signal(signal.SIGCHLD, signal.SIG_IGN); "
                            "signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGTERM}); "
                            "os.execvp(sys.argv[1], sys.argv[1:])")
        self.start(then="exit 3", wrapper=careless_starter)
        self.chapter(1)
        self.assertEqual(self.wait_for_reports(1), [(
            self.link("Awit", 1),
            "no program to open the link with was found (xdg-open status 3)")])
        self.bar.proc.terminate()
        self.assertEqual(self.bar.proc.wait(timeout=PATIENCE), -15)

    def test_the_program_folder_gone_is_reported(self):
        self.session = XSession()
        self.addCleanup(self.session.close)
        folder = os.path.join(self.session.tmp, "program")
        os.mkdir(folder)
        binary = os.path.join(folder, "lirawen")
        shutil.copy(os.environ["LIRAWEN_BINARY"], binary)
        self.opener = OpenerStub(self.session)
        self.bar = Toolbar(self.session, extra_env=self.opener.env, cwd=self.session.tmp,
                           binary=binary)
        shutil.rmtree(folder)
        self.chapter(2)
        self.assertEqual(self.wait_for_reports(1), [(
            self.link("Awit", 2), f"the working folder {folder} no longer exists")])
        self.wait_for_note()
        self.assertEqual(self.opener.requests(), [])

    def test_the_note_shows_the_link_takes_no_focus_and_blocks_nothing(self):
        # The opener fails a moment after the click, when another program has the focus.
        self.start(then="sleep 2; exit 4", window_manager=True)
        self.session.start(["xterm", "-geometry", "40x10+400+300", "-title", "busy"])
        xterm = self.session.find_window("busy")
        self.chapter(5)
        self.session.activate(xterm)
        self.assertEqual(len(self.wait_for_reports(1)), 1)
        note = self.wait_for_note()
        time.sleep(0.3)
        self.assertEqual(self.session.run(["xdotool", "getactivewindow"]).strip(), str(xterm))
        self.assertEqual(self.session.run(["xdotool", "getwindowfocus"]).strip(), str(xterm))
        self.assertNotIn("_NET_WM_STATE_MODAL", self.session.prop(note, "_NET_WM_STATE"))
        self.assertIn("Client accepts input or input focus: No",
                      self.session.run(["xwininfo", "-wm", "-id", str(note)]))

        # Just under the toolbar, at its left.
        bar_x, bar_y, _, bar_h = self.session.geometry(self.bar.window)
        x, y, _, _ = self.session.geometry(note)
        self.assertLessEqual(abs(x - bar_x), 10)
        self.assertTrue(bar_y + bar_h <= y <= bar_y + bar_h + 40, (bar_y + bar_h, y))

        link = self.link("Awit", 5)
        self.assertEqual(self.selected_text_of(note, link), link)
        self.assertEqual(self.notes(), [note], "selecting the link keeps the note")
        # The last line says why, and its button copies the link.
        self.assertEqual(len(self.text_lines(note)), 3)
        x, y, w, h = self.session.geometry(note)
        self.session.click(x + w - 30, self.text_lines(note)[2])
        self.assertTrue(wait_until(lambda: self.session.run(
            ["xclip", "-o", "-selection", "clipboard"]) == link), "the link was not copied")

        # The toolbar still takes clicks; a new failure takes the old note's place.
        self.chapter(6)
        self.assertEqual(len(self.wait_for_reports(2)), 2)
        note = self.wait_for_note()
        link = self.link("Awit", 6)
        self.assertEqual(self.selected_text_of(note, link), link)
        self.session.move(5, 700)
        self.assertTrue(wait_until(lambda: not self.notes(), timeout=PATIENCE),
                        "the note goes by itself")
        self.assert_no_zombie()

    def test_a_note_shown_again_shows_no_earlier_selection(self):
        self.start(then="exit 4")
        self.chapter(5)
        note = self.wait_for_note()

        def link_line():
            x, y, w, _ = self.session.geometry(note)
            lines = self.text_lines(note)
            if len(lines) < 3:
                return None  # a selection shown from the link into its neighbours
            row = lines[1]
            shot = self.session.screenshot()
            return [XSession.pixel(shot, col, r) for r in range(row - 5, row + 6)
                    for col in range(x + 2, x + w - 2)]

        unselected = link_line()
        link = self.link("Awit", 5)
        self.assertEqual(self.selected_text_of(note, link), link)
        # Another program takes the selection; the same link then fails again.
        other = subprocess.Popen(["xclip", "-selection", "primary"], env=self.session.env,
                                 stdin=subprocess.PIPE, stdout=subprocess.DEVNULL)
        self.addCleanup(other.kill)
        other.communicate(b"other text")
        self.chapter(5)
        self.assertEqual(len(self.wait_for_reports(2)), 2)
        self.assertEqual(self.wait_for_note(), note)
        self.assertTrue(wait_until(lambda: link_line() == unselected),
                        "the note shows the earlier selection")

    def test_a_click_sends_the_note_away(self):
        self.start(then="exit 3")
        self.chapter(1)
        note = self.wait_for_note()
        x, y, w, h = self.session.geometry(note)
        self.session.click(x + w // 2, y + h // 4)
        self.assertTrue(wait_until(lambda: not self.notes()), "a click sends it away")

    def requests_for(self, chapter):
        link = self.link("Awit", chapter).encode()
        return sum(args[-1] == link for _, args in self.opener.requests())

    def click_until_opened_again(self, chapter, times):
        """Clicks a chapter until its link has reached the opener `times` times: a click while
        its last opener is still within its hand-over time starts nothing."""
        self.assertTrue(wait_until(lambda: self.requests_for(chapter) >= times
                                   or self.chapter(chapter), timeout=PATIENCE, interval=0.5),
                        (chapter, times))

    def test_an_opener_still_running_after_a_few_seconds_has_handed_the_page_over(self):
        # As xdg-open does where no desktop environment is named: it runs the browser it started
        # until the browser closes.
        self.start(then="exec sleep 600")
        for chapter in (1, 2, 3):
            self.chapter(chapter)
        self.assertEqual(len(self.opener.wait_for(3)), 3, "every click made its request")
        # Once handed over, the same chapter opens again at the next click.
        handed_over = self.opener.pids()
        for chapter in (1, 2, 3):
            self.click_until_opened_again(chapter, 2)
        self.assertEqual(self.reports(), [])
        self.assertEqual(self.notes(), [])
        # The ends of those handed over, however late and however they end, are not news; each
        # is reaped.
        for pid in handed_over:
            os.kill(pid, signal.SIGTERM)
        self.assertTrue(wait_until(lambda: len(children(self.bar.proc.pid)) == 3))
        time.sleep(0.5)
        self.assertEqual(self.reports(), [])
        self.assertEqual(self.notes(), [])

    def test_a_desktop_that_never_finishes_opening_cannot_pile_up_openers(self):
        # A chatty opener that never ends, as a browser started by it may be.
        self.start(then="echo chatter; head -c 1000000 /dev/zero >&2; exec sleep 600")
        started = time.monotonic()
        for chapter in [1] * 6 + list(range(2, 10)):
            self.chapter(chapter)
        clicked_within = time.monotonic() - started
        self.opener.wait_for(8, timeout=20)
        if clicked_within < 3:
            # All within the hand-over time: a repeat click starts nothing, and past eight
            # links on their way a new one is refused.
            self.assertEqual(self.requests_for(1), 1)
            self.assertEqual(self.wait_for_reports(1),
                             [(self.link("Awit", 9), "8 other pages are still being opened")])
        # However long the clicks took: handed over, the openers still count, and past sixteen
        # running in all a new link is refused.
        for chapter in range(1, 9):
            self.click_until_opened_again(chapter, 2)
        self.assertEqual(len(wait_until(lambda: (lambda p: p if len(p) >= 16 else None)(
            self.opener.pids())) or []), 16)
        before = len(self.reports())
        self.chapter(10)
        self.assertEqual(self.wait_for_reports(before + 1)[before:],
                         [(self.link("Awit", 10), "16 other pages are still being opened")])
        self.assertEqual(len(children(self.bar.proc.pid)), 16)
        # Nothing the openers wrote reached the toolbar's own output.
        self.assertNotIn("chatter", self.bar.stderr())
        self.assertLess(os.path.getsize(self.bar.proc.log), 1000)
        # Once they have ended, links can be opened again.
        self.opener.end_all()
        self.assertTrue(wait_until(lambda: children(self.bar.proc.pid) == {}))
        count = len(self.opener.requests())
        self.chapter(10)
        self.assertEqual(len(self.opener.wait_for(count + 1, timeout=20)), count + 1)


if __name__ == "__main__":
    unittest.main()
