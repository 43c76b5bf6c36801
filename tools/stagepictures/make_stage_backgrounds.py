#!/usr/bin/env python3
"""Makes the stage backgrounds "Dynamic/backgroundNew/bg_<spriteName>", one scene per stage of the
stage table (tools/tables/StageConfig.json): the stage's sky with a landscape of its theme (hills
and trees, a harbour, dunes, a night city, a waterfall, a hedge maze ...), drawn soft and low in
contrast so that cards read over it. The play screen, the bet screen and the summary show them
full screen, the summary's puzzle card shows the stage's picture piece by piece. The pictures
are catalogue entries (resources/Sprites/StageBackgrounds.json), drawn by the game at first use.
The file is committed; run this after a change to the stage table or to a scene:

    python3 tools/stagepictures/make_stage_backgrounds.py
"""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.join(HERE, "..", "..")
STAGES = os.path.join(TOP, "tools", "tables", "StageConfig.json")
OUT = os.path.join(TOP, "resources", "Sprites", "StageBackgrounds.json")

W, H = 667, 375


# ---------------------------------------------------------------- helpers

class Rand:
    """A small fixed generator, so that every run draws the same scene."""

    def __init__(self, seed):
        self.state = seed * 2654435761 % 2 ** 32 or 1

    def next(self):
        self.state = (1103515245 * self.state + 12345) % 2 ** 31
        return self.state / 2 ** 31

    def between(self, lo, hi):
        return lo + (hi - lo) * self.next()


def L(shape, rect, fill, **extra):
    layer = {"shape": shape, "rect": [round(v, 1) for v in rect], "fill": fill}
    layer.update(extra)
    return layer


def vgrad(top, bottom):
    return {"vertical": [top, bottom]}


def sky(top, bottom):
    return [{"shape": "rect", "fill": vgrad(top, bottom)}]


def glow(x, y, r, colour):
    return [L("circle", [x - r, y - r, 2 * r, 2 * r], colour, soft=r * 0.8)]


def sun(x, y, r, colour="#FFF3B0", halo="#FFE27A60"):
    return glow(x, y, r * 2.2, halo) + [L("circle", [x - r, y - r, 2 * r, 2 * r], colour, soft=2)]


def moon(x, y, r, night):
    return glow(x, y, r * 2.4, "#FFFFFF30") + [
        L("circle", [x - r, y - r, 2 * r, 2 * r], "#FFF8DC"),
        L("circle", [x - r * 0.45, y - r * 1.1, 2 * r, 2 * r], night)]


def stars(rand, n, y_max, colour="#FFFFFFC0"):
    out = []
    for _ in range(n):
        x, y, s = rand.between(0, W), rand.between(0, y_max), rand.between(2, 5)
        out.append(L("star", [x - s, y - s, 2 * s, 2 * s], colour, points=4, inner=0.3))
    return out


def cloud(x, y, s, colour="#FFFFFFD0"):
    return [L("circle", [x - 40 * s, y - 14 * s, 80 * s, 34 * s], colour, soft=3),
            L("circle", [x - 22 * s, y - 30 * s, 44 * s, 40 * s], colour, soft=3),
            L("circle", [x + 2 * s, y - 24 * s, 36 * s, 32 * s], colour, soft=3)]


def wave_band(y, amp, colour, phase=0.0, waves=2.0, bottom=H, steps=12):
    """A band from a wavy top edge at height y down to `bottom`, across the whole width."""
    top = y - amp
    height = bottom - top
    verts = []
    for i in range(steps + 1):
        t = i / steps
        edge = y + amp * math.sin(2 * math.pi * (waves * t + phase)) - top
        verts.append([round(t, 4), round(edge / height, 4)])
    verts += [[1, 1], [0, 1]]
    return [L("path", [0, top, W, height], colour, vertices=verts)]


def peaks(points, colour, bottom=H):
    """A range of mountains through (x, y) points, down to `bottom`."""
    top = min(p[1] for p in points)
    height = bottom - top
    verts = [[round(x / W, 4), round((y - top) / height, 4)] for x, y in points] + [[1, 1], [0, 1]]
    return [L("path", [0, top, W, height], colour, vertices=verts)]


def tree(x, base, s, leaf="#2E8B3E", trunk="#6B4423"):
    return [L("rect", [x - 4 * s, base - 26 * s, 8 * s, 26 * s], trunk),
            L("circle", [x - 22 * s, base - 62 * s, 44 * s, 44 * s], leaf),
            L("circle", [x - 14 * s, base - 58 * s, 18 * s, 14 * s], "#FFFFFF22", soft=3)]


def pine(x, base, s, colour="#1F5E3A"):
    return [L("rect", [x - 3 * s, base - 12 * s, 6 * s, 12 * s], "#4A3020"),
            L("triangle", [x - 18 * s, base - 56 * s, 36 * s, 30 * s], colour),
            L("triangle", [x - 22 * s, base - 40 * s, 44 * s, 30 * s], colour)]


def palm(x, base, s, colour="#2F7A3A"):
    out = [L("path", [x - 6 * s, base - 80 * s, 16 * s, 80 * s], "#8A5A2B",
             vertices=[[0.5, 0], [0.9, 0], [0.8, 1], [0.2, 1]])]
    for angle in (-150, -110, -70, -30, 10):
        out.append(L("circle", [x - 34 * s, base - 92 * s, 60 * s, 18 * s], colour, rotation=angle + 90))
    return out


def cactus(x, base, s, colour="#3E8A4A"):
    return [L("roundrect", [x - 7 * s, base - 60 * s, 14 * s, 60 * s], colour, radius=7 * s),
            L("roundrect", [x - 22 * s, base - 44 * s, 10 * s, 26 * s], colour, radius=5 * s),
            L("roundrect", [x - 22 * s, base - 24 * s, 20 * s, 8 * s], colour, radius=4 * s),
            L("roundrect", [x + 12 * s, base - 52 * s, 10 * s, 24 * s], colour, radius=5 * s),
            L("roundrect", [x + 4 * s, base - 32 * s, 18 * s, 8 * s], colour, radius=4 * s)]


def skyline(rand, x0, x1, base, colour, windows=None, low=40, high=130):
    out, x = [], x0
    while x < x1:
        w, h = rand.between(26, 52), rand.between(low, high)
        out.append(L("rect", [x, base - h, w, h], colour))
        if windows:
            for wy in range(int(base - h + 10), int(base - 8), 14):
                for wx in range(int(x + 6), int(x + w - 6), 10):
                    if rand.next() < 0.45:
                        out.append(L("rect", [wx, wy, 4, 6], windows))
        x += w + rand.between(2, 8)
    return out


def burst(x, y, r, colour):
    return glow(x, y, r * 1.3, colour[:7] + "40") + [
        L("star", [x - r, y - r, 2 * r, 2 * r], colour, points=16, inner=0.18, soft=1),
        L("circle", [x - r * 0.15, y - r * 0.15, r * 0.3, r * 0.3], "#FFFFFF")]


def balloon(x, y, s, colour, stripe):
    return [L("circle", [x - 26 * s, y - 32 * s, 52 * s, 60 * s], colour),
            L("circle", [x - 8 * s, y - 32 * s, 16 * s, 60 * s], stripe),
            L("path", [x - 12 * s, y + 24 * s, 24 * s, 14 * s], "#00000040", vertices=[[0, 0], [1, 0], [0.7, 1], [0.3, 1]]),
            L("rect", [x - 8 * s, y + 36 * s, 16 * s, 12 * s], "#8A5A2B")]


def gem(x, y, s, colour):
    return glow(x, y, 18 * s, "#FFFFFF30") + [L("diamond", [x - 12 * s, y - 15 * s, 24 * s, 30 * s], colour,
                                                 border={"width": 2, "color": "#FFFFFFB0"})]


def bulbs(y, colour="#FFE27A", gap=30):
    out = []
    for k in range(int(W / gap) + 1):
        x = 10 + k * gap
        out += glow(x, y, 9, colour[:7] + "50") + [L("circle", [x - 4, y - 4, 8, 8], colour)]
    return out


# ---------------------------------------------------------------- the scenes

def meadow(r):
    return (sky("#8FD8FF", "#E2F7FF") + sun(560, 70, 34) + cloud(140, 80, 1.0) + cloud(330, 50, 0.7) + cloud(470, 120, 0.6)
            + wave_band(230, 16, "#8CD67A", 0.1, 1.5) + tree(90, 238, 1.1, "#3E9E4A") + tree(600, 226, 1.0, "#3E9E4A")
            + wave_band(280, 14, "#4FB04F", 0.6, 1.2) + tree(40, 300, 1.4) + tree(520, 296, 1.2) + tree(640, 300, 1.3)
            + wave_band(330, 10, "#34923E", 0.3, 1.8)
            + [L("circle", [r.between(20, 640), r.between(300, 365), 8, 8], c) for c in
               ["#FFE27A", "#FF8FC0", "#FFFFFF", "#FFE27A", "#FF8FC0", "#FFFFFF", "#FFE27A", "#FFFFFF"]])


def harbour(r):
    boats = []
    for x, y, s in ((160, 268, 1.0), (300, 300, 1.3), (470, 262, 0.8)):
        boats += [L("path", [x - 30 * s, y, 60 * s, 14 * s], "#7A3E22", vertices=[[0, 0], [1, 0], [0.85, 1], [0.15, 1]]),
                  L("triangle", [x - 4 * s, y - 44 * s, 30 * s, 42 * s], "#FFFFFF"),
                  L("triangle", [x - 26 * s, y - 34 * s, 20 * s, 32 * s], "#F2F4FF")]
    light = [L("path", [590, 120, 40, 120], vgrad("#FFFFFF", "#E8ECF5"), vertices=[[0.3, 0], [0.7, 0], [1, 1], [0, 1]]),
             L("rect", [598, 150, 26, 16], "#E53935"), L("rect", [594, 190, 32, 16], "#E53935"),
             L("rect", [600, 104, 20, 18], "#FFE27A"), L("triangle", [594, 86, 32, 20], "#E53935")] + glow(610, 112, 40, "#FFF3B060")
    return (sky("#7CC6F5", "#D8F1FF") + sun(90, 60, 26) + cloud(260, 70, 0.8) + cloud(430, 40, 0.6)
            + peaks([(0, 228), (80, 200), (170, 224), (250, 214), (667, 230)], "#7FA8C8")
            + [L("rect", [0, 226, W, H - 226], vgrad("#3E95D6", "#16497F"))]
            + [L("rect", [r.between(0, 620), r.between(240, 360), r.between(30, 70), 3], "#FFFFFF40") for _ in range(14)]
            + [L("rect", [560, 236, 107, 30], "#6B5A4A")] + light + boats)


def desert(r):
    return (sky("#FFB86B", "#FFE9B8") + sun(330, 150, 46, "#FFF6D0", "#FFFFFF50")
            + peaks([(0, 200), (60, 200), (80, 170), (170, 170), (190, 200), (450, 205), (470, 160), (560, 160),
                     (580, 205), (667, 205)], "#D9925A")
            + wave_band(240, 14, "#F2C27A", 0.2, 1.3) + cactus(110, 262, 1.1, "#5E9E4A") + cactus(560, 254, 0.9, "#5E9E4A")
            + wave_band(300, 16, "#E8AE62", 0.7, 1.0) + cactus(470, 318, 1.4, "#4E8A3E")
            + wave_band(345, 10, "#D99A4E", 0.4, 1.6))


def night(r):
    return (sky("#0B1140", "#2E3F94") + stars(r, 40, 220) + moon(540, 70, 28, "#0F1650")
            + skyline(r, 0, W, 300, "#141B4D", "#FFE27A90", 60, 170) + wave_band(320, 8, "#0E1438", 0.2, 1.0))


def liberty(r):
    statue = [L("rect", [470, 176, 40, 60], "#4E9E92"), L("rect", [480, 120, 20, 60], "#5CB8A8"),
              L("circle", [482, 104, 16, 18], "#5CB8A8"), L("rect", [496, 70, 6, 50], "#5CB8A8"),
              L("path", [490, 48, 18, 26], vgrad("#FFF3B0", "#FF8A1A"), vertices=[[0.5, 0], [1, 0.7], [0.5, 1], [0, 0.7]])] \
        + glow(499, 58, 30, "#FFE27A70")
    return (sky("#8FE6E0", "#E2FFF9") + cloud(150, 60, 0.9) + cloud(600, 110, 0.6)
            + skyline(r, 0, 330, 232, "#8BBFC0", None, 30, 110) + skyline(r, 560, W, 232, "#8BBFC0", None, 30, 90)
            + [L("rect", [0, 230, W, H - 230], vgrad("#3AAFB0", "#1A6E7A"))]
            + [L("rect", [r.between(0, 620), r.between(250, 360), r.between(30, 70), 3], "#FFFFFF40") for _ in range(12)]
            + [L("roundrect", [430, 226, 120, 20], "#5C7A6A", radius=8)] + statue)


def viral(r):
    out = sky("#3A1250", "#8C2DA6")
    for _ in range(9):
        x, y, s = r.between(20, 640), r.between(20, 350), r.between(20, 52)
        out += glow(x, y, s * 1.2, "#9BFF7A30")
        out.append(L("badge", [x - s, y - s, 2 * s, 2 * s], "#8FE35AA0", points=12, inner=0.25))
        out.append(L("circle", [x - s * 0.45, y - s * 0.45, s * 0.9, s * 0.9], "#C8FF9A90"))
    for _ in range(16):
        x, y, s = r.between(0, W), r.between(0, H), r.between(4, 10)
        out.append(L("ring", [x - s, y - s, 2 * s, 2 * s], "#FFFFFF50", thickness=2))
    return out


def cowboy(r):
    return (sky("#FF9E5E", "#FFDCA8") + sun(120, 170, 40, "#FFF0C0", "#FFFFFF40")
            + peaks([(0, 210), (30, 150), (130, 150), (150, 210), (380, 215), (400, 130), (520, 130), (545, 215),
                     (667, 215)], "#B8592E")
            + wave_band(240, 10, "#D9844A", 0.3, 1.2) + cactus(260, 262, 1.0, "#4E7A3A") + cactus(610, 270, 1.2, "#4E7A3A")
            + wave_band(300, 12, "#C97038", 0.1, 0.8)
            + [L("ring", [430, 300, 30, 30], "#8A5A2B", thickness=3), L("ring", [70, 318, 24, 24], "#8A5A2B", thickness=3)])


def fireworks(r):
    out = sky("#1A0B4A", "#4E1F94") + stars(r, 24, 200)
    for x, y, s, c in ((120, 80, 46, "#FF6B9A"), (330, 50, 38, "#FFE27A"), (520, 90, 50, "#7AE2FF"), (230, 150, 30, "#9BFF7A")):
        out += burst(x, y, s, c)
    return out + skyline(r, 0, W, 320, "#120A33", "#FFD84A90", 60, 160)


def bridge(r):
    deck = 240
    towers = [L("rect", [170, 110, 16, deck - 110 + 40], "#B8402A"), L("rect", [480, 110, 16, deck - 110 + 40], "#B8402A"),
              L("rect", [164, 130, 28, 6], "#B8402A"), L("rect", [474, 130, 28, 6], "#B8402A")]
    cable = [L("path", [0, 112, W, deck - 112], "#B8402A",
               vertices=[[0, 0.9], [0.26, 0.0], [0.5, 0.7], [0.73, 0.0], [1, 0.9], [1, 0.96], [0.73, 0.06], [0.5, 0.76],
                         [0.26, 0.06], [0, 0.96]])]
    return (sky("#FFB347", "#FFE8B0") + sun(330, 170, 44, "#FFF6D0", "#FFFFFF50") + cloud(560, 60, 0.7)
            + peaks([(0, 200), (90, 170), (200, 205), (667, 215)], "#C98A4A")
            + [L("rect", [0, deck, W, H - deck], vgrad("#E0823A", "#7A3A1E"))]
            + [L("rect", [r.between(0, 620), r.between(deck + 16, 360), r.between(30, 70), 3], "#FFFFFF40") for _ in range(12)]
            + cable + towers + [L("rect", [0, deck - 6, W, 10], "#8A2E1E")])


def diamonds(r):
    out = (sky("#8FE3F5", "#EAFBFF") + cloud(500, 60, 0.8) + wave_band(240, 12, "#7FD0A0", 0.2, 1.4)
           + tree(60, 250, 1.1, "#3FA06A") + tree(620, 246, 1.2, "#3FA06A") + wave_band(300, 10, "#52B87E", 0.5, 1.0))
    for x, y, s, c in ((150, 120, 1.2, "#7AE2FF"), (300, 80, 1.0, "#FF8FC0"), (440, 140, 1.4, "#B58CFF"),
                       (560, 200, 0.9, "#7AE2FF"), (230, 210, 0.8, "#FFE27A")):
        out += gem(x, y, s, c)
    return out


def yosemite(r):
    return (sky("#7FC8F0", "#E2F4FF") + cloud(470, 60, 0.8)
            + peaks([(0, 140), (90, 90), (170, 150), (280, 70), (360, 150), (470, 110), (560, 160), (667, 120)], "#A9B4C2")
            + peaks([(0, 200), (120, 170), (230, 205), (420, 180), (560, 210), (667, 190)], "#8C98A8")
            + wave_band(250, 8, "#4E9A62", 0.1, 1.0)
            + pine(40, 260, 1.2) + pine(90, 262, 0.9) + pine(560, 262, 1.1) + pine(620, 260, 1.3)
            + [L("path", [200, 250, 260, 125], vgrad("#7FC8F0", "#3E8AC0"), vertices=[[0.45, 0], [0.55, 0], [1, 1], [0, 1]])])


def vegas(r):
    out = sky("#2A0B3D", "#7A1F6B") + stars(r, 20, 160)
    neon = ["#FF6BD5", "#7AE2FF", "#FFE27A", "#9BFF7A"]
    x = 0
    while x < W:
        w, h = r.between(40, 70), r.between(80, 190)
        out.append(L("rect", [x, 320 - h, w, h], "#1A0828"))
        out.append(L("rect", [x + 3, 320 - h + 3, w - 6, h - 6], "#00000000",
                     border={"width": 2, "color": neon[int(r.between(0, 4)) % 4] + "C0"}))
        x += w + r.between(4, 12)
    return out + bulbs(338) + [L("rect", [0, 344, W, 31], "#14061F")]


def hollywood(r):
    beams = [L("path", [x - 150, 0, 300, 300], "#FFFFFF18", vertices=[[t, 0], [t + 0.2, 0], [0.52, 1], [0.48, 1]])
             for x, t in ((160, 0.1), (330, 0.4), (500, 0.6))]
    return (sky("#FF8A7A", "#FFD6B8") + beams
            + peaks([(0, 230), (110, 170), (240, 210), (360, 160), (470, 200), (590, 150), (667, 190)], "#B85A5A")
            + [L("roundrect", [380 + 34 * k, 176 + 4 * math.sin(k), 24, 28], "#FFFFFFD0", radius=3) for k in range(6)]
            + wave_band(280, 10, "#8C3A3E", 0.4, 1.0) + palm(60, 300, 1.0, "#3A5A2E") + palm(620, 300, 1.1, "#3A5A2E"))


def niagara(r):
    fall = [L("rect", [250, 100, 170, 190], vgrad("#E8F8FF", "#9FD6F2"))]
    fall += [L("rect", [260 + k * 22, 100, 6, 190], "#FFFFFF60") for k in range(7)]
    rainbow = [L("ring", [110 + 9 * k, 30 + 9 * k, 450 - 18 * k, 450 - 18 * k], c, thickness=9)
               for k, c in enumerate(("#FF8A8A50", "#FFE27A50", "#9BFF7A50", "#7AE2FF50"))]
    return (sky("#86C9F2", "#DCF2FF") + cloud(120, 60, 0.8)
            + peaks([(0, 112), (90, 96), (180, 106), (250, 100), (250, 375)], "#6B8A5A")
            + peaks([(420, 100), (500, 94), (590, 108), (667, 98), (667, 375)], "#6B8A5A")
            + [L("rect", [0, 150, 250, 6], "#5A7A4A"), L("rect", [420, 170, 247, 6], "#5A7A4A")]
            + rainbow + fall + glow(335, 300, 120, "#FFFFFFA0")
            + [L("rect", [0, 300, W, 75], vgrad("#5AB0E0", "#2A6E9E"))]
            + pine(40, 100, 1.0, "#2E5E3A") + pine(620, 100, 1.2, "#2E5E3A"))


def swamp(r):
    out = (sky("#6E8F56", "#C8DE9A") + glow(500, 80, 60, "#FFFFE060")
           + peaks([(0, 200), (140, 180), (300, 205), (500, 175), (667, 200)], "#5A7A46")
           + [L("rect", [0, 228, W, H - 228], vgrad("#4E6E3E", "#2A3E22"))])
    for x in (60, 130, 520, 600, 640):
        for k in range(4):
            out.append(L("rect", [x + k * 7, 190 + k * 6, 3, 50 - k * 6], "#3E5A2E"))
    out += [L("circle", [r.between(80, 560), r.between(260, 360), 36, 12], "#6FA04ACC") for _ in range(6)]
    out += [L("rect", [300, 120, 12, 110], "#4A3A2A"), L("rect", [260, 140, 50, 6], "#4A3A2A", rotation=-20),
            L("rect", [306, 130, 44, 6], "#4A3A2A", rotation=25)]
    return out + [L("rect", [0, 250, W, 30], "#FFFFFF22", soft=14), L("rect", [0, 320, W, 24], "#FFFFFF1C", soft=12)]


def chest_beach(r):
    return (sky("#7FD3F5", "#FFF5D8") + sun(560, 70, 30) + cloud(200, 60, 0.8)
            + [L("rect", [0, 200, W, 90], vgrad("#2EB8D6", "#1A7EA8"))]
            + [L("rect", [r.between(0, 620), r.between(210, 280), r.between(30, 60), 3], "#FFFFFF50") for _ in range(10)]
            + [L("circle", [420, 180, 160, 50], "#E8C27A")] + palm(480, 200, 0.8, "#2F7A3A")
            + wave_band(300, 10, "#F6DDA0", 0.2, 1.5) + palm(80, 340, 1.3) + palm(600, 350, 1.2)
            + [L("circle", [r.between(150, 500), r.between(320, 360), 14, 8], "#FFFFFFA0") for _ in range(4)])


def slots(r):
    out = sky("#4A0B3D", "#A8287F")
    for _ in range(6):
        out += glow(r.between(40, 620), r.between(60, 320), r.between(50, 90), "#FFD84A22")
    for x, y in ((90, 160), (580, 220), (200, 290), (470, 110)):
        out += [L("circle", [x - 16, y - 16, 32, 32], vgrad("#FFF08A", "#E8A012"), border={"width": 2, "color": "#B46F05"})]
    return out + bulbs(18) + bulbs(357)


def mole_garden(r):
    hills = []
    for x, y in ((110, 300), (260, 330), (430, 296), (580, 334)):
        hills += [L("circle", [x - 40, y - 22, 80, 44], "#8A5A3A"), L("circle", [x - 24, y - 18, 48, 24], "#3A2418")]
    fence = [L("rect", [0, 220, W, 8], "#E8D2A8")] + [L("roundrect", [x, 196, 16, 56], "#F2E2C0", radius=5) for x in range(8, W, 40)]
    return (sky("#9FE3FF", "#ECFFE0") + sun(90, 60, 26) + cloud(400, 60, 0.8)
            + wave_band(230, 6, "#7FCF6A", 0.0, 1.0) + fence + wave_band(260, 8, "#5CB84E", 0.3, 1.4) + hills
            + [L("circle", [r.between(20, 640), r.between(270, 365), 8, 8], c) for c in
               ["#FFE27A", "#FF8FC0", "#FFFFFF", "#FFE27A", "#FF8FC0", "#FFFFFF"]])


def sky_balloons(r):
    out = sky("#6FC3FF", "#E2F4FF") + sun(600, 60, 26)
    for x, y, s in ((90, 240, 1.2), (250, 110, 0.9), (420, 200, 1.0), (560, 300, 0.8), (180, 330, 0.7), (620, 150, 0.6)):
        out += cloud(x, y, s, "#FFFFFFB8")
    for x, y, s, c, st in ((140, 120, 1.1, "#FF6B6B", "#FFE27A"), (360, 70, 0.8, "#7AE2FF", "#FFFFFF"),
                           (520, 160, 1.0, "#B58CFF", "#FFE27A"), (300, 250, 0.6, "#9BFF7A", "#FFFFFF")):
        out += balloon(x, y, s, c, st)
    return out


def bomb_rocks(r):
    out = (sky("#3A1A10", "#9C4420") + glow(330, 300, 200, "#FF8A3A40")
           + peaks([(0, 220), (80, 180), (190, 230), (300, 170), (420, 225), (540, 175), (667, 215)], "#4A2418")
           + wave_band(290, 10, "#2E160E", 0.3, 1.0))
    for _ in range(14):
        x, y, s = r.between(0, W), r.between(20, 260), r.between(3, 7)
        out.append(L("star", [x - s, y - s, 2 * s, 2 * s], "#FFD84AC0", points=4, inner=0.3))
    for x, y, s in ((120, 90, 0.9), (470, 60, 1.1)):
        out += cloud(x, y, s, "#2A1A1480")
    return out


def orchard(r):
    out = (sky("#FFE08A", "#FFF7DC") + sun(540, 70, 30) + wave_band(230, 14, "#A8CF5A", 0.2, 1.2)
           + wave_band(290, 12, "#7FB84A", 0.6, 1.0))
    for x, base, s in ((70, 250, 1.2), (200, 240, 0.9), (470, 244, 1.0), (610, 252, 1.3), (330, 310, 1.4)):
        out += tree(x, base, s, "#4E9A3A")
        for k in range(4):
            ax, ay = x + r.between(-16, 16) * s, base - r.between(40, 70) * s
            out.append(L("circle", [ax - 5 * s, ay - 5 * s, 10 * s, 10 * s], "#FFC21F" if k % 2 else "#E53935"))
    return out


def world_tree(r):
    out = sky("#1E4A3A", "#7FC89A") + wave_band(300, 10, "#2E5E40", 0.2, 1.0)
    out += [L("path", [280, 140, 110, 170], "#4A3424", vertices=[[0.35, 0], [0.65, 0], [0.8, 0.9], [1, 1], [0, 1], [0.2, 0.9]])]
    for x, y, s in ((250, 110, 90), (335, 70, 110), (420, 110, 90), (290, 150, 70), (380, 150, 70)):
        out.append(L("circle", [x - s, y - s * 0.7, 2 * s, 1.4 * s], "#3E8A52C0"))
    for _ in range(16):
        out += glow(r.between(20, 640), r.between(40, 340), 8, "#FFF3A0A0")
    return out


def poker_felt(r):
    out = [{"shape": "rect", "fill": {"radial": ["#15935F", "#04422A"], "center": [0.5, 0.45], "radius": 0.75}}]
    for k in range(18):
        x, y = 40 + (k % 6) * 118 + (k // 6 % 2) * 50, 60 + (k // 6) * 120
        out.append(L("text", [x - 20, y - 20, 40, 40], "#FFFFFF18", text="♠♥♦♣"[k % 4], size=34))
    return out + [L("roundrect", [20, 20, W - 40, H - 40], "#00000000", radius=40, border={"width": 4, "color": "#E8C27A60"})]


def square_field(r):
    out = sky("#FFB38A", "#FFE6D0") + sun(110, 80, 30) + cloud(330, 70, 0.8, "#FFF3E8C0") + cloud(540, 110, 0.6, "#FFF3E8C0")
    out += peaks([(0, 210), (667, 210)], "#E89A6A")
    for row in range(5):
        y = 214 + row * (24 + row * 6)
        h = 20 + row * 6
        for col in range(12):
            x = col * W / 12
            if (row + col) % 2 == 0:
                out.append(L("rect", [x, y, W / 12, h], "#D97A4A60"))
    for x, y, s in ((80, 300, 40), (560, 270, 34), (420, 330, 30)):
        out.append(L("roundrect", [x, y, s, s], "#8A4A2A", radius=5, border={"width": 3, "color": "#FFD84A"}))
    return out


def hedge_maze(r):
    out = sky("#8FC8FF", "#E4F3FF") + cloud(160, 50, 0.7) + cloud(520, 70, 0.6)
    out += [L("rect", [0, 150, W, H - 150], "#D9C89A")]
    for row in range(5):
        y = 150 + row * 45
        h = 22 + row * 4
        x = -40 + (row % 2) * 70
        while x < W:
            w = 120 + (row * 37 + int(x)) % 90
            out.append(L("roundrect", [x, y, w, h], "#3E8A46", radius=8, border={"width": 2, "color": "#2E6A36"}))
            x += w + 60
    return out + [L("path", [520, 100, 90, 60], "#6B4A2A", vertices=[[0, 1], [0, 0.3], [0.5, 0], [1, 0.3], [1, 1], [0.8, 1],
                                                                     [0.8, 0.4], [0.5, 0.2], [0.2, 0.4], [0.2, 1]])]


SCENES = {
    "classic_meadow": meadow, "classic_harbour": harbour, "classic_desert": desert, "classic_night": night,
    "liberty": liberty, "viral_collapse": viral, "west_cowboy": cowboy, "fireworks_city": fireworks,
    "golden_bridge": bridge, "diamonds_park": diamonds, "yosemite_park": yosemite, "vegas": vegas,
    "hollywood": hollywood, "niagara_fall": niagara, "swamp_maze": swamp, "open_chest": chest_beach,
    "slots_cell": slots, "whac_a_mole": mole_garden, "fly_to_sky": sky_balloons, "bomb_mode": bomb_rocks,
    "golden_apple": orchard, "world_tree": world_tree, "gamble_poker": poker_felt, "square_bomb": square_field,
    "find_export": hedge_maze,
}


def background(row):
    name = row["spriteName"]
    layers = SCENES[name](Rand(row["id"] + 1))
    # A soft shade at the bottom grounds the cards over the scene.
    layers.append({"shape": "rect", "rect": [0, H - 90, W, 90], "fill": vgrad("#00000000", "#00000040")})
    return {"size": [W, H], "layers": layers}


def main():
    with open(STAGES) as f:
        stages = json.load(f)
    sprites = {"Dynamic/backgroundNew/bg_" + row["spriteName"]: background(row) for row in stages}
    with open(OUT, "w") as f:
        json.dump({"sprites": sprites}, f, indent=1, ensure_ascii=False)
        f.write("\n")
    print("wrote %d backgrounds to %s" % (len(sprites), OUT))


if __name__ == "__main__":
    main()
