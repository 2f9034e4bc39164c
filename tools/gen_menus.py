"""The scene flow's art: the story pictures, the title and end-screen pictures, the map of
the five lands, and the `menus` atlas (level medallions, star badges, the story button).

Pictures are 1280 x 720 (the map 1536 x 576, 48 x 18 world units at 32 pixels a unit),
drawn like the backgrounds (flat bands and outlined silhouettes) with the game's own
sprites pasted in at a whole-number scale, so the characters keep their pixels.

The story (ours): every dawn the Sunbell of Tilerun village rang the sun awake, until the
Bone Gang carried it off to their castle; Tilo runs through five lands to bring it home.
"""
import json
import math
import os

import numpy as np
from PIL import Image, ImageDraw

import gen_ui
from art_common import ASSETS, OUTLINE, Atlas, font, mix, new, rgba, save_json, save_png, shade, vgradient

W, H = 1280, 720
INK = OUTLINE
WHITE = (255, 255, 255)
GOLD = (250, 196, 40)
STORY_TEAL = (40, 170, 160)  # the story button (the shop's is orange)
SHOP_ORANGE = (240, 140, 40)

MAP_UNITS = (48, 18)  # the map's size in world units
PPU = 32
# Where the five level medallions stand on the map (world units, origin at its lower left),
# with each land's name. The scene generator reads the same table.
LANDS = [
    ("MEADOW", (6.0, 6.5)),
    ("FOREST", (15.5, 11.0)),
    ("DUNES", (24.5, 6.0)),
    ("CANYON", (33.5, 11.5)),
    ("CASTLE", (42.5, 7.5)),
]


# --- the game's sprites ------------------------------------------------------------------

_atlases = {}


def sprite(name, scale=1, flip=False):
    """A frame of one of the game's atlases ("atlas:frame"), scaled by a whole number."""
    atlas, frame = name.split(":")
    if atlas not in _atlases:
        with open(os.path.join(ASSETS, "sprites", atlas + ".json"), encoding="utf-8") as f:
            table = json.load(f)["frames"]
        sheet = Image.open(os.path.join(ASSETS, "sprites", atlas + ".png")).convert("RGBA")
        _atlases[atlas] = (table, sheet)
    table, sheet = _atlases[atlas]
    f = table[frame]
    img = sheet.crop((f["x"], f["y"], f["x"] + f["w"], f["y"] + f["h"]))
    if scale != 1:
        img = img.resize((img.width * scale, img.height * scale), Image.NEAREST)
    if flip:
        img = img.transpose(Image.FLIP_LEFT_RIGHT)
    return img


def put(img, spr, x, base):
    """Pastes a sprite standing with its bottom centre at (x, base)."""
    img.alpha_composite(spr, (int(x - spr.width / 2), int(base - spr.height)))


# --- scenery -----------------------------------------------------------------------------

def ridge(seed, base, amp, width=W, waves=4):
    r = np.random.default_rng(seed)
    x = np.arange(width) / width
    y = np.full(width, float(base))
    for k in range(1, waves + 1):
        y -= amp / k * np.sin(2 * math.pi * (k + r.integers(0, 2)) * x + r.uniform(0, 2 * math.pi))
    return y


def fill_below(img, heights, col, outline=None):
    a = np.array(img)
    h, w = a.shape[0], a.shape[1]
    ys = np.arange(h)[:, None]
    mask = ys >= heights[None, :w]
    a[mask] = rgba(col)
    if outline is not None:
        a[mask & (ys < heights[None, :w] + 3)] = rgba(outline)
    return Image.fromarray(a, "RGBA")


def stars_sky(img, seed, n, top, bottom, col=(255, 250, 220)):
    d = ImageDraw.Draw(img)
    r = np.random.default_rng(seed)
    for _ in range(n):
        x, y, s = int(r.integers(0, img.width)), int(r.integers(top, bottom)), int(r.integers(1, 4))
        d.rectangle((x, y, x + s, y + s), fill=rgba(col))


def glow(img, cx, cy, radii, col, alpha):
    """Soft rings of light, laid over the picture (drawing alpha straight in would cut holes)."""
    layer = new(img.width, img.height)
    d = ImageDraw.Draw(layer)
    for rr in sorted(radii, reverse=True):
        d.ellipse((cx - rr, cy - rr, cx + rr, cy + rr), fill=rgba(col, alpha))
    img.alpha_composite(layer)


def moon(img, cx, cy, r):
    glow(img, cx, cy, [r + 16 * k for k in (1, 2, 3)], (250, 244, 210), 22)
    d = ImageDraw.Draw(img)
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=rgba((250, 244, 214)))
    d.ellipse((cx - r * 0.5, cy - r * 0.4, cx - r * 0.1, cy), fill=rgba((232, 224, 190)))
    d.ellipse((cx + r * 0.2, cy + r * 0.2, cx + r * 0.45, cy + r * 0.45), fill=rgba((232, 224, 190)))


def sun(img, cx, cy, r, col=(255, 236, 150), light=(255, 200, 120)):
    glow(img, cx, cy, [r + 20 * k for k in (1, 2, 3)], light, 40)
    d = ImageDraw.Draw(img)
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=rgba(col))


def house(d, x, base, w, h, wall, roof, lit):
    d.rectangle((x - 3, base - h - 3, x + w + 3, base), fill=rgba(INK))
    d.rectangle((x, base - h, x + w, base), fill=rgba(wall))
    d.polygon([(x - 14, base - h + 2), (x + w / 2, base - h - w * 0.55), (x + w + 14, base - h + 2)], fill=rgba(INK))
    d.polygon([(x - 8, base - h - 2), (x + w / 2, base - h - w * 0.55 + 7), (x + w + 8, base - h - 2)], fill=rgba(roof))
    win = (255, 214, 110) if lit else shade(wall, 0.6)
    for wx in (x + w * 0.2, x + w * 0.62):
        d.rectangle((wx - 3, base - h * 0.72 - 3, wx + w * 0.18 + 3, base - h * 0.42 + 3), fill=rgba(INK))
        d.rectangle((wx, base - h * 0.72, wx + w * 0.18, base - h * 0.42), fill=rgba(win))
    d.rectangle((x + w * 0.42 - 3, base - h * 0.4 - 3, x + w * 0.58 + 3, base), fill=rgba(INK))
    d.rectangle((x + w * 0.42, base - h * 0.4, x + w * 0.58, base), fill=rgba(shade(roof, 0.7)))


def bell(img, cx, cy, s, shine=True):
    """The Sunbell: a golden bell with a clapper, centred at (cx, cy), s = its half height."""
    if shine:
        glow(img, cx, cy, [s * (1.2 + 0.35 * k) for k in (1, 2, 3)], (255, 220, 90), 40)
    d = ImageDraw.Draw(img)
    pts = [(cx - s * 0.35, cy - s * 0.85), (cx + s * 0.35, cy - s * 0.85), (cx + s * 0.6, cy + s * 0.3),
           (cx + s * 0.95, cy + s * 0.75), (cx - s * 0.95, cy + s * 0.75), (cx - s * 0.6, cy + s * 0.3)]
    d.ellipse((cx - s * 0.45, cy - s * 1.15, cx + s * 0.45, cy - s * 0.45), fill=rgba(INK))
    d.polygon([(x + (2 if x > cx else -2), y + (2 if y > cy else -2)) for x, y in pts], fill=rgba(INK))
    d.ellipse((cx - s * 0.36, cy - s * 1.05, cx + s * 0.36, cy - s * 0.55), fill=rgba(GOLD))
    d.polygon(pts, fill=rgba(GOLD))
    d.polygon([(cx + s * 0.1, cy - s * 0.8), (cx + s * 0.35, cy - s * 0.8), (cx + s * 0.75, cy + s * 0.7),
               (cx + s * 0.35, cy + s * 0.7)], fill=rgba(shade(GOLD, 0.8)))
    d.line([(cx - s * 0.25, cy - s * 0.6), (cx - s * 0.45, cy + s * 0.4)], fill=rgba((255, 244, 170)),
           width=max(2, int(s * 0.12)))
    d.ellipse((cx - s * 0.2, cy + s * 0.65, cx + s * 0.2, cy + s * 1.05), fill=rgba(INK))
    d.ellipse((cx - s * 0.13, cy + s * 0.7, cx + s * 0.13, cy + s * 0.98), fill=rgba((200, 130, 20)))


def castle(d, x, base, s, col, window=(250, 110, 70)):
    """A castle silhouette, `s` its scale (1: about 300 pixels wide)."""
    d.rectangle((x - 110 * s, base - 120 * s, x + 110 * s, base), fill=rgba(col))
    for tx, w, h in ((-140, 60, 200), (-25, 60, 260), (90, 60, 210)):
        x0 = x + tx * s
        d.rectangle((x0, base - h * s, x0 + w * s, base), fill=rgba(col))
        d.polygon([(x0 - 10 * s, base - h * s), (x0 + w * s / 2, base - (h + 60) * s), (x0 + (w + 10) * s, base - h * s)],
                  fill=rgba(col))
        d.rectangle((x0 + w * s / 2 - 6 * s, base - (h - 40) * s, x0 + w * s / 2 + 6 * s, base - (h - 62) * s),
                    fill=rgba(window))
    for bx in range(-100, 101, 40):
        d.rectangle((x + bx * s, base - 138 * s, x + (bx + 20) * s, base - 118 * s), fill=rgba(col))
    d.rounded_rectangle((x - 24 * s, base - 70 * s, x + 24 * s, base + 2), radius=int(22 * s), fill=rgba(shade(col, 0.6)))


def grass_tufts(d, seed, y0, y1, col, n=40, width=W):
    r = np.random.default_rng(seed)
    for _ in range(n):
        x, y = int(r.integers(0, width)), int(r.integers(y0, y1))
        for k in (-6, 0, 6):
            d.line([(x, y), (x + k, y - 10 - abs(k))], fill=rgba(col), width=3)


def speech(img, cx, cy, text_, size=44):
    d = ImageDraw.Draw(img)
    w, h = max(size * 1.4, d.textlength(text_, font=font(size)) + 36), size * 1.5
    d.rounded_rectangle((cx - w / 2 - 3, cy - h / 2 - 3, cx + w / 2 + 3, cy + h / 2 + 3), radius=18, fill=rgba(INK))
    d.polygon([(cx - 10, cy + h / 2), (cx + 10, cy + h / 2), (cx - 14, cy + h / 2 + 22)], fill=rgba(INK))
    d.rounded_rectangle((cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2), radius=16, fill=rgba(WHITE))
    d.polygon([(cx - 7, cy + h / 2 - 2), (cx + 6, cy + h / 2 - 2), (cx - 10, cy + h / 2 + 15)], fill=rgba(WHITE))
    d.text((cx, cy), text_, font=font(size), anchor="mm", fill=rgba((220, 60, 70)))


def coins_arc(img, x0, x1, base, height, n, scale=3):
    coin = sprite("items:coin_0", scale)
    for i in range(n):
        t = i / max(1, n - 1)
        x = x0 + (x1 - x0) * t
        put(img, coin, x, base - height * math.sin(math.pi * t))


# --- the pictures ------------------------------------------------------------------------

def story_village():
    """Night in Tilerun village: the bell tower stands empty, the Bone Gang runs off with the
    Sunbell towards their castle, and Tilo sees it go."""
    img = vgradient(W, H, [(0, (18, 20, 56)), (0.6, (60, 44, 104)), (1, (96, 70, 130))], bands=10)
    stars_sky(img, 101, 140, 0, 380)
    moon(img, 1120, 110, 46)
    img = fill_below(img, ridge(102, 360, 40), (44, 40, 86))
    d = ImageDraw.Draw(img)
    castle(d, 1010, 340, 0.55, (28, 22, 50))
    img = fill_below(img, ridge(103, 470, 30), (38, 64, 76))
    d = ImageDraw.Draw(img)
    # the bell tower, its arch empty, the rope swinging loose
    tx, base = 300, 560
    d.rectangle((tx - 63, base - 330, tx + 63, base), fill=rgba(INK))
    d.rectangle((tx - 58, base - 325, tx + 58, base), fill=rgba((150, 134, 160)))
    d.polygon([(tx - 85, base - 322), (tx, base - 430), (tx + 85, base - 322)], fill=rgba(INK))
    d.polygon([(tx - 75, base - 328), (tx, base - 420), (tx + 75, base - 328)], fill=rgba((170, 70, 80)))
    d.rounded_rectangle((tx - 34, base - 300, tx + 34, base - 200), radius=30, fill=rgba((26, 22, 44)))
    d.line([(tx, base - 300), (tx + 12, base - 215)], fill=rgba((200, 170, 120)), width=4)
    for by in range(base - 180, base, 36):
        d.line([(tx - 58, by), (tx + 58, by)], fill=rgba((124, 110, 136)), width=3)
    house(d, 60, 600, 130, 120, (180, 150, 120), (120, 60, 70), True)
    house(d, 420, 610, 150, 130, (170, 160, 130), (70, 90, 140), True)
    house(d, 630, 590, 110, 100, (160, 140, 120), (130, 80, 60), False)
    img = fill_below(img, ridge(104, 600, 10, waves=3), (40, 86, 70), INK)
    d = ImageDraw.Draw(img)
    grass_tufts(d, 105, 610, 715, (60, 120, 84), 50)
    # the Bone Gang runs off to the right with the bell slung from a pole between two of them
    base = 606
    bell(img, 925, 500, 44)
    d = ImageDraw.Draw(img)
    d.line([(818, 452), (1032, 452)], fill=rgba(INK), width=14)
    d.line([(818, 452), (1032, 452)], fill=rgba((140, 96, 60)), width=8)
    d.line([(925, 452), (925, 462)], fill=rgba((200, 170, 120)), width=4)
    for i, (x, frame) in enumerate(((830, 0), (1020, 1), (1180, 0))):
        put(img, sprite("enemies:skeleton%d_walk_%d" % (1 + i % 2, frame), 4, flip=True), x, base + 6 * (i % 2))
    # Tilo, startled
    put(img, sprite("player:c00_big_idle", 5), 560, 680)
    speech(img, 600, 330, "!")
    return img


def story_road():
    """The grey morning that will not come: the road runs over five lands to the castle;
    Tilo sets off from the hill above the village."""
    img = vgradient(W, H, [(0, (112, 120, 146)), (0.55, (186, 178, 170)), (1, (214, 196, 170))], bands=10)
    d = ImageDraw.Draw(img)
    r = np.random.default_rng(110)
    for i in range(6):  # low grey clouds
        cx, cy = int(80 + i * 230 + r.integers(-30, 30)), int(70 + r.integers(-20, 50))
        for j in range(4):
            rx = 44 + j * 10
            ox = (j - 1.5) * 40
            d.ellipse((cx + ox - rx, cy - rx * 0.5 + abs(j - 1.5) * 10, cx + ox + rx, cy + rx * 0.5),
                      fill=rgba((150, 154, 172)))
    # a sun that stays under the hills
    d.chord((560, 280, 720, 440), 180, 360, fill=rgba((236, 214, 170)))
    d.polygon([(980, 310), (1110, 196), (1250, 310)], fill=rgba((96, 84, 110)))
    castle(d, 1110, 250, 0.4, (70, 56, 90), (240, 120, 80))
    img = fill_below(img, ridge(111, 330, 30), (156, 112, 98))   # the canyon lands, far away
    d = ImageDraw.Draw(img)
    for x, w, h in ((690, 110, 56), (850, 150, 84), (1000, 90, 44)):
        d.polygon([(x - 24, 346), (x, 330 - h), (x + w, 330 - h), (x + w + 24, 346)], fill=rgba(INK))
        d.polygon([(x - 18, 346), (x + 4, 333 - h), (x + w - 4, 333 - h), (x + w + 18, 346)],
                  fill=rgba((176, 104, 82)))
        d.rectangle((x + 4, 333 - h, x + w - 4, 340 - h), fill=rgba((204, 130, 100)))
    img = fill_below(img, ridge(112, 400, 26), (214, 180, 120))  # the dunes
    d = ImageDraw.Draw(img)
    for x, h in ((520, 56), (780, 44), (1040, 64)):
        gen_cactus(d, x, 418, h, (90, 140, 84))
    img = fill_below(img, ridge(113, 470, 26), (70, 120, 80))    # the forest
    d = ImageDraw.Draw(img)
    for i in range(26):
        x = int(i * 52 + r.integers(0, 24))
        y = int(468 + r.integers(-14, 10))
        rr = int(30 + r.integers(0, 16))
        d.ellipse((x - rr - 3, y - rr - 3, x + rr + 3, y + rr + 3), fill=rgba(INK))
        d.ellipse((x - rr, y - rr, x + rr, y + rr), fill=rgba((58, 110, 70)))
        d.ellipse((x - rr * 0.6, y - rr * 0.7, x, y - rr * 0.1), fill=rgba((80, 136, 88)))
    img = fill_below(img, ridge(115, 560, 16, waves=3), (120, 176, 100), INK)  # the meadow
    # the hill Tilo stands on
    xs = np.arange(W, dtype=float)
    hill = np.where(xs < 250, 500 + (xs - 250) ** 2 / 900.0, 500 + (xs - 250) ** 2 / 160.0)
    img = fill_below(img, np.minimum(hill, 900), (96, 150, 90), INK)
    d = ImageDraw.Draw(img)
    # the road, from the hill's foot winding off to the far lands
    road = catmull_rom([(330, 720), (470, 640), (700, 604), (880, 560), (980, 516), (1060, 470), (1096, 428)], 16)
    widths = np.linspace(54, 12, len(road))
    for (x0, y0), (x1, y1), w in zip(road, road[1:], widths):
        d.line([(x0, y0), (x1, y1)], fill=rgba(INK), width=int(w) + 8)
    for (x0, y0), (x1, y1), w in zip(road, road[1:], widths):
        d.line([(x0, y0), (x1, y1)], fill=rgba((236, 214, 160)), width=int(w))
    grass_tufts(d, 116, 610, 715, (90, 150, 86), 30)
    coins_arc(img, 520, 800, 590, 80, 5, 2)
    house(d, 30, 640, 120, 100, (180, 150, 120), (120, 60, 70), False)
    put(img, sprite("player:c00_big_run_0", 5), 240, 504)
    return img


def gen_cactus(d, x, base, h, col):
    w = max(8, h // 6)
    d.rounded_rectangle((x - w - 3, base - h - 3, x + w + 3, base), radius=w, fill=rgba(INK))
    d.rounded_rectangle((x - w, base - h, x + w, base), radius=w, fill=rgba(col))
    d.rounded_rectangle((x - 3 * w, base - h * 0.7, x - w + 2, base - h * 0.35), radius=w, fill=rgba(col))
    d.rounded_rectangle((x + w - 2, base - h * 0.8, x + 3 * w, base - h * 0.5), radius=w, fill=rgba(col))


def title_picture():
    """Morning in the village, the Sunbell in its tower, Tilo running out: the start-up
    screen and the menu."""
    img = vgradient(W, H, [(0, (100, 190, 240)), (0.7, (190, 234, 240)), (1, (230, 246, 230))], bands=10)
    sun(img, 1080, 150, 64)
    d = ImageDraw.Draw(img)
    r = np.random.default_rng(121)
    for i in range(5):
        cx, cy = int(120 + i * 260 + r.integers(-40, 40)), int(120 + r.integers(-30, 50))
        for j in range(4):
            rx = 36 + j * 9
            ox = (j - 1.5) * 34
            d.ellipse((cx + ox - rx, cy - rx * 0.55 + abs(j - 1.5) * 9, cx + ox + rx, cy + rx * 0.55), fill=rgba(WHITE))
    img = fill_below(img, ridge(122, 470, 50), (150, 206, 170))
    img = fill_below(img, ridge(123, 540, 40), (100, 170, 120))
    d = ImageDraw.Draw(img)
    tx, base = 1080, 600
    d.rectangle((tx - 53, base - 290, tx + 53, base), fill=rgba(INK))
    d.rectangle((tx - 48, base - 285, tx + 48, base), fill=rgba((226, 214, 200)))
    d.polygon([(tx - 72, base - 282), (tx, base - 380), (tx + 72, base - 282)], fill=rgba(INK))
    d.polygon([(tx - 62, base - 288), (tx, base - 370), (tx + 62, base - 288)], fill=rgba((200, 80, 80)))
    d.rounded_rectangle((tx - 30, base - 262, tx + 30, base - 176), radius=26, fill=rgba((60, 50, 80)))
    bell(img, tx, base - 214, 30)
    d = ImageDraw.Draw(img)
    house(d, 870, 620, 120, 110, (236, 210, 170), (200, 90, 80), False)
    house(d, 1160, 640, 100, 90, (230, 200, 160), (80, 120, 180), False)
    img = fill_below(img, ridge(124, 630, 14, waves=3), (70, 140, 80), INK)
    d = ImageDraw.Draw(img)
    grass_tufts(d, 125, 640, 715, (96, 170, 96), 46)
    for x, base_, f in ((90, 700, "flower_0"), (300, 690, "flower_1"), (720, 705, "flower_0")):
        put(img, sprite("items:" + f, 3), x, base_)
    return img


def end_win():
    """Daylight again: Tilo jumps for joy, fist up, under a shower of coins."""
    img = vgradient(W, H, [(0, (90, 180, 240)), (1, (250, 236, 180))], bands=10)
    d = ImageDraw.Draw(img)
    cx, cy = 640, 820
    for k in range(18):  # sun rays from below the horizon
        a0 = math.pi + k * math.pi / 18
        a1 = a0 + math.pi / 36
        d.polygon([(cx, cy), (cx + 1600 * math.cos(a0), cy + 1600 * math.sin(a0)),
                   (cx + 1600 * math.cos(a1), cy + 1600 * math.sin(a1))], fill=(255, 250, 220, 255))
    img = Image.blend(vgradient(W, H, [(0, (90, 180, 240)), (1, (250, 236, 180))], bands=10), img, 0.35)
    img = fill_below(img, ridge(131, 600, 20, waves=3), (90, 170, 100), INK)
    d = ImageDraw.Draw(img)
    grass_tufts(d, 132, 610, 715, (110, 190, 110), 50)
    coin = sprite("items:coin_0", 3)
    # The Win screen lays its title (about x 380-900, y 40-135) and its ribbon (x 245-1035,
    # y 150-220) over the top of the picture: coins and stars keep clear of both, and of Tilo.
    def clear(x, y, h):
        over_words = 215 < x < 1065 and y - h < 235
        over_tilo = abs(x - 640) < 180 and y > 230
        return not over_words and not over_tilo
    stars = ((150, 100), (1130, 110), (330, 330), (950, 360))
    r = np.random.default_rng(133)
    placed = list(stars)
    for _ in range(20000):
        if len(placed) == len(stars) + 12:
            break
        x, y = int(r.integers(80, W - 80)), int(r.integers(110, 520))
        if not clear(x, y, coin.height) or any((x - px) ** 2 + (y - py) ** 2 < 115 ** 2 for px, py in placed):
            continue
        placed.append((x, y))
        put(img, coin, x, y)
    else:
        raise SystemExit("end_win: no room for twelve coins")
    star = gen_ui.star_icon(True, 64)
    for x, y in stars:
        put(img, star, x, y)
    # Tilo in the air with a fist up and his face to us; his shadow on the grass below.
    hero = sprite("player:c00_big_fall", 6)
    d = ImageDraw.Draw(img)
    d.ellipse((640 - 70, 598, 640 + 70, 618), fill=rgba(shade((90, 170, 100), 0.7)))
    put(img, hero, 640, 560)
    return img


def end_gameover():
    """Dusk: Tilo is down, a skeleton of the Bone Gang gloats and a snail crawls past."""
    img = vgradient(W, H, [(0, (40, 30, 70)), (0.6, (120, 60, 90)), (1, (190, 100, 90))], bands=10)
    stars_sky(img, 141, 60, 0, 300)
    d = ImageDraw.Draw(img)
    castle(d, 640, 440, 0.62, (50, 34, 60))
    img = fill_below(img, ridge(142, 470, 30), (70, 46, 74))
    img = fill_below(img, ridge(143, 600, 14, waves=3), (70, 70, 70), INK)
    d = ImageDraw.Draw(img)
    grass_tufts(d, 144, 610, 715, (90, 90, 84), 40)
    put(img, sprite("player:c00_small_die", 6), 560, 676)
    put(img, sprite("enemies:skeleton1_attack", 5, flip=False), 820, 640)
    put(img, sprite("enemies:snail_walk_0", 4), 340, 650)
    speech(img, 880, 380, "HA!", 40)
    return img


# --- the map of the five lands -----------------------------------------------------------

def map_to_px(x, y):
    return x * PPU, (MAP_UNITS[1] - y) * PPU


def world_map():
    mw, mh = MAP_UNITS[0] * PPU, MAP_UNITS[1] * PPU
    img = vgradient(mw, mh, [(0, (70, 150, 210)), (1, (50, 120, 190))], bands=6)
    d = ImageDraw.Draw(img)
    r = np.random.default_rng(151)
    for _ in range(90):  # waves on the sea around the lands
        x, y = int(r.integers(0, mw)), int(r.integers(0, mh))
        d.arc((x - 10, y - 4, x + 10, y + 6), 200, 340, fill=rgba((150, 206, 240)), width=2)
    # the land mass: a wavy island across the whole map
    top = 52 + 22 * np.sin(np.arange(mw) / 90.0) + 12 * np.sin(np.arange(mw) / 37.0)
    bottom = mh - 60 - 20 * np.sin(np.arange(mw) / 70.0 + 1) - 10 * np.sin(np.arange(mw) / 29.0)
    xs = np.arange(mw)
    land = np.zeros((mh, mw), bool)
    ys = np.arange(mh)[:, None]
    land |= (ys >= top[None, :]) & (ys <= bottom[None, :])
    edge_fade = np.minimum(xs, mw - 1 - xs)
    land &= (edge_fade[None, :] > 36 + 14 * np.sin(ys / 23.0))
    # five lands, their borders wavy
    colours = [(124, 196, 96), (60, 132, 72), (226, 196, 122), (196, 112, 80), (104, 90, 120)]
    borders = [mw * k / 5 for k in range(1, 5)]
    a = np.array(img)
    region = np.zeros((mh, mw), int)
    for k, bx in enumerate(borders):
        wave = bx + 18 * np.sin(ys / 41.0 + k) + 9 * np.sin(ys / 13.0 + 2 * k)
        region += (xs[None, :] >= wave).astype(int)
    for k, col in enumerate(colours):
        a[land & (region == k)] = rgba(col)
    # a dark rim and a sandy shore
    grow = np.zeros_like(land)
    grow[2:, :] |= land[:-2, :]
    grow[:-2, :] |= land[2:, :]
    grow[:, 2:] |= land[:, :-2]
    grow[:, :-2] |= land[:, 2:]
    shore = np.zeros_like(land)
    for dy, dx in ((6, 0), (-6, 0), (0, 6), (0, -6)):
        shore |= np.roll(np.roll(~land, dy, 0), dx, 1)
    a[land & shore] = rgba((236, 220, 160))
    a[grow & ~land] = rgba(INK)
    img = Image.fromarray(a, "RGBA")
    d = ImageDraw.Draw(img)
    lw = mw / 5

    def inside(x, y):
        return 0 <= x < mw and 0 <= y < mh and land[int(y), int(x)] and not shore[int(y), int(x)]

    # meadow: flowers and tufts
    for _ in range(70):
        x, y = int(r.integers(0, lw)), int(r.integers(0, mh))
        if inside(x, y):
            c = [(250, 240, 120), (250, 130, 150), (255, 255, 255)][int(r.integers(0, 3))]
            d.ellipse((x - 3, y - 3, x + 3, y + 3), fill=rgba(c))
    # the village the road starts from
    house(d, 40, 330, 44, 40, (236, 210, 170), (200, 90, 80), False)
    house(d, 100, 350, 40, 34, (230, 200, 160), (80, 120, 180), False)
    # forest: round trees
    for _ in range(60):
        x, y = int(r.integers(lw, 2 * lw)), int(r.integers(0, mh))
        if inside(x, y + 14):
            rr = int(r.integers(12, 20))
            d.rectangle((x - 3, y, x + 3, y + 14), fill=rgba((80, 50, 40)))
            d.ellipse((x - rr - 2, y - rr - 2, x + rr + 2, y + rr * 0.8 + 2), fill=rgba(INK))
            d.ellipse((x - rr, y - rr, x + rr, y + rr * 0.8), fill=rgba((44, 110, 60)))
            d.ellipse((x - rr * 0.6, y - rr * 0.7, x, y - rr * 0.1), fill=rgba((70, 140, 80)))
    # dunes: ridges and cacti
    for _ in range(30):
        x, y = int(r.integers(2 * lw, 3 * lw)), int(r.integers(0, mh))
        if inside(x, y):
            d.arc((x - 30, y - 8, x + 30, y + 12), 200, 340, fill=rgba((196, 160, 96)), width=3)
    for _ in range(14):
        x, y = int(r.integers(2 * lw, 3 * lw)), int(r.integers(0, mh))
        if inside(x, y):
            gen_cactus(d, x, y, 26, (80, 140, 80))
    # canyon: mesas
    for _ in range(16):
        x, y = int(r.integers(3 * lw, 4 * lw)), int(r.integers(0, mh))
        if inside(x - 20, y) and inside(x + 20, y):
            w, h = int(r.integers(24, 44)), int(r.integers(14, 26))
            d.rectangle((x - w / 2 - 3, y - h - 3, x + w / 2 + 3, y + 3), fill=rgba(INK))
            d.rectangle((x - w / 2, y - h, x + w / 2, y), fill=rgba((170, 90, 64)))
            d.rectangle((x - w / 2, y - h, x + w / 2, y - h + 6), fill=rgba((214, 130, 96)))
    # the castle land: rocks and the Bone Gang's castle
    for _ in range(18):
        x, y = int(r.integers(4 * lw, mw)), int(r.integers(0, mh))
        if inside(x, y):
            d.polygon([(x - 12, y + 6), (x, y - 12), (x + 12, y + 6)], fill=rgba((80, 70, 96)))
    castle(d, mw - 120, 250, 0.32, (46, 36, 64))
    # the road from the village through the five medallions
    pts = [(120, 360)] + [map_to_px(x, y) for _, (x, y) in LANDS]
    road = catmull_rom(pts, 24)
    d.line(road, fill=rgba(INK), width=14, joint="curve")
    d.line(road, fill=rgba((246, 230, 180)), width=9, joint="curve")
    for i in range(0, len(road), 6):
        x, y = road[i]
        d.ellipse((x - 2, y - 2, x + 2, y + 2), fill=rgba((196, 160, 110)))
    # each land's name on a little banner under its medallion
    f = font(15)
    for i, (name, (x, y)) in enumerate(LANDS):
        px, py = map_to_px(x, y)
        label = "%d  %s" % (i + 1, name)
        tw = d.textlength(label, font=f)
        d.rounded_rectangle((px - tw / 2 - 10, py + 34, px + tw / 2 + 10, py + 58), radius=8, fill=rgba(INK))
        d.rounded_rectangle((px - tw / 2 - 8, py + 36, px + tw / 2 + 8, py + 56), radius=7, fill=rgba((255, 246, 226)))
        d.text((px, py + 46), label, font=f, anchor="mm", fill=rgba(INK))
    return img


def catmull_rom(pts, steps):
    out = []
    p = [pts[0]] + pts + [pts[-1]]
    for i in range(1, len(p) - 2):
        p0, p1, p2, p3 = p[i - 1], p[i], p[i + 1], p[i + 2]
        for s in range(steps):
            t = s / steps
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * p1[k]) + (-p0[k] + p2[k]) * t + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2 +
                                    (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t3) for k in range(2)))
    out.append(pts[-1])
    return out


# --- the menus atlas ---------------------------------------------------------------------

def medallion(locked):
    """A level's medallion on the map, 48 x 48 (1.5 units)."""
    img = new(48, 48)
    d = ImageDraw.Draw(img)
    ring = (150, 146, 160) if locked else GOLD
    face = (80, 76, 96) if locked else (70, 150, 230)
    d.ellipse((1, 3, 46, 47), fill=rgba(INK))
    d.ellipse((3, 3, 44, 44), fill=rgba(shade(ring, 0.75)))
    d.ellipse((3, 2, 44, 41), fill=rgba(ring))
    d.ellipse((9, 8, 38, 36), fill=rgba(INK))
    d.ellipse((10, 9, 37, 35), fill=rgba(face))
    d.ellipse((13, 11, 28, 20), fill=rgba(mix(face, WHITE, 0.3)))
    if locked:
        d.arc((17, 11, 30, 24), 180, 360, fill=rgba((210, 206, 220)), width=3)
        d.rounded_rectangle((15, 18, 32, 31), radius=2, fill=rgba((210, 206, 220)))
        d.rectangle((23, 22, 24, 27), fill=rgba(INK))
    else:
        d.polygon([(19, 13), (32, 22), (19, 31)], fill=rgba(WHITE))
    return img


def badge(n):
    """Three stars over a medallion, n of them lit: 64 x 22."""
    img = new(64, 22)
    for i in range(3):
        s = gen_ui.star_icon(i < n, 20 if i != 1 else 22)
        s = s.resize((s.width, s.height), Image.NEAREST)
        img.alpha_composite(s, (i * 21, 1 if i != 1 else 0))
    return img


def story_button():
    img = gen_ui.round_button(STORY_TEAL)
    d = ImageDraw.Draw(img)
    # an open map with a dotted road
    for dx, dy, c in ((2, 2, shade(STORY_TEAL, 0.55)), (0, 0, WHITE)):
        d.polygon([(22 + dx, 30 + dy), (38 + dx, 24 + dy), (56 + dx, 30 + dy), (74 + dx, 24 + dy), (74 + dx, 64 + dy),
                   (56 + dx, 70 + dy), (38 + dx, 64 + dy), (22 + dx, 70 + dy)], fill=rgba(c))
    d.line([(38, 26), (38, 64)], fill=rgba((230, 210, 180)), width=2)
    d.line([(56, 30), (56, 68)], fill=rgba((230, 210, 180)), width=2)
    for x, y in ((28, 60), (34, 52), (42, 48), (50, 42), (58, 40), (64, 34)):
        d.ellipse((x - 2, y - 2, x + 2, y + 2), fill=rgba((220, 80, 70)))
    d.line([(62, 30), (68, 38)], fill=rgba((220, 60, 70)), width=3)
    d.line([(62, 38), (68, 30)], fill=rgba((220, 60, 70)), width=3)
    return img


def shop_button():
    """The shop's round button: a shopping bag with a gold coin in front."""
    img = gen_ui.round_button(SHOP_ORANGE)
    d = ImageDraw.Draw(img)
    for dx, dy, c in ((2, 2, shade(SHOP_ORANGE, 0.55)), (0, 0, WHITE)):
        d.arc((36 + dx, 18 + dy, 60 + dx, 44 + dy), 180, 360, fill=rgba(c), width=4)
        d.polygon([(26 + dx, 32 + dy), (70 + dx, 32 + dy), (74 + dx, 72 + dy), (22 + dx, 72 + dy)], fill=rgba(c))
    d.ellipse((46, 44, 76, 74), fill=rgba(INK))
    d.ellipse((48, 46, 74, 72), fill=rgba(shade(GOLD, 0.8)))
    d.ellipse((48, 45, 74, 70), fill=rgba(GOLD))
    d.rectangle((59, 51, 63, 64), fill=rgba(shade(GOLD, 0.7)))
    return img


PICTURES = {
    "story_village": story_village, "story_road": story_road, "title": title_picture,
    "end_win": end_win, "end_gameover": end_gameover,
}


def build_atlas():
    a = Atlas("menus")
    a.add("level_open", medallion(False), 0.5, 0.5)
    a.add("level_locked", medallion(True), 0.5, 0.5)
    for n in range(4):
        a.add("stars_%d" % n, badge(n), 0.5, 0.5)
    a.add("btn_story", story_button(), 0.5, 0.5)
    a.add("btn_shop", shop_button(), 0.5, 0.5)
    return a


def main():
    out = os.path.join(ASSETS, "backgrounds")
    for name in sorted(PICTURES):
        img = PICTURES[name]().convert("RGB").quantize(colors=128, method=Image.MEDIANCUT, dither=Image.NONE)
        save_png(img, os.path.join(out, name + ".png"))
    save_png(world_map().convert("RGB").quantize(colors=96, method=Image.MEDIANCUT, dither=Image.NONE),
             os.path.join(out, "world_map.png"))
    sheet, table = build_atlas().pack()
    save_png(sheet, os.path.join(ASSETS, "sprites", "menus.png"))
    # The pictures are frames of the same atlas, each naming its own file.
    for name in sorted(PICTURES):
        table[name] = {"image": "backgrounds/%s.png" % name, "x": 0, "y": 0, "w": W, "h": H, "px": 0.5, "py": 0.5}
    mw, mh = MAP_UNITS[0] * PPU, MAP_UNITS[1] * PPU
    table["world_map"] = {"image": "backgrounds/world_map.png", "x": 0, "y": 0, "w": mw, "h": mh, "px": 0, "py": 0}
    save_json({"frames": table, "image": "menus.png", "pixelsPerUnit": PPU},
              os.path.join(ASSETS, "sprites", "menus.json"))


if __name__ == "__main__":
    main()
