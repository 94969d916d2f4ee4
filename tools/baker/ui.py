"""Sprites of the screens and the display, named in art/ui/*/sprites.toml."""

import tomllib

import numpy as np

from . import DENSITY, ArtError, objects, svg
from .picture import collision_mask
from .pixels import from_image


def read(path):
    try:
        sprites = tomllib.loads(path.read_text(encoding="utf-8")).get("sprite", [])
    except (OSError, tomllib.TOMLDecodeError) as error:
        raise ArtError(f"{path}: {error}") from error
    for sprite in sprites:
        missing = {"name", "frames", "size"} - sprite.keys()
        if missing:
            raise ArtError(f'{path}: "{sprite.get("name", "?")}": {", ".join(sorted(missing))} missing')
        if sprite.get("shape", "box") not in ("box", "mask"):
            raise ArtError(f'{path}: "{sprite["name"]}": shape is "box" or "mask"')
    return sprites


def _frame(folder, sprite, index, file):
    path = folder / file
    if not path.exists():
        raise ArtError(f'{path}: missing, a frame of "{sprite["name"]}"')
    width, height = sprite["size"]
    text = objects.expand(path, name=sprite["name"], frame=index, width=width, height=height)
    size = ("--width", str(round(width * DENSITY)), "--height", str(round(height * DENSITY)))
    image = svg.render(text, path, size)
    if image.size != (round(width * DENSITY), round(height * DENSITY)):
        raise ArtError(f"{path}: drawn {image.size[0]} x {image.size[1]} pixels, not {width} x {height} units")
    return from_image(image)


def _shape(pixels):
    """The drawing's outline, with a finger's margin, kept inside the sprite's box."""
    height, width = pixels.shape[:2]
    solid = pixels[..., 3] > 0.5
    mask = collision_mask(solid, DENSITY)
    return mask[: height // DENSITY, : width // DENSITY]


def bake(path, output):
    folder = path.parent
    for sprite in read(path):
        frames = [_frame(folder, sprite, index, file) for index, file in enumerate(sprite["frames"])]
        width, height = sprite["size"]
        origin = sprite.get("origin", [width / 2, height / 2])
        masks = [_shape(pixels) for pixels in frames] if sprite.get("shape") == "mask" else None
        if masks and not all(mask.any() for mask in masks):
            raise ArtError(f'{path}: "{sprite["name"]}": a frame of a mask sprite draws nothing')
        output.sprite(sprite["name"], frames, origin, masks)
