"""The slam list and the intros: the list background, the sixteen edition tiles and the eight intro arts.

Tiles are 580 x 430 with their origin at the top-left, like the hub's: a card in the tournament's
colours, a picture per generation of editions and the title band along the bottom (`subtitle`).
The 2015 tile serves 2015, 2017 and 2019, so its year is a field (`year`, the last two digits);
the older ones carry their year in the picture.

Intros fill the stage around their origin and keep every mark inside the part each device shows
(960 x 640 around the centre), clear of the back button in the lower-left corner."""

import math

import svgkit as S
import slamkit as K
from hud import Art, T, INK, WHITE
from shell import STAGE, glow
from mainmenu import TILE_W, TILE_H, CARD_X, CARD_Y, CARD_W, CARD_H, BAND_Y, SUB_Y, SUB_H, SUB_SIZE

GOLD, GOLD2 = "#ffd54f", "#e0a100"
CREAM, CREAM2 = "#f7efd9", "#e6d7b0"
# The court's surface by venue: what the pictures of the courts are painted with.
SURFACE = {
    "melbournePark": ("#2f7fd6", "#1c5fa8"),
    "rolandGarros": ("#c8643a", "#a24c27"),
    "wimbledon": ("#5f9a3f", "#447a2b"),
    "flushingMeadows": ("#3d56b5", "#2a3f8c"),
}
GENERATIONS = ["2012", "2013", "2014", "2015"]


# --- shared pieces ---------------------------------------------------------------------------------

def court_top(cx, cy, w, venue, line=2.0):
    """A court seen from above, lying across: the doubles box, the singles lines, the service boxes."""
    surf, edge = SURFACE[venue]
    h = w * 0.46
    x0, y0 = cx - w / 2, cy - h / 2
    out = [S.rect(x0 - w * 0.06, y0 - h * 0.1, w * 1.12, h * 1.2, edge, rx=6),
           S.rect(x0, y0, w, h, surf, stroke=WHITE, stroke_width=line)]
    sy = h * 0.125
    out.append(S.line(x0, y0 + sy, x0 + w, y0 + sy, WHITE, line))
    out.append(S.line(x0, y0 + h - sy, x0 + w, y0 + h - sy, WHITE, line))
    sx = w * 0.23
    out.append(S.line(x0 + sx, y0 + sy, x0 + sx, y0 + h - sy, WHITE, line))
    out.append(S.line(x0 + w - sx, y0 + sy, x0 + w - sx, y0 + h - sy, WHITE, line))
    out.append(S.line(x0 + sx, cy, x0 + w - sx, cy, WHITE, line))
    out.append(S.line(cx, y0 - h * 0.06, cx, y0 + h * 1.06, "#f2f2f2", line * 1.8))
    return out


def court_perspective(cx, top, bottom, half_top, half_bottom, venue, line=3.0):
    """A court seen from behind the baseline, narrowing to its far end, with the net across."""
    surf, edge = SURFACE[venue]
    tl, tr = (cx - half_top, top), (cx + half_top, top)
    bl, br = (cx - half_bottom, bottom), (cx + half_bottom, bottom)

    def at(t, side):
        hw = half_top + (half_bottom - half_top) * t
        return (cx + side * hw, top + (bottom - top) * t)

    pad = 18
    out = [S.polygon([(tl[0] - pad, top - pad * 0.6), (tr[0] + pad, top - pad * 0.6), (br[0] + pad * 2, bottom),
                      (bl[0] - pad * 2, bottom)], edge),
           S.polygon([tl, tr, br, bl], surf, stroke=WHITE, stroke_width=line)]
    for f in (0.125, 0.875):
        p = (tl[0] + (tr[0] - tl[0]) * f, top)
        q = (bl[0] + (br[0] - bl[0]) * f, bottom)
        out.append(S.line(p[0], p[1], q[0], q[1], WHITE, line * 0.8))
    for t in (0.22, 0.72):
        (x1, y1), (x2, y2) = at(t, -1), at(t, 1)
        inset = (x2 - x1) * 0.125
        out.append(S.line(x1 + inset, y1, x2 - inset, y2, WHITE, line * 0.8))
    (x1, y1), (x2, y2) = at(0.22, -1), at(0.72, -1)
    out.append(S.line(cx, y1, cx, at(0.72, 1)[1], WHITE, line * 0.8))
    # The net.
    (nx1, ny), (nx2, _) = at(0.45, -1), at(0.45, 1)
    out.append(S.rect(nx1 - 8, ny - 16, nx2 - nx1 + 16, 16, WHITE, opacity=0.25))
    out.append(S.line(nx1 - 8, ny - 16, nx2 + 8, ny - 16, WHITE, line))
    out.append(S.line(nx1 - 8, ny - 16, nx1 - 8, ny, "#333333", line))
    out.append(S.line(nx2 + 8, ny - 16, nx2 + 8, ny, "#333333", line))
    return out


def clip_convex(points, clip):
    """The part of a polygon inside a convex polygon given clockwise (in screen coordinates)."""
    def side(p, a, b):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])

    for i in range(len(clip)):
        a, b = clip[i - 1], clip[i]
        res = []
        for j, cur in enumerate(points):
            prev = points[j - 1]
            cin, pin = side(cur, a, b) >= 0, side(prev, a, b) >= 0
            if cin != pin:
                sp, sc = side(prev, a, b), side(cur, a, b)
                t = sp / (sp - sc)
                res.append((prev[0] + (cur[0] - prev[0]) * t, prev[1] + (cur[1] - prev[1]) * t))
            if cin:
                res.append(cur)
        points = res
        if not points:
            break
    return points


def clip_box(points, box):
    """The part of a polygon inside the box (x0, y0, x1, y1)."""
    x0, y0, x1, y1 = box
    return clip_convex(points, [(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


def card_top_outline(x, y, w, bottom, r, inset=2.0, steps=6):
    """The card's outline from its rounded top corners down to `bottom`, clockwise, a little inside."""
    x, y, w, r = x + inset, y + inset, w - 2 * inset, r - inset
    pts = []
    for k in range(steps + 1):
        ang = math.pi + k * (math.pi / 2) / steps
        pts.append((x + r + r * math.cos(ang), y + r + r * math.sin(ang)))
    for k in range(steps + 1):
        ang = 1.5 * math.pi + k * (math.pi / 2) / steps
        pts.append((x + w - r + r * math.cos(ang), y + r + r * math.sin(ang)))
    pts += [(x + w, bottom), (x, bottom)]
    return pts


def ball(a, cx, cy, r):
    return [S.circle(cx + r * 0.15, cy + r * 0.25, r, "#000000", opacity=0.25),
            S.circle(cx, cy, r, a.grad([(0, "#f4ff8a", 1), (1, "#a8c814", 1)], x1=0, y1=0, x2=1, y2=1)),
            S.path(f"M {S.num(cx - r * 0.9)} {S.num(cy - r * 0.3)} C {S.num(cx - r * 0.3)} {S.num(cy - r * 0.1)} "
                   f"{S.num(cx - r * 0.3)} {S.num(cy + r * 0.55)} {S.num(cx - r * 0.5)} {S.num(cy + r * 0.85)}",
                   "none", stroke=WHITE, stroke_width=r * 0.16, stroke_linecap="round"),
            S.path(f"M {S.num(cx + r * 0.5)} {S.num(cy - r * 0.85)} C {S.num(cx + r * 0.3)} {S.num(cy - r * 0.5)} "
                   f"{S.num(cx + r * 0.3)} {S.num(cy + r * 0.1)} {S.num(cx + r * 0.9)} {S.num(cy + r * 0.3)}",
                   "none", stroke=WHITE, stroke_width=r * 0.16, stroke_linecap="round")]


def pedestal(cx, cy, w, colour):
    return [S.ellipse(cx, cy + 4, w * 0.62, w * 0.12, "#000000", opacity=0.28),
            S.rect(cx - w / 2, cy - 12, w, 16, colour, rx=5),
            S.rect(cx - w / 2 + 4, cy - 10, w - 8, 4, WHITE, opacity=0.3)]


def rays(cx, cy, r, colour, alpha, count=14, clip=None):
    """Light rays from (cx, cy), cut to a convex outline when one is given."""
    out = []
    for k in range(count):
        a0 = 2 * math.pi * k / count
        a1 = a0 + math.pi / count
        ray = [(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)), (cx + r * math.cos(a1), cy + r * math.sin(a1))]
        if clip:
            ray = clip_convex(ray, clip)
        if len(ray) >= 3:
            out.append(S.polygon(ray, colour, opacity=alpha))
    return out


def rounded_card_path(x, y, w, h, r):
    return (f"M {S.num(x + r)} {S.num(y)} L {S.num(x + w - r)} {S.num(y)} A {S.num(r)} {S.num(r)} 0 0 1 "
            f"{S.num(x + w)} {S.num(y + r)} L {S.num(x + w)} {S.num(y + h - r)} A {S.num(r)} {S.num(r)} 0 0 1 "
            f"{S.num(x + w - r)} {S.num(y + h)} L {S.num(x + r)} {S.num(y + h)} A {S.num(r)} {S.num(r)} 0 0 1 "
            f"{S.num(x)} {S.num(y + h - r)} L {S.num(x)} {S.num(y + r)} A {S.num(r)} {S.num(r)} 0 0 1 "
            f"{S.num(x + r)} {S.num(y)} Z")


def band(x, y, w, h, r, fill, opacity=1.0):
    """The lower part of a rounded card, from y down to its rounded bottom."""
    return S.path(f"M {S.num(x)} {S.num(y)} L {S.num(x + w)} {S.num(y)} L {S.num(x + w)} {S.num(y + h - r)} "
                  f"A {S.num(r)} {S.num(r)} 0 0 1 {S.num(x + w - r)} {S.num(y + h)} L {S.num(x + r)} {S.num(y + h)} "
                  f"A {S.num(r)} {S.num(r)} 0 0 1 {S.num(x)} {S.num(y + h - r)} Z", fill, opacity=opacity)


# --- the tiles -------------------------------------------------------------------------------------

def year_tag(a, generation, main, dark):
    """The edition's year in the tile's upper-right corner; the 2015 tile's digits are a field."""
    cx, cy = CARD_X + CARD_W - 78, CARD_Y + 52
    if generation == "2012":
        out = [S.rect(cx - 62, cy - 24, 124, 48, CREAM, rx=8, stroke=dark, stroke_width=3.0),
               T(None, cx - 58, cy - 20, 116, 40, "2012", 30, fill=dark)]
    elif generation == "2013":
        out = [S.rect(cx - 64, cy - 25, 128, 50, WHITE, rx=25, opacity=0.92),
               T(None, cx - 60, cy - 21, 120, 42, "2013", 30, fill=dark)]
    elif generation == "2014":
        out = [S.rect(cx - 64 + 2, cy - 25 + 4, 128, 50, "#000000", rx=12, opacity=0.3),
               S.rect(cx - 64, cy - 25, 128, 50, a.grad([(0, "#ffe58a", 1), (1, GOLD2, 1)]), rx=12),
               T(None, cx - 60, cy - 21, 120, 42, "2014", 30, fill=INK)]
    else:
        # "20" and the field side by side read as one year.
        out = [S.rect(cx - 66 + 2, cy - 27 + 4, 132, 54, "#000000", rx=27, opacity=0.3),
               S.rect(cx - 66, cy - 27, 132, 54, INK, rx=27, stroke=GOLD, stroke_width=3.0),
               T(None, cx - 58, cy - 21, 56, 42, "20", 32, fill=GOLD, align="right"),
               T("year", cx - 2, cy - 21, 58, 42, "15", 32, fill=WHITE, align="left")]
    return out


def tile(code, generation):
    venue = K.VENUE_OF[code]
    main, dark, light = K.PALETTE[venue]
    a = Art()
    x, y, w, h, r = CARD_X, CARD_Y, CARD_W, CARD_H, 38.0
    a.add(S.rect(0, 0, TILE_W, TILE_H, WHITE, opacity=0))
    a.add(S.rect(x + 4, y + 10, w - 8, h - 6, "#000000", rx=r, opacity=0.30))
    cx = TILE_W / 2
    if generation == "2012":
        # The first season: a flat card, a court from above and a cream title band.
        a.add(S.rect(x, y, w, h, main, rx=r, stroke=CREAM, stroke_width=4.0))
        for k in range(7):
            a.add(S.rect(x + 20 + k * 80, y + 14, 40, BAND_Y - 30, WHITE, opacity=0.05))
        a.add(*court_top(cx, 175, 330, venue))
        a.add(*ball(a, cx + 120, 120, 16))
        a.add(band(x, BAND_Y, w, y + h - BAND_Y, r, CREAM))
        a.add(S.rect(x, BAND_Y - 4, w, 6, dark))
        sub_fill = dark
    elif generation == "2013":
        # A court in perspective under a light sky.
        a.add(S.rect(x, y, w, h, a.grad([(0, light, 1), (1, main, 1)]), rx=r, stroke=WHITE, stroke_width=3.0,
                     stroke_opacity=0.5))
        a.add(*glow(cx, 80, 260, 70, WHITE, 4, 0.08))
        a.add(*court_perspective(cx, 110, BAND_Y, 110, 230, venue))
        a.add(*ball(a, cx - 90, 150, 15))
        a.add(band(x, BAND_Y, w, y + h - BAND_Y, r, dark, 0.9))
        a.add(S.rect(x, BAND_Y - 3, w, 6, WHITE, opacity=0.8))
        sub_fill = WHITE
    elif generation == "2014":
        # The two titles on a stage of rays.
        a.add(S.rect(x, y, w, h, a.grad([(0, main, 1), (1, dark, 1)]), rx=r, stroke=WHITE, stroke_width=3.0,
                     stroke_opacity=0.35))
        a.add(*rays(cx, 190, 300, WHITE, 0.05, clip=card_top_outline(x, y, w, BAND_Y, r)))
        a.add(*glow(cx, 190, 200, 120, light, 4, 0.08))
        a.add(*pedestal(cx, 292, 300, dark))
        a.add(K.trophy(cx - 78, 282, venue, "female", 1.55))
        a.add(K.trophy(cx + 78, 282, venue, "male", 1.75))
        a.add(band(x, BAND_Y, w, y + h - BAND_Y, r, INK, 0.6))
        a.add(S.rect(x, BAND_Y - 3, w, 6, GOLD))
        sub_fill = WHITE
    else:
        # The newest seasons: bold diagonal stripes, the men's cup large, the court's colour below.
        surf, _ = SURFACE[venue]
        a.add(S.rect(x, y, w, h, dark, rx=r, stroke=GOLD, stroke_width=3.0, stroke_opacity=0.7))
        outline = card_top_outline(x, y, w, BAND_Y, r)
        for k in range(-1, 7):
            x0 = x + k * 120
            stripe = clip_convex([(x0 + 60, y), (x0 + 120, y), (x0 - 40, BAND_Y), (x0 - 100, BAND_Y)], outline)
            if len(stripe) >= 3:
                a.add(S.polygon(stripe, main, opacity=0.55))
        a.add(*glow(cx - 60, 200, 170, 110, light, 4, 0.09))
        a.add(*pedestal(cx - 60, 296, 220, surf))
        a.add(K.trophy(cx - 60, 286, venue, "male", 2.1))
        a.add(*ball(a, cx + 130, 230, 22))
        a.add(band(x, BAND_Y, w, y + h - BAND_Y, r, INK, 0.75))
        a.add(S.rect(x, BAND_Y - 3, w, 6, surf))
        sub_fill = WHITE
    a.add(*year_tag(a, generation, main, dark))
    a.add(T("subtitle", CARD_X + 14, SUB_Y, CARD_W - 28, SUB_H, "OPEN", SUB_SIZE, fill=sub_fill))
    return a.doc((0, 0, TILE_W, TILE_H))


def list_background():
    """Over the menus' backdrop: the four tournaments' colours as a ribbon along the top and the
    bottom edges and a soft light behind the carousel."""
    a = Art()
    x, y, w, h = STAGE
    a.add(*glow(0, 0, 620, 260, "#9fc3ff", 5, 0.05))
    stripe_w = w / 4
    for i, code in enumerate(K.COUNTRIES):
        main, dark, light = K.PALETTE[K.VENUE_OF[code]]
        a.add(S.rect(x + i * stripe_w, y, stripe_w, 10, main))
        a.add(S.rect(x + i * stripe_w, y + h - 10, stripe_w, 10, main))
    # Four small titles above the carousel, one in each tournament's colours.
    for i, code in enumerate(K.COUNTRIES):
        venue = K.VENUE_OF[code]
        main, dark, light = K.PALETTE[venue]
        cx = (i - 1.5) * 74
        a.add(S.circle(cx, -280, 28, dark, stroke=WHITE, stroke_width=2.5, stroke_opacity=0.6))
        a.add(S.circle(cx, -280, 23, main))
        a.add(K.trophy(cx, -260, venue, "male" if i % 2 else "female", 0.38))
    return a.doc(STAGE)


# --- the intros ------------------------------------------------------------------------------------

PLAY_Y = 146.0
# The tournament cards' top and bottom: the lower-left corner below 206 belongs to the back button.
CARD_T, CARD_B = -180.0, 196.0


def placeholder(name, cx, cy, w=228.0, h=70.0):
    """A button's place: the code reads its x and y, so they are the button's centre."""
    return S.group([S.rect(-w / 2, -h / 2, w, h, WHITE, opacity=0)], name,
                   transform=f"translate({S.num(cx)},{S.num(cy)})")


def saved_badge(name, cx, cy):
    """A gold ribbon across a card's top corner saying the draw was saved."""
    w, h = 196.0, 40.0
    return S.group([S.rect(cx - w / 2 + 2, cy - h / 2 + 4, w, h, "#000000", rx=h / 2, opacity=0.3),
                    S.rect(cx - w / 2, cy - h / 2, w, h, GOLD, rx=h / 2, stroke="#9c6f00", stroke_width=2.0),
                    S.circle(cx - w / 2 + 20, cy, 10, INK),
                    S.path(f"M {S.num(cx - w / 2 + 15)} {S.num(cy)} L {S.num(cx - w / 2 + 19)} {S.num(cy + 5)} "
                           f"L {S.num(cx - w / 2 + 26)} {S.num(cy - 5)}", "none", stroke=GOLD, stroke_width=3.0,
                           stroke_linecap="round", stroke_linejoin="round"),
                    T("message", cx - w / 2 + 34, cy - h / 2 + 6, w - 44, h - 12, "SAVED GAME", 22, fill=INK)],
                   name)


def tournament_card(a, cx, venue, gender, title_name, modern):
    main, dark, light = K.PALETTE[venue]
    w = 290.0
    x = cx - w / 2
    out = [S.rect(x + 3, CARD_T + 8, w, CARD_B - CARD_T, "#000000", rx=30, opacity=0.3),
           S.rect(x, CARD_T, w, CARD_B - CARD_T, a.grad([(0, main, 1), (1, dark, 1)]) if modern else main,
                  rx=30, stroke=WHITE, stroke_width=3.0, stroke_opacity=0.45),
           S.rect(x + 4, CARD_T + 4, w - 8, 70, WHITE, rx=26, opacity=0.08)]
    out += glow(cx, -80, 120, 80, light, 4, 0.1)
    out += pedestal(cx, 8, 160, dark)
    out.append(K.trophy(cx, -4, venue, gender, 1.45))
    out.append(S.rect(x + 16, 22, w - 32, 76, INK, rx=14, opacity=0.35))
    out.append(T(title_name, x + 24, 28, w - 48, 64, "WOMEN'S SINGLES", 28, fill=WHITE, data_multiline="true"))
    return out


def court_panel(a, venue, modern):
    """The court's attributes in the middle: a small court picture, the title and two lines each."""
    surf, edge = SURFACE[venue]
    w = 300.0
    x = -w / 2
    body = [S.rect(x + 3, CARD_T + 8, w, CARD_B - CARD_T, "#000000", rx=26, opacity=0.3),
            S.rect(x, CARD_T, w, CARD_B - CARD_T, "#14213d", rx=26, stroke=WHITE, stroke_width=2.0,
                   stroke_opacity=0.25 if modern else 0.4)]
    body += court_top(0, -124, 180, venue, 2.5)
    body.append(T("title", x + 14, -62, w - 28, 40, "COURT", 28, fill="#c6f432"))
    body.append(S.line(x + 40, -18, x + w - 40, -18, WHITE, 2.0, stroke_opacity=0.25))
    body.append(T("message1", x + 16, 0, w - 32, 80, "Surface: Hard", 22, fill=WHITE,
                  data_multiline="true", bold=False))
    body.append(T("message2", x + 16, 86, w - 32, 80, "Bounce: High", 22, fill=WHITE,
                  data_multiline="true", bold=False))
    return S.group(body, "court")


def intro(code, modern):
    venue = K.VENUE_OF[code]
    main, dark, light = K.PALETTE[venue]
    a = Art()
    x, y, w, h = STAGE
    a.add(S.rect(x, y, w, h, a.grad([(0, dark, 1), (1, "#0b1526", 1)])))
    a.add(*glow(0, -250, 700, 220, main, 5, 0.08 if modern else 0.06))
    if modern:
        sx, sy, sw, sh = STAGE
        a.add(*rays(0, -250, 900, WHITE, 0.025, 18, clip=[(sx, sy), (sx + sw, sy), (sx + sw, sy + sh), (sx, sy + sh)]))
    # The intro text in a banner across the top.
    a.add(S.rect(-466 + 3, -312 + 7, 932, 108, "#000000", rx=28, opacity=0.3))
    a.add(S.rect(-466, -312, 932, 108, a.grad([(0, main, 1), (1, dark, 1)]), rx=28, stroke=WHITE,
                 stroke_width=2.5, stroke_opacity=0.4))
    text_x = -440
    text_w = 880 if not modern else 760
    a.add(T("message", text_x, -298, text_w, 80, "The first slam of the year.", 26, fill=WHITE,
            data_multiline="true", bold=False))
    if modern:
        # The edition's year in a medallion at the banner's right end.
        mx, my = 398.0, -258.0
        a.add(S.circle(mx + 2, my + 5, 50, "#000000", opacity=0.3))
        a.add(S.circle(mx, my, 50, a.grad([(0, "#ffe58a", 1), (1, GOLD2, 1)]), stroke=WHITE, stroke_width=3.0))
        a.add(S.circle(mx, my, 42, "none", stroke=INK, stroke_width=2.0, stroke_opacity=0.3))
        a.add(T(None, mx - 40, my - 34, 80, 22, "20", 20, fill=INK))
        a.add(T("year", mx - 40, my - 14, 80, 44, "14", 40, fill=INK))
    a.add(*tournament_card(a, -318, venue, "female", "womensTitle", modern))
    a.add(*tournament_card(a, 318, venue, "male", "mensTitle", modern))
    a.add(court_panel(a, venue, modern))
    a.add(placeholder("womensPlayBtn", -318, PLAY_Y))
    a.add(placeholder("mensPlayBtn", 318, PLAY_Y))
    if modern:
        a.add(saved_badge("savedFemale", -318 + 56, CARD_T + 4))
        a.add(saved_badge("savedMale", 318 + 56, CARD_T + 4))
    return a.doc(STAGE)


def write_all(out_dir):
    files = {"SlamsMenuBackground": list_background()}
    for code in K.COUNTRIES:
        for generation in GENERATIONS:
            files[f"MainMenuSlam{code}{generation}"] = tile(code, generation)
        files[f"SlamIntro{code}2014"] = intro(code, True)
        files[f"SlamIntro{code}"] = intro(code, False)
    for name, content in files.items():
        S.write(out_dir, name, content)
    return list(files)
