#!/usr/bin/env python3
"""Writes the desktop ad network's house ad, resources/Host/HouseAd.json, and its pictures,
resources/Sprites/HouseAd.json. The stand-in ad advertises a made-up product of another kind, a
space delivery game called Comet Courier, in its own look (night sky, planet, rocket), so that
nobody takes it for a screen of this game. The node names "Countdown/Text", "CloseBtn" and
"AdTag" are what host/HouseAdView.cpp and the bots use. The generated files are committed; run
this after a change:

    python3 tools/layouts/house_ad.py
"""
import json
import os

from binding import write_json
from play_layouts import node, stretch, image, text, outline

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")
INK = "#0B0F2E"
CYAN = "#5CE1FF"

# A scatter of stars over the sky, in fractions of the picture.
STARS = [(0.06, 0.12, 3), (0.14, 0.42, 2), (0.21, 0.2, 4), (0.29, 0.7, 2), (0.33, 0.08, 3), (0.41, 0.32, 2),
         (0.47, 0.9, 3), (0.52, 0.16, 2), (0.58, 0.52, 2), (0.63, 0.06, 4), (0.69, 0.82, 2), (0.74, 0.28, 3),
         (0.81, 0.6, 2), (0.86, 0.14, 3), (0.92, 0.46, 2), (0.96, 0.78, 3), (0.09, 0.86, 2), (0.38, 0.58, 3),
         (0.18, 0.64, 2), (0.77, 0.94, 2)]


def sprites():
    w, h = 667, 375
    sky = [{"shape": "rect", "fill": {"vertical": ["#16123F", "#3A1C6B"]}},
           {"shape": "circle", "rect": [-60, 180, 360, 260], "fill": "#E04FD640", "soft": 80},
           {"shape": "circle", "rect": [380, -80, 360, 260], "fill": "#3FA9FF3A", "soft": 80}]
    for x, y, r in STARS:
        sky.append({"shape": "star", "points": 4, "inner": 0.3, "rect": [round(x * w - 2 * r, 1), round(y * h - 2 * r, 1),
                                                                          4 * r, 4 * r], "fill": "#FFFFFFD0"})
    return {"sprites": {
        "HouseAd/sky": {"size": [w, h], "layers": sky},
        "HouseAd/planet": {"size": [320, 220], "layers": [
            {"shape": "circle", "rect": [70, 20, 180, 180], "fill": {"radial": ["#FFC58A", "#D2572A"], "center": [0.35, 0.3]}},
            {"shape": "circle", "rect": [110, 60, 40, 26], "fill": "#FFFFFF30", "soft": 6},
            {"shape": "circle", "rect": [150, 130, 56, 30], "fill": "#8C2F1430", "soft": 4},
            {"shape": "ring", "rect": [8, 88, 304, 60], "thickness": 10, "fill": "#FFE6B0D8", "rotation": -12}]},
        "HouseAd/rocket": {"size": [160, 240], "layers": [
            {"shape": "path", "rect": [56, 168, 48, 64], "vertices": [[0, 0], [1, 0], [0.5, 1]],
             "fill": {"vertical": ["#FFF3A0", "#FF6A1A00"]}},
            {"shape": "path", "rect": [20, 120, 40, 70], "vertices": [[1, 0], [1, 1], [0, 1]], "fill": "#E23B5A"},
            {"shape": "path", "rect": [100, 120, 40, 70], "vertices": [[0, 0], [1, 1], [0, 1]], "fill": "#E23B5A"},
            {"shape": "path", "rect": [44, 8, 72, 172],
             "vertices": [[0.5, 0], [0.9, 0.3], [1, 0.7], [0.85, 1], [0.15, 1], [0, 0.7], [0.1, 0.3]],
             "fill": {"horizontal": ["#FFFFFF", "#B9C3DA"]}, "border": {"width": 3, "color": "#5A6480"}},
            {"shape": "circle", "rect": [62, 56, 36, 36], "fill": {"radial": ["#B8F4FF", "#2A8CC9"]},
             "border": {"width": 4, "color": "#5A6480"}}]},
        "HouseAd/title_plate": {"size": [120, 80], "slice": [30, 30, 30, 30], "layers": [
            {"shape": "roundrect", "inset": 2, "radius": 22, "fill": "#0B0F2ECC", "border": {"width": 3, "color": CYAN}}]},
        "HouseAd/get_button": {"size": [120, 80], "slice": [30, 30, 30, 30], "layers": [
            {"shape": "roundrect", "inset": [2, 6, 2, 0], "radius": 16, "fill": "#00000066", "soft": 4},
            {"shape": "roundrect", "inset": [2, 2, 2, 6], "radius": 16, "fill": {"vertical": ["#7CF0FF", "#1AA3D6"]},
             "border": {"width": 2, "color": "#E6FBFF"}}]},
        "HouseAd/close": {"size": [64, 64], "layers": [
            {"shape": "circle", "inset": 2, "fill": "#000000A0", "border": {"width": 2, "color": "#FFFFFFB0"}},
            {"shape": "rect", "rect": [18, 30, 28, 4], "rotation": 45, "fill": "#FFFFFF"},
            {"shape": "rect", "rect": [18, 30, 28, 4], "rotation": -45, "fill": "#FFFFFF"}]},
        "HouseAd/tag": {"size": [80, 40], "slice": [12, 12, 12, 12], "layers": [
            {"shape": "roundrect", "inset": 1, "radius": 8, "fill": "#FFD84A"}]},
    }}


def house_ad():
    poster = stretch("Poster", children=[
        node("Planet", (330, 40), (480, 330), anchor=(0.5, 0.5), comps=[image("HouseAd/planet", preserveAspect=True)]),
        node("Rocket", (-360, -30), (200, 300), anchor=(0.5, 0.5), rotation=-24,
             comps=[image("HouseAd/rocket", preserveAspect=True)]),
        node("TitlePlate", (0, -60), (760, 130), anchor=(0.5, 1), pivot=(0.5, 1),
             comps=[image("HouseAd/title_plate", sliced=True)], children=[
                 stretch("Headline", comps=[text("COMET COURIER", 64, "#FFFFFF"), outline("#1AA3D6", 3)])]),
        node("Tagline", (0, -210), (1100, 44), anchor=(0.5, 1), pivot=(0.5, 1),
             comps=[text("Race parcels across the galaxy in a brand-new space game!", 28, "#E6FBFF"),
                    outline("#00000088", 2)]),
        node("Badge", (0, 110), (380, 96), anchor=(0.5, 0), pivot=(0.5, 0),
             comps=[image("HouseAd/get_button", sliced=True)], children=[
                 node("Text", (0, 3), (0, -6), anchor=((0, 0), (1, 1)),
                      comps=[text("GET IT FREE", 40, INK), outline("#E6FBFF80", 1)])]),
        node("SmallPrint", (0, 40), (900, 30), anchor=(0.5, 0), pivot=(0.5, 0),
             comps=[text("Sample advertisement from the desktop test ad network", 18, "#B9B2E0", bold=False)]),
    ])
    tag = node("AdTag", (24, -24), (84, 44), anchor=(0, 1), pivot=(0, 1), comps=[image("HouseAd/tag", sliced=True)],
               children=[stretch("Text", comps=[text("Ad", 26, INK)])])
    countdown = node("Countdown", (-110, -28), (270, 56), anchor=(1, 1), pivot=(1, 1),
                     comps=[image("HouseAd/title_plate", sliced=True)],
                     children=[stretch("Text", comps=[text("Reward in 5", 26, "#FFFFFF")])])
    close = node("CloseBtn", (-24, -24), (64, 64), anchor=(1, 1), pivot=(1, 1),
                 comps=[image("HouseAd/close", raycast=True), {"type": "Button"}])
    return stretch("HouseAd", comps=[{"type": "Canvas", "sortingOrder": 32000},
                                     {"type": "CanvasScaler", "matchWidthOrHeight": 1}], children=[
        stretch("Backdrop", comps=[image("HouseAd/sky", raycast=True)]),
        poster, tag, countdown, close,
    ])


def write(path, content):
    write_json(path, content)


def main():
    write(os.path.join(RES, "Host", "HouseAd.json"), house_ad())
    write(os.path.join(RES, "Sprites", "HouseAd.json"), sprites())


if __name__ == "__main__":
    main()
