"""The main toolbar window on a real X display: placement, frame, stacking, taskbar, closing."""

import unittest

from xsession import XSession, Toolbar, wait_until

DARK_OLIVE = (64, 64, 0)


class WithoutWindowManager(unittest.TestCase):
    def setUp(self):
        self.session = XSession(window_manager=False)
        self.addCleanup(self.session.close)

    def test_client_area_is_1018_by_80_at_3_29(self):
        bar = Toolbar(self.session)
        self.assertEqual(self.session.geometry(bar.window), (3, 29, 1018, 80))

    def test_title_starts_with_the_prefix(self):
        bar = Toolbar(self.session)
        title = self.session.title(bar.window)
        self.assertTrue(title.startswith(" Lirawen" + " " * 48 + "Orvanta    "), repr(title))


class UnderOpenbox(unittest.TestCase):
    def setUp(self):
        self.session = XSession(window_manager=True)
        self.addCleanup(self.session.close)
        self.bar = Toolbar(self.session)

    def test_client_area_stays_at_3_29(self):
        x, y, w, h = self.session.geometry(self.bar.window)
        self.assertEqual((x, y, w, h), (3, 29, 1018, 80))

    def test_state_is_above_and_out_of_the_taskbar(self):
        state = wait_until(lambda: (lambda s: s if "SKIP_TASKBAR" in s else None)(
            self.session.prop(self.bar.window, "_NET_WM_STATE")), timeout=5) or ""
        self.assertIn("_NET_WM_STATE_ABOVE", state)
        self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", state)

    def test_fixed_size_with_close_box_only(self):
        hints = self.session.prop(self.bar.window, "WM_NORMAL_HINTS")
        self.assertIn("program specified minimum size: 1018 by 80", hints)
        self.assertIn("program specified maximum size: 1018 by 80", hints)
        actions = self.session.prop(self.bar.window, "_NET_WM_ALLOWED_ACTIONS")
        self.assertIn("_NET_WM_ACTION_CLOSE", actions)
        self.assertNotIn("_NET_WM_ACTION_MAXIMIZE_HORZ", actions)
        self.assertNotIn("_NET_WM_ACTION_RESIZE", actions)

    def test_stays_above_an_activated_and_raised_window(self):
        self.session.start(["xterm", "-geometry", "200x30+0+0", "-title", "overlapper"])
        xterm = self.session.find_window("overlapper")
        self.assertIsNotNone(xterm)
        self.session.run(["xdotool", "windowactivate", "--sync", str(xterm)])
        self.session.run(["xdotool", "windowraise", str(xterm)])
        # Between the chapter frame and its scroll buttons only the window's own olive shows.
        x, y = self.bar.at(941, 70)
        pixel = wait_until(lambda: (lambda p: p if p == DARK_OLIVE else None)(
            XSession.pixel(self.session.screenshot(), x, y)), timeout=5)
        self.assertEqual(pixel, DARK_OLIVE)

    def test_closing_the_window_ends_the_program(self):
        self.session.run(["xdotool", "windowactivate", "--sync", str(self.bar.window)])
        # The window manager closes the window that has the keyboard focus, which can follow
        # the activation a little later.
        wait_until(lambda: self.session.run(["xdotool", "getwindowfocus"]).strip()
                   == str(self.bar.window), timeout=5)
        self.session.key("alt+F4")
        self.assertTrue(self.bar.exited(), "the program is still running")
        self.assertEqual(self.bar.proc.returncode, 0)


if __name__ == "__main__":
    unittest.main()
