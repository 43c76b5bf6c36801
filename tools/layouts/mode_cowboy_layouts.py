#!/usr/bin/env python3
"""Writes the West Cowboy card page and tips panel, the Niagara Fall tips panel and the stones
that fall behind its rounds, and their pictures (resources/Sprites/ModesCowboy.json). The West
Cowboy card is the round core's card on a desert ground, made taller so that the strip under the
board holds the cowboy, his lasso rig and the corral the caught cells are carried to. The
generated files are committed; run this again after changing it:

    python3 tools/layouts/mode_cowboy_layouts.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from binding import bind, binder, write_json  # noqa: E402
from mode_layouts import BOARD, armature, board, dots, lift_card, mode_card, page, tips_layout  # noqa: E402
from make_round_layouts import ROOT, image, node, outline, text, write  # noqa: E402

LIFT = 24                  # the card grows by 2 x LIFT: the strip under the board
STRIP_H = 84
BOY_W, BOY_H = 92, 104     # the pictures' box
BOY_SIZE = (80, 90)        # the cowboy's node
BOY_X = -150               # the cowboy's place in the strip
CORRAL_X = 146             # the corral: where caught cells are carried
HAND = (22, 6)             # the throwing hand, from the cowboy's centre
ROPE_DROP = 8              # the rope starts this far below the hand's pivot
LOOP = 44


def cowboy_view():
    twirl = armature(1.0, [
        {"path": "Loop", "property": "position",
         "keys": [[0, 18, 44], [0.25, 26, 47], [0.5, 34, 44], [0.75, 26, 41], [1.0, 18, 44]]},
        {"path": "Loop", "property": "scale", "keys": [[0, 1, 1], [0.25, 0.8, 1], [0.5, 1, 1], [0.75, 0.8, 1],
                                                      [1.0, 1, 1]]},
    ], play_times=0)
    twirl["animations"][0]["name"] = "ani2"
    cowboy = node("CowBoy", (BOY_X, 0), BOY_SIZE, components=[image("Modes/cowboy_idle"), twirl], children=[
        node("Loop", (18, 44), (LOOP, 18), components=[image("Modes/cowboy_loop_top")]),
    ])
    rope = bind("RectTransform", note="its width is the rope's length")(node("Rope", (0, -ROPE_DROP), (LOOP, 18),
        pivot=(0, 0.5),
                components=[dict(image("Modes/cowboy_rope", sliced=True))], children=[
                    bind("RectTransform")(node("RopeTopPoint", (0, 0), (4, 4), anchor=((1, 0.5), (1, 0.5)))),
                    bind("GameObject", note="a caught cell hangs here")(node("LassoFace_X", (0, 0), (4, 4), anchor=((1,
                        0.5), (1, 0.5)), scale=0.7)),
                ]))
    arm = bind("RectTransform", note="its pivot is the centre of every angle")(node("Arm", HAND, (20, 20),
        components=[image("Modes/cowboy_hand")], children=[
        node("LassoaLL", size=(10, 10), children=[
            rope,
            bind("RectTransform", note="the flying loop")(node("LassoFace", (LOOP, -ROPE_DROP), (LOOP, LOOP),
                components=[image("Modes/cowboy_lasso")])),
        ]),
    ]))
    arm["rotation"] = 40
    rig = binder("CowBoyLassoaInfoCtrl_Base", "modes/westcowboy")(node("CowBoyLassoaInfo", (BOY_X, 0), BOY_SIZE,
        components=[{"type": "CowBoyLassoaInfo"}],
               active=False, children=[
                   bind("GameObject", note="the throwing cowboy; bound means the rig is bound")(node("Boy",
                       size=BOY_SIZE, components=[image("Modes/cowboy_throw")])),
                   bind("RectTransform")(node("AimBuff", size=(10, 10))),
                   bind("RectTransform", note="read only by DebugRota")(node("JudgeAngle", (60, 0), (10, 10))),
                   bind("RectTransform", note="where a caught cell is carried to")(node("CellStayAim",
                       (CORRAL_X - BOY_X, 8), (10, 10))),
                   arm,
               ]))
    corral = node("Corral", (CORRAL_X, 8), (110, 70), components=[image("Modes/cowboy_corral")])
    sign = node("ProgessSign", (CORRAL_X, -28), (96, 34), components=[image("Modes/cowboy_sign", sliced=True)], children=[
        node("Icon", (-28, 0), (28, 28), components=[image("Modes/cowboy_lasso")]),
        node("BingoProgess", (12, 0), (60, 30), components=[text("0/5", 22, "#FFF3D6"), outline("#3A2410CC", 2)]),
    ])
    return node("CardBottom", (0, -14 - BOARD // 2 - STRIP_H // 2 - 4 + LIFT), (BOARD, STRIP_H),
                components=[image("Modes/cowboy_strip")], children=[
                    corral,
                    cowboy,
                    rig,
                    node("LassoBackPos", (BOY_X + 22, 8), (10, 10)),
                    node("LassoBack", size=(88, 88), components=[image("Modes/cowboy_lasso_back")], active=False),
                    node("LassoFace", size=(LOOP, LOOP), components=[image("Modes/cowboy_lasso")], active=False),
                    sign,
                ])


def west_cowboy():
    ground = node("ModeGround", size=(BOARD, BOARD), components=[image("Modes/cowboy_ground")])
    card = mode_card("LC_CardCowBoy", ground, None, "", "gold")
    lift_card(card, LIFT)
    children = card["children"]
    for i, child in enumerate(children):
        if child["name"] == "CardBottom":
            children[i] = cowboy_view()
    return page("WestCowboy", card)


# --- Niagara Fall: the falling stones ---

STONE = 54
# Each path falls from just above the screen to just below it: down the left margin, down the
# gap between two cards and beside a single card.
STONE_PATHS = [((-600, 400), (-575, -420)), ((10, 400), (-15, -420)), ((405, 400), (355, -420))]


def niagara_background():
    stones = [bind("GameObject")(node("Stone%d" % i, (0, 470), (STONE, STONE),
        components=[image("Modes/niagara_stone_%d" % i)], active=False))
              for i in (1, 2, 3)]
    paths = [bind("GameObject", note="each path: its node's first and second child")(node("path_%d" % (i + 1),
        size=(10, 10), children=[
        node("Start", start, (10, 10)), node("End", end, (10, 10))])) for i, (start, end) in enumerate(STONE_PATHS)]
    return binder("BackAnimInfoCtrl_Base", "modes/niagarafall")({
        "name": "NiagaraFall", "rect": {"size": [1334, 750]}, "components": [{"type": "NiagaraBackAnimInfo"}],
        "children": [bind("GameObject")(node("StonePush", size=(1334, 750), children=[
            *stones, node("Path", size=(1334, 750), children=paths)]))]})


def stone(shade, rim, shape):
    return {"size": [STONE, STONE], "layers": [
        {"shape": "path", "vertices": shape, "fill": {"vertical": shade}, "border": {"width": 2, "color": rim}},
        {"shape": "circle", "rect": [14, 12, 12, 8], "fill": "#FFFFFF50", "soft": 2},
        {"shape": "circle", "rect": [30, 30, 6, 6], "fill": "#00000030"}]}


# --- Pictures ---

SKIN = "#F2C29B"
SHIRT = {"vertical": ["#E2574C", "#A8322A"]}
LEATHER = "#8B5A2B"
ROPE = {"vertical": ["#E8C488", "#9A6A32"]}


def frac(points, w=BOY_W, h=BOY_H):
    return [[round(x / w, 4), round(y / h, 4)] for x, y in points]


def cowboy(arm_up):
    layers = [
        {"shape": "circle", "rect": [16, 94, 60, 10], "fill": "#00000040", "soft": 3},
        {"shape": "rect", "rect": [34, 70, 11, 24], "fill": "#35588F"},
        {"shape": "rect", "rect": [47, 70, 11, 24], "fill": "#35588F"},
        {"shape": "roundrect", "rect": [29, 88, 17, 10], "radius": 3, "fill": "#5A3A1E"},
        {"shape": "roundrect", "rect": [46, 88, 17, 10], "radius": 3, "fill": "#5A3A1E"},
        {"shape": "roundrect", "rect": [20, 44, 11, 26], "radius": 5, "fill": SHIRT, "border": {"width": 1, "color": "#6A1E18"}},
        {"shape": "circle", "rect": [19, 66, 12, 12], "fill": SKIN, "border": {"width": 1, "color": "#8A5A3A"}},
        {"shape": "roundrect", "rect": [28, 40, 36, 34], "radius": 8, "fill": SHIRT, "border": {"width": 2, "color": "#6A1E18"}},
        {"shape": "path", "vertices": frac([[28, 46], [40, 44], [42, 72], [30, 72]]), "fill": LEATHER},
        {"shape": "path", "vertices": frac([[64, 46], [52, 44], [50, 72], [62, 72]]), "fill": LEATHER},
        {"shape": "rect", "rect": [28, 68, 36, 5], "fill": "#3A2410"},
        {"shape": "rect", "rect": [42, 67, 8, 7], "fill": "#FFD36B", "border": {"width": 1, "color": "#8A5A00"}},
    ]
    if arm_up:
        layers += [
            {"shape": "path", "vertices": frac([[58, 46], [66, 44], [80, 18], [73, 15]]), "fill": SHIRT,
             "border": {"width": 1, "color": "#6A1E18"}},
            {"shape": "circle", "rect": [70, 8, 12, 12], "fill": SKIN, "border": {"width": 1, "color": "#8A5A3A"}},
        ]
    else:
        layers.append({"shape": "roundrect", "rect": [58, 42, 14, 14], "radius": 6, "fill": SHIRT,
                       "border": {"width": 1, "color": "#6A1E18"}})
    layers += [
        {"shape": "path", "vertices": frac([[36, 38], [56, 38], [46, 48]]), "fill": "#D93A3A"},
        {"shape": "circle", "rect": [32, 14, 28, 28], "fill": SKIN, "border": {"width": 2, "color": "#8A5A3A"}},
        {"shape": "circle", "rect": [39, 24, 4, 5], "fill": "#1B1B1B"},
        {"shape": "circle", "rect": [49, 24, 4, 5], "fill": "#1B1B1B"},
        {"shape": "path", "vertices": frac([[38, 33], [46, 31], [54, 33], [50, 36], [46, 34], [42, 36]]), "fill": "#6A4020"},
        {"shape": "roundrect", "rect": [35, 0, 22, 16], "radius": 6, "fill": {"vertical": ["#A0692F", "#6E4420"]}},
        {"shape": "rect", "rect": [35, 10, 22, 3], "fill": "#3A2410"},
        {"shape": "pill", "rect": [20, 13, 52, 7], "fill": {"vertical": ["#B07838", "#7A4A22"]},
         "border": {"width": 1, "color": "#4A2A12"}},
    ]
    return {"size": [BOY_W, BOY_H], "layers": layers}


def lasso(size, thickness):
    return {"size": [size, size], "layers": [
        {"shape": "ring", "inset": 1, "thickness": thickness + 2, "fill": "#5A3A1A"},
        {"shape": "ring", "inset": 2, "thickness": thickness, "fill": {"vertical": ["#F0D098", "#B07A3A"]}},
        {"shape": "circle", "rect": [0, size // 2 - 6, 12, 12], "fill": "#C99A5A", "border": {"width": 2, "color": "#5A3A1A"}},
    ]}


def sprites():
    cactus = [
        {"shape": "roundrect", "rect": [330, 250, 16, 70], "radius": 8, "fill": "#5E9E4A40"},
        {"shape": "roundrect", "rect": [314, 270, 12, 30], "radius": 6, "fill": "#5E9E4A40"},
        {"shape": "roundrect", "rect": [350, 262, 12, 26], "radius": 6, "fill": "#5E9E4A40"},
    ]
    s = {
        "Modes/cowboy_ground": board({"vertical": ["#F8D99A", "#D98E4A"]}, "#FFE7BE", [
            {"shape": "circle", "rect": [40, 30, 70, 70], "fill": "#FFF3C480", "soft": 8},
            {"shape": "path", "vertices": [[0, 0.66], [0.3, 0.58], [0.6, 0.68], [1, 0.6], [1, 1], [0, 1]], "fill": "#C9783A50"},
            {"shape": "path", "vertices": [[0, 0.82], [0.4, 0.76], [0.75, 0.84], [1, 0.8], [1, 1], [0, 1]], "fill": "#A8602E50"},
            *cactus,
            *dots("#FFFFFF30", [[90, 170], [260, 120], [200, 320]], 10)]),
        "Modes/cowboy_strip": {"size": [BOARD, STRIP_H], "layers": [
            {"shape": "roundrect", "inset": 1, "radius": 18, "fill": {"vertical": ["#F3C98A", "#C98A4E"]},
             "border": {"width": 3, "color": "#FFE7BE"}},
            {"shape": "rect", "rect": [8, 78, BOARD - 16, 3], "fill": "#A8683A80"},
            *dots("#A8683A60", [[60, 92], [180, 86], [250, 96], [330, 90]], 6)]},
        "Modes/cowboy_idle": cowboy(True),
        "Modes/cowboy_throw": cowboy(False),
        "Modes/cowboy_hand": {"size": [20, 20], "layers": [
            {"shape": "circle", "inset": 2, "fill": SKIN, "border": {"width": 2, "color": "#8A5A3A"}}]},
        "Modes/cowboy_rope": {"size": [LOOP, 18], "slice": [3, 0, 3, 0], "layers": [
            {"shape": "roundrect", "rect": [0, 6, LOOP, 6], "radius": 3, "fill": ROPE,
             "border": {"width": 1, "color": "#5A3A1A"}}]},
        "Modes/cowboy_loop_top": {"size": [LOOP, 18], "layers": [
            {"shape": "ring", "inset": 1, "thickness": 4, "fill": "#5A3A1A"},
            {"shape": "ring", "inset": 2, "thickness": 2, "fill": "#E8C488"}]},
        "Modes/cowboy_lasso": lasso(LOOP, 4),
        "Modes/cowboy_lasso_back": lasso(88, 6),
        "Modes/cowboy_corral": {"size": [120, 76], "layers": [
            {"shape": "circle", "rect": [4, 62, 112, 12], "fill": "#00000030", "soft": 3},
            *[{"shape": "roundrect", "rect": [6 + 34 * i, 10, 10, 58], "radius": 3, "fill": {"vertical": ["#B07838", "#6E4420"]},
               "border": {"width": 1, "color": "#3A2410"}} for i in range(4)],
            {"shape": "roundrect", "rect": [0, 20, 120, 9], "radius": 3, "fill": {"vertical": ["#C98A4E", "#8B5A2B"]},
             "border": {"width": 1, "color": "#3A2410"}},
            {"shape": "roundrect", "rect": [0, 42, 120, 9], "radius": 3, "fill": {"vertical": ["#C98A4E", "#8B5A2B"]},
             "border": {"width": 1, "color": "#3A2410"}}]},
        "Modes/cowboy_sign": {"size": [96, 34], "slice": 12, "layers": [
            {"shape": "roundrect", "inset": 1, "radius": 10, "fill": {"vertical": ["#9A6232", "#5E3A1A"]},
             "border": {"width": 2, "color": "#FFD9A0"}}]},
        "Modes/niagara_stone_1": stone(["#B8C2CC", "#6B7785"], "#3F4852",
                                       [[0.1, 0.6], [0.2, 0.22], [0.55, 0.08], [0.9, 0.3], [0.88, 0.72], [0.5, 0.92]]),
        "Modes/niagara_stone_2": stone(["#A9A08E", "#6A604E"], "#3E3628",
                                       [[0.08, 0.45], [0.35, 0.12], [0.75, 0.18], [0.94, 0.55], [0.6, 0.9], [0.2, 0.82]]),
        "Modes/niagara_stone_3": stone(["#8FA3A8", "#4F6268"], "#2E3C40",
                                       [[0.2, 0.3], [0.5, 0.1], [0.82, 0.3], [0.86, 0.66], [0.52, 0.9], [0.14, 0.7]]),
    }
    return {"sprites": s}


def main():
    write("Prefabs/CardPageBoard/CardPage_WestCowboy", west_cowboy())
    write("Prefabs/StageTips/WestCowboyTips", tips_layout("WestCowboy"))
    write("Prefabs/StageTips/NiagaraFallTips", tips_layout("NiagaraFall"))
    write("Prefabs/ModeBackground/NiagaraFall", niagara_background())
    write_json(os.path.join(ROOT, "Sprites", "ModesCowboy.json"), sprites(), ensure_ascii=False)


if __name__ == "__main__":
    main()
