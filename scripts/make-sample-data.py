#!/usr/bin/env python3
"""Writes data/poly.dat, the sample datasets pdat1 ... that the program finds by name.

Each dataset is its description line, its name, then the pair in the six-line format the
program writes. The descriptions are ordinary words, which the dataset search skips.
"""

import math
import pathlib


def square(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def star(cx, cy, radius, wave, lobes, phase, count=100):
    """A polygon that every ray from its centre crosses once, so it is simple."""
    points = []
    for i in range(count):
        angle = 2 * math.pi * i / count
        r = radius + wave * math.sin(lobes * angle + phase)
        points.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    return points


comb = [(0.1, 0.1), (0.9, 0.1), (0.9, 0.8), (0.75, 0.8), (0.75, 0.4), (0.6, 0.4),
        (0.6, 0.8), (0.4, 0.8), (0.4, 0.4), (0.25, 0.4), (0.25, 0.8), (0.1, 0.8)]
notched_bar = [(0.05, 0.5), (0.3, 0.5), (0.3, 0.6), (0.7, 0.6), (0.7, 0.5), (0.95, 0.5),
               (0.95, 0.7), (0.05, 0.7)]

DATASETS = [
    ("overlapping squares", square(0.1, 0.1, 0.6, 0.6), square(0.4, 0.4, 0.9, 0.9)),
    ("B inside A", square(0.1, 0.1, 0.9, 0.9), [(0.3, 0.3), (0.7, 0.3), (0.5, 0.7)]),
    ("a shared side", square(0.1, 0.3, 0.5, 0.7), square(0.5, 0.3, 0.9, 0.7)),
    ("touching at a corner", square(0.1, 0.1, 0.5, 0.5), square(0.5, 0.5, 0.9, 0.9)),
    ("disjoint", [(0.1, 0.2), (0.4, 0.2), (0.25, 0.6)], square(0.55, 0.3, 0.9, 0.8)),
    ("identical", square(0.2, 0.2, 0.8, 0.8), square(0.2, 0.2, 0.8, 0.8)),
    ("a comb and a notched bar: several components and holes", comb, notched_bar),
    ("two wavy polygons of a hundred vertices each, one inside the other",
     star(0.5, 0.5, 0.33, 0.05, 6, 0.0), star(0.5, 0.5, 0.18, 0.06, 5, 1.0)),
    ("two triangles", [(0.1, 0.1), (0.9, 0.1), (0.5, 0.8)],
     [(0.2, 0.5), (0.7, 0.5), (0.4, 0.9)]),
    ("two crossing wavy polygons of a hundred vertices each: their union and A-B need "
     "more sides than a component can hold, and end with that message",
     star(0.45, 0.5, 0.3, 0.08, 5, 0.0), star(0.55, 0.5, 0.28, 0.06, 7, 1.0)),
]


def pair_text(a, b):
    lines = []
    for polygon in (a, b):
        lines.append("%d" % len(polygon))
        lines.append("".join("%.4f " % x for x, _ in polygon))
        lines.append("".join("%.4f " % y for _, y in polygon))
    return "\n".join(lines) + "\n"


def main():
    out = ["Sample polygon pairs: type a name at the File prompt.\n"]
    for number, (description, a, b) in enumerate(DATASETS, start=1):
        out.append("\n%s\npdat%d\n%s" % (description, number, pair_text(a, b)))
    target = pathlib.Path(__file__).resolve().parent.parent / "data" / "poly.dat"
    target.write_text("".join(out))


if __name__ == "__main__":
    main()
