"""The level bake: what it writes for a fair level, and which faults make it refuse one."""

import io
import re
import shutil
import tempfile
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

from baker import ArtError, DENSITY, files, level_bake, level_file, picture, rules
from baker.pixels import to_image

# Forty pictures for forty items, none used twice, and one for every prop.
ITEMS = list("🍎🍌🍇🍓🍒🍑🍍🥕🌽🥦🍄🥐🧀🍔🍕🎈🎁🎸🎺🥁🔔📷🔦📚✏🔑🔨🧲🧸🚗🚲⛵🚀🌂👓👒👟🧦🐢🐙")
PROP = "🪨"
SCENE = """<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="433" viewBox="0 100 1000 433">
  <g id="room"><rect y="100" width="1000" height="433" fill="#7a9a6a"/></g>
  <g id="shade"/><g id="glow"/>
</svg>"""


def item_places():
    return [(60 + 98 * column, 150 + 103 * row) for row in range(4) for column in range(10)]


def prop_places():
    rows = [(109 + 98 * column, y) for y in (200, 303, 406, 505) for column in range(9)]
    return rows + [(109 + 98 * column, 118) for column in range(14 - 9)] + [(20, 505) for _ in range(9)]


def level_text(items, cover=(), props=()):
    lines = ['name = "The Test Lawn"', "[[layer]]", 'id = "room"', "things = ["]
    lines += [f'  {{ item = "{name}", picture = "{glyph}", at = [{x}, {y}], size = {size} }},' for name, glyph, x, y, size in items]
    lines += [f'  {{ picture = "{PROP}", at = [{x}, {y}], size = 14 }},' for x, y in prop_places()]
    lines += [f'  {{ picture = "{PROP}", at = [{x}, {y}], size = 44 }},' for x, y in cover]
    lines += [f'  {{ picture = "{glyph}", at = [{x}, {y}], size = 20 }},' for glyph, x, y in props]
    return "\n".join(lines + ["]"])


def fair_items():
    return [[f"Thing {n}", glyph, x, y, 32] for n, (glyph, (x, y)) in enumerate(zip(ITEMS, item_places()), 1)]


class LevelBake(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)

    def bake(self, items, cover=(), props=()):
        folder = self.root / "04-lawn"
        folder.mkdir(exist_ok=True)
        (folder / "scene.svg").write_text(SCENE)
        (folder / "level.toml").write_text(level_text(items, cover, props), encoding="utf-8")
        out = files.Output(self.root / "out")
        level_bake.bake(folder, out)
        return folder, out

    def test_a_fair_level_bakes_into_a_background_and_items_that_put_it_back_together(self):
        folder, out = self.bake(fair_items())
        assets = self.root / "out"
        level = (assets / "levels" / "Level_4.ini").read_text()
        self.assertIn("name = The Test Lawn", level)
        places = re.findall(r"\[item(\d+)\]\nname = (.*)\nsprite = (.*)\nx = (\d+)\ny = (\d+)", level)
        self.assertEqual([int(p[0]) for p in places], list(range(1, 41)))

        background = Image.open(assets / "Level_4_BG.jpg")
        self.assertEqual(background.info["comment"], f"forty-finds density={DENSITY}".encode())
        self.assertEqual(background.size, (1000 * DENSITY, 600 * DENSITY))
        self.assertLessEqual(max(background.convert("RGB").getpixel((0, background.height - 1))), 6)

        # The game draws each item's sprite at its place over the background: that must be the picture.
        whole = background.convert("RGBA")
        masks = []
        for _, name, sprite, x, y in places:
            values = out.sprites[sprite]
            x, y = int(x), int(y)
            left, top = x - values["origin_x"], y - values["origin_y"]
            whole.alpha_composite(Image.open(assets / f"sprites/{sprite}-0.png"), (left * DENSITY, top * DENSITY))
            mask = np.asarray(Image.open(assets / f"sprites/{sprite}-0-shape.png")) > 0
            self.assertEqual(mask.shape, (values["height"], values["width"]))
            self.assertTrue(mask[values["origin_y"], values["origin_x"]], f"{name} stands off its own shape")
            masks.append((left, top, mask))
        for index, (_, _, _, x, y) in enumerate(places):
            on = [i for i, (left, top, mask) in enumerate(masks) if 0 <= int(y) - top < mask.shape[0]
                  and 0 <= int(x) - left < mask.shape[1] and mask[int(y) - top, int(x) - left]]
            self.assertEqual(on, [index])

        painted = to_image(picture.paint(level_file.read(folder)).whole().values).convert("RGB")
        play = np.asarray(whole.convert("RGB"), np.float32)[100 * DENSITY : 533 * DENSITY]
        error = np.abs(play - np.asarray(painted, np.float32))
        self.assertLess(error.mean(), 2.0)
        self.assertLess(np.percentile(error, 99.9), 40)

    def test_a_level_that_breaks_a_rule_is_refused_naming_its_file_and_item(self):
        def move(n, **change):
            items = fair_items()
            for key, value in change.items():
                items[n][["name", "glyph", "x", "y", "size"].index(key)] = value
            return items

        cases = [
            ("one item short", fair_items()[:-1], "has 39 items, not 40"),
            ("too small", move(4, size=20), '"Thing 5": is 20 units long'),
            ("name repeated", move(7, name="Thing 3"), '"Thing 3": another item has the same name'),
            ("name too long", move(2, name="A very long name indeed"), '"A very long name indeed": is too long'),
            ("picture repeated", move(7, glyph=ITEMS[2]), '"Thing 8": another thing has the same picture'),
            ("touching", move(1, x=80), '"Thing 1": its collision shape overlaps "Thing 2"'),
            ("out of bounds", move(0, y=112), '"Thing 1": reaches outside the play area'),
            ("under a prop", fair_items(), '"Thing 1": is 0% visible', [(60, 150)]),
            ("no such glyph", move(3, glyph="\u0378"), '"Thing 4": there is no glyph'),
            # The last item is an octopus: a squid anywhere else in the picture can pass for it.
            ("look-alike item", move(0, glyph="🦑"), '"Thing 1": can be taken for "Thing 40", both octopus and squid'),
            ("look-alike props", fair_items(), '"Thing 40": can be taken for the prop 🦑 at (900, 118), (20, 118), both octopus and squid', (), [("🦑", 900, 118), ("🦑", 20, 118)]),
        ]
        for case, items, fault, *cover in cases:
            with self.subTest(case):
                out = self.root / "out"
                shutil.rmtree(out, ignore_errors=True)
                with self.assertRaises(ArtError) as raised:
                    self.bake(items, *cover)
                self.assertIn(f"04-lawn/level.toml: {fault}", str(raised.exception))
                self.assertFalse(out.exists() and any(out.rglob("*.*")), "a refused level left files")


def campaign_faults(uses):
    """The campaign's faults for levels of one item each, given as its name and its picture."""

    def level(number, name, glyph):
        thing = level_file.Thing(picture=glyph, size=40, item=name, at=(100, 200))
        layers = [level_file.Layer("room", level_file.Look(), [thing])]
        return level_file.Level(Path(f"art/levels/0{number}-place/level.toml"), "Place", layers)

    return rules.check_campaign([level(n, *use) for n, use in enumerate(uses, 1)])


class Campaign(unittest.TestCase):
    def test_an_object_found_in_a_fourth_level_is_refused_there_alone(self):
        # One name in four levels, the fourth time under another picture.
        faults = campaign_faults([("Apple", "🍎"), ("Apple", "🍎"), ("Apple", "🍎"), ("apple", "🍐")])
        self.assertEqual(len(faults), 1, faults)
        self.assertIn('04-place/level.toml: "apple": is an item in 01-place, 02-place, 03-place, 04-place;', faults[0])

    def test_a_picture_under_a_second_name_is_refused_naming_both_levels_and_names(self):
        # Case and the emoji's variation selector make no other name or picture.
        faults = campaign_faults([("Tin can", "🥫"), ("Snail", "🐌"), ("tin can", "🥫"), ("Soup", "🥫"), ("Slug", "🐌\ufe0f")])
        self.assertEqual(faults, [
            'art/levels/04-place/level.toml: "Soup": its picture 🥫 is "Tin can" in 01-place; one picture has one name everywhere',
            'art/levels/05-place/level.toml: "Slug": its picture 🐌 is "Snail" in 02-place; one picture has one name everywhere',
        ])


if __name__ == "__main__":
    unittest.main()
