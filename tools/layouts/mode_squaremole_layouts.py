#!/usr/bin/env python3
"""Writes the card pages of Square Bomb and Whac-a-Mole and their pictures
(resources/Sprites/ModesSquaremole.json), built on the shared mode card of mode_layouts.py. The
generated files are committed; run this again after changing it:

    python3 tools/layouts/mode_squaremole_layouts.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from binding import bind, binder, write_json  # noqa: E402
from mode_layouts import (BOARD, CELL, PIECE, ROOT, board, caption, dots, image, mode_card, node,  # noqa: E402
                          outline, page, stretch, text, write)

# --- Square Bomb ---

METER_W = 300
LAUNCHER = 46


def square_bomb():
    ground = node("ModeGround", size=(BOARD, BOARD), components=[image("Modes/squarebomb_ground")])
    blast = {"type": "ArmatureComponent", "animations": [{"name": "newAnimation", "duration": 0.9, "playTimes": 1, "tracks": [
        {"path": "", "property": "scale", "keys": [[0, 0.2, 0.2], [0.25, 1.25, 1.25], [0.6, 1.1, 1.1], [0.9, 1.4, 1.4]]},
        {"path": "", "property": "rotation", "keys": [[0, 0], [0.9, 40]]},
        {"path": "", "property": "alpha", "keys": [[0, 1], [0.55, 1], [0.9, 0]]},
        {"path": "Smoke", "property": "scale", "keys": [[0, 0.3, 0.3], [0.9, 1.3, 1.3]]},
        {"path": "Smoke", "property": "alpha", "keys": [[0, 0.9], [0.5, 0.8], [0.9, 0]]},
    ]}]}
    launch = {"type": "ArmatureComponent", "animations": [{"name": "newAnimation", "duration": 0.5, "playTimes": 1, "tracks": [
        # Recoil, the bomb leaves the mortar upwards, a new one rises from below.
        {"path": "", "property": "position", "keys": [[0, 0, 0], [0.08, 0, -6], [0.3, 0, 60], [0.31, 0, -50], [0.5, 0, 0]]},
    ]}]}
    meter = node("ProgessBG", (28, -232), (METER_W, 26), components=[image("Modes/squarebomb_meter_bg", sliced=True)],
                 children=[
                     bind("Image", note="the meter (a filled image)")(stretch("ProgessInfo",
                         [dict(image("Modes/squarebomb_meter_fill"), imageType="Filled",
                                                  fillMethod="Horizontal", fillAmount=0)], inset=4)),
                     *[node("Tick%d" % i, (-METER_W / 2 + METER_W * i / 3, 0), (4, 20),
                            components=[image("Modes/squarebomb_meter_tick")]) for i in (1, 2)],
                 ])
    launcher = [
        node("Mortar", (-160, -236), (LAUNCHER + 6, 30), components=[image("Modes/squarebomb_mortar")]),
        node("FiringBombMask", (-160, -226), (LAUNCHER, LAUNCHER), components=[{"type": "RectMask2D"}], children=[
            bind("RectTransform", note="the launcher (an armature)")(node("FiringBombArmature", size=(LAUNCHER - 8,
                LAUNCHER - 8), components=[image("Modes/squarebomb_bomb"), launch])),
        ]),
        node("MortarRim", (-160, -243), (LAUNCHER + 10, 16), components=[image("Modes/squarebomb_mortar_rim")]),
    ]
    view = binder("SquareBombModeUICtrl_Base", "modes/squarebomb")(node("SquareBombModeUI", (0, -14), (BOARD, BOARD),
        components=[{"type": "SquareBombModeUI"}], children=[
        bind("RectTransform", note="parent of the gunsights")(node("GunsightTf", size=(BOARD, BOARD), children=[
            bind("Image", note="template of a gunsight")(node("GunsightImage", size=(CELL + 6, CELL + 6),
                components=[image("Modes/squarebomb_gunsight")], active=False))])),
        bind("RectTransform", note="template of a blast (an armature)")(node("BombArmature", size=(CELL + 40,
            CELL + 40), components=[image("Modes/squarebomb_blast"), blast], active=False,
             children=[node("Smoke", size=(CELL + 20, CELL + 20), components=[image("Modes/squarebomb_smoke")])])),
        meter,
        *launcher,
    ]))
    return page("SquareBomb", mode_card("LC_CardSquareBomb", ground, view, "", "orange"))


def square_bomb_sprites():
    grid = [{"shape": "rect", "rect": [6 + 84 * i - 2, 8, 2, BOARD - 16], "fill": "#FFB34714"} for i in range(1, 5)]
    grid += [{"shape": "rect", "rect": [8, 6 + 84 * i - 2, BOARD - 16, 2], "fill": "#FFB34714"} for i in range(1, 5)]
    return {
        "Modes/squarebomb_ground": board({"radial": ["#4A3A32", "#1C1512"], "center": [0.5, 0.45], "radius": 0.8}, "#FFB347",
                                         grid + dots("#FF7A1A22", [[60, 70], [300, 90], [110, 290], [320, 320], [200, 190]], 40)),
        "Modes/squarebomb_gunsight": {"size": [CELL + 6, CELL + 6], "layers": [
            {"shape": "ring", "inset": 8, "thickness": 4, "fill": "#FF3B30"},
            {"shape": "ring", "inset": 26, "thickness": 2, "fill": "#FF3B30CC"},
            {"shape": "rect", "rect": [41, 0, 4, 24], "fill": "#FF3B30"},
            {"shape": "rect", "rect": [41, 62, 4, 24], "fill": "#FF3B30"},
            {"shape": "rect", "rect": [0, 41, 24, 4], "fill": "#FF3B30"},
            {"shape": "rect", "rect": [62, 41, 24, 4], "fill": "#FF3B30"},
            {"shape": "circle", "rect": [39, 39, 8, 8], "fill": "#FFFFFF"}]},
        "Modes/squarebomb_blast": {"size": [CELL + 40, CELL + 40], "layers": [
            {"shape": "star", "inset": 2, "points": 12, "inner": 0.55, "fill": {"radial": ["#FFF3B0", "#FF5A1F"], "center": [0.5, 0.5],
                                                                                 "radius": 0.5}, "soft": 2},
            {"shape": "star", "inset": 26, "points": 8, "inner": 0.5, "fill": "#FFFFFFDD", "soft": 2}]},
        "Modes/squarebomb_smoke": {"size": [CELL + 20, CELL + 20], "layers": [
            {"shape": "circle", "rect": [6, 30, 44, 44], "fill": "#5A504A88", "soft": 8},
            {"shape": "circle", "rect": [48, 24, 46, 46], "fill": "#5A504A88", "soft": 8},
            {"shape": "circle", "rect": [28, 6, 44, 44], "fill": "#6A605A88", "soft": 8}]},
        "Modes/squarebomb_bomb": {"size": [LAUNCHER - 8, LAUNCHER - 8], "layers": [
            {"shape": "circle", "rect": [3, 9, 30, 28], "fill": {"radial": ["#6B6B6B", "#111111"], "center": [0.35, 0.3], "radius": 0.7},
             "border": {"width": 1.5, "color": "#000000"}},
            {"shape": "roundrect", "rect": [14, 5, 10, 7], "radius": 2, "fill": "#8A8A8A"},
            {"shape": "rect", "rect": [18, 0, 2, 6], "fill": "#C28A3A"},
            {"shape": "star", "rect": [20, -2, 12, 12], "points": 6, "inner": 0.4, "fill": "#FFD36B"},
            {"shape": "circle", "rect": [9, 14, 7, 5], "fill": "#FFFFFF70"}]},
        "Modes/squarebomb_mortar": {"size": [LAUNCHER + 6, 30], "layers": [
            {"shape": "path", "vertices": [[0.1, 0.0], [0.9, 0.0], [0.8, 1.0], [0.2, 1.0]],
             "fill": {"horizontal": ["#3A4048", "#8A96A6"]}, "border": {"width": 2, "color": "#1E2228"}}]},
        "Modes/squarebomb_mortar_rim": {"size": [LAUNCHER + 10, 16], "layers": [
            {"shape": "roundrect", "inset": 1, "radius": 5, "fill": {"vertical": ["#C9D2DE", "#5A6470"]},
             "border": {"width": 2, "color": "#1E2228"}}]},
        "Modes/squarebomb_meter_bg": {"size": [60, 26], "slice": 12, "layers": [
            {"shape": "pill", "inset": 1, "fill": "#2A1A12DD", "border": {"width": 2, "color": "#FFB347"}}]},
        "Modes/squarebomb_meter_fill": {"size": [METER_W - 8, 18], "layers": [
            {"shape": "pill", "inset": 0, "fill": {"horizontal": ["#FFD36B", "#FF3B30"]}}]},
        "Modes/squarebomb_meter_tick": {"size": [4, 20], "layers": [{"shape": "rect", "inset": 0, "fill": "#FFFFFFAA"}]},
    }


# --- Whac-a-Mole ---

MOLE = 70


def whaca_mole():
    ground = node("ModeGround", size=(BOARD, BOARD), components=[image("Modes/mole_ground")])
    mole = {"type": "ArmatureComponent", "animations": [
        {"name": "newAnimation", "duration": 0.5, "playTimes": 1, "tracks": [
            {"path": "", "property": "position", "keys": [[0, 0, -78], [0.3, 0, 8], [0.4, 0, -2], [0.5, 0, 0]]},
            {"path": "", "property": "scale", "keys": [[0, 0.9, 1.1], [0.3, 1.05, 0.95], [0.5, 1, 1]]}]},
        {"name": "backwards", "duration": 0.4, "playTimes": 1, "tracks": [
            {"path": "", "property": "position", "keys": [[0, 0, 0], [0.1, 0, 6], [0.4, 0, -78]]}]},
    ]}
    swing = {"type": "Animation", "playAutomatically": False, "clips": [{"name": "Hit", "length": 0.8, "tracks": [
        {"path": "", "property": "rotation", "keys": [[0, 0], [0.25, 35], [0.45, -55], [0.6, -45], [0.8, 0]]},
        {"path": "Bonk", "property": "active", "keys": [[0, 0], [0.44, 0], [0.45, 1], [0.75, 1], [0.76, 0]]}]}]}
    view = binder("WhacaMoleModeUICtrl_Base", "modes/whacamole")(node("WhacaMoleModeUI", (0, -14), (BOARD, BOARD),
        components=[{"type": "WhacaMoleModeUI"}], children=[
        bind("RectTransform", note="parent of the holes")(node("ItemParent", size=(BOARD, BOARD))),
        bind("RectTransform", note="template of a hole")(node("HoleIcon", size=(CELL, CELL),
            components=[image("Modes/mole_hole")], active=False)),
        bind("RectTransform", note="the mole's holder, moved from cell to cell")(node("MoleFadeTf", size=(CELL, CELL),
            components=[{"type": "RectMask2D"}], active=False, children=[
            bind("RectTransform", note="the mole (an armature)")(node("MoleFadeAnim", size=(MOLE, MOLE),
                components=[image("Modes/mole"), mole]))])),
        bind("RectTransform", note="the hammer (with its own clip)")(node("Hammer", size=(96, 96),
            components=[image("Modes/mole_hammer"), swing], active=False, children=[
            node("Bonk", (-34, -30), (56, 56), components=[image("Modes/mole_bonk")], active=False)])),
    ]))
    return page("WhacaMole", mode_card("LC_CardWhacaMole", ground, view, "FIND THE HAMMER", "mole"))


def whaca_mole_sprites():
    tufts = [{"shape": "path", "vertices": [[x / BOARD, (y + 14) / BOARD], [(x + 5) / BOARD, y / BOARD],
                                            [(x + 8) / BOARD, (y + 14) / BOARD], [(x + 12) / BOARD, (y + 2) / BOARD],
                                            [(x + 15) / BOARD, (y + 14) / BOARD]], "fill": "#2E7D32AA"}
             for x, y in ((30, 40), (200, 24), (340, 90), (80, 180), (260, 200), (30, 320), (180, 350), (330, 300))]
    return {
        "Modes/mole_ground": board({"radial": ["#9CCC65", "#4E8A2A"], "center": [0.5, 0.45], "radius": 0.8}, "#DCEDC8",
                                   dots("#7A5A3A30", [[60, 120], [300, 60], [140, 280], [320, 330], [210, 170]], 36) + tufts),
        "Modes/mole_hole": {"size": [CELL, CELL], "layers": [
            {"shape": "circle", "rect": [6, 44, 68, 30], "fill": "#8D6E4A", "soft": 2},
            {"shape": "circle", "rect": [12, 48, 56, 22], "fill": {"radial": ["#120A04", "#3E2A18"], "center": [0.5, 0.4],
                                                                  "radius": 0.6}},
            *dots("#6D4C2E", [[4, 52], [64, 50], [30, 68], [50, 70]], 8)]},
        "Modes/mole": {"size": [MOLE, MOLE], "layers": [
            {"shape": "roundrect", "rect": [10, 8, 50, 62], "radius": 24, "fill": {"vertical": ["#A1795A", "#6D4C3A"]},
             "border": {"width": 2, "color": "#3E2A1E"}},
            {"shape": "circle", "rect": [20, 30, 30, 26], "fill": "#D7B89A"},
            {"shape": "circle", "rect": [22, 18, 9, 10], "fill": "#FFFFFF"},
            {"shape": "circle", "rect": [39, 18, 9, 10], "fill": "#FFFFFF"},
            {"shape": "circle", "rect": [25, 21, 5, 6], "fill": "#1B1B1B"},
            {"shape": "circle", "rect": [41, 21, 5, 6], "fill": "#1B1B1B"},
            {"shape": "circle", "rect": [29, 30, 12, 9], "fill": "#F48FB1", "border": {"width": 1, "color": "#AD1457"}},
            {"shape": "rect", "rect": [31, 41, 4, 6], "fill": "#FFFFFF"},
            {"shape": "rect", "rect": [36, 41, 4, 6], "fill": "#FFFFFF"},
            {"shape": "circle", "rect": [4, 46, 16, 12], "fill": "#D7B89A", "border": {"width": 1, "color": "#3E2A1E"}},
            {"shape": "circle", "rect": [50, 46, 16, 12], "fill": "#D7B89A", "border": {"width": 1, "color": "#3E2A1E"}}]},
        "Modes/mole_hammer": {"size": [96, 96], "layers": [
            {"shape": "roundrect", "rect": [42, 30, 12, 62], "radius": 5, "fill": {"horizontal": ["#C68A4A", "#8D5A2A"]},
             "border": {"width": 2, "color": "#4E2E12"}, "rotation": -30},
            {"shape": "roundrect", "rect": [14, 8, 60, 32], "radius": 8, "fill": {"vertical": ["#FF6B6B", "#C62828"]},
             "border": {"width": 3, "color": "#6A0F0F"}, "rotation": -30},
            {"shape": "roundrect", "rect": [20, 14, 14, 20], "radius": 4, "fill": "#FFFFFF55", "rotation": -30}]},
        "Modes/mole_bonk": {"size": [56, 56], "layers": [
            {"shape": "star", "inset": 2, "points": 8, "inner": 0.5, "fill": {"radial": ["#FFFDE7", "#FFD54F"], "center": [0.5, 0.5],
                                                                              "radius": 0.5}, "border": {"width": 2, "color": "#F57F17"}}]},
        "Modes/caption_mole": caption("#A1795A", "#5D4030", "#E8D5C0"),
    }


def sprites():
    s = {}
    s.update(square_bomb_sprites())
    s.update(whaca_mole_sprites())
    return {"sprites": s}


def main():
    write("Prefabs/CardPageBoard/CardPage_SquareBomb", square_bomb())
    write("Prefabs/CardPageBoard/CardPage_WhacaMole", whaca_mole())
    write_json(os.path.join(ROOT, "Sprites", "ModesSquaremole.json"), sprites(), ensure_ascii=False)


if __name__ == "__main__":
    main()
