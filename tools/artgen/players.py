"""The players' animation clips: a posed 3D puppet per frame, seen from behind (near end) or from the
front (far end), drawn about the feet at 30 frames per second with the named parts the baker dresses."""

import math

import svgkit as S

FPS = 30
UNITS = {"Near": 130.0, "Far": 119.0}  # art units per foot, so that the baked player matches the court
COS_T, SIN_T = 0.96, 0.28                 # the camera looks 16 degrees down
OUTLINE = "#1b1f2a"
OUT_W = 11.0
SKIN, KIT, KIT2, HAIR, HAT = "#e9b48c", "#1f6fd1", "#f4f4f4", "#4a2f1d", "#ffffff"
RQ_HI, RQ_LO = "#e03131", "#212529"
HAIR_STYLES = ["ponytail", "short", "medium", "mullet", "spiky", "curly", "bald", "bun", "plait", "big"]
HEADGEAR = ["cap", "visor", "band", "none"]


def I(v):
    return str(int(round(v)))


def P(points):
    return " ".join(f"{I(x)},{I(y)}" for x, y in points)


# --- vectors ---------------------------------------------------------------------------------------

def add(a, b): return (a[0] + b[0], a[1] + b[1], a[2] + b[2])
def sub(a, b): return (a[0] - b[0], a[1] - b[1], a[2] - b[2])
def mul(a, s): return (a[0] * s, a[1] * s, a[2] * s)
def dot(a, b): return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]
def cross(a, b): return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])
def length(a): return math.sqrt(dot(a, a))


def norm(a):
    n = length(a)
    return (0.0, 0.0, 1.0) if n < 1e-9 else mul(a, 1 / n)


def yaw(v, deg):
    r = math.radians(deg)
    c, s = math.cos(r), math.sin(r)
    return (v[0] * c - v[1] * s, v[0] * s + v[1] * c, v[2])


def two_bone(root, target, l1, l2, pole):
    d_vec = sub(target, root)
    d = min(max(length(d_vec), 1e-3), (l1 + l2) * 0.999)
    direction = norm(d_vec)
    a = (l1 * l1 + d * d - l2 * l2) / (2 * d)
    h = math.sqrt(max(l1 * l1 - a * a, 0.0))
    p = sub(pole, mul(direction, dot(pole, direction)))
    p = norm(p) if length(p) > 1e-6 else (0.0, 0.0, -1.0)
    joint = add(add(root, mul(direction, a)), mul(p, h))
    end = add(root, mul(direction, d))
    return joint, end


# --- poses ----------------------------------------------------------------------------------------

READY = dict(hip=2.85, shift=(0.0, 0.0), pyaw=0.0, tyaw=0.0, lean=14.0, side=0.0, pitch=0.0,
             footL=(-0.85, 0.0, 0.0), footR=(0.85, 0.0, 0.0),
             handR=(0.35, 0.95, 3.25), handL=(0.0, 1.0, 3.45),
             rdir=(-0.3, 0.45, 0.85), rnorm=(0.85, 0.5, 0.0))


def pose(base=READY, **kw):
    p = dict(base)
    p.update(kw)
    return p


def lerp(a, b, t):
    if isinstance(a, tuple):
        return tuple(lerp(x, y, t) for x, y in zip(a, b))
    return a + (b - a) * t


def ease(t):
    return t * t * (3 - 2 * t)


def timeline(keys, frames):
    """keys: [(frame, pose)], eased between keys; returns one pose per frame 1..frames."""
    out = []
    for n in range(1, frames + 1):
        for i in range(len(keys) - 1):
            f0, p0 = keys[i]
            f1, p1 = keys[i + 1]
            if f0 <= n <= f1:
                t = ease((n - f0) / (f1 - f0)) if f1 > f0 else 1.0
                out.append({k: lerp(p0[k], p1[k], t) for k in p0})
                break
        else:
            out.append(dict(keys[-1][1]))
    return out


# Stroke keys, right-handed, in the player's own frame (x right, f forward to the net, z up).
FH_BACK = pose(tyaw=-75, pyaw=-25, hip=2.7, footL=(-0.9, 0.4, 0), footR=(1.1, -0.35, 0), shift=(0.25, -0.1, 0)[:2],
               handR=(1.5, -1.25, 4.0), rdir=(0.25, -0.45, 0.85), rnorm=(0.0, -0.9, -0.3), handL=(0.9, 0.9, 4.3))
FH_DROP = pose(FH_BACK, tyaw=-50, handR=(1.9, -0.8, 3.3), rdir=(0.45, -0.8, -0.35), rnorm=(0.2, -0.2, 0.9))
FH_HIT = pose(FH_BACK, tyaw=0, pyaw=0, shift=(0.1, 0.15), handR=(1.7, 0.85, 3.3), rdir=(0.95, 0.28, -0.1),
              rnorm=(0.0, 1.0, 0.0), handL=(-0.6, 0.9, 4.0))
FH_FOLLOW = pose(FH_HIT, tyaw=55, pyaw=15, handR=(-0.8, 0.9, 4.8), rdir=(-0.55, -0.35, 0.75), rnorm=(0.6, 0.6, 0.3),
                 handL=(-0.9, 0.3, 4.0))
FH_FINISH = pose(FH_FOLLOW, tyaw=70, handR=(-1.1, 0.2, 5.1), rdir=(-0.2, -0.85, 0.45), handL=(-0.5, 0.8, 4.7))

BH_BACK = pose(tyaw=80, pyaw=30, hip=2.7, footL=(-1.1, -0.35, 0), footR=(0.9, 0.45, 0), shift=(-0.25, -0.1),
               handR=(-1.2, -0.55, 3.7), rdir=(-0.3, -0.6, 0.75), rnorm=(0.0, -0.9, 0.3), handL=(-1.0, -0.3, 3.9))
BH_DROP = pose(BH_BACK, tyaw=60, handR=(-1.7, -0.4, 3.2), rdir=(-0.5, -0.75, -0.3), rnorm=(-0.2, -0.2, 0.9))
BH_HIT = pose(BH_BACK, tyaw=20, pyaw=10, shift=(-0.1, 0.15), handR=(-1.5, 0.85, 3.3), rdir=(-0.95, 0.28, -0.1),
              rnorm=(0.0, 1.0, 0.0), handL=(-0.9, -0.5, 3.9))
BH_FOLLOW = pose(BH_HIT, tyaw=-20, handR=(0.9, 1.0, 4.7), rdir=(0.55, -0.3, 0.75), rnorm=(-0.6, 0.6, 0.3),
                 handL=(-1.3, -0.8, 4.1))
BH_FINISH = pose(BH_FOLLOW, tyaw=-35, handR=(1.3, 0.4, 5.2), rdir=(0.3, -0.8, 0.5), handL=(-1.4, -0.9, 4.3))

TROPHY = pose(tyaw=-70, pyaw=-60, hip=2.55, lean=-6, pitch=-25, footL=(-0.1, 0.7, 0), footR=(0.8, -0.5, 0),
              handR=(0.65, -0.9, 5.4), rdir=(0.1, -0.35, -0.93), rnorm=(1.0, 0.0, 0.0), handL=(-0.1, 0.55, 7.1))
SM_DROP = pose(TROPHY, tyaw=-50, hip=2.8, handR=(0.7, -0.5, 5.2), rdir=(0.05, -0.2, -0.98))
SM_HIT = pose(TROPHY, tyaw=0, pyaw=-10, hip=3.25, lean=8, pitch=-30, footL=(-0.3, 0.6, 0.35), footR=(0.5, -0.2, 0.5),
              shift=(0.1, 0.4), handR=(0.55, 0.75, 7.6), rdir=(0.0, 0.3, 0.95), rnorm=(0.0, 1.0, -0.3),
              handL=(-0.6, 0.6, 4.4))
SM_FOLLOW = pose(SM_HIT, tyaw=45, hip=2.7, lean=30, pitch=10, footL=(-0.7, 0.7, 0), footR=(0.7, 0.4, 0.3),
                 handR=(-1.0, 1.0, 3.0), rdir=(-0.35, 0.4, -0.85), rnorm=(0.7, 0.0, 0.7), handL=(-0.8, 0.2, 3.6))

SERVE_STANCE = pose(tyaw=-70, pyaw=-60, hip=2.9, lean=10, footL=(-0.1, 0.7, 0), footR=(0.8, -0.5, 0),
                    handR=(0.35, 0.75, 3.4), rdir=(-0.2, 0.75, 0.6), rnorm=(1.0, 0.0, 0.0), handL=(0.05, 0.9, 3.45))


def turned(p, deg):
    """The pose turned about the vertical through the feet: feet, hands and racquet with it."""
    q = dict(p)
    for k in ("footL", "footR", "handL", "handR", "rdir", "rnorm"):
        q[k] = yaw(p[k], deg)
    q["pyaw"] = p["pyaw"] + deg
    return q


RACQUET_DOWN = dict(handR=(0.95, 0.1, 2.8), rdir=(0.1, 0.25, -0.96), rnorm=(1.0, 0.0, 0.0))
WON_FIST_UP = pose(lean=4, pitch=-15, hip=2.9, tyaw=10, handL=(-0.55, 0.55, 6.3), **RACQUET_DOWN)
WON_FIST_DOWN = pose(lean=24, pitch=5, hip=2.6, tyaw=-12, footL=(-1.0, 0.1, 0), footR=(1.0, -0.1, 0),
                     handL=(-0.45, 0.85, 4.25), **RACQUET_DOWN)
LOST_SLUMP = pose(lean=12, pitch=30, hip=2.85, handL=(-0.8, 0.1, 3.2), handR=(0.9, 0.2, 2.75),
                  rdir=(0.2, 0.5, -0.85), rnorm=(1.0, 0.0, 0.0))
LOST_HEAD_DOWN = pose(LOST_SLUMP, lean=14, pitch=55, hip=2.9, footL=(-0.6, 0.25, 0), footR=(0.75, -0.2, 0),
                      handL=(-0.75, 0.15, 3.1), handR=(0.85, -0.35, 2.7), rdir=(0.15, -0.55, -0.8))


def wait_clip():
    out = []
    for n in range(30):
        ph = n / 30 * 2 * math.pi
        b = 0.07 * math.sin(ph * 2)
        out.append(pose(hip=READY["hip"] + b, lean=14 + 2 * math.sin(ph), footL=(-0.85, 0, max(0, 0.05 * math.sin(ph))),
                        footR=(0.85, 0, max(0, -0.05 * math.sin(ph))), handR=(0.35, 0.95, 3.25 + b * 0.6),
                        handL=(0.0, 1.0, 3.45 + b * 0.6), rdir=norm((-0.3 + 0.05 * math.sin(ph), 0.45, 0.85))))
    return out


def run_clip(direction):
    """direction: unit (x, f) of the run in the player's own frame."""
    dx, df = direction
    frames = 18
    out = []
    turn = math.degrees(math.atan2(-dx, df)) if abs(dx) > 0.5 else 0.0  # face the way he runs when moving sideways
    backwards = df < -0.5
    for n in range(frames):
        ph = n / frames * 2 * math.pi
        stride = 1.1 if not backwards else 0.6
        sl = math.sin(ph)
        fl = (dx * stride * sl - 0.55 * df * 0 + (-0.6 if abs(dx) < 0.5 else 0), df * stride * sl, max(0, math.cos(ph)) * 0.7)
        fr = (-dx * stride * sl + (0.6 if abs(dx) < 0.5 else 0), -df * stride * sl, max(0, -math.cos(ph)) * 0.7)
        if abs(dx) > 0.5:
            fl = (fl[0], fl[1] - 0.35, fl[2])
            fr = (fr[0], fr[1] + 0.35, fr[2])
        bob = 0.12 * abs(math.cos(ph))
        swing = math.sin(ph)
        out.append(pose(hip=2.85 + bob, lean=(-4 if backwards else 22), pyaw=turn * 0.6, tyaw=turn * 0.3,
                        footL=fl, footR=fr, shift=(0.0, 0.0),
                        handR=(0.55 + 0.2 * dx, 0.7 + 0.25 * swing, 3.5), rdir=norm((-0.1 + 0.3 * dx, 0.4, 0.9)),
                        rnorm=(0.9, 0.4, 0.0),
                        handL=(-0.75 + 0.2 * dx, -0.4 * swing + 0.2, 3.6 + 0.25 * abs(swing))))
    return out


def stroke_clip(back, drop, hit, follow, finish):
    # Contact on frame 5 (4/30 s); every frame before it shows a new picture.
    return timeline([(1, back), (3, drop), (5, hit), (8, follow), (11, finish), (15, READY)], 15)


def two_handed(p):
    q = dict(p)
    q["handL"] = add(p["handR"], mul(norm(p["rdir"]), 0.32))
    return q


CLIPS = {
    "Wait": lambda: wait_clip(),
    "RunLeft": None, "RunRight": None,  # screen directions, filled per end below
    "RunForward": lambda: run_clip((0.0, 1.0)),
    "RunBackward": lambda: run_clip((0.0, -1.0)),
    "Forehand": lambda: stroke_clip(FH_BACK, FH_DROP, FH_HIT, FH_FOLLOW, FH_FINISH),
    "Backhand1": lambda: stroke_clip(BH_BACK, BH_DROP, BH_HIT, BH_FOLLOW, BH_FINISH),
    "Backhand2": lambda: [two_handed(p) for p in stroke_clip(BH_BACK, BH_DROP, BH_HIT,
                                                           pose(BH_FOLLOW, handR=(0.8, 0.2, 5.0)),
                                                           pose(BH_FINISH, handR=(0.9, -0.3, 5.2)))],
    "Smash": lambda: timeline([(1, TROPHY), (3, SM_DROP), (5, SM_HIT), (9, SM_FOLLOW), (15, READY)], 15),
    "PrepareServe": lambda: timeline([(1, READY), (12, SERVE_STANCE)], 12),
    "PrepareForehand": lambda: timeline([(1, READY), (8, FH_BACK)], 8),
    "PrepareBackhand1": lambda: timeline([(1, READY), (8, BH_BACK)], 8),
    "PrepareBackhand2": lambda: [two_handed(p) for p in timeline([(1, READY), (8, BH_BACK)], 8)],
    "PrepareSmash": lambda: timeline([(1, READY), (8, pose(TROPHY, handL=(-0.3, 0.9, 6.3)))], 8),
    # The ball leaves the hand on frame 7 (0.2 s); the racquet reaches the trophy position after it.
    "Toss": lambda: timeline([(1, SERVE_STANCE), (7, pose(SERVE_STANCE, handL=(0.1, 0.65, 7.1), tyaw=-75,
                                                         handR=(0.9, -0.5, 3.6), rdir=(0.3, -0.6, 0.6), hip=2.8,
                                                         pitch=-20)),
                              (13, TROPHY), (16, pose(TROPHY, hip=2.5))], 16),
    # A point won: a fist pump with the free hand, twice, the racquet hanging in the other.
    "Won": lambda: timeline([(1, READY), (5, WON_FIST_UP), (9, WON_FIST_DOWN), (13, WON_FIST_UP),
                             (17, WON_FIST_DOWN), (20, WON_FIST_DOWN)], 20),
    # A point lost: he turns away from the net, head down, the racquet trailing.
    "Lost": lambda: timeline([(1, READY), (8, turned(LOST_SLUMP, 55)), (16, turned(LOST_HEAD_DOWN, 105)),
                              (20, turned(LOST_HEAD_DOWN, 110))], 20),
    "WonMinor": lambda: timeline([(1, READY), (10, pose(lean=-4, pitch=-20, hip=3.0, handR=(1.3, 0.3, 6.9),
                                                         rdir=(0.3, 0.0, 0.95), handL=(-1.3, 0.3, 6.9))),
                                  (18, pose(lean=-6, pitch=-25, hip=3.0, handR=(1.4, 0.2, 7.0), rdir=(0.35, 0.1, 0.93),
                                            handL=(-1.4, 0.2, 7.0))), (30, pose(lean=-2, pitch=-15, hip=2.95,
                                            handR=(1.3, 0.3, 6.8), rdir=(0.3, 0.0, 0.95), handL=(-1.3, 0.3, 6.8)))],
                                 30),
    "WonMajor": lambda: timeline([(1, READY), (6, pose(hip=2.3, lean=30, handR=(0.8, 0.6, 2.6), handL=(-0.8, 0.6, 2.6),
                                                        rdir=(0.2, 0.3, -0.9))),
                                  (14, pose(hip=4.1, lean=-8, pitch=-30, footL=(-0.7, -0.3, 1.0), footR=(0.7, -0.3, 1.1),
                                            handR=(1.2, 0.3, 8.0), rdir=(0.3, 0.0, 0.95), handL=(-1.2, 0.3, 8.0))),
                                  (22, pose(hip=2.4, lean=10, pitch=-20, handR=(1.3, 0.5, 6.0), rdir=(0.4, 0.2, 0.9),
                                            handL=(-1.3, 0.5, 6.0))),
                                  (32, pose(hip=1.75, lean=-10, pitch=-35, footL=(-1.0, -1.0, 0), footR=(1.0, -1.0, 0),
                                            handR=(1.0, 0.4, 5.6), rdir=(0.3, 0.2, 0.93), handL=(-1.0, 0.4, 5.6))),
                                  (40, pose(hip=1.75, lean=-12, pitch=-38, footL=(-1.0, -1.0, 0), footR=(1.0, -1.0, 0),
                                            handR=(1.1, 0.4, 5.8), rdir=(0.3, 0.2, 0.93), handL=(-1.1, 0.4, 5.8)))], 40),
    "LostMinor": lambda: timeline([(1, READY), (12, pose(lean=10, pitch=20, hip=2.95, handL=(-0.7, -0.2, 3.35),
                                                          handR=(0.75, -0.2, 3.35), rdir=(0.4, -0.5, -0.75))),
                                   (30, pose(lean=16, pitch=30, hip=2.95, handL=(-0.7, -0.2, 3.35),
                                             handR=(0.75, -0.2, 3.35), rdir=(0.4, -0.5, -0.75)))], 30),
    "LostMajor": lambda: timeline([(1, READY), (14, pose(hip=1.9, lean=42, pitch=30, footL=(-1.1, 0.2, 0),
                                                          footR=(1.1, 0.2, 0), handL=(-0.3, 1.2, 3.1),
                                                          handR=(1.3, 0.8, 1.3), rdir=(0.6, 0.7, -0.3),
                                                          rnorm=(0, 0, 1))),
                                   (40, pose(hip=1.8, lean=46, pitch=38, footL=(-1.1, 0.2, 0), footR=(1.1, 0.2, 0),
                                             handL=(-0.2, 1.2, 3.0), handR=(1.3, 0.8, 1.3), rdir=(0.6, 0.7, -0.3),
                                             rnorm=(0, 0, 1)))], 40),
}


# --- skeleton -----------------------------------------------------------------------------------

def skeleton(p):
    sx, sf = p["shift"]
    pelvis = (sx, sf, p["hip"])
    py, ty = p["pyaw"], p["pyaw"] + p["tyaw"]
    lean, side = math.radians(p["lean"]), math.radians(p["side"])
    up = norm(yaw((math.sin(side), math.sin(lean), 1.0), ty))
    up = norm((up[0], up[1], math.cos(lean)))
    chest = add(pelvis, mul(up, 1.75))
    right_t = yaw((1, 0, 0), ty)
    right_p = yaw((1, 0, 0), py)
    fwd_p = yaw((0, 1, 0), py)
    j = {"pelvis": pelvis, "chest": chest, "up": up, "right": right_t}
    j["hipL"], j["hipR"] = add(pelvis, mul(right_p, -0.42)), add(pelvis, mul(right_p, 0.42))
    base = sub(chest, (0, 0, 0.12))
    j["shL"], j["shR"] = add(base, mul(right_t, -0.72)), add(base, mul(right_t, 0.72))
    j["waistL"], j["waistR"] = add(pelvis, mul(right_t, -0.52)), add(pelvis, mul(right_t, 0.52))
    pitch = math.radians(p["pitch"])
    fwd_t = yaw((0, 1, 0), ty)
    j["neck"] = add(chest, mul(up, 0.32))
    j["head"] = add(add(chest, mul(up, 0.82)), mul(fwd_t, 0.22 * math.sin(pitch)))
    for s, name in ((-1, "L"), (1, "R")):
        foot = add(p["foot" + name], (0, 0, 0.28))
        foot = (foot[0], foot[1], foot[2])
        knee, ankle = two_bone(j["hip" + name], foot, 1.48, 1.48, add(fwd_p, mul(right_p, 0.15 * s)))
        j["knee" + name], j["ankle" + name] = knee, ankle
        pole = add(add(mul(right_t, 0.6 * s), mul(fwd_t, -0.5)), (0, 0, -1.0))
        elbow, wrist = two_bone(j["sh" + name], p["hand" + name], 1.12, 1.0, pole)
        j["elbow" + name], j["hand" + name] = elbow, wrist
    j["fwd"] = fwd_p
    return j


# --- drawing --------------------------------------------------------------------------------------

class View:
    def __init__(self, end):
        self.k = UNITS[end]
        self.mirror = 1 if end == "Near" else -1
        self.front = end == "Far"

    def world(self, v):
        return (v[0] * self.mirror, v[1] * self.mirror, v[2])

    def screen(self, v):
        w = self.world(v)
        return (self.k * w[0], -self.k * (COS_T * w[2] + SIN_T * w[1]))

    def depth(self, *vs):
        return sum(self.world(v)[1] for v in vs) / len(vs)


def capsule(a, b, ra, rb, steps=5):
    dx, dy = b[0] - a[0], b[1] - a[1]
    d = math.hypot(dx, dy)
    if d < 1e-6:
        dx, dy, d = 0.0, 1.0, 1.0
    ang = math.atan2(dy, dx)
    pts = []
    for i in range(steps + 1):
        t = ang - math.pi / 2 + math.pi * i / steps
        pts.append((b[0] + rb * math.cos(t), b[1] + rb * math.sin(t)))
    for i in range(steps + 1):
        t = ang + math.pi / 2 + math.pi * i / steps
        pts.append((a[0] + ra * math.cos(t), a[1] + ra * math.sin(t)))
    return pts


def poly(points, fill, outline=False, **kw):
    extra = "".join(f' {k.replace("_", "-")}="{v}"' for k, v in kw.items())
    if outline:
        return (f'<polygon points="{P(points)}" fill="{OUTLINE}" stroke="{OUTLINE}" stroke-width="{I(OUT_W * 2)}" '
                f'stroke-linejoin="round"{extra}/>')
    return f'<polygon points="{P(points)}" fill="{fill}"{extra}/>'


def use(group, x, y):
    return f'<use href="#{group}" transform="translate({I(x)},{I(y)})"/>'


def named(name, inner):
    return f'<g data-name="{name}">{inner}</g>'


def ellipse_pts(cx, cy, rx, ry, n=14):
    return [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n)) for i in range(n)]


class Figure:
    def __init__(self, sex, end):
        self.female = sex == "Female"
        self.v = View(end)
        self.end = end

    def limb(self, a, b, ra, rb):
        v = self.v
        return capsule(v.screen(a), v.screen(b), ra * v.k, rb * v.k)

    def frame(self, p):
        v, j = self.v, skeleton(p)
        parts = []  # (depth, xml)
        k = v.k

        def part(name, depth, shapes):
            parts.append((depth, f'<g data-name="{name}">{shapes}</g>'))

        fem = self.female
        # Legs.
        for s in ("L", "R"):
            thigh = self.limb(j["hip" + s], j["knee" + s], 0.3 if not fem else 0.27, 0.22)
            shin = self.limb(j["knee" + s], j["ankle" + s], 0.21, 0.15)
            if fem:
                part("legTop" + s, v.depth(j["hip" + s], j["knee" + s]), poly(thigh, "", True) + named("content", poly(thigh, SKIN)))
            else:
                short = self.limb(j["hip" + s], lerp(j["hip" + s], j["knee" + s], 0.55), 0.36, 0.31)
                part("legTop" + s, v.depth(j["hip" + s], j["knee" + s]),
                     poly(thigh, "", True) + named("skin", poly(thigh, SKIN)) + poly(short, "", True) +
                     named("shortsleg", poly(short, KIT2)))
            ankle = j["ankle" + s]
            toe = add(ankle, add(mul(j["fwd"], 0.62), (0, 0, -0.18)))
            heel = add(ankle, add(mul(j["fwd"], -0.12), (0, 0, -0.18)))
            shoe = capsule(v.screen(heel), v.screen(toe), 0.17 * k, 0.15 * k)
            sock = self.limb(lerp(j["knee" + s], ankle, 0.78), ankle, 0.17, 0.16)
            part("legBottom" + s, v.depth(j["knee" + s], ankle) - 0.01,
                 poly(shin, "", True) + named("content", poly(shin, SKIN)) + poly(sock, "#ffffff") +
                 poly(shoe, "", True) + poly(shoe, "#f8f9fa") +
                 poly(capsule(v.screen(add(heel, (0, 0, -0.06))), v.screen(add(toe, (0, 0, -0.06))), 0.08 * k, 0.07 * k),
                      "#adb5bd"))
        # Torso.
        sh_l, sh_r = v.screen(j["shL"]), v.screen(j["shR"])
        wl, wr = v.screen(j["waistL"]), v.screen(j["waistR"])
        neck = v.screen(j["neck"])
        top_l = (sh_l[0] * 0.6 + neck[0] * 0.4, sh_l[1] * 0.6 + neck[1] * 0.4 - 0.08 * k)
        top_r = (sh_r[0] * 0.6 + neck[0] * 0.4, sh_r[1] * 0.6 + neck[1] * 0.4 - 0.08 * k)
        torso = [wl, (sh_l[0], sh_l[1] + 0.1 * k), top_l, top_r, (sh_r[0], sh_r[1] + 0.1 * k), wr]
        tdepth = v.depth(j["pelvis"], j["chest"])
        part("body", tdepth + 0.02, poly(torso, "", True) + named("content", poly(torso, SKIN)))
        pelvis_l, pelvis_r = v.screen(j["hipL"]), v.screen(j["hipR"])
        if fem:
            # Skirt: a flared panel from the waist to mid-thigh, a back panel behind the legs.
            knee_mid = lerp(lerp(j["kneeL"], j["hipL"], 0.45), lerp(j["kneeR"], j["hipR"], 0.45), 0.5)
            hem = v.screen(knee_mid)
            spread = (abs(pelvis_r[0] - pelvis_l[0]) / 2 + 0.55 * k)
            skirt = [wl, wr, (hem[0] + spread, hem[1]), (hem[0] - spread, hem[1])]
            back = [(x + 0, y - 0.05 * k) for x, y in skirt]
            parts.append((v.depth(j["pelvis"]) + 0.6, named("dressC", poly(back, "", True) + named("content", poly(back, KIT)) +
                                                           poly(back, "#000000", opacity="0.18"))))
            part("dressB", tdepth - 0.03, poly(skirt, "", True) + named("content", poly(skirt, KIT)))
            bodice = [wl, (sh_l[0] + 0.12 * k, sh_l[1] + 0.2 * k), (top_l[0] + 0.1 * k, top_l[1] + 0.18 * k),
                      (top_r[0] - 0.1 * k, top_r[1] + 0.18 * k), (sh_r[0] - 0.12 * k, sh_r[1] + 0.2 * k), wr]
            part("dressA", tdepth - 0.02, poly(bodice, "", True) + named("content", poly(bodice, KIT)))
            band = [lerp(wl, hem, 0.0), lerp(wr, hem, 0.0), (wr[0], wr[1] - 0.14 * k), (wl[0], wl[1] - 0.14 * k)]
            hemline = [(hem[0] - spread, hem[1]), (hem[0] + spread, hem[1]), (hem[0] + spread * 0.97, hem[1] - 0.12 * k),
                       (hem[0] - spread * 0.97, hem[1] - 0.12 * k)]
            part("dressDetail", tdepth - 0.035, named("content", poly(band, KIT2) + poly(hemline, KIT2)))
        else:
            crotch = v.screen(add(j["pelvis"], (0, 0, -0.55)))
            shorts = [(wl[0] - 0.05 * k, wl[1] - 0.05 * k), (wr[0] + 0.05 * k, wr[1] - 0.05 * k),
                      (pelvis_r[0] + 0.3 * k, pelvis_r[1] + 0.35 * k), crotch, (pelvis_l[0] - 0.3 * k, pelvis_l[1] + 0.35 * k)]
            part("shorts", v.depth(j["pelvis"]) + 0.01, poly(shorts, "", True) + named("content", poly(shorts, KIT2)))
            shirt = [(wl[0] - 0.04 * k, wl[1] + 0.12 * k), (sh_l[0], sh_l[1] + 0.08 * k), top_l, top_r,
                     (sh_r[0], sh_r[1] + 0.08 * k), (wr[0] + 0.04 * k, wr[1] + 0.12 * k)]
            part("shirt", tdepth - 0.01, poly(shirt, "", True) + named("content", poly(shirt, KIT)) +
                 poly([(wl[0], wl[1] + 0.05 * k), (wr[0], wr[1] + 0.05 * k), (wr[0], wr[1] - 0.1 * k),
                       (wl[0], wl[1] - 0.1 * k)], "#000000", opacity="0.15"))
            if v.front:
                vn = [(neck[0] - 0.16 * k, neck[1] + 0.02 * k), (neck[0] + 0.16 * k, neck[1] + 0.02 * k),
                      (neck[0], neck[1] + 0.38 * k)]
                part("vneck", tdepth - 0.015, named("content", poly(vn, SKIN)))
        # Neck and head.
        neck_poly = self.limb(j["chest"], j["neck"], 0.19, 0.18)
        part("neck", tdepth - 0.005 if v.front else tdepth + 0.01, poly(neck_poly, "", True) + named("neck", poly(neck_poly, SKIN)))
        hx, hy = v.screen(j["head"])
        rx, ry = self.head_radii()
        face = ellipse_pts(hx, hy, rx, ry, 18)
        feats = ""
        ear_y = hy + 0.04 * k
        ears = poly(ellipse_pts(hx - rx, ear_y, 0.09 * k, 0.13 * k, 8), SKIN) + poly(ellipse_pts(hx + rx, ear_y, 0.09 * k, 0.13 * k, 8), SKIN)
        if v.front:
            turn = math.sin(math.radians(p["pyaw"] + p["tyaw"])) * -self.v.mirror
            ex = hx + turn * 0.12 * k
            ey = hy + 0.05 * k + 0.1 * k * math.sin(math.radians(p["pitch"]))
            for s in (-1, 1):
                feats += f'<ellipse cx="{I(ex + s * 0.15 * k)}" cy="{I(ey)}" rx="{I(0.045 * k)}" ry="{I(0.065 * k)}" fill="#2b2118"/>'
            feats += poly([(ex - 0.1 * k, ey + 0.2 * k), (ex + 0.1 * k, ey + 0.2 * k), (ex, ey + 0.26 * k)], "#9c4a3a")
            feats += poly(ellipse_pts(ex, ey + 0.1 * k, 0.05 * k, 0.04 * k, 6), "#000000", opacity="0.12")
        head_depth = v.depth(j["head"]) - (0.2 if not v.front else 0.0)
        mullet_depth = head_depth + (0.05 if v.front else -0.05)
        part("head", head_depth, poly(face, "", True) + ears + named("face", poly(face, SKIN)) + feats)
        # Hair, mullet and hat are defined once per file (defs()) and placed on the head here.
        parts.append((mullet_depth, use("mullet", hx, hy)) if not self.female else (0, ""))
        parts.append((head_depth - 0.01, use("hair", hx, hy)))
        parts.append((head_depth - 0.02, use("hat", hx, hy)))
        # Arms, hands and the racquet.
        for s in ("L", "R"):
            ua = self.limb(j["sh" + s], j["elbow" + s], 0.2, 0.16)
            fa = self.limb(j["elbow" + s], j["hand" + s], 0.155, 0.13)
            d_up = v.depth(j["sh" + s], j["elbow" + s]) - 0.05
            d_lo = v.depth(j["elbow" + s], j["hand" + s]) - 0.05
            if fem:
                part("armU" + s, d_up, poly(ua, "", True) + named("content", poly(ua, SKIN)))
            else:
                sleeve = self.limb(j["sh" + s], lerp(j["sh" + s], j["elbow" + s], 0.45), 0.26, 0.23)
                part("armU" + s, d_up, poly(ua, "", True) + named("armSkin", poly(ua, SKIN)) + poly(sleeve, "", True) +
                     named("sleeve", poly(sleeve, KIT)))
            part("armL" + s, d_lo, poly(fa, "", True) + named("content", poly(fa, SKIN)) +
                 (poly(self.limb(lerp(j["elbow" + s], j["hand" + s], 0.8), j["hand" + s], 0.15, 0.14), "#ffffff")
                  if s == "R" else ""))
            hxs, hys = v.screen(j["hand" + s])
            hand = ellipse_pts(hxs, hys, 0.16 * k, 0.16 * k, 10)
            part("hand" + s, v.depth(j["hand" + s]) - 0.08, poly(hand, "", True) + named("content", poly(hand, SKIN)))
        parts.append(self.racket(j, p))
        parts.sort(key=lambda t: -t[0])
        return "".join(x for _, x in parts)

    def racket(self, j, p):
        v = self.v
        k = v.k
        hand = j["handR"]
        d = norm(p["rdir"])
        n = norm(p["rnorm"])
        side = norm(cross(n, d)) if length(cross(n, d)) > 1e-3 else norm(cross((0, 0, 1), d))
        butt = add(hand, mul(d, -0.2))
        throat = add(hand, mul(d, 0.55))
        centre = add(hand, mul(d, 1.5))
        rim = [v.screen(add(centre, add(mul(d, 0.58 * math.cos(t)), mul(side, 0.44 * math.sin(t)))))
               for t in [2 * math.pi * i / 20 for i in range(20)]]
        inner = [v.screen(add(centre, add(mul(d, 0.5 * math.cos(t)), mul(side, 0.36 * math.sin(t)))))
                 for t in [2 * math.pi * i / 20 for i in range(20)]]
        neck_l = v.screen(add(centre, add(mul(d, -0.5), mul(side, -0.2))))
        neck_r = v.screen(add(centre, add(mul(d, -0.5), mul(side, 0.2))))
        th = v.screen(throat)
        grip = capsule(v.screen(butt), th, 0.085 * k, 0.075 * k, 3)
        out = poly(grip, "", True) + poly(rim, "", True)
        out += named("lowlight", f'<polyline points="{P([neck_l, th, neck_r])}" fill="none" stroke="{RQ_LO}" '
                                 f'stroke-width="{I(0.1 * k)}" stroke-linejoin="round"/>' + poly(rim, RQ_LO))
        out += named("highlight", poly(rim, RQ_HI) + poly(grip[:len(grip) // 2] + [th], RQ_HI))
        out += poly(inner, "#f1f3f5", opacity="0.55")
        strings = ""
        for i in range(-2, 3):
            a = v.screen(add(centre, add(mul(d, -0.45), mul(side, i * 0.12))))
            b = v.screen(add(centre, add(mul(d, 0.45), mul(side, i * 0.12))))
            c = v.screen(add(centre, add(mul(d, i * 0.16), mul(side, -0.33))))
            e = v.screen(add(centre, add(mul(d, i * 0.16), mul(side, 0.33))))
            strings += f'<line x1="{I(a[0])}" y1="{I(a[1])}" x2="{I(b[0])}" y2="{I(b[1])}" stroke="#868e96" stroke-width="4"/>'
            strings += f'<line x1="{I(c[0])}" y1="{I(c[1])}" x2="{I(e[0])}" y2="{I(e[1])}" stroke="#868e96" stroke-width="4"/>'
        out += strings + poly(grip, "#343a40")
        return (v.depth(centre, hand) - 0.1, f'<g data-name="racket">{out}</g>')

    def head_radii(self):
        return 0.37 * self.v.k, 0.46 * self.v.k

    def defs(self):
        """Every hair style, mullet and headgear once, as the groups each frame's head uses."""
        rx, ry = self.head_radii()
        out = self.hair(rx, ry) + self.hat(rx, ry)
        if not self.female:
            out = self.mullet(rx, ry) + out
        return f"<defs>{out}</defs>"

    # Hair, mullet and hat clips are drawn about the head's centre; each frame a style.
    def hair_shapes(self, style, rx, ry):
        front, k = self.v.front, self.v.k
        cap_top = [(rx * 1.08 * math.cos(t), -ry * 0.15 + ry * 1.08 * math.sin(t)) for t in
                   [math.pi + math.pi * i / 12 for i in range(13)]]
        cap = cap_top + [(rx * 1.05, ry * (0.05 if front else 0.55)), (-rx * 1.05, ry * (0.05 if front else 0.55))]
        if front:
            fringe = cap_top + [(rx * 0.95, -ry * 0.2), (rx * 0.3, -ry * 0.42), (-rx * 0.5, -ry * 0.3), (-rx * 0.95, -ry * 0.1)]
        else:
            fringe = cap
        out = []
        if style == "bald":
            return ""
        if style in ("short", "mullet"):
            out.append(fringe if front else [(x, y) for x, y in cap])
        elif style == "medium":
            out.append(fringe)
            for s in (-1, 1):
                out.append([(s * rx * 0.75, -ry * 0.6), (s * rx * 1.2, -ry * 0.2), (s * rx * 1.15, ry * 0.7),
                            (s * rx * 0.85, ry * 0.75), (s * rx * 0.8, 0)])
            if not front:
                out.append([(-rx * 1.1, 0), (rx * 1.1, 0), (rx * 1.05, ry * 0.8), (-rx * 1.05, ry * 0.8)])
        elif style == "spiky":
            spikes = []
            for i in range(9):
                t = math.pi + math.pi * i / 8
                r = 1.35 if i % 2 else 1.0
                spikes.append((rx * r * math.cos(t), -ry * 0.15 + ry * r * math.sin(t)))
            out.append(spikes + [(rx, -ry * 0.1), (-rx, -ry * 0.1)])
            if not front:
                out.append(cap)
        elif style == "curly":
            for i in range(9):
                t = math.pi + math.pi * i / 8
                out.append(ellipse_pts(rx * 0.95 * math.cos(t), -ry * 0.1 + ry * 0.95 * math.sin(t), rx * 0.38, rx * 0.38, 8))
            if not front:
                out.append(cap)
        elif style == "big":
            out.append(ellipse_pts(0, -ry * 0.25, rx * 1.55, ry * 1.25, 18) if not front else
                       [(x, y) for x, y in ellipse_pts(0, -ry * 0.25, rx * 1.55, ry * 1.25, 18) if y < ry * 0.3])
        elif style in ("ponytail", "bun", "plait"):
            out.append(fringe if front else cap)
            if style == "bun":
                out.append(ellipse_pts(0, -ry * 1.05, rx * 0.48, rx * 0.42, 10))
            elif style == "ponytail":
                sx = rx * 0.95 if front else 0
                out.append([(sx - 0.1 * k, -ry * 0.5), (sx + 0.14 * k, -ry * 0.45), (sx + 0.22 * k, ry * 0.9),
                            (sx + 0.05 * k, ry * 1.5), (sx - 0.12 * k, ry * 0.8)])
            else:
                sx = rx * 0.95 if front else 0
                for i in range(5):
                    out.append(ellipse_pts(sx, ry * (0.1 + 0.42 * i), 0.13 * k, 0.16 * k, 8))
        return "".join(poly(s, HAIR) for s in out)

    def hair(self, rx, ry):
        frames = []
        for i, style in enumerate(HAIR_STYLES):
            shapes = self.hair_shapes(style, rx, ry)
            outline = shapes.replace(f'fill="{HAIR}"', f'fill="{OUTLINE}" stroke="{OUTLINE}" stroke-width="{I(OUT_W * 2)}" stroke-linejoin="round"')
            frames.append(f'<g data-frame="{i + 1}" data-label="{style}">{outline}<g data-name="content">{shapes}</g></g>')
        return f'<g id="hair" data-name="hair" data-timeline="true">{"".join(frames)}</g>'

    def mullet(self, rx, ry):
        frames = []
        for i, style in enumerate(HAIR_STYLES):
            shapes = ""
            if style == "mullet":
                shapes = poly([(-rx * 0.8, ry * 0.1), (rx * 0.8, ry * 0.1), (rx * 0.9, ry * 1.35), (rx * 0.3, ry * 1.2),
                               (0, ry * 1.45), (-rx * 0.3, ry * 1.2), (-rx * 0.9, ry * 1.35)], HAIR)
            frames.append(f'<g data-frame="{i + 1}" data-label="{style}"><g data-name="content">{shapes}</g></g>')
        return f'<g id="mullet" data-name="mullet" data-timeline="true">{"".join(frames)}</g>'

    def hat(self, rx, ry):
        front = self.v.front
        frames = []
        dome = [(rx * 1.1 * math.cos(t), -ry * 0.2 + ry * 1.05 * math.sin(t)) for t in
                [math.pi + math.pi * i / 12 for i in range(13)]]
        band = [(-rx * 1.12, -ry * 0.42), (rx * 1.12, -ry * 0.42), (rx * 1.1, -ry * 0.18), (-rx * 1.1, -ry * 0.18)]
        if front:
            brim = ellipse_pts(0, -ry * 0.2, rx * 1.25, ry * 0.28, 14)
        else:
            brim = ellipse_pts(0, -ry * 0.55, rx * 0.9, ry * 0.16, 14)
        looks = {"cap": [dome + [(rx * 1.1, -ry * 0.2), (-rx * 1.1, -ry * 0.2)], brim],
                 "visor": [band, brim], "band": [band], "none": []}
        for i, g in enumerate(HEADGEAR):
            shapes = "".join(poly(s, HAT) for s in looks[g])
            outline = shapes.replace(f'fill="{HAT}"', f'fill="{OUTLINE}" stroke="{OUTLINE}" stroke-width="{I(OUT_W * 2)}" stroke-linejoin="round"')
            trim = poly(band, "#000000", opacity="0.12") if g == "cap" else ""
            frames.append(f'<g data-frame="{i + 1}" data-label="{g}">{outline}<g data-name="content">{shapes}</g>{trim}</g>')
        return f'<g id="hat" data-name="hat" data-timeline="true">{"".join(frames)}</g>'


def clip_poses(suffix, end):
    if suffix in ("RunLeft", "RunRight"):
        screen_dx = -1.0 if suffix == "RunLeft" else 1.0
        own_dx = screen_dx * (1 if end == "Near" else -1)  # the far player faces us: his right is our left
        return run_clip((own_dx, 0.0))
    return CLIPS[suffix]()


SUFFIXES = ["Wait", "RunLeft", "RunRight", "RunForward", "RunBackward", "Forehand", "Backhand1", "Backhand2", "Smash",
            "PrepareServe", "PrepareForehand", "PrepareBackhand1", "PrepareBackhand2", "PrepareSmash", "Toss", "Won",
            "Lost", "WonMajor", "WonMinor", "LostMajor", "LostMinor"]


def class_names():
    out = []
    for sex in ("Male", "Female"):
        for end in ("Near", "Far"):
            for suffix in SUFFIXES:
                if end == "Near" and suffix == "Backhand2":
                    continue
                out.append((f"{sex}{end}{suffix}", sex, end, suffix))
    return out


def clip_svg(sex, end, suffix):
    fig = Figure(sex, end)
    bodies = [fig.frame(p) for p in clip_poses(suffix, end)]
    frames = []
    n = 1
    i = 0
    while i < len(bodies):
        hold = 1
        while i + hold < len(bodies) and bodies[i + hold] == bodies[i]:
            hold += 1
        h = f' data-hold="{hold}"' if hold > 1 else ""
        frames.append(f'<g data-frame="{n}"{h}>{bodies[i]}</g>')
        n += hold
        i += hold
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="-700 -1300 1400 1450" width="1400" height="1450" '
            f'data-timeline="true">{fig.defs()}{"".join(frames)}</svg>\n')


def write_all(out_dir):
    names = []
    for name, sex, end, suffix in class_names():
        # Each clip is a long run of similar frames: gzipped it is a tenth of the size.
        S.write(out_dir, name, clip_svg(sex, end, suffix))
        names.append(name)
    return names
