"""The menu widgets' art: page dots, the loading spinner, the back button, the close button of a
challenge tile and the profile picture's frame."""

import math

import svgkit as S
from hud import Art, T, NAVY, NAVY2, LIME, WHITE

CORAL, CORAL2 = "#ff7a59", "#d94f31"


def blob(selected):
    # Dots stand 26 units apart with their origin on a cell's left edge: drawn about the cell's middle.
    a = Art()
    if selected:
        a.add(S.circle(13, 1.5, 9, "#000000", opacity=0.3))
        a.add(S.circle(13, 0, 9, a.radial([(0, "#e6ff7a", 1), (1, LIME, 1)], cx=0.4, cy=0.35, r=0.7),
                       stroke=WHITE, stroke_width=2.5))
    else:
        a.add(S.circle(13, 1, 7, "#000000", opacity=0.25))
        a.add(S.circle(13, 0, 7, NAVY, stroke=WHITE, stroke_width=2.0, stroke_opacity=0.7))
        a.add(S.circle(13, 0, 3, WHITE, opacity=0.35))
    return a.doc((0, -13, 26, 26))


def loading_clip():
    # Twelve rounded spokes; the bright one goes round, a full turn in 0.8 s at 30 frames a second.
    spokes = 12
    frames = []
    for f in range(spokes):
        parts = [S.circle(0, 0, 44, NAVY, opacity=0.55)]
        for i in range(spokes):
            age = (f - i) % spokes
            opacity = max(0.18, 1 - age * 0.14)
            ang = 2 * math.pi * i / spokes - math.pi / 2
            x0, y0 = 17 * math.cos(ang), 17 * math.sin(ang)
            x1, y1 = 33 * math.cos(ang), 33 * math.sin(ang)
            colour = LIME if age == 0 else WHITE
            parts.append(S.line(x0, y0, x1, y1, colour, 7.0, stroke_linecap="round", opacity=f"{opacity:.2f}"))
        frames.append(f'<g data-frame="{2 * f + 1}" data-hold="2">{"".join(parts)}</g>')
    return (S.document((-46, -46, 92, 92), [], root_attrs=' data-timeline="true"')
            .replace("</svg>", "".join(frames) + "</svg>"))


def back_button(down):
    # The origin is the safe area's bottom-left corner: the button sits just inside it.
    a = Art()
    x, y, w = 18.0, -114.0, 96.0
    dy = 3.0 if down else 0.0
    if not down:
        a.add(S.rect(x + 2, y + 7, w, w, "#000000", rx=28, opacity=0.3))
    top, bottom = (LIME, "#8fc21a") if down else (NAVY2, NAVY)
    a.add(S.rect(x, y + dy, w, w, a.grad([(0, top, 1), (1, bottom, 1)]), rx=28, stroke=WHITE,
                 stroke_opacity=0.85 if down else 0.3, stroke_width=3.0))
    a.add(S.rect(x + 4, y + 4 + dy, w - 8, w * 0.4, WHITE, rx=24, opacity=0.08))
    cx, cy = x + w / 2 - 3, y + w / 2 + dy
    arrow = NAVY if down else LIME
    a.add(S.path(f"M {cx + 20} {cy} L {cx - 16} {cy} M {cx - 2} {cy - 17} L {cx - 19} {cy} L {cx - 2} {cy + 17}",
                 "none", stroke=arrow, stroke_width=10.0, stroke_linecap="round", stroke_linejoin="round"))
    return a.doc((0, -128, 132, 128))


def close_tile_button(down):
    a = Art()
    w, h = 150.0, 50.0
    x, y = -w / 2, -h / 2
    dy = 2.0 if down else 0.0
    if not down:
        a.add(S.rect(x + 1, y + 5, w, h, "#000000", rx=h / 2, opacity=0.3))
    top, bottom = (CORAL2, "#a8391f") if down else (CORAL, CORAL2)
    a.add(S.rect(x, y + dy, w, h, a.grad([(0, top, 1), (1, bottom, 1)]), rx=h / 2, stroke=WHITE,
                 stroke_opacity=0.6, stroke_width=2.5))
    a.add(S.circle(x + 25, dy, 15, WHITE, opacity=0.95))
    a.add(S.path(f"M {x + 19} {dy - 6} L {x + 31} {dy + 6} M {x + 31} {dy - 6} L {x + 19} {dy + 6}", "none",
                 stroke=CORAL2, stroke_width=4.5, stroke_linecap="round"))
    a.add(T("label", x + 44, y + 10 + dy, w - 52, 30, "CLOSE", 22))
    return a.doc((-78, -28, 156, 60))


def profile_pic_frame():
    # 100 units wide with a border of 2 on each side: the picture fills the inside. A face waits
    # there while the picture loads.
    a = Art()
    a.add(S.rect(-50, -50, 100, 100, WHITE, rx=16))
    a.add(S.rect(-48, -48, 96, 96, a.grad([(0, NAVY2, 1), (1, NAVY, 1)]), rx=14))
    a.add(S.circle(0, -10, 20, WHITE, opacity=0.3))
    a.add(S.path("M -34 48 C -34 14 34 14 34 48 Z", WHITE, opacity=0.3))
    return a.doc((-50, -50, 100, 100))


def write_all(out_dir):
    files = {
        "MainMenuBlob": blob(False),
        "MainMenuBlobSelected": blob(True),
        "LoadingClip": loading_clip(),
        "MenuBackButton": back_button(False),
        "MenuBackButtonDown": back_button(True),
        "CloseFCTileButtonUp": close_tile_button(False),
        "CloseFCTileButtonDown": close_tile_button(True),
        "FriendChallengeProfilePicLoader": profile_pic_frame(),
    }
    for name, content in files.items():
        S.write(out_dir, name, content)
    return list(files)
