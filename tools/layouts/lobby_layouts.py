#!/usr/bin/env python3
"""Writes the lobby's layouts under resources/Prefabs/UIPanel/: the lobby with its stage pager
and bottom bar (LobbyPanel), the shared top bar (TopBar) and the shop (ShopPanel). The shop's
rows and bundle buttons follow the shop catalogue (tools/tables/PurchaseConfig.json). The
generated files are committed; run this after a change:

    python3 tools/layouts/lobby_layouts.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from binding import bind, binder, holder, write_json  # noqa: E402
from play_layouts import image, node, outline, stretch, text  # noqa: E402  (the shared node helpers)

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..", "resources", "Prefabs", "UIPanel")
CATALOGUE = os.path.join(HERE, "..", "tables", "PurchaseConfig.json")

WHITE = "#FFFFFF"
INK = "#1E2335"
GOLD = "#FFD84A"

CARDS_PER_PAGE = 8
CARD_SIZE = (224, 250)
CARD_COLUMNS = (-405, -135, 135, 405)
CARD_ROWS = (128, -146)
# What each power-up bundle holds (the shop grants them by goods id).
BUNDLE_KINDS = {
    7: ("exp", "chips", "lightenonecell"), 8: ("doublexp", "lightentwocell"),
    9: ("doublepayout", "numbermore", "directbingo"),
    14: ("exp", "chips", "lightenonecell"), 15: ("doublexp", "lightentwocell"),
    16: ("doublepayout", "numbermore", "directbingo"),
}
STOCK_KINDS = ("exp", "chips", "lightenonecell", "doublexp", "lightentwocell", "doublepayout", "numbermore",
               "directbingo")


def label(name, value, pos=(0, 0), size=(200, 40), font=28, color=WHITE, ol="#00000099", **extra):
    comps = [text(value, font, color, **extra)]
    if ol:
        comps.append(outline(ol))
    return node(name, pos, size, comps=comps)


def button(name, sprite, caption, pos, size, font=32, children=None, active=True, sliced=True, ol="#00000066"):
    kids = []
    if caption:
        kids.append(stretch("Text", comps=[text(caption, font), outline(ol)]))
    kids += children or []
    return node(name, pos, size, comps=[image(sprite, raycast=True, sliced=sliced), {"type": "Button"}],
                children=kids, active=active)


def popup_anim():
    # "Open" plays whenever the content is shown; the panel manager plays "Close" before it
    # destroys the panel.
    return {"type": "Animator", "defaultState": "Open", "states": [
        {"name": "Open", "length": 0.25, "tracks": [
            {"path": "", "property": "scale", "keys": [[0, 0.6], [0.17, 1.06], [0.25, 1]]}]},
        {"name": "Close", "length": 0.3, "tracks": [
            {"path": "", "property": "scale", "keys": [[0, 1], [0.3, 0.7]]},
            {"path": "", "property": "alpha", "keys": [[0, 1], [0.3, 0]]}]}]}


# ---------------------------------------------------------------- the top bar

def top_bar():
    process = bind("RectTransform")(node("Process", (-340, 0), (300, 58), children=[
        node("Back", (0, 0), (300, 58), comps=[image("Play/bar_frame", sliced=True)]),
        node("Fill Area", (62, 0), (150, 20), children=[
            stretch("Track", comps=[image("Common/bar_bg", sliced=True)]),
            bind("Image")(stretch("Fill", comps=[image("Common/bar_fill", imageType="Filled", fillMethod="Horizontal",
                                         fillOrigin=0, fillAmount=0)])),
        ]),
        node("Star", (-128, 2), (66, 66), comps=[image("Common/star")]),
        bind("Text")(label("LevelText", "Lv.1", (-56, 0), (80, 40), 24, ol="#00000099", align="MiddleLeft")),
    ]))
    chips = bind("RectTransform")(node("Item_Chips", (30, 0), (300, 58), children=[
        node("Back", (0, 0), (300, 58), comps=[image("Play/bar_frame", sliced=True)]),
        bind("Image")(node("icon", (-130, 0), (64, 64), comps=[image("Common/coin")])),
        bind("Text")(label("ChipsInventory", "0", (0, 0), (190, 44), 30, color=GOLD)),
        bind("Button")(button("addChipsBtn", "Lobby/plus", "", (130, 0), (54, 54), sliced=False)),
    ]))
    powerups = bind("RectTransform")(node("Item_Powerups", (300, 0), (200, 58), children=[
        node("Back", (0, 0), (200, 58), comps=[image("Play/bar_frame", sliced=True)]),
        node("icon", (-80, 0), (56, 56), comps=[image("Common/bolt")]),
        bind("Text")(label("powerInventory", "0", (0, 0), (110, 44), 30)),
        bind("Button")(button("addPowerBtn", "Lobby/plus", "", (80, 0), (54, 54), sliced=False)),
    ]))
    return binder("TopBarCtrl_Base", "lobby/main")(node("TopBar", (0, 0), (0, 0), anchor=((0, 0), (1, 1)),
        comps=[{"type": "TopBar"}], children=[
        stretch("Strip", comps=[image("Lobby/top_strip", sliced=True)]),
        node("HeadGroup", (0, 0), (1334, 96), children=[process]),
        chips,
        powerups,
        bind("Button")(button("Setting", "Play/gear", "", (600, 0), (68, 68), sliced=False)),
        bind("Button")(button("GoBackBtn", "Lobby/back", "", (-600, 0), (72, 68), sliced=False, active=False)),
    ]))


# ---------------------------------------------------------------- the lobby

def stage_card(i):
    col, row = i % 4, i // 4
    lock = bind("GameObject")(node("Lock", (0, 0), (0, 0), anchor=((0, 0), (1, 1)), comps=[image("Lobby/card_veil",
        sliced=True)],
                children=[
                    node("Padlock", (0, 34), (86, 100), comps=[image("Lobby/padlock")]),
                    node("Badge", (0, -40), (130, 46), comps=[image("Lobby/level_badge", sliced=True)]),
                    bind("Text")(node("Text", (0, -40), (130, 46), comps=[text("Lv.1", 26), outline("#00000099")])),
                ]))
    return binder("StageCardItemCtrl_Base", "lobby/main")(node("StageCardItem_%d" % i, (CARD_COLUMNS[col],
        CARD_ROWS[row]), CARD_SIZE,
                comps=[image("Dynamic/StagesIcon/lobby_classic_meadow", raycast=True, preserveAspect=True),
                       {"type": "Button", "pressedScale": 0.95}, {"type": "StageCardItem"}],
                children=[lock]))


def pager():
    page = node("Page", (0, 0), (1334, 580), pivot=(0.5, 0.5),
                children=[stage_card(i) for i in range(CARDS_PER_PAGE)])
    return bind("LobbyRoomPageCtrl")(binder("LobbyRoomPageCtrl_Base", "lobby/main",
        base="Component")(node("LobbyRoomPage", (0, -10), (1334, 580), comps=[{"type": "LobbyRoomPageCtrl"}], children=[
        node("Viewport", (0, 0), (1334, 580), comps=[{"type": "RectMask2D"}], children=[
            bind("RectTransform")(node("Content", (0, 0), (1334, 580), children=[page])),
        ]),
        bind("Button")(button("LeftBtn", "Lobby/page_arrow_left", "", (-610, 0), (76, 110), sliced=False)),
        bind("Button")(button("RightBtn", "Lobby/page_arrow_right", "", (610, 0), (76, 110), sliced=False)),
    ])))


def armature(name, idle):
    return {"type": "ArmatureComponent", "animations": [{"name": idle, "duration": 1.2, "playTimes": 0, "tracks": [
        {"path": "", "property": "scale", "keys": [[0, 1], [0.6, 1.06], [1.2, 1]]}]}], "animation": idle}


def bottom_bar():
    goose = bind("Button")(holder("GooseBtn_IC")(node("GooseBtn", (0, 12), (132, 132), comps=[image("Lobby/goose_btn",
        raycast=True), {"type": "Button"}],
                 children=[
                     bind("GameObject")(node("Egg", (0, 6), (120, 120), children=[
                         bind("GameObject")(node("Light", (0, 0), (130, 130), comps=[image("Goose/light")],
                             active=False)),
                         bind("GameObject")(node("NormalEgg", (0, 0), (74, 92), comps=[image("Goose/egg")],
                             active=False)),
                         bind("GameObject")(node("FrozenEgg", (0, 0), (74, 92), comps=[image("Goose/egg_frozen")],
                             active=False)),
                         bind("GameObject")(node("FindEgg", (0, 0), (120, 120), active=False, children=[
                             node("Egg", (0, 8), (64, 80), comps=[image("Goose/egg", color="#FFFFFF99")]),
                             node("Mark", (0, 8), (50, 56), comps=[text("?", 44, "#7A4A00")]),
                             label("Hint", "Find an egg!", (0, -52), (150, 30), 18),
                         ])),
                     ])),
                     bind("GameObject")(node("Gosling", (0, 6), (120, 120), active=False, children=[
                         bind("GameObject")(node("SickGosee", (0, 0), (100, 100), comps=[image("Goose/gosling_sick")],
                             active=False)),
                         bind("GameObject")(node("GoseeArmature", (0, 0), (100, 100), comps=[image("Goose/gosling"),
                                                                         armature("GoseeArmature", "idle")])),
                     ])),
                     bind("GameObject")(node("Geese", (0, 6), (120, 120), active=False, children=[
                         bind("GameObject")(node("AdultGooseArmature", (0, 0), (116, 116), comps=[image("Goose/goose"),
                                                                              armature("AdultGooseArmature", "idle")])),
                     ])),
                 ])))
    earn = bind("Button")(button("EarnBtn", "Common/btn_orange", "FREE", (-270, 0), (150, 64), 26, active=False,
        children=[
        bind("GameObject")(node("EarnAnim", (0, 0), (150, 64), comps=[image("Common/glow", color="#FFFFFF55")])),
    ]))
    return bind("BottomBar")(binder("BottomBarCtrl_Base", "lobby/main", base="Component")(node("BottomBar", (0, 0), (0,
        100), anchor=((0, 0), (1, 0)), pivot=(0.5, 0),
                comps=[{"type": "BottomBar"}], children=[
                    stretch("Strip", comps=[image("Lobby/bottom_strip", sliced=True)]),
                    # The free bonus widget is placed here when the lobby is created.
                    node("FreeBonusAddTo", (176, 48), (360, 116), anchor=(0, 0), scale=(0.86, 0.86)),
                    node("RightBG", (-24, 0), (220, 100), anchor=(1, 0), pivot=(1, 0),
                         comps=[image("Lobby/bottom_right", sliced=True)], children=[goose, earn]),
                ])))


def lobby_panel():
    return binder("LobbyPanelCtrl_Base", "lobby/main")(node("LobbyPanel", (0, 0), (0, 0), anchor=((0, 0), (1, 1)),
                comps=[image("Lobby/background", raycast=True), {"type": "LobbyPanel"}], children=[
                    node("Content", (0, 0), (0, 0), anchor=((0, 0), (1, 1))),
                    bind("GameObject")(node("TopBarAddTo", (0, 0), (0, 96), anchor=((0, 1), (1, 1)), pivot=(0.5, 1))),
                    pager(),
                    bottom_bar(),
                ]))


# ---------------------------------------------------------------- the shop

def money(value):
    return "{:,}".format(value)


def chips_row(i, row):
    col, line = i % 2, i // 2
    base = row["BaseAmountDisplay"]
    return holder("ChipsItem_IC")(node("ChipsItem_%d" % i, (-215 + col * 430, 118 - line * 104), (410, 92), children=[
        bind("Button")(button("SelectBtn", "Lobby/shop_row", "", (0, 0), (410, 92))),
        node("Coins", (-158, 0), (76, 76), comps=[image("Lobby/chips_stack")]),
        bind("Text")(node("TotalCount", (-30, 10), (180, 44), comps=[text(money(row["TotalAmount"]), 34, GOLD,
            align="MiddleLeft"),
                                                        outline("#5A2D00")], pivot=(0.5, 0.5))),
        bind("Text")(node("MultiBaseCount", (-75, -24), (90, 30),
             comps=[text(money(base), 22, "#C8D2FF", align="MiddleLeft")], children=[
                 node("Strike", (0, 0), (0, 3), anchor=((0, 0.5), (1, 0.5)), comps=[image("Common/white",
                                                                                           color="#FF6B6B")]),
             ], active=base != 0)),
        label("Price", "$%.2f" % row["CostAmount"], (86, 0), (110, 40), 26),
        bind("Toggle")(node("HintToggle", (172, 0), (48, 48), comps=[
            image("Play/check_box", raycast=False), {"type": "Toggle", "interactable": False, "graphic": "Checkmark",
                                                     "transition": "None", "disabledGrey": False}],
             children=[node("Checkmark", (0, 0), (40, 40), comps=[image("Play/check")])])),
    ]))


def bundle_card(i, row):
    kinds = BUNDLE_KINDS.get(row["ID"], ())
    x = -330 + (i % 3) * 330
    y = 40 - (i // 3) * 150
    icons = [node("Icon_%s" % kind, ((k - (len(kinds) - 1) / 2) * 66, 20), (62, 62),
                  comps=[image("Dynamic/Object/" + kind)]) for k, kind in enumerate(kinds)]
    return node("Bundle_%d" % i, (x, y), (300, 136), comps=[image("Lobby/bundle_card", sliced=True)],
                children=icons)


def bundle_price(row):
    if row["BuyType"] == "Chip":
        return None, money(int(row["CostAmount"]))
    return "$%.2f" % row["CostAmount"], None


def powerups_page(bundles):
    stock = []
    for k, kind in enumerate(STOCK_KINDS):
        stock.append(node("Stock_%s" % kind, (-385 + k * 110, 0), (100, 80), children=[
            node("Icon", (0, 12), (62, 62), comps=[image("Dynamic/Object/" + kind)]),
            node("Count", (0, -30), (96, 28), comps=[text("0", 22), outline("#00000099")]),
        ]))
    amounts, buttons, cards = [], [], []
    for i, row in enumerate(bundles):
        cards.append(bundle_card(i, row))
        x = -330 + (i % 3) * 330
        y = 40 - (i // 3) * 150
        amounts.append(node("Amount_%d" % i, (x + 118, y + 50), (70, 36),
                            comps=[text("x%d" % row["TotalAmount"], 28, GOLD), outline("#5A2D00")]))
        dollars, chips = bundle_price(row)
        if chips is not None:
            buttons.append(button("BuyBtn_%d" % i, "Common/btn_blue", "", (x, y - 38), (200, 54), children=[
                node("Coin", (-62, 0), (38, 38), comps=[image("Common/coin")]),
                node("Text", (14, 0), (120, 44), comps=[text(chips, 26), outline("#00000066")]),
            ]))
        else:
            buttons.append(button("BuyBtn_%d" % i, "Common/btn_green", dollars, (x, y - 38), (200, 54), 26))
    return bind("GameObject")(holder("PowerupstoreUI_IC")(node("PowerupstoreUI", (110, -266), (980, 470), active=False,
        children=[
        node("PowerupsItem", (0, 0), (980, 470), children=[
            node("StockBg", (0, 176), (940, 100), comps=[image("Lobby/stock_bg", sliced=True)]),
            node("Cards", (0, 0), (0, 0), children=cards),
            bind("GameObject")(node("inventoryOrder", (0, 176), (940, 100), children=stock)),
            bind("GameObject")(node("GetAmounOrder", (0, 0), (0, 0), children=amounts)),
            bind("GameObject")(node("BuyBtnOrder", (0, 0), (0, 0), children=buttons)),
        ]),
        bind("GameObject")(label("RemoveHint", "Any store purchase removes the ads", (0, -212), (700, 30), 20,
            color="#C8D2FF")),
    ])))


def tab(name, caption, pos, page, is_on, extra_children=()):
    # The toggle is the tab; its check mark (the lit tab) carries the page. The chips tab starts
    # on, with its page shown, so the group starts in a valid state.
    return node(name, pos, (240, 66), comps=[
        {"type": "Toggle", "isOn": is_on, "group": "..", "graphic": "Background/Checkmark", "transition": "None"}],
        children=[
        node("Background", (0, 0), (240, 66), comps=[image("Lobby/tab_off", raycast=True, sliced=True)], children=[
            node("Checkmark", (0, 0), (240, 66), comps=[image("Lobby/tab_on", sliced=True)], children=[page]),
            stretch("Label", comps=[text(caption, 28), outline("#00000088")]),
        ]),
    ] + list(extra_children))


def shop_panel(rows):
    chip_rows = [r for r in rows if r["ItemType"] == "Chip"]
    bundles = [r for r in rows if r["ItemType"] == "PowerUps"]
    chips_page = bind("GameObject")(node("ChipsStoreUI", (370, -216), (880, 330),
                                     children=[chips_row(i, r) for i, r in enumerate(chip_rows)]))
    bottom = bind("GameObject")(node("Bottom", (370, -491), (880, 40), children=[
        bind("GameObject")(label("RemoveHint", "Any purchase removes the ads", (0, 0), (700, 30), 20, color="#C8D2FF")),
    ]))
    chips_tab = bind("Toggle")(tab("ChipsToggle", "CHIPS", (-370, 236), chips_page, True, [
        bind("Button")(button("BuyBtn", "Common/btn_green", "BUY", (370, -426), (260, 72), 36)),
        bottom,
    ]))
    power_tab = bind("Toggle")(tab("PowerUpsToggle", "POWER-UPS", (-110, 236), powerups_page(bundles), False))
    background = node("Background", (0, 0), (1010, 600), comps=[
        image("Common/panel_bg", sliced=True, raycast=True), {"type": "ToggleGroup"}], children=[
        node("Inner", (0, -34), (970, 500), comps=[image("Lobby/shop_inner", sliced=True)]),
        node("Title", (250, 236), (320, 72), comps=[image("Common/title_ribbon", sliced=True)], children=[
            stretch("Text", comps=[text("SHOP", 34), outline("#6B1A3C", 2)])]),
        chips_tab,
        power_tab,
        bind("Button")(button("CloseButton", "Common/btn_close", "", (488, 282), (76, 76), sliced=False)),
    ])
    return binder("ShopPanelCtrl_Base", "lobby/shop")(node("ShopPanel", (0, 0), (0, 0), anchor=((0, 0), (1, 1)),
                comps=[image("Common/white", color="#0A0E2AB0", raycast=True), {"type": "ShopPanel"}], children=[
                    node("Content", (0, -10), (1010, 600), comps=[{"type": "CanvasGroup"}, popup_anim()],
                         children=[background]),
                ]))


def write(name, tree):
    path = os.path.join(ROOT, name + ".json")
    write_json(path, tree)


def main():
    with open(CATALOGUE) as f:
        rows = json.load(f)
    write("LobbyPanel", lobby_panel())
    write("TopBar", top_bar())
    write("ShopPanel", shop_panel(rows))


if __name__ == "__main__":
    main()
