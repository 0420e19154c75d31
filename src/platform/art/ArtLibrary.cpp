#include "platform/art/ArtLibrary.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "platform/art/ArtNode.h"
#include "platform/art/SvgParser.h"
#include "platform/core/Log.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/files/Gzip.h"
#include "platform/files/Paths.h"

namespace lobwick::platform {

namespace {

constexpr std::string_view kLog = "art";
constexpr std::uint32_t kMagenta = 0xFF00FF;
// The largest art file, once inflated, that is read at all.
constexpr std::size_t kMaxArtBytes = std::size_t{64} << 20;

// The transparent comparator lets parsed() look up by string_view; a key string is made only when
// a class is added. There is no lock, so whatever reaches this map belongs on the main thread.
std::map<std::string, std::shared_ptr<const ArtNode>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<const ArtNode>, std::less<>> c;
    return c;
}

// Class names become file names: letters, digits and underscores only.
bool validClassName(std::string_view n) {
    // The name is pasted into a path, so an empty one would look for "assets/art/.svg"; dots and
    // slashes fail the test below.
    if (n.empty() || n.size() > 128) return false;
    for (char c : n)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

// Reads and logs in one go for parsed(), which calls it once per class, so the parse errors of a
// class are not repeated at each create().
std::shared_ptr<const ArtNode> load(std::string_view className) {
    ArtLibrary::Loaded loaded = ArtLibrary::read(className);
    ArtLibrary::report(loaded);
    return std::move(loaded.node);
}

Matrix toMatrix(const ArtMatrix& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

// The paint's opacity is folded into the stops, as the Gradient is given none of its own: a stop
// of 0.5 under a paint of 0.5 ends up at 0.25.
Gradient toGradient(const ArtGradient& g, double opacity) {
    std::vector<GradientStop> stops;
    stops.reserve(g.stops.size());
    for (const auto& s : g.stops)
        stops.push_back({s.offset, s.color, s.opacity * opacity});
    if (g.radial)
        return Gradient::radial(g.x1, g.y1, g.r, g.fx, g.fy, std::move(stops), SpreadMethod::Pad,
                                toMatrix(g.matrix));
    return Gradient::linear(g.x1, g.y1, g.x2, g.y2, std::move(stops), SpreadMethod::Pad, toMatrix(g.matrix));
}

// Sets line and fill first, then replays the path, then ends the fill. Coordinates pass through
// unchanged, since the path is already absolute.
void draw(Graphics& gfx, const ArtDrawing& d) {
    using Op = PathCommand::Op;
    const CapsStyle caps = d.cap == ArtLineCap::Butt    ? CapsStyle::None
                           : d.cap == ArtLineCap::Round ? CapsStyle::Round
                                                        : CapsStyle::Square;
    const JointStyle joints = d.join == ArtLineJoin::Miter   ? JointStyle::Miter
                              : d.join == ArtLineJoin::Round ? JointStyle::Round
                                                             : JointStyle::Bevel;
    // The drawings of one shape share this Graphics, so the line style is set even without a
    // stroke; otherwise the line of the drawing before could carry over.
    if (d.stroke.kind == ArtPaint::Kind::None) {
        gfx.lineStyle(0);
    } else {
        // Width, caps, joints and miter limit come from here for a gradient stroke too; the call
        // below brings only the gradient.
        gfx.lineStyle(d.strokeWidth, d.stroke.color, d.stroke.opacity, caps, joints, d.miterLimit);
        if (d.stroke.kind == ArtPaint::Kind::Gradient)
            gfx.lineGradientStyle(toGradient(d.stroke.gradient, d.stroke.opacity));
    }
    if (d.fill.kind == ArtPaint::Kind::Solid)
        gfx.beginFill(d.fill.color, d.fill.opacity);
    else if (d.fill.kind == ArtPaint::Kind::Gradient)
        gfx.beginGradientFill(toGradient(d.fill.gradient, d.fill.opacity));
    for (const auto& c : d.path) {
        switch (c.op) {
            case Op::Move:
                gfx.moveTo(c.p[0], c.p[1]);
                break;
            case Op::Line:
                gfx.lineTo(c.p[0], c.p[1]);
                break;
            case Op::Quad:
                gfx.curveTo(c.p[0], c.p[1], c.p[2], c.p[3]);
                break;
            case Op::Cubic:
                gfx.cubicCurveTo(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5]);
                break;
            case Op::Close:
                gfx.closePath();
                break;
        }
    }
    gfx.endFill();
}

// Name, matrix and alpha are left to build(), which sets them alike for each kind of node. ArtText
// has one flag for several lines, and it drives both multiline and word wrap.
std::shared_ptr<TextField> buildText(const ArtText& t) {
    auto f = std::make_shared<TextField>();
    f->setBoxWidth(t.width);
    f->setBoxHeight(t.height);
    f->setFontFamily(t.fontFamily);
    f->setFontSize(t.fontSize);
    f->setBold(t.bold);
    f->setTextColor(t.color);
    f->setAlign(t.align);
    f->setMultiline(t.multiline);
    f->setWordWrap(t.multiline);
    f->setText(t.text);
    return f;
}

DisplayObjectPtr missingChild(DisplayObjectContainer& parent, std::string_view name, DisplayObjectPtr stand) {
    log::error(kLog, "art has no child '" + std::string(name) + "' under '" + parent.name() + "'");
    // "panel/title" is named "title". Without a slash rfind() gives npos, and npos + 1 wraps to 0,
    // which keeps the whole name.
    stand->setName(std::string(name.substr(name.rfind('/') + 1)));
    parent.addChild(stand);
    return stand;
}

}  // namespace

DisplayObjectPtr ArtLibrary::placeholder() {
    // A 40 x 40 checker centred on the registration point: impossible to mistake for finished art.
    auto s = std::make_shared<Shape>();
    Graphics& g = s->graphics();
    constexpr int cells = 4;
    constexpr double size = 10;
    for (int row = 0; row < cells; ++row)
        for (int col = 0; col < cells; ++col) {
            // An even sum is magenta: row 0, column 0 covers -20 to -10 both ways. Row 3, column 2
            // has the odd sum 5 and is black, at x 0 and y 10.
            g.beginFill((row + col) % 2 ? 0x000000 : kMagenta);
            g.drawRect(-20 + col * size, -20 + row * size, size, size);
            g.endFill();
        }
    return s;
}

std::shared_ptr<const ArtNode> ArtLibrary::parsed(std::string_view className) {
    auto& c = cache();
    auto it = c.find(className);
    // A null result is stored as well, so a missing class is searched for on disk once and then
    // stays missing until clearCache().
    if (it == c.end()) it = c.emplace(std::string(className), load(className)).first;
    return it->second;
}

// A node and errors can come back together: a file the parser calls readable gives a tree as well
// as complaints about parts of it. Test `node`, not `errors`, to learn whether there is art.
ArtLibrary::Loaded ArtLibrary::read(std::string_view className) {
    Loaded out;
    out.className = std::string(className);
    if (!validClassName(className)) {
        out.errors.push_back("invalid art class name '" + out.className + "'");
        return out;
    }
    // Plain, or gzipped (the generated art ships as .svgz).
    auto file = paths::findPackageFile("assets/art/" + out.className + ".svg");
    // The plain file wins when both exist. The flag is also set when neither does, but that case
    // returns just below.
    const bool zipped = file.empty();
    if (zipped) file = paths::findPackageFile("assets/art/" + out.className + ".svgz");
    if (file.empty()) {
        out.errors.push_back("no art class '" + out.className + "'");
        return out;
    }
    std::string text;
    {
        // Opening at the end makes tellg() the file's length. A failed open counts as length 0,
        // and a tellg() of -1 is raised to 0 so that it can't become a huge unsigned size.
        std::ifstream in(file, std::ios::binary | std::ios::ate);
        text.resize(in ? static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)) : 0);
        in.seekg(0);
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        // Cuts the buffer to the bytes that really arrived, so a short read doesn't hand trailing
        // zero bytes to the parser.
        text.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    }
    if (zipped) {
        auto inflated = gunzip(text, kMaxArtBytes);
        if (!inflated) {
            out.errors.push_back(file.string() + ": not a whole gzip file of at most " +
                                 std::to_string(kMaxArtBytes >> 20) + " MB of SVG");
            return out;
        }
        text = std::move(*inflated);
    }
    SvgParser::Result r = SvgParser::parse(text);
    text = {};
    for (const auto& e : r.errors)
        out.errors.push_back(file.string() + ": " + e);
    if (r.readable) out.node = std::make_shared<ArtNode>(std::move(r.root));
    return out;
}

// Looks for the files in the same order as read(), so the size belongs to the file that read()
// would parse.
std::uint64_t ArtLibrary::textSize(std::string_view className) {
    if (!validClassName(className)) return 0;
    const std::string name(className);
    std::error_code ec;
    if (auto file = paths::findPackageFile("assets/art/" + name + ".svg"); !file.empty()) {
        const auto size = std::filesystem::file_size(file, ec);
        return ec ? 0 : size;
    }
    auto file = paths::findPackageFile("assets/art/" + name + ".svgz");
    if (file.empty()) return 0;
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    // A file under four bytes has no length trailer; a failed tellg() gives -1 and leaves here
    // too.
    if (!in || in.tellg() < 4) return 0;
    in.seekg(-4, std::ios::end);
    // Unsigned bytes, each widened to 64 bits before its shift, keep a high top byte from turning
    // negative. The bytes 0x10 0x27 0 0 give 0x2710, which is 10000.
    unsigned char trailer[4] = {};
    if (!in.read(reinterpret_cast<char*>(trailer), 4)) return 0;
    // ISIZE, little-endian.
    return std::uint64_t{trailer[0]} | std::uint64_t{trailer[1]} << 8 | std::uint64_t{trailer[2]} << 16 |
           std::uint64_t{trailer[3]} << 24;
}

// An empty file gives an empty string, which is different from nothing.
std::optional<std::string> ArtLibrary::storedBytes(std::string_view className) {
    if (!validClassName(className)) return std::nullopt;
    const std::string name(className);
    auto file = paths::findPackageFile("assets/art/" + name + ".svg");
    if (file.empty()) file = paths::findPackageFile("assets/art/" + name + ".svgz");
    if (file.empty()) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

void ArtLibrary::report(const Loaded& loaded) {
    for (const auto& e : loaded.errors)
        log::error(kLog, e);
}

// Logs only that a placeholder is drawn; the reasons stay in loaded.errors until the caller passes
// it to report().
DisplayObjectPtr ArtLibrary::build(const Loaded& loaded) {
    if (!loaded.node) {
        log::error(kLog, "drawing a placeholder for art class '" + loaded.className + "'");
        return placeholder();
    }
    return build(*loaded.node);
}

// Searches the used group, the children and the children of every clip frame, not just the frame
// shown first, and stops at the first text found.
bool ArtLibrary::hasText(const ArtNode& n) {
    if (n.kind == ArtNode::Kind::Text) return true;
    if (n.use && hasText(*n.use)) return true;
    for (const auto& c : n.children)
        if (hasText(c)) return true;
    for (const auto& f : n.frames)
        for (const auto& c : f.children)
            if (hasText(c)) return true;
    return false;
}

std::optional<ArtNode> ArtLibrary::firstShapeAlone(const ArtNode& root) {
    // Copies a node's kind, name, place and alpha but none of its contents, so the later siblings
    // of the chosen branch drop out.
    const auto trunk = [](const ArtNode& n) {
        ArtNode copy;
        copy.kind = n.kind;
        copy.name = n.name;
        copy.matrix = n.matrix;
        copy.alpha = n.alpha;
        return copy;
    };
    ArtNode alone = trunk(root);
    // Points at the deepest node of the copy, where the next one is hung. It stays valid because
    // each node on the way gets exactly one child, so no vector grows after a pointer into it was
    // taken.
    ArtNode* into = &alone;
    for (const ArtNode* group = &root;;) {
        if (group->kind != ArtNode::Kind::Sprite || group->use || group->children.empty())
            return std::nullopt;
        const ArtNode& next = group->children.front();
        // The shape is copied whole, with its own matrix, alpha and drawings. Root, group, shape
        // thus gives a chain of three nodes.
        if (next.kind == ArtNode::Kind::Shape && !next.use) {
            into->children.push_back(next);
            return alone;
        }
        // The alpha test covers the groups below the root; the root's own alpha is copied and not
        // tested.
        if (next.kind != ArtNode::Kind::Sprite || next.use || next.alpha < 1) return std::nullopt;
        into->children.push_back(trunk(next));
        into = &into->children.back();
        group = &next;
    }
}

// Parses and caches the class, so a create() that follows doesn't read the file again.
bool ArtLibrary::has(std::string_view className) {
    return parsed(className) != nullptr;
}

DisplayObjectPtr ArtLibrary::create(std::string_view className) {
    auto node = parsed(className);
    if (!node) {
        log::error(kLog, "drawing a placeholder for art class '" + std::string(className) + "'");
        return placeholder();
    }
    return build(*node);
}

std::shared_ptr<DisplayObjectContainer> ArtLibrary::createContainer(std::string_view className) {
    DisplayObjectPtr art = create(className);
    // Art that is no container keeps its own name, matrix and alpha inside the new sprite, which
    // has none of them set.
    if (auto c = std::dynamic_pointer_cast<DisplayObjectContainer>(art)) return c;
    auto wrap = std::make_shared<Sprite>();
    wrap->addChild(art);
    return wrap;
}

DisplayObjectPtr ArtLibrary::build(const ArtNode& n) {
    if (n.use) {
        // A used group: its own tree, placed by the use on top of its own place.
        DisplayObjectPtr obj = build(*n.use);
        // The group's own matrix is applied first, then the use's: with a group scaled by 2 and a
        // use moved by 100, x = 5 becomes 10 and then 110.
        const ArtMatrix m = n.matrix * n.use->matrix;
        if (!m.isIdentity()) obj->setMatrix(toMatrix(m));
        // Replaces the alpha that the inner build() set, so the group's own has to be in the
        // product.
        obj->setAlpha(n.alpha * n.use->alpha);
        return obj;
    }
    DisplayObjectPtr obj;
    switch (n.kind) {
        case ArtNode::Kind::Sprite: {
            auto s = std::make_shared<Sprite>();
            for (const auto& c : n.children)
                s->addChild(build(c));
            obj = s;
            break;
        }
        case ArtNode::Kind::Shape: {
            auto s = std::make_shared<Shape>();
            for (const auto& d : n.drawings)
                draw(s->graphics(), d);
            obj = s;
            break;
        }
        case ArtNode::Kind::Text:
            obj = buildText(n.text);
            break;
        case ArtNode::Kind::Clip: {
            auto clip = std::make_shared<MovieClip>();
            clip->setFrameRate(n.fps);
            // Each ArtFrame builds its own objects, so no object is shared between two entries; an
            // entry with hold 3 fills three timeline frames.
            for (const auto& f : n.frames) {
                std::vector<DisplayObjectPtr> children;
                children.reserve(f.children.size());
                for (const auto& c : f.children)
                    children.push_back(build(c));
                // A held frame is one entry showing the same objects, which keep their state.
                clip->addFrame(std::move(children), f.label, f.hold);
            }
            obj = clip;
            break;
        }
    }
    // Common to all four kinds. Used groups returned earlier and keep the name of the group, not
    // of the node that uses it.
    obj->setName(n.name);
    if (!n.matrix.isIdentity()) obj->setMatrix(toMatrix(n.matrix));
    obj->setAlpha(n.alpha);
    return obj;
}

DisplayObjectPtr ArtLibrary::child(DisplayObjectContainer& parent, std::string_view name) {
    if (auto c = parent.getChildByPath(name)) return c;
    return missingChild(parent, name, placeholder());
}

std::shared_ptr<TextField> ArtLibrary::textField(DisplayObjectContainer& parent, std::string_view name) {
    if (auto f = std::dynamic_pointer_cast<TextField>(parent.getChildByPath(name))) return f;
    auto stand = std::make_shared<TextField>();
    stand->setTextColor(kMagenta);
    // Shows the full path asked for, while the object's name is only its last part.
    stand->setText(std::string(name));
    missingChild(parent, name, stand);
    return stand;
}

// Trees that callers still hold live on through their shared_ptr. The next lookup reads the file
// again and logs its errors again.
void ArtLibrary::clearCache() {
    cache().clear();
}

}  // namespace lobwick::platform
