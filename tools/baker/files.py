"""Writes what the game loads: sprite frames and shapes, backgrounds and INI files."""

import io

import numpy as np
from PIL import Image

from . import DENSITY, ArtError
from .pixels import to_image

JPEG_QUALITY = 92
# The game makes every pixel of a background that has its bottom-left pixel's colour see-through,
# and half see-through round those, over black. So the corner gets a near-black colour that the
# rest of the picture, once compressed, does not happen to have.
CORNER = 8  # pixels: one whole block of the compression, which keeps one colour
KEYS = [(0, 0, 0), (2, 0, 4), (4, 1, 0), (0, 3, 1), (3, 0, 2), (1, 4, 3), (5, 2, 5), (2, 5, 0)]
DARKEST_KEY = 6
LIFTS, LIFT = 6, 3  # rounds, and levels by which a stray pixel of the corner's colour is lifted


def _encode(image):
    data = io.BytesIO()
    image.save(data, "JPEG", quality=JPEG_QUALITY, subsampling=0, comment=f"forty-finds density={DENSITY}".encode())
    return data.getvalue()


def _decoded_holes(pixels):
    data = _encode(Image.fromarray(pixels))
    decoded = np.asarray(Image.open(io.BytesIO(data)).convert("RGB"))
    corner = decoded[-1, 0]
    holes = (decoded == corner).all(axis=2)
    holes[-CORNER:, :CORNER] = False
    return data, corner, holes


def keyed_background(image):
    """The JPEG of a whole screen whose corner colour is found nowhere else once compressed.

    Tries a few dark corner colours; where one still turns up elsewhere, those pixels are lifted
    a shade above it and the picture is compressed again."""
    pixels = np.array(image.convert("RGB"))
    tries = []
    for key in KEYS:
        pixels[-CORNER:, :CORNER] = key
        data, corner, holes = _decoded_holes(pixels)
        if corner.max() <= DARKEST_KEY:
            tries.append((int(holes.sum()), key))
            if not holes.any():
                return data
    if not tries:
        return None
    _, key = min(tries)
    pixels[-CORNER:, :CORNER] = key
    for _ in range(LIFTS):
        data, corner, holes = _decoded_holes(pixels)
        if not holes.any():
            return data
        grown = holes | np.roll(holes, 1, 0) | np.roll(holes, -1, 0) | np.roll(holes, 1, 1) | np.roll(holes, -1, 1)
        grown[-CORNER:, :CORNER] = False
        pixels[grown] = np.maximum(pixels[grown], corner.astype(np.uint8) + LIFT)
    return None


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
        """A whole screen as a JPEG, its corner keyed so that the game cuts no holes elsewhere."""
        data = keyed_background(image)
        if data is None:
            raise ArtError(f"{name}: its corner's colour turns up elsewhere, and the game would cut holes there")
        self.path(name).write_bytes(data)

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
