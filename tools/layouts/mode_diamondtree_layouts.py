#!/usr/bin/env python3
"""Writes the card page of Diamonds Park, its tips layout and its
pictures (resources/Sprites/ModesDiamondtree.json), built on the shared mode card of
mode_layouts.py. The generated files are committed; run this again after changing it:

    python3 tools/layouts/mode_diamondtree_layouts.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mode_layouts import (BOARD, CELL, STEP, armature, board, dots, image, mode_card, node, outline, page,  # noqa: E402
                          stretch, text, tips_layout, write)
from make_round_layouts import ROOT  # noqa: E402

# --- Diamonds Park ---

GEM = 26          # a small diamond in a counter (and the flying one)
BIG_GEM = 38


def diam_counter(col):
    """The counter under column `col`: two diamond sockets, the count, and the merged diamond."""
    glow = armature(1.2, [{"path": "", "property": "scale", "keys": [[0, 0.9, 0.9], [0.6, 1.15, 1.15], [1.2, 0.9, 0.9]]}], 0)
    glow["animation"] = "newAnimation"
    burst = armature(0.68, [
        {"path": "", "property": "scale", "keys": [[0, 0.3, 0.3], [0.4, 1.3, 1.3], [0.68, 1.6, 1.6]]},
        {"path": "", "property": "alpha", "keys": [[0, 1], [0.4, 1], [0.68, 0]]},
    ])
    burst["animation"] = "newAnimation"
    x_one, x_two = -24, 2
    merged = (x_one + x_two) / 2
    return node("DiamGrowInfo_%d" % col, ((col - 2) * STEP, 0), (CELL, 34),
                components=[image("Modes/diamond_counter", sliced=True), {"type": "DiamGrowInfo"}], children=[
                    node("Socket_1", (x_one, 0), (GEM, GEM), components=[image("Modes/diamond_socket")]),
                    node("Socket_2", (x_two, 0), (GEM, GEM), components=[image("Modes/diamond_socket")]),
                    node("LightUI", (merged, 0), (70, 54), components=[image("Modes/diamond_light"), glow], active=False),
                    node("DiamIconSmall_1", (x_one, 0), (GEM, GEM), components=[image("Modes/diamond")], active=False),
                    node("DiamIconSmall_2", (x_two, 0), (GEM, GEM), components=[image("Modes/diamond")], active=False),
                    node("MegraParticl", (merged, 0), (60, 60), components=[image("Modes/diamond_burst"), burst],
                         active=False),
                    node("DiamIconBig", (merged, 0), (BIG_GEM, BIG_GEM), components=[image("Modes/diamond_big")],
                         active=False),
                    node("ProgessText", (25, 0), (28, 30), components=[text("0/2", 14), outline("#0B3A5ACC", 1)]),
                ])


def diamonds_park():
    ground = node("ModeGround", size=(BOARD, BOARD), components=[image("Modes/park_ground")])
    card = mode_card("LC_CardDiamondsPark", ground, None, "", "blue")
    for child in card["children"]:
        if child["name"] == "CardBottom":
            child["children"] = [diam_counter(col) for col in range(5)]
    card["children"].append(node("NormalDiamodIcon", (0, -14), (GEM, GEM), components=[image("Modes/diamond")],
                                 active=False))
    return page("DiamondsPark", card)


def gem(size, top, bottom, rim, sparkle):
    w = h = size
    layers = [
        {"shape": "path", "vertices": [[0.2, 0.16], [0.8, 0.16], [0.97, 0.38], [0.5, 0.94], [0.03, 0.38]],
         "fill": {"vertical": [top, bottom]}, "border": {"width": max(1, size // 20), "color": rim}},
        {"shape": "path", "vertices": [[0.03, 0.38], [0.97, 0.38], [0.5, 0.94]], "fill": "#0B5E8633"},
        {"shape": "path", "vertices": [[0.2, 0.16], [0.36, 0.38], [0.5, 0.16]], "fill": "#FFFFFF66"},
        {"shape": "path", "vertices": [[0.5, 0.16], [0.64, 0.38], [0.8, 0.16]], "fill": "#FFFFFF33"},
        {"shape": "path", "vertices": [[0.36, 0.38], [0.5, 0.94], [0.64, 0.38]], "fill": "#FFFFFF22"},
    ]
    if sparkle:
        layers.append({"shape": "star", "rect": [int(w * 0.62), int(h * 0.02), int(w * 0.34), int(h * 0.34)],
                       "points": 4, "inner": 0.25, "fill": "#FFFFFF"})
    return {"size": [w, h], "layers": layers}


def park_ground():
    trees = []
    for x, y, r in ((28, 40, 34), (340, 60, 40), (40, 330, 38), (330, 330, 32), (190, 24, 26)):
        trees += [{"shape": "circle", "rect": [x - r // 2, y - r // 2, r, r], "fill": "#2E8B3A66", "soft": 2},
                  {"shape": "circle", "rect": [x - r // 3, y - r // 2, r * 2 // 3, r * 2 // 3], "fill": "#7CD67A40"}]
    path = [{"shape": "path", "vertices": [[0.0, 0.56], [0.3, 0.5], [0.55, 0.58], [0.8, 0.46], [1.0, 0.5], [1.0, 0.58],
                                           [0.8, 0.54], [0.55, 0.66], [0.3, 0.58], [0.0, 0.64]], "fill": "#F3E2B466"},
            {"shape": "path", "vertices": [[0.46, 0.0], [0.54, 0.0], [0.5, 0.3], [0.56, 0.55], [0.48, 0.55], [0.43, 0.3]],
             "fill": "#F3E2B44D"}]
    flowers = dots("#FFE27A80", [[90, 120], [260, 140], [120, 250], [300, 240], [210, 300], [70, 200]], 8)
    flowers += dots("#FF9EC780", [[110, 130], [280, 150], [140, 262], [230, 312]], 7)
    return board({"vertical": ["#8EDC8A", "#2F8F4E"]}, "#D4F7C8", path + trees + flowers)


def diamonds_sprites():
    return {
        "Modes/park_ground": park_ground(),
        "Modes/diamond": gem(GEM, "#C9F6FF", "#2AA7D8", "#0B5E86", False),
        "Modes/diamond_big": gem(BIG_GEM, "#E3FBFF", "#1E88E5", "#0B3A8A", True),
        "Modes/diamond_socket": {"size": [GEM, GEM], "layers": [
            {"shape": "path", "vertices": [[0.2, 0.16], [0.8, 0.16], [0.97, 0.38], [0.5, 0.94], [0.03, 0.38]],
             "fill": "#0B2A4A66", "border": {"width": 1, "color": "#8FD8FF88"}}]},
        "Modes/diamond_counter": {"size": [80, 34], "slice": 14, "layers": [
            {"shape": "pill", "inset": 1, "fill": {"vertical": ["#2B5C8A", "#153456"]},
             "border": {"width": 2, "color": "#8FD8FF"}}]},
        "Modes/diamond_light": {"size": [70, 54], "layers": [
            {"shape": "circle", "inset": 2, "fill": {"radial": ["#FFFFFFCC", "#7FE0FF00"], "center": [0.5, 0.5], "radius": 0.5}},
            {"shape": "star", "inset": 4, "points": 8, "inner": 0.2, "fill": "#FFFFFF55"}]},
        "Modes/diamond_burst": {"size": [60, 60], "layers": [
            {"shape": "star", "inset": 2, "points": 10, "inner": 0.35, "fill": {"radial": ["#FFFFFF", "#7FE0FF00"],
                                                                                   "center": [0.5, 0.5], "radius": 0.5}},
            {"shape": "ring", "inset": 10, "thickness": 3, "fill": "#C9F6FFAA"}]},
    }


def sprites():
    s = {}
    s.update(diamonds_sprites())
    return {"sprites": s}


def main():
    write("Prefabs/CardPageBoard/CardPage_DiamondsPark", diamonds_park())
    write("Prefabs/StageTips/DiamondsParkTips", tips_layout("DiamondsPark"))
    with open(os.path.join(ROOT, "Sprites", "ModesDiamondtree.json"), "w", encoding="utf-8") as f:
        json.dump(sprites(), f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
