"""The world-domination ladder's art: its title band, the star counter, the level banner, the open
and the won match halves (built on the ladders' shared half) and the grey star of a missing star.

The halves and the banner share the tile's frame of the ladders: origin at the tile's top-left, the
upper half at y 0..220, the lower at 220..440; the banner sits over the upper card's top edge."""

import math

import svgkit as S
from hud import Art, T, INK, WHITE
import ladders

GOLD, GOLD2 = "#ffcf3f", "#e0a100"
GREY, GREY2 = "#8c95a6", "#6a7282"
STAR_R = 19.0  # the shared half's star radius


def title_band():
    """The screen's title band over the carousel: a globe badge and the subtitle, centred at the top
    of what every device shows (origin at the screen's centre)."""
    a = Art()
    x, y, w, h = -350.0, -308.0, 700.0, 64.0
    a.add(S.rect(x + 3, y + 7, w, h, "#000000", rx=32, opacity=0.25))
    a.add(S.rect(x, y, w, h, a.grad([(0, "#5b35c4", 1), (1, "#32197e", 1)]), rx=32, stroke=WHITE,
                 stroke_opacity=0.22, stroke_width=2.0))
    a.add(S.rect(x + 4, y + 4, w - 8, h * 0.42, WHITE, rx=28, opacity=0.07))
    # The globe badge on the left end.
    gx, gy, r = x + 38, y + h / 2, 24.0
    a.add(S.circle(gx, gy, r + 5, GOLD, stroke=GOLD2, stroke_width=2.0))
    a.add(S.circle(gx, gy, r, a.grad([(0, "#4fc3f7", 1), (1, "#1565c0", 1)])))
    a.add(S.path(f"M {S.num(gx - 15)} {S.num(gy - 12)} C {S.num(gx - 5)} {S.num(gy - 20)} {S.num(gx + 3)} "
                 f"{S.num(gy - 10)} {S.num(gx - 2)} {S.num(gy - 2)} C {S.num(gx - 6)} {S.num(gy + 5)} "
                 f"{S.num(gx - 14)} {S.num(gy + 1)} {S.num(gx - 18)} {S.num(gy - 5)} Z", "#66bb6a"))
    a.add(S.path(f"M {S.num(gx + 6)} {S.num(gy + 3)} C {S.num(gx + 15)} {S.num(gy - 1)} {S.num(gx + 20)} "
                 f"{S.num(gy + 8)} {S.num(gx + 12)} {S.num(gy + 17)} C {S.num(gx + 7)} {S.num(gy + 13)} "
                 f"{S.num(gx + 4)} {S.num(gy + 9)} {S.num(gx + 6)} {S.num(gy + 3)} Z", "#66bb6a"))
    for k in (0.4, 0.75):
        a.add(S.ellipse(gx, gy, r * k, r, "none", stroke=WHITE, stroke_width=1.5, stroke_opacity=0.4))
    a.add(S.line(gx - r, gy, gx + r, gy, WHITE, 1.5, stroke_opacity=0.4))
    a.add(T("subtitle", x + 76, y + 12, w - 100, h - 24, "Conquer the world's courts", 30, fill=WHITE))
    return a.doc((-360, -320, 720, 90))


def total_stars():
    """The star counter; its origin is the safe area's lower-right corner, so it reaches up and left."""
    a = Art()
    w, h = 196.0, 62.0
    x, y = -w - 18, -h - 18
    a.add(S.rect(x + 3, y + 7, w, h, "#000000", rx=h / 2, opacity=0.3))
    a.add(S.rect(x, y, w, h, a.grad([(0, "#2a2f6e", 1), (1, "#14173f", 1)]), rx=h / 2, stroke=GOLD,
                 stroke_width=3.0, stroke_opacity=0.9))
    cx, cy = x + 36, y + h / 2
    a.add(S.circle(cx, cy, 25, GOLD, opacity=0.18))
    a.add(ladders.star(cx, cy, 22, GOLD, GOLD2))
    a.add(T("count", x + 66, y + 12, w - 82, h - 24, "0/6", 32, fill=WHITE))
    return a.doc((x - 4, y - 4, w + 26, h + 26))


def level_banner():
    """The level's ribbon across the top of the upper card, its ends folded behind."""
    a = Art()
    cx, y, w, h = ladders.W / 2, 1.0, 180.0, 30.0
    x0, x1 = cx - w / 2, cx + w / 2
    for side in (-1, 1):
        ex = x0 if side < 0 else x1
        tail = [(ex, y + 6), (ex + side * 30, y + 6), (ex + side * 20, y + h / 2 + 3), (ex + side * 30, y + h),
                (ex, y + h)]
        a.add(S.polygon(tail, GOLD2))
        a.add(S.polygon([(ex, y + h), (ex - side * 10, y + h + 4), (ex - side * 10, y + h)], "#9c6f00"))
    a.add(S.rect(x0 - 10 + 2, y + 3, w + 20, h, "#000000", rx=8, opacity=0.25))
    a.add(S.rect(x0 - 10, y, w + 20, h, a.grad([(0, "#ffe07a", 1), (1, GOLD, 1)]), rx=8, stroke="#9c6f00",
                 stroke_width=1.5, stroke_opacity=0.6))
    a.add(T("level", x0 + 4, y + 4, w - 8, h - 8, "LEVEL 1", 20, fill=INK))
    return a.doc((0, 0, ladders.W, 40))


def dominated_seal(cx, cy):
    """The won half's seal: a gold rosette with a tick and two ribbon tails."""
    out = [S.path(f"M {S.num(cx - 12)} {S.num(cy + 10)} L {S.num(cx - 20)} {S.num(cy + 36)} L {S.num(cx - 9)} "
                  f"{S.num(cy + 31)} L {S.num(cx - 3)} {S.num(cy + 41)} L {S.num(cx + 1)} {S.num(cy + 14)} Z", "#c62828"),
           S.path(f"M {S.num(cx + 12)} {S.num(cy + 10)} L {S.num(cx + 20)} {S.num(cy + 36)} L {S.num(cx + 9)} "
                  f"{S.num(cy + 31)} L {S.num(cx + 3)} {S.num(cy + 41)} L {S.num(cx - 1)} {S.num(cy + 14)} Z", "#c62828")]
    rosette = []
    for k in range(24):
        rr = 26 if k % 2 == 0 else 22
        ang = k * math.pi / 12
        rosette.append((cx + rr * math.cos(ang), cy + rr * math.sin(ang)))
    out.append(S.polygon(rosette, GOLD, stroke=GOLD2, stroke_width=1.5, stroke_linejoin="round"))
    out.append(S.circle(cx, cy, 17, "#2e9e44", stroke=WHITE, stroke_width=2.5))
    out.append(S.path(f"M {S.num(cx - 8)} {S.num(cy)} L {S.num(cx - 2)} {S.num(cy + 7)} L {S.num(cx + 9)} "
                      f"{S.num(cy - 7)}", "none", stroke=WHITE, stroke_width=4.0, stroke_linecap="round",
                      stroke_linejoin="round"))
    return S.group(out, "dominated")


def half(top, won):
    a = Art()
    a.add(*ladders.match_half(a, top, "dominated" if won else "worldDom", level=False, play=True, stars=won))
    if won:
        # Right of the stars, left of the court.
        y0 = 0.0 if top else ladders.HALF_H
        cy0 = y0 + (ladders.CARD_INSET if top else 0.0)
        a.add(dominated_seal(372, cy0 + 88))
    y0 = 0.0 if top else ladders.HALF_H
    return a.doc((0, y0, ladders.W, ladders.HALF_H))


def star_disabled():
    """A grey star of the gold one's size, centred on its origin."""
    a = Art()
    a.add(ladders.star(0, 0, STAR_R, GREY, GREY2))
    return a.doc((-STAR_R - 2, -STAR_R - 2, 2 * STAR_R + 4, 2 * STAR_R + 4))


def write_all(out_dir):
    files = {
        "WorldDomMenuBackground": title_band(),
        "WDTotalStars": total_stars(),
        "WDTileLevel": level_banner(),
        "WDTileUnlockTop": half(True, False),
        "WDTileUnlockBottom": half(False, False),
        "WDTileDominatedTop": half(True, True),
        "WDTileDominatedBottom": half(False, True),
        "WDStarDisabled": star_disabled(),
    }
    for name, content in files.items():
        S.write(out_dir, name, content)
    return list(files)
