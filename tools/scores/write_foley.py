#!/usr/bin/env python3
"""Writes the recipes of the game's most heard effects into assets/sounds/cues.json.

Each family of sounds is a small model: struck resonant modes for clicks, knocks and
latches, a stick-slip sawtooth through a wooden body's resonances for creaks, bubbles
(a sine rising as it rings out) for water, crackles of tiny struck modes for paper and
crunching, a band of noise stepped through its sweep for whooshes, and instruments of
the General MIDI set (claps, a gunshot, breath, a marimba) layered under them. Every
cue draws its scatter (timings, pitches, bodies) from a random generator seeded with
its own name, so numbered variants are distinct sounds and a run writes the same
recipes each time. Run it after changing a family: it replaces the "make" of each cue
it knows, in place, and leaves every other cue and every line around them alone.
"""
import json
import pathlib
import random
import re
import sys

sys.dont_write_bytecode = True  # no cache folder beside the scripts
from write_scores import name  # noqa: E402


def modes(partials, length, strike=0.001, hardness=0.9, **fx):
    """Struck modes: partials is a list of (Hz, seconds to fall 60 dB, dB)."""
    part = {"modes": [[round(f, 1), round(d, 4), round(g, 1)] for f, d, g in partials],
            "strike": strike, "hardness": hardness, "length": round(length, 4)}
    part.update(fx)
    return part


def mix(parts, **fx):
    part = {"mix": parts}
    part.update(fx)
    return part


def gm(tracks, tempo=120, ring=0.6, **fx):
    """A score part: tracks is a list of score tracks (docs/sound-cues.md)."""
    part = {"score": tracks, "tempo": tempo, "ring": ring}
    part.update(fx)
    return part


def drum(key, velocity, beats=0.5):
    """One hit of the drum kit: key is its General MIDI number."""
    return {"play": f"{name(key)}:{beats:g}", "drums": True, "velocity": velocity, "reverb": 20}


def at(part, seconds):
    if seconds > 0:
        part["delay"] = round(seconds, 4)
    return part


class Scatter:
    """Seeded jitter: the same cue name gives the same numbers on every run."""

    def __init__(self, cue):
        self.rng = random.Random(cue)

    def near(self, value, spread=0.1):
        return value * (1 + self.rng.uniform(-spread, spread))

    def between(self, low, high):
        return self.rng.uniform(low, high)

    def pick(self, items):
        return self.rng.choice(items)


# Partials of a small plastic or wooden body, and of a thin metal bar.
PLASTIC = [1, 1.59, 2.14, 2.65, 3.6]
WOOD = [1, 2.3, 3.9, 5.6]
METAL = [1, 2.76, 5.4, 8.93]


def body(s, base, ratios, decay, gains=(0, -4, -8, -11, -14), spread=0.06):
    return [(s.near(base * r, spread), s.near(decay / (1 + 0.4 * i), 0.15), g)
            for i, (r, g) in enumerate(zip(ratios, gains))]


def click(s, base, decay=0.02, length=0.06, hardness=0.95, ratios=PLASTIC, **fx):
    return modes(body(s, s.near(base), ratios, decay), length, strike=0.0006,
                 hardness=hardness, **fx)


def crackle(s, count, start, end, low, high, decay=(0.004, 0.012), gain=0):
    """Tiny struck modes at scattered times: paper, crunching, a card's edge."""
    parts = []
    for _ in range(count):
        f = s.between(low, high)
        d = s.between(*decay)
        parts.append(at(modes([(f, d, 0), (f * s.near(1.7), d * 0.6, -5)], d * 1.5 + 0.004,
                              strike=0.0004, hardness=1, gain=round(s.between(-9, 0) + gain, 1)),
                        s.between(start, end)))
    return parts


def sweep(s, centre, length, rising, steps=5, width=0.7, colour="pink", gain=0, delay=0.0):
    """A band of noise stepped through a sweep, each step swelling into the next."""
    parts = []
    ratio = s.near(1.5, 0.2) ** (1 / (steps - 1))
    step = length / (steps + 1)
    for i in range(steps):
        k = i if rising else steps - 1 - i
        c = centre * ratio ** (k - (steps - 1) / 2)
        swell = 1 - abs(i - (steps - 1) * 0.6) / steps
        parts.append(at({"noise": colour, "length": round(2 * step, 4),
                         "band": [round(c), round(c * width)], "fade": [round(step, 4), round(step, 4)],
                         "gain": round(gain - 9 * (1 - swell), 1)}, delay + i * step))
    return parts


def bubbles(s, count, start, end, low, high, gain=0):
    """Bubbles: a sine rising as it rings out."""
    out = []
    for _ in range(count):
        f = s.between(low, high)
        length = s.between(0.02, 0.06) * 600 / f + 0.015
        out.append(at({"tone": "sine", "pitch": [round(f), round(f * s.near(1.3))],
                       "length": round(length, 4), "fade": [0.002, round(length * 0.8, 4)],
                       "gain": round(s.between(-8, 0) + gain, 1)}, s.between(start, end)))
    return out


def creak(s, low, high, length, resonances=(650, 1400, 2500)):
    """Stick-slip: a sawtooth's pulses through the resonances of a wooden door."""
    return [{"tone": "sawtooth", "pitch": [round(s.near(low)), round(s.near(high))],
             "length": round(length, 4), "band": [round(s.near(r)), round(s.near(r * 0.12))],
             "tremolo": [round(s.between(7, 13), 1), 45], "fade": [round(length * 0.2, 4), round(length * 0.3, 4)],
             "gain": -4 * i} for i, r in enumerate(resonances)]


FOLEY = {}


def family(names):
    def register(make):
        for n in names:
            FOLEY[n] = make(Scatter(n), n)
        return make
    return register


# --- the interface: button presses, mouse clicks, switches, picks ---

@family(["Button_Press1", "Button_Press2"])
def _(s, n):
    return mix([click(s, 1900, 0.03, 0.07),
                at(click(s, 2700, 0.02, 0.05, gain=-6), s.between(0.035, 0.055))], reverb=10, tail=0.05)


@family([f"Mouseclick_Down{i}" for i in (1, 2, 3)])
def _(s, n):
    return mix([click(s, 3300, 0.012, 0.04, hardness=1), modes([(s.near(950), 0.01, -8)], 0.03)])


@family([f"Mouseclick_Up{i}" for i in (1, 2, 3)])
def _(s, n):
    return click(s, 4100, 0.009, 0.03, hardness=1)


@family([f"Switch_Flick{i}" for i in (1, 2, 3)])
def _(s, n):
    return mix([click(s, 1500, 0.025, 0.06, hardness=1),
                modes([(s.near(1150), 0.12, -14), (s.near(2900), 0.06, -18)], 0.15)])


@family(["Phone_Button"])
def _(s, n):
    # A key of a push-button phone: the key's click and its two tones.
    return mix([click(s, 2400, 0.015, 0.04),
                {"tone": "sine", "pitch": 770, "length": 0.1, "fade": [0.004, 0.03], "gain": -6},
                {"tone": "sine", "pitch": 1336, "length": 0.1, "fade": [0.004, 0.03], "gain": -8}])


def mallet(notes, program, velocity=84, tempo=240, ring=0.5):
    return gm([{"play": notes, "program": program, "velocity": velocity, "reverb": 40}], tempo, ring)


@family(["Inventory_Select1", "Inventory_Select2", "Inventory_Select3"])
def _(s, n):
    low = s.pick(["C5", "D5", "E5"])
    high = {"C5": "G5", "D5": "A5", "E5": "B5"}[low]
    return mallet(f"{low}:0.5 {high}:1", 12)


@family(["Inventory_Deselect1", "Inventory_Deselect2", "Inventory_Deselect3"])
def _(s, n):
    high = s.pick(["G5", "A5", "B5"])
    low = {"G5": "C5", "A5": "D5", "B5": "E5"}[high]
    return mallet(f"{high}:0.5 {low}:1", 12, velocity=72)


@family(["Pickup1", "Pickup2", "Pickup3", "Pickup4"])
def _(s, n):
    i = int(n[-1]) - 1
    return mallet(["C6:0.5 E6:0.5 G6:1", "D6:0.5 G6:0.5 B6:1", "E6:0.5 A6:0.5 C7:1",
                   "G5:0.5 C6:0.5 E6:1"][i], [9, 8, 9, 8][i], velocity=90, tempo=300)


# --- air: whooshes and swishes ---

@family([f"Woosh{i}" for i in range(1, 11)])
def _(s, n):
    length = s.between(0.25, 0.5)
    return mix(sweep(s, s.between(500, 1500), length, s.pick([True, False]),
                     colour=s.pick(["pink", "white", "brown"]), width=s.between(0.5, 0.9)),
               reverb=15, tail=0.1)


@family([f"Wand_Swish{i}" for i in (1, 2, 3)])
def _(s, n):
    return mix(sweep(s, s.between(1800, 3200), s.between(0.18, 0.26), True, colour="white", width=0.5),
               reverb=20, tail=0.1)


@family([f"DarkWand_Swish{i}" for i in (1, 2, 3, 4)])
def _(s, n):
    length = s.between(0.3, 0.45)
    return mix(sweep(s, s.between(350, 800), length, False, colour="brown")
               + [{"tone": "sine", "pitch": [round(s.near(300)), round(s.near(130))], "length": round(length, 4),
                   "fade": [0.05, round(length * 0.7, 4)], "gain": -8}], reverb=35, tail=0.25)


# --- pops, shots, puffs ---

@family([f"Balloon_Pop{i}" for i in (1, 2, 3, 4)])
def _(s, n):
    return mix([{"noise": "white", "length": 0.09, "highpass": round(s.near(700)), "fade": [0.0005, 0.08]},
                modes(body(s, s.near(170), [1, 2.4, 5.3], 0.09), 0.12, strike=0.0008, hardness=1),
                gm([drum(39, round(s.between(100, 127)))], ring=0.2)], reverb=10, tail=0.05)


@family([f"Gun_ShotHit{i}" for i in range(2, 7)])
def _(s, n):
    # A cap-gun shot and what it hits: a tin, a plank, a bell, a bottle, a pan.
    i = int(n[-1]) - 2
    target = [(METAL, 1500, 0.25), (WOOD, 320, 0.08), (METAL, 880, 0.6), ([1, 2.1, 3.6, 5.2], 1250, 0.35),
              ([1, 1.7, 2.8, 3.9], 520, 0.3)][i]
    return mix([gm([{"play": f"{s.pick(['C4', 'D4', 'E4', 'G4'])}:0.5", "program": 127,
                     "velocity": round(s.between(96, 120)), "reverb": 30}], ring=0.3),
                at(modes(body(s, target[1], target[0], target[2]), target[2] + 0.05, hardness=0.95),
                   s.between(0.02, 0.05))], tail=0.1)


@family([f"Candle_Blow{i}" for i in range(0, 11)])
def _(s, n):
    length = s.between(0.28, 0.6)
    puffs = [0.0] if s.between(0, 1) < 0.7 else [0.0, s.between(0.12, 0.2)]
    parts = []
    for p in puffs:
        parts.append(at({"noise": "pink", "length": round(length, 4),
                         "band": [round(s.between(700, 1500)), round(s.between(500, 900))],
                         "tremolo": [round(s.between(8, 16), 1), round(s.between(20, 40))],
                         "fade": [round(s.between(0.02, 0.05), 4), round(length * 0.6, 4)]}, p))
    parts.append(gm([{"play": f"{s.pick(['C4', 'E4', 'G4', 'A4'])}:{length * 2:.3f}", "program": 121,
                      "velocity": round(s.between(80, 110)), "reverb": 20}], ring=0.2, gain=-3))
    return mix(parts)


# --- paper and cards ---

@family(["Paper_Rip"])
def _(s, n):
    return mix(crackle(s, 36, 0, 0.45, 1800, 7500)
               + [{"noise": "white", "length": 0.45, "band": [3500, 3000], "fade": [0.01, 0.15], "gain": -10},
                  gm([{"play": f"{name(74)}:1", "drums": True, "velocity": 80, "reverb": 10}], ring=0.2, gain=-8)])


@family(["Paper_Prop_Falls"])
def _(s, n):
    return mix(crackle(s, 14, 0, 0.5, 1500, 5000)
               + [{"noise": "pink", "length": 0.5, "band": [2500, 2000], "tremolo": [7, 50],
                   "fade": [0.05, 0.3], "gain": -8},
                  at(modes(body(s, 240, WOOD, 0.05), 0.1, hardness=0.3, gain=-6), 0.5)])


@family([f"Paper_Prop_Roll{i}" for i in range(1, 6)])
def _(s, n):
    length = s.between(0.18, 0.32)
    return mix(crackle(s, round(s.between(6, 12)), 0, length, 1200, 4500, decay=(0.006, 0.015))
               + [{"noise": "pink", "length": round(length, 4), "band": [round(s.between(1500, 2800)), 1500],
                   "tremolo": [round(s.between(14, 30)), 60], "fade": [0.02, round(length * 0.5, 4)], "gain": -9}])


@family(["Cards_Fan_Out1", "Cards_Fan_Out2"])
def _(s, n):
    count = round(s.between(8, 12))
    gap = s.between(0.022, 0.032)
    flicks = []
    for k in range(count):
        f = s.between(1100, 2400)
        flicks.append(at(modes([(f, 0.012, 0), (f * 2.3, 0.008, -6)], 0.03, strike=0.0005, hardness=1),
                         k * gap * s.near(1, 0.2)))
        flicks.append(at({"noise": "white", "length": 0.02, "band": [round(s.between(3000, 5000)), 2000],
                          "fade": [0.001, 0.015], "gain": -6}, k * gap))
    return mix(flicks, reverb=10, tail=0.05)


@family(["Card_Select1", "Card_Select2", "Card_Select3"])
def _(s, n):
    length = s.between(0.07, 0.11)
    return mix([{"noise": "white", "length": round(length, 4), "band": [round(s.between(2500, 4000)), 1500],
                 "fade": [round(length * 0.4, 4), round(length * 0.5, 4)]},
                at(modes([(s.between(1200, 2000), 0.015, -3)], 0.03, strike=0.0005, hardness=1), length * 0.8)])


# --- doors, drawers, the bin ---

def latch(s, base=2300):
    return modes(body(s, base, METAL, 0.05), 0.08, hardness=1)


def thud(s, base=120, decay=0.15, gain=0):
    return modes(body(s, base, WOOD, decay), decay + 0.05, strike=0.003, hardness=0.4, gain=gain)


@family(["Door_Opens"])
def _(s, n):
    return mix([latch(s)] + [at(p, 0.08) for p in creak(s, 60, 95, 0.7)]
               + [at({"noise": "brown", "length": 0.6, "lowpass": 400, "fade": [0.2, 0.3], "gain": -10}, 0.1)])


@family(["Closet_Door_Opens1", "Closet_Door_Opens2", "Closet_Door_Opens3"])
def _(s, n):
    length = s.between(0.25, 0.4)
    return mix(creak(s, s.between(70, 110), s.between(110, 180), length)
               + [at(thud(s, s.between(130, 190), 0.1, gain=2), length - 0.02)])


@family(["FridgeDoor_Open"])
def _(s, n):
    return mix([modes([(85, 0.12, 0), (190, 0.08, -6)], 0.2, strike=0.004, hardness=0.3),
                {"noise": "pink", "length": 0.25, "band": [700, 500], "fade": [0.01, 0.2], "gain": -4},
                at({"tone": "sawtooth", "pitch": 100, "length": 1.2, "lowpass": 300,
                    "fade": [0.2, 0.6], "gain": -14}, 0.3)])


@family([f"Drawer_End{i}" for i in range(1, 6)])
def _(s, n):
    return mix([thud(s, s.between(90, 150), s.between(0.08, 0.16)),
                at(modes(body(s, s.between(1700, 2600), METAL, 0.06), 0.08, hardness=0.9, gain=-8),
                   s.between(0.015, 0.03)),
                at(modes(body(s, s.between(1700, 2600), METAL, 0.04), 0.06, hardness=0.9, gain=-14),
                   s.between(0.06, 0.09))])


@family(["Trashbin_Open"])
def _(s, n):
    return mix([latch(s, 1900), at(modes(body(s, 430, [1, 2.63, 4.8, 7.6], 0.35), 0.4, hardness=0.7), 0.12)])


@family(["Trashbin_Deposit"])
def _(s, n):
    # A recording of rubbish tipped into a bin (samples/trash-empty.ogg, SOURCES.md),
    # over the struck body of the office's bin.
    return mix([{"sample": "trash-empty.ogg", "length": 1.1},
                at(modes(body(s, 380, [1, 2.63, 4.8], 0.25), 0.3, strike=0.004, hardness=0.4, gain=-8), 0.02)])


# --- water, machines, birds, food, the camera, the phone ---

@family(["WarmWater_Pour"])
def _(s, n):
    return mix([{"noise": "pink", "length": 2, "band": [1100, 900], "tremolo": [9, 30]},
                {"noise": "white", "length": 2, "band": [4000, 2500], "gain": -14}]
               + bubbles(s, 40, 0, 1.95, 350, 1400, gain=2))


@family(["CoffeeMachine_Run"])
def _(s, n):
    return mix([{"tone": "sawtooth", "pitch": 100, "length": 2, "lowpass": 450, "tremolo": [25, 30]},
                {"noise": "pink", "length": 2, "band": [2500, 1500], "tremolo": [3, 60], "gain": -12}]
               + bubbles(s, 18, 0, 1.95, 250, 700, gain=-2))


@family(["Pigeon_Coo"])
def _(s, n):
    # Croo, COO, coo: a throaty glide with a second harmonic, the middle call longest.
    calls = [(0.0, 0.16, 390, 470), (0.2, 0.32, 470, 520), (0.58, 0.24, 450, 360)]
    parts = []
    for start, length, a, b in calls:
        for wave, mult, gain in (("sine", 1, 0), ("triangle", 2, -14)):
            parts.append(at({"tone": wave, "pitch": [round(a * mult), round(b * mult)], "length": length,
                             "tremolo": [32, 55], "lowpass": 1500, "fade": [0.03, length * 0.5], "gain": gain},
                            start))
    return mix(parts, reverb=15, tail=0.1)


@family(["Pigeon_Fly1", "Pigeon_Fly2", "Pigeon_Fly3"])
def _(s, n):
    parts, t = [], 0.0
    for k in range(round(s.between(6, 9))):
        parts.append(at({"noise": "pink", "length": 0.07, "band": [round(s.between(500, 900)), 800],
                         "fade": [0.006, 0.06]}, t))
        parts.append(at(modes([(s.between(150, 220), 0.04, 0), (s.between(350, 450), 0.03, -6)], 0.06,
                              strike=0.004, hardness=0.3, gain=-6), t))
        t += s.between(0.07, 0.11) * (1.3 if k == 0 else 1)
    return mix(parts, reverb=20, tail=0.15)


def chewing(s, chews, loop, low, high):
    parts = []
    for k in range(chews):
        start = k * loop / chews + s.between(0, 0.05)
        parts += crackle(s, round(s.between(4, 7)), start, start + 0.12, low, high)
        parts.append(at({"noise": "brown", "length": 0.1, "band": [round(s.between(300, 500)), 300],
                         "fade": [0.01, 0.07], "gain": -6}, start + 0.05))
    return mix(parts + [{"noise": "brown", "length": loop, "lowpass": 300, "gain": -30}])


@family(["Munching_Sounds"])
def _(s, n):
    return chewing(s, 3, 1, 900, 4000)


@family(["Ilvana_Munching"])
def _(s, n):
    return chewing(s, 3, 1, 1400, 5500)


@family(["Frantic_Typing1", "Frantic_Typing2", "Frantic_Typing3"])
def _(s, n):
    parts, t = [], s.between(0, 0.05)
    while t < 1.4:
        parts.append(at(click(s, s.between(2200, 3400), 0.02, 0.04, gain=round(s.between(-6, 0), 1)), t))
        t += s.between(0.06, 0.14)
    return mix(parts + [{"noise": "brown", "length": 1.5, "lowpass": 300, "gain": -30}])


@family(["Camera_Flash"])
def _(s, n):
    return mix([click(s, 3000, 0.03, 0.06, ratios=METAL), at(click(s, 2400, 0.04, 0.07, ratios=METAL), 0.06),
                at({"tone": "sine", "pitch": [2500, 7000], "length": 0.5, "fade": [0.05, 0.3], "gain": -16}, 0.1)])


@family(["Tolvane_Ringtone"])
def _(s, n):
    tune = "G5:0.25 C6:0.25 E6:0.25 C6:0.25 G5:0.25 C6:0.25 E6:0.5 -:2"
    return {"score": [{"play": tune, "program": 12, "velocity": 100, "reverb": 30},
                      {"play": tune, "program": 11, "velocity": 60, "pan": 0.3, "reverb": 40}],
            "tempo": 120, "bars": 1, "ring": 1}


# --- the crowd: a choir's voices and applause from the SoundFont ---

def voices(chords, program, velocity=80, tempo=120, ring=1.0, hold=0.9, spread=3, **fx):
    """A crowd's voices: the chords spread over a few tracks panned apart."""
    tracks = []
    for i in range(spread):
        tracks.append({"play": " ".join(f"{c.split('+')[i % len(c.split('+'))] if c != '-' else '-'}:{b:g}"
                                        for c, b in chords),
                       "program": program, "velocity": velocity - 6 * i, "pan": round(-0.5 + i / max(1, spread - 1), 2),
                       "reverb": 60, "hold": hold})
    return gm(tracks, tempo, ring, **fx)


@family(["people_singing"])
def _(s, n):
    tune = ("C4:0.75 C4:0.25 D4 C4 F4 E4:2 C4:0.75 C4:0.25 D4 C4 G4 F4:2 C4:0.75 C4:0.25 C5 A4 F4 E4 D4:2 "
            "Bb4:0.75 Bb4:0.25 A4 F4 G4 F4:2")
    under = ("A3:0.75 A3:0.25 Bb3 A3 C4 C4:2 A3:0.75 A3:0.25 Bb3 A3 E4 C4:2 A3:0.75 A3:0.25 A4 F4 C4 C4 Bb3:2 "
             "G4:0.75 G4:0.25 F4 C4 E4 C4:2")
    return {"score": [{"play": tune, "program": 52, "velocity": 96, "pan": -0.2, "reverb": 60},
                      {"play": tune, "program": 53, "velocity": 80, "pan": 0.3, "reverb": 60},
                      {"play": under, "program": 52, "velocity": 76, "pan": 0.1, "reverb": 60}],
            "tempo": 100, "ring": 1.5}


@family(["Crowd_Cheer1", "Crowd_Cheer2", "Crowd_Hurray"])
def _(s, n):
    length = 2.5 if n != "Crowd_Cheer2" else 2
    root = s.pick([("C4", "E4", "G4"), ("D4", "F#4", "A4"), ("E4", "G#4", "B4")])
    return mix([gm([{"play": f"C4:{length * 2:g}", "program": 126, "velocity": 110, "reverb": 50}], ring=1),
                voices([("+".join(root), 1), ("+".join(r.replace("4", "5") for r in root), 1.5)], 52, 90,
                       ring=0.8, gain=-4),
                at(gm([drum(72, round(s.between(70, 100)), beats=1)], ring=0.4, gain=-8), s.between(0.2, 0.6))])


@family(["Crowd_Booo"])
def _(s, n):
    return voices([("A3+C4+E3", 1), ("G3+Bb3+D3", 1), ("F3+A3+C3", 1.2)], 53, 96, tempo=90, ring=0.8)


@family(["Crowd_Gasp1"])
def _(s, n):
    return mix([gm([{"play": "C5:0.6", "program": 121, "velocity": 110, "reverb": 40}], ring=0.4),
                voices([("G4+B4+D5", 0.6)], 52, 86, ring=0.5, hold=0.5, gain=-4)])


@family(["Crowd_Shock1", "Crowd_Shock2"])
def _(s, n):
    top = s.pick([("E4+G#4+B4", "D4+F4+A4"), ("F4+A4+C5", "E4+G4+Bb4")])
    return mix([voices([(top[0], 0.5), (top[1], 1.5)], 52, 92, ring=0.6),
                gm([{"play": "E5:0.8", "program": 121, "velocity": 100, "reverb": 40}], ring=0.3, gain=-6)])


@family(["Crowd_Disgust"])
def _(s, n):
    return voices([("E4+G4+B3", 0.5), ("D4+F4+A3", 0.5), ("C4+Eb4+G3", 1.6)], 53, 90, tempo=100, ring=0.6)


@family([f"Coughing{i}" for i in range(1, 8)])
def _(s, n):
    # A cough: a sharp burst of breath through the throat's formants over a rough voice.
    parts, t = [], 0.0
    for _ in range(round(s.between(1, 3))):
        length = s.between(0.12, 0.22)
        for f1, g in ((s.near(600), 0), (s.near(1300), -4), (s.near(2600), -10)):
            parts.append(at({"noise": "pink", "length": round(length, 4), "band": [round(f1), round(f1 * 0.5)],
                             "fade": [0.004, round(length * 0.8, 4)], "gain": g}, t))
        parts.append(at({"tone": "sawtooth", "pitch": [round(s.between(130, 190)), round(s.between(90, 120))],
                         "length": round(length * 0.7, 4), "band": [round(s.near(700)), 500],
                         "fade": [0.004, round(length * 0.5, 4)], "gain": -8}, t))
        t += length + s.between(0.05, 0.12)
    return mix(parts, reverb=15, tail=0.1)


# --- the office's small things ---

@family(["HatSoft_Falls"])
def _(s, n):
    return mix([thud(s, 140, 0.08), {"noise": "brown", "length": 0.12, "lowpass": 800, "fade": [0.003, 0.1],
                                     "gain": -6}])


@family(["HatHard_Falls"])
def _(s, n):
    return mix([modes(body(s, 210, [1, 1.6, 2.7, 3.9], 0.12), 0.2, strike=0.002, hardness=0.6),
                at(modes(body(s, 260, [1, 1.6, 2.7], 0.08), 0.12, strike=0.002, hardness=0.6, gain=-8), 0.09)])


@family(["Light_Turns_On"])
def _(s, n):
    return mix([click(s, 1600, 0.025, 0.05, hardness=1),
                at({"tone": "sawtooth", "pitch": 100, "length": 0.6, "lowpass": 800, "tremolo": [50, 30],
                    "fade": [0.02, 0.4], "gain": -16}, 0.03)])


@family(["Light_Turns_Off"])
def _(s, n):
    return mix([click(s, 1450, 0.025, 0.05, hardness=1),
                at({"tone": "sine", "pitch": [900, 300], "length": 0.3, "fade": [0.01, 0.2], "gain": -12}, 0.02)])


@family(["Key_Insert"])
def _(s, n):
    return mix([{"noise": "white", "length": 0.12, "band": [5000, 3000], "tremolo": [60, 70], "fade": [0.01, 0.05],
                 "gain": -6},
                at(modes(body(s, 2100, METAL, 0.06), 0.08, hardness=1), 0.12)])


@family(["Key_Turn"])
def _(s, n):
    return mix([modes(body(s, 1800, METAL, 0.05), 0.07, hardness=1),
                at(modes(body(s, 1500, METAL, 0.08), 0.1, hardness=1), 0.15),
                at(thud(s, 420, 0.04, gain=-6), 0.15)])


@family(["Open_Soda_Can"])
def _(s, n):
    return mix([modes(body(s, 2600, METAL, 0.04), 0.06, hardness=1),
                at({"noise": "white", "length": 0.45, "band": [5000, 3000], "fade": [0.005, 0.3]}, 0.03)]
               + bubbles(s, 14, 0.05, 0.45, 2500, 5000, gain=-8))


@family(["Slurp"])
def _(s, n):
    return mix([{"noise": "pink", "length": 0.6, "band": [900, 500], "tremolo": [15, 60], "fade": [0.05, 0.3],
                 "gain": -6}] + bubbles(s, 20, 0, 0.5, 300, 900))


@family(["Egg_CrackOpen"])
def _(s, n):
    return mix(crackle(s, 8, 0, 0.06, 2500, 6000)
               + [at({"noise": "pink", "length": 0.2, "band": [700, 500], "fade": [0.01, 0.15], "gain": -6}, 0.07)]
               + bubbles(s, 4, 0.08, 0.2, 300, 600, gain=-6))


@family(["Pot_Cracks"])
def _(s, n):
    return mix([modes(body(s, 1350, [1, 1.9, 3.1, 4.6, 6.4], 0.25), 0.35, hardness=1)]
               + crackle(s, 14, 0.01, 0.3, 1500, 6000, decay=(0.01, 0.03), gain=-4))


@family(["Record_Place"])
def _(s, n):
    return mix([thud(s, 260, 0.06), {"noise": "pink", "length": 0.15, "band": [1200, 900], "fade": [0.005, 0.12],
                                     "gain": -10}])


@family(["Mug_PushAway"])
def _(s, n):
    return mix([{"noise": "brown", "length": 0.4, "band": [900, 600], "tremolo": [35, 40], "fade": [0.03, 0.2]},
                at(modes(body(s, 1750, [1, 2.3, 3.9], 0.3), 0.35, hardness=0.8, gain=-8), 0.4)])


@family(["music0"])
def _(s, n):
    # The office's room tone: the building's hum (whole cycles in the loop), air from the
    # vents, a murmur of far voices, and now and then someone typing down the corridor.
    parts = [{"noise": "brown", "length": 10, "lowpass": 400},
             {"noise": "pink", "length": 10, "band": [500, 400], "tremolo": [3.5, 50], "gain": -10},
             {"noise": "pink", "length": 10, "band": [800, 500], "tremolo": [2.3, 60], "gain": -14},
             {"tone": "sine", "pitch": 50, "length": 10, "gain": -22},
             {"tone": "sine", "pitch": 100, "length": 10, "gain": -26}]
    for start in (s.between(1, 2.5), s.between(5.5, 7)):
        t = start
        for _ in range(round(s.between(8, 14))):
            parts.append(at(click(s, s.between(2000, 3000), 0.02, 0.04, lowpass=2500,
                                  gain=round(s.between(-26, -20), 1)), t))
            t += s.between(0.08, 0.2)
    return mix(parts, fade=[0.05, 0.05])


@family([f"Balloon_Squeak{i}" for i in range(1, 14)])
def _(s, n):
    # Rubber rubbed: stick-slip as fast as a voice, through the balloon's resonances.
    length = s.between(0.18, 0.32)
    low = s.between(220, 520)
    return mix([{"tone": "sawtooth", "pitch": [round(low), round(low * s.between(1.2, 1.8))],
                 "length": round(length, 4), "band": [round(r), round(r * 0.2)],
                 "tremolo": [round(s.between(18, 34)), 40], "fade": [0.01, round(length * 0.4, 4)], "gain": g}
                for r, g in ((s.between(900, 1300), 0), (s.between(2200, 3000), -6))])


@family(["Phone_Start1", "Phone_Start2", "Phone_Start3"])
def _(s, n):
    # The handset lifted: its plastic knocks off the cradle and the hook springs up.
    return mix([click(s, s.between(700, 1000), 0.04, 0.08, hardness=0.7),
                at(click(s, s.between(2200, 2800), 0.015, 0.04, ratios=METAL, gain=-6), s.between(0.03, 0.06))])


@family(["Phone_Stop1", "Phone_Stop2", "Phone_Stop3"])
def _(s, n):
    # The handset put down: the hook pressed, then the plastic settling in the cradle.
    return mix([click(s, s.between(2200, 2800), 0.015, 0.04, ratios=METAL),
                at(click(s, s.between(600, 900), 0.05, 0.1, hardness=0.6), s.between(0.03, 0.05)),
                at(click(s, s.between(700, 1000), 0.03, 0.06, hardness=0.6, gain=-8), s.between(0.09, 0.12))])


def rings(s, start, end, count):
    """Curtain rings running along a rail: small metal clicks."""
    return [at(modes(body(s, s.between(2500, 4000), METAL, 0.05), 0.06, hardness=1,
                     gain=round(s.between(-16, -8), 1)), s.between(start, end)) for _ in range(count)]


@family(["CurtainCartoon_Opens", "CurtainCartoon_Closes"])
def _(s, n):
    opening = n.endswith("Opens")
    return mix(sweep(s, 600, 1.5, opening, steps=6, colour="brown", width=0.9)
               + sweep(s, 1800, 1.5, opening, steps=6, colour="pink", width=0.8, gain=-10)
               + rings(s, 0.1, 1.2, 14), reverb=25, tail=0.3)


def slats(s, length, rate, low, high):
    parts, t = [], 0.0
    while t < length:
        parts.append(at(click(s, s.between(low, high), 0.012, 0.03, gain=round(s.between(-8, 0), 1)), t))
        t += s.near(1 / rate, 0.3)
    return parts


@family(["Blinds_Go_Down", "Blinds_Go_Up", "Blinds_Blind"])
def _(s, n):
    length = {"Blinds_Go_Down": 0.7, "Blinds_Go_Up": 0.8, "Blinds_Blind": 0.3}[n]
    return mix(slats(s, length, s.between(25, 40), 1800, 3200)
               + [{"noise": "white", "length": length, "band": [3000, 2000], "fade": [0.02, 0.2], "gain": -14}])


@family(["Rattle_Clock"])
def _(s, n):
    # An alarm clock's hammer on its bell, twenty strikes a second.
    bell = body(s, 2200, [1, 2.32, 4.25, 6.63], 0.3)
    return mix([at(modes(bell, 0.06, hardness=1, gain=round(s.between(-3, 0), 1)), k * 0.05) for k in range(8)])


@family(["Telephone_RotaryDrag"])
def _(s, n):
    # The dial wound round: its ratchet clicking ten times a second over the spring's hum.
    return mix([at(click(s, 2600, 0.02, 0.04, ratios=METAL), k * 0.1) for k in range(10)]
               + [{"noise": "brown", "length": 1, "band": [1500, 900], "gain": -18}])


@family([f"Cabinet_Rearrange{i}" for i in range(1, 5)])
def _(s, n):
    length = s.between(0.25, 0.4)
    return mix([{"noise": "brown", "length": round(length, 4), "band": [round(s.between(400, 800)), 500],
                 "tremolo": [round(s.between(12, 20)), 50], "fade": [0.02, round(length * 0.4, 4)], "gain": -6},
                at(thud(s, s.between(90, 140), 0.14), length - 0.03),
                at(modes(body(s, s.between(1500, 2500), METAL, 0.08), 0.1, hardness=0.9, gain=-10), length)])


@family(["Item_Liftup1", "Item_Liftup2", "Item_Liftup3"])
def _(s, n):
    return mix(sweep(s, s.between(900, 1500), s.between(0.16, 0.22), True, steps=4, width=0.6)
               + [modes(body(s, s.between(300, 450), WOOD, 0.04), 0.06, strike=0.002, hardness=0.5, gain=-6)])


@family(["Confetti_Machine_Gun"])
def _(s, n):
    # Nineteen confetti pops, one every 0.2 s (the animation's beat), each a clap, a
    # burst of air and paper fluttering after it.
    parts = [gm([{"play": " ".join([f"{name(39)}:0.4"] * 19), "drums": True, "velocity": 118, "reverb": 30}],
                ring=0.4)]
    for k in range(19):
        parts.append(at({"noise": "white", "length": 0.05, "highpass": round(s.between(600, 1200)),
                         "fade": [0.0005, 0.045], "gain": -4}, k * 0.2))
        parts += crackle(s, 3, k * 0.2 + 0.02, k * 0.2 + 0.18, 2500, 7000, gain=-10)
    return mix(parts)


@family(["Bomb_Explode"])
def _(s, n):
    return mix([gm([{"play": "C3:1", "program": 127, "velocity": 127, "reverb": 60}], ring=1),
                {"noise": "brown", "length": 1.4, "lowpass": 900, "fade": [0.005, 1.2]},
                {"tone": "sine", "pitch": [90, 35], "length": 0.8, "fade": [0.005, 0.6], "gain": -2}]
               + crackle(s, 12, 0.1, 0.9, 1500, 5000, decay=(0.01, 0.03), gain=-10), reverb=30, tail=0.3)


@family(["Grenade_MuffledExplosion"])
def _(s, n):
    return mix([gm([{"play": "G2:1", "program": 127, "velocity": 120, "reverb": 40}], ring=0.8, lowpass=400),
                {"noise": "brown", "length": 0.9, "lowpass": 250, "fade": [0.005, 0.7]},
                modes([(55, 0.4, 0), (90, 0.3, -4)], 0.5, strike=0.006, hardness=0.2)])


@family(["Candle_On1", "Candle_On2"])
def _(s, n):
    # A match struck along the box, and the flame taking.
    return mix(crackle(s, 10, 0, 0.12, 2000, 6000)
               + [{"noise": "white", "length": 0.12, "band": [round(s.between(3000, 4000)), 2500],
                   "fade": [0.005, 0.1], "gain": -6}]
               + sweep(s, 500, 0.3, True, steps=4, colour="brown", width=0.9, delay=0.1)
               + [at({"noise": "pink", "length": 0.3, "band": [600, 500], "tremolo": [11, 30],
                      "fade": [0.05, 0.2], "gain": -10}, 0.3)])


@family(["BagOfBread_Open"])
def _(s, n):
    return mix(crackle(s, 40, 0, 0.55, 3000, 9000, decay=(0.003, 0.008))
               + [{"noise": "white", "length": 0.6, "band": [5000, 3000], "tremolo": [25, 60],
                   "fade": [0.02, 0.3], "gain": -14}])


def squeak(s, start, gain=0):
    low = s.between(650, 900)
    length = s.between(0.1, 0.16)
    return [at({"tone": "sawtooth", "pitch": [round(low), round(low * s.between(1.05, 1.2))],
                "length": round(length, 4), "band": [round(r), round(r * 0.15)],
                "fade": [0.01, round(length * 0.5, 4)], "gain": round(gain + g, 1)}, start)
            for r, g in ((s.between(1700, 2100), 0), (s.between(3300, 3900), -8))]


@family(["Squeaky_Cart"])
def _(s, n):
    # A wheel that squeaks twice a turn, over the rumble of the cart (whole cycles in
    # the one-second loop).
    return mix(squeak(s, 0.25) + squeak(s, 0.75, -3)
               + [{"noise": "brown", "length": 1, "lowpass": 400, "tremolo": [4, 40]}], fade=[0.02, 0.02])


@family(["Squeaky_Cart_Fade"])
def _(s, n):
    parts = []
    for k in range(6):
        parts += squeak(s, 0.1 + k * 0.5, -3 * k)
    return mix(parts + [{"noise": "brown", "length": 3, "lowpass": 400, "tremolo": [4, 40]}], fade=[0.1, 2.5])


@family(["Thing_Fall"])
def _(s, n):
    return mix([thud(s, 150, 0.12), at(thud(s, 210, 0.06, gain=-10), 0.1)])


@family(["Record_Remove"])
def _(s, n):
    return mix(sweep(s, 1200, 0.3, True, steps=4, colour="pink", width=0.8)
               + [at(modes(body(s, 900, PLASTIC, 0.03), 0.05, hardness=0.6, gain=-8), 0.3)])


@family(["USBStick_Plug"])
def _(s, n):
    return mix([click(s, 2800, 0.02, 0.05, ratios=METAL),
                at(mallet("E5:0.5 B5:1", 11, velocity=80, tempo=300), 0.08)])


@family(["FridgeHandle_Fix"])
def _(s, n):
    return mix([click(s, 1800, 0.03, 0.06), at(latch(s, 2600), 0.12)])


@family(["Beep1", "Beep2", "Beep3"])
def _(s, n):
    # The interface's blips: a tiny struck bar at each beep's own pitch, over its tone.
    pitch, wave = {"Beep1": (1320, "sine"), "Beep2": (880, "triangle"), "Beep3": (1175, "sine")}[n]
    return mix([modes([(pitch, 0.09, 0), (pitch * 2.76, 0.04, -14), (pitch * 5.4, 0.02, -22)], 0.1,
                      strike=0.0008, hardness=0.6),
                {"tone": wave, "pitch": pitch, "length": 0.05, "fade": [0.002, 0.04], "gain": -10}])


@family([f"Thing_DissapearsInHat{i}" for i in range(1, 10)])
def _(s, n):
    # A thing sinks into the hat: a celesta running down into it, and a puff of air.
    i = int(n[-1])
    scale = ["C", "D", "E", "G", "A"]
    top = 7 + (i % 3)
    notes = [f"{scale[(top - k) % 5]}{5 + (top - k) // 5}" for k in range(4)]
    return mix([gm([{"play": " ".join(f"{x}:0.25" for x in notes), "program": s.pick([8, 9, 10]),
                     "velocity": 86, "reverb": 50}], tempo=s.between(200, 260), ring=0.6)]
               + sweep(s, s.between(1200, 2600), 0.3, False, steps=4, width=0.6, gain=-8), reverb=20, tail=0.2)


@family(["Wand_Appears"])
def _(s, n):
    return mix([gm([{"play": "C6:0.125 E6:0.125 G6:0.125 C7:0.125 E7:0.5", "program": 8, "velocity": 90,
                     "reverb": 70},
                    {"play": f"-:0.25 {name(81)}:1", "drums": True, "velocity": 70, "reverb": 60}], ring=1)]
               + sweep(s, 3000, 0.4, True, steps=4, colour="white", width=0.5, gain=-10), reverb=30, tail=0.3)


@family(["Final_Wand"])
def _(s, n):
    return {"score": [{"play": "G5:0.25 B5:0.25 D6:0.25 G6:1.5", "program": 9, "velocity": 96, "reverb": 70},
                      {"play": "G5:0.25 B5:0.25 D6:0.25 G6:1.5", "program": 8, "velocity": 70, "pan": 0.3,
                       "reverb": 70},
                      {"play": f"-:0.75 {name(81)}:1.5", "drums": True, "velocity": 80, "reverb": 70}],
            "tempo": 120, "ring": 1.5}


def sizzle(s, length, count, gain=0):
    return crackle(s, count, 0, length - 0.02, 3000, 9000, decay=(0.002, 0.006), gain=gain) + [
        {"noise": "white", "length": length, "band": [6000, 4000], "tremolo": [13, 30], "gain": gain - 10}]


@family(["PaniniGrill_On"])
def _(s, n):
    return mix(sizzle(s, 2, 70), fade=[0.05, 0.05])


@family(["Grill_Open"])
def _(s, n):
    return mix(creak(s, 120, 180, 0.3, resonances=(900, 1900, 3200))
               + [at(modes(body(s, 600, METAL, 0.2), 0.25, hardness=0.6, gain=-4), 0.28)])


@family(["Toastie_Ingredient_add1", "Toastie_Ingredient_add2"])
def _(s, n):
    return mix([thud(s, s.between(180, 300), 0.05, gain=0)] + [at(p, 0.03) for p in sizzle(s, 0.25, 12, -6)])


@family(["CakeSlice_Move"])
def _(s, n):
    return mix([{"noise": "pink", "length": 0.3, "band": [900, 700], "tremolo": [20, 40], "fade": [0.03, 0.2]},
                at(thud(s, 200, 0.05, gain=-4), 0.25)])


@family(["Brannik_Chugging_Coke"])
def _(s, n):
    # Four gulps: each a falling glug down the throat and the fizz rising in the can.
    parts = []
    for k in range(4):
        t = k * 0.25
        parts.append(at({"tone": "sine", "pitch": [round(s.between(260, 320)), round(s.between(120, 160))],
                         "length": 0.12, "band": [250, 300], "fade": [0.01, 0.08]}, t))
        parts += bubbles(s, 5, t + 0.05, t + 0.2, 500, 1500, gain=-6)
    return mix(parts)


@family(["Balloon_Appear", "Balloons_Appear"])
def _(s, n):
    # Blown up: breath through the neck rising as the rubber stretches, with its squeak.
    length = 0.9 if n == "Balloon_Appear" else 0.7
    return mix(sweep(s, 700, length, True, steps=5, colour="pink", width=0.6)
               + [{"tone": "sawtooth", "pitch": [250, 700], "length": length, "band": [1200, 300],
                   "fade": [0.05, length * 0.4], "gain": -10}])


@family(["Balloon_FlyOff"])
def _(s, n):
    # Let go: the air farting out of the neck as the balloon darts away.
    return mix([{"tone": "sawtooth", "pitch": [160, 90], "length": 1.2, "band": [900, 400], "tremolo": [18, 80],
                 "fade": [0.02, 0.8]}]
               + sweep(s, 900, 1.2, False, steps=5, colour="pink", width=0.7, gain=-6))


@family(["People_Enter_Office"])
def _(s, n):
    # The guests come in: a few people's footsteps, heel and sole, under their murmur.
    parts = []
    for _ in range(5):
        t = s.between(0, 0.8)
        pace = s.between(0.45, 0.6)
        while t < 3.6:
            parts.append(at(thud(s, s.between(110, 170), 0.05, gain=round(s.between(-8, 0), 1)), t))
            parts.append(at(click(s, s.between(1200, 1800), 0.015, 0.03, hardness=0.7, gain=-12), t + 0.02))
            t += s.near(pace, 0.08)
    murmur = voices([("C4+E4+G3", 1.5), ("D4+F4+A3", 1), ("C4+E4+G3", 1.5), ("B3+D4+G3", 2)], 53, 60,
                    tempo=90, ring=0.8, hold=0.7, lowpass=1500, gain=-6)
    return mix(parts + [murmur, {"noise": "brown", "length": 4, "lowpass": 500, "gain": -12}],
               fade=[0.5, 1.5])


def make_span(text, start):
    """The end of the JSON object starting at text[start] (strings hold no braces)."""
    depth = 0
    for i in range(start, len(text)):
        depth += {"{": 1, "}": -1}.get(text[i], 0)
        if depth == 0:
            return i + 1
    raise SystemExit("unbalanced braces")


def main():
    path = pathlib.Path(__file__).resolve().parents[2] / "assets/sounds/cues.json"
    text = path.read_text()
    for cue, make in FOLEY.items():
        head = re.search(r'"' + cue + r'": \{"file": "[^"]+", "kind": "\w+",\s*"make": ', text)
        if not head:
            raise SystemExit(f"{cue} is not in the cue list")
        end = make_span(text, head.end())
        text = text[:head.end()] + json.dumps(make, separators=(", ", ": ")) + text[end:]
    path.write_text(text)


if __name__ == "__main__":
    main()
