"""Decoration tiles (plants, rocks, signs, props) for each tile theme."""
import math

from PIL import ImageDraw

from art_common import add_outline, new, rgba, shade
from tile_themes import THEMES

T = 32


def _c(d, box, col):
    d.ellipse(box, fill=rgba(col))


def _r(d, box, col):
    d.rectangle(box, fill=rgba(col))


def _p(d, pts, col):
    d.polygon(pts, fill=rgba(col))


def _cactus(d, p, x, y_top, y_bot, w=6, arms=True):
    g, gd = p["plant"], p["plant_dk"]
    d.rounded_rectangle((x - w // 2, y_top, x + w // 2, y_bot), radius=w // 2, fill=rgba(g))
    _r(d, (x + w // 2 - 1, y_top + 3, x + w // 2, y_bot), gd)
    d.line([(x - 1, y_top + 3), (x - 1, y_bot - 1)], fill=rgba(shade(g, 1.3)))
    if arms:
        a = y_top + (y_bot - y_top) // 3
        d.rounded_rectangle((x - w // 2 - 5, a, x - w // 2 - 1, a + 8), radius=2, fill=rgba(g))
        _r(d, (x - w // 2 - 2, a + 5, x - w // 2, a + 8), g)
        d.rounded_rectangle((x + w // 2 + 1, a + 3, x + w // 2 + 5, a + 10), radius=2, fill=rgba(g))
        _r(d, (x + w // 2, a + 7, x + w // 2 + 2, a + 10), g)


def _fern(d, p, cx, base, h, spread):
    for i, ang in enumerate((-60, -30, 0, 30, 60)):
        a = math.radians(ang - 90)
        ex = cx + math.cos(a) * spread * (1 if ang else 0.3)
        ey = base + math.sin(a) * h
        col = p["plant"] if i % 2 else p["plant_dk"]
        d.line([(cx, base), (ex, ey)], fill=rgba(col), width=3)


def _small_plant(theme, kind):
    p = THEMES[theme]
    img = new(T, T)
    d = ImageDraw.Draw(img)
    if theme == "desert":
        if kind == 0:
            _cactus(d, p, 16, 12, 31, w=6)
        else:
            for i, dx in enumerate((-8, -4, 0, 4, 8)):
                _p(d, [(16 + dx - 2, 31), (16 + dx + 2, 31), (16 + dx * 1.6, 31 - 12 + abs(dx))],
                   p["plant"] if i % 2 else p["plant_dk"])
    elif theme == "forest":
        if kind == 0:
            _fern(d, p, 16, 31, 16, 13)
        else:
            for cx, cy, r in ((10, 24, 6), (21, 22, 7), (16, 17, 6)):
                _c(d, (cx - r, cy - r, cx + r, cy + r), p["plant"])
                _c(d, (cx - r + 2, cy - r + 1, cx, cy - r + 3), shade(p["plant"], 1.3))
            _r(d, (15, 27, 17, 31), p["wood_dk"])
    elif theme == "west":
        if kind == 0:  # tumbleweed
            _c(d, (6, 12, 26, 31), shade(p["wood"], 1.1))
            for i in range(7):
                a = i * math.pi / 3.5
                d.line([(16, 22), (16 + 9 * math.cos(a), 22 + 9 * math.sin(a))],
                       fill=rgba(p["wood_dk"]))
            d.arc((9, 15, 23, 29), 200, 340, fill=rgba(p["wood_dk"]))
        else:
            _cactus(d, p, 16, 16, 31, w=5, arms=False)
            _cactus(d, p, 24, 22, 31, w=4, arms=False)
    else:  # castle: moss and a cracked stone
        _r(d, (6, 24, 25, 31), p["rock"])
        _r(d, (6, 24, 25, 25), shade(p["rock"], 1.2))
        for cx in (8, 14, 21):
            _c(d, (cx - 4, 20, cx + 4, 27), p["plant"] if kind == 0 else p["plant_dk"])
    return add_outline(img, p["outline"])


def _flower(theme):
    p = THEMES[theme]
    img = new(T, T)
    d = ImageDraw.Draw(img)
    d.line([(16, 31), (16, 16)], fill=rgba(p["plant_dk"]), width=2)
    _p(d, [(16, 26), (22, 20), (24, 23)], p["plant"])
    _p(d, [(16, 28), (9, 23), (8, 26)], p["plant"])
    for a in range(5):
        ang = a * 2 * math.pi / 5 - math.pi / 2
        cx, cy = 16 + 5 * math.cos(ang), 13 + 5 * math.sin(ang)
        _c(d, (cx - 3, cy - 3, cx + 3, cy + 3), p["flower"])
    _c(d, (13, 10, 19, 16), (255, 230, 90))
    return add_outline(img, p["outline"])


def _tuft(theme, frame):
    p = THEMES[theme]
    img = new(T, T)
    d = ImageDraw.Draw(img)
    lean = 2 if frame else 0
    col = p["top"] if theme != "castle" else p["plant"]
    for i, (x0, h) in enumerate(((8, 9), (12, 13), (16, 10), (20, 14), (24, 8))):
        _p(d, [(x0 - 2, 31), (x0 + 2, 31), (x0 + lean + (i - 2), 31 - h)],
           col if i % 2 == 0 else shade(col, 0.8))
    return add_outline(img, p["outline"])


def _rock(theme, big):
    p = THEMES[theme]
    img = new(T, T)
    d = ImageDraw.Draw(img)
    r = p["rock"]
    if big:
        _p(d, [(2, 31), (4, 18), (10, 10), (20, 8), (28, 15), (30, 31)], r)
        _p(d, [(6, 18), (10, 12), (18, 10), (14, 17)], shade(r, 1.3))
        _p(d, [(22, 20), (29, 18), (30, 31), (20, 31)], shade(r, 0.75))
    else:
        _p(d, [(8, 31), (10, 24), (16, 21), (23, 24), (25, 31)], r)
        _p(d, [(11, 25), (16, 22), (15, 26)], shade(r, 1.3))
    return add_outline(img, p["outline"])


def _sign(theme, kind):
    p = THEMES[theme]
    img = new(T, T)
    d = ImageDraw.Draw(img)
    w, wd = p["wood"], p["wood_dk"]
    _r(d, (14, 14, 17, 31), wd)
    if kind in ("right", "left"):
        pts = [(4, 6), (23, 6), (28, 11), (23, 16), (4, 16)]
        if kind == "left":
            pts = [(31 - x, y) for x, y in pts]
        _p(d, pts, w)
        d.line([(7 if kind == "right" else 10, 9), (21, 9)], fill=rgba(shade(w, 1.25)))
        ax = 17 if kind == "right" else 14
        sgn = 1 if kind == "right" else -1
        d.line([(ax - 6 * sgn, 11), (ax + 2 * sgn, 11)], fill=rgba(wd), width=2)
        _p(d, [(ax + 2 * sgn, 8), (ax + 5 * sgn, 11), (ax + 2 * sgn, 14)], wd)
    elif kind == "board":
        _r(d, (5, 5, 26, 18), w)
        for y0 in (8, 11, 14):
            d.line([(8, y0), (23, y0)], fill=rgba(wd))
    else:
        _p(d, [(16, 2), (28, 20), (4, 20)], (246, 200, 60))
        _r(d, (15, 8, 17, 14), (40, 30, 20))
        _r(d, (15, 16, 17, 17), (40, 30, 20))
    return add_outline(img, p["outline"])


def _fence(theme):
    p = THEMES[theme]
    img = new(T, T)
    d = ImageDraw.Draw(img)
    col = p["wood"] if theme != "castle" else (120, 120, 135)
    for x0 in (3, 13, 23):
        _p(d, [(x0, 31), (x0, 14), (x0 + 3, 11), (x0 + 6, 14), (x0 + 6, 31)], col)
    _r(d, (0, 17, 31, 19), shade(col, 0.8))
    _r(d, (0, 25, 31, 27), shade(col, 0.8))
    return add_outline(img, p["outline"])


def _bones(theme):
    p = THEMES[theme]
    img = new(T, T)
    d = ImageDraw.Draw(img)
    bone = (236, 228, 206)
    _c(d, (9, 16, 23, 28), bone)
    _r(d, (12, 25, 20, 30), bone)
    _c(d, (11, 20, 15, 24), (50, 36, 40))
    _c(d, (17, 20, 21, 24), (50, 36, 40))
    d.line([(2, 30), (10, 27)], fill=rgba(bone), width=2)
    d.line([(22, 30), (30, 28)], fill=rgba(bone), width=2)
    return add_outline(img, p["outline"])


def _mushrooms(theme):
    p = THEMES[theme]
    img = new(T, T)
    d = ImageDraw.Draw(img)
    cap = (214, 70, 60) if theme != "castle" else (140, 110, 190)
    for cx, h, r in ((10, 10, 6), (21, 14, 7)):
        _r(d, (cx - 2, 31 - h, cx + 2, 31), (236, 226, 200))
        d.pieslice((cx - r, 31 - h - r, cx + r, 31 - h + r), 180, 360, fill=rgba(cap))
        _c(d, (cx - 2, 31 - h - r + 2, cx, 31 - h - r + 4), (255, 240, 230))
    return add_outline(img, p["outline"])


def _barrel(theme):
    p = THEMES[theme]
    img = new(T, T)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((7, 9, 24, 31), radius=5, fill=rgba(p["wood"]))
    for y0 in (13, 26):
        _r(d, (7, y0, 24, y0 + 1), (90, 90, 100))
    _r(d, (10, 10, 12, 30), shade(p["wood"], 1.2))
    return add_outline(img, p["outline"])


def _stump(theme):
    p = THEMES[theme]
    img = new(T, T)
    d = ImageDraw.Draw(img)
    _r(d, (8, 18, 23, 31), p["wood"])
    _p(d, [(4, 31), (8, 26), (8, 31)], p["wood"])
    _p(d, [(27, 31), (23, 26), (23, 31)], p["wood"])
    _c(d, (8, 14, 23, 21), shade(p["wood"], 1.35))
    d.ellipse((11, 16, 20, 19), outline=rgba(p["wood_dk"]))
    return add_outline(img, p["outline"])


def _tall_plant(theme):
    """64 px tall plant; returns (top, bottom) tiles."""
    p = THEMES[theme]
    img = new(T, 2 * T)
    d = ImageDraw.Draw(img)
    if theme in ("desert", "west"):
        _cactus(d, p, 16, 6, 63, w=9)
        if theme == "desert":
            _c(d, (13, 3, 19, 8), p["flower"])
    elif theme == "forest":
        d.line([(16, 63), (16, 14)], fill=rgba(p["plant_dk"]), width=3)
        for i, y0 in enumerate(range(14, 56, 9)):
            sgn = 1 if i % 2 else -1
            _p(d, [(16, y0 + 4), (16 + sgn * 14, y0 - 2), (16 + sgn * 10, y0 + 5)],
               p["plant"] if i % 2 else shade(p["plant"], 1.15))
        _c(d, (10, 4, 22, 16), p["flower"])
        _c(d, (13, 7, 19, 13), (255, 230, 90))
    else:  # castle: suit of armour-ish statue on a plinth
        _r(d, (8, 54, 23, 63), p["top"])
        _r(d, (11, 22, 20, 53), (150, 154, 170))
        _c(d, (10, 8, 21, 22), (170, 174, 190))
        _r(d, (12, 13, 19, 15), (30, 30, 40))
        d.line([(24, 10), (24, 54)], fill=rgba((190, 190, 200)), width=2)
        _p(d, [(22, 10), (26, 10), (24, 4)], (210, 210, 220))
    img = add_outline(img, p["outline"])
    return img.crop((0, 0, T, T)), img.crop((0, T, T, 2 * T))


def _big_decor(theme):
    """64x64 decoration; returns the four tiles TL, TR, BL, BR."""
    p = THEMES[theme]
    img = new(2 * T, 2 * T)
    d = ImageDraw.Draw(img)
    if theme == "desert":  # palm
        d.line([(30, 63), (33, 40), (38, 20)], fill=rgba(p["wood"]), width=6)
        for y0 in range(26, 62, 6):
            d.line([(29, y0), (37, y0 - 1)], fill=rgba(p["wood_dk"]))
        for ang in (-160, -120, -60, -20, 200):
            a = math.radians(ang)
            ex, ey = 38 + 24 * math.cos(a), 20 + 14 * math.sin(a) + 8
            d.line([(38, 20), ((38 + ex) / 2, 12 + (ey - 20) / 4), (ex, ey)],
                   fill=rgba(p["plant"]), width=5)
        _c(d, (33, 18, 39, 24), p["wood_dk"])
    elif theme == "forest":  # jungle tree
        _r(d, (27, 36, 37, 63), p["wood"])
        _r(d, (29, 36, 31, 63), shade(p["wood"], 1.2))
        for cx, cy, r in ((20, 28, 14), (44, 26, 15), (32, 16, 15), (32, 32, 12)):
            _c(d, (cx - r, cy - r, cx + r, cy + r), p["plant"])
        for cx, cy, r in ((26, 10, 6), (40, 14, 5), (14, 24, 4)):
            _c(d, (cx - r, cy - r, cx + r, cy + r), shade(p["plant"], 1.3))
        _c(d, (38, 34, 44, 40), p["flower"])
    elif theme == "west":  # dead tree
        col = p["wood_dk"]
        d.line([(32, 63), (32, 30), (22, 14)], fill=rgba(col), width=6)
        d.line([(32, 36), (46, 22), (52, 8)], fill=rgba(col), width=5)
        d.line([(46, 22), (58, 20)], fill=rgba(col), width=3)
        d.line([(25, 19), (12, 16)], fill=rgba(col), width=3)
        d.line([(22, 14), (20, 4)], fill=rgba(col), width=3)
    else:  # castle: arched stained-glass window
        d.rounded_rectangle((14, 4, 49, 63), radius=17, fill=rgba(p["top"]))
        d.rounded_rectangle((19, 9, 44, 63), radius=12, fill=rgba((60, 70, 140)))
        cols = [(220, 70, 80), (80, 180, 220), (240, 200, 80), (110, 200, 120)]
        for i in range(4):
            for j in range(6):
                if (i + j) % 2 == 0:
                    x0, y0 = 20 + i * 6, 16 + j * 8
                    d.rectangle((x0, y0, x0 + 4, y0 + 6), fill=rgba(cols[(i + j) % 4]))
        d.line([(31, 9), (31, 63)], fill=rgba(p["outline"]), width=2)
    img = add_outline(img, p["outline"])
    return [img.crop((x, y, x + T, y + T)) for y in (0, T) for x in (0, T)]


def _post(theme):
    p = THEMES[theme]
    img = new(T, 2 * T)
    d = ImageDraw.Draw(img)
    metal = (70, 66, 80)
    _r(d, (14, 14, 17, 63), p["wood"] if theme != "castle" else metal)
    _r(d, (11, 58, 20, 63), p["wood_dk"] if theme != "castle" else metal)
    _r(d, (9, 4, 22, 14), metal)
    _r(d, (11, 6, 20, 12), (255, 220, 110))
    _r(d, (12, 7, 14, 9), (255, 250, 220))
    _p(d, [(8, 4), (23, 4), (16, 0)], metal)
    img = add_outline(img, p["outline"])
    return img.crop((0, 0, T, T)), img.crop((0, T, T, 2 * T))


def _bush(theme):
    p = THEMES[theme]
    img = new(3 * T, T)
    d = ImageDraw.Draw(img)
    g = p["plant"] if theme != "desert" else shade(p["plant"], 0.95)
    for cx, cy, r in ((12, 24, 10), (30, 18, 13), (50, 16, 14), (70, 19, 12), (86, 24, 9)):
        _c(d, (cx - r, cy - r, cx + r, cy + r + 6), g)
    for cx, cy, r in ((26, 10, 4), (46, 8, 4), (66, 12, 3)):
        _c(d, (cx - r, cy - r, cx + r, cy + r), shade(g, 1.3))
    _r(d, (2, 31, 93, 31), g)
    img = add_outline(img, p["outline"])
    return [img.crop((i * T, 0, (i + 1) * T, T)) for i in range(3)]


def _vine(theme):
    p = THEMES[theme]
    img = new(T, T)
    d = ImageDraw.Draw(img)
    pts = [(16 + 3 * math.sin(y / 5.0), y) for y in range(0, 30)]
    d.line(pts, fill=rgba(p["plant_dk"]), width=2)
    for i, y in enumerate(range(4, 30, 6)):
        x = 16 + 3 * math.sin(y / 5.0)
        sgn = 1 if i % 2 else -1
        _c(d, (x + sgn * 2 - 3, y - 2, x + sgn * 2 + 3, y + 2), p["plant"])
    return add_outline(img, p["outline"])


def _grave(theme):
    p = THEMES[theme]
    img = new(T, T)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((8, 8, 23, 31), radius=7, fill=rgba(p["rock"]))
    _r(d, (8, 16, 23, 31), p["rock"])
    _r(d, (15, 12, 16, 24), shade(p["rock"], 0.6))
    _r(d, (12, 15, 19, 16), shade(p["rock"], 0.6))
    _r(d, (4, 29, 27, 31), p["top_dk"])
    return add_outline(img, p["outline"])


def _pot(theme):
    p = THEMES[theme]
    img = new(T, T)
    d = ImageDraw.Draw(img)
    col = (196, 110, 70) if theme != "castle" else (110, 120, 170)
    _c(d, (7, 12, 25, 31), col)
    _r(d, (11, 7, 21, 13), col)
    _r(d, (9, 6, 23, 8), shade(col, 0.8))
    d.line([(8, 21), (24, 21)], fill=rgba(shade(col, 1.3)), width=2)
    return add_outline(img, p["outline"])


def _crystal(theme):
    p = THEMES[theme]
    img = new(T, T)
    d = ImageDraw.Draw(img)
    col = {"desert": (90, 200, 230), "forest": (120, 230, 160),
           "west": (240, 120, 170), "castle": (170, 120, 240)}[theme]
    _p(d, [(10, 31), (8, 16), (12, 8), (16, 16), (15, 31)], col)
    _p(d, [(15, 31), (17, 12), (21, 4), (25, 13), (22, 31)], shade(col, 1.15))
    _p(d, [(18, 13), (21, 6), (21, 20)], shade(col, 1.5))
    return add_outline(img, p["outline"])


def _banner(theme, frame):
    p = THEMES[theme]
    img = new(T, T)
    d = ImageDraw.Draw(img)
    col = {"desert": (200, 60, 60), "forest": (60, 120, 200),
           "west": (220, 170, 60), "castle": (170, 40, 60)}[theme]
    _r(d, (4, 1, 27, 3), p["wood_dk"])
    sway = 1 if frame else -1
    pts = [(7, 3), (24, 3), (24 + sway, 24), (16 + sway, 29), (7 + sway, 24)]
    _p(d, pts, col)
    _r(d, (10, 5, 21, 7), (240, 210, 90))
    _c(d, (12 + sway, 11, 19 + sway, 18), (240, 210, 90))
    return add_outline(img, p["outline"])


def draw_decor(theme):
    t = {
        64: _small_plant(theme, 0), 65: _small_plant(theme, 1), 66: _flower(theme),
        67: _tuft(theme, 0), 68: _tuft(theme, 1), 69: _rock(theme, False), 70: _rock(theme, True),
        71: _sign(theme, "right"), 72: _sign(theme, "left"), 73: _sign(theme, "board"),
        74: _sign(theme, "warning"), 75: _fence(theme), 76: _bones(theme), 77: _mushrooms(theme),
        78: _barrel(theme), 79: _stump(theme),
        87: _vine(theme), 88: _grave(theme), 89: _pot(theme), 90: _crystal(theme),
        91: _banner(theme, 0), 92: _banner(theme, 1),
    }
    t[80], t[96] = _tall_plant(theme)
    t[81], t[82], t[97], t[98] = _big_decor(theme)
    t[83], t[99] = _post(theme)
    t[84], t[85], t[86] = _bush(theme)
    return t
