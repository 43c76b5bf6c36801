#!/usr/bin/env python3
"""Writes the meta panels' layouts (the older shops and the converter, the skin shop, the award,
goals and ranking panels, the avatar picker, the name editor and the message box), their item
layouts, the meta developer scenes and the sprite catalogue file Sprites/Meta.json. The generated
files are committed; run this after a change:

    python3 tools/layouts/meta_layouts.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from binding import write_json  # noqa: E402
from play_layouts import node, stretch, image, text, outline, label, button  # noqa: E402

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")
PANELS = os.path.join(RES, "Prefabs", "UIPanel")
PREFABS = os.path.join(RES, "Prefabs")
DEV = os.path.join(RES, "Prefabs", "DevScenes")

INK = "#33415E"
SOFT_INK = "#5E6B88"
GOLD = "#F2B233"
DIM = "#0B1230B3"


def write(folder, name, layout):
    write_json(os.path.join(folder, name + ".json"), layout)


def dark_label(name, value, pos=(0, 0), size=(300, 40), font=26, color=INK, align="MiddleCenter", bold=True, **extra):
    return node(name, pos, size, comps=[text(value, font, color, bold=bold, align=align, **extra)])


def close_animator():
    # The panel manager's animated close plays "Close" on the first child; "Idle" stands still.
    return {"type": "Animator", "defaultState": "Idle", "states": [
        {"name": "Idle", "length": 0.01},
        {"name": "Close", "length": 0.3, "tracks": [
            {"path": "", "property": "scale", "keys": [[0, 1], [0.3, 0.8]]},
            {"path": "", "property": "alpha", "keys": [[0, 1], [0.3, 0]]}]}]}


def x_button(name, pos):
    return node(name, pos, (76, 76), comps=[image("Common/btn_close", raycast=True), {"type": "Button"}])


def ribbon(title, y, width=440):
    return node("Ribbon", (0, y), (width, 84), comps=[image("Common/title_ribbon", sliced=True)], children=[
        node("Text", (0, 6), (width - 60, 60), comps=[text(title, 34), outline("#6B1A3C", 2)])])


def popup(name, component, size, title, children, dim=True, extra_root=None):
    """A panel root over the whole screen (dimmed, with the panel's canvas group) holding the
    popup body "Content": a light rounded card with a ribbon title."""
    w, h = size
    root_comps = [image(color=DIM if dim else "#00000000", raycast=True), {"type": "CanvasGroup"}, {"type": component}]
    root_comps += extra_root or []
    body = [node("Card", (0, 0), size, comps=[image("Common/panel_light", sliced=True, raycast=True)])]
    if title:
        body.append(ribbon(title, h / 2 - 4))
    content = node("Content", (0, -10), size, comps=[{"type": "CanvasGroup"}, close_animator()], children=body + children)
    return stretch(name, comps=root_comps, children=[content])


def icon(name, sprite, pos, size):
    return node(name, pos, size, comps=[image(sprite)])


def value_with_icon(name, sprite, value, pos, width=260, font=34, color=INK):
    return node(name, pos, (width, 64), children=[
        icon("Icon", sprite, (-width / 2 + 32, 0), (60, 60)),
        node("Value", (30, 0), (width - 70, 60), comps=[text(value, font, color, align="MiddleLeft")]),
    ])


def toggle(name, caption, pos, size, is_on, group=".."):
    return node(name, pos, size, comps=[image("Common/btn_grey", raycast=True, sliced=True),
                                        {"type": "Toggle", "isOn": is_on, "group": group, "graphic": "Checkmark"}],
                children=[stretch("Checkmark", comps=[image("Common/btn_blue", sliced=True)]),
                          stretch("Label", comps=[text(caption, 26), outline("#00000066")])])


def slider(name, pos, width):
    return node(name, pos, (width, 36), comps=[{"type": "Slider", "value": 0, "fillRect": "Fill Area/Fill",
                                                 "handleRect": "Handle Slide Area/Handle"}], children=[
        stretch("Background", comps=[image("Common/bar_bg", sliced=True, raycast=True)]),
        node("Fill Area", (0, 0), (-24, -8), anchor=((0, 0), (1, 1)), children=[
            stretch("Fill", comps=[image("Common/bar_fill", sliced=True)])]),
        node("Handle Slide Area", (0, 0), (-24, 0), anchor=((0, 0), (1, 1)), children=[
            node("Handle", (0, 0), (52, 52), comps=[image("Meta/knob", raycast=True)])]),
    ])


# ---------------------------------------------------------------- the older row shops

CHIPS_ROWS = [(2500, 99.99), (1000, 49.99), (260, 19.99), (115, 9.99), (50, 4.99), (30, 2.99)]
COIN_ROWS = [(250000, 99.99), (100000, 49.99), (26000, 19.99), (11500, 9.99), (5000, 4.99), (3000, 2.99)]
KEYS_ROWS = [(500, 49.99), (200, 24.99), (100, 14.99), (30, 4.99), (15, 2.99), (5, 0.99)]


def row_shop(name, component, item, title, rows, first_id, row_icon, remove_ads, convert):
    row_h, gap = 62, 8
    top = (len(rows) - 1) * (row_h + gap) / 2
    backs, buttons = [], []
    for i, (amount, price) in enumerate(rows):
        y = top - i * (row_h + gap)
        backs.append(node("RowBg%d" % i, (0, y), (760, row_h), comps=[image("Meta/row_bg", sliced=True)]))
        buttons.append(node("Row%d" % i, (0, y), (760, row_h),
                            comps=[image("Meta/row_highlight", raycast=True, sliced=True), {"type": "Button", "pressedScale": 1},
                                   {"type": item, "shopId": first_id, "shopChoose": ".."}], children=[
            icon("Icon", row_icon, (-330, 0), (52, 52)),
            dark_label("Amount", "{:,}".format(amount), (-150, 0), (300, 50), 30, align="MiddleLeft"),
            dark_label("Price", "${:.2f}".format(price), (110, 0), (160, 50), 28, SOFT_INK),
            button("BuyBtn", "Common/btn_green", "Buy", (295, 0), (150, 54), font=26),
        ]))
    kids = [node("RowBgs", (0, 14), (760, 420), children=backs),
            node("Rows", (0, 14), (760, 420), comps=[{"type": "ShopChoose", "allButton": ".", "choose_Hook": "../Hook"}],
                 children=buttons),
            node("Hook", (0, 14 + top - 2 * (row_h + gap)), (776, row_h + 14), comps=[image("Meta/choose_hook", sliced=True)]),
            x_button("CloseBtn", (420, 250))]
    if remove_ads:
        kids.append(button("RemoveAdsBtn", "Common/btn_orange", "Remove Ads", (-250, -242), (230, 60), font=26))
    if convert:
        kids.append(button("ConvertBtn", "Common/btn_blue", "Convert Chips", (220, -242), (260, 60), font=26))
    return popup(name, component, (880, 580), title, kids)


# ---------------------------------------------------------------- the converter

def convert_page(name, from_sprite, to_sprite, caption, active):
    return node(name, (0, -40), (800, 360), active=active, children=[
        dark_label("Caption", caption, (0, 130), (700, 40), 26, SOFT_INK, bold=False),
        value_with_icon("From", from_sprite, "0", (-200, 60)),
        icon("Arrow", "Meta/arrow", (0, 60), (70, 50)),
        value_with_icon("To", to_sprite, "0", (220, 60)),
        button("MinusBtn", "Common/btn_blue", "-", (-330, -40), (70, 64), font=40),
        slider("Slider", (0, -40), 520),
        button("PlusBtn", "Common/btn_blue", "+", (330, -40), (70, 64), font=40),
        button("ChangeBtn", "Common/btn_green", "Convert", (0, -140), (260, 72), font=32),
    ])


def convert_panel():
    kids = [
        node("Tabs", (0, 170), (520, 60), comps=[{"type": "ToggleGroup"}], children=[
            toggle("ChipsToggle", "Chips to coins", (-130, 0), (250, 58), True),
            toggle("CoinToggle", "Coins to chips", (130, 0), (250, 58), False)]),
        convert_page("ChipsPage", "Common/coin", "Meta/gold_coin", "Slide to choose how many chips to convert", True),
        convert_page("CoinPage", "Meta/gold_coin", "Common/coin", "Slide to choose how many coins to convert", False),
        x_button("CloseBtn", (410, 250)),
    ]
    layout = popup("Convert", "ConvertPanel", (860, 560), "Converter", kids)
    layout["children"].insert(0, node("TopBarAddto", (0, -50), (0, 100), anchor=((0, 1), (1, 1))))
    # The panel manager's animated close plays on the first child: keep Content first.
    layout["children"].reverse()
    return layout


# ---------------------------------------------------------------- the skin shop

def skin_shop():
    items = node("Items", (0, 0), (940, 0), anchor=((0.5, 1), (0.5, 1)), pivot=(0.5, 1), comps=[
        {"type": "GridLayoutGroup", "cellSize": [142, 178], "spacing": [14, 14], "constraint": "FixedColumnCount",
         "constraintCount": 6, "childAlignment": "UpperCenter", "padding": [6, 6, 8, 8]},
        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])
    scroll = node("Scroll", (0, -30), (960, 440), comps=[
        image("Meta/list_bg", sliced=True, raycast=True),
        {"type": "ScrollRect", "content": "Viewport/Items", "viewport": "Viewport", "horizontal": False,
         "movementType": "Clamped"}], children=[
        stretch("Viewport", comps=[{"type": "RectMask2D"}], children=[items])])
    return popup("SkinShop", "SkinShopPanel", (1020, 600), "Card Skins", [scroll, x_button("CloseBtn", (470, 270))])


def skin_shop_item():
    def mark(name, sprite, caption, children=None, active=False, raycast=False, font=22):
        comps = [image(sprite, sliced=True, raycast=raycast)]
        if raycast:
            comps.append({"type": "Button"})
        return node(name, (0, -62), (126, 44), active=active, comps=comps, children=[
            stretch("Label", comps=[text(caption, font), outline("#00000066")])] + (children or []))
    buy = mark("Buy", "Common/btn_green", "", raycast=True, active=True, children=[
        icon("Coin", "Common/coin", (-38, 0), (32, 32)),
        node("Price", (14, 0), (80, 40), comps=[text("1k", 22), outline("#00000066")])])
    return node("SkinShopItem", (0, 0), (142, 178), comps=[{"type": "SkinShopItem"}], children=[
        stretch("Bg", comps=[image("Meta/item_bg", sliced=True)]),
        node("Icon", (0, 18), (100, 100), comps=[image("Dynamic/Skin/map100_specialIcon")]),
        buy,
        mark("Active", "Common/btn_blue", "Use", raycast=True),
        mark("Selected", "Meta/tag_gold", "In use"),
        mark("FindInGame", "Common/btn_grey", "Find in game", font=16),
    ])


# ---------------------------------------------------------------- the award popups

def award_jackpot():
    return popup("AwardJackpot", "AwardJackpotPanel", (640, 420), "Jackpot", [
        icon("Glow", "Common/glow", (0, 40), (300, 300)),
        dark_label("Detail", "jackpot!", (0, 90), (560, 60), 40, GOLD),
        value_with_icon("Chips", "Common/coin", "0", (0, 10), 320, 40),
        button("CloseBtn", "Common/btn_green", "Collect", (0, -130), (260, 76), font=32),
    ])


def award_rank():
    return popup("AwardRank", "AwardRankPanel", (700, 440), "Ranking Reward", [
        icon("Medal", "Meta/medal_gold", (0, 100), (96, 96)),
        dark_label("Detail", "", (0, 20), (620, 70), 28, INK, horizontalOverflow="Wrap"),
        value_with_icon("Coin", "Meta/gold_coin", "0", (-150, -60), 260),
        value_with_icon("Chips", "Common/coin", "0", (150, -60), 260),
        button("CloseBtn", "Common/btn_green", "OK", (0, -160), (220, 72), font=32),
    ])


def award_task():
    return popup("AwardTaskPanel", "AwardTaskPanel", (700, 460), "Goal Reward", [
        icon("Star", "Common/star", (0, 120), (90, 90)),
        dark_label("Title", "", (0, 60), (620, 50), 34, INK),
        dark_label("Detail", "", (0, 10), (620, 50), 26, SOFT_INK, bold=False),
        node("Rewards", (0, -60), (600, 70), children=[
            value_with_icon("Coin", "Meta/gold_coin", "0", (0, 0), 280, 38),
            value_with_icon("Chips", "Common/coin", "0", (0, 0), 280, 38)]),
        node("ConfirmBtn", (-120, -165), (220, 72), active=False,
             comps=[image("Common/btn_green", raycast=True, sliced=True), {"type": "Button"}],
             children=[stretch("Text", comps=[text("Collect", 32), outline("#00000066")])]),
        button("ShareBtn", "Common/btn_blue", "Share", (120, -165), (220, 72), font=32),
    ])


def fulfil_task():
    return popup("FulfilTask", "FulfilTaskPanel", (680, 440), "Goal Complete", [
        icon("Star", "Common/star", (0, 110), (90, 90)),
        dark_label("Title", "Well done!", (0, 50), (600, 50), 34, INK),
        dark_label("Info", "You reached a goal.", (0, 2), (600, 50), 26, SOFT_INK, bold=False),
        node("Award", (0, -60), (300, 70), children=[
            icon("Icon", "Dynamic/Object/chips", (-90, 0), (100, 100)),
            node("Value", (40, 0), (200, 60), comps=[text("", 38, INK, align="MiddleLeft")])]),
        x_button("CloseBtn", (318, 198)),
        button("NoBtn", "Common/btn_grey", "Later", (-120, -160), (220, 72), font=32),
        button("ShareBtn", "Common/btn_blue", "Share", (120, -160), (220, 72), font=32),
    ])


# ---------------------------------------------------------------- goals and ranking

GOALS = {
    "Day": [("All good things", "Play 6 rounds of bingo (any stage)", 300, 6), ("On the board", "Daub 120 tiles(any stage)", 300, 120),
            ("Powerup professional", "Use 5 Powerups(any stage)", 500, 5), ("VIP Jackpot", "Play 6 rounds of any Jackpot stages", 500, 6),
            ("Bingo Master", "Get 12 Single Bingos(any stage)", 600, 12), ("Doubling bingo up!", "Get 6 Double Bingos(any stage)", 1000, 6),
            ("Bingo Medals", "Get 3 triple bingo(any stage)", 750, 3), ("Daily Goals", "Complete all daily goals", 5, 7)],
    "Week": [("Bingo rounds things", "Play 100 rounds of bingo (any stage)", 500, 100), ("On the daub board", "Daub 1200 tiles(any stage)", 600, 1200),
             ("Powerup professional", "Use 100 Powerups(any stage)", 1000, 100), ("Jackpot Rounds", "Play 1500 rounds of any Jackpot stages", 1500, 1500),
             ("Bingo Master", "Get 60 Single Bingos(any stage)", 750, 60), ("Doubling bingo up!", "Get 12 Double Bingos(any stage)", 1000, 12),
             ("Triple Bingos!", "Get 12 Triple Bingos(any stage)", 2000, 12), ("Weekly Goals", "Complete all weekly goals", 24, 7)],
}


def full_screen(name, component, title, content_children):
    """A full-screen panel: its own backdrop, the top bar's place and a title ribbon."""
    content = stretch("Content", comps=[{"type": "CanvasGroup"}, close_animator()], children=[
        node("Backdrop", (0, 0), (0, 0), anchor=((0, 0), (1, 1)),
             comps=[{"type": "RawImage", "texture": "Dynamic/backgroundNew/bg_classic_harbour", "raycastTarget": True}]),
        node("Sheet", (0, -66), (1240, 590), comps=[image("Common/panel_light", sliced=True)]),
        node("Ribbon", (0, 230), (460, 84), comps=[image("Common/title_ribbon", sliced=True)], children=[
            node("Text", (0, 6), (400, 60), comps=[text(title, 34), outline("#6B1A3C", 2)])]),
    ] + content_children)
    return stretch(name, comps=[{"type": "CanvasGroup"}, {"type": component}], children=[
        content, node("TopBarAddto", (0, -50), (0, 100), anchor=((0, 1), (1, 1)))])


def achievement_item(kind, index, goal):
    title, info, reward, aim = goal
    sprite = "Common/coin" if (kind == "Day" and index == 7) or (kind == "Week" and index == 7) else "Meta/gold_coin"
    return node("Goal%d" % index, (0, 0), (560, 100), comps=[image("Meta/row_bg", sliced=True),
                                                            {"type": "AchievementItem", "thisName": kind}], children=[
        icon("Icon", "Common/star", (-230, 0), (70, 70)),
        dark_label("Title", title, (-20, 24), (340, 36), 24, INK, align="MiddleLeft"),
        dark_label("Info", info, (-10, -4), (360, 30), 18, SOFT_INK, align="MiddleLeft", bold=False),
        node("Process", (-50, -32), (280, 16), comps=[image("Common/bar_bg", sliced=True)], children=[
            stretch("Fill", comps=[image("Common/bar_fill", imageType="Filled", fillMethod="Horizontal", fillAmount=0)])]),
        dark_label("ProcessText", "0/%d" % aim, (130, -32), (80, 26), 18, SOFT_INK),
        node("Reward", (215, 0), (120, 90), children=[
            icon("AwardIcon", sprite, (0, 14), (50, 50)),
            dark_label("Award", "{:,}".format(reward), (0, -28), (120, 30), 22, INK)]),
    ])


def goal_list(name, kind, active):
    items = [achievement_item(kind, i, g) for i, g in enumerate(GOALS[kind])]
    return node(name, (0, -100), (1160, 440), active=active, comps=[
        {"type": "GridLayoutGroup", "cellSize": [560, 100], "spacing": [20, 12], "constraint": "FixedColumnCount",
         "constraintCount": 2, "childAlignment": "UpperCenter"}], children=items)


def achievement_panel():
    return full_screen("AchievementPanel", "AchievementPanel", "Goals", [
        node("Tabs", (0, 164), (520, 60), comps=[{"type": "ToggleGroup"}], children=[
            toggle("DailyToggle", "Daily", (-130, 0), (250, 58), True),
            toggle("WeeklyToggle", "Weekly", (130, 0), (250, 58), False)]),
        goal_list("Daily", "Day", True),
        goal_list("Weekly", "Week", False),
    ])


def ranking_list(name, active):
    rows = node("Rows", (0, 0), (1080, 0), anchor=((0.5, 1), (0.5, 1)), pivot=(0.5, 1), comps=[
        {"type": "VerticalLayoutGroup", "spacing": 8, "childAlignment": "UpperCenter", "padding": [0, 0, 6, 6]},
        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])
    return node(name, (0, -112), (1100, 380), active=active, comps=[
        image("Meta/list_bg", sliced=True, raycast=True),
        {"type": "ScrollRect", "content": "Viewport/Rows", "viewport": "Viewport", "horizontal": False,
         "movementType": "Clamped"}], children=[stretch("Viewport", comps=[{"type": "RectMask2D"}], children=[rows])])


def ranking_panel():
    header = node("Header", (0, 104), (1080, 36), children=[
        dark_label("Place", "Place", (-440, 0), (140, 36), 22, SOFT_INK),
        dark_label("Name", "Player", (-250, 0), (200, 36), 22, SOFT_INK),
        dark_label("Experience", "Experience", (-40, 0), (200, 36), 22, SOFT_INK),
        dark_label("Coin", "Coins", (200, 0), (200, 36), 22, SOFT_INK),
        dark_label("Chips", "Chips", (400, 0), (200, 36), 22, SOFT_INK)])
    return full_screen("Ranking", "RankingPanel", "Ranking", [
        node("Tabs", (0, 164), (780, 60), comps=[{"type": "ToggleGroup"}], children=[
            toggle("DailyToggle", "Today", (-260, 0), (250, 58), True),
            toggle("WeeklyToggle", "This week", (0, 0), (250, 58), False),
            toggle("MonthlyToggle", "This month", (260, 0), (250, 58), False)]),
        header,
        ranking_list("Daily", True), ranking_list("Weekly", False), ranking_list("Monthly", False),
        dark_label("ResetInfo", "Rewards are handed out when each match ends", (0, -326), (900, 30), 20, SOFT_INK, bold=False),
    ])


def ranking_item():
    return node("RankingItem", (0, 0), (1060, 60), comps=[image("Meta/row_bg", sliced=True), {"type": "RankingItem"}], children=[
        node("Place", (-440, 0), (120, 56), children=[
            icon("First", "Meta/medal_gold", (0, 0), (52, 52)),
            icon("Second", "Meta/medal_silver", (0, 0), (52, 52)),
            icon("Third", "Meta/medal_bronze", (0, 0), (52, 52)),
            dark_label("Range", "", (0, 0), (120, 50), 26)]),
        icon("Avatar", "Dynamic/Head/tx_1", (-330, 0), (48, 48)),
        dark_label("Name", "xx", (-200, 0), (160, 50), 24, align="MiddleLeft"),
        dark_label("Experience", "xxxx", (-40, 0), (200, 50), 24, SOFT_INK),
        value_with_icon("Coin", "Meta/gold_coin", "0", (200, 0), 200, 26),
        value_with_icon("Chips", "Common/coin", "0", (400, 0), 200, 26),
    ])


# ---------------------------------------------------------------- avatars, name, message

AVATARS = 12


def head_toggle(index, is_on, name="HeadToggleItem", grouped=True):
    # An avatar of the panel's grid joins the grid's group; the item layout copied in at run time
    # has no parent to name yet, and is given its group by the code that places it.
    toggle = {"type": "Toggle", "isOn": is_on, "group": "..", "graphic": "Checkmark"}
    if not grouped:
        del toggle["group"]
    return node(name, (0, 0), (120, 120), comps=[
        image("Meta/avatar_frame", raycast=True),
        toggle,
        {"type": "HeadToggleItem"}], children=[
        node("Icon", (0, 0), (100, 100), comps=[image("Dynamic/Head/tx_%d" % index)]),
        stretch("Checkmark", comps=[image("Meta/avatar_selected")])])


def head_panel():
    avatars = node("Avatars", (0, 10), (800, 270), comps=[
        {"type": "ToggleGroup"},
        {"type": "GridLayoutGroup", "cellSize": [120, 120], "spacing": [16, 16], "constraint": "FixedColumnCount",
         "constraintCount": 6, "childAlignment": "MiddleCenter"}],
        children=[head_toggle(i + 1, i == 0, "Head%d" % (i + 1)) for i in range(AVATARS)])
    return popup("Head", "HeadPanel", (880, 520), "Choose Avatar", [
        avatars,
        button("UploadBtn", "Common/btn_blue", "Use my photo", (0, -190), (300, 72), font=30),
        x_button("CloseBtn", (410, 230)),
    ])


def user_name():
    field = node("InputField", (0, 20), (480, 76), comps=[
        image("Meta/input_bg", raycast=True, sliced=True),
        {"type": "InputField", "characterLimit": 16, "textComponent": "Text", "placeholder": "Placeholder"}], children=[
        node("Text", (0, 0), (-40, -10), anchor=((0, 0), (1, 1)), comps=[text("", 32, INK, align="MiddleLeft")]),
        node("Placeholder", (0, 0), (-40, -10), anchor=((0, 0), (1, 1)),
             comps=[text("Type your name", 30, "#9AA5BC", bold=False, align="MiddleLeft")])])
    return popup("UserName", "UserNamePanel", (640, 400), "Your Name", [
        dark_label("Hint", "This is how other players will see you", (0, 100), (560, 40), 24, SOFT_INK, bold=False),
        field,
        button("ConfirmBtn", "Common/btn_green", "OK", (0, -110), (240, 76), font=34),
        x_button("CloseBtn", (298, 178)),
    ])


def msg_box():
    return popup("MsgBoxPanel", "MsgBoxPanel", (640, 340), "Message", [
        node("Info", (0, 20), (560, 140), comps=[text("", 30, INK, align="MiddleCenter", horizontalOverflow="Wrap")]),
        button("CloseBtn", "Common/btn_green", "OK", (0, -100), (240, 76), font=34),
    ])


# ---------------------------------------------------------------- developer scenes

def meta_scene():
    return node("Canvas", (0, 0), (0, 0), anchor=((0, 0), (1, 1)), comps=[
        {"type": "Canvas"}, {"type": "CanvasScaler", "matchWidthOrHeight": 1}], children=[
        node("Background", (0, 0), (0, 0), anchor=((0, 0), (1, 1)),
             comps=[{"type": "RawImage", "texture": "Dynamic/backgroundNew/bg_classic_meadow", "raycastTarget": False}]),
        stretch("UIRoot"),
        node("Status", (0, 24), (1200, 36), anchor=(0.5, 0),
             comps=[text("", 24, "#FFFFFF", align="MiddleCenter"), outline("#00000099", 2)]),
    ])


def card(name, colour, caption, size, element=None):
    comps = [image("Meta/demo_card", color=colour, sliced=True)]
    if element:
        comps.append(dict({"type": "LayoutElement"}, **element))
    return node(name, (0, 0), size, comps=comps, children=[
        stretch("Label", comps=[text(caption, 30), outline("#00000066")])])


COLOURS = ["#2F80ED", "#EB5757", "#27AE60", "#F2994A", "#9B51E0", "#56CCF2", "#F2C94C"]


def snap_scroll():
    gliding = node("GlidingRow", (-220, 150), (660, 190), anchor=(0.5, 0.5), comps=[
        image("Meta/list_bg", sliced=True, raycast=True),
        {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport", "vertical": False},
        {"type": "CenterOnChild", "centerSpeed": 0.3, "grid": "Viewport/Content", "content": "Viewport/Content",
         "viewport": "Viewport"}], children=[
        node("Viewport", (10, 0), (640, 150), anchor=(0, 0.5), pivot=(0, 0.5), comps=[{"type": "RectMask2D"}], children=[
            node("Content", (0, 0), (7 * 220 - 20, 150), anchor=(0, 0.5), pivot=(0, 0.5), comps=[
                {"type": "GridLayoutGroup", "cellSize": [200, 150], "spacing": [20, 0], "constraint": "FixedRowCount",
                 "constraintCount": 1}],
                children=[card("Card%d" % (i + 1), COLOURS[i], str(i + 1), (200, 150)) for i in range(7)])])])
    eased = node("EasedRow", (-220, -120), (660, 190), anchor=(0.5, 0.5), comps=[
        image("Meta/list_bg", sliced=True, raycast=True),
        {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport", "vertical": False},
        {"type": "HorizontalCenterOnChild", "centerSpeed": 9, "grid": "Viewport/Content"}], children=[
        node("Viewport", (10, 0), (640, 150), anchor=(0, 0.5), pivot=(0, 0.5), comps=[{"type": "RectMask2D"}], children=[
            node("Content", (0, 0), (7 * 200 - 20, 150), anchor=(0, 0.5), pivot=(0, 0.5), comps=[
                {"type": "HorizontalLayoutGroup", "spacing": 20}],
                children=[card("Card%s" % chr(65 + i), COLOURS[(i + 3) % 7], chr(65 + i), (180, 150),
                               {"preferredWidth": 180}) for i in range(7)])])])
    column = node("Column", (400, 15), (300, 460), anchor=(0.5, 0.5), comps=[
        image("Meta/list_bg", sliced=True, raycast=True),
        {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": False},
        {"type": "VerticalCenterOnChild", "centerSpeed": 9}], children=[
        node("Viewport", (0, -10), (260, 440), anchor=(0.5, 1), pivot=(0.5, 1), comps=[{"type": "RectMask2D"}], children=[
            node("Content", (0, 0), (260, 7 * 100), anchor=(0.5, 1), pivot=(0.5, 1), comps=[
                {"type": "VerticalLayoutGroup", "spacing": 10}],
                children=[card("Row%d" % (i + 1), COLOURS[(i + 5) % 7], "Row %d" % (i + 1), (260, 90),
                               {"preferredHeight": 90}) for i in range(7)])])])

    def caption(name, value, pos):
        return node(name, pos, (660, 40), anchor=(0.5, 0.5), comps=[text(value, 26), outline("#00000099", 2)])
    return stretch("SnapScroll", children=[
        node("Ribbon", (0, -50), (460, 84), anchor=(0.5, 1), comps=[image("Common/title_ribbon", sliced=True)], children=[
            node("Text", (0, 6), (400, 60), comps=[text("Snap scrolling", 34), outline("#6B1A3C", 2)])]),
        caption("GlidingCaption", "Gliding row: drag and let go", (-220, 270)),
        gliding,
        caption("EasedCaption", "Eased row: drag and let go", (-220, 0)),
        eased,
        caption("ColumnCaption", "Eased column", (400, 270)),
        column,
    ])


PAGES = [("Classic stages", ["classic_meadow", "classic_harbour", "liberty"], "Your first stages"),
         ("Special stages", ["viral_collapse", "classic_meadow", "classic_harbour"], "Comes back here from level 32"),
         ("Master stages", ["liberty", "viral_collapse", "classic_meadow"], "Comes back here from level 140")]


def carousel():
    pages = []
    for i, (title, stages, note) in enumerate(PAGES):
        icons = [node("Stage%d" % k, (-310 + 310 * k, 10), (260, 260), comps=[image("Dynamic/StagesIcon/lobby_" + s)])
                 for k, s in enumerate(stages)]
        pages.append(node("Page%d" % (i + 1), (0, 0), (1334, 750), children=[
            node("Sheet", (0, -10), (1040, 520), comps=[image("Common/panel_light", sliced=True)], children=[
                node("Ribbon", (0, 250), (460, 84), comps=[image("Common/title_ribbon", sliced=True)], children=[
                    node("Text", (0, 6), (400, 60), comps=[text(title, 34), outline("#6B1A3C", 2)])]),
                node("Icons", (0, 0), (1000, 300), children=icons),
                dark_label("Note", note, (0, -200), (900, 40), 26, SOFT_INK, bold=False),
                dark_label("PageNo", "Page %d of 3" % (i + 1), (0, -236), (400, 30), 20, SOFT_INK, bold=False)])]))
    return stretch("Carousel", comps=[image(color="#FFFFFF00", raycast=True),
                                      {"type": "SetCenterPos", "gridArray": ["Strip/Page1", "Strip/Page2", "Strip/Page3"],
                                       "toMove_Content": "Strip", "left_Btn": "LeftBtn", "right_Btn": "RightBtn",
                                       "maxIndex": 2}], children=[
        node("Strip", (0, 0), (1334, 750), children=pages),
        node("LeftBtn", (70, 0), (96, 120), anchor=(0, 0.5), comps=[image("Meta/arrow_left", raycast=True), {"type": "Button"}]),
        node("RightBtn", (-70, 0), (96, 120), anchor=(1, 0.5), comps=[image("Meta/arrow_right", raycast=True), {"type": "Button"}]),
    ])


# ---------------------------------------------------------------- pictures

def sprites():
    s = {}
    s["Meta/row_bg"] = {"size": [120, 60], "slice": 20, "layers": [
        {"shape": "roundrect", "inset": [2, 2, 2, 2], "radius": 16, "fill": {"vertical": ["#FFFFFF", "#EEF2FA"]},
         "border": {"width": 2, "color": "#D5DDEE"}}]}
    s["Meta/row_highlight"] = {"size": [120, 60], "slice": 22, "layers": [
        {"shape": "roundrect", "inset": [2, 2, 2, 2], "radius": 16, "fill": {"vertical": ["#FFF4CC", "#FFE08A"]}}]}
    s["Meta/choose_hook"] = {"size": [120, 76], "slice": 28, "layers": [
        {"shape": "roundrect", "inset": 2, "radius": 22, "border": {"width": 3, "color": "#F2B23366"}, "soft": 3},
        {"shape": "roundrect", "inset": 6, "radius": 18, "border": {"width": 4, "color": "#F2B233"}}]}
    s["Meta/list_bg"] = {"size": [120, 120], "slice": 30, "layers": [
        {"shape": "roundrect", "inset": 2, "radius": 24, "fill": "#1E2A4A59", "border": {"width": 2, "color": "#FFFFFF40"}}]}
    s["Meta/item_bg"] = {"size": [120, 150], "slice": 30, "layers": [
        {"shape": "roundrect", "inset": [4, 6, 4, 2], "radius": 20, "fill": "#00000033", "soft": 4, "offset": [0, 3]},
        {"shape": "roundrect", "inset": [3, 3, 3, 6], "radius": 20, "fill": {"vertical": ["#FFFFFF", "#E8EEF9"]},
         "border": {"width": 2, "color": "#CED8EC"}}]}
    s["Meta/input_bg"] = {"size": [120, 76], "slice": 30, "layers": [
        {"shape": "roundrect", "inset": 2, "radius": 20, "fill": "#F4F7FD", "border": {"width": 3, "color": "#9DB3DD"}}]}
    s["Meta/tag_gold"] = {"like": "Common/btn_green", "recolor": {"#7BEA9E": "#FFE08A", "#27AE60": "#E89A12"}}
    s["Meta/knob"] = {"size": [64, 64], "layers": [
        {"shape": "circle", "inset": 6, "offset": [0, 3], "fill": "#00000059", "soft": 4},
        {"shape": "circle", "inset": 4, "fill": {"vertical": ["#FFFFFF", "#D9E2F2"]}, "border": {"width": 3, "color": "#2F80ED"}}]}
    s["Meta/gold_coin"] = {"size": [96, 96], "layers": [
        {"shape": "circle", "inset": 8, "offset": [0, 3], "fill": "#0000004D", "soft": 5},
        {"shape": "polygon", "inset": 5, "sides": 8, "fill": {"vertical": ["#FFF6C2", "#F2C94C"]},
         "border": {"width": 3, "color": "#C99A12"}},
        {"shape": "star", "inset": 26, "points": 5, "inner": 0.45, "fill": "#E0A800"},
        {"shape": "circle", "rect": [24, 14, 26, 14], "rotation": -30, "fill": "#FFFFFF73", "soft": 4}]}
    s["Meta/arrow"] = {"size": [80, 56], "layers": [
        {"shape": "path", "vertices": [[0, 0.3], [0.55, 0.3], [0.55, 0.05], [1, 0.5], [0.55, 0.95], [0.55, 0.7], [0, 0.7]],
         "fill": {"horizontal": ["#8CC2FF", "#2F80ED"]}}]}
    for side, verts in (("left", [[0.85, 0.05], [0.15, 0.5], [0.85, 0.95], [0.85, 0.72], [0.5, 0.5], [0.85, 0.28]]),
                        ("right", [[0.15, 0.05], [0.85, 0.5], [0.15, 0.95], [0.15, 0.72], [0.5, 0.5], [0.15, 0.28]])):
        s["Meta/arrow_" + side] = {"size": [96, 120], "layers": [
            {"shape": "path", "vertices": verts, "fill": "#00000059", "soft": 5, "offset": [0, 4]},
            {"shape": "path", "vertices": verts, "fill": {"vertical": ["#FFFFFF", "#CFE0FF"]},
             "border": {"width": 3, "color": "#2F80ED"}}]}
    for name, (light, dark) in (("gold", ("#FFE27A", "#E89A12")), ("silver", ("#F2F4F8", "#A7B0BF")),
                                ("bronze", ("#F3C29B", "#B9703A"))):
        s["Meta/medal_" + name] = {"size": [96, 96], "layers": [
            {"shape": "path", "vertices": [[0.3, 0], [0.45, 0], [0.5, 0.45], [0.35, 0.45]], "fill": "#2F80ED"},
            {"shape": "path", "vertices": [[0.55, 0], [0.7, 0], [0.65, 0.45], [0.5, 0.45]], "fill": "#EB5757"},
            {"shape": "circle", "rect": [18, 30, 60, 60], "fill": {"vertical": [light, dark]},
             "border": {"width": 3, "color": dark}},
            {"shape": "star", "rect": [33, 45, 30, 30], "points": 5, "inner": 0.45, "fill": "#FFFFFFCC"}]}
    s["Meta/avatar_frame"] = {"size": [120, 120], "layers": [
        {"shape": "circle", "inset": 6, "offset": [0, 3], "fill": "#00000040", "soft": 5},
        {"shape": "circle", "inset": 4, "fill": "#FFFFFF", "border": {"width": 3, "color": "#CED8EC"}}]}
    s["Meta/avatar_selected"] = {"size": [120, 120], "layers": [
        {"shape": "ring", "inset": 2, "thickness": 7, "fill": "#27AE60"},
        {"shape": "circle", "rect": [84, 4, 32, 32], "fill": "#27AE60", "border": {"width": 2, "color": "#FFFFFF"}},
        {"shape": "text", "rect": [84, 4, 32, 32], "text": "\u2713", "size": 24, "fill": "#FFFFFF"}]}
    skins = ["#2F80ED", "#EB5757", "#27AE60", "#F2994A", "#9B51E0", "#56CCF2", "#F2C94C", "#6FCF97",
             "#BB6BD9", "#2D9CDB", "#EB8F57", "#219653", "#F25F9A", "#5B6EE1", "#E0B04A", "#3FB8AF",
             "#8E7CC3", "#D35454", "#4AA3DF", "#7DBA5A", "#C27BA0", "#E6A23C", "#5C7CFA", "#12B886"]
    heads = ["#F2994A", "#2F80ED", "#EB5757", "#27AE60", "#9B51E0", "#56CCF2", "#F2C94C", "#BB6BD9",
             "#2D9CDB", "#F25F9A", "#3FB8AF", "#E0B04A"]
    s["Dynamic/Skin/map100_specialIcon"] = {"size": [100, 100], "layers": [
        {"shape": "roundrect", "inset": [6, 8, 6, 4], "radius": 16, "fill": "#00000040", "soft": 4, "offset": [0, 3]},
        {"shape": "roundrect", "inset": [4, 4, 4, 8], "radius": 16, "fill": {"vertical": ["#8CC2FF", "#2F80ED"]},
         "border": {"width": 3, "color": "#FFFFFF"}},
        {"shape": "roundrect", "rect": [18, 20, 64, 56], "radius": 8, "fill": "#FFFFFFE6"},
        {"shape": "star", "rect": [36, 34, 28, 28], "points": 5, "inner": 0.45, "fill": "#2F80ED"}]}
    for k in range(1, 24):
        s["Dynamic/Skin/map%d_specialIcon" % (100 + k)] = {"like": "Dynamic/Skin/map100_specialIcon",
                                                           "recolor": {"#8CC2FF": "#FFFFFF", "#2F80ED": skins[k]}}
    s["Dynamic/Head/tx_1"] = {"size": [100, 100], "layers": [
        {"shape": "circle", "inset": 2, "fill": {"vertical": ["#FFD8A8", "#F2994A"]}},
        {"shape": "circle", "rect": [32, 18, 36, 36], "fill": "#FFFFFF"},
        {"shape": "circle", "rect": [18, 56, 64, 56], "fill": "#FFFFFF"}]}
    for k in range(2, AVATARS + 1):
        s["Dynamic/Head/tx_%d" % k] = {"like": "Dynamic/Head/tx_1",
                                       "recolor": {"#FFD8A8": "#FFFFFF", "#F2994A": heads[k - 1]}}
    s["Dynamic/Head/tx_custom"] = {"size": [100, 100], "layers": [
        {"shape": "circle", "inset": 2, "fill": {"vertical": ["#E3E8F4", "#9DB3DD"]}},
        {"shape": "roundrect", "rect": [24, 34, 52, 36], "radius": 8, "fill": "#33415E"},
        {"shape": "circle", "rect": [38, 40, 24, 24], "fill": "#FFFFFF"}]}
    s["Meta/demo_card"] = {"size": [120, 120], "slice": 30, "layers": [
        {"shape": "roundrect", "inset": [4, 6, 4, 2], "radius": 22, "fill": "#00000040", "soft": 4, "offset": [0, 3]},
        {"shape": "roundrect", "inset": [3, 3, 3, 6], "radius": 22, "fill": {"vertical": ["#FFFFFF", "#D9D9D9"]},
         "border": {"width": 3, "color": "#FFFFFF"}}]}
    return {"sprites": s}


def main():
    write(PANELS, "ChipsShop", row_shop("ChipsShop", "ChipsShopPanel", "ChipsShopItem", "Chips Shop", CHIPS_ROWS, 600,
                                        "Common/coin", True, False))
    write(PANELS, "CoinShop", row_shop("CoinShop", "CoinShopPanel", "CoinShopItem", "Coin Shop", COIN_ROWS, 500,
                                       "Meta/gold_coin", True, True))
    write(PANELS, "KeysShop", row_shop("KeysShop", "KeysShopPanel", "KeysShopItem", "Keys Shop", KEYS_ROWS, 400,
                                       "Common/key", False, False))
    write(PANELS, "Convert", convert_panel())
    write(PANELS, "SkinShop", skin_shop())
    write(PREFABS, "SkinShopItem", skin_shop_item())
    write(PANELS, "AwardJackpot", award_jackpot())
    write(PANELS, "AwardRank", award_rank())
    write(PANELS, "AwardTaskPanel", award_task())
    write(PANELS, "FulfilTask", fulfil_task())
    write(PANELS, "AchievementPanel", achievement_panel())
    write(PANELS, "Ranking", ranking_panel())
    write(PREFABS, "RankingItem", ranking_item())
    write(PANELS, "Head", head_panel())
    write(PREFABS, "HeadToggleItem", head_toggle(1, False, grouped=False))
    write(PANELS, "UserName", user_name())
    write(PANELS, "MsgBoxPanel", msg_box())
    write(DEV, "MetaScene", meta_scene())
    write(DEV, "SnapScroll", snap_scroll())
    write(DEV, "Carousel", carousel())
    write(os.path.join(RES, "Sprites"), "Meta", sprites())


if __name__ == "__main__":
    main()
