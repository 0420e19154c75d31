"""The menus' modal pieces: the hostess message card, the rate dialog and their buttons (the dialog
button and the close button, up and down), in the look of the match's cards."""

import math

import svgkit as S
from hud import Art, T, INK, LIME, WHITE

GOLD, GOLD2 = "#ffcf3f", "#e0a100"
# The stage of every device lies inside this box of art units: the dim behind a modal covers it.
DIM = (-693.0, -384.0, 1386.0, 768.0)


def dim(a):
    x, y, w, h = DIM
    a.add(S.rect(x, y, w, h, "#000000", opacity=0.5))


def card_panel(a, x, y, w, h, accent):
    """The dialogs' card: a soft shadow, a deep gradient, a light rim and the accent bar on top."""
    return [S.rect(x + 4, y + 12, w, h, "#000000", rx=34, opacity=0.35),
            S.rect(x, y, w, h, a.grad([(0, "#2a4a86", 1), (0.55, "#182c57", 1), (1, "#0f1b33", 1)]), rx=34,
                   stroke=WHITE, stroke_opacity=0.18, stroke_width=2.0),
            S.rect(x + 44, y, w - 88, 8, accent, rx=4, opacity=0.95)]


def pill(a, w, h, down, top, bottom):
    """A rounded button face from (0, 0), with its shadow and a light top band."""
    out = []
    dy = 3.0 if down else 0.0
    if not down:
        out.append(S.rect(1, 5, w, h, "#000000", rx=h / 2, opacity=0.3))
    out.append(S.rect(0, dy, w, h, a.grad([(0, top, 1), (1, bottom, 1)]), rx=h / 2, stroke=WHITE,
                      stroke_opacity=0.35, stroke_width=2.0))
    out.append(S.rect(6, dy + 4, w - 12, h * 0.38, "#ffffff", rx=h * 0.19, opacity=0.18 if not down else 0.08))
    return out


def hostess_badge(cx, cy):
    """The hostess: a smiling face with a headset in a round frame."""
    skin, hair = "#f2c29b", "#5b3a29"
    return S.group([
        S.circle(0, 4, 62, "#000000", opacity=0.3),
        S.circle(0, 0, 60, "#ffffff"),
        S.circle(0, 0, 54, "#2d5fae"),
        S.path("M -40 18 C -44 -44 44 -44 40 18 C 44 40 30 52 24 40 L -24 40 C -30 52 -44 40 -40 18 Z", hair),
        S.circle(0, 4, 30, skin),
        S.path("M -30 -2 C -26 -30 26 -30 30 -2 C 18 -16 -10 -20 -30 -2 Z", hair),
        S.path("M -24 50 C -20 30 20 30 24 50 Z", LIME),
        S.circle(-10, 2, 3.5, INK), S.circle(10, 2, 3.5, INK),
        S.path("M -10 14 C -4 20 4 20 10 14", "none", stroke=INK, stroke_width=3.0, stroke_linecap="round"),
        S.path("M -34 4 C -34 -40 34 -40 34 4", "none", stroke=INK, stroke_width=4.0, stroke_linecap="round"),
        S.rect(-40, -4, 10, 18, INK, rx=4),
        S.path("M -35 12 C -34 26 -22 30 -12 26", "none", stroke=INK, stroke_width=3.0, stroke_linecap="round"),
        S.circle(-11, 26, 3.5, INK),
    ], None, transform=f"translate({S.num(cx)},{S.num(cy)})")


def hostess_overlay():
    a = Art()
    dim(a)
    w, h = 660.0, 330.0
    x, y = -w / 2, -h / 2
    a.add(*card_panel(a, x, y, w, h, LIME))
    a.add(hostess_badge(x + 92, y + 92))
    a.add(T("title", x + 170, y + 38, w - 210, 56, "WELCOME!", 36, fill=LIME, align="left"))
    a.add(T("message", x + 170, y + 102, w - 210, 110, "Your coach has a message for you.", 26, fill="#e8eef8",
            align="left", data_multiline="true"))
    # The button's origin is its top-left corner: a second button goes to its left.
    bw, bh = 210.0, 64.0
    face = pill(a, bw, bh, False, "#d8ff4a", "#9bd014")
    face.append(T("label1", 10, 19, bw - 20, 30, "CONTINUE", 24, fill="#ffffff", opacity=0.5,
                  transform="translate(0,1.5)"))
    face.append(T("label2", 10, 19, bw - 20, 30, "CONTINUE", 24, fill=INK))
    a.add(S.group(face, "continueBtn", transform=f"translate({S.num(x + w - 36 - bw)},{S.num(y + h - 36 - bh)})"))
    return a.doc(DIM)


def star(cx, cy, r, fill, stroke):
    pts = []
    for k in range(10):
        rr = r if k % 2 == 0 else r * 0.45
        ang = -math.pi / 2 + k * math.pi / 5
        pts.append((cx + rr * math.cos(ang), cy + rr * math.sin(ang)))
    return S.polygon(pts, fill, stroke=stroke, stroke_width=3.0, stroke_linejoin="round")


def rate_dialog():
    a = Art()
    dim(a)
    w, h = 600.0, 370.0
    x, y = -w / 2, -h / 2
    a.add(*card_panel(a, x, y, w, h, GOLD))
    # Five stars on a glow, the middle one raised.
    a.add(S.ellipse(0, y + 78, 190, 44, a.radial([(0, GOLD, 0.35), (1, GOLD, 0)])))
    for i in range(5):
        cx = (i - 2) * 66.0
        cy = y + 80 - (12 if i == 2 else 6 if i in (1, 3) else 0)
        r = 30 if i == 2 else 26
        a.add(star(cx, cy + 3, r, "#000000", "none").replace("<polygon", '<polygon opacity="0.25"', 1))
        a.add(star(cx, cy, r, GOLD, GOLD2))
        a.add(star(cx - r * 0.12, cy - r * 0.12, r * 0.42, "#ffffff", "none").replace("<polygon", '<polygon opacity="0.4"', 1))
    a.add(T("message", x + 40, y + 140, w - 80, 110, "Enjoying the game? Please rate it!", 28, fill="#e8eef8",
            data_multiline="true"))
    for name, bx in (("cancel", -135.0), ("rateit", 135.0)):
        a.add(S.group([S.rect(-115, -32, 230, 64, "#ffffff", opacity=0)], name,
                      transform=f"translate({S.num(bx)},{S.num(y + h - 70)}) scale(1,1)"))
    return a.doc(DIM)


def dialog_button(down):
    # Centred on its origin, the size of the dialogs' placeholders.
    a = Art()
    w, h = 230.0, 64.0
    parts = pill(a, w, h, down, "#d8ff4a" if not down else "#b5e024", "#9bd014" if not down else "#7aa80c")
    dy = 3.0 if down else 0.0
    parts.append(T("label", 12, dy + 17, w - 24, 32, "OK", 25, fill=INK))
    a.add(S.group(parts, None, transform=f"translate({S.num(-w / 2)},{S.num(-h / 2)})"))
    return a.doc((-w / 2 - 4, -h / 2 - 4, w + 10, h + 14))


def close_button(down):
    # Centred on its origin: a cross in a disc and the label beside it.
    a = Art()
    w, h = 170.0, 56.0
    top, bottom = ("#ff8a65", "#e8590c") if not down else ("#e8590c", "#b8440a")
    parts = pill(a, w, h, down, top, bottom)
    dy = 3.0 if down else 0.0
    cx, cy, r = 30.0, dy + h / 2, 17.0
    parts.append(S.circle(cx, cy, r, "#ffffff", opacity=0.95))
    for sx in (-1, 1):
        parts.append(S.line(cx - 7, cy - 7 * sx, cx + 7, cy + 7 * sx, "#c2410c", 4.5, stroke_linecap="round"))
    parts.append(T("label", 54, dy + 14, w - 66, 28, "CLOSE", 22))
    a.add(S.group(parts, None, transform=f"translate({S.num(-w / 2)},{S.num(-h / 2)})"))
    return a.doc((-w / 2 - 4, -h / 2 - 4, w + 10, h + 14))


def write_all(out_dir):
    files = {
        "HostessOverlay": hostess_overlay(),
        "RateTheGame": rate_dialog(),
        "DialogButtonUp": dialog_button(False),
        "DialogButtonDown": dialog_button(True),
        "CloseButtonUp": close_button(False),
        "CloseButtonDown": close_button(True),
    }
    for name, content in files.items():
        S.write(out_dir, name, content)
    return list(files)
