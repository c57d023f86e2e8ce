#!/usr/bin/env python3
"""Writes the score recipes of the game's music into assets/sounds/cues.json.

Each piece is a chord chart and a tune; the accompaniment patterns (oom-pah, waltz,
walking bass, comping) are spelt out from the chart here, so a piece reads as its
harmony. Run it after changing a piece: it replaces the "make" of each cue it knows
and leaves every other cue alone. The build plays the scores with FluidSynth.
"""
import json
import pathlib
import re

NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
NAMES = ["C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"]
QUALITY = {"": [0, 4, 7], "m": [0, 3, 7], "7": [0, 4, 7, 10], "m7": [0, 3, 7, 10],
           "maj7": [0, 4, 7, 11], "dim": [0, 3, 6], "6": [0, 4, 7, 9]}


def name(midi):
    return f"{NAMES[midi % 12]}{midi // 12 - 1}"


def chord(symbol, octave):
    m = re.fullmatch(r"([A-G])([#b]?)(.*)", symbol)
    root = NOTE[m[1]] + {"#": 1, "b": -1, "": 0}[m[2]]
    base = 12 * (octave + 1) + root
    return base, [base + i for i in QUALITY[m[3]]]


def oompah(chart, low=2, mid=4):
    bass, chords = [], []
    for sym in chart:
        root, notes = chord(sym, low)
        _, upper = chord(sym, mid)
        bass.append(f"{name(root)} - {name(root + 7 - 12)} -")
        top = "+".join(name(n) for n in upper[:3])
        chords.append(f"- {top} - {top}")
    return " | ".join(bass), " | ".join(chords)


def waltz(chart, low=2, mid=4):
    bass, chords = [], []
    for sym in chart:
        root, _ = chord(sym, low)
        _, upper = chord(sym, mid)
        top = "+".join(name(n) for n in upper[:3])
        bass.append(f"{name(root)} - -")
        chords.append(f"- {top} {top}")
    return " | ".join(bass), " | ".join(chords)


def pads(chart, mid=4, beats=4):
    out = []
    for sym in chart:
        _, upper = chord(sym, mid)
        out.append("+".join(name(n) for n in upper) + f":{beats}")
    return " | ".join(out)


def track(play, program, **extra):
    t = {"play": play, "program": program}
    t.update(extra)
    return t


def drums(pattern, bars):
    return " | ".join([pattern] * bars)


PIECES = {}

# The show (acts 1 to 7, 19 and 20, the credits): a vaudeville two-step. Clarinet tune
# over honky-tonk piano, tuba, a brushed snare and a trombone answering.
chart11 = "C C G7 G7 C C7 F F C A7 D7 G7 C G7 C C".split()
tune11 = ("E5 G5 C6:2 | B5:0.5 A5:0.5 G5 E5:2 | D5 F5 B5:2 | A5:0.5 G5:0.5 F5 D5:2 | "
          "E5 G5 C6 E6 | D6:0.5 C6:0.5 Bb5 G5:2 | A5 C6 F6:2 | E6:0.5 D6:0.5 C6 A5:2 | "
          "G5 E5 C5 E5 | C#6:2 A5:2 | D6 C6 A5 F#5 | G5:0.5 A5:0.5 B5 D6:2 | "
          "E6:1.5 D6:0.5 C6 G5 | F5 A5 G5 F5 | E5 C5 G5 E5 | C5:3 -")
bass11, chords11 = oompah(chart11)
answer11 = " | ".join(["-:4"] * 3 + ["-:2 G3:0.5 A3:0.5 B3"] + ["-:4"] * 3 + ["-:2 C4:0.5 B3:0.5 A3"]
                      + ["-:4"] * 3 + ["-:2 D4 B3"] + ["-:4"] * 3 + ["-:2 G3 -"])
PIECES["music11"] = {"score": [
    track(tune11, 71, velocity=96, pan=0.2, reverb=50),
    track(chords11, 3, velocity=70, pan=-0.3, reverb=40),
    track(bass11, 58, velocity=92, reverb=30),
    track(answer11, 57, velocity=84, pan=0.45, reverb=55),
    track(drums("F#2:0.5 F#2:0.5 D2:0.5 F#2:0.5 F#2:0.5 F#2:0.5 D2:0.5 F#2:0.5", 16), 0,
          drums=True, velocity=60, reverb=35),
], "tempo": 120, "bars": 16, "ring": 3}

# The show (acts 8 to 12, 16 to 18): a comic waltz in A minor, accordion and
# pizzicato strings; a glockenspiel doubles the tune the second time round.
chart12 = "Am Am Dm Dm E7 E7 Am Am F F C C Dm E7 Am Am".split()
tune12 = ("A5:2 E5 | C6:2 B5 | A5 G5 F5 | D5:3 | E5:2 G#5 | B5:2 D6 | C6 B5 A5 | E5:3 | "
          "F5:2 A5 | C6:2 A5 | G5 E5 C5 | G5:3 | F5 A5 D6 | B5 G#5 E5 | A5:2 E5 | A5:2 -")
bass12, chords12 = waltz(chart12)
PIECES["music12"] = {"score": [
    track(tune12, 21, velocity=88, pan=-0.15, reverb=45),
    track("-:48 " + tune12, 9, velocity=70, pan=0.35, reverb=60),
    track(chords12, 45, velocity=80, pan=0.3, reverb=40),
    track(bass12, 58, velocity=90, reverb=30),
    track(drums("C2 F#2 F#2", 32), 0, drums=True, velocity=50, reverb=30),
], "tempo": 168, "bars": 32, "beatsPerBar": 3, "ring": 3}

# The crash (acts 13 to 15): tense and comic, a bassoon creeping in D minor over
# tremolo strings and timpani, a xylophone tripping over itself.
chart13 = "Dm Dm Bb A7 Dm Dm Gm A7 Dm Dm Bb A7 Gm A7".split()
creep = ("D3:0.5 -:0.5 F3:0.5 -:0.5 A3:0.5 -:0.5 G#3:0.5 -:0.5 | A3:0.5 -:0.5 F3:0.5 -:0.5 D3:2 | "
         "Bb2:0.5 -:0.5 D3:0.5 -:0.5 F3:0.5 -:0.5 E3:0.5 -:0.5 | A2:0.5 -:0.5 C#3:0.5 -:0.5 E3:2")
xylo = ("-:4 | -:2 D6:0.25 E6:0.25 F6:0.25 G6:0.25 A6 | -:4 | -:2 A6:0.25 G6:0.25 F6:0.25 E6:0.25 C#6 | "
        "-:4 | -:2 F6:0.25 E6:0.25 D6:0.25 C#6:0.25 D6 | -:4 | -:2 E6:0.5 C#6:0.5 A5 | "
        "-:4 | -:2 D6:0.25 F6:0.25 A6:0.25 D7:0.25 -:1 | -:4 | -:2 C#7:0.25 A6:0.25 E6:0.25 C#6:0.25 A5 | "
        "-:4 | -:2 A5:0.25 C#6:0.25 E6:0.25 G6:0.25 A6")
PIECES["music13"] = {"score": [
    track(creep, 70, velocity=96, pan=-0.2, reverb=40, hold=0.9),
    track(pads(chart13, 3), 44, velocity=58, volume=80, pan=0.25, reverb=60),
    track(" | ".join(f"{name(chord(s, 2)[0])}:0.5 -:1.5 {name(chord(s, 2)[0] + 7)}:0.5 -:1.5" for s in chart13),
          47, velocity=90, reverb=50),
    track(xylo, 13, velocity=84, pan=0.4, reverb=55),
], "tempo": 104, "bars": 14, "ring": 3}

# The office: calm, an electric piano and a vibraphone over soft strings and a
# fretless bass.
chart14 = "Fmaj7 Em7 Dm7 Cmaj7 Fmaj7 Em7 Dm7 G7 Fmaj7 Em7 Dm7 Cmaj7".split()
tune14 = ("A5:3 G5 | G5:2 E5:2 | F5:3 E5 | E5:4 | A5:1.5 C6:0.5 B5 A5 | G5:2 B5:2 | "
          "A5:1.5 F5:0.5 D5 E5 | D5:2 G5:2 | C6:3 A5 | B5:2 G5:2 | A5 F5 D5 F5 | E5:4")
PIECES["music14"] = {"score": [
    track(tune14, 11, velocity=74, pan=0.3, reverb=70),
    track(" | ".join(f"-:0.5 {p.split(':')[0]}:1.5 -:0.5 {p.split(':')[0]}:1.5" for p in pads(chart14, 4).split(" | ")),
          4, velocity=62, pan=-0.3, reverb=60),
    track(pads(chart14, 3), 49, velocity=50, volume=70, reverb=80),
    track(" | ".join(f"{name(chord(s, 2)[0])}:2 {name(chord(s, 2)[1][2])}:2" for s in chart14), 35,
          velocity=80, reverb=30),
], "tempo": 84, "bars": 12, "ring": 4}


def main():
    path = pathlib.Path(__file__).resolve().parents[2] / "assets/sounds/cues.json"
    text = path.read_text()
    for cue, make in PIECES.items():
        body = json.dumps(make, separators=(", ", ": "))
        pattern = re.compile(r'("' + cue + r'": \{"file": "sounds/' + cue +
                             r'\.ogg", "kind": "music",\s*"make": )(\{.*?\})(\}(?:,)?\n)', re.S)
        if pattern.search(text):
            text = pattern.sub(lambda m: m[1] + body + m[3], text, count=1)
        else:
            raise SystemExit(f"{cue} is not in the cue list")
    path.write_text(text)


if __name__ == "__main__":
    main()
