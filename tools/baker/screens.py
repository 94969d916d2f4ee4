"""The title, help and map backgrounds, each a whole screen drawn in SVG."""

from . import ART, DENSITY, SCENE_HEIGHT, SCENE_WIDTH, ArtError, objects, svg

SCREENS = {"title.svg": "Main_Screen_BG.jpg", "help.svg": "Help_Screen_BG.jpg", "map.svg": "Level_Map_BG.jpg"}
ICON = "icon.svg"


def bake(source, output):
    path = ART / "screens" / source
    image = svg.render(objects.expand(path), path)
    if image.size != (SCENE_WIDTH * DENSITY, SCENE_HEIGHT * DENSITY):
        raise ArtError(f"{path}: a screen is {SCENE_WIDTH} x {SCENE_HEIGHT} units")
    output.background(SCREENS[source], image)


def bake_icon(output):
    path = ART / "screens" / ICON
    image = svg.render(objects.expand(path), path, ("--width", "256", "--height", "256"))
    image.save(output.path("icon.png"))
