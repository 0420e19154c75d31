"""Art of the opponent picker (quickopponents).

    FriendChallengeSelectChallenge  origin at the screen's centre; text `subtitle` in a band at the
                                    top of what every device shows, placeholder `friendProfilePic`
                                    (a 66-unit square about its centre) at the band's left end
    SelectChallengeTileTop          the upper half of a tile (580 x 220 at y 0..220, origin at the
    SelectChallengeTileBottom       tile's top-left), the lower half at y 220..440; each with texts
                                    `fullName` and `message`, clips `court` (one frame per venue id)
                                    and `diff` (frames "difficulty1".."difficulty8"), placeholders
                                    `character` (feet on its origin) and `playBtn` (the Select face,
                                    scaled)"""

import svgkit as S
from courts import VENUES as COURT_LOOKS
from friendmenu import two_friends
from friendtiles import VENUES, diff_clip
from hud import Art, T, WHITE
from ladders import _card_path, _court_picture, _placeholder
from shell import STAGE, glow

CORAL, CORAL2, CORAL3 = "#ff7a59", "#d94f31", "#ffd0c2"
NAVY, NAVY2 = "#22345e", "#111b36"

BAND_X, BAND_Y, BAND_W, BAND_H = -270.0, -298.0, 540.0, 58.0
PIC = 66.0

W, HALF_H = 580.0, 220.0
CARD_X0, CARD_X1 = 22.0, 558.0
CARD_INSET = 12.0
RADIUS = 30.0


def background():
    a = Art()
    x, y, w, h = STAGE
    a.add(*glow(0, 10, 640, 260, CORAL3, 5, 0.05))
    a.add(S.rect(x, y, w, 8, CORAL))
    a.add(S.rect(x, y + h - 8, w, 8, CORAL))
    bx, by, bw, bh = BAND_X, BAND_Y, BAND_W, BAND_H
    a.add(S.rect(bx + 3, by + 7, bw, bh, "#000000", rx=bh / 2, opacity=0.25))
    a.add(S.rect(bx, by, bw, bh, a.grad([(0, CORAL, 1), (1, CORAL2, 1)]), rx=bh / 2, stroke=WHITE,
                 stroke_opacity=0.25, stroke_width=2.0))
    a.add(S.rect(bx + 4, by + 4, bw - 8, bh * 0.42, WHITE, rx=bh / 2 - 4, opacity=0.1))
    # The friend's picture at the left end, on a ring; the mark of friend challenges at the right.
    px, py = bx + bh / 2 - 2, by + bh / 2
    a.add(S.rect(px - PIC / 2 + 2, py - PIC / 2 + 5, PIC, PIC, "#000000", rx=10, opacity=0.28))
    a.add(_placeholder("friendProfilePic", px, py, PIC, PIC))
    cx = bx + bw - bh / 2 - 4
    a.add(S.circle(cx, py, bh / 2 - 5, NAVY, stroke=WHITE, stroke_width=2.0, stroke_opacity=0.5))
    a.add(*two_friends(cx, py + 2, 0.95))
    a.add(T("subtitle", bx + PIC / 2 + bh / 2 + 10, by + 10, bw - PIC - bh - 24, bh - 20, "Choose your opponent",
            28, fill=WHITE))
    return a.doc(STAGE)


def court_clip(cx, cy, w):
    """One frame per friend-challenge venue, labelled with its id: grass, clay and two hard courts."""
    looks = {k[0].lower() + k[1:]: v for k, v in COURT_LOOKS.items()}
    frames = [f'<g data-frame="{i + 1}" data-label="{v}">' + "".join(_court_picture(looks[v], cx, cy, w)) + "</g>"
              for i, v in enumerate(VENUES)]
    return '<g data-name="court" data-timeline="true">' + "".join(frames) + "</g>"


def half(top):
    a = Art()
    y0 = 0.0 if top else HALF_H
    cy0 = y0 + (CARD_INSET if top else 1.0)
    cy1 = y0 + (HALF_H - 1.0 if top else HALF_H - CARD_INSET)
    a.add(S.rect(0, y0, W, HALF_H, WHITE, opacity=0))
    card = _card_path(CARD_X0, cy0, CARD_X1, cy1, RADIUS, top)
    a.add(S.path(card, "#000000", opacity=0.28, transform="translate(3,7)"))
    a.add(S.path(card, a.grad([(0, NAVY, 1), (1, NAVY2, 1)]), stroke=WHITE, stroke_width=2.0, stroke_opacity=0.22))
    if top:
        a.add(S.rect(CARD_X0 + 40, cy0, CARD_X1 - CARD_X0 - 80, 6, CORAL, rx=3, opacity=0.9))
    else:
        a.add(S.line(CARD_X0 + 18, cy0 + 1, CARD_X1 - 18, cy0 + 1, WHITE, 2.0, stroke_opacity=0.25))
    # The figure on its spot at the left.
    a.add(S.ellipse(102, cy1 - 16, 62, 10, "#000000", opacity=0.25))
    a.add(S.circle(102, (cy0 + cy1) / 2, 72, CORAL, opacity=0.12))
    a.add(_placeholder("character", 102, cy1 - 14, 120, 330, 0.46, anchor="feet"))
    # Name, the difficulty and its balls in the middle.
    tx, tw = 184.0, 224.0
    a.add(T("fullName", tx, cy0 + 26, tw, 40, "Player Name", 28, fill=WHITE, align="left"))
    a.add(T("message", tx, cy0 + 84, tw, 26, "DIFFICULTY", 18, fill=CORAL3, align="left"))
    a.add(diff_clip(tx + 88, cy0 + 132))
    # The venue's court and the Select face at the right.
    a.add(court_clip(480, cy0 + 62, 124))
    a.add(_placeholder("playBtn", 480, cy1 - 40, 220, 64, 0.62))
    return a.doc((0, y0, W, HALF_H))


def write_all(out_dir):
    files = {
        "FriendChallengeSelectChallenge": background(),
        "SelectChallengeTileTop": half(True),
        "SelectChallengeTileBottom": half(False),
    }
    for name, content in files.items():
        S.write(out_dir, name, content)
    return list(files)
