"""Writes what the game loads: sprite frames and shapes, backgrounds and INI files."""

import io

import numpy as np
from PIL import Image

from . import DENSITY, ArtError
from .pixels import to_image

JPEG_QUALITY = 92
# The game makes every pixel of a background's bottom-left colour see-through and clears the
# window to black behind it, so that colour must be black enough that nobody sees the holes.
DARKEST_CORNER = 6


class Output:
    """The bake's folder, and a list of what one piece of work wrote there."""

    def __init__(self, folder):
        self.folder = folder
        self.files = []
        self.sprites = {}

    def path(self, name):
        self.files.append(name)
        path = self.folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        return path

    def sprite(self, name, frames, origin, masks=None):
        """Frames are premultiplied arrays at DENSITY pixels a unit, all of one size."""
        if name in self.sprites:
            raise ArtError(f'the sprite "{name}" is made twice')
        height, width = frames[0].shape[:2]
        for index, pixels in enumerate(frames):
            to_image(pixels).save(self.path(f"sprites/{name}-{index}.png"), compress_level=3)
        for index, mask in enumerate(masks or []):
            shape = Image.fromarray(np.where(mask, 255, 0).astype(np.uint8), "L")
            shape.save(self.path(f"sprites/{name}-{index}-shape.png"))
        self.sprites[name] = {
            "frames": len(frames),
            "width": width // DENSITY,
            "height": height // DENSITY,
            "origin_x": _number(float(origin[0])),
            "origin_y": _number(float(origin[1])),
            "shape": "mask" if masks else "box",
        }

    def background(self, name, image):
        """A whole screen as a JPEG, checked against what the game's loading does to it."""
        data = io.BytesIO()
        image.convert("RGB").save(
            data, "JPEG", quality=JPEG_QUALITY, subsampling=0, comment=f"forty-finds density={DENSITY}".encode()
        )
        decoded = np.asarray(Image.open(io.BytesIO(data.getvalue())).convert("RGB"))
        corner = decoded[-1, 0]
        if corner.max() > DARKEST_CORNER:
            raise ArtError(f"{name}: its bottom-left pixel is {tuple(corner)}, which the game would cut out as holes")
        self.path(name).write_bytes(data.getvalue())

    def ini(self, name, sections):
        self.path(name).write_text(ini_text(sections), encoding="utf-8")


def ini_text(sections):
    lines = []
    for section, values in sections.items():
        lines.append(f"[{section}]")
        lines += [f"{key} = {_number(value)}" for key, value in values.items()]
        lines.append("")
    return "\n".join(lines)


def _number(value):
    if isinstance(value, float) and value.is_integer():
        return int(value)
    return value
