"""The difficulty figures: they must move the right way when a level is made harder."""

import shutil
import tempfile
import unittest
from pathlib import Path

import numpy as np

from baker import figures, level_file, picture
from test_levels import SCENE, fair_items, level_text


class Figures(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)

    def paint(self, items, cover=(), ground="#7a9a6a"):
        folder = self.root / "04-lawn"
        folder.mkdir(exist_ok=True)
        (folder / "scene.svg").write_text(SCENE.replace("#7a9a6a", ground))
        (folder / "level.toml").write_text(level_text(items, cover), encoding="utf-8")
        return picture.paint(level_file.read(folder))

    def test_known_colours_in_lab(self):
        for rgb, expected in [((1, 1, 1), (100, 0, 0)), ((0, 0, 0), (0, 0, 0)), ((0.5, 0.5, 0.5), (53.39, 0, 0)), ((1, 0, 0), (53.24, 80.09, 67.20))]:
            with self.subTest(rgb):
                np.testing.assert_allclose(figures.lab(np.array(rgb, np.float32)), expected, atol=0.3)

    def test_cover_and_size_are_counted(self):
        items = fair_items()
        items[0][4] = 60  # the median of 39 items of 32 and one of 60 stays 32
        painted = self.paint(items, cover=[(176, 150)])  # a rock over the second item's right side
        found = figures.of(painted)
        self.assertEqual((found.size, found.covered), (32, 1))
        share = painted.items[1].visible_share
        self.assertLess(share, 0.95)
        self.assertAlmostEqual(found.visible, (39 + share) / 40, places=6)

    def test_an_item_in_the_colours_around_it_has_less_contrast(self):
        items = fair_items()
        items[0][1] = "🍏"  # a green apple, first on a green lawn and then on a purple one
        found = []
        for ground in ("#6fb23a", "#a03ca0"):
            painted = self.paint(items, ground=ground)
            found.append(figures.contrast(painted.items[0], painted.backdrop))
        self.assertLess(found[0] * 2, found[1])


if __name__ == "__main__":
    unittest.main()
