"""The player menus of the 2012 and 2013 slams: the 2012 backgrounds and halves, the 2013 screens, rows,
fade and attributes panel.

Frames of reference (art units):
    MenuSlam<Code>, SlamSelect<Code>, SlamListFade, SlamPlayerAttributes   origin at the screen's centre
    SlamTile*        origin at the tile's top-left: the upper half at y 0..220, the lower at 220..440
    SlamListItem     origin at the row's top-left, 470 x 54
The 2013 list's window lies at x -445..25, y -127..213 (its centred row at y 16..70)."""

import svgkit as S
from hud import Art, T, WHITE, INK
from shell import STAGE, clip_line
import finish
import slamkit

W, HALF_H = 580.0, 220.0
CARD_X0, CARD_X1 = 22.0, 558.0
CARD_INSET = 14.0
RADIUS = 30.0
GOLD, GOLD2, GOLD3 = slamkit.GOLD, slamkit.GOLD2, slamkit.GOLD3

# The 2013 list's window and row.
LIST_X, LIST_Y, LIST_W, LIST_H = -445.0, -127.0, 470.0, 340.0
ROW_H = 54.0
ROW_MID_Y = LIST_Y + (LIST_H - ROW_H) / 2
PLAY_X, PLAY_Y, PLAY_SCALE = 262.0, 262.0, 0.9
BAR_W = 140.0
NAME_INK = "#c9d6ee"


def _backdrop(a, venue):
    """The whole stage in the tournament's colours, with faint court lines vanishing upwards."""
    main, dark, light = slamkit.PALETTE[venue]
    x, y, w, h = STAGE
    a.add(S.rect(x, y, w, h, a.grad([(0, main, 1), (0.55, dark, 1), (1, "#0b1526", 1)])))
    top_y, bottom_y = 40.0, y + h + 40
    for p, q in [((-330, top_y), (-900, bottom_y)), ((330, top_y), (900, bottom_y)), ((-330, top_y), (330, top_y)),
                 ((0, 190), (0, bottom_y))]:
        seg = clip_line(p, q)
        if seg:
            (x1, y1), (x2, y2) = seg
            a.add(S.line(x1, y1, x2, y2, WHITE, 6.0, opacity=0.08))
    a.add(S.ellipse(0, -40, 560, 300, light, opacity=0.07))


def _title_band(a, venue, name, value, y=-308.0, w=700.0, h=64.0):
    main, dark, light = slamkit.PALETTE[venue]
    x = -w / 2
    a.add(S.rect(x + 3, y + 7, w, h, "#000000", rx=h / 2, opacity=0.28))
    a.add(S.rect(x, y, w, h, a.grad([(0, main, 1), (1, dark, 1)]), rx=h / 2, stroke=WHITE, stroke_opacity=0.3,
                 stroke_width=2.0))
    a.add(S.rect(x + 4, y + 4, w - 8, h * 0.42, WHITE, rx=h / 2 - 4, opacity=0.08))
    # A small trophy badge on the left end.
    a.add(S.circle(x + 38, y + h / 2, 27, GOLD, stroke=GOLD2, stroke_width=2.0))
    a.add(S.circle(x + 38, y + h / 2, 22, dark))
    a.add(slamkit.trophy(x + 38, y + h / 2 + 17, venue, "male", 0.34))
    a.add(T(name, x + 76, y + 12, w - 100, h - 24, value, 30, fill=WHITE))


def menu_2012(code):
    venue = slamkit.VENUE_OF[code]
    a = Art()
    _backdrop(a, venue)
    _title_band(a, venue, "description", "Choose a seed and play the draw")
    return a.doc(STAGE)


def _placeholder(name, x, y, w, h, scale=1.0, feet=False):
    x0, y0 = (-w / 2, -h) if feet else (-w / 2, -h / 2)
    return S.group([S.rect(x0, y0, w, h, WHITE, opacity=0)], name,
                   transform=f"translate({S.num(x)},{S.num(y)}) scale({S.num(scale)})")


def _card_path(x0, y0, x1, y1, r, top):
    """A card rounded on its outer side only, so the two halves meet in a straight seam."""
    if top:
        return (f"M {S.num(x0)} {S.num(y1)} L {S.num(x0)} {S.num(y0 + r)} Q {S.num(x0)} {S.num(y0)} "
                f"{S.num(x0 + r)} {S.num(y0)} L {S.num(x1 - r)} {S.num(y0)} Q {S.num(x1)} {S.num(y0)} "
                f"{S.num(x1)} {S.num(y0 + r)} L {S.num(x1)} {S.num(y1)} Z")
    return (f"M {S.num(x0)} {S.num(y0)} L {S.num(x1)} {S.num(y0)} L {S.num(x1)} {S.num(y1 - r)} Q {S.num(x1)} "
            f"{S.num(y1)} {S.num(x1 - r)} {S.num(y1)} L {S.num(x0 + r)} {S.num(y1)} Q {S.num(x0)} {S.num(y1)} "
            f"{S.num(x0)} {S.num(y1 - r)} Z")


def tile_half(top, champion):
    """One half of a 2012 tile: the seed's character on the left, name and best result in the middle,
    the play button on the right; a champion's half is gold, with the trophy over the button."""
    a = Art()
    y0 = 0.0 if top else HALF_H
    cy0 = y0 + (CARD_INSET if top else 1.0)
    cy1 = y0 + (HALF_H - 1.0 if top else HALF_H - CARD_INSET)
    if champion:
        ctop, cbottom, ink, muted, accent = "#f3b61f", "#b9770e", INK, "#3b2a05", WHITE
    elif top:
        ctop, cbottom, ink, muted, accent = "#d8467e", "#8e1f4f", WHITE, "#ffd6e6", GOLD
    else:
        ctop, cbottom, ink, muted, accent = "#2f7fe6", "#1a4fae", WHITE, "#cfe0ff", GOLD
    a.add(S.rect(0, y0, W, HALF_H, WHITE, opacity=0))
    card = _card_path(CARD_X0, cy0, CARD_X1, cy1, RADIUS, top)
    a.add(S.path(card, "#000000", opacity=0.28, transform="translate(3,7)"))
    a.add(S.path(card, a.grad([(0, ctop, 1), (1, cbottom, 1)]), stroke=WHITE, stroke_width=2.0, stroke_opacity=0.3))
    if top:
        a.add(S.rect(CARD_X0 + 40, cy0, CARD_X1 - CARD_X0 - 80, 6, accent, rx=3, opacity=0.9))
    else:
        a.add(S.line(CARD_X0 + 18, cy0 + 1, CARD_X1 - 18, cy0 + 1, WHITE, 2.0, stroke_opacity=0.3))
    a.add(S.ellipse(102, cy1 - 16, 62, 10, "#000000", opacity=0.25))
    a.add(S.circle(102, (cy0 + cy1) / 2, 72, WHITE, opacity=0.1))
    a.add(_placeholder("character", 102, cy1 - 14, 120, 330, 0.46, feet=True))
    tx, tw = 184.0, 224.0
    a.add(T("fullName", tx, cy0 + 24, tw, 40, "1. Player Name", 28, fill=ink, align="left"))
    if champion:
        # The title in gold over its own shadow.
        a.add(T("champion2", tx + 2, cy0 + 79, tw, 40, "CHAMPION", 32, fill="#5a3a00", align="left"))
        a.add(T("champion1", tx, cy0 + 76, tw, 40, "CHAMPION", 32, fill=WHITE, align="left"))
        a.add(S.circle(480, cy0 + 66, 50, WHITE, opacity=0.25))
        a.add(slamkit.trophy_clip("trophy", slamkit.TROPHY_LABELS_BY_VENUE, 480, cy1 - 74, 0.98))
    a.add(T("message", tx, cy1 - 52, tw, 30, "BEST SCORE -", 20, fill=muted, align="left", bold=False))
    a.add(_placeholder("playBtn", 480, cy1 - 40, 220, 64, 0.62))
    return a.doc((0, y0, W, HALF_H))


def select_2013(code):
    """The 2013 player list's screen: the prompt, the list's card with the centred row's band, the panel's
    card and where the play button stands."""
    venue = slamkit.VENUE_OF[code]
    main, dark, light = slamkit.PALETTE[venue]
    a = Art()
    _backdrop(a, venue)
    _title_band(a, venue, "choose_txt", "Choose your player")
    # The list's card, a little larger than its window.
    x, y, w, h = LIST_X - 14, LIST_Y - 20, LIST_W + 28, LIST_H + 30
    a.add(S.rect(x + 3, y + 8, w, h, "#000000", rx=28, opacity=0.3))
    a.add(S.rect(x, y, w, h, a.grad([(0, "#16213a", 1), (1, "#0b1526", 1)]), rx=28, stroke=WHITE,
                 stroke_opacity=0.2, stroke_width=2.0))
    # The centred row's band: the highlighted name always stands here.
    a.add(S.rect(LIST_X + 4, ROW_MID_Y + 3, LIST_W - 8, ROW_H - 6, a.grad([(0, main, 1), (1, dark, 1)], x2=1, y2=0),
                 rx=(ROW_H - 6) / 2, stroke=GOLD, stroke_width=2.5))
    a.add(S.polygon([(LIST_X + LIST_W - 4, ROW_MID_Y + ROW_H / 2), (LIST_X + LIST_W + 12, ROW_MID_Y + ROW_H / 2 - 12),
                     (LIST_X + LIST_W + 12, ROW_MID_Y + ROW_H / 2 + 12)], GOLD))
    # The panel's card.
    px, py, pw, ph = 52.0, -226.0, 420.0, 440.0
    a.add(S.rect(px + 3, py + 8, pw, ph, "#000000", rx=32, opacity=0.3))
    a.add(S.rect(px, py, pw, ph, a.grad([(0, "#1d3461", 1), (1, "#14213d", 1)]), rx=32, stroke=WHITE,
                 stroke_opacity=0.2, stroke_width=2.0))
    a.add(S.ellipse(px + 106, py + 410, 76, 13, "#000000", opacity=0.3))
    a.add(S.circle(px + 106, py + 260, 96, light, opacity=0.1))
    a.add(_placeholder("playBtn", PLAY_X, PLAY_Y, 220, 64, PLAY_SCALE))
    return a.doc(STAGE)


def list_fade():
    """Over the list: its rows melt into the card at the top and the bottom of the window."""
    a = Art()
    band = 96.0
    a.add(S.rect(LIST_X - 2, LIST_Y - 2, LIST_W + 4, band,
                 a.grad([(0, "#16213a", 1), (0.35, "#141e35", 0.85), (1, "#121b30", 0)])))
    a.add(S.rect(LIST_X - 2, LIST_Y + LIST_H - band + 2, LIST_W + 4, band,
                 a.grad([(0, "#0d1729", 0), (0.65, "#0c1628", 0.85), (1, "#0b1526", 1)])))
    return a.doc((LIST_X - 4, LIST_Y - 4, LIST_W + 8, LIST_H + 8))


def list_item():
    a = Art()
    a.add(S.rect(0, 0, LIST_W, ROW_H, WHITE, opacity=0))
    a.add(S.group([S.line(24, 0, LIST_W - 24, 0, WHITE, 1.5, stroke_opacity=0.22)], "line1"))
    a.add(S.group([S.line(24, ROW_H, LIST_W - 24, ROW_H, WHITE, 1.5, stroke_opacity=0.22)], "line2"))
    a.add(T("fullName", 30, 10, 360, 34, "Player Name", 26, fill=NAME_INK, align="left"))
    a.add(slamkit.trophy_clip("trophy", slamkit.TROPHY_LABELS_BY_GENDER, 424, ROW_H - 6, 0.42))
    return a.doc((0, 0, LIST_W, ROW_H))


def _figure(pose, female, racquet=None):
    return finish.character(pose, female, racquet)


def _trophy_figure(name, gender):
    """A figure raising a trophy, one frame per venue id."""
    female = gender == "female"
    frames = []
    for i, venue in enumerate(slamkit.TROPHY_LABELS_BY_VENUE):
        body = _figure("trophy", female) + slamkit.trophy(0, -364, venue, gender, 0.95)
        frames.append(f'<g data-frame="{i + 1}" data-label="{venue}">{body}</g>')
    return f'<g data-name="{name}" data-timeline="true">{"".join(frames)}</g>'


def players_clip():
    """The figure of the panel: standing with the racquet in the player's own hand, or with the trophy."""
    frames = []
    labels = [("femaleWin", None), ("femaleLeft", "left"), ("femaleRight", "right"),
              ("maleWin", None), ("maleLeft", "left"), ("maleRight", "right")]
    for i, (label, hand) in enumerate(labels):
        female = label.startswith("female")
        if hand is None:
            body = _trophy_figure("trophyFemale" if female else "trophyMale", "female" if female else "male")
        else:
            body = S.group([_figure("stand", female, hand)], "player")
        frames.append(f'<g data-frame="{i + 1}" data-label="{label}">{body}</g>')
    return "".join(frames)


def attributes():
    """The highlighted player's panel: the figure on the left, the stats on the right."""
    a = Art()
    px, py = 52.0, -226.0
    a.add(f'<g data-name="player" data-timeline="true" transform="translate({S.num(px + 106)},{S.num(py + 412)}) '
          f'scale(0.8)">{players_clip()}</g>')
    sx, sw = px + 232, 176.0
    rows = []
    y = py + 40
    rows.append(T("seedLabel", sx, y, sw, 24, "SEED", 18, fill="#9fb3d1", align="left"))
    rows.append(T("seed", sx, y + 24, sw, 44, "16", 40, fill=GOLD, align="left"))
    y += 84
    for key, label in (("speed", "SPEED"), ("accuracy", "ACCURACY"), ("power", "POWER")):
        rows.append(T(f"{key}Label", sx, y, sw, 24, label, 18, fill="#9fb3d1", align="left"))
        rows.append(S.rect(sx, y + 30, BAR_W, 14, WHITE, rx=7, opacity=0.14))
        bar = S.group([S.rect(0, 0, BAR_W, 14, a.grad([(0, "#c6f432", 1), (1, "#7cc400", 1)], x2=1, y2=0))], "bar",
                      transform=f"translate({S.num(sx)},{S.num(y + 30)})")
        rows.append(S.group([bar], key))
        y += 62
    rows.append(T("styleLabel", sx, y, sw, 24, "STYLE", 18, fill="#9fb3d1", align="left"))
    rows.append(T("style", sx, y + 26, sw, 30, "All-rounder", 24, fill=WHITE, align="left"))
    y += 78
    rows.append(T("best", sx - 4, y, sw + 8, 48, "BEST SCORE QUARTER-FINAL", 18, fill=GOLD3, align="left",
                  data_multiline="true"))
    a.add(S.group(rows, "stats"))
    return a.doc((px, py, 420, 440))


def write_all(out_dir):
    files = {}
    for code in slamkit.COUNTRIES:
        files[f"MenuSlam{code}"] = menu_2012(code)
        files[f"SlamSelect{code}"] = select_2013(code)
    files["SlamTileTop"] = tile_half(True, False)
    files["SlamTileBottom"] = tile_half(False, False)
    files["SlamTileTopChampion"] = tile_half(True, True)
    files["SlamTileBottomChampion"] = tile_half(False, True)
    files["SlamPlayerAttributes"] = attributes()
    files["SlamListItem"] = list_item()
    files["SlamListFade"] = list_fade()
    for name, content in files.items():
        S.write(out_dir, name, content)
    return list(files)
