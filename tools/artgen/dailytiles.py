"""The daily challenge's tiles: the trophy cabinet, the syncing and unavailable placeholders, a day's
challenge in each of its states, a later day's theme, and the parts they share (the theme logo, the
venue court, the day and countdown label, the score table, the two rank graphs and the trophies).

Every tile is 580 x 420 with its origin at the top-left and a transparent backing of that size; the
card inside it leaves room for the carousel's neighbours. Coordinates below are tile units.

    THEMES                  the theme ids with (main, dark, light) colours and the logo's word
    logo_clip(a)            `logo`: one frame per theme (and "special"), each with a child `arrows`
    court_clip(cx, cy, w)   `court`: one frame per venue id plus "unknown"
    graph(a, old)           a rank graph (frames per theme; `needle` and `arrow`), origin at the bottom
    cup(a, kind, k)         a trophy standing on its origin, k times 100 units tall
"""

import math

import svgkit as S
from courts import VENUES as COURT_LOOKS
from hud import Art, T, WHITE
from ladders import _court_picture

W, H = 580.0, 420.0
CARD = (20.0, 10.0, 540.0, 400.0)
RADIUS = 28.0
BAND_H = 74.0
NAVY_TOP, NAVY_BOTTOM = "#22345e", "#111b36"

THEMES = {
    "monday": ("#1e88e5", "#0d47a1", "#90caf9", "MONDAY"),
    "tuesday": ("#8e24aa", "#4a148c", "#e1bee7", "MYSTERY"),
    "wednesday": ("#00897b", "#004d40", "#80cbc4", "WEDNESDAY"),
    "thursday": ("#ef6c00", "#a63f00", "#ffcc80", "THURSDAY"),
    "friday": ("#d32f2f", "#8e1414", "#ef9a9a", "FRIDAY"),
    "saturday": ("#43a047", "#1b5e20", "#a5d6a7", "SATURDAY"),
    "sunday": ("#d81b60", "#880e4f", "#f8bbd0", "SUNDAY"),
    "special": ("#546e7a", "#263238", "#ffd54f", "SPECIAL"),
}

CUPS = {
    "gold": ("#fff1a8", "#ffcf3f", "#c98f00"),
    "silver": ("#ffffff", "#d3d9e2", "#8491a3"),
    "bronze": ("#f6c08e", "#cd7f32", "#7f4a17"),
    "grey": ("#5d6470", "#474d57", "#30353d"),
}

# The current graph's needle places (graph units, 0 = last place) and the band edges between them.
GRAPH_TOP, OLD_TOP = -163.0, -158.6
BANDS = [("gold", -172.0, -157.75), ("silver", -157.75, -137.125), ("bronze", -137.125, -108.0),
         ("rest", -108.0, 0.0)]
BAND_FILL = {"gold": "#ffcf3f", "silver": "#d3d9e2", "bronze": "#cd7f32", "rest": "#5c6f9a"}
ARROW_Y = 8.0


def _placeholder(name, x, y, w, h, scale=1.0, anchor="centre"):
    x0, y0 = (-w / 2, -h / 2) if anchor == "centre" else (-w / 2, -h)
    return S.group([S.rect(x0, y0, w, h, WHITE, opacity=0)], name,
                   transform=f"translate({S.num(x)},{S.num(y)}) scale({S.num(scale)})")


def _top_rounded(x0, y0, x1, y1, r):
    return (f"M {S.num(x0)} {S.num(y1)} L {S.num(x0)} {S.num(y0 + r)} Q {S.num(x0)} {S.num(y0)} "
            f"{S.num(x0 + r)} {S.num(y0)} L {S.num(x1 - r)} {S.num(y0)} Q {S.num(x1)} {S.num(y0)} "
            f"{S.num(x1)} {S.num(y0 + r)} L {S.num(x1)} {S.num(y1)} Z")


def card(a, top=NAVY_TOP, bottom=NAVY_BOTTOM):
    x, y, w, h = CARD
    return [S.rect(0, 0, W, H, WHITE, opacity=0),
            S.rect(x + 3, y + 8, w, h, "#000000", rx=RADIUS, opacity=0.3),
            S.rect(x, y, w, h, a.grad([(0, top, 1), (1, bottom, 1)]), rx=RADIUS, stroke=WHITE,
                   stroke_opacity=0.22, stroke_width=2.0)]


# --- the theme logo -------------------------------------------------------------------------------

def _glyph(theme, cx, cy, colour):
    """A small sign of the theme inside the logo's disc."""
    if theme == "tuesday":
        return [T(None, cx - 20, cy - 19, 40, 40, "?", 32, fill=colour)]
    if theme == "special":
        return [_star(cx, cy, 15, colour)]
    # A ball with its seam.
    return [S.circle(cx, cy, 13, "#d4ee2c", stroke=colour, stroke_width=2.0),
            S.path(f"M {S.num(cx - 9)} {S.num(cy - 9)} Q {S.num(cx + 3)} {S.num(cy)} {S.num(cx - 9)} "
                   f"{S.num(cy + 9)}", "none", stroke=WHITE, stroke_width=2.0),
            S.path(f"M {S.num(cx + 9)} {S.num(cy - 9)} Q {S.num(cx - 3)} {S.num(cy)} {S.num(cx + 9)} "
                   f"{S.num(cy + 9)}", "none", stroke=WHITE, stroke_width=2.0)]


def _star(cx, cy, r, fill):
    pts = []
    for k in range(10):
        rr = r if k % 2 == 0 else r * 0.45
        ang = -math.pi / 2 + k * math.pi / 5
        pts.append((cx + rr * math.cos(ang), cy + rr * math.sin(ang)))
    return S.polygon(pts, fill, stroke_linejoin="round")


def _arrows(theme, light):
    """Question marks pointing at the two players; drawn on the mystery theme only."""
    if theme != "tuesday":
        return S.group([], "arrows")
    out = []
    for side in (-1, 1):
        # Relative to the logo's origin (the card's top-left): outside each character's head, an arrow
        # curving in to it.
        bx = 270 + side * 240
        by = 112
        hx, hy = 270 + side * 205, 138
        out.append(S.path(f"M {S.num(bx)} {S.num(by + 18)} Q {S.num(bx)} {S.num(hy)} {S.num(hx)} {S.num(hy)}",
                          "none", stroke=light, stroke_width=4.0, stroke_linecap="round"))
        out.append(S.polygon([(hx + side * 2, hy), (hx + side * 14, hy - 8), (hx + side * 14, hy + 8)], light))
        out.append(S.circle(bx + 2, by + 3, 17, "#000000", opacity=0.25))
        out.append(S.circle(bx, by, 17, WHITE, stroke=light, stroke_width=3.0))
        out.append(T(None, bx - 14, by - 13, 28, 28, "?", 22, fill=THEMES["tuesday"][1]))
    return S.group(out, "arrows")


def _logo_frame(a, theme):
    main, dark, light, word = THEMES[theme]
    w = CARD[2]
    out = [S.path(_top_rounded(0, 0, w, BAND_H, RADIUS), a.grad([(0, main, 1), (1, dark, 1)])),
           S.rect(RADIUS, 4, w - 2 * RADIUS, 6, WHITE, rx=3, opacity=0.25),
           S.rect(0, BAND_H - 4, w, 4, light, opacity=0.85),
           S.circle(42, BAND_H / 2, 25, dark, stroke=light, stroke_width=2.5),
           *_glyph(theme, 42, BAND_H / 2, light),
           T(None, 76, 17, 270, 40, word, 30, fill=WHITE, align="left"),
           _arrows(theme, light)]
    return out


def logo_clip(a):
    frames = []
    for i, theme in enumerate(THEMES):
        frames.append(f'<g data-frame="{i + 1}" data-label="{theme}">' + "".join(_logo_frame(a, theme)) + "</g>")
    x, y = CARD[0], CARD[1]
    return (f'<g data-name="logo" data-timeline="true" transform="translate({S.num(x)},{S.num(y)})">'
            + "".join(frames) + "</g>")


# --- the court --------------------------------------------------------------------------------------

def _unknown_court(cx, cy, w):
    look = dict(outer="#4a5263", inner="#6b7487", sky=("#3a4150", "#3a4150"), line="#c9ced8")
    out = _court_picture(look, cx, cy, w)
    r = w * 0.15
    out.append(S.circle(cx, cy + w * 0.04, r, "#000000", opacity=0.35))
    out.append(T(None, cx - r, cy + w * 0.04 - r * 0.95, 2 * r, 2 * r, "?", r * 1.5, fill=WHITE))
    return out


def court_clip(cx, cy, w):
    frames = []
    for i, (key, look) in enumerate(COURT_LOOKS.items()):
        venue = key[0].lower() + key[1:]
        frames.append(f'<g data-frame="{i + 1}" data-label="{venue}">' + "".join(_court_picture(look, cx, cy, w))
                      + "</g>")
    frames.append(f'<g data-frame="{len(frames) + 1}" data-label="unknown">' + "".join(_unknown_court(cx, cy, w))
                  + "</g>")
    return f'<g data-name="court" data-timeline="true">{"".join(frames)}</g>'


# --- the day label, the score table --------------------------------------------------------------

LABEL_AT = (462.0, 47.0)


def day_time_label(name="label", at=LABEL_AT):
    """The day's name in a pill and, under it, today's countdown; origin at the pill's centre."""
    out = [S.rect(-80, -32, 160, 26, "#000000", rx=13, opacity=0.35),
           S.rect(-80, -32, 160, 26, "none", rx=13, stroke=WHITE, stroke_width=1.5, stroke_opacity=0.6),
           T("day", -74, -30, 148, 22, "TODAY", 16),
           T("time", -80, -5, 160, 30, "", 26)]
    return S.group(out, name, transform=f"translate({S.num(at[0])},{S.num(at[1])})")


SCORE_W, SCORE_ROW = 460.0, 38.0
NAME_W, CELL_W, CELL_GAP = 196.0, 48.0, 5.0


def score_table(a, name="score", at=(60.0, 318.0)):
    """Both players' games set by set: a name column and five set cells a row."""
    out = [S.rect(2, 4, SCORE_W, 2 * SCORE_ROW + 6, "#000000", rx=12, opacity=0.3),
           S.rect(0, 0, SCORE_W, 2 * SCORE_ROW + 6, "#0b1226", rx=12, stroke=WHITE, stroke_width=1.5,
                  stroke_opacity=0.25)]
    for row, who in enumerate(("p1", "p2")):
        y = 3 + row * (SCORE_ROW + 0)
        fill = "#d4ee2c" if row == 0 else WHITE
        out.append(T("player" + str(row + 1), 14, y + 7, NAME_W - 20, SCORE_ROW - 12, "Player", 20, fill=fill,
                     align="left"))
        for k in range(5):
            x = NAME_W + k * (CELL_W + CELL_GAP)
            out.append(S.rect(x, y + 3, CELL_W, SCORE_ROW - 6, WHITE, rx=7, opacity=0.1))
            out.append(T(f"{who}_s{k + 1}", x + 2, y + 7, CELL_W - 4, SCORE_ROW - 14, "6", 21, fill=fill))
    out.append(S.line(10, 3 + SCORE_ROW, SCORE_W - 10, 3 + SCORE_ROW, WHITE, 1.0, stroke_opacity=0.2))
    return S.group(out, name, transform=f"translate({S.num(at[0])},{S.num(at[1])})")


# --- the rank graphs -------------------------------------------------------------------------------

def _graph_frame(a, theme, old):
    main, dark, light, _ = THEMES[theme]
    top = (OLD_TOP if old else GRAPH_TOP) - 9
    out = [S.rect(-30, top - 4, 60, -top + 16, "#000000", rx=14, opacity=0.3),
           S.rect(-30, top - 6, 60, -top + 14, dark, rx=14, stroke=light, stroke_width=2.5)]
    if old:
        out.append(S.rect(-20, top, 40, -top, a.grad([(0, light, 1), (1, main, 1)]), rx=6, opacity=0.85))
    else:
        for band, y0, y1 in BANDS:
            out.append(S.rect(-20, y0, 40, y1 - y0, BAND_FILL[band], opacity=0.9 if band != "rest" else 0.7))
        for _, y0, _ in BANDS[1:]:
            out.append(S.line(-20, y0, 20, y0, dark, 1.5))
    # The column from the bottom up to the needle, and the needle across the graph.
    out.append(S.group([S.rect(-5, -88, 10, 88, WHITE, opacity=0.75)], "arrow",
                       transform=f"translate(0,{S.num(ARROW_Y)})"))
    out.append(S.group([S.rect(-34, -3, 68, 6, WHITE, rx=3, stroke=dark, stroke_width=1.5),
                        S.polygon([(-46, -9), (-33, 0), (-46, 9)], WHITE, stroke=dark, stroke_width=1.5),
                        S.circle(0, 0, 8, light, stroke=WHITE, stroke_width=2.0)],
                       "needle", transform="translate(0,-80)"))
    return out


def _graph_frames(a, old):
    return [f'<g data-frame="{i + 1}" data-label="{theme}">' + "".join(_graph_frame(a, theme, old)) + "</g>"
            for i, theme in enumerate(THEMES)]


def graph(a, old=False, name="graph", at=None):
    frames = _graph_frames(a, old)
    tr = f' transform="translate({S.num(at[0])},{S.num(at[1])})"' if at else ""
    n = f' data-name="{name}"' if name else ""
    return f'<g{n} data-timeline="true"{tr}>' + "".join(frames) + "</g>"


# --- the trophies ------------------------------------------------------------------------------------

def cup(a, kind, k=1.0):
    """A cup standing on its origin, 100 k units tall."""
    light, main, dark = CUPS[kind]
    h = 100 * k
    top = -h
    w = 32 * k
    bowl = (f"M {S.num(-w)} {S.num(top)} L {S.num(w)} {S.num(top)} "
            f"C {S.num(w)} {S.num(top + 42 * k)} {S.num(14 * k)} {S.num(top + 56 * k)} 0 {S.num(top + 56 * k)} "
            f"C {S.num(-14 * k)} {S.num(top + 56 * k)} {S.num(-w)} {S.num(top + 42 * k)} {S.num(-w)} {S.num(top)} Z")
    return [S.ellipse(0, -2 * k, 36 * k, 6 * k, "#000000", opacity=0.3),
            S.path(f"M {S.num(-w + 2 * k)} {S.num(top + 8 * k)} C {S.num(-w - 22 * k)} {S.num(top + 8 * k)} "
                   f"{S.num(-w - 18 * k)} {S.num(top + 40 * k)} {S.num(-16 * k)} {S.num(top + 44 * k)}", "none",
                   stroke=dark, stroke_width=5 * k, stroke_linecap="round"),
            S.path(f"M {S.num(w - 2 * k)} {S.num(top + 8 * k)} C {S.num(w + 22 * k)} {S.num(top + 8 * k)} "
                   f"{S.num(w + 18 * k)} {S.num(top + 40 * k)} {S.num(16 * k)} {S.num(top + 44 * k)}", "none",
                   stroke=dark, stroke_width=5 * k, stroke_linecap="round"),
            S.path(bowl, a.grad([(0, light, 1), (1, main, 1)]), stroke=dark, stroke_width=2.5 * k),
            S.path(f"M {S.num(-20 * k)} {S.num(top + 6 * k)} L {S.num(-11 * k)} {S.num(top + 6 * k)} "
                   f"L {S.num(-15 * k)} {S.num(top + 40 * k)} Z", WHITE, opacity=0.5),
            S.rect(-6 * k, top + 56 * k, 12 * k, 16 * k, dark),
            S.rect(-22 * k, top + 70 * k, 44 * k, 10 * k, main, rx=3 * k, stroke=dark, stroke_width=1.5 * k),
            S.rect(-28 * k, top + 80 * k, 56 * k, 18 * k, "#3b2a1a", rx=4 * k),
            S.rect(-18 * k, top + 85 * k, 36 * k, 6 * k, main, rx=2 * k, opacity=0.8)]


def trophy_doc(kind):
    a = Art()
    a.add(*cup(a, kind))
    return a.doc((-60, -104, 120, 110))


def placed_cup(a, name, kind, x, y, k):
    return S.group(cup(a, kind), name, transform=f"translate({S.num(x)},{S.num(y)}) scale({S.num(k)})")


# --- the tiles -----------------------------------------------------------------------------------------

CHAR_Y, CHAR_K = 306.0, 0.56


def _characters(both=True, y=CHAR_Y, k=CHAR_K):
    out = []
    for i, x in enumerate((112.0, 468.0)[: 2 if both else 1]):
        out.append(S.ellipse(x, y - 4, 64 * k / CHAR_K, 11, "#000000", opacity=0.3))
        out.append(S.circle(x, y - 164 * k, 140 * k, WHITE, opacity=0.05))
        out.append(_placeholder(f"character{i + 1}", x, y, 120, 300, k, anchor="feet"))
    return out


def _ribbon(a, y, h, fill, dark, name="message", text="FORFEITED", size=24, x0=70.0, x1=510.0):
    return [S.rect(x0 + 2, y + 5, x1 - x0, h, "#000000", rx=h / 2, opacity=0.3),
            S.rect(x0, y, x1 - x0, h, a.grad([(0, fill, 1), (1, dark, 1)]), rx=h / 2, stroke=WHITE,
                   stroke_width=1.5, stroke_opacity=0.5),
            T(name, x0 + 16, y + (h - size - 6) / 2, x1 - x0 - 32, size + 6, text, size)]


def _match_text(y=230.0):
    return T("match", 172, y, 236, 78, "Player Name\nvs\nOpponent Name", 20, data_multiline="true")


def day_tile(kind):
    """A day's challenge; `kind` is the art class without "DCTile"."""
    a = Art()
    a.add(*card(a))
    played = kind in ("YesterdayPlayed", "YesterdayPlayedOld", "TodayPlayed")
    if played:
        a.add(court_clip(280, 172, 150))
    elif kind == "Tomorrow":
        a.add(court_clip(290, 166, 200))
    else:
        a.add(court_clip(290, 162, 190))
    if kind == "Tomorrow":
        # Nothing to fill under the pairing: the players stand taller.
        a.add(*_characters(y=356, k=0.64))
    else:
        a.add(*_characters(both=not played))
    a.add(logo_clip(a))
    if played:
        a.add(T("result", 186, 92, 220, 34, "1st in Europe", 26, fill="#d4ee2c"))
        old = kind == "YesterdayPlayedOld"
        a.add(graph(a, old, at=(492, 302)))
        if kind == "YesterdayPlayed":
            a.add(S.ellipse(280, 302, 40, 7, "#000000", opacity=0.3))
            a.add(placed_cup(a, "trophy", "bronze", 280, 304, 0.62))
        a.add(score_table(a))
    elif kind in ("YesterdayNotSubmitted", "TodayNotSubmitted"):
        a.add(*_ribbon(a, 238, 44, "#5c6f9a", "#2c3a5e", text="NOT SUBMITTED", size=20, x0=180, x1=400))
        a.add(score_table(a))
    elif kind == "Tomorrow":
        a.add(S.rect(186, 250, 208, 100, "#000000", rx=18, opacity=0.28))
        a.add(S.rect(186, 250, 208, 100, "none", rx=18, stroke=WHITE, stroke_width=1.5, stroke_opacity=0.25))
        a.add(T("match", 194, 259, 192, 82, "Player Name\nvs\nOpponent Name", 22, data_multiline="true"))
    else:
        a.add(_match_text())
        if kind == "TodayUnplayed":
            a.add(T("sets", 200, 314, 180, 28, "3 SETS", 22, fill="#d4ee2c"))
            a.add(_placeholder("playBtn", 290, 370, 220, 64, 0.72))
        elif kind in ("YesterdayForfeited", "TodayForfeited"):
            a.add(*_ribbon(a, 326, 50, "#e53935", "#8e1414"))
        elif kind == "YesterdayUnplayed":
            a.add(*_ribbon(a, 326, 50, "#5c6f9a", "#2c3a5e", text="NOT PLAYED"))
    a.add(day_time_label())
    return a.doc((0, 0, W, H))


def future_tile():
    a = Art()
    a.add(*card(a, "#2a3550", "#151c2e"))
    a.add(court_clip(290, 240, 300))
    a.add(logo_clip(a))
    return a.doc((0, 0, W, H))


def history_tile():
    a = Art()
    a.add(*card(a, "#3a2a56", "#1a1230"))
    x, y, w, _ = CARD
    a.add(S.path(_top_rounded(x, y, x + w, y + BAND_H, RADIUS), a.grad([(0, "#ffcf3f", 1), (1, "#c98f00", 1)])))
    a.add(S.rect(x, y + BAND_H - 4, w, 4, "#fff1a8", opacity=0.9))
    a.add(T("title", 50, 27, 480, 40, "TROPHY CABINET", 30, fill="#3b2a1a"))
    # The cabinet: a back panel, the shelf the cups stand on.
    a.add(S.rect(56, 104, 468, 170, "#000000", rx=16, opacity=0.25))
    a.add(S.rect(56, 104, 468, 170, "none", rx=16, stroke="#fff1a8", stroke_width=1.5, stroke_opacity=0.3))
    a.add(S.rect(48, 250, 484, 16, a.grad([(0, "#a0703d", 1), (1, "#5d3a17", 1)]), rx=5))
    for kind, cx, k in (("silver", 150.0, 1.0), ("gold", 290.0, 1.25), ("bronze", 430.0, 1.0)):
        a.add(S.circle(cx, 250 - 55 * k, 62 * k, WHITE, opacity=0.06))
        a.add(placed_cup(a, kind + "Trophy", kind, cx, 250, k))
        a.add(T(kind + "Count", cx - 50, 272, 100, 36, "0", 30, fill=CUPS[kind][0]))
    a.add(_placeholder("button", 290, 358, 220, 64, 0.9))
    return a.doc((0, 0, W, H))


def _sync_icon(cx, cy, r, colour):
    out = []
    for turn in (0, 180):
        a0, a1 = math.radians(turn + 20), math.radians(turn + 150)
        x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
        x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
        out.append(S.path(f"M {S.num(x0)} {S.num(y0)} A {S.num(r)} {S.num(r)} 0 0 1 {S.num(x1)} {S.num(y1)}",
                          "none", stroke=colour, stroke_width=12.0, stroke_linecap="round"))
        # The head at the arc's end, pointing along it.
        tx, ty = -math.sin(a1), math.cos(a1)
        nx, ny = math.cos(a1), math.sin(a1)
        out.append(S.polygon([(x1 + tx * 18, y1 + ty * 18), (x1 + nx * 16, y1 + ny * 16),
                              (x1 - nx * 16, y1 - ny * 16)], colour))
    return out


def syncing_tile():
    a = Art()
    a.add(*card(a))
    a.add(S.circle(290, 190, 100, WHITE, opacity=0.05))
    a.add(*_sync_icon(290, 190, 62, "#d4ee2c"))
    for i in range(3):
        a.add(S.circle(254 + i * 36, 326, 10, WHITE, opacity=0.35 + 0.25 * i))
    return a.doc((0, 0, W, H))


def unavailable_tile():
    a = Art()
    a.add(*card(a, "#2d3748", "#161c28"))
    cx, cy = 290.0, 128.0
    cloud = [S.circle(cx - 30, cy + 6, 28, "#aab3c2"), S.circle(cx + 4, cy - 12, 36, "#aab3c2"),
             S.circle(cx + 36, cy + 8, 26, "#aab3c2"), S.rect(cx - 58, cy + 6, 120, 28, "#aab3c2", rx=14)]
    a.add(*cloud)
    a.add(S.line(cx - 50, cy + 46, cx + 54, cy - 50, "#e53935", 10.0, stroke_linecap="round"))
    a.add(T("title", 50, 196, 480, 44, "NOT AVAILABLE", 32))
    a.add(T("message", 60, 250, 460, 120, "This challenge could not be loaded. Try again later.", 22,
            fill="#c3cad6", bold=False, data_multiline="true"))
    return a.doc((0, 0, W, H))


def part_doc(make, view_box):
    a = Art()
    a.add(make(a))
    return a.doc(view_box)


DAY_KINDS = ["YesterdayForfeited", "YesterdayNotSubmitted", "YesterdayUnplayed", "YesterdayPlayed",
             "YesterdayPlayedOld", "TodayUnplayed", "TodayPlayed", "TodayForfeited", "TodayNotSubmitted",
             "Tomorrow"]


def write_all(out_dir):
    files = {"DCTile" + k: day_tile(k) for k in DAY_KINDS}
    files["DCTileHistory"] = history_tile()
    files["DCTileSyncing"] = syncing_tile()
    files["DCTileUnavailable"] = unavailable_tile()
    files["DCTileFuture"] = future_tile()
    files["DCTileDayTimeLabel"] = part_doc(lambda a: day_time_label(name=None, at=(0, 0)), (-82, -34, 164, 64))
    files["DCTileScore"] = part_doc(lambda a: score_table(a, name=None, at=(0, 0)), (0, 0, SCORE_W + 4, 90))
    for cls, old in (("DCTileGraph", False), ("DCTileGraphOld", True)):
        a = Art()
        a.add(*_graph_frames(a, old))
        files[cls] = S.document((-48, -186, 96, 200), a.body, a.defs, root_attrs=' data-timeline="true"')
    for kind in ("Gold", "Silver", "Grey"):
        files["DailyChallengeTrophy" + kind] = trophy_doc(kind.lower())
    for name, content in files.items():
        S.write(out_dir, name, content)
