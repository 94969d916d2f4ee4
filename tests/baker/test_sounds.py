"""The three sounds: short, soft, unlike each other, and silent at both ends."""

import tempfile
import unittest
import wave
from pathlib import Path

import numpy as np

from baker import files, sounds


class Sounds(unittest.TestCase):
    def test_each_sound_is_short_soft_distinct_and_starts_and_ends_in_silence(self):
        with tempfile.TemporaryDirectory() as folder:
            sounds.bake(files.Output(Path(folder)))
            heard = {}
            for name in sounds.SOUNDS:
                with wave.open(str(Path(folder) / "sounds" / name)) as file:
                    self.assertEqual((file.getnchannels(), file.getsampwidth()), (1, 2))
                    rate = file.getframerate()
                    samples = np.frombuffer(file.readframes(file.getnframes()), "<i2") / 32768
                with self.subTest(name):
                    self.assertLess(len(samples) / rate, 0.5)
                    self.assertLess(np.abs(samples).max(), 0.8)
                    self.assertGreater(np.abs(samples).max(), 0.2)
                    # A pop is a jump at either end: it starts and stops at zero, and swells and
                    # fades over more than the first and the last millisecond.
                    edge = rate // 1000
                    self.assertLess(max(abs(samples[0]), abs(samples[-1])), 0.005)
                    self.assertLess(np.abs(samples[:edge]).max(), 0.1)
                    self.assertLess(np.abs(samples[-edge:]).max(), 0.1)
                spectrum = np.abs(np.fft.rfft(samples, rate))
                heard[name] = np.argmax(spectrum)
            self.assertEqual(len(set(heard.values())), 3, f"loudest pitches {heard}")


if __name__ == "__main__":
    unittest.main()
