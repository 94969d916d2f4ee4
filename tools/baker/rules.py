"""What makes a level fair, as far as it can be measured. Each rule yields its complaints."""

import functools
import itertools
from collections import Counter, defaultdict

import numpy as np
from PIL import ImageFont

from . import ART, DENSITY, PLAY_BOTTOM, PLAY_TOP, SCENE_WIDTH, fonts, lookalikes, ui

ITEMS = 40
FEWEST_PROPS = 50
SHORTEST_ITEM = 28
LEAST_VISIBLE = 0.7
MOST_LEVELS_FOR_ONE_OBJECT = 3
LABEL_PLATE = "Find_List_Plate"
LABEL_MARGIN = 15  # on either side of a name, inside the plate's border


def _counts(level):
    items, props = len(level.items), len(level.things) - len(level.items)
    if items != ITEMS:
        yield f"has {items} items, not {ITEMS}"
    if props < FEWEST_PROPS:
        yield f"has {props} props, fewer than {FEWEST_PROPS}"


def _repeats(level):
    names = Counter(thing.item.lower() for thing in level.items)
    pictures = Counter(thing.picture for thing in level.things)
    for thing in level.items:
        if names[thing.item.lower()] > 1:
            yield f'"{thing.item}": another item has the same name'
        if pictures[thing.picture] > 1:
            yield f'"{thing.item}": another thing has the same picture'


def _lookalikes(level):
    # The player searches the whole picture for a name, so a look-alike anywhere in the level
    # misleads. A second thing with the item's own picture is left to _repeats.
    things = level.things
    for index, thing in enumerate(things):
        if not thing.item:
            continue
        props = defaultdict(list)
        for other_index, other in enumerate(things):
            if other.picture == thing.picture or (other.item and other_index < index):
                continue  # a pair of items is told once
            shared = sorted(lookalikes.groups_of(thing.picture) & lookalikes.groups_of(other.picture))
            if shared and other.item:
                yield f'"{thing.item}": can be taken for "{other.item}", both {shared[0]}'
            elif shared:
                props[other.picture, shared[0]].append(other.at or other.on)
        for (picture, group), places in props.items():
            where = ", ".join(f"({x:g}, {y:g})" for x, y in places)
            yield f'"{thing.item}": can be taken for the prop {picture} at {where}, both {group}'


@functools.cache
def _label_room():
    """The label font, and how wide a name may be on the find-list's plate."""
    font = fonts.read()["label"]
    plate = next(s for s in ui.read(ART / "ui/board/sprites.toml") if s["name"] == LABEL_PLATE)
    return ImageFont.truetype(font["file"], font["size"]), plate["size"][0] - 2 * LABEL_MARGIN


def _names_fit(level):
    font, room = _label_room()
    for thing in level.items:
        if font.getlength(thing.item) > room:
            yield f'"{thing.item}": is too long for its label'


def _extent(mask):
    """Left, top, right and bottom of what is set in a patch."""
    rows, columns = np.nonzero(mask.values)
    left, top = mask.left, mask.top
    return left + columns.min(), top + rows.min(), left + columns.max() + 1, top + rows.max() + 1


def _placing(item):
    name = item.thing.item
    left, top, right, bottom = (edge / DENSITY for edge in _extent(item.body))
    length = item.thing.size if item.thing.squash == 1 else max(right - left, bottom - top)
    if length < SHORTEST_ITEM:
        yield f'"{name}": is {length:g} units long, shorter than {SHORTEST_ITEM}'
    if item.visible_share < LEAST_VISIBLE:
        yield f'"{name}": is {item.visible_share:.0%} visible, less than {LEAST_VISIBLE:.0%}'
        return
    _, shape_top, _, shape_bottom = _extent(item.shape)
    inside = min(top, shape_top) > PLAY_TOP and max(bottom, shape_bottom) <= PLAY_BOTTOM
    if not inside or left < 0 or right > SCENE_WIDTH:
        yield f'"{name}": reaches outside the play area with its finger margin'


def _overlaps(items):
    for first, second in itertools.combinations(items, 2):
        if np.logical_and(*first.shape.common(second.shape)).any():
            yield f'"{first.thing.item}": its collision shape overlaps "{second.thing.item}"'


def check_level(level, picture):
    placings = (_placing(item) for item in picture.items)
    faults = itertools.chain(_counts(level), _repeats(level), _lookalikes(level), _names_fit(level), *placings, _overlaps(picture.items))
    return [f"{level.path}: {fault}" for fault in faults]


def _one_name_a_picture(levels):
    first = {}
    for level in levels:
        for thing in level.items:
            seen = first.setdefault(thing.picture, (level, thing))
            if seen[1].item.lower() != thing.item.lower():
                yield (
                    f'{level.path}: "{thing.item}": its picture {thing.picture} is '
                    f'"{seen[1].item}" in {seen[0].path.parent.name}; one picture has one name everywhere'
                )


def check_campaign(levels):
    """Faults across the levels, each naming the level that it refuses."""
    uses = defaultdict(list)
    for level in levels:
        for thing in level.items:
            for key in {thing.picture, thing.item.lower()}:
                uses[key].append((level, thing))
    faults = {
        f'{level.path}: "{thing.item}": is an item in '
        + ", ".join(other.path.parent.name for other, _ in users)
        + f"; {MOST_LEVELS_FOR_ONE_OBJECT} levels are the most"
        for users in uses.values()
        for level, thing in users[MOST_LEVELS_FOR_ONE_OBJECT:]
    }
    return sorted(faults | set(_one_name_a_picture(levels)))
