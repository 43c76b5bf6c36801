#!/usr/bin/env python3
"""Writes the play screen's layouts under resources/Prefabs/UIPanel/ (the play screen with its
top bar and 75-number board, the countdown, the round-over banner, the extra-ball and rocket
offers). The generated files are committed; run this after a change:

    python3 tools/layouts/play_layouts.py
"""
import os

from binding import bind, binder, holder, write_json
from columns import COLUMN_COLOURS, COLUMN_INK, LETTERS

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "Prefabs", "UIPanel")

WHITE = "#FFFFFF"
INK = "#1E2335"


def node(name, pos=(0, 0), size=(100, 100), anchor=None, pivot=None, comps=None, children=None, active=True,
         scale=None, rotation=None):
    rect = {"pos": list(pos), "size": list(size)}
    if anchor is not None:
        if isinstance(anchor[0], (list, tuple)):
            rect["anchorMin"], rect["anchorMax"] = list(anchor[0]), list(anchor[1])
        else:
            rect["anchor"] = list(anchor)
    if pivot is not None:
        rect["pivot"] = list(pivot)
    n = {"name": name, "rect": rect}
    if not active:
        n["active"] = False
    if scale is not None:
        n["scale"] = list(scale)
    if rotation is not None:
        n["rotation"] = rotation
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def stretch(name, comps=None, children=None, active=True, inset=0):
    return node(name, pos=(0, 0), size=(-2 * inset, -2 * inset), anchor=((0, 0), (1, 1)), comps=comps,
                children=children, active=active)


def image(sprite="", color=WHITE, raycast=False, sliced=False, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if sliced:
        c["imageType"] = "Sliced"
    c.update(extra)
    return c


def text(value, size=28, color=WHITE, bold=True, align="MiddleCenter", **extra):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
         "horizontalOverflow": "Overflow", "raycastTarget": False}
    if bold:
        c["fontStyle"] = "Bold"
    c.update(extra)
    return c


def outline(color="#00000099", width=2):
    return {"type": "Outline", "effectColor": color, "effectDistance": [width, width]}


def shadow(color="#00000080", dist=(2, -3)):
    return {"type": "Shadow", "effectColor": color, "effectDistance": list(dist)}


def label(name, value, pos=(0, 0), size=(200, 40), font=28, color=WHITE, anchor=None, ol=True, **extra):
    comps = [text(value, font, color, **extra)]
    if ol:
        comps.append(outline())
    return node(name, pos, size, anchor=anchor, comps=comps)


def button(name, sprite, caption, pos, size, font=32, comps_extra=None, children=None, active=True):
    kids = []
    if caption:
        kids.append(stretch("Text", comps=[text(caption, font), outline("#00000066")]))
    kids += children or []
    comps = [image(sprite, raycast=True, sliced=True), {"type": "Button"}]
    comps += comps_extra or []
    return node(name, pos, size, comps=comps, children=kids, active=active)


def popup_panel(name, size, title, children):
    """A centred rounded panel with a ribbon title."""
    return node(name, (0, 0), size, comps=[image("Common/panel_bg", sliced=True, raycast=True)], children=[
        node("Title", (0, size[1] / 2 - 6), (380, 84), comps=[image("Common/title_ribbon", sliced=True)],
             children=[stretch("Text", comps=[text(title, 34), outline("#6B1A3C", 2)])]),
    ] + children)


def pop_in():
    # Plays whenever the node is shown: a quick grow with a small overshoot.
    return {"type": "Animator", "defaultState": "Open", "states": [
        {"name": "Open", "length": 0.25, "tracks": [
            {"path": "", "property": "scale", "keys": [[0, 0.6], [0.17, 1.06], [0.25, 1]]}]}]}


# ---------------------------------------------------------------- the play screen

BALL_SPACING = 66
HATCH_TO_FIRST_SLOT = 100


def hatch_ball():
    slots = [node("Pos%d" % k, (HATCH_TO_FIRST_SLOT + BALL_SPACING * k, 0), (68, 68)) for k in range(7)]
    return bind("GameObject")(node("HatchBall", (-380, 312), (110, 110), children=[
        bind("Image")(node("HatchBallBg", (0, 0), (600, 110), pivot=(0.09, 0.5),
             comps=[image("Play/tray_bg", sliced=True)], children=[
                 node("SlotMarks", (0, 0), (0, 0), anchor=(0.09, 0.5), children=[
                     node("Mark%d" % k, (HATCH_TO_FIRST_SLOT + BALL_SPACING * k, 0), (62, 62),
                          comps=[image("Play/slot_mark")]) for k in range(7)]),
                 node("HatchRing", (0, 0), (112, 112), anchor=(0.09, 0.5), comps=[image("Play/hatch_ring")]),
                 stretch("HatchBallMask", comps=[{"type": "RectMask2D"}], children=[
                     bind("GameObject")(node("HatchAddto", (0, 0), (0, 0), anchor=(0.09, 0.5), children=slots))]),
             ])),
    ]))


def number_left():
    return bind("GameObject")(node("NumberLeft", (-520, 328), (104, 72), comps=[image("Play/badge_bg", sliced=True)],
        children=[
        label("Caption", "BALLS", (0, 20), (100, 24), 16, "#FFE9A8"),
        bind("Text")(label("NumberLeftAmount", "29", (0, -8), (100, 40), 34)),
    ]))


def powerups_timebar():
    return bind("GameObject")(node("PowerupsTimebar", (300, 318), (236, 80), comps=[image("Play/bar_frame",
        sliced=True)], children=[
        bind("GameObject")(node("uiParticlePowerup", (40, 0), (10, 10), active=False, comps=[{
            "type": "ParticleEmitter", "looping": True, "playOnAwake": False, "maxParticles": 60,
            "emissionRate": 40, "startLifetime": [0.4, 0.8], "startSpeed": [60, 140], "startSize": [8, 18],
            "startColor": "#FFE27A", "endColor": "#FF8A0000", "angle": 0, "spread": 180, "sprite": "Common/star"}])),
        bind("Slider")(node("PowerupSlider", (34, -2), (136, 26), comps=[
            {"type": "Slider", "interactable": False, "transition": "None", "disabledGrey": False,
             "fillRect": "Fill Area/Fill", "handleRect": "Handle Slide Area/HandleSlider", "value": 0}],
             children=[
                 stretch("Background", comps=[image("Common/bar_bg", sliced=True)]),
                 node("Fill Area", (0, 0), (-6, -6), anchor=((0, 0), (1, 1)), children=[
                     node("Fill", (0, 0), (0, 0), anchor=((0, 0), (0, 1)),
                          comps=[image("Common/bar_fill", sliced=True)])]),
                 node("Handle Slide Area", (0, 0), (-12, 0), anchor=((0, 0), (1, 1)), children=[
                     bind("GameObject")(node("HandleSlider", (0, 0), (30, 30), anchor=((0, 0), (0, 1)),
                          comps=[image("Common/bolt")]))]),
             ])),
        label("Caption", "POWER-UP", (34, 24), (140, 22), 16, "#FFE9A8"),
        node("IconBg", (-78, 0), (70, 70), comps=[image("Play/icon_ring")], children=[
            node("Idle", (0, 0), (44, 44), comps=[image("Common/bolt", "#FFFFFF66")]),
            bind("Image")(node("PowerIcon", (0, 0), (56, 56), scale=(0.56, 0.56),
                 comps=[image("Dynamic/Object/lightenonecell", preserveAspect=True)]))]),
        bind("Text")(label("Power_upsCoolDown", "FIRED!", (34, -2), (136, 30), 20, "#FFE27A", ol=True)),
        # Without power-ups the bar shows its own face over the slider and caption.
        bind("GameObject")(node("NoPower_ups", (0, 0), (236, 80), active=False, comps=[image("Play/bar_frame",
            sliced=True)], children=[
            node("IconBg", (-78, 0), (70, 70), comps=[image("Play/icon_ring")], children=[
                node("Idle", (0, 0), (44, 44), comps=[image("Common/bolt", "#FFFFFF66")])]),
            label("Hint", "No power-ups", (34, 20), (140, 24), 18, "#FFFFFFCC"),
            bind("Button")(button("AddPowerUps", "Common/btn_green", "+ GET", (34, -14), (120, 40), font=20)),
        ])),
    ]))


def time_left():
    return bind("Button")(button("TimeLeft", "Play/timer_bg", "", (300, 318), (236, 80), active=False, children=[
        node("Clock", (-80, 0), (56, 56), comps=[image("Play/clock")]),
        label("Caption", "TIME LEFT", (28, 20), (150, 22), 16, "#FFE9A8"),
        bind("Text")(label("TimeLeftText", "00:20", (28, -10), (150, 44), 36)),
    ]))


def diamod_points():
    return bind("GameObject")(node("DiamodPointsInfo", (-600, 230), (108, 64), comps=[image("Play/badge_bg",
        sliced=True)], children=[
        bind("GameObject")(node("Light", (-26, 0), (84, 84), active=False, comps=[image("Common/glow", "#FFF3A0")])),
        bind("GameObject")(node("DiamodIcon", (-26, 0), (46, 46), comps=[image("Dynamic/Object/sun",
            preserveAspect=True)])),
        bind("GameObject")(node("DiamodIcon_Prefabs", (-26, 0), (46, 46), active=False,
             comps=[image("Dynamic/Object/sun", preserveAspect=True)])),
        bind("Text")(label("DiamodGetAmount", "x0", (22, 0), (60, 40), 28, align="MiddleLeft")),
        bind("Text")(label("DiamodGetPoints", "", (22, -24), (60, 20), 14)),
    ]))


BOARD_CELL = 26
TAB_W = 22
BOARD_W = 5 * BOARD_CELL + 10 + TAB_W
BOARD_H = 15 * BOARD_CELL + 10


def number_cells():
    cells = []
    for i in range(75):
        col, row = i // 15, i % 15
        x = -2 * BOARD_CELL + col * BOARD_CELL
        y = 7 * BOARD_CELL - row * BOARD_CELL
        # A called number stands on a light plate in its column's colour with a dark rim, which
        # reads for all five colours (the pure blue too) where the dark cell would not.
        cells.append(node("Number%d" % (i + 1), (x, y), (BOARD_CELL - 2, BOARD_CELL - 2),
                          comps=[image("Play/board_cell", sliced=True),
                                 {"type": "CellNumber", "uiTextNumber": "Text", "litPlate": "Lit"}],
                          children=[stretch("Lit", comps=[image("Play/board_cell_lit", sliced=True)], active=False),
                                    stretch("Text", comps=[text(str(i + 1), 14, WHITE), outline("#0B1030", 1)])]))
    return cells


def sub_status_board():
    header = [node("H" + l, (-2 * BOARD_CELL + k * BOARD_CELL, 0), (BOARD_CELL - 1, BOARD_CELL - 1),
                   comps=[image("Play/header_ball", COLUMN_COLOURS[k])], children=[stretch("Text", comps=[
                       text(l, 16, COLUMN_INK[k])])]) for k, l in enumerate(LETTERS)]
    grid_x = TAB_W / 2
    # The board sits in the right column; hidden, only its tab stays on screen.
    return bind("GameObject")(binder("SubStatusBoardCtrl_Base", "screens/play")(node("SubStatusBoard",
        (667 - BOARD_W / 2 - 1, -8), (BOARD_W, BOARD_H + 40),
                comps=[{"type": "SubStatusBoard"}], children=[
        bind("GameObject")(node("Board", (0, 0), (BOARD_W, BOARD_H + 40), comps=[image("Play/board_bg", sliced=True,
            raycast=True)],
             children=[
                 node("Header", (grid_x, BOARD_H / 2 + 4), (BOARD_W - TAB_W, BOARD_CELL), children=header),
                 bind("GameObject")(node("OverallStatus", (grid_x, -16), (BOARD_W - TAB_W, BOARD_H), children=[
                     bind("GameObject")(node("addto", (0, 0), (BOARD_W - TAB_W - 10, BOARD_H - 10),
                         children=number_cells()))])),
                 bind("Button")(node("HidleBtn", (-BOARD_W / 2 + TAB_W / 2 + 2, 0), (TAB_W, 110),
                      comps=[image("Play/tab", raycast=True, sliced=True), {"type": "Button"}],
                      children=[bind("Image")(node("hidleArrow", (0, 0), (14, 22), comps=[image("Play/arrow")]))])),
             ])),
        bind("GameObject")(node("SubStatusBoardHidePos", (BOARD_W - TAB_W - 4, 0), (10, 10))),
        bind("Toggle")(node("SwitchAutoClick", (0, -(BOARD_H + 40) / 2 - 30), (BOARD_W - 6, 42),
             comps=[image("Play/switch_bg", raycast=True, sliced=True),
                    {"type": "Toggle", "graphic": "Box/Checkmark", "toggleTransition": "None"}],
             children=[
                 node("Box", (-56, 0), (30, 30), comps=[image("Play/check_box")],
                      children=[node("Checkmark", (0, 2), (26, 26), comps=[image("Play/check")])]),
                 label("Label", "AUTO DAUB", (14, 0), (110, 30), 16, align="MiddleCenter"),
             ])),
    ])))


def pos_set(name, setbtn, numberleft, hatch, hatch_rot, powerups, diamod):
    return holder("GameTopBarPos_IC")(node(name, (0, 0), (0, 0), children=[
        bind("GameObject")(node("SetBtnPos", setbtn, (10, 10))),
        bind("GameObject")(node("NumberLeftPos", numberleft, (10, 10))),
        bind("GameObject")(node("HatchBallPos", hatch, (600, 110), rotation=hatch_rot)),
        bind("GameObject")(node("PowerupsPos", powerups, (10, 10))),
        bind("GameObject")(node("DiamodPointsPos", diamod, (10, 10))),
    ]))


def game_top_bar():
    return bind("GameObject")(binder("GameTopBarCtrl_Base", "screens/play", base="Component")(stretch("GameTopBar",
        comps=[{"type": "GameTopBar"}], children=[
        sub_status_board(),
        hatch_ball(),
        number_left(),
        powerups_timebar(),
        time_left(),
        diamod_points(),
        bind("Button")(button("OptionBtn", "Play/gear", "", (-627, 328), (66, 66))),
        bind("Button")(button("TimeLeftJustEndBtn", "Common/btn_orange", "END", (300, 318), (160, 64), active=False)),
        bind("GameObject")(node("PosPool", (0, 0), (0, 0), children=[
            bind("GameObject")(pos_set("BigCardMode", (-627, 328), (-520, 328), (-380, 312), 0, (300, 318), (-603,
                232))),
            bind("GameObject")(pos_set("SmallCardMode", (-487, 330), (-492, 245), (-606, 262), -90, (-546, -322),
                (-492, 160))),
            bind("GameObject")(node("GameTopBarPos", (0, 0), (10, 10))),
        ])),
    ])))


def page_selector():
    def dots(name, count):
        return node(name, (0, 0), (60, 60 * count), active=False, comps=[{"type": "ToggleGroup"}], children=[
            node("Page%d" % (k + 1), (0, 30 * (count - 1) - 60 * k), (50, 50),
                 comps=[image("Play/dot_off", raycast=True),
                        {"type": "Toggle", "group": "..", "graphic": "On", "isOn": k == 0, "toggleTransition": "None"}],
                 children=[node("On", (0, 0), (50, 50), comps=[image("Play/dot_on")]),
                           label("Text", str(k + 1), (0, 0), (40, 40), 20)])
            for k in range(count)])
    return binder("SelectPageShowCtrl_Base", "screens/play")(node("SelectPageShow", (-602, -20), (70, 200), comps=[
        {"type": "SelectPageShow", "swinpCard": "../CardArea"}], children=[
        label("Caption", "PAGE", (0, 110), (90, 24), 16, "#FFE9A8"),
        bind("GameObject")(dots("FourCards", 2)), bind("GameObject")(dots("SixCards", 3))]))


def game_panel():
    return binder("GamePanelCtrl_Base", "screens/play", doc="The play screen itself does not use it.")(stretch("GamePanel", comps=[
        {"type": "CanvasGroup"},
        {"type": "GamePanel", "canvasGroup": ".", "uiRawImageBg": "Bg", "cardPageArrayHead": "CardArea/CardPageArrayHead",
         "selectPageShow": "SelectPageShow"},
    ], children=[
        stretch("Bg", comps=[{"type": "RawImage", "texture": "Dynamic/backgroundNew/bg_classic_meadow",
                              "raycastTarget": False}]),
        stretch("Vignette", comps=[image("Play/vignette")]),
        stretch("CardArea", comps=[{"type": "RectMask2D"}, {"type": "SwinpCard"}], children=[
            node("CardPageArrayHead", (-15, 0), (1334, 750))]),
        page_selector(),
        game_top_bar(),
    ]))


# ---------------------------------------------------------------- overlays

def count_down_ui():
    def big(name, value, color, active=False, size=220):
        return node(name, (0, 20), (600, 300), active=active, children=[
            node("Glow", (0, 0), (420, 420), comps=[image("Common/glow", color + "88")]),
            stretch("Text", comps=[text(value, size, color), outline("#1E2335", 6), shadow("#00000099", (4, -8))])])
    return binder("CountDownUICtrl_Base", "screens/play")(stretch("CountDownUI", children=[
        stretch("Dim", comps=[image(color="#0A103066")]),
        bind("GameObject")(big("countdown3", "3", "#F2994A")),
        bind("GameObject")(big("countdown2", "2", "#27AE60")),
        bind("GameObject")(big("countdown1", "1", "#2F80ED")),
        bind("GameObject")(big("countdown_go", "GO!", "#EB5757", size=200)),
        bind("GameObject")(big("Readly", "READY", "#FFD84A", size=150)),
    ]))


def game_round_over():
    return stretch("GameRoundOver", comps=[{"type": "GameRoundOver"}, image(color="#0A103099", raycast=True)],
                   children=[
                       node("Banner", (0, 20), (760, 170), comps=[image("Common/title_ribbon", sliced=True), pop_in()], children=[
                           node("Text", (0, 10), (700, 120), comps=[text("ROUND OVER", 84), outline("#6B1A3C", 4),
                                                                 shadow("#00000099", (3, -6))])]),
                       label("Sub", "Counting your bingos...", (0, -110), (600, 40), 30),
                   ])


def buy_extra_ball():
    balls = [node("Ball%d" % k, (-90 + 90 * k, 20), (80, 80),
        comps=[image("Dynamic/Ball/ball_extra")]) for k in range(3)]
    content = bind("GameObject")(node("Content", (0, 0), (1334, 750), anchor=((0, 0), (1, 1)), children=[
        node("Bg", (0, -10), (560, 400), comps=[image("Common/panel_bg", sliced=True, raycast=True), pop_in()],
            children=[
            node("Title", (0, 194), (400, 84), comps=[image("Common/title_ribbon", sliced=True)],
                 children=[stretch("Text", comps=[text("EXTRA BALLS", 34), outline("#6B1A3C", 2)])]),
            label("Desc", "3 more balls to finish your bingo!", (0, 112), (500, 40), 26),
            node("Balls", (0, 0), (300, 100), children=balls),
            label("Plus", "+3", (150, 40), (80, 50), 40, "#FFD84A"),
            bind("Button")(button("BuyExtraBallBtn", "Common/btn_green", "BUY  $0.99", (0, -120), (260, 84), font=32)),
            bind("Button")(button("CloseExtraUI", "Common/btn_close", "", (262, 180), (64, 64))),
        ])]))
    return binder("BuyExtraBallCtrl_Base", "screens/play")(stretch("BuyExtraBall", comps=[image(color="#0A1030AA",
        raycast=True)], children=[content]))


def rocket_boost_panel():
    cards = [node("CardImage (%d)" % k, (0, 0), (54, 66), active=False,
        comps=[image("Play/mini_card")]) for k in range(1, 6)]
    cards.insert(0, bind("GameObject")(node("CardImage", (0, 0), (54, 66), active=False,
        comps=[image("Play/mini_card")])))
    intro = bind("GameObject")(stretch("IntroduceMask", active=False, comps=[image(color="#0A1030AA", raycast=True)],
        children=[
        node("ContentDisplay", (0, -10), (620, 420), comps=[pop_in()], children=[
            node("Bg", (0, 0), (620, 420), comps=[image("Common/panel_bg", sliced=True, raycast=True)], children=[
                node("Title", (0, 204), (400, 84), comps=[image("Common/title_ribbon", sliced=True)],
                     children=[stretch("Text", comps=[text("ROCKET BOOST", 34), outline("#6B1A3C", 2)])]),
                label("Desc", "Every card still playing gets a BINGO!", (0, 120), (560, 40), 25),
                node("RocketIcon", (-200, 20), (110, 150), comps=[image("Play/rocket", preserveAspect=True)]),
                bind("GameObject")(node("Cell", (60, 20), (340, 90), comps=[
                    {"type": "HorizontalLayoutGroup", "spacing": 4, "childAlignment": "MiddleCenter"}],
                     children=cards)),
            ]),
            bind("Button")(button("BuyRocketBtn", "Common/btn_green", "BUY  $1.99", (0, -130), (280, 84), font=32)),
            bind("Button")(button("CloseIntroduceRocket", "Common/btn_close", "", (292, 190), (64, 64))),
        ])]))
    entry = bind("GameObject")(node("BuyRocketEntry", (560, 10), (116, 180), active=False,
        comps=[image("Play/entry_bg", sliced=True)],
                 children=[
                     node("Rocket", (0, 18), (110, 130), comps=[{"type": "Animator", "defaultState": "Bob", "states": [
                         {"name": "Bob", "length": 1.2, "loop": True, "tracks": [
                             {"path": "", "property": "position", "keys": [[0, 0, 18], [0.6, 0, 30], [1.2, 0,
                                 18]]}]}]}],
                          children=[bind("Button")(button("EntryRocketBtn", "Play/rocket", "", (0, 0), (92, 120)))]),
                     label("Caption", "ROCKET", (0, -72), (120, 30), 22, "#FFD84A"),
                 ]))
    fly = bind("GameObject")(node("RocketFly", (0, -460), (130, 170), active=False, comps=[image("Play/rocket",
        preserveAspect=True)],
               children=[node("Flame", (0, -96), (70, 90), comps=[image("Play/flame")])]))
    return binder("RocketBoostPanelCtrl_Base", "screens/play")(stretch("RocketBoostPanel", children=[entry, fly,
        intro]))


def fly_text():
    # The text rises and fades over its one second of life.
    rise = {"type": "Animator", "defaultState": "Rise", "states": [{"name": "Rise", "length": 1.0, "tracks": [
        {"path": "", "property": "position", "keys": [[0, 0, 0], [1.0, 0, 70]]},
        {"path": "", "property": "alpha", "keys": [[0, 1], [0.7, 1], [1.0, 0]]}]}]}
    return node("FlyText", (0, 0), (300, 60), comps=[{"type": "FlyText"}], children=[
        node("TextInfo", (0, 0), (300, 60), comps=[text("", 36, "#FFD84A"), outline("#6B1A3C", 3),
                                                 {"type": "CanvasGroup", "blocksRaycasts": False}, rise])])


def write(name, layout, folder=ROOT):
    path = os.path.join(folder, name + ".json")
    write_json(path, layout)


def main():
    os.makedirs(ROOT, exist_ok=True)
    write("GamePanel", game_panel())
    write("CountDownUI", count_down_ui())
    write("GameRoundOver", game_round_over())
    write("BuyExtraBall", buy_extra_ball())
    write("RocketBoostPanel", rocket_boost_panel())
    write("FlyText", fly_text(), os.path.join(ROOT, ".."))


if __name__ == "__main__":
    main()
