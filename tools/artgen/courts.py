"""Court pictures of every venue, one per end, on the 1386 x 768 native layout.

Every line, board and stand is a court-space shape pushed through the match camera, so the ball lands
on the drawn lines.
"""

import random

import svgkit as S
from camera import NATIVE_H, NATIVE_W, project

LINE_W = 0.22  # ft; a touch wider than real lines so they read on a phone
SINGLES_X = 13.5
DOUBLES_X = 18.0
BASE_Y = 39.0
SERVICE_Y = 21.0
WALL_X = 30.0
WALL_Y = 72.0
CENTRE_MARK = 0.4


def gp(x, y, z=0.0):
    return project(x, y, z)


def quad(x0, y0, x1, y1, z=0.0):
    return [gp(x0, y0, z), gp(x1, y0, z), gp(x1, y1, z), gp(x0, y1, z)]


def court_lines():
    """(name, polygon in art units) of every court line, centred on its court coordinate."""
    h = LINE_W / 2
    out = []

    def along_y(name, x, y0, y1):
        out.append((name, [gp(x - h, y0), gp(x + h, y0), gp(x + h, y1), gp(x - h, y1)]))

    def along_x(name, y, x0, x1):
        out.append((name, [gp(x0, y - h), gp(x1, y - h), gp(x1, y + h), gp(x0, y + h)]))

    along_x("baselineNear", -BASE_Y, -DOUBLES_X - h, DOUBLES_X + h)
    along_x("baselineFar", BASE_Y, -DOUBLES_X - h, DOUBLES_X + h)
    along_y("singlesLeft", -SINGLES_X, -BASE_Y, BASE_Y)
    along_y("singlesRight", SINGLES_X, -BASE_Y, BASE_Y)
    along_y("doublesLeft", -DOUBLES_X, -BASE_Y, BASE_Y)
    along_y("doublesRight", DOUBLES_X, -BASE_Y, BASE_Y)
    along_x("serviceNear", -SERVICE_Y, -SINGLES_X, SINGLES_X)
    along_x("serviceFar", SERVICE_Y, -SINGLES_X, SINGLES_X)
    along_y("centreService", 0.0, -SERVICE_Y, SERVICE_Y)
    along_y("centreMarkNear", 0.0, -BASE_Y, -BASE_Y + CENTRE_MARK)
    along_y("centreMarkFar", 0.0, BASE_Y - CENTRE_MARK, BASE_Y)
    return out


# --- venue looks -------------------------------------------------------------------------------

SKIN = ["#f1c9a5", "#e0ac7e", "#c68a5a", "#9c6641", "#6e4529", "#f6d7bd"]
HAIR = ["#2b1d14", "#4a3222", "#7a5533", "#c49a5a", "#e3cf9a", "#1a1a1a", "#8f8f8f", "#a23d1e"]

VENUES = {
    "Training": dict(surface="hard", inner="#2e9c8f", outer="#23786f", line="#ffffff", sky=("#d9dee3", "#b8c0c8"),
                     indoor=True, boards="#34495e", board_text="#f1c40f", words=["LOBWICK ACADEMY", "TRAIN HARD"],
                     stands=None, extras=["hall", "baskets", "cones"]),
    "Park": dict(surface="hard", inner="#4f9d57", outer="#b4533c", line="#ffffff", sky=("#9fd3f5", "#dff1fb"),
                 boards=None, stands=None, extras=["fence", "trees", "benches"]),
    "Wimbledon": dict(surface="grass", inner="#5f9f3e", outer="#5f9f3e", stripe="#6fae48", wear="#b7a36a",
                      line="#ffffff", sky=("#8fc6ee", "#d4ecfa"), boards="#1e4a2a", board_text="#ffffff",
                      accent="#5b2d86", words=["THE GRASS CHAMPIONSHIPS", "LOBWICK"],
                      stands=dict(seat="#2a5a34", seat2="#234d2c"), crowd=["#ffffff", "#f4f1e6", "#9ec5e8",
                      "#e8b9c8", "#c9e2b8", "#5b2d86", "#2a5a34", "#f2e3a0"], extras=["umpire", "benches", "shade"]),
    "RolandGarros": dict(surface="clay", inner="#c9653c", outer="#c36038", brush="#d2744b", line="#fdf8f2",
                         sky=("#9ccaf0", "#e3f1fb"), boards="#0e4a2d", board_text="#ffffff",
                         words=["CLAY OPEN", "LOBWICK"], stands=dict(seat="#3c6b52", seat2="#335c46"),
                         crowd=["#ffffff", "#1c3f94", "#e2c79b", "#d64541", "#f5f0e1", "#2f3640", "#e67e22"],
                         extras=["umpire", "benches", "clayfringe"]),
    "MelbournePark": dict(surface="hard", inner="#2b7fd4", outer="#1c5ea9", line="#ffffff", sky=("#7fc4f3", "#d5eefc"),
                          boards="#0d2c5c", board_text="#4fd1ff", words=["SOUTHERN OPEN", "LOBWICK"],
                          stands=dict(seat="#1f67b7", seat2="#1a5aa0"), crowd=["#ffffff", "#ffd23f", "#00b4d8",
                          "#ff7f50", "#f1f1f1", "#2d3436", "#90e0ef"], extras=["umpire", "benches", "sun"]),
    "FlushingMeadows": dict(surface="hard", inner="#3b6cb4", outer="#3e8757", line="#ffffff", sky=("#060b1c", "#111d3a"),
                            night=True, boards="#0b1c3d", board_text="#ffd43b", words=["NIGHT SESSION", "LOBWICK"],
                            stands=dict(seat="#1b2c52", seat2="#15233f"), crowd=["#c9d6f0", "#f1c40f", "#e74c3c",
                            "#dfe6e9", "#636e72", "#74b9ff"], extras=["umpire", "benches", "floodlights"]),
    "Masters": dict(surface="hard", inner="#2d5fae", outer="#121a2e", line="#ffffff", sky=("#05070d", "#0b1020"),
                    indoor=True, night=True, boards="#070b16", board_text="#3ae2ff", words=["FINALS", "LOBWICK"],
                    led=True, stands=dict(seat="#131a2c", seat2="#0f1524"), crowd=["#6c7a96", "#8e9bb5", "#4c5670",
                    "#a4b0c8", "#3ae2ff"], extras=["umpire", "benches", "spotlight"]),
    "Madrid": dict(surface="clay", inner="#b9532e", outer="#b24f2c", brush="#c7643d", line="#fdf6ee",
                   sky=("#0d1430", "#1c2550"), indoor=True, boards="#c2185b", board_text="#ffffff",
                   words=["CAPITAL OPEN", "LOBWICK"], stands=dict(seat="#24306a", seat2="#1e2858"),
                   crowd=["#ffffff", "#e91e63", "#ffc107", "#90a4ae", "#3f51b5", "#ff7043"],
                   extras=["umpire", "benches", "clayfringe", "roofglow"]),
    "ParkGrass": dict(surface="grass", inner="#6aa84f", outer="#6aa84f", stripe="#76b55a", wear="#c2ad72",
                      line="#ffffff", sky=("#a6d8f7", "#e4f4fc"), boards="#ffffff", board_text="#3f7d2c",
                      words=["PARK GRASS CUP", "LOBWICK"], stands=dict(seat="#d9dde0", seat2="#c6ccd1", rows=4),
                      crowd=["#ffffff", "#f8c291", "#82ccdd", "#b8e994", "#f6b93b", "#e55039"],
                      extras=["umpire", "trees", "hedge"]),
    "Queens": dict(surface="grass", inner="#5a9a3b", outer="#5a9a3b", stripe="#69a846", wear="#b5a066",
                   line="#ffffff", sky=("#92c8ef", "#d8eefb"), boards="#1b2a58", board_text="#ffffff",
                   accent="#c8102e", words=["THE CLUB CHAMPIONSHIPS", "LOBWICK"],
                   stands=dict(seat="#f4f4f4", seat2="#1b2a58"), crowd=["#ffffff", "#1b2a58", "#c8102e",
                   "#f5e6c8", "#a4c8e1", "#2c3e50"], extras=["umpire", "benches", "awning"]),
}


class Court:
    def __init__(self, name, end):
        self.name = name
        self.end = end
        self.v = VENUES[name]
        self.rng = random.Random(f"{name}{end}")
        self.defs = []
        self.body = []

    def add(self, *items):
        self.body.extend(items)

    def gradient(self, gid, stops, **kw):
        self.defs.append(S.linear_gradient(gid, stops, **kw))
        return f"url(#{gid})"

    def radial(self, gid, stops, **kw):
        self.defs.append(S.radial_gradient(gid, stops, **kw))
        return f"url(#{gid})"

    # Mirror of the surroundings for the other end: the view turns round, so what stood on the
    # left now stands on the right.
    def side(self, x):
        return x if self.end == 1 else -x

    def build(self):
        v = self.v
        top, bottom = v["sky"]
        self.add(S.rect(0, 0, NATIVE_W, NATIVE_H, self.gradient("sky", [(0, top, 1), (1, bottom, 1)])))
        if v.get("indoor"):
            self.hall_backdrop()
        if v.get("stands"):
            self.back_stands()
            self.side_stands(-1)
            self.side_stands(1)
        if "trees" in v["extras"]:
            self.trees()
        self.ground()
        self.surface()
        if v.get("boards"):
            self.boards()
        if "fence" in v["extras"]:
            self.fence()
        if "hedge" in v["extras"]:
            self.hedge()
        self.lines()
        self.extras()
        self.lighting()
        return S.document((0, 0, NATIVE_W, NATIVE_H), [S.group(self.body, "court")], self.defs)

    # --- ground and surface -----------------------------------------------------------------------

    def ground(self):
        v = self.v
        self.add(S.polygon(quad(-WALL_X - 0.5, -100, WALL_X + 0.5, WALL_Y + 0.5), v["outer"]))

    def surface(self):
        v = self.v
        kind = v["surface"]
        if kind == "grass":
            # Mowing stripes run across the court, as the mower went from side to side.
            y = -80.0
            i = 0
            while y < WALL_Y + 4:
                if i % 2:
                    self.add(S.polygon(quad(-WALL_X - 0.5, y, WALL_X + 0.5, min(y + 6.5, WALL_Y + 0.5)), v["stripe"]))
                y += 6.5
                i += 1
            for sy in (-1, 1):
                self.wear_patch(0, sy * (BASE_Y + 1.5), 7.5, 3.2)
                self.wear_patch(0, sy * (BASE_Y - 2.0), 4.5, 2.0)
        elif kind == "clay":
            for _ in range(90):
                x = self.rng.uniform(-WALL_X, WALL_X)
                y = self.rng.uniform(-75, WALL_Y)
                w = self.rng.uniform(3, 10)
                self.add(S.polygon(quad(x, y, min(x + w, WALL_X), y + 0.35), v["brush"], opacity=0.35))
            for sy in (-1, 1):
                self.wear_patch(0, sy * (BASE_Y + 1.8), 8, 3.5, colour="#a94f2b", alpha=0.35)
            # The sweep marks of the brushed court around the lines.
            self.add(S.polygon(quad(-DOUBLES_X - 1, -BASE_Y - 1, DOUBLES_X + 1, BASE_Y + 1), "#ffffff", opacity=0.04))
        else:
            m = 0.0
            self.add(S.polygon(quad(-DOUBLES_X - m, -BASE_Y - m, DOUBLES_X + m, BASE_Y + m), v["inner"]))
            # A faint sheen where the lights fall.
            sheen = self.radial("sheen", [(0, "#ffffff", 0.10), (1, "#ffffff", 0)], cy=0.45, r=0.6)
            self.add(S.polygon(quad(-WALL_X, -75, WALL_X, WALL_Y), sheen))
            # No wear patch behind the baselines here: on a hard court a dark patch reads as a
            # shadow with nothing to cast it.

    def wear_patch(self, x, y, rx, ry, colour=None, alpha=0.55):
        colour = colour or self.v.get("wear", "#000000")
        points = []
        for i in range(24):
            import math
            a = i / 24 * 2 * math.pi
            jitter = 1 + 0.12 * math.sin(a * 3 + x + y)
            points.append(gp(x + rx * jitter * math.cos(a), y + ry * jitter * math.sin(a)))
        self.add(S.polygon(points, colour, opacity=alpha))

    def lines(self):
        shapes = [S.polygon(p, self.v["line"], data_name=n) for n, p in court_lines()]
        self.add(S.group(shapes, "lines"))

    # --- walls, boards, stands --------------------------------------------------------------------

    def boards(self):
        v = self.v
        h = 3.4
        colour = v["boards"]
        # Side boards first, then the back board that closes the corners.
        for s in (-1, 1):
            x = s * WALL_X
            face = [gp(x, -90, 0), gp(x, WALL_Y, 0), gp(x, WALL_Y, h), gp(x, -90, h)]
            self.add(S.polygon(face, colour))
            self.add(S.polygon([gp(x, -90, h), gp(x, WALL_Y, h), gp(x, WALL_Y, h + 0.25), gp(x, -90, h + 0.25)],
                               v.get("accent", "#ffffff"), opacity=0.85))
            # Panel joints keep the long wall from reading as one flat slab.
            y = -84.0
            while y < WALL_Y:
                a, b = gp(x, y, 0), gp(x, y, h)
                self.add(S.line(a[0], a[1], b[0], b[1], "#000000", 1.2, stroke_opacity=0.25))
                y += 12
        back = [gp(-WALL_X - 40, WALL_Y), gp(WALL_X + 40, WALL_Y), gp(WALL_X + 40, WALL_Y, h), gp(-WALL_X - 40, WALL_Y, h)]
        self.add(S.polygon(back, colour))
        if v.get("led"):
            glow = self.gradient("led", [(0, "#3ae2ff", 0.9), (0.5, "#a64dff", 0.9), (1, "#ff4d9d", 0.9)], x2=1, y2=0)
            self.add(S.polygon(back, glow, opacity=0.35))
        self.add(S.polygon([gp(-WALL_X - 40, WALL_Y, h), gp(WALL_X + 40, WALL_Y, h), gp(WALL_X + 40, WALL_Y, h + 0.3),
                            gp(-WALL_X - 40, WALL_Y, h + 0.3)], v.get("accent", "#ffffff"), opacity=0.9))
        words = v["words"] if self.end == 1 else list(reversed(v["words"]))
        x0, y0 = gp(0, WALL_Y, h)
        x1, y1 = gp(0, WALL_Y, 0)
        height = y1 - y0
        centre_w = (gp(WALL_X, WALL_Y)[0] - gp(-WALL_X, WALL_Y)[0]) * 0.55
        self.add(S.text("boardMain", 693 - centre_w / 2, y0 + height * 0.12, centre_w, height * 0.8, words[0],
                        height * 0.52, v["board_text"]))
        for s in (-1, 1):
            bx = gp(s * (WALL_X + 10), WALL_Y)[0]
            self.add(S.text("boardSide" + ("L" if s < 0 else "R"), bx - 150, y0 + height * 0.18, 300, height * 0.7,
                            words[1], height * 0.42, v["board_text"], opacity=0.9))

    def crowd_row(self, points_ft, seat_colour, row_depth_ft):
        v = self.v
        palette = v.get("crowd", ["#ffffff"])
        out = []
        for (x, y, z) in points_ft:
            if self.rng.random() < 0.08:
                continue  # an empty seat
            sx, sy = gp(x, y, z)
            if sx < -30 or sx > NATIVE_W + 30 or sy < -40 or sy > NATIVE_H + 40:
                continue
            unit = gp(x + 1, y, z)[0] - sx
            unit = abs(unit)
            body = self.rng.choice(palette)
            skin = self.rng.choice(SKIN)
            hair = self.rng.choice(HAIR)
            jx = self.rng.uniform(-0.15, 0.15) * unit
            hx, hy = sx + jx, sy - 2.15 * unit
            out.append(S.ellipse(sx + jx, sy - 0.9 * unit, 0.62 * unit, 0.95 * unit, body))
            out.append(S.circle(hx, hy, 0.42 * unit, skin))
            if self.rng.random() < 0.85:
                out.append(S.ellipse(hx, hy - 0.16 * unit, 0.44 * unit, 0.3 * unit, hair))
            if self.rng.random() < 0.06:  # a raised arm or a waved flag keeps the crowd alive
                out.append(S.line(hx + 0.4 * unit, hy, hx + 0.8 * unit, hy - 1.2 * unit, skin, 0.22 * unit,
                                  stroke_linecap="round"))
        return out

    def back_stands(self):
        st = self.v["stands"]
        rows = st.get("rows", 7)
        for k in reversed(range(rows)):
            y = WALL_Y + 3 + 2.8 * k
            z = 4.2 + 2.0 * k
            seat = st["seat"] if k % 2 == 0 else st["seat2"]
            tread = [gp(-90, y, z), gp(90, y, z), gp(90, y + 2.8, z + 2.0), gp(-90, y + 2.8, z + 2.0)]
            self.add(S.polygon(tread, seat))
            riser = [gp(-90, y, z - 2.0), gp(90, y, z - 2.0), gp(90, y, z), gp(-90, y, z)]
            self.add(S.polygon(riser, st["seat2"]))
            people = []
            x = -80 + self.rng.uniform(0, 1)
            while x < 80:
                people.append((x, y + 1.2, z))
                x += self.rng.uniform(1.55, 1.9)
            self.add(*self.crowd_row(people, seat, y))

    def side_stands(self, s):
        st = self.v["stands"]
        rows = st.get("rows", 9)
        y_end = WALL_Y + 3
        for k in reversed(range(rows)):
            x = s * (WALL_X + 2.5 + 2.8 * k)
            z = 1.2 + 2.0 * k
            tread = [gp(x, -100, z), gp(x, y_end, z), gp(x + s * 2.8, y_end, z + 2.0), gp(x + s * 2.8, -100, z + 2.0)]
            self.add(S.polygon(tread, st["seat"] if k % 2 == 0 else st["seat2"]))
            riser = [gp(x, -100, z - 2.0), gp(x, y_end, z - 2.0), gp(x, y_end, z), gp(x, -100, z)]
            self.add(S.polygon(riser, st["seat2"]))
            people = []
            y = -95 + self.rng.uniform(0, 1)
            while y < y_end - 1:
                people.append((x + s * 1.2, y, z))
                y += self.rng.uniform(1.55, 1.9)
            # Draw far seats first so nearer heads overlap them.
            people.sort(key=lambda p: -p[1])
            self.add(*self.crowd_row(people, None, x))

    def hall_backdrop(self):
        v = self.v
        if v.get("night"):
            return
        # A training hall: light walls with high windows and banners.
        wall = [gp(-90, WALL_Y + 2, 0), gp(90, WALL_Y + 2, 0), gp(90, WALL_Y + 2, 40), gp(-90, WALL_Y + 2, 40)]
        self.add(S.polygon(wall, "#cfd6dc"))
        for s in (-1, 1):
            side = [gp(s * (WALL_X + 3), -100, 0), gp(s * (WALL_X + 3), WALL_Y + 2, 0),
                    gp(s * (WALL_X + 3), WALL_Y + 2, 40), gp(s * (WALL_X + 3), -100, 40)]
            self.add(S.polygon(side, "#bfc7ce"))
            for y0 in range(-60, 70, 16):
                win = [gp(s * (WALL_X + 2.9), y0, 9), gp(s * (WALL_X + 2.9), y0 + 11, 9),
                       gp(s * (WALL_X + 2.9), y0 + 11, 15), gp(s * (WALL_X + 2.9), y0, 15)]
                self.add(S.polygon(win, "#e9f4fb"))
                self.add(S.polygon(win, "#6fa8d6", opacity=0.35))
            for y0 in range(-40, 70, 32):
                ban = [gp(s * (WALL_X + 2.8), y0, 3.6), gp(s * (WALL_X + 2.8), y0 + 9, 3.6),
                       gp(s * (WALL_X + 2.8), y0 + 9, 7.8), gp(s * (WALL_X + 2.8), y0, 7.8)]
                self.add(S.polygon(ban, "#f1c40f" if (y0 // 32) % 2 else "#e74c3c"))

    def trees(self):
        for s in (-1, 1):
            y = -90.0
            while y < WALL_Y + 20:
                x = s * self.rng.uniform(WALL_X + 8, WALL_X + 20)
                self.tree(x, y, self.rng.uniform(16, 24))
                y += self.rng.uniform(9, 14)
        x = -70.0
        while x < 70:
            self.tree(x, WALL_Y + self.rng.uniform(10, 18), self.rng.uniform(18, 26))
            x += self.rng.uniform(9, 13)

    def tree(self, x, y, h):
        import math
        bx, by = gp(x, y, 0)
        tx, ty = gp(x, y, h * 0.55)
        unit = abs(gp(x + 1, y, 0)[0] - bx)
        self.add(S.line(bx, by, tx, ty, "#6b4a2f", 0.9 * unit, stroke_linecap="round"))
        greens = ["#2f7d3a", "#3b8f44", "#4aa04f", "#2a6d33"]
        for i in range(5):
            a = i / 5 * 2 * math.pi
            cx, cy = gp(x + 2.2 * math.cos(a), y, h * (0.72 + 0.12 * math.sin(a)))
            self.add(S.circle(cx, cy, unit * self.rng.uniform(3.6, 4.6), self.rng.choice(greens)))
        cx, cy = gp(x, y, h * 0.86)
        self.add(S.circle(cx, cy, unit * 3.8, "#5cb85c", opacity=0.7))

    def fence(self):
        h = 11.0
        colour = "#2d3436"
        for s in (-1, 1):
            x = s * WALL_X
            self.add(S.polygon([gp(x, -100, 0), gp(x, WALL_Y, 0), gp(x, WALL_Y, h), gp(x, -100, h)], colour, opacity=0.18))
            y = -96.0
            while y <= WALL_Y:
                a, b = gp(x, y, 0), gp(x, y, h)
                self.add(S.line(a[0], a[1], b[0], b[1], "#4b5357", 2.2))
                y += 10
            a, b = gp(x, -100, h), gp(x, WALL_Y, h)
            self.add(S.line(a[0], a[1], b[0], b[1], "#4b5357", 2.5))
        back = [gp(-WALL_X, WALL_Y), gp(WALL_X, WALL_Y), gp(WALL_X, WALL_Y, h), gp(-WALL_X, WALL_Y, h)]
        self.add(S.polygon(back, colour, opacity=0.22))
        x = -WALL_X
        while x <= WALL_X:
            a, b = gp(x, WALL_Y, 0), gp(x, WALL_Y, h)
            self.add(S.line(a[0], a[1], b[0], b[1], "#4b5357", 2.2))
            x += 10
        # Chain-link mesh as a fine lattice.
        for i in range(1, 12):
            z = i * h / 12
            a, b = gp(-WALL_X, WALL_Y, z), gp(WALL_X, WALL_Y, z)
            self.add(S.line(a[0], a[1], b[0], b[1], "#5f6a6f", 0.6, stroke_opacity=0.5))
        self.add(S.polygon([gp(-WALL_X, WALL_Y), gp(WALL_X, WALL_Y), gp(WALL_X, WALL_Y, 1.2), gp(-WALL_X, WALL_Y, 1.2)],
                           "#27632f", opacity=0.9))

    def hedge(self):
        for s in (-1, 1):
            x = s * (WALL_X + 0.5)
            self.add(S.polygon([gp(x, -100, 0), gp(x, WALL_Y, 0), gp(x, WALL_Y, 4.5), gp(x, -100, 4.5)], "#2e6b2e"))
            self.add(S.polygon([gp(x, -100, 4.5), gp(x, WALL_Y, 4.5), gp(x + s * 2, WALL_Y, 4.8), gp(x + s * 2, -100, 4.8)],
                               "#3f8a3a"))

    # --- things on the court --------------------------------------------------------------------

    def extras(self):
        ex = self.v["extras"]
        if "benches" in ex:
            self.bench(self.side(-25.0), 6.0)
            self.bench(self.side(-25.0), -6.0)
        if "umpire" in ex:
            self.umpire_chair(self.side(-24.5))
            self.line_judge(self.side(26.5), 30.0)
            self.line_judge(self.side(-26.5), -30.0)
        if "baskets" in ex:
            for (x, y) in ((-24, 8), (22, -12), (-22, 44)):
                self.basket(self.side(x), y)
        if "cones" in ex:
            for (x, y) in ((-6, 30), (6, 30), (0, 34), (-10, -28), (10, -28)):
                self.cone(x, y)
        if "benches" in ex and "umpire" not in ex:
            self.bench(self.side(25.0), 0.0)
        if "clayfringe" in ex:
            pass

    def bench(self, x, y):
        top = [gp(x - 1, y - 3, 1.6), gp(x + 1, y - 3, 1.6), gp(x + 1, y + 3, 1.6), gp(x - 1, y + 3, 1.6)]
        back = [gp(x - 1, y - 3, 1.6), gp(x - 1, y + 3, 1.6), gp(x - 1.2, y + 3, 3.4), gp(x - 1.2, y - 3, 3.4)]
        if x > 0:
            back = [gp(x + 1, y - 3, 1.6), gp(x + 1, y + 3, 1.6), gp(x + 1.2, y + 3, 3.4), gp(x + 1.2, y - 3, 3.4)]
        shadow = [gp(x - 1.4, y - 3.2), gp(x + 1.4, y - 3.2), gp(x + 1.4, y + 3.2), gp(x - 1.4, y + 3.2)]
        self.add(S.polygon(shadow, "#000000", opacity=0.18))
        for yy in (y - 2.6, y + 2.6):
            a, b = gp(x, yy, 0), gp(x, yy, 1.6)
            self.add(S.line(a[0], a[1], b[0], b[1], "#3d3d3d", 2))
        self.add(S.polygon(back, self.v.get("accent", "#2c3e50")))
        self.add(S.polygon(top, "#ecf0f1"))

    def umpire_chair(self, x):
        y = 0.0
        s = 1 if x > 0 else -1
        self.add(S.polygon(quad(x - 1.5, y - 1.5, x + 1.5, y + 1.5), "#000000", opacity=0.2))
        for dx in (-1.0, 1.0):
            for dy in (-1.0, 1.0):
                a, b = gp(x + dx, y + dy, 0), gp(x + dx * 0.7, y + dy * 0.7, 6.0)
                self.add(S.line(a[0], a[1], b[0], b[1], "#2d3436", 2.2))
        for z in (2.0, 4.0):
            a, b = gp(x - 0.9, y - 0.9, z), gp(x - 0.9, y + 0.9, z)
            self.add(S.line(a[0], a[1], b[0], b[1], "#2d3436", 1.6))
        seat = [gp(x - 1.0, y - 1.0, 6.0), gp(x + 1.0, y - 1.0, 6.0), gp(x + 1.0, y + 1.0, 6.0), gp(x - 1.0, y + 1.0, 6.0)]
        self.add(S.polygon(seat, "#2d3436"))
        back = [gp(x + s * 1.0, y - 1.0, 6.0), gp(x + s * 1.0, y + 1.0, 6.0), gp(x + s * 1.0, y + 1.0, 8.2), gp(x + s * 1.0, y - 1.0, 8.2)]
        self.add(S.polygon(back, self.v.get("accent", "#1e4a2a")))
        # The umpire, seated and facing the court.
        cx, cy = gp(x, y, 7.3)
        unit = abs(gp(x + 1, y, 7.3)[0] - cx)
        self.add(S.ellipse(cx, cy, 0.75 * unit, 1.2 * unit, self.v.get("boards", "#1e4a2a")))
        hx, hy = gp(x, y, 8.9)
        self.add(S.circle(hx, hy, 0.45 * unit, "#e0ac7e"))
        self.add(S.ellipse(hx, hy - 0.2 * unit, 0.47 * unit, 0.28 * unit, "#3b2a1e"))

    def line_judge(self, x, y):
        cx, cy = gp(x, y, 0)
        unit = abs(gp(x + 1, y, 0)[0] - cx)
        self.add(S.ellipse(cx, cy, 1.0 * unit, 0.35 * unit, "#000000", opacity=0.2))
        a, b = gp(x, y, 0), gp(x, y, 1.5)
        self.add(S.line(a[0], a[1], b[0], b[1], "#2d3436", 0.3 * unit))
        bx, by = gp(x, y, 2.6)
        self.add(S.ellipse(bx, by, 0.7 * unit, 1.1 * unit, self.v.get("boards", "#2c3e50")))
        hx, hy = gp(x, y, 4.1)
        self.add(S.circle(hx, hy, 0.42 * unit, "#e8b996"))
        self.add(S.ellipse(hx, hy - 0.22 * unit, 0.5 * unit, 0.2 * unit, "#f5f5f5"))

    def basket(self, x, y):
        cx, cy = gp(x, y, 0)
        unit = abs(gp(x + 1, y, 0)[0] - cx)
        self.add(S.ellipse(cx, cy, 1.3 * unit, 0.45 * unit, "#000000", opacity=0.2))
        self.add(S.rect(cx - unit, cy - 2.2 * unit, 2 * unit, 2.2 * unit, "#7f8c8d"))
        for i in range(7):
            self.add(S.circle(cx - 0.7 * unit + 0.23 * unit * i, cy - 2.2 * unit - 0.15 * unit * (i % 2),
                              0.28 * unit, "#d7f23a"))

    def cone(self, x, y):
        cx, cy = gp(x, y, 0)
        unit = abs(gp(x + 1, y, 0)[0] - cx)
        self.add(S.polygon([(cx - 0.45 * unit, cy), (cx + 0.45 * unit, cy), (cx, cy - 1.1 * unit)], "#ff7f11"))

    # --- light --------------------------------------------------------------------------------

    def lighting(self):
        ex = self.v["extras"]
        if "shade" in ex:
            # Late-afternoon shadow of the stand falling over one side of the court.
            sx = self.side(1)
            poly = [gp(sx * WALL_X, -100), gp(sx * WALL_X, WALL_Y), gp(sx * 16, WALL_Y), gp(sx * 24, -100)]
            self.add(S.polygon(poly, "#0b2a12", opacity=0.16))
        if "floodlights" in ex or "spotlight" in ex or "roofglow" in ex:
            pool = self.radial("pool", [(0, "#ffffff", 0.10), (0.6, "#ffffff", 0.03), (1, "#000000", 0.0)],
                               cy=0.55, r=0.55)
            self.add(S.polygon(quad(-WALL_X - 10, -80, WALL_X + 10, WALL_Y + 5), pool))
            dark = self.radial("dark", [(0, "#000000", 0), (0.65, "#000000", 0.05), (1, "#000000", 0.45)],
                               cy=0.55, r=0.75)
            self.add(S.rect(0, 0, NATIVE_W, NATIVE_H, dark))
        if "floodlights" in ex:
            for x in (90, NATIVE_W - 90):
                glow = self.radial(f"flood{x}", [(0, "#fffbe6", 0.85), (0.25, "#fff3c4", 0.35), (1, "#fff3c4", 0)])
                self.add(S.circle(x, 18, 130, glow))
        if "sun" in ex:
            glow = self.radial("sun", [(0, "#fff8d6", 0.35), (1, "#fff8d6", 0)])
            self.add(S.circle(self.side(1) * 520 + 693, -60, 420, glow))


def court_svg(name, end):
    return Court(name, end).build()


def net_svg():
    """The net, drawn about the centre of the screen like every match display."""
    from camera import project_centred as pc

    def height(x):
        return 3.0 + 0.5 * abs(x) / SINGLES_X

    post_x = 21.0
    body = []
    xs = sorted(set([post_x * (-1 + i / 40) for i in range(81)] + [-SINGLES_X, SINGLES_X]))
    top = [pc(x, 0, height(x)) for x in xs]
    foot = [pc(x, 0, 0) for x in xs]
    shadow = [pc(x, 1.6, 0) for x in xs]
    body.append(S.polygon(foot + list(reversed(shadow)), "#000000", opacity=0.16))
    body.append(S.polygon(top + list(reversed(foot)), "#10161d", opacity=0.42, data_name="mesh"))
    # Mesh: a square lattice of thin cords.
    x = -post_x
    cords = []
    while x <= post_x + 1e-6:
        a, b = pc(x, 0, 0), pc(x, 0, height(x))
        cords.append(S.line(a[0], a[1], b[0], b[1], "#0b0f14", 0.7, stroke_opacity=0.7))
        x += 0.35
    for i in range(1, 11):
        f = i / 11
        row = [pc(x, 0, height(x) * f) for x in xs]
        cords.append(S.polyline(row, "#0b0f14", 0.7, stroke_opacity=0.7))
    body.append(S.group(cords))
    band = [pc(x, 0, height(x) - 0.02) for x in xs]
    band_low = [pc(x, 0, height(x) - 0.22) for x in xs]
    body.append(S.polygon(band + list(reversed(band_low)), "#ffffff", data_name="tape"))
    strap = [pc(-0.17, 0, 0), pc(0.17, 0, 0), pc(0.17, 0, height(0) - 0.1), pc(-0.17, 0, height(0) - 0.1)]
    body.append(S.polygon(strap, "#ffffff", opacity=0.95, data_name="strap"))
    for s in (-1, 1):
        x = s * post_x
        a, b = pc(x, 0, 0), pc(x, 0, height(x) + 0.15)
        w = 4900 * 0.35 / 289.28
        body.append(S.rect(a[0] - w / 2, b[1], w, a[1] - b[1], "#2f3a45", rx=w / 3))
        body.append(S.rect(a[0] - w / 2, b[1], w * 0.35, a[1] - b[1], "#ffffff", opacity=0.18))
        body.append(S.ellipse(a[0], b[1], w * 0.6, w * 0.25, "#55626f"))
    return S.document((-460, -110, 920, 140), body)


def vignette_svg():
    defs = [S.radial_gradient("v", [(0, "#000000", 0), (0.55, "#000000", 0.05), (0.85, "#000000", 0.4),
                                    (1, "#000000", 0.6)], r=0.62)]
    body = [S.rect(-693, -384, 1386, 768, "url(#v)")]
    return S.document((-693, -384, 1386, 768), body, defs)


def write_all(out_dir):
    names = []
    for venue in VENUES:
        for end in (1, 2):
            S.write(out_dir, f"{venue}{end}", court_svg(venue, end))
            names.append(f"{venue}{end}")
    S.write(out_dir, "Net", net_svg())
    S.write(out_dir, "Vignette", vignette_svg())
    return names + ["Net", "Vignette"]
