/*
 * Produces and handles lists of absolute path commands, the form that drawing code replays.
 * parse() runs a Scanner over SVG path text, resolves relative and shorthand forms against the
 * current point and passes arcs to appendArc(), which turns them into cubics. parse() and the
 * append functions add to the caller's vector and keep what it already holds. bounds(),
 * withinExtent() and transform() then work on such a list, and no state is kept between calls.
 */
#include "platform/art/PathData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <numbers>

namespace lobwick::platform::pathdata {

namespace {

using Op = PathCommand::Op;

constexpr double kKappa = 0.5522847498307936;  // 4/3 (sqrt 2 - 1): quarter circle as a cubic

// Slots beyond the op's own coordinates stay 0, which lets withinExtent() test all six without
// looking at the op.
PathCommand cmd(Op op, double a = 0, double b = 0, double c = 0, double d = 0, double e = 0, double f = 0) {
    PathCommand pc;
    pc.op = op;
    pc.p[0] = a, pc.p[1] = b, pc.p[2] = c, pc.p[3] = d, pc.p[4] = e, pc.p[5] = f;
    return pc;
}

// A cursor over text that it doesn't own, so the text must outlive it. A successful number() or
// flag() also steps over the white space and at most one comma that follow.
class Scanner {
  public:
    explicit Scanner(std::string_view s) : _s(s) {}

    void skipSpace() {
        while (_i < _s.size() && std::isspace(static_cast<unsigned char>(_s[_i])))
            ++_i;
    }
    // Only one comma is taken: in "1,,2" the second is left standing, and the next number() fails
    // on it.
    void skipSeparator() {
        skipSpace();
        if (_i < _s.size() && _s[_i] == ',') {
            ++_i;
            skipSpace();
        }
    }
    bool atEnd() {
        skipSpace();
        return _i >= _s.size();
    }
    char peek() const { return _i < _s.size() ? _s[_i] : '\0'; }
    // Doesn't check for the end; parse() calls it only after atEnd() returned false.
    char take() { return _s[_i++]; }
    bool startsNumber() {
        skipSpace();
        char c = peek();
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
    }
    bool number(double& v) {
        skipSpace();
        const char* first = _s.data() + _i;
        const char* last = _s.data() + _s.size();
        // from_chars rejects a leading '+'.
        if (first < last && *first == '+') ++first;
        // Stops at the first character that can't continue the number, so "10-5" reads as 10 and
        // -5, and "1.5.5" as 1.5 and .5.
        auto [ptr, ec] = std::from_chars(first, last, v);
        // Written as a negated <= so that NaN, which from_chars accepts as text, is refused along
        // with values that are too large. The cursor hasn't moved past the number at this point.
        if (ec != std::errc() || !(std::abs(v) <= kMaxNumber)) return false;
        _i = static_cast<std::size_t>(ptr - _s.data());
        skipSeparator();
        return true;
    }
    // Arc flags may be written without separators ("a1 1 0 011 1").
    bool flag(bool& v) {
        skipSpace();
        char c = peek();
        // Looks at a single character: "011" gives the flags 0 and 1 and leaves the last 1 to be
        // read as the x coordinate.
        if (c != '0' && c != '1') return false;
        v = c == '1';
        ++_i;
        skipSeparator();
        return true;
    }
    std::size_t pos() const { return _i; }

  private:
    std::string_view _s;
    std::size_t _i = 0;
};

void extend(Bounds& b, double x, double y) {
    // The first point replaces the box instead of widening it, so the default corner values never
    // count as a point of the path.
    if (b.empty) {
        b = {x, y, x, y, false};
        return;
    }
    b.minX = std::min(b.minX, x), b.maxX = std::max(b.maxX, x);
    b.minY = std::min(b.minY, y), b.maxY = std::max(b.maxY, y);
}

// Roots in (0, 1) of the derivative of a one-dimensional cubic Bezier.
void cubicExtrema(double p0, double p1, double p2, double p3, double out[2], int& n) {
    // These are the coefficients of a t^2 + b t + c, the derivative divided by 3. For 0, 10, 10, 0
    // they are 0, -20 and 10, which gives t = 0.5, where the curve reaches 7.5.
    double a = -p0 + 3 * p1 - 3 * p2 + p3, b = 2 * (p0 - 2 * p1 + p2), c = p1 - p0;
    n = 0;
    auto keep = [&](double t) {
        // The ends are left out because bounds() adds end points itself. At most two roots are
        // kept, which is what `out` holds.
        if (t > 0 && t < 1) out[n++] = t;
    };
    // With no square term the derivative is a line, the usual case for a quad raised to a cubic;
    // dividing by 2a would blow up here. If b vanishes too, the curve has no single turning point.
    if (std::abs(a) < 1e-12) {
        if (std::abs(b) > 1e-12) keep(-c / b);
        return;
    }
    double disc = b * b - 4 * a * c;
    // No real root means that the coordinate runs one way from start to end.
    if (disc < 0) return;
    double sq = std::sqrt(disc);
    keep((-b + sq) / (2 * a));
    keep((-b - sq) / (2 * a));
}

double cubicAt(double p0, double p1, double p2, double p3, double t) {
    double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

}  // namespace

// Adds cubics from (x0, y0), which must be where the path already stands, to (x, y). The start
// itself is not added.
void appendArc(std::vector<PathCommand>& out, double x0, double y0, double rx, double ry,
               double xAxisRotation, bool largeArc, bool sweep, double x, double y) {
    // Endpoint to centre parameterisation (SVG implementation notes, F.6.5).
    if (x0 == x && y0 == y) return;
    rx = std::abs(rx), ry = std::abs(ry);
    if (rx == 0 || ry == 0) {
        out.push_back(cmd(Op::Line, x, y));
        return;
    }
    double phi = xAxisRotation * std::numbers::pi / 180.0, cs = std::cos(phi), sn = std::sin(phi);
    // Half the chord, turned into the ellipse's own axes, with the midpoint of the two ends as
    // origin.
    double dx = (x0 - x) / 2, dy = (y0 - y) / 2;
    double x1p = cs * dx + sn * dy, y1p = -sn * dx + cs * dy;
    double lambda = (x1p * x1p) / (rx * rx) + (y1p * y1p) / (ry * ry);
    // The radii are too small to reach both ends, so both grow by the same factor. Radii of 5 for
    // ends 20 apart give lambda = 100 / 25 = 4, a factor of 2 and radii of 10.
    if (lambda > 1) {
        double s = std::sqrt(lambda);
        rx *= s, ry *= s;
    }
    double num = rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p;
    double den = rx * rx * y1p * y1p + ry * ry * x1p * x1p;
    // After the radii have grown, num should be 0 but rounding can leave it just below, and its
    // square root would be NaN.
    double coef = den == 0 ? 0 : std::sqrt(std::max(0.0, num / den));
    // Two ellipses fit through both ends; the sign picks the centre that suits the two flags.
    if (largeArc == sweep) coef = -coef;
    double cxp = coef * rx * y1p / ry, cyp = -coef * ry * x1p / rx;
    double cx = cs * cxp - sn * cyp + (x0 + x) / 2, cy = sn * cxp + cs * cyp + (y0 + y) / 2;

    auto angle = [](double ux, double uy, double vx, double vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    double theta1 = angle(1, 0, (x1p - cxp) / rx, (y1p - cyp) / ry);
    double dtheta = angle((x1p - cxp) / rx, (y1p - cyp) / ry, (-x1p - cxp) / rx, (-y1p - cyp) / ry);
    // atan2 gives the short way round, between -pi and pi, and the sweep flag decides the
    // direction: with sweep set, -90 degrees becomes 270.
    if (!sweep && dtheta > 0) dtheta -= 2 * std::numbers::pi;
    if (sweep && dtheta < 0) dtheta += 2 * std::numbers::pi;

    // One cubic for each quarter turn or part of one: 180 degrees gives 2, 200 gives 3. The small
    // slack keeps rounding from splitting an exact quarter in two.
    int segments = std::max(1, static_cast<int>(std::ceil(std::abs(dtheta) / (std::numbers::pi / 2) - 1e-9)));
    double delta = dtheta / segments;
    // The length of the control handles relative to the derivative. For a quarter turn it is 4/3
    // tan(22.5 degrees), about 0.5523, the same value as kKappa.
    double k = 4.0 / 3.0 * std::tan(delta / 4);
    auto point = [&](double t, double& px, double& py) {
        double ex = rx * std::cos(t), ey = ry * std::sin(t);
        px = cs * ex - sn * ey + cx, py = sn * ex + cs * ey + cy;
    };
    auto deriv = [&](double t, double& px, double& py) {
        double ex = -rx * std::sin(t), ey = ry * std::cos(t);
        px = cs * ex - sn * ey, py = sn * ex + cs * ey;
    };
    double t = theta1;
    for (int i = 0; i < segments; ++i) {
        double t2 = t + delta, ax, ay, bx, by, d1x, d1y, d2x, d2y;
        point(t, ax, ay);
        point(t2, bx, by);
        deriv(t, d1x, d1y);
        deriv(t2, d2x, d2y);
        // parse() goes on from the exact end point, so a rounded one would leave a small gap
        // before the next command.
        if (i == segments - 1) bx = x, by = y;  // land exactly on the end point
        out.push_back(cmd(Op::Cubic, ax + k * d1x, ay + k * d1y, bx - k * d2x, by - k * d2y, bx, by));
        t = t2;
    }
}

// number() limits each value read, but relative steps add up, so a parsed path can still reach far
// out; this tests the result. The negated comparison makes NaN fail too.
bool withinExtent(const std::vector<PathCommand>& path) {
    for (const auto& c : path)
        for (double v : c.p)
            if (!(std::abs(v) <= kMaxExtent)) return false;
    return true;
}

// Returns an empty string on success, otherwise the first problem. Commands read before the
// problem stay in `out`.
std::string parse(std::string_view d, std::vector<PathCommand>& out) {
    Scanner sc(d);
    double cx = 0, cy = 0;    // current point
    double sx = 0, sy = 0;    // sub-path start
    double lcx = 0, lcy = 0;  // last control point, for S and T
    char last = 0;
    char op = 0;
    bool started = false;
    while (!sc.atEnd()) {
        if (std::isalpha(static_cast<unsigned char>(sc.peek()))) {
            op = sc.take();
            // strchr() also finds the terminating zero of its list, hence the extra test of op.
            if (!std::strchr("MmLlHhVvCcSsQqTtAaZz", op) || !op)
                return "unknown path command '" + std::string(1, op) + "'";
            if (!started && op != 'M' && op != 'm') return "path data must start with a move";
            started = true;
            if (op == 'Z' || op == 'z') {
                out.push_back(cmd(Op::Close));
                // Closing returns to the start of the sub-path, so a relative command after it is
                // measured from there.
                cx = sx, cy = sy;
                last = op;
                sc.skipSeparator();
                continue;
            }
        } else if (!op || op == 'Z' || op == 'z') {
            // Numbers without a letter repeat the last command, but a close takes none, so there
            // is nothing to repeat after it.
            return "number without a path command at offset " + std::to_string(sc.pos());
        }
        bool rel = std::islower(static_cast<unsigned char>(op));
        // Fixed before the numbers are read, so all points of one relative curve are measured from
        // its start and not from each other.
        double ox = rel ? cx : 0, oy = rel ? cy : 0;
        double v[7];
        auto nums = [&](int n) {
            for (int i = 0; i < n; ++i)
                if (!sc.number(v[i])) return false;
            return true;
        };
        auto bad = [&] { return "bad numbers for path command '" + std::string(1, op) + "'"; };
        char up = static_cast<char>(std::toupper(static_cast<unsigned char>(op)));
        switch (up) {
            case 'M':
                if (!nums(2)) return bad();
                // "m 1 2 3 4" moves to (1, 2), and the second pair then runs as 'l' and draws a
                // line to (4, 6).
                cx = ox + v[0], cy = oy + v[1];
                sx = cx, sy = cy;
                out.push_back(cmd(Op::Move, cx, cy));
                op = rel ? 'l' : 'L';  // further pairs are line-tos
                break;
            case 'L':
                if (!nums(2)) return bad();
                cx = ox + v[0], cy = oy + v[1];
                out.push_back(cmd(Op::Line, cx, cy));
                break;
            case 'H':
                if (!nums(1)) return bad();
                cx = ox + v[0];
                out.push_back(cmd(Op::Line, cx, cy));
                break;
            case 'V':
                if (!nums(1)) return bad();
                cy = oy + v[0];
                out.push_back(cmd(Op::Line, cx, cy));
                break;
            case 'C':
                if (!nums(6)) return bad();
                out.push_back(
                    cmd(Op::Cubic, ox + v[0], oy + v[1], ox + v[2], oy + v[3], ox + v[4], oy + v[5]));
                lcx = ox + v[2], lcy = oy + v[3];
                cx = ox + v[4], cy = oy + v[5];
                break;
            case 'S': {
                if (!nums(4)) return bad();
                // The control point is mirrored only right after another cubic; otherwise it is
                // the current point. With a last control of (8, 2) and a current point of (10, 5)
                // it becomes (12, 8).
                bool follows = last && std::strchr("CcSs", last);
                double c1x = follows ? 2 * cx - lcx : cx, c1y = follows ? 2 * cy - lcy : cy;
                out.push_back(cmd(Op::Cubic, c1x, c1y, ox + v[0], oy + v[1], ox + v[2], oy + v[3]));
                lcx = ox + v[0], lcy = oy + v[1];
                cx = ox + v[2], cy = oy + v[3];
                break;
            }
            case 'Q':
                if (!nums(4)) return bad();
                out.push_back(cmd(Op::Quad, ox + v[0], oy + v[1], ox + v[2], oy + v[3]));
                lcx = ox + v[0], lcy = oy + v[1];
                cx = ox + v[2], cy = oy + v[3];
                break;
            case 'T': {
                if (!nums(2)) return bad();
                bool follows = last && std::strchr("QqTt", last);
                double qx = follows ? 2 * cx - lcx : cx, qy = follows ? 2 * cy - lcy : cy;
                out.push_back(cmd(Op::Quad, qx, qy, ox + v[0], oy + v[1]));
                // The mirrored point is stored as the new control point, so a chain of T commands
                // keeps mirroring from one to the next.
                lcx = qx, lcy = qy;
                cx = ox + v[0], cy = oy + v[1];
                break;
            }
            case 'A': {
                bool large = false, sweep = false;
                // Read one by one, in text order, because the two flags stand between the numbers
                // and follow their own rule.
                if (!sc.number(v[0]) || !sc.number(v[1]) || !sc.number(v[2]) || !sc.flag(large) ||
                    !sc.flag(sweep) || !sc.number(v[3]) || !sc.number(v[4]))
                    return bad();
                double ex = ox + v[3], ey = oy + v[4];
                appendArc(out, cx, cy, v[0], v[1], v[2], large, sweep, ex, ey);
                cx = ex, cy = ey;
                break;
            }
            default:
                break;
        }
        // Set only after a command has run in full, so S and T see the one before them. After a
        // move, op has already become a line command.
        last = up == 'M' ? 'M' : op;
    }
    return {};
}

void appendRect(std::vector<PathCommand>& out, double x, double y, double w, double h, double rx, double ry) {
    if (w <= 0 || h <= 0) return;
    // A radius is held between 0 and half its side: 30 on a width of 20 becomes 10. If either
    // radius ends up 0, the corners are square.
    rx = std::min(std::max(rx, 0.0), w / 2), ry = std::min(std::max(ry, 0.0), h / 2);
    if (rx == 0 || ry == 0) {
        out.push_back(cmd(Op::Move, x, y));
        out.push_back(cmd(Op::Line, x + w, y));
        out.push_back(cmd(Op::Line, x + w, y + h));
        out.push_back(cmd(Op::Line, x, y + h));
        out.push_back(cmd(Op::Close));
        return;
    }
    // Here r and b are the right and bottom edges. A corner radius of 10 puts its control points
    // about 5.52 along from the ends of the curve.
    double kx = rx * kKappa, ky = ry * kKappa, r = x + w, b = y + h;
    // Starts just after the top left corner and goes along the top, right, bottom and left edges.
    // With a radius of half a side, the straight parts have no length.
    out.push_back(cmd(Op::Move, x + rx, y));
    out.push_back(cmd(Op::Line, r - rx, y));
    out.push_back(cmd(Op::Cubic, r - rx + kx, y, r, y + ry - ky, r, y + ry));
    out.push_back(cmd(Op::Line, r, b - ry));
    out.push_back(cmd(Op::Cubic, r, b - ry + ky, r - rx + kx, b, r - rx, b));
    out.push_back(cmd(Op::Line, x + rx, b));
    out.push_back(cmd(Op::Cubic, x + rx - kx, b, x, b - ry + ky, x, b - ry));
    out.push_back(cmd(Op::Line, x, y + ry));
    out.push_back(cmd(Op::Cubic, x, y + ry - ky, x + rx - kx, y, x + rx, y));
    out.push_back(cmd(Op::Close));
}

// Four quarter curves from the rightmost point by way of cy + ry, the last ending exactly on the
// start. A radius of 0 or less adds nothing.
void appendEllipse(std::vector<PathCommand>& out, double cx, double cy, double rx, double ry) {
    if (rx <= 0 || ry <= 0) return;
    double kx = rx * kKappa, ky = ry * kKappa;
    out.push_back(cmd(Op::Move, cx + rx, cy));
    out.push_back(cmd(Op::Cubic, cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry));
    out.push_back(cmd(Op::Cubic, cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy));
    out.push_back(cmd(Op::Cubic, cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry));
    out.push_back(cmd(Op::Cubic, cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy));
    out.push_back(cmd(Op::Close));
}

// Measures the curves themselves, not their control points and not any stroke width: a cubic whose
// y values are 0, 10, 10, 0 reaches 7.5. An empty path comes back with `empty` still set.
Bounds bounds(const std::vector<PathCommand>& path) {
    Bounds b;
    double cx = 0, cy = 0;
    for (const auto& c : path) {
        switch (c.op) {
            case Op::Move:
            case Op::Line:
                extend(b, c.p[0], c.p[1]);
                cx = c.p[0], cy = c.p[1];
                break;
            case Op::Quad: {
                // Elevate to a cubic so one extrema routine serves both.
                double c1x = cx + 2.0 / 3 * (c.p[0] - cx), c1y = cy + 2.0 / 3 * (c.p[1] - cy);
                double c2x = c.p[2] + 2.0 / 3 * (c.p[0] - c.p[2]), c2y = c.p[3] + 2.0 / 3 * (c.p[1] - c.p[3]);
                double ts[2];
                int n;
                // x and y turn at different t, so each is solved on its own. Both coordinates are
                // added each time, which can't make the box too large as the point lies on the
                // curve.
                cubicExtrema(cx, c1x, c2x, c.p[2], ts, n);
                for (int i = 0; i < n; ++i)
                    extend(b, cubicAt(cx, c1x, c2x, c.p[2], ts[i]), cubicAt(cy, c1y, c2y, c.p[3], ts[i]));
                cubicExtrema(cy, c1y, c2y, c.p[3], ts, n);
                for (int i = 0; i < n; ++i)
                    extend(b, cubicAt(cx, c1x, c2x, c.p[2], ts[i]), cubicAt(cy, c1y, c2y, c.p[3], ts[i]));
                extend(b, c.p[2], c.p[3]);
                cx = c.p[2], cy = c.p[3];
                break;
            }
            case Op::Cubic: {
                double ts[2];
                int n;
                cubicExtrema(cx, c.p[0], c.p[2], c.p[4], ts, n);
                for (int i = 0; i < n; ++i)
                    extend(b, cubicAt(cx, c.p[0], c.p[2], c.p[4], ts[i]),
                           cubicAt(cy, c.p[1], c.p[3], c.p[5], ts[i]));
                cubicExtrema(cy, c.p[1], c.p[3], c.p[5], ts, n);
                for (int i = 0; i < n; ++i)
                    extend(b, cubicAt(cx, c.p[0], c.p[2], c.p[4], ts[i]),
                           cubicAt(cy, c.p[1], c.p[3], c.p[5], ts[i]));
                extend(b, c.p[4], c.p[5]);
                cx = c.p[4], cy = c.p[5];
                break;
            }
            case Op::Close:
                break;
        }
    }
    return b;
}

// Mapping the control points is enough, since an affine map of a Bezier curve is the curve of its
// mapped points.
void transform(std::vector<PathCommand>& path, const ArtMatrix& m) {
    if (m.isIdentity()) return;
    for (auto& c : path) {
        // Counts the points that the op really uses. Mapping the unused slots as well would write
        // the translation into them, and withinExtent() reads all six.
        int n = c.op == Op::Cubic ? 3 : c.op == Op::Quad ? 2 : c.op == Op::Close ? 0 : 1;
        for (int i = 0; i < n; ++i) {
            // Both old values are read first, because the new y depends on the old x.
            double x = c.p[2 * i], y = c.p[2 * i + 1];
            c.p[2 * i] = m.mapX(x, y), c.p[2 * i + 1] = m.mapY(x, y);
        }
    }
}

}  // namespace lobwick::platform::pathdata
