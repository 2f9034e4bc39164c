#!/usr/bin/env python3
"""Writes the scenes of the scene flow into assets/scenes/: the start-up screen (Startup),
the menu (MyHome), the two story scenes (Story1, Story2), the map of the five lands
(SelectLevel) and the scene levels' end screens (Win, GameOver).

UI layout is in canvas units of a 1280 x 720 view (origin at the centre of each parent,
y up); the map is in world units (the picture of tools/gen_menus.py, 48 x 18 units, its
lower-left corner at the origin). Run it again after changing a layout:
    /usr/bin/python3 tools/scenes/make_flow_scenes.py
(the map's table comes from tools/gen_menus.py, which needs numpy and Pillow).
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))

import gen_menus  # noqa: E402
from make_home_scene import button, click_source, image, label, obj, rect, text  # noqa: E402

SCENES = os.path.join(HERE, "..", "..", "assets", "scenes")

GOLD = "#ffd45a"
SHADE = "#0b0d1ab4"  # the dark band behind story text

# Where the five level medallions stand on the map (world units), with each land's name,
# and the map's size: the table the map picture is drawn from.
LANDS = gen_menus.LANDS
MAP_SIZE = gen_menus.MAP_UNITS


def camera(colour, position=(0, 0, -10), extra=None):
    components = [{"type": "Camera", "orthographicSize": 5.625, "aspect": 1.7777778, "backgroundColor": colour}]
    if extra:
        components.append(extra)
    return {"name": "Main Camera", "tag": "MainCamera", "position": list(position), "components": components}


def picture(sprite):
    """A full-view picture: 1280 x 720 over the 16:9 canvas, never stretched."""
    return obj("Picture", [rect(stretch=True), image(sprite, raycast=False)])


def big_button(name, sprite, pos, size, target, component, method, caption, scene=None, oid=None, font=34):
    b = (button(target, component, method))
    if scene is not None:
        b["textArgument"] = scene
    cap = obj("Caption", [rect((0, -size / 2 - 26), (320, 48)), text(caption, font)])
    return obj(name, [rect(pos, (size, size)), image(sprite), b], [cap], oid=oid)


def canvas(name, children):
    return obj(name, [{"type": "Canvas"}], children)


# --- the start-up screen -----------------------------------------------------------------

def startup():
    return {"objects": [
        camera("#5ab4ec"),
        canvas("StartCanvas", [
            picture("menus:title"),
            obj("Logo", [rect((0, 150), (720, 220)), image("ui:logo", raycast=False)]),
            obj("Loading", [rect((0, -160), (600, 80)), text("", 52)], oid="loadingText"),
        ]),
        obj("Loader", [{"type": "LoadMenu", "loadingText": "#loadingText"}]),
    ]}


# --- the menu ----------------------------------------------------------------------------

def balance(name, icon, x, value_id):
    """A balance at the menu's top-right corner: its icon and the amount the player holds."""
    return obj(name, [rect((x, -50), (200, 52), anchor=(1, 1)), image("shop:plate_counter", raycast=False)], [
        obj("Icon", [rect((-70, 0), (40, 40)), image(icon, raycast=False, aspect=True)]),
        obj("Value", [rect((18, 0), (140, 40)), text("0", 28)], oid=value_id),
    ])


def my_home():
    return {"objects": [
        camera("#5ab4ec"),
        obj("AudioManager", [{"type": "AudioManager"}]),
        obj("Menu", [{"type": "LoadNewScene"}], oid="menu"),
        # The gold and soul the player holds, read from the store every frame.
        obj("Balances", [{"type": "MoneyUpdate", "Money": "#gold"}, {"type": "StatusControl", "soul": "#soul"}]),
        click_source(),
        canvas("MenuCanvas", [
            picture("menus:title"),
            balance("Gold", "ui:icon_gold", -346, "gold"),
            balance("Soul", "ui:icon_soul", -128, "soul"),
            obj("Logo", [rect((0, 170), (640, 196)), image("ui:logo", raycast=False)]),
            big_button("Story", "menus:btn_story", (-330, -110), 150, "#menu", "LoadNewScene", "Tolevelselect",
                       "ADVENTURE"),
            big_button("Levels", "ui:btn_play", (0, -90), 190, "#menu", "LoadNewScene", "LoadAnyScene", "PLAY",
                       scene="Home", font=40),
            big_button("Shop", "menus:btn_shop", (330, -110), 150, "#menu", "LoadNewScene", "UpgradeRoom", "SHOP"),
        ]),
    ]}


# --- the story ---------------------------------------------------------------------------

def story(n, sprite, title, lines, next_scene, caption):
    """A story picture with its title, its lines on a band low over the picture (the
    characters stand in the middle), and the button that leads on at the band's right."""
    band_h = 34 + 38 * len(lines)
    rows = [label("Line%d" % (i + 1), t, (-120, band_h / 2 - 36 - 38 * i), (1000, 38), 27)
            for i, t in enumerate(lines)]
    step = (button("#story", "SceneControl", "LoadScene"))
    return {"objects": [
        camera("#1b1f3a"),
        obj("Story", [{"type": "SceneControl", "scene": next_scene}], oid="story"),
        click_source(),
        canvas("StoryCanvas", [
            picture(sprite),
            obj("Title", [rect((0, -56), (900, 72), anchor=(0.5, 1)), text(title, 48)]),
            obj("Band", [rect((0, band_h / 2), (1280, band_h), anchor=(0.5, 0)), image("", SHADE, raycast=False)],
                rows),
            # The bar is 68 units tall (about 6 mm on a phone); a finger anywhere 104 units
            # (9 mm) around it leads on.
            obj("Next", [rect((-150, band_h / 2), (240, 68), anchor=(1, 0)), image("ui:bar_green"), step],
                [obj("Caption", [rect(stretch=True), text(caption, 28)]),
                 obj("Touch", [rect((0, 0), (260, 104)), image("", "#00000000")])]),
            obj("Page", [rect((70, -44), (120, 40), anchor=(0, 1)), text("%d / 2" % n, 28)]),
        ]),
    ]}


def story1():
    return story(1, "menus:story_village", "THE STOLEN SUNBELL", [
        "Every dawn the Sunbell of Tilerun rang the sun awake.",
        "Then one night the Bone Gang crept into the village",
        "and carried the bell off to their castle.",
    ], "Story2", "NEXT")


def story2():
    return story(2, "menus:story_road", "THE ROAD TO THE CASTLE", [
        "Morning came grey and cold: no bell, no sun.",
        "Tilo tied on his headband and took the road,",
        "through five lands, to bring the Sunbell home.",
    ], "SelectLevel", "TO THE MAP")


# --- the map of the five lands -----------------------------------------------------------

def level_icon(i, name, at):
    return obj("LV%d" % i, [{"type": "SpriteRenderer", "sprite": "menus:level_locked", "sortingOrder": 2}], [
        obj("Stats", [{"type": "SpriteRenderer", "sprite": "menus:stars_0", "sortingOrder": 3}], oid="stats%d" % i)
    ], oid="lv%d" % i) | {"position": [at[0], at[1], 0], "scale": [1.25, 1.25, 1]}


def level_record(i):
    return {"LevelObject": "#lv%d" % i, "Stats": "#stats%d" % i, "LevelIndex": i, "unlocked": i == 0,
            "levelSettings.LevelUnlocked": "menus:level_open", "levelSettings.LevelLocked": "menus:level_locked",
            "levelSettings.OneStar": "menus:stars_1", "levelSettings.TwoStars": "menus:stars_2",
            "levelSettings.ThreeStars": "menus:stars_3"}


def select_level():
    icons = []
    for i, (name, at) in enumerate(LANDS):
        icon = level_icon(i, name, at)
        icon["children"][0]["position"] = [0, 1.1, 0]
        icons.append(icon)
    first = LANDS[0][1]
    controls = {"type": "CameraControls", "cameraPosition": "WithNextLevel", "mapMin": [0, 0],
                "mapMax": list(MAP_SIZE)}
    return {"objects": [
        camera("#3d80c8", (first[0] + 4, first[1] + 2, -10), controls),
        obj("Map", [{"type": "SpriteRenderer", "sprite": "menus:world_map"}]),
        obj("Levels", [{"type": "LevelSelectionLogic", "levelList": [level_record(i) for i in range(len(LANDS))]}],
            oid="levels"),
        *icons,
        obj("Menu", [{"type": "LoadNewScene"}], oid="menu"),
        click_source(),
        canvas("MapCanvas", [
            obj("TitleBar", [rect((0, -52), (520, 72), anchor=(0.5, 1)), image("ui:bar_dark", raycast=False)], [
                obj("Title", [rect(stretch=True), text("CHOOSE A LAND", 36)]),
            ]),
            obj("Back", [rect((72, -72), (104, 104), anchor=(0, 1)), image("ui:btn_home"),
                         (button("#menu", "LoadNewScene", "LoadAnyScene")) | {"textArgument": "MyHome"}]),
            obj("Hint", [rect((0, 48), (900, 56), anchor=(0.5, 0)), text("Drag the map and tap a land", 32)],
                oid="hint"),
            obj("LoadingText", [{"type": "LoadingText", "loadingText": "#hint", "Level": "#levels"}]),
        ]),
    ]}


# --- the scene levels' end screens -------------------------------------------------------

def end_screen(sprite, colour, title, subtitle, buttons, holder):
    shown = obj("Buttons", [rect(stretch=True)], buttons, active=False, oid="buttons")
    return {"objects": [
        camera(colour),
        holder,
        click_source(),
        canvas("EndCanvas", [
            picture(sprite),
            obj("Title", [rect((0, -92), (1000, 120), anchor=(0.5, 1)), text(title, 92)]),
            obj("Subtitle", [rect((0, -186), (780, 64), anchor=(0.5, 1)), image("ui:bar_dark", raycast=False)],
                [obj("Text", [rect(stretch=True), text(subtitle, 32, GOLD)])]),
            shown,
        ]),
    ]}


def win():
    # The button comes after a moment, so that a tap still meant for the level does not
    # skip the screen.
    holder = obj("Win", [{"type": "WinControl"}, {"type": "ButtonTimer", "timeLeft": 1.5, "objectToShow": "#buttons"}],
                 oid="win")
    return end_screen("menus:end_win", "#5ab4ec", "YOU WIN!", "Tilo is one land closer to the Sunbell", [
        big_button("Continue", "ui:btn_next", (440, -230), 132, "#win", "WinControl", "Tolevelselect", "CONTINUE"),
    ], holder)


def game_over():
    holder = obj("GameOver", [{"type": "LoadNewScene"}, {"type": "ButtonTimer", "timeLeft": 1.5,
                                                          "objectToShow": "#buttons"}], oid="gameOver")
    return end_screen("menus:end_gameover", "#1b1f3a", "GAME OVER", "The Bone Gang laughs... for now", [
        big_button("Map", "ui:btn_replay", (-490, -180), 132, "#gameOver", "LoadNewScene", "LoadAnyScene", "TRY AGAIN",
                   scene="SelectLevel"),
        big_button("Menu", "ui:btn_home", (490, -180), 132, "#gameOver", "LoadNewScene", "LoadAnyScene", "MENU",
                   scene="MyHome"),
    ], holder)


SCENE_MAKERS = {
    "Startup": startup, "MyHome": my_home, "Story1": story1, "Story2": story2, "SelectLevel": select_level,
    "Win": win, "GameOver": game_over,
}


def main():
    for name, make in sorted(SCENE_MAKERS.items()):
        with open(os.path.join(SCENES, name + ".json"), "w") as f:
            f.write(json.dumps(make(), indent=1) + "\n")


if __name__ == "__main__":
    main()
