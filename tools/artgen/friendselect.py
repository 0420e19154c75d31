"""Art of the friend picker (friendselect).

    FriendChallengeSelectFriend          origin at the screen's centre: the list's card with the
                                         centred row's band, text `friendsPlayingText` above it, the
                                         places `youPic` and `friendPic` (their widths are the
                                         pictures'), `playButton`, `randomButton` and
                                         `inviteFriendsButton`
    InviteFriendsButton, ...Pressed      the invite-several button, origin at its centre, text
                                         `tellYourFriendsText`
    FriendChallengeSelectFriendListItem  one row, origin at its top-left, 675 x 54: `profilePic`,
                                         `fullName`, `status`, the lines `line1` (top) and `line2`
                                         (bottom)
The list's window lies at x -552..123, y -215..160; its centred row at y -54.5..-0.5."""

import svgkit as S
from hud import Art, T, LIME, MUTED, WHITE
from shell import STAGE, glow

TEAL, TEAL2, TEAL3 = "#12b886", "#087f5b", "#b2f2bb"
DEEP, DEEP2 = "#0b3d4a", "#062a33"
NAME_INK = "#d3e4ea"

LIST_X, LIST_Y, LIST_W, LIST_H = -552.0, -215.0, 675.0, 375.0
ROW_H = 54.0
ROW_MID_Y = LIST_Y + (LIST_H - ROW_H) / 2
PANEL_X, PANEL_W = 145.0, 413.0
MID_X = PANEL_X + PANEL_W / 2
PIC_W = 116.0
YOU_AT, FRIEND_AT = (MID_X - 110, -90.0), (MID_X + 110, -90.0)
PLAY_AT, PLAY_SCALE = (MID_X, 70.0), 1.0
RANDOM_AT = (MID_X, 130.0)
INVITE_AT = (MID_X, 245.0)
INVITE_W, INVITE_H = 360.0, 66.0


def _placeholder(name, x, y, w, h, scale=1.0):
    return S.group([S.rect(-w / 2, -h / 2, w, h, WHITE, opacity=0)], name,
                   transform=f"translate({S.num(x)},{S.num(y)}) scale({S.num(scale)})")


def _megaphone(cx, cy, k, colour):
    """A small loud-hailer: the mark of telling friends."""
    return [S.polygon([(cx - 12 * k, cy - 6 * k), (cx + 10 * k, cy - 15 * k), (cx + 10 * k, cy + 15 * k),
                       (cx - 12 * k, cy + 6 * k)], colour),
            S.rect(cx - 18 * k, cy - 6 * k, 7 * k, 12 * k, colour, rx=2 * k),
            S.path(f"M {S.num(cx + 15 * k)} {S.num(cy - 8 * k)} Q {S.num(cx + 22 * k)} {S.num(cy)} "
                   f"{S.num(cx + 15 * k)} {S.num(cy + 8 * k)}", "none", stroke=colour, stroke_width=3 * k,
                   stroke_linecap="round")]


def background():
    a = Art()
    x, y, w, h = STAGE
    a.add(S.rect(x, y, w, h, a.grad([(0, "#0f4c5c", 1), (0.6, DEEP, 1), (1, DEEP2, 1)])))
    a.add(*glow(-262, -30, 520, 260, TEAL3, 5, 0.04))
    a.add(S.rect(x, y, w, 8, TEAL))
    a.add(S.rect(x, y + h - 8, w, 8, TEAL))
    # The count above the list, in a pill across the card's head.
    a.add(S.rect(LIST_X + 80, -300, LIST_W - 160, 56, a.grad([(0, TEAL, 1), (1, TEAL2, 1)]), rx=28,
                 stroke=WHITE, stroke_opacity=0.25, stroke_width=2.0))
    a.add(T("friendsPlayingText", LIST_X + 110, -290, LIST_W - 220, 36, "", 26, fill=WHITE))
    # The list's card, a little larger than its window.
    cx, cy, cw, ch = LIST_X - 14, LIST_Y - 12, LIST_W + 28, LIST_H + 24
    a.add(S.rect(cx + 3, cy + 8, cw, ch, "#000000", rx=26, opacity=0.3))
    a.add(S.rect(cx, cy, cw, ch, a.grad([(0, "#0d3440", 1), (1, "#07222a", 1)]), rx=26, stroke=WHITE,
                 stroke_opacity=0.18, stroke_width=2.0))
    # The centred row's band: the highlighted friend always stands here.
    a.add(S.rect(LIST_X + 4, ROW_MID_Y + 3, LIST_W - 8, ROW_H - 6,
                 a.grad([(0, TEAL, 1), (1, TEAL2, 1)], x2=1, y2=0), rx=(ROW_H - 6) / 2, stroke=LIME,
                 stroke_width=2.5))
    a.add(S.polygon([(LIST_X + LIST_W - 4, ROW_MID_Y + ROW_H / 2), (LIST_X + LIST_W + 12, ROW_MID_Y + ROW_H / 2 - 12),
                     (LIST_X + LIST_W + 12, ROW_MID_Y + ROW_H / 2 + 12)], LIME))
    # The two players' card: the user against the highlighted friend.
    px, py, pw, ph = PANEL_X, LIST_Y - 12, PANEL_W, LIST_H + 24
    a.add(S.rect(px + 3, py + 8, pw, ph, "#000000", rx=30, opacity=0.3))
    a.add(S.rect(px, py, pw, ph, a.grad([(0, "#11525f", 1), (1, DEEP2, 1)]), rx=30, stroke=TEAL,
                 stroke_opacity=0.6, stroke_width=2.5))
    for at in (YOU_AT, FRIEND_AT):
        a.add(S.rect(at[0] - PIC_W / 2 + 3, at[1] - PIC_W / 2 + 7, PIC_W, PIC_W, "#000000", rx=18, opacity=0.3))
    a.add(S.circle(MID_X, YOU_AT[1], 28, LIME))
    a.add(T(None, MID_X - 30, YOU_AT[1] - 17, 60, 34, "VS", 24, fill=DEEP2))
    a.add(_placeholder("youPic", YOU_AT[0], YOU_AT[1], 100, 100, PIC_W / 100))
    a.add(_placeholder("friendPic", FRIEND_AT[0], FRIEND_AT[1], 100, 100, PIC_W / 100))
    a.add(_placeholder("playButton", PLAY_AT[0], PLAY_AT[1], 220, 64, PLAY_SCALE))
    a.add(_placeholder("randomButton", RANDOM_AT[0], RANDOM_AT[1], 220, 64))
    a.add(_placeholder("inviteFriendsButton", INVITE_AT[0], INVITE_AT[1], INVITE_W, INVITE_H))
    return a.doc(STAGE)


def invite_button(pressed):
    a = Art()
    w, h = INVITE_W, INVITE_H
    x, y = -w / 2, -h / 2
    dy = 3.0 if pressed else 0.0
    if not pressed:
        a.add(S.rect(x + 2, y + 7, w, h, "#000000", rx=h / 2, opacity=0.3))
    top, bottom = ("#2f9e44", "#1b6b2e") if pressed else ("#51cf66", "#2f9e44")
    a.add(S.rect(x, y + dy, w, h, a.grad([(0, top, 1), (1, bottom, 1)]), rx=h / 2, stroke=WHITE,
                 stroke_opacity=0.8 if pressed else 0.4, stroke_width=3.0))
    a.add(S.rect(x + 6, y + 5 + dy, w - 12, h * 0.4, WHITE, rx=h / 2 - 6, opacity=0.05 if pressed else 0.14))
    a.add(S.circle(x + h / 2 + 2, dy, h / 2 - 9, DEEP2, opacity=0.35))
    a.add(*_megaphone(x + h / 2 + 2, dy, 1.0, LIME if pressed else WHITE))
    a.add(T("tellYourFriendsText", x + h + 8, y + 18 + dy, w - h - 30, h - 36, "TELL YOUR FRIENDS", 26,
            fill=LIME if pressed else WHITE))
    return a.doc((x - 4, y - 4, w + 10, h + 16))


def list_item():
    a = Art()
    a.add(S.rect(0, 0, LIST_W, ROW_H, WHITE, opacity=0))
    a.add(S.group([S.line(24, 0, LIST_W - 24, 0, WHITE, 1.5, stroke_opacity=0.22)], "line1"))
    a.add(S.group([S.line(24, ROW_H, LIST_W - 24, ROW_H, WHITE, 1.5, stroke_opacity=0.22)], "line2"))
    a.add(S.group([S.rect(-20, -20, 40, 40, WHITE, rx=8, opacity=0.12)], "profilePic",
                  transform=f"translate(52,{S.num(ROW_H / 2)})"))
    a.add(T("fullName", 90, 11, 390, 32, "Friend Name", 24, fill=NAME_INK, align="left"))
    a.add(T("status", 490, 15, 160, 24, "SELECT", 18, fill=MUTED, align="right"))
    return a.doc((0, 0, LIST_W, ROW_H))


def write_all(out_dir):
    files = {
        "FriendChallengeSelectFriend": background(),
        "InviteFriendsButton": invite_button(False),
        "InviteFriendsButtonPressed": invite_button(True),
        "FriendChallengeSelectFriendListItem": list_item(),
    }
    for name, content in files.items():
        S.write(out_dir, name, content)
    return list(files)
