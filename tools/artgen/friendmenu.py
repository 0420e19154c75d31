"""Art of the friend-challenge hub (friendmenu).

    FriendChallengeMenuBackground  origin at the screen's centre; text `subtitle` over the band
                                   `titleBand` at the top of what every device shows
    OpenChallengesLeftText         origin at the safe area's top-left corner, reaching right and
                                   down; text `challengesText` on one line"""

import svgkit as S
from hud import Art, T, WHITE
from shell import STAGE, glow

TEAL, TEAL2, TEAL3 = "#12b886", "#087f5b", "#b2f2bb"
DEEP, DEEP2 = "#0b3d4a", "#062a33"

# The band: narrower than the tablets' display, so the label in the top-left corner stays clear.
BAND_X, BAND_Y, BAND_W, BAND_H = -250.0, -306.0, 500.0, 58.0
LABEL_X, LABEL_Y, LABEL_W, LABEL_H = 12.0, 12.0, 226.0, 44.0


def two_friends(cx, cy, k=1.0):
    """Two heads and shoulders side by side, the mark of the friend challenges."""
    out = []
    for dx, colour in ((-7 * k, "#ffd8a8"), (7 * k, WHITE)):
        out.append(S.path(f"M {S.num(cx + dx - 10 * k)} {S.num(cy + 13 * k)} "
                          f"C {S.num(cx + dx - 10 * k)} {S.num(cy + 2 * k)} {S.num(cx + dx + 10 * k)} "
                          f"{S.num(cy + 2 * k)} {S.num(cx + dx + 10 * k)} {S.num(cy + 13 * k)} Z", colour))
        out.append(S.circle(cx + dx, cy - 5 * k, 6 * k, colour, stroke=DEEP, stroke_width=1.2 * k))
    return out


def background():
    a = Art()
    x, y, w, h = STAGE
    # A cool light behind the carousel and a teal ribbon along the top and bottom edges.
    a.add(*glow(0, -10, 640, 250, TEAL3, 5, 0.05))
    a.add(S.rect(x, y, w, 8, TEAL))
    a.add(S.rect(x, y + h - 8, w, 8, TEAL))
    bx, by, bw, bh = BAND_X, BAND_Y, BAND_W, BAND_H
    cx, cy = bx + bh / 2 + 4, by + bh / 2
    # The band is its own part, so a screen without a subtitle can leave out the empty band too.
    a.add(S.group([
        S.rect(bx + 3, by + 7, bw, bh, "#000000", rx=bh / 2, opacity=0.25),
        S.rect(bx, by, bw, bh, a.grad([(0, TEAL, 1), (1, TEAL2, 1)]), rx=bh / 2, stroke=WHITE,
               stroke_opacity=0.25, stroke_width=2.0),
        S.rect(bx + 4, by + 4, bw - 8, bh * 0.42, WHITE, rx=bh / 2 - 4, opacity=0.1),
        S.circle(cx, cy, bh / 2 - 5, DEEP, stroke=WHITE, stroke_width=2.0, stroke_opacity=0.5),
        *two_friends(cx, cy + 2, 0.95),
    ], name="titleBand"))
    a.add(T("subtitle", bx + bh + 8, by + 10, bw - 2 * bh - 16, bh - 20, "Challenge your friends", 28,
            fill=WHITE))
    return a.doc(STAGE)


def open_challenges_left():
    a = Art()
    x, y, w, h = LABEL_X, LABEL_Y, LABEL_W, LABEL_H
    a.add(S.rect(x + 2, y + 5, w, h, "#000000", rx=h / 2, opacity=0.28))
    a.add(S.rect(x, y, w, h, a.grad([(0, "#11525f", 1), (1, DEEP2, 1)]), rx=h / 2, stroke=TEAL,
                 stroke_width=2.5))
    cx, cy = x + h / 2, y + h / 2
    a.add(S.circle(cx, cy, h / 2 - 6, TEAL, opacity=0.3))
    a.add(*two_friends(cx, cy + 1, 0.7))
    a.add(T("challengesText", x + h, y + (h - 26) / 2, w - h - 14, 26, "3 friends playing", 20, fill=WHITE,
            align="left"))
    return a.doc((0, 0, x + w + 6, y + h + 8))


def write_all(out_dir):
    files = {
        "FriendChallengeMenuBackground": background(),
        "OpenChallengesLeftText": open_challenges_left(),
    }
    for name, content in files.items():
        S.write(out_dir, name, content)
    return list(files)
