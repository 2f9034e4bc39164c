#!/usr/bin/python3
"""Writes the level-style map the map loader's speed is measured on (bench/map_file.cpp and,
beside it, the libtiled harness in bench/libtiled/): 1,000 x 40 tiles in one CSV layer, 400
terrain rectangles on "physics", and 2,000 spawned objects (1,000 coins, 600 enemies of ten
kinds, 390 breakable blocks, 10 checkpoints) plus the player start, about 320 KB, as Tiled
1.8 saves a map. The tileset image is copied next to it, so the folder is self-contained.

    /usr/bin/python3 tools/make_bench_map.py OUT_DIR      # writes OUT_DIR/level_bench.tmx
"""
import os, shutil, sys

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 1000, 40
KINDS = ["worm", "snail", "frog", "cactus", "crab", "octopus", "bird", "skeleton", "spider", "turtle"]

def main(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    shutil.copyfile(os.path.join(HERE, "..", "assets", "Resources", "Maps", "Tileset_1.png"),
                    os.path.join(out_dir, "Tileset_1.png"))
    s = ['<?xml version="1.0" encoding="UTF-8"?>\n'
         f'<map version="1.8" tiledversion="1.8.2" orientation="orthogonal" renderorder="right-down" width="{W}" '
         f'height="{H}" tilewidth="32" tileheight="32" infinite="0" nextlayerid="9" nextobjectid="2500">\n'
         ' <tileset firstgid="1" name="desert" tilewidth="32" tileheight="32" tilecount="112" columns="16">\n'
         '  <image source="Tileset_1.png" width="512" height="224"/>\n </tileset>\n'
         f' <layer id="1" name="ground" width="{W}" height="{H}">\n  <data encoding="csv">\n']
    rows = []
    for y in range(H):
        # Ground from row 30 down, with a gap every 50 columns, and some decoration above it.
        row = []
        for x in range(W):
            if y >= 30:
                gid = 0 if x % 50 in (20, 21, 22) else (2 if y == 30 else 18)
            elif y == 29 and x % 7 == 0:
                gid = 65
            else:
                gid = 0
            row.append(str(gid))
        rows.append(",".join(row))
    s.append(",\n".join(rows) + "\n</data>\n </layer>\n")
    oid = [1]
    def obj(x, y, rest="/>"):
        line = f'  <object id="{oid[0]}" x="{x}" y="{y}"{rest}\n'
        oid[0] += 1
        return line
    s.append(' <objectgroup id="2" name="physics">\n')
    for i in range(400):
        s.append(obj(i * 80, 960, f' width="{64 + (i % 3) * 8}" height="320"/>'))
    s.append(' </objectgroup>\n <objectgroup id="3" name="player">\n')
    s.append(obj(96, 960))
    s.append(' </objectgroup>\n <objectgroup id="4" name="checkpoint">\n')
    for i in range(10):
        s.append(obj((i * 37 + 18) * 80, 960))  # on a terrain rectangle
    s.append(' </objectgroup>\n <objectgroup id="5" name="coins">\n')
    for i in range(1000):
        s.append(obj(i * 32, 800 - (i % 5) * 32, ' width="32" height="32"/>'))
    s.append(' </objectgroup>\n <objectgroup id="6" name="destroyable_blocks">\n')
    for i in range(390):
        s.append(obj(i * 82, 768, ' width="32" height="32">\n   <properties>\n'
                     f'    <property name="1" value="{i % 3}"/>\n    <property name="2" value="coin"/>\n'
                     '   </properties>\n  </object>'))
    s.append(' </objectgroup>\n <objectgroup id="7" name="enemies">\n')
    for i in range(600):
        s.append(obj(i * 53 + 200, 960, '>\n   <properties>\n'
                     f'    <property name="kind" value="{KINDS[i % 10]}"/>\n   </properties>\n  </object>'))
    s.append(' </objectgroup>\n</map>\n')
    path = os.path.join(out_dir, "level_bench.tmx")
    with open(path, "w", newline="\n") as f:
        f.write("".join(s))
    print(f"wrote {path} ({os.path.getsize(path)} bytes)")

if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
