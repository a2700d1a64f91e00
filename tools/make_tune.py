#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Pronosto developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes amunt.mid, the tune of the tribute window: a short, cheerful brass-band
march of our own (a drum-roll bar, sixteen bars of tune, a final chord), about
36 seconds at 120 beats a minute, for any General MIDI player.

The melody and its harmony are written below in C major with durations in beats
and transposed to B flat, a friendly key for brass. The file is a format 1
Standard MIDI File whose bytes are written here directly (no MIDI library).

Usage: make_tune.py [output file]     (default: assets/sounds/amunt.mid beside tools/)
"""
import os
import struct
import sys

PPQ = 480                 # ticks per beat (quarter note)
TEMPO_BPM = 120
TRANSPOSE = -2            # written in C, sounds in B flat
BEATS_PER_BAR = 4
INTRO_BARS = 1            # the drum roll before the tune

NOTE_BASE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# The tune, one line per bar: NOTE:BEATS (R = rest). Two 8-bar halves; the first ends
# on the dominant, the second climbs to the high A and comes home to the tonic.
MELODY = [
    "C5:1 G4:.75 G4:.25 A4:1 B4:1",
    "C5:1.5 D5:.5 E5:2",
    "D5:.75 C5:.25 B4:1 A4:1 G4:1",
    "A4:1 B4:.5 A4:.5 G4:2",
    "C5:1 G4:.75 G4:.25 A4:1 B4:1",
    "C5:1.5 E5:.5 G5:2",
    "F5:.75 E5:.25 D5:1 C5:1 A4:1",
    "G4:1 B4:1 D5:2",
    "E5:1 E5:.5 F5:.5 G5:1 E5:1",
    "F5:1 F5:.5 E5:.5 D5:2",
    "D5:1 D5:.5 E5:.5 F5:1 D5:1",
    "E5:1 E5:.5 D5:.5 C5:1 G4:1",
    "C5:1 G4:.75 G4:.25 A4:1 B4:1",
    "C5:1.5 E5:.5 G5:1.5 A5:.5",
    "G5:1 E5:.75 C5:.25 D5:1 B4:1",
    "C5:2 G4:.5 A4:.5 B4:1",
    "C5:3 R:1",
]

# Chords per bar: NAME:BEATS.
HARMONY = [
    "C:4", "F:2 C:2", "G:4", "D7:2 G:2",
    "C:4", "C:2 C7:2", "F:4", "G:4",
    "C:4", "G7:4", "Dm:2 G7:2", "C:4",
    "C:4", "C:3 F:1", "C:2 G7:2", "C:2 G7:2",
    "C:4",
]

CHORDS = {  # pitch classes, root first
    "C": [0, 4, 7], "C7": [0, 4, 7, 10], "F": [5, 9, 0], "G": [7, 11, 2], "G7": [7, 11, 2, 5],
    "D7": [2, 6, 9, 0], "Dm": [2, 5, 9], "Am": [9, 0, 4],
}

# General MIDI programs (0-based) and channels
TRUMPET, BRASS, TROMBONE, TUBA, GLOCKENSPIEL = 56, 61, 57, 58, 9
KICK, SNARE, CRASH, CYMBAL_HIT = 36, 38, 49, 57


def pitch(name):
    """'C5' -> MIDI note number, transposed."""
    letter, octave = name[0], name[1:]
    sharp = 0
    if octave.startswith("#"):
        sharp, octave = 1, octave[1:]
    return 12 * (int(octave) + 1) + NOTE_BASE[letter] + sharp + TRANSPOSE


def ticks(beats):
    return int(round(beats * PPQ))


def vlq(n):
    """MIDI variable-length quantity."""
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


class Track:
    def __init__(self, name, channel=None, program=None, volume=100, pan=64, reverb=40):
        self.events = []  # (tick, order, bytes); note-offs sort before note-ons at the same tick
        self.meta(0, 0x03, name.encode("ascii"))
        self.channel = channel
        if channel is not None:
            if program is not None:
                self.events.append((0, 1, bytes([0xC0 | channel, program])))
            for cc, value in ((7, volume), (10, pan), (91, reverb)):
                self.events.append((0, 1, bytes([0xB0 | channel, cc, value])))

    def meta(self, tick, kind, data):
        self.events.append((tick, 0, bytes([0xFF, kind]) + vlq(len(data)) + data))

    def note(self, start, length, key, velocity):
        self.events.append((start, 2, bytes([0x90 | self.channel, key, velocity])))
        self.events.append((start + max(1, length), 0, bytes([0x80 | self.channel, key, 0])))

    def chunk(self, end_tick):
        data = bytearray()
        now = 0
        for tick, _, ev in sorted(self.events, key=lambda e: (e[0], e[1])):
            data += vlq(tick - now) + ev
            now = tick
        data += vlq(max(0, end_tick - now)) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def bar_start(bar):
    """Tick of a tune bar (0-based), after the intro."""
    return ticks((INTRO_BARS + bar) * BEATS_PER_BAR)


def parse(line):
    for item in line.split():
        name, beats = item.split(":")
        yield name, float(beats)


def voice_chord(pcs, low, high):
    """The chord's notes placed inside [low, high] (MIDI numbers, before transposition)."""
    notes = []
    for pc in pcs:
        n = low + ((pc - low) % 12)
        if n <= high:
            notes.append(n)
    return sorted(notes)


def build():
    conductor = Track("Amunt - Pronosto march")
    conductor.meta(0, 0x51, struct.pack(">I", 60000000 // TEMPO_BPM)[1:])
    conductor.meta(0, 0x58, bytes([4, 2, 24, 8]))          # 4/4
    conductor.meta(0, 0x59, bytes([0xFE, 0]))              # B flat major

    melody = Track("Trumpet", 0, TRUMPET, volume=110, pan=60, reverb=50)
    glock = Track("Glockenspiel", 4, GLOCKENSPIEL, volume=80, pan=80, reverb=60)
    brass = Track("Brass", 1, BRASS, volume=85, pan=44, reverb=45)
    trombone = Track("Trombone", 3, TROMBONE, volume=80, pan=84, reverb=45)
    tuba = Track("Tuba", 2, TUBA, volume=105, pan=64, reverb=30)
    drums = Track("Drums", 9, None, volume=95, pan=64, reverb=30)

    # the tune; the glockenspiel joins for the second half
    for bar, line in enumerate(MELODY):
        t = bar_start(bar)
        beat = 0.0
        for name, beats in parse(line):
            if name != "R":
                # march articulation: short notes detached, long ones held
                held = beats * (0.92 if beats >= 1.5 else 0.8)
                accent = 108 if beat in (0.0, 2.0) else 96
                melody.note(t + ticks(beat), ticks(held), pitch(name), accent)
                if bar >= 8:
                    glock.note(t + ticks(beat), ticks(min(held, 0.5)), pitch(name) + 12, 72)
            beat += beats

    # harmony: tuba on 1 and 3 (root, then fifth), brass off-beat chords on 2 and 4,
    # trombone sustaining the third under the tune
    for bar, line in enumerate(HARMONY):
        t = bar_start(bar)
        final = bar == len(HARMONY) - 1
        beat = 0.0
        for name, beats in parse(line):
            pcs = CHORDS[name]
            root = 36 + pcs[0] if pcs[0] < 7 else 24 + pcs[0]   # between C2 and F#2
            fifth = root + 7 if root + 7 <= 43 else root - 5
            for b in range(int(beats)):
                pos = beat + b
                if final:
                    break
                if pos in (0.0, 2.0):
                    tuba.note(t + ticks(pos), ticks(0.8), (root if pos == 0.0 or beats < 4 else fifth) + TRANSPOSE, 92)
                elif pos in (1.0, 3.0):
                    for n in voice_chord(pcs, 55, 67):
                        brass.note(t + ticks(pos), ticks(0.4), n + TRANSPOSE, 74)
            third = voice_chord(pcs[1:2], 52, 63)
            if not final:
                trombone.note(t + ticks(beat), ticks(beats * 0.95), third[0] + TRANSPOSE, 62)
            beat += beats
        if final:
            # the last chord: everyone together, held
            tuba.note(t, ticks(3), 36 + TRANSPOSE, 100)
            tuba.note(t, ticks(3), 24 + TRANSPOSE, 80)
            for n in voice_chord(CHORDS["C"], 55, 67):
                brass.note(t, ticks(3), n + TRANSPOSE, 90)
            trombone.note(t, ticks(3), 52 + TRANSPOSE, 80)
            glock.note(t, ticks(1), pitch("C6"), 80)

    # drums: intro roll, then a march beat with a fill at the end of every fourth bar
    roll = [(ticks(i * 0.25), 40 + i * 4) for i in range(12)]
    for tk, vel in roll:
        drums.note(tk, ticks(0.2), SNARE, min(vel, 110))
    drums.note(0, ticks(0.5), KICK, 90)
    drums.note(ticks(3), ticks(0.5), KICK, 100)
    drums.note(ticks(3), ticks(0.5), CYMBAL_HIT, 90)
    for n in voice_chord(CHORDS["G7"], 55, 67):
        brass.note(ticks(3), ticks(0.5), n + TRANSPOSE, 96)
    tuba.note(ticks(3), ticks(0.5), 31 + TRANSPOSE, 96)
    for bar in range(len(MELODY)):
        t = bar_start(bar)
        if bar == len(MELODY) - 1:
            drums.note(t, ticks(1), KICK, 110)
            drums.note(t, ticks(1), SNARE, 100)
            drums.note(t, ticks(3), CRASH, 112)
            continue
        if bar % 8 == 0:
            drums.note(t, ticks(1), CRASH, 100)
        drums.note(t, ticks(0.5), KICK, 100)
        drums.note(t + ticks(2), ticks(0.5), KICK, 90)
        drums.note(t + ticks(1), ticks(0.3), SNARE, 88)
        drums.note(t + ticks(3), ticks(0.3), SNARE, 92)
        if bar % 4 == 3:
            for i in range(4):
                drums.note(t + ticks(3 + i * 0.25), ticks(0.2), SNARE, 70 + i * 8)
        else:
            drums.note(t + ticks(3.5), ticks(0.2), SNARE, 72)

    tracks = [conductor, melody, glock, brass, trombone, tuba, drums]
    end = bar_start(len(MELODY))
    body = b"".join(tr.chunk(end) for tr in tracks)
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), PPQ)
    return header + body


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    dest = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets", "sounds", "amunt.mid")
    os.makedirs(os.path.dirname(os.path.abspath(dest)), exist_ok=True)
    with open(dest, "wb") as fh:
        fh.write(build())


if __name__ == "__main__":
    main()
