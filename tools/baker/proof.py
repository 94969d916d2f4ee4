"""Proof sheets for whoever draws a level. They are made even if the level breaks a rule."""

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from . import DENSITY, PLAY_TOP, figures
from .pixels import Patch, to_image

CAPTION_FONT = "/usr/share/fonts/opentype/cabin/Cabin-Bold.otf"
OUTLINE = np.array([0, 1, 1, 1], np.float32)
GRID = 50


def _marked(picture):
    """The picture with a grid of scene units, and every item's shape and name."""
    whole = picture.whole()
    for item in picture.items:
        mask = item.shape.values.repeat(DENSITY, 0).repeat(DENSITY, 1)
        edge = (mask ^ np.roll(mask, 2, 0)) | (mask ^ np.roll(mask, 2, 1))
        whole.paint(Patch(edge[..., None] * OUTLINE, item.cutout.left, item.cutout.top))

    image = to_image(whole.values).convert("RGB")
    draw = ImageDraw.Draw(image, "RGBA")
    style = {"font": ImageFont.truetype(CAPTION_FONT, 18), "stroke_width": 2, "stroke_fill": "#000"}
    for pixel in range(0, image.width, GRID * DENSITY):
        draw.line([(pixel, 0), (pixel, image.height)], "#ffffff40")
        draw.line([(0, pixel), (image.width, pixel)], "#ffffff40")
        draw.text((pixel + 3, image.height - 22), str(pixel // DENSITY), **style)
        draw.text((3, pixel), str(pixel // DENSITY + PLAY_TOP), **style)
    for item in picture.items:
        height, width = item.visible.shape
        place = (item.cutout.left + width / 2, item.cutout.top - whole.top + height - 20)
        draw.text(place, item.thing.item, "#ff0", anchor="mm", **style)
    return image


def write(level, picture, folder):
    folder.mkdir(parents=True, exist_ok=True)
    whole = to_image(picture.whole().values).convert("RGB")
    half = whole.width // 2
    sheets = {
        "window": whole.resize((1280, whole.height * 1280 // whole.width), Image.LANCZOS),
        "left": whole.crop((0, 0, half + 100, whole.height)),
        "right": whole.crop((half - 100, 0, whole.width, whole.height)),
        "found": to_image(picture.backdrop.values).convert("RGB"),
        "marked": _marked(picture),
    }
    for name, image in sheets.items():
        image.save(folder / f"{name}.png", compress_level=1)

    items = picture.items
    print(f"{level.name}: {len(items)} items, {len(level.things) - len(items)} props")
    if items:
        for line in figures.table([(level.path.parent.name, figures.of(picture))]):
            print(line)
