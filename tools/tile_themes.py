"""Palettes and fill textures of the four tile themes."""
from art_common import hash01, mix, rgba, shade

THEMES = {
    "desert": {
        "file": "Tileset_1.png",
        "outline": (70, 34, 22),
        "top": (238, 196, 104), "top_hi": (255, 232, 158), "top_dk": (200, 148, 70),
        "dirt": (206, 128, 66), "dirt_dk": (164, 88, 46), "dirt_hi": (228, 158, 90),
        "deep": (140, 70, 40),
        "wall": (222, 176, 110), "wall_dk": (170, 118, 66), "mortar": (132, 82, 46),
        "wood": (170, 108, 58), "wood_dk": (118, 70, 38),
        "plant": (88, 160, 74), "plant_dk": (52, 110, 52), "flower": (238, 92, 120),
        "rock": (176, 140, 110), "water": (64, 168, 214),
    },
    "forest": {
        "file": "Tileset_2.png",
        "outline": (24, 34, 22),
        "top": (96, 196, 62), "top_hi": (160, 234, 96), "top_dk": (50, 138, 44),
        "dirt": (124, 80, 48), "dirt_dk": (88, 54, 32), "dirt_hi": (152, 104, 64),
        "deep": (70, 42, 28),
        "wall": (120, 136, 110), "wall_dk": (80, 96, 76), "mortar": (52, 62, 48),
        "wood": (140, 92, 52), "wood_dk": (92, 58, 32),
        "plant": (60, 170, 80), "plant_dk": (30, 110, 58), "flower": (250, 110, 60),
        "rock": (120, 128, 120), "water": (52, 150, 190),
    },
    "west": {
        "file": "Tileset_3.png",
        "outline": (58, 24, 20),
        "top": (214, 142, 82), "top_hi": (244, 186, 118), "top_dk": (172, 98, 56),
        "dirt": (176, 84, 52), "dirt_dk": (130, 56, 36), "dirt_hi": (202, 110, 68),
        "deep": (108, 44, 30),
        "wall": (168, 110, 66), "wall_dk": (118, 72, 42), "mortar": (84, 48, 30),
        "wood": (156, 96, 50), "wood_dk": (102, 60, 30),
        "plant": (132, 150, 70), "plant_dk": (88, 104, 48), "flower": (246, 210, 80),
        "rock": (150, 110, 96), "water": (70, 150, 200),
    },
    "castle": {
        "file": "Tileset_5.png",
        "outline": (22, 20, 32),
        "top": (172, 172, 190), "top_hi": (214, 214, 228), "top_dk": (122, 122, 142),
        "dirt": (104, 100, 126), "dirt_dk": (74, 70, 94), "dirt_hi": (134, 130, 156),
        "deep": (58, 54, 76),
        "wall": (126, 122, 148), "wall_dk": (88, 84, 108), "mortar": (56, 52, 72),
        "wood": (132, 86, 54), "wood_dk": (88, 56, 34),
        "plant": (96, 140, 96), "plant_dk": (60, 96, 64), "flower": (200, 60, 70),
        "rock": (118, 116, 136), "water": (60, 110, 180),
    },
}

THEME_ORDER = ["desert", "forest", "west", "castle"]


def fill_color(theme, name, x, y, variant=0):
    """Colour of the solid interior of the ground at tile pixel (x, y)."""
    p = THEMES[theme]
    h = hash01(x, y, variant, 7)
    if name == "castle":
        return _bricks(p, x, y, variant)
    base = p["dirt"] if variant != 3 else mix(p["dirt"], p["deep"], 0.6)
    if name == "desert":
        band = ((y + int(2 * hash01(x // 8, 3))) // 8) % 2
        c = base if band == 0 else mix(base, p["dirt_hi"], 0.35)
        if h < 0.05:
            c = p["dirt_hi"]
        elif h > 0.96:
            c = p["dirt_dk"]
    elif name == "forest":
        c = base
        if h < 0.04:
            c = p["dirt_dk"]
        # round pebbles on a loose grid
        for cx, cy in ((7, 9), (22, 20), (13, 27), (27, 6)):
            if (x - cx) ** 2 + (y - cy) ** 2 <= 3:
                c = p["dirt_hi"] if y <= cy else p["dirt_dk"]
    else:  # west: strong red strata with cracks
        band = (y // 6) % 3
        c = [base, mix(base, p["dirt_hi"], 0.5), shade(base, 0.92)][band]
        if (x * 5 + y * 3) % 29 == 0 and band == 1:
            c = p["dirt_dk"]
        if h < 0.03:
            c = p["dirt_hi"]
    if variant == 1:  # embedded rocks
        for cx, cy, r in ((9, 12, 4), (23, 24, 3)):
            dd = (x - cx) ** 2 + (y - cy) ** 2
            if dd <= r * r:
                c = p["rock"] if dd < (r - 1) ** 2 else shade(p["rock"], 0.6)
                if x < cx and y < cy and dd < (r - 1) ** 2:
                    c = shade(p["rock"], 1.25)
    elif variant == 2:  # a fossil / bone
        if 6 <= x <= 25 and abs(y - 16 - (x - 16) * 0.2) < 1.3:
            c = (232, 222, 196, 255)
        for cx in (6, 25):
            cy = 16 + (cx - 16) * 0.2
            if (x - cx) ** 2 + (y - cy) ** 2 <= 5:
                c = (232, 222, 196, 255)
    return rgba(c)


def _bricks(p, x, y, variant):
    row = y // 8
    off = 8 if row % 2 else 0
    bx = (x + off) // 16
    lx, ly = (x + off) % 16, y % 8
    if ly == 7 or lx == 15:
        return rgba(p["mortar"])
    tone = hash01(bx, row, variant, 11)
    base = p["dirt"] if variant != 3 else mix(p["dirt"], p["deep"], 0.6)
    c = mix(base, p["dirt_hi"], 0.3) if tone < 0.3 else (shade(base, 0.92) if tone > 0.75 else base)
    if ly == 0 or lx == 0:
        c = mix(c, p["dirt_hi"], 0.6)
    if variant == 1 and 2 <= lx <= 12 and ly in (3, 4) and tone < 0.6:
        c = rgba(p["mortar"])  # cracked brick
    if variant == 2 and tone > 0.5 and ly >= 4 and hash01(x, y, 5) < 0.5:
        c = rgba(p["plant_dk"])  # moss
    return rgba(c)
