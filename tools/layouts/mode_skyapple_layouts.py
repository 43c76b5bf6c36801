#!/usr/bin/env python3
"""Writes the card pages of Fly To Sky and Golden Apple and their pictures
(resources/Sprites/ModesSkyapple.json). Both cards are the shared mode card made taller so that
the bottom strip holds the mode's piece (the balloon, the apple tree) beside its caption. The
generated files are committed; run this again after changing it:

    python3 tools/layouts/mode_skyapple_layouts.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from binding import bind, binder, write_json  # noqa: E402
from mode_layouts import (BOARD, STEP, armature, board, caption, image, lift_card, mode_card, node,  # noqa: E402
                          outline, page, stretch, text, write)
from make_round_layouts import ROOT  # noqa: E402

LIFT = 24                      # the card grows by 2 x LIFT, the bottom strip takes it
STRIP_Y = -248                 # centre of the taller bottom strip (card coordinates)
VIEW_Y = -14 + LIFT            # the views sit over the lifted cell board
ARROW = (56, STEP)             # one cell's arrow; merged arrows stack these heights


def bottom_caption(card, words, sprite, x):
    """The taller card's bottom strip with the mode's caption at x (the piece sits beside it)."""
    for child in card["children"]:
        if child["name"] == "CardBottom":
            child["rect"]["pos"] = [0, STRIP_Y]
            child["rect"]["size"] = [BOARD, 2 * LIFT + 36]
            child["children"] = [
                node("Caption", (x, 0), (250, 34), components=[image(sprite, sliced=True)],
                     children=[stretch("Text", [text(words, 19), outline("#00000066", 1)])])]


def tall_card(card_class, ground, view, words, caption_sprite, caption_x):
    card = mode_card(card_class, ground, view, "", "")
    lift_card(card, LIFT)
    bottom_caption(card, words, caption_sprite, caption_x)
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
    view = binder("FlyToSkyModeUICtrl_Base", "modes/flytosky")(node("FlyToSkyModeUI", (0, -14), (BOARD, BOARD),
        components=[{"type": "FlyToSkyModeUI"}], children=[
        bind("GameObject")(node("GrowArrowCellInfo", size=(BOARD, BOARD), children=[
            bind("GameObject", note="the arrow image template, hidden")(node("GrowArrow_Cell", size=ARROW,
                components=[image("Modes/sky_arrow", sliced=True)], active=False)),
            bind("GameObject", note="parent of the small arrows")(node("SmallCell", size=(BOARD, BOARD))),
            bind("GameObject", note="parent of the merged arrows, drawn over them")(node("BigCell", size=(BOARD,
                BOARD))),
        ])),
        bind("GameObject", note="images that stay hidden")(node("GrowArrowList", size=(BOARD, BOARD))),
        bind("GameObject")(node("BalloonArmature", (-150, strip), (72, 90), components=[stand], children=[
            node("Balloon", size=(64, 86), components=[image("Modes/sky_balloon")]),
        ])),
    ]))
    return page("FlyToSky", tall_card("LC_CardFlyToSky", ground, view, "FILL A COLUMN", "Modes/sky_caption", 40))


# --- Golden Apple ---

TREE_STAGES = 5
TREE = (92, 90)
TREE_X = 150


def golden_apple():
    ground = node("ModeGround", size=(BOARD, BOARD), components=[image("Modes/apple_ground")])
    strip = STRIP_Y - VIEW_Y
    fade = {"type": "Animation", "playAutomatically": False, "clips": [{
        "name": "FadeChange", "length": 1.0,
        "events": [{"time": 0.15, "function": "OpenStar", "argument": ""}],
        "tracks": [
            {"path": "End", "property": "active", "keys": [[0, 1]]},
            {"path": "End", "property": "alpha", "keys": [[0, 0], [0.6, 1]]},
            {"path": "End", "property": "scale", "keys": [[0, 0.9, 0.9], [0.35, 1.1, 1.1], [0.7, 1, 1]]},
            {"path": "Start", "property": "alpha", "keys": [[0, 1], [0.6, 0]]},
            {"path": "Star", "property": "active", "keys": [[0, 1], [0.98, 1], [1.0, 0]]},
        ]}]}
    stars = [node("Star%d" % i, (x, y), (18, 18), components=[image("Modes/apple_sparkle")])
             for i, (x, y) in enumerate([(-34, 22), (30, 34), (38, -2), (-26, -12), (4, 42)])]
    pour = armature(1.4, [
        {"path": "Can", "property": "rotation", "keys": [[0, 0], [0.3, -38], [1.1, -38], [1.4, 0]]},
        {"path": "Drops", "property": "active", "keys": [[0, 0], [0.3, 1], [1.1, 1], [1.15, 0]]},
        {"path": "Drops", "property": "position", "keys": [[0.3, 30, -8], [0.55, 32, -20], [0.56, 30, -8], [0.8, 32, -20],
                                                         [0.81, 30, -8], [1.1, 32, -20]]},
    ])
    view = binder("GoldenAppleModeUICtrl_Base", "modes/goldenapple")(node("GoldenAppleModeUI", (0, -14), (BOARD,
        BOARD), components=[{
        "type": "GoldenAppleModeUI", "MaxId": TREE_STAGES - 1,
        "growTreeOrder": ["Modes/apple_tree_%d" % i for i in range(TREE_STAGES)]}], children=[
        bind("GameObject")(node("GrowTree", (TREE_X, strip + 4), TREE, children=[
            bind("GameObject", note="the tree picture and its cross-fade")(stretch("FadeChangeAnim",
                [{"type": "FadeChangeAnim"}, fade], children=[
                stretch("Start", [image("Modes/apple_tree_0")]),
                stretch("End", [image("Modes/apple_tree_1")], active=False),
                stretch("Star", children=stars),
            ])),
        ])),
        bind("GameObject", note="parent of the flying kettles")(node("KettlePos", size=(BOARD, BOARD), children=[
            bind("Image", note="the kettle template, hidden")(node("KettleIcon", size=(60, 50),
                components=[image("Modes/apple_kettle")], active=False))])),
        bind("RectTransform", note="where the kettles fly to")(node("WateringTf", (TREE_X - 46, strip + 26), (60, 50),
            children=[
            bind("GameObject", note="the watering template, hidden")(node("WateringArmature", size=(60, 50),
                components=[pour], active=False, children=[
                node("Drops", (30, -8), (24, 24), components=[image("Modes/apple_drops")], active=False),
                node("Can", size=(48, 40), components=[image("Modes/apple_kettle")]),
            ])),
        ])),
    ]))
    return page("GoldenApple", tall_card("LC_CardGoldenApple", ground, view, "WATER THE TREE",
                                         "Modes/apple_caption", -70))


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
        "Modes/sky_caption": caption("#7FD3FF", "#2F80ED", "#D6F0FF"),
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


def tree(stage):
    """The apple tree's picture at a stage: a sprout, a sapling, a young tree, a leafy tree, and
    the tree with golden apples."""
    w, h = TREE
    layers = [{"shape": "circle", "rect": [10, 76, 72, 14], "fill": "#6B4423", "border": {"width": 1.5, "color": "#4A2A12"}}]
    if stage == 0:
        layers += [
            {"shape": "rect", "rect": [44, 58, 4, 20], "fill": "#3E8E41"},
            {"shape": "circle", "rect": [28, 50, 18, 10], "fill": "#7BD35A", "border": {"width": 1.5, "color": "#2E7D32"},
             "rotation": -20},
            {"shape": "circle", "rect": [46, 46, 18, 10], "fill": "#7BD35A", "border": {"width": 1.5, "color": "#2E7D32"},
             "rotation": 20}]
        return {"size": [w, h], "layers": layers}
    crown = [None, (26, 20, 40, 36), (16, 10, 60, 52), (6, 2, 80, 64), (4, 0, 84, 66)][stage]
    trunk_w = [0, 6, 9, 12, 12][stage]
    cx, cy, cw, ch = crown
    layers += [
        {"shape": "roundrect", "rect": [46 - trunk_w / 2, cy + ch * 0.6, trunk_w, 80 - (cy + ch * 0.6)], "radius": 2,
         "fill": {"horizontal": ["#8A5A2B", "#5E3A1A"]}},
        {"shape": "circle", "rect": [cx, cy, cw, ch], "fill": {"radial": ["#8EE07A", "#2E8B3A"], "center": [0.4, 0.35],
                                                             "radius": 0.7}, "border": {"width": 2, "color": "#1E5E28"}},
        {"shape": "circle", "rect": [cx + cw * 0.18, cy + ch * 0.14, cw * 0.3, ch * 0.24], "fill": "#FFFFFF30", "soft": 3}]
    apples = [(22, 26), (56, 20), (40, 42), (64, 44), (16, 46), (34, 12)]
    if stage == 3:
        layers += [{"shape": "circle", "rect": [x, y, 10, 10], "fill": "#E53935", "border": {"width": 1, "color": "#8A1010"}}
                   for x, y in apples[:3]]
    if stage == 4:
        layers.insert(0, {"shape": "circle", "rect": [0, 0, 92, 78], "fill": {"radial": ["#FFF3B0A0", "#FFF3B000"],
                                                                               "center": [0.5, 0.5], "radius": 0.5}})
        layers += [{"shape": "circle", "rect": [x, y, 13, 13], "fill": {"radial": ["#FFF6C2", "#E0A21E"], "center": [0.35, 0.3],
                                                                       "radius": 0.7}, "border": {"width": 1, "color": "#8A5A00"}}
                   for x, y in apples]
    return {"size": [w, h], "layers": layers}


def apple_sprites():
    s = {
        "Modes/apple_caption": caption("#A3E07A", "#3F8F2A", "#E0F7C8"),
        "Modes/apple_ground": board({"vertical": ["#B8E986", "#6DBB4A"]}, "#F4FFE0", [
            *[{"shape": "path", "vertices": [[x / 416, 0.06 + y / 416], [(x + 6) / 416, y / 416], [(x + 12) / 416, 0.06 + y / 416]],
               "fill": "#4E9A33"} for x, y in [(30, 40), (300, 70), (120, 180), (350, 250), (60, 330), (220, 360)]],
            *[{"shape": "circle", "rect": [x, y, 10, 10], "fill": c} for x, y, c in
              [(80, 90, "#FFFFFF"), (250, 130, "#FFE27A"), (330, 350, "#FFFFFF"), (160, 290, "#FF9FB2"), (40, 220, "#FFE27A")]]]),
        "Modes/apple_kettle": {"size": [60, 50], "layers": [
            {"shape": "ring", "rect": [14, 4, 26, 24], "thickness": 4, "fill": "#C27A12"},
            {"shape": "path", "vertices": [[0.7, 0.55], [0.98, 0.2], [1.0, 0.3], [0.78, 0.78]],
             "fill": {"vertical": ["#FFE27A", "#E0A21E"]}, "border": {"width": 1.5, "color": "#8A5A00"}},
            {"shape": "roundrect", "rect": [8, 16, 38, 30], "radius": 9, "fill": {"vertical": ["#FFE27A", "#E0A21E"]},
             "border": {"width": 2, "color": "#8A5A00"}},
            {"shape": "roundrect", "rect": [18, 12, 18, 6], "radius": 3, "fill": "#C27A12"},
            {"shape": "circle", "rect": [14, 20, 10, 8], "fill": "#FFFFFF80", "soft": 2}]},
        "Modes/apple_drops": {"size": [24, 24], "layers": [
            {"shape": "circle", "rect": [x, y, 6, 8], "fill": "#4FC3F7", "border": {"width": 1, "color": "#FFFFFF"}}
            for x, y in [(2, 2), (12, 6), (6, 14), (16, 16)]]},
        "Modes/apple_sparkle": {"size": [18, 18], "layers": [
            {"shape": "star", "inset": 1, "points": 4, "inner": 0.35, "fill": "#FFF6C2", "soft": 1}]},
    }
    for stage in range(TREE_STAGES):
        s["Modes/apple_tree_%d" % stage] = tree(stage)
    return s


def sprites():
    s = {}
    s.update(sky_sprites())
    s.update(apple_sprites())
    return {"sprites": s}


def main():
    write("Prefabs/CardPageBoard/CardPage_FlyToSky", fly_to_sky())
    write("Prefabs/CardPageBoard/CardPage_GoldenApple", golden_apple())
    write_json(os.path.join(ROOT, "Sprites", "ModesSkyapple.json"), sprites(), ensure_ascii=False)


if __name__ == "__main__":
    main()
