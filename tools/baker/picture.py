"""Paints a level: the backdrop with its props, and each item as a cut-out that fits into it."""

from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass

import numpy as np

from . import DENSITY, PLAY_BOTTOM, PLAY_TOP, SCENE_WIDTH, ArtError, objects, svg, things
from .level_file import Look, Thing
from .pixels import Patch, fill_holes, from_image, grow

FINGER_MARGIN = 6  # units by which a collision shape is larger than what shows
SHADE, GLOW = "shade", "glow"


@dataclass
class Item:
    thing: Thing
    look: Look
    body: Patch  # mask of the whole thing, in scene pixels
    visible: np.ndarray  # the part of that mask which nothing covers
    cutout: Patch  # what the game draws over the backdrop, in scene pixels
    shape: Patch  # collision mask, in scene units

    @property
    def visible_share(self):
        return self.visible.sum() / self.body.values.sum()


@dataclass
class Picture:
    backdrop: Patch
    items: list

    def whole(self):
        whole = self.backdrop.blank()
        for patch in [self.backdrop, *(item.cutout for item in self.items)]:
            whole.paint(patch)
        return whole


def collision_mask(mask, density):
    """A mask of pixels as a mask of units, with its holes filled and room for a finger."""
    height, width = mask.shape
    units = mask.reshape(height // density, density, width // density, density).any(axis=(1, 3))
    return fill_holes(grow(units, FINGER_MARGIN))


def _render_layers(level):
    path = level.path.with_name("scene.svg")
    texts = svg.split_layers(objects.expand(path), path)
    wanted = [layer.id for layer in level.layers] + [SHADE, GLOW]
    if sorted(wanted) != sorted(texts, key=str):
        raise ArtError(f"{path}: the top-level groups must be {wanted}, not {list(texts)}")
    with ThreadPoolExecutor(3) as pool:
        images = list(pool.map(lambda text: svg.render(text, path), texts.values()))
    if images[0].size != (SCENE_WIDTH * DENSITY, (PLAY_BOTTOM - PLAY_TOP) * DENSITY):
        raise ArtError(f"{path}: the drawing must be as large as the play area")
    return {
        name: Patch(from_image(image), 0, PLAY_TOP * DENSITY) for name, image in zip(texts, images)
    }


def _light(patch, layers):
    """Multiplies by the shade, then screens with the glow."""
    pixels, shade = patch.common(layers[SHADE])
    pixels[..., :3] *= shade[..., :3] + 1 - shade[..., 3:]
    pixels, glow = patch.common(layers[GLOW])
    pixels[..., :3] += (pixels[..., 3:] - pixels[..., :3]) * glow[..., :3]


def _cut_out(thing, look, posed, cover, layers):
    # The game draws items last, so an item carries a copy of whatever lies over it: where the
    # cover is sheer, such as glass or a prop's shadow, the result is as if it were underneath.
    pixels, left, top = posed.patch.values, posed.patch.left, posed.patch.top
    alpha, hidden = pixels[..., 3:], cover.values[..., 3:]
    cutout = Patch(cover.values * alpha + pixels * (1 - hidden), left, top)
    cutout.values *= hidden < 0.998
    _light(cutout, layers)

    body = posed.body > 0.5
    visible = body & (hidden[..., 0] < 0.5)
    shape = Patch(collision_mask(visible, DENSITY), left // DENSITY, top // DENSITY)
    return Item(thing, look, Patch(body, left, top), visible, cutout, shape)


def paint(level):
    layers = _render_layers(level)
    backdrop = layers[SHADE].blank()
    backdrop.values[..., 3] = 1
    placed = []

    def lay(patch):
        backdrop.paint(patch)
        for *_, cover in placed:
            cover.paint(patch)

    for layer in level.layers:
        lay(layers[layer.id])
        for thing in layer.things:
            try:
                posed = things.pose(thing, layer.look, level.path.parent)
            except ArtError as error:
                raise ArtError(f'{level.path}: "{thing.item or thing.picture}": {error}') from error
            if thing.item:
                placed.append((thing, layer.look, posed, posed.patch.blank()))
            else:
                lay(posed.patch)

    _light(backdrop, layers)
    return Picture(backdrop, [_cut_out(*entry, layers) for entry in placed])
