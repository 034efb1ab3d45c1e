#!/usr/bin/env python3
"""Synthesizes the game's short sound effects, in the voices of the music loop:

  sfx_tap.wav     a soft music-box blip for a tap on a button
  sfx_wear.wav    a rising celesta sparkle when an item goes on the doll
  sfx_save.wav    a little "ta-da" on the music box when a doll is saved
  sfx_photo.wav   a gentle camera shutter with a twinkle for a room photo

WAV, 22050 Hz, mono, 16-bit, like the music. The content build writes them into
the built Resources/Audio/; nothing generated is committed. Deterministic: the
same script always writes the same bytes (the shutter's noise is seeded).

    python3 tools/music/generate_sfx.py --out-dir <content>/Resources/Audio

Standard library only.
"""
import argparse
import math
import os
import sys

from generate_bgm import BOX, CELESTA, RATE, add_note, write_wav


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def tap():
    """One high music-box note, very short, with a pitch that settles as it sounds."""
    buf = silence(0.16)
    add_note(buf, 0.0, 0.03, 93, dict(BOX, release=0.11, decay=18.0), 0.7)  # A6
    add_note(buf, 0.0, 0.02, 105, dict(BOX, release=0.05, decay=30.0), 0.18)  # its octave sparkle
    return buf


def wear():
    """A quick rising arpeggio on the celesta: C6 E6 G6 C7."""
    buf = silence(0.75)
    for k, note in enumerate((84, 88, 91, 96)):
        add_note(buf, k * 0.055, 0.12, note, dict(CELESTA, decay=5.0), 0.5 - 0.06 * k)
    return buf


def save():
    """Ta-da: G5 then a C major chord on the music box, with a bass under it."""
    buf = silence(1.1)
    add_note(buf, 0.0, 0.12, 79, dict(BOX, decay=4.0), 0.45)
    for note in (84, 88, 91):
        add_note(buf, 0.16, 0.5, note, dict(BOX, decay=2.6), 0.32)
    add_note(buf, 0.16, 0.5, 60, dict(BOX, decay=2.0), 0.22)
    return buf


def photo():
    """Two soft clicks of filtered noise (the shutter) and a twinkle after them."""
    buf = silence(0.7)
    seed = 12345

    def noise():
        nonlocal seed
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        return seed / 0x3FFFFFFF - 1.0

    for start, length, gain in ((0.0, 0.035, 0.6), (0.075, 0.05, 0.45)):
        low = 0.0
        first = int(start * RATE)
        for i in range(int(length * RATE)):
            t = i / RATE
            low += 0.35 * (noise() - low)  # a gentle low-pass: a click, not a hiss
            env = math.exp(-t * 90.0) * min(1.0, t * 2000.0)
            buf[first + i] += gain * env * low
    add_note(buf, 0.16, 0.08, 100, dict(CELESTA, decay=7.0), 0.22)  # E7
    return buf


EFFECTS = {'sfx_tap.wav': tap, 'sfx_wear.wav': wear, 'sfx_save.wav': save, 'sfx_photo.wav': photo}
# Quieter than the music loop (0.7), and the tap the quietest: it is heard most.
LEVELS = {'sfx_tap.wav': 0.35, 'sfx_wear.wav': 0.5, 'sfx_save.wav': 0.55, 'sfx_photo.wav': 0.5}


def main():
    ap = argparse.ArgumentParser(description='Writes the sound effects.')
    ap.add_argument('--out-dir', required=True)
    args = ap.parse_args()
    for name, make in EFFECTS.items():
        write_wav(make(), os.path.join(args.out_dir, name), level=LEVELS[name])
    return 0


if __name__ == '__main__':
    sys.exit(main())
