"""The title, help and map backgrounds, each a whole screen drawn in SVG."""

from . import ART, DENSITY, SCENE_HEIGHT, SCENE_WIDTH, ArtError, svg
from .pixels import from_image, to_image

SCREENS = {"title.svg": "Main_Screen_BG.jpg", "help.svg": "Help_Screen_BG.jpg", "map.svg": "Level_Map_BG.jpg"}
CORNER = 4 * DENSITY  # the block in the bottom-left corner that the game keys out, kept black
ICON = "icon.svg"


def bake(source, output):
    path = ART / "screens" / source
    image = svg.render(svg.expand(path), path)
    if image.size != (SCENE_WIDTH * DENSITY, SCENE_HEIGHT * DENSITY):
        raise ArtError(f"{path}: a screen is {SCENE_WIDTH} x {SCENE_HEIGHT} units")
    pixels = from_image(image)
    pixels[-CORNER:, :CORNER] = [0, 0, 0, 1]
    output.background(SCREENS[source], to_image(pixels))


def bake_icon(output):
    path = ART / "screens" / ICON
    image = svg.render(svg.expand(path), path, ("--width", "256", "--height", "256"))
    image.save(output.path("icon.png"))
