"""The art every menu screen shares: the backdrop behind the hub, the credits and the ladders."""

import svgkit as S
from hud import Art
from shell import STAGE, glow

SKY_TOP, SKY_BOTTOM = "#2563c9", "#0b2357"
LINE = "#ffffff"


def menu_background():
    """A deep blue court seen from high up: flat lines in perspective under a soft glow, so the
    tiles and titles in front stay the brightest things on the screen. Flat shapes only: it is
    baked whenever a menu opens."""
    a = Art()
    x, y, w, h = STAGE
    a.add(S.rect(x, y, w, h, a.grad([(0, SKY_TOP, 1), (0.6, "#143f94", 1), (1, SKY_BOTTOM, 1)])))
    a.add(*glow(0, -250, 900, 330, "#6fa8ff", 6, 0.05))
    # Diagonal bands, faint, for depth.
    for i in range(-5, 6):
        bx = i * 260.0
        a.add(S.polygon([(bx - 60, y), (bx + 40, y), (bx + 240, y + h), (bx + 140, y + h)], LINE, opacity=0.025))
    # The court: a trapezoid with its service lines and centre line, vanishing towards the top.
    top_y, bottom_y = 60.0, y + h + 40
    tl, tr, bl, br = -360.0, 360.0, -900.0, 900.0

    def at(t, left, right):
        return (left + (right - left) * t)

    stroke = dict(stroke=LINE, stroke_opacity=0.10, stroke_width=6.0, stroke_linejoin="round")
    a.add(S.polygon([(tl, top_y), (tr, top_y), (br, bottom_y), (bl, bottom_y)], "#0a2a6b", opacity=0.35))
    a.add(S.polygon([(tl, top_y), (tr, top_y), (br, bottom_y), (bl, bottom_y)], "none", **stroke))
    # Singles side lines and the service line, by interpolation along the trapezoid.
    for f in (0.125, 0.875):
        a.add(S.line(at(f, tl, tr), top_y, at(f, bl, br), bottom_y, LINE, 4.0, opacity=0.08))
    sy = top_y + (bottom_y - top_y) * 0.45
    t = 0.45
    left = tl + (bl - tl) * t
    right = tr + (br - tr) * t
    a.add(S.line(left + (right - left) * 0.125, sy, left + (right - left) * 0.875, sy, LINE, 4.0, opacity=0.08))
    a.add(S.line(0, sy, 0, bottom_y, LINE, 4.0, opacity=0.08))
    # The net at the far end.
    a.add(S.rect(tl - 30, top_y - 26, tr - tl + 60, 26, "#ffffff", opacity=0.06))
    a.add(S.line(tl - 30, top_y - 26, tr + 30, top_y - 26, LINE, 4.0, opacity=0.14))
    # A darker floor towards the bottom edge.
    a.add(S.rect(x, y + h - 170, w, 170, a.grad([(0, "#000000", 0), (1, "#000000", 0.35)])))
    return a.doc(STAGE)


def write_all(out_dir):
    files = {"MenuBackground": menu_background()}
    for name, content in files.items():
        S.write(out_dir, name, content)
    return list(files)
