#!/usr/bin/env python3
"""Writes the pictures of the eight power-up kinds, resources/Sprites/Powerups.json: one tile per
kind ("Dynamic/Object/<kind>", the name every screen shows a kind by), each in its own colour
with its own symbol and its own label, so that no two kinds look alike and none looks like the
chips balance's coin. The power-up bar, the shop, the draw panel (ingame_layouts.py draws its
cards from these tiles) and the summary's doubling badges all show the same tile. The generated
file is committed; run this after a change, then ingame_layouts.py:

    python3 tools/layouts/powerup_pictures.py
"""
import os
from binding import write_json

SPRITES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "Sprites")

# Power-up kinds in ObjectType order: the label on the tile, the name on the draw panel's card,
# the draw panel's tier, and the tile's colours (top, bottom, label band).
POWERUPS = [
    ("exp", "XP", "EXP", "common", ("#8EEBB4", "#1E9E55", "#0F5E31")),
    ("lightenonecell", "1 DAUB", "1 FREE DAUB", "rare", ("#8CCBFF", "#2479D6", "#124784")),
    ("chips", "CHIPS", "CHIPS", "common", ("#E7A8FF", "#9B34C7", "#581A75")),
    ("lightentwocell", "2 DAUBS", "2 FREE DAUBS", "super", ("#7FE6DA", "#138C80", "#0A5650")),
    ("doublexp", "2x XP", "DOUBLE XP", "rare", ("#B3B0FF", "#4340C9", "#25237A")),
    ("directbingo", "BINGO", "INSTANT BINGO", "super", ("#FF8FC0", "#D6306F", "#85143F")),
    ("doublepayout", "2x PAY", "DOUBLE PAYOUT", "super", ("#FFB27A", "#E0561F", "#8A2E0A")),
    ("numbermore", "+BALL", "EXTRA BALL", "rare", ("#FFE98A", "#D9A300", "#6E4F00")),
]

SIZE = 96
GOLD = {"vertical": ["#FFF08A", "#F5A623"]}
GOLD_RIM = "#B46F05"
BOLT = [[0.62, 0], [0.05, 0.58], [0.45, 0.58], [0.32, 1], [0.95, 0.38], [0.55, 0.38]]


def star(x, y, s):
    return {"shape": "star", "rect": [x, y, s, s], "fill": GOLD, "border": {"width": 2, "color": "#C7780F"}}


def bolt(x, y, w, h):
    return {"shape": "path", "rect": [x, y, w, h], "vertices": BOLT, "fill": {"vertical": ["#FFF6A8", "#FFC21F"]},
            "border": {"width": 2, "color": "#D98E0B"}}


def coin(x, y, s, mark=True):
    layers = [{"shape": "circle", "rect": [x, y, s, s], "fill": GOLD, "border": {"width": 2, "color": GOLD_RIM}}]
    if mark:
        layers.append({"shape": "text", "rect": [x, y + 1, s, s], "text": "$", "size": round(s * 0.55), "fill": "#C27B06"})
    return layers


def disc(x, y, w, h):
    """One chip of a stack, seen from the side."""
    return {"shape": "circle", "rect": [x, y, w, h], "fill": GOLD, "border": {"width": 2, "color": GOLD_RIM}}


# The symbol of each kind, in the tile's upper part (y 12 to 60).
SYMBOLS = {
    "exp": lambda: [star(26, 12, 44)],
    "doublexp": lambda: [star(12, 18, 38), star(44, 12, 40)],
    "lightenonecell": lambda: [bolt(33, 11, 30, 50)],
    "lightentwocell": lambda: [bolt(18, 13, 27, 46), bolt(50, 11, 27, 46)],
    "chips": lambda: [disc(24, 44, 48, 16), disc(24, 36, 48, 16), disc(24, 28, 48, 16), disc(24, 20, 48, 16),
                      {"shape": "text", "rect": [24, 19, 48, 18], "text": "$", "size": 13, "fill": "#C27B06"}],
    "doublepayout": lambda: coin(18, 14, 42) + [
        {"shape": "pill", "rect": [48, 34, 36, 24], "fill": "#FFFFFF", "border": {"width": 2, "color": "#8A2E0A"}},
        {"shape": "text", "rect": [48, 34, 36, 24], "text": "x2", "size": 17, "fill": "#C23D0F"}],
    "directbingo": lambda: [
        {"shape": "circle", "rect": [25, 12, 46, 46], "fill": "#FFFFFF", "border": {"width": 3, "color": "#FFD84A"}},
        {"shape": "text", "rect": [25, 13, 46, 46], "text": "B", "size": 32, "fill": "#D6306F"}],
    "numbermore": lambda: [
        {"shape": "circle", "rect": [25, 12, 46, 46], "fill": {"radial": ["#FFFFFF", "#E6EAF2"]},
         "border": {"width": 4, "color": "#FFD84A"}},
        {"shape": "text", "rect": [25, 11, 46, 46], "text": "+", "size": 36, "fill": "#D63A3A"}],
}


def tile(kind, label, colours):
    top, bottom, band = colours
    return {"size": [SIZE, SIZE], "layers": [
        {"shape": "roundrect", "inset": [7, 8, 7, 3], "radius": 20, "offset": [0, 3], "fill": "#00000059", "soft": 5},
        {"shape": "roundrect", "inset": [5, 4, 5, 6], "radius": 20, "fill": {"vertical": [top, bottom]},
         "border": {"width": 3, "color": "#FFFFFF"}},
        {"shape": "roundrect", "rect": [12, 9, 72, 20], "radius": 10, "fill": "#FFFFFF38"},
    ] + SYMBOLS[kind]() + [
        {"shape": "roundrect", "rect": [10, 62, 76, 23], "radius": 11, "fill": band + "E6"},
        {"shape": "text", "rect": [10, 62, 76, 23], "text": label, "size": 16 if len(label) <= 6 else 14, "bold": True,
         "fill": "#FFFFFF"},
    ]}


def main():
    sprites = {"Dynamic/Object/" + kind: tile(kind, label, colours) for kind, label, _, _, colours in POWERUPS}
    write_json(os.path.join(SPRITES, "Powerups.json"), {"sprites": sprites})


if __name__ == "__main__":
    main()
