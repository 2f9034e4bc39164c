"""Regenerates every picture and sound of Tilerun into assets/.

Run with Debian's interpreter (it has PIL and numpy):
    /usr/bin/python3 tools/generate_assets.py
Every generator is deterministic, so a second run gives identical bytes.
"""
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import gen_backgrounds  # noqa: E402
import gen_characters  # noqa: E402
import gen_enemies  # noqa: E402
import gen_items  # noqa: E402
import gen_menus  # noqa: E402
import gen_shop  # noqa: E402
import gen_sounds  # noqa: E402
import gen_tiles  # noqa: E402
import gen_ui  # noqa: E402
from art_common import ASSETS  # noqa: E402

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FONT_LICENSE = "/usr/share/doc/fonts-dejavu-core/copyright"


def copy_font():
    out = os.path.join(ASSETS, "fonts")
    os.makedirs(out, exist_ok=True)
    for src, name in ((FONT, "DejaVuSans-Bold.ttf"), (FONT_LICENSE, "DejaVuSans-LICENSE.txt")):
        if not os.path.exists(src):
            raise SystemExit("missing %s: install fonts-dejavu-core" % src)
        shutil.copyfile(src, os.path.join(out, name))


STEPS = [
    ("tilesets", gen_tiles.main),
    ("backgrounds", gen_backgrounds.main),
    ("player atlas", gen_characters.main),
    ("enemies atlas", gen_enemies.main),
    ("items and effects atlases", gen_items.main),
    ("ui atlas", gen_ui.main),
    ("story, end-screen and map pictures, menus atlas", gen_menus.main),
    ("shop atlas", gen_shop.main),
    ("font", copy_font),
    ("sounds", gen_sounds.main),
]


def main():
    for label, step in STEPS:
        print("generating", label)
        step()


if __name__ == "__main__":
    main()
