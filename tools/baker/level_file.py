"""Reads a level's data file. art/README.md describes the format."""

import tomllib
from dataclasses import dataclass
from pathlib import Path

from . import ArtError, objects


@dataclass(frozen=True)
class Look:
    """The grade and the shadow that items and props share."""

    saturation: float = 0.85
    tint: str = "#ffffff"
    shadow_colour: str = "#140a05"
    shadow_offset: tuple = (2, 2)
    shadow_blur: float = 2
    shadow_strength: float = 0.5


@dataclass(frozen=True)
class Thing:
    """An item if it has a label, otherwise a prop."""

    picture: str
    size: float
    item: str | None = None
    at: tuple | None = None
    on: tuple | None = None
    turn: float = 0
    flip: bool = False
    squash: float = 1
    hue: float = 0
    shadow: bool = True

    def __post_init__(self):
        if (self.at is None) == (self.on is None):
            raise TypeError('give one of "at" and "on"')
        object.__setattr__(self, "picture", objects.plain(self.picture))


@dataclass(frozen=True)
class Layer:
    id: str
    look: Look
    things: list


@dataclass(frozen=True)
class Level:
    path: Path
    name: str
    layers: list

    @property
    def things(self):
        return [thing for layer in self.layers for thing in layer.things]

    @property
    def items(self):
        return [thing for thing in self.things if thing.item]


def _thing(path, fields):
    try:
        return Thing(**fields)
    except TypeError as error:
        name = fields.get("item") or fields.get("picture")
        raise ArtError(f'{path}: "{name}": {error}') from error


def read(folder):
    path = folder / "level.toml"
    try:
        data = tomllib.loads(path.read_text(encoding="utf-8"))
        layers = [
            Layer(
                layer["id"],
                Look(**data.get("look", {}) | layer.get("look", {})),
                [_thing(path, fields) for fields in layer.get("things", [])],
            )
            for layer in data["layer"]
        ]
        return Level(path, data["name"], layers)
    except KeyError as error:
        raise ArtError(f"{path}: {error} is missing") from error
    except (OSError, TypeError, tomllib.TOMLDecodeError) as error:
        raise ArtError(f"{path}: {error}") from error
