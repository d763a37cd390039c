#!/usr/bin/env python3
"""Writes src/navigation/chapter_video_numbers.inc: the video number of every chapter link.

The video site numbers its videos; the toolbar's links fix only a few of those numbers (the
anchors below). Every other number is placed on the straight line between the two anchors around
it, counting chapters in catalogue order (books along the strip, chapters ascending) and dropping
any fraction of the fall from the earlier anchor:

    number(i) = a.number - (a.number - b.number) * (i - a.index) // (b.index - a.index)

for anchors a and b with a.index <= i <= b.index. Between any two anchors the numbers fall by at
least one a chapter, so the table strictly decreases, every number differs from the others and
all stay six digits long. The script checks all of that before it writes anything.

Run it from anywhere:  python3 tools/chapter_video_numbers.py
"""

import pathlib
import sys

# The book strip from left to right, with each book's chapter count.
BOOKS = [
    ("Awit", 150), ("Kawikaan", 31), ("Ecclesiastes", 12), ("Mateo", 28), ("Marcos", 16),
    ("Lucas", 24), ("Juan", 21), ("Gawa", 28), ("Roma", 16), ("I_Corinto", 16),
    ("II_Corinto", 13), ("Galacia", 6), ("Efeso", 6), ("Filipos", 4), ("Colosas", 4),
    ("I_Tesalonica", 5), ("II_Tesalonica", 3), ("I_Timoteo", 6), ("II_Timoteo", 4), ("Tito", 3),
    ("Filemon", 1), ("Hebreo", 13), ("Santiago", 5), ("I_Pedro", 5), ("II_Pedro", 3),
    ("I_Juan", 5), ("II_Juan", 1), ("III_Juan", 1), ("Judas", 1), ("Apocalipsis", 22),
]

# The numbers the links are known to carry. They include the first and the last chapter, so every
# other chapter lies between two of them.
ANCHORS = [
    ("Awit", 1, 917414),
    ("Awit", 2, 917365),
    ("Awit", 150, 866137),
    ("Kawikaan", 1, 864821),
    ("Mateo", 1, 856572),
    ("Judas", 1, 678023),
    ("Apocalipsis", 22, 676800),
]

OUTPUT = pathlib.Path(__file__).resolve().parent.parent / "src/navigation/chapter_video_numbers.inc"


def catalogue_index(book, chapter):
    index = 0
    for name, count in BOOKS:
        if name == book:
            assert 1 <= chapter <= count, (book, chapter)
            return index + chapter - 1
        index += count
    raise KeyError(book)


def video_numbers():
    total = sum(count for _, count in BOOKS)
    anchors = [(catalogue_index(b, c), n) for b, c, n in ANCHORS]
    assert anchors[0][0] == 0 and anchors[-1][0] == total - 1, "anchors must span the table"
    numbers = [anchors[0][1]]
    for (ai, an), (bi, bn) in zip(anchors, anchors[1:]):
        numbers += [an - (an - bn) * (i - ai) // (bi - ai) for i in range(ai + 1, bi + 1)]
    return numbers


def check(numbers):
    assert len(numbers) == 453, len(numbers)
    assert all(a > b for a, b in zip(numbers, numbers[1:])), "not strictly decreasing"
    assert all(100000 <= n <= 999999 for n in numbers), "not six digits"
    for book, chapter, number in ANCHORS:
        assert numbers[catalogue_index(book, chapter)] == number, (book, chapter)


def render(numbers):
    lines = [
        "// Written by tools/chapter_video_numbers.py; change the rule there and run it again.",
        "// The video number of every chapter link, in catalogue order.",
    ]
    index = 0
    for name, count in BOOKS:
        lines.append(f"// {name}")
        row = numbers[index:index + count]
        for start in range(0, count, 10):
            lines.append(" ".join(f"{n}," for n in row[start:start + 10]))
        index += count
    return "\n".join(lines) + "\n"


def main():
    numbers = video_numbers()
    check(numbers)
    OUTPUT.write_text(render(numbers))
    print(f"wrote {len(numbers)} video numbers to {OUTPUT}", file=sys.stderr)


if __name__ == "__main__":
    main()
