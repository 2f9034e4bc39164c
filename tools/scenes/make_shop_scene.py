#!/usr/bin/env python3
"""Writes assets/scenes/Shop.json: the character shop with its upgrades and free video.

Twenty-two character cards in three rows (the price in soul until bought, then
"UNLOCKED"; "EQUIP" or "EQUIPPED"), the health and stamina upgrades for 1000 gold each, a
rewarded video that pays 10000 gold and 1000 soul, and both balances at the top. The
layout is in canvas units of a 1280 x 720 view (origin at the centre of each parent, y up);
the top corners hold to the screen's corners on wider screens. Run it again after changing
the layout: python3 tools/scenes/make_shop_scene.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_home_scene import button, click_source, image, obj, rect, text  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "scenes", "Shop.json")

WHITE = "#ffffff"
INK = "#2b2540"
CREAM = "#fff3d6"

# Soul prices by character number, as the shop sells them.
PRICES = [0, 900, 6900, 15900, 29900, 39900, 59900, 75900, 88900, 99900, 118900, 148900, 188900, 201900,
          298900, 388900, 428900, 588900, 688900, 788900, 988900, 999900]
NAMES = ["TILO", "SKIP", "PIP", "DUSTY", "ROOK", "KING LEO", "RED", "SIR HAT", "ROBIN", "BEAT", "BJORN", "MERLIN",
         "CHEF", "KAGE", "NOVA", "MIMI", "BOLT", "HOPPER", "RUSTY", "GOLDIE", "FROST", "BLAZE"]

COLUMNS = 8
CARD_W, CARD_H = 148, 164
STEP_X, STEP_Y = 156, 172


def labelled(name, t, pos, size, font, color=WHITE, outline=True, align=None, oid=None):
    c = text(t, font, color, outline)
    if align:
        c["alignment"] = align
    return obj(name, [rect(pos, size), c], oid=oid)


def price(n):
    return "{:,}".format(n)


# A card's two buttons share its step: buying in its top half (the name and the price),
# equipping in its bottom half (the look in its window and EQUIP; the card's picture is
# drawn for these rows by tools/gen_shop.py). Each half takes taps over its whole
# width and height, so a finger on a phone meets a box about 7.5 x 13 mm at 2400 x 1080
# although the pills drawn are smaller.
TOUCH_W, TOUCH_H = STEP_X, STEP_Y // 2
BUY_Y, EQUIP_Y = 38, -63


def touch_box(pill_y, half):
    """An invisible box taking taps for the pill it sits in (y of the pill in its card;
    half: +1 the card's top half, -1 its bottom half)."""
    return obj("Touch", [rect((0, half * TOUCH_H / 2 - pill_y), (TOUCH_W, TOUCH_H)), image("", "#00000000")])


def card(k):
    row, col = k // COLUMNS, k % COLUMNS
    in_row = min(COLUMNS, 22 - row * COLUMNS)
    x = (col - (in_row - 1) / 2) * STEP_X
    y = STEP_Y - row * STEP_Y
    look = "player:c%02d_big_idle" % k
    children = [
        obj("Shine", [rect((0, 0), (CARD_W + 8, CARD_H + 8)), image("shop:card_shine", raycast=False)],
            active=False, oid="mark%d" % k),
        obj("Look", [rect((0, -15), (28, 56)), image(look, raycast=False, aspect=True)]),
        labelled("Name", NAMES[k], (0, 64), (132, 20), 14, color=INK, outline=False),
    ]
    if k == 0:
        children.append(obj("Free", [rect((0, BUY_Y), (132, 34)), image("shop:pill_grey", raycast=False)],
                            [labelled("Label", "FREE", (0, 2), (120, 30), 20)]))
    else:
        children.append(obj("Buy", [rect((0, BUY_Y), (132, 34)), image("shop:pill_orange"),
                                    dict(button("#shop", "StatusControl", "Unlock", k),
                                         disabledColor=[0.8, 0.8, 0.8, 1])], [
            touch_box(BUY_Y, 1),
            obj("Soul", [rect((-50, 2), (24, 24)), image("ui:icon_soul", raycast=False, aspect=True)]),
            labelled("Label", price(PRICES[k]), (14, 2), (104, 30), 17, oid="axe%d" % k),
        ]))
    children.append(obj("Equip", [rect((0, EQUIP_Y), (132, 34)), image("shop:pill_green"),
                                  button("#shop", "StatusControl", "Choose", k)], [
        touch_box(EQUIP_Y, -1),
        labelled("Label", "EQUIP", (0, 2), (124, 30), 17, oid="equip%d" % k),
    ]))
    return obj("Character %d" % k, [rect((x, y), (CARD_W, CARD_H)), image("shop:card", raycast=False)], children)


def upgrade(name, caption, icon, method, x, value_id):
    return obj(name, [rect((x, 0), (400, 84)), image("shop:plate_wide", raycast=False)], [
        obj("Icon", [rect((-158, 0), (56, 56)), image(icon, raycast=False, aspect=True)]),
        labelled("Caption", caption + " +10", (-50, 16), (150, 26), 20, align="Left"),
        labelled("Value", "100", (-50, -14), (150, 36), 32, align="Left", oid=value_id),
        obj("Buy", [rect((110, 0), (150, 56)), image("shop:pill_wide_orange"), button("#shop", "StatusControl", method)], [
            # The whole plate takes taps for it: the pill alone is about 5 mm tall on a phone.
            obj("Touch", [rect((-110, 0), (400, 84)), image("", "#00000000")]),
            obj("Gold", [rect((-42, 3), (36, 36)), image("ui:icon_gold", raycast=False, aspect=True)]),
            labelled("Label", "1,000", (16, 3), (90, 40), 26),
        ]),
    ])


def video(x):
    return obj("FreeVideo", [rect((x, 0), (380, 84)), image("shop:pill_wide_purple"),
                             button("#shop", "Admobs", "RewardShow")], [
        obj("Icon", [rect((-148, 4), (60, 60)), image("shop:icon_video", raycast=False, aspect=True)]),
        labelled("Caption", "WATCH A VIDEO", (30, 18), (280, 30), 24),
        obj("Gold", [rect((-62, -14), (28, 28)), image("ui:icon_gold", raycast=False, aspect=True)]),
        labelled("GoldValue", "+10,000", (-6, -14), (84, 28), 20),
        obj("Soul", [rect((56, -14), (28, 28)), image("ui:icon_soul", raycast=False, aspect=True)]),
        labelled("SoulValue", "+1,000", (106, -14), (76, 28), 20),
    ])


def counter(name, icon, x, value_id):
    return obj(name, [rect((x, -50), (200, 52), anchor=(1, 1)), image("shop:plate_counter", raycast=False)], [
        obj("Icon", [rect((-70, 0), (40, 40)), image(icon, raycast=False, aspect=True)]),
        labelled("Value", "0", (18, 0), (140, 40), 28, oid=value_id),
    ])


def scene():
    canvas = obj("ShopCanvas", [{"type": "Canvas"}], [
        obj("Back", [rect(stretch=True), image("backgrounds:castle_far", raycast=False)]),
        obj("Shade", [rect(stretch=True), image("", "#140c2899", raycast=False)]),
        obj("Home", [rect((60, -52), (84, 84), anchor=(0, 1)), image("ui:btn_home"),
                     dict(button("#shop", "LoadNewScene", "LoadAnyScene"), textArgument="MyHome")]),
        obj("Title", [rect((0, -50), (440, 88), anchor=(0.5, 1)), image("shop:ribbon", raycast=False)], [
            labelled("Text", "SHOP", (0, 8), (300, 56), 44),
        ]),
        counter("Gold", "ui:icon_gold", -346, "money"),
        counter("Soul", "ui:icon_soul", -128, "soul"),
        obj("Characters", [rect((0, 8), (1248, 516))], [card(k) for k in range(22)]),
        obj("Upgrades", [rect((0, 50), (1248, 84), anchor=(0.5, 0))], [
            upgrade("Health", "HEALTH", "ui:heart_full", "HPUP", -420, "health"),
            upgrade("Stamina", "STAMINA", "shop:icon_stamina", "PowerUP", 0, "power"),
            video(414),
        ]),
    ])
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 5.625, "aspect": 1.7777778,
                         "backgroundColor": "#1a1030"}]},
        obj("AudioManager", [{"type": "AudioManager"}]),
        click_source(),
        obj("Shop", [
            {"type": "StatusControl", "Health": "#health", "Power": "#power", "money": "#money", "soul": "#soul",
             "axe": ["#axe%d" % k for k in range(1, 22)], "equip": ["#equip%d" % k for k in range(22)],
             "equipMark": ["#mark%d" % k for k in range(22)]},
            {"type": "LoadNewScene"},
            {"type": "Admobs"},
            {"type": "Statistic"},
        ], oid="shop"),
        canvas,
    ]}


def main():
    with open(OUT, "w") as f:
        f.write(json.dumps(scene(), indent=1) + "\n")


if __name__ == "__main__":
    main()
