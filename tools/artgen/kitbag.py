"""The kit bag: the open sports bag the racquets lie in, with its title tag and the places of the
sign, the close button and the choose button; the two signs (ratings, and the top racquet's own);
and the racquet the carousel shows, whose frame and grip the game paints in each racquet's colours."""

import math

import svgkit as S
from hud import Art, T, INK, LIME, WHITE, MUTED
from shell import STAGE, SAFE_HALF_H

BAG_TOP, BAG_BOTTOM = "#2f6fe0", "#173c8c"
BAG_EDGE = "#0f2a66"
GOLD, RED = "#ffcf3f", "#d32f2f"

# Where the code places things (art units from the screen centre, scaled by the UI scale). The
# carousel spans y -215 to 265; each racquet is drawn in the upper part of its 480-unit box.
SIGN_AT = (0.0, 140.0)
BUTTON_AT = (0.0, 266.0)
CLOSE_AT = (390.0, -282.0)
BAR_LENGTH = 140.0  # a rating of 10


def hidden_box(name, cx, cy, w, h):
    """A placeholder: an invisible box centred where the code puts the object."""
    return S.group([S.rect(-w / 2, -h / 2, w, h, WHITE, opacity=0)], name,
                   transform=f"translate({S.num(cx)},{S.num(cy)})")


def handle(a, cx):
    """One carrying strap: an arch from the bag's top, with its stitched tab at each foot."""
    top = -292.0
    out = [S.path(f"M {S.num(cx - 70)} -196 C {S.num(cx - 70)} {S.num(top)} {S.num(cx + 70)} {S.num(top)} "
                  f"{S.num(cx + 70)} -196", "none", stroke="#000000", stroke_width=26.0, stroke_linecap="round",
                  opacity=0.25, transform="translate(0,6)"),
           S.path(f"M {S.num(cx - 70)} -196 C {S.num(cx - 70)} {S.num(top)} {S.num(cx + 70)} {S.num(top)} "
                  f"{S.num(cx + 70)} -196", "none", stroke="#10244f", stroke_width=24.0, stroke_linecap="round"),
           S.path(f"M {S.num(cx - 70)} -196 C {S.num(cx - 70)} {S.num(top)} {S.num(cx + 70)} {S.num(top)} "
                  f"{S.num(cx + 70)} -196", "none", stroke="#ffffff", stroke_width=4.0, stroke_linecap="round",
                  opacity=0.16)]
    for fx in (cx - 70, cx + 70):
        out.append(S.rect(fx - 20, -206, 40, 44, "#10244f", rx=8))
        out.append(S.rect(fx - 14, -200, 28, 32, "none", rx=5, stroke=LIME, stroke_width=2.0, stroke_opacity=0.7))
    return out


def zip_line(y, x0, x1):
    """The zip along the bag's top: a dark track with teeth and a pull tab near the right end."""
    out = [S.rect(x0, y - 7, x1 - x0, 14, "#0b1d44", rx=7)]
    n = int((x1 - x0 - 24) / 12)
    for i in range(n):
        x = x0 + 12 + i * 12
        out.append(S.rect(x, y - 5 + (i % 2) * 4, 7, 6, "#c9d6ee", rx=1.5, opacity=0.8))
    px = x1 - 40
    out.append(S.rect(px - 12, y - 10, 24, 20, "#d9e2f2", rx=6))
    out.append(S.path(f"M {S.num(px - 9)} {S.num(y + 6)} L {S.num(px + 9)} {S.num(y + 6)} L {S.num(px + 6)} "
                      f"{S.num(y + 46)} Q {S.num(px)} {S.num(y + 54)} {S.num(px - 6)} {S.num(y + 46)} Z", LIME,
                      stroke=INK, stroke_width=2.0, stroke_opacity=0.5))
    out.append(S.circle(px, y + 38, 4, INK, opacity=0.6))
    return out


def kit_bag_graphics():
    a = Art()
    x, y, w, h = STAGE
    # The room behind the bag: deep navy, darker to the floor, so the card below fades out of sight.
    a.add(S.rect(x, y, w, h, a.grad([(0, "#1b2b52", 1), (1, "#070d1c", 1)])))
    a.add(S.ellipse(0, 300, 520, 56, "#000000", opacity=0.35))

    # The bag: a long rounded body, a cylinder's round ends on either side.
    bx0, bx1, by0, by1 = -466.0, 466.0, -200.0, 300.0
    a.add(S.rect(bx0 + 6, by0 + 16, bx1 - bx0, by1 - by0, "#000000", rx=110, opacity=0.35))
    a.add(S.rect(bx0, by0, bx1 - bx0, by1 - by0, a.grad([(0, BAG_TOP, 1), (0.55, "#2458c0", 1), (1, BAG_BOTTOM, 1)]),
                 rx=110, stroke=BAG_EDGE, stroke_width=4.0))
    for side in (-1, 1):
        ex = side * (bx1 - 34)
        a.add(S.ellipse(ex, 50, 54, 232, a.grad([(0, "#2a63cc", 1), (1, "#12306f", 1)], x2=1, y2=0)
                        if side < 0 else a.grad([(0, "#12306f", 1), (1, "#2a63cc", 1)], x2=1, y2=0),
                        stroke=BAG_EDGE, stroke_width=4.0))
        a.add(S.ellipse(ex, 50, 34, 190, "none", stroke=LIME, stroke_width=3.0, stroke_opacity=0.8))
        a.add(S.circle(ex, 50, 20, "#10244f", stroke=LIME, stroke_width=3.0))
    # The open inside where the racquets lie.
    ix0, ix1, iy0, iy1 = -396.0, 396.0, -176.0, 224.0
    a.add(S.rect(ix0, iy0, ix1 - ix0, iy1 - iy0, a.grad([(0, "#0b1730", 1), (1, "#13264d", 1)]), rx=60,
                 stroke="#000000", stroke_width=3.0, stroke_opacity=0.35))
    a.add(S.rect(ix0 + 10, iy0 + 8, ix1 - ix0 - 20, 36, "#000000", rx=30, opacity=0.25))
    a.add(S.ellipse(0, iy1 - 70, 360, 40, "#ffffff", opacity=0.03))
    a.body.extend(zip_line(iy0 - 2, ix0 + 40, ix1 - 40))
    # The base and the piping along it.
    a.add(S.rect(bx0 + 70, by1 - 62, bx1 - bx0 - 140, 54, "#10244f", rx=24))
    a.add(S.rect(bx0 + 90, by1 - 70, bx1 - bx0 - 180, 8, LIME, rx=4))
    # A logo patch on the front, left of the button.
    a.add(S.rect(-330, by1 - 54, 120, 38, WHITE, rx=19, opacity=0.92))
    a.add(S.path("M -312 266 C -296 248 -276 248 -262 262 C -250 274 -236 274 -226 262", "none", stroke=BAG_TOP,
                 stroke_width=6.0, stroke_linecap="round"))
    a.add(S.circle(-250, 280, 6, LIME, stroke=INK, stroke_width=1.5))
    for hx in (-170.0, 170.0):
        a.body.extend(handle(a, hx))

    # The title on a luggage tag hung between the straps.
    tw, th = 360.0, 64.0
    ty = -SAFE_HALF_H + 4
    a.add(S.rect(-tw / 2 + 3, ty + 8, tw, th, "#000000", rx=20, opacity=0.3))
    a.add(S.rect(-tw / 2, ty, tw, th, a.grad([(0, "#e4ff7a", 1), (1, "#a8dc1c", 1)]), rx=20, stroke=WHITE,
                 stroke_width=2.0, stroke_opacity=0.6))
    a.add(S.circle(-tw / 2 + 22, ty + th / 2, 7, "#10244f"))
    a.add(T("title", -tw / 2 + 40, ty + 12, tw - 64, 42, "KIT BAG", 32, fill=INK))

    a.add(hidden_box("standardSign", SIGN_AT[0], SIGN_AT[1], 460, 124))
    a.add(hidden_box("closeBtn", CLOSE_AT[0], CLOSE_AT[1], 170, 56))
    a.add(hidden_box("chooseBtn", BUTTON_AT[0], BUTTON_AT[1], 220, 64))
    return a.doc(STAGE)


def sign_card(a, w, h, accent, top="#22407a", bottom="#101f3f"):
    x, y = -w / 2, -h / 2
    return [S.rect(x + 3, y + 9, w, h, "#000000", rx=22, opacity=0.35),
            S.rect(x, y, w, h, a.grad([(0, top, 1), (1, bottom, 1)]), rx=22, stroke=WHITE, stroke_opacity=0.2,
                   stroke_width=2.0),
            S.rect(x + 3, y + 3, w - 6, h * 0.4, WHITE, rx=19, opacity=0.05),
            S.rect(x + 12, y + 22, 6, h - 44, accent, rx=3)]


def rating_bar(a, name, x, y, colour):
    """A rating bar: the track, and `bar`, whose width the code sets (140 at a rating of 10)."""
    hgt = 14.0
    bar = S.group([S.rect(0, 0, BAR_LENGTH, hgt, a.grad([(0, colour, 1), (1, "#7fb20c", 1)], x2=1, y2=0), rx=7),
                   S.rect(2, 2, BAR_LENGTH - 4, hgt * 0.4, WHITE, rx=3, opacity=0.35)], "bar")
    return S.group([S.rect(0, 0, BAR_LENGTH, hgt, "#060d1d", rx=7, stroke=WHITE, stroke_opacity=0.12,
                           stroke_width=1.5), bar], name, transform=f"translate({S.num(x)},{S.num(y)})")


def standard_sign():
    a = Art()
    w, h = 460.0, 124.0
    a.add(*sign_card(a, w, h, LIME))
    a.add(T("RacquetName", -200, -52, 400, 38, "STANDARD", 28, fill=WHITE, align="left"))
    a.add(S.line(-200, -12, 200, -12, WHITE, 1.5, stroke_opacity=0.15))
    for i, (field, bar, label, text) in enumerate((("powerDescription", "power", "powerLabel", "POWER"),
                                                   ("accuracyDescription", "accuracy", "accuracyLabel",
                                                    "ACCURACY"))):
        ry = -2 + i * 30
        a.add(T(field, -200, ry, 170, 26, text, 18, fill=MUTED, align="left"))
        a.add(rating_bar(a, bar, -20, ry + 6, LIME))
        a.add(T(label, 132, ry - 2, 68, 30, "10", 22, fill=LIME, align="right"))
    return a.doc((-w / 2 - 4, -h / 2 - 4, w + 12, h + 18))


def star(cx, cy, r, fill):
    pts = []
    for k in range(10):
        rr = r if k % 2 == 0 else r * 0.45
        ang = -math.pi / 2 + k * math.pi / 5
        pts.append((cx + rr * math.cos(ang), cy + rr * math.sin(ang)))
    return S.polygon(pts, fill, stroke=INK, stroke_width=1.5, stroke_opacity=0.4, stroke_linejoin="round")


def zelbrin_sign():
    a = Art()
    w, h = 460.0, 124.0
    a.add(*sign_card(a, w, h, GOLD, top="#7a1c1c", bottom="#2a0b10"))
    a.add(S.rect(-w / 2 + 14, -h / 2 + 10, w - 28, h - 20, "none", rx=16, stroke=GOLD, stroke_width=2.0,
                 stroke_opacity=0.6))
    for sx in (-1, 1):
        a.add(star(sx * (w / 2 - 36), 0, 15, GOLD))
    a.add(T("description", -w / 2 + 62, -h / 2 + 16, w - 124, h - 32, "THE ULTIMATE RACQUET", 20, fill=WHITE,
            data_multiline="true"))
    return a.doc((-w / 2 - 4, -h / 2 - 4, w + 12, h + 18))


def strings_in_ellipse(rx, ry, pitch):
    """The string bed: lines across and along the head, cut at the inner rim."""
    out = []
    k = int(rx / pitch)
    for i in range(-k, k + 1):
        u = i * pitch
        v = ry * math.sqrt(max(0.0, 1 - (u / rx) ** 2))
        if v > 4:
            out.append(S.line(u, -v, u, v, "#eef3fb", 1.6, stroke_opacity=0.85))
    k = int(ry / pitch)
    for j in range(-k, k + 1):
        v = j * pitch
        u = rx * math.sqrt(max(0.0, 1 - (v / ry) ** 2))
        if u > 4:
            out.append(S.line(-u, v, u, v, "#eef3fb", 1.6, stroke_opacity=0.85))
    return out


def rim_arc(rx, ry, start, end, colour, width, opacity):
    """A stroke along the rim from one angle to another (degrees, clockwise from +x)."""
    def at(deg):
        t = math.radians(deg)
        return rx * math.cos(t), ry * math.sin(t)
    (x0, y0), (x1, y1) = at(start), at(end)
    large = 1 if (end - start) % 360 > 180 else 0
    return S.path(f"M {S.num(x0)} {S.num(y0)} A {S.num(rx)} {S.num(ry)} 0 {large} 1 {S.num(x1)} {S.num(y1)}", "none",
                  stroke=colour, stroke_width=width, stroke_linecap="round", opacity=opacity)


def racket_kit_bag():
    """Drawn along its own axis (head at the origin, handle to +x), then laid at a slant in the
    upper part of the carousel's 480-unit box. `highlight` (frame, throat) and `lowlight` (grip,
    inner stripe) are flat shapes the game paints; the shading over them stays."""
    a = Art()
    a.add(S.rect(0, 0, 480, 480, WHITE, opacity=0))
    # Its shadow on the bag's floor.
    a.add(S.ellipse(246, 272, 190, 18, "#000000", opacity=0.35))
    a.add(S.ellipse(246, 272, 120, 10, "#000000", opacity=0.25))

    rx, ry = 104.0, 80.0
    frame = [
        S.ellipse(0, 0, rx + 12, ry + 12, "#ff0000"),
        S.path(f"M {S.num(rx - 6)} -30 L 168 -11 L 168 11 L {S.num(rx - 6)} 30 Z", "#ff0000"),
        S.rect(150, -13, 30, 26, "#ff0000", rx=5),
    ]
    grip = [
        S.rect(176, -12, 132, 24, "#9a1a1a", rx=9),
        S.rect(304, -14, 14, 28, "#9a1a1a", rx=5),
        S.ellipse(0, 0, rx + 5, ry + 5, "none", stroke="#9a1a1a", stroke_width=3.0),
    ]
    head = [S.ellipse(0, 0, rx, ry, "#0b1526", opacity=0.55)]
    head += strings_in_ellipse(rx - 2, ry - 2, 13)
    shade = [
        # The throat's opening, the rim's gloss and its shadowed underside.
        S.path(f"M {S.num(rx + 6)} -16 L 152 -5 L 152 5 L {S.num(rx + 6)} 16 Z", "#0b1526", opacity=0.7),
        rim_arc(rx + 6, ry + 6, 195, 300, WHITE, 4.0, 0.45),
        rim_arc(rx + 7, ry + 7, 20, 120, "#000000", 5.0, 0.28),
    ]
    wraps = [S.line(186 + i * 18, -12, 196 + i * 18, 12, "#000000", 3.0, opacity=0.25) for i in range(7)]
    wraps.append(S.rect(178, -11, 128, 7, WHITE, rx=3, opacity=0.22))
    wraps.append(S.rect(304, -14, 14, 28, "none", rx=5, stroke=WHITE, stroke_width=1.5, stroke_opacity=0.4))
    racquet = S.group([S.group(frame, "highlight"), S.group(grip, "lowlight")] + head + shade + wraps, "Racquet",
                      transform="translate(150,128) rotate(20)")
    a.add(racquet)
    return a.doc((0, 0, 480, 480))


def write_all(out_dir):
    files = {
        "KitBagGraphics": kit_bag_graphics(),
        "KitBagStandardSign": standard_sign(),
        "KitBagZelbrinSign": zelbrin_sign(),
        "RacketKitBag": racket_kit_bag(),
    }
    for name, content in files.items():
        S.write(out_dir, name, content)
    return list(files)
