"""The main toolbar window on a real X display: placement, frame, stacking, taskbar, closing."""

import os
import signal
import subprocess
import unittest

from strips import BACKGROUND_POINT, DARK_OLIVE
from xsession import PATIENCE, XSession, Toolbar, wait_until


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
            self.session.prop(self.bar.window, "_NET_WM_STATE"))) or ""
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
        # The frame offers moving and closing only: functions given, move (4) and close (32).
        motif = self.session.prop(self.bar.window, "_MOTIF_WM_HINTS")
        self.assertRegex(motif, r"= 0x[0-9a-f]*[13579bdf], 0x24,")

    def test_stays_above_an_activated_and_raised_window(self):
        self.session.start(["xterm", "-geometry", "200x30+0+0", "-title", "overlapper"])
        xterm = self.session.find_window("overlapper")
        self.assertIsNotNone(xterm)
        self.session.run(["xdotool", "windowactivate", "--sync", str(xterm)])
        self.session.run(["xdotool", "windowraise", str(xterm)])
        # Between the chapter frame and its scroll buttons only the window's own olive shows.
        x, y = self.bar.at(*BACKGROUND_POINT)
        pixel = wait_until(lambda: (lambda p: p if p == DARK_OLIVE else None)(
            XSession.pixel(self.session.screenshot(), x, y)))
        self.assertEqual(pixel, DARK_OLIVE)

    def test_closing_the_window_ends_the_program(self):
        # The window manager closes the window that has the keyboard focus, which can follow
        # the activation a little later.
        self.session.activate(self.bar.window)
        self.session.key("alt+F4")
        self.assertTrue(self.bar.exited(), "the program is still running")
        self.assertEqual(self.bar.proc.returncode, 0)


class OneToolbarAtATime(unittest.TestCase):
    def setUp(self):
        self.session = XSession(window_manager=True)
        self.addCleanup(self.session.close)

    def toolbars(self):
        out = self.session.run(["xdotool", "search", "--onlyvisible", "--name", Toolbar.TITLE])
        return [int(w) for w in out.split()]

    def viewable(self, window):
        return "IsViewable" in self.session.run(["xwininfo", "-id", str(window)])

    def test_a_second_start_brings_the_first_back_and_ends(self):
        bar = Toolbar(self.session)
        self.session.run(["xdotool", "windowminimize", "--sync", str(bar.window)])
        self.assertTrue(wait_until(lambda: not self.viewable(bar.window)))
        second = subprocess.run([os.environ["LIRAWEN_BINARY"]], env=self.session.env,
                                capture_output=True, text=True, timeout=PATIENCE)
        self.assertEqual(second.returncode, 0, second.stderr)
        self.assertEqual(second.stderr, "")
        self.assertTrue(wait_until(lambda: self.viewable(bar.window)),
                        "the running toolbar was not shown again")
        self.assertEqual(self.toolbars(), [bar.window])
        self.assertIsNone(bar.proc.poll())

    def test_a_copy_that_crashed_does_not_block_a_new_start(self):
        first = Toolbar(self.session)
        os.killpg(first.proc.pid, signal.SIGKILL)
        first.proc.wait()
        again = Toolbar(self.session)
        self.assertIsNone(again.proc.poll())
        self.assertEqual(self.toolbars(), [again.window])


class FitsItsScreen(unittest.TestCase):
    """At the desktop's scale, the toolbar keeps to the screen's width where it can."""

    def start(self, size, scale_by, dpi=144, window_manager=False):
        session = XSession(window_manager=window_manager, size=size)
        self.addCleanup(session.close)
        env = {}
        if scale_by == "Xft.dpi":
            session.run(["xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set",
                         "RESOURCE_MANAGER", f"Xft.dpi:\t{dpi}\n"], check=True)
        else:
            env["QT_SCALE_FACTOR"] = "1.5"
        self.session = session
        self.bar = Toolbar(session, extra_env=env)
        return session.geometry(self.bar.window)

    def frame(self):
        """The whole window, frame included (x, y, width, height), once it is framed."""
        extents = self.session.cardinals(self.bar.window, "_NET_FRAME_EXTENTS")
        if not extents or not any(extents):
            return None
        left, right, top, bottom = extents
        x, y, width, height = self.session.geometry(self.bar.window)
        return x - left, y - top, left + width + right, top + height + bottom

    def test_scaled_down_to_the_largest_scale_that_fits(self):
        for scale_by in ("Xft.dpi", "QT_SCALE_FACTOR"):
            with self.subTest(scale_by):
                x, y, width, height = self.start((1366, 768), scale_by)
                # 1.33 of the 1018 by 80 client area, from 3 by 29 on.
                self.assertEqual((x, y), (4, 39))
                self.assertIn(width, (1353, 1354))
                self.assertIn(height, (106, 107))
                self.assertLessEqual(x + width, 1366)

    def test_the_frame_fits_as_well_at_twice_the_scale(self):
        # The frame's borders of a pixel and of five, the widest of the window managers tried.
        for window_manager in ("openbox", "xfwm4"):
            with self.subTest(window_manager):
                self.start((1920, 1080), "Xft.dpi", dpi=192, window_manager=window_manager)

                def inside():
                    frame = self.frame()
                    return frame and frame[0] >= 0 and frame[0] + frame[2] <= 1920
                wait_until(inside, timeout=5)
                frame = self.frame()
                self.assertIsNotNone(frame)
                self.assertGreaterEqual(frame[0], 0, frame)
                self.assertLessEqual(frame[0] + frame[2], 1920, frame)

    def test_unchanged_where_it_fits(self):
        self.assertEqual(self.start((1920, 1080), "Xft.dpi"), (5, 44, 1527, 120))

    def test_a_factor_that_is_no_usable_scale_is_refused_and_said(self):
        no_scale = "is not a scale (a number above 0)"
        too_small = "would make the toolbar too small to use (below 0.5)"
        for value, said in (("0", no_scale), ("nan", no_scale), ("-1.5", no_scale),
                            ("inf", no_scale), ("big", no_scale), ("0.01", too_small),
                            ("1e-300", too_small), ("0.49", too_small)):
            with self.subTest(value):
                session = XSession(window_manager=False)
                self.addCleanup(session.close)
                bar = Toolbar(session, extra_env={"QT_SCALE_FACTOR": value})
                self.assertEqual(session.geometry(bar.window)[2:], (1018, 80))
                self.assertEqual(bar.stderr(), f'lirawen: QT_SCALE_FACTOR="{value}" {said}; '
                                 "the desktop's scale is used\n")


if __name__ == "__main__":
    unittest.main()
