"""The slam draw screen: the twelve draw backgrounds (four tournaments in three styles: 2012, 2013
and 2014, the last one also for 2015, 2017 and 2019), the bracket they hold, the user's name tags
and the save button.

Every background is drawn about the screen's centre and holds the bracket as its child `draw`
(class SlamDrawSprite, the same for every edition). The bracket's geometry comes from a formula:
eight first-round rows a side, each round's slot a horizontal line from the previous joint to its
own with the score above it, and a vertical half to the pair's middle, where the next round's slot
starts. Lines and outlines are drawn white, so a flat colour transform paints them."""

import svgkit as S
from hud import Art, T, INK, WHITE
import slamkit

# --- the bracket's geometry (art units, origin at the screen's centre) ------------------------------

ROW_Y = [-203.0 + 58.0 * i for i in range(8)]
NAME_X, NAME_W, NAME_H = -476.0, 148.0, 32.0
# Where each round's horizontal line starts and ends on the left half; the right half mirrors it.
JOINTS = [NAME_X + NAME_W, -262.0, -198.0, -136.0]
FINAL_END = -62.0
LINE_W = 3.0
NAVY_PILL = "#101a33"

# Where the buttons stand: the forfeit art's visible part lies at (-332..-132, 16..112) from its
# origin, so its placeholder is shifted to put that part in the lower-left corner.
BUTTON_Y = 270.0
FORFEIT_K = 0.7
SAVE_K = 0.7
PLAY_K = 0.8


def slot_ys(round_index):
    """The y of each left-half slot of a round (0 = first round)."""
    ys = list(ROW_Y)
    for _ in range(round_index):
        ys = [(ys[i] + ys[i + 1]) / 2 for i in range(0, len(ys), 2)]
    return ys


def _slots():
    """Every slot of rounds 1 to 3: (round, number, side, y, x0, x1, ymid) with x0 -> x1 the
    horizontal line (mirrored for the right half) and ymid the pair's middle."""
    out = []
    for r in range(3):
        ys = slot_ys(r)
        per_side = len(ys)
        for side in (-1, 1):
            for k, y in enumerate(ys):
                number = k + 1 + (per_side if side > 0 else 0)
                mid = (ys[k - k % 2] + ys[k - k % 2 + 1]) / 2
                x0, x1 = JOINTS[r] * -side, JOINTS[r + 1] * -side
                out.append((r + 1, number, side, y, x0, x1, mid))
    return out


def _line(name, points):
    return S.group([S.polyline(points, WHITE, LINE_W, stroke_linecap="round", stroke_linejoin="round")], name)


def bracket():
    a = Art()
    lines, scores, outlines = [], [], []
    for r, i, side, y, x0, x1, mid in _slots():
        at = f"{r}_{i}"
        lines.append(_line("inline" + at, [(x0, y), (x1, y), (x1, mid)]))
        lo, hi = min(x0, x1), max(x0, x1)
        outlines.append(S.group([S.rect(lo + 9, y - 24, hi - lo - 18, 20, "none", rx=7, stroke=WHITE,
                                        stroke_width=2.0)], "outline" + at))
        scores.append(T("score" + at, lo + 9, y - 23, hi - lo - 18, 18, "", 15))
    for i, side in ((1, -1), (2, 1)):
        lines.append(_line(f"inline4_{i}", [(JOINTS[3] * -side, 0.0), (FINAL_END * -side, 0.0)]))
    # The rails under the lines: the bracket reads as one even if a slot is still empty.
    rails = []
    for r, i, side, y, x0, x1, mid in _slots():
        rails.append(S.polyline([(x0, y), (x1, y), (x1, mid)], WHITE, LINE_W, stroke_opacity=0.16))
    for side in (-1, 1):
        rails.append(S.polyline([(JOINTS[3] * side, 0.0), (FINAL_END * side, 0.0)], WHITE, LINE_W,
                                stroke_opacity=0.16))
    a.add(S.group(rails))
    a.add(*lines)
    a.add(*outlines)
    a.add(*scores)
    # The final in the middle: a ring under the trophy's stand, where both finals' lines end.
    a.add(S.circle(0, 0, 58, "#000000", opacity=0.22))
    a.add(S.circle(0, 0, 58, "none", stroke=WHITE, stroke_width=2.0, stroke_opacity=0.35))
    for p in range(16):
        side = -1 if p < 8 else 1
        a.add(name_clip(f"player{p + 1}", side, ROW_Y[p % 8]))
    # The next match's two lines between the buttons, under the bracket.
    a.add(T("nextMatchLevel", -170, BUTTON_Y - 30, 340, 26, "Next match", 20, fill=slamkit.GOLD))
    a.add(T("nextMatchPlayers", -170, BUTTON_Y + 2, 340, 26, "A. Player vs B. Player", 19))
    a.add(placeholders())
    return a


def name_clip_parts(side, you=False):
    """A first-round name: a pill drawn from its origin at the row's middle, left-aligned on the
    left half, right-aligned on the right; `shadow` under it and `highlight` over it."""
    x = 0.0 if side < 0 else -NAME_W
    y = -NAME_H / 2
    fill = "#b3261e" if you else NAVY_PILL
    rim = "#ffb4ab" if you else "#5c6f9a"
    out = [S.group([S.rect(x + 2, y + 5, NAME_W, NAME_H, "#000000", rx=NAME_H / 2, opacity=0.4)], "shadow"),
           S.rect(x, y, NAME_W, NAME_H, fill, rx=NAME_H / 2, stroke=rim, stroke_width=1.5, opacity=0.94)]
    glow = [S.rect(x - 4, y - 4, NAME_W + 8, NAME_H + 8, slamkit.GOLD, rx=NAME_H / 2 + 4, opacity=0.35),
            S.rect(x, y, NAME_W, NAME_H, "#3a2a00", rx=NAME_H / 2, opacity=0.35),
            S.rect(x, y, NAME_W, NAME_H, "none", rx=NAME_H / 2, stroke=slamkit.GOLD, stroke_width=3.0)]
    out.append(S.group(glow, "highlight"))
    pad = 14.0
    text_x, text_w = x + pad, NAME_W - 2 * pad
    if you:
        # A ball on the outer end marks the user's own name.
        bx = x + 16 if side < 0 else x + NAME_W - 16
        out.append(S.circle(bx, 0, 8, "#d4ee2c", stroke=WHITE, stroke_width=1.5))
        if side < 0:
            text_x += 16
        text_w -= 16
    out.append(T("playerName", text_x, y + 6, text_w, NAME_H - 12, "Player Name", 17,
                 align="left" if side < 0 else "right"))
    return out


def name_clip(name, side, y):
    x = NAME_X if side < 0 else -NAME_X
    return S.group(name_clip_parts(side), name, transform=f"translate({S.num(x)},{S.num(y)})")


def placeholders():
    out = []
    # Transparent boxes the size of what stands there, for the screen to read positions from.
    fx = NAME_X + 332 * FORFEIT_K
    fy = BUTTON_Y - 64 * FORFEIT_K
    out.append(S.group([S.rect(-332, 16, 200, 96, WHITE, opacity=0)], "forfeitBtn",
                       transform=f"translate({S.num(fx)},{S.num(fy)}) scale({S.num(FORFEIT_K)})"))
    sx = NAME_X + 200 * FORFEIT_K + 12 + 100 * SAVE_K
    out.append(S.group([S.rect(-100, -40, 200, 80, WHITE, opacity=0)], "saveBtn",
                       transform=f"translate({S.num(sx)},{S.num(BUTTON_Y)}) scale({S.num(SAVE_K)})"))
    px = -NAME_X - 114 * PLAY_K
    out.append(S.group([S.rect(-114, -35, 228, 70, WHITE, opacity=0)], "playBtn",
                       transform=f"translate({S.num(px)},{S.num(BUTTON_Y)}) scale({S.num(PLAY_K)})"))
    return S.group(out)


def bracket_doc():
    a = bracket()
    return a.doc((-500, -240, 1000, 560))


# --- the backgrounds ---------------------------------------------------------------------------------

FRAME = (-693.0, -384.0, 1386.0, 768.0)


def _court_lines(colour, opacity):
    """A court seen from above, faint behind the bracket."""
    w, h = 560.0, 300.0
    out = [S.rect(-w / 2, -h / 2, w, h, "none", stroke=colour, stroke_width=3.0, stroke_opacity=opacity)]
    for dy in (-h / 2 + 36, h / 2 - 36):
        out.append(S.line(-w / 2, dy, w / 2, dy, colour, 2.0, stroke_opacity=opacity))
    out.append(S.line(0, -h / 2, 0, h / 2, colour, 4.0, stroke_opacity=opacity * 1.4))
    for dx in (-w / 4, w / 4):
        out.append(S.line(dx, -h / 2 + 36, dx, h / 2 - 36, colour, 2.0, stroke_opacity=opacity))
    out.append(S.line(-w / 4, 0, w / 4, 0, colour, 2.0, stroke_opacity=opacity))
    return out


def _emblem(code, cx, cy, k, light):
    """Each tournament's mark: a southern cross, a clay fleur, a pair of strawberries, a star."""
    out = []
    if code == "Aus":
        for dx, dy, r in ((0, -16, 6), (-14, 2, 5), (13, -2, 5), (2, 18, 6), (7, 7, 3)):
            out.append(_star(cx + dx * k, cy + dy * k, r * k, light))
    elif code == "Fra":
        out.append(S.circle(cx, cy, 20 * k, "none", stroke=light, stroke_width=3 * k))
        out.append(S.line(cx - 14 * k, cy + 14 * k, cx + 14 * k, cy - 14 * k, light, 3 * k))
        out.append(S.line(cx - 14 * k, cy - 14 * k, cx + 14 * k, cy + 14 * k, light, 3 * k))
    elif code == "Eng":
        for dx in (-9, 9):
            out.append(S.path(f"M {S.num(cx + dx * k - 9 * k)} {S.num(cy - 4 * k)} Q {S.num(cx + dx * k)} "
                              f"{S.num(cy + 26 * k)} {S.num(cx + dx * k + 9 * k)} {S.num(cy - 4 * k)} Z", "#e53935"))
            out.append(S.rect(cx + dx * k - 7 * k, cy - 10 * k, 14 * k, 6 * k, "#43a047", rx=3 * k))
    else:
        out.append(_star(cx, cy, 22 * k, light))
    return S.group(out)


def _star(cx, cy, r, fill):
    import math
    pts = []
    for j in range(10):
        rr = r if j % 2 == 0 else r * 0.45
        ang = -math.pi / 2 + j * math.pi / 5
        pts.append((cx + rr * math.cos(ang), cy + rr * math.sin(ang)))
    return S.polygon(pts, fill)


def background(code, style):
    venue = slamkit.VENUE_OF[code]
    main, dark, light = slamkit.PALETTE[venue]
    a = Art()
    x, y, w, h = FRAME
    if style == 2012:
        a.add(S.rect(x, y, w, h, a.grad([(0, dark, 1), (1, "#0a0f1e", 1)])))
        a.add(*_court_lines(WHITE, 0.07))
    elif style == 2013:
        a.add(S.rect(x, y, w, h, a.grad([(0, main, 1), (0.55, dark, 1), (1, "#070b16", 1)])))
        for i in range(-16, 17):
            x0 = i * 90.0
            a.add(S.polygon([(x0, y), (x0 + 45, y), (x0 + 45 - h * 0.6, y + h), (x0 - h * 0.6, y + h)],
                            WHITE, opacity=0.035))
        a.add(*_court_lines(light, 0.1))
    else:
        a.add(S.rect(x, y, w, h, "#070b16"))
        a.add(S.rect(x, y, w, h, a.radial([(0, main, 0.85), (0.6, dark, 0.7), (1, dark, 0)], cx=0.5, cy=0.45, r=0.7)))
        a.add(*_court_lines(light, 0.09))
    # The bracket's two halves sit on darker panels.
    for side in (-1, 1):
        px = NAME_X - 14 if side < 0 else 136 - 4
        a.add(S.rect(px, -236, 358, 472, "#000000", rx=22, opacity=0.2))
    # The title band: the tournament's colours and mark, with the year.
    bw, bh, by = 420.0, 60.0, -308.0
    a.add(S.rect(-bw / 2 + 3, by + 6, bw, bh, "#000000", rx=bh / 2, opacity=0.3))
    a.add(S.rect(-bw / 2, by, bw, bh, a.grad([(0, main, 1), (1, dark, 1)]), rx=bh / 2, stroke=light,
                 stroke_width=2.5, stroke_opacity=0.7))
    a.add(S.rect(-bw / 2 + 5, by + 4, bw - 10, bh * 0.42, WHITE, rx=bh / 2 - 5, opacity=0.09))
    a.add(_emblem(code, -bw / 2 + 42, by + bh / 2, 1.0, light))
    a.add(_emblem(code, bw / 2 - 42, by + bh / 2, 1.0, light))
    a.add(slamkit.trophy(0, -12, venue, "male", 0.62))
    if style == 2014:
        # The century stands in the art and the edition's two digits follow it: "20" + "19".
        a.add(T("", -120, by + 8, 120, 46, "20", 38, fill=WHITE, align="right"))
        a.add(T("year", 0, by + 8, 120, 46, "19", 38, fill=WHITE, align="left"))
        # The sets per match under the title band.
        a.add(S.rect(-120, by + bh + 6, 240, 26, "#000000", rx=13, opacity=0.3))
        a.add(T("setCount", -112, by + bh + 9, 224, 20, "Sets per match: 3", 15, fill=light))
    else:
        a.add(T("", -120, by + 8, 240, 46, str(style), 38, fill=WHITE))
    a.add(S.group([bracket_body()], "draw"))
    return a.doc(FRAME)


def bracket_body():
    """The bracket inlined into a background: the art library builds the `draw` child from it."""
    a = bracket()
    return "".join(a.body)


def me_tag(side):
    a = Art()
    a.add(*name_clip_parts(side, you=True))
    x = 0.0 if side < 0 else -NAME_W
    return a.doc((x - 6, -NAME_H / 2 - 6, NAME_W + 12, NAME_H + 14))


def save_button(down):
    a = Art()
    w, h = 200.0, 80.0
    x, y = -w / 2, -h / 2
    if down:
        x, y, w, h = x + 3, y + 3, w - 6, h - 6
    top, bottom = ("#1e88e5", "#0d47a1") if not down else ("#1565c0", "#0a2f6b")
    if not down:
        a.add(S.rect(x + 2, y + 6, w, h, "#000000", rx=20, opacity=0.28))
    a.add(S.rect(x, y, w, h, a.grad([(0, top, 1), (1, bottom, 1)]), rx=20, stroke=WHITE, stroke_opacity=0.2,
                 stroke_width=2.0))
    a.add(S.rect(x + 3, y + 3, w - 6, h * 0.42, WHITE, rx=17, opacity=0.08))
    # A disk: the draw is kept for later.
    ix, iy = x + 36, y + h / 2
    a.add(S.rect(ix - 15, iy - 15, 30, 30, WHITE, rx=4))
    a.add(S.rect(ix - 9, iy - 15, 18, 10, bottom))
    a.add(S.rect(ix - 9, iy + 3, 18, 10, top, rx=2))
    a.add(T("label", x + 58, y + h / 2 - 14, w - 66, 28, "SAVE", 20))
    return a.doc((-104, -44, 208, 94))


def write_all(out_dir):
    files = {"SlamDrawSprite": bracket_doc()}
    for code in slamkit.COUNTRIES:
        for style in (2012, 2013, 2014):
            files[f"SlamDraw{code}{style}"] = background(code, style)
    files["SlamDrawPlayerMeLeft"] = me_tag(-1)
    files["SlamDrawPlayerMeRight"] = me_tag(1)
    files["ScorecardSave"] = save_button(False)
    files["ScorecardSaveDown"] = save_button(True)
    for name, content in files.items():
        S.write(out_dir, name, content)
    return list(files)
