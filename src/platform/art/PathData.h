#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/art/ArtNode.h"

// Path geometry for the art loader: SVG path data and basic shapes as absolute commands.
namespace lobwick::platform::pathdata {

// The largest magnitude of a number written in art, and of a coordinate or matrix entry worked out
// from such numbers: no art comes near either, and past them the renderer's conversions to int overflow.
constexpr double kMaxNumber = 1e6;
constexpr double kMaxExtent = 1e8;

// Whether every coordinate of the path is finite and within kMaxExtent.
bool withinExtent(const std::vector<PathCommand>& path);

// Parses SVG path data ("M 0 0 L 10 0 A 5 5 0 0 1 20 0 Z"). On a syntax error keeps the commands
// before it and returns a message; an empty result means success.
std::string parse(std::string_view d, std::vector<PathCommand>& out);

// Appends the cubics of an SVG elliptical arc from (x0, y0) to (x, y).
void appendArc(std::vector<PathCommand>& out, double x0, double y0, double rx, double ry,
               double xAxisRotation, bool largeArc, bool sweep, double x, double y);

void appendRect(std::vector<PathCommand>& out, double x, double y, double w, double h, double rx, double ry);
void appendEllipse(std::vector<PathCommand>& out, double cx, double cy, double rx, double ry);

struct Bounds {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool empty = true;
    double width() const { return empty ? 0 : maxX - minX; }
    double height() const { return empty ? 0 : maxY - minY; }
};

// Exact geometric bounds (curve extrema, not control points).
Bounds bounds(const std::vector<PathCommand>& path);

// Maps every point of the path through m.
void transform(std::vector<PathCommand>& path, const ArtMatrix& m);

}  // namespace lobwick::platform::pathdata
