#!/usr/bin/env python3
"""Writes the bet screen's layouts and pictures: resources/Prefabs/UIPanel/BetPanel.json (the bet
screen), resources/Prefabs/BetTopBar.json (its bar while no lobby top bar is registered),
resources/Prefabs/StageTips/StageTipsBase.json and ClassicTips.json (the tips panels) and
resources/Sprites/Bet.json (arrows, card-count choices, play and tips buttons, food slots, the
classic pattern pictures). The generated files are committed; run this after a change:

    python3 tools/layouts/bet_layouts.py
"""
import os

from binding import bind, binder, holder, write_json
from columns import COLUMN_COLOURS, COLUMN_INK
from play_layouts import WHITE, node, stretch, image, text, outline, shadow, label, button, pop_in

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")
GOLD = "#FFD84A"
CREAM = "#FFE9A8"


def fade_open_close(open_len=0.25, close_len=0.5):
    """Open: a quick fade in; Close: a fade out over the panel manager's closing wait."""
    return {"type": "Animator", "defaultState": "Open", "states": [
        {"name": "Open", "length": open_len, "tracks": [{"path": "", "property": "alpha", "keys": [[0, 0], [open_len, 1]]}]},
        {"name": "Close", "length": close_len, "tracks": [
            {"path": "", "property": "alpha", "keys": [[0, 1], [close_len * 0.8, 0]]}]}]}


def pop_open_close():
    return {"type": "Animator", "defaultState": "Open", "states": [
        {"name": "Open", "length": 0.25, "tracks": [{"path": "", "property": "scale", "keys": [[0, 0.6], [0.17, 1.06], [0.25, 1]]}]},
        {"name": "Close", "length": 0.5, "tracks": [
            {"path": "", "property": "scale", "keys": [[0, 1], [0.12, 1.06], [0.35, 0.2]]},
            {"path": "", "property": "active", "keys": [[0, 1], [0.35, 0]]}]}]}


# ---------------------------------------------------------------- pictures

def sprites():
    s = {}
    s["Bet/arrow_left"] = {"size": [96, 96], "layers": [
        {"shape": "circle", "inset": 6, "offset": [0, 3], "fill": "#00000059", "soft": 5},
        {"shape": "circle", "inset": 4, "fill": {"vertical": ["#FFD36B", "#F08A12"]}, "border": {"width": 3, "color": "#FFF0B8"}},
        {"shape": "triangle", "rect": [24, 26, 40, 44], "rotation": -90, "fill": "#FFFFFF"},
        {"shape": "circle", "rect": [22, 12, 34, 16], "rotation": -20, "fill": "#FFFFFF59", "soft": 4}]}
    s["Bet/arrow_right"] = {"size": [96, 96], "layers": [
        {"shape": "circle", "inset": 6, "offset": [0, 3], "fill": "#00000059", "soft": 5},
        {"shape": "circle", "inset": 4, "fill": {"vertical": ["#FFD36B", "#F08A12"]}, "border": {"width": 3, "color": "#FFF0B8"}},
        {"shape": "triangle", "rect": [32, 26, 40, 44], "rotation": 90, "fill": "#FFFFFF"},
        {"shape": "circle", "rect": [22, 12, 34, 16], "rotation": -20, "fill": "#FFFFFF59", "soft": 4}]}
    s["Bet/amount_bg"] = {"size": [200, 84], "slice": [40, 40, 40, 40], "layers": [
        {"shape": "pill", "inset": [2, 2, 2, 2], "fill": "#1A1F5A"},
        {"shape": "pill", "inset": [5, 5, 5, 5], "fill": {"vertical": ["#141A4A", "#27307A"]}, "border": {"width": 2, "color": "#7C8CF0"}}]}
    s["Bet/section_bg"] = {"size": [120, 120], "slice": 36, "layers": [
        {"shape": "roundrect", "inset": 2, "radius": 28, "fill": "#1B2270B3", "border": {"width": 2, "color": "#8A9BFF80"}}]}
    s["Bet/choice_bg"] = {"size": [160, 160], "slice": 40, "layers": [
        {"shape": "roundrect", "inset": [6, 8, 6, 2], "radius": 26, "fill": "#00000059", "soft": 5, "offset": [0, 3]},
        {"shape": "roundrect", "inset": [4, 4, 4, 8], "radius": 24, "fill": {"vertical": ["#FFFFFF", "#D8E2FF"]},
         "border": {"width": 3, "color": "#9FB2FF"}}]}
    s["Bet/choice_glow"] = {"size": [160, 160], "slice": 44, "layers": [
        {"shape": "roundrect", "inset": 0, "radius": 30, "border": {"width": 8, "color": "#FFD84A80"}, "soft": 4},
        {"shape": "roundrect", "inset": 5, "radius": 26, "border": {"width": 5, "color": "#FFD84A"}}]}
    s["Bet/tick"] = {"size": [64, 64], "layers": [
        {"shape": "circle", "inset": 4, "offset": [0, 2], "fill": "#00000059", "soft": 4},
        {"shape": "circle", "inset": 3, "fill": {"vertical": ["#7BEA9E", "#1E9E51"]}, "border": {"width": 3, "color": "#FFFFFF"}},
        {"shape": "path", "rect": [16, 18, 34, 28], "vertices": [[0, 0.5], [0.18, 0.3], [0.4, 0.62], [0.85, 0], [1, 0.2], [0.4, 1]],
         "fill": "#FFFFFF"}]}
    s["Bet/lock"] = {"size": [64, 72], "layers": [
        {"shape": "ring", "rect": [16, 4, 32, 40], "thickness": 7, "fill": "#C9D2E8"},
        {"shape": "roundrect", "rect": [8, 30, 48, 38], "radius": 8, "fill": {"vertical": ["#FFD36B", "#D9860F"]}},
        {"shape": "circle", "rect": [27, 42, 10, 10], "fill": "#5A2D00"}]}
    # The card-count pictures: that many small cards, fanned.
    for n, placements in ((1, [(0, 0, 0)]), (2, [(-16, 0, -8), (16, 0, 8)]),
                          (4, [(-33, 0, -12), (-11, 0, -4), (11, 0, 4), (33, 0, 12)]),
                          (6, [(-34, 10, -10), (-11, 10, -3), (12, 10, 4), (-23, -14, -7), (0, -14, 0), (23, -14, 7)])):
        layers = []
        for (dx, dy, rot) in placements:
            x, y = 60 + dx - 21, 46 - dy - 26
            layers += [
                {"shape": "roundrect", "rect": [x, y + 2, 42, 52], "radius": 6, "fill": "#00000040", "soft": 3, "rotation": rot},
                {"shape": "roundrect", "rect": [x, y, 42, 52], "radius": 6, "fill": "#FFFFFF", "rotation": rot,
                 "border": {"width": 2, "color": "#2F80ED"}},
                {"shape": "rect", "rect": [x + 4, y + 4, 34, 10], "fill": "#2F80ED", "rotation": rot},
                {"shape": "star", "rect": [x + 12, y + 20, 18, 18], "fill": "#FFD84A", "rotation": rot}]
        s["Bet/cards_%d" % n] = {"size": [120, 92], "layers": layers}
    s["Bet/tips_icon"] = {"size": [64, 64], "layers": [
        {"shape": "circle", "inset": 3, "fill": "#FFFFFF"},
        {"shape": "text", "text": "?", "size": 44, "bold": True, "fill": "#2F80ED"}]}
    s["Bet/food_slot"] = {"size": [64, 64], "layers": [
        {"shape": "circle", "inset": 3, "fill": "#10164A", "border": {"width": 2, "color": "#7C8CF0"}}]}
    s["Bet/food_dim"] = {"size": [64, 64], "layers": [
        {"shape": "circle", "inset": 3, "fill": "#10164AD0"},
        {"shape": "ring", "inset": 3, "thickness": 2, "fill": "#7C8CF0"}]}
    s["Bet/cover"] = {"size": [120, 60], "slice": 28, "layers": [
        {"shape": "pill", "inset": 1, "fill": "#0A0F33E6", "border": {"width": 2, "color": "#FFFFFF40"}}]}
    s["Bet/topbar_bg"] = {"size": [200, 84], "slice": [20, 20, 20, 20], "layers": [
        {"shape": "rect", "inset": [0, 0, 0, 6], "fill": {"vertical": ["#2A3490F2", "#1A2060F2"]}},
        {"shape": "rect", "rect": [0, 76, 200, 4], "fill": "#7C8CF0"},
        {"shape": "rect", "rect": [0, 80, 200, 4], "fill": "#00000040", "soft": 2}]}
    s["Bet/back"] = {"size": [80, 80], "layers": [
        {"shape": "circle", "inset": 6, "offset": [0, 3], "fill": "#00000059", "soft": 5},
        {"shape": "circle", "inset": 4, "fill": {"vertical": ["#8CC2FF", "#2F80ED"]}, "border": {"width": 3, "color": "#FFFFFF"}},
        {"shape": "triangle", "rect": [18, 24, 26, 32], "rotation": -90, "fill": "#FFFFFF"},
        {"shape": "rect", "rect": [36, 34, 24, 12], "fill": "#FFFFFF"}]}
    s["Bet/chips_bg"] = {"size": [160, 60], "slice": [30, 30, 30, 30], "layers": [
        {"shape": "pill", "inset": 2, "fill": "#0A0F33CC", "border": {"width": 2, "color": "#FFD84A99"}}]}
    # The classic winning patterns on a small 5 x 5 card.
    patterns = {
        "row": [(c, 2) for c in range(5)],
        "column": [(1, r) for r in range(5)],
        "diagonal1": [(i, i) for i in range(5)],
        "diagonal2": [(4 - i, i) for i in range(5)],
        "corner": [(0, 0), (4, 0), (0, 4), (4, 4)],
    }
    for name, cells in patterns.items():
        layers = [
            {"shape": "roundrect", "rect": [4, 8, 252, 296], "radius": 18, "fill": "#00000059", "soft": 8},
            {"shape": "roundrect", "rect": [2, 2, 252, 296], "radius": 18, "fill": "#FFFFFF", "border": {"width": 4, "color": "#2F80ED"}}]
        for c in range(5):
            layers.append({"shape": "circle", "rect": [14 + c * 47, 12, 42, 42], "fill": COLUMN_COLOURS[c]})
            layers.append({"shape": "text", "rect": [14 + c * 47, 12, 42, 42], "text": "BINGO"[c], "size": 28,
                           "fill": COLUMN_INK[c]})
        for r in range(5):
            for c in range(5):
                x, y = 14 + c * 47, 62 + r * 47
                lit = (c, r) in cells
                layers.append({"shape": "roundrect", "rect": [x, y, 42, 42], "radius": 8,
                               "fill": "#FFD84A" if lit else "#E6ECFA", "border": {"width": 2, "color": "#C27B06" if lit else "#C9D2E8"}})
                if lit:
                    layers.append({"shape": "star", "rect": [x + 8, y + 8, 26, 26], "fill": "#E0407F"})
        if (2, 2) not in cells:
            layers.append({"shape": "star", "rect": [14 + 2 * 47 + 8, 62 + 2 * 47 + 8, 26, 26], "fill": "#9FB2FF"})
        s["Tips/pattern_" + name] = {"size": [256, 306], "layers": layers}
    return {"sprites": s}, list(patterns)


# ---------------------------------------------------------------- the bet screen

def caption(name, value, pos, size=(300, 32), font=22, color=CREAM, **extra):
    return label(name, value, pos, size, font, color, **extra)


def select_bet_per_card():
    return node("SelectBetPerCard", (-250, 75), (440, 250), children=[
        bind("Text")(caption("betDownInfo", "BET PER CARD", (0, 90))),
        bind("Button")(button("ReduceBtn", "Bet/arrow_left", "", (-160, 30), (84, 84))),
        bind("Button")(button("AddBtn", "Bet/arrow_right", "", (160, 30), (84, 84))),
        node("Item", (0, 30), (200, 84), comps=[image("Bet/amount_bg", sliced=True)], children=[
            bind("Text")(node("PerBetAmount", (18, 0), (130, 60), comps=[text("1 ", 44, WHITE, align="MiddleCenter"),
                outline("#00000099", 2)],
                 children=[bind("GameObject")(node("DiamIcon", (-78, 0), (48, 48), comps=[image("Common/coin",
                     preserveAspect=True)]))])),
            bind("Text")(node("PuzzleAmount", (26, -92), (90, 44), comps=[text("1 ", 34, GOLD, align="MiddleLeft"),
                outline("#00000099", 2)],
                 children=[bind("GameObject")(node("PuzzleIcon", (-72, 0), (44, 44), comps=[image("Common/puzzle",
                     preserveAspect=True)]))])),
        ]),
    ])


def card_choice(index, count):
    word = "CARD" if count == 1 else "CARDS"
    return bind("Button", field="button", own=True)(holder("CardItem_IC")(node("Card%d" % count,
        ((index % 2) * 210 - 105, 38 - (index // 2) * 134), (196, 124),
                comps=[image("Bet/choice_bg", raycast=True, sliced=True), {"type": "Button"}], children=[
                    node("Pic", (-44, 10), (92, 72), comps=[image("Bet/cards_%d" % count, preserveAspect=True)]),
                    node("Text", (44, 14), (96, 60), comps=[text("%d\n%s" % (count, word), 24, "#1E2335",
                        lineSpacing=0.95)]),
                    bind("GameObject")(node("BetCost", (0, -40), (170, 36), comps=[image("Bet/amount_bg",
                        sliced=True)], children=[
                        node("Coin", (-58, 0), (28, 28), comps=[image("Common/coin", preserveAspect=True)]),
                        bind("Text")(node("CostNum", (12, 0), (120, 32), comps=[text(str(count), 24, WHITE),
                            outline("#00000099", 2)]))])),
                    bind("GameObject")(node("LockHead", (0, -40), (170, 36), active=False, children=[
                        node("Lock", (-50, 0), (28, 32), comps=[image("Bet/lock", preserveAspect=True)]),
                        bind("Text")(node("unlockLevel", (14, 0), (120, 32), comps=[text("Lv. 1", 22, "#5A2D00")]))])),
                ])))


def bet_select_cards():
    choices = [card_choice(i, n) for i, n in enumerate((1, 2, 4, 6))]
    hook = bind("GameObject")(node("Choose_Hook", (-105, 38), (206, 134), comps=[image("Bet/choice_glow", sliced=True),
        {"type": "HookFill"}],
                children=[node("Tick", (88, 52), (48, 48), comps=[image("Bet/tick")])]))
    return bind("GameObject")(binder("BetSelectCardsCtrl_Base", "screens/bet", base="Component")(node("BetSelectCards",
        (250, 75), (440, 250), comps=[{"type": "BetSelectCards"}], children=[
        caption("Caption", "NUMBER OF CARDS", (0, 130)),
        bind("GameObject")(node("Title", (0, -10), (420, 260), children=choices + [hook])),
    ])))


def food_holder(name, x, food):
    return node(name, (x, 0), (56, 56), children=[
        node("Slot", (0, 0), (56, 56), comps=[image("Bet/food_slot")]),
        node("Food", (0, 0), (42, 42), comps=[image("Common/" + food, preserveAspect=True)]),
        node("Toggle", (0, 0), (56, 56), comps=[
            {"type": "Toggle", "interactable": False, "graphic": "Dim", "toggleTransition": "None", "disabledGrey": False,
             "isOn": True}], children=[node("Dim", (0, 0), (56, 56), comps=[image("Bet/food_dim")])]),
    ])


def food_row(name, food):
    xs = {"Stars_4": -128, "Stars_3": -64, "Stars_2": 0, "Stars_1": 64, "Stars": 128}
    return holder("PointItem_IC")(node(name, (0, 0), (330, 64), children=[
        bind("GameObject")(food_holder(n, x, food)) for n, x in xs.items()]))


def diamod_points():
    return node("DiamodPoints", (-250, -178), (440, 120), children=[
        caption("Caption", "GOOSE FOOD PER ROUND", (0, 38), font=20),
        bind("GameObject")(node("Points", (0, -14), (330, 64), children=[
            bind("GameObject")(food_row("PointItem_Grass", "grass")), bind("GameObject")(food_row("PointItem_Sun",
                "sun"))])),
        bind("GameObject")(node("DisableBonus", (0, -14), (400, 60), active=False, comps=[image("Bet/cover",
            sliced=True)], children=[
            bind("GameObject")(node("SunFoodIcon", (-164, 0), (40, 40), comps=[image("Common/sun",
                preserveAspect=True)])),
            bind("GameObject")(node("GrassFoodIcon", (-164, 0), (40, 40), active=False, comps=[image("Common/grass",
                preserveAspect=True)])),
            label("Text", "Raise the bet to feed your goose", (22, 0), (320, 40), 17, WHITE)])),
        bind("GameObject")(node("SingleEgg", (0, -14), (400, 64), active=False, children=[
            node("Egg", (-176, 0), (50, 58), comps=[image("Common/egg", preserveAspect=True)]),
            label("Text", "Daub numbers to find a goose egg!", (30, 0), (360, 40), 17, WHITE)])),
    ])


def bet_panel():
    board = node("Board", (0, -12), (1060, 580), comps=[image("Common/panel_bg", sliced=True, raycast=True), pop_in()], children=[
        node("Title", (0, 282), (440, 90), comps=[image("Common/title_ribbon", sliced=True)],
             children=[stretch("Text", comps=[text("PLACE YOUR BET", 38), outline("#6B1A3C", 2)])]),
        node("BetFrame", (-250, 77), (440, 250), comps=[image("Bet/section_bg", sliced=True)]),
        node("CardsFrame", (250, 77), (480, 330), comps=[image("Bet/section_bg", sliced=True)]),
        node("FoodFrame", (-250, -166), (440, 120), comps=[image("Bet/section_bg", sliced=True)]),
        node("puzzles_Pro_Text", (-250, -5), (400, 30), children=[
            bind("Text")(node("head_Text", (-70, 0), (180, 30), comps=[text("PUZZLE PIECES", 20, CREAM,
                align="MiddleRight"), outline()])),
            bind("Text")(node("tail_Text", (122, 0), (150, 30), comps=[text("per round", 20, CREAM,
                align="MiddleLeft"), outline()]))]),
    ])
    play_des = bind("Button")(node("PlayDes", (130, -180), (220, 84), comps=[image("Common/btn_blue", raycast=True,
        sliced=True), {"type": "Button"}],
                    children=[node("Icon", (-70, 2), (46, 46), comps=[image("Bet/tips_icon")]),
                              node("Text", (22, 2), (140, 60), comps=[text("HOW TO\nPLAY", 22, lineSpacing=0.95),
                                  outline("#00000066")])]))
    play_btn = bind("Button")(node("PlayBtn", (370, -180), (250, 100), comps=[image("Common/btn_green", raycast=True,
        sliced=True), {"type": "Button"}],
                    children=[stretch("Text", comps=[text("PLAY", 50), outline("#0B5A2A", 3), shadow()])]))
    content = stretch("Content", comps=[{"type": "CanvasGroup"}, fade_open_close()], children=[
        stretch("Bg", comps=[{"type": "RawImage", "texture": "Dynamic/backgroundNew/bg_classic_meadow", "raycastTarget": True}]),
        stretch("Vignette", comps=[image("Play/vignette")]),
        board,
        select_bet_per_card(),
        bet_select_cards(),
        diamod_points(),
        play_des,
        play_btn,
    ])
    top = bind("GameObject")(node("TopBarAddto", (0, -42), (1334, 84), anchor=((0.5, 1), (0.5, 1))))
    return binder("BetPanelCtrl_Base", "screens/bet")(stretch("BetPanel", comps=[{"type": "BetPanel"}],
        children=[content, top]))


def bet_top_bar():
    return node("BetTopBar", (0, 0), (1334, 84), comps=[{"type": "BetTopBar"}, image("Bet/topbar_bg", sliced=True)], children=[
        button("BackBtn", "Bet/back", "", (-610, 2), (70, 70)),
        node("Chips", (420, 2), (260, 56), comps=[image("Bet/chips_bg", sliced=True)], children=[
            node("Coin", (-112, 0), (54, 54), comps=[image("Common/coin", preserveAspect=True)]),
            node("ChipsText", (16, 0), (200, 48), comps=[text("0", 32, GOLD), outline("#6B3A00", 2)])]),
    ])


# ---------------------------------------------------------------- the tips panels

def tips_frame(name, panel_type, card_page_children, extra_comp=None):
    comp = {"type": panel_type}
    if extra_comp:
        comp.update(extra_comp)
    bg = node("BG", (0, -10), (900, 560), comps=[image("Common/panel_bg", sliced=True, raycast=True)], children=[
        node("Ribbon", (0, 272), (500, 90), comps=[image("Common/title_ribbon", sliced=True)]),
        bind("Text")(node("Tile", (0, 276), (440, 60), comps=[text("HOW TO PLAY", 36), outline("#6B1A3C", 2)])),
        bind("Button")(button("CloseBtn", "Common/btn_close", "", (420, 250), (72, 72))),
        node("CardFrame", (-200, -20), (330, 420), comps=[image("Bet/section_bg", sliced=True)]),
        bind("GameObject")(node("CardPage", (-200, -20), (330, 420), children=card_page_children)),
        bind("Text")(node("TipsInfo", (200, -20), (400, 400), comps=[text("", 26, WHITE, bold=False, align="MiddleLeft",
                                                           horizontalOverflow="Wrap", lineSpacing=1.15),
                                                               outline("#00000066", 1)])),
    ])
    # Every tips layout carries the generic panel's widgets; the binder is made from the generic one.
    return binder("StageTipsBaseCtrl_Base", "screens/tips", layout="Prefabs/StageTips/StageTipsBase")(
        stretch(name, comps=[comp, image(color="#0A1030CC", raycast=True)], children=[
            stretch("Content", comps=[pop_open_close()], children=[bg])]))


def stage_tips_base():
    # The mode's card page is loaded into CardPage at creation; a card is 440 x 540 on it.
    frame = tips_frame("StageTipsBase", "StageTipsBase", [])
    card_page = frame["children"][0]["children"][0]["children"][4]
    card_page["scale"] = [0.72, 0.72]
    return frame


def classic_tips(pattern_names):
    pictures = [node("Line%d" % i, (0, 0), (256, 306), active=(i == 0), comps=[image("Tips/pattern_" + n, preserveAspect=True)])
                for i, n in enumerate(pattern_names)]
    paths = ["Content/BG/CardPage/Line%d" % i for i in range(len(pattern_names))]
    return tips_frame("ClassicTips", "ClassicTips", pictures, {"allLine": paths})


def write(path, data):
    write_json(path, data)


def main():
    catalogue, patterns = sprites()
    write(os.path.join(RES, "Sprites", "Bet.json"), catalogue)
    write(os.path.join(RES, "Prefabs", "UIPanel", "BetPanel.json"), bet_panel())
    write(os.path.join(RES, "Prefabs", "BetTopBar.json"), bet_top_bar())
    write(os.path.join(RES, "Prefabs", "StageTips", "StageTipsBase.json"), stage_tips_base())
    write(os.path.join(RES, "Prefabs", "StageTips", "ClassicTips.json"), classic_tips(patterns))


if __name__ == "__main__":
    main()
