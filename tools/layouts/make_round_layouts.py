#!/usr/bin/env python3
"""Writes the round core's repetitive layouts: the classic card page (a template card with its
25 cells), the BINGO overlay, the ball, the number cell, the rising texts and the developer
panel with its scene. The generated files are committed; run this again after changing it:

    python3 tools/layouts/make_round_layouts.py
"""
import os

from binding import bind, binder, write_json
from columns import COLUMN_COLOURS, COLUMN_INK

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")
CELL = 80
GAP = 4
CARD_W, CARD_H = 440, 540
# Where the template card of every card page sits. It is card 1, and the big-card layout mirrors
# every second card to the other side, so the template stands on the left: cards read 1, 2 from
# left to right on every page.
TEMPLATE_POS = (-300, -20)


def node(name, pos=(0, 0), size=(100, 100), components=None, children=None, active=True, anchor=None, pivot=None,
         scale=None):
    n = {"name": name}
    if not active:
        n["active"] = False
    rect = {"pos": list(pos), "size": list(size)}
    if anchor is not None:
        rect["anchorMin"], rect["anchorMax"] = list(anchor[0]), list(anchor[1])
    if pivot is not None:
        rect["pivot"] = list(pivot)
    n["rect"] = rect
    if scale is not None:
        n["scale"] = [scale, scale]
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def stretch(name, components=None, children=None, active=True, inset=0):
    return node(name, size=(-2 * inset, -2 * inset), anchor=((0, 0), (1, 1)), components=components,
                children=children, active=active)


def image(sprite, colour=None, raycast=False, sliced=False, native=False):
    c = {"type": "Image", "sprite": sprite, "raycastTarget": raycast}
    if colour:
        c["color"] = colour
    if sliced:
        c["imageType"] = "Sliced"
    if native:
        c["setNativeSize"] = True
    return c


def text(content, size, colour="#FFFFFF", align="MiddleCenter", bold=True):
    c = {"type": "Text", "text": content, "fontSize": size, "color": colour, "alignment": align,
         "raycastTarget": False, "horizontalOverflow": "Overflow"}
    if bold:
        c["fontStyle"] = "Bold"
    return c


def outline(colour="#00000080", width=2):
    return {"type": "Outline", "effectColor": colour, "effectDistance": [width, width]}


def write(path, layout):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    write_json(full, layout, ensure_ascii=False)


# --- Card page ---

def cell(index):
    col, row = index % 5, index // 5
    step = CELL + GAP
    pos = (-2 * step + col * step, 2 * step - row * step)
    return node("Cell_%d" % index, pos, (CELL, CELL), components=[
        image("Card/cell", raycast=True),
        {"type": "Button", "transition": "None", "pressedScale": 0.94},
        {"type": "LC_Cell", "CellBG": "BG", "object": "ObjectHolder/Object", "skin": "Skin", "bingo": "Bingo",
         "numberText": "Number"},
    ], children=[
        stretch("BG", [image("Card/cell_mode")], active=False),
        node("ObjectHolder", size=(96, 96), scale=0.72, children=[
            node("Object", size=(96, 96), components=[image("Dynamic/Object/chips")], active=False)]),
        stretch("Number", [text("0", 40, "#2B3147")]),
        node("Skin", size=(CELL, CELL), components=[image("Card/daub")], active=False),
        node("Bingo", size=(CELL, CELL), components=[image("Card/bingo_mark")], active=False),
    ])


def header():
    step = CELL + GAP
    letters = []
    for i, letter in enumerate("BINGO"):
        letters.append(node(letter, (-2 * step + i * step, 0), (CELL, 50),
                            components=[image("Card/header", COLUMN_COLOURS[i], sliced=True)],
                            children=[stretch("Text", [text(letter, 36, COLUMN_INK[i]), outline("#00000059", 1)])]))
    return node("Header", (0, 228), (5 * step, 50), children=letters)


def card():
    board = 5 * CELL + 4 * GAP
    return binder("BingoCardCtrl_Base", "core/views")(node("Card", TEMPLATE_POS, (CARD_W, CARD_H), components=[
        image("Card/card_face", raycast=False),
        {"type": "LC_CardClassic", "cardIndexSprites": ["Card/card_no_%d" % i for i in range(1, 7)]},
    ], children=[
        header(),
        bind("RectTransform")(node("AddCellBoardTo", (0, -14), (board, board), children=[
            bind("Image")(node("CellBoardBG", size=(board + 12, board + 12), components=[image("Card/board_bg",
                sliced=True)])),
            bind("RectTransform")(node("CellBoardPostion", size=(board, board), children=[cell(i) for i in range(25)])),
        ])),
        bind("RectTransform")(node("CardBottom", (0, -246), (board, 36), children=[
            node("Number", size=(132, 34), components=[image("Card/card_no_1", native=True)]),
        ])),
        bind("RectTransform", note="the lock overlay")(node("LockBingoLimit", size=(CARD_W - 8, CARD_H - 8),
            components=[image("Card/lock_veil", sliced=True)],
             active=False, children=[
                 node("Icon", (0, -150), (96, 96), components=[image("Card/lock")]),
             ])),
        bind("RectTransform", note="the BINGO holder; carries an image")(node("AddBingoAnimTo", size=(CARD_W, CARD_H),
            components=[image("Card/bingo_glow")], active=False)),
    ]))


def card_page():
    return {"name": "CardPage_Classic", "rect": {"size": [1334, 750]},
            "components": [{"type": "CardPageBuildPos"}], "children": [card()]}


# --- BINGO overlay ---

def bingo_anim():
    markers = []
    for i, label in enumerate(["DOUBLE", "TRIPLE", "x4 FULL"], start=1):
        markers.append(node("Bingo%d" % i, (0, -20), (220, 60), components=[image("Card/bingo_marker", sliced=True)],
                            active=False, children=[stretch("Text", [text(label, 30), outline("#7A3A00B3", 2)])]))
    armature = {"type": "ArmatureComponent", "animations": [{
        "name": "newAnimation", "duration": 1.6, "playTimes": 1,
        "tracks": [
            {"path": "", "property": "scale", "keys": [[0, 0.2], [0.22, 1.18], [0.36, 0.94], [0.5, 1.0], [1.6, 1.0]]},
            {"path": "", "property": "alpha", "keys": [[0, 0], [0.12, 1], [1.6, 1]]},
            {"path": "", "property": "rotation", "keys": [[0, -12], [0.3, 3], [0.45, 0], [1.6, 0]]},
        ]}]}
    return {"name": "BingoAnim", "rect": {"size": [CARD_W, CARD_H]},
            "components": [{"type": "BingoAnim", "bingoNormal": "Normal"}],
            "children": [
                node("Normal", (0, 60), (400, 150), components=[image("Card/bingo_word"), armature]),
                node("Content", (0, -40), (400, 80), children=markers),
            ]}


# --- Ball, number cell, rising texts ---

def ball():
    return {"name": "Ball", "rect": {"size": [80, 80]}, "components": [
        image("Dynamic/Ball/ball_b", raycast=True), {"type": "Button", "transition": "None"},
        {"type": "LC_Ball", "uiText": "Number", "uiImage": "."}],
        "children": [stretch("Number", [text("1", 32, "#1E2335")])]}


def cell_number():
    return {"name": "CellNumber", "rect": {"size": [44, 44]},
            "components": [image("Board/number_bg", sliced=True),
                           {"type": "CellNumber", "uiTextNumber": "Text", "litPlate": "Lit"}],
            "children": [stretch("Lit", [image("Play/board_cell_lit", sliced=True)], active=False),
                         stretch("Text", [text("1", 24), outline("#0B1030", 1)])]}


def rise(name, first_child):
    clip = {"name": "Rise", "length": 1.0, "tracks": [
        {"path": first_child["name"], "property": "position", "keys": [[0, 0, 0], [1.0, 0, 70]]},
        {"path": first_child["name"], "property": "alpha", "keys": [[0, 1], [0.6, 1], [1.0, 0]]},
    ]}
    return {"name": name, "rect": {"size": [160, 48]},
            "components": [{"type": "Animation", "clips": [clip], "playAutomatically": True},
                           {"type": "DestroyAfterSeconds", "seconds": 1.0}],
            "children": [first_child]}


# --- Developer panel and its scene ---

def input_field(name, pos, width=110):
    return node(name, pos, (width, 40), components=[image("Common/panel_light", raycast=True, sliced=True),
                                                     {"type": "InputField", "textComponent": "Text",
                                                      "placeholder": "Placeholder"}],
                children=[stretch("Text", [text("", 22, "#2B3147", bold=True)]),
                          stretch("Placeholder", [text("...", 22, "#2B314766", bold=False)])])


def button(name, pos, size, label, sprite="Common/btn_blue", font=22):
    return node(name, pos, size, components=[image(sprite, raycast=True, sliced=True), {"type": "Button"}],
                children=[bind("Text")(stretch("SetBgBtnText", [text(label, font), outline()])) if name == "SetBgBtn"
                          else stretch("Text", [text(label, font), outline()])])


def labelled(name, y, label, field_children):
    return node(name, (0, y), (236, 44), children=[
        node("Label", (-70, 0), (96, 40), components=[text(label, 20, "#DDE3F5", "MiddleLeft", bold=False)])]
        + field_children)


def dev_panel():
    bg = bind("RectTransform")(node("BackGround", (0, -20), (250, 660), components=[image("Common/panel_bg",
        raycast=True, sliced=True)],
              children=[
                  node("Title", (0, 300), (230, 40), components=[text("Planner test", 26)]),
                  labelled("Stage", 250, "Stage", [
                      bind("InputField")(input_field("StageInputField", (10, 0), 64)),
                      bind("Button")(button("RedueBtn", (-36, 0), (40, 40), "-", "Common/btn_orange", 26)),
                      bind("Button")(button("AddPBtn", (94, 0), (40, 40), "+", "Common/btn_green", 26))]),
                  labelled("StageType", 204, "Mode", [
                      node("StageInputField", (40, 0), (140, 40), children=[
                          bind("Text")(stretch("StageTypeTexdt", [text("Classic", 20, "#FFE27A", "MiddleLeft")]))])]),
                  labelled("CardAmount", 158, "Cards", [bind("InputField")(input_field("CardInputField", (40, 0),
                      140))]),
                  labelled("RoundAmount", 112, "Rounds", [bind("InputField")(input_field("RoundInputField", (40, 0),
                      140))]),
                  bind("Button")(button("StartButton", (0, 58), (220, 48), "Simulate", "Common/btn_green")),
                  bind("Button")(button("CheckCreattButton", (0, 4), (220, 48), "Build cards", "Common/btn_blue")),
                  node("Scroll View", (0, -152), (230, 232),
                       components=[image("Common/bar_bg", raycast=True, sliced=True),
                                   {"type": "ScrollRect", "content": "Viewport/ResultInfo", "viewport": "Viewport",
                                    "horizontal": False}],
                       children=[stretch("Viewport", [{"type": "RectMask2D"}], children=[
                           bind("Text")(node("ResultInfo", (0, 0), (-16, 1200), anchor=((0, 1), (1, 1)), pivot=(0.5, 1),
                                components=[dict(text("", 15, "#E8ECF8", "UpperLeft", bold=False),
                                                 horizontalOverflow="Wrap")]))], inset=6)]),
                  node("CurrentLifeInfo", (0, -300), (230, 40), children=[
                      bind("Text")(node("LifeRate ", size=(230, 40), components=[text("", 15, "#9FE6B8", "MiddleLeft",
                          bold=False)]))]),
              ]))
    return binder("CardBingoTestCtrl_Base", "core/devtools")({
        "name": "CardBingoTest", "rect": {"anchor": [1, 0.5], "pivot": [1, 0.5], "pos": [-8, 0], "size": [250, 740]},
        "components": [{"type": "CardBingoTest"}],
        "children": [bg, bind("Button")(button("SetBgBtn", (0, 344), (120, 40), "Close", "Common/btn_grey", 20))]})


def card_test_scene():
    return {"name": "CardTestScene", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
            "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "matchWidthOrHeight": 1}],
            "children": [
                node("Main Camera", components=[{"type": "Camera", "orthographicSize": 3.75}, {"type": "CameraTest"}]),
                stretch("Background", [{"type": "RawImage", "texture": "Dynamic/backgroundNew/bg_classic_meadow",
                                        "raycastTarget": False}]),
                node("CardArea", size=(1334, 750)),
                node("BallColumn", (-600, 0), (110, 700), components=[image("Common/panel_bg", sliced=True)],
                     children=[node("Title", (0, 320), (110, 40), components=[text("Balls", 22)]),
                               node("Count", (0, -320), (110, 40), components=[text("0 / 29", 20, "#FFE27A")]),
                               node("Balls", (0, 0), (110, 600))]),
            ]}


def fade_transition():
    return {"name": "FadeTransition", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
            "components": [{"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False},
                           {"type": "FadeTransitionPanel", "uiImgBlack": "Black", "uiTextInfo": "Caption"}],
            "children": [stretch("Black", [{"type": "Image", "color": "#00000000", "raycastTarget": True}]),
                         node("Caption", size=(900, 80), components=[text("", 40, "#FFFFFF00"), outline()])]}


def main():
    write("Prefabs/CardPageBoard/CardPage_Classic", card_page())
    write("Prefabs/UIPanel/BingoAnim", bingo_anim())
    write("Prefabs/Ball", ball())
    write("Prefabs/CellNumber", cell_number())
    write("Prefabs/RiseText", rise("RiseText", node("Text", size=(160, 48), components=[
        text("EXP +1", 28, "#FFE27A"), outline("#5A2A00CC", 2)])))
    write("Prefabs/RiseWithItemObject", rise("RiseWithItemObject", node("Icon", size=(96, 96), scale=0.6,
                                                                        components=[image("Dynamic/Object/chips")])))
    write("Prefabs/UIPanel/FadeTransition", fade_transition())
    write("Prefabs/DevTools/CardBingoTest", dev_panel())
    write("Prefabs/DevTools/CardTestScene", card_test_scene())


if __name__ == "__main__":
    main()
