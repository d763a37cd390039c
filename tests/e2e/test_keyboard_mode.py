"""Keyboard mode on the real program, driven by keys through xdotool: asked for, or on while an
assistive technology is active, and off otherwise, where keys click nothing as before. Runs on a
session bus of its own (see CMakeLists.txt), so that no screen reader of the machine's takes part.
"""

import time
import unittest

from atspi_client import (Listener, application, descendants, enable_assistive_technology,
                          pump, states)
from strips import BOOK_STEP, CHAPTER_STEP, Links, book_rect, centre, chapter_rect, title_of
from test_player_window import TITLE, Probe
from xsession import OpenerStub, Toolbar, XSession, wait_until

QUIET = 0.5
# Far from both windows, so that no button is hovered.
POINTER_AWAY = (1200, 700)
# The focus rectangle stands this far inside the button.
FOCUS_INSET = 3


def focus_ring(x, y, w, h):
    """The pixels of the focus rectangle of a button at (x, y, w, h): a line one pixel wide just
    inside it."""
    left, top, right, bottom = x + FOCUS_INSET, y + FOCUS_INSET, x + w - 1 - FOCUS_INSET, \
        y + h - 1 - FOCUS_INSET
    return {(px, py) for px in range(left, right + 1) for py in range(top, bottom + 1)
            if px in (left, right) or py in (top, bottom)}


def contrast(a, b):
    """The contrast ratio of two colours, as accessibility guidelines reckon it."""
    def luminance(colour):
        r, g, b = [v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
                   for v in (c / 255 for c in colour)]
        return 0.2126 * r + 0.7152 * g + 0.0722 * b
    high, low = sorted((luminance(a), luminance(b)), reverse=True)
    return (high + 0.05) / (low + 0.05)


def activate(session, window):
    """Gives the window the keyboard: the window manager may leave a new window without it."""
    assert session.activate(window), "the window did not get the keyboard"


class KeyboardSession(unittest.TestCase):
    """The toolbar with a window manager that gives it the keyboard."""

    links = Links()
    at_active = False

    def start(self, env=None, args=(), xvfb_args=()):
        enable_assistive_technology(self.at_active)
        self.session = XSession(window_manager=True, xvfb_args=xvfb_args)
        self.addCleanup(self.session.close)
        self.session.move(*POINTER_AWAY)
        self.opener = OpenerStub(self.session)
        self.bar = Toolbar(self.session, extra_env=dict(self.opener.env, **(env or {})),
                           args=args)
        activate(self.session, self.bar.window)
        # The buttons out of view are made right after the first frame.
        time.sleep(QUIET)

    def keys(self, *keys):
        self.session.run(["xdotool", "key", "--delay", "30", *keys], check=True)

    def requests(self, count):
        self.opener.wait_for(count)
        time.sleep(QUIET)
        return [args for _, args in self.opener.requests()]

    def title_is(self, title):
        expected = title_of(title)
        return wait_until(lambda: self.session.title(self.bar.window) == expected)


class KeyboardModeAsked(KeyboardSession):

    def test_keys_click_the_focused_button_and_the_strips_follow_the_focus(self):
        self.start(env={"LIRAWEN_KEYBOARD": "1"})
        # The first book was chosen at start: its first chapter has the focus.
        self.keys("space")
        # Chapter 27 lies past the strip's first page: the strip takes one step to show it.
        self.keys(*["Right"] * 26, "Return")
        # The mouse finds the strip there, and the click gives chapter 30 the focus.
        self.bar.click(*centre(chapter_rect(30, -CHAPTER_STEP)))
        self.session.move(*POINTER_AWAY)
        # Back to the book strip, at the chosen book, and on to its last book, which the strip
        # brings into view at its last stop.
        self.keys("shift+Tab", "End", "Return")
        self.assertTrue(self.title_is("APOCALIPSIS"))
        # The chosen book's first chapter has the focus.
        self.keys("space")
        self.bar.click(*centre(book_rect(21, -2 * BOOK_STEP)))
        self.assertTrue(self.title_is("FILEOMON"))
        self.assertEqual(self.requests(4), [(self.links.link("Awit", 1),),
                                            (self.links.link("Awit", 27),),
                                            (self.links.link("Awit", 30),),
                                            (self.links.link("Apocalipsis", 1),)])

    def test_a_held_key_shows_the_button_pressed_and_clicks_on_release(self):
        # The key does not repeat while held: a loaded machine can break the pair of events a
        # repeat is made of, which the toolkit then takes for a release.
        self.start(args=["--keyboard"], xvfb_args=["-ardelay", "30000"])
        x, y, w, h = chapter_rect(1)
        inside = [self.bar.at(px, py) for px in range(x + 5, x + 30) for py in range(y + 5, y + 16)]
        before = self.session.screenshot()
        self.session.run(["xdotool", "keydown", "space"], check=True)
        held = wait_until(lambda: (lambda s: s if [XSession.pixel(s, *p) for p in inside] !=
                                   [XSession.pixel(before, *p) for p in inside] else None)(
            self.session.screenshot()))
        self.assertIsNotNone(held, "the button did not show pressed")
        self.assertEqual(self.opener.requests(), [])
        self.session.run(["xdotool", "keyup", "space"], check=True)
        self.assertEqual(self.requests(1), [(self.links.link("Awit", 1),)])

class HeldKeys(KeyboardSession):
    """A held key is one click, on its release, however fast the X server repeats it."""

    # How long each key is held: the input itself, not a wait for the program.
    HOLD = 1.5

    def hold(self, key):
        self.session.run(["xdotool", "keydown", key], check=True)
        time.sleep(self.HOLD)
        self.session.run(["xdotool", "keyup", key], check=True)

    def test_a_held_key_clicks_once_on_its_release(self):
        # The server's own repeat, some seventy repeats a hold.
        self.start(args=["--keyboard"], xvfb_args=["-ardelay", "100", "-arinterval", "20"])
        # (key held on the focused first chapter, pages opened so far)
        for key, opened in (("space", 1), ("Return", 2)):
            self.hold(key)
            self.assertEqual(len(self.requests(opened)), opened, key)
        # Held on a book, the key chooses it once and runs on into no chapter.
        self.keys("shift+Tab", "End")
        self.hold("Return")
        self.assertTrue(self.title_is("APOCALIPSIS"))
        self.assertEqual(self.requests(2), [(self.links.link("Awit", 1),)] * 2)


class KeyboardModeOff(KeyboardSession):

    def test_keys_click_nothing_and_no_focus_rectangle_shows(self):
        self.start()
        rect = chapter_rect(3)
        before = self.session.screenshot()
        # The click gives the chapter the focus, as it always did.
        self.bar.click(*centre(rect))
        self.session.move(*POINTER_AWAY)
        self.keys("space", "Return", "Tab", "space")
        self.assertEqual(self.requests(2), [(self.links.link("Awit", 3),)])
        after = self.session.screenshot()
        x, y, w, h = rect
        self.assertEqual(
            [XSession.pixel(before, *self.bar.at(px, py)) for px in range(x, x + w)
             for py in range(y, y + h)],
            [XSession.pixel(after, *self.bar.at(px, py)) for px in range(x, x + w)
             for py in range(y, y + h)])


class KeyboardModeWithAssistiveTechnology(KeyboardSession):
    at_active = True

    def focus_path(self, listener, *keys):
        """The buttons that take the focus, one a key."""
        path = []
        for key in keys:
            seen = len(listener.events)
            self.keys(key)
            wait_until(lambda: (pump(0.05), len(listener.events) > seen)[1])
            gained = [name for _, name, detail, _ in listener.events[seen:] if detail == 1]
            path.append(gained[-1] if gained else None)
        return path

    def focus_after(self, listener, keys, name):
        """Whether `name` has the focus once `keys` are typed in one go."""
        seen = len(listener.events)
        self.keys(*keys)
        return wait_until(lambda: (pump(0.05), [
            n for _, n, detail, _ in listener.events[seen:] if detail == 1][-1:] == [name])[1])

    def test_tab_goes_round_the_guidance_button_and_the_two_strips(self):
        self.start()
        app = application(self.bar.proc.pid)
        self.assertIsNotNone(app)
        judas = wait_until(lambda: next((n for n in descendants(app) if n.name == "Judas"), None))
        listener = Listener("object:state-changed:focused")
        self.addCleanup(listener.close)
        judas.queryAction().doAction(0)
        self.assertTrue(self.title_is("JUDAS"))
        # One stop a strip, at the chosen book and the focused chapter; the scroll buttons are
        # none: the strips slide as the focus moves.
        self.assertEqual(self.focus_path(listener, "Tab", "Tab", "Tab"),
                         ["Guidance video", "Judas", "Chapter 1"])
        # Within the book strip, by the arrows and to its ends; Tab leaves it where it was.
        self.assertEqual(
            self.focus_path(listener, "shift+Tab", "Right", "Left", "Up", "Home", "End", "Tab",
                            "shift+Tab"),
            ["Judas", "Apocalipsis", "Judas", "3 Juan", "Mga Awit", "Apocalipsis", "Chapter 1",
             "Apocalipsis"])
        # Keyboard mode is on with the assistive technology: Enter chooses the focused book.
        self.keys("Return")
        self.assertTrue(self.title_is("APOCALIPSIS"))

    def test_the_focus_rectangle_stands_out_from_every_kind_of_button(self):
        self.start()
        app = application(self.bar.proc.pid)
        buttons = wait_until(lambda: (lambda b: b if len(b) == 185 else None)(
            {n.name: n for n in descendants(app) if n.getRoleName() == "push button"}))
        self.assertIsNotNone(buttons)
        # One button of each kind, none of them focused yet.
        for name in ("Chapter 3", "Next chapters", "Next books", "Mateo", "Guidance video"):
            component = buttons[name].queryComponent()
            x, y, w, h = component.getExtents(0)
            area = [(px, py) for px in range(x, x + w) for py in range(y, y + h)]
            before = self.session.screenshot()
            self.assertTrue(component.grabFocus(), name)
            after = wait_until(lambda: (lambda s: s if any(
                XSession.pixel(s, *p) != XSession.pixel(before, *p) for p in area) else None)(
                self.session.screenshot()))
            self.assertIsNotNone(after, name)
            changed = {p for p in area if XSession.pixel(after, *p) != XSession.pixel(before, *p)}
            ring = focus_ring(x, y, w, h)
            # On the line, all of it but where a round skin lets the window show through; and
            # each pixel at least 3:1 against what it covers.
            self.assertLessEqual(changed, ring, name)
            self.assertGreater(len(changed), len(ring) // 2, name)
            weak = sorted(p for p in changed if contrast(XSession.pixel(after, *p),
                                                         XSession.pixel(before, *p)) < 3)
            self.assertEqual(weak, [], name)

    def test_arrows_pages_ends_and_numbers_move_within_the_chapter_strip(self):
        self.start()
        app = application(self.bar.proc.pid)
        chapter_150 = wait_until(lambda: next(
            (n for n in descendants(app) if n.name == "Chapter 150"), None))
        listener = Listener("object:state-changed:focused")
        self.addCleanup(listener.close)
        # The first book, Awit, was chosen at start, and its first chapter has the focus. From
        # there to the last chapter is one key, and the strip slides to show it.
        self.assertTrue(self.focus_after(listener, ["End"], "Chapter 150"))
        self.assertTrue(wait_until(lambda: "showing" in states(chapter_150)))
        self.assertEqual(chapter_150.description, "150 of 150")
        # (keys typed in one go, chapter focused): a page is the 25 chapters the strip shows.
        cases = [(["Home"], "Chapter 1"), (["Right"], "Chapter 2"), (["Next"], "Chapter 27"),
                 (["Prior"], "Chapter 2"), (["Left", "Left"], "Chapter 1"), (["Down"], "Chapter 2"),
                 (["1", "5", "0"], "Chapter 150"), (["2", "7"], "Chapter 27"),
                 (["Up", "9"], "Chapter 9")]
        got = [(keys, name) for keys, name in cases if self.focus_after(listener, keys, name)]
        self.assertEqual(got, cases)

class KeyboardModeFollowsTheBus(KeyboardSession):

    def test_keyboard_mode_comes_and_goes_with_the_assistive_technology(self):
        self.start()
        x, y, w, h = chapter_rect(1)
        area = [self.bar.at(px, py) for px in range(x, x + w) for py in range(y, y + h)]
        def look():
            shot = self.session.screenshot()
            return [XSession.pixel(shot, *p) for p in area]
        # The first chapter has the focus; keyboard mode off, it shows no focus rectangle.
        plain = look()
        # (the bus says an assistive technology is active, pages opened once Space is pressed)
        opened = 0
        for active in (True, False, True, False):
            enable_assistive_technology(active)
            self.assertTrue(wait_until(lambda: (look() != plain) == active), active)
            self.keys("space")
            opened += active
            self.assertEqual(len(self.requests(opened)), opened, active)
        self.assertEqual(self.requests(opened), [(self.links.link("Awit", 1),)] * 2)


class GuidanceWindow(unittest.TestCase):

    def test_escape_closes_it_in_keyboard_mode_only(self):
        enable_assistive_technology(False)
        got = []
        for env in ({"LIRAWEN_KEYBOARD": "1"}, {}):
            session = XSession(window_manager=True)
            self.addCleanup(session.close)
            probe = Probe(session, "http://127.0.0.1:9/", env)
            self.assertEqual(probe.ask("open"), "opened")
            activate(session, session.find_window(TITLE))
            session.key("Escape")
            time.sleep(QUIET)
            got.append(session.run(["xdotool", "search", "--onlyvisible", "--name", TITLE])
                       .split() == [])
        self.assertEqual(got, [True, False])


if __name__ == "__main__":
    unittest.main()
