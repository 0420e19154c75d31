"""The daily challenge menu's art: the title band over the carousel (shared with the history
screen) and the badge that announces new trophies.

    DailyChallengeMenuBackground   origin at the screen's centre; text `subtitle` in a band at the
                                   top of what every device shows
    DailyChallengeNewTrophies      origin at the display's top-left corner, reaching right and down;
                                   text `label` and the cups `gold`, `silver`, `bronze` on one spot"""

import svgkit as S
from hud import Art, T, WHITE
from shell import STAGE, glow

AMBER, AMBER2, AMBER3 = "#f59f00", "#c46a00", "#ffd8a8"
NIGHT, NIGHT2 = "#2b1a4f", "#170d30"
# (main, rim, shine) of the three cups.
CUPS = {
    "gold": ("#ffd54f", "#d19a00", "#fff3c4"),
    "silver": ("#dfe4ec", "#98a2b3", "#ffffff"),
    "bronze": ("#e0915a", "#9c5a2c", "#ffd3b0"),
}

# The band: narrower than the tablets' display, so the badge in the top-left corner stays clear.
BAND_X, BAND_Y, BAND_W, BAND_H = -250.0, -306.0, 500.0, 58.0
BADGE_X, BADGE_Y, BADGE_W, BADGE_H = 12.0, 12.0, 250.0, 70.0


def calendar(cx, cy, k=1.0):
    """A small calendar page with a tick, the mark of the daily challenge."""
    w, h = 34 * k, 32 * k
    x, y = cx - w / 2, cy - h / 2 + 2 * k
    out = [
        S.rect(x, y, w, h, WHITE, rx=5 * k),
        S.rect(x, y, w, 10 * k, "#e03131", rx=5 * k),
        S.rect(x, y + 6 * k, w, 4 * k, "#e03131"),
        S.rect(x + 7 * k, y - 5 * k, 4 * k, 9 * k, "#495057", rx=2 * k),
        S.rect(x + w - 11 * k, y - 5 * k, 4 * k, 9 * k, "#495057", rx=2 * k),
        S.path(f"M {S.num(cx - 8 * k)} {S.num(cy + 7 * k)} L {S.num(cx - 2 * k)} {S.num(cy + 13 * k)} "
               f"L {S.num(cx + 9 * k)} {S.num(cy + 1 * k)}", "none", stroke="#2f9e44", stroke_width=3.5 * k,
               stroke_linecap="round", stroke_linejoin="round"),
    ]
    return out


def background():
    a = Art()
    x, y, w, h = STAGE
    # A warm light behind the carousel and an amber ribbon along the top and bottom edges.
    a.add(*glow(0, -10, 640, 250, AMBER3, 5, 0.05))
    a.add(S.rect(x, y, w, 8, AMBER))
    a.add(S.rect(x, y + h - 8, w, 8, AMBER))
    bx, by, bw, bh = BAND_X, BAND_Y, BAND_W, BAND_H
    a.add(S.rect(bx + 3, by + 7, bw, bh, "#000000", rx=bh / 2, opacity=0.25))
    a.add(S.rect(bx, by, bw, bh, a.grad([(0, AMBER, 1), (1, AMBER2, 1)]), rx=bh / 2, stroke=WHITE,
                 stroke_opacity=0.25, stroke_width=2.0))
    a.add(S.rect(bx + 4, by + 4, bw - 8, bh * 0.42, WHITE, rx=bh / 2 - 4, opacity=0.1))
    cx, cy = bx + bh / 2 + 4, by + bh / 2
    a.add(S.circle(cx, cy, bh / 2 - 5, NIGHT, stroke=WHITE, stroke_width=2.0, stroke_opacity=0.5))
    a.add(*calendar(cx, cy, 0.78))
    a.add(T("subtitle", bx + bh + 8, by + 10, bw - 2 * bh - 16, bh - 20, "A new match every day", 28,
            fill=WHITE))
    return a.doc(STAGE)


def cup(name, colours, cx, base, k=1.0):
    """A cup standing on (cx, base), 56 * k units tall."""
    main, rim, shine = colours
    top = base - 56 * k
    w = 19 * k
    bowl = (f"M {S.num(cx - w)} {S.num(top)} L {S.num(cx + w)} {S.num(top)} "
            f"C {S.num(cx + w)} {S.num(top + 24 * k)} {S.num(cx + 9 * k)} {S.num(top + 32 * k)} {S.num(cx)} "
            f"{S.num(top + 32 * k)} C {S.num(cx - 9 * k)} {S.num(top + 32 * k)} {S.num(cx - w)} "
            f"{S.num(top + 24 * k)} {S.num(cx - w)} {S.num(top)} Z")
    parts = []
    for side in (-1, 1):
        ex = cx + side * w
        parts.append(S.path(f"M {S.num(ex)} {S.num(top + 5 * k)} C {S.num(ex + side * 13 * k)} {S.num(top + 5 * k)} "
                            f"{S.num(ex + side * 11 * k)} {S.num(top + 22 * k)} {S.num(cx + side * 10 * k)} "
                            f"{S.num(top + 25 * k)}", "none", stroke=rim, stroke_width=3.2 * k,
                            stroke_linecap="round"))
    parts += [
        S.path(bowl, main, stroke=rim, stroke_width=1.6 * k),
        S.path(f"M {S.num(cx - 12 * k)} {S.num(top + 4 * k)} L {S.num(cx - 6 * k)} {S.num(top + 4 * k)} "
               f"L {S.num(cx - 9 * k)} {S.num(top + 24 * k)} Z", shine, opacity=0.7),
        S.rect(cx - 3.5 * k, top + 32 * k, 7 * k, 10 * k, rim),
        S.rect(cx - 12 * k, top + 41 * k, 24 * k, 6 * k, main, rx=2 * k, stroke=rim, stroke_width=1.0 * k),
        S.rect(cx - 16 * k, top + 47 * k, 32 * k, 9 * k, NIGHT, rx=2.5 * k),
        S.rect(cx - 9 * k, top + 50 * k, 18 * k, 2.5 * k, main, opacity=0.8),
    ]
    return S.group(parts, name)


def new_trophies():
    a = Art()
    x, y, w, h = BADGE_X, BADGE_Y, BADGE_W, BADGE_H
    a.add(S.rect(x + 3, y + 6, w, h, "#000000", rx=h / 2, opacity=0.3))
    a.add(S.rect(x, y, w, h, a.grad([(0, "#4a2f86", 1), (1, NIGHT2, 1)]), rx=h / 2, stroke=AMBER,
                 stroke_width=3.0))
    a.add(S.rect(x + 4, y + 4, w - 8, h * 0.4, WHITE, rx=h / 2 - 4, opacity=0.07))
    cx, cy = x + h / 2 + 2, y + h / 2
    a.add(S.circle(cx, cy, h / 2 - 7, AMBER, opacity=0.22))
    for name, colours in CUPS.items():
        a.add(cup(name, colours, cx, cy + 25, 0.9))
    a.add(T("label", x + h + 4, y + (h - 30) / 2, w - h - 20, 30, "NEW TROPHY!", 22, fill=WHITE))
    return a.doc((0, 0, x + w + 8, y + h + 10))


def write_all(out_dir):
    files = {
        "DailyChallengeMenuBackground": background(),
        "DailyChallengeNewTrophies": new_trophies(),
    }
    for name, content in files.items():
        S.write(out_dir, name, content)
    return list(files)
