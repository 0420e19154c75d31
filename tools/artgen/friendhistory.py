"""Art of the challenge history screen (friendhistory).

Panels are 1000 x 520 with the origin at the top-left, the carousel's slot; rows have the origin at
their top-left. Coordinates below are those units.

    FriendChallengeHistoryScores     `table` (card, header, text `nameTitle`), placeholder `nextBtn`
                                     (the action button, 220 x 64 about its centre), `noChallengesLine`
                                     (text `noChallengesText`)
    FriendChallengeHistoryOpponents  the same with the column titles `nameTitle`, `pldTitle`,
                                     `wonTitle`, `lostTitle`, `drawTitle` in `table`
    HistoryListItem                  925 x 46: `highlight`, text `challengeName`, placeholders
                                     `leftProfilePic` / `rightProfilePic`, clips `leftChicken` /
                                     `rightChicken` (a flap; the code keeps the first frame), `leftWreath` /
                                     `rightWreath`, texts `leftScore` / `rightScore`
    OpponentListItem                 905 x 46: `highlight`, placeholder `profilePic`, texts `fullName`,
                                     `played`, `won`, `lost`, `drawn`

Row texts are black; the code turns them white over the highlight."""

import math

import svgkit as S
from dailytiles import _placeholder
from hud import Art, T, WHITE

PANEL_W, PANEL_H = 1000.0, 520.0
CARD = (30.0, 14.0, 940.0, 420.0)
HEADER_H = 50.0
# The list's window inside the panel; the code places its list there.
LIST_Y, LIST_H = 64.0, 325.0
ROW_H = 46.0
SCORE_W, OPPONENT_W = 925.0, 905.0
BUTTON_AT = (500.0, 478.0)

DEEP, DEEP2 = "#0b3d4a", "#062a33"
TEAL, TEAL2 = "#12b886", "#087f5b"
ROW, ROW_RIM = "#eef7f2", "#b2dfcb"
INK = "#000000"
GOLD, GOLD2 = "#fcc419", "#e67700"

PIC = 34.0
# Opponents row: picture, name, then four number columns (centres).
OPP_NAME = (62.0, 470.0)
OPP_COLS = {"played": 560.0, "won": 650.0, "lost": 740.0, "drawn": 830.0}
OPP_COL_W = 84.0


def _card(a):
    x, y, w, h = CARD
    out = [S.rect(x + 3, y + 8, w, h, "#000000", rx=26, opacity=0.3),
           S.rect(x, y, w, h, a.grad([(0, "#11525f", 1), (1, DEEP2, 1)]), rx=26, stroke=WHITE,
                  stroke_opacity=0.22, stroke_width=2.0),
           S.path(f"M {S.num(x)} {S.num(y + HEADER_H)} L {S.num(x)} {S.num(y + 26)} Q {S.num(x)} {S.num(y)} "
                  f"{S.num(x + 26)} {S.num(y)} L {S.num(x + w - 26)} {S.num(y)} Q {S.num(x + w)} {S.num(y)} "
                  f"{S.num(x + w)} {S.num(y + 26)} L {S.num(x + w)} {S.num(y + HEADER_H)} Z",
                  a.grad([(0, TEAL, 1), (1, TEAL2, 1)])),
           S.rect(x + 26, y + 4, w - 52, 6, WHITE, rx=3, opacity=0.25),
           S.rect(x, y + HEADER_H - 3, w, 3, "#b2f2bb", opacity=0.9)]
    # Faint row guides under the list window, so an empty table still reads as a table.
    for i in range(int(LIST_H // ROW_H) + 1):
        ry = LIST_Y + i * ROW_H + 3
        if ry + ROW_H - 6 > LIST_Y + LIST_H:
            break
        out.append(S.rect(x + 18, ry, w - 36, ROW_H - 6, WHITE, rx=10, opacity=0.04))
    return out


def _empty_line():
    cx, cy = PANEL_W / 2, LIST_Y + LIST_H / 2
    w, h = 640.0, 70.0
    out = [S.rect(cx - w / 2 + 2, cy - h / 2 + 5, w, h, "#000000", rx=h / 2, opacity=0.3),
           S.rect(cx - w / 2, cy - h / 2, w, h, DEEP, rx=h / 2, stroke=TEAL, stroke_width=2.5),
           T("noChallengesText", cx - w / 2 + 30, cy - 16, w - 60, 32, "No challenges yet", 24, fill=WHITE)]
    return S.group(out, "noChallengesLine")


def _next_place():
    return S.group([S.rect(-110, -32, 220, 64, WHITE, rx=32, opacity=0)], "nextBtn",
                   transform=f"translate({S.num(BUTTON_AT[0])},{S.num(BUTTON_AT[1])})")


def _panel(titles):
    a = Art()
    a.add(S.rect(0, 0, PANEL_W, PANEL_H, WHITE, opacity=0))
    a.add(S.group(_card(a) + titles, "table"))
    a.add(_next_place())
    a.add(_empty_line())
    return a.doc((0, 0, PANEL_W, PANEL_H))


def scores_panel():
    left = (PANEL_W - SCORE_W) / 2
    titles = [T("nameTitle", left + 200, 21, SCORE_W - 400, 32, "LATEST CHALLENGES", 24, fill=WHITE)]
    return _panel(titles)


def opponents_panel():
    left = (PANEL_W - OPPONENT_W) / 2
    titles = [T("nameTitle", left + OPP_NAME[0], 21, OPP_NAME[1] - OPP_NAME[0], 32, "FRIEND", 24, fill=WHITE,
                align="left")]
    for name, col in (("pldTitle", "played"), ("wonTitle", "won"), ("lostTitle", "lost"), ("drawTitle", "drawn")):
        cx = left + OPP_COLS[col]
        titles.append(T(name, cx - OPP_COL_W / 2, 23, OPP_COL_W, 28, name[:3].upper(), 20, fill=WHITE))
    return _panel(titles)


def _row_back(w):
    return [S.rect(0, 0, w, ROW_H, WHITE, opacity=0),
            S.rect(4, 3, w - 8, ROW_H - 6, ROW, rx=12, stroke=ROW_RIM, stroke_width=1.5),
            S.group([S.rect(4, 3, w - 8, ROW_H - 6, TEAL, rx=12, stroke="#063b2b", stroke_width=1.5)],
                    "highlight")]


def _chicken(k=0.0):
    """A small chicken about (0, 0), about 32 high; `k` tips its head for the flap."""
    head_y = -7 - 2 * k
    return [S.ellipse(1, 5, 12, 9, WHITE, stroke="#495057", stroke_width=1.2),
            S.path("M -9 2 Q -16 -2 -13 8 Z", WHITE, stroke="#495057", stroke_width=1.0),
            S.path(f"M 4 {S.num(4 - 3 * k)} Q 0 {S.num(-1 - 4 * k)} -3 {S.num(6 - 2 * k)} Z", "#dee2e6"),
            S.circle(8, head_y, 6, WHITE, stroke="#495057", stroke_width=1.2),
            S.path(f"M 5 {S.num(head_y - 5)} Q 7 {S.num(head_y - 11)} 9 {S.num(head_y - 6)} "
                   f"Q 11 {S.num(head_y - 11)} 12 {S.num(head_y - 5)} Z", "#e03131"),
            S.polygon([(13, head_y - 1), (18, head_y + 1), (13, head_y + 3)], "#f76707"),
            S.circle(9.5, head_y - 1, 1.4, INK),
            S.line(-1, 13, -2, 16, "#f76707", 1.6), S.line(4, 13, 5, 16, "#f76707", 1.6)]


def _chicken_clip(name, cx, cy, mirror):
    flip = " scale(-1,1)" if mirror else ""
    frames = "".join(f'<g data-frame="{i + 1}">' + "".join(_chicken(k)) + "</g>"
                     for i, k in enumerate((0.0, 0.6, 1.0, 0.6)))
    return (f'<g data-name="{name}" data-timeline="true" '
            f'transform="translate({S.num(cx)},{S.num(cy)}){flip}">{frames}</g>')


def _wreath(name, cx, cy):
    """Two laurel branches around a picture of PIC units, open at the top."""
    out = []
    r = PIC / 2 + 2
    for first in (125.0, 55.0):  # the left branch, then the right, bottom to top in degrees
        step = 27.5 if first > 90 else -27.5
        for i in range(5):
            deg = first + i * step
            ang = math.radians(deg)
            lx, ly = cx + r * math.cos(ang), cy + r * math.sin(ang)
            out.append(S.ellipse(0, 0, 2.6, 5.2, GOLD if i % 2 == 0 else GOLD2, stroke="#7a4a00",
                                 stroke_width=0.6,
                                 transform=f"translate({S.num(lx)},{S.num(ly)}) rotate({S.num(deg)})"))
    return S.group(out, name)


def _pic_back(cx, cy):
    return S.rect(cx - PIC / 2, cy - PIC / 2, PIC, PIC, "#c3d3cc", rx=6, stroke=ROW_RIM, stroke_width=1.0)


def history_item():
    a = Art()
    w = SCORE_W
    cy = ROW_H / 2
    a.add(*_row_back(w))
    left_pic, right_pic = 30.0, w - 30.0
    for pic_x, side in ((left_pic, "left"), (right_pic, "right")):
        a.add(_pic_back(pic_x, cy))
        a.add(_placeholder(f"{side}ProfilePic", pic_x, cy, PIC, PIC))
        a.add(_wreath(f"{side}Wreath", pic_x, cy))
    a.add(_chicken_clip("leftChicken", 78, cy - 2, False))
    a.add(_chicken_clip("rightChicken", w - 78, cy - 2, True))
    a.add(T("leftScore", 100, cy - 14, 96, 28, "6 - 4", 22, fill=INK))
    a.add(T("rightScore", w - 196, cy - 14, 96, 28, "4 - 6", 22, fill=INK))
    a.add(T("challengeName", 210, cy - 14, w - 420, 28, "Robin v Sam: Beat Kai!", 22, fill=INK))
    return a.doc((0, 0, w, ROW_H))


def opponent_item():
    a = Art()
    w = OPPONENT_W
    cy = ROW_H / 2
    a.add(*_row_back(w))
    a.add(_pic_back(30, cy))
    a.add(_placeholder("profilePic", 30, cy, PIC, PIC))
    a.add(T("fullName", OPP_NAME[0], cy - 14, OPP_NAME[1] - OPP_NAME[0], 28, "Sam Lowry", 22, fill=INK,
            align="left"))
    for name, cx in OPP_COLS.items():
        a.add(S.rect(cx - OPP_COL_W / 2 + 6, 8, OPP_COL_W - 12, ROW_H - 16, "#000000", rx=8, opacity=0.05))
        a.add(T(name, cx - OPP_COL_W / 2, cy - 14, OPP_COL_W, 28, "12", 22, fill=INK))
    return a.doc((0, 0, w, ROW_H))


def write_all(out_dir):
    files = {
        "FriendChallengeHistoryScores": scores_panel(),
        "FriendChallengeHistoryOpponents": opponents_panel(),
        "HistoryListItem": history_item(),
        "OpponentListItem": opponent_item(),
    }
    for name, content in files.items():
        S.write(out_dir, name, content)
    return list(files)
