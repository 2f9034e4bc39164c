#!/usr/bin/env python3
"""Writes assets/scenes/LV0.json ... LV4.json: the five scene levels.

Each level is laid out below by a few calls (the ground with its pits and hills, platforms,
what stands or flies where) that draw a picture of characters, one a tile (one world unit),
twelve rows tall; the bottom row stands on y = 0 and the camera shows y = -1 to 10.25, so the
ground (two rows, and the deep ground below them) fills the foot of the view with three rows as
in the map levels, at the same size on screen, and a pit drops out of the picture. The script
turns a picture into a whole scene: the tiles of the level's theme as one mesh a layer, the
terrain's boxes, the hazards and enemies, the player, the door, the camera with the theme's
backgrounds, the level manager and its end object, and the mission text.
docs/level-design.md ("Scene levels") says how to make one.

Run it again after changing a level: /usr/bin/python3 tools/scenes/make_scene_levels.py [N ...]
"""
import json
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
OUT = os.path.join(ROOT, "assets", "scenes")

ROWS = 12
VIEW_HALF_HEIGHT = 5.625  # the camera's orthographic size: 11.25 units tall, 20 wide
VIEW_HALF_WIDTH = 10.0
VIEW_BOTTOM = -1.0        # the world y at the foot of the view: one row of deep ground shows
BOTTOM_KILL = VIEW_BOTTOM - 1.5  # the bounds' bottom edge: below it the player is out of sight

# Legend of the pictures.
#   #  ground (the edges and corners are chosen by the neighbours)
#   =  floating platform      x  crate (solid)
#   ^  spikes (deadly)
#   P  the player's start     D  the door (its foot)
#   w  worm   s  snail   h  hedgehog   c  crab   k  skeleton   (walkers, on the cell's floor)
#   C  cactus  S  saw  (standing hazards)   B  bird  (flies up and down)   F  fireball (flies left and right)
#   decorations, drawn behind the player: t tuft  f flower  r rock  R big rock  m mushrooms
#   o bones  g grave  > sign  ! warning  n fence  u bush (three cells)  T tall plant (two)  L lamp (two)
SOLID = "#=x"
STANDING = "wshckCS^"  # stood on the ground under their cell, as the player and the door are

# Tile indices of the tilesets (docs/assets.md).
T = dict(top_l=0, top=1, top_r=2, col_top=3, top_a=4, top_b=5, plat_l=8, plat=9, plat_r=10, plat_1=11,
         left=16, fill=17, right=18, col=19, fill_a=20, fill_b=21, fill_deep=26, single=37, crate=44,
         spikes=61, flower=66, tuft=67, rock=69, rock_big=70, sign=71, warning=74, fence=75, bones=76,
         mushrooms=77, tall_top=80, post_top=83, bush_l=84, bush=85, bush_r=86, grave=88,
         tall_bottom=96, post_bottom=99)
DECOR = {"t": T["tuft"], "f": T["flower"], "r": T["rock"], "R": T["rock_big"], "m": T["mushrooms"],
         "o": T["bones"], "g": T["grave"], ">": T["sign"], "!": T["warning"], "n": T["fence"]}

THEMES = {
    "forest": ("Resources/Maps/Tileset_2.png", "backgrounds:forest_far", "backgrounds:forest_near", "#8fd3f4"),
    "desert": ("Resources/Maps/Tileset_1.png", "backgrounds:desert_far", "backgrounds:desert_near", "#f6c98a"),
    "west": ("Resources/Maps/Tileset_3.png", "backgrounds:west_far", "backgrounds:west_near", "#f3a86b"),
    "castle": ("Resources/Maps/Tileset_5.png", "backgrounds:castle_far", None, "#2a2340"),
}
TILESET_W, TILESET_H, COLUMNS = 512, 224, 16
EDGE_INSET = 0.05  # texels

# The enemies: art, box, speed. Walkers turn at walls and before ledges.
WALKERS = {
    "w": ("Worm", "worm_walk", (0.8, 0.6), 1.2),
    "s": ("Snail", "snail_walk", (0.8, 0.8), 1.0),
    "h": ("Hedgehog", "hedgehog_walk", (0.8, 0.8), 1.8),
    "c": ("Crab", "crab_walk", (0.9, 0.7), 2.2),
    "k": ("Skeleton", "skeleton2_walk", (0.8, 1.2), 2.0),
}


# --- The levels ------------------------------------------------------------------------
# A level is laid out by a few calls that draw into its picture: the ground with its pits,
# hills, platforms, and what stands or flies where. Heights are world y of a surface (the
# ground's top is at 2). The player jumps about 3 units high and, running, clears a pit of
# up to 6; a pit of 5 or more has a platform or a lower step before it in the early levels.

class Layout:
    def __init__(self, width):
        self.width = width
        self.grid = [["."] * width for _ in range(ROWS)]

    def _set(self, x, y, ch):
        row = ROWS - 1 - y
        if 0 <= x < self.width and 0 <= row < ROWS:
            self.grid[row][x] = ch

    def ground(self, x0, x1, top=2):
        """Ground from column x0 to x1 (inclusive), its surface at y = top."""
        for x in range(x0, x1 + 1):
            for y in range(0, top):
                self._set(x, y, "#")
        return self

    def platform(self, x0, x1, y):
        """A floating platform whose surface is at y."""
        for x in range(x0, x1 + 1):
            self._set(x, y - 1, "=")
        return self

    def put(self, ch, *xs, y=11):
        """Actors and decorations by column; those that stand are dropped onto the ground."""
        for x in xs:
            self._set(x, y, ch)
        return self

    def picture(self):
        return "\n".join("".join(r) for r in self.grid)


def meadow_gate():  # LV0: a first walk, one worm and one small pit
    return (Layout(38).ground(0, 21).ground(24, 37).platform(26, 28, 5)
            .put("P", 3).put("w", 19).put("D", 33).put("t", 8).put("f", 11, 36).put("u", 30).put("t", 26))


def sandy_road():  # LV1: pits of 2 to 4, spikes, slow walkers
    return (Layout(80).ground(0, 22).ground(27, 40).ground(43, 57).ground(61, 79).ground(64, 69, 3)
            .ground(65, 68, 4).platform(24, 26, 5).platform(33, 36, 6).platform(47, 50, 5)
            .put("P", 2).put("C", 13).put("s", 19).put("^", 34, 35).put("h", 50).put("w", 55).put("c", 73)
            .put("D", 77).put("t", 6).put(">", 9).put("r", 31).put("t", 53).put("m", 75))


def canyon_run():  # LV2: pits of 5 and 6 (one with a stepping stone), saws to hop, faster walkers
    return (Layout(100).ground(0, 18).ground(21, 22, 3).ground(25, 37).ground(25, 27, 3).ground(43, 50)
            .ground(53, 64).ground(70, 82).ground(79, 82, 4).ground(87, 99).platform(57, 60, 5)
            .put("P", 2).put("c", 12).put("S", 32).put("h", 35).put("c", 47).put("k", 61).put("S", 72)
            .put("^", 75, 76, 77).put("k", 93).put("D", 96).put("n", 6).put(">", 9).put("R", 29).put("r", 90))


def deep_woods():  # LV3: birds over the pits, spikes between walkers, a ledge with its hedgehog
    return (Layout(115).ground(0, 20).ground(26, 44).ground(49, 60).ground(66, 80).ground(85, 95)
            .ground(88, 92, 4).ground(100, 114).platform(35, 38, 5).platform(70, 73, 5)
            .put("P", 2).put("h", 15).put("B", 23, y=8).put("^", 32, 33).put("k", 41).put("c", 56)
            .put("B", 46, y=8).put("^", 52).put("h", 72).put("s", 77).put("B", 63, y=8).put("R", 90)
            .put("B", 90, y=8).put("k", 106).put("D", 110)
            .put("T", 5).put("u", 9).put(">", 12).put("t", 29).put("m", 68).put("t", 103).put("f", 113))


def bone_castle():  # LV4: skeletons, saws, fireballs over the pits and the widest gaps
    return (Layout(130).ground(0, 19).ground(22, 23, 3).ground(26, 42).ground(48, 59).ground(56, 59, 4)
            .ground(65, 80).ground(83, 83).ground(86, 100).ground(106, 129).ground(115, 121, 3)
            .ground(117, 120, 4).platform(30, 33, 5).platform(90, 93, 5)
            .put("P", 2).put("k", 15).put("^", 10, 11).put("k", 31).put("S", 35).put("o", 52)
            .put("F", 64, y=4).put("^", 73, 74).put("k", 78).put("S", 92).put("k", 97).put("F", 105, y=5)
            .put("k", 111).put("S", 123).put("D", 126)
            .put("L", 5).put("g", 8).put("o", 40).put("g", 68).put("L", 88).put("g", 109).put("L", 128))


LEVELS = [
    dict(name="Meadow Gate", theme="forest", damage=10, picture=meadow_gate().picture()),
    dict(name="Sandy Road", theme="desert", damage=20, picture=sandy_road().picture()),
    dict(name="Canyon Run", theme="west", damage=25, picture=canyon_run().picture()),
    dict(name="Deep Woods", theme="forest", damage=34, picture=deep_woods().picture()),
    dict(name="Bone Castle", theme="castle", damage=50, picture=bone_castle().picture()),
]

# What the mission text says at the level's start (hidden after three seconds).
MISSION = "LV{n} \u00b7 {name}: reach the gate!"


# --- Scene pieces ----------------------------------------------------------------------

def obj(name, components, children=None, position=None, tag=None, layer=None, active=True, oid=None):
    o = {"name": name}
    if oid:
        o["id"] = oid
    if tag:
        o["tag"] = tag
    if layer:
        o["layer"] = layer
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = [round(v, 4) for v in position]
    o["components"] = components
    if children:
        o["children"] = children
    return o


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def animator(frames, fps=8):
    return {"type": "Animator", "clipWhen": [""], "clipFrames": [", ".join("enemies:" + f for f in frames)],
            "clipFps": [fps]}


def damage(amount):
    return {"type": "BasicGiveDamageToPlayer", "DamageToGive": amount}


class Picture:
    def __init__(self, text):
        rows = text.split("\n")
        assert len(rows) == ROWS, "a level is %d rows tall, not %d" % (ROWS, len(rows))
        self.width = max(len(r) for r in rows)
        self.rows = [r.ljust(self.width, ".") for r in rows]

    def at(self, col, row):
        if row >= ROWS:  # the ground goes on below the picture under a solid bottom row
            return self.at(col, ROWS - 1)
        if row < 0:
            return "."
        # The ground runs on past both ends of the level, so its edges show no wall.
        return self.rows[row][min(max(col, 0), self.width - 1)]

    def cells(self):
        for row in range(ROWS):
            for col in range(self.width):
                yield col, row, self.rows[row][col]

    @staticmethod
    def y(row):  # world y of a cell's floor
        return ROWS - 1 - row

    def floor(self, col, row):
        """World y of the ground under a cell: what stands there stands on it."""
        for r in range(row + 1, ROWS):
            if self.at(col, r) in SOLID:
                return Picture.y(r) + 1
        return Picture.y(row)


def ground_tile(p, col, row):
    """The ground tile for a '#' cell, from which of its sides are open."""
    solid = lambda c, r: p.at(c, r) == "#"
    up, left, right = not solid(col, row - 1), not solid(col - 1, row), not solid(col + 1, row)
    down = row < ROWS - 1 and not solid(col, row + 1)
    if up:
        if left and right:
            return T["single"] if down else T["col_top"]
        if left:
            return T["top_l"]
        if right:
            return T["top_r"]
        return [T["top"], T["top"], T["top_a"], T["top"], T["top_b"]][(col * 7 + row) % 5]
    if left and right:
        return T["col"]
    if left:
        return T["left"]
    if right:
        return T["right"]
    return [T["fill"], T["fill"], T["fill"], T["fill_a"], T["fill"], T["fill_b"]][(col * 5 + row * 3) % 6] \
        if row < ROWS - 1 else T["fill_deep"]


def platform_tile(p, col, row):
    left, right = p.at(col - 1, row) != "=", p.at(col + 1, row) != "="
    if left and right:
        return T["plat_1"]
    return T["plat_l"] if left else T["plat_r"] if right else T["plat"]


def mesh(name, texture, tiles, order):
    """One layer of tiles (col, row_from_bottom, index) as a single mesh: one draw call."""
    vertices, uv, indices = [], [], []
    for x, y, index in tiles:
        base = len(vertices)
        u0, v0 = (index % COLUMNS) * 32, (index // COLUMNS) * 32
        # Corners counter-clockwise from the bottom-left; v runs down from the image's top. The
        # picture is taken a hair inside the tile, so a screen pixel on the tile's edge never
        # samples the neighbouring tile of the sheet (a dark line over the spikes).
        for dx, dy in ((0, 0), (1, 0), (1, 1), (0, 1)):
            vertices.append([x + dx, y + dy, 0])
            u = u0 + (EDGE_INSET if dx == 0 else 32 - EDGE_INSET)
            v = v0 + (EDGE_INSET if dy == 1 else 32 - EDGE_INSET)
            uv.append([round(u / TILESET_W, 6), round(v / TILESET_H, 6)])
        indices += [base + k for k in (0, 1, 2, 0, 2, 3)]
    return obj(name, [{"type": "MeshRenderer", "texture": texture, "vertices": vertices, "uv": uv,
                       "indices": indices, "sortingOrder": order}])


def boxes(p, chars):
    """The solid cells as few boxes: runs along each row, stacked where rows repeat."""
    runs = {}
    for row in range(ROWS):
        col = 0
        while col < p.width:
            if p.at(col, row) in chars:
                start = col
                while col < p.width and p.at(col, row) in chars:
                    col += 1
                runs.setdefault((start, col), []).append(row)
            else:
                col += 1
    out = []
    for (c0, c1), rows in sorted(runs.items()):
        rows.sort()
        top = prev = rows[0]
        for r in rows[1:] + [None]:
            if r is not None and r == prev + 1:
                prev = r
                continue
            out.append((c0, Picture.y(prev), c1 - c0, prev - top + 1))
            if r is not None:
                top = prev = r
    return out


def terrain(p, texture):
    solid = []
    for col, row, ch in p.cells():
        if ch == "#":
            solid.append((col, Picture.y(row), ground_tile(p, col, row)))
        elif ch == "=":
            solid.append((col, Picture.y(row), platform_tile(p, col, row)))
        elif ch == "x":
            solid.append((col, Picture.y(row), T["crate"]))
    colliders = []
    for i, (x, y, w, h) in enumerate(boxes(p, SOLID)):
        # Deep ground reaches below the picture, so nothing is seen through a pit's walls.
        if y == 0:
            y, h = y - 2, h + 2
        colliders.append(obj("Box %d" % i, [{"type": "BoxCollider2D", "isTrigger": True, "size": [w, h],
                                             "offset": [w / 2, h / 2]}], position=(x, y, 0), layer="Platforms"))
    # The ground's lower rows again below the picture, for a phone's taller view.
    for col in range(p.width):
        if p.at(col, ROWS - 1) == "#":
            for y in (-1, -2):
                solid.append((col, y, T["fill_deep"]))
    return [mesh("Tiles", texture, solid, 0), obj("Terrain", [], colliders)]


def decorations(p, texture):
    tiles = []
    for col, row, ch in p.cells():
        y = p.floor(col, row)
        if ch in DECOR:
            tiles.append((col, y, DECOR[ch]))
        elif ch == "u":
            tiles += [(col - 1, y, T["bush_l"]), (col, y, T["bush"]), (col + 1, y, T["bush_r"])]
        elif ch == "T":
            tiles += [(col, y, T["tall_bottom"]), (col, y + 1, T["tall_top"])]
        elif ch == "L":
            tiles += [(col, y, T["post_bottom"]), (col, y + 1, T["post_top"])]
        elif ch == "^":
            tiles.append((col, y, T["spikes"]))
    return mesh("Decorations", texture, tiles, 1)


def hazards(p, dmg):
    out = []
    spikes = 0
    for col, row, ch in p.cells():
        x, y = col + 0.5, Picture.y(row)
        if ch in STANDING:
            y = p.floor(col, row)
        if ch in WALKERS:
            name, art, (w, h), speed = WALKERS[ch]
            out.append(obj(name, [
                {"type": "SpriteRenderer", "sprite": "enemies:%s_0" % art, "sortingOrder": 5},
                animator(["%s_0" % art, "%s_1" % art]),
                {"type": "BoxCollider2D", "isTrigger": True, "size": [w, h], "offset": [0, h / 2]},
                {"type": "RaycastController2D"},
                {"type": "SimpleWalk", "Speed": speed},
                damage(dmg),
            ], position=(x, y, 0), layer="Enemies"))
        elif ch == "C":
            out.append(obj("Cactus", [
                {"type": "SpriteRenderer", "sprite": "enemies:cactus_idle", "sortingOrder": 5},
                {"type": "BoxCollider2D", "isTrigger": True, "size": [0.7, 0.9], "offset": [0, 0.45]},
                damage(dmg),
            ], position=(x, y, 0), layer="Enemies"))
        elif ch == "S":
            out.append(obj("Saw", [
                {"type": "SpriteRenderer", "sprite": "enemies:saw_0", "sortingOrder": 4},
                animator(["saw_0", "saw_1"], 12),
                {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.65},
                damage(dmg),
            ], position=(x, y + 0.6, 0), layer="Enemies"))  # rolling on the ground, a little sunk
        elif ch in "BF":
            fly = ch == "B"
            art = "bird_fly" if fly else "fireball"
            path = [[0, 0], [0, -3]] if fly else [[0, 0], [-4, 0]]
            out.append(obj("Bird" if fly else "Fireball", [
                {"type": "SpriteRenderer", "sprite": "enemies:%s_0" % art, "sortingOrder": 5},
                animator(["%s_0" % art, "%s_1" % art]),
                {"type": "BoxCollider2D", "isTrigger": True, "size": [0.8, 0.6]},
                {"type": "PlatformMotion", "Points": path, "Speed": 2.0 if fly else 2.5},
                damage(dmg),
            ], position=(x, y + 0.5, 0), layer="Enemies"))
        elif ch == "^":
            spikes += 1
            out.append(obj("Spikes %d" % spikes, [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [0.8, 0.4], "offset": [0, 0.2]},
                {"type": "Trap"},
            ], position=(x, y, 0)))
    return out


def find(p, ch):
    for col, row, c in p.cells():
        if c == ch:
            return col + 0.5, p.floor(col, row)
    raise ValueError("the level has no %r" % ch)


def player(at):
    return obj("Player", [
        {"type": "SpriteRenderer", "sprite": "player:c00_small_idle", "sortingOrder": 6},
        {"type": "BoxCollider2D", "size": [0.7, 0.9], "offset": [0, 0.45]},
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.45, 0], "size": [0.7, 0.9, 1]},
        {"type": "RaycastController2D"},
        {"type": "BasicCharacterBehavior"},
        {"type": "BasicPlayerBounds", "Above": "Nothing", "Below": "Kill", "Left": "Constrain", "Right": "Constrain"},
        {"type": "CharacterSelect"},
        # Falling into the death zone shows "Try Again" while the body drops out of sight.
        {"type": "Collide", "gameover": "Canvas/GameoverPanel/Message", "GameoverPanel": "Canvas/GameoverPanel"},
    ], position=(at[0], at[1], 0), tag="Player", layer="Player", oid="player")


def door(at):
    # The castle gate's doorway is at the bottom centre of its picture.
    return obj("Door", [
        {"type": "SpriteRenderer", "sprite": "items:castle_gate", "sortingOrder": 2},
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1.2, 2, 2]},
        {"type": "DoorWin"},
    ], position=(at[0], at[1], 0))


def camera(p, theme, start_x):
    _, far, near, sky = THEMES[theme]
    x = min(max(start_x, VIEW_HALF_WIDTH), p.width - VIEW_HALF_WIDTH)
    backgrounds = [obj("Background Far", [{"type": "SpriteRenderer", "sprite": far, "sortingOrder": -100},
                                          {"type": "ScaleBackground", "delta": 0.1}], position=(0, 0, 20))]
    if near:
        backgrounds.append(obj("Background Near", [{"type": "SpriteRenderer", "sprite": near, "sortingOrder": -90},
                                                   {"type": "ScaleBackground", "delta": 0.1}], position=(0, 0, 20)))
    return obj("Main Camera", [
        {"type": "Camera", "orthographic": True, "orthographicSize": VIEW_HALF_HEIGHT, "aspect": 1.7777778,
         "backgroundColor": sky},
        {"type": "CameraController", "CameraSpeed": 0.3},
    ], backgrounds, position=(x, VIEW_BOTTOM + VIEW_HALF_HEIGHT, -10), tag="MainCamera")


def health_bar():
    # At the top left, where the map levels show their hearts: a heart and a dark pill whose
    # red fill HealthBar shortens with every contact.
    return obj("Health", [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 0.5],
                           "anchoredPosition": [24, -46], "sizeDelta": [270, 48]},
                          {"type": "HealthBar", "character": "#player", "fill": "Canvas/Health/Bar/Fill"}], [
        obj("Heart", [rect((24, 0), (48, 48), anchor=(0, 0.5)), {"type": "Image", "sprite": "ui:heart_full",
                                                                 "raycastTarget": False}]),
        obj("Bar", [{"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                     "anchoredPosition": [60, 0], "sizeDelta": [210, 34]},
                    {"type": "Image", "sprite": "ui:bar_dark", "raycastTarget": False}], [
            obj("Fill", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-14, -14]},
                         {"type": "Image", "color": "#e8434f", "raycastTarget": False}]),
        ]),
    ])


def canvas(n, level):
    return obj("Canvas", [{"type": "Canvas"}, {"type": "TextTimer", "timeLeft": 3, "Missiontext": "Canvas/Mission"}], [
        health_bar(),
        obj("Mission", [rect((0, 250), (1200, 70)),
                        {"type": "Text", "text": MISSION.format(n=n, name=level["name"]), "fontSize": 44,
                         "color": "#ffffff", "outline": True}]),
        obj("GameoverPanel", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                              {"type": "Image", "color": "#0000007a", "raycastTarget": False}], [
            obj("Message", [rect((0, 40), (1000, 120)),
                            {"type": "Text", "text": "", "fontSize": 96, "color": "#ffffff", "outline": True}]),
        ], active=False),
    ])


def dead_zone(p):
    # Just below the ground's surface row: only a pit lets the player reach it.
    return obj("DeadZone", [{"type": "BoxCollider", "isTrigger": True, "center": [p.width / 2, -0.6, 0],
                             "size": [p.width, 0.4, 2]}], tag="DeadZone")


def scene(n, level):
    p = Picture(level["picture"])
    texture = THEMES[level["theme"]][0]
    start = find(p, "P")
    top = ROWS + 4
    bounds = {"center": [p.width / 2, (top + BOTTOM_KILL) / 2, 0],
              "extents": [p.width / 2, (top - BOTTOM_KILL) / 2, 0]}
    objects = [
        obj("LevelManager", [
            {"type": "BasicLevelManager", "LevelBounds.center": bounds["center"],
             "LevelBounds.extents": bounds["extents"], "gameEnd": "#gameEnd"},
            {"type": "InputManager"},
        ]),
        # Switched on by the player's death: two seconds later the game-over screen.
        obj("GameEnd", [{"type": "GameEnd"}, {"type": "GameOverTimer", "timeLeft": 2}], active=False, oid="gameEnd"),
        player(start),
        camera(p, level["theme"], start[0]),
        obj("Level", [], terrain(p, texture) + [decorations(p, texture), door(find(p, "D")), dead_zone(p)] + hazards(p, level["damage"])),
        canvas(n, level),
    ]
    return {"objects": objects}


def main():
    # Only the levels named (python3 tools/scenes/make_scene_levels.py 0 3), or all five.
    wanted = {int(a) for a in sys.argv[1:]} or set(range(len(LEVELS)))
    for n, level in enumerate(LEVELS):
        if n not in wanted:
            continue
        path = os.path.join(OUT, "LV%d.json" % n)
        text = json.dumps(scene(n, level), indent=1, ensure_ascii=False)
        # Number lists on one line each: a mesh's vertices are thousands of them.
        text = re.sub(r"\[\s*(-?[\d.]+(?:,\s*-?[\d.]+)*)\s*\]",
                      lambda m: "[" + ", ".join(v.strip() for v in m.group(1).split(",")) + "]", text)
        text = re.sub(r"\[\s*((?:\[[^\[\]]*\],?\s*)+)\]",
                      lambda m: "[" + " ".join(m.group(1).split()) + "]", text)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text + "\n")
        print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
