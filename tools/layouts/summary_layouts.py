#!/usr/bin/env python3
"""Writes the round summary's layouts: resources/Prefabs/UIPanel/SummaryPanel.json, the six
picture-puzzle cards resources/Prefabs/PuzzleCard_<pieces>.json and the award icon that flies
to its target (resources/Prefabs/FlyAwardIcon.json). The generated files are committed; run
this after a change:

    python3 tools/layouts/summary_layouts.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from binding import bind, binder, holder, write_json  # noqa: E402
from play_layouts import WHITE, button, image, label, node, outline, pop_in, shadow, stretch, text  # noqa: E402

PREFABS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "Prefabs")
GOLD = "#FFD84A"

# The puzzle card: the stage picture (16:9) and one cover per piece in a grid of columns x rows.
CARD_SIZE = (384, 216)
GRIDS = {6: (3, 2), 12: (4, 3), 24: (6, 4), 36: (9, 4), 48: (8, 6), 64: (8, 8)}


def puzzle_card(pieces):
    cols, rows = GRIDS[pieces]
    w, h = CARD_SIZE
    cw, ch = w / cols, h / rows
    covers = []
    for k in range(pieces):
        c, r = k % cols, k // cols
        x = -w / 2 + cw * (c + 0.5)
        y = h / 2 - ch * (r + 0.5)
        covers.append(node("Cover%d" % k, (round(x, 2), round(y, 2)), (round(cw + 1, 2), round(ch + 1, 2)),
                           comps=[image("Summary/puzzle_cover", sliced=True)]))
    # The picture must be the first image and the covers the next ones, in piece order.
    return node("PuzzleCard_%d" % pieces, (0, 0), CARD_SIZE, comps=[{"type": "PuzzleCard%d" % pieces}], children=[
        stretch("Bg", comps=[image("Dynamic/backgroundNew/bg_classic_meadow")]),
        stretch("Covers", children=covers),
        stretch("Frame", comps=[image("Summary/card_frame", sliced=True)]),
    ])


def reward_row(index, name, icon, y, doubler=None):
    """One reward row: icon (the reward's own picture, which its flying icons show too), amount,
    the parent of its flying icons and the doubling badge: the tile of the power-up that doubles
    the row, or a plain x2 where none does."""
    kids = []
    if icon:
        kids.append(node("Icon", (-150, 0), (64, 64), comps=[image(icon, preserveAspect=True)]))
    badge = (node("doubleImage", (170, 4), (66, 66), active=False, comps=[image(doubler, preserveAspect=True)],
                  rotation=12) if doubler else
             node("doubleImage", (170, 4), (86, 62), active=False, comps=[image("Summary/x2_badge")], rotation=12))
    kids += [
        bind("Text")(node("Num", (30, 0), (240, 56), comps=[text("0", 40, WHITE, align="MiddleLeft"),
            outline("#3A1452", 3),
                                                            shadow("#00000080", (2, -3))])),
        bind("GameObject")(node("FlyList", (-150, 0), (10, 10))),
        bind("GameObject")(badge),
    ]
    return holder("ItemReward_IC")(node(name, (0, y), (420, 76), comps=[image("Summary/row_bg", sliced=True)],
        children=kids))


def burst():
    # A gold flash that grows and fades once each time a copy is shown.
    anim = {"type": "Animator", "defaultState": "Burst", "states": [{"name": "Burst", "length": 0.7, "tracks": [
        {"path": "", "property": "scale", "keys": [[0, 0.3], [0.25, 1.2], [0.7, 1.6]]},
        {"path": "", "property": "alpha", "keys": [[0, 1], [0.3, 1], [0.7, 0]]}]}]}
    return bind("GameObject")(node("GroundExplosion", (0, 0), (300, 120), active=False,
                comps=[image("Summary/burst"), {"type": "CanvasGroup", "blocksRaycasts": False}, anim]))


def puzzles_area():
    return bind("GameObject")(node("Puzzles", (236, 34), (470, 400), children=[
        label("Caption", "PUZZLE", (0, 178), (300, 40), 30, GOLD),
        bind("GameObject")(node("Gradient", (0, -6), (520, 330), active=False, comps=[image("Common/glow",
            color="#FFE27ACC")])),
        node("PuzzleHolder", (0, -6), (CARD_SIZE[0] + 18, CARD_SIZE[1] + 18),
             comps=[image("Summary/card_tray", sliced=True)]),
        bind("GameObject")(node("PuzzleAddto", (0, -6), CARD_SIZE)),
        bind("GameObject")(node("CompleteIcon", (150, 80), (120, 120), active=False,
            comps=[image("Summary/complete_stamp")],
             rotation=-14)),
        node("ProcessBg", (0, 138), (150, 40), comps=[image("Summary/pill_dark", sliced=True)]),
        bind("Text")(label("PuzzleProcess", "0/6", (0, 138), (150, 40), 28)),
        bind("GameObject")(node("ChipsPuzzleIcon", (94, -150), (40, 40), comps=[image("Common/coin",
            preserveAspect=True)])),
        # The caption belongs to the step-1 award and hides with it.
        bind("Text")(node("PuzzleAwardValue", (176, -150), (120, 40), comps=[text("0", 30, GOLD, align="MiddleLeft"),
            outline()],
             children=[label("Caption", "Complete it to win", (-236, 0), (260, 34), 22, "#CFE0FF",
                             align="MiddleRight")])),
        bind("Text")(label("PuzzleAwardHint", "Hourly Bonus + 1", (0, -150), (320, 40), 28, GOLD)),
    ]))


def summary_panel():
    # Experience and chips show what the top bar shows them by (its level star, its chips coin),
    # where their icons fly; the power-ups' tiles are the doubling badges.
    rows = [reward_row(0, "ExpRow", "Common/star", 105, "Dynamic/Object/doublexp"),
            reward_row(1, "PuzzleRow", "Dynamic/Object/puzzles", 20),
            reward_row(2, "ChipsRow", "Common/coin", -65, "Dynamic/Object/doublepayout"),
            reward_row(3, "GooseFoodRow", "", -150)]
    award = node("Award", (-250, 0), (440, 360), children=[
        bind("GameObject")(node("Item", (0, 0), (440, 360), children=rows)),
    ])
    # The goose food icons stand where the fourth row's icon goes; one of them is shown.
    cell_icon = node("CellIcon", (-400, -150), (64, 64), children=[
        bind("GameObject")(node("SunIcon", (0, 0), (64, 64), active=False, comps=[image("Dynamic/Object/sun",
            preserveAspect=True)])),
        bind("GameObject")(node("GrassIcon", (0, 0), (64, 64), active=False, comps=[image("Dynamic/Object/grass",
            preserveAspect=True)])),
        bind("GameObject")(node("EggIcon", (0, 0), (64, 64), active=False, comps=[image("Dynamic/Object/egg",
            preserveAspect=True)])),
    ])
    bingo = node("BingoBox", (-250, 208), (300, 84), comps=[image("Summary/pill_dark", sliced=True)], children=[
        label("Caption", "BINGOS", (-52, 0), (160, 50), 30, "#CFE0FF"),
    ])
    buttons = bind("GameObject")(node("FunBtnGroup", (0, -252), (700, 96), active=False, children=[
        bind("Button")(button("LobbyBtn", "Common/btn_blue", "LOBBY", (-170, 0), (280, 88), font=34)),
        bind("Button")(button("ContinueBtn", "Common/btn_green", "CONTINUE", (170, 0), (280, 88), font=34)),
    ]))
    board = bind("GameObject")(node("Board", (0, -36), (1060, 600), comps=[image("Common/panel_bg", sliced=True,
        raycast=True)], children=[
        node("Title", (0, 292), (460, 90), comps=[image("Common/title_ribbon", sliced=True)],
             children=[stretch("Text", comps=[text("ROUND RESULTS", 38), outline("#6B1A3C", 3)])]),
        bingo,
        bind("Text")(node("BingoCount", (-190, 208), (120, 70), comps=[text("0", 54, GOLD), outline("#6B1A3C", 3)])),
        node("Divider", (0, 20), (4, 420), comps=[image("Common/white", color="#FFFFFF22")]),
        puzzles_area(),
        award,
        cell_icon,
        buttons,
        burst(),
    ]))
    return binder("SummaryPanelCtrl_Base", "screens/summary")(stretch("SummaryPanel", comps=[{"type": "SummaryPanel"},
        {"type": "CanvasGroup"}], children=[
        bind("Image")(stretch("Background", comps=[image("Dynamic/backgroundNew/bg_classic_meadow", raycast=True)])),
        stretch("Veil", comps=[image(color="#0A103077")]),
        bind("GameObject")(node("TopBarAddto", (0, -40), (1334, 80), anchor=(0.5, 1))),
        board,
    ]))


def fly_award_icon():
    return node("FlyAwardIcon", (0, 0), (60, 60), comps=[image("Dynamic/Object/chips", preserveAspect=True)])


def write(path, layout):
    write_json(path, layout)


def main():
    write(os.path.join(PREFABS, "UIPanel", "SummaryPanel.json"), summary_panel())
    for pieces in sorted(GRIDS):
        write(os.path.join(PREFABS, "PuzzleCard_%d.json" % pieces), puzzle_card(pieces))
    write(os.path.join(PREFABS, "FlyAwardIcon.json"), fly_award_icon())


if __name__ == "__main__":
    main()
