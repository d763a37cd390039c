"""A long run of random input on the real toolbar: pointer moves, left and right clicks, drags and
keys over the window and a margin around it, with known book selections checked in between. The
program must stay up, show no window beyond the toolbar, tooltips and one guidance window, keep
every selection exact, and keep its resident memory flat.

The run is seeded and bounded; the environment changes it:
    LIRAWEN_SOAK_SEED     the seed of the input (default 1)
    LIRAWEN_SOAK_ACTIONS  how many random actions (default 3000)
    LIRAWEN_SOAK_SECONDS  the time the random actions may take at most (default 60)
A longer run goes past the test registration's time limit, so it is started directly, with the
variables the registration sets, e.g. LIRAWEN_SOAK_ACTIONS=50000 LIRAWEN_SOAK_SECONDS=1800
python3 -m unittest -v test_soak.

It runs in a network namespace of its own that holds nothing but loopback and serves nothing:
the guidance window may open and its video fails to load at once. A played video would bring
decoder and graphics libraries and per-thread allocator arenas into the process whose retained
size depends on thread timing rather than on the program, and would hide a slow leak of the
toolbar; playback has its own tests."""

import os
import random
import re
import statistics
import time
import unittest

from netns import enter_private_network
from soak_input import RandomInput
from strips import (BACKGROUND_POINT, BOOK_PANEL_ORIGIN, BOOK_SIZE, BOOK_STEP, CHAPTER_STEP,
                    CHAPTER_VIEW, SCROLL_BUTTONS, Links, centre, chapter_rect, title_of)
from test_player_window import TITLE as GUIDANCE_TITLE
from xprobe import XProbe
from xsession import OpenerStub, Toolbar, XSession, wait_until

SEED = int(os.environ.get("LIRAWEN_SOAK_SEED", "1"))
ACTIONS = int(os.environ.get("LIRAWEN_SOAK_ACTIONS", "3000"))
SECONDS = float(os.environ.get("LIRAWEN_SOAK_SECONDS", "60"))

SELECTION_EVERY = 200  # random actions between two known selections
RSS_EVERY = 10  # random actions between two memory samples
# How much the median resident memory of the last tenth may exceed that of the first tenth.
# Caches of fonts, glyphs and images fill during the warm-up and the first tenth; a leak of a
# kilobyte per action over the 2400 actions between the two tenths already exceeds this.
RSS_TOLERANCE_KIB = 2048
# A guidance window the run sees stays open for this many random actions, then is closed.
GUIDANCE_LIFETIME = (5, 150)
AWAY = (640, 600)  # a screen point well below the toolbar
QUIET = 0.3  # an open request that was not made has had this long to show up

CHAPTER_OFFSETS = [-CHAPTER_STEP * k for k in range(5)] + [-4460]

# Button name, title after the indent, chapters: the catalogue in strip order.
BOOKS = [
    ("Awit", "MGA AWIT", 150), ("Kawikaan", "KAWIKAAN", 31),
    ("Ecclesiastes", "ECCLESIASTES", 12), ("Mateo", "MATEO", 28), ("Marcos", "MARCOS", 16),
    ("Lucas", "LUCAS", 24), ("Juan", "JUAN", 21), ("Gawa", "GAWA", 28), ("Roma", "ROMA", 16),
    ("I_Corinto", "I CORINTO", 16), ("II_Corinto", "II CORINTO", 13),
    ("Galacia", "GALACIA", 6), ("Efeso", "EFESO", 6), ("Filipos", "FILIPOS", 4),
    ("Colosas", "COLOSAS", 4), ("I_Tesalonica", "I TESALONICA", 5),
    ("II_Tesalonica", "II TESALONICA", 3), ("I_Timoteo", "I TIMOTEO", 6),
    ("II_Timoteo", "II TIMOTEO", 4), ("Tito", "TITO", 3), ("Filemon", "FILEOMON", 1),
    ("Hebreo", "HEBREO", 13), ("Santiago", "SANTIAGO", 5), ("I_Pedro", "I PEDRO", 5),
    ("II_Pedro", "II PEDRO", 3), ("I_Juan", "I JUAN", 5), ("II_Juan", "II JUAN", 1),
    ("III_Juan", "III JUAN", 1), ("Judas", "JUDAS", 1), ("Apocalipsis", "APOCALIPSIS", 22),
]


def setUpModule():
    enter_private_network([])


def chapter_offset_showing(n):
    """The first chapter strip offset that shows button n and, if there is one, button n + 1 in
    full."""
    def shown(chapter, offset):
        x, _, w, _ = chapter_rect(chapter, offset)
        return CHAPTER_VIEW[0] <= x and x + w <= CHAPTER_VIEW[1]
    return next(k for k, offset in enumerate(CHAPTER_OFFSETS)
                if shown(n, offset) and (n == 150 or shown(n + 1, offset)))


NOTE_TITLE = "The page could not be opened"
# The one reason a page may not be opened in this run: the stub opener ends at once, but on a
# loaded machine clicks can still come faster than the openers end.
UNDER_LOAD = re.compile(r"^lirawen: could not open \S+: \d+ other pages are still being opened$")


class Windows:
    """The mapped top-level windows, each told apart once by its properties: the toolbar, the
    guidance window, tooltips; anything else is a window the program must never show."""

    def __init__(self, session, probe, toolbar):
        self.session = session
        self.probe = probe
        self.kinds = {toolbar: "toolbar"}

    def kind(self, window):
        """What the window is, or None once it is gone."""
        if window not in self.kinds:
            out = self.session.run(["xprop", "-id", str(window), "-notype",
                                    "_NET_WM_WINDOW_TYPE", "_NET_WM_NAME", "WM_CLASS"])
            if "WM_CLASS" not in out:  # destroyed since it was listed, as tooltips are
                return None
            if "_NET_WM_WINDOW_TYPE_TOOLTIP" in out:
                self.kinds[window] = "tooltip"
            elif f'_NET_WM_NAME = "{GUIDANCE_TITLE}"' in out:
                self.kinds[window] = "guidance"
            elif f'_NET_WM_NAME = "{NOTE_TITLE}"' in out:
                # The program's answer to clicks faster than a loaded machine opens pages; what
                # it says is checked at the end.
                self.kinds[window] = "note"
            else:
                self.kinds[window] = "unexpected: " + " / ".join(out.split("\n"))
        return self.kinds[window]

    def shown(self):
        """{kind: [windows]} of what is mapped now."""
        result = {}
        for window in self.probe.viewable_top_levels():
            kind = self.kind(window)
            if kind:
                result.setdefault(kind, []).append(window)
        return result


class Soak(unittest.TestCase):
    links = Links()

    def setUp(self):
        self.session = XSession()
        self.addCleanup(self.session.close)
        self.opener = OpenerStub(self.session)
        self.bar = Toolbar(self.session, extra_env=self.opener.env)
        self.probe = XProbe(self.session.display)
        self.addCleanup(self.probe.close)
        self.bar.wait_drawn(self.probe)
        self.windows = Windows(self.session, self.probe, self.bar.window)
        self.guidance = None  # (window, the action after which the run closes it)
        self.guidance_opened = 0
        self.lifetimes = random.Random(SEED + 1)  # apart, so the input never depends on timing

    # Watching ------------------------------------------------------------------------------

    def rss_kib(self):
        with open(f"/proc/{self.bar.proc.pid}/status", encoding="ascii") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        raise AssertionError("no VmRSS")

    def assert_whole(self, action):
        """The program runs and shows only what it may: the toolbar, tooltips and at most one
        guidance window, which the run closes once its lifetime is over."""
        code = self.bar.proc.poll()
        if code is not None:
            with open(self.bar.proc.log, encoding="utf-8", errors="replace") as err:
                self.fail(f"the program ended with {code} at action {action}:\n{err.read()}")
        shown = self.windows.shown()
        self.assertEqual(shown.get("toolbar"), [self.bar.window], f"action {action}")
        unexpected = [kind for kind in shown if kind.startswith("unexpected")]
        self.assertFalse(unexpected, f"a window the program must not show, action {action}")
        guidance = shown.get("guidance", [])
        self.assertLessEqual(len(guidance), 1, f"a second guidance window at action {action}")
        if guidance and self.guidance is None:
            self.guidance = (guidance[0], action + self.lifetimes.randint(*GUIDANCE_LIFETIME))
            self.guidance_opened += 1
        elif guidance:
            self.assertEqual(guidance[0], self.guidance[0],
                             f"the guidance window was replaced at action {action}")
        else:
            self.assertIsNone(self.guidance, f"the guidance window went away at action {action}")
        if self.guidance and action >= self.guidance[1]:
            self.close_guidance()

    def close_guidance(self):
        window = self.guidance[0]
        self.probe.close_window(window)
        self.assertTrue(wait_until(lambda: window not in self.probe.viewable_top_levels()),
                        "the guidance window did not close")
        self.guidance = None

    # Known selections ----------------------------------------------------------------------

    def click(self, x, y):
        """Clicks a point of the client area with the left button."""
        self.probe.move(*self.bar.at(x, y))
        self.probe.button(1, True)
        self.probe.button(1, False)

    def press(self, button, times=1):
        for _ in range(times):
            self.click(*centre(SCROLL_BUTTONS[button]))

    def quiet_requests(self):
        """The open requests once no new one has come for a while."""
        count = -1
        while True:
            requests = self.opener.requests()
            if len(requests) == count:
                return requests
            count = len(requests)
            time.sleep(QUIET)

    def grab(self, rect):
        x, y, w, h = rect
        return self.probe.grab(*self.bar.at(x, y), w, h)

    def chapter_looks(self, n, offset):
        """(share of button n's pixels that are not the panel's colour, the colours where n + 1
        stands beside n, the panel's colour)."""
        gap = BOOK_PANEL_ORIGIN[0] + BOOK_SIZE[0], BOOK_PANEL_ORIGIN[1] + 10
        desktop = self.grab(gap + (1, 1))[0, 0]
        x, y, w, h = chapter_rect(n, offset)
        drawn = self.grab((x, y, w, h))
        share = sum(drawn[i, j] != desktop for i in range(w) for j in range(h)) / (w * h)
        if n == 150:
            return share, {desktop}, desktop
        nx, _, nw, _ = chapter_rect(n + 1, offset)
        beside = self.grab((x + w, y, nx + nw - x - w, h))
        colours = {beside[i, j] for i in range(beside.width) for j in range(h)}
        return share, colours, desktop

    def select(self, place):
        """Chooses the book at `place` from a rewound book strip and checks the title, the last
        shown and the first hidden chapter button, and what the last one opens."""
        name, title, n = BOOKS[place - 1]
        # A tooltip would take the clicks meant for what it covers; leaving the window hides it.
        self.probe.move(*AWAY)
        self.assertTrue(wait_until(lambda: "tooltip" not in self.windows.shown()),
                        "a tooltip stays after the pointer left the window")
        before = len(self.quiet_requests())
        page = (place - 1) // 10
        self.press("ScrollLeft", times=2)
        self.press("ScrollRight", times=page)
        self.click(*centre(self.links.book_rect(name, -page * BOOK_STEP)))
        self.probe.move(*AWAY)  # no hover look and no tooltip over the strips
        expected = title_of(title)
        got = wait_until(lambda: self.session.title(self.bar.window) == expected)
        self.assertTrue(got, f"{name}: the title is {self.session.title(self.bar.window)!r}")

        k = chapter_offset_showing(n)
        self.press("VerseScrollRight", times=k)
        self.probe.move(*AWAY)
        offset = CHAPTER_OFFSETS[k]
        def settled():
            share, beside, desktop = looks = self.chapter_looks(n, offset)
            return looks if share > 0.5 and beside == {desktop} else None
        share, beside, desktop = wait_until(settled) or self.chapter_looks(n, offset)
        self.assertGreater(share, 0.5, f"{name}: chapter button {n} is not drawn")
        self.assertEqual(beside, {desktop}, f"{name}: chapter button {n + 1} shows")

        if n < 150:
            self.click(*centre(chapter_rect(n + 1, offset)))
        self.click(*centre(chapter_rect(n, offset)))
        self.probe.move(*AWAY)
        self.opener.wait_for(before + 1)
        time.sleep(QUIET)
        self.assertEqual([args for _, args in self.opener.requests()[before:]],
                         [(self.links.link(name, n),)], f"{name}: chapter {n} opened")

    # The run -------------------------------------------------------------------------------

    def warm_up(self):
        """What fills caches once: a tooltip and guidance windows, opened and closed; the first
        few guidance windows each leave a little more behind in the allocator."""
        self.click(*BACKGROUND_POINT)  # the click activates the window
        x, y = self.bar.at(*centre(self.links.book_rect("Kawikaan")))
        self.probe.move(x, y)
        time.sleep(0.05)
        self.probe.move(x + 1, y)
        self.assertTrue(wait_until(lambda: "tooltip" in self.windows.shown()),
                        "no tooltip")
        for _ in range(3):
            self.click(*centre(Toolbar.TANONG))
            self.assertTrue(wait_until(lambda: "guidance" in self.windows.shown()),
                            "Tanong opened no guidance window")
            self.guidance = (self.windows.shown()["guidance"][0], 0)
            self.close_guidance()
        self.probe.move(*AWAY)

    def test_random_input_leaves_the_toolbar_whole(self):
        print(f"\nsoak: seed {SEED}, up to {ACTIONS} actions in {SECONDS:.0f} s")
        self.warm_up()
        rng = random.Random(SEED)
        source = RandomInput(rng, self.probe, self.bar.at, (1018, 80))
        places = []
        samples = []  # (action, VmRSS in KiB)
        selections = 0
        started = time.monotonic()
        action = 0
        while action < ACTIONS and time.monotonic() - started < SECONDS:
            source.act()
            action += 1
            self.assert_whole(action)
            if action % RSS_EVERY == 0 and self.guidance is None:
                samples.append((action, self.rss_kib()))
            if action % SELECTION_EVERY == 0:
                if not places:
                    places = rng.sample(range(1, 31), 30)
                self.select(places.pop())
                selections += 1
                self.assert_whole(action)
        duration = time.monotonic() - started
        sanitized = self.sanitized()

        first = [kib for a, kib in samples if a <= action / 10]
        last = [kib for a, kib in samples if a > action * 9 / 10]
        self.assertTrue(first and last, "too few memory samples")
        first_median, last_median = statistics.median(first), statistics.median(last)
        print(f"soak: seed {SEED}, {action} actions ({dict(source.counts)}), {selections} "
              f"selections, {self.guidance_opened} guidance windows, "
              f"{len(self.opener.requests())} open requests, {duration:.1f} s; VmRSS median "
              f"first tenth {first_median / 1024:.1f} MiB, last tenth {last_median / 1024:.1f} "
              f"MiB (range {min(k for _, k in samples) / 1024:.1f} to "
              f"{max(k for _, k in samples) / 1024:.1f})"
              + ("; AddressSanitizer build: memory not judged" if sanitized else ""))

        # The program still ends as a user ends it, cleanly (and, in a sanitized build, with
        # whatever leak check that build makes at exit).
        if self.guidance:
            self.close_guidance()
        self.probe.close_window(self.bar.window)
        self.assertTrue(self.bar.exited(), "closing the toolbar did not end the program")
        with open(self.bar.proc.log, encoding="utf-8", errors="replace") as err:
            said = err.read()
        self.assertEqual(self.bar.proc.returncode, 0, said)
        self.assertEqual([line for line in said.splitlines()
                          if line.startswith("lirawen: could not open")
                          and not UNDER_LOAD.match(line)], [])
        if not sanitized:
            self.assertLessEqual(last_median - first_median, RSS_TOLERANCE_KIB,
                                 "resident memory grew during the run")

    def sanitized(self):
        """Whether the program runs with AddressSanitizer, whose quarantine keeps freed memory
        resident on purpose: its resident memory says nothing about leaks."""
        with open(f"/proc/{self.bar.proc.pid}/maps", encoding="utf-8") as maps:
            return "libasan" in maps.read()


if __name__ == "__main__":
    unittest.main()
