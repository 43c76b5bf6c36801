#!/usr/bin/env python3
"""Writes the tutorial's overlay layouts under resources/Prefabs/Guide/. The generated files are
committed; run this after a change:

    python3 tools/layouts/guide_layouts.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from play_layouts import WHITE, button, image, label, node, outline, text  # noqa: E402

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")
GOLD = "#FFD84A"


def hide_clip(seconds=0.5):
    """The view's clip runs forwards to hide (fade and shrink) and backwards to show."""
    return {"type": "Animation", "playAutomatically": False, "clips": [
        {"name": "Hide", "length": seconds, "loop": False, "tracks": [
            {"path": "", "property": "alpha", "keys": [[0, 1], [seconds, 0]]},
            {"path": "", "property": "scale", "keys": [[0, 1], [seconds, 0.85]]}]}]}


def greeting():
    """Step 0: a dark screen, a speech panel and the two answers."""
    bubble = node("Bubble", (0, 30), (720, 360), comps=[image("Common/panel_bg", sliced=True, raycast=True)], children=[
        node("Title", (0, 170), (460, 88), comps=[image("Common/title_ribbon", sliced=True)],
             children=[node("Text", (0, 6), (400, 62), comps=[text("Welcome!", 38), outline("#6B1A3C", 2)])]),
        label("Message", "New to bingo? Let me show you how to play your first round.", (0, 40), (600, 120), 32,
              WHITE, horizontalOverflow="Wrap"),
        button("Yes", "Common/btn_green", "Yes, show me", (-160, -110), (280, 86), 30),
        button("No", "Common/btn_grey", "No, thanks", (160, -110), (280, 86), 30),
    ])
    return node("GuideNPCHintUI", (0, 0), (0, 0), anchor=((0, 0), (1, 1)),
                comps=[image("", "#000000B0", raycast=True), {"type": "CanvasGroup"}, hide_clip(),
                       {"type": "GuideNPCHintUI"}], children=[bubble])


def write(name, layout):
    path = os.path.join(RES, "Prefabs", "Guide", name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(layout, f, indent=1)
        f.write("\n")


def main():
    write("GuideNPCHintUI", greeting())


if __name__ == "__main__":
    main()
