"""The cards shown before a match: one per playing tip (each with a small picture of its tip), the
day's challenge and the friend challenge's line-up, with the racquet, the kit bag and the places of
the play and change buttons."""

import math

import svgkit as S
from hud import Art, T, INK, LIME, WHITE, MUTED
from dialogs import card_panel, star, GOLD, GOLD2

CW, CH = 900.0, 540.0            # the card, centred on its origin
CX, CY = -CW / 2, -CH / 2
PIC = (CX + 34, CY + 60, 350.0, 282.0)   # the tip's picture box: x, y, w, h
GRASS, GRASS2, CLAY, HARD = "#3f9b4a", "#2f7d3a", "#d2703c", "#3d6fb6"
CORAL = "#ff7a59"
SKY = "#6ec6ff"
# The ribbon's lighter top for each accent.
LIGHTER = {LIME: "#eaff8c", GOLD: "#ffe27a", CORAL: "#ffb59e"}
BAND_Y = CY + CH - 144           # top of the bottom band (racquet, buttons)


# --- pieces ------------------------------------------------------------------------------------------

def intro_ribbon(a, w=560.0, y=CY - 30, accent=LIME):
    """The mode's line on a pill that straddles the card's top edge."""
    x = -w / 2
    return [S.rect(x + 3, y + 8, w, 60, "#000000", rx=30, opacity=0.3),
            S.rect(x, y, w, 60, a.grad([(0, LIGHTER.get(accent, WHITE), 1), (1, accent, 1)]),
                   rx=30, stroke=WHITE, stroke_opacity=0.6, stroke_width=2.0),
            S.rect(x + 14, y + 5, w - 28, 20, WHITE, rx=10, opacity=0.25),
            T("intro", x + 24, y + 12, w - 48, 40, "Casual set", 30, fill=INK)]


def racquet(cx, cy, length=170.0, angle=-18.0, name="racquet", colours=("#ff0000", "#9a1a1a")):
    """A racquet lying on its side, head to the right: `lowlight` the frame, `highlight` its inner
    stripe and throat, both tinted by the code; the strings and grip stay as drawn."""
    k = length / 170.0
    hx, hr_x, hr_y = 44.0, 44.0, 34.0
    strings = []
    for i in range(-3, 4):
        yy = i * 8.5
        half = hr_x * math.sqrt(max(0.0, 1 - (yy / (hr_y - 6)) ** 2)) - 6
        if half > 2:
            strings.append(S.line(hx - half, yy, hx + half, yy, WHITE, 1.6, opacity=0.85))
    for i in range(-4, 5):
        xx = i * 9.0
        half = hr_y * math.sqrt(max(0.0, 1 - (xx / (hr_x - 6)) ** 2)) - 6
        if half > 2:
            strings.append(S.line(hx + xx, -half, hx + xx, half, WHITE, 1.6, opacity=0.85))
    low = S.group([
        S.ellipse(hx, 0, hr_x, hr_y, "none", stroke=colours[1], stroke_width=9.0),
        S.path("M -8 -5 L 4 -5 C 10 -5 12 -12 0 -22 M -8 5 L 4 5 C 10 5 12 12 0 22", "none", stroke=colours[1],
               stroke_width=7.0, stroke_linecap="round"),
    ], "lowlight")
    high = S.group([
        S.ellipse(hx, 0, hr_x - 1, hr_y - 1, "none", stroke=colours[0], stroke_width=3.0),
        S.rect(-14, -5, 20, 10, colours[0], rx=3),
    ], "highlight")
    grip = [S.rect(-84, -7, 72, 14, "#1c2233", rx=6),
            *[S.line(-78 + 10 * i, -7, -72 + 10 * i, 7, "#3a4563", 2.5) for i in range(7)],
            S.rect(-88, -8, 8, 16, "#0e1320", rx=3)]
    shadow = S.ellipse(0, 26, 90, 9, "#000000", opacity=0.25)
    body = [shadow, S.group([S.ellipse(hx, 0, hr_x - 5, hr_y - 5, WHITE, opacity=0.08), *strings, low, high,
                             *grip], None, transform=f"rotate({S.num(angle)})")]
    return S.group(body, name, transform=f"translate({S.num(cx)},{S.num(cy)}) scale({S.num(k)})")


def kit_bag(cx, cy, name="kitBag"):
    """The kit bag that stands in for the racquet while it cannot be changed: a holdall with a
    racquet's head peeking out of its end."""
    body = [
        S.ellipse(0, 38, 92, 8, "#000000", opacity=0.3),
        # The racquet behind the bag, its head out at the right.
        S.line(20, 0, 58, -26, "#1c2233", 9.0, stroke_linecap="round"),
        S.ellipse(70, -34, 20, 15, "#ffffff", opacity=0.15, transform="rotate(-34 70 -34)"),
        S.ellipse(70, -34, 20, 15, "none", stroke=LIME, stroke_width=5.0, transform="rotate(-34 70 -34)"),
        # Strap, body, lid, zip and the round ends.
        S.path("M -40 -14 C -36 -48 36 -48 40 -14", "none", stroke="#cfd8e8", stroke_width=8.0,
               stroke_linecap="round"),
        S.rect(-82, -18, 164, 54, "#2d6fd6", rx=27, stroke=WHITE, stroke_opacity=0.6, stroke_width=2.0),
        S.rect(-72, -14, 144, 18, "#5b95f0", rx=9),
        S.line(-58, 8, 58, 8, LIME, 4.0, stroke_linecap="round"),
        S.circle(56, 8, 5, LIME),
        S.circle(-82, 9, 15, "#1d4f9e", stroke=WHITE, stroke_opacity=0.6, stroke_width=2.0),
        S.circle(82, 9, 15, "#1d4f9e", stroke=WHITE, stroke_opacity=0.6, stroke_width=2.0),
        S.rect(-18, 18, 36, 12, CORAL, rx=4),
    ]
    return S.group(body, name, transform=f"translate({S.num(cx)},{S.num(cy)}) scale(1.12)")


def placeholder_btn(name, x, y):
    # The standard button's size, centred on its origin.
    return S.group([S.rect(-110, -32, 220, 64, WHITE, opacity=0)], name, transform=f"translate({S.num(x)},{S.num(y)})")


def bottom_band(a, accent=LIME, kit=True):
    """The racquet slot with the racquet's name, the places of the two buttons and the loading line."""
    out = [S.line(CX + 40, BAND_Y, CX + CW - 40, BAND_Y, WHITE, 2.0, stroke_opacity=0.12)]
    sx, sy, sw, sh = CX + 34, BAND_Y + 18, 380.0, 100.0
    out.append(S.rect(sx, sy, sw, sh, "#000000", rx=26, opacity=0.22))
    out.append(S.rect(sx, sy, sw, sh, "none", rx=26, stroke=WHITE, stroke_opacity=0.1, stroke_width=2.0))
    out.append(racquet(sx + 108, sy + sh / 2 - 2, 156))
    if kit:
        out.append(kit_bag(sx + sw / 2, sy + sh / 2 + 4))
    out.append(T("racquetName", sx + 192, sy + 30, sw - 206, 40, "Starter", 26, fill=WHITE, align="left"))
    bx = CX + CW - 34 - 110
    out.append(placeholder_btn("playBtn", bx, sy + sh / 2))
    out.append(placeholder_btn("changeBtn", bx - 236, sy + sh / 2))
    out.append(T("loading", bx - 346, sy + sh / 2 - 24, 460, 48, "LOADING", 34, fill=accent))
    return out


def picture_box(a, body, bg_top="#2b7e45", bg_bottom="#1d5a31"):
    x, y, w, h = PIC
    return S.group([S.rect(x, y + 6, w, h, "#000000", rx=28, opacity=0.3),
                    S.rect(x, y, w, h, a.grad([(0, bg_top, 1), (1, bg_bottom, 1)]), rx=28, stroke=WHITE,
                           stroke_opacity=0.25, stroke_width=2.0),
                    S.rect(x + 6, y + 6, w - 12, h * 0.35, WHITE, rx=22, opacity=0.06),
                    S.group(body, None, transform=f"translate({S.num(x + w / 2)},{S.num(y + h / 2)})")])


def arrow(x0, y0, x1, y1, colour=LIME, width=9.0, curve=None, head=20.0):
    """A bold arrow, straight or curved through `curve`, with a filled head."""
    if curve:
        cx, cy = curve
        d = f"M {S.num(x0)} {S.num(y0)} Q {S.num(cx)} {S.num(cy)} {S.num(x1)} {S.num(y1)}"
        tx, ty = x1 - cx, y1 - cy
    else:
        d = f"M {S.num(x0)} {S.num(y0)} L {S.num(x1)} {S.num(y1)}"
        tx, ty = x1 - x0, y1 - y0
    n = math.hypot(tx, ty) or 1
    ux, uy = tx / n, ty / n
    bx, by = x1 - ux * head, y1 - uy * head
    px, py = -uy * head * 0.6, ux * head * 0.6
    line_end = (x1 - ux * head * 0.7, y1 - uy * head * 0.7)
    if curve:
        d = f"M {S.num(x0)} {S.num(y0)} Q {S.num(curve[0])} {S.num(curve[1])} {S.num(line_end[0])} {S.num(line_end[1])}"
    else:
        d = f"M {S.num(x0)} {S.num(y0)} L {S.num(line_end[0])} {S.num(line_end[1])}"
    return (S.path(d, "none", stroke="#000000", stroke_width=width + 4, stroke_linecap="round", opacity=0.25)
            + S.path(d, "none", stroke=colour, stroke_width=width, stroke_linecap="round")
            + S.polygon([(x1, y1), (bx + px, by + py), (bx - px, by - py)], colour, stroke=colour,
                        stroke_width=2.0, stroke_linejoin="round"))


def ball(x, y, r=13.0):
    return (S.circle(x + 2, y + 4, r, "#000000", opacity=0.25)
            + S.circle(x, y, r, "#d7f03a", stroke="#9cbc12", stroke_width=2.0)
            + S.path(f"M {S.num(x - r * 0.85)} {S.num(y - r * 0.3)} C {S.num(x - r * 0.2)} {S.num(y)} "
                     f"{S.num(x - r * 0.2)} {S.num(y + r * 0.5)} {S.num(x - r * 0.5)} {S.num(y + r * 0.8)}",
                     "none", stroke=WHITE, stroke_width=2.0, stroke_linecap="round")
            + S.circle(x - r * 0.35, y - r * 0.4, r * 0.25, WHITE, opacity=0.6))


def court_top(w=250.0, h=200.0, fill=GRASS, net=True):
    """A court seen from above, its long side across, net in the middle."""
    x, y = -w / 2, -h / 2
    parts = [S.rect(x - 16, y - 14, w + 32, h + 28, "#000000", rx=12, opacity=0.18),
             S.rect(x, y, w, h, fill, rx=4, stroke=WHITE, stroke_width=3.5)]
    inset = h * 0.12
    parts.append(S.line(x, y + inset, x + w, y + inset, WHITE, 2.5))
    parts.append(S.line(x, y + h - inset, x + w, y + h - inset, WHITE, 2.5))
    parts.append(S.line(x + w * 0.22, y + inset, x + w * 0.22, y + h - inset, WHITE, 2.5))
    parts.append(S.line(x + w * 0.78, y + inset, x + w * 0.78, y + h - inset, WHITE, 2.5))
    parts.append(S.line(x + w * 0.22, 0, x + w * 0.78, 0, WHITE, 2.5))
    if net:
        parts.append(S.line(0, y - 10, 0, y + h + 10, "#e8eef8", 5.0, stroke_linecap="round"))
        parts.append(S.line(0, y - 10, 0, y + h + 10, INK, 1.5, opacity=0.5))
    return parts


def dot_player(x, y, colour, label_ring=False):
    parts = [S.circle(x + 2, y + 3, 13, "#000000", opacity=0.3), S.circle(x, y, 13, colour, stroke=WHITE, stroke_width=3.0)]
    if label_ring:
        parts.append(dots_on(ring_points(x, y, 22, 14), 2.2, WHITE, 0.8))
    return parts


def dots_on(points, r, fill, opacity=0.8):
    """Small dots along sampled points: the loader draws no dashes."""
    return "".join(S.circle(x, y, r, fill, opacity=opacity) for x, y in points)


def ring_points(cx, cy, radius, n):
    return [(cx + radius * math.cos(2 * math.pi * k / n), cy + radius * math.sin(2 * math.pi * k / n)) for k in range(n)]


def quad_points(p0, c, p1, n):
    out = []
    for k in range(n + 1):
        t = k / n
        out.append(((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * c[0] + t * t * p1[0],
                    (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * c[1] + t * t * p1[1]))
    return out


def line_points(pts, step):
    out = []
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        n = max(1, int(math.hypot(x1 - x0, y1 - y0) / step))
        out += [(x0 + (x1 - x0) * k / n, y0 + (y1 - y0) * k / n) for k in range(n)]
    return out


def swipe_hand(x, y, angle=0.0):
    """A fingertip with motion streaks: the swipe."""
    return S.group([
        S.line(-54, 12, -18, 12, WHITE, 5.0, stroke_linecap="round", opacity=0.35),
        S.line(-60, 0, -16, 0, WHITE, 5.0, stroke_linecap="round", opacity=0.55),
        S.line(-50, -12, -18, -12, WHITE, 5.0, stroke_linecap="round", opacity=0.35),
        S.circle(2, 2, 17, "#000000", opacity=0.25),
        S.circle(0, 0, 17, "#f2c29b", stroke=WHITE, stroke_width=3.0),
        S.ellipse(4, -4, 7, 5, WHITE, opacity=0.5),
    ], None, transform=f"translate({S.num(x)},{S.num(y)}) rotate({S.num(angle)})")


# --- the tips' pictures (drawn about the picture box's centre) ------------------------------------

def pic_timing(a):
    out = [S.circle(40, -10, 92, "none", stroke=WHITE, stroke_width=3.0, stroke_opacity=0.2)]
    # The ball's path in, the sweet moment ringed.
    for i, (bx, by) in enumerate([(-150, -100), (-105, -70), (-62, -44)]):
        out.append(S.circle(bx, by, 9, "#d7f03a", opacity=0.25 + 0.2 * i))
    out.append(ball(-18, -20, 15))
    out.append(dots_on(ring_points(-18, -20, 30, 16), 3.0, LIME, 1))
    out.append(racquet(58, 18, 150, -35, None))
    out.append(swipe_hand(70, 92, -20))
    out.append(arrow(30, 110, 130, 60, LIME, 7.0, curve=(100, 110)))
    return out


def pic_aiming(a):
    out = court_top()
    out += dot_player(-95, 30, CORAL)
    for tx, ty in [(85, -70), (95, 0), (85, 70)]:
        out.append(S.circle(tx, ty, 20, LIME, opacity=0.3))
        out.append(S.circle(tx, ty, 12, "none", stroke=LIME, stroke_width=3.0))
    out.append(arrow(-80, 28, 82, -62, LIME, 7.0, curve=(0, -40)))
    out.append(arrow(-80, 30, 78, 66, WHITE, 5.0, curve=(0, 70), head=15.0))
    return out


def pic_serving(a):
    out = [S.line(-150, 108, 150, 108, WHITE, 4.0, opacity=0.6, stroke_linecap="round")]
    # The toss: dots up from the hand, the ball ringed at its top.
    out.append(dots_on(quad_points((-40, 96), (-48, 10), (-30, -60), 11), 3.0, WHITE, 0.7))
    out.append(ball(-30, -82, 16))
    out.append(S.circle(-30, -82, 32, "none", stroke=LIME, stroke_width=3.0, opacity=0.8))
    out.append(arrow(70, 48, 70, -100, LIME, 11.0))
    out.append(swipe_hand(70, 60, -90))
    for dx, op in ((0, 1.0), (-20, 0.6)):
        out.append(S.path(f"M {-110 + dx} -26 L {-88 + dx} -14 L {-110 + dx} -2", "none", stroke=GOLD, stroke_width=5.0,
                          stroke_linecap="round", stroke_linejoin="round", opacity=op))
    return out


def pic_angles(a):
    out = court_top()
    out += dot_player(-95, -20, CORAL)
    out += dot_player(70, 0, SKY)
    out.append(S.circle(110, 90, 16, LIME, opacity=0.35))
    out.append(arrow(-82, -22, 106, 84, LIME, 7.0, curve=(20, 10)))
    out.append(arrow(74, 14, 104, 62, WHITE, 4.0, head=13.0))
    return out


def pic_long_matches(a):
    out = [S.rect(-150, -62, 300, 150, "#0e1a33", rx=18, stroke=WHITE, stroke_opacity=0.3, stroke_width=2.0)]
    rows = [("YOU", ["6", "4", "5"], CORAL), ("CPU", ["3", "6", "5"], SKY)]
    for r, (_, sets, colour) in enumerate(rows):
        y = -36 + r * 66
        out.append(S.circle(-118, y + 22, 14, colour, stroke=WHITE, stroke_width=2.5))
        for c, v in enumerate(sets):
            x = -80 + c * 76
            out.append(S.rect(x, y, 60, 48, "#1d3461" if c < 2 else LIME, rx=10, opacity=1 if c < 2 else 0.9))
            out.append(T(None, x, y + 6, 60, 36, v, 30, fill=WHITE if c < 2 else INK))
    out.append(S.circle(122, -84, 30, "#0e1a33", stroke=WHITE, stroke_width=3.0))
    out.append(S.path("M 122 -102 L 122 -84 L 136 -76", "none", stroke=LIME, stroke_width=4.0, stroke_linecap="round",
                      stroke_linejoin="round"))
    return out


def pic_meter(a):
    w, y0 = 300.0, 20.0
    out = [S.rect(-w / 2 - 6, y0 - 26, w + 12, 52, "#0e1a33", rx=26, stroke=WHITE, stroke_opacity=0.3, stroke_width=2.0)]
    zones = [(-w / 2, w * 0.3, CORAL), (-w / 2 + w * 0.3, w * 0.4, LIME), (-w / 2 + w * 0.7, w * 0.3, CORAL)]
    for x, zw, colour in zones:
        out.append(S.rect(x, y0 - 16, zw, 32, colour, rx=8, opacity=0.9))
    # Too early on the left, too late on the right.
    for cx, d in ((-w / 2 + w * 0.15, -1), (-w / 2 + w * 0.85, 1)):
        for k in (0, 1):
            x = cx + d * (k * 14 - 7)
            out.append(S.path(f"M {x - d * 6} {y0 + 44} L {x + d * 6} {y0 + 54} L {x - d * 6} {y0 + 64}", "none",
                              stroke=WHITE, stroke_width=4.0, stroke_linecap="round", stroke_linejoin="round",
                              opacity=0.8))
    out.append(S.path(f"M 8 {y0 - 54} L 28 {y0 - 54} L 18 {y0 - 32} Z", WHITE))
    out.append(S.rect(15, y0 - 32, 6, 64, WHITE, rx=3))
    out.append(ball(18, y0 - 84, 15))
    out.append(dots_on(ring_points(18, y0 - 84, 28, 14), 2.4, LIME, 1))
    return out


def pic_surfaces(a):
    out = []
    for i, colour in enumerate([GRASS, CLAY, HARD]):
        x = -150 + i * 104
        out.append(S.rect(x + 3, -62, 92, 150, "#000000", rx=14, opacity=0.25))
        out.append(S.rect(x, -68, 92, 150, colour, rx=14, stroke=WHITE, stroke_width=3.0))
        out.append(S.line(x + 12, -40, x + 80, -40, WHITE, 2.5, opacity=0.8))
        out.append(S.line(x + 46, -40, x + 46, 20, WHITE, 2.5, opacity=0.8))
        # A ball with its streaks: the faster the surface, the longer they are.
        for k in range(3):
            out.append(S.line(x + 14 + k * 4 + i * 14, 42 + k * 8, x + 58, 42 + k * 8, WHITE, 3.0, opacity=0.55,
                              stroke_linecap="round"))
        out.append(ball(x + 70, 50, 10))
    return out


def pic_net(a):
    out = court_top()
    out += dot_player(-95, -40, CORAL)
    out += dot_player(24, -10, SKY, label_ring=True)
    out.append(arrow(-82, -40, 112, -80, LIME, 7.0, curve=(10, -100)))
    return out


def pic_smash(a):
    out = [S.line(-150, 112, 150, 112, WHITE, 4.0, opacity=0.6, stroke_linecap="round")]
    out.append(S.rect(-6, 34, 12, 78, "#e8eef8", rx=3))
    out.append(dots_on(quad_points((-140, 96), (-80, -120), (34, -66), 16), 3.0, WHITE, 0.7))
    out.append(ball(48, -70, 15))
    out.append(arrow(60, -54, 126, 100, GOLD, 10.0))
    for dx, dy in [(-20, -36), (0, -46), (20, -36)]:
        out.append(S.line(48 + dx * 0.6, -70 + dy * 0.6, 48 + dx, -70 + dy, GOLD, 4.0, stroke_linecap="round"))
    return out


def pic_stars(a):
    out = [S.circle(0, 0, 120, a.radial([(0, GOLD, 0.35), (1, GOLD, 0)]))]
    for i, (sx, sy, r) in enumerate([(-92, 24, 40), (0, -16, 54), (92, 24, 40)]):
        out.append(star(sx, sy + 4, r, "#000000", "none").replace("<polygon", '<polygon opacity="0.25"', 1))
        out.append(star(sx, sy, r, GOLD, GOLD2))
        out.append(star(sx - r * 0.12, sy - r * 0.12, r * 0.42, WHITE, "none").replace("<polygon", '<polygon opacity="0.4"', 1))
    return out


def pic_short_sets(a):
    out = []
    for i in range(6):
        x = -140 + i * 56
        won = i < 4
        out.append(S.circle(x + 2, 4, 22, "#000000", opacity=0.25))
        out.append(S.circle(x, 0, 22, LIME if won else "#1d3461", stroke=WHITE, stroke_width=3.0))
        if won:
            out.append(S.path(f"M {x - 9} 0 L {x - 2} 8 L {x + 10} -8", "none", stroke=INK, stroke_width=4.0,
                              stroke_linecap="round", stroke_linejoin="round"))
    out.append(T(None, -150, -96, 300, 50, "4 - 2", 44, fill=WHITE))
    out.append(S.path("M -150 60 L 150 60", "none", stroke=WHITE, stroke_width=3.0, opacity=0.25))
    out.append(ball(0, 96, 14))
    return out


def pic_tour(a):
    pts = [(-130, 90), (-56, 36), (14, 74), (84, 4), (116, -64)]
    out = [dots_on(line_points(pts, 16), 3.5, WHITE, 0.7)]
    for i, (x, y) in enumerate(pts[:-1]):
        done = i < 2
        out.append(S.circle(x + 2, y + 4, 20, "#000000", opacity=0.25))
        out.append(S.circle(x, y, 20, LIME if done else "#1d3461", stroke=WHITE, stroke_width=3.0))
        out.append(T(None, x - 20, y - 12, 40, 26, str(i + 1), 20, fill=INK if done else WHITE))
    fx, fy = pts[-1]
    out.append(S.line(fx, fy + 30, fx, fy - 34, WHITE, 5.0, stroke_linecap="round"))
    out.append(S.path(f"M {fx} {fy - 34} L {fx + 44} {fy - 22} L {fx} {fy - 8} Z", CORAL))
    return out


def pic_racquets(a):
    out = []
    # A plain racquet with its short bar, a better one with a long bar.
    for cx, cy, length, colours, bar in ((-70, -40, 130, ("#b8c4d8", "#6b7a96"), 0.4),
                                         (60, 10, 180, (GOLD, "#b07800"), 0.9)):
        out.append(racquet(cx, cy, length, -24, None, colours))
    for i, (fill, frac) in enumerate(((MUTED, 0.4), (LIME, 0.9))):
        y = 78 + i * 30
        out.append(S.rect(-140, y, 280, 16, "#0e1a33", rx=8))
        out.append(S.rect(-140, y, 280 * frac, 16, fill, rx=8))
    out.append(S.path("M 112 -100 L 124 -88 L 140 -112", "none", stroke=LIME, stroke_width=6.0, stroke_linecap="round",
                      stroke_linejoin="round"))
    return out


def pic_relax(a):
    out = [S.circle(0, 0, 120, a.radial([(0, SKY, 0.0), (0.7, SKY, 0.25), (1, SKY, 0)]))]
    for r, op in [(100, 0.15), (74, 0.25), (50, 0.35)]:
        out.append(S.circle(0, 0, r, "none", stroke=WHITE, stroke_width=3.0, opacity=op))
    out.append(S.circle(0, 0, 32, "#d7f03a", stroke="#9cbc12", stroke_width=2.5))
    out.append(S.circle(-11, -5, 3.5, INK))
    out.append(S.circle(11, -5, 3.5, INK))
    out.append(S.path("M -12 8 C -5 16 5 16 12 8", "none", stroke=INK, stroke_width=3.5, stroke_linecap="round"))
    return out


TIPS = {
    1: ("Timing", "Swipe just as the ball reaches you for your best shots.", pic_timing, "#2b7e45", "#1d5a31"),
    2: ("Aiming", "The direction of your swipe decides where the ball goes.", pic_aiming, "#2f5f9e", "#1d3d6b"),
    3: ("Serving", "Swipe up at the top of the toss for a fast serve.", pic_serving, "#3a4f8f", "#22305c"),
    4: ("Angles", "Wide angles pull your opponent out of position.", pic_angles, "#2f5f9e", "#1d3d6b"),
    5: ("Long matches", "Stay patient: one lost game does not lose a set.", pic_long_matches, "#33406b", "#1f2847"),
    7: ("The meter", "Watch the timing meter to see if you swing early or late.", pic_meter, "#33406b", "#1f2847"),
    8: ("Surfaces", "Grass is fast, clay is slow: adjust your timing.", pic_surfaces, "#3a4a6b", "#222c44"),
    9: ("At the net", "Some opponents rush the net. Pass them down the line.", pic_net, "#2f5f9e", "#1d3d6b"),
    10: ("Smash", "A high ball near the net is a chance to smash.", pic_smash, "#3a4f8f", "#22305c"),
    12: ("Stars", "Earn up to three stars in every match:", pic_stars, "#4a3a7a", "#2a2050"),
    13: ("Short sets", "Casual sets are short: every game counts.", pic_short_sets, "#2b7e45", "#1d5a31"),
    14: ("The tour", "Win both matches of a level to open the next one.", pic_tour, "#3a6b5a", "#22443a"),
    15: ("Racquets", "Better racquets reach further and hit harder.", pic_racquets, "#4a3a7a", "#2a2050"),
    16: ("Relax", "Breathe, watch the ball and enjoy the match.", pic_relax, "#2b6e8e", "#1a4560"),
}


# --- the cards --------------------------------------------------------------------------------------

def card_frame(a, accent=LIME):
    out = card_panel(a, CX, CY, CW, CH, accent)
    return out


def text_column(title, message, message_h=190.0, accent=LIME):
    tx = PIC[0] + PIC[2] + 36
    tw = CX + CW - 36 - tx
    ty = PIC[1] + 6
    return [T("title", tx, ty, tw, 56, title, 44, fill=accent, align="left"),
            S.rect(tx, ty + 64, 84, 7, accent, rx=3.5, opacity=0.9),
            T("message", tx, ty + 90, tw, message_h, message, 29, fill="#e8eef8", align="left",
              data_multiline="true")]


def watermark():
    """A faint ball behind the tip's text."""
    cx, cy, r = CX + CW - 120, BAND_Y - 70, 90.0
    return S.group([
        S.circle(cx, cy, r, WHITE, opacity=0.035),
        S.path(f"M {S.num(cx - r * 0.92)} {S.num(cy - r * 0.38)} C {S.num(cx - r * 0.25)} {S.num(cy - r * 0.1)} "
               f"{S.num(cx - r * 0.25)} {S.num(cy + r * 0.55)} {S.num(cx - r * 0.55)} {S.num(cy + r * 0.82)}", "none",
               stroke=WHITE, stroke_width=6.0, stroke_linecap="round", opacity=0.05),
        S.path(f"M {S.num(cx + r * 0.55)} {S.num(cy - r * 0.82)} C {S.num(cx + r * 0.25)} {S.num(cy - r * 0.5)} "
               f"{S.num(cx + r * 0.25)} {S.num(cy + r * 0.1)} {S.num(cx + r * 0.92)} {S.num(cy + r * 0.38)}", "none",
               stroke=WHITE, stroke_width=6.0, stroke_linecap="round", opacity=0.05)])


def tip_card(number):
    title, message, picture, top, bottom = TIPS[number]
    a = Art()
    a.add(*card_frame(a))
    if number != 12:
        a.add(watermark())
    a.add(picture_box(a, picture(a), top, bottom))
    if number == 12:
        a.add(*text_column(title, message, 78.0))
        tx = PIC[0] + PIC[2] + 36
        for i, (name, value) in enumerate([("messagea", "Win the match"), ("messageb", "Win without losing a set"),
                                           ("messagec", "Win without losing a game")]):
            y = PIC[1] + 180 + i * 46
            a.add(S.rect(tx - 6, y - 4, CX + CW - 30 - tx, 40, "#000000", rx=20, opacity=0.18))
            for k in range(i + 1):
                a.add(star(tx + 18 + k * 24, y + 16, 12, GOLD, GOLD2))
            a.add(T(name, tx + 92, y + 2, CX + CW - 40 - tx - 92, 32, value, 24, fill=WHITE, align="left"))
    else:
        a.add(*text_column(title, message))
    a.add(*bottom_band(a))
    a.add(*intro_ribbon(a))
    return a.doc((CX - 20, CY - 40, CW + 40, CH + 70))


def daily_card():
    a = Art()
    a.add(*card_frame(a, GOLD))
    # The day's page: a calendar with a star.
    cal = [S.rect(-110, -96, 220, 200, "#000000", rx=22, opacity=0.25),
           S.rect(-112, -104, 224, 200, WHITE, rx=22),
           S.rect(-112, -104, 224, 58, CORAL, rx=22),
           S.rect(-112, -70, 224, 24, CORAL),
           S.circle(-60, -104, 10, "#0e1a33"), S.circle(60, -104, 10, "#0e1a33"),
           S.rect(-64, -128, 8, 34, MUTED, rx=4), S.rect(56, -128, 8, 34, MUTED, rx=4)]
    for r in range(3):
        for c in range(5):
            cal.append(S.rect(-92 + c * 38, -32 + r * 38, 26, 26, "#dfe6f2", rx=6))
    cal.append(star(0, 20, 46, GOLD, GOLD2))
    cal.append(star(-6, 14, 18, WHITE, "none").replace("<polygon", '<polygon opacity="0.45"', 1))
    a.add(picture_box(a, cal, "#5a3f8f", "#2e2058"))
    a.add(*text_column("Daily challenge", "Win today's match to keep your streak going.", accent=GOLD))
    a.add(*bottom_band(a, GOLD))
    a.add(*intro_ribbon(a, accent=GOLD))
    return a.doc((CX - 20, CY - 40, CW + 40, CH + 70))


def char_placeholder(name, px, py, scale):
    # The menu characters stand on their origin, about 330 units tall.
    return S.group([S.rect(-60, -330, 120, 330, WHITE, opacity=0)], name,
                   transform=f"translate({S.num(px)},{S.num(py)}) scale({S.num(scale)})")


def pic_placeholder(name, px, py, size):
    return S.group([S.rect(-size / 2, -size / 2, size, size, WHITE, opacity=0)], name,
                   transform=f"translate({S.num(px)},{S.num(py)})")


def difficulty_badge(y):
    """The friend's difficulty: bars filled up to it, one frame per difficulty."""
    frames = []
    levels = range(0, 9)
    for i, n in enumerate(levels):
        parts = [S.rect(-104, -24, 208, 48, "#0e1a33", rx=24, stroke=WHITE, stroke_opacity=0.3, stroke_width=2.0)]
        for k in range(8):
            x = -84 + k * 22
            h = 10 + k * 2.2
            filled = k < n
            colour = LIME if k < 3 else (GOLD if k < 6 else CORAL)
            parts.append(S.rect(x, 12 - h, 14, h, colour if filled else WHITE, rx=3,
                                opacity=1 if filled else 0.18))
        frames.append(f'<g data-frame="{i + 1}" data-label="difficulty{n}">{"".join(parts)}</g>')
    return f'<g data-name="diff" data-timeline="true" transform="translate(0,{S.num(y)})">{"".join(frames)}</g>'


def friend_card():
    a = Art()
    a.add(*card_frame(a, CORAL))
    feet = 64.0
    # Two spotlights, one for each player.
    for sx, colour in ((-230, LIME), (230, CORAL)):
        a.add(S.circle(sx, feet - 100, 140, a.radial([(0, colour, 0.32), (1, colour, 0)])))
        a.add(S.ellipse(sx, feet, 120, 20, "#000000", opacity=0.28))
    a.add(char_placeholder("player", -230, feet, 0.64))
    a.add(char_placeholder("opponent", 230, feet, 0.64))
    # The pictures' places, each in a soft socket of the card.
    for name, x in (("profilePic", -372), ("friendPic", 372)):
        a.add(S.rect(x - 50, -200, 100, 100, "#000000", rx=18, opacity=0.22))
        a.add(pic_placeholder(name, x, -150, 88))
    a.add(S.circle(0, -84, 58, "#000000", opacity=0.25))
    a.add(S.circle(0, -90, 56, a.grad([(0, "#ff9b7f", 1), (1, "#d94f31", 1)]), stroke=WHITE, stroke_width=4.0))
    a.add(S.ellipse(0, -112, 36, 16, WHITE, opacity=0.18))
    a.add(T("vs", -50, -112, 100, 46, "VS", 38, fill=WHITE))
    a.add(difficulty_badge(8))
    for name, x in (("youName", -230), ("opponentName", 230)):
        a.add(S.rect(x - 120, feet + 8, 240, 42, "#0e1a33", rx=21, opacity=0.9, stroke=WHITE, stroke_opacity=0.15,
                     stroke_width=2.0))
        a.add(T(name, x - 110, feet + 13, 220, 32, "Player", 25, fill=WHITE))
    a.add(*bottom_band(a, CORAL, kit=False))
    a.add(*intro_ribbon(a, accent=CORAL))
    return a.doc((CX - 20, CY - 40, CW + 40, CH + 70))


def write_all(out_dir):
    files = {f"Tip{n}": tip_card(n) for n in TIPS}
    files["DCintro"] = daily_card()
    files["FriendChallengePreMatchTip"] = friend_card()
    for name, content in files.items():
        S.write(out_dir, name, content)
    return list(files)
