"""The hub's art: the logo and subtitle over the menu backdrop, one large tile per mode (a picture
of the mode over a card, its name in a band along the bottom), the padlock laid over a locked tile
and the achievements button in the bottom-left corner."""

import math

import svgkit as S
from hud import Art, T, INK, LIME, NAVY, WHITE
from shell import STAGE, glow, maker_mark

# A tile's box: the carousel's pitch wide and its window high; the card leaves a gap to the next.
TILE_W, TILE_H = 580.0, 430.0
CARD_X, CARD_Y, CARD_W, CARD_H = 10.0, 5.0, 560.0, 420.0
BAND_Y = 318.0  # the name band's top, inside the card
# The subtitle's field inside the band.
SUB_X, SUB_Y, SUB_W, SUB_H, SUB_SIZE = 40.0, 338.0, 500.0, 60.0, 40.0
CX, CY = TILE_W / 2, 165.0  # the picture's centre

GOLD, GOLD_DARK = "#ffd43b", "#e0a800"


def tile_box():
    """The transparent box that fixes the baked tile's size and its tap area."""
    return S.rect(0, 0, TILE_W, TILE_H, WHITE, opacity=0)


def card(a, top, bottom, accent):
    """The rounded card of a tile: a soft shadow, the mode's colour, a light sheen and the dark
    band that carries its name."""
    x, y, w, h = CARD_X, CARD_Y, CARD_W, CARD_H
    out = [tile_box(),
           S.rect(x + 4, y + 10, w - 8, h - 6, "#000000", rx=38, opacity=0.30),
           S.rect(x, y, w, h, a.grad([(0, top, 1), (1, bottom, 1)]), rx=38, stroke=WHITE, stroke_width=3.0,
                  stroke_opacity=0.35)]
    # Faint court lines across the picture area.
    out.append(S.rect(x + 40, y + 30, w - 80, BAND_Y - 60, "none", rx=6, stroke=WHITE, stroke_width=3.0,
                      stroke_opacity=0.08))
    out.append(S.line(CX, y + 30, CX, BAND_Y - 25, WHITE, 3.0, stroke_opacity=0.08))
    out.append(S.rect(x + 4, y + 4, w - 8, 120, WHITE, rx=34, opacity=0.08))
    # The name band, with a thin accent line above it.
    out.append(S.path(f"M {S.num(x)} {S.num(BAND_Y)} L {S.num(x + w)} {S.num(BAND_Y)} L {S.num(x + w)} "
                      f"{S.num(y + h - 38)} A 38 38 0 0 1 {S.num(x + w - 38)} {S.num(y + h)} L {S.num(x + 38)} "
                      f"{S.num(y + h)} A 38 38 0 0 1 {S.num(x)} {S.num(y + h - 38)} Z", INK, opacity=0.55))
    out.append(S.rect(x, BAND_Y - 3, w, 6, accent))
    return out


def subtitle(text):
    return T("subtitle", SUB_X, SUB_Y, SUB_W, SUB_H, text, SUB_SIZE, fill=WHITE)


def shadow_ellipse(cx, cy, rx, ry=None):
    return S.ellipse(cx, cy, rx, ry or rx * 0.16, "#000000", opacity=0.25)


def tennis_ball(a, cx, cy, r):
    return [S.circle(cx + r * 0.1, cy + r * 0.18, r, "#000000", opacity=0.25),
            S.circle(cx, cy, r, a.grad([(0, "#f4ff8a", 1), (1, "#a8c814", 1)], x1=0, y1=0, x2=1, y2=1),
                     stroke=INK, stroke_width=2.0, stroke_opacity=0.35),
            S.path(f"M {S.num(cx - r * 0.92)} {S.num(cy - r * 0.3)} C {S.num(cx - r * 0.3)} {S.num(cy - r * 0.1)} "
                   f"{S.num(cx - r * 0.3)} {S.num(cy + r * 0.55)} {S.num(cx - r * 0.55)} {S.num(cy + r * 0.8)}",
                   "none", stroke=WHITE, stroke_width=r * 0.14, stroke_linecap="round"),
            S.path(f"M {S.num(cx + r * 0.55)} {S.num(cy - r * 0.8)} C {S.num(cx + r * 0.3)} {S.num(cy - r * 0.5)} "
                   f"{S.num(cx + r * 0.3)} {S.num(cy + r * 0.1)} {S.num(cx + r * 0.92)} {S.num(cy + r * 0.3)}",
                   "none", stroke=WHITE, stroke_width=r * 0.14, stroke_linecap="round"),
            S.ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.28, r * 0.16, WHITE, opacity=0.5)]


def racquet(a, cx, cy, angle, frame, grip):
    """A racquet with its head at (cx, cy), the handle pointing `angle` degrees from straight down."""
    rx, ry = 62.0, 80.0
    body = [S.rect(-9, ry - 6, 18, 56, frame, rx=5),
            S.path(f"M -24 {S.num(ry - 10)} L -6 {S.num(ry + 26)} L 6 {S.num(ry + 26)} L 24 {S.num(ry - 10)}", "none",
                   stroke=frame, stroke_width=9.0, stroke_linejoin="round"),
            S.rect(-12, ry + 48, 24, 70, grip, rx=8, stroke=INK, stroke_width=2.0, stroke_opacity=0.4)]
    for k in range(4):
        body.append(S.line(-12, ry + 60 + k * 16, 12, ry + 52 + k * 16, "#000000", 2.5, stroke_opacity=0.25))
    body.append(S.ellipse(0, 0, rx, ry, "#ffffff", opacity=0.10))
    for i in range(-4, 5):
        u = i * 12.0
        v = ry * math.sqrt(max(0.0, 1 - (u / rx) ** 2))
        body.append(S.line(u, -v, u, v, "#f1f5fb", 2.0, stroke_opacity=0.8))
    for j in range(-6, 7):
        v = j * 12.0
        u = rx * math.sqrt(max(0.0, 1 - (v / ry) ** 2))
        body.append(S.line(-u, v, u, v, "#f1f5fb", 2.0, stroke_opacity=0.8))
    body.append(S.ellipse(0, 0, rx, ry, "none", stroke=frame, stroke_width=12.0))
    body.append(S.ellipse(0, 0, rx + 5, ry + 5, "none", stroke=INK, stroke_width=2.0, stroke_opacity=0.35))
    body.append(S.path(f"M {S.num(-rx * 0.7)} {S.num(-ry * 0.62)} A {S.num(rx)} {S.num(ry)} 0 0 1 "
                       f"{S.num(rx * 0.2)} {S.num(-ry + 2)}", "none", stroke=WHITE, stroke_width=4.0,
                       stroke_linecap="round", opacity=0.6))
    return S.group(body, transform=f"translate({S.num(cx)},{S.num(cy)}) rotate({S.num(angle)})")


def club_tile():
    a = Art()
    a.add(*card(a, "#43b35a", "#1b6b2c", LIME))
    a.add(shadow_ellipse(CX, 292, 170))
    a.add(racquet(a, CX - 48, 118, 28, "#ff5a36", "#263238"))
    a.add(racquet(a, CX + 48, 118, -28, "#1e88e5", "#263238"))
    a.add(*tennis_ball(a, CX, 226, 34))
    a.add(subtitle("THE CLUB"))
    return a.doc((0, 0, TILE_W, TILE_H))


def globe(a, cx, cy, r):
    out = [S.circle(cx + 6, cy + 12, r, "#000000", opacity=0.25),
           S.circle(cx, cy, r, a.grad([(0, "#74c0fc", 1), (1, "#1864ab", 1)], x1=0, y1=0, x2=1, y2=1))]
    # Land: a few rounded masses, kept inside the sphere.
    land = "#51cf66"
    for d in (f"M {cx - 78} {cy - 70} C {cx - 40} {cy - 100} {cx + 8} {cy - 86} {cx - 4} {cy - 54} "
              f"C {cx - 14} {cy - 28} {cx - 44} {cy - 40} {cx - 58} {cy - 10} C {cx - 74} {cy + 14} "
              f"{cx - 104} {cy - 8} {cx - 104} {cy - 34} C {cx - 104} {cy - 50} {cx - 92} {cy - 62} {cx - 78} {cy - 70} Z",
              f"M {cx + 24} {cy - 20} C {cx + 60} {cy - 34} {cx + 96} {cy - 14} {cx + 92} {cy + 24} "
              f"C {cx + 88} {cy + 60} {cx + 52} {cy + 92} {cx + 30} {cy + 70} C {cx + 12} {cy + 52} "
              f"{cx + 34} {cy + 30} {cx + 14} {cy + 12} C {cx} {cy} {cx + 6} {cy - 12} {cx + 24} {cy - 20} Z",
              f"M {cx - 40} {cy + 50} C {cx - 20} {cy + 44} {cx - 6} {cy + 64} {cx - 18} {cy + 82} "
              f"C {cx - 30} {cy + 96} {cx - 56} {cy + 84} {cx - 52} {cy + 66} C {cx - 50} {cy + 58} "
              f"{cx - 46} {cy + 52} {cx - 40} {cy + 50} Z"):
        out.append(S.path(d, land, stroke="#2b8a3e", stroke_width=2.0))
    # Meridians and parallels.
    for k in (0.35, 0.7):
        out.append(S.ellipse(cx, cy, r * k, r, "none", stroke=WHITE, stroke_width=2.0, stroke_opacity=0.35))
    out.append(S.line(cx, cy - r, cx, cy + r, WHITE, 2.0, stroke_opacity=0.35))
    for f in (-0.5, 0, 0.5):
        hw = r * math.sqrt(1 - f * f)
        out.append(S.line(cx - hw, cy + f * r, cx + hw, cy + f * r, WHITE, 2.0, stroke_opacity=0.35))
    out.append(S.circle(cx, cy, r, "none", stroke=INK, stroke_width=3.0, stroke_opacity=0.35))
    out.append(S.ellipse(cx - r * 0.4, cy - r * 0.5, r * 0.35, r * 0.18, WHITE, opacity=0.35,
                         transform=f"rotate(-30 {S.num(cx - r * 0.4)} {S.num(cy - r * 0.5)})"))
    return out


def world_dom_tile():
    a = Art()
    a.add(*card(a, "#339af0", "#0b3d7a", "#74c0fc"))
    a.add(shadow_ellipse(CX, 294, 130))
    a.add(*globe(a, CX, 160, 118))
    # A ball circling the globe on a dotted orbit.
    for i in range(14):
        t = math.radians(200 + i * 10)
        a.add(S.circle(CX + 178 * math.cos(t), 160 + 58 * math.sin(t), 3 + i * 0.25, WHITE, opacity=0.2 + i * 0.04))
    a.add(*tennis_ball(a, CX + 178 * math.cos(math.radians(345)), 160 + 58 * math.sin(math.radians(345)), 26))
    a.add(subtitle("WORLD DOMINATION"))
    return a.doc((0, 0, TILE_W, TILE_H))


def calendar(a, cx, cy):
    w, h = 230.0, 220.0
    x, y = cx - w / 2, cy - h / 2
    out = [S.rect(x + 6, y + 12, w, h, "#000000", rx=26, opacity=0.25),
           S.rect(x, y, w, h, WHITE, rx=26),
           S.path(f"M {S.num(x)} {S.num(y + 62)} L {S.num(x)} {S.num(y + 26)} A 26 26 0 0 1 {S.num(x + 26)} {S.num(y)} "
                  f"L {S.num(x + w - 26)} {S.num(y)} A 26 26 0 0 1 {S.num(x + w)} {S.num(y + 26)} L {S.num(x + w)} "
                  f"{S.num(y + 62)} Z", "#e03131")]
    for rx_ in (x + 52, x + w - 52):
        out.append(S.rect(rx_ - 9, y - 22, 18, 44, "#495057", rx=9, stroke=WHITE, stroke_width=3.0))
    # The day's cells; today's is ringed.
    for row in range(3):
        for col in range(5):
            px, py = x + 26 + col * 38, y + 84 + row * 42
            out.append(S.rect(px, py, 26, 26, "#dee2e6", rx=6))
    px, py = x + 26 + 2 * 38, y + 84 + 1 * 42
    out.append(S.rect(px, py, 26, 26, "#f08c00", rx=6))
    out.append(S.circle(px + 13, py + 13, 24, "none", stroke="#e03131", stroke_width=5.0))
    return out


def daily_tile():
    a = Art()
    a.add(*card(a, "#ffa94d", "#c35a00", GOLD))
    a.add(shadow_ellipse(CX, 296, 140))
    a.add(*calendar(a, CX - 20, 168))
    a.add(*tennis_ball(a, CX + 118, 232, 38))
    a.add(subtitle("DAILY CHALLENGE"))
    return a.doc((0, 0, TILE_W, TILE_H))


def trophy(a, cx, top):
    gold = a.grad([(0, "#fff3bf", 1), (0.45, GOLD, 1), (1, GOLD_DARK, 1)], x1=0, y1=0, x2=1, y2=0)
    out = []
    # Handles behind the cup.
    for side in (-1, 1):
        hx = cx + side * 92
        out.append(S.path(f"M {S.num(cx + side * 70)} {S.num(top + 26)} C {S.num(hx + side * 40)} {S.num(top + 20)} "
                          f"{S.num(hx + side * 36)} {S.num(top + 110)} {S.num(cx + side * 54)} {S.num(top + 120)}",
                          "none", stroke=GOLD_DARK, stroke_width=16.0, stroke_linecap="round"))
    cup = (f"M {S.num(cx - 86)} {S.num(top)} L {S.num(cx + 86)} {S.num(top)} C {S.num(cx + 86)} {S.num(top + 110)} "
           f"{S.num(cx + 46)} {S.num(top + 150)} {S.num(cx + 14)} {S.num(top + 160)} L {S.num(cx - 14)} {S.num(top + 160)} "
           f"C {S.num(cx - 46)} {S.num(top + 150)} {S.num(cx - 86)} {S.num(top + 110)} {S.num(cx - 86)} {S.num(top)} Z")
    out.append(S.path(cup, gold, stroke="#b08900", stroke_width=3.0))
    out.append(S.ellipse(cx, top, 86, 14, "#fff3bf", stroke="#b08900", stroke_width=3.0))
    out.append(S.path(f"M {S.num(cx - 56)} {S.num(top + 24)} C {S.num(cx - 54)} {S.num(top + 80)} {S.num(cx - 36)} "
                      f"{S.num(top + 118)} {S.num(cx - 18)} {S.num(top + 134)}", "none", stroke=WHITE,
                      stroke_width=8.0, stroke_linecap="round", opacity=0.55))
    # Stem, knot and plinth.
    out.append(S.rect(cx - 12, top + 158, 24, 36, GOLD_DARK))
    out.append(S.ellipse(cx, top + 196, 34, 10, GOLD, stroke="#b08900", stroke_width=2.0))
    out.append(S.rect(cx - 70, top + 204, 140, 24, "#5f3dc4", rx=6, stroke="#3b1d8f", stroke_width=3.0))
    out.append(S.rect(cx - 82, top + 226, 164, 20, "#3b1d8f", rx=6))
    out.append(S.rect(cx - 36, top + 209, 72, 12, GOLD, rx=3, opacity=0.9))
    # A star on the cup.
    pts = []
    for k in range(10):
        rr = 24 if k % 2 == 0 else 10
        ang = -math.pi / 2 + k * math.pi / 5
        pts.append((cx + rr * math.cos(ang), top + 68 + rr * math.sin(ang)))
    out.append(S.polygon(pts, WHITE, opacity=0.85))
    return out


def slams_tile():
    a = Art()
    a.add(*card(a, "#845ef7", "#3b1d8f", GOLD))
    a.add(*glow(CX, 150, 190, 130, "#e5dbff", 5, 0.06))
    a.add(shadow_ellipse(CX, 296, 120))
    a.add(*trophy(a, CX, 48))
    a.add(subtitle("THE SLAMS"))
    return a.doc((0, 0, TILE_W, TILE_H))


def figure(a, cx, base, s, shirt, skin, hair):
    """A player from the waist up: shoulders, neck, head and hair."""
    out = [S.path(f"M {S.num(cx - 70 * s)} {S.num(base)} C {S.num(cx - 70 * s)} {S.num(base - 80 * s)} "
                  f"{S.num(cx - 50 * s)} {S.num(base - 100 * s)} {S.num(cx)} {S.num(base - 100 * s)} "
                  f"C {S.num(cx + 50 * s)} {S.num(base - 100 * s)} {S.num(cx + 70 * s)} {S.num(base - 80 * s)} "
                  f"{S.num(cx + 70 * s)} {S.num(base)} Z", shirt, stroke=INK, stroke_width=2.5, stroke_opacity=0.4),
           S.path(f"M {S.num(cx - 22 * s)} {S.num(base - 100 * s)} L {S.num(cx)} {S.num(base - 70 * s)} "
                  f"L {S.num(cx + 22 * s)} {S.num(base - 100 * s)}", "none", stroke=WHITE, stroke_width=5 * s),
           S.rect(cx - 12 * s, base - 118 * s, 24 * s, 22 * s, skin),
           S.circle(cx, base - 150 * s, 40 * s, skin, stroke=INK, stroke_width=2.0, stroke_opacity=0.3),
           S.path(f"M {S.num(cx - 41 * s)} {S.num(base - 150 * s)} C {S.num(cx - 44 * s)} {S.num(base - 200 * s)} "
                  f"{S.num(cx + 44 * s)} {S.num(base - 200 * s)} {S.num(cx + 41 * s)} {S.num(base - 150 * s)} "
                  f"C {S.num(cx + 20 * s)} {S.num(base - 170 * s)} {S.num(cx - 20 * s)} {S.num(base - 170 * s)} "
                  f"{S.num(cx - 41 * s)} {S.num(base - 150 * s)} Z", hair),
           S.rect(cx - 44 * s, base - 166 * s, 88 * s, 12 * s, WHITE, rx=6 * s, opacity=0.9)]
    return out


def facebook_logo(x, y, size):
    """The social network's badge: a blue rounded square with a white lower-case f."""
    return S.group([S.rect(x, y, size, size, "#1877f2", rx=size * 0.22, stroke=WHITE, stroke_width=2.0,
                           stroke_opacity=0.6),
                    T(None, x + size * 0.18, y + size * 0.08, size * 0.7, size * 0.95, "f", size * 0.85, fill=WHITE)],
                   "facebookLogo")


def friend_challenge_tile():
    a = Art()
    a.add(*card(a, "#4dabf7", "#1c5d99", "#a5d8ff"))
    a.add(shadow_ellipse(CX, 296, 170))
    a.body.extend(figure(a, CX - 78, 300, 1.0, "#f76707", "#f1c27d", "#5c3a21"))
    a.body.extend(figure(a, CX + 84, 300, 1.08, "#37b24d", "#c68642", "#1b1b1b"))
    # A ball passing between them.
    a.add(*tennis_ball(a, CX + 4, 96, 26))
    for i in range(6):
        a.add(S.circle(CX - 90 + i * 14, 110 - i * 3, 3 + i * 0.6, WHITE, opacity=0.2 + i * 0.1))
    a.add(subtitle("FRIEND CHALLENGES"))
    size = 54.0
    a.add(facebook_logo(SUB_X, SUB_Y + (SUB_H - size) / 2, size))
    a.add(T("facebookText", SUB_X + size + 14, SUB_Y + 10, SUB_W - size - 14, SUB_H - 16, "LOG IN WITH FACEBOOK",
            32, fill=WHITE))
    return a.doc((0, 0, TILE_W, TILE_H))


def quillmoor_tile():
    a = Art()
    a.add(*card(a, "#ff8787", "#a61e4d", "#ffc9c9"))
    a.add(*glow(CX, 160, 170, 140, "#ffe3e3", 5, 0.06))
    a.add(shadow_ellipse(CX, 296, 110))
    a.add(*maker_mark(a, CX, 160, 200))
    a.add(subtitle("ABOUT"))
    return a.doc((0, 0, TILE_W, TILE_H))


def blank_tile():
    """The promotion's tile until its picture has loaded: a quiet card with a ball, so the carousel
    never shows a hole."""
    a = Art()
    a.add(*card(a, "#495057", "#212529", "#adb5bd"))
    for i in range(5):
        a.add(S.circle(CX, 160, 40 + i * 26, "none", stroke=WHITE, stroke_width=2.0, stroke_opacity=0.10 - i * 0.015))
    a.add(*tennis_ball(a, CX, 160, 44))
    a.add(subtitle("MORE GAMES"))
    return a.doc((0, 0, TILE_W, TILE_H))


def slam_tile_locked():
    """A padlock on a dark round badge, centred on its origin: the hub lays it over a locked tile."""
    a = Art()
    r = 96.0
    a.add(S.circle(4, 10, r, "#000000", opacity=0.35))
    a.add(S.circle(0, 0, r, a.grad([(0, "#343a40", 1), (1, "#0b1526", 1)]), stroke=WHITE, stroke_width=4.0,
                   stroke_opacity=0.8))
    a.add(S.circle(0, 0, r - 12, "none", stroke=WHITE, stroke_width=2.0, stroke_opacity=0.18))
    # Shackle, then body.
    a.add(S.path("M -30 -6 L -30 -32 C -30 -74 30 -74 30 -32 L 30 -6", "none", stroke="#ced4da", stroke_width=14.0,
                 stroke_linecap="round"))
    a.add(S.path("M -30 -8 L -30 -32 C -30 -74 30 -74 30 -32", "none", stroke=WHITE, stroke_width=4.0,
                 stroke_linecap="round", opacity=0.5, transform="translate(-3,-2)"))
    a.add(S.rect(-50, -12, 100, 78, a.grad([(0, GOLD, 1), (1, GOLD_DARK, 1)]), rx=14, stroke="#8a6d00",
                 stroke_width=3.0))
    a.add(S.rect(-44, -6, 88, 20, WHITE, rx=8, opacity=0.25))
    a.add(S.circle(0, 20, 11, INK))
    a.add(S.path("M -6 24 L -9 48 L 9 48 L 6 24 Z", INK))
    return a.doc((-r - 4, -r - 4, 2 * r + 14, 2 * r + 18))


def achievements_button(pressed):
    """A round badge with a medal, its corner of the safe area at the origin (the bottom-left)."""
    a = Art()
    d = 96.0
    x, y = 18.0, -18.0 - d
    dy = 4.0 if pressed else 0.0
    a.add(S.rect(0, -d - 36, d + 36, d + 36, WHITE, opacity=0))
    a.add(S.circle(x + d / 2 + 2, y + d / 2 + 8, d / 2, "#000000", opacity=0.35))
    top, bottom = ("#2f9e44", "#1b5e20") if pressed else ("#69db7c", "#2b8a3e")
    a.add(S.circle(x + d / 2, y + d / 2 + dy, d / 2, a.grad([(0, top, 1), (1, bottom, 1)]), stroke=WHITE,
                   stroke_width=4.0))
    cx, cy = x + d / 2, y + d / 2 + dy
    # The medal: ribbon, disc and star.
    a.add(S.polygon([(cx - 20, cy - 34), (cx - 4, cy - 34), (cx + 6, cy - 6), (cx - 8, cy - 2)], "#e03131"))
    a.add(S.polygon([(cx + 20, cy - 34), (cx + 4, cy - 34), (cx - 6, cy - 6), (cx + 8, cy - 2)], "#1971c2"))
    a.add(S.circle(cx, cy + 10, 22, a.grad([(0, "#fff3bf", 1), (1, GOLD_DARK, 1)]), stroke="#8a6d00",
                   stroke_width=2.5))
    pts = []
    for k in range(10):
        rr = 13 if k % 2 == 0 else 5.5
        ang = -math.pi / 2 + k * math.pi / 5
        pts.append((cx + rr * math.cos(ang), cy + 10 + rr * math.sin(ang)))
    a.add(S.polygon(pts, WHITE, opacity=0.9))
    return a.doc((0, -d - 36, d + 36, d + 36))


def logo_word(word, cy, size):
    """The game's name in white capitals on a navy rim with a lime under-edge, in a box no wider
    than the smallest display."""
    box_w, box_h = 560.0, size * 1.25
    x, y = -box_w / 2, cy - box_h / 2
    out = [T(None, x + 5, y + 11, box_w, box_h, word, size, fill="#000000", opacity=0.3)]
    for radius, step in ((6.0, 15), (3.0, 30)):
        for ang in range(0, 360, step):
            dx, dy = radius * math.cos(math.radians(ang)), radius * math.sin(math.radians(ang))
            out.append(T(None, x + dx, y + dy, box_w, box_h, word, size, fill=NAVY))
    out.append(T(None, x, y + 4, box_w, box_h, word, size, fill="#9bd014"))
    out.append(T(None, x, y, box_w, box_h, word, size, fill=WHITE))
    return out


def main_menu_background():
    """Over the menu backdrop: the game's logo (child `logo`) at the top with the subtitle below it.
    Everything else is transparent."""
    a = Art()
    logo = [*glow(0, -266, 300, 44, "#8cc8f5", 4, 0.06)]
    logo.extend(logo_word("LOBWICK", -266, 66))
    # A ball dropping onto the last letter.
    for i, (bx, by) in enumerate(((186, -310), (204, -304), (218, -296))):
        logo.append(S.circle(bx, by, 3 + i * 1.5, WHITE, opacity=0.3 + i * 0.15))
    logo.append(S.circle(238, -290, 15, a.grad([(0, "#f4ff8a", 1), (1, "#a8c814", 1)], x1=0, y1=0, x2=1, y2=1),
                         stroke=INK, stroke_width=2.0, stroke_opacity=0.4))
    a.add(S.group(logo, "logo"))
    a.add(S.rect(-260, -226, 520, 36, a.grad([(0, INK, 0), (0.2, INK, 0.45), (0.8, INK, 0.45), (1, INK, 0)],
                                              x1=0, y1=0, x2=1, y2=0)))
    a.add(T("subtitle", -250, -224, 500, 32, "CHOOSE YOUR GAME", 22, fill=LIME))
    return a.doc(STAGE)


def write_all(out_dir):
    files = {
        "MainMenuBackground": main_menu_background(),
        "MainMenuClub": club_tile(),
        "MainMenuWorldDom": world_dom_tile(),
        "MainMenuDailyChallenge": daily_tile(),
        "MainMenuSlams": slams_tile(),
        "MainMenuFriendChallenge": friend_challenge_tile(),
        "MainMenuQuillmoor": quillmoor_tile(),
        "MainMenuBlank": blank_tile(),
        "SlamTileLocked": slam_tile_locked(),
        "GoogleAchievementsButton": achievements_button(False),
        "GoogleAchievementsButtonPressed": achievements_button(True),
    }
    for name, content in files.items():
        S.write(out_dir, name, content)
    return list(files)
