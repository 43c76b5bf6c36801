#!/usr/bin/env python3
"""Writes the lobby's reward layouts: the free bonus widget (resources/Prefabs/Lobby/FreeBonus),
the level-up and puzzle reward popups (resources/Prefabs/UIPanel/UpgradePanel, AwardPuzzlesPanel),
the rewards developer scene (resources/Prefabs/DevScenes/RewardsTest) and their pictures
(resources/Sprites/Rewards.json). The generated files are committed; run this after a change:

    python3 tools/layouts/rewards_layouts.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from binding import bind, binder, write_json  # noqa: E402
from play_layouts import WHITE, button, image, label, node, outline, pop_in, stretch, text  # noqa: E402

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")
GOLD = "#FFD84A"


def popup_anim():
    """Open (grow and fade in) and Close (shrink and fade out), as the panel manager expects."""
    return {"type": "Animator", "defaultState": "Open", "states": [
        {"name": "Open", "length": 0.3, "tracks": [
            {"path": "", "property": "scale", "keys": [[0, 0.7], [0.2, 1.04], [0.3, 1]]},
            {"path": "", "property": "alpha", "keys": [[0, 0], [0.15, 1]]}]},
        {"name": "Close", "length": 0.3, "tracks": [
            {"path": "", "property": "scale", "keys": [[0, 1], [0.3, 0.7]]},
            {"path": "", "property": "alpha", "keys": [[0, 1], [0.3, 0]]}]}]}


def spin(seconds=12):
    return {"type": "Animation", "clips": [{"name": "Spin", "length": seconds, "loop": True, "tracks": [
        {"path": "", "property": "rotation", "keys": [[0, 0], [seconds, -360]]}]}]}


def popup(name, component, title, content_children, size=(640, 540)):
    return node(name, (0, 0), (0, 0), anchor=((0, 0), (1, 1)),
                comps=[image("", "#000000A6", raycast=True), {"type": component}], children=[
        node("Content", (0, -10), size, comps=[{"type": "CanvasGroup"}, popup_anim()], children=[
            node("Panel", (0, 0), size, comps=[image("Common/panel_bg", sliced=True, raycast=True)]),
            node("Title", (0, size[1] / 2 - 6), (460, 88), comps=[image("Common/title_ribbon", sliced=True)],
                 children=[node("Text", (0, 6), (400, 62), comps=[text(title, 36), outline("#6B1A3C", 2)])]),
        ] + content_children)])


# ---------------------------------------------------------------- level-up popup

def upgrade_panel():
    level = node("level", (0, 92), (220, 220), children=[
        node("Rays", (0, 0), (420, 420), comps=[image("Rewards/rays"), spin()]),
        node("Badge", (0, 0), (210, 210), comps=[image("Rewards/level_badge")]),
        label("Caption", "LEVEL", (0, 46), (180, 34), 26, "#7A3E00", ol=False),
        bind("Text")(node("text_newLv", (0, -12), (180, 90), comps=[text("12", 76, WHITE), outline("#9A4A00", 3)])),
    ])
    reward = node("reward", (0, -118), (540, 120), comps=[image("Rewards/reward_tray", sliced=True)], children=[
        label("Caption", "Your reward", (0, 44), (300, 30), 22, "#DDE6FF", ol=False),
        node("ChipsIcon", (-170, -10), (78, 78), comps=[image("Common/coin")]),
        bind("Text")(node("text_chips", (-68, -10), (140, 60), comps=[text("24", 44, GOLD, align="MiddleLeft"),
            outline("#5A2A00", 2)])),
        bind("Image")(node("PowerUps_Icon1", (82, -10), (84, 84), comps=[image("Dynamic/Object/lightenonecell",
            preserveAspect=True)])),
        node("Times", (138, -10), (40, 40), comps=[text("x", 30, WHITE), outline("#1E2335", 2)]),
        bind("Text")(node("PowerUps_Text1", (182, -10), (60, 60), comps=[text("2", 44, GOLD, align="MiddleLeft"),
            outline("#5A2A00", 2)])),
        bind("Image")(node("PowerUps_Icon2", (0, 0), (84, 84), active=False, comps=[image("Dynamic/Object/doublexp")])),
        bind("Text")(node("PowerUps_Text2", (0, 0), (60, 60), active=False, comps=[text("2", 44, GOLD)])),
    ])
    close = bind("Button")(button("ButtonClose", "Common/btn_green", "Claim", (0, -236), (260, 92), font=36))
    return binder("UpgradePanelCtrl_Base", "lobby/rewards")(popup("UpgradePanel", "UpgradePanel", "Level Up!", [level,
        reward, close]))


# ---------------------------------------------------------------- puzzle reward popup

def award_puzzles_panel():
    picture = node("Picture", (0, 86), (220, 220), children=[
        node("Rays", (0, 0), (400, 400), comps=[image("Rewards/rays"), spin()]),
        node("Puzzle", (0, 0), (170, 170), comps=[image("Common/puzzle")]),
    ])
    reward = node("reward", (0, -108), (540, 120), comps=[image("Rewards/reward_tray", sliced=True)], children=[
        label("Caption", "Puzzle step reward", (0, 44), (340, 30), 22, "#DDE6FF", ol=False),
        bind("Text")(node("chipsAmount", (20, -10), (220, 64), comps=[text("+250", 48, GOLD, align="MiddleLeft"),
            outline("#5A2A00", 2)],
             children=[node("Coin", (-150, 0), (74, 74), comps=[image("Common/coin")])])),
        bind("Text")(node("RewardDes", (30, -10), (380, 64), comps=[text("Hourly Bonus + 1", 38, GOLD,
            align="MiddleLeft"),
                                                      outline("#5A2A00", 2)],
             children=[node("Gift", (-236, 0), (74, 74), comps=[image("Common/gift")])])),
    ])
    collect = bind("Button")(button("CollectBtn", "Common/btn_green", "Collect", (0, -226), (260, 92), font=36))
    return binder("AwardPuzzlesPanelCtrl_Base", "lobby/rewards")(popup("AwardPuzzlesPanel", "AwardPuzzlesPanel",
        "Puzzle Step Done!", [picture, reward, collect], (640, 520)))


# ---------------------------------------------------------------- free bonus widget

def gift_armature():
    wobble = [[0, 0], [0.1, 8], [0.2, -8], [0.3, 6], [0.4, -6], [0.5, 0], [1.2, 0]]
    bounce = [[0, 1], [0.25, 1.12], [0.5, 1], [1.2, 1]]
    pop = [[0, 1], [0.2, 0.86], [0.45, 1.32], [0.8, 1]]
    return {"type": "ArmatureComponent", "animations": [
        {"name": "giftReady", "duration": 1.2, "playTimes": 0, "tracks": [
            {"path": "", "property": "rotation", "keys": wobble},
            {"path": "", "property": "scale", "keys": bounce}]},
        {"name": "openGift", "duration": 0.8, "playTimes": 1, "tracks": [
            {"path": "", "property": "scale", "keys": pop},
            {"path": "../Glow", "property": "alpha", "keys": [[0, 0], [0.4, 1], [0.8, 0]]}]}]}


def free_bonus():
    w, h = 360, 116
    return binder("FreeBonusCtrl_Base", "lobby/rewards", base="Component")(node("FreeBonus", (0, 0), (w, h),
        comps=[{"type": "FreeBonus"}], children=[
        node("LeftBG", (0, 0), (w, h), comps=[image("Rewards/bonus_bg", sliced=True)], children=[
            node("GiftBox", (-w / 2 + 62, 4), (110, 110), children=[
                node("Glow", (0, 0), (150, 150), comps=[image("Common/glow", "#FFE27AFF"), {"type": "CanvasGroup",
                    "alpha": 0}]),
                bind("GameObject")(node("GiftBoxArmature", (0, 0), (96, 96), comps=[image("Common/gift"),
                    gift_armature()])),
            ]),
            label("Caption", "FREE BONUS", (56, 36), (220, 26), 19, "#FFE9A8"),
        ]),
        bind("GameObject")(node("ProgessDis", (56, -34), (220, 24), comps=[image("Common/bar_bg", sliced=True)],
            children=[
            bind("Image")(stretch("Fill", inset=3, comps=[image("Common/bar_fill", imageType="Filled",
                fillMethod="Horizontal",
                                                   fillOrigin=0, fillAmount=0)])),
        ])),
        bind("Button")(button("Btn_Collect", "Common/btn_green", "", (56, -10), (236, 64), active=False)),
        node("CountDown", (56, -6), (220, 40), children=[
            bind("Text")(node("displayTextInfo", (0, 0), (220, 40), comps=[text("03:00:00", 30, WHITE),
                outline("#1E2335", 2)])),
        ]),
        bind("GameObject")(node("CFXM_Firework_Orange", (-w / 2 + 62, 10), (10, 10), active=False, comps=[{
            "type": "ParticleEmitter", "looping": False, "playOnAwake": False, "burstCount": 30,
            "startLifetime": [0.5, 0.9], "startSpeed": [120, 260], "startSize": [8, 16],
            "startColor": "#FFB347", "endColor": "#FF5E0000", "spread": 180, "sprite": "Common/star"}])),
        bind("GameObject")(node("JumpFrom", (-w / 2 + 62, 4), (10, 10), children=[
            bind("GameObject")(node("ChipsIcon", (0, 0), (46, 46), active=False, comps=[image("Common/coin")])),
        ])),
        bind("GameObject")(node("JumpToAnim", (420, 300), (10, 10))),
    ]))


# ---------------------------------------------------------------- the developer scene

def rewards_test():
    return {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pos": [0, 0], "size": [0, 0]},
            "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "matchWidthOrHeight": 1},
                           {"type": "RewardsTestScene"}],
            "children": [
                stretch("Background", comps=[{"type": "RawImage", "texture": "Dynamic/backgroundNew/bg_classic_meadow",
                                              "raycastTarget": False}]),
                node("TopStrip", (0, -48), (0, 96), anchor=((0, 1), (1, 1)), comps=[image("Rewards/top_strip", sliced=True)]),
                node("Title", (0, -48), (460, 84), anchor=(0.5, 1), comps=[image("Common/title_ribbon", sliced=True)],
                     children=[node("Text", (0, 6), (400, 60), comps=[text("Rewards test", 34), outline("#6B1A3C", 2)])]),
                node("ChipsCounter", (-200, -48), (250, 62), anchor=(1, 1), comps=[image("Common/bar_bg", sliced=True)], children=[
                    node("Icon", (-100, 0), (64, 64), comps=[image("Common/coin")]),
                    node("Amount", (20, 0), (180, 50), comps=[text("0", 30, GOLD), outline("#1E2335", 2)]),
                ]),
                node("FreeBonusHolder", (260, 0), (360, 116), anchor=(0, 0.5)),
                node("Status", (0, 40), (700, 56), anchor=(0.5, 0), comps=[image("Common/bar_bg", sliced=True)], children=[
                    node("Text", (0, 0), (660, 44), comps=[text("", 24, WHITE), outline("#1E2335", 2)]),
                ]),
                stretch("UIRoot"),
            ]}


# ---------------------------------------------------------------- pictures

def sprites():
    rays = []
    for i in range(12):
        rays.append({"shape": "path", "vertices": [[0.5, 0.5], [0.47, 0.0], [0.53, 0.0]], "rotation": i * 30,
                     "fill": "#FFF3B866"})
    return {"sprites": {
        "Rewards/rays": {"size": [256, 256], "layers": [
            {"shape": "circle", "inset": 40, "fill": {"radial": ["#FFF6C8AA", "#FFF6C800"], "radius": 0.5}, "soft": 8},
            {"shape": "star", "points": 16, "inner": 0.18, "inset": 0, "fill": {"radial": ["#FFF3B899", "#FFF3B800"],
                                                                              "radius": 0.5}}]},
        "Rewards/level_badge": {"size": [200, 200], "layers": [
            {"shape": "badge", "points": 14, "inner": 0.08, "inset": 6, "offset": [0, 5], "fill": "#00000055", "soft": 6},
            {"shape": "badge", "points": 14, "inner": 0.08, "inset": 4, "fill": {"vertical": ["#FFE27A", "#F29A1F"]},
             "border": {"width": 4, "color": "#B46F05"}},
            {"shape": "circle", "inset": 34, "fill": {"vertical": ["#FFD24A", "#E88A10"]},
             "border": {"width": 3, "color": "#FFF3B8"}}]},
        "Rewards/reward_tray": {"size": [160, 96], "slice": 36, "layers": [
            {"shape": "roundrect", "inset": 2, "radius": 30, "fill": "#1A2150B3", "border": {"width": 2, "color": "#FFFFFF55"}}]},
        "Rewards/bonus_bg": {"size": [200, 116], "slice": [58, 40, 58, 40], "layers": [
            {"shape": "pill", "inset": [4, 8, 4, 0], "fill": "#00000055", "soft": 6, "offset": [0, 4]},
            {"shape": "pill", "inset": [2, 2, 2, 6], "fill": {"vertical": ["#6C5CE7", "#3B2A9E"]},
             "border": {"width": 3, "color": "#B8AEFF"}}]},
        "Rewards/top_strip": {"size": [64, 96], "slice": [8, 8, 8, 8], "layers": [
            {"shape": "rect", "inset": 0, "fill": {"vertical": ["#3B2A9EE6", "#2A1D7AE6"]}},
            {"shape": "rect", "rect": [0, 92, 64, 4], "fill": "#B8AEFF99"}]},
    }}


def write(path, data):
    write_json(path, data)


def main():
    write(os.path.join(RES, "Prefabs", "UIPanel", "UpgradePanel.json"), upgrade_panel())
    write(os.path.join(RES, "Prefabs", "UIPanel", "AwardPuzzlesPanel.json"), award_puzzles_panel())
    write(os.path.join(RES, "Prefabs", "Lobby", "FreeBonus.json"), free_bonus())
    write(os.path.join(RES, "Prefabs", "DevScenes", "RewardsTest.json"), rewards_test())
    write(os.path.join(RES, "Sprites", "Rewards.json"), sprites())


if __name__ == "__main__":
    main()
