"""Poses, grades and shadows one thing. Items and props both go this way, so they look alike."""

from dataclasses import dataclass

import numpy as np
from PIL import Image, ImageOps

from . import DENSITY, objects
from .pixels import Patch, blur, colour, from_image, over

MARGIN = 16  # units kept around a thing for its shadow and its finger margin
LUMA = np.array([0.299, 0.587, 0.114], np.float32)
UNDERSIDE = 0.84  # brightness of a thing's lower edge, against 1 at its top


@dataclass
class Posed:
    body: np.ndarray  # the thing's own alpha, without its shadow
    patch: Patch  # thing and shadow, in scene pixels


def _turn_hue(image, degrees):
    hue, saturation, value = image.convert("RGB").convert("HSV").split()
    hue = hue.point(lambda h: (h + round(degrees * 256 / 360)) % 256)
    turned = Image.merge("HSV", (hue, saturation, value)).convert("RGBA")
    turned.putalpha(image.getchannel("A"))
    return turned


def _shape(thing, folder, density):
    source = objects.load(thing.picture, folder)
    if thing.hue:
        source = _turn_hue(source, thing.hue)
    if thing.flip:
        source = ImageOps.mirror(source)
    # Turned at twice the final size, so that turning costs no sharpness.
    scale = 2 * thing.size * density / max(source.size)
    large = source.resize([max(2, round(side * scale)) for side in source.size], Image.LANCZOS)
    large = objects.trim(large.rotate(-thing.turn, Image.BICUBIC, expand=True))
    size = (large.width / 2, large.height / 2 * thing.squash)
    return from_image(large.resize([max(1, round(side)) for side in size], Image.LANCZOS))


def _grade(pixels, look):
    rgb = pixels[..., :3]
    grey = (rgb @ LUMA)[..., None]
    form = np.linspace(1, UNDERSIDE, len(pixels), dtype=np.float32)[:, None, None]
    pixels[..., :3] = (grey + (rgb - grey) * look.saturation) * colour(look.tint) * form
    return pixels


def _contact_shadow(body, foot):
    """The dark pool under whatever part of a standing thing is near the ground."""
    rows, columns = np.nonzero(body > 0.5)
    low = columns[rows >= foot - 0.35 * (foot - rows.min())]
    if not low.size:
        return np.zeros_like(body)
    half_width = (low.max() - low.min()) / 2 + 2 * DENSITY
    half_height = min(4 * DENSITY, 1.2 * DENSITY + half_width * 0.1)
    y, x = np.indices(body.shape)
    centre_x, centre_y = (low.min() + low.max()) / 2, foot - 0.6 * half_height
    reach = np.hypot((x - centre_x) / half_width, (y - centre_y) / half_height)
    return blur((reach < 1).astype(np.float32), 1.2 * DENSITY)


def _shadow(thing, look, body, foot):
    offset = [round(units * DENSITY) for units in look.shadow_offset]
    cast = blur(np.roll(body, offset, axis=(1, 0)), look.shadow_blur * DENSITY)
    if thing.on:
        cast = np.maximum(cast * 0.55, _contact_shadow(body, foot) * 1.2)
    alpha = np.clip(cast * look.shadow_strength * thing.shadow, 0, 1)[..., None]
    return alpha * np.append(colour(look.shadow_colour), np.float32(1))


def pose(thing, look, folder, density=DENSITY):
    pixels = _grade(_shape(thing, folder, density), look)
    height, width = pixels.shape[:2]
    x, y = thing.at or thing.on
    left = round(x * density - width / 2)
    top = round(y * density - (height if thing.on else height / 2))

    # Padded out to whole units, so that sprite and collision shape share one grid.
    margin = MARGIN * density
    pad_left, pad_top = margin + left % density, margin + top % density
    pad_right, pad_bottom = margin + -(left + width) % density, margin + -(top + height) % density
    pixels = np.pad(pixels, ((pad_top, pad_bottom), (pad_left, pad_right), (0, 0)))

    body = pixels[..., 3].copy()
    pixels = over(pixels, _shadow(thing, look, body, pad_top + height))
    return Posed(body, Patch(pixels, left - pad_left, top - pad_top))
