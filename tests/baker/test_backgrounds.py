"""Backgrounds: the game cuts out every pixel of the corner's colour, so only the corner may have it."""

import io
import unittest

import numpy as np
from PIL import Image

from baker import files


class KeyedBackground(unittest.TestCase):
    def test_no_pixel_but_the_corner_has_the_corner_colour_once_compressed(self):
        chance = np.random.default_rng(3)
        cases = {
            # Black is the first corner colour tried, and the one most pictures also hold.
            "black patches": np.where(chance.random((96, 128, 1)) < 0.3, 0, 200).repeat(3, 2),
            "dark noise": chance.integers(0, 9, (96, 128, 3)),
            "every dark shade": np.indices((96, 128)).sum(0)[..., None].repeat(3, 2) % 12,
        }
        for case, pixels in cases.items():
            with self.subTest(case):
                data = files.keyed_background(Image.fromarray(pixels.astype(np.uint8)))
                self.assertIsNotNone(data)
                decoded = np.asarray(Image.open(io.BytesIO(data)).convert("RGB"))
                corner = decoded[-1, 0]
                self.assertLessEqual(corner.max(), files.DARKEST_KEY)
                holes = (decoded == corner).all(axis=2)
                holes[-files.CORNER :, : files.CORNER] = False
                self.assertFalse(holes.any(), f"{holes.sum()} holes")


if __name__ == "__main__":
    unittest.main()
