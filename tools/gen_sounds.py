"""Synthesises every sound effect (WAV) and the two music loops (OGG).

Effects: 22050 Hz mono 16-bit, short fades at both ends, peak-normalised and
RMS-capped. Music: rendered as a circular buffer (note tails wrap round to
the start) so the loop point is seamless, then encoded with oggenc using a
fixed stream serial so reruns give the same bytes.
"""
import os
import shutil
import subprocess
import tempfile
import wave

import numpy as np

from art_common import ASSETS

SR = 22050
PEAK = 0.85       # about -1.4 dBFS
RMS_MAX = 0.22    # about -13 dBFS; louder effects are turned down to this
MUSIC_PEAK = 0.7


def t_axis(dur):
    return np.arange(int(SR * dur)) / SR


def osc(freq, dur, kind="square", duty=0.5):
    """Oscillator with a per-sample frequency (scalar or array)."""
    n = int(SR * dur)
    f = np.broadcast_to(np.asarray(freq, dtype=float), (n,)) if np.ndim(freq) == 0 else np.asarray(freq)[:n]
    phase = np.cumsum(f) / SR
    ph = phase - np.floor(phase)
    if kind == "square":
        return np.where(ph < duty, 1.0, -1.0)
    if kind == "triangle":
        return 4.0 * np.abs(ph - 0.5) - 1.0
    if kind == "saw":
        return 2.0 * ph - 1.0
    return np.sin(2 * np.pi * phase)


def noise(dur, seed):
    return np.random.default_rng(seed).uniform(-1, 1, int(SR * dur))


def env(n, attack=0.005, release=0.05, hold=None):
    """Linear attack, optional hold, exponential-ish release over n samples."""
    e = np.ones(n)
    a = max(1, int(attack * SR))
    e[:a] = np.linspace(0, 1, a)
    if hold is None:
        tail = np.linspace(1, 0, n - a) ** 2 if n > a else np.array([])
        e[a:] = tail
    else:
        h = int(hold * SR)
        r = max(1, n - a - h)
        e[a + h:] = np.linspace(1, 0, r)[: n - a - h] ** 2
    return e


def sweep(f0, f1, dur, curve=1.0):
    x = np.linspace(0, 1, int(SR * dur)) ** curve
    return f0 * (f1 / f0) ** x


def notes(seq, kind="square", duty=0.5, gap=0.0):
    """A run of (frequency, seconds) notes, each with its own little envelope."""
    out = []
    for f, d in seq:
        s = osc(f, d, kind, duty) if f > 0 else np.zeros(int(SR * d))
        out.append(s * env(len(s), 0.003, hold=d * 0.6))
        if gap:
            out.append(np.zeros(int(SR * gap)))
    return np.concatenate(out)


def lowpass(x, k=4):
    if k <= 1:
        return x
    return np.convolve(x, np.ones(k) / k, mode="same")


def finish(x, fade_in=0.003, fade_out=0.012, peak=PEAK, rms_max=RMS_MAX):
    x = np.asarray(x, float).copy()
    x -= np.mean(x)
    fi, fo = int(fade_in * SR), int(fade_out * SR)
    x[:fi] *= np.linspace(0, 1, fi)
    x[len(x) - fo:] *= np.linspace(1, 0, fo)
    m = np.max(np.abs(x)) or 1.0
    x *= peak / m
    rms = np.sqrt(np.mean(x ** 2))
    if rms > rms_max:
        x *= rms_max / rms
    return x


def write_wav(x, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    pcm = np.clip(np.round(x * 32767), -32767, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(pcm.tobytes())


def N(name):
    """Note name like 'C5' or 'F#4' to frequency."""
    names = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    k = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        k += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        k -= 1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + k
    return 440.0 * 2 ** ((midi - 69) / 12.0)


# ---------------------------------------------------------------- effects --

def fx_coin():
    return notes([(N("B5"), 0.07), (N("E6"), 0.28)], "square", 0.25)


def fx_stomp():
    s = osc(sweep(320, 70, 0.16), 0.16, "sine") * env(int(0.16 * SR), 0.002)
    n = lowpass(noise(0.16, 1), 6) * env(int(0.16 * SR), 0.001, 0.0) * 0.5
    return s + n


def fx_kill():
    d = 0.32
    s = osc(sweep(700, 120, d), d, "square", 0.5) * env(int(d * SR), 0.002) * 0.7
    return s + lowpass(noise(d, 2), 3) * env(int(d * SR), 0.001) * 0.4


def fx_powerup():
    seq = [(N(n), 0.06) for n in ("C5", "E5", "G5", "C6", "D5", "F#5", "A5", "D6", "E5", "G#5", "B5", "E6")]
    return notes(seq, "square", 0.25)


def fx_strong_jump():
    d = 0.42
    f = sweep(180, 1100, d, 0.7) * (1 + 0.06 * np.sin(2 * np.pi * 30 * t_axis(d)))
    return osc(f, d, "square", 0.3) * env(int(d * SR), 0.004, hold=0.2)


def fx_go_down():
    seq = [(N(n), 0.09) for n in ("G4", "D4", "G3", "D3", "G2")]
    return notes(seq, "square", 0.5)


def fx_shot():
    d = 0.14
    return osc(sweep(1400, 300, d), d, "square", 0.5) * env(int(d * SR), 0.001) + \
        noise(d, 3) * env(int(d * SR), 0.001) * 0.25


def fx_enemy_shot():
    d = 0.2
    return osc(sweep(600, 150, d), d, "saw") * env(int(d * SR), 0.001) * 0.8 + \
        lowpass(noise(d, 4), 4) * env(int(d * SR), 0.001) * 0.5


def fx_out_of_time():
    seq = []
    for _ in range(4):
        seq += [(N("A5"), 0.09), (N("E5"), 0.09)]
    seq += [(N("A5"), 0.35)]
    return notes(seq, "square", 0.5, gap=0.02)


def fx_level_finished():
    mel = [("C5", 0.12), ("E5", 0.12), ("G5", 0.12), ("C6", 0.3), ("G5", 0.12), ("C6", 0.6),
           ("A5", 0.14), ("B5", 0.14), ("C6", 0.9)]
    lead = notes([(N(n), d) for n, d in mel], "square", 0.25)
    bass_seq = [("C3", 0.36), ("C3", 0.3), ("G2", 0.12), ("C3", 0.6), ("F2", 0.28), ("C3", 0.9)]
    bass = notes([(N(n), d) for n, d in bass_seq], "triangle")
    n = max(len(lead), len(bass))
    out = np.zeros(n)
    out[: len(lead)] += lead * 0.7
    out[: len(bass)] += bass * 0.6
    return out


def fx_button():
    d = 0.05
    return osc(1600, d, "square", 0.5) * env(int(d * SR), 0.001) * 0.6


def fx_jump():
    d = 0.18
    return osc(sweep(280, 760, d, 0.6), d, "square", 0.25) * env(int(d * SR), 0.002, hold=0.08)


def fx_hurt():
    d = 0.36
    a = osc(sweep(500, 160, d), d, "square", 0.5)
    b = osc(sweep(530, 170, d), d, "square", 0.5)
    return (a + b) * 0.5 * env(int(d * SR), 0.002)


def fx_die():
    seq = [(N(n), d) for n, d in (("B4", 0.12), ("F5", 0.12), ("F5", 0.12), ("F5", 0.16), ("E5", 0.16),
                                   ("D5", 0.16), ("C5", 0.4))]
    return notes(seq, "square", 0.5, gap=0.015)


def fx_bump():
    d = 0.11
    return osc(sweep(190, 110, d), d, "square", 0.5) * env(int(d * SR), 0.001)


def fx_break():
    d = 0.34
    n = noise(d, 5)
    crunch = np.sign(n) * (np.abs(n) > 0.6)
    e = env(int(d * SR), 0.001)
    return lowpass(n, 2) * e * 0.7 + crunch * e * 0.3 + osc(sweep(160, 60, d), d, "sine") * e * 0.6


def fx_extra_life():
    seq = [(N(n), 0.1) for n in ("E5", "G5", "E6", "C6", "D6", "G6")]
    return notes(seq, "square", 0.25)


EFFECTS = {
    "coin": fx_coin, "stomp": fx_stomp, "kill": fx_kill, "power_up": fx_powerup,
    "strong_jump": fx_strong_jump, "go_down": fx_go_down, "shot": fx_shot,
    "enemy_shot": fx_enemy_shot, "out_of_time": fx_out_of_time,
    "level_finished": fx_level_finished, "button": fx_button, "jump": fx_jump,
    "hurt": fx_hurt, "die": fx_die, "bump": fx_bump, "break": fx_break,
    "extra_life": fx_extra_life,
}


# ------------------------------------------------------------------ music --

def _chord_notes(root, minor):
    return [root, root + (3 if minor else 4), root + 7]


def _midi(m):
    return 440.0 * 2 ** ((m - 69) / 12.0)


def render_loop(bpm, chords, seed, lead_kind="square", arp=False, swing=0.0):
    """chords: list of (root midi, minor) per bar, four beats a bar."""
    beat = 60.0 / bpm
    bar = 4 * beat
    L = int(round(len(chords) * bar * SR))
    buf = np.zeros(L + SR * 2)
    rng = np.random.default_rng(seed)

    def put(sig, start_s, gain):
        i = int(round(start_s * SR))
        buf[i:i + len(sig)] += sig * gain

    def tone(freq, dur, kind, duty=0.5, release=0.05, vib=0.0):
        t = t_axis(dur + release)
        f = freq * (1 + vib * np.sin(2 * np.pi * 5.5 * t))
        s = osc(f, dur + release, kind, duty)
        e = env(len(s), 0.004, hold=dur * 0.8)
        return s * e

    rhythms = [[0, 1, 1.5, 2, 3], [0, 0.5, 1, 2, 2.5, 3], [0, 1, 2, 2.5, 3, 3.5], [0, 1.5, 2, 3]]
    prev = 0
    for b, (root, minor) in enumerate(chords):
        t0 = b * bar
        tones = _chord_notes(root, minor)
        # bass: root and fifth on the beats
        for k in range(4):
            m = tones[0] - 12 if k % 2 == 0 else tones[2] - 24
            put(tone(_midi(m), beat * 0.7, "triangle"), t0 + k * beat, 0.55)
        # chord stabs or arpeggio
        if arp:
            for k in range(8):
                m = tones[k % 3] + 12 * (k // 3 % 2)
                put(tone(_midi(m), beat * 0.4, "square", 0.125, 0.03), t0 + k * beat / 2, 0.1)
        else:
            for k in (0.5, 1.5, 2.5, 3.5):
                for m in tones:
                    put(tone(_midi(m + 12), beat * 0.3, "square", 0.25, 0.03), t0 + k * beat, 0.05)
        # lead: chord tones (and a scale step) on a rhythm picked per bar
        rh = rhythms[(b * 3 + int(rng.integers(0, 2))) % len(rhythms)]
        if b % 4 == 3:
            rh = [0, 1, 2]
        pool = [m + 12 for m in tones] + [tones[0] + 24]
        for i, pos in enumerate(rh):
            nxt = rh[i + 1] if i + 1 < len(rh) else 4
            step = int(rng.integers(-1, 2))
            prev = int(np.clip(prev + step, 0, len(pool) - 1))
            m = pool[prev]
            dur = (nxt - pos) * beat * 0.85
            put(tone(_midi(m), dur, lead_kind, 0.5, 0.06, vib=0.004), t0 + pos * beat + swing, 0.16)
        # drums
        for k in range(4):
            kick = osc(sweep(150, 45, 0.12), 0.12, "sine") * env(int(0.12 * SR), 0.001)
            if k in (0, 2):
                put(kick, t0 + k * beat, 0.6)
            else:
                sn = lowpass(noise(0.12, 100 + b * 4 + k), 2) * env(int(0.12 * SR), 0.001)
                put(sn, t0 + k * beat, 0.22)
            hat = np.diff(noise(0.04, 200 + b * 8 + k), prepend=0) * env(int(0.04 * SR), 0.001)
            put(hat, t0 + k * beat + beat / 2, 0.08)
    # wrap tails round so the loop point is seamless
    out = buf[:L].copy()
    out[: len(buf) - L] += buf[L:]
    out -= np.mean(out)
    out *= MUSIC_PEAK / (np.max(np.abs(out)) or 1.0)
    return out


def music_main():
    C, G, A, F, D, E = 60, 67, 69, 65, 62, 64
    prog = [(C, 0), (G - 12, 0), (A - 12, 1), (F - 12, 0), (C, 0), (G - 12, 0), (F - 12, 0), (G - 12, 0),
            (A - 12, 1), (F - 12, 0), (C, 0), (G - 12, 0), (D, 1), (F - 12, 0), (G - 12, 0), (C, 0)]
    return render_loop(132, prog, 7)


def music_bonus():
    A, F, G, E, D, C = 57, 53, 55, 52, 50, 48
    prog = [(A, 1), (F, 0), (G, 0), (E, 0), (A, 1), (F, 0), (D, 1), (E, 0),
            (F, 0), (G, 0), (A, 1), (C + 12, 0), (F, 0), (G, 0), (E, 0), (A, 1)]
    return render_loop(150, prog, 11, lead_kind="triangle", arp=True)


def encode_ogg(x, path):
    oggenc = shutil.which("oggenc")
    if not oggenc:
        raise SystemExit("oggenc not found: install vorbis-tools (scripts/setup.sh lists it)")
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "in.wav")
        write_wav(x, wav)
        subprocess.run([oggenc, "-Q", "-q", "3", "-s", "20240101", "--discard-comments",
                        "-o", path, wav], check=True)


def main():
    out = os.path.join(ASSETS, "sounds")
    os.makedirs(out, exist_ok=True)
    for name in sorted(EFFECTS):
        write_wav(finish(EFFECTS[name]()), os.path.join(out, name + ".wav"))
    encode_ogg(music_main(), os.path.join(out, "music_main.ogg"))
    encode_ogg(music_bonus(), os.path.join(out, "music_bonus.ogg"))


if __name__ == "__main__":
    main()
