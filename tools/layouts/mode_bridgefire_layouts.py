#!/usr/bin/env python3
"""Writes the card pages of Golden Bridge and Fireworks City and their pictures
(resources/Sprites/ModesBridgefire.json). Both cards make room beside a slightly smaller cell
board: Golden Bridge for its staircase on the right, Fireworks City for its rocket on the left.
The generated files are committed; run this again after changing it:

    python3 tools/layouts/mode_bridgefire_layouts.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from binding import bind, binder, holder, write_json  # noqa: E402
from make_round_layouts import CARD_H, CARD_W, CELL, ROOT, image, node, outline, stretch, text, write  # noqa: E402
from mode_layouts import BOARD, armature, board, caption, dots, figure, mode_card, page  # noqa: E402

BOARD_SCALE = 0.84
SIDE = 70                          # the strip beside the smaller board
BOARD_X = 36                       # how far the board moves away from the strip
ICON = round(CELL * BOARD_SCALE)   # a cell's size on the smaller board
# Heights of the header, the board and the caption on such a card, close above each other.
PLACES = {"Header": 228, "AddCellBoardTo": 24, "CardBottom": -180}


def make_room(card, side):
    """Scales the header and the cell board by BOARD_SCALE and moves them (and the caption)
    away from `side` ("left" or "right") to free a strip there."""
    dx = BOARD_X if side == "left" else -BOARD_X
    for child in card["children"]:
        if child["name"] in ("Header", "AddCellBoardTo"):
            child["scale"] = [BOARD_SCALE, BOARD_SCALE]
        if child["name"] in PLACES:
            x, _ = child["rect"]["pos"]
            child["rect"]["pos"] = [x + dx, PLACES[child["name"]]]
    return card


def track(path, prop, keys):
    return {"path": path, "property": prop, "keys": keys}


# --- Golden Bridge ---

STEPS = 12
STEP_H = 30                         # one step of the staircase
BRIDGE_X = CARD_W // 2 - SIDE // 2 - 8
STEP0_Y = -188                      # the climber's centre on step 0
STAIR_H = 470
CLIMBER = (46, 54)


def golden_bridge():
    ground = node("ModeGround", size=(BOARD, BOARD), components=[image("Modes/bridge_ground")])
    bob = armature(0.9, [track("Arrow", "position", [[0, 0, -6], [0.45, 0, 6], [0.9, 0, -6]])], 0)
    sink = armature(0.9, [track("Arrow", "position", [[0, 0, 6], [0.45, 0, -6], [0.9, 0, 6]])], 0)
    bob["animation"] = sink["animation"] = "newAnimation"
    climb = {"type": "ArmatureComponent", "animations": [
        {"name": "up", "duration": 0.3, "playTimes": 1, "tracks": [
            track("Figure", "rotation", [[0, 0], [0.075, -8], [0.225, 8], [0.3, 0]]),
            track("Figure", "position", [[0, 0, 0], [0.15, 0, 4], [0.3, 0, 0]])]},
        {"name": "down", "duration": 0.3, "playTimes": 1, "tracks": [
            track("Figure", "rotation", [[0, 0], [0.075, 8], [0.225, -8], [0.3, 0]]),
            track("Figure", "position", [[0, 0, 0], [0.15, 0, -4], [0.3, 0, 0]])]},
    ]}
    top_y = STEP0_Y + STEPS * STEP_H
    view = binder("GoldenBridgeModeCtrl_Base", "modes/goldenbridge")(node("GoldenBridgeMode", size=(CARD_W, CARD_H),
        components=[{"type": "GoldenBridgeMode"}], children=[
        bind("RectTransform")(node("Staircase", (BRIDGE_X, -2), (SIDE - 6, STAIR_H),
            components=[image("Modes/bridge_staircase")])),
        bind("RectTransform", note="on the top step while the card plays")(node("Flag", (BRIDGE_X + 6, top_y + 44),
            (40, 44), components=[image("Modes/bridge_flag")])),
        bind("RectTransform", note="on the top step once the card is won")(node("AimImage", (BRIDGE_X, top_y + 40),
            (62, 62), components=[image("Modes/bridge_goal")], active=False)),
        bind("RectTransform", note="parent of the icon and arrow copies")(stretch("IconPosition")),
        bind("Image", note="template of the UP icon, hidden")(node("UPIcon", size=(ICON, ICON),
            components=[image("Modes/bridge_up")], active=False)),
        bind("Image", note="template of the DOWN icon, hidden")(node("DownIcon", size=(ICON, ICON),
            components=[image("Modes/bridge_down")], active=False)),
        bind("RectTransform", note="template of the UP arrow animation")(node("UpArmature", size=(ICON, ICON),
            components=[bob], active=False, children=[
            node("Arrow", size=(ICON - 14, ICON - 14), components=[image("Modes/bridge_arrow_up")])])),
        bind("RectTransform", note="template of the DOWN arrow animation")(node("DownArmature", size=(ICON, ICON),
            components=[sink], active=False, children=[
            node("Arrow", size=(ICON - 14, ICON - 14), components=[image("Modes/bridge_arrow_down")])])),
        bind("ArmatureComponent", note="the climber (\"up\" and \"down\")")(node("PlayerArmature", (BRIDGE_X, STEP0_Y),
            CLIMBER, components=[climb], active=False, children=[
            node("Figure", size=CLIMBER, components=[image("Modes/bridge_climber")])])),
    ]))
    card = mode_card("LC_CardGoldenBridge", ground, view, "CLIMB TO THE TOP", "gold")
    card["components"][1].update({"moveUnitLocal_Y": STEP_H, "playerBottomLocalY": STEP0_Y})
    make_room(card, "right")
    return page("GoldenBridge", card)


def staircase():
    """The ladder beside the board: two golden rails and one rung under each step's feet."""
    w, h = SIDE - 6, STAIR_H
    rung_top = h // 2 - (STEP0_Y - CLIMBER[1] // 2) - 2   # sprite y of step 0's rung
    layers = [
        {"shape": "roundrect", "inset": [4, 30, 4, 0], "radius": 10, "fill": "#00000030", "soft": 4},
        {"shape": "roundrect", "rect": [8, 36, 8, h - 40], "radius": 4, "fill": {"horizontal": ["#FFE9A0", "#C98A16"]},
         "border": {"width": 1, "color": "#7A5210"}},
        {"shape": "roundrect", "rect": [w - 16, 36, 8, h - 40], "radius": 4,
         "fill": {"horizontal": ["#FFE9A0", "#C98A16"]}, "border": {"width": 1, "color": "#7A5210"}},
    ]
    for s in range(STEPS + 1):
        y = rung_top - s * STEP_H
        layers.append({"shape": "roundrect", "rect": [10, y - 3, w - 20, 7], "radius": 3,
                       "fill": {"vertical": ["#FFF3C4", "#D9A021"]}, "border": {"width": 1, "color": "#7A5210"}})
        if s % 3 == 0:
            layers.append({"shape": "text", "rect": [0, y - 14, 10, 12], "text": str(s), "size": 10, "fill": "#FFF3C4"})
    layers.append({"shape": "roundrect", "rect": [0, 20, w, 18], "radius": 6, "fill": {"vertical": ["#FFE27A", "#B7791F"]},
                   "border": {"width": 2, "color": "#6A4A10"}})
    return {"size": [w, h], "layers": layers}


def golden_bridge_sprites():
    arrow_up = [[0.5, 0.06], [0.92, 0.5], [0.66, 0.5], [0.66, 0.94], [0.34, 0.94], [0.34, 0.5], [0.08, 0.5]]
    arrow_down = [[x, 1 - y] for x, y in arrow_up]
    z = ICON
    a = ICON - 14

    def badge(top, bottom, rim, arrow):
        return {"size": [z, z], "layers": [
            {"shape": "roundrect", "inset": 3, "radius": 14, "fill": "#00000040", "offset": [0, 3], "soft": 3},
            {"shape": "roundrect", "inset": 3, "radius": 14, "fill": {"vertical": [top, bottom]},
             "border": {"width": 3, "color": rim}},
            {"shape": "path", "rect": [16, 14, z - 32, z - 28], "vertices": arrow, "fill": "#FFFFFF",
             "border": {"width": 2, "color": "#00000040"}}]}

    return {
        "Modes/bridge_ground": board({"vertical": ["#7CC8F8", "#FCE7B2"]}, "#FFE9A0", [
            {"shape": "circle", "rect": [290, 30, 70, 70], "fill": "#FFF3B0", "soft": 6},
            *dots("#FFFFFFB0", [[40, 60], [70, 50], [100, 62]], 36),
            *dots("#FFFFFF90", [[200, 110], [230, 100]], 30),
            {"shape": "path", "vertices": [[0, 0.78], [0.18, 0.62], [0.5, 0.52], [0.82, 0.62], [1, 0.78], [1, 0.84],
                                           [0.82, 0.7], [0.5, 0.6], [0.18, 0.7], [0, 0.84]],
             "fill": {"vertical": ["#FFE27A", "#C98A16"]}},
            *[{"shape": "rect", "rect": [36 + 48 * i, 236 + abs(i - 3.5) * 12, 5, 80], "fill": "#C98A16"} for i in range(8)],
            {"shape": "path", "vertices": [[0, 0.84], [1, 0.84], [1, 1], [0, 1]], "fill": {"vertical": ["#4FA3D1", "#2A6F9E"]}},
        ]),
        "Modes/bridge_staircase": staircase(),
        "Modes/bridge_flag": {"size": [40, 44], "layers": [
            {"shape": "rect", "rect": [6, 2, 4, 42], "fill": "#6A4A10"},
            {"shape": "path", "vertices": [[0.25, 0.06], [0.98, 0.22], [0.25, 0.5]], "fill": {"vertical": ["#FF6B6B", "#C0392B"]},
             "border": {"width": 1, "color": "#7A1010"}},
            {"shape": "circle", "rect": [4, 0, 8, 8], "fill": "#FFE27A"}]},
        "Modes/bridge_goal": {"size": [62, 62], "layers": [
            {"shape": "circle", "inset": 0, "fill": {"radial": ["#FFF3B0CC", "#FFF3B000"], "center": [0.5, 0.5], "radius": 0.5}},
            {"shape": "star", "inset": 8, "points": 5, "inner": 0.45, "fill": {"vertical": ["#FFF176", "#F2A516"]},
             "border": {"width": 2, "color": "#8A5A00"}}]},
        "Modes/bridge_up": badge("#7EE08A", "#219653", "#E2FFE6", arrow_up),
        "Modes/bridge_down": badge("#FF8A80", "#C62828", "#FFE2E2", arrow_down),
        "Modes/bridge_arrow_up": {"size": [a, a], "layers": [
            {"shape": "path", "inset": 4, "vertices": arrow_up, "fill": {"vertical": ["#B9F6CA", "#27AE60"]},
             "border": {"width": 3, "color": "#145A32"}}]},
        "Modes/bridge_arrow_down": {"size": [a, a], "layers": [
            {"shape": "path", "inset": 4, "vertices": arrow_down, "fill": {"vertical": ["#FFCDD2", "#E53935"]},
             "border": {"width": 3, "color": "#7F1010"}}]},
        "Modes/bridge_climber": figure("#FFD7B0", {"vertical": ["#FFD54F", "#E0A21E"]}, "back"),
    }


# --- Fireworks City ---

ROCKET_X = -(CARD_W // 2 - SIDE // 2 - 8)
FUSE_Y = -190
ROCKET_Y = FUSE_Y + 82
BURST = 180
COLUMN_X = [BOARD_X + (c - 2) * round((CELL + 4) * BOARD_SCALE, 2) for c in range(5)]


def flame(name, lifetime, colour_from, colour_to, spread):
    return node(name, size=(10, 10), components=[{
        "type": "ParticleEmitter", "looping": True, "playOnAwake": True, "maxParticles": 40, "emissionRate": 26,
        "startLifetime": lifetime, "startSpeed": 0.5, "startSize": 0.25, "unitScale": 100,
        "startColor": colour_from, "endColor": colour_to, "angle": 90, "spread": spread, "gravity": 0,
        "sprite": "Modes/fire_particle"}])


def fire(col):
    return bind("FireParticleEx", note="the fire of its column")(node("FireworksEffect_%d" % col, (COLUMN_X[col],
        FUSE_Y + 6), (26, 26), active=False, components=[
        image("Modes/fire_ember"),
        {"type": "Rigidbody2D", "gravityScale": 0},
        {"type": "BoxCollider2D"},
        {"type": "FireParticleEx", "mainParticle": "Main", "smallflamesParticle": "Sparks",
         "innerFlameParticle": "Inner"},
    ], children=[
        flame("Main", [0.35, 0.5], "#FFB347E0", "#FF3D0000", 22),
        flame("Sparks", [0.25, 0.45], "#FFE27AF0", "#FF6B0000", 40),
        flame("Inner", [0.2, 0.3], "#FFFFFFF0", "#FFD54F00", 12),
    ]))


def burst(name, pos, colour, delay, size=BURST):
    return node(name, pos, (size, size), components=[image("Modes/fireworks_burst_" + colour)], scale=0.0)


def fireworks_show():
    """The rocket's flight up the strip and the bursts over the card, as one armature."""
    duration = 1.8
    bursts = [("Burst1", (60, 120), "gold", 0.5), ("Burst2", (-70, 40), "pink", 0.75), ("Burst3", (120, -10), "blue", 0.95),
              ("Burst4", (10, 170), "green", 1.1)]
    tracks = [
        track("Flight", "position", [[0, ROCKET_X, -120], [0.5, ROCKET_X, 200]]),
        track("Flight", "alpha", [[0, 1], [0.45, 1], [0.55, 0]]),
    ]
    for name, _, _, t0 in bursts:
        tracks.append(track(name, "scale", [[0, 0, 0], [t0, 0, 0], [t0 + 0.35, 1.15, 1.15], [duration, 1.3, 1.3]]))
        tracks.append(track(name, "alpha", [[0, 1], [t0 + 0.4, 1], [duration, 0]]))
    show = {"type": "ArmatureComponent", "animations": [
        {"name": "newAnimation", "duration": duration, "playTimes": 1, "tracks": tracks}]}
    return bind("RectTransform", note="holds the fireworks animation")(node("FireworksArmature", size=(CARD_W, CARD_H),
        children=[
        node("Show", size=(CARD_W, CARD_H), components=[show], children=[
            node("Flight", (ROCKET_X, -120), (40, 90), components=[image("Modes/fireworks_flight")]),
            *[burst(name, pos, colour, t0) for name, pos, colour, t0 in bursts],
        ])]))


def fireworks_city():
    ground = node("ModeGround", size=(BOARD, BOARD), components=[image("Modes/fireworks_ground")])
    pop = {"type": "ArmatureComponent", "animation": "newAnimation", "animations": [
        {"name": "newAnimation", "duration": 0.5, "playTimes": 1, "tracks": [
            track("", "scale", [[0, 0.3, 0.3], [0.2, 1.1, 1.1], [0.5, 1.4, 1.4]]),
            track("", "alpha", [[0, 1], [0.25, 1], [0.5, 0]])]}]}
    fuse_points = [bind("RectTransform")(node("fusePos%d" % (i + 1), (x - ROCKET_X, FUSE_Y - ROCKET_Y), (8, 8)))
                   for i, x in enumerate([COLUMN_X[4] - 30, COLUMN_X[3] - 30, COLUMN_X[2] - 30, COLUMN_X[1] - 30,
                       ROCKET_X])]
    view = binder("FireworksCityOptionCtrl_Base", "modes/fireworkscity")(node("FireworksCityOption", size=(CARD_W,
        CARD_H), components=[{"type": "FireworksCityOption"}], children=[
        node("Fuse", ((ROCKET_X + COLUMN_X[4] + 20) / 2, FUSE_Y), (COLUMN_X[4] + 20 - ROCKET_X, 14),
             components=[image("Modes/fireworks_fuse", sliced=True)]),
        bind("RectTransform")(holder("Rocket_IC")(node("Rocket", (ROCKET_X, ROCKET_Y), (54, 150),
            components=[image("Modes/fireworks_rocket")], children=fuse_points))),
        *[fire(c) for c in range(5)],
        bind("RectTransform", note="template of a daubed cell's burst")(node("CellExplosion", size=(ICON + 20,
            ICON + 20), components=[image("Modes/fireworks_pop"), pop], active=False)),
        fireworks_show(),
    ]))
    card = mode_card("LC_CardFireworksCity", ground, view, "LIGHT THE ROCKET", "red")
    make_room(card, "left")
    for child in card["children"]:
        if child["name"] == "CardBottom":
            child["rect"]["pos"][1] = -238
    # Over the lock cover: the fuse run and the fireworks come after the card is locked.
    children = card["children"]
    children.remove(view)
    children.insert(next(i for i, c in enumerate(children) if c["name"] == "AddBingoAnimTo"), view)
    return page("FireworksCity", card)




def fireworks_sprites():
    def burst_sprite(core, ray):
        half = BURST // 2
        layers = [{"shape": "circle", "inset": 24, "fill": {"radial": [core + "AA", core + "00"], "center": [0.5, 0.5],
                                                            "radius": 0.5}}]
        # Rays are drawn upright in a box centred on the sprite and turned round its centre.
        for k in range(12):
            layers.append({"shape": "path", "rect": [0, 0, BURST, BURST], "rotation": k * 30,
                           "vertices": [[0.47, 0.06], [0.53, 0.06], [0.51, 0.32], [0.49, 0.32]],
                           "fill": {"vertical": [core, ray]}})
            layers += dots(core, [[half - 5, 6]], 10) if k == 0 else []
        layers += dots("#FFFFFF", [[half - 4, half - 4]], 8)
        return {"size": [BURST, BURST], "layers": layers}

    windows = []
    for bx, bw, bh in ((10, 60, 150), (80, 50, 210), (140, 70, 120), (220, 46, 250), (276, 64, 170), (350, 56, 200)):
        windows.append({"shape": "rect", "rect": [bx, BOARD - bh, bw, bh], "fill": {"vertical": ["#3A3F78", "#1E2148"]}})
        windows += [{"shape": "rect", "rect": [bx + 8 + 14 * (i % 3), BOARD - bh + 14 + 22 * (i // 3), 7, 9], "fill": "#FFE27ACC"}
                    for i in range(3 * max(1, bh // 40)) if (i * 7 + bx) % 5 != 0 and 8 + 14 * (i % 3) + 7 < bw]
    return {
        "Modes/fireworks_ground": board({"vertical": ["#141A46", "#3A1F5E"]}, "#C9A8FF", [
            *dots("#FFFFFFB0", [[40, 40], [120, 90], [210, 30], [300, 70], [360, 130], [70, 150], [250, 140]], 4),
            {"shape": "circle", "rect": [300, 24, 50, 50], "fill": "#FFF3C4", "soft": 4},
            {"shape": "circle", "rect": [314, 18, 44, 44], "fill": "#1B1E50"},
            *windows]),
        "Modes/fireworks_rocket": {"size": [54, 150], "layers": [
            {"shape": "path", "vertices": [[0.5, 0.0], [0.8, 0.2], [0.8, 0.78], [0.2, 0.78], [0.2, 0.2]],
             "fill": {"horizontal": ["#FF8A80", "#C62828"]}, "border": {"width": 2, "color": "#6A1010"}},
            {"shape": "rect", "rect": [11, 44, 32, 14], "fill": "#FFFFFF"},
            {"shape": "rect", "rect": [11, 82, 32, 10], "fill": "#FFE27A"},
            {"shape": "circle", "rect": [18, 24, 18, 18], "fill": {"radial": ["#B3E5FC", "#0277BD"]},
             "border": {"width": 2, "color": "#FFFFFF"}},
            {"shape": "path", "vertices": [[0.2, 0.56], [0.0, 0.82], [0.2, 0.78]], "fill": "#2F80ED",
             "border": {"width": 1, "color": "#0B3C7A"}},
            {"shape": "path", "vertices": [[0.8, 0.56], [1.0, 0.82], [0.8, 0.78]], "fill": "#2F80ED",
             "border": {"width": 1, "color": "#0B3C7A"}},
            {"shape": "rect", "rect": [24, 117, 6, 33], "fill": "#7A4A1E"}]},
        "Modes/fireworks_flight": {"size": [40, 90], "layers": [
            {"shape": "path", "vertices": [[0.5, 0.0], [0.75, 0.25], [0.75, 0.6], [0.25, 0.6], [0.25, 0.25]],
             "fill": {"horizontal": ["#FF8A80", "#C62828"]}, "border": {"width": 1, "color": "#6A1010"}},
            {"shape": "path", "vertices": [[0.3, 0.6], [0.7, 0.6], [0.5, 1.0]], "fill": {"vertical": ["#FFE27A", "#FF6B0000"]}}]},
        "Modes/fireworks_fuse": {"size": [60, 14], "slice": [8, 0, 8, 0], "layers": [
            {"shape": "pill", "inset": [0, 4, 0, 4], "fill": {"vertical": ["#C98A4B", "#7A4A1E"]},
             "border": {"width": 1, "color": "#3A1E0A"}},
            *[{"shape": "rect", "rect": [6 + 12 * i, 5, 4, 4], "fill": "#3A1E0A80"} for i in range(5)]]},
        "Modes/fire_ember": {"size": [26, 26], "layers": [
            {"shape": "circle", "inset": 0, "fill": {"radial": ["#FFF3B0", "#FF6B0000"], "center": [0.5, 0.5], "radius": 0.5}},
            {"shape": "circle", "inset": 8, "fill": "#FFB347"}]},
        "Modes/fire_particle": {"size": [24, 24], "layers": [
            {"shape": "circle", "inset": 0, "fill": {"radial": ["#FFFFFF", "#FFFFFF00"], "center": [0.5, 0.5], "radius": 0.5}}]},
        "Modes/fireworks_pop": {"size": [ICON + 20, ICON + 20], "layers": [
            {"shape": "star", "inset": 4, "points": 8, "inner": 0.45, "fill": {"radial": ["#FFF3B0", "#FF8A3D"]}},
            {"shape": "circle", "inset": 26, "fill": "#FFFFFFCC", "soft": 4}]},
        "Modes/fireworks_burst_gold": burst_sprite("#FFE27A", "#F2A516"),
        "Modes/fireworks_burst_pink": burst_sprite("#FF9ECF", "#E91E63"),
        "Modes/fireworks_burst_blue": burst_sprite("#8CC2FF", "#2F80ED"),
        "Modes/fireworks_burst_green": burst_sprite("#A5F2B0", "#27AE60"),
    }


def main():
    write("Prefabs/CardPageBoard/CardPage_GoldenBridge", golden_bridge())
    write("Prefabs/CardPageBoard/CardPage_FireworksCity", fireworks_city())
    sprites = {}
    sprites.update(golden_bridge_sprites())
    sprites.update(fireworks_sprites())
    write_json(os.path.join(ROOT, "Sprites", "ModesBridgefire.json"), {"sprites": sprites}, ensure_ascii=False)


if __name__ == "__main__":
    main()
