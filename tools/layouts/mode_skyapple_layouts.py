#!/usr/bin/env python3
"""Writes the card pages of Fly To Sky and Golden Apple and their pictures
(resources/Sprites/ModesSkyapple.json). Both cards are the shared mode card made taller so that
the bottom strip holds the mode's piece (the balloon, the apple tree) beside its caption. The
generated files are committed; run this again after changing it:

    python3 tools/layouts/mode_skyapple_layouts.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mode_layouts import (BOARD, STEP, armature, board, caption, image, lift_card, mode_card, node,  # noqa: E402
                          outline, page, stretch, text, write)
from make_round_layouts import ROOT  # noqa: E402

LIFT = 24                      # the card grows by 2 x LIFT, the bottom strip takes it
STRIP_Y = -248                 # centre of the taller bottom strip (card coordinates)
VIEW_Y = -14 + LIFT            # the views sit over the lifted cell board
ARROW = (56, STEP)             # one cell's arrow; merged arrows stack these heights


def bottom_caption(card, words, accent, x):
    """The taller card's bottom strip with the mode's caption at x (the piece sits beside it)."""
    for child in card["children"]:
        if child["name"] == "CardBottom":
            child["rect"]["pos"] = [0, STRIP_Y]
            child["rect"]["size"] = [BOARD, 2 * LIFT + 36]
            child["children"] = [
                node("Caption", (x, 0), (250, 34), components=[image("Modes/caption_" + accent, sliced=True)],
                     children=[stretch("Text", [text(words, 19), outline("#00000066", 1)])])]


def tall_card(card_class, ground, view, words, accent, caption_x):
    card = mode_card(card_class, ground, view, "", accent)
    lift_card(card, LIFT)
    bottom_caption(card, words, accent, caption_x)
    return card


# --- Fly To Sky ---

def fly_to_sky():
    ground = node("ModeGround", size=(BOARD, BOARD), components=[image("Modes/sky_ground")])
    stand = armature(2.0, [
        {"path": "Balloon", "property": "position", "keys": [[0, 0, 0], [1.0, 0, 6], [2.0, 0, 0]]},
        {"path": "Balloon", "property": "rotation", "keys": [[0, -3], [1.0, 3], [2.0, -3]]},
    ], play_times=0)
    stand["animations"][0]["name"] = "stand"
    fly = armature(1.6, [
        {"path": "Balloon", "property": "position",
         "keys": [[0, 0, 0], [0.4, 8, 50], [0.8, -8, 170], [1.2, 8, 360], [1.6, 0, 620]]},
        {"path": "Balloon", "property": "scale", "keys": [[0, 1, 1], [1.6, 1.35, 1.35]]},
        {"path": "Balloon", "property": "rotation", "keys": [[0, 0], [0.4, 4], [0.8, -4], [1.2, 3], [1.6, 0]]},
        {"path": "Balloon", "property": "alpha", "keys": [[0, 1], [1.25, 1], [1.6, 0]]},
    ])["animations"][0]
    fly["name"] = "fly"
    stand["animations"].append(fly)
    stand["animation"] = "stand"
    strip = STRIP_Y - VIEW_Y
    view = node("FlyToSkyModeUI", (0, -14), (BOARD, BOARD), components=[{"type": "FlyToSkyModeUI"}], children=[
        node("GrowArrowCellInfo", size=(BOARD, BOARD), children=[
            node("GrowArrow_Cell", size=ARROW, components=[image("Modes/sky_arrow", sliced=True)], active=False),
            node("SmallCell", size=(BOARD, BOARD)),
            node("BigCell", size=(BOARD, BOARD)),
        ]),
        node("GrowArrowList", size=(BOARD, BOARD)),
        node("BalloonArmature", (-150, strip), (72, 90), components=[stand], children=[
            node("Balloon", size=(64, 86), components=[image("Modes/sky_balloon")]),
        ]),
    ])
    return page("FlyToSky", tall_card("LC_CardFlyToSky", ground, view, "FILL A COLUMN", "sky", 40))


# --- Pictures ---

def cloud(x, y, w, colour="#FFFFFFC0"):
    h = w * 0.45
    return [
        {"shape": "circle", "rect": [x, y + h * 0.35, w * 0.55, h * 0.65], "fill": colour, "soft": 2},
        {"shape": "circle", "rect": [x + w * 0.25, y, w * 0.5, h * 0.9], "fill": colour, "soft": 2},
        {"shape": "circle", "rect": [x + w * 0.45, y + h * 0.3, w * 0.55, h * 0.7], "fill": colour, "soft": 2},
    ]


def sky_sprites():
    w, h = ARROW
    return {
        "Modes/caption_sky": caption("#7FD3FF", "#2F80ED", "#D6F0FF"),
        "Modes/sky_ground": board({"vertical": ["#6EC6FF", "#E3F6FF"]}, "#FFFFFF", [
            {"shape": "circle", "rect": [300, 24, 70, 70], "fill": {"radial": ["#FFF6C2", "#FFD36B00"], "center": [0.5, 0.5],
                                                                   "radius": 0.5}},
            {"shape": "circle", "rect": [318, 42, 34, 34], "fill": "#FFE27A"},
            *cloud(24, 40, 120), *cloud(210, 150, 150), *cloud(40, 270, 130), *cloud(250, 330, 110, "#FFFFFFA0")]),
        # A lane of the column with two chevrons on top; it stretches along the lane only (the
        # chevrons keep the top border, the rounded end the bottom one), so a merged arrow
        # covers the small ones of its rows.
        "Modes/sky_arrow": {"size": [w, h], "slice": [0, 14, 0, 42], "layers": [
            {"shape": "roundrect", "inset": 1, "radius": 16, "fill": {"horizontal": ["#FFD36B", "#F2994A"]},
             "border": {"width": 2.5, "color": "#FFFFFF"}},
            *[{"shape": "path", "vertices": [[12 / w, (y + 16) / h], [28 / w, y / h], [44 / w, (y + 16) / h],
                                             [44 / w, (y + 24) / h], [28 / w, (y + 8) / h], [12 / w, (y + 24) / h]],
               "fill": "#FFFFFF"} for y in (6, 18)]]},
        "Modes/sky_balloon": {"size": [64, 86], "layers": [
            {"shape": "rect", "rect": [19, 50, 2, 22], "fill": "#7A5220", "rotation": -12},
            {"shape": "rect", "rect": [43, 50, 2, 22], "fill": "#7A5220", "rotation": 12},
            {"shape": "path", "vertices": [[0.5, 0.02], [0.8, 0.08], [0.96, 0.3], [0.9, 0.5], [0.66, 0.68], [0.34, 0.68],
                                           [0.1, 0.5], [0.04, 0.3], [0.2, 0.08]],
             "fill": {"radial": ["#FF8A8A", "#C62828"], "center": [0.38, 0.3], "radius": 0.7},
             "border": {"width": 2, "color": "#7A1010"}},
            {"shape": "path", "vertices": [[0.5, 0.03], [0.62, 0.2], [0.6, 0.5], [0.54, 0.67], [0.46, 0.67], [0.4, 0.5],
                                           [0.38, 0.2]], "fill": "#FFF3E0"},
            {"shape": "circle", "rect": [14, 10, 10, 14], "fill": "#FFFFFF70", "soft": 2},
            {"shape": "roundrect", "rect": [21, 68, 22, 15], "radius": 3, "fill": {"vertical": ["#C98A4B", "#7A4820"]},
             "border": {"width": 2, "color": "#4A2A12"}},
            {"shape": "rect", "rect": [21, 72, 22, 2], "fill": "#4A2A12"}]},
    }


def sprites():
    s = {}
    s.update(sky_sprites())
    return {"sprites": s}


def main():
    write("Prefabs/CardPageBoard/CardPage_FlyToSky", fly_to_sky())
    with open(os.path.join(ROOT, "Sprites", "ModesSkyapple.json"), "w", encoding="utf-8") as f:
        json.dump(sprites(), f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
