"""Developer preview: turns our art into plain SVG for an external rasteriser (rsvg-convert).

Text boxes become anchored text, and each timeline shows one frame (a number or a label).
"""

import argparse
import sys
import xml.etree.ElementTree as ET

NS = "http://www.w3.org/2000/svg"
ET.register_namespace("", NS)


def frames_of(el):
    return [c for c in el if c.get("data-frame")]


def pick(el, want, sub_labels):
    frames = frames_of(el)
    keep = None
    if isinstance(want, str) and not want.isdigit():
        keep = next((f for f in frames if f.get("data-label") == want), None)
    if keep is None:
        n = int(want) if str(want).isdigit() else 1
        keep = next((f for f in frames if int(f.get("data-frame")) == n), frames[0] if frames else None)
    for f in frames:
        if f is not keep:
            el.remove(f)


def walk(el, root_frame, sub_labels, is_root=False):
    if el.get("data-timeline") == "true":
        want = root_frame if is_root else sub_labels.get(el.get("data-name"), "1")
        pick(el, want, sub_labels)
    for c in list(el):
        walk(c, root_frame, sub_labels)
    if el.tag == f"{{{NS}}}text" and el.get("data-width"):
        x, y = float(el.get("x", 0)), float(el.get("y", 0))
        w, h = float(el.get("data-width")), float(el.get("data-height", 0))
        size = float(el.get("font-size", 12))
        align = el.get("data-align", "left")
        anchor = {"left": "start", "center": "middle", "right": "end"}[align]
        ax = {"left": x, "center": x + w / 2, "right": x + w}[align]
        el.set("x", f"{ax:.2f}")
        el.set("y", f"{y + h / 2 + size * 0.36:.2f}")
        el.set("text-anchor", anchor)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("src")
    p.add_argument("dst")
    p.add_argument("--frame", default="1")
    p.add_argument("--sub", action="append", default=[], help="name=label for a child timeline")
    a = p.parse_args()
    tree = ET.parse(a.src)
    subs = dict(s.split("=", 1) for s in a.sub)
    walk(tree.getroot(), a.frame, subs, is_root=True)
    tree.write(a.dst)


if __name__ == "__main__":
    sys.exit(main())
