"""The 22 playable characters, each small, grown and flower form, all poses.

Frames are named c<NN>_<form>_<pose>, e.g. c07_big_walk_2, and pivot at the
bottom centre (0.5, 0). Forms: small, big, flower.
"""
import math

from PIL import ImageDraw

from art_common import Atlas, add_outline, new, rgba, shade

SKIN = [(255, 214, 170), (238, 184, 136), (196, 136, 92), (140, 92, 60), (255, 228, 200)]

# number: (skin, hair, hat kind, hat colour, shirt, pants, shoes, extra)
LOOKS = [
    (0, (110, 60, 30), "headband", (40, 190, 180), (250, 140, 40), (50, 60, 110), (120, 60, 30), ""),
    (1, (60, 40, 30), "cap", (40, 110, 220), (250, 210, 60), (110, 110, 125), (200, 60, 50), ""),
    (4, (240, 200, 90), "beanie", (240, 100, 160), (150, 80, 200), (60, 60, 90), (240, 240, 240), ""),
    (1, (80, 50, 30), "cowboy", (150, 90, 40), (210, 50, 50), (60, 100, 170), (90, 50, 30), ""),
    (0, (80, 50, 30), "helmet", (190, 196, 210), (50, 90, 200), (110, 110, 130), (80, 80, 90), ""),
    (0, (250, 210, 100), "crown", (250, 200, 40), (140, 50, 170), (240, 240, 240), (160, 40, 60), "cape"),
    (2, (30, 25, 30), "bandana", (220, 40, 50), (60, 160, 80), (90, 70, 60), (60, 40, 30), ""),
    (0, (40, 35, 35), "tophat", (40, 36, 48), (240, 240, 236), (40, 40, 52), (30, 30, 30), "mustache"),
    (1, (120, 80, 40), "hood", (60, 130, 60), (90, 150, 70), (100, 80, 50), (80, 60, 40), ""),
    (3, (25, 25, 30), "headphones", (240, 60, 90), (170, 230, 60), (50, 50, 70), (250, 250, 250), ""),
    (0, (230, 120, 40), "viking", (150, 150, 160), (170, 90, 50), (90, 70, 50), (70, 50, 40), "beard"),
    (4, (200, 200, 210), "wizard", (50, 70, 190), (70, 90, 210), (40, 50, 120), (120, 80, 40), "beard"),
    (1, (90, 60, 40), "chef", (250, 250, 250), (250, 250, 250), (50, 50, 60), (40, 40, 40), "mustache"),
    (2, (20, 20, 25), "ninja", (40, 40, 55), (50, 50, 70), (40, 40, 55), (30, 30, 40), ""),
    (0, (80, 50, 30), "astronaut", (235, 240, 250), (235, 240, 250), (200, 205, 220), (120, 130, 150), ""),
    (4, (250, 150, 200), "catears", (250, 150, 200), (120, 200, 240), (240, 240, 250), (250, 120, 170), ""),
    (-1, (150, 160, 170), "robot", (170, 180, 195), (120, 130, 150), (90, 100, 120), (70, 70, 80), ""),
    (0, (60, 40, 30), "frog", (90, 200, 80), (90, 200, 80), (60, 140, 60), (240, 200, 60), ""),
    (1, (230, 120, 40), "fox", (240, 130, 50), (240, 130, 50), (250, 240, 230), (60, 40, 30), ""),
    (0, (110, 60, 30), "goldhelm", (250, 200, 50), (240, 180, 40), (190, 130, 30), (150, 90, 20), "cape"),
    (4, (230, 245, 255), "icecrown", (140, 220, 250), (170, 220, 250), (90, 140, 200), (230, 245, 255), ""),
    (2, (250, 80, 30), "flame", (255, 160, 40), (40, 30, 40), (120, 30, 30), (250, 90, 30), ""),
]

SMALL = dict(W=24, H=30, foot=29, leg=6, leg_w=3, hip=23, torso_top=16, torso_w=10,
             head_cy=10, head_rx=6, head_ry=6, arm=6, arm_w=3)
BIG = dict(W=24, H=56, foot=55, leg=14, leg_w=4, hip=40, torso_top=22, torso_w=12,
           head_cy=13, head_rx=7, head_ry=8, arm=12, arm_w=4)

# pose: (legs front/back angle in degrees, arms front/back, bob, crouch, facing)
POSES = {
    "idle": ((4, -4), (-8, 8), 0, 0, "side"),
    "walk_0": ((24, -22), (-26, 24), 0, 0, "side"),
    "walk_1": ((8, -6), (-8, 8), -1, 0, "side"),
    "walk_2": ((-22, 24), (24, -26), 0, 0, "side"),
    "walk_3": ((-6, 8), (8, -8), -1, 0, "side"),
    "run_0": ((42, -38), (-50, 60), -1, 0, "side"),
    "run_1": ((10, -4), (-10, 20), -2, 0, "side"),
    "run_2": ((-38, 42), (60, -50), -1, 0, "side"),
    "jump": ((38, -18), (150, -30), -1, 0, "side"),
    "fall": ((16, -20), (120, 160), 0, 0, "side"),
    "crouch": ((55, -40), (30, -10), 0, 1, "side"),
    "die": ((14, -14), (150, -150), 0, 0, "front"),
    "pipe": ((6, -6), (10, -10), 0, 0, "front"),
}


def _limb(d, x0, y0, ang, length, width, col):
    a = math.radians(ang)
    x1 = x0 + math.sin(a) * length
    y1 = y0 + math.cos(a) * length
    d.line([(x0, y0), (x1, y1)], fill=rgba(col), width=width)
    r = width / 2.0
    d.ellipse((x1 - r, y1 - r, x1 + r, y1 + r), fill=rgba(col))
    return x1, y1


def draw_character(num, form, pose):
    skin_i, hair, hat, hatc, shirt, pants, shoes, extra = LOOKS[num]
    skin = SKIN[skin_i] if skin_i >= 0 else (176, 186, 200)
    if form == "flower":
        shirt, pants = (250, 250, 246), shade(LOOKS[num][4], 0.9)
        if hat in ("chef", "astronaut"):
            pants = (230, 70, 60)
    g = SMALL if form == "small" else BIG
    legs, arms, bob, crouch, facing = POSES[pose]
    W, H = g["W"], g["H"]
    img = new(W, H)
    d = ImageDraw.Draw(img)
    cx = 11.5
    drop = 0
    if crouch:
        drop = g["leg"] // 2 + (2 if form != "small" else 1)
    hip_y = g["hip"] + bob + drop
    leg_len = g["leg"] if not crouch else g["leg"] * 0.75
    # back limbs first, darker, then body, then front limbs
    side = facing == "side"
    back_shade = 0.75
    lx_back = cx - (1 if side else 2.5)
    lx_front = cx + (1 if side else 2.5)
    if side:
        ax, ay = _limb(d, cx - 1, g["torso_top"] + 3 + bob + drop, arms[1], g["arm"],
                       g["arm_w"], shade(shirt, back_shade))
        d.ellipse((ax - 1.5, ay - 1.5, ax + 1.5, ay + 1.5), fill=rgba(shade(skin, back_shade)))
    fx, fy = _limb(d, lx_back, hip_y, legs[1], leg_len, g["leg_w"], shade(pants, back_shade))
    _shoe(d, fx, min(fy, g["foot"] - 1), g, shade(shoes, back_shade), side)
    fx, fy = _limb(d, lx_front, hip_y, legs[0], leg_len, g["leg_w"], pants)
    _shoe(d, fx, min(fy, g["foot"] - 1), g, shoes, side)
    # torso
    tw = g["torso_w"]
    t0 = g["torso_top"] + bob + drop
    if extra == "cape":
        cape = (200, 40, 50) if hat != "goldhelm" else (60, 60, 170)
        d.polygon([(cx - tw / 2, t0), (cx - tw / 2 - 3 + (0 if side else 1), hip_y + 3),
                   (cx + (0 if side else tw / 2 + 2), hip_y + 3), (cx, t0)], fill=rgba(cape))
    d.rounded_rectangle((cx - tw / 2, t0, cx + tw / 2, hip_y + 1), radius=3, fill=rgba(shirt))
    d.line([(cx - tw / 2 + 1, t0 + 2), (cx - tw / 2 + 1, hip_y - 1)], fill=rgba(shade(shirt, 1.2)))
    d.rectangle((cx - tw / 2, hip_y - 1, cx + tw / 2, hip_y + 1), fill=rgba(shade(pants, 0.85)))
    if form == "flower":
        d.ellipse((cx - 2, t0 + 3, cx + 2, t0 + 7), fill=rgba((240, 80, 60)))
        d.point((cx, t0 + 5), fill=rgba((255, 230, 80)))
    elif form == "big":
        d.point((cx + 1, t0 + 5), fill=rgba(shade(shirt, 0.7)))
        d.point((cx + 1, t0 + 9), fill=rgba(shade(shirt, 0.7)))
    # head
    hy = g["head_cy"] + bob + drop
    rx, ry = g["head_rx"], g["head_ry"]
    hcx = cx + (1 if side else 0)
    _head(d, hcx, hy, rx, ry, skin, hair, hat, hatc, extra, side, pose == "die", form)
    # front arm over everything
    if side:
        ax, ay = _limb(d, cx + 0.5, t0 + 3, arms[0], g["arm"], g["arm_w"], shade(shirt, 0.95))
        d.ellipse((ax - 1.6, ay - 1.6, ax + 1.6, ay + 1.6), fill=rgba(skin))
    else:
        for sgn, ang in ((-1, arms[0]), (1, arms[1])):
            ax, ay = _limb(d, cx + sgn * (tw / 2 - 0.5), t0 + 3, sgn * abs(ang),
                           g["arm"], g["arm_w"], shirt)
            d.ellipse((ax - 1.6, ay - 1.6, ax + 1.6, ay + 1.6), fill=rgba(skin))
    # keep a transparent one pixel frame for the outline
    d.rectangle((0, 0, W - 1, H - 1), outline=(0, 0, 0, 0))
    return add_outline(img)


def _shoe(d, x, y, g, col, side):
    w = 3 if g is SMALL else 4
    if side:
        d.rounded_rectangle((x - 1.5, y - 1.5, x + w, y + 1), radius=1, fill=rgba(col))
    else:
        d.rounded_rectangle((x - w / 2 - 0.5, y - 1.5, x + w / 2 + 0.5, y + 1), radius=1, fill=rgba(col))


def _head(d, cx, cy, rx, ry, skin, hair, hat, hatc, extra, side, dead, form):
    hatc = rgba(hatc)
    box = (cx - rx, cy - ry, cx + rx, cy + ry)
    # hair behind the head
    if hat not in ("astronaut", "robot", "ninja", "frog", "hood"):
        d.ellipse((cx - rx - (1 if side else 0.5), cy - ry - 1, cx + rx - (2 if side else -0.5), cy + ry - 2),
                  fill=rgba(hair))
    if hat == "flame":
        for i, dx in enumerate((-5, -2, 1, 4)):
            d.polygon([(cx + dx - 2, cy - ry + 2), (cx + dx + 2, cy - ry + 2),
                       (cx + dx - 1 + i % 2, cy - ry - 5 - (i % 2) * 2)], fill=rgba((255, 120 + i * 30, 40)))
    d.ellipse(box, fill=rgba(skin))
    if hat == "robot":
        d.rectangle((cx - rx, cy - ry + 1, cx + rx, cy + ry), fill=rgba(skin))
        d.line([(cx, cy - ry), (cx, cy - ry - 4)], fill=rgba((120, 120, 130)))
        d.ellipse((cx - 1.5, cy - ry - 6, cx + 1.5, cy - ry - 3), fill=rgba((240, 60, 60)))
    # face
    ex = cx + (rx * 0.45 if side else 0)
    ey = cy - 0.5
    eye_h = 3 if ry >= 7 else 2
    if dead:
        for sx in (-2.5, 2.5):
            d.line([(cx + sx - 1, ey - 1), (cx + sx + 1, ey + 1)], fill=rgba((30, 20, 30)))
            d.line([(cx + sx - 1, ey + 1), (cx + sx + 1, ey - 1)], fill=rgba((30, 20, 30)))
        d.ellipse((cx - 1.5, cy + ry * 0.4, cx + 1.5, cy + ry * 0.4 + 2), fill=rgba((120, 30, 40)))
    elif side:
        d.rectangle((ex, ey - eye_h + 1, ex + 1, ey + 1), fill=rgba((255, 255, 255)))
        d.rectangle((ex + 1, ey - eye_h + 2, ex + 2, ey + 1), fill=rgba((30, 20, 40)))
        d.point((cx + rx, cy + 1), fill=rgba(shade(skin, 0.8)))
        d.line([(ex - 1, cy + ry * 0.5), (ex + 1, cy + ry * 0.5)], fill=rgba(shade(skin, 0.6)))
    else:
        for sx in (-2.5, 1.5):
            d.rectangle((cx + sx, ey - eye_h + 1, cx + sx + 1, ey + 1), fill=rgba((30, 20, 40)))
        d.line([(cx - 1, cy + ry * 0.5), (cx + 1, cy + ry * 0.5)], fill=rgba(shade(skin, 0.6)))
    if extra == "mustache":
        d.rectangle((ex - 2 if side else cx - 2, cy + ry * 0.3, ex + 2 if side else cx + 2, cy + ry * 0.3 + 1),
                    fill=rgba(hair))
    if extra == "beard":
        d.pieslice((cx - rx, cy - 2, cx + rx, cy + ry + 3), 0, 180, fill=rgba(hair))
    _hat(d, cx, cy, rx, ry, hat, hatc, side)


def _hat(d, cx, cy, rx, ry, hat, c, side):
    top = cy - ry
    br = 1 if side else 0  # brims stick out in front when seen from the side
    dk = rgba(shade(c, 0.75))
    if hat == "headband":
        d.rectangle((cx - rx, top + 2, cx + rx, top + 4), fill=c)
        if side:
            d.polygon([(cx - rx, top + 3), (cx - rx - 4, top + 6), (cx - rx - 3, top + 2)], fill=c)
    elif hat == "cap":
        d.pieslice((cx - rx, top - 1, cx + rx, top + ry + 2), 180, 360, fill=c)
        d.rectangle((cx, top + ry // 2, cx + rx + 3 * br, top + ry // 2 + 1), fill=dk)
    elif hat == "beanie":
        d.pieslice((cx - rx - 0.5, top - 2, cx + rx + 0.5, top + ry + 3), 180, 360, fill=c)
        d.rectangle((cx - rx - 0.5, top + ry // 2, cx + rx + 0.5, top + ry // 2 + 2), fill=dk)
        d.ellipse((cx - 2, top - 4, cx + 2, top), fill=rgba((250, 250, 250)))
    elif hat == "cowboy":
        d.rectangle((cx - rx - 3, top + 2, cx + rx + 3, top + 3), fill=c)
        d.rounded_rectangle((cx - rx + 2, top - 4, cx + rx - 2, top + 3), radius=2, fill=c)
        d.line([(cx - rx + 2, top + 1), (cx + rx - 2, top + 1)], fill=dk)
    elif hat in ("helmet", "goldhelm", "viking"):
        d.pieslice((cx - rx - 1, top - 1, cx + rx + 1, top + 2 * ry), 180, 360, fill=c)
        d.rectangle((cx - rx - 1, top + ry - 1, cx + rx + 1, top + ry), fill=dk)
        d.line([(cx - rx + 2, top + 2), (cx - 1, top)], fill=rgba(shade(c, 1.3)))
        if hat == "viking":
            for sgn in (-1, 1):
                x0 = cx + sgn * (rx + 1)
                d.polygon([(x0, top + ry - 3), (x0 + sgn * 3, top - 2), (x0 + sgn * 1, top + ry - 1)],
                          fill=rgba((245, 240, 220)))
        if hat == "goldhelm":
            d.polygon([(cx - 1, top - 1), (cx + 1, top - 1), (cx, top - 5)], fill=rgba((220, 40, 50)))
    elif hat in ("crown", "icecrown"):
        pts = [(cx - rx + 1, top + 2), (cx - rx + 1, top - 3), (cx - rx / 2, top), (cx, top - 4),
               (cx + rx / 2, top), (cx + rx - 1, top - 3), (cx + rx - 1, top + 2)]
        d.polygon(pts, fill=c)
        d.point((cx, top), fill=rgba((220, 40, 80) if hat == "crown" else (255, 255, 255)))
    elif hat == "bandana":
        d.pieslice((cx - rx, top - 1, cx + rx, top + ry + 2), 180, 360, fill=c)
        if side:
            d.polygon([(cx - rx, top + 2), (cx - rx - 4, top + 5), (cx - rx - 2, top + 1)], fill=c)
        d.point((cx - 1, top + 1), fill=rgba((255, 255, 255)))
        d.point((cx + 2, top + 2), fill=rgba((255, 255, 255)))
    elif hat == "tophat":
        d.rectangle((cx - rx - 1, top + 1, cx + rx + 1, top + 2), fill=c)
        d.rectangle((cx - rx + 2, top - 6, cx + rx - 2, top + 1), fill=c)
        d.rectangle((cx - rx + 2, top - 1, cx + rx - 2, top), fill=rgba((200, 40, 50)))
    elif hat in ("hood", "frog", "fox", "ninja"):
        d.chord((cx - rx - 1, top - 1, cx + rx + 1, cy + ry + 1), 140, 400, fill=c)
        face = (cx - rx + 2 + (2 if side else 0), cy - ry + 3, cx + rx - 1 + (1 if side else -1), cy + ry - 1)
        if hat == "ninja":
            d.rectangle((face[0], cy - 2, face[2], cy + 1), fill=(0, 0, 0, 0))
        if hat == "frog":
            for sx in ((-3, 2) if not side else (0, 4)):
                d.ellipse((cx + sx - 2, top - 3, cx + sx + 2, top + 1), fill=c)
                d.point((cx + sx, top - 1), fill=rgba((20, 20, 20)))
        if hat == "fox":
            for sx in ((-5, 3) if not side else (-4, 2)):
                d.polygon([(cx + sx, top + 2), (cx + sx + 3, top + 2), (cx + sx + 1, top - 4)], fill=c)
    elif hat == "headphones":
        d.arc((cx - rx - 1, top - 1, cx + rx + 1, cy + ry), 180, 360, fill=c, width=2)
        d.rounded_rectangle((cx - 2 if side else cx - rx - 2, cy - 2, cx + 1 if side else cx - rx + 1, cy + 2),
                            radius=1, fill=c)
    elif hat == "wizard":
        d.rectangle((cx - rx - 2, top + 1, cx + rx + 2, top + 2), fill=c)
        d.polygon([(cx - rx + 1, top + 1), (cx + rx - 1, top + 1), (cx - 2 - 2 * br, top - 9)], fill=c)
        d.point((cx - 1, top - 3), fill=rgba((255, 230, 90)))
    elif hat == "chef":
        d.rectangle((cx - rx + 1, top - 1, cx + rx - 1, top + 2), fill=c)
        for sx in (-3, 0, 3):
            d.ellipse((cx + sx - 3, top - 7, cx + sx + 3, top - 1), fill=c)
    elif hat == "astronaut":
        d.ellipse((cx - rx - 1.5, cy - ry - 1.5, cx + rx + 1.5, cy + ry + 1.5), outline=c, width=2)
        d.arc((cx - rx + 1, cy - ry + 1, cx + rx - 1, cy + ry - 1), 200, 250, fill=rgba((255, 255, 255)))
    elif hat == "catears":
        for sx in ((-5, 2) if not side else (-4, 1)):
            d.polygon([(cx + sx, top + 2), (cx + sx + 4, top + 2), (cx + sx + 2, top - 3)], fill=c)
            d.point((cx + sx + 2, top), fill=rgba((255, 220, 235)))


def build(atlas=None):
    atlas = atlas or Atlas("player")
    for num in range(len(LOOKS)):
        for form in ("small", "big", "flower"):
            for pose in sorted(POSES):
                atlas.add("c%02d_%s_%s" % (num, form, pose), draw_character(num, form, pose))
    return atlas


def main():
    build().write()


if __name__ == "__main__":
    main()
