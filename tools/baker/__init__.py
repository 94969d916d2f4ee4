"""Bakes the sources under art/ into the pictures, shapes and sounds that the game loads."""

from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "art"

DENSITY = 2  # pixels to a scene unit
SCENE_WIDTH, SCENE_HEIGHT = 1000, 600
PLAY_TOP, PLAY_BOTTOM = 100, 533


class ArtError(Exception):
    """A fault in a source file. The message names the file."""
