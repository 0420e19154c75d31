"""The end-of-match art: message cards of every mode, the celebrating, sad, happy, trophy and
standing characters (dressed by named parts), the unlocked-player panel, the brag panel and the logo."""

import svgkit as S
from hud import Art, T, NAVY, NAVY2, LIME, WHITE, MUTED
from players import HAIR_STYLES, HEADGEAR

OUT = "#0b1526"
GOLD, GOLD2 = "#ffcf3f", "#e0a100"
VENUES = ["training", "park", "wimbledon", "rolandGarros", "melbournePark", "flushingMeadows", "masters",
          "madrid", "parkGrass", "queens"]
# Banner colour behind the trophy at each venue.
VENUE_COLOURS = {"training": "#5b8def", "park": "#3fa34d", "wimbledon": "#5b2a86", "rolandGarros": "#d2691e",
                 "melbournePark": "#1e88e5", "flushingMeadows": "#283593", "masters": "#37474f",
                 "madrid": "#c2185b", "parkGrass": "#2e7d32", "queens": "#00695c"}


def shade(d, opacity=0.18):
    return S.path(d, "#000000", opacity=opacity)


def hair_frames(female):
    frames = []
    for i, style in enumerate(HAIR_STYLES):
        r = 46
        shapes = {
            "short": [f"M {-r} -8 C {-r} -70 {r} -70 {r} -8 L {r - 6} -24 C 20 -44 -20 -44 {-r + 6} -24 Z"],
            "medium": [f"M {-r - 4} 24 C {-r - 10} -72 {r + 10} -72 {r + 4} 24 L {r - 8} -14 C 20 -40 -20 -40 {-r + 8} -14 Z"],
            "mullet": [f"M {-r} -8 C {-r} -70 {r} -70 {r} -8 L {r - 6} -24 C 20 -44 -20 -44 {-r + 6} -24 Z",
                       f"M {-r + 2} 0 L {-r - 6} 52 L {-r + 22} 40 Z", f"M {r - 2} 0 L {r + 6} 52 L {r - 22} 40 Z"],
            "spiky": [f"M {-r} -6 L {-r + 4} -50 L -24 -40 L -14 -70 L 0 -46 L 14 -72 L 24 -42 L {r - 4} -52 L {r} -6 "
                      f"L {r - 8} -22 C 20 -40 -20 -40 {-r + 8} -22 Z"],
            "curly": [" ".join(f"M {x - 16} {y} a 16 16 0 1 0 32 0 a 16 16 0 1 0 -32 0" for x, y in
                               [(-36, -22), (-22, -44), (0, -52), (22, -44), (36, -22), (-44, 0), (44, 0)])],
            "bald": [],
            "bun": [f"M {-r} -6 C {-r} -70 {r} -70 {r} -6 L {r - 6} -24 C 20 -44 -20 -44 {-r + 6} -24 Z",
                    "M -20 -64 a 20 20 0 1 0 40 0 a 20 20 0 1 0 -40 0"],
            "plait": [f"M {-r} -6 C {-r} -70 {r} -70 {r} -6 L {r - 6} -24 C 20 -44 -20 -44 {-r + 6} -24 Z",
                      f"M {r - 6} -4 C {r + 16} 20 {r + 4} 60 {r + 14} 96 L {r - 2} 98 C {r - 12} 60 {r - 2} 24 {r - 18} 4 Z"],
            "big": [f"M {-r - 20} 40 C {-r - 34} -96 {r + 34} -96 {r + 20} 40 L {r - 4} -10 C 20 -40 -20 -40 {-r + 4} -10 Z"],
            "ponytail": [f"M {-r} -6 C {-r} -70 {r} -70 {r} -6 L {r - 6} -24 C 20 -44 -20 -44 {-r + 6} -24 Z",
                         f"M {r - 10} -30 C {r + 30} -30 {r + 36} 20 {r + 20} 60 C {r + 12} 30 {r + 4} 0 {r - 14} -10 Z"],
        }[style]
        body = "".join(S.path(d, "#ffffff") for d in shapes)
        frames.append(f'<g data-frame="{i + 1}" data-label="{style}">{body}</g>')
    return "".join(frames)


def hat_frames():
    frames = []
    for i, g in enumerate(HEADGEAR):
        body = {
            "cap": S.path("M -48 -26 C -48 -84 48 -84 48 -26 Z", "#ffffff") + S.path("M 18 -30 L 80 -26 L 78 -17 L 18 -19 Z", "#ffffff"),
            "visor": S.rect(-48, -34, 96, 14, "#ffffff", rx=6) + S.path("M 16 -26 L 80 -18 L 78 -8 L 16 -16 Z", "#ffffff"),
            "band": S.rect(-48, -32, 96, 14, "#ffffff", rx=6),
            "none": "",
        }[g]
        frames.append(f'<g data-frame="{i + 1}" data-label="{g}">{body}</g>')
    return "".join(frames)


def head(hx, hy, tilt=0, smile=True):
    face = [S.circle(0, 0, 42, "#000000", opacity=0.0)]
    eyes = S.circle(-15, -4, 4.5, OUT) + S.circle(15, -4, 4.5, OUT)
    mouth = (S.path("M -14 14 C -6 24 6 24 14 14", "none", stroke=OUT, stroke_width=4.0, stroke_linecap="round")
             if smile else
             S.path("M -12 22 C -4 14 4 14 12 22", "none", stroke=OUT, stroke_width=4.0, stroke_linecap="round"))
    hair = (f'<g data-name="hair" data-timeline="true">{hair_frames(False)}</g>'
            f'<g data-name="hairShade" data-timeline="true" opacity="0.15">{hair_frames(False)}</g>')
    hat = (f'<g data-name="hat" data-timeline="true">{hat_frames()}</g>'
           f'<g data-name="hatShade" data-timeline="true" opacity="0">{hat_frames()}</g>')
    return S.group(["".join(face), eyes, mouth, hair, hat], "head", transform=f"translate({hx},{hy}) rotate({tilt})")


def arm(x0, y0, x1, y1, name):
    return S.group([S.line(x0, y0, x1, y1, "#ffffff", 26, stroke_linecap="round"),
                    S.circle(x1, y1, 17, "#ffffff")], name)


def character(pose, female, racquet=None, trophy_venue=None):
    """A figure standing on its origin, about 330 units tall."""
    parts = []
    parts.append(S.ellipse(0, 0, 90, 16, "#000000", opacity=0.25))
    # Legs, shoes.
    parts.append(S.group([S.rect(-34, -120, 26, 118, "#ffffff", rx=12), S.rect(8, -120, 26, 118, "#ffffff", rx=12)], "skin2"))
    parts.append(S.rect(-44, -14, 40, 16, "#f4f4f4", rx=8) + S.rect(4, -14, 40, 16, "#f4f4f4", rx=8))
    # Shorts or skirt.
    shorts = ("M -50 -170 L 50 -170 L 62 -104 L -62 -104 Z" if female else "M -46 -170 L 46 -170 L 50 -112 L 4 -112 L 0 -132 L -4 -112 L -50 -112 Z")
    parts.append(S.group([S.path(shorts, "#ffffff")], "shorts"))
    # Arms by pose: shoulder points at (+-44, -262).
    slump = 14 if pose == "sad" else 0
    sl, sr = (-44, -262 + slump), (44, -262 + slump)
    hands = {"punch": [(-70, -190), (64, -372)], "happy": [(-92, -360), (92, -360)], "sad": [(-54, -160), (54, -160)],
             "trophy": [(-40, -370), (40, -370)], "stand": [(-60, -176), (66, -180)]}[pose]
    parts.append(arm(sl[0], sl[1], hands[0][0], hands[0][1], "skin"))
    # Torso (shirt) over the back arm.
    torso = f"M -48 {-272 + slump} C -56 {-200 + slump} -54 -190 -50 -166 L 50 -166 C 54 -190 56 {-200 + slump} 48 {-272 + slump} C 20 {-284 + slump} -20 {-284 + slump} -48 {-272 + slump} Z"
    parts.append(S.group([S.path(torso, "#ffffff")], "shirt"))
    parts.append(shade(f"M 10 {-278 + slump} C 40 {-270 + slump} 52 -200 48 -166 L 20 -166 Z", 0.12))
    parts.append(S.path("M -12 -276 L 0 -256 L 12 -276", "none", stroke="#000000", stroke_width=3.0, opacity=0.2))
    if racquet:
        hx, hy = hands[1] if racquet == "right" else hands[0]
        side = 1 if racquet == "right" else -1
        parts.append(S.line(hx, hy, hx + side * 20, hy - 70, "#333333", 8, stroke_linecap="round"))
        parts.append(S.ellipse(hx + side * 30, hy - 118, 34, 48, "none", stroke="#e53935", stroke_width=8.0))
        parts.append(S.ellipse(hx + side * 30, hy - 118, 28, 42, "#ffffff", opacity=0.25))
    # The front arm and the face share the third skin part.
    hx, hy, tilt = 0, -322 + slump * 2, (10 if pose == "sad" else (-6 if pose == "happy" else 0))
    front = arm(sr[0], sr[1], hands[1][0], hands[1][1], None)
    parts.append(S.group([front, S.rect(-12, hy + 20, 24, 30, "#ffffff"), S.circle(hx, hy, 42, "#ffffff")], "skin3"))
    parts.append(head(hx, hy, tilt, smile=pose != "sad"))
    if trophy_venue:
        parts.append(trophy_clip(0, -400))
    if pose == "sad":
        parts.append(S.path("M 26 -292 C 30 -282 34 -282 34 -290 C 34 -296 30 -300 30 -306 Z", "#6ec6ff", opacity=0.9))
    return "".join(parts)


def trophy(cx, cy, venue):
    c = VENUE_COLOURS[venue]
    return S.group([
        S.path(f"M {cx - 40} {cy - 70} L {cx + 40} {cy - 70} C {cx + 40} {cy - 20} {cx + 20} {cy} {cx} {cy} "
               f"C {cx - 20} {cy} {cx - 40} {cy - 20} {cx - 40} {cy - 70} Z", GOLD, stroke=GOLD2, stroke_width=3.0),
        S.path(f"M {cx - 40} {cy - 62} C {cx - 66} {cy - 62} {cx - 62} {cy - 28} {cx - 32} {cy - 24}", "none", stroke=GOLD2, stroke_width=6.0),
        S.path(f"M {cx + 40} {cy - 62} C {cx + 66} {cy - 62} {cx + 62} {cy - 28} {cx + 32} {cy - 24}", "none", stroke=GOLD2, stroke_width=6.0),
        S.rect(cx - 8, cy, 16, 22, GOLD2), S.rect(cx - 28, cy + 20, 56, 16, c, rx=4),
        S.path(f"M {cx - 26} {cy - 64} L {cx - 14} {cy - 64} L {cx - 20} {cy - 20} Z", "#ffffff", opacity=0.45)])


def trophy_clip(cx, cy):
    # One frame per venue, labelled with the venue id.
    frames = "".join(f'<g data-frame="{i + 1}" data-label="{v}">{trophy(cx, cy, v)}</g>' for i, v in enumerate(VENUES))
    return f'<g data-name="trophy" data-timeline="true">{frames}</g>'


def character_doc(pose, female, racquet=None, trophy_frames=False):
    body = [character(pose, female, racquet, trophy_venue="park" if trophy_frames else None)]
    return S.document((-160, -520, 320, 540), body)


def card(w, h, win, accent):
    a = Art()
    x, y = -w / 2, -h / 2
    a.add(S.rect(x + 6, y + 14, w, h, "#000000", rx=36, opacity=0.35))
    top, bottom = ("#2a4f95", "#14244a") if win else ("#3a4257", "#1b2030")
    a.add(S.rect(x, y, w, h, a.grad([(0, top, 1), (1, bottom, 1)]), rx=36, stroke=WHITE, stroke_opacity=0.18,
                 stroke_width=2.0))
    a.add(S.rect(x + 40, y, w - 80, 10, accent, rx=5, opacity=0.9))
    # Soft spotlight behind the character.
    a.add(S.ellipse(x + 210, y + h - 40, 170, 34, "#000000", opacity=0.22))
    a.add(S.circle(x + 210, y + h * 0.45, 150, a.radial([(0, accent, 0.35), (1, accent, 0)])))
    return a, x, y


def placeholder(name, px, py, scale=0.82):
    # Characters are drawn about 330 units tall (the trophy's raised arms reach 470): scaled to the card.
    return S.group([S.rect(-60, -300, 120, 300, "#ffffff", opacity=0)], name,
                   transform=f"translate({S.num(px)},{S.num(py)}) scale({scale})")


def message_card(win, sub=True, unlocked=False, champion=False):
    w, h = 820.0, 430.0
    accent = GOLD if champion else (LIME if win else "#ff7a59")
    a, x, y = card(w, h, win, accent)
    a.add(placeholder("character", x + 210, y + h - 44))
    tx, tw = x + 380, w - 410
    if champion:
        a.add(S.circle(tx + tw / 2, y + 215, 110, a.radial([(0, GOLD, 0.45), (1, GOLD, 0)])))
    msg_y = y + (40 if unlocked and sub else 70 if sub else 150)
    a.add(T("message", tx, msg_y, tw, 130, "SET WON", 50, fill=accent if win else WHITE, data_multiline="true"))
    if sub:
        a.add(T("subMessage", tx, msg_y + (125 if unlocked else 140), tw, 100, "Great playing!", 30, fill=WHITE,
                bold=False, data_multiline="true"))
    if unlocked:
        a.add(S.group([S.rect(-190, -120, 380, 120, "#ffffff", opacity=0)], "unlocked",
                      transform=f"translate({S.num(tx + tw / 2)},{S.num(y + h - 18)})"))
    return a.doc((-430, -240, 860, 500))


def world_dom_card(win):
    w, h = 820.0, 430.0
    a, x, y = card(w, h, win, LIME if win else "#ff7a59")
    a.add(placeholder("character", x + 210, y + h - 44))
    tx, tw = x + 380, w - 410
    a.add(T("playerName", tx, y + 40, tw, 50, "Opponent Name", 34, fill=MUTED))
    if win:
        badge = [S.circle(0, 0, 62, a.grad([(0, "#7ee081", 1), (1, "#2e9e44", 1)]), stroke=WHITE, stroke_width=5.0),
                 S.path("M -34 -6 L -10 20 L 36 -28", "none", stroke=WHITE, stroke_width=12.0, stroke_linecap="round",
                        stroke_linejoin="round"),
                 S.path("M -40 50 L -56 96 L -30 86 L -18 108 L -8 58 Z", "#2e9e44"),
                 S.path("M 40 50 L 56 96 L 30 86 L 18 108 L 8 58 Z", "#2e9e44")]
        a.add(S.group(badge, "dominated", transform=f"translate({S.num(tx + tw / 2)},{S.num(y + 165)})"))
        for i in range(3):
            pts = []
            import math
            for k in range(10):
                r = 44 if k % 2 == 0 else 19
                ang = -math.pi / 2 + k * math.pi / 5
                pts.append((r * math.cos(ang), r * math.sin(ang)))
            star = [S.polygon(pts, GOLD, stroke=GOLD2, stroke_width=3.0, stroke_linejoin="round"),
                    S.polygon([(px * 0.45, py * 0.45 - 6) for px, py in pts], "#ffffff", opacity=0.35)]
            a.add(S.group(star, f"star{i + 1}", transform=f"translate({S.num(tx + tw / 2 + (i - 1) * 112)},{S.num(y + 330 - (22 if i == 1 else 0))})"))
        # Empty sockets behind the stars.
        for i in range(3):
            a.body.insert(len(a.body) - 4, S.circle(tx + tw / 2 + (i - 1) * 112, y + 330 - (22 if i == 1 else 0), 40, "#000000", opacity=0.2))
    else:
        a.add(T("message", tx, y + 120, tw, 130, "MATCH LOST", 50, data_multiline="true"))
        a.add(T("subMessage", tx, y + 260, tw, 100, "Train hard and come back", 30, bold=False, data_multiline="true"))
    return a.doc((-430, -240, 860, 500))


def unlocked_panel():
    # A strip with its origin at the bottom centre: the player standing on the left, name and status.
    a = Art()
    w, h = 380.0, 120.0
    x, y = -w / 2, -h
    a.add(S.rect(x + 4, y + 6, w, h, "#000000", rx=22, opacity=0.3))
    a.add(S.rect(x, y, w, h, a.grad([(0, "#fff4c2", 1), (1, GOLD, 1)]), rx=22, stroke=WHITE, stroke_width=3.0))
    a.add(S.circle(x + 62, y + 58, 50, "#ffffff", opacity=0.45))
    a.add(S.group([S.rect(-60, -300, 120, 300, "#ffffff", opacity=0)], "character",
                  transform=f"translate({S.num(x + 62)},{S.num(y + h - 6)}) scale(0.3)"))
    a.add(T("fullName", x + 124, y + 18, w - 140, 40, "Player Name", 26, fill=NAVY, align="left"))
    a.add(S.rect(x + 124, y + 66, 150, 36, NAVY, rx=18))
    a.add(T("status", x + 124, y + 70, 150, 30, "UNLOCKED", 20, fill=LIME))
    return a.doc((-195, -125, 390, 135))


def brag_panel():
    a = Art()
    # Below the statistics card, inside the smallest display.
    y0, h = 232.0, 76.0
    a.add(S.rect(-280, y0 + 5, 560, h, "#000000", rx=38, opacity=0.3))
    a.add(S.rect(-280, y0, 560, h, a.grad([(0, NAVY2, 1), (1, NAVY, 1)]), rx=38, stroke=WHITE, stroke_opacity=0.2,
                 stroke_width=2.0))

    def button(name, cx, colour, icon):
        parts = [S.rect(-118, -27, 236, 54, colour, rx=27), S.rect(-110, -25, 220, 22, "#ffffff", rx=11, opacity=0.12),
                 icon]
        return S.group(parts, name, transform=f"translate({cx},{S.num(y0 + h / 2)})")

    bubble = (S.path("M -76 -14 C -76 -26 -38 -26 -38 -14 L -38 0 C -38 10 -52 10 -60 10 L -70 19 L -68 10 "
                     "C -74 9 -76 6 -76 0 Z", "#ffffff")
              + T("", -28, -13, 130, 26, "POST", 22, align="left"))
    share = (S.circle(-68, -8, 6, "#ffffff") + S.circle(-44, -17, 6, "#ffffff") + S.circle(-44, 3, 6, "#ffffff")
             + S.line(-68, -8, -44, -17, "#ffffff", 3.0) + S.line(-68, -8, -44, 3, "#ffffff", 3.0)
             + T("", -28, -13, 130, 26, "SHARE", 22, align="left"))
    a.add(button("twitterButton", -135, "#1d9bf0", bubble))
    a.add(button("facebookButton", 135, "#3b5bdb", share))
    return a.doc((-290, 225, 580, 95))


def logo():
    a = Art()
    a.add(S.rect(-170, -46, 340, 92, NAVY, rx=46, opacity=0.85))
    a.add(S.circle(-118, 0, 30, LIME, stroke=WHITE, stroke_width=4.0))
    a.add(S.path("M -140 -18 C -124 -6 -124 6 -140 18", "none", stroke=WHITE, stroke_width=3.0))
    a.add(S.path("M -96 -18 C -112 -6 -112 6 -96 18", "none", stroke=WHITE, stroke_width=3.0))
    a.add(T("", -78, -24, 240, 50, "LOBWICK", 42, align="left"))
    return a.doc((-175, -50, 350, 100))


def write_all(out_dir):
    files = {}
    for female, g in ((True, "Female"), (False, "Male")):
        files[f"EndGamePunch{g}"] = character_doc("punch", female)
        files[f"EndGameSad{g}"] = character_doc("sad", female)
        files[f"EndGameHappy{g}"] = character_doc("happy", female)
        files[f"EndGameTrophy{g}"] = character_doc("trophy", female, trophy_frames=True)
        files[f"Character{g}Left"] = character_doc("stand", female, racquet="left")
        files[f"Character{g}Right"] = character_doc("stand", female, racquet="right")
    files["WinMessageClub"] = message_card(True)
    files["LoseMessageClub"] = message_card(False)
    files["WinMessageSlam"] = message_card(True, unlocked=True)
    files["WinMessageSlamFinal"] = message_card(True, sub=False, unlocked=True, champion=True)
    files["WinMessageWorldDom"] = world_dom_card(True)
    files["LoseMessageWorldDom"] = world_dom_card(False)
    files["UnlockedPlayer"] = unlocked_panel()
    files["BraggVantley"] = brag_panel()
    files["LobwickLogo"] = logo()
    for name, content in files.items():
        S.write(out_dir, name, content)
    return list(files)
