"""The three sounds, made from sine waves: a click, a rising chime for a find, a falling pair for a miss."""

import wave

import numpy as np

RATE = 44100
PEAK = 0.5  # of full scale: soft, and far from clipping
ATTACK, RELEASE = 0.005, 0.02  # seconds of fade in and out, so neither end pops
NOTE_RELEASE = 0.03  # seconds in which each note fades out


def _tone(seconds, start_hz, end_hz, decay, overtones=((1, 1.0),)):
    t = np.arange(int(seconds * RATE)) / RATE
    # The pitch glides; the phase is the running sum of the frequency.
    hz = start_hz * (end_hz / start_hz) ** (t / seconds)
    phase = 2 * np.pi * np.cumsum(hz) / RATE
    wave_ = sum(share * np.sin(phase * multiple) for multiple, share in overtones)
    # Each note dies away to nothing, so that where it stops inside a sound nothing clicks.
    tail = np.clip((seconds - t) / NOTE_RELEASE, 0, 1)
    return wave_ * np.exp(-t * decay) * np.sin(tail * np.pi / 2) ** 2


def _at(total, part, seconds):
    out = np.zeros(int(total * RATE))
    start = int(seconds * RATE)
    out[start : start + len(part)] += part[: len(out) - start]
    return out


def click():
    return _tone(0.045, 1900, 1300, 90, ((1, 1.0), (2.01, 0.25)))


def right():
    bell = ((1, 1.0), (2, 0.3), (3, 0.12))
    return _at(0.42, _tone(0.3, 784, 784, 9, bell), 0) + _at(0.42, _tone(0.3, 1175, 1175, 9, bell), 0.09)


def wrong():
    # Two low, falling, muffled notes: the opposite of the find's bright rising pair.
    soft = ((1, 1.0), (2, 0.18), (3, 0.08))
    return _at(0.36, _tone(0.16, 294, 277, 14, soft), 0) + _at(0.36, _tone(0.2, 233, 220, 12, soft), 0.14)


SOUNDS = {"Click.wav": click, "Right.wav": right, "Wrong.wav": wrong}


def finish(samples):
    """Scaled to the peak, and faded in and out over a few milliseconds."""
    samples = samples / np.abs(samples).max() * PEAK
    for seconds, end in ((ATTACK, slice(None)), (RELEASE, slice(None, None, -1))):
        length = int(seconds * RATE)
        ramp = np.sin(np.linspace(0, np.pi / 2, length)) ** 2
        samples[end][:length] *= ramp
    return np.round(samples * 32767).astype("<i2")


def bake(output):
    for name, make in SOUNDS.items():
        with wave.open(str(output.path(f"sounds/{name}")), "wb") as file:
            file.setnchannels(1)
            file.setsampwidth(2)
            file.setframerate(RATE)
            file.writeframes(finish(make()).tobytes())
