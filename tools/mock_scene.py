"""Composes a 1280x720 mock level screenshot (build/mock_scene.png) from the
shipped assets: background, a few rows of tiles, player, enemies, coins, HUD.

Only for judging the art in context; nothing here is shipped.
"""
import json
import os
import sys

from PIL import Image

from art_common import ASSETS, ROOT, draw_text_outlined, font

S = 2  # screen pixels per art pixel: 32 px tiles become 64 px, about 11 tiles high


def frames(atlas):
    with open(os.path.join(ASSETS, "sprites", atlas + ".json"), encoding="utf-8") as f:
        table = json.load(f)["frames"]
    img = Image.open(os.path.join(ASSETS, "sprites", atlas + ".png")).convert("RGBA")
    return {k: img.crop((v["x"], v["y"], v["x"] + v["w"], v["y"] + v["h"])) for k, v in table.items()}


def compose(theme="forest", tileset="Tileset_2.png", char=0):
    bgdir = os.path.join(ASSETS, "backgrounds")
    out = Image.open(os.path.join(bgdir, theme + "_far.png")).convert("RGBA").resize((1280, 720))
    near = os.path.join(bgdir, theme + "_near.png")
    if os.path.exists(near):
        out.alpha_composite(Image.open(near).convert("RGBA").resize((1280, 720)))
    ts = Image.open(os.path.join(ASSETS, "Resources", "Maps", tileset)).convert("RGBA")

    def tile(i):
        return ts.crop(((i % 16) * 32, (i // 16) * 32, (i % 16) * 32 + 32, (i // 16) * 32 + 32))

    rows = [
        "..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..",
        "..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..",
        "..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..",
        "..  ..  ..  ..  ..  ..  08  09  09  10  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..",
        "..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  81  82  ..",
        "..  ..  80  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  ..  97  98  ..",
        "..  ..  96  71  66  ..  ..  ..  ..  ..  ..  ..  ..  14  15  00  01  01  01  02",
        "01  01  04  01  01  01  02  51  52  53  54  00  01  06  17  17  20  17  17  18",
        "17  17  17  17  20  17  18  55  55  55  55  16  17  17  17  17  17  17  17  18",
        "17  26  17  17  17  17  18  55  55  55  55  16  17  21  17  26  17  17  17  18",
        "17  17  17  17  17  17  18  56  56  56  56  16  17  17  17  17  17  17  17  18",
        "26  17  17  26  17  17  18  56  56  56  56  16  17  26  17  17  17  17  17  18",
    ]
    ox, oy = 0, 720 - len(rows) * 64 + 16
    for r, row in enumerate(rows):
        for c, v in enumerate(row.split()):
            if v != "..":
                out.alpha_composite(tile(int(v)).resize((64, 64), Image.NEAREST), (ox + c * 64, oy + r * 64))
    ground = oy + 7 * 64

    def put(img, x_tile, y_px_bottom, flipx=False):
        im = img.resize((img.width * S, img.height * S), Image.NEAREST)
        if flipx:
            im = im.transpose(Image.FLIP_LEFT_RIGHT)
        out.alpha_composite(im, (int(x_tile * 64 + 32 - im.width / 2), int(y_px_bottom - im.height)))

    P, E, I, U = frames("player"), frames("enemies"), frames("items"), frames("ui")
    put(P["c%02d_big_run_0" % char], 1.5, ground)
    put(P["c%02d_small_jump" % ((char + 5) % 22)], 4.6, ground - 90)
    put(E["snail_walk_0"], 5.0, ground)
    put(E["worm_walk_1"], 12.5, ground + 0.5 * 64 - 32)
    put(E["bird_fly_0"], 10.0, ground - 250)
    put(E["skeleton1_walk_0"], 16.0, ground - 2 * 64)
    put(I["block_look0"], 7.5, ground - 4 * 64 - 64 * 1.0 + 64)
    put(I["block_look1"], 8.5, ground - 4 * 64 - 64 * 1.0 + 64)
    put(I["trampoline_rest"], 3.6, ground)
    for k in range(4):
        put(I["coin_%d" % (k % 6)], 10.6 + k * 0.9, ground - 3 * 64)
    put(I["mushroom"], 8.0, ground - 6 * 64 + 10)
    put(I["checkpoint_on"], 14.0, ground - 64)
    # HUD
    hud = [("heart_full", 40), ("heart_empty", 96), ("heart_empty", 152)]
    for name, x in hud:
        out.alpha_composite(U[name], (x - 24, 24))
    out.alpha_composite(U["icon_coin"], (560, 20))
    f = font(40)
    draw_text_outlined(out, (660, 48), "x 12", f, (255, 255, 255))
    draw_text_outlined(out, (1100, 48), "TIME 287", f, (255, 255, 255))
    out.alpha_composite(U["btn_pause_small"], (1190, 16))
    for name, x, y in (("touch_pad_left", 20, 560), ("touch_pad_right", 180, 560), ("touch_run", 990, 570),
                       ("touch_jump", 1130, 560)):
        im = U[name].resize((U[name].width * 8 // 10, U[name].height * 8 // 10))
        out.alpha_composite(im, (x, y))
    return out


def main():
    theme = sys.argv[1] if len(sys.argv) > 1 else "forest"
    tileset = {"desert": "Tileset_1.png", "forest": "Tileset_2.png", "west": "Tileset_3.png",
               "castle": "Tileset_5.png"}
    bg = theme if theme != "castle" else "castle"
    img = compose(bg if theme != "castle" else "castle", tileset[theme])
    os.makedirs(os.path.join(ROOT, "build"), exist_ok=True)
    path = os.path.join(ROOT, "build", "mock_scene%s.png" % ("" if theme == "forest" else "_" + theme))
    img.convert("RGB").save(path)
    print(os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
