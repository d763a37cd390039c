"""The toolbar under one window manager, named by LIRAWEN_WINDOW_MANAGER (one of xsession's
WINDOW_MANAGERS; openbox when unset): where it is placed, that it stays above, out of the taskbar
and the pager and at its size, and that the window manager's close and Alt+F4 end it well."""

import os
import re
import time
import unittest

from strips import BACKGROUND_POINT, DARK_OLIVE
from xsession import PATIENCE, XSession, Toolbar, wait_until

WINDOW_MANAGER = os.environ.get("LIRAWEN_WINDOW_MANAGER", "openbox")
SIZE = (1018, 80)
# The client area's stored place, from which the frame would reach above or left of the screen
# where the frame is wider or taller than this.
CLIENT_AT = (3, 29)
# awesome keeps a maximized state that is asked back, from the program and from a pager alike;
# it holds the window's size all the same, and while maximized keeps it at a place of its own.
KEEPS_MAXIMIZED_STATE = {"awesome"}
# What a user or a pager asks of the window: each is refused, and the window stays where it was.
REQUESTS = {
    "maximized": ["-b", "add,maximized_vert,maximized_horz"],
    "full screen": ["-b", "add,fullscreen"],
    "resized": ["-e", "0,-1,-1,500,300"],
}
# Where the window is when asked: where it was placed, and where a user moved it.
PLACES_BEFORE = ("placed", "moved by the user")
MOVED_TO = ("200", "150")
# How long after showing the program still corrects its first placement.
FIRST_PLACEMENT_S = 2
# How long a place must hold to be taken for the user's (at least the program's half second).
PLACE_SETTLES_S = 1
# awesome has no pager and drops the state that keeps a window out of one.
NO_PAGER_STATE = {"awesome"}


def expected_client_position(session, window):
    """Where the client area belongs: at its stored place, or where a frame that needs more room
    than that leaves starts in the screen's top-left corner."""
    left, _, top, _ = session.cardinals(window, "_NET_FRAME_EXTENTS") or (0, 0, 0, 0)
    if left > CLIENT_AT[0] or top > CLIENT_AT[1]:
        return left, top
    return CLIENT_AT


class UnderWindowManager(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = XSession(window_manager=WINDOW_MANAGER)

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    def setUp(self):
        self.bar = Toolbar(self.session)
        self.shown = time.monotonic()
        self.addCleanup(self.session.stop, self.bar.proc)

    def settled_geometry(self):
        """The client area once the window manager has framed and placed the window."""
        previous = [None]

        def steady():
            now = self.session.geometry(self.bar.window)
            still = now == previous[0]
            previous[0] = now
            return now if still else None
        geometry = wait_until(steady, timeout=5, interval=0.2) or previous[0]
        # The window was first seen before the window manager had placed it.
        self.bar.origin = geometry[:2]
        return geometry

    def state(self):
        return self.session.prop(self.bar.window, "_NET_WM_STATE")

    def test_placed_in_the_top_left_corner(self):
        geometry = self.settled_geometry()
        expected = expected_client_position(self.session, self.bar.window)
        self.assertEqual(geometry, expected + SIZE)

    def test_out_of_taskbar_and_pager_by_the_window_managers_own_state(self):
        wanted = ["_NET_WM_STATE_SKIP_TASKBAR"]
        if WINDOW_MANAGER not in NO_PAGER_STATE:
            wanted.append("_NET_WM_STATE_SKIP_PAGER")
        state = wait_until(lambda: (lambda s: s if all(w in s for w in wanted) else None)(
            self.state()), timeout=5) or self.state()
        for name in wanted:
            self.assertIn(name, state)
        if WINDOW_MANAGER in NO_PAGER_STATE:
            # The program never writes into the state a window manager keeps.
            self.assertNotIn("_NET_WM_STATE_SKIP_PAGER", self.state())

    def test_size_and_place_held_against_maximizing_full_screen_and_resizing(self):
        self.settled_geometry()
        for start in PLACES_BEFORE:
            if start == "moved by the user":
                # Where the program no longer takes a move for its first placement.
                wait_until(lambda: time.monotonic() - self.shown > FIRST_PLACEMENT_S,
                           timeout=FIRST_PLACEMENT_S + 1)
                self.session.run(["xdotool", "windowmove", str(self.bar.window), *MOVED_TO])
                wait_until(lambda: self.session.geometry(self.bar.window)[:2] != self.bar.origin,
                           timeout=5)
                # A place is the toolbar's once it has held a moment: a window manager may move
                # the window just before it maximizes it.
                time.sleep(PLACE_SETTLES_S)
            for name, request in REQUESTS.items():
                with self.subTest(start=start, request=name):
                    kept = WINDOW_MANAGER in KEEPS_MAXIMIZED_STATE and name == "maximized"
                    self.assert_refused(request, place_held=not kept)

    def assert_refused(self, request, place_held):
        """Asks the window manager for `request`; the window is back at its size, and at its
        place where `place_held`."""
        before = self.settled_geometry()
        self.assertEqual(before[2:], SIZE)
        held = before if place_held else SIZE

        def now():
            geometry = self.session.geometry(self.bar.window)
            return geometry if place_held else geometry[2:]
        self.session.run(["wmctrl", "-i", "-r", str(self.bar.window), *request])
        # Long enough for the window manager to have acted on the request.
        wait_until(lambda: self.session.geometry(self.bar.window) != before, timeout=1)
        self.assertTrue(wait_until(lambda: now() == held, timeout=5), f"{now()}, before {held}")
        if WINDOW_MANAGER not in KEEPS_MAXIMIZED_STATE:
            self.assertTrue(wait_until(lambda: not re.search(
                "MAXIMIZED|FULLSCREEN", self.state()), timeout=5), self.state())
        self.settled_geometry()
        self.assertEqual(now(), held)

    def test_stays_above_an_activated_window(self):
        self.settled_geometry()
        xterm = self.session.start(["xterm", "-geometry", "200x30+0+0", "-title", "overlapper"])
        self.addCleanup(self.session.stop, xterm)
        window = self.session.find_window("overlapper")
        self.assertIsNotNone(window)
        self.session.run(["xdotool", "windowactivate", "--sync", str(window)])
        self.session.run(["xdotool", "windowraise", str(window)])
        x, y = self.bar.at(*BACKGROUND_POINT)
        seen = []
        self.assertTrue(wait_until(lambda: seen.append(XSession.pixel(
            self.session.screenshot(), x, y)) or seen[-1] == DARK_OLIVE, timeout=5),
            f"at {x},{y}: {seen[-1]}; stacking, bottom first: "
            + self.session.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"])
            + f"toolbar {self.bar.window:#x}, xterm {window:#x}")

    def test_takes_the_keyboard_at_start_and_a_new_start_gives_it_back(self):
        def focus():
            return self.session.run(["xdotool", "getwindowfocus"]).strip()
        # No other window has the keyboard as the toolbar starts.
        self.assertTrue(wait_until(lambda: focus() == str(self.bar.window)), focus())
        xterm = self.session.start(["xterm", "-geometry", "200x30+0+300", "-title", "elsewhere"])
        self.addCleanup(self.session.stop, xterm)
        window = self.session.find_window("elsewhere")
        self.assertTrue(self.session.activate(window))
        # Starting the program again is the way back to the toolbar, which keeps out of the
        # taskbar and of some window managers' window switching.
        again = self.session.start([os.environ["LIRAWEN_BINARY"]])
        self.assertEqual(again.wait(timeout=PATIENCE), 0)
        self.assertTrue(wait_until(lambda: focus() == str(self.bar.window)), focus())

    def test_the_window_managers_close_ends_the_program(self):
        self.settled_geometry()
        self.session.run(["wmctrl", "-i", "-c", str(self.bar.window)])
        self.assertTrue(self.bar.exited(), "the program is still running")
        self.assertEqual(self.bar.proc.returncode, 0)

    def test_alt_f4_ends_the_program(self):
        self.settled_geometry()
        # The pointer over the window, for window managers whose focus follows it.
        self.session.move(*self.bar.at(*BACKGROUND_POINT))
        # Asked as a pager asks; where the window manager lets that pass (fluxbox now and then),
        # a click on the window, as a user gives it the focus.
        focused = self.session.activate(self.bar.window, timeout=5)
        if not focused:
            self.bar.click(*BACKGROUND_POINT)
            focused = wait_until(lambda: self.session.run(["xdotool", "getwindowfocus"]).strip()
                                 == str(self.bar.window))
        # Alt+F4 closes the window the window manager holds active, which it may learn a little
        # after the focus has moved.
        focused = focused and wait_until(lambda: self.active_window() == self.bar.window)
        self.assertTrue(focused, f"the toolbar {self.bar.window} ({self.bar.window:#x}) did "
                        "not get the keyboard focus; it is on "
                        + self.session.run(["xdotool", "getwindowfocus"])
                        + self.session.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"]))
        self.session.key("alt+F4")
        # A window manager that let the key pass (fluxbox now and then, on a loaded machine)
        # still shows the toolbar, and is given the key once more; a toolbar that was closed
        # and runs on is the program's fault.
        if not self.bar.exited(timeout=5) and "IsViewable" in self.session.run(
                ["xwininfo", "-id", str(self.bar.window)]):
            self.session.key("alt+F4")
        self.assertTrue(self.bar.exited(), "the program is still running")
        self.assertEqual(self.bar.proc.returncode, 0)

    def active_window(self):
        found = re.search(r"window id # (0x[0-9a-f]+)",
                          self.session.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"]))
        return int(found.group(1), 16) if found else None


if __name__ == "__main__":
    unittest.main()
