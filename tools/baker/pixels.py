"""Pictures as float arrays of premultiplied RGBA, and masks as boolean arrays."""

from dataclasses import dataclass

import numpy as np
from PIL import Image, ImageColor, ImageDraw, ImageFilter


def colour(text):
    return np.array(ImageColor.getrgb(text)[:3], np.float32) / 255


def from_image(image):
    pixels = np.asarray(image.convert("RGBA"), np.float32) / 255
    pixels[..., :3] *= pixels[..., 3:]
    return pixels


def to_bytes(values):
    return (np.clip(values, 0, 1) * 255 + 0.5).astype(np.uint8)


def straight(pixels):
    return pixels[..., :3] / np.maximum(pixels[..., 3:], 1e-4)


def to_image(pixels):
    """Clear pixels take the colour of their neighbours, or filtering would draw a dark fringe."""
    padded = np.pad(pixels, ((1, 1), (1, 1), (0, 0)))
    height, width = pixels.shape[:2]
    around = sum(padded[y : y + height, x : x + width] for y in range(3) for x in range(3))
    rgb = np.where(pixels[..., 3:] > 0.004, straight(pixels), straight(around))
    return Image.fromarray(to_bytes(np.dstack([rgb, pixels[..., 3]])), "RGBA")


def over(top, bottom):
    return top + bottom * (1 - top[..., 3:])


def blur(alpha, radius):
    image = Image.fromarray(to_bytes(alpha)).filter(ImageFilter.GaussianBlur(radius))
    return np.asarray(image, np.float32) / 255


def fill_holes(mask):
    image = Image.fromarray(np.pad(mask, 1).astype(np.uint8)).copy()
    ImageDraw.floodfill(image, (0, 0), 2)
    return np.asarray(image)[1:-1, 1:-1] != 2


def grow(mask, radius):
    padded = np.pad(mask, radius)
    height, width = mask.shape
    grown = np.zeros_like(mask)
    for y in range(2 * radius + 1):
        for x in range(2 * radius + 1):
            if np.hypot(x - radius, y - radius) <= radius + 0.3:
                grown |= padded[y : y + height, x : x + width]
    return grown


@dataclass
class Patch:
    """An array that lies somewhere on a larger one."""

    values: np.ndarray
    left: int = 0
    top: int = 0

    def common(self, other):
        """Writable views of this patch and of the other where they overlap; they may be empty."""
        left, top = max(self.left, other.left), max(self.top, other.top)
        right = max(left, min(p.left + p.values.shape[1] for p in (self, other)))
        bottom = max(top, min(p.top + p.values.shape[0] for p in (self, other)))
        return [
            p.values[top - p.top : bottom - p.top, left - p.left : right - p.left]
            for p in (self, other)
        ]

    def paint(self, other):
        mine, theirs = self.common(other)
        mine[...] = over(theirs, mine)

    def blank(self):
        return Patch(np.zeros_like(self.values), self.left, self.top)
