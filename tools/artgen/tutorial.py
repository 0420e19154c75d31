"""The swipe tutorial's art: the four instruction cards, the closing card and the two swipe hints
(a hand that touches, drags and lifts, drawn along its path on every frame)."""

import math

import svgkit as S
from hud import INK, LIME, NAVY, NAVY2, WHITE, Art, T, panel

SOFT = "#dbe4ff"
GOLD = ("#ffe066", "#f59f00")

# Instruction cards lie across the top of the view, over the far court, so the user's player and
# the ball stay in sight; the registration point is the centre of the screen.
CARD_X, CARD_Y, CARD_W, CARD_H = -350.0, -298.0, 700.0, 138.0


def icon_tap(cx, cy):
    return [S.circle(cx, cy, 10, INK),
            S.circle(cx, cy, 20, "none", stroke=INK, stroke_width=4.0, opacity=0.75),
            S.circle(cx, cy, 30, "none", stroke=INK, stroke_width=3.0, opacity=0.4)]


def icon_arrow(cx, cy, angle):
    """A bold arrow pointing along `angle` (degrees, 0 is right, 90 is down)."""
    shaft = [(-22, -6), (4, -6), (4, -16), (24, 0), (4, 16), (4, 6), (-22, 6)]
    a = math.radians(angle)
    c, s = math.cos(a), math.sin(a)
    return [S.polygon([(cx + x * c - y * s, cy + x * s + y * c) for x, y in shaft], INK, stroke=INK,
                      stroke_width=3.0, stroke_linejoin="round")]


def instruction_card(step, icon, message, instruction):
    a = Art()
    x, y, w, h = CARD_X, CARD_Y, CARD_W, CARD_H
    a.add(*panel(a, x, y, w, h, 30, top="#27478a", bottom=NAVY))
    a.add(S.rect(x + 26, y + h - 10, w - 52, 5, LIME, rx=2.5, opacity=0.9))
    # The gesture in a lime badge on the left.
    cx, cy = x + 72, y + h / 2 - 2
    a.add(S.circle(cx + 1, cy + 4, 46, "#000000", opacity=0.25))
    a.add(S.circle(cx, cy, 46, a.radial([(0, "#e4ff7a", 1), (1, "#a8d61a", 1)], cx=0.4, cy=0.35, r=0.7),
                   stroke=WHITE, stroke_width=3.0))
    a.add(*icon(cx, cy))
    tx = x + 142
    a.add(T("message", tx, y + 20, w - 170 - 70, 52, message, 36, align="left"))
    a.add(T("instruction", tx, y + 76, w - 170, 38, instruction, 22, fill=SOFT, align="left", bold=False))
    # Where the user is in the tutorial: one dot per instruction.
    for i in range(4):
        dx = x + w - 92 + i * 20
        done = i < step
        a.add(S.circle(dx, y + 40, 6, LIME if done else "#ffffff", opacity=1 if done else 0.25))
    return a.doc((x - 10, y - 10, w + 24, h + 26))


def star(cx, cy, outer, inner):
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        ang = -math.pi / 2 + i * math.pi / 5
        points.append((cx + r * math.cos(ang), cy + r * math.sin(ang)))
    return points


def closing_card():
    a = Art()
    a.add(S.rect(-693, -384, 1386, 768, "#000000", opacity=0.35))
    w, h = 640.0, 300.0
    x, y = -w / 2, -h / 2 + 20
    # The card of the match's panels, its gloss kept above the title.
    a.add(S.rect(x + 2, y + 6, w, h, "#000000", rx=34, opacity=0.28))
    a.add(S.rect(x, y, w, h, a.grad([(0, "#27478a", 1), (1, "#0f1b33", 1)]), rx=34, stroke=WHITE,
                 stroke_opacity=0.14, stroke_width=2.0))
    a.add(S.rect(x + 3, y + 3, w - 6, 62, "#ffffff", rx=31, opacity=0.06))
    # A gold medal over the top edge.
    a.add(S.circle(2, y + 6, 58, "#000000", opacity=0.25))
    a.add(S.circle(0, y, 58, a.radial([(0, GOLD[0], 1), (1, GOLD[1], 1)], cx=0.4, cy=0.35, r=0.7), stroke=WHITE,
                   stroke_width=4.0))
    a.add(S.polygon(star(0, y + 2, 32, 14), WHITE, stroke=WHITE, stroke_width=2.0, stroke_linejoin="round"))
    a.add(T("message", x + 30, y + 70, w - 60, 60, "WELL PLAYED!", 46))
    a.add(T("messageb", x + 40, y + 138, w - 80, 64, "You're ready for your first match", 26, fill=SOFT,
            bold=False, data_multiline="true"))
    bw, bh = 360.0, 66.0
    by = y + h - bh - 30
    a.add(S.rect(-bw / 2 + 2, by + 5, bw, bh, "#000000", rx=bh / 2, opacity=0.3))
    a.add(S.rect(-bw / 2, by, bw, bh, a.grad([(0, "#d8ff4a", 1), (1, "#9bd014", 1)]), rx=bh / 2))
    a.add(T("instruction", -bw / 2 + 16, by + 16, bw - 32, 36, "Tap to continue", 26, fill=INK))
    return a.doc((-693, -384, 1386, 768))


# --- the swipe hints ---------------------------------------------------------------------------------

def hand(x, y, pressed):
    """A pointing hand whose fingertip is at (x, y); pressed, it leans onto the screen."""
    k = 0.94 if pressed else 1.0
    out = []

    def p(px, py):
        return x + px * k, y + py * k

    def rr(px, py, w, h, r, fill, **kw):
        x0, y0 = p(px, py)
        return S.rect(x0, y0, w * k, h * k, fill, rx=r * k, **kw)

    line = dict(stroke=INK, stroke_width=3.0, stroke_linejoin="round")
    out.append(S.ellipse(x + 18, y + 70, 34, 44, "#000000", opacity=0.18))
    out.append(rr(-4, 86, 50, 26, 6, "#2d5fae", **line))
    out.append(rr(-12, 36, 54, 58, 20, WHITE, **line))
    for px, py, h in ((8, 34, 26), (20, 38, 26), (31, 44, 24)):
        out.append(rr(px, py, 13, h, 6.5, WHITE, **line))
    tx, ty = p(-14, 62)
    out.append(S.ellipse(tx, ty, 9 * k, 17 * k, WHITE, transform=f"rotate(-30 {S.num(tx)} {S.num(ty)})", **line))
    out.append(rr(-9, 0, 18, 52, 9, WHITE, **line))
    out.append(rr(-5, 4, 10, 8, 4, "#e9ecf5"))
    return out


def swipe_clip(start, end):
    """Touch at `start`, drag to `end`, lift, wait; 30 frames a second, looping."""
    a = Art()
    sx, sy = start
    ex, ey = end
    dx, dy = ex - sx, ey - sy
    length = math.hypot(dx, dy)
    ux, uy = dx / length, dy / length
    press, drag, lift, rest = 6, 16, 8, 10

    def guide():
        # The path in faint dots with a chevron at its end, so a still picture shows the way too.
        out = []
        n = 9
        for i in range(n):
            t = i / (n - 1)
            out.append(S.circle(sx + dx * t, sy + dy * t, 4, WHITE, opacity=0.45))
        hx, hy = ex + ux * 26, ey + uy * 26
        px, py = -uy, ux
        out.append(S.polygon([(hx, hy), (hx - ux * 30 + px * 22, hy - uy * 30 + py * 22),
                              (hx - ux * 30 - px * 22, hy - uy * 30 - py * 22)], LIME, stroke=INK,
                             stroke_width=3.0, stroke_linejoin="round", opacity=0.9))
        return out

    def trail(t):
        if t <= 0:
            return []
        cx, cy = sx + dx * t, sy + dy * t
        return [S.line(sx, sy, cx, cy, LIME, 22, stroke_linecap="round", opacity=0.35),
                S.line(sx, sy, cx, cy, LIME, 10, stroke_linecap="round", opacity=0.9)]

    def ring(x, y, r, opacity):
        return S.circle(x, y, r, "none", stroke=WHITE, stroke_width=4.0, opacity=opacity)

    frames = []
    for i in range(press):
        t = (i + 1) / press
        frames.append(guide() + [ring(sx, sy, 12 + 18 * t, 0.9 * (1 - t) + 0.1)] + hand(sx, sy, i >= press // 2))
    for i in range(drag):
        t = (i + 1) / drag
        t = t * t * (3 - 2 * t)
        frames.append(guide() + trail(t) + hand(sx + dx * t, sy + dy * t, True))
    for i in range(lift):
        t = (i + 1) / lift
        fade = 1 - t
        body = trail(1) + hand(ex + ux * 6 * t, ey + uy * 6 * t - 10 * t, False)
        frames.append(guide() + [S.group(body, opacity=max(fade, 0.05))])
    for _ in range(rest):
        frames.append(guide())
    body = "".join(f'<g data-frame="{n + 1}">' + "".join(parts) + "</g>" for n, parts in enumerate(frames))
    # The viewBox holds the registration point, the centre of the screen.
    x0, x1 = min(0.0, min(sx, ex) - 80), max(sx, ex) + 120
    y0, y1 = min(0.0, min(sy, ey) - 80), max(sy, ey) + 160
    return S.document((x0, y0, x1 - x0, y1 - y0), [body], a.defs, root_attrs=' data-timeline="true" data-fps="30"')


def write_all(out_dir):
    files = {
        "Tutorial1": instruction_card(1, icon_tap, "YOUR SERVE!", "Tap the screen to toss the ball"),
        "Tutorial2": instruction_card(2, lambda x, y: icon_arrow(x, y, 180), "HIT THE SERVE!",
                                      "Swipe left to serve across the court"),
        "Tutorial3": instruction_card(3, lambda x, y: icon_arrow(x, y, 0), "HERE IT COMES!",
                                      "Swipe right to send it back"),
        "Tutorial4": instruction_card(4, lambda x, y: icon_arrow(x, y, 90), "DROP SHOT!",
                                      "Swipe down for a soft drop shot"),
        "Tutorial5": closing_card(),
        # Beside the user's player: on his right, swiping left (mirrored for the rally shot), and
        # swiping down.
        "TutorialSwipe": swipe_clip((330.0, 130.0), (140.0, 130.0)),
        "TutorialSwipeDown": swipe_clip((200.0, 20.0), (200.0, 190.0)),
    }
    for name, content in files.items():
        S.write(out_dir, name, content)
    return list(files)
