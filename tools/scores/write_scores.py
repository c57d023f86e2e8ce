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


def arpeggio(chart, low=3):
    """Eighth notes up and down a chord each bar: the harp of the calm pieces."""
    bars = []
    for sym in chart:
        root, notes = chord(sym, low)
        _, upper = chord(sym, low + 1)
        fifth = root + 7
        top = upper[3] if len(upper) > 3 else upper[2]
        steps = [root, fifth, upper[0], upper[1], top, upper[1], upper[0], fifth]
        bars.append(" ".join(f"{name(n)}:0.5" for n in steps))
    return " | ".join(bars)


def roots(chart, pattern, low=2):
    """A bass line from the chart: pattern steps are (interval above the root, beats)."""
    return " | ".join(" ".join(f"{name(chord(s, low)[0] + i)}:{b}" for i, b in pattern) for s in chart)


def fills(bars, at):
    """Rests for every bar but those given: {bar number from 1: its notes}."""
    return " | ".join(at.get(i + 1, "-:4") for i in range(bars))


# The start screen: calm and inviting, a flute over a harp's arpeggios and slow
# strings in F major, the last bar a breath before the tune comes round again.
chart15 = "Fmaj7 Am7 Dm7 Bbmaj7 Gm7 C7 Fmaj7 C7 Fmaj7 Am7 Dm7 Bbmaj7 Gm7 C7 F F".split()
tune15 = ("A5:1.5 G5:0.5 F5 C5 | E5:2 A5:2 | F5:1.5 E5:0.5 D5 A4 | D5:3 - | "
          "Bb5:1.5 A5:0.5 G5 D5 | E5:1.5 F5:0.5 G5 Bb5 | A5:2 C6:2 | G5:3 - | "
          "C6:1.5 Bb5:0.5 A5 F5 | E5:2 G5 A5 | F5:1.5 A5:0.5 D6 C6 | A5:2 F5:2 | "
          "G5:1.5 A5:0.5 Bb5 D6 | C6:1.5 Bb5:0.5 G5 E5 | F5:4 | -:3 C5")
PIECES["music15"] = {"score": [
    track(tune15, 73, velocity=78, pan=0.25, reverb=75),
    track(arpeggio(chart15), 46, velocity=70, pan=-0.35, reverb=70),
    track(pads(chart15, 4), 49, velocity=48, volume=72, reverb=90),
    track(roots(chart15, [(0, 2), (7, 2)]), 32, velocity=70, reverb=40),
    track("-:32 " + " | ".join(tune15.split(" | ")[8:15]) + " | -:4", 8, velocity=54, pan=0.45,
          reverb=80),
], "tempo": 80, "bars": 16, "ring": 4}

# The party: a bright swing in C, trumpet tune, a sax answering, piano stabs on the
# off-beats, a bouncing bass, a drum kit with hand claps and a tambourine.
chart16 = "C Am Dm G7 C Am Dm G7 F F C C D7 D7 G7 G7 C Am Dm G7 C A7 Dm7 G7".split()
tune16 = ("G5 E5 G5 C6 | A5:1.5 G5:0.5 E5:2 | F5 A5 D6 C6 | B5:1.5 A5:0.5 G5:2 | "
          "G5 E5 G5 C6 | E6:1.5 D6:0.5 C6:2 | D6 C6 A5 F5 | G5:3 - | "
          "A5:0.5 C6:0.5 A5:0.5 F5:0.5 A5:2 | C6:1.5 A5:0.5 F5:2 | G5:0.5 C6:0.5 G5:0.5 E5:0.5 G5:2 | "
          "E6:1.5 D6:0.5 C6:2 | F#5 A5 C6 D6 | C6:1.5 A5:0.5 F#5:2 | G5 B5 D6 F6 | E6:0.5 D6:0.5 B5 G5:2 | "
          "G5 E5 G5 C6 | A5:1.5 G5:0.5 E5:2 | F5 A5 D6 C6 | B5:1.5 A5:0.5 G5:2 | "
          "C6 E6 G6 E6 | C#6:1.5 E6:0.5 A5:2 | D6 F6 C6 A5 | B5:0.5 C6:0.5 D6:0.5 B5:0.5 G5:2")
_, stabs16 = oompah(chart16, mid=4)
answer16 = fills(24, {2: "-:2 C5:0.5 B4:0.5 A4", 4: "-:2 G4:0.5 A4:0.5 B4", 8: "-:1 B4:0.5 D5:0.5 F5:0.5 E5:0.5 D5",
                      12: "-:2 G4:0.5 A4:0.5 C5", 16: "-:2 G4:0.5 B4:0.5 D5", 20: "-:2 G4:0.5 A4:0.5 B4",
                      24: "-:2 D5:0.5 E5:0.5 F5"})
PIECES["music16"] = {"score": [
    track(tune16, 56, velocity=92, pan=0.2, reverb=45),
    track(answer16, 65, velocity=86, pan=-0.4, reverb=50),
    track(stabs16, 1, velocity=76, pan=-0.15, reverb=35, hold=0.6),
    track(roots(chart16, [(0, 1), (7, 1), (12, 1), (7, 1)]), 33, velocity=96, reverb=20, hold=0.8),
    track(drums("F#2:0.5 F#2:0.5 F#2:0.5 F#2:0.5 F#2:0.5 F#2:0.5 F#2:0.5 A#2:0.5", 24), 0, drums=True,
          velocity=58, pan=0.3, reverb=30),
    track(drums("C2 D2+D#2 C2:0.5 C2:0.5 D2+D#2", 24), 0, drums=True, velocity=84, reverb=30),
    track(drums("-:0.5 F#3:0.5 -:0.5 F#3:0.5 -:0.5 F#3:0.5 -:0.5 F#3:0.5", 24), 0, drums=True,
          velocity=50, pan=-0.35, reverb=40),
    track("C#3:4 | " + drums("-:4", 7) + " | C#3:4 | " + drums("-:4", 7) + " | C#3:4 | " + drums("-:4", 7),
          0, drums=True, velocity=70, pan=0.25, reverb=50),
], "tempo": 132, "bars": 24, "ring": 3}

# The end (the credits and the end screen): a warm curtain call in G, a French horn
# over strings and a harp, an oboe joining the second time round, soft timpani.
chart17 = "G D Em Bm C G Am D7 G B7 Em C Am7 D7 G D7".split()
tune17 = ("D5:2 B4 G4 | A4:3 F#4 | G4:1.5 A4:0.5 B4 E5 | D5:3 - | "
          "E5:1.5 D5:0.5 C5 G4 | B4:2 D5:2 | C5:1.5 B4:0.5 A4 E4 | F#4:3 - | "
          "D5:2 G5:2 | F#5:1.5 E5:0.5 D#5:2 | E5:1.5 D5:0.5 B4 G4 | C5:2 E5:2 | "
          "A4:1.5 B4:0.5 C5 E5 | D5:1.5 C5:0.5 A4 F#4 | G4:4 | -:2 A4 C5")
counter17 = "-:32 B5:4 | A5:2 B5:2 | G5:4 | G5:2 E5:2 | E5:2 G5:2 | F#5:4 | D5 G5 B5:2 | A5:2 F#5:2"
PIECES["music17"] = {"score": [
    track(tune17, 60, velocity=92, pan=-0.2, reverb=65),
    track(counter17, 68, velocity=78, pan=0.35, reverb=65),
    track(arpeggio(chart17), 46, velocity=66, pan=0.4, reverb=70),
    track(pads(chart17, 4), 48, velocity=56, volume=80, pan=-0.1, reverb=85),
    track(roots(chart17, [(0, 2), (7, 2)]), 42, velocity=78, reverb=50),
    track(" | ".join(f"{name(chord(s, 2)[0])}:1 -:3" if i % 4 == 0 else "-:4" for i, s in enumerate(chart17)),
          47, velocity=64, reverb=60),
], "tempo": 88, "bars": 16, "ring": 4}


def beats(play):
    total = 0.0
    for step in play.replace("|", " ").split():
        length = step.split(":")[1] if ":" in step else "1"
        num, _, den = length.partition("/")
        total += float(num) / float(den or 1)
    return total


def check(cue, piece):
    """Every track is whole bars, no longer than the loop (a shorter one repeats)."""
    bar = piece.get("beatsPerBar", 4)
    loop = piece["bars"] * bar
    for t in piece["score"]:
        length = beats(t["play"])
        if abs(length / bar - round(length / bar)) > 1e-9 or length > loop + 1e-9:
            raise SystemExit(f"{cue}: a track of {length} beats in a loop of {loop}")


def main():
    path = pathlib.Path(__file__).resolve().parents[2] / "assets/sounds/cues.json"
    text = path.read_text()
    for cue, make in PIECES.items():
        check(cue, make)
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
