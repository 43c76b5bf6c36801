#!/usr/bin/env python3
"""Writes the start-up and settings layouts: the loading screen and the dialogs over the lobby
(settings, rate prompt, quit dialog) under resources/Prefabs/UIPanel/, and the first-run terms
overlay and the notice bar under resources/CommonTools/. The generated files are committed; run this after a change:

    python3 tools/layouts/startup_layouts.py
"""
import os
import sys

sys.dont_write_bytecode = True  # the shared helpers are imported; leave no cache in the tree
from binding import bind, binder  # noqa: E402
from play_layouts import WHITE, button, image, label, node, outline, shadow, stretch, text, write

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")
PANELS = os.path.join(RES, "Prefabs", "UIPanel")
COMMON_TOOLS = os.path.join(RES, "CommonTools")

GOLD = "#FFD84A"
DIM = "#0A1030B0"


def popup_animator():
    # "Open" plays whenever the dialog is shown; the panel manager plays "Close" before removing it.
    return {"type": "Animator", "defaultState": "Open", "states": [
        {"name": "Open", "length": 0.25, "tracks": [
            {"path": "", "property": "scale", "keys": [[0, 0.6], [0.17, 1.06], [0.25, 1]]}]},
        {"name": "Close", "length": 0.25, "tracks": [
            {"path": "", "property": "scale", "keys": [[0, 1], [0.25, 0.6]]},
            {"path": "", "property": "alpha", "keys": [[0, 1], [0.25, 0]]}]}]}


def title(caption, y, width=400):
    return node("Title", (0, y), (width, 84), comps=[image("Common/title_ribbon", sliced=True)],
                children=[stretch("Text", comps=[text(caption, 34), outline("#6B1A3C", 2)])])


def dialog(name, panel_class, size, caption, children, extra_root=None, bound_content=False):
    content = node("Content", (0, 0), size, comps=[image("Common/panel_bg", sliced=True, raycast=True),
                                                   {"type": "CanvasGroup"}, popup_animator()],
                   children=[title(caption, size[1] / 2 - 4)] + children)
    if bound_content:
        bind("GameObject")(content)
    return stretch(name, comps=[{"type": panel_class}, image(color=DIM, raycast=True)],
                   children=[content] + (extra_root or []))


# ---------------------------------------------------------------- loading screen

def loading_panel():
    balls = []
    # One ball of each column, in the columns' colours of the ball pictures.
    for k, (letter, number) in enumerate([("b", "7"), ("i", "22"), ("n", "41"), ("g", "53"), ("o", "68")]):
        balls.append(node("Ball%d" % k, (-240 + 120 * k, 40 + (18 if k % 2 else 0)), (104, 104),
                          comps=[image("Dynamic/Ball/ball_" + letter)],
                          children=[stretch("Text", comps=[text(number, 40, "#1E2335"), outline("#FFFFFFB0", 2)])]))
    bar = node("loadingBar_bg", (0, -180), (760, 46), comps=[image("Common/bar_bg", sliced=True)], children=[
        bind("Image")(node("loadingBar_fill", (0, 0), (-10, -10), anchor=((0, 0), (1, 1)),
             comps=[image("Common/bar_fill", imageType="Filled", fillMethod="Horizontal", fillOrigin=0,
                          fillAmount=0)])),
    ])
    fade = {"type": "Animator", "defaultState": "Shown", "states": [
        {"name": "Shown", "length": 0.1, "tracks": [{"path": "", "property": "alpha", "keys": [[0, 1]]}]},
        {"name": "Close", "length": 0.5, "tracks": [{"path": "", "property": "alpha", "keys": [[0, 1], [0.5, 0]]}]}]}
    return binder("LoadingPanelCtrl_Base", "lobby/start")(stretch("LoadingPanel", comps=[{"type": "LoadingPanel"}],
        children=[
        bind("GameObject")(stretch("Bg", comps=[{"type": "RawImage", "texture": "Startup/loading_bg",
            "raycastTarget": True},
                             {"type": "CanvasGroup"}, fade], children=[
            node("Logo", (0, 200), (900, 200), children=[
                node("Glow", (0, 0), (760, 300), comps=[image("Common/glow", "#FFE9A866")]),
                stretch("Text", comps=[text("QUINDLE", 132, GOLD), outline("#6B1A3C", 6), shadow("#00000099", (4, -8))]),
            ]),
            label("Tagline", "BINGO  -  21 SPECIAL MODES", (0, 100), (900, 40), 30, "#FFFFFFE0"),
            node("Balls", (0, -50), (700, 160), children=balls),
            bar,
            bind("Text")(label("Num_Text", "0%", (0, -180), (200, 40), 28)),
            bind("Text")(label("Loading", "Loading...", (0, -235), (400, 40), 26, "#FFE9A8")),
        ])),
    ]))


# ---------------------------------------------------------------- terms overlay

def welcome_ui():
    show = {"type": "Animation", "playAutomatically": False, "clips": [
        {"name": "Show", "length": 0.35, "tracks": [
            {"path": "", "property": "scale", "keys": [[0, 0.7], [0.25, 1.04], [0.35, 1]]},
            {"path": "", "property": "alpha", "keys": [[0, 0], [0.2, 1]]}]}]}
    body = ("Welcome to Quindle! Before you play, please read our Terms of Service and our "
            "Privacy Policy. By tapping ACCEPT you agree to both.")
    content = node("Content", (0, 0), (780, 520), comps=[image("Common/panel_bg", sliced=True, raycast=True),
                                                        {"type": "CanvasGroup"}, show], children=[
        title("WELCOME", 256),
        label("Body", body, (0, 105), (680, 170), 26, lineSpacing=1.15, horizontalOverflow="Wrap"),
        button("Terms", "Common/btn_blue", "Terms of Service", (-170, -20), (300, 70), font=26),
        button("privacy", "Common/btn_blue", "Privacy Policy", (170, -20), (300, 70), font=26),
        button("Accept", "Common/btn_green", "ACCEPT", (0, -150), (340, 96), font=38),
        button("Close", "Common/btn_close", "", (364, 234), (68, 68)),
    ])
    return stretch("WelcomeUI", comps=[{"type": "WelcomeUICtrl"}, image(color=DIM, raycast=True)],
                   children=[content])


# ---------------------------------------------------------------- settings

def check_row(name, toggle, caption, pos):
    # A row of the settings: the whole pill is the toggle; its check mark shows while it is on.
    return node(name, pos, (340, 70), children=[
        bind("Toggle")(node(toggle, (0, 0), (340, 70), comps=[image("Play/switch_bg", raycast=True, sliced=True),
                                                              {"type": "Toggle", "graphic": "Box/Checkmark",
                                                               "toggleTransition": "None"}], children=[
            node("Box", (-130, 0), (46, 46), comps=[image("Play/check_box")],
                 children=[node("Checkmark", (0, 3), (40, 40), comps=[image("Play/check")])]),
            label("Label", caption, (30, 0), (250, 50), 28, align="MiddleLeft"),
        ])),
    ])


def call_speed(y):
    # Five tap zones over a bar that fills up to the chosen interval. The zones start off and may
    # all be off: a group that kept one on would switch the first on by itself when it starts,
    # and that would choose 8 s without a tap.
    speeds = ["8s", "6s", "5s", "4s", "3s"]
    seg = 100
    toggles = []
    for k, caption in enumerate(speeds):
        x = -2 * seg + k * seg
        toggles.append(node("Speed%d" % k, (x, 0), (seg, 70),
                            comps=[image(color="#FFFFFF00", raycast=True),
                                   {"type": "Toggle", "group": "..", "graphic": "Hit", "toggleTransition": "None",
                                    "transition": "None"}],
                            children=[node("Hit", (0, 0), (seg, 70)),
                                      label("Text", caption, (0, -50), (seg, 30), 22, "#FFE9A8")]))
    ticks = [node("Tick%d" % k, (-seg * 1.5 + k * seg, 0), (4, 34), comps=[image("Startup/speed_tick")])
             for k in range(4)]
    return node("CallSpeed", (0, y), (700, 110), children=[
        label("Label", "Call speed", (-260, 30), (200, 40), 28, align="MiddleLeft"),
        node("Bar", (90, 10), (520, 44), comps=[image("Common/bar_bg", sliced=True)]),
        bind("Image")(node("ProgressImage", (90, 10), (500, 30), comps=[
            image("Common/bar_fill", imageType="Filled", fillMethod="Horizontal", fillOrigin=0, fillAmount=0.6)])),
        node("Ticks", (90, 10), (500, 30), children=ticks),
        bind("GameObject")(node("ToogleGroup", (90, 10), (500, 70), comps=[{"type": "ToggleGroup",
            "allowSwitchOff": True}],
             children=toggles)),
    ])


def setting_panel():
    rows = node("TggleContent", (0, 20), (760, 400), children=[
        check_row("Music", "MusicToggle", "Music", (-180, 140)),
        check_row("Sound", "SoundToggle", "Sound effects", (180, 140)),
        check_row("Vioce", "VoiceToggle", "Female caller", (-180, 55)),
        check_row("Cards", "CardsToggle", "Big cards", (180, 55)),
        call_speed(-75),
    ])
    return binder("SettingPanelCtrl_Base", "lobby/settings")(dialog("SettingPanel", "SettingPanel", (820, 580),
        "SETTINGS", [
        rows,
        bind("Button")(button("FeedbackButton", "Common/btn_blue", "FEEDBACK", (0, -225), (280, 80), font=30)),
        bind("Button")(button("ReturnButton", "Common/btn_orange", "BACK TO LOBBY", (0, -225), (320, 80), font=28)),
        bind("Button")(button("CloseBtn", "Common/btn_close", "", (384, 264), (68, 68))),
    ], extra_root=[bind("GameObject")(node("Rules", active=False)), bind("GameObject")(node("Confirm", active=False))],
        bound_content=True))


# ---------------------------------------------------------------- rate and quit

def rate_panel():
    stars = [node("Star%d" % k, (-160 + 80 * k, 0), (70, 70), comps=[image("Common/star", GOLD)]) for k in range(5)]
    return binder("RatePanelCtrl_Base", "lobby/settings")(dialog("RatePanel", "RatePanel", (640, 440), "RATE US", [
        node("Stars", (0, 100), (420, 80), children=stars),
        label("Text", "Enjoying Quindle? Rate us in the store and get 10 free chips!", (0, 10), (540, 90), 27,
              lineSpacing=1.2, horizontalOverflow="Wrap"),
        node("Reward", (0, -56), (220, 50), children=[
            node("Chip", (-50, 0), (46, 46), comps=[image("Common/coin")]),
            label("Amount", "+10", (20, 0), (100, 46), 32, GOLD, align="MiddleLeft")]),
        bind("Button")(button("btn_no", "Common/btn_grey", "NOT NOW", (-140, -150), (240, 80), font=28)),
        bind("Button")(button("btn_confirm", "Common/btn_green", "RATE", (140, -150), (240, 80), font=32)),
    ]))


def quit_panel():
    more = button("ImgBtn", "Common/btn_blue", "", (0, 10), (460, 130), children=[
        node("Picture", (-150, 0), (120, 100), comps=[image("Dynamic/StagesIcon/lobby_west_cowboy", preserveAspect=True)]),
        label("Text", "More games", (60, 16), (280, 40), 30),
        label("Sub", "Try our other game!", (60, -22), (280, 30), 22, "#FFE9A8"),
    ])
    return dialog("QuitPanel", "QuitPanel", (640, 460), "QUIT?", [
        label("Text", "Do you really want to leave?", (0, 130), (560, 50), 30),
        more,
        button("NoBtn", "Common/btn_green", "NO", (-140, -155), (230, 84), font=34),
        button("YesBtn", "Common/btn_orange", "YES", (140, -155), (230, 84), font=34),
    ])


# ---------------------------------------------------------------- notice bar

def notice_bar():
    # A canvas of its own above every panel and dialog (the desktop store's dialog is at 32001);
    # nothing in it takes taps, so the screen beneath plays on.
    # One thin line along the bottom edge, below the lowest row of small cards and the summary's
    # buttons, where the lobby, the bet screen and the play screen at every card count keep the
    # middle free; a long reason makes the letters smaller.
    bar = node("Bar", (0, 3), (640, 32), anchor=(0.5, 0), pivot=(0.5, 0),
               comps=[image("Startup/notice_bar", sliced=True)],
               children=[node("Text", (0, 0), (-32, 0), anchor=((0, 0), (1, 1)),
                              comps=[text("", 18, bestFit=True, bestFitMinSize=12, bestFitMaxSize=18),
                                     outline("#5A0A14", 1)])])
    return stretch("NoticeBar", comps=[{"type": "Canvas", "sortingOrder": 32500},
                                       {"type": "CanvasScaler", "matchWidthOrHeight": 1}], children=[bar])


def main():
    os.makedirs(PANELS, exist_ok=True)
    os.makedirs(COMMON_TOOLS, exist_ok=True)
    write("LoadingPanel", loading_panel(), PANELS)
    write("SettingPanel", setting_panel(), PANELS)
    write("RatePanel", rate_panel(), PANELS)
    write("QuitPanel", quit_panel(), PANELS)
    write("WelcomeUI", welcome_ui(), COMMON_TOOLS)
    write("NoticeBar", notice_bar(), COMMON_TOOLS)


if __name__ == "__main__":
    main()
