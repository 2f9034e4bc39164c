"""Enemies and hazards: one drawing function per kind, a few frames each.

Frames are named <kind>_<pose>[_<n>], e.g. snail_walk_1, skeleton3_attack.
Every enemy faces left (the way it first walks); the engine mirrors it.
A "<kind>_die" frame shows the kind dead. The kinds that walk, hop or stand on the ground
are drawn the right way up, knocked out and squashed flat: a stomp or a shot leaves that
body sinking where it stood, and a death that turns the body over (the star, a shell, a
block bumped from below) shows it head down as it drops out of the level. The kinds that
fly or swim never turn over, so theirs is drawn upside down, as they sink away.
"""
import math

from PIL import Image, ImageDraw

from art_common import Atlas, add_outline, new, rgba, shade

WHITE = (255, 255, 255)
INK = (30, 20, 34)


# While a knocked-out frame is drawn: eyes become crosses and the body is squashed flat.
_KNOCKED_OUT = [False]
_SQUASH = 0.6  # the knocked-out body's height, of the standing one


def _eye(d, x, y, r=2, look=-1):
    if _KNOCKED_OUT[0]:
        d.ellipse((x - r, y - r - 1, x + r, y + r), fill=rgba(WHITE))
        d.line([(x - r + 1, y - r), (x + r - 1, y + r - 1)], fill=rgba(INK))
        d.line([(x - r + 1, y + r - 1), (x + r - 1, y - r)], fill=rgba(INK))
        return
    d.ellipse((x - r, y - r - 1, x + r, y + r), fill=rgba(WHITE))
    d.rectangle((x + look - 0.5, y - r + 1, x + look + 0.5, y + r - 1), fill=rgba(INK))


def _fin(img):
    if _KNOCKED_OUT[0]:
        img = _squashed(img)
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, img.width - 1, img.height - 1), outline=(0, 0, 0, 0))
    return add_outline(img)


def _canvas(w=32, h=32):
    img = new(w, h)
    return img, ImageDraw.Draw(img)


def worm(f):
    img, d = _canvas()
    col, dk = (236, 150, 180), (190, 96, 130)
    for i in range(5):
        x = 8 + i * 4.5
        y = 24 - (2 if (i + f) % 2 else 0) - (4 if i == 0 else 0)
        d.ellipse((x - 5, y - 5, x + 5, y + 5), fill=rgba(col if i % 2 == 0 else shade(col, 0.92)))
        d.line([(x - 1, y - 4), (x - 1, y + 4)], fill=rgba(dk))
    _eye(d, 7, 18, 2)
    d.line([(4, 24), (7, 25)], fill=rgba(INK))
    d.line([(6, 13), (4, 9)], fill=rgba(dk))
    return _fin(img)


def snail(f):
    img, d = _canvas()
    body = (250, 214, 120)
    d.rounded_rectangle((2, 22 - f, 29, 29), radius=4, fill=rgba(body))
    d.line([(5, 22 - f), (3, 13)], fill=rgba(body), width=2)
    d.line([(9, 22 - f), (9, 14)], fill=rgba(body), width=2)
    _eye(d, 3, 13, 2)
    _eye(d, 9, 14, 2)
    _shell_on(d, 18, 17, 0)
    return _fin(img)


def _shell_on(d, cx, cy, spin):
    shell, dk = (120, 180, 240), (60, 110, 190)
    d.ellipse((cx - 11, cy - 11, cx + 11, cy + 11), fill=rgba(shell))
    a0 = spin * math.pi / 2
    pts = [(cx + math.cos(a0 + t / 3.0) * (9 - t * 0.5), cy + math.sin(a0 + t / 3.0) * (9 - t * 0.5))
           for t in range(18)]
    d.line(pts, fill=rgba(dk), width=2)
    d.arc((cx - 9, cy - 9, cx + 9, cy + 9), 200, 260, fill=rgba(shade(shell, 1.4)), width=2)


def snail_shell(spin):
    img, d = _canvas()
    _shell_on(d, 16, 19, spin)
    return _fin(img)


def frog(pose):
    img, d = _canvas()
    g = (90, 200, 90)
    if pose == "jump":
        d.ellipse((6, 6, 26, 24), fill=rgba(g))
        d.line([(10, 22), (4, 30)], fill=rgba(shade(g, 0.8)), width=4)
        d.line([(22, 22), (28, 30)], fill=rgba(shade(g, 0.8)), width=4)
    else:
        d.ellipse((4, 16, 28, 30), fill=rgba(g))
        d.ellipse((2, 24, 12, 31), fill=rgba(shade(g, 0.8)))
        d.ellipse((20, 24, 30, 31), fill=rgba(shade(g, 0.8)))
    top = 6 if pose == "jump" else 16
    d.ellipse((8, top + 6, 24, top + 13), fill=rgba((230, 245, 190)))
    for x in (10, 21):
        d.ellipse((x - 4, top - 4, x + 4, top + 4), fill=rgba(g))
        _eye(d, x, top, 2)
    d.arc((10, top + 2, 22, top + 8), 20, 160, fill=rgba(INK))
    return _fin(img)


def _bird_body(d, col, belly, f, vertical=False):
    d.ellipse((6, 10, 26, 26), fill=rgba(col))
    d.ellipse((10, 17, 24, 26), fill=rgba(belly))
    d.polygon([(7, 16), (1, 19), (7, 21)], fill=rgba((250, 180, 40)))
    _eye(d, 11, 15, 2)
    wing = [(14, 16), (28, 4), (24, 16)] if f == 0 else [(14, 17), (30, 28), (24, 18)]
    d.polygon(wing, fill=rgba(shade(col, 0.8)))
    d.polygon([(25, 18), (31, 15), (31, 22)], fill=rgba(shade(col, 0.85)))


def bird(f):
    img, d = _canvas()
    _bird_body(d, (230, 70, 60), (250, 220, 180), f)
    return _fin(img)


def vbird(f):
    img, d = _canvas()
    _bird_body(d, (140, 90, 210), (230, 210, 250), f)
    d.polygon([(14, 10), (16, 4), (18, 10)], fill=rgba((250, 200, 60)))
    return _fin(img)


def cactus(pose):
    img, d = _canvas()
    g = (70, 170, 80)
    d.rounded_rectangle((9, 4, 23, 31), radius=7, fill=rgba(g))
    arm_y = 8 if pose == "attack" else 14
    d.rounded_rectangle((2, arm_y, 8, arm_y + 10), radius=3, fill=rgba(g))
    d.rounded_rectangle((24, 12, 30, 22), radius=3, fill=rgba(g))
    for x, y in ((12, 8), (20, 12), (13, 24), (19, 27), (5, arm_y + 2), (27, 15)):
        d.point((x, y), fill=rgba((250, 250, 210)))
    _eye(d, 13, 14, 2)
    _eye(d, 19, 14, 2)
    if pose == "attack":
        d.ellipse((13, 18, 19, 24), fill=rgba(INK))
    else:
        d.line([(13, 21), (19, 21)], fill=rgba(INK))
    d.ellipse((13, 1, 19, 6), fill=rgba((250, 100, 150)))
    return _fin(img)


def crab(f):
    img, d = _canvas()
    r = (240, 90, 60)
    for i in range(3):
        x = 8 + i * 4
        d.line([(x, 22), (x - 4, 29 - (f if i % 2 else 1 - f) * 2)], fill=rgba(shade(r, 0.8)), width=2)
        d.line([(32 - x, 22), (36 - x, 29 - (1 - f if i % 2 else f) * 2)], fill=rgba(shade(r, 0.8)), width=2)
    d.ellipse((5, 13, 27, 27), fill=rgba(r))
    for x, up in ((4, f), (28, 1 - f)):
        d.ellipse((x - 4, 5 + up * 2, x + 4, 13 + up * 2), fill=rgba(r))
        d.polygon([(x - 1, 5 + up * 2), (x + 1, 5 + up * 2), (x, 9 + up * 2)], fill=(0, 0, 0, 0))
    for x in (12, 20):
        d.line([(x, 14), (x, 9)], fill=rgba(r), width=2)
        _eye(d, x, 9, 2)
    d.arc((12, 17, 20, 23), 20, 160, fill=rgba(INK))
    return _fin(img)


def octopus(f):
    img, d = _canvas()
    c = (200, 90, 200)
    for i in range(5):
        x = 6 + i * 5
        sway = (1 if (i + f) % 2 else -1) * 2
        d.line([(x, 18), (x + sway, 25), (x - sway, 30)], fill=rgba(shade(c, 0.85)), width=3)
    d.ellipse((5, 2, 27, 22), fill=rgba(c))
    d.ellipse((9, 5, 14, 9), fill=rgba(shade(c, 1.35)))
    _eye(d, 12, 13, 3)
    _eye(d, 20, 13, 3)
    d.ellipse((14, 17, 18, 20), fill=rgba(INK))
    return _fin(img)


SKELETONS = {
    1: ((236, 230, 210), None, (150, 110, 70)),        # bone white, club
    2: ((200, 220, 236), (80, 120, 200), (180, 190, 210)),  # blue helmet, sword
    3: ((220, 200, 160), (170, 60, 60), (230, 200, 80)),    # red hood, spear
    4: ((180, 170, 200), (60, 60, 80), (160, 90, 220)),     # dark knight, magic staff
}


def skeleton(kind, pose):
    bone, helm, weapon = SKELETONS[kind]
    img, d = _canvas(32, 40)
    f = 1 if pose == "walk_1" else 0
    dk = shade(bone, 0.7)
    # legs
    d.line([(14, 28), (11 + f * 3, 38)], fill=rgba(bone), width=2)
    d.line([(18, 28), (21 - f * 3, 38)], fill=rgba(bone), width=2)
    # ribs
    d.rectangle((15, 16, 17, 29), fill=rgba(bone))
    for y in (18, 21, 24):
        d.line([(11, y), (21, y)], fill=rgba(bone))
    d.rectangle((11, 27, 21, 29), fill=rgba(dk))
    # skull
    d.ellipse((8, 2, 24, 16), fill=rgba(bone))
    d.rectangle((11, 12, 20, 17), fill=rgba(bone))
    d.ellipse((10, 7, 14, 11), fill=rgba(INK))
    d.ellipse((17, 7, 21, 11), fill=rgba(INK))
    d.point((11, 8), fill=rgba((255, 80, 60)))
    for x in (12, 14, 16, 18):
        d.line([(x, 14), (x, 16)], fill=rgba(dk))
    if helm:
        d.pieslice((7, 0, 25, 14), 180, 360, fill=rgba(helm))
        if kind == 2:
            d.polygon([(15, 0), (17, 0), (16, -4 + 4)], fill=rgba(shade(helm, 1.3)))
    # arm and weapon
    ang = -60 if pose == "attack" else -10 + f * 10
    a = math.radians(ang)
    hx, hy = 12 + math.sin(a) * 9, 18 + math.cos(a) * 9
    d.line([(13, 18), (hx, hy)], fill=rgba(bone), width=2)
    wl = 12
    wx, wy = hx - math.cos(a) * 2 - wl * math.sin(math.radians(ang + 90)) * 0.2, hy - wl
    if pose == "attack":
        wx, wy = hx - wl, hy - 4
    width = {1: 4, 2: 2, 3: 2, 4: 2}[kind]
    d.line([(hx, hy), (wx, wy)], fill=rgba(weapon), width=width)
    if kind == 3:
        d.polygon([(wx - 2, wy + 1), (wx + 2, wy + 1), (wx, wy - 4)] if pose != "attack"
                  else [(wx + 1, wy - 2), (wx + 1, wy + 2), (wx - 4, wy)], fill=rgba((220, 220, 230)))
    if kind == 4:
        d.ellipse((wx - 3, wy - 3, wx + 3, wy + 3), fill=rgba((250, 120, 250)))
    d.line([(19, 18), (22, 26 - f)], fill=rgba(bone), width=2)
    return _fin(img)


def chain(part):
    if part == "link":
        img, d = _canvas(12, 16)
        d.ellipse((2, 1, 9, 14), outline=rgba((160, 160, 175)), width=2)
        return _fin(img)
    if part == "anchor":
        img, d = _canvas(20, 20)
        d.ellipse((2, 2, 17, 17), fill=rgba((110, 110, 125)))
        d.ellipse((7, 7, 12, 12), fill=rgba((60, 60, 70)))
        return _fin(img)
    img, d = _canvas(40, 40)
    m = (120, 120, 136)
    for i in range(8):
        a = i * math.pi / 4
        d.polygon([(20 + math.cos(a - 0.3) * 12, 20 + math.sin(a - 0.3) * 12),
                   (20 + math.cos(a) * 19, 20 + math.sin(a) * 19),
                   (20 + math.cos(a + 0.3) * 12, 20 + math.sin(a + 0.3) * 12)], fill=rgba((200, 200, 210)))
    d.ellipse((6, 6, 34, 34), fill=rgba(m))
    d.ellipse((11, 10, 19, 17), fill=rgba(shade(m, 1.5)))
    return _fin(img)


def saw(f):
    img, d = _canvas(48, 48)
    c = 24
    teeth = 12
    pts = []
    for i in range(teeth * 2):
        a = i * math.pi / teeth + f * math.pi / (teeth * 2)
        r = 22 if i % 2 == 0 else 16
        pts.append((c + math.cos(a) * r, c + math.sin(a) * r))
    d.polygon(pts, fill=rgba((205, 210, 222)))
    d.ellipse((c - 14, c - 14, c + 14, c + 14), fill=rgba((170, 176, 190)))
    d.arc((c - 11, c - 11, c + 11, c + 11), 200 + f * 30, 260 + f * 30, fill=rgba(WHITE), width=2)
    d.ellipse((c - 4, c - 4, c + 4, c + 4), fill=rgba((90, 90, 100)))
    return _fin(img)


def fireball(f):
    img, d = _canvas(28, 28)
    c = 14
    for i, (col, r) in enumerate((((230, 60, 20), 12), ((255, 150, 30), 9), ((255, 230, 120), 5))):
        pts = []
        for k in range(10):
            a = k * math.pi / 5 + f * 0.3
            rr = r + (2 if (k + f) % 2 else 0) * (1 if i == 0 else 0.5)
            pts.append((c + math.cos(a) * rr, c + math.sin(a) * rr))
        d.polygon(pts, fill=rgba(col))
    _eye(d, 11, 13, 2)
    _eye(d, 17, 13, 2)
    return _fin(img)


def spider(pose):
    img, d = _canvas()
    f = 1 if pose == "walk_1" else 0
    body = (70, 60, 90)
    for i in range(4):
        y = 14 + i * 3
        lift = (f + i) % 2 * 2
        d.line([(12, y), (5, y - 4 + lift), (2, y + 6)], fill=rgba(shade(body, 1.2)), width=2)
        d.line([(20, y), (27, y - 4 + lift), (30, y + 6)], fill=rgba(shade(body, 1.2)), width=2)
    d.ellipse((8, 8, 24, 26), fill=rgba(body))
    d.ellipse((11, 10, 16, 14), fill=rgba(shade(body, 1.6)))
    for x in (12, 15, 18, 21):
        d.ellipse((x - 1.5, 17, x + 1.5, 20), fill=rgba((250, 60, 60)))
    d.polygon([(13, 24), (15, 28), (16, 24)], fill=rgba(WHITE))
    d.polygon([(17, 24), (18, 28), (20, 24)], fill=rgba(WHITE))
    return _fin(img)


def spider_thread():
    img = new(4, 32)
    ImageDraw.Draw(img).line([(1, 0), (1, 31)], fill=rgba((230, 230, 240, 220)))
    return img


def turtle(pose):
    img, d = _canvas()
    f = 1 if pose == "walk_1" else 0
    skin, shell = (150, 210, 90), (60, 150, 70)
    if pose != "shell":
        d.ellipse((2, 12, 13, 23), fill=rgba(skin))
        _eye(d, 6, 16, 2)
        d.rectangle((8 + f * 2, 24, 12 + f * 2, 30), fill=rgba(skin))
        d.rectangle((20 - f * 2, 24, 24 - f * 2, 30), fill=rgba(skin))
    d.chord((7, 10, 30, 36), 180, 360, fill=rgba(shell))
    d.rectangle((7, 22, 30, 25), fill=rgba((240, 220, 150)))
    for x in (13, 19, 25):
        d.line([(x, 13), (x - 2, 21)], fill=rgba(shade(shell, 0.7)))
    d.arc((9, 12, 22, 30), 200, 250, fill=rgba(shade(shell, 1.5)), width=2)
    return _fin(img)


def ffish(f):
    img, d = _canvas()
    c = (60, 140, 230)
    d.ellipse((4, 10, 26, 26), fill=rgba(c))
    d.ellipse((7, 18, 22, 26), fill=rgba((220, 240, 255)))
    d.polygon([(24, 18), (31, 10 + f * 3), (31, 26 - f * 3)], fill=rgba(shade(c, 0.8)))
    wing = [(13, 16), (22, 2 + f * 6), (24, 14)]
    d.polygon(wing, fill=rgba((160, 210, 255)))
    _eye(d, 9, 15, 3)
    d.line([(4, 20), (7, 20)], fill=rgba(INK))
    return _fin(img)


def hedgehog(f):
    img, d = _canvas()
    c, sp = (200, 150, 100), (110, 80, 60)
    for i in range(7):
        a = math.pi + i * math.pi / 6
        x, y = 17 + math.cos(a) * 13, 22 + math.sin(a) * 12
        d.polygon([(17 + math.cos(a - 0.25) * 8, 22 + math.sin(a - 0.25) * 8), (x, y),
                   (17 + math.cos(a + 0.25) * 8, 22 + math.sin(a + 0.25) * 8)], fill=rgba(sp))
    d.ellipse((8, 12, 28, 30), fill=rgba(sp))
    d.ellipse((3, 18, 15, 29), fill=rgba(c))
    d.ellipse((2, 21, 5, 24), fill=rgba(INK))
    _eye(d, 8, 21, 2)
    d.rectangle((9 + f * 3, 28, 12 + f * 3, 31), fill=rgba(c))
    d.rectangle((20 - f * 3, 28, 23 - f * 3, 31), fill=rgba(c))
    return _fin(img)


def sea_fish(f):
    img, d = _canvas(36, 28)
    c = (250, 170, 50)
    d.ellipse((3, 5, 27, 24), fill=rgba(c))
    for x in (12, 18):
        d.line([(x, 6), (x, 23)], fill=rgba(WHITE), width=2)
    d.polygon([(25, 14), (34, 6 + f * 3), (34, 23 - f * 3)], fill=rgba(shade(c, 0.8)))
    d.polygon([(12, 6), (18, 1), (21, 7)], fill=rgba(shade(c, 0.85)))
    _eye(d, 8, 12, 3)
    d.arc((3, 15, 9, 20), 270, 90, fill=rgba(INK))
    return _fin(img)


def _squashed(img):
    """The body pressed flat onto the bottom of its frame (the feet stay on the pivot)."""
    box = img.getbbox()
    if not box:
        return img
    body = img.crop(box)
    h = max(1, round(body.height * _SQUASH))
    w = min(img.width, round(body.width * 1.1))
    flat = body.resize((w, h), Image.NEAREST)
    out = new(img.width, img.height)
    out.paste(flat, ((img.width - w) // 2, box[3] - h))
    return out


def _knocked_out(draw, *args):
    _KNOCKED_OUT[0] = True
    try:
        return draw(*args)
    finally:
        _KNOCKED_OUT[0] = False


def _die(img):
    return img.transpose(Image.FLIP_TOP_BOTTOM)


def build():
    a = Atlas("enemies")
    for f in (0, 1):
        a.add("worm_walk_%d" % f, worm(f))
        a.add("snail_walk_%d" % f, snail(f))
        a.add("vbird_fly_%d" % f, vbird(f), 0.5, 0.5)
        a.add("crab_walk_%d" % f, crab(f))
        a.add("octopus_idle_%d" % f, octopus(f))
        a.add("bird_fly_%d" % f, bird(f), 0.5, 0.5)
        a.add("saw_%d" % f, saw(f), 0.5, 0.5)
        a.add("fireball_%d" % f, fireball(f), 0.5, 0.5)
        a.add("spider_walk_%d" % f, spider("walk_%d" % f), 0.5, 0.5)
        a.add("turtle_walk_%d" % f, turtle("walk_%d" % f))
        a.add("ffish_fly_%d" % f, ffish(f), 0.5, 0.5)
        a.add("hedgehog_walk_%d" % f, hedgehog(f))
        a.add("sea_fish_swim_%d" % f, sea_fish(f), 0.5, 0.5)
    for s in range(4):
        a.add("snail_shell_%d" % s, snail_shell(s), 0.5, 0.0)
    a.add("snail_shell", snail_shell(0))
    a.add("frog_idle", frog("idle"))
    a.add("frog_jump", frog("jump"))
    a.add("cactus_idle", cactus("idle"))
    a.add("cactus_attack", cactus("attack"))
    a.add("spider_idle", spider("idle"), 0.5, 0.5)
    a.add("spider_thread", spider_thread(), 0.5, 1.0)
    a.add("turtle_shell", turtle("shell"))
    a.add("chain_link", chain("link"), 0.5, 0.5)
    a.add("chain_ball", chain("ball"), 0.5, 0.5)
    a.add("chain_anchor", chain("anchor"), 0.5, 0.5)
    for k in sorted(SKELETONS):
        for pose in ("walk_0", "walk_1", "attack"):
            a.add("skeleton%d_%s" % (k, pose), skeleton(k, pose))
        a.add("skeleton%d_die" % k, _knocked_out(skeleton, k, "walk_0"))
    grounded = {"worm": (worm, 0), "frog": (frog, "idle"), "cactus": (cactus, "idle"),
                "crab": (crab, 0), "hedgehog": (hedgehog, 0)}
    for k in sorted(grounded):
        a.add(k + "_die", _knocked_out(*grounded[k]), 0.5, 0.0)
    dies = {"snail": snail_shell(0), "vbird": vbird(0), "octopus": octopus(0), "bird": bird(0),
            "spider": spider("idle"), "turtle": turtle("shell"), "ffish": ffish(0),
            "sea_fish": sea_fish(0), "fireball": fireball(0)}
    for k in sorted(dies):
        a.add(k + "_die", _die(dies[k]), 0.5, 0.0)
    return a


def main():
    build().write()


if __name__ == "__main__":
    main()
