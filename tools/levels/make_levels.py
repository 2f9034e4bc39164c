#!/usr/bin/env python3
"""Draws the first levels of Tilerun as Tiled maps (assets/Resources/LevelN.tmx).

Each level is a picture in characters, one a map cell, for the bottom rows of a 20-row
map (the rows the level camera shows). The script turns it into an embedded-tileset TMX
that Tiled opens: a "ground" tile layer with the ground's edges worked out, a "decor"
layer of plants and rocks, the "physics" and "trap" collider layers, and the object
groups the spawner reads. Deterministic: the same pictures give the same files.

    /usr/bin/python3 tools/levels/make_levels.py

Legend (see docs/level-design.md):
  #  ground             =  floating ledge        /  \\  45-degree slopes
  ^  spikes (trap)      o  coin                  P  player start (feet)
  C  checkpoint (feet)  F  finish pole (feet)    H  horizontal platform (top)
  V  vertical platform (top)                     E  hidden-area entrance (feet)
  X  hidden-area exit (feet)   f  landing point in the bonus area (feet)
  s  return point in the level (feet)
  ~  water surface (decor)     w  water (decor)  S  sign
Blocks (each fills its cell):
  ?  bonus block with a coin   M  with a mushroom   L  with a flower   *  with a star
  b  breakable brick           d  stand-on block that crumbles
  T  trampoline (feet)
Enemies (feet on the bottom of the cell; flyers and hazards move about that point):
  W worm    N snail    R crab    U turtle   h hedgehog   G frog     Z skeleton
  K cactus  B bird     Y vbird   x spider   A saw        Q chain    I fireball
  J ffish   O octopus  k sea fish
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from level_pictures import LEVELS  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "assets", "Resources")
MAP_ROWS = 20
T = 32

SOLID = set("#=")
BONUS = {"?": "coin", "M": "mush", "L": "flower", "*": "star"}
ENEMIES = {"W": "worm", "N": "snail", "R": "crab", "U": "turtle", "h": "hedgehog", "G": "frog",
           "Z": "skeleton", "K": "cactus", "B": "bird", "Y": "vbird", "x": "spider", "A": "saw",
           "Q": "chain", "I": "fireball", "J": "ffish", "O": "octopus", "k": "sea_fish"}


def gid(index):
    return index + 1


class Level:
    def __init__(self, spec):
        self.spec = spec
        rows = spec["rows"]
        width = max(len(r) for r in rows)
        pad = MAP_ROWS - len(rows)
        self.grid = [" " * width] * pad + [r.ljust(width) for r in rows]
        self.w, self.h = width, MAP_ROWS

    def at(self, c, r):
        if c < 0 or c >= self.w:
            return " "
        if r >= self.h:
            return "#"  # below the map counts as ground, so the bottom row has no underside
        if r < 0:
            return " "
        return self.grid[r][c]

    def solid(self, c, r):
        return self.at(c, r) in SOLID or self.at(c, r) in "/\\"

    # --- tiles ----------------------------------------------------------------------
    def ground_tile(self, c, r):
        ch = self.at(c, r)
        if ch == "/":
            return 12
        if ch == "\\":
            return 13
        if ch == "=":
            left = self.at(c - 1, r) == "="
            right = self.at(c + 1, r) == "="
            return {(False, False): 11, (False, True): 8, (True, True): 9, (True, False): 10}[(left, right)]
        if ch != "#":
            return None
        up = self.at(c, r - 1)
        left_open = not self.solid(c - 1, r)
        right_open = not self.solid(c + 1, r)
        if up == "/" and self.at(c - 1, r - 1) != "/":
            return 6
        if up == "\\" and self.at(c + 1, r - 1) != "\\":
            return 7
        if up in "/\\":
            return 17
        if not self.solid(c, r - 1):
            if left_open and right_open:
                return 3
            if left_open:
                return 0
            if right_open:
                return 2
            return (1, 1, 4, 1, 5, 1, 1)[(c * 7 + r * 3) % 7]
        if not self.solid(c, r + 1):
            return 32 if left_open else 34 if right_open else 33
        if left_open and right_open:
            return 19
        if left_open:
            return 16
        if right_open:
            return 18
        return (17, 17, 20, 17, 17, 21, 17, 17, 17)[(c * 5 + r * 11) % 9]

    def water_tile(self, c, r):
        ch = self.at(c, r)
        if ch == "~":
            return 51 + (c % 4)
        if ch == "w":
            return 55 if self.at(c, r - 1) == "~" else 56
        return None

    def decor_tile(self, c, r, occupied):
        """A plant, rock or sign on the ground surface, chosen by a fixed hash."""
        ch = self.at(c, r)
        if ch == "S":
            return 71
        if ch != " " or r + 1 >= self.h or self.grid[r + 1][c] != "#":
            return None
        if (c, r) in occupied or (c - 1, r) in occupied or (c + 1, r) in occupied:
            return None
        h = (c * 2654435761 + r * 40503 + self.spec["seed"]) % 97
        if h < 8:
            return 67
        if h < 12:
            return 64
        if h < 15:
            return 66
        if h < 17:
            return 69
        if h < 19:
            return 65
        return None

    # --- colliders ------------------------------------------------------------------
    def rectangles(self, chars):
        """Cells of `chars` merged into rectangles: runs along rows, then stacked."""
        used = [[False] * self.w for _ in range(self.h)]
        rects = []
        for r in range(self.h):
            c = 0
            while c < self.w:
                if used[r][c] or self.at(c, r) not in chars:
                    c += 1
                    continue
                end = c
                while end < self.w and self.at(end, r) in chars and not used[r][end]:
                    end += 1
                bottom = r + 1
                while bottom < self.h and all(self.at(x, bottom) in chars and not used[bottom][x]
                                              for x in range(c, end)):
                    bottom += 1
                for y in range(r, bottom):
                    for x in range(c, end):
                        used[y][x] = True
                rects.append((c, r, end - c, bottom - r))
                c = end
        return rects

    def slopes(self):
        out = []
        for r in range(self.h):
            for c in range(self.w):
                ch = self.at(c, r)
                if ch == "/":
                    out.append((c, r, [(0, T), (T, T), (T, 0)]))
                elif ch == "\\":
                    out.append((c, r, [(0, 0), (T, T), (0, T)]))
        return out

    def cells(self, ch):
        return [(c, r) for r in range(self.h) for c in range(self.w) if self.grid[r][c] == ch]


def csv(rows):
    return ",\n".join(",".join(str(v) for v in row) for row in rows)


def write(spec):
    lv = Level(spec)
    next_id = [1]

    def oid():
        v = next_id[0]
        next_id[0] += 1
        return v

    def point(name, x, y, props=None):
        s = f'  <object id="{oid()}" name="{name}" x="{x}" y="{y}">\n'
        if props:
            s += "   <properties>\n"
            for k, v in props:
                s += f'    <property name="{k}" value="{v}"/>\n'
            s += "   </properties>\n"
        return s + "   <point/>\n  </object>\n"

    def feet(c, r):
        return c * T, (r + 1) * T

    def cell(c, r):
        return c * T, r * T

    ground = [[0] * lv.w for _ in range(lv.h)]
    water = [[0] * lv.w for _ in range(lv.h)]
    traps = [[0] * lv.w for _ in range(lv.h)]
    decor = [[0] * lv.w for _ in range(lv.h)]
    occupied = set()
    for ch in "PCFEXfsoHVTd?MLb*" + "".join(ENEMIES):
        occupied.update(lv.cells(ch))
    for r in range(lv.h):
        for c in range(lv.w):
            t = lv.ground_tile(c, r)
            if t is not None:
                ground[r][c] = gid(t)
            t = lv.water_tile(c, r)
            if t is not None:
                water[r][c] = gid(t)
            if lv.at(c, r) == "^":
                traps[r][c] = gid(61)
            t = lv.decor_tile(c, r, occupied)
            if t is not None:
                decor[r][c] = gid(t)

    layers = []
    lid = [1]

    def layer(name, data):
        s = (f' <layer id="{lid[0]}" name="{name}" width="{lv.w}" height="{lv.h}">\n'
             f'  <data encoding="csv">\n{csv(data)}\n</data>\n </layer>\n')
        lid[0] += 1
        layers.append(s)

    def group(name, body):
        layers.append(f' <objectgroup id="{lid[0]}" name="{name}">\n{body} </objectgroup>\n')
        lid[0] += 1

    if any(any(row) for row in water):
        layer("water", water)
    layer("decor", decor)
    layer("ground", ground)
    layer("spikes", traps)

    body = ""
    for c, r, w, h in lv.rectangles(SOLID):
        body += f'  <object id="{oid()}" x="{c * T}" y="{r * T}" width="{w * T}" height="{h * T}"/>\n'
    for c, r, pts in lv.slopes():
        p = " ".join(f"{x},{y}" for x, y in pts)
        body += f'  <object id="{oid()}" x="{c * T}" y="{r * T}">\n   <polygon points="{p}"/>\n  </object>\n'
    group("physics", body)
    body = ""
    for c, r, w, h in lv.rectangles("^"):
        # The deadly part is the spikes' lower half: brushing a tip is forgiven.
        body += (f'  <object id="{oid()}" x="{c * T + 4}" y="{r * T + 14}" '
                 f'width="{w * T - 8}" height="{h * T - 14}"/>\n')
    group("trap", body)

    def cells_group(name, ch, pos, props=None):
        body = "".join(point(name, *pos(c, r), props) for c, r in lv.cells(ch))
        if body:
            group(name, body)

    cells_group("player", "P", feet)
    cells_group("checkpoint", "C", feet)
    cells_group("coins", "o", feet)  # a coin fills the cell above its point
    cells_group("platform_horizontal", "H", cell)
    cells_group("platform_vertical", "V", cell)
    hidden = ""
    for ch, kind in (("E", "enter"), ("f", "fall"), ("s", "spawn"), ("X", "exit")):
        for c, r in lv.cells(ch):
            hidden += point(kind, *feet(c, r), [("kind", kind)])
    if hidden:
        group("hidden_bonus_level", hidden)
    cells_group("trampoline", "T", feet)
    cells_group("stand_destroy_blocks", "d", feet)
    body = "".join(point("brick", *feet(c, r), [("1", "1")]) for c, r in lv.cells("b"))
    if body:
        group("destroyable_blocks", body)
    body = ""
    for c, r in sorted(cell for ch in BONUS for cell in lv.cells(ch)):
        body += point("bonus", *feet(c, r), [("1", BONUS[lv.grid[r][c]])])
    if body:
        group("bonus_blocks", body)
    body = ""
    for c, r in sorted(cell for ch in ENEMIES for cell in lv.cells(ch)):
        body += point(ENEMIES[lv.grid[r][c]], *feet(c, r), [("kind", ENEMIES[lv.grid[r][c]])])
    if body:
        group("enemies", body)
    cells_group("finish", "F", feet)

    tileset = spec["tileset"]
    text = (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" '
        f'width="{lv.w}" height="{lv.h}" tilewidth="{T}" tileheight="{T}" infinite="0" '
        f'nextlayerid="{lid[0]}" nextobjectid="{next_id[0]}">\n'
        f' <tileset firstgid="1" name="{tileset[:-4]}" tilewidth="{T}" tileheight="{T}" tilecount="112" columns="16">\n'
        f'  <image source="{tileset}" width="512" height="224"/>\n'
        ' </tileset>\n' + "".join(layers) + '</map>\n')
    path = os.path.join(OUT, f"Level{spec['number']}.tmx")
    with open(path, "w", newline="\n") as f:
        f.write(text)
    print(f"wrote {os.path.relpath(path, ROOT)} ({lv.w} x {lv.h})")


def main():
    for spec in LEVELS:
        write(spec)


if __name__ == "__main__":
    main()
