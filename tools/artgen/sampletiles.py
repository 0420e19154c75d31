"""The developer viewer's sample tile: one carousel tile 580 units wide, in the look of the match's
cards, with a face per sample (frames labelled tile1 to tile7) and a title and a caption to fill in."""

import svgkit as S
from hud import Art, T, WHITE

W, H = 580.0, 400.0
# Top and bottom colours of each sample's face.
FACES = [("#2f6fe0", "#173a86"), ("#2aa152", "#136430"), ("#e0662f", "#9c3514"), ("#8e44c9", "#4e1f7d"),
         ("#d83a6a", "#8a1638"), ("#1e9aa8", "#0c5a63"), ("#d9a21c", "#8a6106")]


def motif(i, cx, cy):
    """A bold white sign per sample: ball, racquet, trophy, star, stopwatch, flag, podium."""
    if i == 0:  # a ball with its seam
        return (S.circle(cx, cy, 62, WHITE) +
                S.path(f"M {cx - 44} {cy - 44} C {cx - 10} {cy - 20} {cx - 10} {cy + 20} {cx - 44} {cy + 44}",
                       "none", stroke="#2f6fe0", stroke_width=8, stroke_linecap="round") +
                S.path(f"M {cx + 44} {cy - 44} C {cx + 10} {cy - 20} {cx + 10} {cy + 20} {cx + 44} {cy + 44}",
                       "none", stroke="#2f6fe0", stroke_width=8, stroke_linecap="round"))
    if i == 1:  # a racquet
        return (S.ellipse(cx, cy - 22, 44, 56, "none", stroke=WHITE, stroke_width=12) +
                S.rect(cx - 8, cy + 30, 16, 60, WHITE, rx=6))
    if i == 2:  # a trophy
        return (S.path(f"M {cx - 50} {cy - 60} L {cx + 50} {cy - 60} C {cx + 50} {cy + 10} {cx + 20} {cy + 20} "
                       f"{cx} {cy + 24} C {cx - 20} {cy + 20} {cx - 50} {cy + 10} {cx - 50} {cy - 60} Z", WHITE) +
                S.path(f"M {cx - 50} {cy - 50} C {cx - 86} {cy - 50} {cx - 80} {cy} {cx - 40} {cy + 4}", "none",
                       stroke=WHITE, stroke_width=10, stroke_linecap="round") +
                S.path(f"M {cx + 50} {cy - 50} C {cx + 86} {cy - 50} {cx + 80} {cy} {cx + 40} {cy + 4}", "none",
                       stroke=WHITE, stroke_width=10, stroke_linecap="round") +
                S.rect(cx - 10, cy + 20, 20, 34, WHITE) + S.rect(cx - 40, cy + 52, 80, 16, WHITE, rx=6))
    if i == 3:  # a star
        return S.polygon([(cx, cy - 66), (cx + 19, cy - 22), (cx + 64, cy - 20), (cx + 29, cy + 10),
                          (cx + 40, cy + 56), (cx, cy + 32), (cx - 40, cy + 56), (cx - 29, cy + 10),
                          (cx - 64, cy - 20), (cx - 19, cy - 22)], WHITE)
    if i == 4:  # a stopwatch
        return (S.circle(cx, cy + 6, 56, "none", stroke=WHITE, stroke_width=12) +
                S.rect(cx - 12, cy - 70, 24, 18, WHITE, rx=4) +
                S.line(cx, cy + 6, cx + 26, cy - 18, WHITE, 10, stroke_linecap="round"))
    if i == 5:  # a flag
        return (S.rect(cx - 46, cy - 66, 12, 132, WHITE, rx=5) +
                S.path(f"M {cx - 34} {cy - 62} L {cx + 56} {cy - 40} L {cx - 34} {cy - 10} Z", WHITE))
    return (S.rect(cx - 66, cy, 44, 56, WHITE, rx=6) + S.rect(cx - 22, cy - 40, 44, 96, WHITE, rx=6) +
            S.rect(cx + 22, cy + 20, 44, 36, WHITE, rx=6))


def sample_tile():
    a = Art()
    # The tile's size: the carousel's pitch across, and its tap area.
    a.add(S.rect(0, 0, W, H, "#ffffff", opacity=0))
    x, y, w, h = 28.0, 24.0, W - 56, H - 56
    a.add(S.rect(x + 4, y + 12, w, h, "#000000", rx=36, opacity=0.32))
    frames = []
    for i, (top, bottom) in enumerate(FACES):
        face = (S.rect(x, y, w, h, a.grad([(0, top, 1), (1, bottom, 1)]), rx=36, stroke=WHITE,
                       stroke_opacity=0.22, stroke_width=2.0) +
                S.rect(x + 4, y + 4, w - 8, h * 0.42, WHITE, rx=32, opacity=0.08) +
                S.circle(x + w / 2, y + 120, 96, "#000000", opacity=0.16) +
                motif(i, x + w / 2, y + 120))
        frames.append(f'<g data-frame="{i + 1}" data-label="tile{i + 1}">{face}</g>')
    a.add(f'<g data-name="face" data-timeline="true">{"".join(frames)}</g>')
    a.add(T("title", x + 20, y + 232, w - 40, 60, "SAMPLE", 46))
    a.add(T("caption", x + 20, y + 290, w - 40, 40, "Drag, fling and let go", 26, bold=False, fill="#e8eefc"))
    return a.doc((0, 0, W, H))


def write_all(out_dir):
    S.write(out_dir, "SampleTile", sample_tile())
    return ["SampleTile"]
