"""The real program through a real assistive-technology client (AT-SPI with pyatspi): what every
part of the toolbar answers, what pressing and focusing do, and the events a listener receives
when a book is chosen. Runs inside a session bus of its own (see CMakeLists.txt)."""

import time
import unittest

from atspi_client import (Listener, application, descendants, enable_assistive_technology,
                          pump, states)
from strips import CHAPTER_STEP, CHAPTER_VIEW, Links, chapter_rect, title_of
from test_player_window import TITLE, Probe
from xsession import OpenerStub, Toolbar, XSession, wait_until

# (button, name, description): a book is heard by its caption without padding and described by
# its full title, unless that title is its name.
BOOKS = [
    ("Awit", "Mga Awit", ""),
    ("Kawikaan", "Kawikaan", "Mga Kawikaan"),
    ("Ecclesiastes", "Ecclesiastes", "Ecclesiastes; O, Ang Mangangaral"),
    ("Mateo", "Mateo", "Ang Evangelio Ayon Kay MATEO"),
    ("Marcos", "Marcos", "Ang Evangelio Ayon Kay MARCOS"),
    ("Lucas", "Lucas", "Ang Evangelio Ayon Kay LUCAS"),
    ("Juan", "Juan", "Ang Evangelio Ayon Kay JUAN"),
    ("Gawa", "Gawa", "Ang Mga GAWA Ng Mga APOSTOL"),
    ("Roma", "Roma", "Ang Sulat Ni Pablo Sa Mga Taga ROMA"),
    ("I_Corinto", "1 Corinto", "Ang UNANG Sulat Ni Pablo Sa Mga Taga CORINTO"),
    ("II_Corinto", "2 Corinto", "Ang IKALAWANG Sulat Ni Pablo Sa Mga Taga CORINTO"),
    ("Galacia", "Galacia", "Ang Sulat Ni Pablo Sa Mga Taga GALACIA"),
    ("Efeso", "Efeso", "Ang Sulat Ni Pablo Sa Mga Taga EFESO"),
    ("Filipos", "Filipos", "Ang Sulat Ni Pablo Sa Mga Taga FILIPOS"),
    ("Colosas", "Colosas", "Ang Sulat Ni Pablo Sa Mga Taga COLOSAS"),
    ("I_Tesalonica", "1 Tesalonica", "Ang UNANG Sulat Ni Pablo Sa Mga Taga TESALONICA"),
    ("II_Tesalonica", "2 Tesalonica", "Ang IKALAWANG Sulat Ni Pablo Sa Mga Taga TESALONICA"),
    ("I_Timoteo", "1 Timoteo", "Ang UNANG Sulat Ni Pablo Kay TIMOTEO"),
    ("II_Timoteo", "2 Timoteo", "Ang IKALAWANG Sulat Ni Pablo Kay TIMOTEO"),
    ("Tito", "Tito", "Ang Sulat Ni Pablo Kay TITO"),
    ("Filemon", "Filemon", "Ang Sulat Ni Pablo Kay FILEMON"),
    ("Hebreo", "Hebreo", "Ang Sulat Sa Mga HEBREO"),
    ("Santiago", "Santiago", "Ang Sulat Ni SANTIAGO"),
    ("I_Pedro", "1 Pedro", "Ang UNANG Sulat Ni PEDRO"),
    ("II_Pedro", "2 Pedro", "Ang IKALAWANG Sulat Ni PEDRO"),
    ("I_Juan", "1 Juan", "Ang UNANG Sulat Ni JUAN"),
    ("II_Juan", "2 Juan", "Ang IKALAWANG Sulat Ni JUAN"),
    ("III_Juan", "3 Juan", "Ang IKATLONG Sulat Ni JUAN"),
    ("Judas", "Judas", "Ang Sulat Ni JUDAS"),
    ("Apocalipsis", "Apocalipsis", "Ang APOCALIPSIS Ni JUAN"),
]
SHOWN = {"focusable", "sensitive", "showing", "visible"}
OUT_OF_VIEW = {"focusable", "sensitive"}
HIDDEN = set()

QUIET = 0.5


def heard(listener, text):
    """Each time a notification saying `text` showed, as a screen reader hears it."""
    pump(0.1)
    return [name for kind, name, detail, _ in listener.events
            if kind == "object:state-changed:showing" and detail == 1 and name == text]


class OnTheBus(unittest.TestCase):
    """The toolbar on the accessibility bus, its buttons as a listener finds them."""

    links = Links()

    @classmethod
    def setUpClass(cls):
        enable_assistive_technology()

    # What the opener does once it has written the link down.
    opener_then = ""

    def setUp(self):
        self.session = XSession()
        self.addCleanup(self.session.close)
        self.opener = OpenerStub(self.session, then=self.opener_then)
        self.addCleanup(self.opener.end_all)
        self.bar = Toolbar(self.session, extra_env=self.opener.env)
        self.app = application(self.bar.proc.pid)
        self.assertIsNotNone(self.app, "the program did not register on the accessibility bus")
        # Every button, the ones made after the first frame too.
        self.buttons = wait_until(lambda: (lambda b: b if len(b) == 185 else None)(
            self.push_buttons())) or self.push_buttons()
        self.assertEqual(len(self.buttons), 185)

    def push_buttons(self):
        return {node.name: node for node in descendants(self.app)
                if node.getRoleName() == "push button"}

    def frame(self):
        return self.app.getChildAtIndex(0)

    def press(self, name):
        """Presses a button through its first action; True when the program reports success."""
        try:
            return self.buttons[name].queryAction().doAction(0)
        except Exception:  # a failure the bus reports as an error
            return False

    def choose(self, book_name, title):
        self.assertTrue(self.press(book_name))
        expected = title_of(title)
        wait_until(lambda: self.session.title(self.bar.window) == expected)
        self.assertEqual(self.session.title(self.bar.window), expected)

    def grab_focus(self, name):
        try:
            return self.buttons[name].queryComponent().grabFocus()
        except Exception:
            return False

    def focused(self, name):
        return wait_until(lambda: "focused" in states(self.buttons[name]))


class Accessibility(OnTheBus):
    def test_every_part_answers_with_its_role_name_description_and_states(self):
        self.choose("Mateo", "MATEO")
        self.assertTrue(self.press("Next chapters"))
        wait_until(lambda: "showing" not in states(self.buttons["Chapter 1"]))

        def chapter_states(n):
            if n > 28:
                return HIDDEN
            x, _, w, _ = chapter_rect(n, -CHAPTER_STEP)
            return SHOWN if x < CHAPTER_VIEW[1] and x + w > CHAPTER_VIEW[0] else OUT_OF_VIEW

        # A book and a shown chapter say their place in their strip as well.
        expected = [("Guidance video", TITLE, SHOWN)]
        expected += [(name, ", ".join(filter(None, (description, f"{place} of 30"))),
                      SHOWN if place <= 10 else OUT_OF_VIEW)
                     for place, (_, name, description) in enumerate(BOOKS, start=1)]
        expected += [(f"Chapter {n}", f"{n} of 28" if n <= 28 else "", chapter_states(n))
                     for n in range(1, 151)]
        expected += [(name, "", SHOWN) for name in
                     ("Previous books", "Next books", "Previous chapters", "Next chapters")]
        got = {name: ("push button", node.description, states(node) - {"focused"})
               for name, node in self.buttons.items()}
        self.assertEqual(got, {name: ("push button", description, state)
                               for name, description, state in expected})

        frame = self.frame()
        self.assertEqual((frame.getRoleName(), frame.name), ("frame", "Lirawen Orvanta MATEO"))
        # The X title keeps its spaces.
        self.assertEqual(self.session.title(self.bar.window), title_of("MATEO"))
        panels = [(node.getRoleName(), node.name) for node in descendants(frame)
                  if node.getRoleName() == "panel"]
        self.assertEqual(panels, [("panel", "Books"), ("panel", "Chapters")])

    def test_press_works_on_shown_buttons_and_fails_on_hidden_ones(self):
        self.choose("Mateo", "MATEO")
        # (button, reported success): 28 lies out of the strip's view, 29 and 100 are hidden.
        cases = [("Chapter 5", True), ("Chapter 28", True), ("Chapter 29", False),
                 ("Chapter 100", False), ("Chapter 1", True)]
        got = [(name, self.press(name)) for name, _ in cases]
        self.assertEqual(got, cases)
        self.opener.wait_for(3)
        time.sleep(QUIET)
        # Each opener runs on its own, so they may write their requests in any order.
        self.assertCountEqual([args for _, args in self.opener.requests()],
                              [(self.links.link("Mateo", n),) for n in (5, 28, 1)])

    def test_focus_goes_to_shown_buttons_only(self):
        self.choose("Mateo", "MATEO")
        cases = [("Chapter 7", True), ("Chapter 29", False), ("Mateo", True),
                 ("Chapter 28", True), ("Chapter 150", False)]
        got = []
        for name, _ in cases:
            ok = bool(self.grab_focus(name))
            got.append((name, ok and bool(self.focused(name))))
        self.assertEqual(got, cases)
        # A button scrolled out of view comes into view as it takes the focus.
        self.assertIn("showing", states(self.buttons["Chapter 28"]))

    def test_choosing_a_book_moves_the_focus_once_and_announces_the_title(self):
        self.assertTrue(self.grab_focus("Chapter 100"))
        self.assertTrue(self.focused("Chapter 100"))
        listener = Listener("object:state-changed:focused", "object:property-change:accessible-name")
        self.addCleanup(listener.close)
        self.choose("Mateo", "MATEO")
        pump(QUIET * 2)
        gained = [name for kind, name, detail, _ in listener.events
                  if kind == "object:state-changed:focused" and detail == 1]
        renamed = [name for kind, name, _, _ in listener.events
                   if kind == "object:property-change:accessible-name"]
        self.assertEqual((gained, renamed), (["Chapter 1"], ["Lirawen Orvanta MATEO"]))


    def test_a_listener_hears_the_choice_once_and_only_what_changed_and_what_shows(self):
        """A listener hears a new book's name and chapters once, as a notification; one that
        keeps each button's showing from the events, as a screen reader's cache does, agrees
        with the buttons after each choice and scroll, and hears little else."""
        listener = Listener("object:", "window:", "focus:")
        self.addCleanup(listener.close)

        def showing():
            return {name for name, node in self.buttons.items() if "showing" in states(node)}
        believed = showing()
        # (button pressed, the window's new title or None, what a listener hears of it, at most
        # this many events besides the buttons' showing); Mateo and Lucas leave the chapters in
        # view as they were, Judas hides all but one.
        cases = [("Mateo", "MATEO", ["Mateo, 28 chapters"], 3),
                 ("Mateo", "MATEO", [], 0),
                 ("Lucas", "LUCAS", ["Lucas, 24 chapters"], 3),
                 ("Next chapters", None, [], 0),
                 ("Judas", "JUDAS", ["Judas, 1 chapter"], 3),
                 ("Judas", "JUDAS", [], 0),
                 ("Mga Awit", "MGA AWIT", ["Mga Awit, 150 chapters"], 3)]
        for button, title, heard, others in cases:
            seen = len(listener.events)
            before = showing()
            if title:
                self.choose(button, title)
            else:
                self.assertTrue(self.press(button))
            pump(QUIET * 2)
            events = listener.events[seen:]
            told = [(name, detail) for kind, name, detail, _ in events
                    if kind == "object:state-changed:showing" and name in self.buttons]
            self.assertEqual([name for kind, name, detail, _ in events
                              if kind == "object:state-changed:showing" and detail == 1 and
                              name not in self.buttons], heard, button)
            now = showing()
            believed |= {name for name, detail in told if detail == 1}
            believed -= {name for name, detail in told if detail == 0}
            # Each button whose showing changed is told once, and no other.
            self.assertCountEqual([name for name, _ in told], before ^ now, button)
            self.assertLessEqual(len(events) - len(told), others, (button, events))
        self.assertEqual(believed, showing())
        self.assertIn(("notification", "Mga Awit, 150 chapters"),
                      [(n.getRoleName(), n.name) for n in descendants(self.frame())])


class FailureHeard(OnTheBus):
    """A chapter whose page cannot be opened is heard once, with the reason."""

    opener_then = "exit 3"

    def test_a_page_that_cannot_be_opened_is_heard_once_with_its_reason(self):
        listener = Listener("object:")
        self.addCleanup(listener.close)
        self.assertTrue(self.press("Chapter 1"))
        expected = ("The page could not be opened. No program to open the link with was found "
                    "(xdg-open status 3).")

        self.assertTrue(wait_until(lambda: heard(listener, expected)), listener.events)
        pump(QUIET * 2)
        self.assertEqual(heard(listener, expected), [expected])


class GuidanceWindow(unittest.TestCase):

    def test_the_window_is_a_frame_named_by_its_question_and_its_video_area_is_named(self):
        enable_assistive_technology()
        session = XSession()
        self.addCleanup(session.close)
        # The window alone (see player_probe.cpp), playing from nowhere.
        probe = Probe(session, "http://127.0.0.1:9/")
        self.assertEqual(probe.ask("open"), "opened")
        app = application(probe.proc.pid)
        self.assertIsNotNone(app)
        parts = [(n.getRoleName(), n.name, n.description) for n in descendants(app)][1:]
        self.assertEqual(parts[0], ("frame", TITLE, ""))
        self.assertEqual(parts[1][:2], ("animation", "Video"))
        self.assertIn("download", parts[1][2])

    def test_why_the_video_cannot_play_is_heard_once_and_stays_to_be_read(self):
        enable_assistive_technology()
        session = XSession()
        self.addCleanup(session.close)
        listener = Listener("object:")
        self.addCleanup(listener.close)
        # Nothing listens at the port: the player gives up at once.
        probe = Probe(session, "http://127.0.0.1:9/")
        self.addCleanup(lambda: probe.proc.poll() is None and probe.proc.kill())
        self.assertEqual(probe.ask("open"), "opened")
        expected = ("The video could not be played: the server could not be reached "
                    "(Connection refused).")

        self.assertTrue(wait_until(lambda: heard(listener, expected)), listener.events[-20:])
        pump(QUIET * 2)
        self.assertEqual(heard(listener, expected), [expected])
        # It stays in the window for a reader's review.
        app = application(probe.proc.pid)
        self.assertIn(("notification", expected),
                      [(n.getRoleName(), n.name) for n in descendants(app)])


class LateAssistiveTechnology(unittest.TestCase):

    def test_one_started_after_the_toolbar_finds_it(self):
        # The desktop's accessibility bus runs with nobody listening, as the toolbar starts.
        enable_assistive_technology(False)
        self.addCleanup(enable_assistive_technology)
        session = XSession()
        self.addCleanup(session.close)
        bar = Toolbar(session)
        # The toolbar is drawn, and has read the bus's status, before the listener comes.
        time.sleep(QUIET)
        enable_assistive_technology()
        app = application(bar.proc.pid)
        self.assertIsNotNone(app, "the toolbar is not on the accessibility bus")
        self.assertIn(("push button", "Chapter 1"),
                      [(n.getRoleName(), n.name) for n in descendants(app)])


if __name__ == "__main__":
    unittest.main()
