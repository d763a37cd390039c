"""The real program where the classic fonts are missing or damaged: it says which font is missing
or damaged and which Debian package brings it, and draws every caption in a substitute that keeps
inside its button. The program runs in a mount namespace of its own where the fonts' folder is
one the test filled."""

import os
import random
import shlex
import tempfile
import unittest

from strips import SCROLL_BUTTONS, centre, book_rect, chapter_rect
from xsession import Toolbar, XSession, wait_until

FONT_FOLDER = "/usr/share/wine/fonts"
FONTS = [("MS Sans Serif", "ms_sans_serif.ttf"), ("Wingdings", "wingding.ttf")]


def first_half(file):
    """The first half of an installed font: its names and metrics, without its glyphs."""
    with open(os.path.join(FONT_FOLDER, file), "rb") as font:
        data = font.read()
    return data[:len(data) // 2]


def body_replaced(file, fill):
    """An installed font whose tables all stay in place, their contents replaced after the
    table directory: by zeros, or by random bytes."""
    with open(os.path.join(FONT_FOLDER, file), "rb") as font:
        data = font.read()
    directory_end = 12 + 16 * int.from_bytes(data[4:6], "big")
    rest = len(data) - directory_end
    return data[:directory_end] + (bytes(rest) if fill == "zeros"
                                   else random.Random(1).randbytes(rest))


def second_half_zeroed(file):
    with open(os.path.join(FONT_FOLDER, file), "rb") as font:
        data = font.read()
    return data[:len(data) // 2] + bytes(len(data) - len(data) // 2)


# A named pipe in place of a font: opening it would wait for a writer.
PIPE = None

# What the fonts' folder holds in each case (a file not named is absent), and what the program
# says of each classic face.
CASES = {
    "missing": ({}, "is missing"),
    "damaged": ({"ms_sans_serif.ttf": lambda: first_half("ms_sans_serif.ttf"),
                 "wingding.ttf": lambda: b"not a font\n"}, "is damaged"),
    "damaged inside": ({"ms_sans_serif.ttf": lambda: second_half_zeroed("ms_sans_serif.ttf"),
                        "wingding.ttf": lambda: body_replaced("wingding.ttf", "random")},
                       "is damaged"),
    "with an empty body": ({"ms_sans_serif.ttf": lambda: body_replaced("ms_sans_serif.ttf",
                                                                       "zeros"),
                            "wingding.ttf": lambda: body_replaced("wingding.ttf", "zeros")},
                           "is damaged"),
    "pipes": ({"ms_sans_serif.ttf": PIPE, "wingding.ttf": PIPE}, "cannot be read"),
}

# The captions' colours at rest: yellow for the wisdom books, light cyan for the others, cyan for
# the chapters.
BOOK_CAPTIONS = {(255, 255, 0), (128, 255, 255)}
CHAPTER_CAPTION = {(0, 255, 255)}


def over_font_folder(folder):
    """The command that runs a program with `folder` in place of the fonts' folder. Without
    root, a user namespace of its own gives the right to mount there."""
    return ["unshare", "--mount", *([] if os.geteuid() == 0 else ["--map-root-user"]),
            "sh", "-c", f'mount --bind {shlex.quote(folder)} {FONT_FOLDER} && exec "$0"']


class MissingFonts(unittest.TestCase):

    def setUp(self):
        self.session = XSession()
        self.addCleanup(self.session.close)

    def start(self, files):
        folder = tempfile.mkdtemp(prefix="fonts-", dir=self.session.tmp)
        for name, data in files.items():
            if data is PIPE:
                os.mkfifo(os.path.join(folder, name))
                continue
            with open(os.path.join(folder, name), "wb") as out:
                out.write(data())
        self.bar = Toolbar(self.session, wrapper=over_font_folder(folder))

    def caption_columns(self, shot, rect, colours):
        """The first and last column of `rect` (client pixels) that hold a caption pixel."""
        x, y, w, h = rect
        columns = [dx for dx in range(w) for dy in range(h)
                   if XSession.pixel(shot, *self.bar.at(x + dx, y + dy)) in colours]
        return (min(columns), max(columns)) if columns else None

    def cut_or_missing_captions(self, rects, colours):
        """The buttons whose caption is not drawn or reaches an edge, where it would be cut."""
        shot = self.session.screenshot()
        found = []
        for name, rect in rects:
            columns = self.caption_columns(shot, rect, colours)
            if columns is None or columns[0] == 0 or columns[1] == rect[2] - 1:
                found.append((name, columns))
        return found

    def assert_captions_inside(self, rects, colours):
        # A page just scrolled to may take a moment to show.
        wait_until(lambda: not self.cut_or_missing_captions(rects, colours), timeout=5)
        self.assertEqual(self.cut_or_missing_captions(rects, colours), [])

    def test_names_the_unusable_fonts_and_keeps_every_caption_inside_its_button(self):
        for case, (files, problem) in CASES.items():
            with self.subTest(case):
                self.start(files)
                try:
                    self.assert_named_and_drawn_inside(problem)
                finally:
                    # One toolbar runs on a display: each case's ends before the next starts.
                    self.session.stop(self.bar.proc)

    def assert_named_and_drawn_inside(self, problem):
        lines = [line for line in self.bar.stderr().splitlines() if "font" in line]
        self.assertEqual(lines, [
            f"lirawen: the font {face} {problem} ({FONT_FOLDER}/{file}, from the Debian package "
            "fonts-wine); captions in it are drawn in DejaVu Sans" for face, file in FONTS])

        self.assert_captions_inside(
            [(f"Chap{n:02}", chapter_rect(n)) for n in range(1, 26)], CHAPTER_CAPTION)
        for page in range(3):
            if page:
                self.bar.click(*centre(SCROLL_BUTTONS["ScrollRight"]))
            self.assert_captions_inside(
                [(f"book {place}", book_rect(place, offset=-800 * page))
                 for place in range(10 * page + 1, 10 * page + 11)], BOOK_CAPTIONS)


if __name__ == "__main__":
    unittest.main()
