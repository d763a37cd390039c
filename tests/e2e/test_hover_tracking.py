"""A hovered button sees the pointer go, however it goes: onto another window, by the window
moving under a still pointer, by another program warping it, and while the window manager holds
the pointer. The button's watch is ticked by the pointer's motion anywhere on the screen and by
the window's own moves, not by a clock; the events the toolbar's window receives alone would not
say in any of these cases."""

import os
import shutil
import tempfile
import time
import unittest

from strips import centre, chapter_rect
from test_button_looks import AWAY, SETTLE, poll
from xprobe import XProbe
from xsession import PATIENCE, Toolbar, XSession, wait_until

# The window manager shows a menu on a key, far from the toolbar and from AWAY, and holds the
# pointer until it is closed.
MENU_KEY = "F12"
MENU_AT = (900, 300)
OPENBOX_CONFIG = f"""<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard>
    <keybind key="{MENU_KEY}">
      <action name="ShowMenu">
        <menu>root-menu</menu>
        <position><x>{MENU_AT[0]}</x><y>{MENU_AT[1]}</y></position>
      </action>
    </keybind>
  </keyboard>
  <menu><file>{{menu}}</file></menu>
</openbox_config>
"""
MENU = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_menu xmlns="http://openbox.org/3.4/menu">
  <menu id="root-menu" label="Menu"><item label="Nothing"/></menu>
</openbox_menu>
"""


class HoverTracking(unittest.TestCase):
    def setUp(self):
        config_dir = tempfile.mkdtemp(prefix="lirawen-openbox-")
        self.addCleanup(shutil.rmtree, config_dir, ignore_errors=True)
        menu = os.path.join(config_dir, "menu.xml")
        config = os.path.join(config_dir, "rc.xml")
        with open(menu, "w", encoding="utf-8") as out:
            out.write(MENU)
        with open(config, "w", encoding="utf-8") as out:
            out.write(OPENBOX_CONFIG.format(menu=menu))
        self.session = XSession(window_manager=True, window_manager_config=config)
        self.addCleanup(self.session.close)
        self.bar = Toolbar(self.session)
        self.probe = XProbe(self.session.display)
        self.addCleanup(self.probe.close)
        self.bar.wait_drawn(self.probe)
        self.probe.move(*AWAY)

    def grabber(self, rect):
        """Grabs a button where the window stands now."""
        return lambda: self.probe.grab(*self.bar.at(*rect[:2]), *rect[2:])

    def hover(self, rect):
        """Two moves over the button: it tracks the pointer and shows its hover look. Returns
        its rest look."""
        grab = self.grabber(rect)
        rest = grab()
        x, y = self.bar.at(*centre(rect))
        self.probe.move(x, y)
        time.sleep(SETTLE)
        self.probe.move(x + 1, y)
        hovered, _ = poll(grab, lambda image: image != rest, PATIENCE)
        self.assertNotEqual(hovered, rest, "the second move did not show the hover look")
        return rest

    def assert_back_at_rest(self, rect, rest):
        image, elapsed = poll(self.grabber(rect), lambda image: image == rest, PATIENCE)
        self.assertEqual(image, rest, f"still hovered {elapsed * 1000:.0f} ms after the pointer "
                         "went")

    def test_leaving_onto_another_window(self):
        self.session.start(["xterm", "-geometry", "40x10+300+300", "-title", "neighbour"])
        neighbour = self.session.find_window("neighbour")
        self.assertIsNotNone(neighbour)
        x, y, w, h = self.session.geometry(neighbour)
        rect = chapter_rect(3)
        rest = self.hover(rect)
        self.probe.move(x + w // 2, y + h // 2)
        self.assert_back_at_rest(rect, rest)

    def test_the_window_moving_under_a_still_pointer(self):
        # Sideways the pointer stays inside the window, over another part of the chapter strip:
        # no crossing event comes. Downwards it ends above the window. For its first two
        # seconds on the screen the toolbar puts itself back where it belongs while the window
        # manager frames it: the move comes after that.
        time.sleep(2.5)
        for dx, dy in ((40, 0), (0, 120)):
            with self.subTest(moved_by=(dx, dy)):
                rect = chapter_rect(3)
                rest = self.hover(rect)
                before = self.bar.origin
                self.session.run(["xdotool", "windowmove", str(self.bar.window),
                                  str(before[0] + dx), str(before[1] + dy)], check=True)
                moved = wait_until(lambda: (lambda at: at if at != before else None)(
                    self.session.geometry(self.bar.window)[:2]))
                self.assertTrue(moved, "the window manager did not move the window")
                self.bar.origin = moved
                self.assert_back_at_rest(rect, rest)
                self.probe.move(*AWAY)
                time.sleep(SETTLE)

    def test_a_pointer_warped_by_another_program(self):
        # Within the window onto another button, and out of it.
        for name, target in (("another button", lambda: self.bar.at(*centre(chapter_rect(6)))),
                             ("away", lambda: AWAY)):
            with self.subTest(to=name):
                rect = chapter_rect(3)
                rest = self.hover(rect)
                self.probe.warp(*target())
                self.assert_back_at_rest(rect, rest)
                self.probe.move(*AWAY)
                time.sleep(SETTLE)

    def test_a_pointer_moved_while_the_window_manager_holds_it(self):
        # Onto another button the pointer does not even leave the window.
        for name, target in (("another button", lambda: self.bar.at(*centre(chapter_rect(6)))),
                             ("away", lambda: AWAY)):
            with self.subTest(to=name):
                rect = chapter_rect(3)
                rest = self.hover(rect)
                before = set(self.probe.viewable_top_levels())
                self.probe.key(MENU_KEY)
                menu = wait_until(lambda: set(self.probe.viewable_top_levels()) - before)
                self.assertTrue(menu, "the window manager showed no menu")
                try:
                    self.assertTrue(self.probe.pointer_grabbed(),
                                    "the window manager does not hold the pointer")
                    # The window manager has the pointer: this move is not the window's to see.
                    self.probe.move(*target())
                    self.assert_back_at_rest(rect, rest)
                finally:
                    self.probe.key("Escape")
                    wait_until(lambda: not set(self.probe.viewable_top_levels()) - before)
                self.probe.move(*AWAY)
                time.sleep(SETTLE)

if __name__ == "__main__":
    unittest.main()
