"""UI atlas at 1280x720 screen scale: HUD icons, buttons, panels, touch pad, logo.

Frame names: heart_full, heart_empty, star_full, star_empty, stars_1..stars_3,
level_locked, level_open, arrow_left, arrow_right, panel_<kind>, btn_<name>,
icon_coin, icon_gold, icon_soul, touch_<name>, logo. Panels carry no text:
the game writes titles and numbers with the shipped font.
"""
import math

import numpy as np

from PIL import Image, ImageDraw

from art_common import OUTLINE, Atlas, font, mix, new, rgba, shade, vgradient

WHITE = (255, 255, 255)
INK = OUTLINE


def heart(full, size=48):
    img = new(size, size)
    d = ImageDraw.Draw(img)
    s = size / 48.0
    col = (236, 60, 80) if full else (90, 80, 100)

    def shape(inset, c):
        r = 11 * s - inset
        d.ellipse((6 * s + inset, 8 * s + inset, 6 * s + 2 * r + inset, 8 * s + 2 * r + inset), fill=rgba(c))
        d.ellipse((42 * s - 2 * r - inset, 8 * s + inset, 42 * s - inset, 8 * s + 2 * r + inset), fill=rgba(c))
        d.polygon([(6.5 * s + inset, 22 * s), (41.5 * s - inset, 22 * s), (24 * s, 42 * s - inset * 1.4)],
                  fill=rgba(c))

    shape(-3, INK)
    shape(0, col)
    if full:
        d.ellipse((11 * s, 12 * s, 18 * s, 19 * s), fill=rgba((255, 200, 210)))
    return img


def star_icon(full, size=64):
    img = new(size, size)
    d = ImageDraw.Draw(img)
    c = size / 2

    def pts(scale):
        out = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            r = (size / 2 - 3) * scale if i % 2 == 0 else (size / 2 - 3) * 0.48 * scale
            out.append((c + math.cos(a) * r, c + 2 + math.sin(a) * r))
        return out

    d.polygon(pts(1.0), fill=rgba(INK))
    d.polygon(pts(0.86), fill=rgba((250, 200, 40) if full else (100, 92, 120)))
    if full:
        d.polygon(pts(0.5)[:4] + [(c, c + 2)], fill=rgba((255, 240, 150)))
    return img


def stars_row(n):
    img = new(200, 72)
    for i in range(3):
        s = star_icon(i < n, 64 if i != 1 else 72)
        img.alpha_composite(s, (int(i * 66 + (0 if i != 1 else -4)), 8 if i != 1 else 0))
    return img


def round_button(col, size=96):
    img = new(size, size)
    d = ImageDraw.Draw(img)
    d.ellipse((1, 3, size - 2, size - 1), fill=rgba(INK))
    d.ellipse((4, 4, size - 5, size - 6), fill=rgba(shade(col, 0.7)))
    d.ellipse((4, 2, size - 5, size - 10), fill=rgba(col))
    d.ellipse((14, 8, size - 14, size / 2), fill=rgba(mix(col, WHITE, 0.25)))
    return img


def _icon(d, name, cx, cy, s, col=WHITE):
    c = rgba(col)
    if name in ("play", "resume", "next"):
        d.polygon([(cx - 12 * s, cy - 16 * s), (cx + 16 * s, cy), (cx - 12 * s, cy + 16 * s)], fill=c)
        if name == "next":
            d.rectangle((cx + 14 * s, cy - 16 * s, cx + 19 * s, cy + 16 * s), fill=c)
    elif name == "pause":
        d.rectangle((cx - 13 * s, cy - 16 * s, cx - 4 * s, cy + 16 * s), fill=c)
        d.rectangle((cx + 4 * s, cy - 16 * s, cx + 13 * s, cy + 16 * s), fill=c)
    elif name == "replay":
        d.arc((cx - 17 * s, cy - 17 * s, cx + 17 * s, cy + 17 * s), 40, 320, fill=c, width=int(7 * s))
        d.polygon([(cx + 8 * s, cy - 20 * s), (cx + 22 * s, cy - 14 * s), (cx + 10 * s, cy - 4 * s)], fill=c)
    elif name == "home":
        d.polygon([(cx, cy - 20 * s), (cx + 20 * s, cy), (cx - 20 * s, cy)], fill=c)
        d.rectangle((cx - 13 * s, cy, cx + 13 * s, cy + 17 * s), fill=c)
        d.rectangle((cx - 4 * s, cy + 5 * s, cx + 4 * s, cy + 17 * s), fill=rgba((0, 0, 0, 0)))
    elif name in ("sound_on", "sound_off"):
        d.rectangle((cx - 18 * s, cy - 7 * s, cx - 9 * s, cy + 7 * s), fill=c)
        d.polygon([(cx - 10 * s, cy - 7 * s), (cx + 2 * s, cy - 17 * s), (cx + 2 * s, cy + 17 * s),
                   (cx - 10 * s, cy + 7 * s)], fill=c)
        if name == "sound_on":
            for r in (8, 15):
                d.arc((cx + 2 * s - r * s, cy - r * s, cx + 2 * s + r * s, cy + r * s), -50, 50, fill=c,
                      width=int(4 * s))
        else:
            d.line([(cx + 7 * s, cy - 8 * s), (cx + 19 * s, cy + 8 * s)], fill=c, width=int(5 * s))
            d.line([(cx + 7 * s, cy + 8 * s), (cx + 19 * s, cy - 8 * s)], fill=c, width=int(5 * s))
    elif name == "close":
        d.line([(cx - 14 * s, cy - 14 * s), (cx + 14 * s, cy + 14 * s)], fill=c, width=int(8 * s))
        d.line([(cx - 14 * s, cy + 14 * s), (cx + 14 * s, cy - 14 * s)], fill=c, width=int(8 * s))
    elif name == "more":
        for i in range(2):
            for j in range(2):
                x0, y0 = cx - 17 * s + i * 19 * s, cy - 17 * s + j * 19 * s
                d.rounded_rectangle((x0, y0, x0 + 14 * s, y0 + 14 * s), radius=3 * s, fill=c)
    elif name == "privacy":
        d.polygon([(cx, cy - 20 * s), (cx + 16 * s, cy - 13 * s), (cx + 13 * s, cy + 8 * s), (cx, cy + 20 * s),
                   (cx - 13 * s, cy + 8 * s), (cx - 16 * s, cy - 13 * s)], fill=c)
        d.rectangle((cx - 2.5 * s, cy - 8 * s, cx + 2.5 * s, cy + 9 * s), fill=rgba((70, 90, 200)))
    elif name == "lock":
        d.arc((cx - 10 * s, cy - 20 * s, cx + 10 * s, cy + 2 * s), 180, 360, fill=c, width=int(5 * s))
        d.rectangle((cx - 10 * s, cy - 9 * s, cx - 6 * s, cy), fill=c)
        d.rectangle((cx + 6 * s, cy - 9 * s, cx + 10 * s, cy), fill=c)
        d.rounded_rectangle((cx - 15 * s, cy - 2 * s, cx + 15 * s, cy + 18 * s), radius=3 * s, fill=c)
        d.ellipse((cx - 3 * s, cy + 4 * s, cx + 3 * s, cy + 10 * s), fill=rgba((90, 80, 100)))


def icon_button(name, col, size=96):
    img = round_button(col, size)
    d = ImageDraw.Draw(img)
    s = size / 96.0
    # the icon with a dark drop shadow keeps it readable on any button colour
    _icon(d, name, size / 2 + 2 * s, size / 2 - 1 * s, s, shade(col, 0.55))
    _icon(d, name, size / 2, size / 2 - 3 * s, s, WHITE)
    return img


def level_button(locked):
    img = new(112, 112)
    d = ImageDraw.Draw(img)
    col = (110, 100, 130) if locked else (70, 170, 240)
    d.rounded_rectangle((2, 6, 109, 109), radius=20, fill=rgba(INK))
    d.rounded_rectangle((6, 8, 105, 104), radius=17, fill=rgba(shade(col, 0.7)))
    d.rounded_rectangle((6, 6, 105, 96), radius=17, fill=rgba(col))
    d.rounded_rectangle((14, 12, 97, 40), radius=12, fill=rgba(mix(col, WHITE, 0.25)))
    if locked:
        _icon(d, "lock", 56, 50, 1.2, (200, 196, 210))
    return img


def arrow(left):
    img = round_button((250, 170, 50), 88)
    d = ImageDraw.Draw(img)
    pts = [(32, 18), (60, 42), (32, 66)]
    if left:
        pts = [(88 - x, y) for x, y in pts]
    d.polygon([(x + 2, y + 2) for x, y in pts], fill=rgba((170, 100, 20)))
    d.polygon(pts, fill=rgba(WHITE))
    return img


def panel(kind):
    cols = {"pause": (70, 130, 230), "continue": (250, 150, 50), "gameover": (220, 60, 70),
            "levelclear": (70, 190, 100), "shop": (150, 90, 210)}
    head = cols[kind]
    W, H = 640, 460
    img = new(W, H)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((4, 40, W - 5, H - 3), radius=36, fill=rgba(INK))
    body = vgradient(W - 24, H - 64, [(0, (255, 246, 226)), (1, (244, 222, 188))], bands=8)
    mask = new(W - 24, H - 64)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, W - 25, H - 65), radius=28, fill=(255, 255, 255, 255))
    img.paste(body, (12, 48), mask)
    d.rounded_rectangle((28, 120, W - 29, H - 30), radius=20, outline=rgba((220, 190, 150)), width=4)
    # title ribbon
    d.rounded_rectangle((60, 4, W - 61, 96), radius=26, fill=rgba(INK))
    d.rounded_rectangle((66, 10, W - 67, 90), radius=22, fill=rgba(shade(head, 0.75)))
    d.rounded_rectangle((66, 8, W - 67, 80), radius=22, fill=rgba(head))
    d.rounded_rectangle((84, 14, W - 85, 40), radius=12, fill=rgba(mix(head, WHITE, 0.3)))
    return img


def mask_panel():
    return new(64, 64, (10, 8, 20, 170))


def currency(kind, size=56):
    img = new(size, size)
    d = ImageDraw.Draw(img)
    s = size / 56.0
    if kind == "coin":
        d.ellipse((2 * s, 2 * s, 53 * s, 53 * s), fill=rgba(INK))
        d.ellipse((5 * s, 5 * s, 50 * s, 50 * s), fill=rgba((250, 196, 40)))
        d.ellipse((11 * s, 11 * s, 44 * s, 44 * s), outline=rgba((200, 130, 20)), width=int(3 * s))
        d.rectangle((25 * s, 16 * s, 30 * s, 39 * s), fill=rgba((200, 130, 20)))
        d.arc((9 * s, 9 * s, 46 * s, 46 * s), 200, 250, fill=rgba((255, 244, 170)), width=int(3 * s))
    elif kind == "gold":
        pts = [(4, 44), (14, 18), (42, 18), (52, 44)]
        d.polygon([(x * s, y * s) for x, y in pts], fill=rgba(INK))
        pts2 = [(9, 41), (17, 21), (39, 21), (47, 41)]
        d.polygon([(x * s, y * s) for x, y in pts2], fill=rgba((240, 180, 30)))
        d.polygon([(17 * s, 21 * s), (39 * s, 21 * s), (36 * s, 28 * s), (20 * s, 28 * s)], fill=rgba((255, 230, 120)))
        d.line([(12 * s, 38 * s), (44 * s, 38 * s)], fill=rgba((190, 120, 20)), width=int(3 * s))
    else:  # soul: a blue spirit flame
        def flame(inset, c):
            d.ellipse((10 * s + inset, 20 * s + inset, 46 * s - inset, 54 * s - inset), fill=rgba(c))
            d.polygon([(11 * s + inset, 34 * s), (28 * s, 1 * s + inset * 1.6), (45 * s - inset, 34 * s)],
                      fill=rgba(c))
        flame(-1, INK)
        flame(2, (90, 150, 250))
        flame(8, (170, 220, 255))
        d.ellipse((20 * s, 34 * s, 25 * s, 41 * s), fill=rgba(INK))
        d.ellipse((31 * s, 34 * s, 36 * s, 41 * s), fill=rgba(INK))
    return img


def touch(name):
    size = 144 if name.startswith("pad") else 128
    img = new(size, size)
    d = ImageDraw.Draw(img)
    d.ellipse((2, 2, size - 3, size - 3), fill=(255, 255, 255, 70), outline=(255, 255, 255, 170), width=4)
    d.ellipse((10, 10, size - 11, size - 11), outline=(255, 255, 255, 60), width=2)
    c = size / 2
    white = (255, 255, 255, 220)
    if name.startswith("pad"):
        base = [(-22, -28), (26, 0), (-22, 28)]
        ang = {"pad_right": 0, "pad_left": math.pi, "pad_down": math.pi / 2}[name]
        pts = [(c + x * math.cos(ang) - y * math.sin(ang), c + x * math.sin(ang) + y * math.cos(ang)) for x, y in base]
        d.polygon(pts, fill=white)
    elif name == "jump":
        d.polygon([(c, c - 34), (c + 30, c + 4), (c + 12, c + 4), (c + 12, c + 30), (c - 12, c + 30),
                   (c - 12, c + 4), (c - 30, c + 4)], fill=white)
    elif name == "run":
        for dx in (-18, 10):
            d.polygon([(c + dx - 12, c - 24), (c + dx + 14, c), (c + dx - 12, c + 24)], fill=white)
    elif name == "fire":
        d.ellipse((c - 26, c - 14, c + 26, c + 30), fill=white)
        d.polygon([(c - 24, c + 2), (c - 6, c - 38), (c + 2, c - 14), (c + 14, c - 30), (c + 25, c + 2)],
                  fill=white)
        d.ellipse((c - 12, c, c + 12, c + 22), fill=(250, 120, 40, 230))
    return img


def logo():
    W, H = 720, 220
    img = new(W, H)
    f = font(150)
    text = "Tilerun"
    # shadow, thick outline, gradient face
    layer = new(W, H)
    ImageDraw.Draw(layer).text((W / 2 + 6, H / 2 + 10), text, font=f, anchor="mm", fill=rgba(INK),
                               stroke_width=14, stroke_fill=rgba(INK))
    img.alpha_composite(layer)
    ImageDraw.Draw(img).text((W / 2, H / 2), text, font=f, anchor="mm", fill=rgba(INK),
                             stroke_width=12, stroke_fill=rgba(INK))
    face = new(W, H)
    ImageDraw.Draw(face).text((W / 2, H / 2), text, font=f, anchor="mm", fill=(255, 255, 255, 255))
    grad = vgradient(W, H, [(0.0, (255, 236, 120)), (0.5, (255, 170, 40)), (1.0, (236, 90, 40))], bands=10)
    img.paste(grad, (0, 0), face)
    shine = new(W, H)
    ImageDraw.Draw(shine).text((W / 2, H / 2), text, font=f, anchor="mm", fill=(255, 255, 255, 255))
    top_half = new(W, H)
    ImageDraw.Draw(top_half).rectangle((0, 0, W, H / 2 - 18), fill=(255, 255, 255, 90))
    both = np.minimum(np.array(shine)[:, :, 3], np.array(top_half)[:, :, 3]).astype(np.uint8)
    img.paste(top_half, (0, 0), Image.fromarray(both, "L"))
    return img


def bar(col, w=220, h=44):
    img = new(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, w - 1, h - 1), radius=h // 2, fill=rgba(INK))
    d.rounded_rectangle((4, 4, w - 5, h - 5), radius=h // 2 - 4, fill=rgba(col))
    return img


def build():
    a = Atlas("ui")
    a.add("heart_full", heart(True), 0.5, 0.5)
    a.add("heart_empty", heart(False), 0.5, 0.5)
    a.add("star_full", star_icon(True), 0.5, 0.5)
    a.add("star_empty", star_icon(False), 0.5, 0.5)
    for n in range(4):
        a.add("stars_%d" % n, stars_row(n), 0.5, 0.5)
    a.add("level_locked", level_button(True), 0.5, 0.5)
    a.add("level_open", level_button(False), 0.5, 0.5)
    a.add("arrow_left", arrow(True), 0.5, 0.5)
    a.add("arrow_right", arrow(False), 0.5, 0.5)
    for k in ("continue", "gameover", "levelclear", "pause", "shop"):
        a.add("panel_" + k, panel(k), 0.5, 0.5)
    a.add("mask", mask_panel(), 0.5, 0.5)
    buttons = {"play": (70, 190, 100), "pause": (70, 130, 230), "resume": (70, 190, 100),
               "replay": (250, 150, 50), "home": (70, 130, 230), "next": (70, 190, 100),
               "sound_on": (70, 130, 230), "sound_off": (130, 120, 150), "close": (220, 60, 70),
               "more": (150, 90, 210), "privacy": (70, 90, 200)}
    for k in sorted(buttons):
        a.add("btn_" + k, icon_button(k, buttons[k]), 0.5, 0.5)
    a.add("btn_pause_small", icon_button("pause", buttons["pause"], 64), 0.5, 0.5)
    for k in ("coin", "gold", "soul"):
        a.add("icon_" + k, currency(k), 0.5, 0.5)
    for k in ("fire", "jump", "pad_down", "pad_left", "pad_right", "run"):
        a.add("touch_" + k, touch(k), 0.5, 0.5)
    a.add("bar_dark", bar((40, 34, 60)), 0.5, 0.5)
    a.add("bar_green", bar((70, 190, 100)), 0.5, 0.5)
    a.add("logo", logo(), 0.5, 0.5)
    return a


def main():
    build().write()


if __name__ == "__main__":
    main()
