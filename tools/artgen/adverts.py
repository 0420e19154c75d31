"""The adverts' art: the cross-promotion card's frame, whose opening the native advert fills."""

import svgkit as S
from hud import Art, T, LIME, WHITE, MUTED

# The opening, centred on the origin: a 300 x 250 advert at the usual two pixels a point.
OPEN_W, OPEN_H = 600.0, 500.0
SIDE = 14.0
# The header holds the caption and the close button; the frame stays inside the smallest stage's
# half height (320 layout units) above the centre.
HEADER = 66.0
CLOSE_W, CLOSE_H = 170.0, 56.0


def rounded(x, y, w, h, r, clockwise=True):
    """A rounded rectangle as path data; the inner one of a ring runs the other way round, so the
    ring's middle stays empty under the nonzero fill rule."""
    r = min(r, w / 2, h / 2)
    n = S.num
    if clockwise:
        return (f"M {n(x + r)} {n(y)} L {n(x + w - r)} {n(y)} A {n(r)} {n(r)} 0 0 1 {n(x + w)} {n(y + r)} "
                f"L {n(x + w)} {n(y + h - r)} A {n(r)} {n(r)} 0 0 1 {n(x + w - r)} {n(y + h)} "
                f"L {n(x + r)} {n(y + h)} A {n(r)} {n(r)} 0 0 1 {n(x)} {n(y + h - r)} "
                f"L {n(x)} {n(y + r)} A {n(r)} {n(r)} 0 0 1 {n(x + r)} {n(y)} Z")
    return (f"M {n(x + r)} {n(y)} A {n(r)} {n(r)} 0 0 0 {n(x)} {n(y + r)} "
            f"L {n(x)} {n(y + h - r)} A {n(r)} {n(r)} 0 0 0 {n(x + r)} {n(y + h)} "
            f"L {n(x + w - r)} {n(y + h)} A {n(r)} {n(r)} 0 0 0 {n(x + w)} {n(y + h - r)} "
            f"L {n(x + w)} {n(y + r)} A {n(r)} {n(r)} 0 0 0 {n(x + w - r)} {n(y)} Z")


def ring(outer, inner, r_out, r_in, dx=0.0, dy=0.0):
    """The outer shape, moved by (dx, dy) for a shadow, less the opening, which never moves."""
    ox, oy, ow, oh = outer
    ix, iy, iw, ih = inner
    return rounded(ox + dx, oy + dy, ow, oh, r_out) + " " + rounded(ix, iy, iw, ih, r_in, False)


def cross_promo_overlay():
    a = Art()
    inner = (-OPEN_W / 2, -OPEN_H / 2, OPEN_W, OPEN_H)
    outer = (-OPEN_W / 2 - SIDE, -OPEN_H / 2 - HEADER, OPEN_W + 2 * SIDE, OPEN_H + HEADER + SIDE)
    ox, oy, ow, oh = outer
    # A soft shadow under the frame only.
    a.add(S.path(ring(outer, inner, 30, 8, 3, 10), "#000000", opacity=0.35))
    a.add(S.path(ring(outer, inner, 30, 8), a.grad([(0, "#2a4a86", 1), (0.5, "#182c57", 1), (1, "#0f1b33", 1)])))
    # The opening is a dark panel: the advert lies over it, and where the stage's scale makes the
    # opening larger than the advert, the panel frames it instead of showing the menu behind.
    a.add(S.rect(inner[0], inner[1], OPEN_W, OPEN_H, "#0b1326", rx=8))
    # The header's sheen and the accent bar on its top, clear of the close button.
    a.add(S.rect(ox + 3, oy + 3, ow - 6, HEADER - 12, WHITE, rx=27, opacity=0.06))
    a.add(S.rect(-110, oy, 220, 7, LIME, rx=3.5, opacity=0.95))
    # The thin bright border round the card and a fine rim round the opening.
    a.add(S.rect(ox, oy, ow, oh, "none", rx=30, stroke=LIME, stroke_width=2.5, stroke_opacity=0.9))
    a.add(S.rect(inner[0] - 1.5, inner[1] - 1.5, OPEN_W + 3, OPEN_H + 3, "none", rx=9, stroke=WHITE,
                 stroke_width=2.0, stroke_opacity=0.55))
    # The caption on the header's left; the close button stands on its right.
    cy = oy + HEADER / 2
    a.add(S.circle(inner[0] + 12, cy + 1, 9, LIME, opacity=0.9))
    a.add(T(None, inner[0] + 5, cy - 10, 14, 22, "i", 15, fill="#0f1b33"))
    a.add(T(None, inner[0] + 30, cy - 12, 260, 26, "ADVERTISEMENT", 18, fill=MUTED, align="left"))
    close_x = OPEN_W / 2 + SIDE - 18 - CLOSE_W / 2
    # Its drop shadow ends just above the opening.
    close_y = cy - 2
    a.add(S.group([S.rect(-CLOSE_W / 2, -CLOSE_H / 2, CLOSE_W, CLOSE_H, WHITE, opacity=0)], "closeBtn",
                  transform=f"translate({S.num(close_x)},{S.num(close_y)})"))
    return a.doc((ox - 2, oy - 2, ow + 10, oh + 16))


def write_all(out_dir):
    files = {"CrossPromoOverlay": cross_promo_overlay()}
    for name, content in files.items():
        S.write(out_dir, name, content)
    return list(files)
