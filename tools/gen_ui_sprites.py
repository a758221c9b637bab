#!/usr/bin/env python3
"""Generates the placeholder interface sprites under assets/Image/UI/.

Every sprite is drawn from simple shapes (rounded rectangles, circles, strokes, polygons)
with anti-aliased edges, and written as an RGBA PNG with nothing but the standard library.
Panels and buttons that stretch get a "<name>.png.border" file beside them with their
slicing border in pixels: left bottom right top.

Run from anywhere: python3 tools/gen_ui_sprites.py
"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Image", "UI")


# ---- PNG -------------------------------------------------------------------------------

def write_png(path, width, height, pixels):
    """pixels: list of rows (top first), each a list of (r, g, b, a) bytes."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # no filter
        for r, g, b, a in row:
            raw.extend((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


# ---- shapes as signed distances (negative inside), in pixels ---------------------------

def rounded_rect(cx, cy, hw, hh, r):
    def d(x, y):
        qx = abs(x - cx) - hw + r
        qy = abs(y - cy) - hh + r
        outside = math.hypot(max(qx, 0), max(qy, 0))
        return outside + min(max(qx, qy), 0) - r
    return d


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, thickness):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - thickness / 2


def segment(ax, ay, bx, by, thickness):
    def d(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy or 1)))
        return math.hypot(px - vx * t, py - vy * t) - thickness / 2
    return d


def polyline(points, thickness):
    parts = [segment(*points[i], *points[i + 1], thickness) for i in range(len(points) - 1)]
    return lambda x, y: min(p(x, y) for p in parts)


def polygon(points):
    def d(x, y):
        inside = False
        best = float("inf")
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                inside = not inside
            best = min(best, segment(ax, ay, bx, by, 0)(x, y))
        return -best if inside else best
    return d


def star(cx, cy, outer, inner, points=5):
    pts = []
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        r = outer if i % 2 == 0 else inner
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


# ---- drawing ----------------------------------------------------------------------------

def hex_color(h, alpha=255):
    h = h.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), alpha)


def render(width, height, layers):
    """layers: list of (shape, colour) drawn in order; colour may be a function of y (0 top, 1 bottom)."""
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            x, y = px + 0.5, py + 0.5
            r = g = b = a = 0.0
            for shape, colour in layers:
                cover = max(0.0, min(1.0, 0.5 - shape(x, y)))
                if cover <= 0:
                    continue
                c = colour(py / max(1, height - 1)) if callable(colour) else colour
                sa = c[3] / 255.0 * cover
                out_a = sa + a * (1 - sa)
                if out_a > 0:
                    r = (c[0] * sa + r * a * (1 - sa)) / out_a
                    g = (c[1] * sa + g * a * (1 - sa)) / out_a
                    b = (c[2] * sa + b * a * (1 - sa)) / out_a
                a = out_a
            row.append((int(round(r)), int(round(g)), int(round(b)), int(round(a * 255))))
        rows.append(row)
    return rows


def gradient(top, bottom):
    t0, b0 = hex_color(top), hex_color(bottom)
    return lambda t: tuple(int(t0[i] + (b0[i] - t0[i]) * t) for i in range(4))


def save(name, width, height, layers, border=None):
    write_png(os.path.join(OUT, name + ".png"), width, height, render(width, height, layers))
    border_file = os.path.join(OUT, name + ".png.border")
    if border:
        with open(border_file, "w") as f:
            f.write("%d %d %d %d\n" % border)
    elif os.path.exists(border_file):
        os.remove(border_file)


# ---- the sprites ------------------------------------------------------------------------

WHITE = (255, 255, 255, 255)
DARK = hex_color("#4a3b32")
SHADOW = (0, 0, 0, 60)


def darker(colour, f=0.85):
    r, g, b, a = hex_color(colour)
    return "#%02x%02x%02x" % (int(r * f), int(g * f), int(b * f))


def button(name, top, bottom, edge):
    """A two-tone button: a face over a darker bottom edge. Its "_pressed" twin is a little
    darker, with the face 3 px lower on a thinner edge, so a press reads as a push."""
    w, h, r = 96, 96, 28
    save(name, w, h, [
        (rounded_rect(48, 51, 46, 44, r), SHADOW),
        (rounded_rect(48, 48, 46, 44, r), hex_color(edge)),
        (rounded_rect(48, 46, 42, 40, r - 4), gradient(top, bottom)),
        (rounded_rect(48, 26, 34, 10, 10), (255, 255, 255, 50)),
    ], border=(32, 32, 32, 32))
    save(name + "_pressed", w, h, [
        (rounded_rect(48, 51, 46, 44, r), SHADOW),
        (rounded_rect(48, 49, 46, 43, r), hex_color(darker(edge))),
        (rounded_rect(48, 49, 42, 39, r - 4), gradient(darker(top), darker(bottom))),
        (rounded_rect(48, 29, 34, 10, 10), (255, 255, 255, 35)),
    ], border=(32, 32, 32, 32))


def celebration():
    """The reward pop-up's glow with rays, a title ribbon, the counters' pill and a round button."""
    size, c = 256, 128
    rays = []
    for i in range(12):
        a0 = i * math.pi / 6
        a1 = a0 + math.pi / 14
        rays.append(polygon([(c, c), (c + 140 * math.cos(a0), c + 140 * math.sin(a0)),
                             (c + 140 * math.cos(a1), c + 140 * math.sin(a1))]))
    glow = lambda x, y: math.hypot(x - c, y - c) - 120  # noqa: E731
    inside_glow = lambda x, y: -glow(x, y)  # noqa: E731
    save("rays", size, size, [(subtract(union(*rays), inside_glow), (255, 240, 170, 120)),
                              (circle(c, c, 60), (255, 246, 200, 90))])
    save("ribbon", 192, 64, [
        (polygon([(0, 14), (36, 14), (36, 58), (0, 58), (14, 36)]), hex_color("#c4502a")),
        (polygon([(192, 14), (156, 14), (156, 58), (192, 58), (178, 36)]), hex_color("#c4502a")),
        (rounded_rect(96, 32, 70, 26, 10), hex_color("#b8401f")),
        (rounded_rect(96, 30, 70, 24, 10), gradient("#ff8a4c", "#e8562a")),
    ], border=(48, 20, 48, 20))
    save("pill", 96, 64, [
        (rounded_rect(48, 34, 46, 28, 28), (0, 0, 0, 50)),
        (rounded_rect(48, 32, 46, 28, 28), hex_color("#6b4a33", 200)),
        (rounded_rect(48, 32, 43, 25, 25), hex_color("#8a6446", 220)),
    ], border=(32, 30, 32, 30))
    save("round_button", 128, 128, [
        (circle(64, 68, 58), SHADOW),
        (circle(64, 64, 58), hex_color("#c46a14")),
        (circle(64, 60, 54), gradient("#ffd07a", "#f5962c")),
        (rounded_rect(64, 34, 30, 12, 12), (255, 255, 255, 60)),
    ])
    save("round_button_pressed", 128, 128, [
        (circle(64, 68, 58), SHADOW),
        (circle(64, 66, 57), hex_color(darker("#c46a14"))),
        (circle(64, 63, 53), gradient(darker("#ffd07a"), darker("#f5962c"))),
        (rounded_rect(64, 37, 30, 12, 12), (255, 255, 255, 40)),
    ])


def panels():
    save("white", 8, 8, [(rounded_rect(4, 4, 4, 4, 0), WHITE)])
    save("panel", 128, 128, [
        (rounded_rect(64, 66, 62, 60, 30), SHADOW),
        (rounded_rect(64, 64, 62, 60, 30), hex_color("#e8a85c")),
        (rounded_rect(64, 64, 56, 54, 25), hex_color("#fff6e6")),
    ], border=(40, 40, 40, 40))
    save("panel_title", 128, 64, [
        (rounded_rect(64, 32, 62, 28, 24), hex_color("#e0703a")),
        (rounded_rect(64, 30, 58, 24, 20), gradient("#ffa65c", "#f07c3c")),
    ], border=(32, 28, 32, 28))
    save("panel_item", 96, 96, [
        (rounded_rect(48, 48, 46, 46, 20), hex_color("#f1d9b5")),
        (rounded_rect(48, 48, 42, 42, 17), hex_color("#fffaf0")),
    ], border=(28, 28, 28, 28))
    save("rounded", 64, 64, [(rounded_rect(32, 32, 32, 32, 16), WHITE)], border=(20, 20, 20, 20))
    save("circle", 64, 64, [(circle(32, 32, 31), WHITE)])
    save("mask_dim", 8, 8, [(rounded_rect(4, 4, 4, 4, 0), (0, 0, 0, 160))])
    save("slider_bg", 64, 32, [(rounded_rect(32, 16, 31, 12, 12), hex_color("#c9b79f"))], border=(14, 14, 14, 14))
    save("slider_fill", 64, 32, [(rounded_rect(32, 16, 31, 12, 12), hex_color("#7cc95a"))], border=(14, 14, 14, 14))
    save("slider_handle", 64, 64, [
        (circle(32, 34, 28), SHADOW), (circle(32, 32, 28), WHITE), (circle(32, 32, 20), hex_color("#7cc95a"))])
    save("toggle_on", 128, 64, [
        (rounded_rect(64, 32, 62, 30, 30), hex_color("#7cc95a")), (circle(96, 32, 24), WHITE)])
    save("toggle_off", 128, 64, [
        (rounded_rect(64, 32, 62, 30, 30), hex_color("#b5aca0")), (circle(32, 32, 24), WHITE)])
    save("progress_bg", 64, 32, [(rounded_rect(32, 16, 31, 15, 15), hex_color("#6b5646"))], border=(16, 16, 16, 16))
    save("progress_fill", 64, 32, [(rounded_rect(32, 16, 29, 12, 12), gradient("#ffe066", "#f5a623"))],
         border=(15, 15, 15, 15))
    save("day_card", 96, 112, [
        (rounded_rect(48, 58, 46, 52, 16), SHADOW),
        (rounded_rect(48, 56, 46, 52, 16), hex_color("#f2c27b")),
        (rounded_rect(48, 56, 42, 48, 13), hex_color("#fff3dc")),
    ], border=(24, 24, 24, 24))
    save("tab_selected", 96, 64, [(rounded_rect(48, 32, 46, 30, 16), hex_color("#ff9f43"))], border=(20, 20, 20, 20))
    save("tab_normal", 96, 64, [(rounded_rect(48, 32, 46, 30, 16), hex_color("#d9c6a9"))], border=(20, 20, 20, 20))


def icon_layers(shape, colour, outline="#4a3b32"):
    """A filled icon with a dark outline behind it."""
    grown = lambda x, y: shape(x, y) - 4  # noqa: E731
    return [(grown, hex_color(outline)), (shape, hex_color(colour) if isinstance(colour, str) else colour)]


def icons():
    c, s = 64, 128
    save("icon_close", s, s, [
        (circle(c, c, 56), hex_color("#e05a4a")), (ring(c, c, 54, 6), hex_color("#a83a2e")),
        (union(segment(40, 40, 88, 88, 16), segment(88, 40, 40, 88, 16)), WHITE)])
    save("icon_back", s, s, icon_layers(union(polyline([(76, 30), (42, 64), (76, 98)], 20),
                                              segment(46, 64, 96, 64, 20)), WHITE))
    gear_teeth = [rounded_rect(c + 40 * math.cos(a), c + 40 * math.sin(a), 12, 12, 4)
                  for a in [i * math.pi / 4 for i in range(8)]]
    gear = subtract(union(circle(c, c, 40), *gear_teeth), circle(c, c, 16))
    save("icon_settings", s, s, icon_layers(gear, "#9aa5b1"))
    save("icon_coin", s, s, [
        (circle(c, c, 56), hex_color("#c98a0b")), (circle(c, c, 50), gradient("#ffe27a", "#f5b400")),
        (ring(c, c, 38, 5), hex_color("#d99a00")), (star(c, c + 2, 24, 10), hex_color("#fff2b0"))])
    save("icon_star", s, s, icon_layers(star(c, c + 6, 56, 24), "#ffd23f"))
    save("icon_star_empty", s, s, icon_layers(star(c, c + 6, 56, 24), "#c8bcae"))
    lock = union(subtract(rounded_rect(c, 50, 28, 30, 28), rounded_rect(c, 56, 14, 24, 14)),
                 rounded_rect(c, 84, 40, 30, 10))
    save("icon_lock", s, s, icon_layers(lock, "#f0b429") + [(circle(c, 82, 8), DARK)])
    save("icon_check", s, s, [(circle(c, c, 56), hex_color("#5cb85c")),
                              (polyline([(36, 66), (56, 86), (94, 44)], 16), WHITE)])
    speaker = polygon([(24, 48), (48, 48), (76, 22), (76, 106), (48, 80), (24, 80)])
    waves = union(ring(70, c, 26, 9), ring(70, c, 44, 9))
    waves = subtract(waves, rounded_rect(39, c, 39, 64, 0))  # keep the right halves
    save("icon_sound_on", s, s, icon_layers(union(speaker, waves), WHITE))
    save("icon_sound_off", s, s, icon_layers(union(speaker, segment(86, 44, 114, 84, 10),
                                                   segment(114, 44, 86, 84, 10)), WHITE))
    note = union(circle(44, 94, 18), segment(58, 94, 58, 24, 10), segment(58, 24, 100, 14, 10),
                 segment(100, 14, 100, 80, 10), circle(86, 82, 16))
    save("icon_music_on", s, s, icon_layers(note, WHITE))
    save("icon_music_off", s, s, icon_layers(note, WHITE) + [(segment(20, 20, 108, 108, 12), hex_color("#e05a4a"))])
    phone = subtract(rounded_rect(c, c, 26, 44, 10), rounded_rect(c, 60, 18, 30, 4))
    buzz = union(polyline([(20, 40), (12, 52), (20, 64), (12, 76), (20, 88)], 7),
                 polyline([(108, 40), (116, 52), (108, 64), (116, 76), (108, 88)], 7))
    save("icon_vibrate", s, s, icon_layers(union(phone, buzz), WHITE))
    house = union(polygon([(c, 18), (112, 60), (16, 60)]), rounded_rect(c, 84, 34, 28, 4))
    save("icon_home", s, s, icon_layers(subtract(house, rounded_rect(c, 96, 10, 18, 3)), WHITE))
    arc = subtract(ring(c, c, 38, 16), polygon([(c, c), (128, 0), (128, 70)]))
    save("icon_restart", s, s, icon_layers(union(arc, polygon([(96, 14), (104, 58), (66, 44)])), WHITE))
    undo = union(subtract(ring(72, 70, 30, 16), rounded_rect(40, 86, 40, 26, 0)),
                 polygon([(20, 48), (56, 20), (56, 76)]))
    save("icon_undo", s, s, icon_layers(undo, WHITE))
    bulb = union(circle(c, 52, 34), rounded_rect(c, 92, 16, 14, 4))
    save("icon_hint", s, s, icon_layers(bulb, "#ffe066") + [(segment(50, 110, 78, 110, 8), DARK)])
    save("icon_play", s, s, icon_layers(polygon([(40, 24), (104, 64), (40, 104)]), WHITE))
    box = union(rounded_rect(c, 78, 44, 34, 4), rounded_rect(c, 44, 52, 12, 4))
    ribbon = union(rounded_rect(c, 70, 8, 44, 0), polygon([(c, 32), (34, 12), (40, 36)]),
                   polygon([(c, 32), (94, 12), (88, 36)]))
    save("icon_gift", s, s, icon_layers(box, "#e05a8a") + [(ribbon, hex_color("#ffd23f"))])
    crown = polygon([(16, 96), (20, 36), (44, 64), (c, 24), (84, 64), (108, 36), (112, 96)])
    save("icon_vip", s, s, icon_layers(crown, "#ffd23f") + [(circle(c, 78, 8), hex_color("#e05a4a"))])
    screen = rounded_rect(c, c, 52, 40, 10)
    save("icon_ad", s, s, icon_layers(screen, "#5b8def") + [(polygon([(54, 46), (84, 64), (54, 82)]), WHITE)])
    calendar = union(rounded_rect(c, 70, 48, 42, 10), rounded_rect(40, 26, 6, 12, 3), rounded_rect(88, 26, 6, 12, 3))
    save("icon_signin", s, s, icon_layers(calendar, WHITE) + [
        (rounded_rect(c, 40, 48, 10, 4), hex_color("#e05a4a")), (polyline([(46, 74), (60, 88), (84, 60)], 10),
                                                               hex_color("#5cb85c"))])
    brush = union(segment(96, 24, 56, 72, 14), circle(44, 88, 20))
    save("icon_decorate", s, s, icon_layers(brush, "#e05a8a"))
    save("icon_shop", s, s, icon_layers(union(polygon([(20, 40), (108, 40), (96, 96), (32, 96)]),
                                              subtract(ring(c, 40, 22, 8), rounded_rect(c, 56, 40, 16, 0))),
                                        "#ff9f43"))
    save("icon_levels", s, s, icon_layers(union(*[rounded_rect(36 + 28 * (i % 3), 36 + 28 * (i // 3), 11, 11, 4)
                                                 for i in range(9)]), WHITE))
    hand = union(rounded_rect(58, 44, 11, 30, 11), rounded_rect(68, 86, 32, 28, 16),
                 rounded_rect(82, 70, 9, 18, 9), rounded_rect(100, 74, 9, 16, 9))
    save("hand", s, s, icon_layers(hand, "#ffe0c2"))
    save("arrow_down", s, s, icon_layers(union(polygon([(24, 60), (104, 60), (c, 112)]),
                                               rounded_rect(c, 38, 16, 26, 4)), "#ffd23f"))


def main():
    os.makedirs(OUT, exist_ok=True)
    button("btn_green", "#8fdc5e", "#4fae37", "#3d8a2a")
    button("btn_orange", "#ffbe5c", "#f08a24", "#c46a14")
    button("btn_blue", "#7cb8ff", "#3f7fe0", "#2d5fb0")
    button("btn_red", "#ff8a7a", "#e0483a", "#b0342a")
    button("btn_grey", "#d5d0c8", "#a59d92", "#857d72")
    button("btn_purple", "#c49bff", "#8a5ae0", "#6a3fb0")
    panels()
    icons()
    celebration()


if __name__ == "__main__":
    main()
