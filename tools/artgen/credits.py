"""The maker's menu: its title and version over the menus' backdrop, the credits page (two people
side by side on a card), the disclaimer page, the more-games button and the game-service button."""

import svgkit as S
from hud import Art, T, INK, LIME, NAVY, NAVY2, WHITE, MUTED
from shell import STAGE, SAFE_HALF_H

GOLD = "#ffcf3f"
CORAL = "#ff7a59"
TILE_W, TILE_H = 580.0, 400.0
# The page's card ends above the page dots, which the screen puts at y = 180 (the tile starts at -200).
CARD = (18.0, 6.0, TILE_W - 36.0, 350.0)
# The disclaimer's frame: the scroller's window, in tile units.
MESSAGE = (46.0, 86.0, TILE_W - 92.0, 246.0)
# Where the screen places the version field: 253 units left of the right edge, 44 above the bottom.
VERSION_W, VERSION_H = 233.0, 30.0
# The game-service button stands on the safe area's top-left corner: origin at its bottom middle.
SIGN_W, SIGN_H = 250.0, 84.0
MORE_W, MORE_H = 300.0, 66.0


def quill(cx, cy, size, colour):
    """The maker's mark: a feather pen leaning right, its nib at the bottom."""
    k = size / 100.0

    def p(x, y):
        return f"{S.num(cx + x * k)} {S.num(cy + y * k)}"
    vane = (f"M {p(-30, 46)} C {p(-44, -4)} {p(-6, -52)} {p(40, -56)} C {p(30, -14)} {p(6, 24)} {p(-30, 46)} Z")
    return [S.path(vane, colour),
            S.path(f"M {p(-36, 56)} L {p(30, -44)}", "none", stroke=INK, stroke_width=3.0 * k,
                   stroke_linecap="round", opacity=0.55),
            S.path(f"M {p(-36, 56)} L {p(-44, 70)} L {p(-28, 60)} Z", INK, opacity=0.8)]


def credits_menu_background():
    """The title block at the top and the version at the bottom right; the menus' backdrop lies
    under it, so this art is mostly transparent."""
    a = Art()
    x, y, w, h = STAGE
    a.add(S.rect(x, y, w, h, WHITE, opacity=0))
    top = -SAFE_HALF_H
    # The title: the maker's mark and name on a ribbon.
    rw, rh = 440.0, 62.0
    a.add(S.rect(-rw / 2 + 3, top + 10, rw, rh, "#000000", rx=31, opacity=0.3))
    a.add(S.rect(-rw / 2, top + 4, rw, rh, a.grad([(0, "#ffffff", 1), (1, "#dfe8f7", 1)]), rx=31, stroke=LIME,
                 stroke_width=3.0))
    a.add(*quill(-rw / 2 + 44, top + 35, 44, CORAL))
    a.add(T(None, -rw / 2 + 76, top + 14, rw - 110, 42, "QUILLMOOR", 34, fill=NAVY, align="center"))
    a.add(T("subtitle", -300, top + 72, 600, 32, "The team behind Lobwick", 22, fill=WHITE))
    a.add(T("version", 0, 0, VERSION_W, VERSION_H, "1.0.0", 18, fill=MUTED, align="right", bold=False))
    return a.doc(STAGE)


def card(a):
    x, y, w, h = CARD
    out = [S.rect(x + 4, y + 12, w, h, "#000000", rx=34, opacity=0.32),
           S.rect(x, y, w, h, a.grad([(0, "#2c5fbf", 1), (1, "#122b66", 1)]), rx=34, stroke=WHITE,
                  stroke_opacity=0.22, stroke_width=2.0),
           S.rect(x + 4, y + 4, w - 8, h * 0.38, WHITE, rx=30, opacity=0.06),
           S.rect(x + 60, y, w - 120, 8, LIME, rx=4)]
    return out


def tile_box():
    """The transparent box that makes every page the carousel's pitch by the window's height."""
    return S.rect(0, 0, TILE_W, TILE_H, WHITE, opacity=0)


def person(a, name, cx):
    """One credited person: a spotlight, the character's placeholder standing on it, the name and
    the title under it."""
    feet = 238.0
    scale = 0.6
    parts = [S.ellipse(0, feet - 70, 112, 112, "#ffffff", opacity=0.05),
             S.ellipse(0, feet - 70, 84, 84, "#ffffff", opacity=0.05),
             S.ellipse(0, feet, 86, 14, "#000000", opacity=0.3),
             # Characters are drawn about 330 units tall on their origin.
             S.group([S.rect(-100, -340, 200, 340, WHITE, opacity=0)], "character",
                     transform=f"translate(0,{S.num(feet)}) scale({S.num(scale)})"),
             S.rect(-118, feet + 14, 236, 40, NAVY, rx=20, opacity=0.85),
             T("fullname", -112, feet + 18, 224, 32, "Firstname Lastname", 22, fill=WHITE),
             T("title", -118, feet + 58, 236, 28, "Programming", 18, fill=LIME, bold=False)]
    return S.group(parts, name, transform=f"translate({S.num(cx)},0)")


def credits_menu_tile():
    a = Art()
    a.add(tile_box())
    a.add(*card(a))
    x, y, w, h = CARD
    a.add(S.line(TILE_W / 2, y + 40, TILE_W / 2, y + h - 40, WHITE, 2.0, stroke_opacity=0.12))
    a.add(person(a, "player1", x + w / 4 + 4))
    a.add(person(a, "player2", x + 3 * w / 4 - 4))
    return a.doc((0, 0, TILE_W, TILE_H))


def credits_menu_disclaimer_tile():
    a = Art()
    a.add(tile_box())
    a.add(*card(a))
    x, y, w, h = CARD
    a.add(S.circle(x + 52, y + 48, 18, GOLD, stroke=INK, stroke_width=2.0, stroke_opacity=0.4))
    a.add(S.rect(x + 49.5, y + 36, 5, 15, INK, rx=2.5))
    a.add(S.circle(x + 52, y + 57, 3, INK))
    a.add(T("title", x + 80, y + 26, w - 160, 44, "DISCLAIMER", 30, fill=WHITE))
    mx, my, mw, mh = MESSAGE
    # The frame the message scrolls in.
    a.add(S.rect(mx - 10, my - 8, mw + 20, mh + 16, "#0a1c45", rx=18, opacity=0.6, stroke=WHITE,
                 stroke_opacity=0.12, stroke_width=1.5))
    a.add(T("message", mx, my, mw, mh, "All names are invented.", 22, fill=WHITE, align="left", bold=False,
            data_multiline="true"))
    return a.doc((0, 0, TILE_W, TILE_H))


def more_games(down):
    a = Art()
    w, h = MORE_W, MORE_H
    dy = 3.0 if down else 0.0
    if not down:
        a.add(S.rect(-w / 2 + 2, -h / 2 + 7, w, h, "#000000", rx=h / 2, opacity=0.3))
    top, bottom = ("#c2e03a", "#7fa812") if down else ("#e4ff7a", "#a8dc1c")
    a.add(S.rect(-w / 2, -h / 2 + dy, w, h, a.grad([(0, top, 1), (1, bottom, 1)]), rx=h / 2, stroke=WHITE,
                 stroke_opacity=0.7, stroke_width=2.5))
    a.add(S.rect(-w / 2 + 6, -h / 2 + 4 + dy, w - 12, h * 0.36, WHITE, rx=h / 2 - 6, opacity=0.25))
    # A little stack of game cards on the left.
    for i, c in enumerate(("#1e88e5", CORAL, NAVY)):
        a.add(S.rect(-w / 2 + 20 + i * 7, -16 + dy - i * 3, 26, 32, c, rx=6, stroke=WHITE, stroke_width=1.5))
    a.add(T("label", -w / 2 + 66, -h / 2 + 12 + dy, w - 86, h - 24, "MORE GAMES", 26, fill=INK))
    return a.doc((-w / 2 - 4, -h / 2 - 4, w + 10, h + 14))


def gamepad(cx, cy, colour):
    return [S.rect(cx - 22, cy - 13, 44, 26, colour, rx=13),
            S.rect(cx - 15, cy - 2.5, 12, 5, WHITE, rx=1.5),
            S.rect(cx - 11.5, cy - 6, 5, 12, WHITE, rx=1.5),
            S.circle(cx + 8, cy - 3, 3.2, WHITE),
            S.circle(cx + 14, cy + 3, 3.2, WHITE)]


def sign_button(down):
    a = Art()
    w, h = SIGN_W, SIGN_H
    # The transparent box is the button's size the screen places by; the face sits inside it.
    a.add(S.rect(-w / 2, -h, w, h, WHITE, opacity=0))
    fx, fy, fw, fh = -w / 2 + 18, -h + 16, w - 36, h - 28
    dy = 3.0 if down else 0.0
    if not down:
        a.add(S.rect(fx + 2, fy + 6, fw, fh, "#000000", rx=20, opacity=0.3))
    top, bottom = (LIME, "#8fc21a") if down else (NAVY2, NAVY)
    a.add(S.rect(fx, fy + dy, fw, fh, a.grad([(0, top, 1), (1, bottom, 1)]), rx=20, stroke=WHITE,
                 stroke_opacity=0.85 if down else 0.35, stroke_width=2.5))
    a.add(S.circle(fx + 32, fy + fh / 2 + dy, 22, WHITE if not down else NAVY))
    a.add(*gamepad(fx + 32, fy + fh / 2 + dy, "#2e9e4f"))
    # Fields are top-aligned: a box just taller than the text, centred on the face.
    tx, ty, tw, th = fx + 62, fy + fh / 2 - 14 + dy, fw - 72, 28
    # label2 is the text's shadow, label1 the text on it.
    a.add(T("label2", tx + 1.5, ty + 2, tw, th, "SIGN IN", 20, fill="#000000", opacity=0.35))
    a.add(T("label1", tx, ty, tw, th, "SIGN IN", 20, fill=INK if down else WHITE))
    return a.doc((-w / 2, -h, w, h + 4))


def write_all(out_dir):
    files = {
        "CreditsMenuBackground": credits_menu_background(),
        "CreditsMenuTile": credits_menu_tile(),
        "CreditsMenuDisclaimerTile": credits_menu_disclaimer_tile(),
        "MoreGames": more_games(False),
        "MoreGamesDown": more_games(True),
        "GoogleLoginButton": sign_button(False),
        "GoogleLoginButtonPressed": sign_button(True),
    }
    for name, content in files.items():
        S.write(out_dir, name, content)
    return list(files)
