"""The social login screens' art.

    FriendChallengeInstructionsView  how friend challenges work: heading `howToPlay`, four step
                                     cards (`pickAFriend`, `chooseAChallenge`, `playAMatch`,
                                     `bestScoreWins`), the user's pictures' places `profilePic`
                                     (large) and `profilePicSmall`, and `nextBtn` where the login
                                     button goes; origin at the screen's centre
    FBButton, FBButtonPressed        the login button, origin at its centre: `label` over
                                     `labelShadow`
    FBLoginSplash                    the login-failed card: `facebookConnect`, `warningText`,
                                     `warningImage`, the logos `gameLogo` and `friendChallengeLogo`,
                                     and the places `facebookButton`, `tryAgainButton` (its scale
                                     is the try-again button's) and `noLoginButton`
    NoLoginButton, NoLoginButtonPressed  the play-without-login button, origin at its centre, text
                                     `message`"""

import svgkit as S
from hud import Art, T, INK, LIME, NAVY, NAVY2, WHITE, panel
from mainmenu import logo_word
from shell import STAGE, SAFE_HALF_H

FB_BLUE, FB_DARK, FB_DEEP = "#1877f2", "#0f5bc4", "#0a3f8c"
GOLD, GOLD_DARK = "#ffd43b", "#e0a800"
CORAL = "#ff7a59"
SKIN, HAIR = "#f1c27d", "#5c3a21"

# The login button: 440 by 88 units, centred on its origin.
FB_W, FB_H = 440.0, 88.0
NO_W, NO_H = 400.0, 70.0
# The step cards of the instructions.
STEP_W, STEP_H, STEP_GAP = 262.0, 280.0, 22.0
STEP_TOP = -214.0
# The pictures' places: the longer side of each picture is its place's width.
PIC_BIG, PIC_SMALL = 110.0, 64.0


def f_badge(x, y, size, back=WHITE, front=FB_BLUE):
    """The social network's mark: a rounded square with a lower-case f."""
    return [S.rect(x, y, size, size, back, rx=size * 0.22),
            T(None, x + size * 0.2, y + size * 0.06, size * 0.7, size * 0.98, "f", size * 0.86, fill=front)]


def place(name, w, h, x, y, scale=None):
    """An invisible stand-in centred on (x, y)."""
    transform = f"translate({S.num(x)},{S.num(y)})" + (f" scale({S.num(scale)})" if scale else "")
    return S.group([S.rect(-w / 2, -h / 2, w, h, WHITE, opacity=0)], name, transform=transform)


def person(cx, base, s, shirt, skin=SKIN, hair=HAIR, opacity=1.0):
    """A small flat figure: head, hair and shoulders, standing on `base`."""
    out = [S.path(f"M {S.num(cx - 34 * s)} {S.num(base)} C {S.num(cx - 34 * s)} {S.num(base - 46 * s)} "
                  f"{S.num(cx + 34 * s)} {S.num(base - 46 * s)} {S.num(cx + 34 * s)} {S.num(base)} Z", shirt,
                  opacity=opacity),
           S.circle(cx, base - 60 * s, 21 * s, skin, opacity=opacity),
           S.path(f"M {S.num(cx - 21 * s)} {S.num(base - 62 * s)} C {S.num(cx - 20 * s)} {S.num(base - 88 * s)} "
                  f"{S.num(cx + 20 * s)} {S.num(base - 88 * s)} {S.num(cx + 21 * s)} {S.num(base - 62 * s)} "
                  f"C {S.num(cx + 8 * s)} {S.num(base - 72 * s)} {S.num(cx - 8 * s)} {S.num(base - 72 * s)} "
                  f"{S.num(cx - 21 * s)} {S.num(base - 62 * s)} Z",
                  hair, opacity=opacity)]
    return out


def ball(cx, cy, r):
    return [S.circle(cx, cy, r, "#d4ee2c", stroke=INK, stroke_width=1.5, stroke_opacity=0.35),
            S.path(f"M {S.num(cx - r * 0.9)} {S.num(cy - r * 0.35)} C {S.num(cx - r * 0.3)} {S.num(cy - r * 0.1)} "
                   f"{S.num(cx - r * 0.3)} {S.num(cy + r * 0.55)} {S.num(cx - r * 0.55)} {S.num(cy + r * 0.78)}",
                   "none", stroke=WHITE, stroke_width=1.6, stroke_linecap="round")]


def trophy(cx, top, s):
    w = 70 * s
    return [S.path(f"M {S.num(cx - w / 2)} {S.num(top)} L {S.num(cx + w / 2)} {S.num(top)} "
                   f"C {S.num(cx + w / 2)} {S.num(top + 60 * s)} {S.num(cx + 14 * s)} {S.num(top + 74 * s)} "
                   f"{S.num(cx)} {S.num(top + 74 * s)} C {S.num(cx - 14 * s)} {S.num(top + 74 * s)} "
                   f"{S.num(cx - w / 2)} {S.num(top + 60 * s)} {S.num(cx - w / 2)} {S.num(top)} Z", GOLD,
                   stroke=GOLD_DARK, stroke_width=2.5),
            S.path(f"M {S.num(cx - w / 2)} {S.num(top + 10 * s)} C {S.num(cx - w / 2 - 26 * s)} {S.num(top + 10 * s)} "
                   f"{S.num(cx - w / 2 - 22 * s)} {S.num(top + 46 * s)} {S.num(cx - 24 * s)} {S.num(top + 50 * s)}",
                   "none", stroke=GOLD_DARK, stroke_width=6 * s, stroke_linecap="round"),
            S.path(f"M {S.num(cx + w / 2)} {S.num(top + 10 * s)} C {S.num(cx + w / 2 + 26 * s)} {S.num(top + 10 * s)} "
                   f"{S.num(cx + w / 2 + 22 * s)} {S.num(top + 46 * s)} {S.num(cx + 24 * s)} {S.num(top + 50 * s)}",
                   "none", stroke=GOLD_DARK, stroke_width=6 * s, stroke_linecap="round"),
            S.rect(cx - 8 * s, top + 72 * s, 16 * s, 22 * s, GOLD_DARK),
            S.rect(cx - 30 * s, top + 92 * s, 60 * s, 14 * s, GOLD, rx=4 * s, stroke=GOLD_DARK, stroke_width=2.0),
            S.path(f"M {S.num(cx - 14 * s)} {S.num(top + 10 * s)} L {S.num(cx - 8 * s)} {S.num(top + 48 * s)}",
                   "none", stroke=WHITE, stroke_width=5 * s, stroke_linecap="round", opacity=0.5)]


def step_card(a, index, x, top, colour):
    """One step: a card with its number badge at the top left; the picture and text go on it."""
    w, h = STEP_W, STEP_H
    out = [S.rect(x + 3, top + 9, w, h, "#000000", rx=30, opacity=0.3),
           S.rect(x, top, w, h, a.grad([(0, "#2c5fbf", 1), (1, "#122b66", 1)]), rx=30, stroke=WHITE,
                  stroke_opacity=0.22, stroke_width=2.0),
           S.rect(x + 4, top + 4, w - 8, h * 0.4, WHITE, rx=26, opacity=0.06),
           S.rect(x + 50, top, w - 100, 7, colour, rx=3.5),
           S.circle(x + 34, top + 36, 22, colour, stroke=WHITE, stroke_width=3.0),
           T(None, x + 12, top + 19, 44, 34, str(index), 26, fill=INK)]
    return out


def step_text(name, x, top, value):
    return T(name, x + 16, top + 186, STEP_W - 32, 84, value, 24, fill=WHITE, data_multiline="true")


def instructions_view():
    a = Art()
    x, y, w, h = STAGE
    a.add(S.rect(x, y, w, h, WHITE, opacity=0))
    top = -SAFE_HALF_H
    # The heading on a ribbon.
    rw, rh = 520.0, 64.0
    a.add(S.rect(-rw / 2 + 3, top + 12, rw, rh, "#000000", rx=32, opacity=0.3))
    a.add(S.rect(-rw / 2, top + 6, rw, rh, a.grad([(0, "#ffffff", 1), (1, "#dfe8f7", 1)]), rx=32, stroke=LIME,
                 stroke_width=3.0))
    a.add(T("howToPlay", -rw / 2 + 30, top + 14, rw - 60, 48, "HOW TO PLAY", 34, fill=NAVY))

    total = 4 * STEP_W + 3 * STEP_GAP
    xs = [-total / 2 + i * (STEP_W + STEP_GAP) for i in range(4)]
    colours = [LIME, "#4dabf7", CORAL, GOLD]
    for i, sx in enumerate(xs):
        a.add(*step_card(a, i + 1, sx, STEP_TOP, colours[i]))
    # Arrows between the cards.
    for sx in xs[1:]:
        ax, ay = sx - STEP_GAP / 2, STEP_TOP + STEP_H / 2 - 30
        a.add(S.polygon([(ax - 8, ay - 13), (ax + 9, ay), (ax - 8, ay + 13)], LIME, opacity=0.9))

    mid = STEP_TOP + 104  # the pictures' centre line
    # 1: the user, large, with friends waiting beside.
    cx = xs[0] + STEP_W / 2
    a.add(*person(cx - 86, mid + 58, 0.8, "#37b24d", skin="#c68642", hair="#1b1b1b", opacity=0.75))
    a.add(*person(cx + 86, mid + 58, 0.8, "#f76707", opacity=0.75))
    a.add(S.rect(cx - PIC_BIG / 2 - 4, mid - PIC_BIG / 2 - 4, PIC_BIG + 8, PIC_BIG + 8, LIME, rx=20))
    a.add(place("profilePic", PIC_BIG, PIC_BIG, cx, mid))
    a.add(step_text("pickAFriend", xs[0], STEP_TOP, "Pick a friend to challenge"))
    # 2: a court with the computer opponent at its far end.
    cx = xs[1] + STEP_W / 2
    a.add(S.polygon([(cx - 62, mid - 52), (cx + 62, mid - 52), (cx + 96, mid + 56), (cx - 96, mid + 56)], "#2f9e44",
                    stroke=WHITE, stroke_width=3.0))
    a.add(S.line(cx - 80, mid + 4, cx + 80, mid + 4, WHITE, 3.0))
    a.add(S.line(cx, mid - 52, cx, mid + 56, WHITE, 2.0, stroke_opacity=0.7))
    a.add(*person(cx, mid - 6, 0.55, "#c2255c"))
    a.add(S.rect(cx + 44, mid - 84, 62, 34, WHITE, rx=10))
    a.add(T(None, cx + 44, mid - 82, 62, 30, "VS", 20, fill=NAVY))
    a.add(step_text("chooseAChallenge", xs[1], STEP_TOP, "Choose an opponent and a court"))
    # 3: a racquet striking a ball.
    cx = xs[2] + STEP_W / 2
    a.add(S.group([S.ellipse(0, -30, 34, 44, "none", stroke=CORAL, stroke_width=9.0),
                   S.ellipse(0, -30, 30, 40, WHITE, opacity=0.18),
                   S.line(-20, -30, 20, -30, WHITE, 1.5, stroke_opacity=0.6),
                   S.line(0, -66, 0, 6, WHITE, 1.5, stroke_opacity=0.6),
                   S.rect(-6, 12, 12, 50, INK, rx=5),
                   S.rect(-4, 8, 8, 10, CORAL)],
                  transform=f"translate({S.num(cx - 18)},{S.num(mid + 16)}) rotate(-28)"))
    a.add(*ball(cx + 56, mid - 40, 15))
    for i in range(4):
        a.add(S.circle(cx + 20 + i * 8, mid - 16 - i * 6, 2.5 + i * 0.6, WHITE, opacity=0.2 + i * 0.15))
    a.add(step_text("playAMatch", xs[2], STEP_TOP, "Play a one-set match"))
    # 4: the trophy, with the user's small picture beside it.
    cx = xs[3] + STEP_W / 2
    a.add(*trophy(cx - 30, mid - 56, 1.0))
    px, py = cx + 62, mid + 14
    a.add(S.rect(px - PIC_SMALL / 2 - 3, py - PIC_SMALL / 2 - 3, PIC_SMALL + 6, PIC_SMALL + 6, GOLD, rx=14))
    a.add(place("profilePicSmall", PIC_SMALL, PIC_SMALL, px, py))
    a.add(step_text("bestScoreWins", xs[3], STEP_TOP, "The best score wins"))

    a.add(place("nextBtn", FB_W, FB_H, 0, STEP_TOP + STEP_H + 36 + FB_H / 2))
    return a.doc(STAGE)


def fb_button(pressed):
    a = Art()
    w, h = FB_W, FB_H
    x, y = -w / 2, -h / 2
    dy = 3.0 if pressed else 0.0
    if not pressed:
        a.add(S.rect(x + 2, y + 8, w, h, "#000000", rx=h / 2, opacity=0.3))
    top, bottom = (FB_DARK, FB_DEEP) if pressed else ("#3b8cff", FB_BLUE)
    a.add(S.rect(x, y + dy, w, h, a.grad([(0, top, 1), (1, bottom, 1)]), rx=h / 2, stroke=WHITE,
                 stroke_opacity=0.8 if pressed else 0.4, stroke_width=3.0))
    a.add(S.rect(x + 6, y + 5 + dy, w - 12, h * 0.4, WHITE, rx=h / 2 - 6, opacity=0.05 if pressed else 0.12))
    size = 54.0
    a.add(*f_badge(x + 22, y + (h - size) / 2 + dy, size))
    lx, lw = x + 22 + size + 12, w - size - 56
    a.add(T("labelShadow", lx + 2, y + 26 + dy + 3, lw, h - 48, "LOG IN WITH FACEBOOK", 28, fill=FB_DEEP))
    a.add(T("label", lx, y + 26 + dy, lw, h - 48, "LOG IN WITH FACEBOOK", 28, fill=LIME if pressed else WHITE))
    return a.doc((x - 4, y - 4, w + 10, h + 16))


def no_login_button(pressed):
    a = Art()
    w, h = NO_W, NO_H
    x, y = -w / 2, -h / 2
    dy = 3.0 if pressed else 0.0
    if not pressed:
        a.add(S.rect(x + 2, y + 7, w, h, "#000000", rx=h / 2, opacity=0.28))
    a.add(S.rect(x, y + dy, w, h, a.grad([(0, NAVY2 if not pressed else NAVY, 1), (1, INK, 1)]), rx=h / 2,
                 stroke=LIME if pressed else WHITE, stroke_opacity=0.9 if pressed else 0.45, stroke_width=3.0))
    a.add(T("message", x + 24, y + 16 + dy, w - 48, h - 32, "PLAY WITHOUT LOGGING IN", 24,
            fill=LIME if pressed else WHITE))
    return a.doc((x - 4, y - 4, w + 10, h + 14))


def warning_image(cx, cy):
    r = 46.0
    return S.group([S.polygon([(cx, cy - r), (cx + r * 1.1, cy + r * 0.8), (cx - r * 1.1, cy + r * 0.8)], GOLD,
                              stroke=INK, stroke_width=4.0, stroke_linejoin="round"),
                    S.rect(cx - 5, cy - r * 0.45, 10, r * 0.75, INK, rx=5),
                    S.circle(cx, cy + r * 0.5, 6.5, INK)], "warningImage")


def login_splash():
    a = Art()
    x, y, w, h = STAGE
    a.add(S.rect(x, y, w, h, WHITE, opacity=0))
    top = -SAFE_HALF_H
    # The logos at the top: the game's name and the feature's badge. The failed login hides both.
    a.add(S.group(logo_word("LOBWICK", top + 28, 48), "gameLogo"))
    badge = [S.rect(-170, top + 60, 340, 40, NAVY, rx=20, opacity=0.9, stroke=LIME, stroke_width=2.0),
             T(None, -150, top + 65, 300, 30, "FRIEND CHALLENGES", 22, fill=LIME)]
    a.add(S.group(badge, "friendChallengeLogo"))
    # The card.
    cw, ch = 760.0, 450.0
    cx, cy = -cw / 2, -190.0
    a.add(*panel(a, cx, cy, cw, ch, 36, top="#24407a", bottom="#0f1b33"))
    a.add(S.rect(cx + 80, cy, cw - 160, 8, FB_BLUE, rx=4))
    a.add(*f_badge(-30, cy - 30, 60, back=FB_BLUE, front=WHITE))
    a.add(warning_image(0, cy + 90))
    # The description and the warning share their place: one of them is shown.
    a.add(T("facebookConnect", cx + 50, cy + 150, cw - 100, 110,
            "Log in to challenge your friends to a match.", 28, fill=WHITE, data_multiline="true"))
    a.add(T("warningText", cx + 50, cy + 150, cw - 100, 110,
            "You could not be logged in. Check your connection and try again.", 26, fill=WHITE,
            data_multiline="true"))
    a.add(place("facebookButton", FB_W, FB_H, 0, cy + 300))
    a.add(place("tryAgainButton", 220, 64, 0, cy + 300, scale=1.4))
    a.add(place("noLoginButton", NO_W, NO_H, 0, cy + 392))
    return a.doc(STAGE)


def write_all(out_dir):
    files = {
        "FriendChallengeInstructionsView": instructions_view(),
        "FBButton": fb_button(False),
        "FBButtonPressed": fb_button(True),
        "FBLoginSplash": login_splash(),
        "NoLoginButton": no_login_button(False),
        "NoLoginButtonPressed": no_login_button(True),
    }
    for name, content in files.items():
        S.write(out_dir, name, content)
    return list(files)
