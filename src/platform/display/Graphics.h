#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <cairo.h>

#include "platform/display/Matrix.h"
#include "platform/display/Quality.h"
#include "platform/math/Rectangle.h"

namespace lobwick::platform {

enum class GradientType { Linear, Radial };
enum class SpreadMethod { Pad, Reflect, Repeat };
enum class CapsStyle { None, Round, Square };
enum class JointStyle { Miter, Round, Bevel };
enum class FillRule { NonZero, EvenOdd };

struct GradientStop {
    double offset;        // 0..1
    std::uint32_t color;  // 0xRRGGBB
    double alpha = 1;
};

// A gradient in its own space, placed into the shape by `matrix`. Linear: from (x1, y1) to (x2, y2).
// Radial: centre (cx, cy), radius r, focal point (fx, fy).
struct Gradient {
    GradientType type = GradientType::Linear;
    std::vector<GradientStop> stops;
    double x1 = 0, y1 = 0, x2 = 1, y2 = 0;
    double cx = 0, cy = 0, r = 1, fx = 0, fy = 0;
    Matrix matrix;
    SpreadMethod spread = SpreadMethod::Pad;

    static Gradient linear(double x1, double y1, double x2, double y2, std::vector<GradientStop> stops,
                           SpreadMethod spread = SpreadMethod::Pad, const Matrix& m = {});
    static Gradient radial(double cx, double cy, double r, double fx, double fy,
                           std::vector<GradientStop> stops, SpreadMethod spread = SpreadMethod::Pad,
                           const Matrix& m = {});
    // The gradient-box convention: colours along a 1638.4-unit span centred on the origin (ratios
    // 0..255), placed by `box`; the focal ratio (-1..1) moves a radial focus along its x axis.
    static Gradient fromRatios(GradientType type, const std::vector<std::uint32_t>& colors,
                               const std::vector<double>& alphas, const std::vector<double>& ratios,
                               const Matrix& box, SpreadMethod spread = SpreadMethod::Pad,
                               double focalPointRatio = 0);
};

// A recorded vector drawing, replayed on Cairo when the object is drawn into a picture or rasterised
// for the stage. Fills are painted under the strokes drawn while they were open; open subpaths are
// closed for filling. Drawing starts at the pen position (0, 0).
class Graphics {
  public:
    void beginFill(std::uint32_t color, double alpha = 1, FillRule rule = FillRule::NonZero);
    void beginGradientFill(const Gradient& gradient, FillRule rule = FillRule::NonZero);
    // A width of 0 or less draws no stroke.
    void lineStyle(double width, std::uint32_t color = 0, double alpha = 1, CapsStyle caps = CapsStyle::Round,
                   JointStyle joints = JointStyle::Round, double miterLimit = 3);
    // Strokes with a gradient from now on (call after lineStyle, which sets the width and shape).
    void lineGradientStyle(const Gradient& gradient);
    void noLine() { lineStyle(0); }

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double x, double y);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    // Elliptical arc from the pen to (x, y) with the endpoint parameters of SVG path data.
    void arcTo(double rx, double ry, double xAxisRotationDegrees, bool largeArc, bool sweep, double x,
               double y);
    void closePath();

    void drawRect(double x, double y, double width, double height);
    void drawRoundRect(double x, double y, double width, double height, double rx, double ry = -1);
    void drawCircle(double cx, double cy, double radius);
    // By centre and radii.
    void drawEllipse(double cx, double cy, double rx, double ry);

    void endFill();
    void clear();

    bool empty() const { return _ops.empty(); }
    // Bounds of everything drawn, strokes widened by half their width.
    Rectangle bounds() const;
    // Changes on every edit: caches of the rasterised drawing compare it.
    std::uint64_t version() const { return _version; }

    // Replays onto `cr` in its current user space.
    void render(cairo_t* cr, Quality quality) const;

  private:
    struct FillStyle {
        enum Kind { None, Solid, Gradient } kind = None;
        std::uint32_t color = 0;
        double alpha = 1;
        // Shared, and only when there is one: a style is kept per shape, and most are solid.
        std::shared_ptr<const platform::Gradient> gradient;
        FillRule rule = FillRule::NonZero;
    };
    struct LineStyle {
        double width = 0;
        std::uint32_t color = 0;
        double alpha = 1;
        CapsStyle caps = CapsStyle::Round;
        JointStyle joints = JointStyle::Round;
        double miterLimit = 3;
        bool hasGradient = false;
        std::shared_ptr<const platform::Gradient> gradient;
    };
    enum class OpKind { Fill, Line, EndFill, Move, LineTo, Cubic, Close };
    struct Op {
        OpKind kind;
        double v[6];
        int style;  // index into _fills or _lines
    };

    void push(OpKind k, std::initializer_list<double> v, int style = -1);
    void ensureStarted();

    std::vector<Op> _ops;
    std::vector<FillStyle> _fills;
    std::vector<LineStyle> _lines;
    double _penX = 0, _penY = 0;
    double _startX = 0, _startY = 0;
    bool _hasSubpath = false;
    std::uint64_t _version = 0;
    mutable std::uint64_t _boundsVersion = ~0ull;
    mutable Rectangle _bounds;
};

}  // namespace lobwick::platform
