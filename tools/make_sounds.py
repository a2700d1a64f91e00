#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Pronosto developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Synthesises the two crowd sounds of the champion's celebration.

  Cheers.wav  a cheering crowd: many excited voices shouting "yeah", applause,
              a couple of whistles and the roar of the stands
  Boo.wav     a booing crowd: many low, detuned voices on a long falling "oooh"
              over a grumbling murmur

Standard library only (wave, struct, random, math). Every voice is a band-limited
sawtooth (the vocal folds) shaped by formant band-pass filters (the vowel), with
its own pitch, glide, vibrato and timing, so that the sum sounds like a crowd and
not like one synthesiser. A fixed random seed makes the files reproducible.

Usage: make_sounds.py [output folder]      (default: assets/sounds beside tools/)
Output: 22050 Hz, 16-bit PCM, mono.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050


# ------------------------------------------------------------------ building blocks

def biquad(x, kind, freq, q):
    """RBJ cookbook filter ('bp' with 0 dB peak, 'lp' or 'hp') applied to list x."""
    w0 = 2 * math.pi * freq / RATE
    cw, sw = math.cos(w0), math.sin(w0)
    alpha = sw / (2 * q)
    if kind == "bp":
        b0, b1, b2 = alpha, 0.0, -alpha
    elif kind == "lp":
        b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
    else:
        b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
    a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0
    y = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    for i, xi in enumerate(x):
        yi = b0 * xi + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, xi, y1, yi
        y[i] = yi
    return y


def formants(x, table):
    """Parallel formant filter bank: table of (frequency, Q, gain)."""
    out = [0.0] * len(x)
    for freq, q, gain in table:
        y = biquad(x, "bp", freq, q)
        for i, v in enumerate(y):
            out[i] += gain * v
    return out


def add_voice(buf, rng, start, dur, f0, contour, vib_rate, vib_depth, attack, release, amp, breath):
    """Adds one voice's glottal source (PolyBLEP sawtooth plus breath noise) into buf.

    contour(u) gives the pitch factor over the voice's life, u in 0..1."""
    n0 = int(start * RATE)
    n = int(dur * RATE)
    phase = rng.random()
    vib_phase = rng.random() * 2 * math.pi
    jitter = 0.0
    for k in range(n):
        i = n0 + k
        if i >= len(buf):
            break
        u = k / n
        t = k / RATE
        jitter += (rng.random() - 0.5) * 0.002
        jitter *= 0.995
        f = f0 * contour(u) * (1 + vib_depth * math.sin(2 * math.pi * vib_rate * t + vib_phase) + jitter)
        dt = f / RATE
        phase += dt
        if phase >= 1.0:
            phase -= 1.0
        s = 2 * phase - 1
        # PolyBLEP correction around the reset keeps the upper partials from folding back
        if phase < dt:
            p = phase / dt
            s -= p + p - p * p - 1
        elif phase > 1 - dt:
            p = (phase - 1) / dt
            s -= p * p + p + p + 1
        env = min(1.0, t / attack) * min(1.0, (dur - t) / release)
        buf[i] += amp * env * (s + breath * (rng.random() * 2 - 1))


def envelope(x, points):
    """Multiplies x by a piecewise linear envelope given as (seconds, gain) points."""
    j = 0
    for i in range(len(x)):
        t = i / RATE
        while j + 1 < len(points) - 1 and t > points[j + 1][0]:
            j += 1
        (ta, ga), (tb, gb) = points[j], points[j + 1]
        g = ga + (gb - ga) * min(1.0, max(0.0, (t - ta) / (tb - ta)))
        x[i] *= g


def slow_wobble(n, rng, rate, depth):
    """A smooth random gain around 1 (sum of a few slow sines)."""
    parts = [(rng.uniform(0.5, 1.5) * rate, rng.random() * 2 * math.pi, rng.uniform(0.5, 1)) for _ in range(3)]
    norm = sum(p[2] for p in parts)
    return [1 + depth * sum(a * math.sin(2 * math.pi * fr * i / RATE + ph) for fr, ph, a in parts) / norm
            for i in range(n)]


def mix_into(dst, src, gain):
    for i, v in enumerate(src):
        dst[i] += gain * v


def normalise(x, peak):
    m = max(abs(v) for v in x) or 1.0
    return [v * peak / m for v in x]


def write_wav(path, x):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in x))


# ------------------------------------------------------------------ the cheering crowd

VOWEL_A = [(780, 5, 1.0), (1250, 6, 0.55), (2600, 8, 0.25)]     # "aah"
VOWEL_E = [(560, 5, 1.0), (1850, 7, 0.6), (2650, 8, 0.3)]       # "eh" of "yeah"
VOWEL_O = [(520, 5, 1.0), (950, 6, 0.5), (2450, 8, 0.2)]        # "oh"


def cheers():
    rng = random.Random(2002)
    dur = 3.4
    n = int(dur * RATE)
    groups = {"a": [0.0] * n, "e": [0.0] * n, "o": [0.0] * n}
    for _ in range(70):
        group = rng.choice("aaeeo")
        # most shout at once, a second wave answers a second later, a few come in between
        wave_ = rng.random()
        start = rng.uniform(0.0, 0.3) if wave_ < 0.5 else rng.uniform(1.0, 1.5) if wave_ < 0.75 else rng.uniform(0.3, 2.3)
        length = min(dur - start, rng.uniform(0.8, 2.6))
        high = rng.random() < 0.45
        f0 = rng.uniform(300, 520) if high else rng.uniform(170, 320)
        peak = rng.uniform(0.15, 0.4)
        rise = rng.uniform(1.12, 1.35)

        def contour(u, peak=peak, rise=rise):
            # a shout: the pitch jumps up, holds, then falls away
            if u < peak:
                return 1 + (rise - 1) * (u / peak) ** 0.5
            return rise - (rise - 0.85) * ((u - peak) / (1 - peak)) ** 1.5

        add_voice(groups[group], rng, start, length, f0, contour, rng.uniform(5, 7.5), rng.uniform(0.01, 0.03),
                  rng.uniform(0.03, 0.08), rng.uniform(0.15, 0.5), rng.uniform(0.5, 1.0), 0.35)
    voices = [0.0] * n
    for key, table in (("a", VOWEL_A), ("e", VOWEL_E), ("o", VOWEL_O)):
        mix_into(voices, formants(groups[key], table), 1.0)
    voices = biquad(voices, "hp", 140, 0.7)

    # applause: many short noise bursts, densest while the crowd is loudest
    claps = [0.0] * n
    for _ in range(2600):
        t0 = rng.uniform(0, dur)
        i0 = int(t0 * RATE)
        length = rng.randint(90, 260)
        a = rng.uniform(0.3, 1.0)
        tau = rng.uniform(0.12, 0.3) * length
        for k in range(length):
            if i0 + k >= n:
                break
            claps[i0 + k] += a * math.exp(-k / tau) * (rng.random() * 2 - 1)
    claps = biquad(biquad(claps, "bp", 1600, 0.6), "hp", 500, 0.7)

    # the roar of the stands
    roar = biquad(biquad([rng.random() * 2 - 1 for _ in range(n)], "lp", 900, 0.7), "hp", 120, 0.7)
    wob = slow_wobble(n, rng, 1.2, 0.35)
    roar = [r * w for r, w in zip(roar, wob)]

    # two whistles: a rising and falling wolf whistle and a long high one
    whistles = [0.0] * n
    def wolf(u):
        # a short upward glide, a breath, then a long rise and fall
        if u < 0.35:
            return 1400 + 1300 * (u / 0.35) ** 0.7, 1.0
        if u < 0.45:
            return 2700, 0.0
        return 1500 + 1300 * math.sin(math.pi * (u - 0.45) / 0.55) ** 0.8 * (1.15 - 0.3 * (u - 0.45) / 0.55), 1.0

    def long_high(u):
        return 2900 - 200 * u, 1.0

    for start, length, shape in ((0.45, 0.9, wolf), (1.7, 0.8, long_high)):
        ph = 0.0
        gate = 0.0
        for k in range(int(length * RATE)):
            u = k / (length * RATE)
            f, on = shape(u)
            gate += (on - gate) * 0.004  # soft start and stop of each glide
            ph += 2 * math.pi * f / RATE
            env = gate * min(1.0, (1 - u) / 0.1)
            whistles[int(start * RATE) + k] += env * (math.sin(ph) + 0.3 * (rng.random() - 0.5))

    out = [0.0] * n
    mix_into(out, normalise(voices, 1.0), 0.62)
    mix_into(out, normalise(claps, 1.0), 0.32)
    mix_into(out, normalise(roar, 1.0), 0.3)
    mix_into(out, whistles, 0.07)
    envelope(out, [(0, 0), (0.08, 0.8), (0.4, 1.0), (2.5, 0.95), (dur - 0.05, 0.0), (dur, 0.0)])
    return normalise(out, 0.89)


# ------------------------------------------------------------------ the booing crowd

VOWEL_OO = [(310, 6, 1.0), (870, 7, 0.35), (2250, 9, 0.08)]   # "oo"
VOWEL_UH = [(430, 5, 1.0), (980, 6, 0.35), (2400, 9, 0.08)]   # "uh"


def boo():
    rng = random.Random(1966)
    dur = 3.2
    n = int(dur * RATE)
    oo, uh = [0.0] * n, [0.0] * n
    for _ in range(60):
        start = rng.uniform(0.0, 0.45) if rng.random() < 0.8 else rng.uniform(0.5, 1.2)
        length = min(dur - start, rng.uniform(1.8, 2.9))
        f0 = rng.uniform(90, 165) if rng.random() < 0.8 else rng.uniform(165, 230)
        fall = rng.uniform(0.72, 0.9)
        bend = rng.uniform(0.6, 1.6)

        def contour(u, fall=fall, bend=bend):
            # a long "booo" that sags at the end
            return 1.04 - (1.04 - fall) * u ** (1.5 * bend)

        add_voice(oo if rng.random() < 0.7 else uh, rng, start, length, f0, contour, rng.uniform(4, 6),
                  rng.uniform(0.008, 0.025), rng.uniform(0.08, 0.2), rng.uniform(0.3, 0.7), rng.uniform(0.5, 1.0), 0.2)
    voices = [0.0] * n
    mix_into(voices, formants(oo, VOWEL_OO), 1.0)
    mix_into(voices, formants(uh, VOWEL_UH), 1.0)
    voices = biquad(biquad(voices, "lp", 1800, 0.7), "hp", 70, 0.7)

    murmur = biquad(biquad([rng.random() * 2 - 1 for _ in range(n)], "lp", 500, 0.7), "hp", 80, 0.7)
    wob = slow_wobble(n, rng, 0.8, 0.3)
    murmur = [m * w for m, w in zip(murmur, wob)]

    out = [0.0] * n
    mix_into(out, normalise(voices, 1.0), 0.8)
    mix_into(out, normalise(murmur, 1.0), 0.25)
    envelope(out, [(0, 0), (0.25, 0.85), (0.6, 1.0), (2.3, 0.9), (dur - 0.05, 0.0), (dur, 0.0)])
    return normalise(out, 0.89)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    dest = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets", "sounds")
    os.makedirs(dest, exist_ok=True)
    write_wav(os.path.join(dest, "Cheers.wav"), cheers())
    write_wav(os.path.join(dest, "Boo.wav"), boo())


if __name__ == "__main__":
    main()
