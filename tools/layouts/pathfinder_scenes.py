#!/usr/bin/env python3
"""Writes the path finder's developer scenes under resources/Prefabs/DevScenes/ (PathWalkTest,
PathRingTest, PathGridTest) and their pictures in resources/Sprites/PathScenes.json. The
generated files are committed; run this after a change:

    python3 tools/layouts/pathfinder_scenes.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from binding import write_json  # noqa: E402
from play_layouts import image, label, node, outline, stretch, text  # noqa: E402

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")
ROOT = os.path.join(RES, "Prefabs", "DevScenes")

INK = "#1E2335"


def canvas(component, title, children, background="Dynamic/backgroundNew/bg_classic_meadow"):
    return {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pos": [0, 0], "size": [0, 0]},
            "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "matchWidthOrHeight": 1}, component],
            "children": [
                stretch("Background", comps=[{"type": "RawImage", "texture": background, "raycastTarget": False}]),
                node("Title", (0, -50), (520, 84), anchor=(0.5, 1),
                     comps=[image("Common/title_ribbon", sliced=True)],
                     children=[node("Text", (0, 6), (460, 60), comps=[text(title, 34), outline("#6B1A3C", 2)])]),
            ] + children}


def help_panel(lines, pos=(-470, -40), size=(330, 420)):
    """The scene's keys and colours, on a dark panel at the left."""
    kids = [label("Heading", "How to use", (0, size[1] / 2 - 40), (size[0] - 30, 40), 26)]
    y = size[1] / 2 - 100
    for i, (swatch, line) in enumerate(lines):
        row = [label("Text", line, (30, 0), (size[0] - 100, 76), 20, align="MiddleLeft",
                     horizontalOverflow="Wrap", ol=False)]
        if swatch:
            row.insert(0, node("Swatch", (-size[0] / 2 + 40, 0), (34, 34), comps=[image(swatch[0], swatch[1])]))
        kids.append(node("Line%d" % i, (0, y), (size[0] - 30, 76), children=row))
        y -= 80
    return node("Help", pos, size, comps=[image("Common/panel_bg", sliced=True)], children=kids)


def board_frame(name, side, children):
    return node(name, (130, -30), (side + 36, side + 36), comps=[image("Common/panel_light", sliced=True)],
                children=children)


# ---------------------------------------------------------------- pictures

def figure(facing):
    """A small walker seen from the front, the back, the left or the right."""
    layers = [
        {"shape": "circle", "rect": [14, 100, 60, 14], "fill": "#00000040", "soft": 4},
        {"shape": "pill", "rect": [20, 44, 48, 62], "fill": {"vertical": ["#F25C8A", "#B8265A"]},
         "border": {"width": 2, "color": "#7A1438"}},
        {"shape": "circle", "rect": [18, 4, 52, 52], "fill": {"vertical": ["#FFE0C2", "#F2B98C"]},
         "border": {"width": 2, "color": "#A8683C"}},
    ]
    hair = {"front": [18, 2, 52, 20], "back": [18, 2, 52, 44], "left": [26, 2, 44, 26], "right": [18, 2, 44, 26]}
    layers.append({"shape": "pill", "rect": hair[facing], "fill": "#5A3A22"})
    eyes = {"front": [[30, 30], [50, 30]], "back": [], "left": [[26, 30]], "right": [[56, 30]]}
    for x, y in eyes[facing]:
        layers.append({"shape": "circle", "rect": [x, y, 8, 9], "fill": INK})
    if facing == "front":
        layers.append({"shape": "pill", "rect": [36, 44, 16, 5], "fill": "#B8265A"})
    if facing in ("left", "right"):
        x = 12 if facing == "left" else 66
        layers.append({"shape": "circle", "rect": [x, 62, 14, 14], "fill": "#FFE0C2",
                       "border": {"width": 2, "color": "#A8683C"}})
    return {"size": [88, 116], "layers": layers}


def sprites():
    out = {"DevScenes/walker_%s" % f: figure(f) for f in ("front", "back", "left", "right")}
    out["DevScenes/tile"] = {"size": [96, 96], "slice": 24, "layers": [
        {"shape": "roundrect", "inset": [3, 4, 3, 1], "radius": 16, "fill": "#1B23504D", "soft": 4, "offset": [0, 2]},
        {"shape": "roundrect", "inset": [3, 2, 3, 4], "radius": 16, "fill": {"vertical": ["#9BE07A", "#5DB548"]},
         "border": {"width": 2, "color": "#3F8E32"}}]}
    out["DevScenes/stone"] = {"size": [96, 96], "layers": [
        {"shape": "roundrect", "inset": [3, 4, 3, 1], "radius": 16, "fill": "#1B23504D", "soft": 4, "offset": [0, 2]},
        {"shape": "roundrect", "inset": [3, 2, 3, 4], "radius": 16, "fill": {"vertical": ["#8C93A3", "#5E6577"]},
         "border": {"width": 2, "color": "#3E4454"}},
        {"shape": "polygon", "sides": 6, "rect": [22, 22, 50, 44], "fill": {"vertical": ["#C3C8D3", "#7D8496"]},
         "border": {"width": 2, "color": "#4A5062"}}]}
    out["DevScenes/point"] = {"size": [64, 64], "slice": 18, "layers": [
        {"shape": "roundrect", "inset": [2, 3, 2, 1], "radius": 12, "fill": "#1B23504D", "soft": 3, "offset": [0, 2]},
        {"shape": "roundrect", "inset": [2, 2, 2, 3], "radius": 12, "fill": {"vertical": ["#FFFFFF", "#E3E8F1"]},
         "border": {"width": 2, "color": "#C5CEDD"}}]}
    out["DevScenes/waypoint"] = {"size": [64, 64], "layers": [
        {"shape": "circle", "inset": 4, "fill": "#00000030", "soft": 4, "offset": [0, 3]},
        {"shape": "circle", "inset": 6, "fill": {"radial": ["#FFE58A", "#F2A516"], "center": [0.4, 0.35]},
         "border": {"width": 3, "color": "#B06A00"}}]}
    out["DevScenes/goal"] = {"size": [96, 96], "layers": [
        {"shape": "star", "points": 5, "inner": 0.45, "inset": 16, "fill": {"vertical": ["#FFF1A8", "#F5B60F"]},
         "border": {"width": 3, "color": "#B07A00"}}]}
    return {"sprites": out}


# ---------------------------------------------------------------- path-walk

TILE = 96


def cell_centre(row, col, side=5, size=TILE):
    return ((col - (side - 1) / 2) * size, ((side - 1) / 2 - row) * size)


def walker(name, pos):
    """The player node with its four walking armatures; each bobs while it walks."""
    kids = []
    for facing, part in (("back", "Back"), ("left", "Left"), ("right", "Right"), ("front", "Front")):
        bob = {"type": "ArmatureComponent", "animations": [{
            "name": "newAnimation", "duration": 0.44, "playTimes": 0, "tracks": [
                {"path": "", "property": "position", "keys": [[0, 0, 20], [0.11, 0, 26], [0.22, 0, 20],
                                                              [0.33, 0, 26], [0.44, 0, 20]]}]}]}
        kids.append(node("Player%sArmature" % part, (0, 20), (72, 95), comps=[image("DevScenes/walker_" + facing), bob]))
    return node(name, pos, (80, 80), children=kids)


WALK_ROUTE = [(4, 0), (4, 2), (2, 2), (2, 4), (0, 4), (0, 1), (1, 0)]


def path_walk():
    side = 5 * TILE
    tiles = [node("Tile%d" % (r * 5 + c), cell_centre(r, c), (TILE - 6, TILE - 6), comps=[image("DevScenes/tile", sliced=True)])
             for r in range(5) for c in range(5)]
    marks = []
    for i, (r, c) in enumerate(WALK_ROUTE[1:]):
        marks.append(node("W%d" % i, cell_centre(r, c), (54, 54), comps=[image("DevScenes/waypoint")],
                          children=[stretch("Number", comps=[text(str(i + 1), 26, INK)])]))
    start = cell_centre(*WALK_ROUTE[0])
    board = board_frame("Board", side, [
        node("Tiles", (0, 0), (side, side), children=tiles),
        node("Waypoints", (0, 0), (side, side), children=marks),
        walker("Player", start),
    ])
    comp = {"type": "AStarTest", "player": "Board/Player",
            "path": ["Board/Waypoints/W%d" % i for i in range(len(WALK_ROUTE) - 1)]}
    return canvas(comp, "Walk test", [board, help_panel([
        (None, "The figure halts at every waypoint."),
        (None, "Right mouse button: on to the next."),
        (("DevScenes/waypoint", "#FFFFFF"), "Waypoints, in walking order."),
        (None, "It turns to face each step it takes."),
    ])])


# ---------------------------------------------------------------- path-ring

def path_ring():
    n, size, gap = 10, 50, 6
    pitch = size + gap
    span = n * pitch - gap
    points = []
    for x in range(n):
        for y in range(n):
            pos = ((y - (n - 1) / 2) * pitch, ((n - 1) / 2 - x) * pitch)
            points.append(node("Point_%d_%d" % (x, y), pos, (size, size),
                               comps=[image("DevScenes/point", raycast=True, sliced=True), {"type": "Button"},
                                      {"type": "PointInfo"}]))
    board = board_frame("Board", span, [node("Points", (0, 0), (span, span), children=points)])
    return canvas({"type": "PathTesta"}, "Ring test", [board, help_panel([
        (("DevScenes/point", "#59D973"), "First click: the start point."),
        (("DevScenes/point", "#FF8C40"), "Second click: the end point."),
        (("DevScenes/point", "#737886"), "Q, W, E: rings 1, 2, 3 around the end."),
        (None, "The next click starts a new pair."),
    ])])


# ---------------------------------------------------------------- path-grid

GRID_OBSTACLES = [2, 7, 11, 13, 18]


def path_grid():
    size = 100
    side = 5 * size
    cells = []
    for i in range(25):
        sprite = "DevScenes/stone" if i in GRID_OBSTACLES else "DevScenes/tile"
        kids = [node("Goal", (0, 0), (70, 70), comps=[image("DevScenes/goal")])] if i == 24 else None
        cells.append(node("Cell%d" % i, cell_centre(i // 5, i % 5, size=size), (size - 6, size - 6),
                          comps=[image(sprite, sliced=sprite == "DevScenes/tile")], children=kids))
    player = node("Player", cell_centre(0, 0, size=size), (80, 80), children=[
        node("Figure", (0, 20), (72, 95), comps=[image("DevScenes/walker_front")])])
    board = board_frame("Board", side, [node("Cells", (0, 0), (side, side), children=cells), player])
    comp = {"type": "CubeTest", "player": "Board/Player", "cellParent": "Board/Cells",
            "tObstacle": ["Board/Cells/Cell%d" % i for i in GRID_OBSTACLES]}
    return canvas(comp, "Grid test", [board, help_panel([
        (None, "Q: walk the way from the top left to the star."),
        (("DevScenes/stone", "#FFFFFF"), "Stones are obstacles."),
        (None, "The way found goes to the log."),
    ])])


def write(path, data):
    write_json(path, data)


def main():
    os.makedirs(ROOT, exist_ok=True)
    write(os.path.join(ROOT, "PathWalkTest.json"), path_walk())
    write(os.path.join(ROOT, "PathRingTest.json"), path_ring())
    write(os.path.join(ROOT, "PathGridTest.json"), path_grid())
    write(os.path.join(RES, "Sprites", "PathScenes.json"), sprites())


if __name__ == "__main__":
    main()
