"""The application shell's art: the maker's and the game's splash pictures, the replay's rewind
badge and the black cover of the fade between screens."""

import math

import svgkit as S
from hud import Art, T, INK, LIME, NAVY, WHITE

# Full-stage pictures fill the native box centred on their origin, as the dims and the vignette do:
# the splash and the fade place them at the stage centre, and at every UI scale the box covers it.
STAGE = (-693.0, -384.0, 1386.0, 768.0)
# Every device shows at least this much of the art around the centre; texts and marks stay inside.
SAFE_HALF_H = 320.0
CORAL, MAGENTA = "#ff7a59", "#c2255c"


def backdrop(a, top, bottom):
    x, y, w, h = STAGE
    a.add(S.rect(x, y, w, h, a.grad([(0, top, 1), (1, bottom, 1)])))


def tracked(text, cx, y, h, size, pitch, fill, **kw):
    """Capitals spaced evenly, one box a letter: the loader's text has no letter spacing."""
    out = []
    n = len(text)
    for i, ch in enumerate(text):
        lx = cx + (i - (n - 1) / 2) * pitch
        out.append(T(None, lx - pitch / 2, y, pitch, h, ch, size, fill=fill, **kw))
    return out


def glow(cx, cy, rx, ry, colour, rings, alpha):
    """A soft halo of concentric flat ellipses: a radial gradient across the stage would take
    most of a frame to bake on a large phone."""
    return [S.ellipse(cx, cy, rx * (1 - k / rings), ry * (1 - k / rings), colour, opacity=alpha)
            for k in range(rings)]


def clip_polygon(points):
    """The part of a polygon inside the stage box: the picture's bounds are the box, not the court's."""
    x0, y0, w, h = STAGE
    edges = [(lambda p: p[0] >= x0, 0, x0), (lambda p: p[0] <= x0 + w, 0, x0 + w),
             (lambda p: p[1] >= y0, 1, y0), (lambda p: p[1] <= y0 + h, 1, y0 + h)]
    for inside, axis, v in edges:
        res = []
        for i, cur in enumerate(points):
            prev = points[i - 1]
            if inside(cur) != inside(prev):
                t = (v - prev[axis]) / (cur[axis] - prev[axis])
                res.append((prev[0] + (cur[0] - prev[0]) * t, prev[1] + (cur[1] - prev[1]) * t))
            if inside(cur):
                res.append(cur)
        points = res
    return points


def clip_line(p, q):
    x0, y0, w, h = STAGE
    t0, t1 = 0.0, 1.0
    dx, dy = q[0] - p[0], q[1] - p[1]
    for d, r in ((-dx, p[0] - x0), (dx, x0 + w - p[0]), (-dy, p[1] - y0), (dy, y0 + h - p[1])):
        if d == 0:
            if r < 0:
                return None
            continue
        t = r / d
        if d < 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
    if t0 > t1:
        return None
    return (p[0] + dx * t0, p[1] + dy * t0), (p[0] + dx * t1, p[1] + dy * t1)


def rays(cx, cy, count, colour, alpha):
    """Wedges of light fanning out from behind the title, cut to the stage box."""
    out = []
    reach = 1600.0
    for k in range(count):
        a0 = 2 * math.pi * k / count
        a1 = a0 + math.pi / count
        wedge = [(cx, cy), (cx + reach * math.cos(a0), cy + reach * math.sin(a0)),
                 (cx + reach * math.cos(a1), cy + reach * math.sin(a1))]
        out.append(S.polygon(clip_polygon(wedge), colour, opacity=alpha))
    return out


def hash01(i, salt):
    # A fixed scatter, the same on every run and every Python.
    v = (i * 2654435761 + salt * 40503) & 0xFFFFFFFF
    v ^= v >> 15
    v = (v * 2246822519) & 0xFFFFFFFF
    v ^= v >> 13
    return (v & 0xFFFF) / 65536.0


# --- the maker's picture -----------------------------------------------------------------------------

def maker_mark(a, cx, cy, s):
    """The studio's mark: a rounded tile holding a bold V that cradles a ball."""
    out = [S.rect(cx - s / 2 + 4, cy - s / 2 + 14, s, s, "#000000", rx=s * 0.26, opacity=0.35),
           S.rect(cx - s / 2, cy - s / 2, s, s, a.grad([(0, CORAL, 1), (1, MAGENTA, 1)], x1=0, y1=0, x2=1, y2=1),
                  rx=s * 0.26, stroke=WHITE, stroke_opacity=0.25, stroke_width=3.0),
           S.rect(cx - s / 2 + 8, cy - s / 2 + 8, s - 16, s * 0.42, WHITE, rx=s * 0.2, opacity=0.12)]
    arm = s * 0.3
    top, bottom = cy - s * 0.12, cy + s * 0.3
    v = f"M {S.num(cx - arm)} {S.num(top)} L {S.num(cx)} {S.num(bottom)} L {S.num(cx + arm)} {S.num(top)}"
    out.append(S.path(v, "none", stroke="#7a1238", stroke_width=s * 0.17, stroke_linecap="round",
                      stroke_linejoin="round", stroke_opacity=0.35, transform="translate(0,5)"))
    out.append(S.path(v, "none", stroke=WHITE, stroke_width=s * 0.17, stroke_linecap="round",
                      stroke_linejoin="round"))
    r = s * 0.1
    by = top - s * 0.02
    out.append(S.circle(cx, by, r, a.radial([(0, "#f4ff8a", 1), (0.6, "#d4ee2c", 1), (1, "#9cbc12", 1)],
                                             cx=0.38, cy=0.35, r=0.7), stroke=INK, stroke_width=2.0,
                        stroke_opacity=0.4))
    out.append(S.path(f"M {S.num(cx - r * 0.85)} {S.num(by - r * 0.35)} C {S.num(cx - r * 0.2)} {S.num(by - r * 0.1)} "
                      f"{S.num(cx - r * 0.2)} {S.num(by + r * 0.5)} {S.num(cx - r * 0.5)} {S.num(by + r * 0.8)}",
                      "none", stroke=WHITE, stroke_width=2.2, stroke_linecap="round", opacity=0.9))
    return out


def maker_splash():
    a = Art()
    backdrop(a, "#1c2148", "#080a18")
    a.add(*glow(0, -60, 320, 320, "#4b54b8", 6, 0.07))
    # Faint rings behind the mark.
    for i, rr in enumerate((150, 215, 290)):
        a.add(S.circle(0, -60, rr, "none", stroke=WHITE, stroke_width=1.5, stroke_opacity=0.07 - i * 0.015))
    a.add(*maker_mark(a, 0, -60, 180))
    a.add(*tracked("VANTLE", 0, 64, 80, 64, 62, WHITE))
    a.add(S.line(-170, 172, -70, 172, CORAL, 2.0, stroke_opacity=0.8))
    a.add(S.line(70, 172, 170, 172, CORAL, 2.0, stroke_opacity=0.8))
    a.add(*tracked("GAMES", 0, 158, 28, 22, 26, "#c9cff5"))
    return a.doc(STAGE)


# --- the game's title picture --------------------------------------------------------------------------

# A court seen from behind its near baseline, in feet: screen y = HORIZON + K / depth.
HORIZON, K, M, D0 = 60.0, 8934.0, 1379.0, 21.27


def court_point(xf, yf):
    d = yf + 39 + D0
    return (xf * M / d, HORIZON + K / d)


def court(a):
    out = []
    x, y, w, h = STAGE
    far = court_point(0, 39)[1]
    # The surround, and the court's own colour inside the doubles lines.
    out.append(S.rect(x, far - 14, w, y + h - far + 14, a.grad([(0, "#2f8f5b", 1), (1, "#1f6b43", 1)])))
    # Just past the stage's lower edge: the near baseline is behind the viewer.
    near = -34
    corners = [court_point(-18, 39), court_point(18, 39), court_point(18, near), court_point(-18, near)]
    out.append(S.polygon(clip_polygon(corners), a.grad([(0, "#3a7fd6", 1), (1, "#1f58a8", 1)])))

    def ln(x1, y1, x2, y2, wdt=3.0):
        seg = clip_line(court_point(x1, y1), court_point(x2, y2))
        if seg:
            (px, py), (qx, qy) = seg
            out.append(S.line(px, py, qx, qy, WHITE, wdt, stroke_opacity=0.92))

    for xf in (-18, -13.5, 13.5, 18):
        ln(xf, 39, xf, near)
    ln(-18, 39, 18, 39)
    for yf in (21, -21):
        ln(-13.5, yf, 13.5, yf)
    ln(0, 21, 0, -21)
    ln(0, 39, 0, 37.5)
    # The net across the middle: posts, mesh and tape.
    left, right = court_point(-21, 0), court_point(21, 0)
    nh = 46.0
    out.append(S.polygon([left, right, (right[0], right[1] - nh), (left[0], left[1] - nh)], "#0d1a33",
                         opacity=0.55))
    for i in range(1, 28):
        t = i / 28
        nx = left[0] + (right[0] - left[0]) * t
        out.append(S.line(nx, left[1], nx, left[1] - nh, WHITE, 1.0, stroke_opacity=0.14))
    for j in range(1, 5):
        ny = left[1] - nh * j / 5
        out.append(S.line(left[0], ny, right[0], ny, WHITE, 1.0, stroke_opacity=0.14))
    out.append(S.rect(left[0], left[1] - nh - 4, right[0] - left[0], 7, WHITE, rx=2))
    for px in (left[0], right[0]):
        out.append(S.rect(px - 5, left[1] - nh - 8, 10, nh + 10, "#d7dde8", rx=3))
    return out


def stands(a):
    """The crowd behind the far baseline: tiers of dark seats with a scatter of faces and shirts."""
    out = []
    x, _, w, _ = STAGE
    far = court_point(0, 39)[1]
    top = far - 120
    out.append(S.rect(x, top, w, far - top, a.grad([(0, "#13254a", 1), (1, "#0d1a36", 1)])))
    colours = ["#ff7a59", "#ffd43b", "#f1f3f5", "#74c0fc", "#c6f432", "#e599f7", "#ffa8a8"]
    rows = 5
    for r in range(rows):
        ry = top + 14 + r * 19
        out.append(S.rect(x, ry + 8, w, 3, "#000000", opacity=0.25))
        count = 58
        for c in range(count):
            k = r * 101 + c
            cx = x + (c + 0.5 + (r % 2) * 0.5) * w / count + (hash01(k, 1) - 0.5) * 10
            if not x + 6 <= cx <= x + w - 6:
                continue
            col = colours[int(hash01(k, 2) * len(colours))]
            out.append(S.circle(cx, ry + (hash01(k, 3) - 0.5) * 3, 4.4, col, opacity=0.35 + 0.3 * hash01(k, 4)))
    # The wall behind the baseline, with a light rim.
    out.append(S.rect(x, far - 22, w, 22, a.grad([(0, "#1d3461", 1), (1, "#14213d", 1)])))
    out.append(S.rect(x, far - 22, w, 3, LIME, opacity=0.8))
    return out


def ball(cx, cy, r, a):
    return [S.circle(cx + r * 0.12, cy + r * 0.22, r, "#000000", opacity=0.3),
            S.circle(cx, cy, r, a.radial([(0, "#f4ff8a", 1), (0.6, "#d4ee2c", 1), (1, "#9cbc12", 1)],
                                         cx=0.38, cy=0.35, r=0.7)),
            S.path(f"M {S.num(cx - r * 0.9)} {S.num(cy - r * 0.35)} C {S.num(cx - r * 0.3)} {S.num(cy - r * 0.1)} "
                   f"{S.num(cx - r * 0.3)} {S.num(cy + r * 0.55)} {S.num(cx - r * 0.55)} {S.num(cy + r * 0.78)}",
                   "none", stroke=WHITE, stroke_width=r * 0.16, stroke_linecap="round", opacity=0.9),
            S.path(f"M {S.num(cx + r * 0.55)} {S.num(cy - r * 0.8)} C {S.num(cx + r * 0.3)} {S.num(cy - r * 0.5)} "
                   f"{S.num(cx + r * 0.3)} {S.num(cy + r * 0.1)} {S.num(cx + r * 0.92)} {S.num(cy + r * 0.3)}",
                   "none", stroke=WHITE, stroke_width=r * 0.16, stroke_linecap="round", opacity=0.9),
            S.ellipse(cx - r * 0.35, cy - r * 0.42, r * 0.28, r * 0.18, WHITE, opacity=0.55)]


def lob(a):
    """A lob over the title: a dotted flight rising from the left and the ball dropping on the right."""
    out = []
    p0, p1, p2 = (-520.0, 40.0), (-40.0, -520.0), (430.0, -10.0)

    def at(t):
        u = 1 - t
        return (u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0], u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1])

    steps = 34
    for i in range(steps):
        t = i / steps
        if t > 0.9:
            break
        px, py = at(t)
        out.append(S.circle(px, py, 2.5 + 4.5 * t, WHITE, opacity=0.18 + 0.55 * t))
    bx, by = at(1.0)
    # A short streak behind the ball, then the ball.
    for k, t in enumerate((0.93, 0.955, 0.975)):
        px, py = at(t)
        out.append(S.circle(px, py, 16 + k * 5, LIME, opacity=0.12 + k * 0.08))
    out.extend(ball(bx, by, 34, a))
    return out


def title_word(a, word, cy, size):
    box_w, box_h = 980.0, size * 1.3
    x, y = -box_w / 2, cy - box_h / 2
    out = [T(None, x + 6, y + 14, box_w, box_h, word, size, fill="#000000", opacity=0.3)]
    # A navy rim made of offset copies; the face on top.
    for radius, step in ((7.0, 15), (3.5, 30)):
        for ang in range(0, 360, step):
            dx, dy = radius * math.cos(math.radians(ang)), radius * math.sin(math.radians(ang))
            out.append(T(None, x + dx, y + dy, box_w, box_h, word, size, fill=NAVY))
    out.append(T(None, x, y + 5, box_w, box_h, word, size, fill="#9bd014"))
    out.append(T(None, x, y, box_w, box_h, word, size, fill=WHITE))
    return out


def title_splash():
    a = Art()
    x, y, w, h = STAGE
    far = court_point(0, 39)[1]
    a.add(S.rect(x, y, w, far - y, a.grad([(0, "#0f4c9c", 1), (0.7, "#3f8fe0", 1), (1, "#8cc8f5", 1)])))
    a.add(*rays(0, -120, 16, WHITE, 0.07))
    for cx, cy, rx in ((-470, -300, 150), (-380, -270, 110), (520, -250, 170), (420, -292, 100)):
        a.add(S.ellipse(cx, cy, rx, rx * 0.32, WHITE, opacity=0.16))
    a.add(*stands(a))
    a.add(*court(a))
    # The lower edge darkens so the small print reads over the court.
    a.add(S.rect(x, 170, w, y + h - 170, a.grad([(0, INK, 0), (0.35, INK, 0.72), (1, INK, 0.92)])))
    a.add(*lob(a))
    a.add(*title_word(a, "LOBWICK", -112, 158))
    # A soft dark strip under the small print, fading out to both sides.
    a.add(S.rect(-560, SAFE_HALF_H - 90, 1120, 54,
                 a.grad([(0, INK, 0), (0.25, INK, 0.6), (0.75, INK, 0.6), (1, INK, 0)], x1=0, y1=0, x2=1, y2=0)))
    a.add(T("disclaimer", -520, SAFE_HALF_H - 78, 1040, 30, "All names and characters in this game are invented.",
            19, fill="#e8eef8", bold=False))
    return a.doc(STAGE)


# --- the rewind badge ------------------------------------------------------------------------------

def rewind_clip():
    """Laid over the stage centre while a replay starts; the code scales it and fades it out."""
    a = Art()
    w, h = 380.0, 262.0
    x, y = -w / 2, -h / 2
    a.add(S.rect(x + 4, y + 12, w, h, "#000000", rx=40, opacity=0.35))
    a.add(S.rect(x, y, w, h, a.grad([(0, "#2a4a86", 1), (0.55, "#182c57", 1), (1, "#0f1b33", 1)]), rx=40,
                 stroke=WHITE, stroke_opacity=0.2, stroke_width=2.5))
    a.add(S.rect(x + 50, y, w - 100, 8, LIME, rx=4, opacity=0.95))
    cx, cy, r = 0.0, y + 92, 58.0
    # A ring that turns back on itself around a lime disc with the double arrow.
    ring = 76.0
    start, end = math.radians(-50), math.radians(250)
    sx, sy = cx + ring * math.cos(start), cy + ring * math.sin(start)
    ex, ey = cx + ring * math.cos(end), cy + ring * math.sin(end)
    pale = "#e8eef8"
    a.add(S.path(f"M {S.num(sx)} {S.num(sy)} A {S.num(ring)} {S.num(ring)} 0 1 1 {S.num(ex)} {S.num(ey)}", "none",
                 stroke=pale, stroke_width=7.0, stroke_linecap="round"))
    # The ring's arrowhead at its start, pointing back against the clock.
    tx, ty = -math.sin(start), math.cos(start)
    nx, ny = math.cos(start), math.sin(start)
    tip = (sx - tx * 30, sy - ty * 30)
    a.add(S.polygon([tip, (sx + nx * 14 + tx * 3, sy + ny * 14 + ty * 3), (sx - nx * 14 + tx * 3, sy - ny * 14 + ty * 3)],
                    pale, stroke=pale, stroke_width=3.0, stroke_linejoin="round"))
    a.add(S.circle(cx + 1, cy + 5, r, "#000000", opacity=0.3))
    # Drawn live every frame of the fade: a linear shade costs far less than a radial one.
    a.add(S.circle(cx, cy, r, a.grad([(0, "#e4ff7a", 1), (1, "#a8d61a", 1)]), stroke=WHITE, stroke_width=3.0))
    for dx in (-26.0, 4.0):
        a.add(S.polygon([(cx + dx - 4, cy), (cx + dx + 24, cy - 22), (cx + dx + 24, cy + 22)], INK,
                        stroke=INK, stroke_width=4.0, stroke_linejoin="round"))
    a.add(T("title", x + 20, y + 186, w - 40, 54, "REWIND", 40, fill=WHITE))
    body = "".join(a.body)
    defs = "<defs>" + "".join(a.defs) + "</defs>"
    # A timeline of one frame: the code holds the clip as a timeline.
    bx, by, bw, bh = x - 6, y - 6, w + 16, h + 24
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{S.num(bx)} {S.num(by)} {S.num(bw)} {S.num(bh)}" '
            f'width="{S.num(bw)}" height="{S.num(bh)}" data-timeline="true">{defs}'
            f'<g data-frame="1">{body}</g></svg>\n')


# --- the fade's cover ------------------------------------------------------------------------------

def transition_overlay():
    x, y, w, h = STAGE
    return S.document(STAGE, [S.rect(x, y, w, h, "#000000")])


def write_all(out_dir):
    files = {
        "VantleSplash": maker_splash(),
        "TennisSplash": title_splash(),
        "rewind": rewind_clip(),
        "TransitionOverlay": transition_overlay(),
    }
    for name, content in files.items():
        S.write(out_dir, name, content)
    return list(files)
