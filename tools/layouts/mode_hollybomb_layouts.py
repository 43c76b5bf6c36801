#!/usr/bin/env python3
"""Writes the card pages of Hollywood and Bomb Mode and their pictures
(resources/Sprites/ModesHollybomb.json). Each page is the round core's card with the mode's card
class, the mode's ground under the cells and the mode's view over them (see mode_layouts.py).
The generated files are committed; run this again after changing it:

    python3 tools/layouts/mode_hollybomb_layouts.py
"""
import os

from binding import bind, binder, holder, write_json
from mode_layouts import (BOARD, CARD_H, CARD_W, CELL, ROOT, armature, board, caption, dots, image,  # noqa: E402
                          lift_card, mode_card, node, outline, page, stretch, text, write)

# --- Hollywood ---

DRESS_TYPE = ("Hair", "Glasses", "Jacket", "Purse", "Shoes", "Shorts")
LOOKS = 5
# The card is taller by 2 x this; the strip under the board holds the model, the lamps and the bar.
HOLLY_LIFT = 45
HOLLY_DROP = 20          # the taller card sits this much lower, clear of the ball tray
STRIP_W, STRIP_H = 416, 124
MODEL_W, MODEL_H = 90, 118
CELL_GARMENT = 64
GARMENT_BADGE = 32        # the garment in a cell's corner
LAMP = 40

# Colours of the five looks of each kind: (fill, dark rim).
LOOK_COLOURS = {
    "Hair": [("#F2C94C", "#9A7414"), ("#8D5524", "#4A2A10"), ("#2B2B2B", "#000000"), ("#D35400", "#7A2E00"),
             ("#FF7EB6", "#A8336A")],
    "default": [("#E91E63", "#880E3A"), ("#2F80ED", "#174A8C"), ("#F2C94C", "#8A6A10"), ("#27AE60", "#125E32"),
                ("#9B51E0", "#5A2590")],
}

# Where each garment is worn on the model: box [x, y, w, h] in the model's picture (y down).
BODY_BOX = {
    "Hair": (28, 1, 34, 28),
    "Glasses": (32, 13, 26, 10),
    "Jacket": (18, 33, 54, 39),
    "Shorts": (30, 66, 30, 22),
    "Shoes": (27, 102, 36, 14),
    "Purse": (64, 58, 20, 24),
}
# Drawing order on the model (later ones on top).
BODY_ORDER = ("Shorts", "Jacket", "Shoes", "Purse", "Hair", "Glasses")


def looks_of(kind):
    return LOOK_COLOURS.get(kind, LOOK_COLOURS["default"])


def garment_layers(kind, x, y, w, h, fill, dark):
    """The layers of one garment drawn into the box (x, y, w, h) of a picture."""
    rim = {"width": 2, "color": dark}
    if kind == "Hair":
        return [{"shape": "path", "rect": [x, y, w, h], "fill": fill, "border": rim, "vertices": [
            [0.04, 0.98], [0.04, 0.42], [0.18, 0.12], [0.5, 0.0], [0.82, 0.12], [0.96, 0.42], [0.96, 0.98],
            [0.8, 0.98], [0.78, 0.5], [0.6, 0.34], [0.4, 0.4], [0.22, 0.5], [0.2, 0.98]]},
            {"shape": "circle", "rect": [x + 0.28 * w, y + 0.1 * h, 0.22 * w, 0.12 * h], "fill": "#FFFFFF55"}]
    if kind == "Glasses":
        t = max(1.5, h * 0.2)
        return [{"shape": "roundrect", "rect": [x, y, 0.42 * w, h], "radius": h * 0.35, "fill": "#1B1B1B99"},
                {"shape": "roundrect", "rect": [x + 0.58 * w, y, 0.42 * w, h], "radius": h * 0.35, "fill": "#1B1B1B99"},
                {"shape": "roundrect", "rect": [x, y, 0.42 * w, h], "radius": h * 0.35,
                 "border": {"width": t, "color": fill}},
                {"shape": "roundrect", "rect": [x + 0.58 * w, y, 0.42 * w, h], "radius": h * 0.35,
                 "border": {"width": t, "color": fill}},
                {"shape": "rect", "rect": [x + 0.4 * w, y + 0.3 * h, 0.2 * w, t], "fill": fill},
                {"shape": "circle", "rect": [x + 0.08 * w, y + 0.2 * h, 0.1 * w, 0.3 * h], "fill": "#FFFFFF88"}]
    if kind == "Jacket":
        return [{"shape": "path", "rect": [x, y, w, h], "fill": fill, "border": rim, "vertices": [
            [0.2, 0.04], [0.4, 0.0], [0.5, 0.22], [0.6, 0.0], [0.8, 0.04], [1.0, 0.86], [0.86, 0.92], [0.78, 0.42],
            [0.78, 1.0], [0.22, 1.0], [0.22, 0.42], [0.14, 0.92], [0.0, 0.86]]},
            {"shape": "path", "rect": [x, y, w, h], "fill": "#FFFFFF", "vertices": [[0.41, 0.02], [0.59, 0.02], [0.5, 0.24]]},
            {"shape": "path", "rect": [x, y, w, h], "fill": dark, "vertices": [[0.4, 0.0], [0.5, 0.22], [0.47, 0.62],
                                                                               [0.36, 0.18]]},
            {"shape": "path", "rect": [x, y, w, h], "fill": dark, "vertices": [[0.6, 0.0], [0.64, 0.18], [0.53, 0.62],
                                                                               [0.5, 0.22]]},
            *[{"shape": "circle", "rect": [x + 0.47 * w, y + f * h, 0.07 * w, 0.07 * w], "fill": "#FFE27A"}
              for f in (0.66, 0.82)]]
    if kind == "Purse":
        return [{"shape": "ring", "rect": [x + 0.2 * w, y, 0.6 * w, 0.6 * h], "thickness": max(2, w * 0.08), "fill": dark},
                {"shape": "roundrect", "rect": [x, y + 0.32 * h, w, 0.68 * h], "radius": w * 0.18, "fill": fill,
                 "border": rim},
                {"shape": "path", "rect": [x, y + 0.32 * h, w, 0.68 * h], "fill": dark,
                 "vertices": [[0.04, 0.1], [0.96, 0.1], [0.5, 0.5]]},
                {"shape": "circle", "rect": [x + 0.42 * w, y + 0.6 * h, 0.16 * w, 0.16 * w], "fill": "#FFE27A"}]
    if kind == "Shoes":
        shoe = [[0.0, 0.25], [0.3, 0.2], [0.42, 0.55], [0.46, 0.9], [0.0, 0.9]]
        mirror = [[1.0 - vx, vy] for vx, vy in shoe]
        return [{"shape": "path", "rect": [x, y, w, h], "fill": fill, "border": rim, "vertices": shoe},
                {"shape": "path", "rect": [x, y, w, h], "fill": fill, "border": rim, "vertices": mirror},
                {"shape": "rect", "rect": [x, y + 0.78 * h, 0.46 * w, 0.16 * h], "fill": dark},
                {"shape": "rect", "rect": [x + 0.54 * w, y + 0.78 * h, 0.46 * w, 0.16 * h], "fill": dark}]
    if kind == "Shorts":
        return [{"shape": "path", "rect": [x, y, w, h], "fill": fill, "border": rim, "vertices": [
            [0.04, 0.0], [0.96, 0.0], [1.0, 1.0], [0.56, 1.0], [0.5, 0.42], [0.44, 1.0], [0.0, 1.0]]},
            {"shape": "rect", "rect": [x + 0.04 * w, y, 0.92 * w, 0.18 * h], "fill": dark}]
    raise ValueError(kind)


def cell_garment(kind, fill, dark):
    """A garment as a cell shows it and as it flies to the model: a pastel disc behind it."""
    z = CELL_GARMENT
    bw, bh = BODY_BOX[kind][2], BODY_BOX[kind][3]
    scale = min(44 / bw, 40 / bh)
    w, h = bw * scale, bh * scale
    return {"size": [z, z], "layers": [
        {"shape": "circle", "inset": 1, "fill": {"radial": ["#FFFFFF", "#FFE9F2"], "center": [0.5, 0.4], "radius": 0.6},
         "border": {"width": 2, "color": "#F2C94C"}},
        *garment_layers(kind, (z - w) / 2, (z - h) / 2, w, h, fill, dark)]}


def body_garment(kind, fill, dark):
    _, _, w, h = BODY_BOX[kind]
    return {"size": [w, h], "layers": garment_layers(kind, 0, 0, w, h, fill, dark)}


def model_picture():
    skin, rim = "#F3D9C4", {"width": 2, "color": "#B08A6E"}
    return {"size": [MODEL_W, MODEL_H], "layers": [
        {"shape": "circle", "rect": [20, 108, 50, 10], "fill": "#00000040", "soft": 3},
        {"shape": "roundrect", "rect": [33, 68, 10, 40], "radius": 4, "fill": skin, "border": rim},
        {"shape": "roundrect", "rect": [47, 68, 10, 40], "radius": 4, "fill": skin, "border": rim},
        {"shape": "roundrect", "rect": [19, 37, 9, 32], "radius": 4, "fill": skin, "border": rim},
        {"shape": "roundrect", "rect": [62, 37, 9, 32], "radius": 4, "fill": skin, "border": rim},
        {"shape": "roundrect", "rect": [28, 34, 34, 38], "radius": 9, "fill": skin, "border": rim},
        {"shape": "rect", "rect": [41, 28, 8, 8], "fill": skin},
        {"shape": "circle", "rect": [33, 5, 24, 26], "fill": skin, "border": rim},
        {"shape": "circle", "rect": [38, 14, 4, 4], "fill": "#3A2A1E"},
        {"shape": "circle", "rect": [48, 14, 4, 4], "fill": "#3A2A1E"},
        {"shape": "path", "vertices": [[0.46, 0.2], [0.54, 0.2], [0.5, 0.22]], "fill": "#C0392B",
         "border": {"width": 1.5, "color": "#C0392B"}},
    ]}


def lamp(kind, lit):
    fill, dark = looks_of(kind)[0]
    bw, bh = BODY_BOX[kind][2], BODY_BOX[kind][3]
    scale = min(24 / bw, 22 / bh)
    w, h = bw * scale, bh * scale
    if lit:
        disc = {"shape": "circle", "inset": 1, "fill": {"radial": ["#FFF7C2", "#F2B705"], "center": [0.5, 0.45],
                                                        "radius": 0.6}, "border": {"width": 2, "color": "#FFFFFF"}}
        glyph = garment_layers(kind, (LAMP - w) / 2, (LAMP - h) / 2, w, h, fill, dark)
        return {"size": [LAMP, LAMP], "layers": [disc, *glyph]}
    disc = {"shape": "circle", "inset": 1, "fill": "#3A1420", "border": {"width": 2, "color": "#8A5A3A"}}
    glyph = garment_layers(kind, (LAMP - w) / 2, (LAMP - h) / 2, w, h, "#7A5A62", "#4A2A32")
    return {"size": [LAMP, LAMP], "layers": [disc, *glyph]}


def hollywood_sprites():
    s = {
        "Modes/hollywood_ground": board({"vertical": ["#B3122E", "#5E0716"]}, "#F2C94C", [
            {"shape": "rect", "rect": [0, 0, 26, BOARD], "fill": "#F2C94C30"},
            {"shape": "rect", "rect": [BOARD - 26, 0, 26, BOARD], "fill": "#F2C94C30"},
            *[{"shape": "star", "rect": [x, y, 34, 34], "fill": "#F2C94C66"}
              for x, y in ((60, 50), (300, 90), (170, 200), (80, 320), (310, 330))]]),
        "Modes/hollywood_stage": {"size": [120, 60], "slice": 22, "layers": [
            {"shape": "roundrect", "inset": 1, "radius": 18, "fill": {"vertical": ["#7A0F24", "#3A0510"]},
             "border": {"width": 3, "color": "#F2C94C"}},
            *[{"shape": "rect", "rect": [14 + 12 * i, 6, 4, 48], "fill": "#FFFFFF0C"} for i in range(8)]]},
        "Modes/hollywood_spot": {"size": [110, 124], "layers": [
            {"shape": "path", "vertices": [[0.38, 0.0], [0.62, 0.0], [1.0, 0.96], [0.0, 0.96]],
             "fill": {"vertical": ["#FFF3B055", "#FFF3B010"]}},
            {"shape": "circle", "rect": [10, 108, 90, 14], "fill": "#FFF3B040", "soft": 4}]},
        "Modes/hollywood_model": model_picture(),
        "Modes/hollywood_bar_bg": {"size": [60, 28], "slice": 13, "layers": [
            {"shape": "pill", "inset": 1, "fill": "#1B0A10CC", "border": {"width": 2, "color": "#F2C94C"}}]},
        "Modes/hollywood_bar_fill": {"size": [268, 20], "layers": [
            {"shape": "pill", "inset": 0, "fill": {"horizontal": ["#FF8FB1", "#F2C94C"]}}]},
    }
    for kind in DRESS_TYPE:
        s["Modes/hollywood_lamp_off_" + kind.lower()] = lamp(kind, False)
        s["Modes/hollywood_lamp_on_" + kind.lower()] = lamp(kind, True)
        for look, (fill, dark) in enumerate(looks_of(kind), start=1):
            s["Modes/Hollywood/Cell/%s%d" % (kind, look)] = cell_garment(kind, fill, dark)
            s["Modes/Hollywood/Body/%s%d" % (kind, look)] = body_garment(kind, fill, dark)
    return s


def garment_names():
    return ["%s%d" % (kind, look) for kind in DRESS_TYPE for look in range(1, LOOKS + 1)]


def add_cell_garments(card):
    """Gives every cell a hidden "Garment" badge in its top right corner (shown on garment cells)."""
    for child in card["children"]:
        if child["name"] != "AddCellBoardTo":
            continue
        for holder in child["children"]:
            if holder["name"] != "CellBoardPostion":
                continue
            for cell in holder["children"]:
                garment = node("Garment", (CELL // 2 - GARMENT_BADGE // 2 - 1, CELL // 2 - GARMENT_BADGE // 2 - 1),
                               (GARMENT_BADGE, GARMENT_BADGE), active=False,
                               components=[image("Modes/Hollywood/Cell/Hair1")])
                cell["children"].append(garment)


def body_node(kind):
    x, y, w, h = BODY_BOX[kind]
    pos = (x + w / 2 - MODEL_W / 2, MODEL_H / 2 - (y + h / 2))
    return bind("Image")(node("Model" + kind, pos, (w, h), active=False,
        components=[image("Modes/Hollywood/Body/%s1" % kind)]))


def hollywood_lamp(kind, i):
    x = -66 + i * 46
    return bind("Toggle")(node(kind + "Toggle", (x, 22), (LAMP, LAMP), components=[
        image("Modes/hollywood_lamp_off_" + kind.lower()),
        {"type": "Toggle", "interactable": False, "graphic": "Light", "toggleTransition": "None", "disabledGrey": False,
         "transition": "None", "isOn": False},
    ], children=[stretch("Light", [image("Modes/hollywood_lamp_on_" + kind.lower())])]))


def hollywood():
    ground = node("ModeGround", size=(BOARD, BOARD), components=[image("Modes/hollywood_ground")])
    card = mode_card("LC_CardHollywood", ground, None, "", "hollywood")
    lift_card(card, HOLLY_LIFT)
    card["rect"]["pos"] = [card["rect"]["pos"][0], card["rect"]["pos"][1] - HOLLY_DROP]
    card["components"][1]["allCellSprites"] = ["Modes/Hollywood/Cell/" + n for n in garment_names()]
    card["components"][1]["allPlayerBodySprites"] = ["Modes/Hollywood/Body/" + n for n in garment_names()]
    add_cell_garments(card)

    strip_y = -(CARD_H // 2 + HOLLY_LIFT) + 6 + STRIP_H // 2
    player = bind("GameObject")(holder("PlayerItem_IC")(node("PlayerItem", (-148, 0), (MODEL_W, MODEL_H), children=[
        node("Spot", (0, 2), (110, 124), components=[image("Modes/hollywood_spot")]),
        bind("Image")(node("Model", size=(MODEL_W, MODEL_H), components=[image("Modes/hollywood_model")])),
        *[body_node(kind) for kind in BODY_ORDER]])))
    progress = node("ProgessItem", (0, strip_y), (STRIP_W, STRIP_H),
                    components=[image("Modes/hollywood_stage", sliced=True)], children=[
                        player,
                        node("Title", (50, 50), (276, 20), components=[text("DRESS THE STAR", 16, "#FFE27A"),
                                                                      outline("#3A0510CC", 1)]),
                        *[hollywood_lamp(kind, i) for i, kind in enumerate(DRESS_TYPE)],
                        node("BarBackground", (49, -30), (276, 28), components=[image("Modes/hollywood_bar_bg", sliced=True)],
                             children=[
                                 bind("Image", note="progress bar, drawn by its fill amount")(stretch("BarFill",
                                     [dict(image("Modes/hollywood_bar_fill"), imageType="Filled",
                                                          fillMethod="Horizontal", fillAmount=0)], inset=4)),
                                 bind("Text", note="\"n/6\"")(stretch("Text", [text("0/6", 18), outline("#3A0510CC",
                                     2)])),
                             ]),
                    ])
    view = binder("HollywoodModeUICtrl_Base", "modes/hollywood", base="Component",
                  doc="The six lamps are toggles whose handlers the card never wires: it switches the "
                      "lamps itself.")(node("HollywoodModeUI",
        size=(CARD_W, CARD_H + 2 * HOLLY_LIFT), components=[{"type": "HollywoodModeUI"}],
                children=[progress,
                          bind("Image", note="template of the flying garment, hidden")(node("DressItemImage",
                              size=(CELL_GARMENT, CELL_GARMENT), active=False,
                               components=[image("Modes/Hollywood/Cell/Hair1")]))]))
    children = card["children"]
    at = next(i for i, child in enumerate(children) if child["name"] == "AddCellBoardTo") + 1
    children.insert(at, view)
    return page("Hollywood", card)


# --- Bomb Mode ---

def bomb_mode():
    ground = node("ModeGround", size=(BOARD, BOARD), components=[image("Modes/bomb_ground")])
    blast = armature(1.4, [
        {"path": "Flare", "property": "scale", "keys": [[0, 0.2, 0.2], [0.35, 1.35, 1.35], [1.1, 1.6, 1.6]]},
        {"path": "Flare", "property": "alpha", "keys": [[0, 1], [0.6, 1], [1.15, 0]]},
        {"path": "Smoke", "property": "scale", "keys": [[0, 0.4, 0.4], [1.2, 1.3, 1.3]]},
        {"path": "Smoke", "property": "alpha", "keys": [[0, 0], [0.3, 0.9], [1.3, 0]]},
        {"path": "Scorch", "property": "alpha", "keys": [[0, 0], [1.1, 0], [1.35, 1]]},
    ])
    blast["animation"] = "newAnimation"
    explosion = node("Explosion", size=(CELL, CELL), components=[blast], children=[
        node("Scorch", size=(CELL - 6, CELL - 6), components=[image("Modes/bomb_scorch")]),
        node("Smoke", size=(CELL + 30, CELL + 30), components=[image("Modes/bomb_smoke")]),
        node("Flare", size=(CELL + 20, CELL + 20), components=[image("Modes/bomb_blast")]),
    ])
    view = binder("BombModeModeUICtrl_Base", "modes/bombmode")(node("BombModeModeUI", (0, -14), (BOARD, BOARD),
        components=[{"type": "BombModeModeUI"}], children=[
        bind("GameObject", note="parent of the bomb pictures")(node("BombIconTf", size=(BOARD, BOARD))),
        bind("Image", note="template of the bomb picture")(node("BombIcon", size=(70, 70),
            components=[image("Modes/bomb_icon")], active=False)),
        bind("GameObject", note="template of one explosion; its first child plays it")(node("BombAnimTf", size=(CELL,
            CELL), active=False, children=[explosion])),
    ]))
    return page("BombMode", mode_card("LC_CardBombMode", ground, view, "CLEAR THE BOARD", "bombmode"))


def bomb_sprites():
    return {
        "Modes/caption_bombmode": caption("#FFB366", "#D35400", "#FFE0C2"),
        "Modes/bomb_ground": board({"radial": ["#4A4F5A", "#1C1F26"], "center": [0.5, 0.5], "radius": 0.75}, "#F2994A", [
            *[{"shape": "path", "vertices": v, "fill": "#F2994A40"} for v in (
                [[0.1, 0.2], [0.3, 0.28], [0.26, 0.3], [0.08, 0.23]],
                [[0.6, 0.7], [0.9, 0.62], [0.88, 0.66], [0.62, 0.73]],
                [[0.5, 0.1], [0.56, 0.42], [0.53, 0.43], [0.47, 0.12]])],
            *dots("#FFFFFF10", [[60, 300], [300, 60], [200, 200], [340, 320]], 40)]),
        "Modes/bomb_icon": {"size": [70, 70], "layers": [
            {"shape": "circle", "rect": [10, 58, 46, 10], "fill": "#00000050", "soft": 3},
            {"shape": "circle", "rect": [6, 16, 52, 52], "fill": {"radial": ["#6B7280", "#111318"], "center": [0.35, 0.3],
                                                                 "radius": 0.7}, "border": {"width": 2, "color": "#000000"}},
            {"shape": "rect", "rect": [36, 10, 14, 12], "fill": "#4B5563", "rotation": 40,
             "border": {"width": 1.5, "color": "#111318"}},
            {"shape": "path", "vertices": [[0.68, 0.16], [0.76, 0.06], [0.84, 0.1], [0.9, 0.02]], "fill": "#C8A26B",
             "border": {"width": 2, "color": "#C8A26B"}},
            {"shape": "star", "rect": [54, 0, 16, 16], "fill": {"radial": ["#FFF3B0", "#FF6B2C"]}, "points": 6},
            {"shape": "circle", "rect": [18, 26, 12, 9], "fill": "#FFFFFF55"}]},
        "Modes/bomb_blast": {"size": [110, 110], "layers": [
            {"shape": "star", "inset": 2, "points": 10, "inner": 0.55,
             "fill": {"radial": ["#FFF3B0", "#FF6B2C"], "center": [0.5, 0.5], "radius": 0.5}},
            {"shape": "star", "inset": 26, "points": 8, "inner": 0.5, "fill": "#FFFFFFCC"}]},
        "Modes/bomb_smoke": {"size": [110, 110], "layers": [
            {"shape": "circle", "rect": [x, y, 46, 46], "fill": "#9CA3AF80", "soft": 8}
            for x, y in ((10, 30), (54, 24), (32, 54), (30, 6), (58, 56))]},
        "Modes/bomb_scorch": {"size": [CELL, CELL], "layers": [
            {"shape": "circle", "inset": 6, "fill": {"radial": ["#1B1B1BAA", "#1B1B1B00"], "center": [0.5, 0.5],
                                                     "radius": 0.5}},
            *dots("#F2994A55", [[22, 30], [48, 22], [40, 50]], 6)]},
    }


def main():
    write("Prefabs/CardPageBoard/CardPage_Hollywood", hollywood())
    write("Prefabs/CardPageBoard/CardPage_BombMode", bomb_mode())
    s = hollywood_sprites()
    s.update(bomb_sprites())
    write_json(os.path.join(ROOT, "Sprites", "ModesHollybomb.json"), {"sprites": s}, ensure_ascii=False)


if __name__ == "__main__":
    main()
