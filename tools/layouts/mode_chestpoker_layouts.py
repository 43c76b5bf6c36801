#!/usr/bin/env python3
"""Writes the card pages of Open Chest and Gamble Poker, Open Chest's box widget with its
developer scene, and their pictures
(resources/Sprites/ModesChestpoker.json). Each page is the round core's card with the mode's card
class, the mode's ground under the cells and the mode's view over them, built with the helpers
of mode_layouts.py. The generated files are committed; run this again after changing it:

    python3 tools/layouts/mode_chestpoker_layouts.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from binding import bind, binder, holder, write_json  # noqa: E402
from columns import COLUMN_COLOURS, COLUMN_INK  # noqa: E402
from make_round_layouts import ROOT, image, node, outline, stretch, text, write  # noqa: E402
from mode_layouts import BOARD, STEP, board, dots, lift_card, mode_card, page  # noqa: E402

CHEST_LIFT = 24            # the card is taller by 2 x this: the chests stand under the board
CHEST_W, CHEST_H = 72, 62
LETTER_W, LETTER_H = 80, 50
KEY = 56
KEY_COLOURS = ["#E53935", "#1E88E5", "#43A047", "#8E24AA", "#FB8C00"]


def replace_child(card, name, new):
    children = card["children"]
    for i, child in enumerate(children):
        if child["name"] == name:
            children[i] = new
            return
    raise KeyError(name)


def draw_over_lock(card, view):
    """Moves the view between the lock cover and the banner: what the view shows when the card
    is won (the letters flying home) stays bright on the locked card."""
    children = card["children"]
    node_ = next(c for c in children if c["name"] == view)
    children.remove(node_)
    children.insert(next(i for i, c in enumerate(children) if c["name"] == "AddBingoAnimTo"), node_)


# --- Open Chest ---

def chest_states(k):
    """The chest's idle wobble (each chest its own rhythm) and its opening."""
    idle = 2.2 + 0.3 * k
    return {"type": "Animator", "defaultState": "ChestMode", "states": [
        {"name": "ChestMode", "length": idle, "loop": True, "tracks": [
            {"path": "Closed", "property": "active", "keys": [[0, 1]]},
            {"path": "Opened", "property": "active", "keys": [[0, 0]]},
            {"path": "Letter", "property": "active", "keys": [[0, 0]]},
            {"path": "Closed", "property": "rotation",
             "keys": [[0, 0], [idle - 0.6, 0], [idle - 0.45, -6], [idle - 0.3, 6], [idle - 0.15, -3], [idle, 0]]},
        ]},
        {"name": "OpenTheChest", "length": 0.6, "tracks": [
            {"path": "Closed", "property": "active", "keys": [[0, 0]]},
            {"path": "Opened", "property": "active", "keys": [[0, 1]]},
            {"path": "Letter", "property": "active", "keys": [[0, 1]]},
            {"path": "Opened", "property": "scale", "keys": [[0, 1.25, 1.25], [0.2, 0.92, 0.92], [0.35, 1.0, 1.0]]},
            {"path": "Letter", "property": "position", "keys": [[0, 0, 0], [0.45, 0, 24], [0.6, 0, 20]]},
            {"path": "Letter", "property": "scale", "keys": [[0, 0.3, 0.3], [0.45, 1.1, 1.1], [0.6, 1.0, 1.0]]},
        ]},
    ]}


def chest(k, x, y):
    letter = "BINGO"[k]
    return node("Chest_%d" % (k + 1), (x, y), (CHEST_W, CHEST_H), components=[chest_states(k)], children=[
        node("Opened", size=(CHEST_W, CHEST_H), components=[image("Modes/openchest_chest_open")], active=False),
        node("Closed", size=(CHEST_W, CHEST_H), components=[image("Modes/openchest_chest")]),
        node("Letter", (0, 0), (LETTER_W // 2, LETTER_H // 2), components=[image("Modes/openchest_letter_" + letter)],
             active=False),
        node("Tag", (CHEST_W // 2 - 8, CHEST_H // 2 - 8), (24, 24), components=[image("Modes/openchest_tag_%d" % (k + 1))]),
    ])


def open_chest():
    ground = node("ModeGround", size=(BOARD, BOARD), components=[image("Modes/openchest_ground")])
    # View coordinates: the view covers the board; the header sits 238 above its centre, the
    # chests' row under the board.
    header_y = 228 + 14
    row_y = -(BOARD // 2) - 8 - CHEST_H // 2 + 3
    chests = [chest(k, (k - 2) * 82, row_y) for k in range(5)]
    keys = [node("Key_%d" % (k + 1), size=(KEY, KEY), components=[image("Modes/openchest_key_%d" % (k + 1))], active=False)
            for k in range(5)]
    places = [node("Place_%d" % (i + 1), (-2 * STEP + i * STEP, header_y), (LETTER_W, LETTER_H)) for i in range(5)]
    view = binder("OpenChestModeUICtrl_Base", "modes/openchest")(node("OpenChestModeUI", (0, -14), (BOARD, BOARD),
        components=[{"type": "OpenChestModeUI"}], children=[
        bind("RectTransform", note="parent of the five chests")(node("Box", size=(BOARD, BOARD), children=chests)),
        bind("RectTransform", note="parent of the five letter places")(node("ItemMoveParent", size=(BOARD, BOARD),
            children=places)),
        bind("RectTransform", note="parent of the key images \"Key_1\"..\"Key_5\"")(node("Keys", size=(BOARD, BOARD),
            children=keys)),
    ]))
    card = mode_card("LC_CardChest", ground, view, "", "gold")
    # The header waits for the chests' letters: five empty slots that the letters fill on a win.
    slots = []
    for i, letter in enumerate("BINGO"):
        slots.append(node(letter, (-2 * STEP + i * STEP, 0), (LETTER_W, LETTER_H),
                          components=[image("Modes/openchest_letter_slot", sliced=True)],
                          children=[stretch("Text", [text(letter, 34, "#FFFFFF30")])]))
    replace_child(card, "Header", node("Header", (0, 228), (5 * STEP, 50), children=slots))
    draw_over_lock(card, "OpenChestModeUI")
    lift_card(card, CHEST_LIFT)
    return page("OpenChest", card)


def box_controller():
    """The chest-box widget: a swinging box with its price, its opening with the reward rows."""
    states = {"type": "Animator", "defaultState": "swinng", "states": [
        {"name": "swinng", "length": 1.6, "loop": True, "tracks": [
            {"path": "Box", "property": "rotation", "keys": [[0, 0], [0.4, -5], [1.2, 5], [1.6, 0]]}]},
        {"name": "summAnim", "length": 1.9, "tracks": [
            {"path": "Box", "property": "scale", "keys": [[0, 1, 1], [0.5, 1.15, 0.85], [0.8, 0.9, 1.12], [1.0, 0, 0]]},
            {"path": "box_Open", "property": "active", "keys": [[0, 0], [1.0, 1]]},
            {"path": "box_Open", "property": "scale", "keys": [[1.0, 0.6, 0.6], [1.3, 1.12, 1.12], [1.5, 1, 1]]},
            {"path": "AnimLight", "property": "active", "keys": [[0, 0], [1.0, 1]]},
            {"path": "AnimLight", "property": "rotation", "keys": [[1.0, 0], [1.9, 60]]},
            {"path": "text_boxPrice", "property": "active", "keys": [[0, 1], [0.6, 0]]},
        ]},
    ]}
    reward = bind("GameObject", note="the reward template")(holder("BoxReward_IC")(node("BoxReward", size=(200, 40),
        components=[image("Modes/box_reward_row", sliced=True)], active=False,
                  children=[
                      bind("GameObject")(node("Icon_Coin", (-60, 0), (34, 34), components=[image("Common/coin")])),
                      bind("GameObject")(node("Icon_Chip", (-60, 0), (34, 34), components=[image("Goose/chips_pile")])),
                      bind("Text")(node("Amount", (24, 0), (120, 36), components=[text("0", 26, "#FFE27A"),
                          outline("#3A2A00CC", 2)])),
                  ])))
    rewards = node("BoxRewardList", (0, -190), (220, 140), components=[
        {"type": "VerticalLayoutGroup", "spacing": 6, "childAlignment": "UpperCenter"}], children=[reward])
    had = bind("GameObject")(node("Had_Box", (0, 40), (300, 300), components=[states], children=[
        bind("GameObject")(node("light_BG", size=(300, 300), components=[image("Modes/box_light")])),
        bind("GameObject")(node("AnimLight", size=(320, 320), components=[image("Modes/box_rays")], active=False)),
        node("Box", size=(160, 138), components=[image("Modes/openchest_chest")]),
        bind("GameObject")(node("box_Open", size=(160, 138), components=[image("Modes/openchest_chest_open")],
            active=False)),
        bind("GameObject")(node("text_boxPrice", (0, -98), (120, 40), components=[image("Modes/box_reward_row",
            sliced=True)], children=[
            node("Key", (-30, 0), (34, 34), components=[image("Common/key")]),
            node("needKeys_Num", (22, 0), (70, 36), components=[text("x1", 26), outline("#00000088", 2)]),
        ])),
        rewards,
    ]))
    empty = bind("GameObject")(node("No_Box", (0, 40), (260, 80), components=[image("Modes/box_reward_row",
        sliced=True)], active=False,
                 children=[stretch("Text", [text("NO BOX", 30, "#FFFFFF99")])]))
    return binder("BoxCtrl_Base", "modes/openchest")({
        "name": "BoxController", "rect": {"size": [320, 520]}, "components": [{"type": "BoxController"}],
        "children": [had, empty]})


def chest_box_scene():
    return {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pos": [0, 0], "size": [0, 0]},
            "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "matchWidthOrHeight": 1},
                           {"type": "ChestBoxTest", "boxes": 3}],
            "children": [node("Background", anchor=((0, 0), (1, 1)), size=(0, 0), components=[
                {"type": "RawImage", "texture": "Dynamic/backgroundNew/bg_classic_meadow", "raycastTarget": False}])]}


def box_sprites():
    return {
        "Modes/box_light": {"size": [300, 300], "layers": [
            {"shape": "circle", "inset": 20, "fill": {"radial": ["#FFF3B0C0", "#FFE27A00"], "center": [0.5, 0.5], "radius": 0.5}}]},
        "Modes/box_rays": {"size": [320, 320], "layers": [
            {"shape": "star", "inset": 4, "points": 12, "inner": 0.25, "fill": {"radial": ["#FFF3B0B0", "#FFE27A00"],
                                                                              "center": [0.5, 0.5], "radius": 0.5}}]},
        "Modes/box_reward_row": {"size": [120, 40], "slice": 18, "layers": [
            {"shape": "pill", "inset": 1, "fill": {"vertical": ["#5A1A8A", "#2A0A4A"]}, "border": {"width": 2, "color": "#FFE27A"}}]},
    }


def chest_picture(open_lid):
    w, h = CHEST_W, CHEST_H
    wood = {"vertical": ["#B4733A", "#6E3F1C"]}
    band = {"vertical": ["#FFE27A", "#C9921C"]}
    layers = [{"shape": "roundrect", "rect": [4, h - 10, w - 8, 8], "radius": 4, "fill": "#00000040", "soft": 3}]
    if open_lid:
        layers += [
            # The lid stands tilted back behind the open box, whose dark inside shows its gold.
            {"shape": "path", "vertices": [[0.14, 0.3], [0.86, 0.3], [0.96, 0.02], [0.04, 0.02]], "fill": {"vertical": ["#8A5428", "#5A3216"]},
             "border": {"width": 2, "color": "#3E2210"}},
            {"shape": "path", "vertices": [[0.2, 0.22], [0.8, 0.22], [0.86, 0.1], [0.14, 0.1]], "fill": "#2A1408"},
            {"shape": "roundrect", "rect": [6, 18, w - 12, 14], "radius": 4, "fill": "#1A0C04"},
            {"shape": "circle", "rect": [8, 4, w - 16, 34], "fill": "#FFE27A66", "soft": 10},
            *[{"shape": "circle", "rect": [x, 20, 12, 9], "fill": {"radial": ["#FFF1A8", "#D9A21E"], "center": [0.4, 0.35], "radius": 0.7}}
              for x in (14, 24, 34, 44)],
        ]
    else:
        layers += [
            {"shape": "roundrect", "rect": [4, 8, w - 8, 22], "radius": 10, "fill": wood,
             "border": {"width": 2, "color": "#3E2210"}},
            {"shape": "rect", "rect": [4, 24, w - 8, 5], "fill": band},
        ]
    layers += [
        {"shape": "roundrect", "rect": [4, 28, w - 8, h - 36], "radius": 5, "fill": wood,
         "border": {"width": 2, "color": "#3E2210"}},
        {"shape": "rect", "rect": [14, 28, 6, h - 36], "fill": band},
        {"shape": "rect", "rect": [w - 20, 28, 6, h - 36], "fill": band},
        {"shape": "roundrect", "rect": [w // 2 - 8, 30, 16, 18], "radius": 3, "fill": band,
         "border": {"width": 1.5, "color": "#7A5200"}},
        {"shape": "circle", "rect": [w // 2 - 3, 35, 6, 6], "fill": "#3E2210"},
    ]
    if open_lid:
        layers.append({"shape": "star", "rect": [w // 2 - 10, 6, 20, 20], "points": 4, "inner": 0.35, "fill": "#FFFFFFCC"})
    return {"size": [w, h], "layers": layers}


def key_picture(colour):
    z = KEY
    gold = {"radial": ["#FFF1A8", "#D9A21E"], "center": [0.4, 0.35], "radius": 0.7}
    return {"size": [z, z], "layers": [
        {"shape": "circle", "rect": [4, 6, 48, 48], "fill": "#FFE27A55", "soft": 8},
        {"shape": "ring", "rect": [6, 6, 24, 24], "thickness": 6, "fill": gold},
        {"shape": "roundrect", "rect": [26, 15, 26, 6], "radius": 3, "fill": gold},
        {"shape": "rect", "rect": [40, 20, 5, 9], "fill": "#D9A21E"},
        {"shape": "rect", "rect": [47, 20, 4, 7], "fill": "#D9A21E"},
        {"shape": "circle", "rect": [24, 30, 24, 24], "fill": colour, "border": {"width": 2, "color": "#FFFFFF"}},
    ]}


def open_chest_sprites():
    s = {
        "Modes/openchest_ground": board({"radial": ["#F6E2B3", "#C9965A"], "center": [0.5, 0.45], "radius": 0.8}, "#7A4A1E",
                                        dots("#8A5A2A30", [[60, 80], [130, 150], [210, 120], [290, 210], [330, 300]], 10) + [
                                            {"shape": "text", "rect": [300, 280, 70, 70], "text": "X", "size": 56,
                                             "fill": "#B0302A66"}]),
        "Modes/openchest_chest": chest_picture(False),
        "Modes/openchest_chest_open": chest_picture(True),
        "Modes/openchest_letter_slot": {"size": [LETTER_W, LETTER_H], "slice": 14, "layers": [
            {"shape": "roundrect", "inset": 1, "radius": 12, "fill": "#00000040",
             "border": {"width": 2, "color": "#FFE27A80"}}]},
    }
    for k, colour in enumerate(KEY_COLOURS):
        n = k + 1
        s["Modes/openchest_key_%d" % n] = key_picture(colour)
        s["Modes/openchest_key_%d" % n]["layers"].append(
            {"shape": "text", "rect": [24, 31, 24, 24], "text": str(n), "size": 16, "fill": "#FFFFFF"})
        s["Modes/openchest_tag_%d" % n] = {"size": [24, 24], "layers": [
            {"shape": "circle", "inset": 1, "fill": colour, "border": {"width": 2, "color": "#FFFFFF"}},
            {"shape": "text", "rect": [0, 1, 24, 24], "text": str(n), "size": 15, "fill": "#FFFFFF"}]}
    for i, letter in enumerate("BINGO"):
        colour = COLUMN_COLOURS[i]
        s["Modes/openchest_letter_" + letter] = {"size": [LETTER_W, LETTER_H], "layers": [
            {"shape": "roundrect", "inset": 1, "radius": 12, "fill": colour, "border": {"width": 3, "color": "#FFE27A"}},
            {"shape": "roundrect", "rect": [6, 4, LETTER_W - 12, 14], "radius": 7, "fill": "#FFFFFF40"},
            {"shape": "text", "rect": [0, 2, LETTER_W, LETTER_H], "text": letter, "size": 36, "fill": COLUMN_INK[i],
             "border": {"width": 2, "color": "#00000050"}}]}
    return s


# --- Gamble Poker ---

POKER_LIFT = 24
POKER_W, POKER_H = 48, 66        # a slot's card (the template)
TOP_W, TOP_H = 40, 56            # a target card
RANKS = ("Ace", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Night", "Ten", "J", "Q", "K")
RANK_LABELS = ("A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K")
SUITS = (("\u2660", "#1B1B1B"), ("\u2665", "#D32F2F"), ("\u2666", "#D32F2F"), ("\u2663", "#1B1B1B"))


def poker_card(name):
    return "Modes/GamblePoker/" + name


def gamble_poker():
    ground = node("ModeGround", size=(BOARD, BOARD), components=[image("Modes/poker_ground")])
    top_y = 228 + 14
    row_y = -(BOARD // 2) - 8 - POKER_H // 2 + 3
    slot_x = [-172 + 58 * i for i in range(5)]
    top = node("PokerTop", (0, top_y), (BOARD, 60), children=[
        bind("RectTransform", note="parent of the five target card images")(node("GridPoker", (-70, 0), (5 * 46,
            TOP_H), children=[
            node("Poker_%d" % (i + 1), (-92 + 46 * i, 0), (TOP_W, TOP_H), components=[image(poker_card("Ace"))])
            for i in range(5)])),
        node("Target", (134, 19), (80, 16), components=[text("TARGET", 12, "#FFE27ACC")]),
        bind("Text", note="\"=\" + the target sum")(node("PointValue", (134, -6), (120, 46), components=[text("=0", 34,
            "#FFE27A"), outline("#3A2A00CC", 2)])),
    ])
    frames = node("SlotFrames", (0, row_y), (BOARD, POKER_H), children=[
        node("Frame_%d" % (i + 1), (x, 0), (POKER_W, POKER_H), components=[image("Modes/poker_slot")])
        for i, x in enumerate(slot_x)])
    slots = bind("RectTransform", note="parent of the five slot images")(node("PokerButom", (0, row_y), (BOARD,
        POKER_H), children=[
        node("Slot_%d" % (i + 1), (x, 0), (POKER_W, POKER_H), components=[image("Modes/poker_slot")])
        for i, x in enumerate(slot_x)]))
    total = bind("Text")(node("PointGetValueEq", (118, row_y), (36, 50), components=[text("=", 34, "#FFFFFF"),
        outline("#00000088", 2)],
                 children=[bind("Text", note="the slots' sum")(node("PointGetValue", (54, 0), (80, 50),
                                components=[text("0", 34, "#FFE27A"), outline("#3A2A00CC", 2)]))]))
    template = bind("Image", note="the card template, hidden")(node("PokerIcon", size=(POKER_W, POKER_H),
        components=[image(poker_card("Ace"))], active=False))
    view = binder("GamblePokerModeUICtrl_Base", "modes/gamblepoker")(node("GamblePokerModeUI", (0, -14), (BOARD, BOARD),
                components=[{"type": "GamblePokerModeUI", "pokerSprites": [poker_card(r) for r in RANKS]}],
                children=[top, frames, slots, total, template]))
    card = mode_card("LC_CardGamblePoker", ground, view, "", "green")
    replace_child(card, "Header", node("Header", (0, 228), (5 * STEP, 62),
                                       components=[image("Modes/poker_top_plate", sliced=True)]))
    lift_card(card, POKER_LIFT)
    return page("GamblePoker", card)


def poker_card_picture(i):
    w, h = POKER_W, POKER_H
    suit, colour = SUITS[(i + 1) % 4]
    face = RANKS[i] in ("J", "Q", "K")
    return {"size": [w, h], "layers": [
        {"shape": "roundrect", "rect": [2, 3, w - 3, h - 3], "radius": 7, "fill": "#00000050", "soft": 2},
        {"shape": "roundrect", "rect": [0, 0, w - 2, h - 2], "radius": 7,
         "fill": {"vertical": ["#FFF6D8", "#F2D98A"]} if face else {"vertical": ["#FFFFFF", "#E8ECF2"]},
         "border": {"width": 2, "color": "#C9921C" if face else "#9AA3B2"}},
        {"shape": "text", "rect": [0, 5, w - 2, 32], "text": RANK_LABELS[i], "size": 24 if len(RANK_LABELS[i]) > 1 else 28,
         "fill": colour},
        {"shape": "text", "rect": [0, 34, w - 2, 26], "text": suit, "size": 24, "fill": colour},
    ]}


def gamble_poker_sprites():
    s = {
        "Modes/poker_ground": board({"radial": ["#2FA36B", "#0B4A2C"], "center": [0.5, 0.45], "radius": 0.8}, "#E0B84A",
                                    [{"shape": "text", "rect": [x, y, 60, 60], "text": t, "size": 44, "fill": "#FFFFFF14"}
                                     for (x, y), t in zip([[30, 40], [320, 60], [60, 320], [330, 330], [178, 180]],
                                                          ["\u2660", "\u2665", "\u2666", "\u2663", "\u2665"])]),
        "Modes/poker_slot": {"size": [POKER_W, POKER_H], "layers": [
            {"shape": "roundrect", "inset": 1, "radius": 7, "fill": "#00000030",
             "border": {"width": 2, "color": "#FFE27A99"}},
            {"shape": "text", "rect": [0, 0, POKER_W, POKER_H], "text": "?", "size": 26, "fill": "#FFFFFF30"}]},
        "Modes/poker_top_plate": {"size": [120, 62], "slice": 22, "layers": [
            {"shape": "roundrect", "inset": 1, "radius": 14, "fill": {"vertical": ["#1F7A4C", "#0B4A2C"]},
             "border": {"width": 2, "color": "#E0B84A"}}]},
    }
    for i, rank in enumerate(RANKS):
        s[poker_card(rank)] = poker_card_picture(i)
    return s


def sprites():
    s = {}
    s.update(open_chest_sprites())
    s.update(box_sprites())
    s.update(gamble_poker_sprites())
    return {"sprites": s}


def main():
    write("Prefabs/CardPageBoard/CardPage_OpenChest", open_chest())
    write("Prefabs/CardPageBoard/CardPage_GamblePoker", gamble_poker())
    write("Prefabs/OpenChest/BoxController", box_controller())
    write("Prefabs/DevScenes/ChestBoxTest", chest_box_scene())
    write_json(os.path.join(ROOT, "Sprites", "ModesChestpoker.json"), sprites(), ensure_ascii=False)


if __name__ == "__main__":
    main()
