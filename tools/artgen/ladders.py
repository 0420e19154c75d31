"""The art both ladders share: the match halves of a ladder tile, the locked halves and the two hint
tiles (world domination, the slams).

Importable helpers (every coordinate in art units, origin at the tile's top-left as the carousel
lays its 580-unit items; a tile is 580 x 440, the upper half at y 0..220, the lower at 220..440):

    SCHEMES                      colour schemes by name: "club", "worldDom", "dominated", "locked";
                                 each a dict with top, bottom, rim, accent, ink, muted
    VENUE_IDS                    the venue ids, in the order of the court clip's frames
    match_half(a, top, scheme, level=True, play=True, locked=False, stars=False, message="BEST SCORE -")
                                 the list of SVG elements of one half: its card (rounded on the outer
                                 side only), `fullName`, `court` (one frame per venue, labelled with the
                                 venue id), `character` (placeholder, feet on its origin), `message`, and
                                 when asked `level`, `playBtn` (placeholder of the standard button,
                                 scaled), `star1`..`star3`; locked adds the grey wash and a padlock
    half_doc(top, scheme, **kw)  one half as a whole document (its view box is the half's rectangle)
    court_clip(name, cx, cy, w)  the venue court clip alone, centred on (cx, cy), w units wide
    padlock(cx, cy, k, fill)     a padlock centred on (cx, cy), k times its 60-unit height
    star(cx, cy, r, fill, stroke)  a five-pointed star's polygon
    hint_tile(kind)              a 440 x 440 hint tile ("globe" or "trophy") with `title` and `message`
"""

import math

import svgkit as S
from courts import VENUES as COURT_LOOKS
from hud import Art, T, INK, LIME, WHITE, MUTED

W, HALF_H = 580.0, 220.0
# The card inside its half: clear of the neighbours in the carousel and of the other half's shadow.
CARD_X0, CARD_X1 = 22.0, 558.0
CARD_INSET = 14.0
RADIUS = 30.0

SCHEMES = {
    "club": dict(top="#2f7fe6", bottom="#1a4fae", rim=WHITE, accent=LIME, ink=WHITE, muted="#cfe0ff"),
    "worldDom": dict(top="#6a3fd1", bottom="#3b1f8c", rim=WHITE, accent="#ffcf3f", ink=WHITE, muted="#e0d4ff"),
    "dominated": dict(top="#2ea35a", bottom="#16683a", rim=WHITE, accent="#ffcf3f", ink=WHITE, muted="#d6f5e0"),
    "locked": dict(top="#5d6675", bottom="#3a414e", rim=WHITE, accent="#aab3c2", ink="#eef1f6", muted="#c3cad6"),
}


def _venue_id(key):
    return key[0].lower() + key[1:]


VENUE_IDS = [_venue_id(k) for k in COURT_LOOKS]


def _card_path(x0, y0, x1, y1, r, top):
    """A card rounded on its outer side only, so the two halves meet in a straight seam."""
    if top:
        return (f"M {S.num(x0)} {S.num(y1)} L {S.num(x0)} {S.num(y0 + r)} Q {S.num(x0)} {S.num(y0)} "
                f"{S.num(x0 + r)} {S.num(y0)} L {S.num(x1 - r)} {S.num(y0)} Q {S.num(x1)} {S.num(y0)} "
                f"{S.num(x1)} {S.num(y0 + r)} L {S.num(x1)} {S.num(y1)} Z")
    return (f"M {S.num(x0)} {S.num(y0)} L {S.num(x1)} {S.num(y0)} L {S.num(x1)} {S.num(y1 - r)} Q {S.num(x1)} "
            f"{S.num(y1)} {S.num(x1 - r)} {S.num(y1)} L {S.num(x0 + r)} {S.num(y1)} Q {S.num(x0)} {S.num(y1)} "
            f"{S.num(x0)} {S.num(y1 - r)} Z")


def _court_picture(look, cx, cy, w):
    """A court seen from behind the baseline: the surround, the court in perspective, its lines and
    the net, in the venue's colours."""
    h = w * 0.62
    x0, y0 = cx - w / 2, cy - h / 2
    night = look.get("night", False)
    sky_top, sky_bottom = look["sky"]
    out = [S.rect(x0, y0, w, h, look["outer"], rx=10, stroke=WHITE, stroke_width=2.5, stroke_opacity=0.9),
           S.rect(x0, y0, w, h * 0.22, sky_bottom if not night else sky_top, rx=10)]
    out.append(S.rect(x0, y0 + h * 0.16, w, h * 0.08, look.get("boards") or look["outer"]))
    far, near = y0 + h * 0.3, y0 + h * 0.92
    ft_half, nr_half = w * 0.26, w * 0.44
    court = [(cx - ft_half, far), (cx + ft_half, far), (cx + nr_half, near), (cx - nr_half, near)]
    out.append(S.polygon(court, look["inner"]))
    if look.get("stripe"):
        for i in range(1, 6, 2):
            t0, t1 = i / 6, (i + 1) / 6
            ya, yb = far + (near - far) * t0, far + (near - far) * t1
            ha = ft_half + (nr_half - ft_half) * t0
            hb = ft_half + (nr_half - ft_half) * t1
            out.append(S.polygon([(cx - ha, ya), (cx + ha, ya), (cx + hb, yb), (cx - hb, yb)], look["stripe"]))
    line = look.get("line", WHITE)
    out.append(S.polygon(court, "none", stroke=line, stroke_width=2.0, stroke_linejoin="round"))

    def across(t):
        y = far + (near - far) * t
        half = ft_half + (nr_half - ft_half) * t
        return y, half

    for t in (0.25, 0.75):
        y, half = across(t)
        out.append(S.line(cx - half * 0.8, y, cx + half * 0.8, y, line, 1.6))
    y1, h1 = across(0.25)
    y2, h2 = across(0.75)
    out.append(S.line(cx, y1, cx, y2, line, 1.6))
    for side in (-1, 1):
        out.append(S.line(cx + side * ft_half * 0.8, far, cx + side * nr_half * 0.8, near, line, 1.4))
    ny, nh = across(0.5)
    out.append(S.rect(cx - nh - 3, ny - 6, 2 * nh + 6, 6, "#1b1f2a", opacity=0.55))
    out.append(S.line(cx - nh - 3, ny - 6, cx + nh + 3, ny - 6, WHITE, 1.8))
    if night:
        out.append(S.rect(x0, y0, w, h, "#000030", rx=10, opacity=0.18))
    return out


def court_clip(name, cx, cy, w):
    frames = []
    for i, (key, look) in enumerate(COURT_LOOKS.items()):
        frames.append(f'<g data-frame="{i + 1}" data-label="{_venue_id(key)}">'
                      + "".join(_court_picture(look, cx, cy, w)) + "</g>")
    return f'<g data-name="{name}" data-timeline="true">{"".join(frames)}</g>'


def padlock(cx, cy, k, fill, shackle="#dfe4ec"):
    sw = 9.0 * k
    return S.group([
        S.path(f"M {S.num(cx - 15 * k)} {S.num(cy - 4 * k)} L {S.num(cx - 15 * k)} {S.num(cy - 16 * k)} "
               f"C {S.num(cx - 15 * k)} {S.num(cy - 40 * k)} {S.num(cx + 15 * k)} {S.num(cy - 40 * k)} "
               f"{S.num(cx + 15 * k)} {S.num(cy - 16 * k)} L {S.num(cx + 15 * k)} {S.num(cy - 4 * k)}", "none",
               stroke=shackle, stroke_width=sw, stroke_linecap="round"),
        S.rect(cx - 24 * k + 2, cy - 6 * k + 4, 48 * k, 36 * k, "#000000", rx=8 * k, opacity=0.3),
        S.rect(cx - 24 * k, cy - 6 * k, 48 * k, 36 * k, fill, rx=8 * k, stroke=WHITE, stroke_width=2.0,
               stroke_opacity=0.6),
        S.circle(cx, cy + 8 * k, 5 * k, INK),
        S.rect(cx - 2.5 * k, cy + 8 * k, 5 * k, 12 * k, INK, rx=2 * k),
    ])


def star(cx, cy, r, fill, stroke):
    pts = []
    for k in range(10):
        rr = r if k % 2 == 0 else r * 0.45
        ang = -math.pi / 2 + k * math.pi / 5
        pts.append((cx + rr * math.cos(ang), cy + rr * math.sin(ang)))
    return S.polygon(pts, fill, stroke=stroke, stroke_width=2.0, stroke_linejoin="round")


def _placeholder(name, x, y, w, h, scale=1.0, anchor="centre"):
    x0, y0 = (-w / 2, -h / 2) if anchor == "centre" else (-w / 2, -h)
    return S.group([S.rect(x0, y0, w, h, WHITE, opacity=0)], name,
                   transform=f"translate({S.num(x)},{S.num(y)}) scale({S.num(scale)})")


def match_half(a, top, scheme, level=True, play=True, locked=False, stars=False, message="BEST SCORE -"):
    s = SCHEMES[scheme] if isinstance(scheme, str) else scheme
    y0 = 0.0 if top else HALF_H
    # The rim's stroke stays inside the half at the seam.
    cy0 = y0 + (CARD_INSET if top else 1.0)
    cy1 = y0 + (HALF_H - 1.0 if top else HALF_H - CARD_INSET)
    out = [S.rect(0, y0, W, HALF_H, WHITE, opacity=0)]
    card = _card_path(CARD_X0, cy0, CARD_X1, cy1, RADIUS, top)
    out.append(S.path(card, "#000000", opacity=0.28, transform="translate(3,7)"))
    out.append(S.path(card, a.grad([(0, s["top"], 1), (1, s["bottom"], 1)]), stroke=s["rim"], stroke_width=2.0,
                      stroke_opacity=0.22))
    # A seam between the halves, and the accent strip along the outer edge.
    if top:
        out.append(S.rect(CARD_X0 + 40, cy0, CARD_X1 - CARD_X0 - 80, 6, s["accent"], rx=3, opacity=0.9))
    else:
        out.append(S.line(CARD_X0 + 18, cy0 + 1, CARD_X1 - 18, cy0 + 1, WHITE, 2.0, stroke_opacity=0.25))
    # The character's spot, and the character standing on the card's floor.
    out.append(S.ellipse(102, cy1 - 16, 62, 10, "#000000", opacity=0.25))
    out.append(S.circle(102, (cy0 + cy1) / 2, 72, WHITE, opacity=0.08))
    out.append(_placeholder("character", 102, cy1 - 14, 120, 330, 0.46, anchor="feet"))
    # The venue's court at the right; a locked half is washed grey under its texts and padlock.
    out.append(court_clip("court", 480, cy0 + 60, 120))
    if locked:
        out.append(S.path(card, "#2a2f38", opacity=0.5))
        out.append(padlock(480, cy1 - 46, 1.0, "#ffcf3f"))
    tx, tw = 184.0, 224.0
    ty = cy0 + 22
    if level:
        out.append(S.rect(tx, ty, 150, 30, "#000000", rx=15, opacity=0.25))
        out.append(T("level", tx + 8, ty + 3, 134, 24, "LEVEL 1", 18, fill=s["accent"]))
        ty += 42
    out.append(T("fullName", tx, ty, tw, 40, "Player Name", 28, fill=s["ink"], align="left"))
    if stars:
        for i in range(3):
            sx = tx + 22 + i * 46
            out.append(S.circle(sx, ty + 70, 19, "#000000", opacity=0.2))
            out.append(S.group([star(sx, ty + 70, 19, "#ffcf3f", "#e0a100")], f"star{i + 1}"))
    out.append(T("message", tx, cy1 - 52, tw, 30, message, 20, fill=s["muted"], align="left", bold=False))
    if play:
        out.append(_placeholder("playBtn", 480, cy1 - 40, 220, 64, 0.62))
    return out


def half_doc(top, scheme, **kw):
    a = Art()
    a.add(*match_half(a, top, scheme, **kw))
    y0 = 0.0 if top else HALF_H
    return a.doc((0, y0, W, HALF_H))


def _globe(a, cx, cy, r):
    out = [S.circle(cx + 4, cy + 8, r, "#000000", opacity=0.25),
           S.circle(cx, cy, r, a.grad([(0, "#4fc3f7", 1), (1, "#1565c0", 1)])),
           S.path(f"M {S.num(cx - r * 0.6)} {S.num(cy - r * 0.55)} C {S.num(cx - r * 0.2)} {S.num(cy - r * 0.8)} "
                  f"{S.num(cx + r * 0.1)} {S.num(cy - r * 0.4)} {S.num(cx - r * 0.05)} {S.num(cy - r * 0.1)} "
                  f"C {S.num(cx - r * 0.2)} {S.num(cy + r * 0.2)} {S.num(cx - r * 0.55)} {S.num(cy + r * 0.05)} "
                  f"{S.num(cx - r * 0.75)} {S.num(cy - r * 0.2)} Z", "#66bb6a"),
           S.path(f"M {S.num(cx + r * 0.25)} {S.num(cy + r * 0.1)} C {S.num(cx + r * 0.6)} {S.num(cy - r * 0.05)} "
                  f"{S.num(cx + r * 0.8)} {S.num(cy + r * 0.3)} {S.num(cx + r * 0.5)} {S.num(cy + r * 0.7)} "
                  f"C {S.num(cx + r * 0.3)} {S.num(cy + r * 0.55)} {S.num(cx + r * 0.15)} {S.num(cy + r * 0.4)} "
                  f"{S.num(cx + r * 0.25)} {S.num(cy + r * 0.1)} Z", "#66bb6a")]
    for k in (0.35, 0.7):
        out.append(S.ellipse(cx, cy, r * k, r, "none", stroke=WHITE, stroke_width=2.0, stroke_opacity=0.35))
    out.append(S.line(cx - r, cy, cx + r, cy, WHITE, 2.0, stroke_opacity=0.35))
    out.append(S.circle(cx, cy, r, "none", stroke=WHITE, stroke_width=3.0, stroke_opacity=0.7))
    return out


def _trophy(a, cx, cy, k):
    gold, gold2 = "#ffcf3f", "#e0a100"
    return [S.ellipse(cx, cy + 78 * k, 70 * k, 10 * k, "#000000", opacity=0.25),
            S.path(f"M {S.num(cx - 56 * k)} {S.num(cy - 70 * k)} L {S.num(cx + 56 * k)} {S.num(cy - 70 * k)} "
                   f"C {S.num(cx + 56 * k)} {S.num(cy)} {S.num(cx + 26 * k)} {S.num(cy + 16 * k)} {S.num(cx)} "
                   f"{S.num(cy + 18 * k)} C {S.num(cx - 26 * k)} {S.num(cy + 16 * k)} {S.num(cx - 56 * k)} "
                   f"{S.num(cy)} {S.num(cx - 56 * k)} {S.num(cy - 70 * k)} Z",
                   a.grad([(0, "#ffe07a", 1), (1, gold, 1)]), stroke=gold2, stroke_width=3.0),
            S.path(f"M {S.num(cx - 54 * k)} {S.num(cy - 58 * k)} C {S.num(cx - 96 * k)} {S.num(cy - 58 * k)} "
                   f"{S.num(cx - 88 * k)} {S.num(cy - 6 * k)} {S.num(cx - 40 * k)} {S.num(cy - 2 * k)}", "none",
                   stroke=gold2, stroke_width=9.0 * k, stroke_linecap="round"),
            S.path(f"M {S.num(cx + 54 * k)} {S.num(cy - 58 * k)} C {S.num(cx + 96 * k)} {S.num(cy - 58 * k)} "
                   f"{S.num(cx + 88 * k)} {S.num(cy - 6 * k)} {S.num(cx + 40 * k)} {S.num(cy - 2 * k)}", "none",
                   stroke=gold2, stroke_width=9.0 * k, stroke_linecap="round"),
            S.rect(cx - 11 * k, cy + 16 * k, 22 * k, 34 * k, gold2),
            S.rect(cx - 44 * k, cy + 48 * k, 88 * k, 26 * k, "#5b3a12", rx=6 * k),
            S.path(f"M {S.num(cx - 36 * k)} {S.num(cy - 62 * k)} L {S.num(cx - 20 * k)} {S.num(cy - 62 * k)} "
                   f"L {S.num(cx - 28 * k)} {S.num(cy - 8 * k)} Z", WHITE, opacity=0.45)]


def hint_tile(kind):
    """A 440-unit square tile: the locked prize, a title and the message saying how to reach it."""
    a = Art()
    size = 440.0
    a.add(S.rect(0, 0, size, size, WHITE, opacity=0))
    x, y, w, h = 20.0, 14.0, size - 40, size - 34
    top, bottom = ("#1f5fbf", "#0f2f6e") if kind == "globe" else ("#7a3fc2", "#3a1a6e")
    a.add(S.rect(x + 3, y + 8, w, h, "#000000", rx=36, opacity=0.3))
    a.add(S.rect(x, y, w, h, a.grad([(0, top, 1), (1, bottom, 1)]), rx=36, stroke=WHITE, stroke_opacity=0.25,
                 stroke_width=2.0))
    a.add(S.rect(x + 4, y + 4, w - 8, h * 0.4, WHITE, rx=32, opacity=0.06))
    a.add(T("title", x + 24, y + 20, w - 48, 44, "LOCKED", 32, fill=WHITE))
    cx, cy = size / 2, 170.0
    a.add(S.circle(cx, cy, 100, WHITE, opacity=0.06))
    a.add(*(_globe(a, cx, cy, 78) if kind == "globe" else _trophy(a, cx, cy, 1.05)))
    a.add(padlock(cx + 56, cy + 50, 1.25, "#ffcf3f"))
    a.add(T("message", x + 28, 276, w - 56, 118, "Win more matches to unlock", 26, fill="#e8eefc",
            data_multiline="true"))
    return a.doc((0, 0, size, size))


def write_all(out_dir):
    files = {
        "WDTileLockedTop": half_doc(True, "locked", level=False, play=False, locked=True, message=""),
        "WDTileLockedBottom": half_doc(False, "locked", level=False, play=False, locked=True, message=""),
        "UnlockContentWorldDom": hint_tile("globe"),
        "UnlockContentSlams": hint_tile("trophy"),
    }
    for name, content in files.items():
        S.write(out_dir, name, content)
    return list(files)
