/*
 * Records vector drawing commands as a list of ops, which bounds() measures and render() paints
 * through cairo. Fill and line styles sit in vectors of their own, and ops refer to them by index.
 * The path methods share the pen position, the subpath start and _hasSubpath, so a segment drawn
 * without a moveTo begins at the pen. Curves, arcs, ellipses and rounded corners are reduced to
 * cubics, which leaves the replay with moves, lines, cubics and closes. Each recorded op and each
 * clear raises _version, which tells bounds() that its cached result is stale.
 */
#include "platform/display/Graphics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace lobwick::platform {

namespace {

constexpr double kappa = 0.5522847498307936;  // cubic approximation of a quarter circle
constexpr double gradientHalfSpan = 819.2;

cairo_antialias_t antialiasFor(Quality q) {
    switch (q) {
        case Quality::Low:
            return CAIRO_ANTIALIAS_NONE;
        case Quality::Medium:
            return CAIRO_ANTIALIAS_FAST;
        case Quality::High:
            return CAIRO_ANTIALIAS_GOOD;
        case Quality::Best:
            return CAIRO_ANTIALIAS_BEST;
    }
    return CAIRO_ANTIALIAS_DEFAULT;
}

// The caller owns the returned pattern and has to destroy it.
cairo_pattern_t* makePattern(const Gradient& g) {
    cairo_pattern_t* p = g.type == GradientType::Linear
                             ? cairo_pattern_create_linear(g.x1, g.y1, g.x2, g.y2)
                             : cairo_pattern_create_radial(g.fx, g.fy, 0, g.cx, g.cy, g.r);
    // Colors are laid out as 0xRRGGBB: 0xFF8000 gives 1.0, about 0.5 and 0. Offsets and alphas
    // outside 0 to 1 are clamped.
    for (const auto& s : g.stops)
        cairo_pattern_add_color_stop_rgba(p, std::clamp(s.offset, 0.0, 1.0), ((s.color >> 16) & 0xFF) / 255.0,
                                          ((s.color >> 8) & 0xFF) / 255.0, (s.color & 0xFF) / 255.0,
                                          std::clamp(s.alpha, 0.0, 1.0));
    switch (g.spread) {
        case SpreadMethod::Pad:
            cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
            break;
        case SpreadMethod::Reflect:
            cairo_pattern_set_extend(p, CAIRO_EXTEND_REFLECT);
            break;
        case SpreadMethod::Repeat:
            cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
            break;
    }
    // Cairo expects the map from user space to pattern space, while g.matrix places the gradient
    // in the drawing, hence the inverse. A gradient scaled up by 2 is passed with a factor of 0.5.
    const Matrix inv = g.matrix.inverted();
    cairo_matrix_t cm{inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty};
    cairo_pattern_set_matrix(p, &cm);
    return p;
}

void setSolid(cairo_t* cr, std::uint32_t color, double alpha) {
    cairo_set_source_rgba(cr, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                          (color & 0xFF) / 255.0, std::clamp(alpha, 0.0, 1.0));
}

// Extremes of one coordinate of a cubic on [0, 1].
void cubicExtremes(double p0, double p1, double p2, double p3, double& lo, double& hi) {
    // The end points count in any case, interior points only where the derivative is zero. `lo`
    // and `hi` are widened, never reset, so the caller has to seed them.
    lo = std::min(lo, std::min(p0, p3));
    hi = std::max(hi, std::max(p0, p3));
    // These are the coefficients of a*t^2 + b*t + c, one third of the cubic's derivative.
    const double a = -p0 + 3 * p1 - 3 * p2 + p3, b = 2 * (p0 - 2 * p1 + p2), c = p1 - p0;
    auto at = [&](double t) {
        if (t <= 0 || t >= 1) return;
        const double u = 1 - t;
        const double v = u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    };
    // Without a quadratic term there is at most one root. Points 0, 10, 10, 0 give a = 0, b = -20,
    // c = 10, so t = 0.5 and `hi` becomes 7.5.
    if (std::abs(a) < 1e-12) {
        if (std::abs(b) > 1e-12) at(-c / b);
        return;
    }
    const double disc = b * b - 4 * a * c;
    // With no real root the coordinate runs one way, and the end points are its extremes.
    if (disc < 0) return;
    const double sq = std::sqrt(disc);
    at((-b + sq) / (2 * a));
    at((-b - sq) / (2 * a));
}

}  // namespace

Gradient Gradient::linear(double x1, double y1, double x2, double y2, std::vector<GradientStop> stops,
                          SpreadMethod spread, const Matrix& m) {
    Gradient g;
    g.type = GradientType::Linear;
    g.x1 = x1, g.y1 = y1, g.x2 = x2, g.y2 = y2;
    g.stops = std::move(stops);
    g.spread = spread;
    g.matrix = m;
    return g;
}

Gradient Gradient::radial(double cx, double cy, double r, double fx, double fy,
                          std::vector<GradientStop> stops, SpreadMethod spread, const Matrix& m) {
    Gradient g;
    g.type = GradientType::Radial;
    g.cx = cx, g.cy = cy, g.r = r, g.fx = fx, g.fy = fy;
    g.stops = std::move(stops);
    g.spread = spread;
    g.matrix = m;
    return g;
}

Gradient Gradient::fromRatios(GradientType type, const std::vector<std::uint32_t>& colors,
                              const std::vector<double>& alphas, const std::vector<double>& ratios,
                              const Matrix& box, SpreadMethod spread, double focalPointRatio) {
    std::vector<GradientStop> stops;
    // Surplus entries in the longer lists are ignored. Ratios run from 0 to 255, so 51 becomes the
    // offset 0.2.
    const std::size_t n = std::min({colors.size(), alphas.size(), ratios.size()});
    for (std::size_t i = 0; i < n; ++i)
        stops.push_back({ratios[i] / 255.0, colors[i], alphas[i]});
    // The gradient is laid out between -819.2 and 819.2 around the origin, and `box` carries it to
    // its place and size.
    if (type == GradientType::Linear)
        return linear(-gradientHalfSpan, 0, gradientHalfSpan, 0, std::move(stops), spread, box);
    // A ratio of 0.5 puts the focus at x = 409.6, halfway from the center to the edge. Any turning
    // of that axis comes from `box`.
    const double f = std::clamp(focalPointRatio, -1.0, 1.0) * gradientHalfSpan;
    return radial(0, 0, gradientHalfSpan, f, 0, std::move(stops), spread, box);
}

// `v` may hold at most six values, the number a cubic uses; unused ones stay zero. `style` is an
// index into _fills or _lines, read for Fill and Line ops.
void Graphics::push(OpKind k, std::initializer_list<double> v, int style) {
    Op op{k, {0, 0, 0, 0, 0, 0}, style};
    std::copy(v.begin(), v.end(), op.v);
    _ops.push_back(op);
    ++_version;
}

// Opens a subpath at the pen if none is open, and makes that point the one closePath returns to.
void Graphics::ensureStarted() {
    if (!_hasSubpath) {
        push(OpKind::Move, {_penX, _penY});
        _startX = _penX, _startY = _penY;
        _hasSubpath = true;
    }
}

void Graphics::beginFill(std::uint32_t color, double alpha, FillRule rule) {
    FillStyle f;
    f.kind = FillStyle::Solid;
    f.color = color;
    f.alpha = alpha;
    f.rule = rule;
    _fills.push_back(f);
    // An index stays valid when _fills grows and moves its elements, which a pointer would not.
    push(OpKind::Fill, {}, static_cast<int>(_fills.size() - 1));
    // Makes the next segment write a Move at the pen. render() empties its fill path at a Fill op,
    // so without that Move the new path would lack its starting point.
    _hasSubpath = false;
}

void Graphics::beginGradientFill(const Gradient& gradient, FillRule rule) {
    FillStyle f;
    f.kind = FillStyle::Gradient;
    // A private copy, so later changes to the caller's gradient do not reach what was recorded.
    f.gradient = std::make_shared<const Gradient>(gradient);
    f.rule = rule;
    _fills.push_back(f);
    push(OpKind::Fill, {}, static_cast<int>(_fills.size() - 1));
    _hasSubpath = false;
}

void Graphics::lineStyle(double width, std::uint32_t color, double alpha, CapsStyle caps, JointStyle joints,
                         double miterLimit) {
    LineStyle l;
    // A NaN or infinite width becomes 0, which render() does not stroke and bounds() does not
    // count.
    l.width = std::isfinite(width) ? width : 0;
    l.color = color;
    l.alpha = alpha;
    l.caps = caps;
    l.joints = joints;
    l.miterLimit = miterLimit;
    _lines.push_back(l);
    push(OpKind::Line, {}, static_cast<int>(_lines.size() - 1));
    _hasSubpath = false;
}

void Graphics::lineGradientStyle(const Gradient& gradient) {
    // Width, caps and joints carry over from the latest line style, so lineStyle has to be called
    // first to choose them. Otherwise the defaults of LineStyle apply.
    LineStyle l = _lines.empty() ? LineStyle{} : _lines.back();
    l.hasGradient = true;
    l.gradient = std::make_shared<const Gradient>(gradient);
    _lines.push_back(l);
    push(OpKind::Line, {}, static_cast<int>(_lines.size() - 1));
    _hasSubpath = false;
}

void Graphics::moveTo(double x, double y) {
    push(OpKind::Move, {x, y});
    _penX = _startX = x;
    _penY = _startY = y;
    _hasSubpath = true;
}

void Graphics::lineTo(double x, double y) {
    ensureStarted();
    push(OpKind::LineTo, {x, y});
    _penX = x, _penY = y;
}

void Graphics::curveTo(double cx, double cy, double x, double y) {
    ensureStarted();
    const double x0 = _penX, y0 = _penY;
    // Raises the quadratic curve to an equal cubic by moving each end point two thirds of the way
    // to the control point. In one coordinate, 0, 3, 6 gives the cubic 0, 2, 4, 6.
    cubicCurveTo(x0 + 2.0 / 3.0 * (cx - x0), y0 + 2.0 / 3.0 * (cy - y0), x + 2.0 / 3.0 * (cx - x),
                 y + 2.0 / 3.0 * (cy - y), x, y);
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    ensureStarted();
    push(OpKind::Cubic, {c1x, c1y, c2x, c2y, x, y});
    _penX = x, _penY = y;
}

// Works out the ellipse's center and angles from the two end points, as for an SVG arc, then draws
// the arc as cubics. Equal end points add no segment, and a zero radius gives a straight line.
void Graphics::arcTo(double rx, double ry, double rotationDegrees, bool largeArc, bool sweep, double x,
                     double y) {
    ensureStarted();
    const double x1 = _penX, y1 = _penY;
    if (x1 == x && y1 == y) return;
    rx = std::abs(rx);
    ry = std::abs(ry);
    if (rx == 0 || ry == 0) {
        lineTo(x, y);
        return;
    }
    const double phi = rotationDegrees * std::numbers::pi / 180, cp = std::cos(phi), sp = std::sin(phi);
    const double dx = (x1 - x) / 2, dy = (y1 - y) / 2;
    // Half the chord, turned into the ellipse's own axes so that the rotation drops out of the
    // steps below.
    const double xp = cp * dx + sp * dy, yp = -sp * dx + cp * dy;
    // Above 1 the radii are too small to reach both end points, and both grow by the same factor
    // until they just do. From (0, 0) to (10, 0) with radii of 1, xp is -5, lambda is 25 and the
    // radii become 5.
    const double lambda = xp * xp / (rx * rx) + yp * yp / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double num = rx * rx * ry * ry - rx * rx * yp * yp - ry * ry * xp * xp;
    const double den = rx * rx * yp * yp + ry * ry * xp * xp;
    // After such scaling `num` should be zero but may round to slightly below it; the max keeps
    // the square root from giving NaN.
    double coef = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
    // Two centers fit the same end points and radii. The sign picks the one that agrees with both
    // flags.
    if (largeArc == sweep) coef = -coef;
    const double cxp = coef * rx * yp / ry, cyp = -coef * ry * xp / rx;
    const double cx = cp * cxp - sp * cyp + (x1 + x) / 2, cy = sp * cxp + cp * cyp + (y1 + y) / 2;
    auto angle = [](double ux, double uy, double vx, double vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    const double t1 = angle(1, 0, (xp - cxp) / rx, (yp - cyp) / ry);
    double dt = angle((xp - cxp) / rx, (yp - cyp) / ry, (-xp - cxp) / rx, (-yp - cyp) / ry);
    // atan2 gives at most half a turn either way. A full turn is added or taken off so that the
    // direction follows `sweep`: -90 degrees with `sweep` set becomes 270.
    if (!sweep && dt > 0) dt -= 2 * std::numbers::pi;
    if (sweep && dt < 0) dt += 2 * std::numbers::pi;
    // Each cubic covers at most a quarter turn, as the approximation gets worse for longer arcs.
    // 180 degrees takes 2 pieces and 200 takes 3. The 1e-9 keeps rounding from adding a piece to
    // an exact quarter.
    const int n = std::max(1, static_cast<int>(std::ceil(std::abs(dt) / (std::numbers::pi / 2) - 1e-9)));
    // `k` is the distance of the control points along the tangents of a unit circle, about 0.5523
    // for a quarter turn. It takes the sign of `step`, so arcs in either direction use the same
    // formulas.
    const double step = dt / n, k = 4.0 / 3.0 * std::tan(step / 4);
    // Takes a point of the unit circle to the real ellipse: scaled by the radii, rotated, then
    // moved to the center.
    auto map = [&](double ux, double uy) {
        return std::pair{cx + rx * cp * ux - ry * sp * uy, cy + rx * sp * ux + ry * cp * uy};
    };
    double a = t1;
    for (int i = 0; i < n; ++i) {
        const double b = a + step;
        const auto c1 = map(std::cos(a) - k * std::sin(a), std::sin(a) + k * std::cos(a));
        const auto c2 = map(std::cos(b) + k * std::sin(b), std::sin(b) - k * std::cos(b));
        // The last piece ends on the exact point asked for, so rounding leaves no gap before the
        // next segment.
        const auto e = i == n - 1 ? std::pair{x, y} : map(std::cos(b), std::sin(b));
        cubicCurveTo(c1.first, c1.second, c2.first, c2.second, e.first, e.second);
        a = b;
    }
}

void Graphics::closePath() {
    if (!_hasSubpath) return;
    push(OpKind::Close, {});
    // The subpath counts as still open, so a lineTo straight after this goes on from the start
    // point without a new Move.
    _penX = _startX, _penY = _startY;
}

void Graphics::drawRect(double x, double y, double w, double h) {
    moveTo(x, y);
    lineTo(x + w, y);
    lineTo(x + w, y + h);
    lineTo(x, y + h);
    closePath();
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double rx, double ry) {
    // A negative `ry` means the same as `rx`, and each radius is limited to half its side. For a
    // 100 by 20 box with `rx` 30 and `ry` -1, `ry` becomes 30 and then 10, while `rx` stays 30.
    if (ry < 0) ry = rx;
    rx = std::min(std::abs(rx), std::abs(w) / 2);
    ry = std::min(std::abs(ry), std::abs(h) / 2);
    if (rx <= 0 || ry <= 0) {
        drawRect(x, y, w, h);
        return;
    }
    const double kx = kappa * rx, ky = kappa * ry;
    moveTo(x + rx, y);
    lineTo(x + w - rx, y);
    cubicCurveTo(x + w - rx + kx, y, x + w, y + ry - ky, x + w, y + ry);
    lineTo(x + w, y + h - ry);
    cubicCurveTo(x + w, y + h - ry + ky, x + w - rx + kx, y + h, x + w - rx, y + h);
    lineTo(x + rx, y + h);
    cubicCurveTo(x + rx - kx, y + h, x, y + h - ry + ky, x, y + h - ry);
    lineTo(x, y + ry);
    cubicCurveTo(x, y + ry - ky, x + rx - kx, y, x + rx, y);
    closePath();
}

void Graphics::drawCircle(double cx, double cy, double radius) {
    drawEllipse(cx, cy, radius, radius);
}

void Graphics::drawEllipse(double cx, double cy, double rx, double ry) {
    const double kx = kappa * rx, ky = kappa * ry;
    // Starts at the right end of the horizontal axis and returns there in four quarter curves.
    moveTo(cx + rx, cy);
    cubicCurveTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    cubicCurveTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    cubicCurveTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    cubicCurveTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
    closePath();
}

void Graphics::endFill() {
    push(OpKind::EndFill, {});
    _hasSubpath = false;
}

void Graphics::clear() {
    _ops.clear();
    _fills.clear();
    _lines.clear();
    _penX = _penY = _startX = _startY = 0;
    _hasSubpath = false;
    // Raised rather than reset, so bounds cached before the clear cannot pass for current.
    ++_version;
}

Rectangle Graphics::bounds() const {
    if (_boundsVersion == _version) return _bounds;
    constexpr double inf = std::numeric_limits<double>::infinity();
    double l = inf, t = inf, r = -inf, b = -inf;
    bool filling = false;
    double half = 0;
    double px = 0, py = 0, sx = 0, sy = 0;
    // A segment counts with its bare box while filling, and with half the line width on each side
    // while a line is set. With neither it is left out. A line from (0, 0) to (10, 0) of width 4
    // covers x from -2 to 12 and y from -2 to 2.
    auto add = [&](double x0, double y0, double x1, double y1) {
        if (filling) {
            l = std::min({l, x0, x1}), r = std::max({r, x0, x1});
            t = std::min({t, y0, y1}), b = std::max({b, y0, y1});
        }
        if (half > 0) {
            l = std::min(l, std::min(x0, x1) - half), r = std::max(r, std::max(x0, x1) + half);
            t = std::min(t, std::min(y0, y1) - half), b = std::max(b, std::max(y0, y1) + half);
        }
    };
    for (const Op& op : _ops) {
        switch (op.kind) {
            case OpKind::Fill:
                filling = true;
                break;
            case OpKind::EndFill:
                filling = false;
                break;
            case OpKind::Line:
                half = _lines[static_cast<std::size_t>(op.style)].width / 2;
                break;
            // A move adds nothing by itself; its point counts once a segment starts there.
            case OpKind::Move:
                px = sx = op.v[0];
                py = sy = op.v[1];
                break;
            case OpKind::LineTo:
                add(px, py, op.v[0], op.v[1]);
                px = op.v[0], py = op.v[1];
                break;
            case OpKind::Cubic: {
                double lo = inf, hi = -inf, lo2 = inf, hi2 = -inf;
                cubicExtremes(px, op.v[0], op.v[2], op.v[4], lo, hi);
                cubicExtremes(py, op.v[1], op.v[3], op.v[5], lo2, hi2);
                add(lo, lo2, hi, hi2);
                px = op.v[4], py = op.v[5];
                break;
            }
            case OpKind::Close:
                add(px, py, sx, sy);
                px = sx, py = sy;
                break;
        }
    }
    // If no segment counted, the limits are still infinite and the result is an empty rectangle.
    _bounds = (l <= r && t <= b) ? Rectangle{l, t, r - l, b - t} : Rectangle{};
    _boundsVersion = _version;
    return _bounds;
}

// Gathers a fill path and a stroke path side by side and paints them when a style change or the
// end of the list is reached. Strokes made during a fill wait in `strokes` until the fill is
// painted, so that they lie on top of it.
void Graphics::render(cairo_t* cr, Quality quality) const {
    if (_ops.empty()) return;
    cairo_save(cr);
    cairo_set_antialias(cr, antialiasFor(quality));
    const FillStyle* fill = nullptr;
    const LineStyle* line = nullptr;
    std::vector<const Op*> fillPath, strokePath;
    std::vector<std::pair<std::vector<const Op*>, const LineStyle*>> strokes;
    double px = 0, py = 0, sx = 0, sy = 0;
    Op penMove{OpKind::Move, {0, 0, 0, 0, 0, 0}, -1};
    std::vector<Op> penMoves;  // starts of paths split by a style change
    // The paths hold pointers into this vector, so it must not reallocate. An op adds at most one
    // pen move, which makes this capacity enough.
    penMoves.reserve(_ops.size() + 1);

    auto build = [cr](const std::vector<const Op*>& path) {
        cairo_new_path(cr);
        for (const Op* op : path) {
            switch (op->kind) {
                case OpKind::Move:
                    cairo_move_to(cr, op->v[0], op->v[1]);
                    break;
                case OpKind::LineTo:
                    cairo_line_to(cr, op->v[0], op->v[1]);
                    break;
                case OpKind::Cubic:
                    cairo_curve_to(cr, op->v[0], op->v[1], op->v[2], op->v[3], op->v[4], op->v[5]);
                    break;
                case OpKind::Close:
                    cairo_close_path(cr);
                    break;
                // Style ops are not put into the paths, so there is nothing to do for them.
                default:
                    break;
            }
        }
    };
    auto hasDrawing = [](const std::vector<const Op*>& path) {
        return std::any_of(path.begin(), path.end(), [](const Op* o) { return o->kind != OpKind::Move; });
    };
    auto stroke = [&](const std::vector<const Op*>& path, const LineStyle& ls) {
        build(path);
        cairo_set_line_width(cr, ls.width);
        cairo_set_line_cap(cr, ls.caps == CapsStyle::None    ? CAIRO_LINE_CAP_BUTT
                               : ls.caps == CapsStyle::Round ? CAIRO_LINE_CAP_ROUND
                                                             : CAIRO_LINE_CAP_SQUARE);
        cairo_set_line_join(cr, ls.joints == JointStyle::Miter   ? CAIRO_LINE_JOIN_MITER
                                : ls.joints == JointStyle::Round ? CAIRO_LINE_JOIN_ROUND
                                                                 : CAIRO_LINE_JOIN_BEVEL);
        cairo_set_miter_limit(cr, ls.miterLimit);
        if (ls.hasGradient) {
            cairo_pattern_t* p = makePattern(*ls.gradient);
            cairo_set_source(cr, p);
            // Cairo holds its own reference to the source, so this one can be given up at once.
            cairo_pattern_destroy(p);
        } else {
            setSolid(cr, ls.color, ls.alpha);
        }
        cairo_stroke(cr);
    };
    // Queues the gathered path under the current line style. Paths with no line, zero width or
    // nothing but moves are dropped.
    auto keepStroke = [&] {
        if (line && line->width > 0 && hasDrawing(strokePath)) strokes.emplace_back(strokePath, line);
        strokePath.clear();
    };
    auto paint = [&] {
        if (fill && hasDrawing(fillPath)) {
            build(fillPath);
            cairo_set_fill_rule(
                cr, fill->rule == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
            if (fill->kind == FillStyle::Gradient) {
                cairo_pattern_t* p = makePattern(*fill->gradient);
                cairo_set_source(cr, p);
                cairo_pattern_destroy(p);
            } else {
                setSolid(cr, fill->color, fill->alpha);
            }
            cairo_fill(cr);
        }
        keepStroke();
        // Runs after the fill, in the order in which the strokes were queued.
        for (auto& [path, ls] : strokes)
            stroke(path, *ls);
        strokes.clear();
        fillPath.clear();
    };
    // Begins a path at the pen, so that a segment after a style change goes on from where the last
    // one ended.
    auto restartAtPen = [&](std::vector<const Op*>& path) {
        penMove.v[0] = px, penMove.v[1] = py;
        penMoves.push_back(penMove);
        path.push_back(&penMoves.back());
    };

    for (const Op& op : _ops) {
        switch (op.kind) {
            case OpKind::Fill:
                // Finishes the previous shape under its own style before `fill` changes, so a new
                // fill also ends one that is still open.
                paint();
                fill = &_fills[static_cast<std::size_t>(op.style)];
                restartAtPen(strokePath);
                break;
            case OpKind::EndFill:
                paint();
                fill = nullptr;
                restartAtPen(strokePath);
                break;
            case OpKind::Line:
                // Has to come before `line` changes, since the gathered path belongs to the old
                // style.
                keepStroke();
                // Outside a fill nothing has to go underneath, so the strokes are painted right
                // away. Inside one they stay queued.
                if (!fill) paint();
                line = &_lines[static_cast<std::size_t>(op.style)];
                restartAtPen(strokePath);
                break;
            case OpKind::Move:
                px = sx = op.v[0], py = sy = op.v[1];
                fillPath.push_back(&op);
                strokePath.push_back(&op);
                break;
            case OpKind::LineTo:
            case OpKind::Cubic:
                px = op.kind == OpKind::LineTo ? op.v[0] : op.v[4];
                py = op.kind == OpKind::LineTo ? op.v[1] : op.v[5];
                fillPath.push_back(&op);
                strokePath.push_back(&op);
                break;
            case OpKind::Close:
                px = sx, py = sy;
                fillPath.push_back(&op);
                strokePath.push_back(&op);
                break;
        }
    }
    // Paints what is still pending, including a fill that was never ended.
    paint();
    // Cairo's save and restore do not cover the current path, so it is cleared separately and the
    // caller gets none of it.
    cairo_new_path(cr);
    cairo_restore(cr);
}

}  // namespace lobwick::platform
