"""Our SVG sources are Jinja templates, so that a wall of bricks is a loop and not a page."""

import io
import math
import random
import subprocess
import xml.etree.ElementTree as xml

import jinja2
from PIL import Image

from . import ART, DENSITY, ArtError
from .pixels import colour, to_bytes

NAMESPACE = "http://www.w3.org/2000/svg"
xml.register_namespace("", NAMESPACE)


def mix(first, second, share):
    blend = colour(first) * (1 - share) + colour(second) * share
    return "#{:02x}{:02x}{:02x}".format(*to_bytes(blend))


def expand(path, **values):
    """The SVG text of a template. Chance is seeded, so a source always bakes the same picture."""
    chance = random.Random(0)
    templates = jinja2.Environment(
        loader=jinja2.FileSystemLoader([path.parent, ART]), undefined=jinja2.StrictUndefined
    )
    templates.globals.update(
        seed=lambda number: chance.seed(number) or "",
        rand=lambda low, high: round(chance.uniform(low, high), 2),
        pick=chance.choice,
        mix=mix,
        sin=lambda degrees: math.sin(math.radians(degrees)),
        cos=lambda degrees: math.cos(math.radians(degrees)),
        **values,
    )
    try:
        return templates.get_template(path.name).render()
    except jinja2.TemplateSyntaxError as error:
        raise ArtError(f"{error.filename}:{error.lineno}: {error.message}") from error
    except jinja2.TemplateError as error:
        raise ArtError(f"{path}: {type(error).__name__}: {error}") from error


def render(text, path, size=("--zoom", str(DENSITY))):
    done = subprocess.run(["rsvg-convert", *size], input=text.encode(), capture_output=True)
    if done.returncode != 0:
        raise ArtError(f"{path}: {done.stderr.decode().strip()}")
    return Image.open(io.BytesIO(done.stdout)).convert("RGBA")


def split_layers(text, path):
    """One document for each top-level group, by id. All of them keep the definitions."""
    try:
        root = xml.fromstring(text.strip())
    except xml.ParseError as error:
        raise ArtError(f"{path}: {error} of the expanded template") from error
    groups = root.findall(f"{{{NAMESPACE}}}g")
    for group in groups:
        root.remove(group)
    layers = {}
    for group in groups:
        root.append(group)
        layers[group.get("id")] = xml.tostring(root, encoding="unicode")
        root.remove(group)
    return layers
