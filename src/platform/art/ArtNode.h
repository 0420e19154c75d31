#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/text/TextLayout.h"

// The parsed form of one art class: plain data, independent of the display tree, built once per class.

namespace lobwick::platform {

// 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct ArtMatrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static ArtMatrix translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static ArtMatrix scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static ArtMatrix rotate(double degrees) {
        double r = degrees * std::numbers::pi / 180.0, cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }

    // (A * B)(p) = A(B(p)): B is applied first.
    ArtMatrix operator*(const ArtMatrix& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    double mapX(double x, double y) const { return a * x + c * y + tx; }
    double mapY(double x, double y) const { return b * x + d * y + ty; }
    double determinant() const { return a * d - b * c; }
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    bool operator==(const ArtMatrix&) const = default;
};

// Absolute path commands; arcs and shorthand forms are already turned into these.
struct PathCommand {
    enum class Op { Move, Line, Quad, Cubic, Close };
    Op op = Op::Move;
    double p[6] = {0, 0, 0, 0, 0, 0};  // Move/Line: x y; Quad: cx cy x y; Cubic: c1x c1y c2x c2y x y
};

struct ArtGradientStop {
    double offset = 0;        // 0..1
    std::uint32_t color = 0;  // 0xRRGGBB
    double opacity = 1;
};

struct ArtGradient {
    bool radial = false;
    // Linear: (x1, y1) -> (x2, y2). Radial: centre (x1, y1), radius r, focus (fx, fy).
    double x1 = 0, y1 = 0, x2 = 1, y2 = 0;
    double r = 0.5, fx = 0.5, fy = 0.5;
    ArtMatrix matrix;  // gradient space -> the drawing's space
    std::vector<ArtGradientStop> stops;
};

struct ArtPaint {
    enum class Kind { None, Solid, Gradient };
    Kind kind = Kind::None;
    std::uint32_t color = 0;
    double opacity = 1;  // multiplies the colour's or every stop's opacity
    ArtGradient gradient;
};

enum class ArtLineCap { Butt, Round, Square };
enum class ArtLineJoin { Miter, Round, Bevel };

// One filled and/or stroked path, in the coordinates of the object that draws it.
struct ArtDrawing {
    std::vector<PathCommand> path;
    ArtPaint fill;
    ArtPaint stroke;
    double strokeWidth = 1;
    ArtLineCap cap = ArtLineCap::Butt;
    ArtLineJoin join = ArtLineJoin::Miter;
    double miterLimit = 4;
};

struct ArtText {
    std::string text;
    double width = 100, height = 20;
    std::string fontFamily = "Lato";
    double fontSize = 16;
    bool bold = false;
    std::uint32_t color = 0;
    TextAlign align = TextAlign::Left;
    bool multiline = false;
};

struct ArtNode;

struct ArtFrame {
    std::string label;
    int hold = 1;  // how many timeline frames this one fills
    std::vector<ArtNode> children;
};

struct ArtNode {
    enum class Kind { Sprite, Shape, Text, Clip };
    Kind kind = Kind::Sprite;
    std::string name;  // empty for plain drawing
    ArtMatrix matrix;  // place in the parent
    double alpha = 1;
    std::vector<ArtNode> children;     // Sprite
    std::vector<ArtDrawing> drawings;  // Shape
    ArtText text;                      // Text
    std::vector<ArtFrame> frames;      // Clip
    double fps = 30;                   // Clip
    // A <use> of a group defined once: that group, shared by every use, stands here, placed by this
    // node's matrix and alpha on top of its own.
    std::shared_ptr<const ArtNode> use;
};

}  // namespace lobwick::platform
