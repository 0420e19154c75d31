"""Tiny SVG writer for the art subset the game's loader reads."""

import gzip
import os


def num(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append(f'{k}="{num(v) if isinstance(v, float) else v}"')
    return (" " + " ".join(out)) if out else ""


def polygon(points, fill, **kw):
    return f'<polygon points="{pts(points)}"{attrs(fill=fill, **kw)}/>'


def polyline(points, stroke, width, **kw):
    return f'<polyline points="{pts(points)}"{attrs(fill="none", stroke=stroke, stroke_width=width, **kw)}/>'


def circle(cx, cy, r, fill, **kw):
    return f'<circle{attrs(cx=float(cx), cy=float(cy), r=float(r), fill=fill, **kw)}/>'


def ellipse(cx, cy, rx, ry, fill, **kw):
    return f'<ellipse{attrs(cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), fill=fill, **kw)}/>'


def rect(x, y, w, h, fill, **kw):
    return f'<rect{attrs(x=float(x), y=float(y), width=float(w), height=float(h), fill=fill, **kw)}/>'


def line(x1, y1, x2, y2, stroke, width, **kw):
    return f'<line{attrs(x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2), stroke=stroke, stroke_width=float(width), **kw)}/>'


def path(d, fill, **kw):
    return f'<path d="{d}"{attrs(fill=fill, **kw)}/>'


def group(children, name=None, **kw):
    head = f'<g{attrs(data_name=name, **kw)}>'
    return head + "".join(children) + "</g>"


def text(name, x, y, w, h, value, size, fill, align="center", weight="bold", family="Lato", **kw):
    return (f'<text{attrs(data_name=name or None, x=float(x), y=float(y), data_width=float(w), data_height=float(h), data_align=align, font_family=family, font_size=float(size), font_weight=weight, fill=fill, **kw)}>'
            f'{value}</text>')


def linear_gradient(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{num(o)}" stop-color="{c}"' + (f' stop-opacity="{num(a)}"' if a != 1 else "") + "/>"
                for o, c, a in stops)
    return f'<linearGradient id="{gid}" x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}">{s}</linearGradient>'


def radial_gradient(gid, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join(f'<stop offset="{num(o)}" stop-color="{c}"' + (f' stop-opacity="{num(a)}"' if a != 1 else "") + "/>"
                for o, c, a in stops)
    return f'<radialGradient id="{gid}" cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}">{s}</radialGradient>'


def document(view_box, body, defs=(), root_attrs=""):
    x, y, w, h = view_box
    d = ("<defs>" + "".join(defs) + "</defs>") if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{num(x)} {num(y)} {num(w)} {num(h)}" '
            f'width="{num(w)}" height="{num(h)}"{root_attrs}>{d}{"".join(body)}</svg>\n')


def write(out_dir, class_name, content, zipped=True):
    """One art class, gzipped as .svgz (byte for byte the same on every run) unless zipped is False.

    Generated art is all long runs of similar markup: gzipped it ships and reads in a fraction of
    the bytes, and the art library inflates it the same way as plain text."""
    path_ = os.path.join(out_dir, class_name + (".svgz" if zipped else ".svg"))
    other = os.path.join(out_dir, class_name + (".svg" if zipped else ".svgz"))
    tmp = path_ + ".tmp"
    data = content.encode("utf-8")
    with open(tmp, "wb") as f:
        if zipped:
            with gzip.GzipFile(filename="", mode="wb", fileobj=f, compresslevel=9, mtime=0) as z:
                z.write(data)
        else:
            f.write(data)
    os.replace(tmp, path_)
    # The loader prefers .svg: a stale copy of the other kind must not shadow this one.
    if os.path.exists(other):
        os.remove(other)
