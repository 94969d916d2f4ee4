"""The pictures of single objects: a glyph of the emoji font, or a drawing of our own."""

import base64
import functools
import io

from PIL import Image, ImageDraw, ImageFont

from . import ART, ArtError, svg

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
EMOJI_STRIKE = 109  # the one size that the font holds
EMOJI_BOX = (136, 128)
DRAWING_PIXELS = "272"


@functools.cache
def _emoji_font():
    return ImageFont.truetype(EMOJI_FONT, EMOJI_STRIKE, layout_engine=ImageFont.Layout.BASIC)


def _glyph(character):
    # Pillow blends a glyph into what it is drawn on, so on clear black it comes out premultiplied.
    image = Image.new("RGBA", EMOJI_BOX)
    ImageDraw.Draw(image).text((0, 0), character, font=_emoji_font(), embedded_color=True)
    return Image.frombytes("RGBa", image.size, image.tobytes()).convert("RGBA")


def _drawing(name, folder):
    for path in (folder / "objects" / f"{name}.svg", ART / "objects" / f"{name}.svg"):
        if path.exists():
            size = ("--width", DRAWING_PIXELS, "--height", DRAWING_PIXELS, "--keep-aspect-ratio")
            return svg.render(expand(path), path, size)
    raise ArtError(f'there is no drawing "{name}.svg" in {folder}/objects or {ART}/objects')


def plain(picture):
    """A picture's name without the variation selector that some editors put after an emoji."""
    return picture.replace("\ufe0f", "")


def trim(image):
    box = image.getchannel("A").point(lambda alpha: alpha > 8).getbbox()
    return image.crop(box) if box else None


@functools.cache
def load(picture, folder=ART):
    picture = plain(picture)
    image = trim(_glyph(picture) if len(picture) == 1 else _drawing(picture, folder))
    if image is None:
        raise ArtError(f"there is no glyph for U+{ord(picture[0]):04X}")
    return image


@functools.cache
def glyph(picture):
    """An object's picture as a data address for an <image>, so screens can show the real things."""
    data = io.BytesIO()
    load(picture).save(data, "PNG")
    return "data:image/png;base64," + base64.b64encode(data.getvalue()).decode()


def expand(path, **values):
    """The SVG text of one of our templates, which may show any object's picture with glyph()."""
    return svg.expand(path, glyph=glyph, **values)
