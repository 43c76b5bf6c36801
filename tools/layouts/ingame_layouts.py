#!/usr/bin/env python3
"""Writes the layouts of the power-up draw panel, the collect effect and tip panel, the chips
reward popup and the golden-egg screen under resources/Prefabs/UIPanel/ (and the power-up card
library "AddTervo/PowerSprites"), with their pictures in resources/Sprites/InGame.json. The
generated files are committed; run this after a change:

    python3 tools/layouts/ingame_layouts.py
"""
import copy
import json
import os

from binding import bind, binder, write_json
from play_layouts import ROOT, WHITE, node, stretch, image, text, outline, shadow, label, button, write
from powerup_pictures import POWERUPS as POWERUP_TABLE

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(HERE, "..", "..", "resources")
SPRITES = os.path.join(RESOURCES, "Sprites")

GOLD = "#FFD84A"
INK = "#3A4A6B"

# Power-up kinds in ObjectType order, with the caption of their card and their tier; their tiles
# come from powerup_pictures.py.
POWERUPS = [(kind, caption, tier) for kind, _, caption, tier, _ in POWERUP_TABLE]
TIER_COLOURS = {
    "common": ("#7FD0FF", "#2F6FD1", "#BFE6FF"),
    "rare": ("#C59BFF", "#6B36C9", "#E3CCFF"),
    "super": ("#FFD36B", "#E0781F", "#FFF0B8"),
}
CARD = (200, 280)
COLLECTIONS = ["Common/star", "Common/gift", "Common/key", "Common/diamond", "Common/coin", "Common/puzzle"]


# ---------------------------------------------------------------- pictures

def load_catalogue():
    entries = {}
    for name in os.listdir(SPRITES):
        if name.endswith(".json") and name != "InGame.json":
            with open(os.path.join(SPRITES, name)) as f:
                entries.update(json.load(f)["sprites"])
    return entries


def resolve(entries, name):
    entry = entries[name]
    while "like" in entry and "layers" not in entry:
        base = copy.deepcopy(resolve(entries, entry["like"]))
        base["size"] = entry.get("size", base.get("size", [64, 64]))
        return base
    return entry


def box_of(layer, size):
    w, h = size
    if "rect" in layer:
        x, y, bw, bh = layer["rect"]
    else:
        inset = layer.get("inset", 0)
        if isinstance(inset, (int, float)):
            inset = [inset] * 4
        left, top, right, bottom = inset
        x, y, bw, bh = left, top, w - left - right, h - top - bottom
    dx, dy = layer.get("offset", [0, 0])
    return x + dx, y + dy, bw, bh


def placed_layers(entries, name, target):
    """The layers of a catalogue entry moved into the box target = [x, y, w, h]."""
    entry = resolve(entries, name)
    size = entry.get("size", [64, 64])
    sx, sy = target[2] / size[0], target[3] / size[1]
    s = min(sx, sy)
    out = []
    for layer in entry["layers"]:
        layer = copy.deepcopy(layer)
        x, y, w, h = box_of(layer, size)
        layer.pop("inset", None)
        layer.pop("offset", None)
        layer["rect"] = [round(target[0] + x * sx, 1), round(target[1] + y * sy, 1), round(w * sx, 1), round(h * sy, 1)]
        for key in ("soft", "thickness", "radius"):
            if key in layer:
                layer[key] = round(layer[key] * s, 1)
        if "size" in layer:
            layer["size"] = round(layer["size"] * s, 1)
        if "border" in layer:
            layer["border"] = dict(layer["border"], width=max(1, round(layer["border"]["width"] * s, 1)))
        out.append(layer)
    return out


def card_face(entries, kind, caption, tier):
    top, bottom, rim = TIER_COLOURS[tier]
    w, h = CARD
    layers = [
        {"shape": "roundrect", "inset": [6, 10, 6, 2], "radius": 22, "fill": "#00000066", "soft": 8},
        {"shape": "roundrect", "inset": [4, 4, 4, 10], "radius": 22, "fill": rim},
        {"shape": "roundrect", "inset": [9, 9, 9, 15], "radius": 18, "fill": {"vertical": [top, bottom]}},
        {"shape": "circle", "rect": [30, 36, 140, 140], "fill": "#FFFFFF40", "soft": 18},
        {"shape": "roundrect", "rect": [18, 196, 164, 56], "radius": 14, "fill": "#00000040"},
    ]
    layers += placed_layers(entries, "Dynamic/Object/" + kind, [44, 44, 112, 112])
    words = caption.split(" ")
    lines = [caption]
    if len(caption) > 9:
        # Two lines, split where the longer one is shortest.
        splits = [(" ".join(words[:k]), " ".join(words[k:])) for k in range(1, len(words))]
        lines = list(min(splits, key=lambda pair: max(len(pair[0]), len(pair[1]))))
    for i, line in enumerate(lines):
        y = 210 if len(lines) == 1 else 200 + i * 26
        layers.append({"shape": "text", "rect": [18, y, 164, 28], "text": line, "size": 23, "bold": True,
                       "fill": WHITE, "border": {"width": 2, "color": "#00000080"}})
    return {"size": [w, h], "layers": layers}


def card_back():
    return {"size": list(CARD), "layers": [
        {"shape": "roundrect", "inset": [6, 10, 6, 2], "radius": 22, "fill": "#00000066", "soft": 8},
        {"shape": "roundrect", "inset": [4, 4, 4, 10], "radius": 22, "fill": "#F3E2B8"},
        {"shape": "roundrect", "inset": [9, 9, 9, 15], "radius": 18, "fill": {"vertical": ["#D9544F", "#8E1E3A"]}},
        {"shape": "roundrect", "inset": [20, 20, 20, 26], "radius": 12,
         "border": {"width": 3, "color": "#FFD9A0"}},
        {"shape": "diamond", "rect": [50, 70, 100, 120], "fill": "#FFD9A040"},
        {"shape": "text", "rect": [20, 80, 160, 100], "text": "?", "size": 92, "bold": True, "fill": "#FFE9C2",
         "border": {"width": 3, "color": "#7A1530"}},
    ]}


def pictures(entries):
    sprites = {}
    for kind, caption, tier in POWERUPS:
        sprites["Powerups/" + kind] = card_face(entries, kind, caption, tier)
    sprites["Powerups/none"] = card_back()
    sprites["Powerups/bg"] = {"size": [334, 188], "layers": [
        {"shape": "rect", "fill": {"vertical": ["#3B2A7A", "#140F38"]}},
        {"shape": "circle", "rect": [67, 10, 200, 150], "fill": "#8F6BFF40", "soft": 50},
        {"shape": "circle", "rect": [-40, 120, 140, 110], "fill": "#FF6BD540", "soft": 40},
        {"shape": "circle", "rect": [260, -30, 120, 100], "fill": "#6BD5FF33", "soft": 36}]}
    sprites["Powerups/table"] = {"size": [240, 120], "slice": [50, 50, 50, 50], "layers": [
        {"shape": "roundrect", "inset": [4, 8, 4, 0], "radius": 40, "fill": "#00000055", "soft": 10},
        {"shape": "roundrect", "inset": [2, 2, 2, 8], "radius": 40, "fill": "#FFFFFF1F",
         "border": {"width": 3, "color": "#FFFFFF40"}}]}
    sprites["Powerups/flag_rare"] = {"size": [112, 40], "layers": [
        {"shape": "pill", "inset": [2, 4, 2, 0], "fill": "#00000055", "soft": 3},
        {"shape": "pill", "inset": [2, 2, 2, 4], "fill": {"vertical": ["#E3CCFF", "#7B44D9"]},
         "border": {"width": 2, "color": WHITE}},
        {"shape": "text", "rect": [0, 4, 112, 28], "text": "RARE", "size": 20, "fill": WHITE,
         "border": {"width": 2, "color": "#4A1F96"}}]}
    sprites["Powerups/flag_super"] = {"size": [112, 40], "layers": [
        {"shape": "pill", "inset": [2, 4, 2, 0], "fill": "#00000055", "soft": 3},
        {"shape": "pill", "inset": [2, 2, 2, 4], "fill": {"vertical": ["#FFF0A0", "#F08A12"]},
         "border": {"width": 2, "color": WHITE}},
        {"shape": "text", "rect": [0, 4, 112, 28], "text": "SUPER", "size": 20, "fill": WHITE,
         "border": {"width": 2, "color": "#9C4A05"}}]}
    sprites["Powerups/arrow_btn"] = {"size": [96, 96], "layers": [
        {"shape": "circle", "inset": 6, "offset": [0, 4], "fill": "#00000055", "soft": 6},
        {"shape": "circle", "inset": 4, "fill": {"vertical": ["#FFE27A", "#F0A012"]},
         "border": {"width": 3, "color": WHITE}},
        {"shape": "triangle", "rect": [34, 26, 36, 44], "rotation": 90, "fill": "#7A3B00"}]}
    sprites["Powerups/help_btn"] = {"size": [80, 80], "layers": [
        {"shape": "circle", "inset": 5, "offset": [0, 3], "fill": "#00000055", "soft": 5},
        {"shape": "circle", "inset": 3, "fill": {"vertical": ["#8CC2FF", "#2F80ED"]}, "border": {"width": 3, "color": WHITE}},
        {"shape": "text", "text": "?", "size": 46, "fill": WHITE, "border": {"width": 2, "color": "#1C4F99"}}]}
    for i, source in enumerate(COLLECTIONS, start=1):
        sprites["Collect/collection_%d" % i] = {"size": [240, 240], "layers": [
            {"shape": "circle", "inset": 10, "fill": {"radial": ["#FFF6C8", "#FFC83D00"]}, "soft": 24},
            {"shape": "star", "points": 12, "inner": 0.72, "inset": 24, "fill": "#FFE9A040"},
        ] + placed_layers(entries, source, [50, 50, 140, 140])}
        sprites["Collect/collectionSmall_%d" % i] = {"size": [96, 96], "layers": placed_layers(entries, source, [4, 4, 88, 88])}
    sprites["Popups/golden_egg"] = {"like": "Goose/gold_egg", "size": [288, 288]}
    sprites["Popups/egg_shell"] = {"size": [288, 288], "layers": [
        {"shape": "circle", "rect": [78, 240, 132, 30], "fill": "#00000040", "soft": 10},
        {"shape": "path", "vertices": [[0.2, 0.62], [0.26, 0.5], [0.34, 0.58], [0.42, 0.48], [0.5, 0.58], [0.58, 0.48],
                                       [0.66, 0.58], [0.74, 0.5], [0.8, 0.62], [0.74, 0.84], [0.5, 0.92], [0.26, 0.84]],
         "fill": {"vertical": ["#FFF1A0", "#E3A300"]}, "border": {"width": 5, "color": "#B07800"}},
        {"shape": "star", "points": 4, "inner": 0.22, "rect": [120, 60, 48, 48], "fill": WHITE}]}
    sprites["Popups/egg_bg"] = {"size": [334, 188], "layers": [
        {"shape": "rect", "fill": {"vertical": ["#5B2C8F", "#1D0E3D"]}},
        {"shape": "circle", "rect": [87, 20, 160, 140], "fill": "#FFD84A40", "soft": 50}]}
    sprites["Popups/info_strip"] = {"size": [200, 96], "slice": [40, 40, 40, 40], "layers": [
        {"shape": "roundrect", "inset": [4, 8, 4, 0], "radius": 34, "fill": "#00000066", "soft": 8},
        {"shape": "roundrect", "inset": [2, 2, 2, 8], "radius": 34, "fill": {"vertical": ["#FFFFFF33", "#FFFFFF14"]},
         "border": {"width": 3, "color": "#FFD84A99"}}]}
    return sprites


# ---------------------------------------------------------------- layouts

def popup_animator(open_length=0.3):
    return {"type": "Animator", "defaultState": "Open", "states": [
        {"name": "Open", "length": open_length, "tracks": [
            {"path": "", "property": "scale", "keys": [[0, 0.7], [open_length * 0.66, 1.04], [open_length, 1]]},
            {"path": "", "property": "alpha", "keys": [[0, 0], [open_length * 0.5, 1]]}]},
        {"name": "Close", "length": 0.3, "tracks": [
            {"path": "", "property": "scale", "keys": [[0, 1], [0.3, 0.7]]},
            {"path": "", "property": "alpha", "keys": [[0, 1], [0.3, 0]]}]}]}


def screen_animator():
    return {"type": "Animator", "defaultState": "Open", "states": [
        {"name": "Open", "length": 0.25, "tracks": [{"path": "", "property": "alpha", "keys": [[0, 0], [0.25, 1]]}]},
        {"name": "Close", "length": 0.3, "tracks": [{"path": "", "property": "alpha", "keys": [[0, 1], [0.3, 0]]}]}]}


def rays(name, pos, size):
    return node(name, pos, size, comps=[image("Goose/light"), {"type": "Animation", "clips": [
        {"name": "Spin", "length": 14, "loop": True, "tracks": [
            {"path": "", "property": "rotation", "keys": [[0, 0], [14, -360]]}]}]}])


def title(caption, pos, width=440):
    return node("Title", pos, (width, 84), comps=[image("Common/title_ribbon", sliced=True)],
                children=[node("Text", (0, 6), (width - 60, 60), comps=[text(caption, 34), outline("#6B1A3C", 2)])])


def receive_chips_panel():
    content = node("Content", (0, -10), (620, 480), comps=[
        {"type": "CanvasGroup"}, popup_animator(), image("Common/panel_bg", sliced=True, raycast=True)], children=[
        rays("Rays", (0, 60), (420, 420)),
        node("Icon", (0, 70), (200, 180), children=[
            node("Coins", (0, 0), (170, 170), active=False, comps=[image("Common/coin")]),
            node("Chips", (0, 0), (220, 180), comps=[image("Goose/chips_pile")]),
        ]),
        label("Caption", "You received", (0, -48), (500, 36), 26, "#FFE9A8"),
        node("Detail", (0, -100), (520, 70), comps=[text("0", 60, GOLD), outline("#6B1A3C", 3), shadow()]),
        button("ConfirmBtn", "Common/btn_green", "COLLECT", (0, -186), (280, 84), font=32),
        title("CONGRATULATIONS!", (0, 236), 480),
    ])
    return stretch("ReceiveChipsPanel", comps=[image(color="#0B1230B3", raycast=True), {"type": "CanvasGroup"},
                                               {"type": "ReceiveChipsPanel"}], children=[content])


def smash_egg_panel():
    info = node("info1", (0, 30), (640, 80), children=[
        bind("GameObject")(node("Coin", (-250, 0), (72, 72), comps=[image("Common/coin")])),
        bind("Text")(node("Text_CoinNum", (-120, 0), (190, 60), comps=[text("0", 40, GOLD, align="MiddleLeft"),
            outline("#3A1A00", 2)])),
        bind("GameObject")(node("Chips", (70, 0), (92, 76), comps=[image("Goose/chips_pile", preserveAspect=True)])),
        bind("Text")(node("Text_ChipsNum", (210, 0), (190, 60), comps=[text("0", 40, GOLD, align="MiddleLeft"),
            outline("#3A1A00", 2)])),
    ])
    content = stretch("Content", comps=[{"type": "CanvasGroup"}, screen_animator()], children=[
        bind("GameObject")(node("TopBarAddto", (0, 0), (1334, 96), anchor=(0.5, 1), pivot=(0.5, 1))),
        title("GOLDEN EGG", (0, 222), 420),
        node("Center", (0, 20), (400, 360), children=[
            rays("Rays", (0, 0), (520, 520)),
            bind("GameObject")(node("Close", (0, 0), (288, 288), comps=[image("Popups/golden_egg"),
                {"type": "Animation", "clips": [
                {"name": "Wobble", "length": 2.4, "loop": True, "tracks": [
                    {"path": "", "property": "rotation", "keys": [[0, 0], [0.15, 6], [0.3, -6], [0.45, 4], [0.6, 0],
                        [2.4, 0]]}]}]}])),
            bind("GameObject")(node("Open", (0, 0), (288, 288), active=False, comps=[image("Popups/egg_shell")])),
            bind("GameObject")(node("AnimStartPos", (0, 40), (10, 10))),
        ]),
        node("buttom_Info", (0, -258), (720, 210), children=[
            node("Strip", (0, 30), (700, 100), comps=[image("Popups/info_strip", sliced=True)]),
            label("Caption", "Inside the egg", (0, 98), (400, 30), 22, "#FFE9A8"),
            info,
            bind("Button")(button("OpenBtn", "Common/btn_orange", "OPEN", (0, -62), (260, 80), font=32)),
        ]),
        bind("Button")(button("CloseBtn", "Common/btn_close", "", (300, 250), (72, 72))),
    ])
    return binder("SmashEggPanelCtrl_Base", "screens/popups")(stretch("SmashEggPanel", comps=[image("Popups/egg_bg",
        raycast=True), {"type": "CanvasGroup"},
                                           {"type": "SmashEggPanel"}], children=[content]))


def collect_effect_anim():
    n = len(COLLECTIONS)
    return binder("CollectEffectAnimCtrl_Base", "screens/effects")(stretch("CollectEffectAnim", comps=[
        {"type": "CanvasGroup", "blocksRaycasts": False},
        {"type": "CollectEffectAnim",
         "startSprites": ["Collect/collection_%d" % i for i in range(1, n + 1)],
         "staySprites": ["Collect/collectionSmall_%d" % i for i in range(1, n + 1)]}], children=[
        bind("Image")(node("BurnImage", (0, 0), (240, 240), comps=[image()])),
        bind("Image")(node("SmallImage", (0, 0), (84, 84), active=False, comps=[image()])),
    ]))


def colloect_item_tip_panel():
    icons = ["Dynamic/Object/chips", "Dynamic/Object/exp", "Dynamic/Object/puzzles", "Dynamic/Object/doublepayout",
             "Dynamic/Object/gift"]
    row = node("Items", (0, 40), (560, 110), comps=[
        {"type": "HorizontalLayoutGroup", "spacing": 18, "childAlignment": "MiddleCenter"}],
        children=[node("Item%d" % i, (0, 0), (96, 96), comps=[image(s)]) for i, s in enumerate(icons)])
    display = node("BingoDisPlay", (0, 20), (660, 300), children=[
        bind("GameObject")(node("Card_Colloect", (0, 0), (300, 300), comps=[image("Card/card_bg", sliced=True)],
            children=[
            bind("GameObject")(node("AddCellBoardTo", (0, -20), (260, 240))),
            node("ExtraInfo", (0, 130), (260, 40), children=[
                bind("GameObject")(node("Collect", (0, 0), (240, 36), comps=[text("COLLECT", 24, GOLD), outline()]))]),
        ])),
        bind("GameObject")(node("PowerStartPos", (0, -160), (10, 10))),
        node("Frame", (0, 40), (600, 150), comps=[image("Popups/info_strip", sliced=True)]),
        row,
        label("Desc", "Daub a cell that holds an item to collect it.\n"
                      "Chips, experience and puzzle pieces you collect\nare paid out when the round ends.",
              (0, -92), (680, 110), 24, WHITE, lineSpacing=1.15),
    ])
    content = node("Content", (0, -10), (760, 500), comps=[
        {"type": "CanvasGroup"}, popup_animator(), image("Common/panel_bg", sliced=True, raycast=True)], children=[
        node("BG", (0, -20), (720, 420), children=[display]),
        title("COLLECT ITEMS", (0, 246), 420),
        bind("Button")(button("Close", "Common/btn_close", "", (352, 226), (72, 72))),
    ])
    return binder("ColloectItemTipPanelCtrl_Base", "screens/effects")(stretch("ColloectItemTipPanel",
        comps=[image(color="#0B1230B3", raycast=True),
                                                  {"type": "ColloectItemTipPanel"}], children=[content]))


CARD_X = [-250, 0, 250]
CARD_Y = -10


def powerups_item(name, x):
    return node(name, (x, CARD_Y), CARD, comps=[{"type": "PowerupsItem", "uiImgCard": "Card",
                                                 "uiObjRareFlag": "RareFlag", "uiObjSuperFlag": "SuperFlag"}], children=[
        node("Card", (0, 0), CARD, comps=[image("Powerups/none")]),
        node("RareFlag", (0, 128), (112, 40), active=False, comps=[image("Powerups/flag_rare")]),
        node("SuperFlag", (0, 128), (112, 40), active=False, comps=[image("Powerups/flag_super")]),
    ])


def overlay(name, content_name, panel_size, caption, children, active=True):
    content = node(content_name, (0, 0), panel_size, comps=[image("Common/panel_bg", sliced=True, raycast=True)],
                   children=[title(caption, (0, panel_size[1] / 2 - 6), 420)] + children)
    return stretch(name, comps=[image(color="#0B1230B3", raycast=True)], children=[content], active=active)


def tier_row(y, flag, kinds, caption):
    icons = [node("Icon%d" % i, (-40 + i * 70, 0), (60, 60), comps=[image("Dynamic/Object/" + k)])
             for i, k in enumerate(kinds)]
    kids = [label("Tier", caption, (-190, 0), (150, 40), 24, align="MiddleLeft")]
    if flag:
        kids.append(node("Flag", (-220, 0), (84, 30), comps=[image(flag)]))
        kids[0] = label("Tier", "", (-190, 0), (150, 40), 24)
    return node("Row_" + caption.strip(), (0, y), (520, 64), children=kids + icons)


def powerups_panel():
    cards0 = [powerups_item("Card0_%d" % i, x) for i, x in enumerate(CARD_X)]
    cards1 = [powerups_item("Card1_%d" % i, x + 1334) for i, x in enumerate(CARD_X)]
    left = [node("Left%d" % i, (x - 1334, CARD_Y), (10, 10)) for i, x in enumerate(CARD_X)]
    right = [node("Right%d" % i, (x + 1334, CARD_Y), (10, 10)) for i, x in enumerate(CARD_X)]
    help_panel = overlay("HelpInfoPanel", "HelpContent", (720, 500), "HOW IT WORKS", [
        label("Desc", "Every paper bag holds three different power-up cards.\n"
                      "A VIP bag gives better odds of rare and super cards.", (0, 140), (660, 80), 21, lineSpacing=1.15),
        tier_row(50, None, ["exp", "chips"], "Common"),
        tier_row(-24, "Powerups/flag_rare", ["numbermore", "doublexp", "lightenonecell"], "Rare"),
        tier_row(-98, "Powerups/flag_super", ["directbingo", "lightentwocell", "doublepayout"], "Super"),
        label("Paging", "Use the arrows to look back at the bags you have drawn.", (0, -158), (660, 36), 20, "#FFE9A8"),
        button("HelpCloseBtn", "Common/btn_green", "GOT IT", (0, -226), (240, 80), font=30),
    ])
    warning_panel = overlay("WarningInfoPanel", "WarningContent", (640, 400), "LEAVE?", [
        label("Desc", "The bags on the table will be lost\nwhen you leave this screen.", (0, 50), (560, 100), 28,
              lineSpacing=1.2),
        button("CancelBtn", "Common/btn_blue", "STAY", (-140, -110), (220, 80), font=30),
        button("ContinueBtn", "Common/btn_orange", "LEAVE", (140, -110), (220, 80), font=30),
    ], active=False)
    library = power_sprites_library()
    draw_normal = button("DrawBtnNormal", "Common/btn_green", "", (-170, -290), (300, 88), children=[
        label("Caption", "DRAW", (-48, 0), (160, 40), 32),
        node("Coin", (44, 0), (44, 44), comps=[image("Common/coin")]),
        node("Price", (116, 0), (90, 40), comps=[text("500", 28, GOLD, align="MiddleLeft"), outline()])])
    draw_vip = button("DrawBtnVIP", "Common/btn_orange", "", (170, -290), (300, 88), children=[
        label("Caption", "VIP DRAW", (-56, 0), (180, 40), 28),
        node("Coin", (50, 0), (40, 40), comps=[image("Common/coin")]),
        node("Price", (120, 0), (90, 40), comps=[text("3,000", 26, GOLD, align="MiddleLeft"), outline()])])
    content = stretch("Content", comps=[{"type": "CanvasGroup"}, screen_animator()], children=[
        node("Table", (0, CARD_Y), (860, 360), comps=[image("Powerups/table", sliced=True)]),
        node("Left", (0, 0), (0, 0), children=left),
        node("Right", (0, 0), (0, 0), children=right),
        node("Cards", (0, 0), (0, 0), children=cards0 + cards1),
        title("POWER-UP DRAW", (0, 232), 460),
        label("Hint", "Three power-up cards in every bag", (0, 184), (600, 34), 24, "#FFE9A8"),
        button("PrevArrow", "Powerups/arrow_btn", "", (-560, CARD_Y), (96, 96)),
        node("NextArrow", (560, CARD_Y), (96, 96), comps=[image("Powerups/arrow_btn", raycast=True), {"type": "Button"}]),
        button("HelpBtn", "Powerups/help_btn", "", (600, 232), (72, 72)),
        draw_normal, draw_vip,
        node("TopBarAddto", (0, 0), (1334, 96), anchor=(0.5, 1), pivot=(0.5, 1)),
        help_panel, warning_panel, library,
    ])
    # The previous arrow points left.
    content["children"][6]["scale"] = [-1, 1]
    paths = lambda names: ["Content/" + n for n in names]
    return stretch("PowerupsPanel", comps=[image("Powerups/bg", raycast=True), {
        "type": "PowerupsPanel",
        "uiTransTopBarAddto": "Content/TopBarAddto",
        "uiTransHelpInfoPanel": "Content/HelpInfoPanel",
        "uiTransHelpContent": "Content/HelpInfoPanel/HelpContent",
        "uiTransWarningInfoPanel": "Content/WarningInfoPanel",
        "uiTransWarningContent": "Content/WarningInfoPanel/WarningContent",
        "uiBtnPrevArrow": "Content/PrevArrow",
        "uiBtnNextArrow": "Content/NextArrow",
        "uiItem0": paths(["Cards/Card0_%d" % i for i in range(3)]),
        "uiItem1": paths(["Cards/Card1_%d" % i for i in range(3)]),
        "uiTransLeft": paths(["Left/Left%d" % i for i in range(3)]),
        "uiTransRight": paths(["Right/Right%d" % i for i in range(3)]),
        "powerSprites": "Content/PowerSprites",
        "helpBtn": "Content/HelpBtn",
        "helpCloseBtn": "Content/HelpInfoPanel/HelpContent/HelpCloseBtn",
        "warningCancelBtn": "Content/WarningInfoPanel/WarningContent/CancelBtn",
        "warningContinueBtn": "Content/WarningInfoPanel/WarningContent/ContinueBtn",
        "drawBtnNormal": "Content/DrawBtnNormal",
        "drawBtnVIP": "Content/DrawBtnVIP"}], children=[content])


def power_sprites_library():
    return node("PowerSprites", (0, 0), (10, 10), comps=[{
        "type": "PowerSprites", "allSprite": ["Powerups/" + k for k, _, _ in POWERUPS] + ["Powerups/none"]}])


def main():
    entries = load_catalogue()
    write_json(os.path.join(SPRITES, "InGame.json"), {"sprites": pictures(entries)})
    write("ReceiveChipsPanel", receive_chips_panel())
    write("SmashEggPanel", smash_egg_panel())
    write("CollectEffectAnim", collect_effect_anim())
    write("ColloectItemTipPanel", colloect_item_tip_panel())
    write("PowerupsPanel", powerups_panel())
    write("PowerSprites", power_sprites_library(), os.path.join(RESOURCES, "AddTervo"))


if __name__ == "__main__":
    main()
