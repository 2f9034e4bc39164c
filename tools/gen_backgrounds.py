"""Background pictures (1280x720): far layers opaque, near layers with transparency.

Flat colour bands and silhouettes, so the files stay small and match the
outlined pixel style of the tiles.
"""
import math
import os

import numpy as np
from PIL import Image, ImageDraw

from art_common import ASSETS, OUTLINE, new, rgba, save_png, shade, vgradient

W, H = 1280, 720


def ridge(seed, base, amp, waves=4, flat=False):
    """Heights (y per column) of a rolling skyline; deterministic for a seed."""
    r = np.random.default_rng(seed)
    x = np.arange(W) / W
    y = np.full(W, float(base))
    for k in range(1, waves + 1):
        ph = r.uniform(0, 2 * math.pi)
        y -= amp / k * np.sin(2 * math.pi * (k + r.integers(0, 2)) * x + ph)
    if flat:  # mesa tops: clamp peaks into plateaus
        top = np.percentile(y, 25)
        y = np.maximum(y, top)
    return y


def fill_below(img, heights, col, outline=None):
    a = np.array(img)
    ys = np.arange(H)[:, None]
    mask = ys >= heights[None, :]
    a[mask] = rgba(col)
    if outline is not None:
        edge = mask & ~np.vstack([mask[1:], np.zeros((1, W), bool)]) | (mask & (ys < heights[None, :] + 3))
        a[edge] = rgba(outline)
    return Image.fromarray(a, "RGBA")


def sky(stops, bands=10):
    return vgradient(W, H, stops, bands=bands)


def _sun(img, cx, cy, r, col, glow):
    d = ImageDraw.Draw(img)
    for k in range(3, 0, -1):
        rr = r + k * 18
        d.ellipse((cx - rr, cy - rr, cx + rr, cy + rr), fill=rgba(glow, 40 + 20 * (3 - k)))
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=rgba(col))


def _clouds(img, seed, y0, col, n=6):
    r = np.random.default_rng(seed)
    d = ImageDraw.Draw(img)
    for i in range(n):
        cx = int((i + r.uniform(0.1, 0.9)) * W / n)
        cy = int(y0 + r.uniform(-40, 40))
        for j in range(4):
            rx = 40 + j * 10
            ox = (j - 1.5) * 38
            d.ellipse((cx + ox - rx, cy - rx * 0.55 + abs(j - 1.5) * 10, cx + ox + rx, cy + rx * 0.55),
                      fill=rgba(col))
        d.rectangle((cx - 95, cy + 8, cx + 95, cy + 22), fill=rgba(col))


def _cactus_sil(d, x, base, h, col):
    w = max(8, h // 6)
    d.rounded_rectangle((x - w, base - h, x + w, base), radius=w, fill=rgba(col))
    d.rounded_rectangle((x - 3 * w, base - h * 0.7, x - w - 2, base - h * 0.35), radius=w, fill=rgba(col))
    d.rectangle((x - 3 * w, base - h * 0.45, x - w, base - h * 0.35), fill=rgba(col))
    d.rounded_rectangle((x + w + 2, base - h * 0.8, x + 3 * w, base - h * 0.5), radius=w, fill=rgba(col))
    d.rectangle((x + w, base - h * 0.6, x + 3 * w, base - h * 0.5), fill=rgba(col))


def desert_far():
    img = sky([(0, (120, 190, 236)), (0.55, (250, 220, 160)), (1, (250, 180, 110))])
    _sun(img, 930, 220, 70, (255, 244, 200), (255, 220, 140))
    _clouds(img, 3, 150, (255, 240, 220), 4)
    d = ImageDraw.Draw(img)
    for x, s in ((260, 150), (430, 100), (1100, 120)):
        d.polygon([(x - s, 470), (x, 470 - s), (x + s, 470)], fill=rgba((226, 170, 110)))
        d.polygon([(x, 470 - s), (x + s, 470), (x + s * 0.35, 470)], fill=rgba((200, 140, 90)))
    img = fill_below(img, ridge(11, 480, 30), (236, 190, 120))
    img = fill_below(img, ridge(12, 560, 40), (222, 164, 96))
    return img


def desert_near():
    img = new(W, H)
    img = fill_below(img, ridge(21, 600, 45, 3), (206, 140, 80), OUTLINE)
    d = ImageDraw.Draw(img)
    for x, h in ((140, 130), (620, 90), (1010, 150)):
        _cactus_sil(d, x, 640, h, (70, 130, 70))
    img = fill_below(img, ridge(22, 670, 20, 3), (186, 118, 66), OUTLINE)
    return img


def forest_far():
    img = sky([(0, (110, 200, 230)), (1, (210, 244, 220))])
    _clouds(img, 5, 130, (250, 255, 250), 5)
    img = fill_below(img, ridge(31, 400, 60), (150, 200, 170))
    img = fill_below(img, ridge(32, 470, 50), (110, 176, 130))
    d = ImageDraw.Draw(img)
    r = np.random.default_rng(33)
    for i in range(22):
        x = int(i * 62 + r.integers(0, 30))
        y = int(500 + r.integers(-20, 20))
        rr = int(40 + r.integers(0, 25))
        d.ellipse((x - rr, y - rr, x + rr, y + rr), fill=rgba((70, 146, 96)))
    d.rectangle((0, 520, W, H), fill=rgba((70, 146, 96)))
    img = fill_below(img, ridge(34, 600, 25), (52, 120, 78))
    return img


def forest_near():
    img = new(W, H)
    d = ImageDraw.Draw(img)
    trunk, leaf = (70, 50, 40), (40, 110, 60)
    for x in (90, 520, 980):
        d.rectangle((x - 26, 180, x + 26, H), fill=rgba(trunk), outline=rgba(OUTLINE), width=3)
        d.line([(x - 8, 200), (x - 8, H)], fill=rgba(shade(trunk, 1.3)), width=6)
    for x, y, rr in ((90, 150, 120), (220, 110, 90), (520, 140, 130), (700, 90, 90), (980, 150, 120),
                     (1160, 100, 110), (360, 70, 80)):
        d.ellipse((x - rr - 3, y - rr * 0.7 - 3, x + rr + 3, y + rr * 0.7 + 3), fill=rgba(OUTLINE))
    for x, y, rr in ((90, 150, 120), (220, 110, 90), (520, 140, 130), (700, 90, 90), (980, 150, 120),
                     (1160, 100, 110), (360, 70, 80)):
        d.ellipse((x - rr, y - rr * 0.7, x + rr, y + rr * 0.7), fill=rgba(leaf))
        d.ellipse((x - rr * 0.6, y - rr * 0.6, x, y - rr * 0.1), fill=rgba(shade(leaf, 1.3)))
    for x in range(30, W, 140):
        d.line([(x, 0), (x + 8, 160 + (x * 7) % 120)], fill=rgba((50, 130, 60)), width=5)
    img = fill_below(img, ridge(41, 650, 20, 3), (46, 100, 56), OUTLINE)
    return img


def west_far():
    img = sky([(0, (240, 140, 90)), (0.6, (250, 200, 120)), (1, (250, 226, 170))])
    _sun(img, 300, 300, 90, (255, 236, 170), (255, 190, 120))
    img = fill_below(img, ridge(51, 430, 80, 3, flat=True), (200, 110, 80))
    img = fill_below(img, ridge(52, 520, 70, 3, flat=True), (176, 86, 60))
    img = fill_below(img, ridge(53, 610, 20), (150, 70, 50))
    return img


def west_near():
    img = new(W, H)
    img = fill_below(img, ridge(61, 620, 30, 3), (140, 70, 46), OUTLINE)
    d = ImageDraw.Draw(img)
    # windmill on a tower
    x, base = 1040, 600
    d.line([(x - 40, base), (x, base - 220), (x + 40, base)], fill=rgba((90, 50, 36)), width=8)
    d.line([(x - 28, base - 60), (x + 28, base - 60)], fill=rgba((90, 50, 36)), width=6)
    for k in range(8):
        a = k * math.pi / 4
        d.line([(x, base - 230), (x + 70 * math.cos(a), base - 230 + 70 * math.sin(a))],
               fill=rgba((110, 66, 46)), width=10)
    d.ellipse((x - 12, base - 242, x + 12, base - 218), fill=rgba((70, 40, 30)))
    for cx, h in ((200, 120), (700, 100)):
        _cactus_sil(d, cx, 650, h, (110, 120, 60))
    img = fill_below(img, ridge(62, 675, 12, 3), (120, 56, 38), OUTLINE)
    return img


def castle_far():
    img = sky([(0, (30, 24, 60)), (0.7, (80, 60, 120)), (1, (120, 90, 150))])
    d = ImageDraw.Draw(img)
    r = np.random.default_rng(71)
    for _ in range(120):
        x, y = int(r.integers(0, W)), int(r.integers(0, 400))
        s = int(r.integers(1, 3))
        d.rectangle((x, y, x + s, y + s), fill=rgba((255, 250, 220)))
    d.ellipse((980, 90, 1110, 220), fill=rgba((250, 244, 210)))
    d.ellipse((1010, 110, 1040, 140), fill=rgba((230, 224, 190)))
    img = fill_below(img, ridge(72, 520, 40), (60, 46, 90))
    d = ImageDraw.Draw(img)
    col = (40, 30, 64)
    d.rectangle((300, 300, 860, 560), fill=rgba(col))
    for x0, w, h in ((260, 90, 360), (540, 110, 430), (820, 90, 380), (420, 70, 300), (700, 70, 310)):
        d.rectangle((x0, 560 - h, x0 + w, 560), fill=rgba(col))
        d.polygon([(x0 - 12, 560 - h), (x0 + w / 2, 560 - h - 70), (x0 + w + 12, 560 - h)], fill=rgba(col))
        for wy in range(560 - h + 40, 540, 70):
            d.rectangle((x0 + w / 2 - 8, wy, x0 + w / 2 + 8, wy + 22), fill=rgba((250, 200, 90)))
    img = fill_below(img, ridge(73, 600, 25), (34, 26, 54))
    return img


def bonus_back():
    img = sky([(0, (30, 26, 44)), (1, (50, 40, 66))], bands=6)
    d = ImageDraw.Draw(img)
    for row in range(0, H, 48):
        off = 48 if (row // 48) % 2 else 0
        for x in range(-96, W, 96):
            d.rectangle((x + off + 3, row + 3, x + off + 92, row + 44), fill=rgba((56, 48, 76)))
            d.line([(x + off + 3, row + 3), (x + off + 92, row + 3)], fill=rgba((72, 62, 96)), width=3)
    r = np.random.default_rng(81)
    glow = new(W, H)
    g = ImageDraw.Draw(glow)
    gems = []
    for _ in range(9):
        x, y = int(r.integers(40, W - 40)), int(r.integers(60, H - 60))
        col = [(120, 230, 250), (250, 200, 90), (200, 130, 250)][int(r.integers(0, 3))]
        g.ellipse((x - 44, y - 44, x + 44, y + 44), fill=rgba(col, 36))
        gems.append((x, y, col))
    img.alpha_composite(glow)
    d = ImageDraw.Draw(img)
    for x, y, col in gems:
        d.polygon([(x - 12, y + 16), (x - 6, y - 8), (x, y - 24), (x + 6, y - 8), (x + 12, y + 16)],
                  fill=rgba(OUTLINE))
        d.polygon([(x - 9, y + 14), (x - 4, y - 7), (x, y - 20), (x + 4, y - 7), (x + 9, y + 14)],
                  fill=rgba(col))
        d.polygon([(x, y - 20), (x + 4, y - 7), (x, y + 14)], fill=rgba(shade(col, 0.75)))
    return img


def sea_back():
    img = sky([(0, (80, 190, 230)), (0.5, (30, 110, 180)), (1, (14, 50, 110))], bands=12)
    ray = new(W, H)
    d = ImageDraw.Draw(ray)
    for x in (150, 420, 760, 1050):
        d.polygon([(x, 0), (x + 70, 0), (x - 120, H), (x - 260, H)], fill=(255, 255, 255, 26))
    img.alpha_composite(ray)
    img = fill_below(img, ridge(91, 640, 30), (20, 60, 100))
    d = ImageDraw.Draw(img)
    for x in range(40, W, 110):
        h = 90 + (x * 37) % 90
        pts = [(x + 12 * math.sin(t / 12.0), 680 - t) for t in range(0, h, 6)]
        d.line(pts, fill=rgba((40, 150, 110)), width=10)
    r = np.random.default_rng(92)
    for _ in range(40):
        x, y, s = int(r.integers(0, W)), int(r.integers(0, 600)), int(r.integers(3, 9))
        d.ellipse((x - s, y - s, x + s, y + s), outline=rgba((200, 240, 255), 160), width=2)
    img = fill_below(img, ridge(93, 690, 12), (16, 40, 70))
    return img


PICTURES = {
    "desert_far": desert_far, "desert_near": desert_near,
    "forest_far": forest_far, "forest_near": forest_near,
    "west_far": west_far, "west_near": west_near,
    "castle_far": castle_far, "bonus": bonus_back, "sea": sea_back,
}


def main():
    out = os.path.join(ASSETS, "backgrounds")
    for name in sorted(PICTURES):
        img = PICTURES[name]()
        if not name.endswith("_near"):
            img = img.convert("RGB").quantize(colors=96, method=Image.MEDIANCUT, dither=Image.NONE)
        save_png(img, os.path.join(out, name + ".png"))


if __name__ == "__main__":
    main()
