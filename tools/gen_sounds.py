#!/usr/bin/env python3
"""Writes the game's placeholder sounds as small mono WAV files under assets/Sounds/.

Standard library only. The output is committed, so a build needs no generation step;
run again after changing a sound: python3 tools/gen_sounds.py
"""
import math
import os
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Sounds")


def tone(freq, seconds, volume=0.5, attack=0.005, release=0.05, shape="sine"):
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        phase = 2 * math.pi * freq * t
        if shape == "square":
            v = 1.0 if math.sin(phase) >= 0 else -1.0
            v *= 0.6
        elif shape == "triangle":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:
            v = math.sin(phase)
        env = min(1.0, t / attack) if attack > 0 else 1.0
        env *= min(1.0, (seconds - t) / release) if release > 0 else 1.0
        out.append(v * env * volume)
    return out


def sweep(f0, f1, seconds, volume=0.5):
    n = int(RATE * seconds)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = f0 + (f1 - f0) * t / seconds
        phase += 2 * math.pi * f / RATE
        env = min(1.0, t / 0.005) * min(1.0, (seconds - t) / 0.05)
        out.append(math.sin(phase) * env * volume)
    return out


def noise_burst(seconds, volume=0.4, seed=1):
    n = int(RATE * seconds)
    out, x = [], seed
    for i in range(n):
        x = (1103515245 * x + 12345) & 0x7FFFFFFF  # a fixed sequence, so the files never change
        t = i / RATE
        out.append(((x / 0x7FFFFFFF) * 2 - 1) * volume * math.exp(-t * 12))
    return out


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def notes(seq, seconds_each, **kw):
    out = []
    for f in seq:
        out += tone(f, seconds_each, **kw) if f else silence(seconds_each)
    return out


def write(name, samples):
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, name + ".wav")
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    print(f"{path}: {len(samples) / RATE:.2f} s")


C4, D4, E4, F4, G4, A4, B4 = 261.63, 293.66, 329.63, 349.23, 392.00, 440.00, 493.88
C5, E5, G5 = 523.25, 659.25, 783.99

SOUNDS = {
    # A gentle loop of eight bars: melody over a bass line.
    "BackgroundMusic": lambda: mix(
        notes([C5, E5, G5, E5, D4 * 2, F4 * 2, A4, F4 * 2, E5, G5, C5, G4, D4 * 2, B4, G4, 0], 0.25,
              volume=0.18, shape="triangle", release=0.08),
        notes([C4 / 2, G4 / 2, F4 / 2, G4 / 2], 1.0, volume=0.15, release=0.2)),
    "ButtonClick": lambda: tone(1200, 0.05, volume=0.4, release=0.03),
    "Applause": lambda: mix(*(noise_burst(1.2 - k * 0.1, volume=0.15, seed=k + 3)[:] for k in range(4))),
    "Salute": lambda: notes([G4, C5, E5, G5], 0.12, volume=0.35, shape="square") + tone(C5 * 2, 0.4, volume=0.3),
    "OperationSuccess": lambda: notes([E5, G5], 0.1, volume=0.35) + tone(C5 * 2, 0.2, volume=0.35),
    "OperationFail": lambda: notes([G4, E4], 0.12, volume=0.35, shape="square") + tone(C4, 0.25, volume=0.3),
    "PutIn": lambda: sweep(300, 700, 0.12, volume=0.45),
    "BoxLidShut": lambda: mix(tone(90, 0.18, volume=0.6, release=0.12), noise_burst(0.1, volume=0.3, seed=9)),
    "Delete": lambda: sweep(900, 200, 0.2, volume=0.4),
}

if __name__ == "__main__":
    for name, make in SOUNDS.items():
        write(name, make())
