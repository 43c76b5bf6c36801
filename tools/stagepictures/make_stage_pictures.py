#!/usr/bin/env python3
"""Makes the lobby's stage pictures: one card picture per stage of the stage table
(tools/tables/StageConfig.json), named after its spriteName, showing the stage's sky, a motif of
its mode and its name on a ribbon. It writes the pictures' descriptions (the sprite catalogue's
JSON form) to tools/stagepictures/StagePictures.json and draws them with the game's own
rasteriser into resources/Sprites/Dynamic/StagesIcon/lobby_<spriteName>.png. The files are
committed; run this after a change to the stage table (build the tool first):

    python3 tools/stagepictures/make_stage_pictures.py [build/release/tools/stagepictures/quindle-sprite-png]
"""
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.join(HERE, "..", "..")
sys.path.insert(0, os.path.join(TOP, "tools", "layouts"))
from columns import COLUMN_COLOURS, COLUMN_DARK, COLUMN_LIGHT, column_of  # noqa: E402

STAGES = os.path.join(TOP, "tools", "tables", "StageConfig.json")
CATALOGUE = os.path.join(TOP, "resources", "Sprites", "Stages.json")
DESCRIPTIONS = os.path.join(HERE, "StagePictures.json")
OUT = os.path.join(TOP, "resources", "Sprites", "Dynamic", "StagesIcon")
TOOL = os.path.join(TOP, "build", "release", "tools", "stagepictures", "quindle-sprite-png")

W, H = 224, 250
CX = W / 2


def box(cx, cy, w, h):
    return [cx - w / 2, cy - h / 2, w, h]


def L(shape, rect, fill, **extra):
    layer = {"shape": shape, "rect": rect, "fill": fill}
    layer.update(extra)
    return layer


def vgrad(top, bottom):
    return {"vertical": [top, bottom]}


def radial(centre, edge):
    return {"radial": [centre, edge]}


# ---------------------------------------------------------------- motifs, centred near (CX, 96)

def ball(letter):
    """A bingo ball of the letter's column, in the game's column colours."""
    k = column_of(letter)
    return [
        L("circle", box(CX + 3, 102, 112, 112), "#00000040", soft=8),
        L("circle", box(CX, 96, 112, 112), radial(COLUMN_LIGHT[k], COLUMN_COLOURS[k]), border={"width": 3, "color": "#FFFFFF"}),
        L("circle", box(CX, 96, 64, 64), "#FFFFFF"),
        L("text", box(CX, 97, 64, 48), COLUMN_DARK[k], text=letter, size=38, bold=True),
    ]


def star_burst(cx, cy, size, colour):
    return [L("star", box(cx, cy, size, size), colour, points=8, inner=0.35, soft=1),
            L("circle", box(cx, cy, size * 0.25, size * 0.25), "#FFFFFF")]


def liberty():
    # A torch: its glow, the flame, the cup and the handle.
    return [L("circle", box(CX, 70, 120, 110), "#FFE27A60", soft=24),
            L("path", box(CX, 66, 56, 70), vgrad("#FFF3B0", "#FF7A1A"),
              vertices=[[0.5, 0], [0.85, 0.45], [0.95, 0.75], [0.75, 1], [0.25, 1], [0.05, 0.75], [0.15, 0.45]]),
            L("path", box(CX, 78, 26, 40), vgrad("#FFFFFF", "#FFD84A"),
              vertices=[[0.5, 0], [0.9, 0.6], [0.7, 1], [0.3, 1], [0.1, 0.6]]),
            L("path", box(CX, 108, 64, 26), vgrad("#FFE27A", "#C98A00"),
              vertices=[[0, 0], [1, 0], [0.8, 1], [0.2, 1]], border={"width": 2, "color": "#7A4A00"}),
            L("roundrect", box(CX, 140, 24, 46), vgrad("#D9A441", "#8A5A12"), radius=6,
              border={"width": 2, "color": "#5A3A08"}),
            L("star", box(CX - 58, 50, 18, 18), "#FFFFFF", points=5, inner=0.45),
            L("star", box(CX + 60, 72, 14, 14), "#FFFFFF", points=5, inner=0.45)]


def virus():
    layers = []
    import math
    for k in range(8):
        a = k * math.pi / 4
        layers.append(L("circle", box(CX + 52 * math.cos(a), 96 + 52 * math.sin(a), 18, 18), "#B6FF5C",
                        border={"width": 2, "color": "#3C7A10"}))
    layers += [L("circle", box(CX, 96, 84, 84), radial("#D4FF8A", "#4CAF1E"), border={"width": 3, "color": "#2E6B0A"}),
               L("circle", box(CX - 14, 84, 16, 16), "#2E6B0A"), L("circle", box(CX + 16, 104, 12, 12), "#2E6B0A"),
               L("circle", box(CX + 10, 78, 8, 8), "#2E6B0A")]
    return layers


def cowboy():
    return [L("circle", box(CX + 40, 62, 54, 54), "#FFE27A", soft=6),
            L("pill", box(CX - 10, 108, 30, 110), vgrad("#6FD36F", "#2E8B3A"), border={"width": 2, "color": "#1F5E27"}),
            L("pill", box(CX - 40, 100, 20, 54), vgrad("#6FD36F", "#2E8B3A"), border={"width": 2, "color": "#1F5E27"}),
            L("pill", box(CX + 20, 90, 20, 50), vgrad("#6FD36F", "#2E8B3A"), border={"width": 2, "color": "#1F5E27"}),
            L("pill", box(CX - 30, 122, 36, 14), "#2E8B3A"), L("pill", box(CX + 10, 112, 30, 12), "#2E8B3A")]


def fireworks():
    return (star_burst(CX - 40, 70, 70, "#FF6FD8") + star_burst(CX + 38, 60, 56, "#FFE27A") +
            star_burst(CX + 10, 118, 64, "#6FE3FF") + star_burst(CX - 52, 130, 36, "#FF9F43"))


def bridge():
    # The arc's lower half dips into the water drawn over it.
    return [L("ring", box(CX, 128, 150, 120), "#E74C3C", thickness=6),
            L("rect", box(CX - 52, 100, 16, 110), vgrad("#FF8A5C", "#C0392B")),
            L("rect", box(CX + 52, 100, 16, 110), vgrad("#FF8A5C", "#C0392B")),
            L("rect", [10, 134, W - 20, 46], vgrad("#4FC3F7", "#0277BD")),
            L("rect", [10, 124, W - 20, 12], vgrad("#FF8A5C", "#A93226")),
            L("rect", [40, 150, 50, 3], "#FFFFFF80"), L("rect", [120, 160, 60, 3], "#FFFFFF80")]


def diamonds():
    return [L("diamond", box(CX, 92, 84, 104), vgrad("#E0F7FF", "#3FA9F5"), border={"width": 3, "color": "#FFFFFF"}),
            L("diamond", box(CX - 58, 118, 40, 50), vgrad("#FFD1F5", "#E056C7"), border={"width": 2, "color": "#FFFFFF"}),
            L("diamond", box(CX + 58, 118, 40, 50), vgrad("#D9FFCF", "#3DBE5B"), border={"width": 2, "color": "#FFFFFF"}),
            L("star", box(CX + 28, 62, 18, 18), "#FFFFFF", points=4, inner=0.3)]


def mountains():
    return [L("triangle", box(CX - 34, 104, 120, 100), vgrad("#8FA8C8", "#4A5F80")),
            L("triangle", box(CX + 40, 112, 110, 84), vgrad("#A9BFDB", "#5A7090")),
            L("triangle", box(CX - 34, 66, 40, 24), "#FFFFFF"),
            L("triangle", box(CX + 40, 80, 34, 20), "#FFFFFF"),
            L("circle", box(CX + 64, 50, 30, 30), "#FFF8D6", soft=4)]


def dice():
    def die(cx, cy, s, rot, dots):
        layers = [L("roundrect", box(cx, cy, s, s), vgrad("#FFFFFF", "#E3E3F0"), radius=12, rotation=rot,
                    border={"width": 2, "color": "#9A9AB8"})]
        for dx, dy in dots:
            layers.append(L("circle", box(cx + dx * s * 0.28, cy + dy * s * 0.28, s * 0.16, s * 0.16), "#C0223B"))
        return layers
    return die(CX - 30, 104, 66, -12, [(-1, -1), (0, 0), (1, 1)]) + die(CX + 34, 88, 58, 10, [(-1, -1), (1, -1), (-1, 1), (1, 1)])


def hollywood():
    return [L("badge", box(CX, 92, 122, 122), "#FFFFFF30", points=16, inner=0.15, soft=3),
            L("star", box(CX, 94, 104, 104), vgrad("#FFF3B0", "#F2A31F"), points=5, inner=0.45,
              border={"width": 3, "color": "#FFFFFF"}),
            L("text", box(CX, 98, 60, 30), "#8A4B00", text="VIP", size=20, bold=True)]


def waterfall():
    return [L("rect", box(CX, 104, 70, 120), vgrad("#E8FBFF", "#3FA9F5")),
            L("roundrect", box(CX - 62, 96, 60, 130), vgrad("#8D6E63", "#4E342E"), radius=10),
            L("roundrect", box(CX + 62, 96, 60, 130), vgrad("#8D6E63", "#4E342E"), radius=10),
            L("circle", box(CX, 150, 100, 30), "#FFFFFFB0", soft=8),
            L("rect", box(CX - 12, 100, 6, 100), "#FFFFFF80"), L("rect", box(CX + 14, 104, 4, 90), "#FFFFFF70")]


def boat():
    return [L("rect", [14, 128, W - 28, 20], "#2E7D32A0"),
            L("path", box(CX, 124, 120, 34), vgrad("#A1887F", "#5D4037"),
              vertices=[[0, 0], [1, 0], [0.82, 1], [0.18, 1]]),
            L("rect", box(CX, 82, 6, 76), "#5D4037"),
            L("triangle", box(CX + 22, 80, 42, 60), vgrad("#FFFFFF", "#FFE0B2"), rotation=90),
            L("circle", box(CX - 60, 70, 14, 14), "#C6FF00", soft=4), L("circle", box(CX + 66, 58, 10, 10), "#C6FF00", soft=4)]


def chest():
    return [L("circle", box(CX, 88, 130, 100), "#FFE27A50", soft=18),
            L("roundrect", box(CX, 112, 120, 62), vgrad("#A1662F", "#6D3F14"), radius=8,
              border={"width": 3, "color": "#FFD84A"}),
            L("roundrect", box(CX, 78, 120, 40), vgrad("#C8844A", "#8A5222"), radius=16,
              border={"width": 3, "color": "#FFD84A"}),
            L("roundrect", box(CX, 96, 24, 30), "#FFD84A", radius=5), L("circle", box(CX, 94, 8, 8), "#6D3F14")]


def slots():
    return [L("roundrect", box(CX, 98, 150, 104), vgrad("#FF5A6E", "#A0142B"), radius=16,
              border={"width": 3, "color": "#FFD84A"}),
            L("roundrect", box(CX, 98, 126, 60), "#FFFFFF", radius=8),
            L("text", box(CX - 40, 99, 40, 50), "#E53935", text="7", size=40, bold=True),
            L("text", box(CX, 99, 40, 50), "#E53935", text="7", size=40, bold=True),
            L("text", box(CX + 40, 99, 40, 50), "#E53935", text="7", size=40, bold=True),
            L("circle", box(CX + 86, 70, 16, 16), "#FFD84A")]


def mole():
    return [L("circle", box(CX, 138, 130, 34), "#3E2723"),
            L("pill", box(CX, 104, 78, 86), vgrad("#A1887F", "#6D4C41"), border={"width": 2, "color": "#4E342E"}),
            L("circle", box(CX - 16, 90, 12, 12), "#1B1B1B"), L("circle", box(CX + 16, 90, 12, 12), "#1B1B1B"),
            L("circle", box(CX, 106, 22, 16), "#FF8A80"),
            L("pill", box(CX, 122, 12, 14), "#FFFFFF")]


def balloon():
    return [L("circle", box(CX, 80, 96, 108), vgrad("#FF8A80", "#D81B60"), border={"width": 3, "color": "#FFFFFF"}),
            L("pill", box(CX - 18, 66, 16, 40), "#FFFFFF50"),
            L("path", box(CX, 142, 40, 26), "#8D6E63", vertices=[[0.1, 0], [0.9, 0], [1, 1], [0, 1]]),
            L("rect", box(CX - 14, 130, 2, 22), "#5D4037"), L("rect", box(CX + 14, 130, 2, 22), "#5D4037"),
            L("circle", box(CX - 66, 60, 30, 18), "#FFFFFFC0", soft=3), L("circle", box(CX + 64, 110, 36, 20), "#FFFFFFC0", soft=3)]


def bomb(square=False):
    body = (L("roundrect", box(CX - 6, 106, 86, 86), radial("#5C5C7A", "#15151F"), radius=14)
            if square else L("circle", box(CX - 6, 106, 92, 92), radial("#5C5C7A", "#15151F")))
    return [body,
            L("pill", box(CX - 20, 90, 16, 28), "#FFFFFF40"),
            L("roundrect", box(CX + 26, 62, 22, 16), "#8A8AA0", radius=3, rotation=-40),
            L("path", [CX + 32, 34, 24, 26], "#C8A165", vertices=[[0, 1], [0.3, 0.4], [1, 0], [0.4, 0.6]]),
            L("star", box(CX + 56, 34, 34, 34), "#FFD84A", points=8, inner=0.4, soft=2),
            L("star", box(CX + 56, 34, 16, 16), "#FFFFFF", points=6, inner=0.5)]


def apple():
    return [L("circle", box(CX, 92, 130, 120), "#FFE27A40", soft=18),
            L("circle", box(CX - 18, 104, 76, 80), vgrad("#FFE27A", "#E0A000")),
            L("circle", box(CX + 18, 104, 76, 80), vgrad("#FFE27A", "#E0A000")),
            L("rect", box(CX, 58, 6, 22), "#6D4C41"),
            L("path", [CX + 2, 44, 36, 22], "#43A047", vertices=[[0, 0.8], [0.5, 0], [1, 0.2], [0.6, 1]]),
            L("pill", box(CX - 26, 92, 14, 30), "#FFFFFF70")]


def tree():
    return [L("rect", box(CX, 120, 26, 60), vgrad("#8D6E63", "#5D4037")),
            L("circle", box(CX - 34, 90, 70, 64), vgrad("#81C784", "#2E7D32")),
            L("circle", box(CX + 34, 90, 70, 64), vgrad("#81C784", "#2E7D32")),
            L("circle", box(CX, 64, 84, 74), vgrad("#A5D6A7", "#388E3C")),
            L("circle", box(CX - 20, 76, 12, 12), "#FF5252"), L("circle", box(CX + 24, 92, 12, 12), "#FF5252"),
            L("circle", box(CX + 8, 52, 10, 10), "#FF5252")]


def cards():
    def card(cx, cy, rot, suit, colour):
        return [L("roundrect", box(cx, cy, 66, 92), vgrad("#FFFFFF", "#ECECF4"), radius=9, rotation=rot,
                  border={"width": 2, "color": "#9A9AB8"}),
                L("text", box(cx, cy - 4, 40, 40), colour, text=suit, size=30, bold=True)]
    return card(CX - 30, 100, -14, "A", "#1E2335") + card(CX + 30, 96, 12, "K", "#C0223B")


def maze():
    return [L("roundrect", box(CX, 96, 140, 110), "#FFFFFF30", radius=12, border={"width": 3, "color": "#FFFFFF90"}),
            L("rect", [CX - 60, 60, 90, 8], "#FFFFFFD0"), L("rect", [CX - 30, 86, 90, 8], "#FFFFFFD0"),
            L("rect", [CX - 60, 112, 70, 8], "#FFFFFFD0"), L("rect", [CX - 8, 112, 8, 30], "#FFFFFFD0"),
            L("path", [CX + 30, 116, 36, 30], "#FFD84A", vertices=[[0, 0.3], [0.55, 0.3], [0.55, 0], [1, 0.5],
                                                                   [0.55, 1], [0.55, 0.7], [0, 0.7]]),
            L("circle", box(CX - 52, 136, 16, 16), "#FF5252")]


CLASSIC_BALLS = {"classic_meadow": "B", "classic_harbour": "I", "classic_desert": "G", "classic_night": "O"}
MOTIFS = {
    "Liberty": liberty, "ViralCollapse": virus, "WestCowboy": cowboy, "FireworksCity": fireworks,
    "GoldenBridge": bridge, "DiamondsPark": diamonds, "YosemitePark": mountains, "Vegas": dice,
    "Hollywood": hollywood, "NiagaraFall": waterfall, "SwampMaze": boat, "OpenChest": chest, "SlotsCell": slots,
    "WhacaMole": mole, "FlyToSky": balloon, "BombMode": bomb, "GoldenApple": apple, "WorldTree": tree,
    "GamblePoker": cards, "SquareBomb": lambda: bomb(True), "FindExport": maze,
}


def sky_of(catalogue, sprite):
    """The stage's own colours: the body gradient of its catalogue card."""
    entry = catalogue.get("Dynamic/StagesIcon/lobby_" + sprite, {})
    for layer in entry.get("layers", []):
        fill = layer.get("fill")
        if isinstance(fill, dict) and "vertical" in fill:
            return fill["vertical"]
    return ["#8CC2FF", "#2F80ED"]


def title_of(sprite):
    return sprite.replace("_", " ").upper()


def picture(row, catalogue):
    top, bottom = sky_of(catalogue, row["spriteName"])
    if row["gametype"] == "Classic":
        motif = ball(CLASSIC_BALLS.get(row["spriteName"], "N"))
    else:
        motif = MOTIFS[row["gametype"]]()
    layers = [
        {"shape": "roundrect", "inset": [8, 14, 8, 2], "radius": 26, "fill": "#00000059", "soft": 10, "offset": [0, 4]},
        {"shape": "roundrect", "inset": [5, 3, 5, 9], "radius": 26, "fill": "#FFFFFF"},
        {"shape": "roundrect", "inset": [10, 8, 10, 14], "radius": 22, "fill": vgrad(top, bottom)},
        L("circle", box(CX, 86, 190, 150), "#FFFFFF30", soft=40),
        L("path", [10, 138, W - 20, 60], bottom + "C0", vertices=[[0, 0.5], [0.3, 0.15], [0.6, 0.45], [1, 0.1], [1, 1], [0, 1]]),
        L("path", [10, 156, W - 20, 42], "#00000030", vertices=[[0, 0.3], [0.45, 0.7], [0.8, 0.25], [1, 0.45], [1, 1], [0, 1]]),
    ] + motif + [
        {"shape": "roundrect", "rect": [10, 8, W - 20, 60], "radius": 22, "fill": vgrad("#FFFFFF38", "#FFFFFF00")},
        L("roundrect", [16, 180, W - 32, 44], vgrad("#FFE27A", "#E08E0B"), radius=20,
          border={"width": 3, "color": "#FFFFFF"}),
        L("text", [18, 182, W - 36, 40], "#FFFFFF", text=title_of(row["spriteName"]),
          size=19 if len(title_of(row["spriteName"])) <= 13 else 16, bold=True,
          border={"width": 2, "color": "#7A3E00"}),
    ]
    return {"size": [W, H], "layers": layers}


def main():
    tool = sys.argv[1] if len(sys.argv) > 1 else TOOL
    with open(STAGES) as f:
        stages = json.load(f)
    with open(CATALOGUE) as f:
        catalogue = json.load(f)["sprites"]
    sprites = {"Dynamic/StagesIcon/lobby_" + row["spriteName"]: picture(row, catalogue) for row in stages}
    with open(DESCRIPTIONS, "w") as f:
        json.dump({"sprites": sprites}, f, indent=1)
        f.write("\n")
    subprocess.run([tool, DESCRIPTIONS, OUT], check=True)


if __name__ == "__main__":
    main()
