"""Lays every atlas frame out on one big labelled sheet: build/contact_sheet.png.

Only for looking at the art; the sheet is not shipped.
"""
import json
import os
import sys

from PIL import Image, ImageDraw

from art_common import ASSETS, ROOT, font


def sheet_for(atlases, scale=2, width=2400, bg=(92, 148, 210, 255)):
    cells = []
    for name in atlases:
        path = os.path.join(ASSETS, "sprites", name + ".json")
        with open(path, encoding="utf-8") as f:
            frames = json.load(f)["frames"]
        img = Image.open(os.path.join(ASSETS, "sprites", name + ".png")).convert("RGBA")
        for k in sorted(frames):
            fr = frames[k]
            cells.append((name + ":" + k, img.crop((fr["x"], fr["y"], fr["x"] + fr["w"], fr["y"] + fr["h"]))))
    fnt = font(10)
    x = y = 4
    row_h = 0
    placed = []
    for label, im in cells:
        w = max(im.width * scale, 60)
        h = im.height * scale + 14
        if x + w > width:
            x = 4
            y += row_h + 6
            row_h = 0
        placed.append((label, im, x, y, w))
        x += w + 6
        row_h = max(row_h, h)
    out = Image.new("RGBA", (width, y + row_h + 8), bg)
    d = ImageDraw.Draw(out)
    for label, im, x, y, w in placed:
        big = im.resize((im.width * scale, im.height * scale), Image.NEAREST)
        out.alpha_composite(big, (x, y))
        d.text((x, y + big.height + 1), label.split(":")[1][-14:], font=fnt, fill=(255, 255, 255, 255))
    return out


def main():
    names = sys.argv[1:] or sorted(f[:-5] for f in os.listdir(os.path.join(ASSETS, "sprites"))
                                   if f.endswith(".json"))
    out = sheet_for(names)
    os.makedirs(os.path.join(ROOT, "build"), exist_ok=True)
    out.save(os.path.join(ROOT, "build", "contact_sheet.png"))
    print("build/contact_sheet.png", out.size)


if __name__ == "__main__":
    main()
