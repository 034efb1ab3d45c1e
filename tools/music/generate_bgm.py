#!/usr/bin/env python3
"""Composes the title and dress-up music loop: content/Resources/Audio/bgm.wav.

A gentle 12-bar piece in C major at 96 beats a minute (30 s): a soft pad on the
chords, a music-box arpeggio, a round bass and a celesta melody. Every note is
mixed into a circular buffer exactly one loop long, so the tails of the last bar
ring on into the first and the loop point has no click or gap. WAV, 22050 Hz,
mono, 16-bit. Deterministic: the same script always writes the same bytes.

    python3 tools/music/generate_bgm.py [--out content/Resources/Audio/bgm.wav]

Standard library only.
"""
import argparse
import array
import math
import os
import sys
import wave

RATE = 22050
BPM = 96
BEAT = 60.0 / BPM
BARS = 12
BEATS_PER_BAR = 4
LOOP_BEATS = BARS * BEATS_PER_BAR
LOOP_SAMPLES = int(round(LOOP_BEATS * BEAT * RATE))

# Chords per bar as MIDI notes (root position around middle C).
C, Dm, Em, F, G, Am = ([48, 52, 55], [50, 53, 57], [52, 55, 59], [53, 57, 60], [55, 59, 62], [57, 60, 64])
PROGRESSION = [C, Am, F, G, C, Em, F, G, Am, F, Dm, G]

# Melody: (bar, beat in bar, length in beats, MIDI note).
MELODY = [
    (0, 0, 1.5, 76), (0, 1.5, 0.5, 74), (0, 2, 1, 72), (0, 3, 1, 74),
    (1, 0, 2, 76), (1, 2, 1, 72), (1, 3, 1, 69),
    (2, 0, 1.5, 72), (2, 1.5, 0.5, 74), (2, 2, 1, 77), (2, 3, 1, 76),
    (3, 0, 3, 74), (3, 3, 1, 71),
    (4, 0, 1.5, 72), (4, 1.5, 0.5, 76), (4, 2, 1, 79), (4, 3, 1, 76),
    (5, 0, 2, 79), (5, 2, 1, 76), (5, 3, 1, 71),
    (6, 0, 1, 77), (6, 1, 1, 76), (6, 2, 1, 74), (6, 3, 1, 72),
    (7, 0, 3, 74),
    (8, 0, 1.5, 76), (8, 1.5, 0.5, 72), (8, 2, 2, 69),
    (9, 0, 1, 72), (9, 1, 1, 74), (9, 2, 2, 77),
    (10, 0, 1.5, 77), (10, 1.5, 0.5, 76), (10, 2, 1, 74), (10, 3, 1, 72),
    (11, 0, 2, 71), (11, 2, 1, 74), (11, 3, 1, 79),
]


def freq(note):
    return 440.0 * 2 ** ((note - 69) / 12.0)


def add_note(buf, start_s, length_s, note, voice, gain):
    """Mixes one note into the buffer, taken as circular (a loop's tail rings on into its start)."""
    f = freq(note)
    attack, release = voice['attack'], voice['release']
    total = length_s + release
    n = int(total * RATE)
    start = int(start_s * RATE)
    w = 2 * math.pi * f / RATE
    harmonics = voice['harmonics']
    decay = voice.get('decay', 0.0)
    for i in range(n):
        t = i / RATE
        if t < attack:
            env = t / attack
        elif t < length_s:
            env = 1.0
        else:
            # raised-cosine release: ends at zero with zero slope
            env = 0.5 * (1 + math.cos(math.pi * (t - length_s) / release))
        if decay:
            env *= math.exp(-decay * t)
        s = 0.0
        for k, a in harmonics:
            s += a * math.sin(w * k * i)
        buf[(start + i) % len(buf)] += gain * env * s


PAD = {'attack': 0.35, 'release': 0.6, 'harmonics': [(1, 1.0), (2, 0.18), (3, 0.05)]}
BOX = {'attack': 0.004, 'release': 0.25, 'decay': 3.2, 'harmonics': [(1, 1.0), (2, 0.35), (4, 0.12)]}
BASS = {'attack': 0.02, 'release': 0.3, 'decay': 0.9, 'harmonics': [(1, 1.0), (2, 0.25)]}
CELESTA = {'attack': 0.006, 'release': 0.35, 'decay': 1.6, 'harmonics': [(1, 1.0), (2, 0.22), (3, 0.08), (5, 0.03)]}


def compose():
    buf = [0.0] * LOOP_SAMPLES
    bar_s = BEATS_PER_BAR * BEAT
    for bar, chord in enumerate(PROGRESSION):
        t0 = bar * bar_s
        for note in chord:
            add_note(buf, t0, bar_s - 0.15, note + 12, PAD, 0.045)
        add_note(buf, t0, 1.6 * BEAT, chord[0] - 12, BASS, 0.16)
        add_note(buf, t0 + 2 * BEAT, 1.6 * BEAT, chord[0] - 12 + 7, BASS, 0.12)
        # broken chord in eighth notes: 1 5 3 5 8 5 3 5
        shape = [0, 2, 1, 2, 3, 2, 1, 2]
        tones = chord + [chord[0] + 12]
        for k, idx in enumerate(shape):
            add_note(buf, t0 + k * BEAT / 2, BEAT / 2, tones[idx] + 12, BOX, 0.05 if k % 2 else 0.065)
    for bar, beat, length, note in MELODY:
        add_note(buf, (bar * BEATS_PER_BAR + beat) * BEAT, length * BEAT * 0.95, note, CELESTA, 0.2)
    return buf


def write_wav(buf, out, level=0.7):
    """Writes the buffer normalised to `level` of full scale."""
    peak = max(abs(v) for v in buf) or 1.0
    scale = level * 32767 / peak
    samples = array.array('h', (int(round(v * scale)) for v in buf))
    if sys.byteorder == 'big':
        samples.byteswap()
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    tmp = out + '.tmp'
    with wave.open(tmp, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(samples.tobytes())
    os.replace(tmp, out)


def main():
    repo = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    ap = argparse.ArgumentParser(description='Writes the background music loop.')
    ap.add_argument('--out', default=os.path.join(repo, 'content', 'Resources', 'Audio', 'bgm.wav'))
    args = ap.parse_args()
    write_wav(compose(), args.out)
    return 0


if __name__ == '__main__':
    sys.exit(main())
