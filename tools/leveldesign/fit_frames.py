#!/usr/bin/env python3
"""Finds how each level of make_levels.py frames its boxes at the play pose and writes frames.json.

For each design it tries box scales from the largest one the level's widest box may take down,
and at each scale every stack position (z) and, for a stack, every step back of each box over the
one under it; the level check (`levelcheck`) judges each try. The largest scale with a try the
check accepts wins; of its accepted tries the smallest step, and of those the middle z, so that
the framing keeps a margin on both sides. The check's box-width rule is left out of the judging:
the width a box reaches is what this finds.

    tools/leveldesign/fit_frames.py build/tools/levelcheck [LEVEL...]

Then run make_levels.py and `levelcheck --shipped assets/Data`.
"""
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import tempfile

import make_levels as ml

# No box grows wider than five columns stand at the usual scale (about three quarters of a 9:16
# screen's width at the play pose), nor beyond this scale.
WIDEST = (5 + 0.2) * ml.BOX_SCALE
LARGEST_SCALE = 3.0
RESOLUTION = 0.02
Z_RANGE = [k * 0.25 for k in range(-16, 9)]
STEPS = [k * 0.25 for k in range(0, 13)]
# Numbers the tries are written under: none of them is a tutorial level with rules of its own.
FIRST_TRY = 5000
IGNORED = re.compile(r"of the width, under the")


def tries_for(design, scale):
    steps = STEPS if len(design['boxes']) > 1 else [0]
    return [dict(scale=round(scale, 2), z=z, step=step) for step in steps for z in Z_RANGE]


def accepted(levelcheck, design, frames):
    """The frames of `frames` under which the level check accepts the design."""
    with tempfile.TemporaryDirectory() as folder:
        for k, frame in enumerate(frames):
            with open(os.path.join(folder, "Level%d.txt" % (FIRST_TRY + k)), "w", newline="") as f:
                f.write(ml.level_text(design, frame))
        out = subprocess.run([levelcheck, "--shipped", folder], capture_output=True, text=True).stdout
    faults = {}
    current = None
    for line in out.splitlines():
        m = re.match(r"Level(\d+): (.*)", line)
        if m:
            current = int(m.group(1)) - FIRST_TRY
            faults[current] = []
            body = m.group(2)
            if body.startswith("INVALID: "):
                faults[current].append(body[len("INVALID: "):])
        elif line.startswith("  also: ") and current is not None:
            faults[current].append(line[len("  also: "):])
    return [frames[k] for k, lines in faults.items() if not [x for x in lines if not IGNORED.search(x)]]


def pick(frames):
    step = min(f['step'] for f in frames)
    zs = sorted(f['z'] for f in frames if f['step'] == step)
    z = zs[len(zs) // 2]
    return next(f for f in frames if f['step'] == step and f['z'] == z)


def fit(levelcheck, number):
    design = ml.LEVELS[number]
    cols = max(ml.GRIDS[b][1] for b in design['boxes'])
    low, high = ml.BOX_SCALE, min(LARGEST_SCALE, WIDEST / (cols + 0.2))
    best = accepted(levelcheck, design, tries_for(design, low))
    if not best:
        return number, None
    top = accepted(levelcheck, design, tries_for(design, high))
    if top:
        return number, pick(top)
    while high - low > RESOLUTION:
        middle = (low + high) / 2
        ok = accepted(levelcheck, design, tries_for(design, middle))
        if ok:
            low, best = middle, ok
        else:
            high = middle
    return number, pick(best)


def main():
    levelcheck = os.path.abspath(sys.argv[1])
    numbers = [int(a) for a in sys.argv[2:]] or sorted(ml.LEVELS)
    frames = ml.load_frames()
    with concurrent.futures.ThreadPoolExecutor(max_workers=5) as pool:
        for number, frame in pool.map(lambda n: fit(levelcheck, n), numbers):
            if frame is None:
                print("Level%d: no framing passes the level check" % number)
                continue
            frames[number] = frame
            print("Level%d: scale %.2f, z %.2f, step %.1f" % (number, frame['scale'], frame['z'], frame['step']))
    with open(ml.FRAMES_FILE, "w") as f:
        json.dump({str(k): frames[k] for k in sorted(frames)}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
