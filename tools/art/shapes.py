#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the larger library pictures from simple shapes and writes them as text art.

    python3 tools/art/shapes.py [--only KEY] [--render DIR]

Each picture below is a function that paints shapes onto a canvas in its own coordinates (one unit a
cell, x to the right, y down); the canvas samples every cell at nine points and blackens it when most
of them fall inside the shapes. The result is then line-solved: while the clues alone leave cells
undecided, the script flips the undecided cell that helps most (fewest undecided cells afterwards),
so every picture here is solved line by line and the changes stay small. The art is written to
tools/art/shapes.txt, which makepuzzles.py reads after puzzles.txt.
"""
import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import makepuzzles as mp  # noqa: E402


class Canvas:
    """A w x h picture painted with shapes; later shapes paint over earlier ones."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.ops = []

    def _add(self, value, inside):
        self.ops.append((value, inside))

    # Each shape is given in cell units; `value` 1 paints black, 0 paints white.
    def rect(self, x0, y0, x1, y1, value=1):
        self._add(value, lambda x, y: x0 <= x <= x1 and y0 <= y <= y1)

    def ellipse(self, cx, cy, rx, ry, value=1):
        self._add(value, lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1)

    def circle(self, cx, cy, r, value=1):
        self.ellipse(cx, cy, r, r, value)

    def ring(self, cx, cy, r0, r1, value=1):
        self._add(value, lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1)

    def poly(self, pts, value=1):
        def inside(x, y):
            c = False
            n = len(pts)
            for i in range(n):
                (ax, ay), (bx, by) = pts[i], pts[(i + 1) % n]
                if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                    c = not c
            return c
        self._add(value, inside)

    def line(self, ax, ay, bx, by, width, value=1):
        def inside(x, y):
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy or 1)))
            return math.hypot(x - ax - t * dx, y - ay - t * dy) <= width / 2
        self._add(value, inside)

    def func(self, inside, value=1):
        self._add(value, inside)

    def grid(self):
        out = []
        for j in range(self.h):
            row = []
            for i in range(self.w):
                hits = 0
                for sy in (0.2, 0.5, 0.8):
                    for sx in (0.2, 0.5, 0.8):
                        x, y = i + sx, j + sy
                        v = 0
                        for value, inside in self.ops:
                            if inside(x, y):
                                v = value
                        hits += v
                row.append(1 if hits >= 5 else 0)
            out.append(row)
        return out


PICTURES = []


def picture(key, w, h, name, comment, theme):
    def wrap(fn):
        PICTURES.append(dict(key=key, w=w, h=h, name=name, comment=comment, theme=theme, draw=fn))
        return fn
    return wrap


# --- pictures -----------------------------------------------------------------------------------

@picture("star", 11, 11, "Lucky Star", "Make a wish before you fill the last cell.", "symbol")
def _(c):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        r = 5.6 if k % 2 == 0 else 2.4
        pts.append((5.5 + r * math.cos(a), 6.0 + r * math.sin(a)))
    c.poly(pts)


@picture("moon", 12, 12, "Crescent Moon", "Quiet night, clear sky.", "landscape")
def _(c):
    c.circle(6, 6, 5.6)
    c.circle(8.2, 4.8, 4.6, 0)


@picture("note", 10, 14, "Musical Note", "Hum along while you solve.", "symbol")
def _(c):
    c.ellipse(3.2, 11.3, 3.0, 2.2)
    c.rect(5.2, 1, 6.3, 11)
    c.poly([(5.2, 1), (9.5, 4), (9.5, 6.5), (5.2, 3.6)])


@picture("anchor", 15, 16, "Anchor", "Hold fast through any storm.", "object")
def _(c):
    c.ring(7.5, 2.3, 0.9, 2.1)
    c.rect(6.7, 4.2, 8.3, 14.6)
    c.rect(3.8, 5.6, 11.2, 6.9)
    c.func(lambda x, y: y >= 8.6 and 5.4 ** 2 <= (x - 7.5) ** 2 + (y - 8.6) ** 2 <= 7.0 ** 2)
    c.poly([(0.3, 7.0), (3.0, 9.2), (0.4, 10.6)])
    c.poly([(14.7, 7.0), (12.0, 9.2), (14.6, 10.6)])


@picture("house", 13, 13, "Little House", "Smoke from the chimney: someone is home.", "building")
def _(c):
    c.poly([(0.2, 6.2), (6.5, 0.4), (12.8, 6.2)])
    c.rect(9.0, 1.0, 10.6, 4.5)
    c.rect(1.6, 6.0, 11.4, 13)
    c.rect(2.8, 7.4, 5.2, 9.6, 0)
    c.rect(7.6, 8.0, 9.8, 13, 0)


@picture("sun", 15, 15, "Summer Sun", "Long days and warm evenings.", "season")
def _(c):
    c.circle(7.5, 7.5, 3.6)
    for k in range(8):
        a = k * math.pi / 4
        c.line(7.5 + 4.6 * math.cos(a), 7.5 + 4.6 * math.sin(a),
               7.5 + 6.9 * math.cos(a), 7.5 + 6.9 * math.sin(a), 1.3)


@picture("pine", 13, 17, "Pine Tree", "Evergreen, even in the snow.", "landscape")
def _(c):
    c.poly([(6.5, 0.2), (10.5, 5.5), (2.5, 5.5)])
    c.poly([(6.5, 3.0), (11.8, 9.5), (1.2, 9.5)])
    c.poly([(6.5, 6.5), (12.9, 13.5), (0.1, 13.5)])
    c.rect(5.2, 13.5, 7.8, 17)


@picture("car", 20, 11, "Small Car", "Off to the seaside for the weekend.", "vehicle")
def _(c):
    c.rect(0.6, 4.5, 19.4, 8.4)
    c.poly([(4.0, 4.6), (6.5, 0.7), (13.5, 0.7), (16.5, 4.6)])
    c.poly([(6.0, 4.2), (7.3, 1.8), (9.4, 1.8), (9.4, 4.2)], 0)
    c.poly([(10.6, 4.2), (10.6, 1.8), (12.8, 1.8), (14.8, 4.2)], 0)
    c.circle(5.0, 8.6, 2.4)
    c.circle(15.0, 8.6, 2.4)
    c.circle(5.0, 8.6, 0.9, 0)
    c.circle(15.0, 8.6, 0.9, 0)


@picture("cherries", 12, 13, "Cherries", "Two of them, always together.", "object")
def _(c):
    c.circle(3.3, 10.0, 2.8)
    c.circle(8.9, 9.4, 2.8)
    c.line(3.6, 7.4, 7.6, 1.0, 0.9)
    c.line(8.8, 6.8, 7.6, 1.0, 0.9)
    c.poly([(7.6, 1.0), (11.5, 0.4), (10.3, 2.6)])


@picture("padlock", 12, 15, "Padlock", "The combination is in the clues.", "object")
def _(c):
    c.ring(6, 5.5, 2.6, 4.2)
    c.rect(0, 5.5, 12, 6.6, 0)
    c.rect(1.8, 5.5, 3.4, 7)
    c.rect(8.6, 5.5, 10.2, 7)
    c.rect(0.8, 6.6, 11.2, 14.6)
    c.circle(6, 9.6, 1.2, 0)
    c.rect(5.5, 9.6, 6.5, 12.4, 0)


@picture("tulip", 11, 18, "Tulip", "The first colour of spring.", "season")
def _(c):
    c.ellipse(5.5, 4.8, 3.8, 4.3)
    c.poly([(1.7, 3.5), (2.6, 0.2), (4.2, 2.6)])
    c.poly([(9.3, 3.5), (8.4, 0.2), (6.8, 2.6)])
    c.poly([(4.0, 2.5), (5.5, 0.1), (7.0, 2.5)])
    c.rect(5.0, 8.5, 6.1, 18)
    c.poly([(5.5, 16.5), (0.5, 10.5), (2.5, 10.2), (5.5, 13.5)])
    c.poly([(5.6, 15.0), (10.6, 9.8), (9.0, 9.5), (5.6, 12.5)])


@picture("hourglass", 12, 16, "Hourglass", "Take your time. It is measured anyway.", "object")
def _(c):
    c.rect(0.5, 0.3, 11.5, 1.8)
    c.rect(0.5, 14.2, 11.5, 15.7)
    c.poly([(1.6, 1.8), (10.4, 1.8), (6.8, 8), (10.4, 14.2), (1.6, 14.2), (5.2, 8)])
    c.poly([(3.0, 2.9), (9.0, 2.9), (6.4, 7.0), (5.6, 7.0)], 0)
    c.poly([(5.6, 9.4), (6.4, 9.4), (8.2, 12.0), (3.8, 12.0)], 0)


@picture("snowman", 15, 21, "Snowman", "Built in the garden on the first snowy morning.", "season")
def _(c):
    c.circle(7.5, 15.5, 5.2)
    c.circle(7.5, 8.0, 3.6)
    c.rect(4.2, 0.5, 10.8, 4.0)
    c.rect(2.6, 3.6, 12.4, 4.8)
    c.circle(6.2, 7.4, 0.7, 0)
    c.circle(8.8, 7.4, 0.7, 0)
    c.circle(7.5, 13.6, 0.7, 0)
    c.circle(7.5, 16.6, 0.7, 0)
    c.line(2.3, 10.2, 0.3, 7.8, 0.9)
    c.line(12.7, 10.2, 14.7, 7.8, 0.9)


@picture("candle", 10, 20, "Candle", "Light it for the long winter evenings.", "season")
def _(c):
    c.ellipse(5, 3.4, 1.8, 3.1)
    c.ellipse(5, 4.4, 0.6, 1.2, 0)
    c.rect(3.0, 7.4, 7.0, 18)
    c.poly([(6.9, 7.4), (7.0, 11), (8.0, 11), (8.0, 9.5)])
    c.rect(0.5, 18, 9.5, 19.6)


@picture("bird", 16, 12, "Songbird", "It sings at dawn, right outside your window.", "animal")
def _(c):
    c.ellipse(7.5, 7.0, 5.0, 3.4)
    c.circle(12.0, 4.0, 2.6)
    c.poly([(14.2, 3.2), (16.0, 4.0), (14.2, 4.9)])
    c.poly([(3.5, 6.0), (0.2, 3.4), (0.4, 6.0), (3.5, 8.0)])
    c.circle(12.7, 3.4, 0.6, 0)
    c.poly([(5.0, 6.0), (10.0, 5.8), (8.0, 8.8)], 0)
    c.line(7.2, 10.3, 6.6, 11.9, 0.8)
    c.line(9.2, 10.3, 9.6, 11.9, 0.8)


@picture("leaf", 13, 13, "Autumn Leaf", "It fell from the maple by the gate.", "season")
def _(c):
    c.poly([(1.5, 11.5), (1.2, 6.0), (3.5, 2.5), (7.5, 0.7), (12.3, 0.8), (12.0, 5.5), (10.0, 9.5),
            (6.5, 11.6)])
    c.line(0.2, 12.8, 9.5, 3.5, 0.8, 0)
    c.line(0.2, 12.8, 3.0, 10.0, 1.0)


@picture("rabbit", 20, 18, "Rabbit", "Ears up: something rustled in the grass.", "animal")
def _(c):
    c.ellipse(11.5, 12.5, 7.0, 4.8)
    c.circle(5.0, 8.5, 3.6)
    c.ellipse(4.0, 3.0, 1.2, 3.4)
    c.ellipse(7.0, 3.4, 1.2, 3.4)
    c.circle(18.6, 11.0, 1.4)
    c.circle(3.8, 7.8, 0.7, 0)
    c.rect(3.0, 16.2, 9.0, 17.6)
    c.rect(12.5, 16.2, 17.5, 17.6)
    c.line(10.0, 10.0, 13.0, 14.5, 0.7, 0)


@picture("pumpkin", 20, 16, "Pumpkin", "The biggest one in the patch.", "season")
def _(c):
    c.ellipse(10, 9.5, 9.5, 6.2)
    c.line(7.0, 4.5, 6.0, 15, 0.8, 0)
    c.line(13.0, 4.5, 14.0, 15, 0.8, 0)
    c.poly([(9.0, 3.8), (9.3, 0.6), (11.6, 0.2), (11.0, 3.8)])


@picture("airplane", 22, 20, "Airplane", "Window seat, please.", "vehicle")
def _(c):
    c.ellipse(11, 10, 1.8, 9.5)
    c.poly([(9.5, 7.5), (0.5, 11.5), (0.5, 13), (9.5, 11.5)])
    c.poly([(12.5, 7.5), (21.5, 11.5), (21.5, 13), (12.5, 11.5)])
    c.poly([(10, 16), (6.5, 18.5), (6.5, 19.5), (10, 18.8)])
    c.poly([(12, 16), (15.5, 18.5), (15.5, 19.5), (12, 18.8)])
    c.rect(4.5, 11.5, 6.3, 14.5)
    c.rect(15.7, 11.5, 17.5, 14.5)


@picture("windmill", 26, 30, "Windmill", "Grinding flour when the wind is kind.", "building")
def _(c):
    c.poly([(10.0, 13), (16.0, 13), (18.5, 29.5), (7.5, 29.5)])
    c.rect(11.7, 24.5, 14.3, 29.5, 0)
    c.circle(13, 18.5, 1.1, 0)
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        ca, sa = math.cos(a), math.sin(a)
        ex, ey = 13 + 11.5 * ca, 11 + 11.5 * sa
        c.line(13, 11, ex, ey, 1.3)
        px, py = -sa, ca
        c.poly([(13 + 4.5 * ca, 11 + 4.5 * sa), (ex, ey), (ex + 3.0 * px, ey + 3.0 * py),
                (13 + 4.5 * ca + 3.0 * px, 11 + 4.5 * sa + 3.0 * py)])
    c.circle(13, 11, 1.8)


@picture("giraffe", 20, 30, "Giraffe", "It can see over the fence, and over you.", "animal")
def _(c):
    c.ellipse(8.5, 18.5, 6.8, 3.8)
    c.poly([(11.5, 16.0), (14.0, 5.0), (16.5, 5.0), (15.0, 18.0)])
    c.ellipse(16.5, 4.5, 3.2, 2.0)
    c.rect(14.4, 0.5, 15.4, 3.2)
    c.rect(16.4, 0.5, 17.4, 3.2)
    for x in (2.8, 5.0, 11.0, 13.2):
        c.rect(x, 20.5, x + 1.4, 29.6)
    c.line(1.8, 17.0, 0.5, 23.0, 0.8)
    for (sx, sy) in ((5.2, 17.5), (9.0, 16.6), (12.0, 19.5), (7.0, 20.3), (3.2, 19.8), (14.0, 11.0),
                     (14.9, 7.5), (13.6, 14.5)):
        c.circle(sx, sy, 1.0, 0)
    c.circle(17.5, 3.6, 0.6, 0)


@picture("bicycle", 30, 19, "Bicycle", "Two wheels, no hurry.", "vehicle")
def _(c):
    c.ring(6.5, 12.2, 4.0, 6.2)
    c.ring(23.5, 12.2, 4.0, 6.2)
    for (ax, ay, bx, by) in ((6.5, 12.2, 12.0, 5.5), (12.0, 5.5, 21.0, 5.5), (21.0, 5.5, 23.5, 12.2),
                             (6.5, 12.2, 14.5, 12.2), (14.5, 12.2, 21.0, 5.5), (12.0, 5.5, 14.5, 12.2),
                             (11.4, 3.5, 12.0, 5.5), (21.0, 5.5, 20.0, 2.0)):
        c.line(ax, ay, bx, by, 1.6)
    c.rect(9.4, 2.2, 13.6, 3.6)
    c.rect(19.0, 0.6, 23.0, 2.2)
    c.circle(14.5, 12.2, 1.6)


@picture("night", 30, 20, "Starry Night", "Count the stars before you fall asleep.", "landscape")
def _(c):
    c.rect(0, 0, 30, 20)
    c.circle(23, 5.5, 4.0, 0)
    c.circle(24.8, 4.4, 3.4)
    for (sx, sy, r) in ((4, 3, 1.3), (11, 6, 1.0), (16, 2.5, 1.3), (7, 10, 1.0), (28, 12, 1.0), (18, 9, 0.8)):
        c.poly([(sx - r, sy), (sx, sy - 2 * r), (sx + r, sy), (sx, sy + 2 * r)], 0)
        c.poly([(sx - 2 * r, sy), (sx, sy - r), (sx + 2 * r, sy), (sx, sy + r)], 0)
    c.poly([(0, 20), (0, 15.5), (6, 13.0), (13, 15.5), (21, 12.5), (30, 16), (30, 20)], 0)


@picture("cactus", 15, 20, "Cactus", "It has not been watered since spring, and it does not mind.", "landscape")
def _(c):
    c.rect(5.5, 2.0, 9.5, 18)
    c.circle(7.5, 2.2, 2.0)
    c.rect(1.0, 6.0, 3.4, 11.5)
    c.circle(2.2, 6.0, 1.2)
    c.rect(1.0, 10.2, 6.0, 12.4)
    c.rect(11.6, 4.0, 14.0, 9.5)
    c.circle(12.8, 4.0, 1.2)
    c.rect(9.0, 8.2, 14.0, 10.4)
    c.rect(0.5, 18, 14.5, 19.8)
    c.line(7.5, 5.0, 7.5, 15.0, 0.5, 0)


@picture("guitar", 14, 32, "Guitar", "Six strings and a campfire song.", "object")
def _(c):
    c.circle(7, 25.5, 6.0)
    c.circle(7, 17.5, 4.6)
    c.circle(7, 21.5, 1.8, 0)
    c.rect(6.0, 3.5, 8.0, 17)
    c.rect(5.0, 0.3, 9.0, 4.0)
    c.rect(3.5, 27.2, 10.5, 28.6, 0)
    c.rect(6.6, 6.0, 7.4, 27.0, 0)


@picture("apple", 14, 15, "Apple", "One a day, they say.", "object")
def _(c):
    c.circle(4.6, 9.2, 4.4)
    c.circle(9.4, 9.2, 4.4)
    c.ellipse(7.0, 11.6, 5.0, 3.3)
    c.rect(6.5, 1.0, 7.5, 5.5)
    c.poly([(7.8, 3.4), (10.5, 0.8), (12.8, 1.2), (10.0, 3.8)])
    c.ellipse(3.8, 8.4, 0.9, 1.6, 0)


@picture("lightbulb", 14, 20, "Light Bulb", "Every puzzle has its moment of inspiration.", "object")
def _(c):
    c.circle(7, 7, 6.4)
    c.poly([(2.5, 10), (11.5, 10), (10, 14.5), (4, 14.5)])
    c.circle(7, 7, 4.6, 0)
    c.poly([(3.4, 9.5), (10.6, 9.5), (8.9, 12.8), (5.1, 12.8)], 0)
    c.line(5.8, 12.8, 5.0, 7.5, 0.9)
    c.line(8.2, 12.8, 9.0, 7.5, 0.9)
    c.line(5.0, 7.5, 9.0, 7.5, 0.9)
    for y in (14.6, 16.4):
        c.rect(4.2, y, 9.8, y + 1.1)
    c.rect(5.6, 18.2, 8.4, 19.6)


# --- large pictures (30 x 30 and up) --------------------------------------------------------------

@picture("bearface", 30, 30, "Teddy Bear", "Every child's best friend for twenty years.", "object")
def _(c):
    c.circle(5.5, 6, 5.0)
    c.circle(24.5, 6, 5.0)
    c.circle(5.5, 6, 2.4, 0)
    c.circle(24.5, 6, 2.4, 0)
    c.ellipse(15, 16.5, 13, 12.5)
    c.ellipse(15, 21.5, 6.0, 4.5, 0)
    c.ellipse(15, 19.0, 2.6, 1.8)
    c.line(15, 19.5, 15, 23.0, 1.0)
    c.line(12, 23.5, 15, 23.0, 1.0)
    c.line(18, 23.5, 15, 23.0, 1.0)
    c.circle(10, 13, 1.9, 0)
    c.circle(20, 13, 1.9, 0)
    c.circle(10.4, 13.4, 0.9)
    c.circle(20.4, 13.4, 0.9)


@picture("tractor", 34, 30, "Tractor", "Out in the fields from sunrise.", "vehicle")
def _(c):
    c.rect(3, 14, 30, 21)
    c.rect(5, 3, 17, 14.5)
    c.rect(7, 5, 15.5, 12.5, 0)
    c.rect(3.5, 1.8, 18.5, 3.2)
    c.rect(25, 6, 26.6, 14)
    c.rect(24.3, 4.8, 27.3, 6.2)
    c.circle(10, 22, 7.2)
    c.circle(10, 22, 3.2, 0)
    c.circle(10, 22, 1.2)
    c.circle(27.5, 24.5, 4.6)
    c.circle(27.5, 24.5, 1.8, 0)
    c.rect(17.5, 16, 22.5, 18.5, 0)


@picture("bus", 40, 30, "City Bus", "Next stop: the library.", "vehicle")
def _(c):
    c.rect(1, 3, 39, 25)
    for x in range(0, 6):
        c.rect(3 + x * 6, 6, 7.6 + x * 6, 13, 0)
    c.rect(34.5, 6, 37.5, 22, 0)
    c.rect(35.5, 7, 36.5, 21)
    c.rect(1, 16, 39, 17.2, 0)
    c.circle(9, 25.5, 4.4)
    c.circle(30, 25.5, 4.4)
    c.circle(9, 25.5, 2.8, 0)
    c.circle(30, 25.5, 2.8, 0)
    c.circle(9, 25.5, 1.2)
    c.circle(30, 25.5, 1.2)
    c.rect(14, 0.6, 26, 3)
    c.rect(16, 1.4, 24, 2.4, 0)


@picture("horse", 40, 32, "Horse", "It knows the way home.", "animal")
def _(c):
    c.ellipse(18, 14.5, 11.5, 6.0)
    c.poly([(24, 12.5), (30, 2.5), (33.5, 3.0), (31.5, 15.0), (27, 17)])
    c.poly([(30, 2.8), (38.8, 8.5), (38.0, 11.5), (33.0, 10.5)])
    c.poly([(30.2, 0.5), (31.2, 3.5), (29.3, 3.2)])
    c.poly([(28.5, 3.0), (23.0, 10.5), (24.5, 12.5), (30, 4.5)])
    c.circle(33.0, 5.5, 0.8, 0)
    for (x0, x1) in ((8.5, 11.0), (12.0, 14.5), (22.5, 25.0), (26.0, 28.5)):
        c.poly([(x0, 17), (x1, 17), (x1 - 0.4, 30.5), (x0 + 0.4, 30.5)])
        c.rect(x0 - 0.3, 30.3, x1 + 0.3, 31.8)
    c.poly([(7.0, 11.5), (2.5, 15), (1.2, 25.0), (3.2, 24.5), (5.2, 17), (8.5, 14)])


@picture("temple", 36, 40, "Mountain Temple", "Reached by a thousand steps.", "building")
def _(c):
    c.poly([(0.5, 10), (18, 1), (35.5, 10), (32, 12), (4, 12)])
    c.rect(6, 12, 30, 13.5)
    c.poly([(2.0, 23), (18, 16), (34.0, 23), (31, 25), (5, 25)])
    for x in (7, 12, 17, 22, 27):
        c.rect(x, 13.5, x + 1.8, 16.5)
    c.rect(6, 25, 30, 33)
    c.rect(14.5, 27, 21.5, 33, 0)
    c.rect(8.5, 27, 12, 30, 0)
    c.rect(24, 27, 27.5, 30, 0)
    for k in range(3):
        c.rect(4 - 1.5 * k, 33 + 2.3 * k, 32 + 1.5 * k, 34.4 + 2.3 * k)
    c.circle(18, 6.5, 1.5, 0)


@picture("village", 50, 35, "Snowy Village", "Chimneys smoking, lights in every window.", "season")
def _(c):
    c.rect(0, 0, 50, 35)
    # snowy ground
    c.poly([(0, 35), (0, 27), (12, 25.5), (26, 27.5), (38, 25.0), (50, 26.5), (50, 35)], 0)
    # houses
    for (x, w, roof) in ((3, 11, 7), (17, 13, 8), (34, 12, 7)):
        c.poly([(x - 1.5, 26 - 8), (x + w / 2, 26 - 8 - roof), (x + w + 1.5, 26 - 8)], 0)
        c.rect(x, 18, x + w, 26.5, 0)
        c.rect(x + 1.5, 19.2, x + 3.8, 21.2)
        c.rect(x + w - 3.8, 19.2, x + w - 1.5, 21.2)
        c.rect(x + w / 2 - 1.2, 22.2, x + w / 2 + 1.2, 26.5)
    # moon and stars
    c.circle(43, 5, 3.2, 0)
    c.circle(44.8, 4.0, 2.7)
    for (sx, sy) in ((5, 3), (15, 6), (27, 3), (34, 8), (22, 9), (8, 9)):
        c.rect(sx - 1.2, sy - 0.4, sx + 1.2, sy + 0.4, 0)
        c.rect(sx - 0.4, sy - 1.2, sx + 0.4, sy + 1.2, 0)
    # a pine on the right
    c.poly([(47, 12), (50, 25), (44, 25)], 0)


@picture("oak", 32, 36, "Old Oak", "Three hundred years and still growing.", "landscape")
def _(c):
    c.circle(16, 11, 9.5)
    c.circle(8, 14, 7.0)
    c.circle(24, 14, 7.0)
    c.circle(11, 7, 5.5)
    c.circle(21, 7, 5.5)
    c.poly([(13.5, 18), (18.5, 18), (19.5, 31), (24, 34.5), (8, 34.5), (12.5, 31)])
    c.line(16, 22, 9.5, 16.5, 1.6)
    c.line(16, 21, 22.5, 15.5, 1.6)
    for (hx, hy) in ((9, 11), (22, 10), (15, 6), (6, 17), (26, 17)):
        c.circle(hx, hy, 1.1, 0)
    c.rect(0, 34.5, 32, 36)


@picture("dragonfly", 36, 30, "Dragonfly", "Over the pond on a summer afternoon.", "animal")
def _(c):
    c.circle(18, 4, 2.6)
    c.ellipse(18, 10, 1.9, 4.0)
    c.poly([(17, 13), (19, 13), (18.6, 29.5), (17.4, 29.5)])
    c.ellipse(9, 8.0, 8.5, 2.6)
    c.ellipse(27, 8.0, 8.5, 2.6)
    c.ellipse(9.5, 13.5, 7.5, 2.3)
    c.ellipse(26.5, 13.5, 7.5, 2.3)
    c.ellipse(9, 8.0, 6.2, 1.0, 0)
    c.ellipse(27, 8.0, 6.2, 1.0, 0)
    c.ellipse(9.5, 13.5, 5.2, 0.9, 0)
    c.ellipse(26.5, 13.5, 5.2, 0.9, 0)
    c.circle(16.9, 3.4, 0.7, 0)
    c.circle(19.1, 3.4, 0.7, 0)
    for y in (17, 20, 23, 26):
        c.rect(16.5, y, 19.5, y + 0.8, 0)


@picture("clocktower", 30, 45, "Clock Tower", "It has struck every hour since the town was young.", "building")
def _(c):
    c.poly([(15, 0.3), (22, 10), (8, 10)])
    c.rect(6.5, 10, 23.5, 11.5)
    c.rect(8, 11.5, 22, 44.5)
    c.circle(15, 18, 5.6, 0)
    c.ring(15, 18, 4.2, 4.9)
    c.line(15, 18, 15, 14.8, 0.9)
    c.line(15, 18, 17.6, 19.4, 0.9)
    for y in (27, 33):
        c.rect(10.5, y, 13.5, y + 3.8, 0)
        c.rect(16.5, y, 19.5, y + 3.8, 0)
    c.rect(12.5, 38.5, 17.5, 44.5, 0)
    c.circle(15, 38.5, 2.5, 0)
    c.rect(2, 34, 8, 44.5)
    c.rect(22, 34, 28, 44.5)
    c.poly([(1, 34), (5, 29.5), (9, 34)])
    c.poly([(21, 34), (25, 29.5), (29, 34)])
    c.rect(3.8, 37, 6.2, 40, 0)
    c.rect(23.8, 37, 26.2, 40, 0)


@picture("sunflower", 30, 40, "Sunflower", "It turns to follow the sun all day.", "season")
def _(c):
    for k in range(8):
        a = k * math.pi / 4 + math.pi / 8
        c.circle(15 + 8.0 * math.cos(a), 11 + 8.0 * math.sin(a), 2.7)
    c.circle(15, 11, 5.6)
    c.ring(15, 11, 4.2, 4.9, 0)
    for (dx, dy) in ((-1.5, -1.5), (1.5, -1.5), (0, 0), (-1.5, 1.5), (1.5, 1.5)):
        c.circle(15 + dx, 11 + dy, 0.55, 0)
    c.rect(14.2, 21.5, 15.8, 39.5)
    c.poly([(15, 31), (5, 24), (3, 26), (7, 30.5)])
    c.poly([(15, 35), (26, 28), (27.5, 30), (23, 34.5)])
    c.rect(0, 39, 30, 40)


@picture("rooster", 34, 34, "Rooster", "Up before everyone, and proud of it.", "animal")
def _(c):
    c.ellipse(15, 20, 10, 7.5)
    c.poly([(19, 14), (21, 5), (27, 4.5), (26.5, 15), (22, 20)])
    c.circle(24, 7, 3.8)
    c.poly([(27.5, 6.5), (31.5, 8), (27.5, 9.3)])
    c.poly([(21.5, 4), (22.5, 0.5), (24, 3), (25.5, 0.3), (26.5, 3.5), (28, 1.5), (27.5, 5.5)])
    c.ellipse(26.8, 12, 1.4, 2.4)
    c.circle(25.2, 6.2, 0.8, 0)
    c.poly([(7, 17), (1.5, 4.5), (4.0, 4.0), (6.5, 10), (6.0, 3.0), (8.5, 3.0), (9.5, 12), (11, 14)])
    c.poly([(9, 19), (20, 17.5), (15, 24)], 0)
    c.line(13, 26, 12, 31.5, 1.2)
    c.line(18, 26, 19, 31.5, 1.2)
    c.rect(9, 31.2, 14, 32.4)
    c.rect(17, 31.2, 22, 32.4)
    c.rect(0, 33, 34, 34)


@picture("penguin", 30, 40, "Penguin", "Dressed for dinner, every day of its life.", "animal")
def _(c):
    c.ellipse(15, 23, 10.5, 14.5)
    c.circle(15, 9, 7.0)
    c.ellipse(15, 25, 7.0, 11.5, 0)
    c.ellipse(12.2, 9.5, 2.3, 3.0, 0)
    c.ellipse(17.8, 9.5, 2.3, 3.0, 0)
    c.circle(12.6, 9.5, 0.9)
    c.circle(17.4, 9.5, 0.9)
    c.poly([(13, 12.5), (17, 12.5), (15, 16.5)])
    c.poly([(4.8, 18), (0.8, 30), (3.0, 31), (6.5, 24)])
    c.poly([(25.2, 18), (29.2, 30), (27.0, 31), (23.5, 24)])
    c.ellipse(11, 38.2, 4, 1.5)
    c.ellipse(19, 38.2, 4, 1.5)


@picture("bridge", 60, 45, "Stone Bridge", "The river has run under it for five hundred years.", "landscape")
def _(c):
    # sky with sun and clouds
    c.circle(50, 7, 4.5)
    c.ellipse(12, 6, 6, 2.2)
    c.ellipse(16, 4.5, 4, 2.2)
    c.ellipse(30, 9, 5, 1.8)
    # hills behind the bridge
    c.poly([(0, 20), (10, 14), (20, 17), (32, 12.5), (45, 16), (60, 13), (60, 21.5), (0, 21.5)])
    # parapet, road and the body of the bridge
    c.rect(0, 22.5, 60, 36)
    for x in range(1, 60, 4):
        c.rect(x, 22.5, x + 1.8, 24, 0)
    c.rect(0, 26.5, 60, 27.2, 0)
    # three arches over the river
    for cx in (10, 30, 50):
        c.ellipse(cx, 37.5, 7.0, 8.5, 0)
    # piers and banks standing in the water
    for x in (20, 40):
        c.rect(x - 2.5, 36, x + 2.5, 42)
    c.rect(0, 36, 2.2, 45)
    c.rect(57.8, 36, 60, 45)
    # ripples
    for (x0, y) in ((5, 39), (24, 40), (45, 39.5), (9, 43), (29, 43.5), (48, 43)):
        c.rect(x0, y, x0 + 6, y + 0.9)


@picture("crab", 32, 30, "Crab", "Sideways is the quickest way home.", "animal")
def _(c):
    c.ellipse(16, 18, 10.5, 6.5)
    c.circle(12.5, 10.5, 1.6)
    c.circle(19.5, 10.5, 1.6)
    c.rect(12.0, 10.5, 13.0, 13.0)
    c.rect(19.0, 10.5, 20.0, 13.0)
    c.circle(12.5, 10.3, 0.6, 0)
    c.circle(19.5, 10.3, 0.6, 0)
    for s in (-1, 1):
        cx = 16 + s * 11.5
        c.line(16 + s * 8, 14, cx, 9, 1.6)
        c.circle(cx, 6.0, 3.6)
        c.poly([(cx - 1.0 * s, 6.0), (cx - 2.0 * s, 1.5), (cx + 2.0 * s, 1.5), (cx + 1.0 * s, 6.0)], 0)
        for k in range(3):
            y0 = 19 + k * 2.6
            c.line(16 + s * 9, y0, 16 + s * 14.5, y0 + 4.5, 1.2)
    c.line(11, 21, 21, 21, 0.8, 0)


@picture("lake", 45, 30, "Mountain Lake", "Still water, and the peaks in it twice.", "landscape")
def _(c):
    c.poly([(0, 15), (9, 4), (15, 10), (23, 1.5), (33, 11), (38, 7), (45, 13), (45, 15)])
    c.poly([(20.5, 4.0), (23, 1.5), (25.8, 4.3), (24, 5.5), (22.5, 4.6), (21.5, 5.5)], 0)
    c.poly([(7.2, 6.2), (9, 4), (10.9, 6.0), (9.5, 7.0)], 0)
    c.rect(0, 15.5, 45, 16.5)
    # the reflection, broken by ripples
    c.poly([(0, 17), (9, 26), (15, 21), (23, 29.5), (33, 20), (38, 24), (45, 18.5), (45, 17)])
    for y in (19.5, 23.0, 26.5):
        c.rect(0, y, 45, y + 0.8, 0)
    c.circle(39, 4, 2.4)


# --- making the art ---------------------------------------------------------------------------------

def undecided(cells):
    h, w = len(cells), len(cells[0])
    rows = [mp.runs(r) for r in cells]
    cols = [mp.runs([cells[y][x] for y in range(h)]) for x in range(w)]
    grid = [[-1] * w for _ in range(h)]
    mp.line_solve(cols, rows, grid)
    return [(x, y) for y in range(h) for x in range(w) if grid[y][x] == -1]


def repair(cells, limit=400):
    """Flips undecided cells until line solving finishes the picture; returns the flips made."""
    flips = []
    open_cells = undecided(cells)
    while open_cells and len(flips) < limit:
        best = None
        # Try a sample of the undecided cells; keep the flip that leaves the fewest undecided.
        step = max(1, len(open_cells) // 12)
        for (x, y) in open_cells[::step][:12]:
            cells[y][x] ^= 1
            n = len(undecided(cells))
            cells[y][x] ^= 1
            if best is None or n < best[0]:
                best = (n, x, y)
        _, x, y = best
        cells[y][x] ^= 1
        flips.append((x, y))
        open_cells = undecided(cells)
    return flips, open_cells


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--only")
    ap.add_argument("--render")
    args = ap.parse_args()
    out = ["; Pictures drawn from shapes by tools/art/shapes.py (edit the script, not this file).",
           "; makepuzzles.py turns each entry into data/Puzzles/<key>.tsl.", ""]
    for p in PICTURES:
        if args.only and p["key"] != args.only:
            continue
        c = Canvas(p["w"], p["h"])
        p["draw"](c)
        cells = c.grid()
        flips, left = repair(cells)
        if left:
            raise SystemExit(f"[{p['key']}] still has {len(left)} undecided cells after {len(flips)} flips")
        rows = [mp.runs(r) for r in cells]
        cols = [mp.runs([r[x] for r in cells]) for x in range(p["w"])]
        rounds, figure, difficulty = mp.rate(cols, rows)
        print(f"{p['key']:12} {p['w']:3} x {p['h']:<3} flips {len(flips):3}  rounds {rounds:3}  "
              f"figure {figure:4}  difficulty {difficulty}", file=sys.stderr)
        if args.render:
            os.makedirs(args.render, exist_ok=True)
            mp.write_png(os.path.join(args.render, p["key"] + ".png"), cells, cells)
        out += [f"[{p['key']}]", f"name: {p['name']}", "author: Tessels",
                f"comment: {p['comment']}", "art:"]
        out += ["".join("#" if v else "." for v in r) for r in cells]
        out.append("")
    if not args.only:
        with open(os.path.join(HERE, "shapes.txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(out))


if __name__ == "__main__":
    main()
