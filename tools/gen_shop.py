"""Shop atlas at 1280x720 screen scale: the character card, the shop's pills and plates,
the title ribbon, and the stamina and video icons.

Frame names: card, card_shine, pill_<colour> (orange, green, grey), plate_wide,
plate_counter, ribbon, icon_stamina, icon_video. Nothing carries text: the
scene writes prices, values and captions with the shipped font.
"""
from PIL import ImageDraw

from art_common import OUTLINE, Atlas, mix, new, rgba, shade, vgradient

WHITE = (255, 255, 255)
INK = OUTLINE
CREAM = ((255, 246, 226), (244, 222, 188))


def _gradient_rrect(img, box, r, top, bottom, bands=6):
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    body = vgradient(w, h, [(0, top), (1, bottom)], bands=bands)
    mask = new(w, h)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, w - 1, h - 1), radius=r, fill=(255, 255, 255, 255))
    img.paste(body, (x0, y0), mask)


def card():
    """A character card: cream frame, the name and the price pill on its top strip, a
    night-blue window in the middle the character stands in on a little grass mound, and
    the equip pill under it (the scene lays the card out to these rows)."""
    W, H = 148, 164
    top, bottom = 62, 126  # the window's rows, between the price pill and the equip pill
    img = new(W, H)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 2, W - 1, H - 1), radius=18, fill=rgba(INK))
    _gradient_rrect(img, (4, 4, W - 4, H - 6), 15, *CREAM)
    d.rounded_rectangle((10, top, W - 11, bottom), radius=12, fill=rgba(INK))
    _gradient_rrect(img, (13, top + 3, W - 13, bottom - 2), 10, (92, 148, 252), (170, 210, 255), bands=8)
    d.ellipse((30, bottom - 16, W - 31, bottom + 8), fill=rgba((60, 150, 80)))
    d.rectangle((13, bottom - 4, W - 14, bottom - 2), fill=rgba((60, 150, 80)))
    d.ellipse((36, bottom - 14, W - 37, bottom - 4), fill=rgba((110, 200, 110)))
    shine = new(W, H)
    ImageDraw.Draw(shine).rounded_rectangle((14, top + 4, W - 15, top + 16), radius=6, fill=(255, 255, 255, 60))
    img.alpha_composite(shine)
    return img


def card_shine():
    """The gold frame laid over the equipped character's card."""
    W, H = 156, 172
    img = new(W, H)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, W - 1, H - 1), radius=22, outline=rgba(INK), width=3)
    d.rounded_rectangle((3, 3, W - 4, H - 4), radius=19, outline=rgba((255, 206, 60)), width=5)
    d.rounded_rectangle((8, 8, W - 9, H - 9), radius=15, outline=rgba((255, 240, 170)), width=2)
    return img


def pill(col, w=132, h=34):
    img = new(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 1, w - 1, h - 1), radius=h // 2, fill=rgba(INK))
    d.rounded_rectangle((3, 3, w - 4, h - 3), radius=h // 2 - 3, fill=rgba(shade(col, 0.72)))
    d.rounded_rectangle((3, 2, w - 4, h - 7), radius=h // 2 - 4, fill=rgba(col))
    d.rounded_rectangle((12, 5, w - 13, h // 2 - 1), radius=6, fill=rgba(mix(col, WHITE, 0.3)))
    return img


def plate(w, h, alpha=200):
    img = new(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, w - 1, h - 1), radius=min(22, h // 2), fill=(18, 14, 30, alpha))
    d.rounded_rectangle((3, 3, w - 4, h - 4), radius=min(19, h // 2 - 3), outline=(255, 255, 255, 60), width=2)
    return img


def ribbon():
    W, H = 440, 88
    img = new(W, H)
    d = ImageDraw.Draw(img)
    head = (150, 90, 210)
    for side in (0, 1):  # folded ends behind the band
        x = 0 if side == 0 else W - 70
        pts = [(x, 26), (x + 70, 26), (x + 70, 80), (x, 80), (x + 22, 53)] if side == 0 else \
              [(x, 26), (x + 70, 26), (x + 48, 53), (x + 70, 80), (x, 80)]
        d.polygon(pts, fill=rgba(INK))
        inner = [(px + (3 if px == x + 70 * (1 - side) else -3 if side else 3), py) for px, py in pts]
        d.polygon(inner, fill=rgba(shade(head, 0.6)))
    d.rounded_rectangle((36, 4, W - 37, H - 12), radius=24, fill=rgba(INK))
    d.rounded_rectangle((41, 9, W - 42, H - 16), radius=20, fill=rgba(shade(head, 0.75)))
    d.rounded_rectangle((41, 8, W - 42, H - 24), radius=20, fill=rgba(head))
    d.rounded_rectangle((60, 13, W - 61, 34), radius=10, fill=rgba(mix(head, WHITE, 0.3)))
    return img


def icon_stamina(size=56):
    img = new(size, size)
    d = ImageDraw.Draw(img)
    s = size / 56.0
    bolt = [(32, 2), (10, 31), (25, 31), (20, 54), (46, 21), (30, 21), (36, 2)]
    d.polygon([(x * s, y * s) for x, y in bolt], fill=rgba(INK))
    inner = [(31, 7), (15, 28), (29, 28), (25, 45), (41, 24), (26, 24), (31, 7)]
    d.polygon([(x * s, y * s) for x, y in inner], fill=rgba((255, 214, 50)))
    d.polygon([(x * s, y * s) for x, y in [(31, 7), (20, 22), (26, 22)]], fill=rgba((255, 246, 170)))
    return img


def icon_video(size=64):
    img = new(size, size)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((2, 10, size - 3, size - 8), radius=10, fill=rgba(INK))
    d.rounded_rectangle((6, 14, size - 7, size - 12), radius=7, fill=rgba(WHITE))
    c = size / 2
    d.polygon([(c - 8, c - 11), (c + 12, c), (c - 8, c + 11)], fill=rgba((220, 60, 90)))
    return img


def build():
    a = Atlas("shop")
    a.add("card", card(), 0.5, 0.5)
    a.add("card_shine", card_shine(), 0.5, 0.5)
    for name, col in (("orange", (250, 150, 50)), ("green", (70, 190, 100)), ("grey", (130, 120, 150)),
                      ("purple", (150, 90, 210))):
        a.add("pill_" + name, pill(col), 0.5, 0.5)
    a.add("pill_wide_purple", pill((150, 90, 210), 380, 84), 0.5, 0.5)
    a.add("pill_wide_orange", pill((250, 150, 50), 150, 56), 0.5, 0.5)
    a.add("plate_wide", plate(400, 84), 0.5, 0.5)
    a.add("plate_counter", plate(200, 52, 170), 0.5, 0.5)
    a.add("ribbon", ribbon(), 0.5, 0.5)
    a.add("icon_stamina", icon_stamina(), 0.5, 0.5)
    a.add("icon_video", icon_video(), 0.5, 0.5)
    return a


def main():
    build().write()


if __name__ == "__main__":
    main()
