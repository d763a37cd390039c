"""Where the toolbar's buttons are and what its chapter buttons open, as the tests expect it.

Positions are client-area pixels of the main window at 96 dpi. The links come from the built
program's own data: the video numbers from the source table it was compiled from, the site's host
and identifier from the build settings (passed in by the test registration)."""

import os
import re

TWIPS_PER_PIXEL = 15

# The book strip: frame Picture1 at (102, 1) with a 1-pixel border, panel Picture2 inside it with
# a 1-pixel border of its own; books 80 pixels apart, 79 x 49.
BOOK_PANEL_ORIGIN = (102 + 1 + 1, 1 + 1 + 1)
BOOK_PITCH = 80
BOOK_SIZE = (79, 49)
BOOK_STEP = 800

# The chapter strip: frame Picture4 at (1, 56) with a 2-pixel sunken border, panel Picture5
# without one. The frame's inner height (21) clips the 22-pixel buttons.
CHAPTER_PANEL_ORIGIN = (1 + 2, 56 + 2)
CHAPTER_SIZE = (36, 21)
CHAPTER_STEP = 892
# The chapter frame's inner area, in client x: what of the panel shows.
CHAPTER_VIEW = (CHAPTER_PANEL_ORIGIN[0], CHAPTER_PANEL_ORIGIN[0] + 934)

# A point between the chapter frame and its scroll buttons where only the window's own
# background shows, and its colour.
BACKGROUND_POINT = (941, 70)
DARK_OLIVE = (64, 64, 0)

# Chapter buttons stand 540 twips apart from 30 on, closer before these buttons.
FIRST_CHAPTER_LEFT = 30
CHAPTER_PITCH = 540
CLOSER_STEPS = {2: 510, 9: 510, 29: 510, 32: 510, 37: 510, 49: 420, 50: 510, 51: 510, 52: 510,
                59: 510, 77: 510, 84: 510, 86: 510, 88: 510, 101: 510, 109: 510, 127: 510,
                134: 510}

SCROLL_BUTTONS = {
    "ScrollLeft": (909, 1, 52, 54),
    "ScrollRight": (964, 1, 52, 54),
    "VerseScrollLeft": (944, 58, 36, 22),
    "VerseScrollRight": (980, 58, 36, 22),
}

TITLE_PREFIX = " Lirawen" + " " * 48 + "Orvanta" + " " * 4


def title_of(book_title):
    return TITLE_PREFIX + " " * 35 + book_title


def chapter_left_twips(chapter):
    left = FIRST_CHAPTER_LEFT
    for n in range(2, chapter + 1):
        left += CLOSER_STEPS.get(n, CHAPTER_PITCH)
    return left


def chapter_rect(chapter, offset=0):
    """The visible part of a chapter button while the chapter panel stands at `offset`."""
    x = CHAPTER_PANEL_ORIGIN[0] + offset + round(chapter_left_twips(chapter) / TWIPS_PER_PIXEL)
    return (x, CHAPTER_PANEL_ORIGIN[1]) + CHAPTER_SIZE


def book_rect(place, offset=0):
    """Book button `place` (1 … 30) while the book panel stands at `offset`."""
    x = BOOK_PANEL_ORIGIN[0] + offset + BOOK_PITCH * (place - 1)
    return (x, BOOK_PANEL_ORIGIN[1]) + BOOK_SIZE


def centre(rect):
    x, y, w, h = rect
    return x + w // 2, y + h // 2


class Links:
    """The link of every chapter, read from the table the program was built from."""

    def __init__(self):
        self.host = os.environ["LIRAWEN_VIDEO_HOST"]
        self.video_id = os.environ["LIRAWEN_VIDEO_ID"]
        self.numbers = {}  # book name -> video numbers by chapter
        book = None
        with open(os.environ["LIRAWEN_VIDEO_NUMBERS"], encoding="ascii") as table:
            for line in table:
                heading = re.fullmatch(r"//\s*(\w+)\s*", line)
                if heading:
                    book = heading.group(1)
                    self.numbers[book] = []
                elif book and not line.startswith("//"):
                    self.numbers[book] += [int(n) for n in re.findall(r"\d+", line)]
        self.places = {name: place for place, name in enumerate(self.numbers, start=1)}
        if len(self.numbers) != 30 or sum(map(len, self.numbers.values())) != 453:
            raise RuntimeError("the video number table does not hold 30 books and 453 chapters")

    def link(self, book, chapter):
        number = self.numbers[book][chapter - 1]
        return f"http://{self.host}/video/play?vid={self.video_id}.{number}".encode("ascii")

    def book_rect(self, book, offset=0):
        return book_rect(self.places[book], offset)
