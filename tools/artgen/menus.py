"""The art every menu screen shares: the backdrop behind the hub, the credits and the ladders."""

import svgkit as S
from hud import Art
from shell import STAGE, clip_line, clip_polygon

SKY_TOP, SKY_BOTTOM = "#2563c9", "#0b2357"
LINE = "#ffffff"


def menu_background():
    """A deep blue court seen from high up: faint flat lines in perspective, so the tiles and titles
    in front stay the brightest things on the screen. Few shapes that cover much, all inside the
    stage box: it is baked whenever a menu opens, and each full-screen layer costs a pass over
    every pixel of a tablet."""
    a = Art()
    x, y, w, h = STAGE
    a.add(S.rect(x, y, w, h, a.grad([(0, SKY_TOP, 1), (0.6, "#143f94", 1), (1, SKY_BOTTOM, 1)])))
    # The court: a trapezoid with its singles lines, service line and centre line, vanishing upwards.
    top_y, bottom_y = 60.0, y + h + 40
    tl, tr, bl, br = -360.0, 360.0, -900.0, 900.0
    court = clip_polygon([(tl, top_y), (tr, top_y), (br, bottom_y), (bl, bottom_y)])
    a.add(S.polygon(court, "#0a2a6b", opacity=0.35))

    def edge(p, q, width, alpha):
        seg = clip_line(p, q)
        if seg:
            (x1, y1), (x2, y2) = seg
            a.add(S.line(x1, y1, x2, y2, LINE, width, opacity=alpha))

    edge((tl, top_y), (tr, top_y), 6.0, 0.10)
    edge((tl, top_y), (bl, bottom_y), 6.0, 0.10)
    edge((tr, top_y), (br, bottom_y), 6.0, 0.10)
    for f in (0.125, 0.875):
        edge((tl + (tr - tl) * f, top_y), (bl + (br - bl) * f, bottom_y), 4.0, 0.08)
    t = 0.45
    sy = top_y + (bottom_y - top_y) * t
    left, right = tl + (bl - tl) * t, tr + (br - tr) * t
    edge((left + (right - left) * 0.125, sy), (left + (right - left) * 0.875, sy), 4.0, 0.08)
    edge((0, sy), (0, bottom_y), 4.0, 0.08)
    # The net at the far end.
    a.add(S.rect(tl - 30, top_y - 26, tr - tl + 60, 26, "#ffffff", opacity=0.06))
    edge((tl - 30, top_y - 26), (tr + 30, top_y - 26), 4.0, 0.14)
    # A darker floor towards the bottom edge.
    a.add(S.rect(x, y + h - 170, w, 170, a.grad([(0, "#000000", 0), (1, "#000000", 0.35)])))
    return a.doc(STAGE)


def write_all(out_dir):
    files = {"MenuBackground": menu_background()}
    for name, content in files.items():
        S.write(out_dir, name, content)
    return list(files)
