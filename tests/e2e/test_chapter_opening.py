"""Choosing books and chapters on the real window: the exact open request a chapter click hands to
the desktop, the title, the chapter buttons a book leaves, and both strips' scrolling."""

import os
import time
import unittest

from strips import (SCROLL_BUTTONS, Links, centre, chapter_rect, CHAPTER_STEP, BOOK_STEP,
                    title_of)
from xsession import OpenerStub, Toolbar, XSession, wait_until

# A request that was not made has had this long to show up in the log.
QUIET = 0.3


class ChapterOpening(unittest.TestCase):
    links = Links()
    folder = os.fsencode(os.path.dirname(os.path.realpath(os.environ["LIRAWEN_BINARY"])))

    def setUp(self):
        self.session = XSession()
        self.addCleanup(self.session.close)
        # The stub also writes down what the toolbar sets for its own Qt alone.
        self.opener_env = os.path.join(self.session.tmp, "opener.env")
        self.opener = OpenerStub(self.session, then=(
            'printf "%s\\n" "${QT_QPA_PLATFORM-unset}" "${QT_LINUX_ACCESSIBILITY_ALWAYS_ON-unset}"'
            f' > "{self.opener_env}"'))
        # Started elsewhere than its own folder, so only the program can choose that folder.
        self.bar = Toolbar(self.session, extra_env=self.opener.env, cwd=self.session.tmp)

    # Steps ---------------------------------------------------------------------------------

    def press(self, button, times=1):
        for _ in range(times):
            self.bar.click(*centre(SCROLL_BUTTONS[button]))

    def chapter(self, n, offset=0):
        self.bar.click(*centre(chapter_rect(n, offset)))

    def book(self, name, title, offset=0):
        self.bar.click(*centre(self.links.book_rect(name, offset)))
        self.assertEqual(self.title_becomes(title_of(title)), title_of(title))

    def title_becomes(self, expected):
        return wait_until(lambda: (lambda t: t if t == expected else None)(
            self.session.title(self.bar.window))) or self.session.title(self.bar.window)

    def assert_requests(self, *links):
        """Exactly these links were handed over since the start, each alone, from the program's
        folder."""
        got = self.opener.wait_for(len(links))
        time.sleep(QUIET)
        got = self.opener.requests()
        # Each opener runs on its own, so they may write their requests in any order.
        self.assertCountEqual(got, [(self.folder, (link,)) for link in links])

    # Tests ---------------------------------------------------------------------------------

    def test_awit_is_chosen_at_start_and_chap150_is_reached_by_scrolling(self):
        self.assertEqual(self.session.title(self.bar.window), title_of("MGA AWIT"))
        self.chapter(1)
        # Five presses bring Chap150 into view; the sixth finds the panel past its limit.
        self.press("VerseScrollRight", times=6)
        self.chapter(150, offset=-5 * CHAPTER_STEP)
        self.assert_requests(self.links.link("Awit", 1), self.links.link("Awit", 150))

    def test_the_opener_gets_the_environment_the_toolbar_was_started_with(self):
        self.chapter(3)
        self.assertTrue(wait_until(lambda: os.path.exists(self.opener_env)))
        written = wait_until(lambda: (lambda t: t if t.endswith("\n") else None)(
            open(self.opener_env, encoding="utf-8").read()))
        self.assertEqual(written, "unset\nunset\n")

    def test_the_same_chapter_twice_makes_two_identical_requests(self):
        self.chapter(7)
        self.chapter(7)
        self.assert_requests(self.links.link("Awit", 7), self.links.link("Awit", 7))

    def test_judas_leaves_only_chap01_showing(self):
        self.press("ScrollRight", times=2)
        self.book("Judas", "JUDAS", offset=-2 * BOOK_STEP)
        # Where Chap02 stood, past its overlap with Chap01, only the panel's desktop colour shows;
        # the same colour shows between two book buttons.
        x, y, w, h = chapter_rect(2)
        left_of_gap = self.links.book_rect("Awit")
        gap = self.bar.at(left_of_gap[0] + left_of_gap[2], left_of_gap[1] + 10)

        def colours_there():
            shot = self.session.screenshot()
            desktop = XSession.pixel(shot, *gap)
            seen = {XSession.pixel(shot, *self.bar.at(px, py))
                    for px in range(x + 2, x + w) for py in range(y, y + h)}
            return seen, {desktop}

        seen, desktop = wait_until(lambda: (lambda c: c if c[0] == c[1] else None)(
            colours_there())) or colours_there()
        self.assertEqual(seen, desktop)
        self.chapter(2)
        self.chapter(1)
        self.assert_requests(self.links.link("Judas", 1))

    def test_a_later_book_overwrites_the_links_of_an_earlier_one(self):
        self.book("Roma", "ROMA")
        self.book("Lucas", "LUCAS")
        self.chapter(16)
        self.assert_requests(self.links.link("Lucas", 16))

    def test_the_book_strip_pages_by_ten_books_and_stops_at_both_ends(self):
        self.press("ScrollRight")
        self.book("II_Corinto", "II CORINTO", offset=-BOOK_STEP)
        self.press("ScrollRight", times=2)
        self.book("Apocalipsis", "APOCALIPSIS", offset=-2 * BOOK_STEP)
        self.press("ScrollLeft")
        self.book("Tito", "TITO", offset=-BOOK_STEP)
        self.press("ScrollLeft", times=2)
        self.book("Mateo", "MATEO")

    def wheel(self, rect, notches):
        """Turns the wheel over a point of the client area: toward the user (positive), as
        X's button 5, or away from the user, as button 4."""
        button = "5" if notches > 0 else "4"
        self.session.run(["xdotool", "mousemove", *map(str, self.bar.at(*centre(rect))),
                          "click", "--repeat", str(abs(notches)), "--delay", "50", button],
                         check=True)

    def test_the_wheel_over_a_strip_slides_it_as_its_scroll_buttons_do(self):
        # No further than the chapter strip's buttons go: five steps.
        self.wheel(chapter_rect(1), 9)
        self.chapter(150, offset=-5 * CHAPTER_STEP)
        self.wheel(chapter_rect(140, offset=-5 * CHAPTER_STEP), -2)
        self.chapter(90, offset=-3 * CHAPTER_STEP)
        self.assert_requests(self.links.link("Awit", 150), self.links.link("Awit", 90))
        # The book strip, a notch a page of ten books.
        self.wheel(self.links.book_rect("Awit"), 1)
        self.book("II_Corinto", "II CORINTO", offset=-BOOK_STEP)
        self.wheel(self.links.book_rect("II_Corinto", offset=-BOOK_STEP), -1)
        self.book("Roma", "ROMA")

    def test_a_book_rewinds_the_chapter_strip_and_leaves_the_book_strip(self):
        self.press("ScrollRight")
        self.press("VerseScrollRight", times=3)
        self.book("II_Corinto", "II CORINTO", offset=-BOOK_STEP)
        self.chapter(1)
        self.book("Galacia", "GALACIA", offset=-BOOK_STEP)
        self.assert_requests(self.links.link("II_Corinto", 1))

    def test_a_right_click_opens_nothing(self):
        self.bar.click(*centre(chapter_rect(3)), button=3)
        self.chapter(4)
        self.assert_requests(self.links.link("Awit", 4))


if __name__ == "__main__":
    unittest.main()
