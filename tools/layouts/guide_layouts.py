#!/usr/bin/env python3
"""Writes the tutorial's overlay layouts under resources/Prefabs/Guide/ and their pictures in
resources/Sprites/Guide.json. The generated files are committed; run this after a change:

    python3 tools/layouts/guide_layouts.py

Every step overlay but the greeting and the bingo bubble darkens the screen around a highlight
frame, "HollowOutTf": four dark panels hang off the frame's edges (each swallows its taps), so
the hole travels and grows with the frame while the frame itself takes the tap.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from binding import bind, binder, write_json  # noqa: E402
from play_layouts import WHITE, button, image, label, node, outline, stretch, text  # noqa: E402

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")
GOLD = "#FFD84A"
INK = "#3A2458"
SHADE = "#000000B8"
# Above the screens' own nested canvases (the flying icons use 10).
SORTING = 30


def hide_clip(seconds=0.5, scaled=("",)):
    """The clip runs forwards to hide (fade, and shrink the `scaled` children) and backwards to show."""
    tracks = [{"path": "", "property": "alpha", "keys": [[0, 1], [seconds, 0]]}]
    tracks += [{"path": path, "property": "scale", "keys": [[0, 1], [seconds, 0.85]]} for path in scaled]
    return {"type": "Animation", "playAutomatically": False, "clips": [
        {"name": "Hide", "length": seconds, "loop": False, "tracks": tracks}]}


def loop_clip(name, path, prop, keys, length):
    return {"type": "Animation", "playAutomatically": True, "clips": [
        {"name": name, "length": length, "loop": True, "tracks": [{"path": path, "property": prop, "keys": keys}]}]}


def overlay_root(name, comps, children):
    return node(name, (0, 0), (0, 0), anchor=((0, 0), (1, 1)),
                comps=[{"type": "Canvas", "overrideSorting": True, "sortingOrder": SORTING}] + comps + [{"type": name}],
                children=children)


def backdrop():
    """The dark screen around the frame: four panels that GuideBackdrop lays around its sibling
    "HollowOutTf" every frame. Each takes the taps that land on it."""
    pieces = [node(name, (0, 0), (0, 0), anchor=(0, 0), pivot=(0, 0), comps=[image("", SHADE, raycast=True)])
              for name in ("Top", "Bottom", "Left", "Right")]
    return node("Backdrop", (0, 0), (0, 0), anchor=((0, 0), (1, 1)), comps=[{"type": "GuideBackdrop"}],
                children=pieces)


def hollow_frame(pos=(0, 0), size=(320, 320)):
    """The highlight: a clear, tappable rectangle with a pulsing gold ring."""
    return bind("Button")(node("HollowOutTf", pos, size,
                comps=[image("", "#FFFFFF00", raycast=True), {"type": "Button", "transition": "None",
                    "pressedScale": 1},
                       loop_clip("Pulse", "Ring", "scale", [[0, 1], [0.45, 1.05], [0.9, 1]], 0.9)],
                children=[node("Ring", (0, 0), (24, 24), anchor=((0, 0), (1, 1)), children=ring_bars())]))


def ring_bars():
    """The ring as plain bars along the edges (crisp at any size): gold outside, light inside."""
    bars = []
    for inset, width, colour in ((0, 7, GOLD), (7, 2, "#FFF6C8")):
        bars += [node("T%d" % inset, (0, -inset), (-2 * inset, width), anchor=((0, 1), (1, 1)), pivot=(0.5, 1),
                      comps=[image("", colour)]),
                 node("B%d" % inset, (0, inset), (-2 * inset, width), anchor=((0, 0), (1, 0)), pivot=(0.5, 0),
                      comps=[image("", colour)]),
                 node("L%d" % inset, (inset, 0), (width, -2 * inset), anchor=((0, 0), (0, 1)),
                      pivot=(0, 0.5), comps=[image("", colour)]),
                 node("R%d" % inset, (-inset, 0), (width, -2 * inset), anchor=((1, 0), (1, 1)),
                      pivot=(1, 0.5), comps=[image("", colour)])]
    return bars


def arrow(name, pos, rotation=0, active=True, bob=14):
    """A gold arrow pointing down (turned by `rotation`) that bobs towards what it points at."""
    return node(name, pos, (80, 100), rotation=rotation, active=active,
                comps=[loop_clip("Bob", "Image", "position", [[0, 0, 0], [0.35, 0, -bob], [0.7, 0, 0]], 0.7)],
                children=[node("Image", (0, 0), (80, 100), comps=[image("Guide/arrow")])])


def bubble(name, pos, size, message, font=30, children=None, active=True):
    """A light speech bubble with the guide's ball and a message."""
    kids = [node("Guide", (-size[0] / 2 + 18, size[1] / 2 - 14), (84, 84), comps=[image("Guide/mascot")]),
            node("Text", (20, 0), (size[0] - 110, size[1] - 40),
                 comps=[text(message, font, INK, horizontalOverflow="Wrap")])]
    kids += children or []
    return node(name, pos, size, active=active,
                comps=[image("Guide/bubble", sliced=True), {"type": "CanvasGroup"}, hide_clip()], children=kids)


def greeting():
    """Step 0: a dark screen, a speech panel and the two answers."""
    bubble_ = node("Bubble", (0, 30), (720, 360), comps=[image("Common/panel_bg", sliced=True, raycast=True)], children=[
        node("Title", (0, 170), (460, 88), comps=[image("Common/title_ribbon", sliced=True)],
             children=[node("Text", (0, 6), (400, 62), comps=[text("Welcome!", 38), outline("#6B1A3C", 2)])]),
        label("Message", "New to bingo? Let me show you how to play your first round.", (0, 40), (600, 120), 32,
              WHITE, horizontalOverflow="Wrap"),
        button("Yes", "Common/btn_green", "Yes, show me", (-160, -110), (280, 86), 30),
        button("No", "Common/btn_grey", "No, thanks", (160, -110), (280, 86), 30),
    ])
    return node("GuideNPCHintUI", (0, 0), (0, 0), anchor=((0, 0), (1, 1)),
                comps=[image("", "#000000B0", raycast=True), {"type": "CanvasGroup"}, hide_clip(),
                       {"type": "GuideNPCHintUI"}], children=[bubble_])


def lobby_hint():
    """Step 1: the first stage card (left column, upper row of the lobby's first page)."""
    return binder("GuideHintLobbyUICtrl_Base", "lobby/tutorial")(overlay_root("GuideHintLobbyUI", [], [
        backdrop(),
        hollow_frame(),
        bind("GameObject")(arrow("Arrow", (-225, 128), rotation=-90, active=False)),
        bind("GameObject")(bubble("ShowText", (130, 150), (500, 170), "Tap the first stage to start your first game!",
            active=False)),
    ]))


def bet_hint():
    """Step 2: the bet screen's Play button (lower right)."""
    return binder("GuideHintBetPanelUICtrl_Base", "lobby/tutorial")(overlay_root("GuideHintBetPanelUI", [], [
        backdrop(),
        hollow_frame(),
        bind("GameObject")(bubble("ShowText", (260, 30), (520, 160), "All set! Tap PLAY to start the round.",
            active=False, children=[
            node("Pointer", (110, -112), (56, 70), comps=[image("Guide/arrow")])])),
    ]))


def game_hint():
    """Step 3: a cell of card 0's middle column; the arrow is put just left of each cell."""
    return binder("GuideHintGamePanelUICtrl_Base", "lobby/tutorial")(overlay_root("GuideHintGamePanelUI", [], [
        backdrop(),
        hollow_frame(size=(90, 90)),
        bind("GameObject")(arrow("Arrow", (-610, 0), rotation=90)),
        bind("GameObject")(bubble("ShowText", (330, -245), (560, 170),
               "Your number was called! Tap it on your card to daub it.", active=False)),
    ]))


def end_game_hint():
    """Step 4: the bingo bubble; its OK button comes 0.5 s after it."""
    tex_box = bind("GameObject")(node("TexBox", (0, 40), (640, 300), comps=[image("Guide/bubble", sliced=True)],
        children=[
        node("Guide", (-270, 120), (110, 110), comps=[image("Guide/mascot")]),
        node("Title", (0, 82), (420, 90), comps=[image("Common/bingo_badge")], children=[
            node("Text", (0, 0), (420, 90), comps=[text("BINGO!", 60, GOLD), outline("#6B1A3C", 3)])]),
        node("Text", (0, -30), (540, 110), comps=[text("You filled the middle line. That is a bingo, and it pays!",
                                                      30, INK, horizontalOverflow="Wrap")]),
        bind("Button")(node("OkImage", (250, -110), (72, 72), comps=[image("Guide/check", raycast=True),
            {"type": "Button"}])),
    ]))
    ok = bind("Button")(button("OkBtn", "Common/btn_green", "COLLECT", (0, -190), (300, 92), 34))
    return binder("GuideEndGameUICtrl_Base", "lobby/tutorial")(node("GuideEndGameUI", (0, 0), (0, 0), anchor=((0, 0),
        (1, 1)),
                comps=[{"type": "Canvas", "overrideSorting": True, "sortingOrder": SORTING},
                       image("", SHADE, raycast=True), {"type": "CanvasGroup"}, hide_clip(scaled=("TexBox", "OkBtn")),
                       {"type": "GuideEndGameUI"}],
                children=[tex_box, ok]))


def shop_hint():
    """Step 5 on the summary: the top bar's power-up counter, then its chips counter. "ClickBtn"
    covers the screen (the frame cannot be tapped) and moves the tour on."""
    power = bind("GameObject")(bubble("ShowPowerText", (250, 140), (540, 190),
                   "These are your power-ups. Use them in a round to win faster!", active=False, children=[
                       bind("GameObject")(arrow("GuideArrowPower", (50, 145), rotation=180, active=False))]))
    chips = bind("GameObject")(bubble("ShowChipsText", (10, 140), (540, 190),
                   "And these are your chips. Stake them on your cards to play!", active=False, children=[
                       bind("GameObject")(node("ArrowChips", (30, 145), (80, 100), children=[
                           bind("GameObject")(arrow("GuideArrowChips", (0, 0), rotation=180, active=False))]))]))
    click = bind("Button")(node("ClickBtn", (0, 0), (0, 0), anchor=((0, 0), (1, 1)),
                 comps=[image("", "#FFFFFF00", raycast=True),
                        {"type": "Button", "transition": "None", "pressedScale": 1, "disabledGrey": False}],
                 children=[node("Hint", (0, 40), (600, 40), anchor=(0.5, 0),
                                comps=[text("Tap anywhere to continue", 28, WHITE), outline()])]))
    return binder("GuideHintShopUICtrl_Base", "lobby/tutorial")(overlay_root("GuideHintShopUI", [], [backdrop(),
        hollow_frame(size=(200, 60)), power, chips, click]))


def end_all_hint():
    """Step 6 in the lobby: the second stage card is unlocked; Next, then OK."""
    def pop_button(name, caption, sprite, active):
        return node(name, (0, -95), (240, 84), active=active, comps=[{"type": "Button", "transition": "None"}],
            children=[
            bind("Image")(node(name + "Image", (0, 0), (240, 84), comps=[image(sprite, raycast=True, sliced=True)],
                children=[
                stretch("Text", comps=[text(caption, 32), outline("#00000066")])]))])
    tex_box = node("TexBox", (0, 0), (600, 300), children=[
        bind("Text")(node("EndFristText", (40, 40), (480, 150), comps=[text(
            "Well done! You have unlocked a new stage. Tap it to play a new kind of bingo!", 30, INK,
            horizontalOverflow="Wrap")])),
        bind("Text")(node("EndOfText", (40, 40), (480, 150), active=False, comps=[text(
            "Level up to open every stage, and collect the free bonus every three hours. Good luck!", 30, INK,
            horizontalOverflow="Wrap")])),
        bind("Button")(pop_button("NextBtn", "NEXT", "Common/btn_blue", False)),
        bind("Button")(pop_button("OkBtn", "OK", "Common/btn_green", False)),
    ])
    show = bind("GameObject")(node("ShowText", (300, 60), (600, 300), active=False,
                comps=[image("Guide/bubble", sliced=True), {"type": "CanvasGroup"}, hide_clip()], children=[
                    node("Guide", (-282, 134), (96, 96), comps=[image("Guide/mascot")]),
                    node("Badge", (0, 150), (300, 64), comps=[image("Common/title_ribbon", sliced=True)], children=[
                        node("Text", (0, 4), (260, 50), comps=[text("NEW STAGE!", 30), outline("#6B1A3C", 2)])]),
                    tex_box]))
    return binder("GuideEndAllUICtrl_Base", "lobby/tutorial")(overlay_root("GuideEndAllUI", [], [
        backdrop(),
        hollow_frame(),
        bind("GameObject")(arrow("Arrow", (-135, 300), active=False)),
        show,
    ]))


def close_hint():
    """The one-time hint on a close button: no backdrop, a ring and an arrow (the power arrow
    comes from below left, for a close button in a top corner; the plain one from above)."""
    return binder("GuideHintCloseUICtrl_Base", "lobby/tutorial")(overlay_root("GuideHintCloseUI", [], [
        hollow_frame(size=(120, 120)),
        bind("GameObject")(node("GuideArrowPower", (0, 0), (10, 10), active=False, children=[
            arrow("Arrow", (-95, -95), rotation=135)])),
        bind("GameObject")(node("Arrow_Image", (0, 0), (10, 10), active=False, children=[arrow("Arrow", (0, 122))])),
    ]))


def sprites():
    return {"sprites": {
        "Guide/arrow": {"size": [80, 100], "layers": [
            {"shape": "path", "vertices": [[0.3, 0.02], [0.7, 0.02], [0.7, 0.5], [0.95, 0.5], [0.5, 0.98],
                                           [0.05, 0.5], [0.3, 0.5]], "fill": "#00000060", "offset": [3, 4], "soft": 4},
            {"shape": "path", "vertices": [[0.3, 0.02], [0.7, 0.02], [0.7, 0.5], [0.95, 0.5], [0.5, 0.98],
                                           [0.05, 0.5], [0.3, 0.5]], "fill": {"vertical": ["#FFF07A", "#FFB300"]},
             "border": {"width": 3, "color": "#B86E00"}}]},
        "Guide/bubble": {"size": [120, 120], "slice": [48, 48, 48, 48], "layers": [
            {"shape": "roundrect", "radius": 34, "inset": [4, 6, 4, 2], "fill": "#00000055", "soft": 6},
            {"shape": "roundrect", "radius": 32, "inset": [2, 2, 2, 8], "fill": {"vertical": ["#FFFDF3", "#FFEFC2"]},
             "border": {"width": 4, "color": "#F2B33D"}}]},
        "Guide/mascot": {"size": [96, 96], "layers": [
            {"shape": "circle", "inset": 4, "fill": "#00000050", "offset": [2, 4], "soft": 4},
            {"shape": "circle", "inset": 4, "fill": {"radial": ["#FF9BD0", "#C2185B"], "center": [0.38, 0.32],
                                                      "radius": 0.7}, "border": {"width": 3, "color": "#FFFFFF"}},
            {"shape": "circle", "rect": [24, 22, 48, 48], "fill": "#FFFFFF"},
            {"shape": "circle", "rect": [36, 36, 8, 10], "fill": INK},
            {"shape": "circle", "rect": [52, 36, 8, 10], "fill": INK},
            {"shape": "path", "vertices": [[0.36, 0.56], [0.64, 0.56], [0.5, 0.66]], "fill": "#E8436F"},
            {"shape": "circle", "rect": [16, 12, 18, 12], "fill": "#FFFFFF80", "soft": 3}]},
        "Guide/check": {"size": [72, 72], "layers": [
            {"shape": "circle", "inset": 2, "fill": {"vertical": ["#7BEA9E", "#27AE60"]},
             "border": {"width": 3, "color": "#FFFFFF"}},
            {"shape": "path", "vertices": [[0.25, 0.52], [0.42, 0.68], [0.76, 0.32], [0.68, 0.25], [0.42, 0.54],
                                           [0.32, 0.44]], "fill": "#FFFFFF"}]},
    }}


def write(name, layout):
    path = os.path.join(RES, "Prefabs", "Guide", name + ".json")
    write_json(path, layout)


def main():
    write("GuideNPCHintUI", greeting())
    write("GuideHintLobbyUI", lobby_hint())
    write("GuideHintBetPanelUI", bet_hint())
    write("GuideHintGamePanelUI", game_hint())
    write("GuideEndGameUI", end_game_hint())
    write("GuideHintShopUI", shop_hint())
    write("GuideEndAllUI", end_all_hint())
    write("GuideHintCloseUI", close_hint())
    write_json(os.path.join(RES, "Sprites", "Guide.json"), sprites())


if __name__ == "__main__":
    main()
