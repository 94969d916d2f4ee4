"""How hard a level is to search. The levels should get harder from the first to the last: smaller
items, more of them partly covered, and less to tell them from what lies around them."""

import statistics
from dataclasses import dataclass

import numpy as np

from . import DENSITY
from .pixels import Patch, grow, straight

PARTLY_COVERED = 0.95  # an item showing less than this share of itself counts as partly covered
RING = 4  # units around an item that it is seen against
SOLID = 0.9  # alpha of the item's pixels that count, leaving out its soft edge

# sRGB to CIE XYZ for a D65 white, and that white.
TO_XYZ = np.array([[0.4124, 0.3576, 0.1805], [0.2126, 0.7152, 0.0722], [0.0193, 0.1192, 0.9505]], np.float32)
WHITE = np.array([0.9505, 1.0, 1.089], np.float32)


@dataclass
class Figures:
    size: float  # median of the items' longest sides, in units
    covered: int  # items partly covered
    visible: float  # the mean share of an item that shows
    contrast: float  # median over the items of their colour difference with their surroundings

    HEADINGS = ("size", "covered", "visible", "contrast")

    def cells(self):
        return (f"{self.size:g}", str(self.covered), f"{self.visible:.0%}", f"{self.contrast:.1f}")


def lab(rgb):
    """CIE L*a*b* of straight sRGB colours in 0 to 1, along the last axis."""
    linear = np.where(rgb <= 0.04045, rgb / 12.92, ((rgb + 0.055) / 1.055) ** 2.4)
    xyz = linear @ TO_XYZ.T / WHITE
    f = np.where(xyz > 216 / 24389, np.cbrt(xyz), xyz * 24389 / 27 / 116 + 16 / 116)
    return np.stack([116 * f[..., 1] - 16, 500 * (f[..., 0] - f[..., 1]), 200 * (f[..., 1] - f[..., 2])], -1)


def contrast(item, backdrop):
    """How far what shows of an item stands out from the ring of the picture just around it: the
    mean over its pixels of their distance (CIE76, about 2 is just seen) to the ring's mean colour.
    An item in the colours of its surroundings scores low, and is hard to see."""
    body = item.body.values
    seen = item.visible & (item.cutout.values[..., 3] > SOLID)
    ring = Patch(grow(item.visible, RING * DENSITY) & ~body, item.body.left, item.body.top)
    ring_mask, around = ring.common(backdrop)
    if not seen.any() or not ring_mask.any():
        return 0.0
    ring_colour = lab(straight(around[ring_mask])).mean(axis=0)
    colours = lab(straight(item.cutout.values[seen]))
    return float(np.linalg.norm(colours - ring_colour, axis=-1).mean())


def of(picture):
    items = picture.items
    shares = [item.visible_share for item in items]
    return Figures(
        size=statistics.median(item.thing.size for item in items),
        covered=sum(share < PARTLY_COVERED for share in shares),
        visible=statistics.fmean(shares),
        contrast=statistics.median(contrast(item, picture.backdrop) for item in items),
    )


def table(rows):
    """Rows of a name and its figures, as lines of text in columns."""
    headings = ("level", *Figures.HEADINGS)
    cells = [headings] + [(name, *figures.cells()) for name, figures in rows]
    widths = [max(len(row[column]) for row in cells) for column in range(len(headings))]
    return [
        "  ".join(cell.ljust(width) if column == 0 else cell.rjust(width) for column, (cell, width) in enumerate(zip(row, widths)))
        for row in cells
    ]
