#!/usr/bin/env python3
"""Writes the card pages of Diamonds Park and World Tree, the Diamonds Park tips layout and their
pictures (resources/Sprites/ModesDiamondtree.json), built on the shared mode card of
mode_layouts.py. The generated files are committed; run this again after changing it:

    python3 tools/layouts/mode_diamondtree_layouts.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from binding import bind, binder, write_json  # noqa: E402
from mode_layouts import (BOARD, CELL, GAP, STEP, armature, board, dots, image, mode_card, node, outline, page,  # noqa: E402
                          text, tips_layout, write)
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
    return binder("DiamGrowInfoCtrl_Base", "modes/diamondspark", base="Component")(node("DiamGrowInfo_%d" % col,
        ((col - 2) * STEP, 0), (CELL, 34),
                components=[image("Modes/diamond_counter", sliced=True), {"type": "DiamGrowInfo"}], children=[
                    node("Socket_1", (x_one, 0), (GEM, GEM), components=[image("Modes/diamond_socket")]),
                    node("Socket_2", (x_two, 0), (GEM, GEM), components=[image("Modes/diamond_socket")]),
                    bind("RectTransform", note="the glow of a full counter")(node("LightUI", (merged, 0), (70, 54),
                        components=[image("Modes/diamond_light"), glow], active=False)),
                    bind("RectTransform", note="first diamond; template of the flying one")(node("DiamIconSmall_1",
                        (x_one, 0), (GEM, GEM), components=[image("Modes/diamond")], active=False)),
                    bind("RectTransform", note="where the second diamond lands")(node("DiamIconSmall_2", (x_two, 0),
                        (GEM, GEM), components=[image("Modes/diamond")], active=False)),
                    bind("RectTransform", note="the merge effect")(node("MegraParticl", (merged, 0), (60, 60),
                        components=[image("Modes/diamond_burst"), burst],
                         active=False)),
                    bind("RectTransform", note="the merged diamond")(node("DiamIconBig", (merged, 0), (BIG_GEM,
                        BIG_GEM), components=[image("Modes/diamond_big")],
                         active=False)),
                    bind("Text", note="\"n/2\"")(node("ProgessText", (25, 0), (28, 30), components=[text("0/2", 14),
                        outline("#0B3A5ACC", 1)])),
                ]))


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


# --- World Tree ---

TREE_STAGES = 5
GRASS = 22


def stage_height(k):
    """Growth k covers the rows it has cleared: rows 4 - k .. 4."""
    return BOARD if k == TREE_STAGES - 1 else (k + 1) * STEP - GAP // 2


def world_tree():
    ground = node("ModeGround", size=(BOARD, BOARD), components=[image("Modes/tree_ground")])
    stages = []
    for k in range(TREE_STAGES):
        h = stage_height(k)
        stages.append(bind("RectTransform", note="the five grown stages")(node("Tree_%d" % (k + 2), (0,
            -BOARD / 2 + h / 2), (BOARD, h),
                           components=[image("Modes/tree_stage_%d" % k)], active=False)))
    sway = armature(1.6, [{"path": "", "property": "rotation", "keys": [[0, -7], [0.8, 7], [1.6, -7]]}], 0)
    sapling = bind("ArmatureComponent", note="the sapling")(node("TreeSmallArmature", (-182, -251), (48, 52),
        pivot=(0.5, 0),
                   components=[image("Modes/tree_sapling"), sway]))
    view = binder("WorldTreeModeUICtrl_Base", "modes/worldtree")(node("WorldTreeModeUI", size=(BOARD, BOARD),
        components=[{"type": "WorldTreeModeUI"}],
                children=stages + [sapling]))
    card = mode_card("LC_CardWorldTree", ground, None, "GROW THE WORLD TREE", "green")
    for child in card["children"]:
        if child["name"] == "AddCellBoardTo":
            child["children"].insert(2, view)
    return page("WorldTree", card)


def crown(cx, cy, r, fill):
    parts = [(cx, cy, r), (cx - 0.72 * r, cy + 0.28 * r, 0.7 * r), (cx + 0.72 * r, cy + 0.28 * r, 0.7 * r),
             (cx, cy - 0.55 * r, 0.66 * r)]
    layers = [{"shape": "circle", "rect": [round(x - q), round(y - q) + 4, round(2 * q), round(2 * q)], "fill": "#1E5E2855",
               "soft": 4} for x, y, q in parts]
    layers += [{"shape": "circle", "rect": [round(x - q), round(y - q), round(2 * q), round(2 * q)], "fill": fill,
                "border": {"width": 2, "color": "#1E6E2A"}} for x, y, q in parts]
    layers += [{"shape": "circle", "rect": [round(x - 0.5 * q), round(y - 0.7 * q), round(0.7 * q), round(0.45 * q)],
                "fill": "#FFFFFF2E", "soft": 3} for x, y, q in parts]
    return layers


def tree_stage(k):
    w, h = BOARD, stage_height(k)
    r = 0.3 * h + 6
    cx = w / 2
    cy = max(1.22 * r + 4, h - GRASS - 0.42 * h)
    trunk_w = 8 + 5 * k
    trunk_top = cy / h
    layers = [
        {"shape": "roundrect", "inset": 1, "radius": 18, "fill": {"vertical": ["#A8DCFF", "#E4F6FF"]},
         "border": {"width": 3, "color": "#D4F7C8"}},
        *dots("#FFFFFF99", [[40 + 60 * i, 14 + (i % 2) * 10] for i in range(k + 1)], 14 + 2 * k),
        {"shape": "path", "vertices": [[0.01, 1 - (GRASS + 6) / h], [0.3, 1 - (GRASS + 12) / h], [0.6, 1 - (GRASS + 4) / h],
                                       [0.99, 1 - (GRASS + 10) / h], [0.99, 0.97], [0.95, 0.995], [0.05, 0.995], [0.01, 0.97]],
         "fill": {"vertical": ["#7CD67A", "#2F8F4E"]}},
        {"shape": "path", "vertices": [[(cx - trunk_w) / w, 1 - (GRASS - 4) / h], [(cx + trunk_w) / w, 1 - (GRASS - 4) / h],
                                       [(cx + trunk_w * 0.55) / w, trunk_top], [(cx - trunk_w * 0.55) / w, trunk_top]],
         "fill": {"horizontal": ["#8A5A2B", "#5A3A1E"]}, "border": {"width": 2, "color": "#3A240E"}},
    ]
    if k >= 2:
        for side in (-1, 1):
            layers.append({"shape": "path", "vertices": [[(cx + side * trunk_w * 0.3) / w, (cy + 0.9 * r) / h],
                                                         [(cx + side * 1.2 * r) / w, (cy + 0.25 * r) / h],
                                                         [(cx + side * 1.1 * r) / w, (cy + 0.4 * r) / h],
                                                         [(cx + side * trunk_w * 0.3) / w, (cy + 1.15 * r) / h]],
                           "fill": "#6A4422"})
    leaves = {"radial": ["#9BEA7A", "#2E8B3A"], "center": [0.4, 0.3], "radius": 0.7} if k < 4 else \
        {"radial": ["#B8F58A", "#1F8A45"], "center": [0.4, 0.3], "radius": 0.7}
    layers += crown(cx, cy, r, leaves)
    if k >= 3:
        fruit = 10 + 3 * (k - 3)
        spots = [(-0.6, 0.2), (0.5, 0.35), (0.05, -0.3), (-0.25, 0.55), (0.75, -0.05), (-0.8, -0.15)][:3 + 3 * (k - 3)]
        layers += [{"shape": "circle", "rect": [round(cx + dx * r - fruit / 2), round(cy + dy * r - fruit / 2), fruit, fruit],
                    "fill": {"radial": ["#FFF3B0", "#F2A516"], "center": [0.35, 0.3], "radius": 0.7},
                    "border": {"width": 1, "color": "#8A5A00"}} for dx, dy in spots]
    if k == 4:
        layers += [{"shape": "star", "rect": [round(cx + dx * r), round(cy + dy * r), 22, 22], "points": 4, "inner": 0.25,
                    "fill": "#FFFFFFDD"} for dx, dy in ((-0.9, -0.6), (0.7, -0.8), (0.95, 0.4), (-0.4, -1.05))]
    return {"size": [w, h], "layers": layers}


def world_tree_sprites():
    s = {
        "Modes/tree_ground": board({"vertical": ["#A8DCFF", "#E4F6FF"]}, "#D4F7C8", [
            *dots("#FFFFFFAA", [[40, 40], [300, 70], [180, 30]], 30),
            {"shape": "path", "vertices": [[0.0, 0.9], [0.35, 0.86], [0.7, 0.92], [1.0, 0.88], [1.0, 1.0], [0.0, 1.0]],
             "fill": "#5FBF6A"}]),
        "Modes/tree_sapling": {"size": [48, 52], "layers": [
            {"shape": "circle", "rect": [8, 43, 32, 9], "fill": "#5A3A1E88", "soft": 2},
            {"shape": "path", "vertices": [[0.46, 0.9], [0.54, 0.9], [0.54, 0.35], [0.46, 0.35]], "fill": "#4E8B2F"},
            {"shape": "path", "vertices": [[0.5, 0.5], [0.12, 0.28], [0.08, 0.5], [0.3, 0.6]],
             "fill": {"vertical": ["#9BEA7A", "#2E8B3A"]}, "border": {"width": 1, "color": "#1E6E2A"}},
            {"shape": "path", "vertices": [[0.5, 0.38], [0.88, 0.12], [0.94, 0.36], [0.7, 0.48]],
             "fill": {"vertical": ["#9BEA7A", "#2E8B3A"]}, "border": {"width": 1, "color": "#1E6E2A"}},
            {"shape": "circle", "rect": [20, 10, 9, 9], "fill": "#B8F58A"}]},
    }
    for k in range(TREE_STAGES):
        s["Modes/tree_stage_%d" % k] = tree_stage(k)
    return s


def sprites():
    s = {}
    s.update(diamonds_sprites())
    s.update(world_tree_sprites())
    return {"sprites": s}


def main():
    write("Prefabs/CardPageBoard/CardPage_DiamondsPark", diamonds_park())
    write("Prefabs/StageTips/DiamondsParkTips", tips_layout("DiamondsPark"))
    write("Prefabs/CardPageBoard/CardPage_WorldTree", world_tree())
    write_json(os.path.join(ROOT, "Sprites", "ModesDiamondtree.json"), sprites(), ensure_ascii=False)


if __name__ == "__main__":
    main()
