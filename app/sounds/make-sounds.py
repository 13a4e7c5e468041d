#!/usr/bin/env python3
"""Makes the program's sounds: short WAV files (22,050 Hz, 16-bit, mono),
synthesized here from sine tones and a seeded noise, so that the same script
always writes the same bytes.

    app/sounds/make-sounds.py [FOLDER]   (default: the folder of this script)
    app/sounds/make-sounds.py --check    (the files here are what it writes)
"""
import filecmp
import math
import os
import struct
import sys
import tempfile
import wave

RATE = 22050


def tone(freq, seconds, volume=0.5, attack=0.005, decay=6.0, overtones=((2, 0.3), (3, 0.1))):
    """A struck tone: a quick rise, then an exponential fall."""
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-decay * t)
        v = math.sin(2 * math.pi * freq * t)
        for mult, amp in overtones:
            v += amp * math.sin(2 * math.pi * freq * mult * t)
        out.append(volume * env * v / (1 + sum(a for _, a in overtones)))
    return out


def noise(seconds, volume, decay, seed):
    """A burst of noise from a fixed linear congruential generator, low-passed."""
    n = int(RATE * seconds)
    state, last, out = seed, 0.0, []
    for i in range(n):
        state = (1103515245 * state + 12345) & 0x7FFFFFFF
        white = state / 0x3FFFFFFF - 1.0
        last += 0.35 * (white - last)
        out.append(volume * math.exp(-decay * i / RATE) * last)
    return out


def mix(*parts):
    """Sums (start in seconds, samples) parts into one track."""
    length = max(int(start * RATE) + len(s) for start, s in parts)
    out = [0.0] * length
    for start, samples in parts:
        first = int(start * RATE)
        for i, v in enumerate(samples):
            out[first + i] += v
    return out


def write(folder, name, samples):
    # A short fade at the end, so that no sound stops with a click of its own.
    fade = int(0.01 * RATE)
    for i in range(1, min(fade, len(samples)) + 1):
        samples[-i] *= (i - 1) / fade
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, round(v * 32767)))) for v in samples)
    with wave.open(os.path.join(folder, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


NAMES = ("drop.wav", "win.wav", "loss.wav", "draw.wav", "chat.wav")


def check():
    here = os.path.dirname(os.path.abspath(__file__))
    with tempfile.TemporaryDirectory() as fresh:
        make(fresh)
        differ = [n for n in NAMES if not filecmp.cmp(os.path.join(here, n), os.path.join(fresh, n), shallow=False)]
    for n in differ:
        print(f"{n} is not what make-sounds.py writes: run it again", file=sys.stderr)
    return 1 if differ else 0


def main():
    if sys.argv[1:] == ["--check"]:
        sys.exit(check())
    make(sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__)))


def make(folder):
    # A piece landing: a low knock with a short rattle of plastic.
    write(folder, "drop.wav", mix((0, tone(150, 0.12, 0.7, 0.002, 40.0, ((2.7, 0.4),))),
                                  (0, noise(0.05, 0.25, 90.0, 7))))
    # A win: a rising major arpeggio, C E G c.
    write(folder, "win.wav", mix(*((i * 0.11, tone(f, 0.45, 0.3)) for i, f in enumerate((523.25, 659.25, 783.99, 1046.5)))))
    # A loss: a falling minor third and a low fifth.
    write(folder, "loss.wav", mix((0, tone(392.0, 0.4, 0.4, decay=5.0)), (0.16, tone(311.13, 0.4, 0.4, decay=5.0)),
                                  (0.32, tone(196.0, 0.5, 0.4, decay=5.0))))
    # A draw: the same note twice, neither up nor down.
    write(folder, "draw.wav", mix((0, tone(440.0, 0.3, 0.35)), (0.18, tone(440.0, 0.35, 0.35))))
    # A chat line from the other player: a soft, quick two-note blip.
    write(folder, "chat.wav", mix((0, tone(880.0, 0.09, 0.25, decay=25.0, overtones=())),
                                  (0.06, tone(1174.66, 0.12, 0.25, decay=25.0, overtones=()))))


if __name__ == "__main__":
    main()
