"""The friend-challenge hub's tiles: the history, the new challenge, and a challenge as active, pending
or result, with the new-challenge button and the small racquet that marks a special racquet.

Every tile is 580 x 420 with its origin at the top-left and a transparent backing of that size, like
the daily tiles the carousel spaces the same way. Coordinates below are tile units.

    background_clip(a)    `background`: the card, frames "history", "new" and "quick"
    court_clip(cx, cy, w) `court`: one frame per friend venue id, plus "history" and "new"
    diff_clip()           `diff`: a row of balls, frames "difficulty1" to "difficulty8"
"""

import svgkit as S
from courts import VENUES as COURT_LOOKS
from dailytiles import _placeholder, _top_rounded
from hud import Art, T, WHITE, LIME
from ladders import _court_picture

W, H = 580.0, 420.0
CARD = (20.0, 10.0, 540.0, 400.0)
RADIUS = 28.0
BAND_H = 74.0

# The venues of friend challenges, in their order, and the highest difficulty an opponent has.
VENUES = ["wimbledon", "rolandGarros", "melbournePark", "flushingMeadows"]
DIFFICULTIES = range(1, 9)

# (card top, card bottom, band main, band dark, band rim)
LOOKS = {
    "history": ("#3a2a56", "#1a1230", "#ffcf3f", "#c98f00", "#fff1a8"),
    "new": ("#1f4a3a", "#0d2419", LIME, "#7fa712", "#efffb0"),
    "quick": ("#22345e", "#111b36", "#ff7a59", "#d94f31", "#ffd0c2"),
}
TITLE_FILL = {"history": "#3b2a1a", "new": "#1b2a10", "quick": WHITE}

PIC = 120.0
YOU_AT, FRIEND_AT = (118.0, 196.0), (462.0, 196.0)


def _card_frame(a, look):
    top, bottom, main, dark, rim = LOOKS[look]
    x, y, w, h = CARD
    return [S.rect(x + 3, y + 8, w, h, "#000000", rx=RADIUS, opacity=0.3),
            S.rect(x, y, w, h, a.grad([(0, top, 1), (1, bottom, 1)]), rx=RADIUS, stroke=WHITE,
                   stroke_opacity=0.22, stroke_width=2.0),
            S.path(_top_rounded(x, y, x + w, y + BAND_H, RADIUS), a.grad([(0, main, 1), (1, dark, 1)])),
            S.rect(x + RADIUS, y + 4, w - 2 * RADIUS, 6, WHITE, rx=3, opacity=0.25),
            S.rect(x, y + BAND_H - 4, w, 4, rim, opacity=0.9)]


def background_clip(a):
    frames = [f'<g data-frame="{i + 1}" data-label="{look}">' + "".join(_card_frame(a, look)) + "</g>"
              for i, look in enumerate(LOOKS)]
    return '<g data-name="background" data-timeline="true">' + "".join(frames) + "</g>"


def _history_picture(cx, cy, w):
    """A scoreboard: two rows of lit cells."""
    h = w * 0.62
    x0, y0 = cx - w / 2, cy - h / 2
    out = [S.rect(x0, y0, w, h, "#1a1230", rx=12, stroke="#fff1a8", stroke_width=2.5, stroke_opacity=0.8),
           S.rect(x0 + 8, y0 + 8, w - 16, h * 0.22, "#ffcf3f", rx=6, opacity=0.85)]
    for row in range(2):
        for col in range(4):
            cw = (w - 16 - 3 * 8) / 4
            out.append(S.rect(x0 + 8 + col * (cw + 8), y0 + h * 0.38 + row * h * 0.3, cw, h * 0.22,
                              "#fff1a8" if (row + col) % 2 == 0 else "#5c4a7a", rx=5, opacity=0.8))
    return out


def _new_picture(cx, cy, w):
    """A court with a big plus over it."""
    out = _court_picture(COURT_LOOKS["Wimbledon"], cx, cy, w)
    r = w * 0.2
    out.append(S.circle(cx, cy + w * 0.04, r, "#000000", opacity=0.35))
    out.append(S.circle(cx, cy + w * 0.04, r * 0.85, LIME, stroke=WHITE, stroke_width=3.0))
    k = r * 0.5
    out.append(S.path(f"M {S.num(cx - k)} {S.num(cy + w * 0.04)} L {S.num(cx + k)} {S.num(cy + w * 0.04)} "
                      f"M {S.num(cx)} {S.num(cy + w * 0.04 - k)} L {S.num(cx)} {S.num(cy + w * 0.04 + k)}",
                      "none", stroke="#1b2a10", stroke_width=8.0, stroke_linecap="round"))
    return out


def court_clip(cx, cy, w):
    looks = {k[0].lower() + k[1:]: v for k, v in COURT_LOOKS.items()}
    frames = [_court_picture(looks[v], cx, cy, w) for v in VENUES]
    frames += [_history_picture(cx, cy, w), _new_picture(cx, cy, w)]
    labels = VENUES + ["history", "new"]
    return ('<g data-name="court" data-timeline="true">'
            + "".join(f'<g data-frame="{i + 1}" data-label="{labels[i]}">' + "".join(f) + "</g>"
                      for i, f in enumerate(frames))
            + "</g>")


def _ball(cx, cy, r, lit):
    if not lit:
        return [S.circle(cx, cy, r, "#000000", opacity=0.3, stroke=WHITE, stroke_width=1.2, stroke_opacity=0.35)]
    return [S.circle(cx, cy, r, "#d4ee2c", stroke="#7fa712", stroke_width=1.2),
            S.path(f"M {S.num(cx - r * 0.7)} {S.num(cy - r * 0.7)} Q {S.num(cx + r * 0.2)} {S.num(cy)} "
                   f"{S.num(cx - r * 0.7)} {S.num(cy + r * 0.7)}", "none", stroke=WHITE, stroke_width=1.2)]


def diff_clip(cx, cy):
    """The opponent's difficulty as lit balls, one per level, centred on (cx, cy)."""
    n = len(DIFFICULTIES)
    step = 20.0
    frames = []
    for i, d in enumerate(DIFFICULTIES):
        out = [S.rect(-n * step / 2 - 8, -13, n * step + 16, 26, "#000000", rx=13, opacity=0.35)]
        for k in range(n):
            out += _ball(-(n - 1) * step / 2 + k * step, 0, 7, k < d)
        frames.append(f'<g data-frame="{i + 1}" data-label="difficulty{d}">' + "".join(out) + "</g>")
    return (f'<g data-name="diff" data-timeline="true" transform="translate({S.num(cx)},{S.num(cy)})">'
            + "".join(frames) + "</g>")


def _pic_place(name, at):
    cx, cy = at
    return [S.rect(cx - PIC / 2 + 2, cy - PIC / 2 + 6, PIC, PIC, "#000000", rx=18, opacity=0.3),
            _placeholder(name, cx, cy, 100, 100, PIC / 100)]


def _racquet_place(at):
    # A badge on the player's picture corner.
    return _placeholder("racquet", at[0], at[1], 60, 100, 0.62)


def _close_place():
    # The close button's art is 156 x 60 about its centre; it sits at the band's right end.
    return _placeholder("closeBtn", 478, 47, 156, 60, 0.7)


def _title(look, x0=50.0, x1=400.0):
    return T("title", x0, 27, x1 - x0, 40, "Beat Opponent!", 28, fill=TITLE_FILL[look])


def challenge_tile(kind):
    """`kind`: "Active", "Pending" or "Result"."""
    a = Art()
    a.add(S.rect(0, 0, W, H, WHITE, opacity=0))
    a.add(background_clip(a))
    a.add(_title("quick"))
    a.add(_close_place())
    a.add(diff_clip(290, 110))
    a.add(court_clip(290, 186, 150))
    a.add(*_pic_place("youPic", YOU_AT))
    a.add(*_pic_place("friendPic", FRIEND_AT))
    if kind == "Pending":
        a.add(_racquet_place((YOU_AT[0] + 48, YOU_AT[1] + 30)))
        a.add(S.rect(70, 266, 440, 40, "#000000", rx=20, opacity=0.3))
        a.add(T("message", 84, 273, 412, 26, "WAITING FOR Friend Name", 20, fill=WHITE))
        a.add(T("resultTitle", 160, 314, 260, 26, "YOUR SCORE", 20, fill="#c3cad6"))
        a.add(S.rect(220, 344, 140, 50, "#0b1226", rx=14, stroke=WHITE, stroke_width=1.5, stroke_opacity=0.3))
        a.add(T("resultScore", 226, 349, 128, 40, "6-4", 34, fill="#d4ee2c"))
    else:
        if kind == "Active":
            a.add(_racquet_place((FRIEND_AT[0] - 48, FRIEND_AT[1] + 30)))
        a.add(S.rect(170, 262, 240, 82, "#000000", rx=16, opacity=0.3))
        a.add(T("vs", 178, 266, 224, 74, "Your Name\nVS\nFriend Name", 20, data_multiline="true"))
        a.add(_placeholder("playBtn" if kind == "Active" else "resultBtn", 290, 372, 220, 64, 0.7))
    return a.doc((0, 0, W, H))


def _mark(kind, cx, cy):
    """Won, lost or drawn, without words: a tick, a cross, an equals sign in a disc."""
    fill = {"won": "#43a047", "lost": "#e53935", "drawn": "#78839a"}[kind]
    out = [S.circle(cx, cy, 15, fill, stroke=WHITE, stroke_width=2.0)]
    if kind == "won":
        d = f"M {S.num(cx - 7)} {S.num(cy)} L {S.num(cx - 2)} {S.num(cy + 6)} L {S.num(cx + 8)} {S.num(cy - 6)}"
    elif kind == "lost":
        d = (f"M {S.num(cx - 6)} {S.num(cy - 6)} L {S.num(cx + 6)} {S.num(cy + 6)} "
             f"M {S.num(cx + 6)} {S.num(cy - 6)} L {S.num(cx - 6)} {S.num(cy + 6)}")
    else:
        d = (f"M {S.num(cx - 7)} {S.num(cy - 4)} L {S.num(cx + 7)} {S.num(cy - 4)} "
             f"M {S.num(cx - 7)} {S.num(cy + 4)} L {S.num(cx + 7)} {S.num(cy + 4)}")
    out.append(S.path(d, "none", stroke=WHITE, stroke_width=4.0, stroke_linecap="round", stroke_linejoin="round"))
    return out


# The counts' lines stand a font size apart; each mark sits on its line.
COUNT_TOP, COUNT_LINE = 146.0, 36.0


def history_tile():
    a = Art()
    a.add(S.rect(0, 0, W, H, WHITE, opacity=0))
    a.add(background_clip(a))
    a.add(_title("history", 50, 530))
    a.add(court_clip(170, 200, 200))
    a.add(S.rect(310, 100, 210, 200, "#000000", rx=16, opacity=0.3))
    a.add(T("results", 318, 108, 194, 30, "RESULTS", 22, fill="#fff1a8"))
    for i, kind in enumerate(("won", "lost", "drawn")):
        a.add(*_mark(kind, 356, COUNT_TOP + COUNT_LINE * (i + 0.5)))
    a.add(T("counts", 384, COUNT_TOP, 110, 3 * COUNT_LINE + 8, "0\n0\n0", COUNT_LINE, fill=WHITE, align="right",
            data_multiline="true"))
    a.add(_placeholder("historyBtn", 290, 360, 220, 64, 0.9))
    return a.doc((0, 0, W, H))


def new_tile():
    a = Art()
    a.add(S.rect(0, 0, W, H, WHITE, opacity=0))
    a.add(background_clip(a))
    a.add(_title("new", 50, 530))
    a.add(court_clip(290, 160, 170))
    a.add(T("message", 60, 228, 460, 74, "Challenge a friend to the same match.", 22, fill="#d8e6d0", bold=False,
            data_multiline="true"))
    a.add(_placeholder("newBtn", 290, 352, 300, 76, 0.85))
    return a.doc((0, 0, W, H))


def new_button(down):
    """300 x 76 about its centre; `label2` is the label's shadow under `label1`."""
    a = Art()
    w, h = 300.0, 76.0
    x, y = -w / 2, -h / 2
    dy = 3.0 if down else 0.0
    if not down:
        a.add(S.rect(x + 2, y + 7, w, h, "#000000", rx=h / 2, opacity=0.3))
    top, bottom = ("#9cc41a", "#6d8e0c") if down else (LIME, "#8fc21a")
    a.add(S.rect(x, y + dy, w, h, a.grad([(0, top, 1), (1, bottom, 1)]), rx=h / 2, stroke=WHITE,
                 stroke_opacity=0.8, stroke_width=3.0))
    a.add(S.rect(x + 10, y + 5 + dy, w - 20, h * 0.38, WHITE, rx=h / 3, opacity=0.18))
    a.add(T("label2", x + 22, y + 22 + dy, w - 40, 36, "NEW CHALLENGE", 28, fill="#4d6608"))
    a.add(T("label1", x + 20, y + 19 + dy, w - 40, 36, "NEW CHALLENGE", 28, fill=WHITE))
    return a.doc((-154, -42, 308, 88))


def tile_racquet():
    """A racquet standing about its centre: `racquet` with the frame (`highlight`) and the grip and
    throat (`lowlight`), painted flat by the code in the player's colours."""
    head = S.ellipse(0, -14, 21, 27, "none", stroke=WHITE, stroke_width=7.0)
    strings = [S.line(-12 + 6 * k, -36, -12 + 6 * k, 8, "#ffffff", 1.0, opacity=0.6) for k in range(5)]
    strings += [S.line(-18, -30 + 7 * k, 18, -30 + 7 * k, "#ffffff", 1.0, opacity=0.6) for k in range(7)]
    lowlight = [S.path("M -12 10 L 0 22 L 12 10", "none", stroke=WHITE, stroke_width=5.0, stroke_linejoin="round"),
                S.rect(-4, 20, 8, 26, WHITE, rx=3)]
    a = Art()
    a.add(S.ellipse(2, 46, 16, 4, "#000000", opacity=0.3))
    a.add(*strings)
    a.add(S.group([S.group([head], "highlight"), S.group(lowlight, "lowlight")], "racquet",
                  transform="rotate(-20)"))
    return a.doc((-36, -50, 72, 100))


def write_all(out_dir):
    files = {
        "FriendChallengeHistoryTile": history_tile(),
        "FriendChallengeNewTile": new_tile(),
        "FriendChallengeActiveTile": challenge_tile("Active"),
        "FriendChallengePendingTile": challenge_tile("Pending"),
        "FriendChallengeResultTile": challenge_tile("Result"),
        "NewChallengeButtonUp": new_button(False),
        "NewChallengeButtonDown": new_button(True),
        "TileRacquet": tile_racquet(),
    }
    for name, content in files.items():
        S.write(out_dir, name, content)
    return list(files)
