"""The match's heads-up art: ball and shadows, pause button, scoreboard and drawers, timing meter,
umpire panels, scorecard buttons and cards, forfeit dialogs, the standard button and the cursor."""

import svgkit as S

NAVY = "#14213d"
NAVY2 = "#1d3461"
INK = "#0b1526"
LIME = "#c6f432"
WHITE = "#ffffff"
MUTED = "#9fb3d1"
FONT = "Lato"


class Art:
    def __init__(self):
        self.defs = []
        self.body = []
        self.n = 0

    def grad(self, stops, **kw):
        self.n += 1
        gid = f"g{self.n}"
        self.defs.append(S.linear_gradient(gid, stops, **kw))
        return f"url(#{gid})"

    def radial(self, stops, **kw):
        self.n += 1
        gid = f"r{self.n}"
        self.defs.append(S.radial_gradient(gid, stops, **kw))
        return f"url(#{gid})"

    def add(self, *items):
        self.body.extend(items)
        return self

    def doc(self, view_box):
        return S.document(view_box, self.body, self.defs)


def T(name, x, y, w, h, value, size, fill=WHITE, align="center", bold=True, **kw):
    return S.text(name, x, y, w, h, value, size, fill, align=align, weight="bold" if bold else "normal",
                  family=FONT, **kw)


def panel(a, x, y, w, h, r, top=NAVY2, bottom=NAVY, shadow=True, stroke="#ffffff", stroke_opacity=0.14):
    """A rounded card with a soft drop shadow and a light rim."""
    out = []
    if shadow:
        out.append(S.rect(x + 2, y + 6, w, h, "#000000", rx=r, opacity=0.28))
    out.append(S.rect(x, y, w, h, a.grad([(0, top, 1), (1, bottom, 1)]), rx=r,
                      stroke=stroke, stroke_opacity=stroke_opacity, stroke_width=2.0))
    out.append(S.rect(x + 3, y + 3, w - 6, h * 0.42, "#ffffff", rx=max(r - 3, 1), opacity=0.06))
    return out


# --- ball and shadows ------------------------------------------------------------------------------

def ball():
    a = Art()
    r = 9.0
    a.add(S.circle(0, 0, r, a.radial([(0, "#f4ff8a", 1), (0.6, "#d4ee2c", 1), (1, "#9cbc12", 1)], cx=0.38, cy=0.35, r=0.7)))
    a.add(S.path(f"M {-r * 0.9} {-r * 0.35} C {-r * 0.3} {-r * 0.1} {-r * 0.3} {r * 0.55} {-r * 0.55} {r * 0.78}",
                 "none", stroke="#ffffff", stroke_width=1.6, stroke_linecap="round", opacity=0.9))
    a.add(S.path(f"M {r * 0.55} {-r * 0.8} C {r * 0.3} {-r * 0.5} {r * 0.3} {r * 0.1} {r * 0.92} {r * 0.3}",
                 "none", stroke="#ffffff", stroke_width=1.6, stroke_linecap="round", opacity=0.9))
    a.add(S.ellipse(-r * 0.35, -r * 0.42, r * 0.28, r * 0.18, "#ffffff", opacity=0.55))
    return a.doc((-10, -10, 20, 20))


def ball_shadow():
    a = Art()
    a.add(S.ellipse(0, 0, 9, 4, a.radial([(0, "#000000", 0.5), (1, "#000000", 0.05)])))
    return a.doc((-10, -5, 20, 10))


def player_shadow():
    a = Art()
    a.add(S.ellipse(0, 0, 24, 7.5, a.radial([(0, "#000000", 0.45), (0.7, "#000000", 0.25), (1, "#000000", 0)])))
    return a.doc((-25, -8, 50, 16))


# --- pause button -----------------------------------------------------------------------------------

def pause_button(down):
    a = Art()
    x, y, s = -100.0, 16.0, 84.0
    if down:
        x, y, s = x + 3, y + 3, s - 6
    a.add(*panel(a, x, y, s, s, 22, top="#2a4a80" if not down else "#1b3158", bottom=NAVY if not down else INK,
                 shadow=not down))
    bw, bh = s * 0.14, s * 0.42
    cx, cy = x + s / 2, y + s / 2
    for dx in (-bw * 1.1, bw * 0.1):
        a.add(S.rect(cx + dx, cy - bh / 2, bw, bh, WHITE if not down else LIME, rx=bw / 2.5))
    return a.doc((-110, 0, 110, 110))


def pause_flash():
    a = Art()
    x, y, s = -100.0, 16.0, 84.0
    a.add(S.rect(x - 8, y - 8, s + 16, s + 16, a.radial([(0, LIME, 0.0), (0.7, LIME, 0.35), (1, LIME, 0)]), rx=30))
    a.add(S.rect(x, y, s, s, "none", rx=22, stroke=LIME, stroke_width=4.0, stroke_opacity=0.9))
    return a.doc((-110, 0, 110, 110))


# --- scoreboard -------------------------------------------------------------------------------------

# Kept compact: the far player's receiving stand shows just right of the board on a 16:9 phone.
K = 0.75
BOARD_X, BOARD_Y, BOARD_W, BOARD_H = 16.0, 16.0, 372.0 * K, 92.0 * K


def scoreboard():
    a = Art()
    x, y, w, h = BOARD_X, BOARD_Y, BOARD_W, BOARD_H
    a.add(*panel(a, x, y, w, h, 16 * K))
    row = h / 2
    a.add(S.line(x + 12 * K, y + row, x + w - 12 * K, y + row, "#ffffff", 1.5, stroke_opacity=0.12))
    # Column of the points on the right, in the ball's colour.
    pw = 66 * K
    px = x + w - pw - 8 * K
    a.add(S.rect(px, y + 6 * K, pw, h - 12 * K, a.grad([(0, "#d8ff4a", 1), (1, "#a8d61a", 1)]), rx=11 * K))
    pad = 8 * K
    for i, n in enumerate(("1", "2")):
        ry = y + i * row
        a.add(S.circle(x + 20 * K, ry + row / 2, 6.5 * K, LIME, data_name=f"server{n}", stroke="#ffffff",
                       stroke_width=1.5))
        a.add(T(f"name{n}", x + 34 * K, ry + pad, 190 * K, row - 2 * pad, "PLAYER" if n == "1" else "OPPONENT",
                22 * K, align="left"))
        a.add(T(f"sets{n}", x + 226 * K, ry + pad, 34 * K, row - 2 * pad, "0", 22 * K, fill=MUTED))
        a.add(T(f"games{n}", x + 262 * K, ry + pad, 34 * K, row - 2 * pad, "0", 22 * K))
        a.add(T(f"points{n}", px, ry + pad, pw, row - 2 * pad, "0", 24 * K, fill=INK))
    return a.doc((0, 0, 400 * K, 120 * K))


DRAWERS = {
    "ScoreboardBreak": ("#ff6b35", "#d9480f", "BREAK POINT"),
    "ScoreboardSet": ("#4dabf7", "#1c7ed6", "SET POINT"),
    "ScoreboardMatch": ("#ffd43b", "#f08c00", "MATCH POINT"),
    "ScoreboardChamp": ("#ffe066", "#e67700", "CHAMPIONSHIP POINT"),
    "ScoreboardSpeed": ("#38d9a9", "#0ca678", "120 mph"),
    "ScoreboardTieBreak": ("#b197fc", "#7048e8", "TIE-BREAK"),
}


def drawer(name):
    top, bottom, default = DRAWERS[name]
    a = Art()
    # The drawer slides 27 units up behind the board, so it shows about 27 units below it.
    x, y, w, h = BOARD_X + 14 * K, BOARD_Y + BOARD_H - 6 * K, 250.0 * K, 38.0 * K
    a.add(S.rect(x + 1, y + 4 * K, w, h, "#000000", rx=12 * K, opacity=0.25))
    a.add(S.rect(x, y, w, h, a.grad([(0, top, 1), (1, bottom, 1)]), rx=12 * K))
    dark = name in ("ScoreboardMatch", "ScoreboardChamp")
    fill = INK if dark else WHITE
    # At rest the text sits below the board's shadow, so no band of it is dimmed; raised, it is
    # wholly behind the opaque board.
    ty, th = y + 16 * K, h - 16 * K
    if name == "ScoreboardChamp":
        cx, cy = x + 20 * K, ty + th / 2
        star = []
        import math
        for i in range(10):
            rr = (9 if i % 2 == 0 else 4) * K
            ang = -math.pi / 2 + i * math.pi / 5
            star.append((cx + rr * math.cos(ang), cy + rr * math.sin(ang)))
        a.add(S.polygon(star, INK))
        a.add(T("message", x + 34 * K, ty, w - 42 * K, th, default, 16 * K, fill=fill))
    elif name == "ScoreboardSpeed":
        a.add(S.path(f"M {x + 14 * K} {y + 30 * K} A {12 * K} {12 * K} 0 0 1 {x + 38 * K} {y + 30 * K}", "none",
                     stroke=WHITE, stroke_width=3.0 * K, stroke_linecap="round"))
        a.add(S.line(x + 26 * K, y + 30 * K, x + 33 * K, y + 20 * K, WHITE, 3 * K, stroke_linecap="round"))
        a.add(T("message", x + 44 * K, ty, w - 54 * K, th, default, 17 * K, fill=fill))
    else:
        a.add(T("message", x + 8 * K, ty, w - 16 * K, th, default, 17 * K, fill=fill))
    return a.doc((0, 0, 400 * K, 150 * K))


# --- timing meter -------------------------------------------------------------------------------------

def pracometer():
    a = Art()
    x, w, top, bottom = 22.0, 22.0, -120.0, 120.0
    a.add(*panel(a, x - 14, top - 46, w + 28, bottom - top + 92, 16, shadow=True))
    a.add(S.rect(x, top, w, bottom - top, a.grad([(0, "#ff4d4d", 1), (0.3, "#ffd43b", 1), (0.5, "#51cf66", 1),
                                                  (0.7, "#ffd43b", 1), (1, "#ff4d4d", 1)]), rx=w / 2))
    a.add(S.rect(x, -10, w, 20, "#ffffff", rx=4, opacity=0.35))
    for t in range(-100, 101, 25):
        a.add(S.line(x + w + 2, t, x + w + (8 if t % 50 == 0 else 5), t, "#ffffff", 1.5, stroke_opacity=0.6))
    a.add(T("early", x - 12, top - 40, w + 24, 28, "EARLY", 13, fill=MUTED))
    a.add(T("late", x - 12, bottom + 12, w + 24, 28, "LATE", 13, fill=MUTED))
    needle = [S.polygon([(-16, -9), (4, 0), (-16, 9)], WHITE, stroke=INK, stroke_width=2.0, stroke_linejoin="round"),
              S.rect(-2, -2.5, w + 8, 5, WHITE, rx=2.5, opacity=0.9)]
    a.add(S.group(needle, "needle", transform=f"translate({S.num(x - 4)},0)"))
    return a.doc((0, -180, 80, 360))


# --- umpire's panels ----------------------------------------------------------------------------------

def text_overlay(width):
    a = Art()
    h = 104.0
    x, y = -width / 2, -h / 2
    a.add(*panel(a, x, y, width, h, 26, top="#24407a", bottom="#101c36"))
    a.add(S.rect(x + 22, y + h - 9, width - 44, 4, LIME, rx=2, opacity=0.9))
    a.add(T("message", x + 24, y + 18, width - 48, h - 36, "15-0", 52))
    return a.doc((x - 10, y - 10, width + 20, h + 24))


# --- scorecard buttons (origin at the top-right corner of the safe area) ------------------------------

def icon_speaker(cx, cy, on, colour):
    out = [S.polygon([(cx - 16, cy - 7), (cx - 8, cy - 7), (cx + 2, cy - 16), (cx + 2, cy + 16), (cx - 8, cy + 7),
                      (cx - 16, cy + 7)], colour, stroke=colour, stroke_width=2.0, stroke_linejoin="round")]
    if on:
        for r in (9, 16):
            out.append(S.path(f"M {cx + 6} {cy - r * 0.7} A {r} {r} 0 0 1 {cx + 6} {cy + r * 0.7}", "none",
                              stroke=colour, stroke_width=3.2, stroke_linecap="round"))
    else:
        out.append(S.line(cx + 8, cy - 8, cx + 20, cy + 8, "#ff6b6b", 4, stroke_linecap="round"))
        out.append(S.line(cx + 20, cy - 8, cx + 8, cy + 8, "#ff6b6b", 4, stroke_linecap="round"))
    return out


def icon_mouse(cx, cy, colour):
    return [S.rect(cx - 11, cy - 17, 22, 34, "none", rx=11, stroke=colour, stroke_width=3.0),
            S.line(cx, cy - 15, cx, cy - 5, colour, 3, stroke_linecap="round")]


def icon_trackpad(cx, cy, colour):
    return [S.rect(cx - 20, cy - 14, 40, 28, "none", rx=5, stroke=colour, stroke_width=3.0),
            S.line(cx - 20, cy + 6, cx + 20, cy + 6, colour, 2, stroke_opacity=0.7),
            S.line(cx, cy + 6, cx, cy + 14, colour, 2, stroke_opacity=0.7)]


def icon_flag(cx, cy, colour):
    return [S.line(cx - 10, cy - 16, cx - 10, cy + 16, colour, 3.2, stroke_linecap="round"),
            S.path(f"M {cx - 9} {cy - 15} C {cx - 2} {cy - 19} {cx + 4} {cy - 11} {cx + 13} {cy - 14} "
                   f"L {cx + 13} {cy + 1} C {cx + 4} {cy + 4} {cx - 2} {cy - 4} {cx - 9} {cy} Z", colour)]


# Row 0 is the pause button's place: it stays visible and pulsing under the pause card, and a tap on it
# closes the card, so the card's square buttons start below it.
def square_button(down, row, icon, label):
    a = Art()
    s = 96.0
    x, y = -112.0, 16.0 + row * (s + 14)
    if down:
        x, y, s = x + 3, y + 3, s - 6
    a.add(*panel(a, x, y, s, s, 22, top="#2a4a80" if not down else "#1b3158", bottom=NAVY if not down else INK,
                 shadow=not down))
    colour = LIME if down else WHITE
    a.add(*icon(x + s / 2, y + s * 0.4, colour))
    a.add(T("label", x + 4, y + s - 30, s - 8, 22, label, 13, fill=MUTED if not down else LIME))
    return a.doc((-124, 0, 124, 360))


def forfeit_button(down):
    a = Art()
    w, h = 200.0, 96.0
    x, y = -332.0, 16.0
    if down:
        x, y, w, h = x + 3, y + 3, w - 6, h - 6
    a.add(*panel(a, x, y, w, h, 22, top="#e8590c" if not down else "#c2410c", bottom="#c92a2a" if not down else "#8f1d1d",
                 shadow=not down))
    a.add(*icon_flag(x + 38, y + h / 2, WHITE))
    a.add(T("label", x + 58, y + h / 2 - 14, w - 66, 28, "FORFEIT", 20))
    return a.doc((-340, 0, 340, 120))


# --- statistics cards -----------------------------------------------------------------------------

LOGOS = [("club", "#2f9e44", "CLUB"), ("worldDom", "#1971c2", "WORLD TOUR"), ("daily", "#f08c00", "DAILY"),
         ("quick", "#c2255c", "FRIENDS"), ("slams", "#7048e8", "GRAND SLAM")]
ROWS = [("first", "p1first", "p2first", "1st SERVE %", "64 %"), ("ace", "p1ace", "p2ace", "ACES", "3"),
        ("fastest", "p1fastest", "p2fastest", "FASTEST SERVE", "118 mph"),
        ("winner", "p1winner", "p2winner", "WINNERS", "12"), ("won", "p1won", "p2won", "TOTAL POINTS WON", "48"),
        ("breaks", "p1break", "p2break", "BREAK POINTS WON", "2/5")]


def logo_clip(cx, cy):
    frames = []
    for i, (label, colour, word) in enumerate(LOGOS):
        parts = [S.circle(cx - 78, cy, 22, colour, stroke=WHITE, stroke_width=3.0),
                 S.circle(cx - 78, cy, 9, LIME),
                 S.path(f"M {cx - 95} {cy - 9} C {cx - 85} {cy - 3} {cx - 85} {cy + 3} {cx - 95} {cy + 9}", "none",
                        stroke=WHITE, stroke_width=2.0, opacity=0.8),
                 S.text("", cx - 50, cy - 15, 180, 30, word, 24, WHITE, align="left", family=FONT)]
        frames.append(f'<g data-frame="{i + 1}" data-label="{label}">' + "".join(parts) + "</g>")
    return f'<g data-name="logo" data-timeline="true">' + "".join(frames) + "</g>"


def scorecard(sets):
    a = Art()
    # Kept clear of the pause card's buttons in the top-right corner of the smallest layout.
    w = {1: 640.0, 3: 680.0, 5: 720.0}[sets]
    h = 414.0
    x, y = -w / 2, -190.0
    a.add(S.rect(x + 4, y + 10, w, h, "#000000", rx=30, opacity=0.35))
    a.add(S.rect(x, y, w, h, a.grad([(0, "#223a6b", 1), (1, "#0f1b33", 1)]), rx=30, stroke=WHITE,
                 stroke_opacity=0.15, stroke_width=2.0))
    # Header with the mode's logo.
    a.add(S.rect(x, y, w, 64, a.grad([(0, "#2d5fae", 1), (1, "#1d3f7a", 1)]), rx=30))
    a.add(S.rect(x, y + 34, w, 30, "#1d3f7a"))
    a.add(logo_clip(0, y + 33))
    # Score grid: names and the games of each set.
    gy = y + 80
    col_w = 52.0
    grid_right = x + w - 28
    first_col = grid_right - col_w * sets
    a.add(S.rect(x + 24, gy, w - 48, 92, "#000000", rx=14, opacity=0.22))
    for k in range(sets):
        cx = first_col + col_w * k
        a.add(T("", cx, gy - 2, col_w, 18, f"SET {k + 1}" if sets > 1 else "SET", 11, fill=MUTED))
        if k % 2 == 0:
            a.add(S.rect(cx + 4, gy + 14, col_w - 8, 74, "#ffffff", rx=8, opacity=0.05))
    for p in (1, 2):
        ry = gy + 16 + (p - 1) * 36
        a.add(S.circle(x + 44, ry + 16, 7, LIME if p == 1 else "#ff8787"))
        a.add(T(f"p{p}name1", x + 60, ry + 3, first_col - x - 70, 28, "PLAYER" if p == 1 else "OPPONENT", 22,
                align="left"))
        for k in range(sets):
            a.add(T(f"p{p}set{k + 1}", first_col + col_w * k, ry + 3, col_w, 28, "6" if p == 1 else "4", 24,
                    fill=WHITE if p == 1 else "#dbe4ff"))
    # Statistics: player 1 on the left, player 2 on the right, labels in the middle.
    sy = gy + 100
    a.add(T("p1name2", x + 24, sy, 170, 24, "PLAYER", 15, fill=LIME))
    a.add(T("p2name2", x + w - 194, sy, 170, 24, "OPPONENT", 15, fill="#ff8787"))
    for i, (label, f1, f2, text, value) in enumerate(ROWS):
        ry = sy + 28 + i * 32
        if i % 2 == 0:
            a.add(S.rect(x + 24, ry - 2, w - 48, 31, "#ffffff", rx=9, opacity=0.05))
        a.add(T(f1, x + 24, ry + 2, 170, 24, value, 18))
        a.add(T(label, x + 200, ry + 3, w - 400, 22, text, 14, fill=MUTED))
        a.add(T(f2, x + w - 194, ry + 2, 170, 24, value, 18))
    # Buttons made from the card's own children. The card is drawn over them, so they hang below it.
    by = y + h + 14
    cont = [S.rect(0, 0, 250, 48, a.grad([(0, "#d8ff4a", 1), (1, "#9bd014", 1)]), rx=24),
            T("tap", 10, 11, 230, 26, "TAP TO CONTINUE", 18, fill=INK)]
    a.add(S.group(cont, "continueBtn", transform=f"translate({S.num(x + w - 280)},{S.num(by)})"))
    rep = [S.rect(0, 0, 250, 48, a.grad([(0, "#ffa94d", 1), (1, "#f76707", 1)]), rx=24),
           S.polygon([(20, 14), (36, 24), (20, 34)], WHITE),
           T("tap", 40, 11, 200, 26, "REPLAY GAME", 18)]
    a.add(S.group(rep, "replayBtn", transform=f"translate({S.num(x + 30)},{S.num(by)})"))
    # The code fits the labels inside `disc`.
    badge = [S.group([S.circle(0, 0, 44, a.radial([(0, "#ffe066", 1), (1, "#f59f00", 1)]), stroke=WHITE,
                               stroke_width=3.0)], "disc"),
             T("label1", -40, -12, 80, 24, "NEW BEST!", 14, fill="#7a4a00", transform="translate(1,2)"),
             T("label2", -40, -12, 80, 24, "NEW BEST!", 14, fill=WHITE)]
    a.add(S.group(badge, "personalBest", transform=f"translate({S.num(x + w - 64)},{S.num(y + 30)}) rotate(12)"))
    return a.doc((x - 30, y - 50, w + 80, h + 140))


# --- forfeit dialogs and the standard button ------------------------------------------------------

def forfeit_dialog(chicken):
    a = Art()
    w, h = 560.0, 320.0
    x, y = -w / 2, -h / 2
    a.add(S.rect(-693, -384, 1386, 768, "#000000", opacity=0.45))
    a.add(*panel(a, x, y, w, h, 30, top="#24407a", bottom="#0f1b33"))
    if chicken:
        a.add(S.ellipse(0, y + 4, 46, 40, "#ffd43b", stroke=WHITE, stroke_width=3.0))
        a.add(S.polygon([(-8, y + 2), (8, y + 2), (0, y + 16)], "#f76707"))
        a.add(S.circle(-14, y - 8, 5, INK))
        a.add(S.circle(14, y - 8, 5, INK))
    else:
        warn = [S.polygon([(0, -34), (38, 30), (-38, 30)], "#ffd43b", stroke=WHITE, stroke_width=3.0,
                          stroke_linejoin="round"),
                S.rect(-4, -12, 8, 26, INK, rx=4), S.circle(0, 21, 4.5, INK)]
        a.add(S.group(warn, "warning", transform=f"translate(0,{S.num(y + 6)})"))
    a.add(T("message", x + 40, y + 66, w - 80, 130, "Are you sure you want to forfeit this match?", 26,
            data_multiline="true"))
    for name, bx in (("yesBtn", -130.0), ("noBtn", 130.0)):
        a.add(S.group([S.rect(-110, -32, 220, 64, "#ffffff", rx=32, opacity=0)], name,
                      transform=f"translate({S.num(bx)},{S.num(y + h - 66)})"))
    return a.doc((-693, -384, 1386, 768))


def cursor():
    a = Art()
    a.add(S.line(6, 28, 15, 17, "#2d3436", 4.5, stroke_linecap="round"))
    a.add(S.line(6, 28, 11, 22, "#f1f3f5", 4.5, stroke_linecap="round"))
    a.add(S.ellipse(21, 11, 8.5, 8.5, "none", stroke="#e03131", stroke_width=3.0, transform="rotate(45 21 11)"))
    for i in range(-2, 3):
        a.add(S.line(21 + i * 3 - 5, 11 - i * 3 - 5, 21 + i * 3 + 5, 11 - i * 3 + 5, "#ffffff", 1.0,
                     stroke_opacity=0.85))
    a.add(S.circle(24, 8, 2.6, LIME, stroke="#2d3436", stroke_width=1.0))
    return a.doc((0, 0, 32, 32))


def write_all(out_dir):
    files = {
        "BallSprite": ball(), "BallShadowSprite": ball_shadow(), "PlayerShadow": player_shadow(),
        "PauseButton": pause_button(False), "PauseButtonDown": pause_button(True), "PauseButtonFlash": pause_flash(),
        "ScoreboardHud": scoreboard(), "PracometerDisplay": pracometer(),
        "TextOverlay": text_overlay(420.0), "TextOverlayWide": text_overlay(760.0),
        "ScorecardForfeit": forfeit_button(False), "ScorecardForfeitDown": forfeit_button(True),
        "ScorecardSoundOn": square_button(False, 1, lambda x, y, c: icon_speaker(x, y, True, c), "SOUND"),
        "ScorecardSoundOnDown": square_button(True, 1, lambda x, y, c: icon_speaker(x, y, True, c), "SOUND"),
        "ScorecardSoundOff": square_button(False, 1, lambda x, y, c: icon_speaker(x, y, False, c), "SOUND"),
        "ScorecardSoundOffDown": square_button(True, 1, lambda x, y, c: icon_speaker(x, y, False, c), "SOUND"),
        "ScorecardMouse": square_button(False, 2, icon_mouse, "CONTROL"),
        "ScorecardMouseDown": square_button(True, 2, icon_mouse, "CONTROL"),
        "ScorecardTrackpad": square_button(False, 2, icon_trackpad, "CONTROL"),
        "ScorecardTrackpadDown": square_button(True, 2, icon_trackpad, "CONTROL"),
        "ScorecardHud1": scorecard(1), "ScorecardHud3": scorecard(3), "ScorecardHud5": scorecard(5),
        "ScorecardForfeitConfirm": forfeit_dialog(False), "ScorecardChickenForfeit": forfeit_dialog(True),
        "CursorRight": cursor(),
    }
    for name in DRAWERS:
        files[name] = drawer(name)
    for name, content in files.items():
        S.write(out_dir, name, content)
    return list(files)
