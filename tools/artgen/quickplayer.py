"""Art of the friend-challenge character picker: the screen, its stats panel, the panel's figure and the
list's row. The list's fade is the slams' SlamListFade (same window).

Frames of reference (art units):
    QuickChallengeChoosePlayer, FriendPlayerAttributes   origin at the screen's centre
    FriendPlayer          a figure standing on its origin
    FriendPlayerListItem  origin at the row's top-left, 470 x 54
The list's window lies 445 left of and 127 above the `list` point (0, -24): x -445..25, y -151..189, clear of
the back button in the bottom-left corner."""

import svgkit as S
from hud import Art, T, WHITE
from shell import STAGE, clip_line
import finish
import friendtiles
import slamkit

LIST_POINT_Y = -24.0
LIST_X, LIST_Y, LIST_W, LIST_H = -445.0, -127.0 + LIST_POINT_Y, 470.0, 340.0
ROW_H = 54.0
ROW_MID_Y = LIST_Y + (LIST_H - ROW_H) / 2
BAR_W = 140.0
NAME_INK = "#c9d6ee"
GOLD = slamkit.GOLD

# The stats panel's card.
PX, PY, PW, PH = 60.0, -206.0, 412.0, 386.0
# The Next button and the friend's picture.
NEXT_X, NEXT_Y, NEXT_SCALE = 266.0, 238.0, 0.9
PIC_X, PIC_Y, PIC_W = 392.0, -266.0, 64.0
# The opponent's panel: its origin is its left edge, which the screen moves to the display's edge.
OPP_Y, OPP_W, OPP_H = -242.0, 300.0, 70.0


def _placeholder(name, x, y, w, h, scale=1.0):
    return S.group([S.rect(-w / 2, -h / 2, w, h, WHITE, opacity=0)], name,
                   transform=f"translate({S.num(x)},{S.num(y)}) scale({S.num(scale)})")


def _backdrop(a, venue):
    main, dark, light = slamkit.PALETTE[venue]
    x, y, w, h = STAGE
    out = [S.rect(x, y, w, h, a.grad([(0, main, 1), (0.55, dark, 1), (1, "#0b1526", 1)]))]
    top_y, bottom_y = 40.0, y + h + 40
    for p, q in [((-330, top_y), (-900, bottom_y)), ((330, top_y), (900, bottom_y)), ((-330, top_y), (330, top_y)),
                 ((0, 190), (0, bottom_y))]:
        seg = clip_line(p, q)
        if seg:
            (x1, y1), (x2, y2) = seg
            out.append(S.line(x1, y1, x2, y2, WHITE, 6.0, opacity=0.08))
    out.append(S.ellipse(0, -40, 560, 300, light, opacity=0.07))
    return out


def background_clip(a):
    frames = [f'<g data-frame="{i + 1}" data-label="{v}">' + "".join(_backdrop(a, v)) + "</g>"
              for i, v in enumerate(friendtiles.VENUES)]
    return '<g data-name="background" data-timeline="true">' + "".join(frames) + "</g>"


def _opponent_panel(a):
    """The computer opponent: name and difficulty on a card rounded on its right side only, so that it
    meets the display's left edge."""
    r = OPP_H / 2
    d = (f"M 0 0 L {S.num(OPP_W - r)} 0 Q {S.num(OPP_W)} 0 {S.num(OPP_W)} {S.num(r)} "
         f"Q {S.num(OPP_W)} {S.num(OPP_H)} {S.num(OPP_W - r)} {S.num(OPP_H)} L 0 {S.num(OPP_H)} Z")
    body = [S.path(d, "#000000", opacity=0.3, transform="translate(3,7)"),
            S.path(d, a.grad([(0, "#ff7a59", 1), (1, "#d94f31", 1)]), stroke=WHITE, stroke_opacity=0.35,
                   stroke_width=2.0),
            T("fullName", 30, 4, OPP_W - 60, 34, "Opponent", 26, fill=WHITE),
            friendtiles.diff_clip(OPP_W / 2 - 4, 51)]
    return S.group(body, "opponent", transform=f"translate(-480,{S.num(OPP_Y)})")


def choose_player():
    a = Art()
    a.add(background_clip(a))
    # The prompt's band.
    bx, by, bw, bh = -300.0, -306.0, 600.0, 58.0
    a.add(S.rect(bx + 3, by + 7, bw, bh, "#000000", rx=bh / 2, opacity=0.28))
    a.add(S.rect(bx, by, bw, bh, a.grad([(0, "#24407a", 1), (1, "#0f1b33", 1)]), rx=bh / 2, stroke=WHITE,
                 stroke_opacity=0.3, stroke_width=2.0))
    a.add(T("message", bx + 40, by + 12, bw - 80, bh - 24, "Choose your player", 30, fill=WHITE))
    a.add(_opponent_panel(a))
    # The list's card and the band the centred row stands in.
    x, y, w, h = LIST_X - 14, LIST_Y - 16, LIST_W + 28, LIST_H + 28
    a.add(S.rect(x + 3, y + 8, w, h, "#000000", rx=28, opacity=0.3))
    a.add(S.rect(x, y, w, h, a.grad([(0, "#16213a", 1), (1, "#0b1526", 1)]), rx=28, stroke=WHITE,
                 stroke_opacity=0.2, stroke_width=2.0))
    a.add(S.rect(LIST_X + 4, ROW_MID_Y + 3, LIST_W - 8, ROW_H - 6,
                 a.grad([(0, "#ff7a59", 1), (1, "#d94f31", 1)], x2=1, y2=0), rx=(ROW_H - 6) / 2, stroke=GOLD,
                 stroke_width=2.5))
    a.add(S.polygon([(LIST_X + LIST_W - 4, ROW_MID_Y + ROW_H / 2), (LIST_X + LIST_W + 12, ROW_MID_Y + ROW_H / 2 - 12),
                     (LIST_X + LIST_W + 12, ROW_MID_Y + ROW_H / 2 + 12)], GOLD))
    # The stats panel's card.
    a.add(S.rect(PX + 3, PY + 8, PW, PH, "#000000", rx=32, opacity=0.3))
    a.add(S.rect(PX, PY, PW, PH, a.grad([(0, "#1d3461", 1), (1, "#14213d", 1)]), rx=32, stroke=WHITE,
                 stroke_opacity=0.2, stroke_width=2.0))
    a.add(S.ellipse(PX + 104, PY + PH - 24, 72, 12, "#000000", opacity=0.3))
    a.add(S.circle(PX + 104, PY + 230, 92, WHITE, opacity=0.06))
    # Under the friend's picture: its shadow.
    a.add(S.rect(PIC_X - PIC_W / 2 + 2, PIC_Y - PIC_W / 2 + 6, PIC_W, PIC_W, "#000000", rx=10, opacity=0.3))
    a.add(_placeholder("friendProfilePic", PIC_X, PIC_Y, 100, 100, PIC_W / 100))
    a.add(_placeholder("list", 0, LIST_POINT_Y, 2, 2))
    a.add(_placeholder("listFade", 0, LIST_POINT_Y, 2, 2))
    a.add(_placeholder("attributes", 0, 0, 2, 2))
    a.add(_placeholder("nextBtn", NEXT_X, NEXT_Y, 220, 64, NEXT_SCALE))
    return a.doc(STAGE)


def _figure(female, hand):
    return S.group([finish.character("stand", female, hand)], "player")


def player_frames():
    labels = [("femaleLeft", True, "left"), ("femaleRight", True, "right"),
              ("maleLeft", False, "left"), ("maleRight", False, "right")]
    return "".join(f'<g data-frame="{i + 1}" data-label="{label}">{_figure(female, hand)}</g>'
                   for i, (label, female, hand) in enumerate(labels))


def friend_player():
    return S.document((-160, -520, 320, 540), [player_frames()], root_attrs=' data-timeline="true"')


def attributes():
    """A character's panel: the figure on the left, the ratings on the right, inside the screen's card."""
    a = Art()
    a.add(f'<g data-name="player" data-timeline="true" transform="translate({S.num(PX + 104)},{S.num(PY + PH - 26)}) '
          f'scale(0.84)">{player_frames()}</g>')
    sx, sw = PX + 226, 170.0
    rows = []
    y = PY + 44
    for key, label in (("speed", "SPEED"), ("accuracy", "ACCURACY"), ("power", "POWER")):
        rows.append(T(f"{key}Label", sx, y, sw, 24, label, 18, fill="#9fb3d1", align="left"))
        rows.append(S.rect(sx, y + 30, BAR_W, 14, WHITE, rx=7, opacity=0.14))
        bar = S.group([S.rect(0, 0, BAR_W, 14, a.grad([(0, "#c6f432", 1), (1, "#7cc400", 1)], x2=1, y2=0))], "bar",
                      transform=f"translate({S.num(sx)},{S.num(y + 30)})")
        rows.append(S.group([bar], key))
        y += 70
    rows.append(T("styleLabel", sx, y, sw, 24, "STYLE", 18, fill="#9fb3d1", align="left"))
    rows.append(T("style", sx, y + 26, sw, 56, "Serve and volley", 24, fill=WHITE, align="left",
                  data_multiline="true"))
    a.add(S.group(rows, "stats"))
    return a.doc((PX, PY, PW, PH))


def list_item():
    a = Art()
    a.add(S.rect(0, 0, LIST_W, ROW_H, WHITE, opacity=0))
    a.add(S.group([S.line(24, 0, LIST_W - 24, 0, WHITE, 1.5, stroke_opacity=0.22)], "line1"))
    a.add(S.group([S.line(24, ROW_H, LIST_W - 24, ROW_H, WHITE, 1.5, stroke_opacity=0.22)], "line2"))
    a.add(T("fullName", 30, 10, 360, 34, "Player Name", 26, fill=NAME_INK, align="left"))
    a.add(_placeholder("profilePic", 420, ROW_H / 2, 100, 100, 0.44))
    return a.doc((0, 0, LIST_W, ROW_H))


def write_all(out_dir):
    files = {
        "QuickChallengeChoosePlayer": choose_player(),
        "FriendPlayerAttributes": attributes(),
        "FriendPlayer": friend_player(),
        "FriendPlayerListItem": list_item(),
    }
    for name, content in files.items():
        S.write(out_dir, name, content)
    return list(files)
