"""Art of the challenge result screen. Origin at the screen's centre; coordinates are art units.

    FriendChallengeResult         `background` (one frame per friend venue id); `scorecard` with
                                  `title` (`fullName`, `diff` at frames "difficulty1".."difficulty8"),
                                  the labels `games`, `points`, `vs`, the texts `p1name`, `p2name`,
                                  `p1player`, `p2player`, `p1games`, `p1points`, `p2games`,
                                  `p2points`, the arrows `p1gamesArrow`, `p1pointsArrow`,
                                  `p2gamesArrow`, `p2pointsArrow` and the button art `rematch`
                                  (text `label`, origin at its centre); `overlay`; the figures
                                  `p1player*`/`p2player*` (Chicken drawn; Win, Lose, Draw are
                                  invisible stand-ins with their feet on the origin, the size of an
                                  end-of-match figure once scaled); the places `p1profilePic`,
                                  `p2profilePic` (their width is the picture's) and `nextBtn`
    FriendChallengeResultOverlay  laid over the pictures at the same origin: `p1winner`,
                                  `p2winner`, `draw` and the racquets `p1racquet`, `p2racquet` with
                                  `highlight` and `lowlight`
"""

import svgkit as S
from courts import VENUES as COURT_LOOKS
from friendtiles import VENUES, diff_clip
from hud import Art, T, INK, LIME, MUTED, NAVY, NAVY2, WHITE, panel
from ladders import _court_picture
from shell import STAGE

GOLD = "#ffd43b"
CORAL = "#ff7a59"

# The scorecard's panel and its columns: the user's at the left, the friend's at the right.
CARD_X, CARD_Y, CARD_W, CARD_H = -300.0, -300.0, 600.0, 446.0
COL = 168.0
PIC_Y, PIC_W = -150.0, 112.0
GAMES_Y, POINTS_Y = 8.0, 76.0
BUTTON_Y = 236.0
# The figures stand outside the scorecard, feet on the floor.
FIGURE_X, FIGURE_FEET, FIGURE_SCALE = 415.0, 250.0, 0.82


def _looks():
    return {k[0].lower() + k[1:]: v for k, v in COURT_LOOKS.items()}


def background_clip(a):
    """The venue's court filling the stage, dimmed so the scorecard reads over it."""
    x, y, w, h = STAGE
    frames = []
    for i, venue in enumerate(VENUES):
        look = _looks()[venue]
        top, bottom = look["sky"]
        out = [S.rect(x, y, w, h, a.grad([(0, top, 1), (1, bottom, 1)]))]
        out += _court_picture(look, 0, 40, 1500)
        out.append(S.rect(x, y, w, h, a.grad([(0, INK, 0.55), (1, INK, 0.78)])))
        frames.append(f'<g data-frame="{i + 1}" data-label="{venue}">' + "".join(out) + "</g>")
    return '<g data-name="background" data-timeline="true">' + "".join(frames) + "</g>"


def arrow(name, cx, cy, pointing):
    """A lime chevron beside a value, pointing at it: the side that won on that count."""
    k = 1 if pointing == "right" else -1
    d = (f"M {S.num(cx - 12 * k)} {S.num(cy - 16)} L {S.num(cx + 10 * k)} {S.num(cy)} "
         f"L {S.num(cx - 12 * k)} {S.num(cy + 16)} Z")
    return S.group([S.path(d, LIME, stroke=INK, stroke_width=2.0, stroke_linejoin="round")], name)


def rematch_button():
    """The rematch button's face, 220 x 64 about its centre."""
    w, h = 220.0, 64.0
    parts = [S.rect(-w / 2 + 2, -h / 2 + 6, w, h, "#000000", rx=h / 2, opacity=0.3),
             S.rect(-w / 2, -h / 2, w, h, "url(#rematchFace)", rx=h / 2, stroke=WHITE, stroke_width=3.0,
                    stroke_opacity=0.85),
             S.rect(-w / 2 + 10, -h / 2 + 5, w - 20, h * 0.36, WHITE, rx=h / 3, opacity=0.2),
             T("label", -w / 2 + 16, -18, w - 32, 36, "REMATCH", 28, fill=WHITE)]
    return S.group(parts, "rematch", transform=f"translate({S.num(-COL + 40)},{S.num(BUTTON_Y)})")


def scorecard(a):
    out = panel(a, CARD_X, CARD_Y, CARD_W, CARD_H, 30, top=NAVY2, bottom=NAVY)
    # The title band: the computer opponent and its difficulty.
    out.append(S.rect(CARD_X, CARD_Y, CARD_W, 96, a.grad([(0, CORAL, 1), (1, "#d94f31", 1)]), rx=30))
    out.append(S.rect(CARD_X, CARD_Y + 66, CARD_W, 30, "#d94f31"))
    out.append(S.group([T("fullName", -260, CARD_Y + 10, 520, 42, "Opponent", 32, fill=WHITE),
                        diff_clip(0, CARD_Y + 72)], "title"))
    # A soft shadow under each picture; the pictures themselves are live over the baked card.
    for side in (-1, 1):
        half = PIC_W / 2 + 8
        out.append(S.rect(side * COL - half + 3, PIC_Y - half + 8, 2 * half, 2 * half, "#000000", rx=20,
                          opacity=0.3))
    out.append(S.rect(-60, PIC_Y - 24, 120, 48, INK, rx=24, opacity=0.6, stroke=WHITE, stroke_width=2.0,
                      stroke_opacity=0.4))
    out.append(T("vs", -52, PIC_Y - 18, 104, 36, "VS", 26, fill=WHITE))
    for p, side in (("p1", -1), ("p2", 1)):
        cx = side * COL
        out.append(T(f"{p}name", cx - 120, -78, 240, 34, "Player Name", 26, fill=WHITE))
        out.append(T(f"{p}player", cx - 120, -44, 240, 26, "Character", 20, fill=MUTED, bold=False))
    # The two rows: the label in the middle, each side's value in its column.
    for label, y, text in (("games", GAMES_Y, "RESULT"), ("points", POINTS_Y, "POINTS")):
        out.append(S.rect(CARD_X + 24, y - 4, CARD_W - 48, 60, "#000000", rx=18, opacity=0.28))
        out.append(T(label, -80, y + 12, 160, 28, text, 20, fill=MUTED))
        for p, side in (("p1", -1), ("p2", 1)):
            out.append(T(f"{p}{label}", side * COL - 70, y + 2, 140, 48, "6-4", 38, fill=WHITE))
    for row, y in (("games", GAMES_Y), ("points", POINTS_Y)):
        out.append(arrow(f"p1{row}Arrow", -COL - 92, y + 26, "right"))
        out.append(arrow(f"p2{row}Arrow", COL + 92, y + 26, "left"))
    out.append(rematch_button())
    return S.group(out, "scorecard")


def figure_place(name, x):
    return S.group([S.rect(-60, -330, 120, 330, WHITE, opacity=0)], name,
                   transform=f"translate({S.num(x)},{S.num(FIGURE_FEET)}) scale({S.num(FIGURE_SCALE)})")


def chicken(name, x, facing):
    """A plump chicken standing where a player would: the side that gave up."""
    k = facing
    body = [S.ellipse(0, -8, 70, 12, "#000000", opacity=0.3),
            S.line(-18, -70, -24, -6, "#f59f00", 7.0, stroke_linecap="round"),
            S.line(18, -70, 24, -6, "#f59f00", 7.0, stroke_linecap="round"),
            S.path("M -40 -6 L -24 -6 L -14 -2 M 8 -6 L 24 -6 L 36 -2", "none", stroke="#f59f00", stroke_width=6.0,
                   stroke_linecap="round"),
            S.path(f"M {S.num(-70 * k)} -150 C {S.num(-110 * k)} -190 {S.num(-96 * k)} -230 {S.num(-60 * k)} -214 "
                   f"L {S.num(-50 * k)} -160 Z", "#f1f3f5", stroke="#ced4da", stroke_width=2.0),
            S.ellipse(0, -130, 80, 70, "#ffffff", stroke="#ced4da", stroke_width=3.0),
            S.path(f"M {S.num(-30 * k)} -130 C {S.num(-10 * k)} -160 {S.num(30 * k)} -150 {S.num(40 * k)} -118 "
                   f"C {S.num(10 * k)} -100 {S.num(-20 * k)} -104 {S.num(-30 * k)} -130 Z", "#e9ecef",
                   stroke="#ced4da", stroke_width=2.0),
            S.circle(34 * k, -218, 44, "#ffffff", stroke="#ced4da", stroke_width=3.0),
            S.path(f"M {S.num(14 * k)} -258 C {S.num(16 * k)} -288 {S.num(30 * k)} -284 {S.num(32 * k)} -266 "
                   f"C {S.num(38 * k)} -292 {S.num(54 * k)} -288 {S.num(52 * k)} -262 "
                   f"C {S.num(64 * k)} -278 {S.num(76 * k)} -266 {S.num(66 * k)} -250 Z", "#e03131"),
            S.path(f"M {S.num(74 * k)} -224 L {S.num(102 * k)} -212 L {S.num(72 * k)} -202 Z", "#f59f00",
                   stroke="#d9480f", stroke_width=2.0, stroke_linejoin="round"),
            S.path(f"M {S.num(70 * k)} -200 C {S.num(80 * k)} -186 {S.num(66 * k)} -176 {S.num(60 * k)} -190 Z",
                   "#e03131"),
            S.circle(50 * k, -230, 7, INK),
            S.circle(52 * k, -232, 2.5, WHITE),
            # A drop of sweat: it ran away.
            S.path(f"M {S.num(-6 * k)} -250 C {S.num(-16 * k)} -234 {S.num(-12 * k)} -226 {S.num(-4 * k)} -226 "
                   f"C {S.num(4 * k)} -226 {S.num(6 * k)} -236 {S.num(-6 * k)} -250 Z", "#74c0fc")]
    return S.group(body, name, transform=f"translate({S.num(x)},{S.num(FIGURE_FEET)})")


def place(name, w, h, x, y):
    return S.group([S.rect(-w / 2, -h / 2, w, h, WHITE, opacity=0)], name,
                   transform=f"translate({S.num(x)},{S.num(y)})")


def result_screen():
    a = Art()
    a.defs.append(S.linear_gradient("rematchFace", [(0, CORAL, 1), (1, "#d94f31", 1)]))
    a.add(background_clip(a))
    a.add(scorecard(a))
    x, y, w, h = STAGE
    a.add(S.group([S.rect(x, y, w, h, INK, opacity=0.6)], "overlay"))
    for p, side in (("p1", -1), ("p2", 1)):
        fx = side * FIGURE_X
        a.add(chicken(f"{p}playerChicken", fx, -side))
        for kind in ("Win", "Lose", "Draw"):
            a.add(figure_place(f"{p}player{kind}", fx))
        a.add(place(f"{p}profilePic", PIC_W, PIC_W, side * COL, PIC_Y))
    a.add(place("nextBtn", 220, 60, COL - 40, BUTTON_Y))
    return a.doc(STAGE)


def racquet(name, cx, cy, scale):
    head = S.ellipse(0, -14, 21, 27, "none", stroke=WHITE, stroke_width=7.0)
    strings = [S.line(-12 + 6 * k, -36, -12 + 6 * k, 8, "#ffffff", 1.0, opacity=0.6) for k in range(5)]
    strings += [S.line(-18, -30 + 7 * k, 18, -30 + 7 * k, "#ffffff", 1.0, opacity=0.6) for k in range(7)]
    grip = [S.path("M -12 10 L 0 22 L 12 10", "none", stroke=WHITE, stroke_width=5.0, stroke_linejoin="round"),
            S.rect(-4, 20, 8, 26, WHITE, rx=3)]
    turn = "rotate(-20) scale(0.72)"
    parts = [S.circle(0, 0, 40, INK, opacity=0.75, stroke=WHITE, stroke_width=2.5, stroke_opacity=0.6),
             S.group(strings, transform=turn), S.group([head], "highlight", transform=turn),
             S.group(grip, "lowlight", transform=turn)]
    return S.group(parts, name, transform=f"translate({S.num(cx)},{S.num(cy)}) scale({S.num(scale)})")


def overlay():
    a = Art()
    x, y, w, h = STAGE
    a.add(S.rect(x, y, w, h, WHITE, opacity=0))
    for p, side in (("p1", -1), ("p2", 1)):
        # Over the head of the side's figure.
        a.add(T(f"{p}winner", side * FIGURE_X - 98, -124, 196, 44, "WINNER!", 34, fill=GOLD))
        a.add(racquet(f"{p}racquet", side * COL + side * 52, PIC_Y + 42, 0.7))
    # Between the scorecard and its buttons.
    a.add(T("draw", -200, CARD_Y + CARD_H + 4, 400, 46, "DRAW", 36, fill=GOLD))
    return a.doc(STAGE)


def write_all(out_dir):
    files = {"FriendChallengeResult": result_screen(), "FriendChallengeResultOverlay": overlay()}
    for name, content in files.items():
        S.write(out_dir, name, content)
    return list(files)
