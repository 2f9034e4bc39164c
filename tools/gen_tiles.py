"""Draws the four 32x32 tilesets (one shared layout, four looks).

The layout (tile index -> role) is the LAYOUT table below; docs/assets.md
repeats it for level designers. Index = row * 16 + column.
"""
import math
import os

from PIL import Image, ImageDraw

from art_common import ASSETS, add_outline, flip, mix, new, rgba, save_png, shade
from tile_decor import draw_decor
from tile_themes import THEMES, THEME_ORDER, fill_color

T = 32
COLS = 16
ROWS = 7

# index -> (role, short description). Kept in one place so the doc and the
# generator cannot drift apart.
LAYOUT = {
    0: ("ground_top_left", "ground surface, outer corner top-left"),
    1: ("ground_top", "ground surface"),
    2: ("ground_top_right", "ground surface, outer corner top-right"),
    3: ("column_top", "one tile wide column, top"),
    4: ("ground_top_alt_a", "ground surface with tufts"),
    5: ("ground_top_alt_b", "ground surface with pebbles"),
    6: ("inner_top_left", "concave corner: surface meets a wall on its left / foot of a rising slope"),
    7: ("inner_top_right", "concave corner: surface meets a wall on its right / foot of a falling slope"),
    8: ("platform_left", "floating platform, left end"),
    9: ("platform_mid", "floating platform, middle"),
    10: ("platform_right", "floating platform, right end"),
    11: ("platform_single", "floating platform, one tile"),
    12: ("slope45_up", "45 degree slope rising to the right"),
    13: ("slope45_down", "45 degree slope falling to the right"),
    14: ("slope22_up_low", "22.5 degree slope rising to the right, lower tile (0 to 16 px)"),
    15: ("slope22_up_high", "22.5 degree slope rising to the right, upper tile (16 to 32 px)"),
    16: ("ground_left", "ground, left wall"),
    17: ("ground_fill", "ground interior"),
    18: ("ground_right", "ground, right wall"),
    19: ("column_mid", "one tile wide column, middle"),
    20: ("ground_fill_alt_a", "ground interior with rocks"),
    21: ("ground_fill_alt_b", "ground interior with a fossil"),
    22: ("inner_bottom_left", "concave underside corner, left"),
    23: ("inner_bottom_right", "concave underside corner, right"),
    24: ("slope22_down_high", "22.5 degree slope falling to the right, upper tile"),
    25: ("slope22_down_low", "22.5 degree slope falling to the right, lower tile"),
    26: ("ground_fill_deep", "darker ground interior (deep down)"),
    27: ("thin_platform_left", "thin one-way ledge, left"),
    28: ("thin_platform_mid", "thin one-way ledge, middle"),
    29: ("thin_platform_right", "thin one-way ledge, right"),
    30: ("bridge_rail", "rail drawn above a thin ledge (decoration)"),
    31: ("ladder", "ladder (decoration)"),
    32: ("ground_bottom_left", "ground underside, corner left"),
    33: ("ground_bottom", "ground underside"),
    34: ("ground_bottom_right", "ground underside, corner right"),
    35: ("column_bottom", "one tile wide column, bottom"),
    36: ("ground_bottom_hanging", "ground underside with roots / drips"),
    37: ("ground_single", "single free block of ground"),
    38: ("strip_left", "one tile tall ground strip, left end"),
    39: ("strip_mid", "one tile tall ground strip, middle"),
    40: ("strip_right", "one tile tall ground strip, right end"),
    41: ("wall_block", "wall block"),
    42: ("wall_block_alt", "wall block, cracked or mossy"),
    43: ("wall_cap", "wall block with a capstone"),
    44: ("crate", "crate"),
    45: ("stone_block", "hard stone block"),
    46: ("back_wall", "background wall (draw it on a non-colliding layer)"),
    47: ("back_wall_window", "background wall with a window"),
    48: ("pillar_top", "pillar, top"),
    49: ("pillar_mid", "pillar, middle"),
    50: ("pillar_bottom", "pillar, base"),
    51: ("water_top_0", "water surface, frame 0"),
    52: ("water_top_1", "water surface, frame 1"),
    53: ("water_top_2", "water surface, frame 2"),
    54: ("water_top_3", "water surface, frame 3"),
    55: ("water", "water body"),
    56: ("water_deep", "deep water"),
    57: ("torch_0", "wall torch, frame 0"),
    58: ("torch_1", "wall torch, frame 1"),
    59: ("torch_2", "wall torch, frame 2"),
    60: ("torch_3", "wall torch, frame 3"),
    61: ("spikes_up", "spikes pointing up (put them on the trap layer)"),
    62: ("spikes_down", "spikes pointing down"),
    63: ("chain_hanging", "hanging chain (decoration)"),
    64: ("plant_small_a", "small plant"),
    65: ("plant_small_b", "small plant, second kind"),
    66: ("flower", "flower"),
    67: ("tuft_0", "grass tuft, frame 0"),
    68: ("tuft_1", "grass tuft, frame 1 (sway)"),
    69: ("rock_small", "small rock"),
    70: ("rock_big", "big rock"),
    71: ("sign_right", "sign pointing right"),
    72: ("sign_left", "sign pointing left"),
    73: ("sign_board", "plain sign board"),
    74: ("sign_warning", "warning sign (!)"),
    75: ("fence", "fence"),
    76: ("bones", "bones / skull"),
    77: ("mushrooms", "mushroom cluster"),
    78: ("barrel", "barrel"),
    79: ("stump", "tree stump"),
    80: ("tall_plant_top", "tall plant, top tile (tile 96 below it)"),
    81: ("big_decor_top_left", "2x2 decoration (palm / jungle tree / dead tree / arched window), top-left"),
    82: ("big_decor_top_right", "2x2 decoration, top-right"),
    83: ("post_top", "lamp post, top tile (tile 99 below it)"),
    84: ("bush_left", "bush, left"),
    85: ("bush_mid", "bush, middle"),
    86: ("bush_right", "bush, right"),
    87: ("vine", "hanging vine (hang from a ceiling)"),
    88: ("grave", "grave stone"),
    89: ("pot", "pot / vase"),
    90: ("crystal", "crystal"),
    91: ("banner_0", "banner, frame 0"),
    92: ("banner_1", "banner, frame 1"),
    96: ("tall_plant_bottom", "tall plant, bottom tile"),
    97: ("big_decor_bottom_left", "2x2 decoration, bottom-left"),
    98: ("big_decor_bottom_right", "2x2 decoration, bottom-right"),
    99: ("post_bottom", "lamp post, bottom tile"),
}


# ---------------------------------------------------------------- terrain --

def _terrain(theme, top=None, left=False, right=False, bottom=None, variant=0,
             slope=0.0, corners=(), inner=None, tufts=0, hanging=False):
    """Ground tile from the sides it exposes.

    top: None or a function x -> surface y (pixel centres); bottom: None,
    True (outline on the last row) or a function x -> underside y.
    corners: subset of {"tl","tr","bl","br"} rounded outer corners.
    inner: "tl"/"tr"/"bl"/"br" concave corner touch-up on a fill tile.
    """
    p = THEMES[theme]
    img = new(T, T)
    px = img.load()
    R = 6
    band_base = 7
    cos_f = 1.0 / math.sqrt(1.0 + slope * slope)
    for y in range(T):
        for x in range(T):
            cx, cy = x + 0.5, y + 0.5
            dt = 99.0
            if top is not None:
                dt = (cy - top(cx)) * cos_f
                if dt < 0:
                    continue
            dl = cx if left else 99.0
            dr = T - cx if right else 99.0
            db = 99.0
            if bottom is True:
                db = T - cy
            elif bottom is not None:
                db = bottom(cx) - cy
                if db < 0:
                    continue
            inside = True
            for c in corners:
                ox = R if c[1] == "l" else T - R
                oy = R if c[0] == "t" else T - R
                if (cx < ox if c[1] == "l" else cx > ox) and (cy < oy if c[0] == "t" else cy > oy):
                    dist = math.hypot(cx - ox, cy - oy)
                    if dist > R:
                        inside = False
                    else:
                        dd = R - dist
                        if c[0] == "t":
                            dt = min(dt, dd)
                        else:
                            db = min(db, dd)
                        if c[1] == "l":
                            dl = min(dl, dd)
                        else:
                            dr = min(dr, dd)
            if not inside:
                continue
            dside = min(dl, dr, db)
            band = band_base + 1.5 * math.sin(cx * math.pi / 8.0) + (1 if theme == "forest" else 0)
            if inner in ("tl", "tr"):
                ix = cx if inner == "tl" else T - cx
                d_in = math.hypot(ix, cy)
                if d_in < 1.6:
                    px[x, y] = rgba(p["outline"])
                    continue
                if cy < band - ix * 0.7:
                    px[x, y] = rgba(p["top"] if cy > 2 else p["top_hi"])
                    continue
            if inner in ("bl", "br"):
                ix = cx if inner == "bl" else T - cx
                if math.hypot(ix, T - cy) < 1.6:
                    px[x, y] = rgba(p["outline"])
                    continue
                if math.hypot(ix, T - cy) < 4:
                    px[x, y] = rgba(p["dirt_dk"])
                    continue
            if min(dt, dside) < 1.0:
                px[x, y] = rgba(p["outline"])
                continue
            if dt < band:
                if theme == "castle":
                    c = p["top_hi"] if dt < 2.2 else (p["top_dk"] if dt > band - 2 else p["top"])
                    if top is not None and slope == 0 and int(cx) % 16 == 15:
                        c = p["mortar"]
                else:
                    c = p["top_hi"] if dt < 2.4 else (p["top_dk"] if dt > band - 1.6 else p["top"])
                if dside < 2.5:
                    c = shade(c, 0.85)
                px[x, y] = rgba(c)
                continue
            c = fill_color(theme, theme, x, y, variant)
            if dside < 3.0:
                c = mix(c, p["dirt_dk"], 0.75)
            elif dt < band + 2.0 and theme != "castle":
                c = mix(c, p["dirt_dk"], 0.5)  # shadow under the surface lip
            px[x, y] = c
    if tufts:
        _surface_details(img, theme, tufts)
    if hanging:
        _hanging(img, theme)
    return img


def _surface_details(img, theme, kind):
    p = THEMES[theme]
    d = ImageDraw.Draw(img)
    if kind == 1:
        for x0 in (5, 17, 26):
            col = p["top_hi"]
            d.line([(x0, 3), (x0 - 1, 1)], fill=rgba(col))
            d.line([(x0 + 2, 3), (x0 + 3, 1)], fill=rgba(col))
            d.point((x0 + 1, 2), fill=rgba(p["flower"] if x0 == 17 else col))
    else:
        for x0, y0 in ((6, 3), (19, 4), (27, 2)):
            rect(d, (x0, y0, x0 + 2, y0 + 1), p["rock"])
            d.point((x0, y0), fill=rgba(shade(p["rock"], 1.3)))


def _hanging(img, theme):
    p = THEMES[theme]
    d = ImageDraw.Draw(img)
    col = p["plant_dk"] if theme in ("forest", "castle") else p["dirt_dk"]
    for x0, ln in ((5, 6), (13, 3), (22, 8), (28, 4)):
        d.line([(x0, 30), (x0, 30 + ln)], fill=rgba(col))


def rect(d, box, c):
    d.rectangle(box, fill=rgba(c))


def _flat(y0=0.0):
    return lambda x: y0


def _platform_bottom(x):
    return 22.0 + 2.0 * math.sin(x * math.pi / 8.0 + 1.0) + (2.0 if 10 < x < 22 else 0.0)


def terrain_tiles(theme):
    f = _flat()
    tiles = {
        0: _terrain(theme, f, left=True, corners=("tl",)),
        1: _terrain(theme, f),
        2: _terrain(theme, f, right=True, corners=("tr",)),
        3: _terrain(theme, f, left=True, right=True, corners=("tl", "tr")),
        4: _terrain(theme, f, tufts=1),
        5: _terrain(theme, f, tufts=2),
        6: _terrain(theme, None, inner="tl"),
        7: _terrain(theme, None, inner="tr"),
        8: _terrain(theme, f, left=True, bottom=_platform_bottom, corners=("tl", "bl")),
        9: _terrain(theme, f, bottom=_platform_bottom),
        10: _terrain(theme, f, right=True, bottom=_platform_bottom, corners=("tr", "br")),
        11: _terrain(theme, f, left=True, right=True, bottom=_platform_bottom,
                     corners=("tl", "tr", "bl", "br")),
        12: _terrain(theme, lambda x: T - x, slope=1.0),
        14: _terrain(theme, lambda x: T - x / 2.0, slope=0.5),
        15: _terrain(theme, lambda x: T / 2.0 - x / 2.0, slope=0.5),
        16: _terrain(theme, None, left=True),
        17: _terrain(theme, None),
        18: _terrain(theme, None, right=True),
        19: _terrain(theme, None, left=True, right=True),
        20: _terrain(theme, None, variant=1),
        21: _terrain(theme, None, variant=2),
        22: _terrain(theme, None, inner="bl"),
        23: _terrain(theme, None, inner="br"),
        26: _terrain(theme, None, variant=3),
        32: _terrain(theme, None, left=True, bottom=True, corners=("bl",)),
        33: _terrain(theme, None, bottom=True),
        34: _terrain(theme, None, right=True, bottom=True, corners=("br",)),
        35: _terrain(theme, None, left=True, right=True, bottom=True, corners=("bl", "br")),
        36: _terrain(theme, None, bottom=lambda x: 30.0, hanging=True),
        37: _terrain(theme, f, left=True, right=True, bottom=True, corners=("tl", "tr", "bl", "br")),
        38: _terrain(theme, f, left=True, bottom=True, corners=("tl", "bl")),
        39: _terrain(theme, f, bottom=True),
        40: _terrain(theme, f, right=True, bottom=True, corners=("tr", "br")),
    }
    # Falling slopes are the rising ones mirrored.
    tiles[13] = flip(tiles[12])
    tiles[24] = flip(tiles[15])
    tiles[25] = flip(tiles[14])
    return tiles


# ------------------------------------------------------------ structures --

def _block(theme, kind):
    p = THEMES[theme]
    img = new(T, T)
    d = ImageDraw.Draw(img)
    o = rgba(p["outline"])
    if kind in ("wall", "wall_alt", "cap", "back", "back_window"):
        back = kind.startswith("back")
        base = p["wall"] if not back else shade(p["wall"], 0.55)
        dk = p["wall_dk"] if not back else shade(p["wall_dk"], 0.55)
        mort = p["mortar"] if not back else shade(p["mortar"], 0.6)
        rect(d, (0, 0, 31, 31), mort)
        for row in range(4):
            off = 8 if row % 2 else 0
            for bx in range(-1, 3):
                x0 = bx * 16 + off
                box = (max(0, x0 + 1), row * 8 + 1, min(31, x0 + 15), row * 8 + 7)
                if box[0] > box[2]:
                    continue
                rect(d, box, base)
                d.line([(box[0], box[1]), (box[2], box[1])], fill=rgba(shade(base, 1.2)))
                d.line([(box[0], box[3]), (box[2], box[3])], fill=rgba(dk))
        if kind == "wall_alt":
            d.line([(8, 4), (12, 12), (10, 18), (15, 26)], fill=rgba(mort))
            rect(d, (20, 20, 24, 22), p["plant_dk"])
            rect(d, (2, 26, 6, 28), p["plant"])
        if kind == "cap":
            rect(d, (0, 0, 31, 7), p["top"])
            d.line([(0, 1), (31, 1)], fill=rgba(p["top_hi"]))
            d.line([(0, 7), (31, 7)], fill=rgba(p["top_dk"]))
            d.line([(0, 0), (31, 0)], fill=o)
        if kind == "back_window":
            d.rounded_rectangle((9, 6, 22, 28), radius=6, fill=(30, 28, 48, 255), outline=o)
            d.line([(15, 7), (15, 27)], fill=o)
            d.line([(10, 16), (21, 16)], fill=o)
            rect(d, (11, 9, 13, 11), (110, 120, 170))
        if not back:
            d.rectangle((0, 0, 31, 31), outline=o)
        return img
    if kind == "crate":
        rect(d, (0, 0, 31, 31), p["wood"])
        d.rectangle((0, 0, 31, 31), outline=o)
        d.rectangle((3, 3, 28, 28), outline=rgba(p["wood_dk"]))
        d.line([(4, 4), (27, 27)], fill=rgba(p["wood_dk"]), width=3)
        d.line([(3, 2), (28, 2)], fill=rgba(shade(p["wood"], 1.25)))
        for c in ((2, 2), (29, 2), (2, 29), (29, 29)):
            d.point(c, fill=rgba((220, 220, 210)))
        return img
    if kind == "stone":
        rect(d, (0, 0, 31, 31), p["rock"])
        poly(d, [(0, 0), (31, 0), (27, 4), (4, 4)], shade(p["rock"], 1.3))
        poly(d, [(0, 31), (31, 31), (27, 27), (4, 27)], shade(p["rock"], 0.65))
        poly(d, [(0, 0), (4, 4), (4, 27), (0, 31)], shade(p["rock"], 1.12))
        poly(d, [(31, 0), (27, 4), (27, 27), (31, 31)], shade(p["rock"], 0.8))
        d.rectangle((0, 0, 31, 31), outline=o)
        return img
    raise ValueError(kind)


def poly(d, pts, c):
    d.polygon(pts, fill=rgba(c))


def _pillar(theme, part):
    p = THEMES[theme]
    img = new(T, T)
    d = ImageDraw.Draw(img)
    base = p["wall"]
    rect(d, (7, 0, 24, 31), base)
    rect(d, (9, 0, 11, 31), shade(base, 1.2))
    rect(d, (20, 0, 23, 31), p["wall_dk"])
    if part == "top":
        rect(d, (3, 0, 28, 7), p["top"])
        rect(d, (3, 6, 28, 7), p["top_dk"])
        rect(d, (5, 8, 26, 10), shade(base, 0.9))
    if part == "bottom":
        rect(d, (3, 24, 28, 31), p["top"])
        rect(d, (3, 24, 28, 25), p["top_hi"])
        rect(d, (5, 21, 26, 23), shade(base, 0.9))
    return add_outline(_shrink_alpha(img), p["outline"])


def _shrink_alpha(img):
    """Clear the one-pixel frame so the outline pass has room inside the tile."""
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, 31, 31), outline=(0, 0, 0, 0))
    return img


def _thin(theme, part):
    p = THEMES[theme]
    img = new(T, T)
    d = ImageDraw.Draw(img)
    if part == "rail":
        rect(d, (0, 18, 31, 19), p["wood"])
        for x0 in (3, 27):
            rect(d, (x0, 18, x0 + 2, 31), p["wood"])
        return add_outline(img, p["outline"])
    if part == "ladder":
        for x0 in (6, 24):
            rect(d, (x0, 0, x0 + 2, 31), p["wood"])
        for y0 in (3, 11, 19, 27):
            rect(d, (8, y0, 23, y0 + 2), shade(p["wood"], 1.15))
        return img
    x0 = 2 if part == "left" else 0
    x1 = 29 if part == "right" else 31
    wood = p["wood"] if theme != "castle" else p["top"]
    rect(d, (x0, 1, x1, 9), wood)
    rect(d, (x0, 1, x1, 2), shade(wood, 1.25))
    rect(d, (x0, 8, x1, 9), shade(wood, 0.75))
    for xs in range(x0 + 7, x1, 10):
        d.line([(xs, 3), (xs, 7)], fill=rgba(shade(wood, 0.7)))
    if part in ("left", "right"):
        bx = 6 if part == "left" else 21
        poly(d, [(bx, 10), (bx + 5, 10), (bx + 2, 16)], shade(wood, 0.7))
    img2 = add_outline(img, p["outline"])
    if part != "left":
        img2.paste(img.crop((0, 0, 1, T)), (0, 0))
    if part != "right":
        img2.paste(img.crop((31, 0, 32, T)), (31, 0))
    return img2


def _water(theme, frame):
    p = THEMES[theme]
    img = new(T, T)
    px = img.load()
    w = p["water"]
    for y in range(T):
        for x in range(T):
            if frame is None or frame == "deep":
                a = 190 if frame is None else 220
                c = w if frame is None else shade(w, 0.7)
                if frame is None and (x + 2 * y) % 23 == 0 and y % 7 == 3:
                    c = shade(w, 1.25)
                px[x, y] = rgba(c, a)
                continue
            s = 6 + 2.0 * math.sin((x + frame * 8) * math.pi / 16.0)
            if y < s:
                continue
            if y < s + 1.5:
                px[x, y] = (236, 250, 255, 240)
            elif y < s + 3:
                px[x, y] = rgba(shade(w, 1.35), 220)
            else:
                px[x, y] = rgba(w, 190)
    return img


def _torch(theme, frame):
    p = THEMES[theme]
    img = new(T, T)
    d = ImageDraw.Draw(img)
    rect(d, (14, 16, 17, 26), p["wood"])
    rect(d, (11, 15, 20, 17), (120, 120, 130))
    fl = [(0, 0), (1, -1), (0, -2), (-1, -1)][frame]
    poly(d, [(10 + fl[0], 15), (21 + fl[0], 15), (19, 9 + fl[1]), (16 + fl[0], 2 + fl[1]), (12, 9)],
         (238, 96, 30))
    poly(d, [(12, 15), (19, 15), (18, 10), (16 + fl[0], 5 + fl[1]), (13, 10)], (255, 190, 50))
    rect(d, (14, 11, 17, 14), (255, 248, 200))
    return add_outline(img, p["outline"])


def _spikes(theme, down):
    p = THEMES[theme]
    img = new(T, T)
    d = ImageDraw.Draw(img)
    metal = (200, 204, 216)
    rect(d, (0, 26, 31, 30), shade(p["rock"], 0.8))
    for i in range(4):
        x0 = i * 8
        poly(d, [(x0 + 1, 26), (x0 + 7, 26), (x0 + 4, 10)], metal)
        d.line([(x0 + 4, 11), (x0 + 4, 25)], fill=(250, 250, 255, 255))
    img = add_outline(img, p["outline"])
    return img.transpose(Image.FLIP_TOP_BOTTOM) if down else img


def _chain(theme):
    p = THEMES[theme]
    img = new(T, T)
    d = ImageDraw.Draw(img)
    metal = (150, 150, 165)
    for i in range(4):
        y0 = i * 8
        if i % 2 == 0:
            d.ellipse((12, y0, 19, y0 + 9), outline=rgba(metal), width=2)
        else:
            rect(d, (14, y0, 17, y0 + 9), metal)
    return add_outline(img, p["outline"])


def structure_tiles(theme):
    t = {
        27: _thin(theme, "left"), 28: _thin(theme, "mid"), 29: _thin(theme, "right"),
        30: _thin(theme, "rail"), 31: _thin(theme, "ladder"),
        41: _block(theme, "wall"), 42: _block(theme, "wall_alt"), 43: _block(theme, "cap"),
        44: _block(theme, "crate"), 45: _block(theme, "stone"),
        46: _block(theme, "back"), 47: _block(theme, "back_window"),
        48: _pillar(theme, "top"), 49: _pillar(theme, "mid"), 50: _pillar(theme, "bottom"),
        55: _water(theme, None), 56: _water(theme, "deep"),
        61: _spikes(theme, False), 62: _spikes(theme, True), 63: _chain(theme),
    }
    for i in range(4):
        t[51 + i] = _water(theme, i)
        t[57 + i] = _torch(theme, i)
    return t


def build_tileset(theme):
    tiles = {}
    tiles.update(terrain_tiles(theme))
    tiles.update(structure_tiles(theme))
    tiles.update(draw_decor(theme))
    sheet = new(COLS * T, ROWS * T)
    for idx in sorted(tiles):
        if idx not in LAYOUT:
            raise ValueError("tile %d drawn but not in the layout" % idx)
        sheet.paste(tiles[idx], ((idx % COLS) * T, (idx // COLS) * T))
    missing = sorted(set(LAYOUT) - set(tiles))
    if missing:
        raise ValueError("%s tileset is missing tiles %s" % (theme, missing))
    return sheet


def main():
    out = os.path.join(ASSETS, "Resources", "Maps")
    for theme in THEME_ORDER:
        sheet = build_tileset(theme)
        save_png(sheet, os.path.join(out, THEMES[theme]["file"]))


def layout_markdown():
    """The tile layout as a markdown table, for docs/assets.md."""
    lines = ["| index | col,row | role | what it is |", "|---|---|---|---|"]
    for idx in sorted(LAYOUT):
        role, text = LAYOUT[idx]
        lines.append("| %d | %d,%d | `%s` | %s |" % (idx, idx % COLS, idx // COLS, role, text))
    return "\n".join(lines)


if __name__ == "__main__":
    import sys
    if "--markdown" in sys.argv:
        print(layout_markdown())
    else:
        main()
