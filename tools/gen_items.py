"""Items, level objects (atlas "items") and small effects (atlas "effects")."""
import math

from PIL import Image, ImageDraw

from art_common import Atlas, add_outline, font, new, rgba, shade

GOLD, GOLD_DK, GOLD_HI = (250, 196, 40), (200, 130, 20), (255, 244, 170)
WHITE = (255, 255, 255)
INK = (30, 20, 34)


def _fin(img):
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, img.width - 1, img.height - 1), outline=(0, 0, 0, 0))
    return add_outline(img)


def _c(w=32, h=32):
    img = new(w, h)
    return img, ImageDraw.Draw(img)


def coin(f, size=24):
    img, d = _c(size + 2, size + 4)
    w = [1.0, 0.72, 0.38, 0.12, 0.38, 0.72][f % 6] * (size / 2 - 1)
    cx, cy = (size + 2) / 2, (size + 4) / 2
    h = size / 2 - 1
    d.ellipse((cx - w, cy - h, cx + w, cy + h), fill=rgba(GOLD_DK if f % 6 == 3 else GOLD))
    if w > 4:
        d.ellipse((cx - w + 2, cy - h + 2, cx + w - 2, cy + h - 2), outline=rgba(GOLD_DK))
        d.rectangle((cx - max(1, w * 0.2), cy - h + 5, cx + max(1, w * 0.2), cy + h - 5), fill=rgba(GOLD_DK))
        d.arc((cx - w + 3, cy - h + 3, cx + w - 3, cy + h - 3), 200, 250, fill=rgba(GOLD_HI), width=2)
    return _fin(img)


def mushroom():
    img, d = _c()
    d.rounded_rectangle((9, 16, 23, 30), radius=4, fill=rgba((250, 236, 210)))
    d.rectangle((12, 20, 13, 24), fill=rgba(INK))
    d.rectangle((18, 20, 19, 24), fill=rgba(INK))
    d.chord((2, 2, 30, 28), 180, 360, fill=rgba((60, 170, 230)))
    for x, y, r in ((9, 9, 3), (20, 6, 3), (26, 12, 2)):
        d.ellipse((x - r, y - r, x + r, y + r), fill=rgba(WHITE))
    return _fin(img)


def flower(f):
    img, d = _c()
    d.rectangle((15, 18, 16, 30), fill=rgba((60, 150, 60)))
    d.polygon([(16, 26), (25, 20), (26, 24)], fill=rgba((80, 190, 80)))
    d.polygon([(15, 26), (6, 20), (5, 24)], fill=rgba((80, 190, 80)))
    outer = (250, 90, 40) if f == 0 else (250, 140, 40)
    for a in range(6):
        ang = a * math.pi / 3 + f * 0.25
        x, y = 16 + 6 * math.cos(ang), 11 + 6 * math.sin(ang)
        d.ellipse((x - 4, y - 4, x + 4, y + 4), fill=rgba(outer))
    d.ellipse((11, 6, 21, 16), fill=rgba((255, 230, 80)))
    d.point((14, 10), fill=rgba(INK))
    d.point((18, 10), fill=rgba(INK))
    return _fin(img)


def star(f, size=32, col=GOLD, eyes=True):
    img, d = _c(size, size)
    c = size / 2
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = (size / 2 - 2) if i % 2 == 0 else (size / 2 - 2) * 0.45
        pts.append((c + math.cos(a) * r, c + 1 + math.sin(a) * r))
    d.polygon(pts, fill=rgba(col if f == 0 else shade(col, 1.2)))
    inner = [(c + (x - c) * 0.6, c + 1 + (y - c - 1) * 0.6 - 1) for x, y in pts]
    d.polygon(inner[:3] + [(c, c)], fill=rgba(shade(col, 1.35)))
    if eyes:
        d.rectangle((c - 3, c - 2, c - 2, c + 2), fill=rgba(INK))
        d.rectangle((c + 2, c - 2, c + 3, c + 2), fill=rgba(INK))
    return _fin(img)


def block(look):
    """Block looks: 0 question block, 1 brick, 2 wooden crate-block; 'used' is spent."""
    img, d = _c()
    if look == 0:
        d.rectangle((1, 1, 30, 30), fill=rgba((250, 180, 40)))
        d.rectangle((1, 1, 30, 3), fill=rgba((255, 226, 120)))
        d.rectangle((1, 28, 30, 30), fill=rgba((200, 120, 20)))
        for x, y in ((4, 4), (27, 4), (4, 27), (27, 27)):
            d.point((x, y), fill=rgba((140, 80, 10)))
        d.text((16, 16), "?", font=font(20), fill=rgba(WHITE), anchor="mm", stroke_width=2,
               stroke_fill=rgba((160, 90, 10)))
    elif look == 1:
        d.rectangle((1, 1, 30, 30), fill=rgba((120, 50, 30)))
        for row in range(4):
            off = 7 if row % 2 else 0
            for bx in range(-1, 3):
                x0 = bx * 15 + off + 1
                box = (max(1, x0), row * 7.5 + 1, min(30, x0 + 13), row * 7.5 + 6.5)
                if box[0] < box[2]:
                    d.rectangle(box, fill=rgba((200, 90, 50)))
                    d.line([(box[0], box[1]), (box[2], box[1])], fill=rgba((236, 140, 90)))
    elif look == 2:
        d.rectangle((1, 1, 30, 30), fill=rgba((120, 200, 220)))
        d.rectangle((5, 5, 26, 26), fill=rgba((80, 160, 200)))
        d.polygon([(16, 7), (25, 16), (16, 25), (7, 16)], fill=rgba((240, 250, 255)))
        d.polygon([(16, 10), (22, 16), (16, 22), (10, 16)], fill=rgba((90, 200, 240)))
        d.rectangle((1, 1, 30, 2), fill=rgba((200, 240, 250)))
    else:  # used
        d.rectangle((1, 1, 30, 30), fill=rgba((150, 110, 80)))
        d.rectangle((1, 1, 30, 2), fill=rgba((180, 140, 110)))
        d.rectangle((1, 29, 30, 30), fill=rgba((110, 80, 60)))
        for x, y in ((4, 4), (27, 4), (4, 27), (27, 27)):
            d.point((x, y), fill=rgba((80, 56, 40)))
    return add_outline(img)


def stand_block(step):
    img, d = _c()
    d.rectangle((1, 1, 30, 30), fill=rgba((196, 170, 140)))
    d.rectangle((1, 1, 30, 4), fill=rgba((230, 210, 180)))
    d.rectangle((1, 26, 30, 30), fill=rgba((150, 124, 100)))
    cracks = [[], [(8, 4), (13, 12), (11, 18), (16, 26)],
              [(8, 4), (13, 12), (11, 18), (16, 26), (13, 12), (22, 10), (27, 16), (20, 20), (24, 28)]]
    pts = cracks[step]
    for i in range(0, len(pts) - 1):
        if step == 2 and i == 3:
            continue
        d.line([pts[i], pts[i + 1]], fill=rgba((90, 70, 60)), width=1 + (step == 2))
    return add_outline(img)


def trampoline(bounce):
    img, d = _c(32, 32)
    top = 18 if not bounce else 8
    d.rectangle((4, 27, 27, 30), fill=rgba((80, 80, 96)))
    for i in range(3):
        y0 = top + 4 + i * (27 - top - 4) / 3
        y1 = top + 4 + (i + 1) * (27 - top - 4) / 3
        d.line([(8, y0), (24, y1)], fill=rgba((200, 200, 210)), width=2)
        d.line([(24, y0), (8, y1)], fill=rgba((200, 200, 210)), width=2)
    d.rounded_rectangle((2, top, 29, top + 5), radius=2, fill=rgba((230, 60, 70)))
    d.line([(4, top + 1), (27, top + 1)], fill=rgba((255, 140, 140)))
    return _fin(img)


def platform(kind):
    img, d = _c(96, 20)
    cols = {"vertical": (90, 160, 230), "horizontal": (240, 170, 60),
            "zigzag": (180, 100, 220), "gravity": (200, 90, 80)}
    c = cols[kind]
    d.rounded_rectangle((1, 1, 94, 16), radius=4, fill=rgba(c))
    d.rectangle((3, 2, 92, 4), fill=rgba(shade(c, 1.3)))
    d.rectangle((3, 13, 92, 15), fill=rgba(shade(c, 0.7)))
    for x in (10, 86):
        d.ellipse((x - 2, 7, x + 2, 11), fill=rgba((230, 230, 240)))
    m = rgba(shade(c, 0.55))
    if kind == "vertical":
        d.polygon([(48, 5), (43, 9), (53, 9)], fill=m)
        d.polygon([(48, 14), (43, 10), (53, 10)], fill=m)
    elif kind == "horizontal":
        d.polygon([(36, 9), (41, 5), (41, 13)], fill=m)
        d.polygon([(60, 9), (55, 5), (55, 13)], fill=m)
    elif kind == "zigzag":
        d.line([(34, 12), (40, 6), (46, 12), (52, 6), (58, 12), (62, 8)], fill=m, width=2)
    else:
        d.polygon([(48, 14), (42, 7), (54, 7)], fill=m)
        d.rectangle((46, 4, 50, 7), fill=m)
    return _fin(img)


def checkpoint(on):
    img, d = _c(32, 64)
    d.rectangle((14, 6, 17, 62), fill=rgba((170, 170, 185)))
    d.rectangle((14, 6, 15, 62), fill=rgba((220, 220, 230)))
    d.rectangle((9, 58, 22, 62), fill=rgba((110, 110, 125)))
    d.ellipse((12, 2, 19, 9), fill=rgba(GOLD))
    flag = (70, 210, 90) if on else (150, 150, 160)
    if on:
        d.polygon([(18, 10), (31, 15), (18, 22)], fill=rgba(flag))
    else:
        d.polygon([(18, 36), (26, 40), (18, 46)], fill=rgba(flag))
    return _fin(img)


def flag(f):
    img, d = _c(40, 30)
    pts = []
    for i in range(9):
        x = 2 + i * 4
        pts.append((x, 3 + 2 * math.sin(i * 0.8 + f * 1.6)))
    bottom = [(x, y + 22) for x, y in reversed(pts)]
    d.polygon(pts + bottom, fill=rgba((240, 60, 70)))
    d.ellipse((12, 8 + 2 * math.sin(4 * 0.8 + f * 1.6), 24, 20 + 2 * math.sin(4 * 0.8 + f * 1.6)),
              fill=rgba(WHITE))
    return _fin(img)


def flag_pole():
    img, d = _c(16, 320)
    d.rectangle((6, 10, 9, 318), fill=rgba((200, 210, 220)))
    d.rectangle((6, 10, 7, 318), fill=rgba(WHITE))
    d.ellipse((2, 1, 13, 12), fill=rgba(GOLD))
    d.ellipse((4, 3, 7, 6), fill=rgba(GOLD_HI))
    return _fin(img)


def castle_gate():
    img, d = _c(160, 160)
    stone, dk = (176, 170, 190), (120, 114, 136)
    d.rectangle((10, 40, 149, 158), fill=rgba(stone))
    for x in range(10, 150, 28):
        d.rectangle((x, 26, x + 16, 40), fill=rgba(stone))
    for row in range(8):
        y = 44 + row * 14
        d.line([(10, y), (149, y)], fill=rgba(dk))
        off = 14 if row % 2 else 0
        for x in range(10 + off, 150, 28):
            d.line([(x, y), (x, y + 14)], fill=rgba(dk))
    d.rectangle((10, 40, 149, 44), fill=rgba(shade(stone, 1.2)))
    d.rounded_rectangle((50, 80, 109, 170), radius=29, fill=rgba((40, 30, 40)))
    for x in range(56, 106, 10):
        d.line([(x, 84), (x, 158)], fill=rgba((120, 80, 50)), width=3)
    d.rectangle((20, 60, 34, 80), fill=rgba((40, 30, 40)))
    d.rectangle((125, 60, 139, 80), fill=rgba((40, 30, 40)))
    d.line([(80, 0), (80, 28)], fill=rgba((90, 90, 100)), width=2)
    d.polygon([(81, 2), (100, 8), (81, 14)], fill=rgba((240, 60, 70)))
    return _fin(img)


def marker(kind):
    """The hidden-area passage: a squat pipe; entry has a down arrow, exit an up arrow."""
    img, d = _c(64, 64)
    c = (60, 180, 120) if kind == "enter" else (220, 150, 60)
    d.rectangle((8, 18, 55, 63), fill=rgba(c))
    d.rectangle((12, 18, 16, 63), fill=rgba(shade(c, 1.3)))
    d.rectangle((46, 18, 52, 63), fill=rgba(shade(c, 0.75)))
    d.rectangle((2, 4, 61, 20), fill=rgba(c))
    d.rectangle((6, 4, 11, 20), fill=rgba(shade(c, 1.35)))
    d.rectangle((52, 4, 59, 20), fill=rgba(shade(c, 0.72)))
    ar = rgba(WHITE)
    if kind == "enter":
        d.polygon([(24, 34), (40, 34), (32, 46)], fill=ar)
        d.rectangle((29, 26, 35, 34), fill=ar)
    else:
        d.polygon([(24, 38), (40, 38), (32, 26)], fill=ar)
        d.rectangle((29, 38, 35, 46), fill=ar)
    return _fin(img)


def water_body():
    img = new(32, 32, rgba((50, 140, 210), 150))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, 31, 1), fill=rgba((200, 240, 255), 200))
    return img


# ---------------------------------------------------------------- effects --

def splash(f):
    img, d = _c(48, 32)
    n = [3, 5, 6, 4][f]
    r = [4, 8, 12, 15][f]
    for i in range(n):
        a = math.pi + (i + 0.5) * math.pi / n
        x, y = 24 + math.cos(a) * r * 1.4, 30 + math.sin(a) * r * 1.6
        s = 3 if f < 3 else 2
        d.ellipse((x - s, y - s, x + s, y + s), fill=rgba((200, 236, 255)))
    if f < 2:
        d.ellipse((24 - 6 - 4 * f, 26, 24 + 6 + 4 * f, 31), fill=rgba((140, 200, 250)))
    return _fin(img)


def hit(f):
    img, d = _c(32, 32)
    r = [6, 11, 14][f]
    pts = []
    for i in range(16):
        a = i * math.pi / 8
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((16 + math.cos(a) * rr, 16 + math.sin(a) * rr))
    d.polygon(pts, fill=rgba((255, 250, 200) if f < 2 else (255, 220, 120)))
    if f < 2:
        d.ellipse((12, 12, 20, 20), fill=rgba(WHITE))
    return _fin(img)


def explosion(f):
    img, d = _c(64, 64)
    r = [8, 16, 22, 26, 28][f]
    cols = [(255, 250, 210), (255, 210, 80), (250, 130, 40), (200, 70, 40), (110, 100, 110)]
    for k in range(7):
        a = k * 2 * math.pi / 7 + f
        x, y = 32 + math.cos(a) * r * 0.5, 32 + math.sin(a) * r * 0.5
        rr = r * 0.55
        d.ellipse((x - rr, y - rr, x + rr, y + rr), fill=rgba(cols[min(4, f)]))
    if f < 4:
        rr = r * 0.4
        d.ellipse((32 - rr, 32 - rr, 32 + rr, 32 + rr), fill=rgba(cols[max(0, f - 1)]))
    return _fin(img)


def brick_bit(f):
    img, d = _c(12, 12)
    d.rectangle((2, 2, 9, 9), fill=rgba((200, 90, 50)))
    d.line([(2, 2), (9, 2)], fill=rgba((236, 140, 90)))
    return _fin(img).rotate(f * 90)


def brick_burst(f):
    """A broken brick: its four quarters flung out of the block and falling, turning."""
    img = new(64, 64)
    t = (f + 1) / 4.0
    for i, (sx, sy, up) in enumerate(((-1, -1, 30), (1, -1, 30), (-1, 1, 14), (1, 1, 14))):
        x = 32 + sx * (7 + 16 * t)
        y = 32 + sy * 7 - up * t + 34 * t * t
        bit = brick_bit(0).rotate((f + 1) * 35 * -sx, resample=Image.NEAREST)
        img.alpha_composite(bit, (int(round(x - 6)), int(round(y - 6))))
    return img


def smoke(f):
    img, d = _c(32, 32)
    r = 5 + f * 3
    a = 230 - f * 60
    for dx, dy in ((-4, 2), (4, 0), (0, -4)):
        d.ellipse((16 + dx - r, 16 + dy - r, 16 + dx + r, 16 + dy + r), fill=rgba((235, 235, 240), a))
    return img


def player_fireball(f):
    img, d = _c(16, 16)
    d.ellipse((2, 2, 13, 13), fill=rgba((250, 110, 30)))
    d.ellipse((4, 4, 11, 11), fill=rgba((255, 200, 60)))
    off = [(6, 5), (8, 6), (8, 8), (6, 8)][f]
    d.ellipse((off[0] - 1, off[1] - 1, off[0] + 2, off[1] + 2), fill=rgba((255, 250, 220)))
    return _fin(img).rotate(-90 * f)


def enemy_fire(f):
    """The dark knight's fireball: a violet flame flying left, its tail flickering behind."""
    img, d = _c(24, 20)
    tail = [(8, 4), (21, 7 + f), (16, 10), (22, 13 - f), (8, 16)]
    d.polygon(tail, fill=rgba((150, 60, 200)))
    d.ellipse((2, 3, 16, 17), fill=rgba((170, 70, 230)))
    d.ellipse((4, 6, 12, 14), fill=rgba((240, 150, 255)))
    d.ellipse((5, 8, 8, 11), fill=rgba(WHITE))
    return _fin(img)


def bullet():
    img, d = _c(20, 12)
    d.ellipse((2, 2, 17, 9), fill=rgba((70, 70, 80)))
    d.rectangle((10, 2, 17, 9), fill=rgba((70, 70, 80)))
    d.line([(4, 4), (12, 4)], fill=rgba((160, 160, 170)))
    return _fin(img)


def spike_shot():
    img, d = _c(16, 8)
    d.polygon([(1, 4), (13, 1), (14, 4), (13, 6)], fill=rgba((240, 240, 200)))
    return _fin(img)


def bone_shot(f):
    img, d = _c(20, 20)
    d.line([(5, 10), (15, 10)], fill=rgba((236, 230, 210)), width=3)
    for x in (4, 16):
        d.ellipse((x - 3, 6, x + 3, 10), fill=rgba((236, 230, 210)))
        d.ellipse((x - 3, 10, x + 3, 14), fill=rgba((236, 230, 210)))
    return _fin(img).rotate(f * 45)


def ink_shot():
    img, d = _c(16, 16)
    d.ellipse((3, 3, 12, 12), fill=rgba((60, 40, 80)))
    d.point((6, 6), fill=rgba((170, 150, 200)))
    return _fin(img)


def magic_shot(f):
    img = star(f, 16, (240, 120, 250), eyes=False)
    return img


def build_items():
    a = Atlas("items")
    for f in range(6):
        a.add("coin_%d" % f, coin(f), 0.5, 0.5)
    a.add("mushroom", mushroom())
    a.add("flower_0", flower(0))
    a.add("flower_1", flower(1))
    a.add("star_0", star(0), 0.5, 0.0)
    a.add("star_1", star(1), 0.5, 0.0)
    for look in range(3):
        a.add("block_look%d" % look, block(look), 0.5, 0.5)
    a.add("block_used", block("used"), 0.5, 0.5)
    for s in range(3):
        a.add("standblock_%d" % s, stand_block(s), 0.5, 0.5)
    a.add("trampoline_rest", trampoline(False))
    a.add("trampoline_bounce", trampoline(True))
    for k in ("gravity", "horizontal", "vertical", "zigzag"):
        a.add("platform_" + k, platform(k), 0.5, 1.0)
    a.add("checkpoint_off", checkpoint(False))
    a.add("checkpoint_on", checkpoint(True))
    for f in range(3):
        a.add("flag_%d" % f, flag(f), 0.0, 1.0)
    a.add("flag_pole", flag_pole())
    a.add("castle_gate", castle_gate())
    a.add("hidden_enter", marker("enter"))
    a.add("hidden_exit", marker("exit"))
    a.add("water_body", water_body(), 0.5, 0.5)
    return a


def build_effects():
    a = Atlas("effects")
    for f in range(4):
        a.add("splash_%d" % f, splash(f))
        a.add("smoke_%d" % f, smoke(f), 0.5, 0.5)
        a.add("fireball_%d" % f, player_fireball(f), 0.5, 0.5)
        a.add("brick_bit_%d" % f, brick_bit(f), 0.5, 0.5)
        a.add("brick_burst_%d" % f, brick_burst(f), 0.5, 0.5)
    for f in range(3):
        a.add("hit_%d" % f, hit(f), 0.5, 0.5)
    for f in range(5):
        a.add("explosion_%d" % f, explosion(f), 0.5, 0.5)
    a.add("bullet", bullet(), 0.5, 0.5)
    a.add("spike_shot", spike_shot(), 0.5, 0.5)
    a.add("ink_shot", ink_shot(), 0.5, 0.5)
    for f in range(2):
        a.add("bone_shot_%d" % f, bone_shot(f), 0.5, 0.5)
        a.add("magic_shot_%d" % f, magic_shot(f), 0.5, 0.5)
        a.add("enemy_fire_%d" % f, enemy_fire(f), 0.5, 0.5)
    return a


def main():
    build_items().write()
    build_effects().write()


if __name__ == "__main__":
    main()
