"""Random pointer and key input over a window's client area and a margin around it, drawn from a
seeded generator: the same seed sends the same input."""

import time
from collections import Counter

from xsession import SCREEN_HEIGHT, SCREEN_WIDTH

AREA_MARGIN = 40  # pixels around the client area that the input reaches as well

# Keys a user may press while the toolbar has the focus; none of them may do anything.
KEYS = ("space", "Return", "KP_Enter", "Escape", "Tab", "ISO_Left_Tab", "Left", "Right", "Up",
        "Down", "Home", "End", "Menu", "F1", "F10", "a", "3", "BackSpace", "Delete")

# How often each kind of action is drawn. A rest is long enough for a tooltip to show.
WEIGHTS = {"move": 80, "click": 44, "right_click": 20, "drag": 40, "key": 15, "rest": 1}
REST = 0.9  # seconds

# Pauses after an action, in seconds: mostly none, so input queues up as it does for a hasty
# hand, sometimes long enough for the buttons' 1 ms leave timer to run.
PAUSES = (0, 0, 0.001, 0.002, 0.005)


class RandomInput:
    def __init__(self, rng, probe, to_screen, size):
        """`to_screen(x, y)` gives the screen position of a client point; `size` is the client
        area's (width, height)."""
        self.rng = rng
        self.probe = probe
        self.to_screen = to_screen
        self.size = size
        self.pointer = to_screen(0, 0)
        self.counts = Counter()
        self._kinds = list(WEIGHTS)
        self._weights = list(WEIGHTS.values())

    def act(self):
        kind = self.rng.choices(self._kinds, self._weights)[0]
        self.counts[kind] += 1
        getattr(self, "_" + kind)()
        pause = self.rng.choice(PAUSES)
        if pause:
            time.sleep(pause)

    # Pointer -------------------------------------------------------------------------------

    def _point(self):
        w, h = self.size
        x, y = self.to_screen(self.rng.randrange(-AREA_MARGIN, w + AREA_MARGIN),
                              self.rng.randrange(-AREA_MARGIN, h + AREA_MARGIN))
        return min(max(x, 0), SCREEN_WIDTH - 1), min(max(y, 0), SCREEN_HEIGHT - 1)

    def _near(self):
        """A point a few pixels from the pointer: a hand resting on a button."""
        x, y = self.pointer
        return (min(max(x + self.rng.randint(-3, 3), 0), SCREEN_WIDTH - 1),
                min(max(y + self.rng.randint(-3, 3), 0), SCREEN_HEIGHT - 1))

    def _go(self, point):
        self.pointer = point
        self.probe.move(*point)

    def _move(self):
        for _ in range(self.rng.randint(1, 4)):
            self._go(self._near() if self.rng.random() < 0.4 else self._point())

    def _rest(self):
        self._go(self._point())
        time.sleep(0.05)
        self._go(self._near())
        time.sleep(REST)

    def _click(self, button=1):
        self._go(self._point())
        for _ in range(2 if self.rng.random() < 0.1 else 1):  # now and then a double click
            self.probe.button(button, True)
            self.probe.button(button, False)

    def _right_click(self):
        self._click(button=3)

    def _drag(self):
        button = 1 if self.rng.random() < 0.8 else 3
        self._go(self._point())
        self.probe.button(button, True)
        for _ in range(self.rng.randint(2, 8)):
            self._go(self._near() if self.rng.random() < 0.5 else self._point())
        self.probe.button(button, False)

    def _key(self):
        self.probe.key(self.rng.choice(KEYS))
