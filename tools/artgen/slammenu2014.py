"""The player menu of the 2014 to 2019 slams: its backgrounds, the four tile states, the figures, the
stats panel and the titles count.

A tile's origin is its top-left corner as the carousel lays its 580-unit items; it is 580 x 480. The
backgrounds and the titles count have their origin at the screen's centre: the carousel's window
runs from y -235 to 285, so the title band sits above -245, inside what every device shows."""

import slamkit as K
import svgkit as S
from finish import character
from hud import Art, T, INK, LIME, WHITE

W, H = 580.0, 480.0
CARD = (18.0, 8.0, 544.0, 464.0)  # x, y, w, h of the card inside the tile
LOCKED_TOP, LOCKED_BOTTOM = "#5d6675", "#363c48"
STATS_X, STATS_Y = 292.0, 84.0
STATS_W, STATS_H = 250.0, 276.0
BAR_W = 140.0
FIGURE_X, FIGURE_FEET, FIGURE_K = 150.0, 372.0, 0.8
BUTTON_X, BUTTON_Y, BUTTON_K = 446.0, 420.0, 0.72
FIGURES = [("femaleLeft", True, "left"), ("femaleRight", True, "right"), ("maleLeft", False, "left"),
           ("maleRight", False, "right")]
TITLE_TOP = -312.0


def _card_shape(a, x, y, w, h, top, bottom, rx=34):
    return [S.rect(x + 3, y + 8, w, h, "#000000", rx=rx, opacity=0.3),
            S.rect(x, y, w, h, a.grad([(0, top, 1), (1, bottom, 1)]), rx=rx, stroke=WHITE, stroke_opacity=0.25,
                   stroke_width=2.0)]


def _venue_card(a, venue, x, y, w, h):
    """One venue's card: its colours, a court's lines faint behind the figure and a light band."""
    main, dark, light = K.PALETTE[venue]
    out = _card_shape(a, x, y, w, h, main, dark)
    out.append(S.rect(x + 4, y + 4, w - 8, 70, WHITE, rx=30, opacity=0.08))
    # The court's lines, seen from above, behind the figure.
    cx, top, bottom = x + 132, y + 96, y + h - 96
    out.append(S.polygon([(cx - 70, top), (cx + 70, top), (cx + 110, bottom), (cx - 110, bottom)], "none",
                         stroke=light, stroke_width=3.0, stroke_opacity=0.22))
    out.append(S.line(cx - 90, (top + bottom) / 2, cx + 90, (top + bottom) / 2, light, 3.0, stroke_opacity=0.22))
    out.append(S.rect(x + 40, y, w - 80, 7, light, rx=3.5, opacity=0.9))
    # The footer band under the message and the button.
    out.append(S.rect(x + 12, y + h - 92, w - 24, 80, "#000000", rx=26, opacity=0.18))
    return out


def background_clip(a, name="background"):
    frames = []
    x, y, w, h = CARD
    for i, venue in enumerate(K.VENUES):
        frames.append(f'<g data-frame="{i + 1}" data-label="{venue}">{"".join(_venue_card(a, venue, x, y, w, h))}</g>')
    return f'<g data-name="{name}" data-timeline="true">{"".join(frames)}</g>'


def _figure(female, racquet):
    return S.group([character("stand", female, racquet=racquet)], "player")


def players_clip(name, x, y, k):
    """The four figures, one frame each, standing on the clip's origin."""
    frames = []
    for i, (label, female, racquet) in enumerate(FIGURES):
        frames.append(f'<g data-frame="{i + 1}" data-label="{label}">{_figure(female, racquet)}</g>')
    return (f'<g data-name="{name}" data-timeline="true" '
            f'transform="translate({S.num(x)},{S.num(y)}) scale({S.num(k)})">{"".join(frames)}</g>')


def _bar(name, x, y, accent):
    return S.group([S.rect(0, 0, BAR_W, 12, "#000000", rx=6, opacity=0.35),
                    S.group([S.rect(0, 0, BAR_W, 12, accent, rx=6)], "bar")],
                   name, transform=f"translate({S.num(x)},{S.num(y)})")


def stats_body(a, x, y, locked=False):
    """The ratings panel: the seed, three bars and the style word, from (x, y)."""
    accent = "#aab3c2" if locked else LIME
    out = [S.rect(x, y, STATS_W, STATS_H, "#000000", rx=22, opacity=0.25)]
    px = x + 16
    iw = STATS_W - 32
    out.append(T("seedLabel", px, y + 18, 140, 28, "SEED", 20, fill=WHITE, align="left"))
    out.append(S.circle(x + STATS_W - 44, y + 32, 26, accent))
    out.append(T("seed", x + STATS_W - 70, y + 14, 52, 36, "16", 28, fill=INK))
    for i, (label, bar) in enumerate((("speedLabel", "speed"), ("accuracyLabel", "accuracy"),
                                      ("powerLabel", "power"))):
        ry = y + 66 + i * 50
        out.append(T(label, px, ry, iw, 22, label[:-5].upper(), 17, fill=WHITE, align="left", bold=False))
        out.append(_bar(bar, px, ry + 26, accent))
    ry = y + 66 + 3 * 50
    out.append(T("styleLabel", px, ry, iw, 22, "STYLE", 17, fill=WHITE, align="left", bold=False))
    out.append(T("style", px, ry + 24, iw, 30, "All-rounder", 24, fill=accent, align="left"))
    return out


def stats_doc():
    a = Art()
    a.add(*stats_body(a, 0, 0))
    return a.doc((-2, -2, STATS_W + 4, STATS_H + 4))


def stats_group(a, locked=False):
    return S.group(stats_body(a, 0, 0, locked), "stats",
                   transform=f"translate({S.num(STATS_X)},{S.num(STATS_Y)})")


def _placeholder(name, x, y, w, h, k):
    return S.group([S.rect(-w / 2, -h / 2, w, h, WHITE, opacity=0)], name,
                   transform=f"translate({S.num(x)},{S.num(y)}) scale({S.num(k)})")


def padlock(cx, cy, k):
    return S.group([
        S.path(f"M {S.num(cx - 15 * k)} {S.num(cy - 4 * k)} L {S.num(cx - 15 * k)} {S.num(cy - 16 * k)} "
               f"C {S.num(cx - 15 * k)} {S.num(cy - 40 * k)} {S.num(cx + 15 * k)} {S.num(cy - 40 * k)} "
               f"{S.num(cx + 15 * k)} {S.num(cy - 16 * k)} L {S.num(cx + 15 * k)} {S.num(cy - 4 * k)}", "none",
               stroke="#dfe4ec", stroke_width=9.0 * k, stroke_linecap="round"),
        S.rect(cx - 24 * k, cy - 6 * k, 48 * k, 36 * k, "#ffcf3f", rx=8 * k, stroke=WHITE, stroke_width=2.0),
        S.circle(cx, cy + 8 * k, 5 * k, INK),
        S.rect(cx - 2.5 * k, cy + 8 * k, 5 * k, 12 * k, INK, rx=2 * k),
    ])


def tile(state):
    """One tile state: "champion", "unlocked", "played" or "locked"."""
    a = Art()
    a.add(S.rect(0, 0, W, H, WHITE, opacity=0))
    x, y, w, h = CARD
    locked = state == "locked"
    if locked:
        a.add(*_card_shape(a, x, y, w, h, LOCKED_TOP, LOCKED_BOTTOM))
        a.add(S.rect(x + 12, y + h - 92, w - 24, 80, "#000000", rx=26, opacity=0.18))
    else:
        a.add(background_clip(a))
    a.add(T("fullName", x + 24, y + 16, w - 48, 48, "Player Name", 34, fill=WHITE))
    a.add(S.ellipse(FIGURE_X, FIGURE_FEET, 78, 13, "#000000", opacity=0.25))
    a.add(players_clip("character", FIGURE_X, FIGURE_FEET, FIGURE_K))
    a.add(stats_group(a, locked))
    msg_x = x + 30
    if state == "champion":
        a.add(S.circle(x + 58, y + h - 54, 34, "#ffcf3f", opacity=0.25))
        a.add(K.trophy_clip("trophy", K.TROPHY_LABELS_BY_GENDER, x + 58, y + h - 22, 0.6))
        msg_x = x + 100
    colour = {"champion": "#ffcf3f", "unlocked": LIME, "played": WHITE, "locked": "#dfe4ec"}[state]
    if locked:
        # A grey wash over the figure and the panel, then the padlock and the message across the footer.
        a.add(S.rect(x, y, w, h, "#1b1f2a", rx=34, opacity=0.35))
        a.add(padlock(x + 56, y + h - 62, 1.0))
        a.add(T("message", x + 96, y + h - 80, w - 126, 56, "Beat this player to unlock", 22, fill=colour,
                align="left", data_multiline="true"))
    else:
        a.add(T("message", msg_x, y + h - 74, BUTTON_X - 100 - msg_x, 44, "UNLOCKED", 26, fill=colour,
                align="left"))
        a.add(_placeholder("playBtn", BUTTON_X, BUTTON_Y, 248, 96, BUTTON_K))
    return a.doc((0, 0, W, H))


def players_doc():
    frames = []
    for i, (label, female, racquet) in enumerate(FIGURES):
        frames.append(f'<g data-frame="{i + 1}" data-label="{label}">{_figure(female, racquet)}</g>')
    return (S.document((-200, -520, 400, 540), [], root_attrs=' data-timeline="true"')
            .replace("</svg>", "".join(frames) + "</svg>"))


def title_band(a, code):
    """The tournament's band at the top: its colours, a ball on each end and the year."""
    venue = K.VENUE_OF[code]
    main, dark, light = K.PALETTE[venue]
    w, h = 380.0, 60.0
    x, y = -w / 2, TITLE_TOP
    a.add(S.rect(x + 3, y + 7, w, h, "#000000", rx=h / 2, opacity=0.3))
    a.add(S.rect(x, y, w, h, a.grad([(0, main, 1), (1, dark, 1)]), rx=h / 2, stroke=WHITE, stroke_opacity=0.5,
                 stroke_width=2.5))
    a.add(S.rect(x + 6, y + 5, w - 12, h * 0.4, WHITE, rx=h / 2 - 6, opacity=0.1))
    for side in (-1, 1):
        bx = side * (w / 2 - 40)
        a.add(S.circle(bx, y + h / 2, 18, LIME, stroke=WHITE, stroke_width=2.0))
        a.add(S.path(f"M {S.num(bx - 12)} {S.num(y + h / 2 - 13)} C {S.num(bx - 2)} {S.num(y + h / 2 - 4)} "
                     f"{S.num(bx - 2)} {S.num(y + h / 2 + 4)} {S.num(bx - 12)} {S.num(y + h / 2 + 13)}", "none",
                     stroke=WHITE, stroke_width=2.5))
        a.add(S.line(side * (w / 2 - 70), y + h / 2, side * 70, y + h / 2, light, 3.0, stroke_opacity=0.6,
                     stroke_linecap="round"))
    a.add(S.rect(-72, y + 7, 144, h - 14, a.grad([(0, WHITE, 1), (1, light, 1)]), rx=(h - 14) / 2,
                 stroke=dark, stroke_width=2.5))
    a.add(T("", -64, y + 12, 62, h - 24, "20", 34, fill=dark, align="right"))
    a.add(T("year", -2, y + 12, 66, h - 24, "14", 34, fill=dark, align="left"))


def background(code):
    """The whole screen in the tournament's colours, with the title band."""
    venue = K.VENUE_OF[code]
    main, dark, light = K.PALETTE[venue]
    a = Art()
    x, y, w, h = -693.0, -384.0, 1386.0, 768.0
    # Past the 16:9 frame on every side, so a tablet's taller or a phone's wider screen has no edge.
    X, Y, W, H = -900.0, -560.0, 1800.0, 1120.0
    a.add(S.rect(X, Y, W, H, a.grad([(0, dark, 1), (0.55, main, 1), (1, dark, 1)])))
    # A court's lines, vanishing upwards, faint behind the carousel.
    tl, tr, bl, br, ty, by = -300.0, 300.0, -760.0, 760.0, -150.0, 384.0
    a.add(S.polygon([(tl, ty), (tr, ty), (br, by), (bl, by)], "#000000", opacity=0.12))
    for p, q in (((tl, ty), (bl, by)), ((tr, ty), (br, by)), ((tl, ty), (tr, ty)), ((0, ty + 120), (0, by))):
        a.add(S.line(p[0], p[1], q[0], q[1], light, 5.0, stroke_opacity=0.14))
    a.add(S.rect(X, Y, W, y + 70 - Y, "#000000", opacity=0.15))
    title_band(a, code)
    return a.doc((x, y, w, h))


def wins_count():
    """The titles count; its origin is the safe area's top-right corner, so it reaches down and left."""
    a = Art()
    w, h = 176.0, 66.0
    x, y = -w - 18, 6.0
    a.add(S.rect(x + 3, y + 7, w, h, "#000000", rx=h / 2, opacity=0.3))
    a.add(S.rect(x, y, w, h, a.grad([(0, "#2a2f6e", 1), (1, "#14173f", 1)]), rx=h / 2, stroke="#ffcf3f",
                 stroke_width=3.0, stroke_opacity=0.9))
    a.add(K.trophy_clip("trophy", K.TROPHY_LABELS_BY_GENDER, x + 36, y + h - 10, 0.46))
    a.add(T("count", x + 66, y + 14, w - 82, h - 28, "0/16", 30, fill=WHITE))
    return a.doc((x - 4, y - 4, w + 26, h + 26))


def write_all(out_dir):
    files = {
        "SlamTileChampion2014": tile("champion"),
        "SlamTileUnlocked2014": tile("unlocked"),
        "SlamTile2014": tile("played"),
        "SlamTileLocked2014": tile("locked"),
        "SlamPlayers2014": players_doc(),
        "SlamStats2014": stats_doc(),
        "SlamWinsCount": wins_count(),
    }
    for code in K.COUNTRIES:
        files[f"MenuSlam{code}2014"] = background(code)
    for name, content in files.items():
        S.write(out_dir, name, content)
    return list(files)
