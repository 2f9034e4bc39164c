#!/usr/bin/env python3
"""Writes assets/scenes/Home.json: the home screen with its level panel and rate prompt.

The layout is in canvas units of a 1280 x 720 view (origin at the centre of each parent,
y up). Run it again after changing the layout: python3 tools/scenes/make_home_scene.py
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "scenes", "Home.json")

WHITE = "#ffffff"
INK = "#2b2540"


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5), stretch=False):
    if stretch:
        return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def image(sprite="", color=WHITE, raycast=True, aspect=False):
    c = {"type": "Image", "sprite": sprite, "color": color}
    if not raycast:
        c["raycastTarget"] = False
    if aspect:
        c["preserveAspect"] = True
    return c


def text(t, size, color=WHITE, outline=True):
    return {"type": "Text", "text": t, "fontSize": size, "color": color, "outline": outline}


def button(target, component, method, argument=None, click=True):
    """A button bound to `method`; it also plays the scene's click (an object "#click"
    holding SoundPlay, see click_source) unless `click` is false."""
    b = {"type": "Button", "target": target, "component": component, "method": method}
    if argument is not None:
        b["argument"] = argument
    if click:
        b["alsoCall"] = [{"target": "#click", "component": "SoundPlay", "method": "PlaySound"}]
    return b


def click_source():
    """The scene's button click, played over whatever else is playing."""
    return {"name": "Click", "id": "click", "components": [{"type": "AudioSource"},
                                                          {"type": "SoundPlay", "soundplay": "sounds/button.wav"}]}


def obj(name, components, children=None, active=True, oid=None):
    o = {"name": name}
    if oid:
        o["id"] = oid
    if not active:
        o["active"] = False
    o["components"] = components
    if children:
        o["children"] = children
    return o


def label(name, t, pos, size, font, color=WHITE, outline=True):
    return obj(name, [rect(pos, size), text(t, font, color, outline)])


def round_button(name, sprite, pos, method, caption, component="HomeManager", target="#home", caption_id=None,
                 size=104, oid=None):
    cap = obj("Caption", [rect((0, -size / 2 - 22), (200, 36)), text(caption, 26)], oid=caption_id)
    return obj(name, [rect(pos, (size, size)), image("ui:" + sprite), button(target, component, method)], [cap],
               oid=oid)


def level_button(i):
    col, row = i % 5, i // 5
    pos = ((col - 2) * 132, 92 - row * 98)
    return obj("Level %d" % (i + 1), [
        rect(pos, (96, 96)), image("ui:level_locked"), button("#levelPanel", "LevelPanel", "LoadLevel", i + 1)
    ], [
        obj("Text", [rect((0, 12), (96, 56)), text(str(i + 1), 40)]),
        obj("Star", [rect((0, -31), (80, 28)), image("ui:stars_3", raycast=False)]),
    ], oid="level%d" % (i + 1))


# Pages the panel may page through. The shipped maps end the pages before this (three
# levels make one page), so it is only an upper bound: a new LevelN.tmx appears without
# touching the scene.
MAX_PAGES = 50


def level_panel():
    buttons = [level_button(i) for i in range(20)]
    panel = obj("Frame", [rect((0, -12), (928, 667)), image("ui:panel_pause")], [
        label("Title", "SELECT LEVEL", (0, 270), (600, 60), 44),
        obj("Grid", [rect((0, 0), (700, 420))], buttons),
        obj("PageText", [rect((0, -273), (200, 34)), text("1/1", 26, INK, outline=False)], oid="pageText"),
        # Over the home screen's own close button (its corner, 64 units in, less the frame's
        # 12 units down), so the open panel shows one close button where the player knows it.
        obj("Close", [rect((640 - 64, 360 - 64 + 12), (88, 88)), image("ui:btn_close"),
                      button("#home", "HomeManager", "BackToHome")]),
    ])
    return obj("LevelPanel", [
        rect(stretch=True),
        {"type": "LevelPanel", "_itemList": ["#level%d" % (i + 1) for i in range(20)], "lockBg": "ui:level_locked",
         "openBg": "ui:level_open", "starBg": ["ui:stars_1", "ui:stars_2", "ui:stars_3"], "loading": "#loading",
         "maxPanelIndex": MAX_PAGES - 1, "pageText": "#pageText"},
    ], [
        obj("Mask", [rect(stretch=True), image("ui:mask", "#ffffffe0")]),
        panel,
        obj("Previous", [rect((-566, -12), (96, 96)), image("ui:arrow_left"),
                         button("#levelPanel", "LevelPanel", "PrePanel")]),
        obj("Next", [rect((566, -12), (96, 96)), image("ui:arrow_right"),
                     button("#levelPanel", "LevelPanel", "NextPanel")]),
    ], active=False, oid="levelPanel")


def pill(name, sprite, pos, caption, method):
    return obj(name, [rect(pos, (176, 58)), image("ui:" + sprite), button("#ratePrompt", "RatePrompt", method)],
               [obj("Caption", [rect(stretch=True), text(caption, 28)])])


def rate_panel():
    return obj("RatePanel", [rect(stretch=True)], [
        obj("Mask", [rect(stretch=True), image("ui:mask", "#ffffffe0")]),
        obj("Frame", [rect((0, 0), (640, 460)), image("ui:panel_continue")], [
            label("Title", "RATE TILERUN", (0, 186), (500, 56), 40),
            label("Question", "Enjoying the game?", (0, 60), (560, 50), 38, INK, False),
            label("Ask", "A rating helps others find it.", (0, 10), (560, 40), 26, INK, False),
            pill("Rate", "bar_green", (-196, -120), "RATE", "Rate"),
            pill("Later", "bar_dark", (0, -120), "LATER", "Later"),
            pill("Never", "bar_dark", (196, -120), "NEVER", "Never"),
        ]),
    ], active=False, oid="ratePanel")


def scene():
    canvas = obj("HomeCanvas", [{"type": "Canvas"}], [
        obj("BackFar", [rect(stretch=True), image("backgrounds:forest_far", raycast=False)]),
        obj("BackNear", [rect(stretch=True), image("backgrounds:forest_near", raycast=False)]),
        obj("Logo", [rect((0, 172), (720, 220)), image("ui:logo", raycast=False)]),
        obj("Play", [rect((0, -46), (168, 168)), image("ui:btn_play"), button("#home", "HomeManager", "ShowLevelPanel")],
            [obj("Caption", [rect((0, -112), (240, 48)), text("PLAY", 40)])], oid="play"),
        round_button("Sound", "btn_sound_on", (-330, -262), "ToggleSound", "ON", caption_id="soundText",
                     oid="soundImage"),
        round_button("More", "btn_more", (-110, -262), "More", "MORE GAMES", component="MoreGame"),
        round_button("Privacy", "btn_privacy", (110, -262), "Privacy", "PRIVACY", component="MoreGame"),
        round_button("Rate", "star_full", (330, -262), "Rate", "RATE", component="MoreGame"),
        obj("Menu", [rect((64, -64), (88, 88), anchor=(0, 1)), image("ui:btn_home"),
                     button("#home", "LoadNewScene", "LoadAnyScene") | {"textArgument": "MyHome"}]),
        obj("Quit", [rect((-64, -64), (88, 88), anchor=(1, 1)), image("ui:btn_close"),
                     button("#home", "HomeManager", "QuitGame")]),
        level_panel(),
        rate_panel(),
        obj("Loading", [rect(stretch=True)], [
            obj("Shade", [rect(stretch=True), image("", "#0b0d1af0")]),
            label("Text", "Loading...", (0, 0), (600, 80), 56),
        ], active=False, oid="loading"),
    ])
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 5.625, "aspect": 1.7777778,
                         "backgroundColor": "#5c94fc"}]},
        obj("AudioManager", [{"type": "AudioManager"}]),
        click_source(),
        obj("HomeManager", [
            {"type": "HomeManager", "levelPanel": "#levelPanel", "soundText": "#soundText",
             "soundImage": "#soundImage", "soundOnSprite": "ui:btn_sound_on", "soundOffSprite": "ui:btn_sound_off"},
            {"type": "LoadNewScene"},
            {"type": "MoreGame"},
            {"type": "Admobs"},
            {"type": "AdmobBanner"},
            {"type": "RatePrompt", "panel": "#ratePanel"},
        ], oid="home"),
        canvas,
    ]}


def main():
    s = scene()
    # The rate prompt's buttons name the object holding it.
    text_ = json.dumps(s, indent=1).replace('"#ratePrompt"', '"#home"')
    with open(OUT, "w") as f:
        f.write(text_ + "\n")


if __name__ == "__main__":
    main()
