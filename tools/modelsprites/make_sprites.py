#!/usr/bin/env python3
"""Draws the lid stickers (assets/Image/DiyTop/<n>.png) and the unlockable items
(assets/Image/UnlockSprite/<name>.png) with the standard library only. The output is
committed; run this again only after changing a drawing."""
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Image")
SS = 3  # supersampling per axis, for smooth edges


class Canvas:
    def __init__(self, size):
        self.size = size
        self.n = size * SS
        self.px = [[(0, 0, 0, 0)] * self.n for _ in range(self.n)]

    def _fill(self, inside, colour, box):
        x0, y0, x1, y1 = (max(0, int(v * SS)) for v in box)
        x1, y1 = min(self.n, x1 + SS), min(self.n, y1 + SS)
        for y in range(y0, y1):
            row = self.px[y]
            for x in range(x0, x1):
                if inside((x + 0.5) / SS, (y + 0.5) / SS):
                    row[x] = colour

    def ellipse(self, cx, cy, rx, ry, colour):
        self._fill(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1, colour,
                   (cx - rx, cy - ry, cx + rx, cy + ry))

    def circle(self, cx, cy, r, colour):
        self.ellipse(cx, cy, r, r, colour)

    def rect(self, x0, y0, x1, y1, colour, radius=0):
        def inside(x, y):
            if not (x0 <= x <= x1 and y0 <= y <= y1):
                return False
            dx = max(x0 + radius - x, 0, x - (x1 - radius))
            dy = max(y0 + radius - y, 0, y - (y1 - radius))
            return dx * dx + dy * dy <= radius * radius
        self._fill(inside, colour, (x0, y0, x1, y1))

    def polygon(self, points, colour):
        def inside(x, y):
            hit = False
            j = len(points) - 1
            for i in range(len(points)):
                xi, yi = points[i]
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    hit = not hit
                j = i
            return hit
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self._fill(inside, colour, (min(xs), min(ys), max(xs), max(ys)))

    def star(self, cx, cy, r_out, r_in, points, colour, turn=-90):
        pts = []
        for i in range(points * 2):
            r = r_out if i % 2 == 0 else r_in
            a = math.radians(turn + i * 180 / points)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        self.polygon(pts, colour)

    def save(self, path):
        size, raw = self.size, bytearray()
        for y in range(size):
            raw.append(0)
            for x in range(size):
                acc = [0, 0, 0, 0]
                for sy in range(SS):
                    for sx in range(SS):
                        r, g, b, a = self.px[y * SS + sy][x * SS + sx]
                        acc[0] += r * a
                        acc[1] += g * a
                        acc[2] += b * a
                        acc[3] += a
                alpha = acc[3] / (SS * SS)
                if acc[3]:
                    raw += bytes([int(acc[0] / acc[3]), int(acc[1] / acc[3]), int(acc[2] / acc[3]), int(alpha)])
                else:
                    raw += bytes(4)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


def rgb(hex_colour, a=255):
    return (int(hex_colour[1:3], 16), int(hex_colour[3:5], 16), int(hex_colour[5:7], 16), a)


WHITE, BLACK = rgb("#ffffff"), rgb("#2b2b2b")


# Stickers: 128 x 128, one bold shape each with a white outline.
def heart(c, col):
    c.circle(44, 50, 26, WHITE); c.circle(84, 50, 26, WHITE)
    c.polygon([(20, 60), (108, 60), (64, 112)], WHITE)
    c.circle(44, 50, 21, col); c.circle(84, 50, 21, col)
    c.polygon([(25, 58), (103, 58), (64, 104)], col)


def star(c, col):
    c.star(64, 66, 58, 26, 5, WHITE); c.star(64, 66, 50, 21, 5, col)


def flower(c, col):
    for i in range(6):
        a = math.radians(i * 60)
        c.circle(64 + 30 * math.cos(a), 64 + 30 * math.sin(a), 24, WHITE)
    for i in range(6):
        a = math.radians(i * 60)
        c.circle(64 + 30 * math.cos(a), 64 + 30 * math.sin(a), 19, col)
    c.circle(64, 64, 18, rgb("#ffd23f"))


def smiley(c, col):
    c.circle(64, 64, 56, WHITE); c.circle(64, 64, 50, col)
    c.circle(46, 52, 7, BLACK); c.circle(82, 52, 7, BLACK)
    c.ellipse(64, 82, 24, 14, BLACK); c.ellipse(64, 76, 26, 12, col)


def cat(c, col):
    c.polygon([(22, 20), (56, 44), (26, 62)], WHITE); c.polygon([(106, 20), (72, 44), (102, 62)], WHITE)
    c.ellipse(64, 72, 50, 42, WHITE)
    c.polygon([(27, 28), (50, 45), (30, 58)], col); c.polygon([(101, 28), (78, 45), (98, 58)], col)
    c.ellipse(64, 72, 44, 36, col)
    c.circle(48, 66, 6, BLACK); c.circle(80, 66, 6, BLACK)
    c.polygon([(58, 80), (70, 80), (64, 87)], rgb("#ff7aa2"))


def paw(c, col):
    c.ellipse(64, 80, 30, 26, WHITE)
    for x, y in ((34, 48), (54, 34), (76, 34), (96, 48)):
        c.circle(x, y, 15, WHITE)
    c.ellipse(64, 80, 25, 21, col)
    for x, y in ((34, 48), (54, 34), (76, 34), (96, 48)):
        c.circle(x, y, 11, col)


def cloud(c, col):
    for (x, y, r) in ((40, 72, 24), (64, 56, 30), (90, 70, 24), (64, 80, 24)):
        c.circle(x, y, r + 5, WHITE)
    for (x, y, r) in ((40, 72, 24), (64, 56, 30), (90, 70, 24), (64, 80, 24)):
        c.circle(x, y, r, col)


def rainbow(c, _):
    for r, colour in ((58, WHITE), (54, rgb("#ff595e")), (46, rgb("#ffca3a")), (38, rgb("#8ac926")),
                      (30, rgb("#1982c4")), (22, (0, 0, 0, 0))):
        c.ellipse(64, 96, r, r, colour)
    c.rect(0, 97, 128, 128, (0, 0, 0, 0))


def bolt(c, col):
    pts = [(70, 8), (30, 70), (58, 70), (46, 120), (98, 50), (68, 50), (86, 8)]
    c.polygon([(x + dx, y) for x, y in pts for dx in (0,)], WHITE)
    c.polygon([(70, 16), (38, 66), (64, 66), (54, 108), (90, 54), (62, 54), (80, 16)], col)


def note(c, col):
    c.circle(42, 96, 20, WHITE); c.rect(52, 18, 66, 98, WHITE); c.polygon([(52, 14), (106, 30), (106, 52), (52, 38)], WHITE)
    c.circle(42, 96, 15, col); c.rect(56, 22, 62, 96, col); c.polygon([(56, 20), (102, 34), (102, 46), (56, 33)], col)


def moon(c, col):
    c.circle(64, 64, 54, WHITE); c.circle(64, 64, 48, col); c.circle(88, 50, 44, (0, 0, 0, 0))


def leaf(c, col):
    c.ellipse(64, 64, 36, 58, WHITE); c.ellipse(64, 64, 30, 52, col); c.rect(62, 20, 66, 110, rgb("#2f7d32"))


STICKERS = [(heart, "#ff5d8f"), (star, "#ffc93c"), (flower, "#ff8fab"), (smiley, "#ffd23f"), (cat, "#f4a261"),
            (paw, "#8d6e63"), (cloud, "#8ecae6"), (rainbow, None), (bolt, "#ffd60a"), (note, "#7b2cbf"),
            (moon, "#fcbf49"), (leaf, "#52b788")]


# Unlockable items: 256 x 256.
def plate(c):
    c.ellipse(128, 150, 112, 70, rgb("#e9ecef")); c.ellipse(128, 146, 96, 58, rgb("#ffffff"))


def fruit_platter(c, variant):
    plate(c)
    fruits = [[("#ff4d6d", 90, 140, 30), ("#ffd166", 150, 130, 34), ("#06d6a0", 120, 170, 26)],
              [("#f77f00", 100, 135, 32), ("#9d4edd", 155, 150, 28), ("#ef476f", 128, 115, 22)],
              [("#80ed99", 95, 150, 28), ("#ff006e", 140, 120, 26), ("#ffbe0b", 165, 160, 30)]][variant - 1]
    for colour, x, y, r in fruits:
        c.circle(x, y, r, rgb(colour)); c.circle(x - r * 0.3, y - r * 0.3, r * 0.25, rgb("#ffffff", 150))


def donut(c):
    c.circle(128, 128, 96, rgb("#d4a373")); c.circle(128, 124, 84, rgb("#ff8fab"))
    for i in range(10):
        a = math.radians(i * 36)
        c.rect(128 + 60 * math.cos(a), 124 + 60 * math.sin(a), 138 + 60 * math.cos(a), 130 + 60 * math.sin(a),
               rgb(["#ffffff", "#ffd166", "#06d6a0"][i % 3]), 3)
    c.circle(128, 128, 30, (0, 0, 0, 0))


def bread(c, variant):
    colours = ["#e9c46a", "#d4a373", "#bc6c25"]
    c.rect(40, 100, 216, 200, rgb(colours[variant - 1]), 30)
    c.ellipse(128, 104, 92, 50, rgb(colours[variant - 1]))
    for i in range(3):
        c.rect(80 + i * 40, 80 + (i % 2) * 6, 92 + i * 40, 130, rgb("#fefae0", 200), 5)


def hotdog_sandwich(c):
    c.ellipse(128, 150, 110, 46, rgb("#e9c46a")); c.ellipse(128, 132, 112, 22, rgb("#c1121f"))
    for i in range(6):
        c.circle(48 + i * 32, 122 + (i % 2) * 6, 7, rgb("#ffd60a"))
    c.ellipse(128, 112, 104, 30, rgb("#f4a261"))


def salmon_sushi(c):
    c.ellipse(128, 160, 96, 44, rgb("#ffffff")); c.ellipse(128, 126, 104, 40, rgb("#ff7b54"))
    for i in range(4):
        c.rect(60 + i * 38, 110, 68 + i * 38, 146, rgb("#ffd0c0"), 4)
    c.rect(116, 100, 140, 190, rgb("#2b2d42"), 4)


UNLOCKS = {"Fruit platter1": lambda c: fruit_platter(c, 1), "Fruit platter2": lambda c: fruit_platter(c, 2),
           "Fruit platter3": lambda c: fruit_platter(c, 3), "Donut": donut, "Bread1": lambda c: bread(c, 1),
           "Bread2": lambda c: bread(c, 2), "Bread3": lambda c: bread(c, 3), "Hot dog sandwich": hotdog_sandwich,
           "Salmon Sushi": salmon_sushi}


def main():
    os.makedirs(os.path.join(ROOT, "DiyTop"), exist_ok=True)
    os.makedirs(os.path.join(ROOT, "UnlockSprite"), exist_ok=True)
    for i, (draw, colour) in enumerate(STICKERS, start=1):
        c = Canvas(128)
        draw(c, rgb(colour) if colour else None)
        c.save(os.path.join(ROOT, "DiyTop", "%d.png" % i))
    for name, draw in UNLOCKS.items():
        c = Canvas(256)
        draw(c)
        c.save(os.path.join(ROOT, "UnlockSprite", name + ".png"))
    print("wrote %d stickers and %d items" % (len(STICKERS), len(UNLOCKS)))


if __name__ == "__main__":
    main()
