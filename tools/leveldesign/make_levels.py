#!/usr/bin/env python3
"""Writes the shipped level texts assets/Data/Level<N>.txt from the designs below.

Each design names its boxes (BoxConfig ids, bottom of the stack first), the box height in
layers, and its dishes; a click-mode dish holds one kind of food with the slot shape and the
layers it fills; a drag-mode level adds its targets (food id, step, cell) and loose foods.
Run fit_frames.py after changing a design, then this, then check the result with
`levelcheck --shipped assets/Data`.
"""
import json
import math
import os
import sys

# Rows and columns of the box grids the designs use (as the model kit builds them).
GRIDS = {1: (2, 3), 2: (2, 4), 3: (2, 4), 4: (3, 3), 5: (1, 3), 9: (3, 4), 10: (2, 2),
         14: (2, 5), 19: (4, 4), 21: (3, 3), 22: (2, 2), 23: (3, 4), 24: (2, 4), 25: (3, 3),
         26: (3, 3), 27: (2, 3), 32: (3, 4), 33: (2, 3)}

SHAPES = {'a': 0, 's': 1, 'h': 2, 'v': 3, 'b': 4}
ON_DISH_SCALE = {'a': 0.8, 's': 0.55, 'h': 0.45, 'v': 0.45, 'b': 0.5}
FLOOR_TOP = 0.1
BOX_SCALE = 1.5
DISH_SCALE = 1.3
# Each box of a stack stands this many of its own units above the one under it.
STACK_RISE = 0.9
DISH_STEP = 3.0 * DISH_SCALE
# Click mode: the first dish stands a little right of the food slider's start, so that the widest
# plates are whole in view on a tall screen before the slider scrolls.
FIRST_DISH_X = 1.0


def dish(dish_id, food, count, shape='s', height=4):
    return dict(dish=dish_id, food=food, count=count, shape=shape, height=height)


# Click mode: boxes, height, dishes. Drag mode: one box, targets (food, step, the cells its
# footprint covers[, yaw]),
# dishes of foods (dish, food, count[, the arrangement's slot shape]), loose foods on the tray.
LEVELS = {
    # The first level teaches tapping and dragging across cells: one box, two dishes.
    1: dict(boxes=[1], dishes=[dish(4, 71, 4), dish(5, 45, 2)]),
    1000: dict(boxes=[1], dishes=[dish(6, 24, 3), dish(4, 22, 3)]),
    27: dict(boxes=[2], dishes=[dish(3, 36, 2, 'h'), dish(4, 73, 4)]),
    3: dict(boxes=[27], dishes=[dish(5, 2, 2, 'v'), dish(9, 40, 2)]),
    26: dict(boxes=[33], dishes=[dish(7, 54, 1, 'b'), dish(6, 68, 4, 's', 2)]),
    # The two-box tutorial.
    7: dict(boxes=[1, 22], dishes=[dish(6, 24, 6), dish(5, 22, 4)]),
    4: dict(boxes=[3], dishes=[dish(8, 76, 1, 'b'), dish(1, 10, 8, 's', 2)]),
    6: dict(boxes=[21], dishes=[dish(8, 53, 1, 'b'), dish(3, 36, 1, 'v'), dish(4, 46, 3)]),
    29: dict(boxes=[4], dishes=[dish(5, 2, 2, 'v'), dish(10, 29, 1, 'h'), dish(4, 72, 3),
                                dish(9, 101, 3, 'a', 1)]),
    8: dict(boxes=[9], buckles=[1], dishes=[dish(8, 76, 1, 'b'), dish(3, 36, 3, 'h'), dish(6, 23, 2)]),
    23: dict(boxes=[14], dishes=[dish(7, 54, 1, 'b'), dish(10, 20, 1, 'v'), dish(5, 25, 2),
                                 dish(1, 13, 4, 's', 2)]),
    # The drag-mode tutorial: one food a step, then two.
    25: dict(mode='drag', boxes=[22],
             targets=[(71, 0, [(0, 0)]), (71, 1, [(0, 1)]), (72, 1, [(1, 0)]), (73, 2, [(1, 1)])],
             dishes=[(4, 71, 2), (5, 72, 1)], loose=[73]),
    10: dict(boxes=[19], dishes=[dish(11, 52, 1, 'b'), dish(7, 54, 1, 'b'), dish(10, 1, 2, 'v'),
                                 dish(4, 77, 4)]),
    28: dict(boxes=[23, 2], dishes=[dish(3, 36, 5, 'h'), dish(10, 31, 3, 'h'), dish(4, 71, 4)]),
    # The 2 by 2 corner takes only the pizza, the pairs only the biscotti.
    18: dict(boxes=[32, 33], dishes=[dish(11, 54, 1, 'b'), dish(3, 85, 4, 'h'), dish(4, 68, 6)]),
    16: dict(boxes=[25], dishes=[dish(11, 52, 1, 'b'), dish(6, 69, 10, 's', 2)]),
    # A face in three steps; the eyes are interchangeable.
    30: dict(mode='drag', boxes=[27],
             targets=[(116, 0, [(1, 1)]), (110, 1, [(0, 0)]), (111, 1, [(0, 2)]), (125, 2, [(1, 0)]),
                      (126, 2, [(1, 2)]), (117, 3, [(0, 1)])],
             dishes=[(7, 116, 1), (9, 112, 1), (6, 113, 1), (4, 117, 1)], loose=[125, 126]),
    14: dict(boxes=[26], dishes=[dish(10, 20, 1, 'v'), dish(3, 61, 3, 'h'), dish(4, 86, 1),
                                 dish(9, 103, 3, 'a', 1)]),
    15: dict(boxes=[21, 33], dishes=[dish(7, 54, 1, 'b'), dish(8, 53, 1, 'b'), dish(3, 36, 1, 'v'),
                                     dish(5, 47, 5)]),
    9: dict(boxes=[32], dishes=[dish(3, 74, 2, 'h'), dish(10, 85, 4, 'h', 2), dish(6, 90, 4)]),
    5: dict(boxes=[9, 4], dishes=[dish(8, 76, 1, 'b'), dish(3, 36, 4, 'h'), dish(5, 2, 2, 'v'),
                                  dish(4, 73, 5)]),
    12: dict(boxes=[19], dishes=[dish(11, 54, 4, 'b', 2), dish(10, 20, 2, 'v'), dish(1, 14, 8, 's', 2)]),
    # Two boxes whose open corners must be kept for the waffles; sushi stacked two high.
    11: dict(boxes=[9, 21], dishes=[dish(8, 76, 2, 'b'), dish(3, 36, 3, 'h'), dish(5, 2, 1, 'v'),
                                    dish(4, 73, 10, 's', 2)]),
    13: dict(mode='drag', boxes=[19],
             targets=[(53, 0, [(0, 0), (0, 1), (1, 0), (1, 1)]), (54, 0, [(0, 2), (0, 3), (1, 2), (1, 3)]),
                      (20, 1, [(2, 0), (3, 0)], 90), (20, 1, [(2, 1), (3, 1)], 90),
                      (90, 2, [(2, 2)]), (90, 2, [(2, 3)]), (68, 3, [(3, 2)]), (68, 3, [(3, 3)])],
             dishes=[(8, 53, 1), (10, 20, 2, 'h'), (7, 54, 1), (6, 90, 2)], loose=[68, 68]),
    # An even stack: the narrower boxes grow towards the widest one's width.
    17: dict(boxes=[24, 33, 22], even=True, dishes=[dish(8, 76, 2, 'b'), dish(7, 54, 1, 'b'), dish(6, 27, 4),
                                         dish(4, 69, 4, 's', 2)]),
    # Two 2 by 2 corners, two columns for the cucumbers, singles and pairs filled two high.
    19: dict(boxes=[19, 23], dishes=[dish(11, 52, 2, 'b'), dish(10, 20, 2, 'v'), dish(4, 68, 8, 's', 2),
                                     dish(6, 73, 4), dish(3, 85, 2, 'h'), dish(9, 29, 4, 'h', 2)]),
    20: dict(boxes=[14, 3], dishes=[dish(8, 76, 1, 'b'), dish(7, 54, 1, 'b'), dish(10, 20, 1, 'v'),
                                    dish(4, 72, 8)]),
    21: dict(mode='drag', boxes=[9],
             targets=[(148, 0, [(1, 1)]), (112, 1, [(0, 1)]), (113, 1, [(0, 2)]), (147, 2, [(2, 1)]),
                      (151, 2, [(1, 0)]), (152, 2, [(1, 3)])],
             dishes=[(7, 148, 1), (9, 110, 1), (9, 114, 1)], loose=[147, 151, 152]),
    22: dict(boxes=[26, 25, 27], dishes=[dish(11, 52, 1, 'b'), dish(5, 2, 4, 'v'), dish(3, 61, 3, 'h'),
                                         dish(4, 45, 6), dish(9, 101, 4, 'a', 1)]),
    2: dict(boxes=[19, 9], dishes=[dish(8, 76, 2, 'b'), dish(7, 54, 1, 'b'), dish(10, 1, 2, 'v'),
                                   dish(3, 36, 3, 'h'), dish(4, 71, 4), dish(6, 69, 4, 's', 2)]),
    24: dict(boxes=[19, 23, 24], dishes=[dish(11, 52, 1, 'b'), dish(7, 54, 2, 'b'), dish(8, 76, 1, 'b'),
                                         dish(10, 20, 2, 'v'), dish(3, 36, 4, 'h'), dish(4, 73, 6),
                                         dish(6, 68, 4, 's', 2), dish(9, 7, 5, 'a', 1)]),
}


def vec(v):
    return "|".join(num(x) for x in v)


def num(x):
    x = round(float(x), 4)
    return str(int(x)) if x == int(x) else repr(x)


def record(mode, kind, index, scale=(1, 1, 1), pos=(0, 0, 0), angle=(0, 0, 0), shape=5, height=0,
           step=0, putin_angle=(0, 0, 0), buckle=0, loose=0, dish_ordinal=-1, parent=-1, dish_index=0):
    fields = [mode, kind, index, dish_index, vec(scale), vec(pos), vec(angle), 0, 0, shape, height, step,
              vec(putin_angle), buckle, loose, dish_ordinal, parent]
    return ",".join(str(f) for f in fields)


# Spacing of foods on a dish along x and z, and how many stand in a row, by slot shape.
SPACING = {'a': (0.45, 0.45, 3), 's': (0.6, 0.55, 3), 'h': (0.0, 0.5, 1), 'v': (0.55, 0.95, 3),
           'b': (1.0, 1.0, 2)}


def spots(count, shape='s', spacing=SPACING):
    """Local positions of `count` foods arranged on a dish, spaced by `spacing`'s entry for the shape."""
    dx, dz, most = spacing[shape]
    per_row = min(count, most)
    rows = math.ceil(count / per_row)
    out = []
    for i in range(count):
        r, c = divmod(i, per_row)
        in_row = min(per_row, count - r * per_row)
        out.append(((c - (in_row - 1) / 2) * dx, 0.12, ((rows - 1) / 2 - r) * dz))
    return out


def cell_position(box, row, col):
    rows, cols = GRIDS[box]
    return ((col - (cols - 1) / 2), FLOOR_TOP, ((rows - 1) / 2 - row))


# How each level frames its boxes at the play pose: the boxes' scale, how far the stack stands
# forward or back of the box anchor (z), and how far each box of a stack stands back of the box
# under it (step, so that the lower boxes show a front band a finger can tap). fit_frames.py
# finds, for each design, the largest scale the level check accepts and writes frames.json.
# Without an entry a level keeps BOX_SCALE at the anchor.
FRAMES_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "frames.json")


def load_frames():
    if not os.path.exists(FRAMES_FILE):
        return {}
    with open(FRAMES_FILE) as f:
        return {int(k): v for k, v in json.load(f).items()}


FRAMES = load_frames()
DEFAULT_FRAME = dict(scale=BOX_SCALE, z=0, step=0)


# An even stack's narrower box grows at most this much: lifted out, it moves by its own depth.
EVEN_GROWTH = 1.4


def box_scales(boxes, frame, even):
    """Each box's scale: the frame's, or for an even stack, towards its widest box's width."""
    if not even:
        return [frame['scale']] * len(boxes)
    widest = max(GRIDS[b][1] for b in boxes) + 0.2
    return [round(frame['scale'] * min(EVEN_GROWTH, widest / (GRIDS[b][1] + 0.2)), 2) for b in boxes]


def box_records(mode, design, frame):
    out = []
    boxes = design['boxes']
    rise = 0
    for k, (box, scale) in enumerate(zip(boxes, box_scales(boxes, frame, design.get('even')))):
        buckle = design.get('buckles', [0] * len(boxes))[k]
        pos = (0, rise, frame['z'] + frame['step'] * k)
        out.append(record(mode, 0, box, scale=(scale,) * 3, pos=pos, height=design.get('height', 4), buckle=buckle))
        rise += STACK_RISE * scale
    return out


def click_level(design, frame=DEFAULT_FRAME):
    mode = 0
    recs = box_records(mode, design, frame)
    dishes = design['dishes']
    for i, d in enumerate(dishes):
        recs.append(record(mode, 2, d['dish'], scale=(DISH_SCALE,) * 3, pos=(FIRST_DISH_X + DISH_STEP * i, 0, 0),
                           dish_ordinal=i))
    for i, d in enumerate(dishes):
        yaw = 90 if d['shape'] == 'v' else 0
        s = ON_DISH_SCALE[d['shape']]
        for p in spots(d['count'], d['shape']):
            recs.append(record(mode, 1, d['food'], scale=(s, s, s), pos=p, angle=(0, yaw, 0),
                               shape=SHAPES[d['shape']], height=d['height'], putin_angle=(0, yaw, 0),
                               parent=i, dish_index=d['dish']))
    return recs


# Drag mode: the food tray does not scroll, so its dishes and loose foods stand in places in
# front of the box, all in view at the play pose and none hiding a target (levelcheck proves
# it): two rows of three places around the tray's middle, the back row first. A place holds a
# dish, or as many loose foods as it takes. Every food lies on the tray at the size it has in the
# box (the box's scale), so that a finger finds it (levelcheck proves its pick area too), but no
# larger than TRAY_FOOD_LARGEST, which the tray's places hold whole in view; a carried food takes
# its ghost's size.
TRAY_DISH_SCALE = 1.3
TRAY_FOOD_LARGEST = 1.9
PLACE_X, PLACE_Z = 3.4, 3.5
TRAY_PLACES = [((c * PLACE_X, 0.5 * PLACE_Z), 2) for c in (-1, 0, 1)] + \
              [((c * PLACE_X, -0.5 * PLACE_Z), 2) for c in (-1, 1, 0)]
LOOSE_SPACING = 1.6
# Foods on a tray dish: their spacing along x and z in the dish's units, by arrangement.
TRAY_SPACING = {'s': (1.25, 1.2, 2), 'h': (0.0, 1.2, 1)}


def tray_places(dish_count, loose_count):
    """Tray positions of the dishes and of the loose foods."""
    dishes = [at for at, _ in TRAY_PLACES[:dish_count]]
    loose = []
    for (x, z), room in TRAY_PLACES[dish_count:]:
        here = min(room, loose_count - len(loose))
        loose += [(x + (k - (here - 1) / 2) * LOOSE_SPACING, 0.1, z) for k in range(here)]
    if len(dishes) < dish_count or len(loose) < loose_count:
        raise ValueError("the food tray has no room for %d dishes and %d loose foods" % (dish_count, loose_count))
    return dishes, loose


def target_position(box, cells):
    """A target stands in the middle of the cells its food covers."""
    points = [cell_position(box, r, c) for r, c in cells]
    return tuple(sum(p[k] for p in points) / len(points) for k in range(3))


def drag_level(design, frame=DEFAULT_FRAME):
    mode = 1
    recs = box_records(mode, design, frame)
    food_size = min(frame['scale'], TRAY_FOOD_LARGEST)
    box = design['boxes'][0]
    dishes = design['dishes']
    loose_foods = design.get('loose', [])
    dish_places, loose_places = tray_places(len(dishes), len(loose_foods))
    for i, (dish_id, *_) in enumerate(dishes):
        x, z = dish_places[i]
        recs.append(record(mode, 2, dish_id, scale=(TRAY_DISH_SCALE,) * 3, pos=(x, 0, z), dish_ordinal=i))
    for t in design['targets']:
        food, step, cells = t[:3]
        yaw = t[3] if len(t) > 3 else 0
        recs.append(record(mode, 3, food, pos=target_position(box, cells), angle=(0, yaw, 0), step=step))
    on_dish = food_size / TRAY_DISH_SCALE
    for i, (dish_id, food, count, *arrangement) in enumerate(dishes):
        for p in spots(count, *arrangement, spacing=TRAY_SPACING):
            recs.append(record(mode, 1, food, scale=(on_dish,) * 3, pos=p, parent=i, dish_index=dish_id))
    for food, p in zip(loose_foods, loose_places):
        recs.append(record(mode, 1, food, scale=(food_size,) * 3, pos=p, loose=1))
    return recs


def level_text(design, frame):
    recs = drag_level(design, frame) if design.get('mode') == 'drag' else click_level(design, frame)
    return "$\n".join(recs) + "$"


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Data")
    out_dir = sys.argv[1] if len(sys.argv) > 1 else root
    os.makedirs(out_dir, exist_ok=True)
    for number, design in sorted(LEVELS.items()):
        with open(os.path.join(out_dir, "Level%d.txt" % number), "w", newline="") as f:
            f.write(level_text(design, FRAMES.get(number, DEFAULT_FRAME)))
    print("wrote %d levels to %s" % (len(LEVELS), os.path.normpath(out_dir)))


if __name__ == "__main__":
    main()
