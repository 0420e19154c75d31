"""The club ladder's art: the header over the carousel, the open match halves and the swipe
tutorial's tile."""

import svgkit as S
import ladders as L
from hud import Art, T, INK, LIME, WHITE
from shell import SAFE_HALF_H


def club_menu_background():
    """The header above the carousel (which spans y -215 to 225 from the screen centre): a ribbon
    holding the subtitle, a ball and a racquet at its ends."""
    a = Art()
    w, h = 780.0, 66.0
    y = -SAFE_HALF_H + 12
    a.add(S.rect(-w / 2 + 3, y + 8, w, h, "#000000", rx=33, opacity=0.3))
    a.add(S.rect(-w / 2, y, w, h, a.grad([(0, "#2f7fe6", 1), (1, "#1a4fae", 1)]), rx=33, stroke=WHITE,
                 stroke_width=2.0, stroke_opacity=0.35))
    a.add(S.rect(-w / 2 + 4, y + 4, w - 8, h * 0.4, WHITE, rx=29, opacity=0.08))
    # The ball at the left end.
    bx, by = -w / 2 + 34, y + h / 2
    a.add(S.circle(bx, by, 20, LIME, stroke=INK, stroke_width=1.5, stroke_opacity=0.4))
    a.add(S.path(f"M {S.num(bx - 14)} {S.num(by - 14)} C {S.num(bx - 4)} {S.num(by - 6)} {S.num(bx - 4)} "
                 f"{S.num(by + 6)} {S.num(bx - 14)} {S.num(by + 14)}", "none", stroke=WHITE, stroke_width=2.5))
    a.add(S.path(f"M {S.num(bx + 14)} {S.num(by - 14)} C {S.num(bx + 4)} {S.num(by - 6)} {S.num(bx + 4)} "
                 f"{S.num(by + 6)} {S.num(bx + 14)} {S.num(by + 14)}", "none", stroke=WHITE, stroke_width=2.5))
    # The racquet at the right end.
    rx, ry = w / 2 - 38, y + h / 2 - 4
    a.add(S.line(rx + 8, ry + 12, rx + 20, ry + 28, "#1c2233", 6.0, stroke_linecap="round"))
    a.add(S.ellipse(rx, ry, 14, 18, WHITE, opacity=0.2, transform=f"rotate(-35 {S.num(rx)} {S.num(ry)})"))
    a.add(S.ellipse(rx, ry, 14, 18, "none", stroke=LIME, stroke_width=4.0,
                    transform=f"rotate(-35 {S.num(rx)} {S.num(ry)})"))
    a.add(T("subtitle", -w / 2 + 70, y + 12, w - 140, 42, "Play casual sets and climb the club ladder", 28))
    return a.doc((-w / 2 - 4, y - 4, w + 12, h + 16))


def tutorial_tile():
    """The first tile: a swipe towards a ball on a card the size of a match pair."""
    a = Art()
    a.add(S.rect(0, 0, L.W, 420, WHITE, opacity=0))
    x0, y0, x1, y1 = L.CARD_X0, L.CARD_INSET, L.CARD_X1, 426.0
    a.add(S.rect(x0 + 3, y0 + 7, x1 - x0, y1 - y0, "#000000", rx=L.RADIUS, opacity=0.28))
    a.add(S.rect(x0, y0, x1 - x0, y1 - y0, a.grad([(0, "#1fa37a", 1), (1, "#0d5e48", 1)]), rx=L.RADIUS,
                 stroke=WHITE, stroke_width=2.0, stroke_opacity=0.22))
    a.add(S.rect(x0 + 40, y0, x1 - x0 - 80, 6, LIME, rx=3, opacity=0.9))
    a.add(S.rect(x0 + 4, y0 + 4, x1 - x0 - 8, 150, WHITE, rx=26, opacity=0.06))
    cx, cy = L.W / 2, 170.0
    a.add(S.circle(cx, cy, 118, WHITE, opacity=0.07))
    # The swipe's trail, from lower left towards the ball.
    a.add(S.path(f"M {S.num(cx - 150)} {S.num(cy + 70)} Q {S.num(cx - 40)} {S.num(cy + 40)} {S.num(cx + 40)} "
                 f"{S.num(cy - 30)}", "none", stroke=WHITE, stroke_width=16.0, stroke_linecap="round",
                 opacity=0.35))
    a.add(S.path(f"M {S.num(cx - 150)} {S.num(cy + 70)} Q {S.num(cx - 40)} {S.num(cy + 40)} {S.num(cx + 40)} "
                 f"{S.num(cy - 30)}", "none", stroke=LIME, stroke_width=6.0, stroke_linecap="round"))
    a.add(S.polygon([(cx + 58, cy - 46), (cx + 22, cy - 38), (cx + 48, cy - 12)], LIME))
    # The ball.
    bx, by = cx + 92, cy - 70
    a.add(S.circle(bx + 3, by + 6, 34, "#000000", opacity=0.25))
    a.add(S.circle(bx, by, 34, LIME, stroke=INK, stroke_width=2.0, stroke_opacity=0.4))
    a.add(S.path(f"M {S.num(bx - 24)} {S.num(by - 24)} C {S.num(bx - 6)} {S.num(by - 10)} {S.num(bx - 6)} "
                 f"{S.num(by + 10)} {S.num(bx - 24)} {S.num(by + 24)}", "none", stroke=WHITE, stroke_width=4.0))
    a.add(S.path(f"M {S.num(bx + 24)} {S.num(by - 24)} C {S.num(bx + 6)} {S.num(by - 10)} {S.num(bx + 6)} "
                 f"{S.num(by + 10)} {S.num(bx + 24)} {S.num(by + 24)}", "none", stroke=WHITE, stroke_width=4.0))
    # A fingertip at the trail's start.
    fx, fy = cx - 160, cy + 78
    a.add(S.circle(fx, fy, 30, WHITE, opacity=0.25))
    a.add(S.circle(fx, fy, 18, WHITE))
    a.add(T("message", x0 + 30, 300, x1 - x0 - 60, 90, "LEARN TO SWIPE", 40, data_multiline="true"))
    return a.doc((0, 0, L.W, 440))


def write_all(out_dir):
    files = {
        "ClubMenuBackground": club_menu_background(),
        "ClubTileTop": L.half_doc(True, "club"),
        "ClubTileBottom": L.half_doc(False, "club"),
        "ClubTutorialTile": tutorial_tile(),
    }
    for name, content in files.items():
        S.write(out_dir, name, content)
    return list(files)
