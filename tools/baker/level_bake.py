"""Bakes one level: its background, its 40 cut-out items, its data file and its map preview."""

import numpy as np
from PIL import Image

from . import ART, DENSITY, PLAY_TOP, ArtError, level_file, objects, picture, rules, svg
from .pixels import Patch, from_image, over, to_image

FRAME = ART / "screens" / "level.svg"
PREVIEW = ART / "screens" / "preview.svg"
PREVIEW_SIZE = (480, 240)  # units, frame and caption included
PREVIEW_WINDOW = (12, 12, 456, 190)  # left, top, width, height of the picture inside it


def number(folder):
    """The level number from the folder's name: "03-greenhouse" is level 3."""
    prefix = folder.name.split("-", 1)[0]
    if not prefix.isdigit() or not 1 <= int(prefix) <= 10:
        raise ArtError(f"{folder}: a level's folder starts with its number, 01 to 10")
    return int(prefix)


def _box(patch, threshold):
    """Left, top, right and bottom of a patch's set values, in its own coordinates."""
    values = patch.values if patch.values.ndim == 2 else patch.values[..., 3]
    rows, columns = np.nonzero(values > threshold)
    if not rows.size:
        return None
    return columns.min(), rows.min(), columns.max() + 1, rows.max() + 1


def sprite_of(item):
    """An item as a sprite: its cut-out and its collision shape on one grid of whole units."""
    left, top, right, bottom = _box(item.cutout, 0)
    units = [
        (item.cutout.left + left) // DENSITY,
        (item.cutout.top + top) // DENSITY,
        -(-(item.cutout.left + right) // DENSITY),
        -(-(item.cutout.top + bottom) // DENSITY),
    ]
    s_left, s_top, s_right, s_bottom = _box(item.shape, 0)
    s_left, s_right = s_left + item.shape.left, s_right + item.shape.left
    s_top, s_bottom = s_top + item.shape.top, s_bottom + item.shape.top
    left, top = min(units[0], s_left), min(units[1], s_top)
    right, bottom = max(units[2], s_right), max(units[3], s_bottom)

    pixels = Patch(np.zeros(((bottom - top) * DENSITY, (right - left) * DENSITY, 4), np.float32), left * DENSITY, top * DENSITY)
    mine, theirs = pixels.common(item.cutout)
    mine[...] = theirs
    mask = Patch(np.zeros((bottom - top, right - left), bool), left, top)
    mine, theirs = mask.common(item.shape)
    mine[...] = theirs
    x, y = _centre(item)
    return pixels.values, mask.values, (x - left, y - top), (x, y)


def _centre(item):
    """Where the item stands: the middle of what shows of it, moved onto its shape if need be."""
    left, top, right, bottom = _box(Patch(item.visible, 0, 0), 0)
    x = round((item.cutout.left + (left + right) / 2) / DENSITY)
    y = round((item.cutout.top + (top + bottom) / 2) / DENSITY)
    if not item.shape.values[y - item.shape.top, x - item.shape.left]:
        rows, columns = np.nonzero(item.shape.values)
        nearest = np.argmin(np.hypot(columns + item.shape.left - x, rows + item.shape.top - y))
        x, y = int(columns[nearest] + item.shape.left), int(rows[nearest] + item.shape.top)
    return x, y


def _frame(level, number_):
    text = objects.expand(FRAME, number=number_, name=level.name)
    return from_image(svg.render(text, FRAME))


def _preview(level, number_, whole):
    left, top, width, height = PREVIEW_WINDOW
    play = to_image(whole.values).convert("RGB")
    # Fill the window from the middle of the picture, so nothing is stretched.
    scale = max(width * DENSITY / play.width, height * DENSITY / play.height)
    size = (round(play.width * scale), round(play.height * scale))
    shrunk = play.resize(size, Image.LANCZOS)
    x, y = (size[0] - width * DENSITY) // 2, (size[1] - height * DENSITY) // 2
    shrunk = shrunk.crop((x, y, x + width * DENSITY, y + height * DENSITY))

    # The frame is drawn with a clear window, and lies over the picture.
    frame = from_image(svg.render(objects.expand(PREVIEW, number=number_, name=level.name), PREVIEW))
    under = np.zeros_like(frame)
    under[top * DENSITY : (top + height) * DENSITY, left * DENSITY : (left + width) * DENSITY] = from_image(shrunk)
    return over(frame, under)


def bake(folder, output, campaign_faults=()):
    level = level_file.read(folder)
    number_ = number(folder)
    painted = picture.paint(level)
    faults = list(campaign_faults) + rules.check_level(level, painted)
    if faults:
        raise ArtError("\n".join(faults))

    scene = _frame(level, number_)
    backdrop = painted.backdrop.values
    scene[PLAY_TOP * DENSITY : PLAY_TOP * DENSITY + backdrop.shape[0]] = backdrop
    output.background(f"Level_{number_}_BG.jpg", to_image(scene))

    sections = {"level": {"name": level.name}}
    for index, item in enumerate(painted.items, start=1):
        name = f"L{number_}_item_{index}"
        pixels, mask, origin, (x, y) = sprite_of(item)
        output.sprite(name, [pixels], origin, [mask])
        sections[f"item{index}"] = {"name": item.thing.item, "sprite": name, "x": x, "y": y}
    output.ini(f"levels/Level_{number_}.ini", sections)

    preview = _preview(level, number_, painted.whole())
    output.sprite(f"Level_Map_Image_{number_}", [preview], (PREVIEW_SIZE[0] / 2, PREVIEW_SIZE[1] / 2))
