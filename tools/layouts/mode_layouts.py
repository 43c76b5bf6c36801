#!/usr/bin/env python3
"""Writes the card pages of the special modes built so far (Swamp Maze, Find Export, Vegas,
Liberty, Viral Collapse, Niagara Fall, Yosemite Park, Slots Cell), the tips panels of Viral
Collapse and Yosemite Park, and their pictures (resources/Sprites/Modes.json). Each page is the round core's card (header, 25
cells, bottom strip, lock cover, banner anchor) with the mode's card class, the mode's ground
under the cells (it shows where a daub hides a cell) and the mode's view over them. The
generated files are committed; run this again after changing it:

    python3 tools/layouts/mode_layouts.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from binding import bind, binder, write_json  # noqa: E402
from make_round_layouts import (CARD_H, CARD_W, CELL, GAP, ROOT, TEMPLATE_POS, cell, header, image, node,  # noqa: E402
                                outline, stretch, text, write)

STEP = CELL + GAP
BOARD = 5 * CELL + 4 * GAP
PIECE = 72


def cell_pos(p):
    """Local position of card position p inside the cell board."""
    col, row = p % 5, p // 5
    return (-2 * STEP + col * STEP, 2 * STEP - row * STEP)


def armature(duration, tracks, play_times=1):
    return {"type": "ArmatureComponent",
            "animations": [{"name": "newAnimation", "duration": duration, "playTimes": play_times,
                            "tracks": tracks}]}


def mode_card(card_class, ground, view, caption, accent):
    """The mode's template card: `ground` lies under the cells, `view` over them. Without a
    caption the bottom strip stays free for the view's own row."""
    return node("Card", TEMPLATE_POS, (CARD_W, CARD_H), components=[
        image("Card/card_face"), {"type": card_class},
    ], children=[
        header(),
        node("AddCellBoardTo", (0, -14), (BOARD, BOARD), children=[
            node("CellBoardBG", size=(BOARD + 12, BOARD + 12), components=[image("Card/board_bg", sliced=True)]),
            ground,
            node("CellBoardPostion", size=(BOARD, BOARD), children=[cell(i) for i in range(25)]),
        ]),
        *([view] if view else []),
        node("CardBottom", (0, -246), (BOARD, 36), children=[
            node("Caption", size=(300, 34), components=[image("Modes/caption_" + accent, sliced=True)], children=[
                stretch("Text", [text(caption, 20), outline("#00000066", 1)])]),
        ] if caption else []),
        node("LockBingoLimit", size=(CARD_W - 8, CARD_H - 8), components=[image("Card/lock_veil", sliced=True)],
             active=False, children=[node("Icon", (0, -150), (96, 96), components=[image("Card/lock")])]),
        node("AddBingoAnimTo", size=(CARD_W, CARD_H), components=[image("Card/bingo_glow")], active=False),
    ])


def page(mode, card):
    return {"name": "CardPage_" + mode, "rect": {"size": [1334, 750]},
            "components": [{"type": "CardPageBuildPos"}], "children": [card]}


def lost_cover(name, word, icon):
    return node(name, (0, -14), (BOARD + 8, BOARD + 8), components=[image("Modes/lost_veil")],
                active=False, children=[
                    node("Icon", (0, 90), (120, 120), components=[image(icon)]),
                    node("Text", (0, -10), (BOARD, 60), components=[text(word, 46, "#FFE1E1"), outline("#5A0000CC", 3)]),
                ])


# --- Swamp Maze ---

def swamp_maze():
    ground = node("ModeGround", size=(BOARD, BOARD), components=[image("Modes/swamp_ground")])
    bite = armature(0.6, [
        {"path": "Jaw", "property": "scale", "keys": [[0, 1, 1], [0.15, 1, 0.2], [0.3, 1, 1], [0.45, 1, 0.2], [0.6, 1, 1]]},
    ])
    boat = bind("RectTransform")(node("Boat", size=(PIECE, PIECE), active=False, children=[
        bind("RectTransform")(node("BoatIMask", size=(PIECE, PIECE), children=[
            bind("Image")(node("BoatImage", size=(PIECE, PIECE), components=[image("Modes/swamp_boat")])),
            bind("Image")(node("BoatImage_HP2", size=(PIECE, PIECE), components=[image("Modes/swamp_boat_hp2")],
                active=False)),
            bind("Image")(node("BoatImage_HP1", size=(PIECE, PIECE), components=[image("Modes/swamp_boat_hp1")],
                active=False)),
        ]))]))
    pac_man = bind("RectTransform")(node("PacMan", size=(PIECE, PIECE), active=False, children=[
        bind("Image")(node("PacManImage", size=(PIECE, PIECE), components=[image("Modes/swamp_chaser")])),
        bind("RectTransform")(node("PacManArmature", size=(PIECE + 8, PIECE + 8),
            components=[image("Modes/swamp_chaser_head"), bite],
             active=False, children=[
                 node("Jaw", size=(PIECE + 8, PIECE + 8), components=[image("Modes/swamp_chaser_jaw")])])),
    ]))
    view = binder("SwampMazeModeUICtrl_Base", "modes/swampmaze", base="Component")(node("SwampMazeModeUI", (0, -14),
        (BOARD, BOARD), components=[{"type": "SwampMazeModeUI"}], children=[
        bind("RectTransform")(node("generateCellPos", size=(BOARD, BOARD))),
        bind("RectTransform")(node("Hole", size=(PIECE + 6, PIECE + 6), components=[image("Modes/swamp_hole")],
            active=False)),
        bind("Image")(node("VortexImage", size=(PIECE, PIECE), components=[image("Modes/swamp_hole")], active=False)),
        bind("RectTransform")(node("Arrow", size=(PIECE, PIECE), active=False, children=[
            bind("Image")(node("ArrowImage", size=(48, 48), components=[image("Modes/find_arrow")]))])),
        boat,
        pac_man,
        bind("RectTransform")(lost_cover("LostCard", "SUNK!", "Modes/swamp_boat_hp1")),
    ]))
    return page("SwampMaze", mode_card("LC_CardSwampMaze", ground, view, "REACH THE HOLE", "teal"))


# --- Find Export ---

def find_export():
    ground = node("ModeGround", size=(BOARD, BOARD), components=[image("Modes/find_ground")], children=[
        node("Master", cell_pos(0), (PIECE, PIECE), components=[image("Modes/find_master")]),
        node("Player", cell_pos(22), (PIECE, PIECE), components=[image("Modes/find_player")]),
        node("Exit", cell_pos(4), (PIECE, PIECE), components=[image("Modes/find_exit")]),
    ])
    view = binder("FindExportModeUICtrl_Base", "modes/findexport")(node("FindExportModeUI", (0, -14), (BOARD, BOARD),
        components=[{"type": "FindExportModeUI"}], children=[
        bind("RectTransform", note="parent of the tiles")(node("LcCellImagePos", size=(BOARD, BOARD))),
        bind("GameObject", note="template of an open-ground tile")(node("LcCellImage", size=(CELL, CELL),
            components=[image("Modes/find_tile")], active=False)),
        bind("RectTransform", note="parent of the arrows")(node("ArrowPos", size=(BOARD, BOARD))),
        bind("Image", note="template of an arrow")(node("ArrowImage", size=(46, 46),
            components=[image("Modes/find_arrow")], active=False)),
        bind("GameObject", note="the lost cover")(lost_cover("LostImage", "CAUGHT!", "Modes/find_master")),
    ]))
    return page("FindExport", mode_card("LC_CardFindExport", ground, view, "FIND THE EXIT", "purple"))


# --- Vegas ---

def vegas():
    ground = node("ModeGround", size=(BOARD, BOARD), components=[image("Modes/vegas_ground")])
    walk = [{"path": "", "property": "position", "keys": [[0, 0, 0], [0.22, 0, 5], [0.44, 0, 0], [0.66, 0, 5], [0.88,
        0, 0]]}]
    figures = [bind("GameObject")(node("Player%sArmature" % side, size=(PIECE, PIECE),
                    components=[image("Modes/vegas_player_" + side.lower()), armature(0.88, walk, 0)],
                    active=side == "Front"))
               for side in ("Back", "Right", "Front", "Left")]
    view = binder("VegasModeUICtrl_Base", "modes/vegas", base="Component")(node("VegasModeUI", (0, -14), (BOARD,
        BOARD), components=[{"type": "VegasModeUI"}], children=[
        bind("RectTransform", note="parent of tiles and stones")(node("generateCellPos", size=(BOARD, BOARD))),
        bind("GameObject", note="template of a green tile")(node("GreenCell", size=(CELL, CELL),
            components=[image("Modes/vegas_green")], active=False)),
        bind("GameObject", note="template of a stone")(node("Stone", size=(PIECE, PIECE),
            components=[image("Modes/vegas_stone")], active=False)),
        bind("RectTransform")(node("Hotel", size=(CELL, CELL), components=[image("Modes/vegas_hotel")], active=False)),
        bind("RectTransform")(node("Player", size=(PIECE, PIECE), active=False, children=figures)),
    ]))
    return page("Vegas", mode_card("LC_CardVegas", ground, view, "WALK TO THE HOTEL", "gold"))


# --- Liberty ---

def liberty_tray(name, x, icon):
    return node(name, (x, -3.6), (84, 18), components=[image("Modes/liberty_tray")], children=[
        node("ItemPos_%d" % i, (-26 + 26 * (i - 1), 16), (26, 26), components=[image(icon)], active=False)
        for i in (1, 2, 3)])


def liberty_icon(name, icon):
    return node(name, size=(PIECE, PIECE), components=[image(icon)], active=False, children=[
        node("Glow", size=(PIECE + 10, PIECE + 10), components=[image("Modes/liberty_glow")])])


def liberty():
    ground = node("ModeGround", size=(BOARD, BOARD), components=[image("Modes/liberty_ground")])
    bottom = binder("LibertyModeUICtrl_Base", "modes/liberty")(node("CardBottom", (0, -246), (BOARD, 36),
        components=[{"type": "LibertyModeUI"}], children=[
        node("StatueBadge", (-190, 0), (30, 30), components=[image("Modes/liberty_statue")]),
        bind("Text")(node("StatuteAmount", (-154, 0), (44, 30), components=[text("0/3", 20), outline("#00000088", 2)])),
        node("TorchBadge", (190, 0), (30, 30), components=[image("Modes/liberty_torch")]),
        bind("Text")(node("TorchAmount", (154, 0), (44, 30), components=[text("0/3", 20), outline("#00000088", 2)])),
        # Raised a little so that a tray at its lowest pose stays inside the card's frame.
        node("BalanceUI", (0, 5), (240, 36), children=[
            node("Pivot", (0, -8), (26, 22), components=[image("Modes/liberty_pivot")]),
            bind("RectTransform", note="the balance beam")(node("Lever", (0, 4), (210, 8),
                components=[image("Modes/liberty_lever")])),
            bind("RectTransform", note="statues; slots \"ItemPos_1\"..\"ItemPos_3\"")(liberty_tray("TrayLeft", -88,
                "Modes/liberty_statue")),
            bind("RectTransform", note="torches; the same slots")(liberty_tray("TrayRight", 88, "Modes/liberty_torch")),
        ]),
        bind("RectTransform", note="template of the flying statue, hidden")(liberty_icon("StatuteIcon",
            "Modes/liberty_statue")),
        bind("RectTransform", note="template of the flying torch, hidden")(liberty_icon("TorchIcon",
            "Modes/liberty_torch")),
    ]))
    card = mode_card("LC_CardLiberty", ground, None, "", "teal")
    children = card["children"]
    for i, child in enumerate(children):
        if child["name"] == "CardBottom":
            children[i] = bottom
    return page("Liberty", card)


# --- Viral Collapse ---

def viral_collapse():
    ground = node("ModeGround", size=(BOARD, BOARD), components=[image("Modes/virus_ground")])
    pulse = [{"path": "", "property": "scale", "keys": [[0, 1, 1], [0.5, 1.12, 1.12], [1.0, 1, 1]]}]
    swing = [{"path": "", "property": "scale", "keys": [[0, 1, 1], [0.3, 1.15, 1.15], [0.6, 1, 1]]}]
    serum = [{"path": "", "property": "scale", "keys": [[0, 0.4, 0.4], [0.4, 1.3, 1.3], [1.0, 1, 1]]}]
    view = binder("ViralCollapseModeUICtrl_Base", "modes/viralcollapse")(node("SerumVirusMode", (0, -14), (BOARD,
        BOARD), components=[{"type": "ViralCollapseModeUI"}], children=[
        bind("RectTransform", note="parent of the covering icons")(node("VirusIconPos", size=(BOARD, BOARD))),
        bind("RectTransform", note="template of a covering icon")(node("VirusIcon", size=(CELL, CELL),
            components=[image("Modes/virus_cell"), {"type": "BurnEffect"}], active=False)),
        bind("ArmatureComponent", note="the source on the centre")(node("VirusSourcesAnim", size=(PIECE + 8, PIECE + 8),
             components=[image("Modes/virus_source"), armature(1.0, pulse, 0)], active=False)),
        bind("ArmatureComponent", note="the serum of the win")(node("SerumGetAnim", (0, 0), (120, 120),
            components=[image("Modes/virus_serum"), armature(1.0, serum)],
             active=False)),
        bind("RectTransform", note="shown at the winning daub")(node("SerumIcon", size=(PIECE, PIECE),
            components=[image("Modes/virus_serum")], active=False)),
        bind("ArmatureComponent", note="the looping caption")(node("VirusTextArmature", (0, -232), (300, 34),
            components=[image("Modes/caption_green", sliced=True),
                                                                    armature(0.6, swing)], children=[
            stretch("Text", [text("FIND THE SERUM", 20), outline("#00000066", 1)])])),
    ]))
    card = mode_card("LC_CardViralCollapse", ground, view, "", "green")
    for child in card["children"]:
        if child["name"] == "CardBottom":
            child["children"] = []
    return page("ViralCollapse", card)
# --- Niagara Fall ---

RUN_BALL = 44


def run_ball(i):
    """One ball view of the run row (a called ball's look, filled by the card)."""
    return node("Ball%d" % i, ((i - 2) * (RUN_BALL + 8), 0), (RUN_BALL, RUN_BALL), active=False, components=[
        image("Dynamic/Ball/ball_b"), {"type": "LC_Ball", "uiText": "Number", "uiImage": "."},
    ], children=[stretch("Number", [text("", 20, "#1B1B1B"), outline("#FFFFFF80", 1)])])


def niagara_fall():
    ground = node("ModeGround", size=(BOARD, BOARD), components=[image("Modes/niagara_ground")])
    leap = armature(1.2, [
        {"path": "Fish", "property": "position", "keys": [[0, -150, -170], [0.3, -70, 40], [0.6, 0, 120], [0.9, 80, 40],
                                                         [1.2, 150, -170]]},
        {"path": "Fish", "property": "rotation", "keys": [[0, 50], [0.6, 0], [1.2, -60]]},
        {"path": "Splash", "property": "scale", "keys": [[0, 0.2, 0.2], [0.25, 1.1, 1.1], [0.5, 0.2, 0.2], [0.95, 0.2, 0.2],
                                                        [1.2, 1.1, 1.1]]},
    ])
    view = binder("NiagaraFallModeUICtrl_Base", "modes/niagarafall", base="Component")(node("NiagaraFallModeUI", (0,
        -14), (BOARD, BOARD), components=[{"type": "NiagaraFallModeUI"}], children=[
        bind("GameObject", note="holder of the run's ball views")(node("LockBallHead", (0, -232), (5 * (RUN_BALL + 8),
            RUN_BALL), children=[run_ball(i) for i in range(5)])),
        bind("GameObject")(node("FishLeapArmature", size=(BOARD, BOARD), components=[leap], active=False, children=[
            node("Splash", (0, -170), (180, 60), components=[image("Modes/niagara_splash")]),
            node("Fish", (-150, -170), (110, 70), components=[image("Modes/niagara_fish")]),
        ])),
    ]))
    return page("NiagaraFall", mode_card("LC_CardNiagaraFall", ground, view, "", "blue"))


# --- Yosemite Park ---

YOSEMITE_STEPS = 4


def yosemite_park():
    ground = node("ModeGround", size=(BOARD, BOARD), components=[image("Modes/yosemite_ground")])
    crack = armature(0.8, [
        {"path": "", "property": "scale", "keys": [[0, 1, 1], [0.3, 1.06, 1.06], [0.8, 1.3, 1.3]]},
        {"path": "", "property": "alpha", "keys": [[0, 1], [0.4, 1], [0.8, 0]]},
    ])
    count_down = [node("Count%d" % k, size=(160, 160), active=False,
                       components=[text(str(k), 120, "#FFFFFF"), outline("#1E4E8CCC", 4)])
                  for k in range(1, 6)]
    view = binder("YosemiteParkUICtrl_Base", "modes/yosemitepark", base="Component")(node("YosemiteParkUI", (0, -14),
        (BOARD, BOARD), components=[{"type": "YosemiteParkUI"}], children=[
        node("PrecipitationBar", (0, -232), (320, 26), components=[image("Modes/yosemite_bar_bg", sliced=True)],
            children=[
            bind("Image", note="the precipitation bar, drawn by its fill amount")(stretch("BarFill",
                [dict(image("Modes/yosemite_bar_fill"), imageType="Filled", fillMethod="Horizontal",
                                     fillAmount=0)], inset=4)),
            node("Icon", (-176, 0), (34, 34), components=[image("Modes/yosemite_flake")]),
        ]),
        node("LockCard", size=(BOARD, BOARD), children=[
            bind("GameObject")(node("LockCardRay", (0, 14), (CARD_W - 8, CARD_H - 8),
                components=[image("Modes/yosemite_ray")], active=False)),
            bind("GameObject")(node("FrozenImage", size=(BOARD + 8, BOARD + 8),
                components=[image("Modes/yosemite_ice")], active=False)),
            bind("GameObject")(node("CountDown", size=(160, 160), children=count_down)),
            bind("GameObject")(node("FrozenArmature", size=(BOARD + 8, BOARD + 8),
                components=[image("Modes/yosemite_ice"), crack],
                 active=False)),
        ]),
    ]))
    card = mode_card("LC_CardYosemitePark", ground, view, "", "blue")
    card["components"][0] = image("Modes/yosemite_card_0")
    card["components"][1]["cardSprites"] = ["Modes/yosemite_card_%d" % i for i in range(YOSEMITE_STEPS)]
    return page("YosemitePark", card)


def snow_particle():
    """Snow over the play screen's background: emitters along the top edge, flakes drifting down."""
    emitters = [node("Snow%d" % i, (-600 + 200 * i, 400), (10, 10), components=[{
        "type": "ParticleEmitter", "looping": True, "playOnAwake": True, "maxParticles": 40, "emissionRate": 3,
        "startLifetime": [8, 11], "startSpeed": [40, 80], "startSize": [6, 14], "startColor": "#FFFFFFE0",
        "endColor": "#FFFFFF40", "angle": -90, "spread": 40, "gravity": 0, "sprite": "Modes/snowflake"}])
        for i in range(7)]
    return {"name": "SnowParticle", "rect": {"size": [1334, 750]}, "children": emitters}


def yosemite_card(step):
    skies = [["#8FD3FF", "#DDF3FF"], ["#9DB4CC", "#D9E4EE"], ["#7D8FA6", "#C5D0DC"], ["#5E6E84", "#AEBACB"]]
    layers = [
        {"shape": "roundrect", "inset": 1, "radius": 26, "fill": {"vertical": skies[step]},
         "border": {"width": 3, "color": "#FFFFFF"}},
        {"shape": "path", "vertices": [[0.01, 0.62], [0.22, 0.3], [0.42, 0.55], [0.62, 0.22], [0.99, 0.6], [0.99, 0.94],
                                       [0.93, 0.99], [0.07, 0.99], [0.01, 0.94]], "fill": "#5B7A99"},
        {"shape": "path", "vertices": [[0.16, 0.39], [0.22, 0.3], [0.28, 0.39]], "fill": "#FFFFFF"},
        {"shape": "path", "vertices": [[0.55, 0.32], [0.62, 0.22], [0.7, 0.32]], "fill": "#FFFFFF"},
    ]
    flakes = [[40, 60], [120, 30], [200, 80], [300, 40], [380, 110], [70, 140], [260, 150], [160, 120]]
    layers += dots("#FFFFFFD0", flakes[:step * 3], 8 + 2 * step)
    return {"size": [CARD_W, CARD_H], "slice": 30, "layers": layers}
# --- Slots Cell ---

SYMBOLS = ("Seven", "Coin", "Cherry", "Bell", "Diamod", "Watermelon", "Lemon")
SLOT_SYMBOL = 24          # symbol height, also the reel's step
SLOT_REEL_W = 62
SLOT_LIFT = 24            # the card is taller by 2 x this: the machine sits under the board
# The machine's centre in the view: halfway between the board's frame and the card's own frame.
SLOT_MACHINE_Y = -255


def slot_machine():
    window_h = 3 * SLOT_SYMBOL
    reels = []
    for k in range(3):
        reels.append(node("ReelWindow%d" % k, ((k - 1) * (SLOT_REEL_W + 8), 0), (SLOT_REEL_W, window_h),
                          components=[image("Modes/slots_reel_bg")], children=[
                              stretch("Window", [{"type": "RectMask2D"}], children=[
                                  node("Reel%d" % k, size=(SLOT_REEL_W, SLOT_SYMBOL), components=[{"type": "SmallLineLess"}],
                                       children=[node("Symbol", size=(SLOT_SYMBOL, SLOT_SYMBOL),
                                                      components=[image("Modes/Slots/Seven")])])])]))
    pull = {"type": "Animation", "clips": [{"name": "LoadingUIBar", "length": 0.38, "tracks": [
        {"path": "Knob", "property": "position", "keys": [[0, 0, 22], [0.19, 0, -22], [0.38, 0, 22]]}]}]}
    height = window_h + 8
    return bind("RectTransform")(binder("SmallMachineCtrl_Base", "modes/slotscell")(node("SmallMachine", (-20,
        SLOT_MACHINE_Y), (250, height),
                components=[image("Modes/slots_machine", sliced=True),
                            {"type": "SmallMachine", "reelSprites": ["Modes/Slots/" + n for n in SYMBOLS]}],
                children=[
                    bind("RectTransform")(node("Reels", size=(3 * SLOT_REEL_W + 16, window_h), children=reels)),
                    bind("RectTransform")(node("ReelsLight", size=(3 * SLOT_REEL_W + 24, SLOT_SYMBOL + 8),
                         components=[image("Modes/slots_payline", sliced=True)], active=False)),
                    bind("RectTransform")(node("Bar", (140, 0), (22, 80), components=[image("Modes/slots_lever_rod"),
                        pull], children=[
                        node("Knob", (0, 22), (26, 26), components=[image("Modes/slots_lever_knob")])])),
                ])))


def slots_cell():
    ground = node("ModeGround", size=(BOARD, BOARD), components=[image("Modes/slots_ground")])
    reward = bind("RectTransform")(node("RwardPanel", (-20, SLOT_MACHINE_Y), (230, 60),
        components=[image("Modes/slots_reward", sliced=True)],
                  active=False, children=[
                      node("Content", size=(200, 56), children=[
                          bind("Image")(node("PowerIcon", (-40, 0), (52, 52),
                              components=[image("Dynamic/Object/chips")])),
                          bind("Text")(node("RewardCount", (30, 0), (100, 50),
                               components=[text("1", 32, "#FFE27A"), outline("#5A2A00CC", 2)])),
                      ])]))
    view = binder("SlotsModeUICtrl_Base", "modes/slotscell")(node("SlotsModeUI", (0, -14), (BOARD, BOARD),
        components=[{"type": "SlotsModeUI"}], children=[
        slot_machine(),
        bind("Image")(node("SlotsChipIcon", size=(60, 60), components=[image("Modes/slots_chip")], active=False)),
        reward,
    ]))
    card = mode_card("LC_CardSlotsCell", ground, view, "SPIN THE SEVENS", "red")
    lift_card(card, SLOT_LIFT)
    return page("SlotsCell", card)


def lift_card(card, lift):
    """Makes the card taller by 2 x lift: everything but the bottom strip moves up by lift, the
    bottom strip down by lift; the strip gives its caption's room to the machine."""
    w, h = card["rect"]["size"]
    card["rect"]["size"] = [w, h + 2 * lift]
    for child in card["children"]:
        if child["name"] in ("LockBingoLimit", "AddBingoAnimTo"):
            child["rect"]["size"] = [child["rect"]["size"][0], child["rect"]["size"][1] + 2 * lift]
            continue
        if child["name"] == "CardBottom":
            child.pop("children", None)
        x, y = child["rect"].get("pos", [0, 0])
        child["rect"]["pos"] = [x, y - lift if child["name"] == "CardBottom" else y + lift]


# --- Pictures ---

def circle_path(cx, cy, r, start_deg, end_deg, steps=28, centre=True):
    """Vertices (fractions of the box) of a disc sector from start_deg to end_deg (counter-clockwise)."""
    pts = [[cx, cy]] if centre else []
    for i in range(steps + 1):
        a = math.radians(start_deg + (end_deg - start_deg) * i / steps)
        pts.append([round(cx + r * math.cos(a), 4), round(cy - r * math.sin(a), 4)])
    return pts


def board(fill, border, extra=()):
    return {"size": [BOARD, BOARD], "layers": [
        {"shape": "roundrect", "inset": 1, "radius": 18, "fill": fill, "border": {"width": 3, "color": border}},
        *extra]}


def dots(colour, spots, size):
    return [{"shape": "circle", "rect": [x, y, size, size], "fill": colour, "soft": 1} for x, y in spots]


def boat(sail, hull, extra=()):
    return {"size": [PIECE, PIECE], "layers": [
        {"shape": "circle", "rect": [6, 52, 60, 14], "fill": "#00000040", "soft": 4},
        {"shape": "path", "vertices": [[0.08, 0.62], [0.92, 0.62], [0.76, 0.84], [0.24, 0.84]], "fill": hull,
         "border": {"width": 2, "color": "#4A2A12"}},
        {"shape": "rect", "rect": [34, 10, 4, 36], "fill": "#5A3A1E"},
        {"shape": "path", "vertices": [[0.54, 0.14], [0.54, 0.58], [0.86, 0.58]], "fill": sail,
         "border": {"width": 2, "color": "#B8C4D0"}},
        {"shape": "path", "vertices": [[0.46, 0.22], [0.46, 0.58], [0.2, 0.58]], "fill": sail,
         "border": {"width": 2, "color": "#B8C4D0"}},
        *extra]}


def chaser(mouth_deg):
    half = mouth_deg / 2
    return {"size": [PIECE, PIECE], "layers": [
        {"shape": "path", "vertices": circle_path(0.5, 0.5, 0.46, half, 360 - half),
         "fill": {"radial": ["#9BE15D", "#2E8B3A"], "center": [0.4, 0.35], "radius": 0.6},
         "border": {"width": 2, "color": "#1E5E28"}},
        {"shape": "circle", "rect": [34, 12, 14, 14], "fill": "#FFFFFF"},
        {"shape": "circle", "rect": [39, 15, 7, 7], "fill": "#1B1B1B"},
        {"shape": "triangle", "rect": [52, 30, 6, 6], "fill": "#FFFFFF", "rotation": 180},
        {"shape": "triangle", "rect": [52, 38, 6, 6], "fill": "#FFFFFF"},
    ]}


def figure(skin, shirt, face):
    layers = [
        {"shape": "circle", "rect": [18, 60, 36, 10], "fill": "#00000040", "soft": 3},
        {"shape": "roundrect", "rect": [22, 34, 28, 30], "radius": 10, "fill": shirt, "border": {"width": 2, "color": "#00000055"}},
        {"shape": "circle", "rect": [20, 6, 32, 32], "fill": skin, "border": {"width": 2, "color": "#8A5A3A"}},
        {"shape": "roundrect", "rect": [18, 4, 36, 12], "radius": 6, "fill": "#3A2A1E"},
    ]
    eyes = {"front": [[27, 20], [39, 20]], "left": [[24, 20]], "right": [[42, 20]], "back": []}[face]
    layers += [{"shape": "circle", "rect": [x, y, 6, 6], "fill": "#1B1B1B"} for x, y in eyes]
    if face == "back":
        layers.append({"shape": "roundrect", "rect": [20, 8, 32, 18], "radius": 8, "fill": "#3A2A1E"})
    return {"size": [PIECE, PIECE], "layers": layers}


def caption(top, bottom, rim):
    return {"size": [120, 40], "slice": 18, "layers": [
        {"shape": "pill", "inset": 1, "fill": {"vertical": [top, bottom]}, "border": {"width": 2, "color": rim}}]}

def slot_symbols():
    """The reel pictures, each named exactly like its symbol. They are drawn on a 34-px square and
    shown scaled down to the reel's symbol size."""
    z = 34
    shine = {"shape": "circle", "rect": [6, 5, 8, 6], "fill": "#FFFFFF90"}
    return {
        "Modes/Slots/Seven": {"size": [z, z], "layers": [
            {"shape": "text", "rect": [0, -2, z, z + 2], "text": "7", "size": 24, "fill": {"vertical": ["#FF5A5A", "#B3001B"]},
             "border": {"width": 2, "color": "#FFE27A"}}]},
        "Modes/Slots/Coin": {"size": [z, z], "layers": [
            {"shape": "circle", "inset": 2, "fill": {"radial": ["#FFF1A8", "#E0A21E"], "center": [0.4, 0.35], "radius": 0.7},
             "border": {"width": 2, "color": "#8A5A00"}},
            {"shape": "ring", "inset": 6, "thickness": 1.5, "fill": "#B07A10"},
            {"shape": "text", "rect": [0, 0, z, z], "text": "$", "size": 14, "fill": "#8A5A00"}]},
        "Modes/Slots/Cherry": {"size": [z, z], "layers": [
            {"shape": "path", "vertices": [[0.3, 0.62], [0.55, 0.12], [0.6, 0.14], [0.38, 0.62]], "fill": "#2E7D32"},
            {"shape": "path", "vertices": [[0.7, 0.6], [0.56, 0.12], [0.62, 0.12], [0.76, 0.6]], "fill": "#2E7D32"},
            {"shape": "circle", "rect": [3, 16, 15, 15], "fill": {"radial": ["#FF7A7A", "#B3001B"], "center": [0.35, 0.3],
                                                                "radius": 0.7}, "border": {"width": 1, "color": "#6A0010"}},
            {"shape": "circle", "rect": [16, 15, 15, 15], "fill": {"radial": ["#FF7A7A", "#B3001B"], "center": [0.35, 0.3],
                                                                 "radius": 0.7}, "border": {"width": 1, "color": "#6A0010"}},
            {"shape": "path", "vertices": [[0.5, 0.14], [0.82, 0.06], [0.7, 0.2]], "fill": "#43A047"}]},
        "Modes/Slots/Bell": {"size": [z, z], "layers": [
            {"shape": "path", "vertices": [[0.5, 0.1], [0.68, 0.2], [0.74, 0.5], [0.88, 0.76], [0.12, 0.76], [0.26, 0.5],
                                           [0.32, 0.2]],
             "fill": {"vertical": ["#FFE27A", "#E0A21E"]}, "border": {"width": 1.5, "color": "#8A5A00"}},
            {"shape": "circle", "rect": [13, 23, 8, 8], "fill": "#B07A10"}, shine]},
        "Modes/Slots/Diamod": {"size": [z, z], "layers": [
            {"shape": "path", "vertices": [[0.22, 0.18], [0.78, 0.18], [0.94, 0.38], [0.5, 0.9], [0.06, 0.38]],
             "fill": {"vertical": ["#B3F5FF", "#2AA7D8"]}, "border": {"width": 1.5, "color": "#0B5E86"}},
            {"shape": "path", "vertices": [[0.06, 0.38], [0.94, 0.38], [0.5, 0.9]], "fill": "#1E88C840"}]},
        "Modes/Slots/Watermelon": {"size": [z, z], "layers": [
            {"shape": "path", "vertices": circle_path(0.5, 0.3, 0.46, 180, 360), "fill": "#2E7D32"},
            {"shape": "path", "vertices": circle_path(0.5, 0.3, 0.38, 180, 360), "fill": "#FF4D5E"},
            {"shape": "circle", "rect": [11, 16, 3, 4], "fill": "#1B1B1B"},
            {"shape": "circle", "rect": [17, 20, 3, 4], "fill": "#1B1B1B"},
            {"shape": "circle", "rect": [22, 15, 3, 4], "fill": "#1B1B1B"}]},
        "Modes/Slots/Lemon": {"size": [z, z], "layers": [
            {"shape": "circle", "rect": [3, 7, 28, 20], "fill": {"radial": ["#FFF59D", "#F2C200"], "center": [0.4, 0.35],
                                                               "radius": 0.7}, "border": {"width": 1.5, "color": "#A07800"}},
            {"shape": "circle", "rect": [0, 14, 6, 6], "fill": "#F2C200"},
            {"shape": "circle", "rect": [28, 14, 6, 6], "fill": "#F2C200"}, shine]},
    }


def slots_sprites():
    s = {
        "Modes/caption_red": caption("#FF6B6B", "#B3001B", "#FFC9C9"),
        "Modes/slots_ground": board({"radial": ["#B3263A", "#4A0714"], "center": [0.5, 0.5], "radius": 0.8}, "#FFD36B",
                                    dots("#FFD36B26", [[40, 40], [360, 50], [60, 350], [350, 340], [200, 200]], 26)),
        "Modes/slots_machine": {"size": [120, 60], "slice": 20, "layers": [
            {"shape": "roundrect", "inset": 1, "radius": 18, "fill": {"vertical": ["#FFD36B", "#C27A12"]},
             "border": {"width": 3, "color": "#6A3A00"}},
            {"shape": "roundrect", "inset": 6, "radius": 13, "fill": {"vertical": ["#7A1020", "#3A0510"]}}]},
        "Modes/slots_reel_bg": {"size": [SLOT_REEL_W, 3 * SLOT_SYMBOL], "layers": [
            {"shape": "roundrect", "inset": 1, "radius": 8, "fill": {"vertical": ["#FFFFFF", "#CFCFCF"]},
             "border": {"width": 2, "color": "#5A3A10"}}]},
        "Modes/slots_payline": {"size": [60, 30], "slice": 12, "layers": [
            {"shape": "roundrect", "inset": 1, "radius": 10, "fill": "#FFF17622", "border": {"width": 3, "color": "#FFF176"}}]},
        "Modes/slots_lever_rod": {"size": [22, 80], "layers": [
            {"shape": "roundrect", "rect": [7, 10, 8, 64], "radius": 4, "fill": {"horizontal": ["#F5F5F5", "#8A8A8A"]},
             "border": {"width": 1, "color": "#6E6E6E"}},
            {"shape": "rect", "rect": [9, 12, 2, 50], "fill": "#FFFFFFAA"},
            {"shape": "roundrect", "rect": [0, 64, 22, 16], "radius": 5, "fill": {"vertical": ["#C27A12", "#6A3A00"]}}]},
        "Modes/slots_lever_knob": {"size": [26, 26], "layers": [
            {"shape": "circle", "inset": 1, "fill": {"radial": ["#FF8A8A", "#B3001B"], "center": [0.35, 0.3], "radius": 0.7},
             "border": {"width": 2, "color": "#6A0010"}}]},
        "Modes/slots_chip": {"size": [60, 60], "layers": [
            {"shape": "circle", "inset": 2, "fill": "#D32F2F", "border": {"width": 2, "color": "#FFFFFF"}},
            *[{"shape": "rect", "rect": [27 + 22 * math.cos(a) - 3, 27 + 22 * math.sin(a) - 3, 6, 6], "fill": "#FFFFFF"}
              for a in [i * math.pi / 4 for i in range(8)]],
            {"shape": "ring", "inset": 12, "thickness": 2, "fill": "#FFFFFFCC"},
            {"shape": "circle", "inset": 16, "fill": {"radial": ["#FFF1A8", "#E0A21E"], "center": [0.4, 0.35], "radius": 0.7}},
            {"shape": "text", "rect": [0, 0, 60, 60], "text": "$", "size": 20, "fill": "#8A5A00"}]},
        "Modes/slots_reward": {"size": [120, 60], "slice": 22, "layers": [
            {"shape": "pill", "inset": 1, "fill": {"vertical": ["#5A1A8A", "#2A0A4A"]}, "border": {"width": 3, "color": "#FFE27A"}}]},
    }
    s.update(slot_symbols())
    return s


def sprites():
    lily = dots("#5FBF6A", [[40, 300], [300, 60], [330, 330], [150, 170], [60, 90]], 34)
    s = {
        "Modes/caption_teal": caption("#4FD1C5", "#1F8A8A", "#A8F0E8"),
        "Modes/caption_purple": caption("#A78BFA", "#6D28D9", "#DCCBFF"),
        "Modes/caption_gold": caption("#FFD36B", "#E08A1E", "#FFF0B8"),
        "Modes/yosemite_ground": board({"vertical": ["#EAF6FF", "#BFD9EE"]}, "#FFFFFF",
                                       dots("#FFFFFF", [[40, 50], [300, 80], [120, 260], [330, 330], [200, 170]], 18)),
        "Modes/snowflake": {"size": [16, 16], "layers": [{"shape": "circle", "inset": 1, "fill": "#FFFFFF", "soft": 2}]},
        "Modes/yosemite_bar_bg": {"size": [60, 26], "slice": 12, "layers": [
            {"shape": "pill", "inset": 1, "fill": "#1E3A5FCC", "border": {"width": 2, "color": "#FFFFFF"}}]},
        "Modes/yosemite_bar_fill": {"size": [312, 18], "layers": [
            {"shape": "pill", "inset": 0, "fill": {"horizontal": ["#7FD8FF", "#2F80ED"]}}]},
        "Modes/yosemite_flake": {"size": [34, 34], "layers": [
            {"shape": "circle", "inset": 1, "fill": "#2F80ED", "border": {"width": 2, "color": "#FFFFFF"}},
            {"shape": "text", "rect": [0, 0, 34, 34], "text": "*", "size": 28, "fill": "#FFFFFF"}]},
        "Modes/yosemite_ray": {"size": [CARD_W - 8, CARD_H - 8], "layers": [
            {"shape": "roundrect", "inset": 1, "radius": 24, "fill": "#BFE6FF55", "border": {"width": 4, "color": "#E6F7FF"}}]},
        "Modes/yosemite_ice": {"size": [BOARD + 8, BOARD + 8], "layers": [
            {"shape": "roundrect", "inset": 1, "radius": 20, "fill": {"vertical": ["#DDF4FFCC", "#8CCBF0CC"]},
             "border": {"width": 4, "color": "#FFFFFF"}},
            {"shape": "path", "vertices": [[0.08, 0.1], [0.3, 0.34], [0.24, 0.6], [0.44, 0.92], [0.22, 0.6], [0.28, 0.36]],
             "fill": "#FFFFFFCC"},
            {"shape": "path", "vertices": [[0.92, 0.14], [0.7, 0.4], [0.8, 0.72], [0.68, 0.4]], "fill": "#FFFFFFCC"},
            {"shape": "star", "rect": [60, 250, 40, 40], "fill": "#FFFFFFAA"},
            {"shape": "star", "rect": [300, 60, 30, 30], "fill": "#FFFFFFAA"}]},
        "Modes/caption_blue": caption("#6EC6FF", "#1E6FD0", "#C8E9FF"),
        "Modes/niagara_ground": board({"vertical": ["#7FD3F7", "#1B6FA8"]}, "#C8F0FF", [
            *[{"shape": "roundrect", "rect": [30 + 62 * i, 10, 14, 396], "radius": 7, "fill": "#FFFFFF26"} for i in range(6)],
            {"shape": "path", "vertices": [[0, 0.82], [0.2, 0.76], [0.45, 0.84], [0.7, 0.76], [1, 0.82], [1, 1], [0, 1]],
             "fill": "#FFFFFF40"},
            {"shape": "path", "vertices": [[0, 0.0], [1, 0.0], [1, 0.08], [0.7, 0.12], [0.35, 0.07], [0, 0.12]],
             "fill": "#3E8E4180"}]),
        "Modes/niagara_fish": {"size": [110, 70], "layers": [
            {"shape": "path", "vertices": [[0.05, 0.2], [0.3, 0.5], [0.05, 0.8]], "fill": "#FF8A65",
             "border": {"width": 2, "color": "#8A3A1E"}},
            {"shape": "circle", "rect": [22, 10, 84, 50], "fill": {"vertical": ["#FFB74D", "#F4511E"]},
             "border": {"width": 2, "color": "#8A3A1E"}},
            {"shape": "path", "vertices": [[0.5, 0.16], [0.62, 0.0], [0.7, 0.18]], "fill": "#FF8A65"},
            {"shape": "circle", "rect": [80, 24, 12, 12], "fill": "#FFFFFF"},
            {"shape": "circle", "rect": [84, 27, 6, 6], "fill": "#1B1B1B"}]},
        "Modes/niagara_splash": {"size": [180, 60], "layers": [
            {"shape": "circle", "rect": [10, 20, 160, 40], "fill": "#FFFFFFB0", "soft": 6},
            *dots("#FFFFFFE0", [[30, 6], [70, 0], [120, 4], [150, 12]], 16)]},
        "Modes/lost_veil": {"size": [BOARD + 8, BOARD + 8], "layers": [
            {"shape": "roundrect", "inset": 1, "radius": 22, "fill": "#2A0A14CC", "border": {"width": 3, "color": "#FF6B6BAA"}}]},
        "Modes/swamp_ground": board({"radial": ["#5CC6C0", "#1C5E66"], "center": [0.5, 0.5], "radius": 0.75}, "#9FE6DE",
                                    [{"shape": "ring", "rect": [90, 120, 240, 120], "thickness": 3, "fill": "#FFFFFF22"},
                                     {"shape": "ring", "rect": [40, 40, 140, 80], "thickness": 3, "fill": "#FFFFFF1A"},
                                     *lily]),
        "Modes/swamp_boat": boat("#FFFFFF", {"vertical": ["#C98A4B", "#8A5224"]}),
        "Modes/swamp_boat_hp2": boat("#F3E7D3", {"vertical": ["#B07A45", "#7A4820"]},
                                     [{"shape": "path", "vertices": [[0.3, 0.64], [0.38, 0.72], [0.33, 0.8]],
                                       "fill": "#3A1E0A"}]),
        "Modes/swamp_boat_hp1": boat("#C9B9A0", {"vertical": ["#8E6A48", "#5E3E22"]},
                                     [{"shape": "path", "vertices": [[0.3, 0.64], [0.38, 0.72], [0.33, 0.8]], "fill": "#3A1E0A"},
                                      {"shape": "path", "vertices": [[0.62, 0.64], [0.7, 0.74], [0.64, 0.82]], "fill": "#3A1E0A"},
                                      {"shape": "circle", "rect": [52, 4, 16, 16], "fill": "#EB5757",
                                       "border": {"width": 2, "color": "#FFFFFF"}}]),
        "Modes/swamp_chaser": chaser(70),
        "Modes/swamp_chaser_head": {"size": [PIECE + 8, PIECE + 8], "layers": [
            {"shape": "path", "vertices": circle_path(0.5, 0.5, 0.46, 20, 160),
             "fill": {"vertical": ["#9BE15D", "#2E8B3A"]}, "border": {"width": 2, "color": "#1E5E28"}},
            {"shape": "circle", "rect": [44, 10, 14, 14], "fill": "#FFFFFF"},
            {"shape": "circle", "rect": [48, 13, 7, 7], "fill": "#1B1B1B"}]},
        "Modes/swamp_chaser_jaw": {"size": [PIECE + 8, PIECE + 8], "layers": [
            {"shape": "path", "vertices": circle_path(0.5, 0.5, 0.46, 200, 340),
             "fill": {"vertical": ["#5FB34A", "#1E6E2A"]}, "border": {"width": 2, "color": "#1E5E28"}},
            {"shape": "triangle", "rect": [26, 42, 8, 8], "fill": "#FFFFFF"},
            {"shape": "triangle", "rect": [44, 42, 8, 8], "fill": "#FFFFFF"}]},
        "Modes/swamp_hole": {"size": [PIECE, PIECE], "layers": [
            {"shape": "circle", "inset": 2, "fill": {"radial": ["#020814", "#1B4F72"], "center": [0.5, 0.5], "radius": 0.5},
             "border": {"width": 3, "color": "#7FD8FF"}},
            {"shape": "ring", "inset": 12, "thickness": 3, "fill": "#7FD8FF99"},
            {"shape": "ring", "inset": 22, "thickness": 3, "fill": "#7FD8FF66"}]},
        "Modes/find_ground": board({"vertical": ["#3B2F5C", "#211A38"]}, "#8C7CC8",
                                   dots("#FFFFFF10", [[60, 60], [250, 120], [120, 300], [320, 320], [180, 200]], 50)),
        "Modes/find_tile": {"size": [CELL, CELL], "layers": [
            {"shape": "roundrect", "inset": 2, "radius": 14, "fill": {"vertical": ["#F7E3B0", "#D9B46A"]},
             "border": {"width": 2, "color": "#B58A3E"}},
            {"shape": "circle", "rect": [18, 20, 8, 6], "fill": "#C99A4E80"},
            {"shape": "circle", "rect": [50, 50, 10, 7], "fill": "#C99A4E80"}]},
        "Modes/find_arrow": {"size": [48, 48], "layers": [
            {"shape": "path", "vertices": [[0.35, 0.06], [0.65, 0.06], [0.65, 0.5], [0.88, 0.5], [0.5, 0.94], [0.12, 0.5],
                                           [0.35, 0.5]],
             "fill": {"vertical": ["#FFF176", "#F9A825"]}, "border": {"width": 2, "color": "#8A5A00"}}]},
        "Modes/find_master": {"size": [PIECE, PIECE], "layers": [
            {"shape": "triangle", "rect": [12, 2, 14, 20], "fill": "#E0D0FF", "rotation": -15},
            {"shape": "triangle", "rect": [46, 2, 14, 20], "fill": "#E0D0FF", "rotation": 15},
            {"shape": "circle", "rect": [6, 10, 60, 58], "fill": {"radial": ["#C084FC", "#6B21A8"], "center": [0.4, 0.3],
                                                                 "radius": 0.7}, "border": {"width": 2, "color": "#3B0764"}},
            {"shape": "circle", "rect": [18, 24, 14, 16], "fill": "#FFFFFF"},
            {"shape": "circle", "rect": [40, 24, 14, 16], "fill": "#FFFFFF"},
            {"shape": "circle", "rect": [22, 30, 7, 7], "fill": "#1B1B1B"},
            {"shape": "circle", "rect": [44, 30, 7, 7], "fill": "#1B1B1B"},
            {"shape": "path", "vertices": [[0.3, 0.68], [0.7, 0.68], [0.62, 0.8], [0.38, 0.8]], "fill": "#2A0A3A"}]},
        "Modes/find_player": figure("#FFD7B0", {"vertical": ["#5AA9FF", "#2F6FD0"]}, "front"),
        "Modes/find_exit": {"size": [PIECE, PIECE], "layers": [
            {"shape": "roundrect", "rect": [12, 6, 48, 62], "radius": 10, "fill": {"vertical": ["#A0693A", "#6A3F1E"]},
             "border": {"width": 3, "color": "#3A1E0A"}},
            {"shape": "circle", "rect": [46, 36, 7, 7], "fill": "#FFD36B"},
            {"shape": "roundrect", "rect": [8, 0, 56, 16], "radius": 5, "fill": "#27AE60", "border": {"width": 1, "color": "#FFFFFF"}},
            {"shape": "text", "rect": [8, 0, 56, 16], "text": "EXIT", "size": 12, "fill": "#FFFFFF"}]},
        "Modes/liberty_ground": board({"vertical": ["#2E6F8E", "#173A52"]}, "#9ED8C8",
                                      dots("#FFFFFF14", [[40, 40], [330, 70], [60, 330], [320, 320], [190, 190]], 40)),
        "Modes/liberty_statue": {"size": [PIECE, PIECE], "layers": [
            {"shape": "path", "vertices": [[0.3, 0.95], [0.7, 0.95], [0.62, 0.45], [0.38, 0.45]],
             "fill": {"vertical": ["#7FD1B9", "#3E8E7E"]}, "border": {"width": 2, "color": "#1F5A4E"}},
            {"shape": "circle", "rect": [26, 14, 20, 20], "fill": "#6CC3AA", "border": {"width": 2, "color": "#1F5A4E"}},
            {"shape": "path", "vertices": [[0.28, 0.22], [0.36, 0.2], [0.4, 0.06], [0.46, 0.2], [0.52, 0.06], [0.58, 0.2],
                                           [0.64, 0.06], [0.66, 0.22]], "fill": "#6CC3AA"},
            {"shape": "rect", "rect": [47, 6, 6, 30], "fill": "#6CC3AA", "border": {"width": 1, "color": "#1F5A4E"}},
            {"shape": "circle", "rect": [44, 0, 12, 12], "fill": "#FFC94A"}]},
        "Modes/liberty_torch": {"size": [PIECE, PIECE], "layers": [
            {"shape": "path", "vertices": [[0.4, 0.45], [0.6, 0.45], [0.54, 0.95], [0.46, 0.95]],
             "fill": {"vertical": ["#D9A441", "#8A5A1E"]}, "border": {"width": 2, "color": "#5A3A10"}},
            {"shape": "roundrect", "rect": [22, 28, 28, 8], "radius": 3, "fill": "#F2C94C", "border": {"width": 1, "color": "#5A3A10"}},
            {"shape": "path", "vertices": [[0.5, 0.04], [0.7, 0.26], [0.64, 0.4], [0.36, 0.4], [0.3, 0.26]],
             "fill": {"vertical": ["#FFE27A", "#FF6B2C"]}, "border": {"width": 1, "color": "#C2410C"}}]},
        "Modes/liberty_glow": {"size": [PIECE + 10, PIECE + 10], "layers": [
            {"shape": "circle", "inset": 2, "fill": {"radial": ["#FFF3B0AA", "#FFF3B000"], "center": [0.5, 0.5], "radius": 0.5}}]},
        "Modes/liberty_lever": {"size": [210, 8], "slice": 4, "layers": [
            {"shape": "pill", "inset": 0, "fill": {"vertical": ["#F2C94C", "#B7791F"]}, "border": {"width": 1, "color": "#5A3A10"}}]},
        "Modes/liberty_pivot": {"size": [26, 22], "layers": [
            {"shape": "triangle", "inset": 0, "fill": {"vertical": ["#E0B04A", "#8A5A1E"]}, "border": {"width": 1, "color": "#5A3A10"}}]},
        "Modes/liberty_tray": {"size": [84, 18], "layers": [
            {"shape": "path", "vertices": [[0.0, 0.1], [1.0, 0.1], [0.85, 0.9], [0.15, 0.9]],
             "fill": {"vertical": ["#F7E3B0", "#C99A4E"]}, "border": {"width": 2, "color": "#7A5220"}}]},
        "Modes/caption_green": caption("#8EE07A", "#2F8F3A", "#D4F7C8"),
        "Modes/virus_ground": board({"vertical": ["#24433A", "#10241E"]}, "#7BE07A",
                                    dots("#7BE07A18", [[50, 50], [320, 60], [60, 320], [330, 330], [190, 120]], 44)),
        "Modes/virus_cell": {"size": [CELL, CELL], "layers": [
            {"shape": "roundrect", "inset": 2, "radius": 14, "fill": {"radial": ["#A3E635", "#3F6212"], "center": [0.5, 0.45],
                                                                      "radius": 0.7}, "border": {"width": 2, "color": "#1A2E05"}},
            *[{"shape": "circle", "rect": [x, y, 12, 12], "fill": "#D9F99D99"} for x, y in ((16, 18), (48, 24), (30, 48), (54, 54))]]},
        "Modes/virus_source": {"size": [PIECE + 8, PIECE + 8], "layers": [
            *[{"shape": "circle", "rect": [36 + round(30 * math.cos(math.radians(a))), 36 + round(30 * math.sin(math.radians(a))), 10, 10],
               "fill": "#84CC16", "border": {"width": 1, "color": "#1A2E05"}} for a in range(0, 360, 45)],
            {"shape": "circle", "rect": [14, 14, 52, 52], "fill": {"radial": ["#BEF264", "#4D7C0F"], "center": [0.4, 0.35], "radius": 0.6},
             "border": {"width": 2, "color": "#1A2E05"}},
            {"shape": "circle", "rect": [26, 30, 10, 10], "fill": "#1A2E05"},
            {"shape": "circle", "rect": [44, 30, 10, 10], "fill": "#1A2E05"}]},
        "Modes/virus_serum": {"size": [PIECE, PIECE], "layers": [
            {"shape": "roundrect", "rect": [26, 16, 20, 46], "radius": 6, "fill": {"vertical": ["#7DD3FC", "#0284C7"]},
             "border": {"width": 2, "color": "#0C4A6E"}},
            {"shape": "rect", "rect": [22, 10, 28, 8], "fill": "#E5E7EB", "border": {"width": 1, "color": "#374151"}},
            {"shape": "rect", "rect": [34, 62, 4, 8], "fill": "#9CA3AF"},
            {"shape": "rect", "rect": [30, 30, 12, 4], "fill": "#FFFFFF"}, {"shape": "rect", "rect": [34, 26, 4, 12], "fill": "#FFFFFF"}]},
        "Modes/vegas_ground": board({"vertical": ["#2B2D5E", "#151633"]}, "#F2C94C",
                                    dots("#FFD36B30", [[30, 30], [370, 40], [30, 370], [370, 370], [200, 20], [20, 200]], 14)),
        "Modes/vegas_green": {"size": [CELL, CELL], "layers": [
            {"shape": "roundrect", "inset": 2, "radius": 14, "fill": {"vertical": ["#8EE07A", "#3FA34D"]},
             "border": {"width": 2, "color": "#2B7A36"}},
            {"shape": "path", "vertices": [[0.25, 0.7], [0.3, 0.5], [0.35, 0.7]], "fill": "#2B7A36"},
            {"shape": "path", "vertices": [[0.6, 0.4], [0.65, 0.2], [0.7, 0.4]], "fill": "#2B7A36"}]},
        "Modes/vegas_stone": {"size": [PIECE, PIECE], "layers": [
            {"shape": "circle", "rect": [8, 52, 56, 14], "fill": "#00000050", "soft": 4},
            {"shape": "path", "vertices": [[0.15, 0.75], [0.1, 0.45], [0.3, 0.2], [0.6, 0.14], [0.85, 0.35], [0.9, 0.7],
                                           [0.6, 0.84], [0.35, 0.84]],
             "fill": {"vertical": ["#B8BEC8", "#6B7280"]}, "border": {"width": 2, "color": "#3F4650"}},
            {"shape": "path", "vertices": [[0.35, 0.35], [0.5, 0.3], [0.45, 0.45]], "fill": "#E5E7EB"}]},
        "Modes/vegas_hotel": {"size": [CELL, CELL], "layers": [
            {"shape": "rect", "rect": [14, 22, 52, 54], "fill": {"vertical": ["#F2994A", "#B5541A"]},
             "border": {"width": 2, "color": "#5A2A0A"}},
            *[{"shape": "rect", "rect": [20 + 14 * c, 30 + 13 * r, 10, 8], "fill": "#FFF3B0"} for c in range(3) for r in range(3)],
            {"shape": "rect", "rect": [34, 64, 12, 12], "fill": "#5A2A0A"},
            {"shape": "roundrect", "rect": [6, 4, 68, 18], "radius": 6, "fill": "#EB5757", "border": {"width": 2, "color": "#FFE27A"}},
            {"shape": "text", "rect": [6, 4, 68, 18], "text": "HOTEL", "size": 13, "fill": "#FFFFFF"}]},
    }
    for face in ("front", "back", "left", "right"):
        s["Modes/vegas_player_" + face] = figure("#FFD7B0", {"vertical": ["#FF6B8A", "#C2185B"]}, face)
    for step in range(YOSEMITE_STEPS):
        s["Modes/yosemite_card_%d" % step] = yosemite_card(step)
    s.update(slots_sprites())
    return {"sprites": s}


def tips_layout(mode):
    """The mode's tips panel: the generic one carrying the mode's own tips class."""
    with open(os.path.join(ROOT, "Prefabs", "StageTips", "StageTipsBase.json"), encoding="utf-8") as f:
        layout = json.load(f)
    layout["name"] = mode + "Tips"
    for component in layout.get("components", []):
        if component.get("type") == "StageTipsBase":
            component["type"] = mode + "Tips"
    return layout


def main():
    write("Prefabs/CardPageBoard/CardPage_SwampMaze", swamp_maze())
    write("Prefabs/CardPageBoard/CardPage_FindExport", find_export())
    write("Prefabs/CardPageBoard/CardPage_Vegas", vegas())
    write("Prefabs/CardPageBoard/CardPage_Liberty", liberty())
    write("Prefabs/CardPageBoard/CardPage_ViralCollapse", viral_collapse())
    write("Prefabs/StageTips/ViralCollapseTips", tips_layout("ViralCollapse"))
    write("Prefabs/CardPageBoard/CardPage_NiagaraFall", niagara_fall())
    write("Prefabs/CardPageBoard/CardPage_YosemitePark", yosemite_park())
    write("Prefabs/StageTips/YosemiteParkTips", tips_layout("YosemitePark"))
    write("Prefabs/SnowParticle", snow_particle())
    write("Prefabs/CardPageBoard/CardPage_SlotsCell", slots_cell())
    write_json(os.path.join(ROOT, "Sprites", "Modes.json"), sprites(), ensure_ascii=False)


if __name__ == "__main__":
    main()
