"""What the slam screens' art shares: the four tournaments with their venues and colours, and the
trophies, a cup for the men's title and a plate for the women's, one frame per venue (or per venue
and gender).

    COUNTRIES            the art codes in slam-list order ("Aus", "Fra", "Eng", "Usa")
    VENUE_OF[code]       the venue id of a code ("Aus" -> "melbournePark")
    PALETTE[venue]       (main, dark, light) colours of a tournament's art
    trophy(cx, cy, venue, gender, k)   a trophy standing on (cx, cy), k times 100 units tall
    trophy_clip(name, labels, cx, cy, k)  a timeline clip: one frame per label, where a label is a
                         venue id ("wimbledon", the men's cup) or a venue id, "_" and a gender
                         ("wimbledon_female", the women's plate)
    TROPHY_LABELS_BY_VENUE, TROPHY_LABELS_BY_GENDER   the label lists the slam art uses"""

import svgkit as S

GOLD, GOLD2, GOLD3 = "#ffd54f", "#e0a100", "#fff3c4"
SILVER, SILVER2, SILVER3 = "#d9dee6", "#9aa3b1", "#ffffff"

COUNTRIES = ["Aus", "Fra", "Eng", "Usa"]
VENUE_OF = {"Aus": "melbournePark", "Fra": "rolandGarros", "Eng": "wimbledon", "Usa": "flushingMeadows"}
VENUES = [VENUE_OF[c] for c in COUNTRIES]
PALETTE = {
    "melbournePark": ("#1e88e5", "#0d47a1", "#90caf9"),
    "rolandGarros": ("#d9622b", "#8d3a12", "#ffcc80"),
    "wimbledon": ("#4a7f3a", "#2f4f1f", "#c5e1a5"),
    "flushingMeadows": ("#3949ab", "#1a237e", "#9fa8da"),
}
TROPHY_LABELS_BY_VENUE = list(VENUES)
TROPHY_LABELS_BY_GENDER = [f"{v}_{g}" for v in VENUES for g in ("female", "male")]


def _cup(cx, cy, venue, k):
    main = PALETTE[venue][0]
    h = 100 * k
    top = cy - h
    w = 34 * k
    bowl = (f"M {S.num(cx - w)} {S.num(top)} L {S.num(cx + w)} {S.num(top)} "
            f"C {S.num(cx + w)} {S.num(top + 44 * k)} {S.num(cx + 16 * k)} {S.num(top + 58 * k)} {S.num(cx)} {S.num(top + 58 * k)} "
            f"C {S.num(cx - 16 * k)} {S.num(top + 58 * k)} {S.num(cx - w)} {S.num(top + 44 * k)} {S.num(cx - w)} {S.num(top)} Z")
    out = [
        S.path(f"M {S.num(cx - w)} {S.num(top + 8 * k)} C {S.num(cx - w - 24 * k)} {S.num(top + 8 * k)} "
               f"{S.num(cx - w - 20 * k)} {S.num(top + 40 * k)} {S.num(cx - 18 * k)} {S.num(top + 44 * k)}",
               "none", stroke=GOLD2, stroke_width=5 * k),
        S.path(f"M {S.num(cx + w)} {S.num(top + 8 * k)} C {S.num(cx + w + 24 * k)} {S.num(top + 8 * k)} "
               f"{S.num(cx + w + 20 * k)} {S.num(top + 40 * k)} {S.num(cx + 18 * k)} {S.num(top + 44 * k)}",
               "none", stroke=GOLD2, stroke_width=5 * k),
        S.path(bowl, GOLD, stroke=GOLD2, stroke_width=2.5 * k),
        S.path(f"M {S.num(cx - 22 * k)} {S.num(top + 6 * k)} L {S.num(cx - 12 * k)} {S.num(top + 6 * k)} "
               f"L {S.num(cx - 16 * k)} {S.num(top + 42 * k)} Z", GOLD3, opacity=0.6),
        S.rect(cx - 6 * k, top + 58 * k, 12 * k, 18 * k, GOLD2),
        S.rect(cx - 22 * k, top + 74 * k, 44 * k, 10 * k, GOLD, rx=3 * k, stroke=GOLD2, stroke_width=1.5 * k),
        S.rect(cx - 28 * k, top + 84 * k, 56 * k, 16 * k, main, rx=4 * k),
        S.rect(cx - 24 * k, top + 88 * k, 48 * k, 3 * k, "#ffffff", opacity=0.35),
    ]
    return out


def _plate(cx, cy, venue, k):
    main, dark, light = PALETTE[venue]
    r = 46 * k
    py = cy - 54 * k
    out = [
        S.rect(cx - 8 * k, cy - 14 * k, 16 * k, 14 * k, SILVER2),
        S.rect(cx - 26 * k, cy - 6 * k, 52 * k, 6 * k, dark, rx=2 * k),
        S.circle(cx, py, r, SILVER, stroke=SILVER2, stroke_width=3 * k),
        S.circle(cx, py, r * 0.78, "none", stroke=SILVER2, stroke_width=1.5 * k),
        S.circle(cx, py, r * 0.5, main, stroke=SILVER3, stroke_width=2 * k),
        S.circle(cx, py, r * 0.22, light),
        S.path(f"M {S.num(cx - r * 0.7)} {S.num(py - r * 0.45)} C {S.num(cx - r * 0.4)} {S.num(py - r * 0.85)} "
               f"{S.num(cx + r * 0.1)} {S.num(py - r * 0.9)} {S.num(cx + r * 0.35)} {S.num(py - r * 0.8)}",
               "none", stroke=SILVER3, stroke_width=4 * k, stroke_opacity=0.8, stroke_linecap="round"),
    ]
    return out


def trophy(cx, cy, venue, gender="male", k=1.0):
    """A trophy standing on (cx, cy), 100 * k units tall: the women's plate or the men's cup."""
    parts = _plate(cx, cy, venue, k) if gender == "female" else _cup(cx, cy, venue, k)
    return S.group(parts)


def trophy_clip(name, labels, cx, cy, k=1.0):
    frames = []
    for i, label in enumerate(labels):
        venue, _, gender = label.partition("_")
        frames.append(f'<g data-frame="{i + 1}" data-label="{label}">{trophy(cx, cy, venue, gender or "male", k)}</g>')
    return f'<g data-name="{name}" data-timeline="true">{"".join(frames)}</g>'
