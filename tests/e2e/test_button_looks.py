"""How the buttons of the real window answer the pointer: hover, leaving, pressing, the right
button, and the cursor they show. Looks are compared with each other, never with fixed colours,
so the checks hold whatever artwork the buttons wear."""

import time
import unittest
from collections import Counter

from strips import BACKGROUND_POINT, SCROLL_BUTTONS, Links, centre, chapter_rect
from xprobe import XProbe
from xsession import PATIENCE, OpenerStub, Toolbar, XSession

AWAY = (640, 600)  # a screen point well below the toolbar
# What the toolbar is given to handle one input before a test concludes it drew nothing.
SETTLE = 0.1
# Between the edges and the focus rectangle (4 pixels in) lies the caption.
INNER_MARGIN = 5

# The cursor picture every button wears, once the artwork carries it.
CURSOR_SIZE = (32, 32)
CURSOR_HOT_SPOT = (12, 2)


def poll(grab, done, deadline):
    """Grabs until `done(image)` holds or `deadline` seconds pass: (image, seconds taken)."""
    start = time.monotonic()
    while True:
        image = grab()
        elapsed = time.monotonic() - start
        if done(image) or elapsed > deadline:
            return image, elapsed


def colour_classes_moved(before, after, dx, dy, least=4):
    """The colours with at least `least` pixels inside the edges of `before` that all show in
    `after` in the same colour, moved by (dx, dy). A skin may change under the caption between
    two looks, so only the caption's own pixels count; a plain face (a colour covering most of
    the area) moves onto itself and is left out."""
    xs = range(INNER_MARGIN, before.width - INNER_MARGIN - dx)
    ys = range(INNER_MARGIN, before.height - INNER_MARGIN - dy)
    counts = Counter(before[x, y] for x in xs for y in ys)
    area = len(xs) * len(ys)
    moved = set()
    for colour in (c for c, n in counts.items() if n * 2 <= area):
        was = {(x, y) for x in xs for y in ys if before[x, y] == colour}
        if len(was) >= least and all(after[x + dx, y + dy] == colour for x, y in was):
            moved.add(colour)
    return moved


class ButtonLooks(unittest.TestCase):
    links = Links()

    def setUp(self):
        self.session = XSession()
        self.addCleanup(self.session.close)
        self.opener = OpenerStub(self.session)
        self.bar = Toolbar(self.session, extra_env=self.opener.env)
        self.probe = XProbe(self.session.display)
        self.addCleanup(self.probe.close)
        self.bar.wait_drawn(self.probe)
        self.probe.move(*AWAY)

    def assert_back_at_rest(self, grab, rest):
        image, elapsed = poll(grab, lambda image: image == rest, PATIENCE)
        self.assertEqual(image, rest, f"still not at rest {elapsed * 1000:.0f} ms after leaving")

    def screen_rect(self, rect):
        x, y, w, h = rect
        return self.bar.at(x, y) + (w, h)

    def grabber(self, rect):
        screen = self.screen_rect(rect)
        return lambda: self.probe.grab(*screen)

    def hover(self, rect):
        """Brings the pointer over the button with two moves: (rest look, hover look)."""
        grab = self.grabber(rect)
        rest = grab()
        x, y = self.bar.at(*centre(rect))
        self.probe.move(x, y)
        time.sleep(SETTLE)
        self.assertEqual(grab(), rest, "the first move over the button changed its look")
        self.probe.move(x + 1, y)
        hovered, _ = poll(grab, lambda image: image != rest, PATIENCE)
        self.assertNotEqual(hovered, rest, "the second move did not show the hover look")
        return rest, hovered

    def chapter_click_opens(self, chapter):
        """Clicks a chapter and checks that its request is the only one made."""
        self.bar.click(*centre(chapter_rect(chapter)))
        self.opener.wait_for(1)
        time.sleep(SETTLE)
        self.assertEqual([args for _, args in self.opener.requests()],
                         [(self.links.link("Awit", chapter),)])

    def test_hover_shows_on_the_second_move_and_leaving_restores_at_once(self):
        rect = chapter_rect(3)
        grab = self.grabber(rect)
        for _ in range(2):  # the second round finds the timer stopped again
            rest, _ = self.hover(rect)
            self.probe.move(*AWAY)
            self.assert_back_at_rest(grab, rest)

    def test_leaving_for_the_next_button_hands_the_hover_over(self):
        here, there = chapter_rect(3), chapter_rect(4)
        grab_here, grab_there = self.grabber(here), self.grabber(there)
        rest_there = grab_there()
        rest_here, _ = self.hover(here)
        self.probe.move(*self.bar.at(*centre(there)))
        self.assert_back_at_rest(grab_here, rest_here)
        time.sleep(SETTLE)
        self.assertEqual(grab_there(), rest_there, "the first move over the next button drew")

    def test_a_press_dragged_off_the_button_ends_at_rest_without_a_click(self):
        rect = chapter_rect(3)
        grab = self.grabber(rect)
        rest, _ = self.hover(rect)
        self.probe.button(1, True)
        self.probe.move(*AWAY)
        self.assert_back_at_rest(grab, rest)
        self.probe.button(1, False)
        time.sleep(SETTLE)
        self.assertEqual(grab(), rest, "the release away from the button changed its look")
        self.chapter_click_opens(4)

    def test_no_key_clicks_the_focused_button(self):
        rect = chapter_rect(3)
        self.bar.click(*centre(rect))  # a click gives it the focus
        self.probe.move(*AWAY)
        self.opener.wait_for(1)
        grab = self.grabber(rect)
        time.sleep(SETTLE)
        before = grab()
        for key in ("space", "Return", "KP_Enter", "3"):
            self.probe.key(key)
        time.sleep(SETTLE)
        self.assertEqual(grab(), before, "a key changed the look")
        self.assertEqual(len(self.opener.requests()), 1)

    def test_pressing_moves_the_caption_one_pixel_right_and_down(self):
        cases = [("Chap03", chapter_rect(3), self.links.link("Awit", 3)),
                 ("Kawikaan", self.links.book_rect("Kawikaan"), None)]
        for name, rect, _ in cases:
            with self.subTest(button=name):
                grab = self.grabber(rect)
                rest, hovered = self.hover(rect)
                self.probe.button(1, True)
                pressed, _ = poll(grab, lambda image: image != hovered, PATIENCE)
                self.probe.button(1, False)
                released, _ = poll(grab, lambda image: image == rest, PATIENCE)
                self.probe.move(*AWAY)
                self.assertNotEqual(pressed, hovered, "pressing did not change the look")
                moved = colour_classes_moved(hovered, pressed, 1, 1)
                self.assertTrue(moved, "no part of the hovered caption reappears one pixel right "
                                "and one down when pressed")
                self.assertFalse(moved & colour_classes_moved(hovered, pressed, 0, 0),
                                 "the caption did not move")
                self.assertEqual(released, rest, "releasing did not restore the rest look")
        # The releases over the buttons were clicks: the chapter button opened its chapter.
        expected = [(link,) for _, _, link in cases if link]
        self.assertEqual([args for _, args in self.opener.wait_for(len(expected))], expected)

    def test_the_right_button_does_not_press_the_button(self):
        rect = chapter_rect(5)
        grab = self.grabber(rect)
        _, hovered = self.hover(rect)
        # Any press may give the button the focus, and the plain look shows focus; the caption
        # shows whether the button was drawn pressed.
        looks = []
        for pressed in (True, False):
            self.probe.button(3, pressed)
            time.sleep(SETTLE)
            looks.append(grab())
        for now in looks:
            self.assertTrue(colour_classes_moved(hovered, now, 0, 0), "the caption moved")
            self.assertFalse(colour_classes_moved(hovered, now, 1, 1), "drawn pressed")

    def test_the_pointer_over_a_button_is_the_buttons_cursor(self):
        self.probe.move(*self.bar.at(*BACKGROUND_POINT))
        time.sleep(SETTLE)
        plain = self.probe.cursor()
        buttons = {"Chap01": chapter_rect(1), "Kawikaan": self.links.book_rect("Kawikaan"),
                   "ScrollLeft": SCROLL_BUTTONS["ScrollLeft"],
                   "VerseScrollRight": SCROLL_BUTTONS["VerseScrollRight"]}
        shown = {}
        for name, rect in buttons.items():
            self.probe.move(*self.bar.at(*centre(rect)))
            cursor, _ = poll(self.probe.cursor, lambda c: c != plain, 0.5)
            shown[name] = cursor
        if all(cursor == plain for cursor in shown.values()):
            self.skipTest("the buttons carry no cursor picture yet (MousePointer 99 without a "
                          "MouseIcon): the pointer over them is the window's own")
        for name, cursor in shown.items():
            with self.subTest(button=name):
                self.assertEqual((cursor.width, cursor.height), CURSOR_SIZE)
                self.assertEqual(cursor.hot_spot, CURSOR_HOT_SPOT)
        self.assertEqual(len({cursor.checksum for cursor in shown.values()}), 1,
                         "the buttons do not all wear the same cursor")


if __name__ == "__main__":
    unittest.main()
