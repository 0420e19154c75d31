#!/usr/bin/env python3
"""Writes content/players/*.tsv: the characters, the fixed matches, the slam seeds and the
friend-challenge packs. Skills follow a difficulty from 0 (first club match) to 1 (top seed), so
the ladders get harder level by level. Every name is invented. Run it after changing the tables
below and commit its output; the content tool checks what it wrote."""

import pathlib
import random

OUT = pathlib.Path(__file__).resolve().parents[2] / "content" / "players"

FIRST_MALE = ["Tobin", "Arlo", "Corwin", "Dace", "Elric", "Fenwick", "Garrow", "Hollis", "Ivo", "Jory",
              "Kester", "Lorcan", "Merrick", "Nils", "Oswin", "Perrin", "Quill", "Rowan", "Soren", "Tamsin",
              "Ulric", "Varian", "Wystan", "Yorick", "Zane", "Brannoc", "Cadell", "Dorian", "Emrys", "Faolan",
              "Gideon", "Halden", "Idris", "Joss", "Kellan", "Lysander", "Marek", "Niall", "Orrin", "Piran"]
FIRST_FEMALE = ["Ailsa", "Brisa", "Calla", "Delphine", "Elowen", "Fenna", "Greer", "Hesper", "Isolde", "Junia",
                "Kestrel", "Linnea", "Maelis", "Nerys", "Odile", "Petra", "Quinby", "Rhosyn", "Saoirse", "Tamsin",
                "Ulla", "Verity", "Wren", "Yselda", "Zinnia", "Anwen", "Bryony", "Cerys", "Dilys", "Eira",
                "Ffion", "Gwenna", "Honor", "Ione", "Jessamy", "Kerensa", "Lowenna", "Morwenna", "Nia", "Oriel"]
SURNAMES = ["Ashcombe", "Brackwater", "Cindervale", "Dunmorrow", "Elderholt", "Fallowmere", "Glimmerby",
            "Hartsedge", "Ironwell", "Juniperfield", "Kettlewick", "Larchmont", "Mossgrove", "Nettlecombe",
            "Oakenshaw", "Pebbleford", "Quarrystone", "Rookhaven", "Saltmarsh", "Thistlewood", "Underhay",
            "Vellacott", "Wickenden", "Yarrowby", "Zephyrine", "Amberlay", "Birchwhistle", "Coldharbour",
            "Dovecote", "Emberton", "Foxglove", "Greywether", "Hollowmere", "Inglenook", "Jesmondine",
            "Kingsferry", "Lanterby", "Marrowdale", "Northwold", "Orchardine", "Pennyroyal", "Quillon",
            "Ravenscar", "Stonecrop", "Tidewell", "Umberstone", "Vantry", "Wolderby", "Yewdale", "Zellington"]
HAIR_MALE = ["short", "spiky", "curly", "medium", "mullet", "bald"]
HAIR_FEMALE = ["ponytail", "bun", "plait", "big", "medium", "curly"]
HEADGEAR = ["none", "cap", "visor", "band"]
SKIN = [0xFFDBAC, 0xF1C27D, 0xE0AC69, 0xC68642, 0x8D5524, 0x5C3A1E]
HAIR = [0x1B1B1B, 0x4A2C17, 0x8B5A2B, 0xB5651D, 0xD8B36A, 0xE8D8A8, 0x9E9E9E, 0xA52A2A]
KIT = [0xE53935, 0x1E88E5, 0x43A047, 0xFDD835, 0x8E24AA, 0xFB8C00, 0x00ACC1, 0x3949AB, 0xD81B60,
       0x6D4C41, 0x00897B, 0x212121, 0xFFFFFF, 0x7CB342, 0xF4511E, 0x5E35B1]
GRUNTS_MALE = ["short", "short", "none", "long"]
GRUNTS_FEMALE = ["short", "long", "none", "long"]

COLUMNS = ["id", "shortName", "fullName", "female", "leftHanded", "twoHandedBackhand", "runSpeed", "serveSpeed",
           "smashSpeed", "forehandSpeed", "backhandSpeed", "followThroughTime", "reactionTime", "accuracy",
           "netApproachProbability", "shotPlacement", "timingAccuracy", "hairStyle", "headGear", "skinColour",
           "hairColour", "hatColour", "kitColour", "kitSecondaryColour", "grunt"]

rng = random.Random(20190823)
players = []
used_names = set()


def invent_name(female):
    while True:
        first = rng.choice(FIRST_FEMALE if female else FIRST_MALE)
        last = rng.choice(SURNAMES)
        if (first, last) not in used_names:
            used_names.add((first, last))
            return first, last


def character(pid, female, difficulty, name=None):
    """A character whose skills grow with difficulty (0 to 1)."""
    d = max(0.0, min(1.0, difficulty))
    first, last = name or invent_name(female)
    speed = 0.92 if female else 1.0
    jitter = lambda spread: rng.uniform(-spread, spread)
    row = {
        "id": pid,
        "shortName": last,
        "fullName": f"{first} {last}",
        "female": "true" if female else "false",
        "leftHanded": "true" if rng.random() < 0.15 else "false",
        "twoHandedBackhand": "true" if rng.random() < (0.7 if female else 0.45) else "false",
        "runSpeed": round((15 + 9 * d + jitter(0.6)) * speed, 2),
        "serveSpeed": round((95 + 75 * d + jitter(3)) * speed, 1),
        "smashSpeed": round((90 + 70 * d + jitter(3)) * speed, 1),
        "forehandSpeed": round((65 + 45 * d + jitter(2)) * speed, 1),
        "backhandSpeed": round((60 + 42 * d + jitter(2)) * speed, 1),
        "followThroughTime": round(0.5 - 0.25 * d + jitter(0.02), 3),
        "reactionTime": round(0.42 - 0.3 * d + jitter(0.015), 3),
        "accuracy": 2 + round(8 * d),
        "netApproachProbability": round(min(0.9, max(0.0, 0.1 + 0.4 * d + jitter(0.1))), 2),
        "shotPlacement": round(min(0.95, 0.1 + 0.8 * d), 2),
        "timingAccuracy": 1 + round(7 * d),
        "hairStyle": rng.choice(HAIR_FEMALE if female else HAIR_MALE),
        "headGear": rng.choice(HEADGEAR),
        "skinColour": f"0x{rng.choice(SKIN):06X}",
        "hairColour": f"0x{rng.choice(HAIR):06X}",
        "hatColour": f"0x{rng.choice(KIT):06X}",
        "kitColour": f"0x{rng.choice(KIT):06X}",
        "kitSecondaryColour": f"0x{rng.choice(KIT):06X}",
        "grunt": rng.choice(GRUNTS_FEMALE if female else GRUNTS_MALE),
    }
    players.append(row)
    return pid


# The user's own characters: middling skills, since the user's timing decides the shots.
character("user", False, 0.55, ("Alex", "Lobwick"))
character("userFemale", True, 0.55, ("Sam", "Lobwick"))

matches = []


def match(mid, mode, level, venue, player, opponent, sets, games, short):
    matches.append([mid, mode, level, venue, player, opponent, sets, games, "true" if short else "false"])


# The swipe tutorial's rally partner, and the two guided matches of onboarding.
match("tutorial", "test", 1, "training", "user", character("coachTutorial", False, 0.0, ("Coach", "Pemberly")),
      1, 1, False)
match("tutorial1", "tutorial", 1, "training", "user", character("tutor1", False, 0.02), 1, 1, False)
match("tutorial2", "tutorial", 2, "park", "user", character("tutor2", True, 0.05), 1, 2, False)

# The club: 20 casual sets, two per tile, from a one-game set at the training court to full sets.
CLUB_VENUES = ["training", "training", "park", "park", "park", "parkGrass"]
for level in range(1, 21):
    female = level % 2 == 0
    opp = character(f"club{level}", female, 0.04 + 0.36 * (level - 1) / 19)
    games = [1, 2, 2, 3, 3, 4, 4, 4, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6][level - 1]
    venue = CLUB_VENUES[min(len(CLUB_VENUES) - 1, (level - 1) // 4)]
    match(f"club{level}", "club", level, venue, "userFemale" if female else "user", opp, 1, games, games < 6)

# World domination: 16 levels of two matches on a tour of the venues; later levels play more sets.
WD_VENUES = ["park", "parkGrass", "madrid", "queens", "masters", "rolandGarros", "wimbledon", "melbournePark",
             "flushingMeadows", "madrid", "queens", "masters", "rolandGarros", "wimbledon", "melbournePark",
             "flushingMeadows"]
for n in range(1, 33):
    level = (n + 1) // 2
    female = n % 2 == 0
    opp = character(f"worldDom{n}", female, 0.35 + 0.6 * (n - 1) / 31)
    sets = 1 if level <= 8 else 3 if level <= 14 else 5
    match(f"worldDom{n}", "worldDom", n, WD_VENUES[level - 1], "userFemale" if female else "user", opp, sets, 6,
          False)

# Slams: a pool of 24 seeded players per gender; each edition draws its 16 seeds from the pool, the
# later editions from the stronger end, so the draws differ from year to year.
YEARS = [2012, 2013, 2014, 2015, 2017, 2019]
PREFIXES = ["au", "fr", "en", "us"]
pool = {"male": [], "female": []}
for gender in ("male", "female"):
    for i in range(24):
        pool[gender].append(character(f"slam{gender.capitalize()}{i + 1}", gender == "female", 1.0 - 0.45 * i / 23))
# One surname per player of a pool, so a draw never shows two players by the same short name.
# Renamed after the draws above, from a list of their own, so no other value moves.
SPARE_SURNAMES = ["Ashdown", "Bramblecote", "Cobbleton", "Dewhurst", "Fernsby", "Gorsemoor", "Heathwick",
                  "Kestrelby", "Lindenholt", "Millbrook", "Nightingale", "Oxley", "Primrosefield", "Rushmere",
                  "Sedgewick", "Tarnwood", "Upperton", "Willowby", "Yardley", "Aldermoor", "Blackthorn",
                  "Copperfield", "Driftwood", "Eastcote"]
by_id = {row["id"]: row for row in players}
spare = iter(SPARE_SURNAMES)
for gender in ("male", "female"):
    seen = set()
    for pid in pool[gender]:
        row = by_id[pid]
        if row["shortName"] in seen:
            first = row["fullName"][: -len(row["shortName"])].rstrip()
            row["shortName"] = next(spare)
            row["fullName"] = f"{first} {row['shortName']}"
        seen.add(row["shortName"])
slams = []
for yi, year in enumerate(YEARS):
    for pi, prefix in enumerate(PREFIXES):
        slam = f"{prefix}{year}"
        for gender in ("male", "female"):
            start = (yi + pi) % 9
            chosen = pool[gender][start:start + 16]
            for seed, pid in enumerate(chosen, 1):
                slams.append([slam, pid, seed, gender])

# Friend challenges: eight opponents of rising difficulty, and six characters of each gender.
friends = []
for d in range(1, 9):
    friends.append([character(f"friendOpponent{d}", d % 2 == 0, 0.15 + 0.1 * d), "opponents", d])
for gender in ("male", "female"):
    for i in range(1, 7):
        friends.append([character(f"friend{gender.capitalize()}{i}", gender == "female", 0.55), gender, 0])


def write(name, header, rows):
    with open(OUT / f"{name}.tsv", "w", encoding="utf-8") as f:
        f.write("\t".join(header) + "\n")
        for r in rows:
            f.write("\t".join(str(c) for c in r) + "\n")


write("players", COLUMNS, [[p[c] for c in COLUMNS] for p in players])
write("matches", ["id", "gameMode", "level", "venueId", "playerId", "opponentId", "numberOfSets", "numberOfGames",
                  "endSetWhenWinMoreThanHalfGames"], matches)
write("slams", ["slamId", "playerId", "seed", "gender"], slams)
write("friends", ["playerId", "pack", "difficulty"], friends)
