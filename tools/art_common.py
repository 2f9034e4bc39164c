"""Shared drawing helpers for Tilerun's asset generators.

Everything here is deterministic: no clocks, no unseeded randomness, sorted
iteration wherever a dict is walked, and PNGs written without metadata.
"""
import json
import os
import zlib

import numpy as np
from PIL import Image, ImageDraw

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")

OUTLINE = (28, 20, 34, 255)  # the one outline colour every sprite shares


def rgba(c, a=255):
    """Accept (r,g,b), (r,g,b,a) or '#rrggbb' and return an RGBA tuple."""
    if isinstance(c, str):
        c = c.lstrip("#")
        return (int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16), a)
    if len(c) == 3:
        return (c[0], c[1], c[2], a)
    return tuple(c)


def shade(c, f):
    """Scale a colour towards black (f < 1) or white (f > 1)."""
    c = rgba(c)
    if f >= 1:
        t = f - 1
        return tuple(int(round(v + (255 - v) * t)) for v in c[:3]) + (c[3],)
    return tuple(int(round(v * f)) for v in c[:3]) + (c[3],)


def mix(a, b, t):
    a, b = rgba(a), rgba(b)
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(4))


def new(w, h, fill=(0, 0, 0, 0)):
    return Image.new("RGBA", (w, h), fill)


def hash01(*vals):
    """Stable pseudo-random number in [0, 1) from integers (crc32 based)."""
    s = ",".join(str(int(v)) for v in vals).encode()
    return (zlib.crc32(s) & 0xFFFFFFFF) / 4294967296.0


def rng(seed):
    return np.random.default_rng(seed)


def add_outline(img, color=OUTLINE, diagonal=False):
    """Paint a one-pixel dark outline around every opaque shape of img."""
    a = np.array(img)
    mask = a[:, :, 3] > 40
    grow = np.zeros_like(mask)
    grow[1:, :] |= mask[:-1, :]
    grow[:-1, :] |= mask[1:, :]
    grow[:, 1:] |= mask[:, :-1]
    grow[:, :-1] |= mask[:, 1:]
    if diagonal:
        grow[1:, 1:] |= mask[:-1, :-1]
        grow[:-1, :-1] |= mask[1:, 1:]
        grow[1:, :-1] |= mask[:-1, 1:]
        grow[:-1, 1:] |= mask[1:, :-1]
    edge = grow & ~mask
    a[edge] = rgba(color)
    return Image.fromarray(a, "RGBA")


def padded(img, pad=1):
    """Return img on a canvas `pad` pixels larger on each side (room for an outline)."""
    out = new(img.width + 2 * pad, img.height + 2 * pad)
    out.paste(img, (pad, pad))
    return out


def ellipse(d, box, fill, outline=None, width=1):
    d.ellipse(box, fill=rgba(fill) if fill is not None else None,
              outline=rgba(outline) if outline is not None else None, width=width)


def rect(d, box, fill, outline=None, width=1):
    d.rectangle(box, fill=rgba(fill) if fill is not None else None,
                outline=rgba(outline) if outline is not None else None, width=width)


def poly(d, pts, fill, outline=None):
    d.polygon(pts, fill=rgba(fill) if fill is not None else None,
              outline=rgba(outline) if outline is not None else None)


def rrect(d, box, r, fill, outline=None, width=1):
    d.rounded_rectangle(box, radius=r, fill=rgba(fill) if fill is not None else None,
                        outline=rgba(outline) if outline is not None else None, width=width)


def vgradient(w, h, stops, bands=0):
    """Vertical gradient through colour stops [(t, colour), ...]; bands>0 quantises it."""
    ys = np.linspace(0.0, 1.0, h)
    if bands:
        ys = np.floor(ys * bands) / max(1, bands - 1)
        ys = np.clip(ys, 0, 1)
    ts = [s[0] for s in stops]
    out = np.zeros((h, w, 4), np.uint8)
    for ch in range(4):
        vals = [rgba(s[1])[ch] for s in stops]
        col = np.interp(ys, ts, vals)
        out[:, :, ch] = np.round(col)[:, None].astype(np.uint8)
    return Image.fromarray(out, "RGBA")


def save_png(img, path):
    """Write a PNG with no text chunks or timestamps so reruns give the same bytes."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, format="PNG", optimize=True)


def save_json(obj, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        json.dump(obj, f, indent=1, sort_keys=True)
        f.write("\n")


class Atlas:
    """Collects named frames and packs them into one sheet with a frame table.

    Frames are packed tallest first (ties broken by name) on shelves, with a
    two-pixel transparent gutter so linear filtering never bleeds neighbours.
    """

    def __init__(self, name, max_width=2048, gutter=2):
        self.name = name
        self.max_width = max_width
        self.gutter = gutter
        self.frames = {}

    def add(self, frame, img, px=0.5, py=0.0):
        if frame in self.frames:
            raise ValueError("duplicate frame %s:%s" % (self.name, frame))
        self.frames[frame] = (img, px, py)

    def pack(self):
        order = sorted(self.frames, key=lambda k: (-self.frames[k][0].height, k))
        g = self.gutter
        x = y = g
        shelf_h = 0
        places = {}
        width_used = 0
        for k in order:
            img = self.frames[k][0]
            if x + img.width + g > self.max_width:
                x = g
                y += shelf_h + g
                shelf_h = 0
            places[k] = (x, y)
            x += img.width + g
            width_used = max(width_used, x)
            shelf_h = max(shelf_h, img.height)
        height = y + shelf_h + g

        def pow2(v):
            p = 64
            while p < v:
                p *= 2
            return p

        W, H = pow2(width_used), pow2(height)
        if W > 2048 or H > 2048:
            raise ValueError("atlas %s too large: %dx%d" % (self.name, W, H))
        sheet = new(W, H)
        table = {}
        for k in sorted(places):
            img, px, py = self.frames[k]
            sx, sy = places[k]
            sheet.paste(img, (sx, sy))
            table[k] = {"x": sx, "y": sy, "w": img.width, "h": img.height,
                        "px": round(px, 4), "py": round(py, 4)}
        return sheet, table

    def write(self, folder=None):
        folder = folder or os.path.join(ASSETS, "sprites")
        sheet, table = self.pack()
        save_png(sheet, os.path.join(folder, self.name + ".png"))
        save_json({"frames": table, "image": self.name + ".png",
                   "pixelsPerUnit": 32}, os.path.join(folder, self.name + ".json"))
        return sheet, table


def flip(img):
    return img.transpose(Image.FLIP_LEFT_RIGHT)


def font(size, path="/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"):
    from PIL import ImageFont
    return ImageFont.truetype(path, size)


def draw_text_outlined(img, xy, text, fnt, fill, outline=OUTLINE, stroke=3, anchor="mm"):
    d = ImageDraw.Draw(img)
    d.text(xy, text, font=fnt, fill=rgba(fill), anchor=anchor,
           stroke_width=stroke, stroke_fill=rgba(outline))
