/*
 * Turns SVG text into a tree of ArtNodes and a list of error messages with line numbers. pugixml
 * builds the document, gradients and groups from the defs are gathered first, and then the tree is
 * walked with the inherited style, matrix and opacity passed down as arguments. Plain shapes are
 * baked into their parent's coordinates, while named elements, timelines, text fields and uses
 * become nodes with a matrix and alpha of their own. Most errors replace or leave out the bad
 * piece and let reading go on. The depth, frame, part and error counts belong to one Parser and
 * cover its whole input.
 */
#include "platform/art/SvgParser.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "platform/art/PathData.h"

namespace lobwick::platform {

namespace {

using Op = PathCommand::Op;
using pathdata::kMaxExtent;
using pathdata::kMaxNumber;

// Limits on what a file may ask of the loader; past them it would overflow the stack, count past an
// int, hold gigabytes of frames or spend minutes reporting.
constexpr int kMaxDepth = 100;                 // nested elements
// Compared with _frames in parseTimeline before a frame is taken, so the running total cannot pass
// it.
constexpr int kMaxFrames = 10000;              // the frames of all the file's timelines, holds included
// Also sets the ceiling in weight(), which stops one above it, so that a capped weight still
// compares as too big.
constexpr std::size_t kMaxUsedParts = 200000;  // the parts every <use> of the file stands for
constexpr std::size_t kMaxErrors = 100;

// Thrown by the error that passes kMaxErrors: the rest of the file is not read.
struct TooManyErrors {};

// A paint as written on an element, not yet tied to a shape. For Url, url holds the bare gradient
// id without "#"; resolve() turns the spec into an ArtPaint once the path is known, since a
// gradient may depend on the path's bounds.
struct PaintSpec {
    enum class Kind { None, Color, Url } kind = Kind::None;
    std::uint32_t color = 0;
    std::string url;
};

// Inherited presentation properties.
struct Style {
    // A shape with no paint attributes is filled black and has no stroke, as SVG prescribes.
    // Element opacity is absent from this struct on purpose of meaning: it multiplies down the
    // tree as the alpha argument, whereas these values are replaced by a child that sets them.
    PaintSpec fill{PaintSpec::Kind::Color, 0, {}};
    PaintSpec stroke;
    double fillOpacity = 1, strokeOpacity = 1, strokeWidth = 1, miterLimit = 4;
    ArtLineCap cap = ArtLineCap::Butt;
    ArtLineJoin join = ArtLineJoin::Miter;
    std::string fontFamily = "Lato";
    double fontSize = 16;
    bool bold = false;
};

// A gradient as read from the defs, shared by the shapes that name it. The coordinates are
// fractions of a shape's bounding box unless userSpace is set, so the same record gives a
// different matrix for each shape in resolve().
struct RawGradient {
    bool radial = false;
    bool userSpace = false;
    ArtMatrix transform;
    double x1 = 0, y1 = 0, x2 = 1, y2 = 0;
    double cx = 0.5, cy = 0.5, r = 0.5;
    // Left empty when not written, so that resolve() can put the focus at the centre; a default
    // number could not be told from a written one.
    std::optional<double> fx, fy;
    std::vector<ArtGradientStop> stops;
};

// Returns a view into the caller's characters, so the result lives no longer than they do. The
// casts to unsigned char are needed because std::isspace is undefined for negative values, which
// bytes of UTF-8 text can be where char is signed.
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// A whole attribute value as one number; a trailing '%' is allowed only where percent is true.
std::optional<double> toNumber(std::string_view s, bool percent = false) {
    s = trim(s);
    double scale = 1;
    // The sign is cut off before parsing and the value scaled, so "50%" gives 0.5. Where percent
    // is false the '%' stays in the text and fails the whole-string check below.
    if (percent && !s.empty() && s.back() == '%') {
        s.remove_suffix(1);
        scale = 0.01;
    }
    // std::from_chars does not accept a leading plus, which SVG numbers may have.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The ptr test rejects trailing text such as the "px" of "10px". The range test is written as
    // a negated <= because from_chars also reads "nan", for which any comparison is false; v >
    // kMaxNumber would let it through.
    if (s.empty() || ec != std::errc() || ptr != s.data() + s.size() || !(std::abs(v) <= kMaxNumber))
        return std::nullopt;
    return v * scale;
}

// Reads numbers split by spaces or commas, or by nothing where a sign starts the next one: "1-2"
// gives 1 and -2. On a bad number ok becomes false and the numbers before it are returned, which
// the points of a polyline make use of. Empty input is a success with no numbers, so callers check
// the count themselves.
std::vector<double> numberList(std::string_view s, bool& ok) {
    std::vector<double> out;
    ok = true;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (std::isspace(static_cast<unsigned char>(s[i])) || s[i] == ','))
            ++i;
        if (i >= s.size()) break;
        std::size_t j = i;
        if (s[j] == '+') ++j;
        double v;
        auto [ptr, ec] = std::from_chars(s.data() + j, s.data() + s.size(), v);
        if (ec != std::errc() || !(std::abs(v) <= kMaxNumber)) {
            ok = false;
            return out;
        }
        out.push_back(v);
        // A successful from_chars consumes at least one character, so i moves forward on each
        // round and the loop ends.
        i = static_cast<std::size_t>(ptr - s.data());
    }
    return out;
}

// The keys must be lower case, because toColor() lowers its input before looking it up. The table
// is built at the first call and kept.
const std::map<std::string, std::uint32_t, std::less<>>& namedColors() {
    static const std::map<std::string, std::uint32_t, std::less<>> names = {
        {"black", 0x000000}, {"white", 0xFFFFFF},   {"red", 0xFF0000},     {"lime", 0x00FF00},
        {"green", 0x008000}, {"blue", 0x0000FF},    {"yellow", 0xFFFF00},  {"cyan", 0x00FFFF},
        {"aqua", 0x00FFFF},  {"magenta", 0xFF00FF}, {"fuchsia", 0xFF00FF}, {"gray", 0x808080},
        {"grey", 0x808080},  {"silver", 0xC0C0C0},  {"maroon", 0x800000},  {"olive", 0x808000},
        {"navy", 0x000080},  {"purple", 0x800080},  {"teal", 0x008080},    {"orange", 0xFFA500},
    };
    return names;
}

// Accepts #rgb, #rrggbb, rgb() with three numbers from 0 to 255, and the names in namedColors();
// anything else gives nullopt and is left to the caller to report. The result is packed as
// 0xRRGGBB.
std::optional<std::uint32_t> toColor(std::string_view s) {
    s = trim(s);
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    if (!s.empty() && s[0] == '#') {
        std::uint32_t v = 0;
        for (std::size_t i = 1; i < s.size(); ++i) {
            int h = hex(s[i]);
            if (h < 0) return std::nullopt;
            // Long digit strings may wrap here, which is well defined for unsigned values; the
            // length tests after the loop turn them down.
            v = v * 16 + static_cast<std::uint32_t>(h);
        }
        if (s.size() == 7) return v;
        // Each digit is doubled, as 0x11 times a digit repeats it: "#f80" is read as 0xF80, and
        // its digits F, 8 and 0 become 0xFF0000, 0x8800 and 0, together 0xFF8800.
        if (s.size() == 4)
            return ((v >> 8) & 0xF) * 0x110000u + ((v >> 4) & 0xF) * 0x1100u + (v & 0xF) * 0x11u;
        return std::nullopt;
    }
    if (s.starts_with("rgb(") && s.ends_with(")")) {
        bool ok;
        // The length drops the four characters of "rgb(" and the closing bracket. A '%' inside
        // makes numberList fail, so percentages are rejected.
        auto v = numberList(s.substr(4, s.size() - 5), ok);
        if (!ok || v.size() != 3) return std::nullopt;
        std::uint32_t out = 0;
        for (double c : v) {
            if (c < 0 || c > 255) return std::nullopt;
            // Shifts the earlier channels up by one byte, so rgb(255, 128, 0) builds 0xFF, then
            // 0xFF80, then 0xFF8000. The range test above keeps a channel from spilling into its
            // neighbour.
            out = out * 256 + static_cast<std::uint32_t>(std::lround(c));
        }
        return out;
    }
    std::string lower(s);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    auto it = namedColors().find(lower);
    if (it != namedColors().end()) return it->second;
    return std::nullopt;
}

// A run of white space becomes one space, written when the next visible character arrives, so " a
// \n b " gives "a b". This lets a text field's content be wrapped and indented in the file without
// changing what it shows.
std::string collapseSpace(std::string_view s) {
    std::string out;
    bool space = false;
    for (char c : trim(s)) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            space = true;
            continue;
        }
        if (space && !out.empty()) out += ' ';
        space = false;
        out += c;
    }
    return out;
}

// Accepted by checkAttributes() on any element it is called for, which is wider than where they
// make sense; readRoot(), parseTimeline() and parseUse() refuse some of them afterwards.
const std::set<std::string, std::less<>> kStyleAttrs = {
    "fill",      "stroke",       "stroke-width",   "stroke-linecap", "stroke-linejoin", "stroke-miterlimit",
    "opacity",   "fill-opacity", "stroke-opacity", "font-family",    "font-size",       "font-weight",
    "transform", "id",           "data-name"};

// Serves twice: as the attributes allowed on each element besides kStyleAttrs, and as the list of
// elements parseElement() knows. A tag added here passes that test at once, so it also needs a
// branch in geometry() or parseElement().
const std::map<std::string, std::set<std::string, std::less<>>, std::less<>> kGeometryAttrs = {
    {"svg", {"xmlns", "viewBox", "width", "height", "version", "data-timeline", "data-fps"}},
    {"g", {"data-timeline", "data-fps", "data-frame", "data-label", "data-hold"}},
    {"rect", {"x", "y", "width", "height", "rx", "ry"}},
    {"circle", {"cx", "cy", "r"}},
    {"ellipse", {"cx", "cy", "rx", "ry"}},
    {"line", {"x1", "y1", "x2", "y2"}},
    {"polyline", {"points"}},
    {"polygon", {"points"}},
    {"path", {"d"}},
    {"text", {"x", "y", "data-width", "data-height", "data-align", "data-multiline"}},
    {"use", {"href"}},
};

// Reads one document. The budgets, the error list and the tables of groups and gradients build up
// over a run and are not reset, so each text needs a new Parser.
class Parser {
  public:
    explicit Parser(std::string_view text) : _text(text) {}

    // The result is passed down by reference rather than returned by read(), so what has already
    // reached it survives the exception. Nodes still being built as locals at that moment are
    // lost.
    SvgParser::Result run() {
        SvgParser::Result result;
        try {
            read(result);
        } catch (const TooManyErrors&) {
            // What was read so far stays; the errors say where reading stopped.
        }
        result.errors = std::move(_errors);
        return result;
    }

  private:
    void read(SvgParser::Result& result) {
        // The xml_node handles kept in _groups point into this document, so they are usable only
        // until read() returns; all group parsing happens within readRoot().
        pugi::xml_document doc;
        // parse_doctype only so a DOCTYPE can be reported; pugixml never loads DTDs or external entities.
        unsigned flags = pugi::parse_default | pugi::parse_doctype;
        pugi::xml_parse_result pr = doc.load_buffer(_text.data(), _text.size(), flags, pugi::encoding_utf8);
        if (!pr) {
            error(static_cast<std::ptrdiff_t>(pr.offset),
                  std::string("not well-formed XML: ") + pr.description());
            return;
        }
        pugi::xml_node svg;
        for (pugi::xml_node n : doc.children()) {
            if (n.type() == pugi::node_doctype)
                error(n, "DOCTYPE declarations are not allowed");
            else if (n.type() == pugi::node_element) {
                // pugixml accepts several top-level elements, so a second one has to be caught
                // here; the first is the one that is read.
                if (svg)
                    error(n, "more than one root element");
                else
                    svg = n;
            }
        }
        if (!svg || std::string_view(svg.name()) != "svg") {
            error(svg ? svg : doc, "the root element must be <svg>");
            return;
        }
        // Says only that an <svg> root was found. Errors met from here on leave it true, so a
        // caller has to look at the error list as well.
        result.readable = true;
        readRoot(svg, result.root);
    }

    void readRoot(pugi::xml_node svg, ArtNode& root) {
        // Must come before any style is applied or element parsed: paint() checks gradient ids
        // against _gradients, and usedGroup() looks in _groups. It also lets a shape refer to a
        // definition that stands later in the file.
        collectGradients(svg);
        checkAttributes(svg);
        Style style = applyStyle(Style{}, svg);
        // Set before the children are read, because the first <use> may already parse a group, and
        // groups start from this style.
        _rootStyle = style;
        root.alpha = opacity(svg);
        if (isTrue(svg, "data-timeline")) {
            root.kind = ArtNode::Kind::Clip;
            parseTimeline(svg, style, root);
        } else {
            if (svg.attribute("data-fps")) error(svg, "data-fps needs data-timeline=\"true\"");
            root.kind = ArtNode::Kind::Sprite;
            parseChildren(svg, style, ArtMatrix{}, 1.0, root.children);
        }
        // Groups no frame uses are read too, so that what they hold is checked.
        for (auto& [id, g] : _groups)
            parseGroup(g);
        if (svg.attribute("transform")) error(svg, "transform is not allowed on <svg>");
        if (svg.attribute("data-name")) error(svg, "data-name is not allowed on <svg>");
    }

    // Line numbers come from an index of line starts made at the first error, so a file with many
    // errors is not counted through from its start for each one.
    std::size_t lineOf(std::ptrdiff_t offset) {
        if (offset < 0) return 1;
        if (_lineStarts.empty()) {
            _lineStarts.push_back(0);
            for (std::size_t i = 0; i < _text.size(); ++i)
                if (_text[i] == '\n') _lineStarts.push_back(i + 1);
        }
        auto after =
            std::upper_bound(_lineStarts.begin(), _lineStarts.end(), static_cast<std::size_t>(offset));
        return static_cast<std::size_t>(after - _lineStarts.begin());
    }
    void error(std::ptrdiff_t offset, const std::string& msg) {
        const std::string line = "line " + std::to_string(lineOf(offset)) + ": ";
        // The 101st error is replaced by the closing note, so the list holds at most 101 entries.
        // Since any call to error() may throw, code that must undo something afterwards needs a
        // destructor, as in parseChildren().
        if (_errors.size() >= kMaxErrors) {
            _errors.push_back(line + "more than " + std::to_string(kMaxErrors) +
                              " errors; the rest of the file is not read");
            throw TooManyErrors{};
        }
        _errors.push_back(line + msg);
    }
    void error(pugi::xml_node n, const std::string& msg) {
        std::string where = n.type() == pugi::node_element ? "<" + std::string(n.name()) + "> " : "";
        error(n.offset_debug(), where + msg);
    }

    // Reports attributes outside both tables but changes nothing: the element is still read,
    // without the attribute. An element not in kGeometryAttrs may carry the style attributes
    // alone.
    void checkAttributes(pugi::xml_node el) {
        auto geo = kGeometryAttrs.find(el.name());
        for (pugi::xml_attribute a : el.attributes()) {
            std::string_view name = a.name();
            if (kStyleAttrs.count(name)) continue;
            if (geo != kGeometryAttrs.end() && geo->second.count(name)) continue;
            error(el, "unsupported attribute '" + std::string(name) + "'");
        }
    }

    // Absent and "false" mean the same. Any other word, "1" or "TRUE" included, is reported and
    // taken as false.
    bool isTrue(pugi::xml_node el, const char* attr) {
        pugi::xml_attribute a = el.attribute(attr);
        if (!a) return false;
        std::string_view v = a.value();
        if (v == "true") return true;
        if (v != "false") error(el, std::string(attr) + " must be true or false");
        return false;
    }

    // Returns the fallback both for a missing attribute and for a bad one, the second with an
    // error. Callers for which the difference matters test the attribute first.
    double number(pugi::xml_node el, const char* attr, double fallback, bool percent = false) {
        pugi::xml_attribute a = el.attribute(attr);
        if (!a) return fallback;
        auto v = toNumber(a.value(), percent);
        if (!v) {
            error(el, std::string("bad number in ") + attr + "=\"" + a.value() +
                          "\" (a finite number within ±1e6)");
            return fallback;
        }
        return *v;
    }

    // Out-of-range values are clamped without an error, so 1.5 counts as 1. A missing or
    // unreadable value counts as fully opaque, which leaves the product of opacities unchanged.
    double opacity(pugi::xml_node el, const char* attr = "opacity") {
        return std::clamp(number(el, attr, 1.0), 0.0, 1.0);
    }

    // Yields a Url spec only for an id present in _gradients; resolve() relies on that. An unknown
    // gradient or an unsupported value is reported and paints nothing, rather than falling back to
    // the inherited paint.
    PaintSpec paint(pugi::xml_node el, std::string_view v) {
        v = trim(v);
        if (v == "none") return {};
        if (v.starts_with("url(#") && v.ends_with(")")) {
            // "url(#" is five characters and the closing bracket one, so "url(#a)" with its 7
            // leaves an id of length 1.
            std::string id(v.substr(5, v.size() - 6));
            if (!_gradients.count(id)) {
                error(el, "unknown gradient '" + id + "'");
                return {};
            }
            return {PaintSpec::Kind::Url, 0, id};
        }
        if (auto c = toColor(v)) return {PaintSpec::Kind::Color, *c, {}};
        error(el, "unsupported paint '" + std::string(v) + "'");
        return {};
    }

    // Starts from a copy of the parent's style and overwrites what the element sets, so siblings
    // do not affect one another. An unknown keyword for cap, join or weight keeps the inherited
    // value, but an unreadable number takes the fallback given in the call, not the parent's.
    Style applyStyle(const Style& parent, pugi::xml_node el) {
        Style s = parent;
        if (auto a = el.attribute("fill")) s.fill = paint(el, a.value());
        if (auto a = el.attribute("stroke")) s.stroke = paint(el, a.value());
        if (el.attribute("fill-opacity")) s.fillOpacity = opacity(el, "fill-opacity");
        if (el.attribute("stroke-opacity")) s.strokeOpacity = opacity(el, "stroke-opacity");
        // The two tests differ in purpose: an absent attribute must leave the inherited width
        // alone, and number() would otherwise put 1 in its place. Negative widths become 0, which
        // drawing() treats as no stroke.
        if (el.attribute("stroke-width")) s.strokeWidth = std::max(0.0, number(el, "stroke-width", 1));
        if (el.attribute("stroke-miterlimit"))
            s.miterLimit = std::max(1.0, number(el, "stroke-miterlimit", 4));
        if (auto a = el.attribute("stroke-linecap")) {
            std::string_view v = a.value();
            if (v == "butt")
                s.cap = ArtLineCap::Butt;
            else if (v == "round")
                s.cap = ArtLineCap::Round;
            else if (v == "square")
                s.cap = ArtLineCap::Square;
            else
                error(el, "unsupported stroke-linecap '" + std::string(v) + "'");
        }
        if (auto a = el.attribute("stroke-linejoin")) {
            std::string_view v = a.value();
            if (v == "miter")
                s.join = ArtLineJoin::Miter;
            else if (v == "round")
                s.join = ArtLineJoin::Round;
            else if (v == "bevel")
                s.join = ArtLineJoin::Bevel;
            else
                error(el, "unsupported stroke-linejoin '" + std::string(v) + "'");
        }
        // Quotes are removed wherever they stand, and a list of families stays one string:
        // "'Lato', serif" becomes "Lato, serif".
        if (auto a = el.attribute("font-family")) {
            std::string fam;
            for (char c : std::string_view(a.value()))
                if (c != '\'' && c != '"') fam += c;
            s.fontFamily = std::string(trim(fam));
        }
        if (el.attribute("font-size")) s.fontSize = std::max(0.0, number(el, "font-size", 16));
        if (auto a = el.attribute("font-weight")) {
            std::string_view v = a.value();
            if (v == "bold" || v == "bolder")
                s.bold = true;
            else if (v == "normal" || v == "lighter")
                s.bold = false;
            else if (auto w = toNumber(v); w && *w >= 100 && *w <= 900)
                s.bold = *w >= 600;
            else
                error(el, "unsupported font-weight '" + std::string(v) + "'");
        }
        return s;
    }

    // Multiplies the listed functions left to right, so the last one acts on a point first, as SVG
    // requires: "translate(10) scale(2)" takes x = 3 to 6 and then to 16. One bad function
    // discards the whole list and gives the identity, not the part read so far. The size of the
    // result is checked by parseElement().
    ArtMatrix transform(pugi::xml_node el) {
        ArtMatrix m;
        pugi::xml_attribute a = el.attribute("transform");
        if (!a) return m;
        std::string_view s = a.value();
        std::size_t i = 0;
        while (true) {
            while (i < s.size() && (std::isspace(static_cast<unsigned char>(s[i])) || s[i] == ','))
                ++i;
            if (i >= s.size()) break;
            std::size_t open = s.find('(', i), close = s.find(')', i);
            // With close < open, a stray ')' stands before the next '('; without this test the
            // length close - open - 1 below would wrap round to a huge number.
            if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
                error(el, "bad transform '" + std::string(s) + "'");
                return ArtMatrix{};
            }
            std::string_view fn = trim(s.substr(i, open - i));
            bool ok;
            auto v = numberList(s.substr(open + 1, close - open - 1), ok);
            std::size_t n = v.size();
            ArtMatrix t;
            // Starts from numberList's verdict, so a list with a bad number is refused even when
            // the numbers before it happen to match the count a function needs.
            bool good = ok;
            if (fn == "matrix" && n == 6)
                t = {v[0], v[1], v[2], v[3], v[4], v[5]};
            else if (fn == "translate" && (n == 1 || n == 2))
                t = ArtMatrix::translate(v[0], n == 2 ? v[1] : 0);
            else if (fn == "scale" && (n == 1 || n == 2))
                t = ArtMatrix::scale(v[0], n == 2 ? v[1] : v[0]);
            else if (fn == "rotate" && n == 1)
                t = ArtMatrix::rotate(v[0]);
            else if (fn == "rotate" && n == 3)
                t = ArtMatrix::translate(v[1], v[2]) * ArtMatrix::rotate(v[0]) *
                    ArtMatrix::translate(-v[1], -v[2]);
            else if (fn == "skewX" && n == 1)
                t = {1, 0, std::tan(v[0] * std::numbers::pi / 180), 1, 0, 0};
            else if (fn == "skewY" && n == 1)
                t = {1, std::tan(v[0] * std::numbers::pi / 180), 0, 1, 0, 0};
            else
                good = false;
            if (!good) {
                error(el, "bad transform '" + std::string(s) + "'");
                return ArtMatrix{};
            }
            m = m * t;
            i = close + 1;
        }
        return m;
    }

    // Looks at defs directly under the root, and parseElement() reports those found deeper.
    // Gradients are read in full here, whereas groups are merely registered, since their content
    // may name gradients or groups that come later.
    void collectGradients(pugi::xml_node svg) {
        for (pugi::xml_node n : svg.children()) {
            if (n.type() != pugi::node_element) continue;
            if (std::string_view(n.name()) != "defs") continue;
            for (pugi::xml_attribute a : n.attributes())
                if (std::string_view(a.name()) != "id")
                    error(n, "unsupported attribute '" + std::string(a.name()) + "'");
            for (pugi::xml_node g : n.children()) {
                if (g.type() != pugi::node_element) continue;
                std::string_view gn = g.name();
                if (gn == "g") {
                    defineGroup(g);
                    continue;
                }
                if (gn != "linearGradient" && gn != "radialGradient") {
                    error(g, "only gradients and groups may stand in <defs>");
                    continue;
                }
                readGradient(g, gn == "radialGradient");
            }
        }
    }

    void readGradient(pugi::xml_node g, bool radial) {
        static const std::set<std::string, std::less<>> linearAttrs = {
            "id", "x1", "y1", "x2", "y2", "gradientUnits", "gradientTransform", "spreadMethod"};
        static const std::set<std::string, std::less<>> radialAttrs = {
            "id", "cx", "cy", "r", "fx", "fy", "gradientUnits", "gradientTransform", "spreadMethod"};
        for (pugi::xml_attribute a : g.attributes())
            if (!(radial ? radialAttrs : linearAttrs).count(a.name()))
                error(g, "unsupported attribute '" + std::string(a.name()) + "'");
        std::string id = g.attribute("id").value();
        if (id.empty()) {
            error(g, "a gradient needs an id");
            return;
        }
        // A repeated id is reported, and the later gradient then replaces the earlier one at the
        // end of this method.
        if (_gradients.count(id)) error(g, "duplicate gradient id '" + id + "'");
        RawGradient rg;
        rg.radial = radial;
        if (auto u = g.attribute("gradientUnits")) {
            std::string_view v = u.value();
            if (v == "userSpaceOnUse")
                rg.userSpace = true;
            else if (v != "objectBoundingBox")
                error(g, "unsupported gradientUnits '" + std::string(v) + "'");
        }
        if (auto sp = g.attribute("spreadMethod"); sp && std::string_view(sp.value()) != "pad")
            error(g, "only spreadMethod=\"pad\" is supported");
        if (g.attribute("gradientTransform")) {
            // Reuse the transform reader on a stand-in attribute name.
            pugi::xml_document tmp;
            pugi::xml_node t = tmp.append_child("t");
            t.append_attribute("transform") = g.attribute("gradientTransform").value();
            // The scratch element has no position in the file, so its message would carry a wrong
            // line and name. That message is removed again and one for the gradient itself takes
            // its place.
            std::size_t before = _errors.size();
            rg.transform = transform(t);
            if (_errors.size() > before) {
                _errors.resize(before);
                error(g, "bad gradientTransform");
            }
        }
        // Percentages make sense for bounding box units, where "50%" and 0.5 are the same. In user
        // space they would need the size of the viewport, so there they are reported as bad
        // numbers.
        bool pct = !rg.userSpace;
        if (radial) {
            rg.cx = number(g, "cx", 0.5, pct);
            rg.cy = number(g, "cy", 0.5, pct);
            rg.r = number(g, "r", 0.5, pct);
            if (g.attribute("fx")) rg.fx = number(g, "fx", rg.cx, pct);
            if (g.attribute("fy")) rg.fy = number(g, "fy", rg.cy, pct);
        } else {
            rg.x1 = number(g, "x1", 0, pct);
            rg.y1 = number(g, "y1", 0, pct);
            rg.x2 = number(g, "x2", 1, pct);
            rg.y2 = number(g, "y2", 0, pct);
        }
        double last = 0;
        for (pugi::xml_node s : g.children()) {
            if (s.type() != pugi::node_element) continue;
            if (std::string_view(s.name()) != "stop") {
                error(s, "only <stop> may stand in a gradient");
                continue;
            }
            for (pugi::xml_attribute a : s.attributes()) {
                std::string_view an = a.name();
                if (an != "offset" && an != "stop-color" && an != "stop-opacity" && an != "id")
                    error(s, "unsupported attribute '" + std::string(an) + "'");
            }
            ArtGradientStop st;
            // Offsets may not go backwards: a stop at 0.4 after one at 0.6 is moved up to 0.6, as
            // SVG prescribes, so the stops are stored in rising order.
            st.offset = std::max(last, std::clamp(number(s, "offset", 0, true), 0.0, 1.0));
            last = st.offset;
            if (auto c = s.attribute("stop-color")) {
                if (auto col = toColor(c.value()))
                    st.color = *col;
                else
                    error(s, "bad stop-color '" + std::string(c.value()) + "'");
            }
            st.opacity = opacity(s, "stop-opacity");
            rg.stops.push_back(st);
        }
        if (rg.stops.empty()) error(g, "a gradient needs at least one stop");
        // Stored even when errors were found or no stop was read, so shapes that name the gradient
        // do not each add an "unknown gradient" error.
        _gradients[id] = std::move(rg);
    }

    // Resolves a paint for a path given in its own coordinates.
    ArtPaint resolve(const PaintSpec& spec, double specOpacity, const std::vector<PathCommand>& path) {
        ArtPaint p;
        p.opacity = specOpacity;
        if (spec.kind == PaintSpec::Kind::Color) {
            p.kind = ArtPaint::Kind::Solid;
            p.color = spec.color;
        } else if (spec.kind == PaintSpec::Kind::Url) {
            // Cannot miss: paint() hands out a Url spec after finding the id, and nothing is
            // removed from _gradients.
            const RawGradient& rg = _gradients.at(spec.url);
            ArtGradient& g = p.gradient;
            g.radial = rg.radial;
            g.stops = rg.stops;
            if (rg.radial) {
                g.x1 = rg.cx, g.y1 = rg.cy, g.r = rg.r;
                g.fx = rg.fx.value_or(rg.cx), g.fy = rg.fy.value_or(rg.cy);
            } else {
                g.x1 = rg.x1, g.y1 = rg.y1, g.x2 = rg.x2, g.y2 = rg.y2;
            }
            g.matrix = rg.transform;
            if (!rg.userSpace) {
                auto b = pathdata::bounds(path);
                // A gradient in box units has nothing to stretch over on a path without width or
                // height, such as a horizontal line, so that paint becomes a default ArtPaint. A
                // gradient in user space is not affected.
                if (b.width() <= 0 || b.height() <= 0) return ArtPaint{};  // no box to map onto
                // Read from the right: gradientTransform acts in fractions of the box, then the
                // fractions are scaled to its size, then moved to its corner. With a box from x =
                // 20 to 120, the fraction 0.5 becomes 50 and then 70.
                g.matrix =
                    ArtMatrix::translate(b.minX, b.minY) * ArtMatrix::scale(b.width(), b.height()) * g.matrix;
            }
            p.kind = ArtPaint::Kind::Gradient;
        }
        return p;
    }

    // Combines a path with its paints while the path is still in the element's own coordinates,
    // which bounding box gradients need. Any baking into the parent's space has to follow this
    // call.
    ArtDrawing drawing(std::vector<PathCommand> path, const Style& s) {
        ArtDrawing d;
        d.fill = resolve(s.fill, s.fillOpacity, path);
        d.stroke = resolve(s.stroke, s.strokeOpacity, path);
        d.strokeWidth = s.strokeWidth;
        d.cap = s.cap;
        d.join = s.join;
        d.miterLimit = s.miterLimit;
        if (d.strokeWidth <= 0) d.stroke = ArtPaint{};
        // Moved last, because both resolve() calls above read the path for its bounds.
        d.path = std::move(path);
        return d;
    }

    // Builds the path in the element's own coordinates, leaving style and transform to the caller.
    // Bad numbers are reported and replaced by 0, and nullopt means the tag is not a shape, which
    // differs from a shape with an empty path.
    std::optional<std::vector<PathCommand>> geometry(pugi::xml_node el) {
        std::string_view n = el.name();
        std::vector<PathCommand> path;
        if (n == "rect") {
            double w = number(el, "width", 0), h = number(el, "height", 0);
            bool hasRx = el.attribute("rx"), hasRy = el.attribute("ry");
            double rx = number(el, "rx", 0), ry = number(el, "ry", 0);
            // A corner radius given for one axis holds for both, as in SVG, so rx="5" alone gives
            // ry = 5. The attributes are tested for presence because a written 0 must not be
            // replaced by the other radius.
            if (hasRx && !hasRy) ry = rx;
            if (hasRy && !hasRx) rx = ry;
            pathdata::appendRect(path, number(el, "x", 0), number(el, "y", 0), w, h, rx, ry);
        } else if (n == "circle") {
            double r = number(el, "r", 0);
            pathdata::appendEllipse(path, number(el, "cx", 0), number(el, "cy", 0), r, r);
        } else if (n == "ellipse") {
            pathdata::appendEllipse(path, number(el, "cx", 0), number(el, "cy", 0), number(el, "rx", 0),
                                    number(el, "ry", 0));
        } else if (n == "line") {
            PathCommand m, l;
            m.op = Op::Move, m.p[0] = number(el, "x1", 0), m.p[1] = number(el, "y1", 0);
            l.op = Op::Line, l.p[0] = number(el, "x2", 0), l.p[1] = number(el, "y2", 0);
            path = {m, l};
        } else if (n == "polyline" || n == "polygon") {
            bool ok;
            auto v = numberList(el.attribute("points").value(), ok);
            // The error does not drop the shape. The points that form whole pairs are still used:
            // "0,0 10,0 5" gives two points and leaves out the 5.
            if (!ok || v.size() % 2) error(el, "bad points list");
            for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
                PathCommand c;
                c.op = i == 0 ? Op::Move : Op::Line;
                c.p[0] = v[i], c.p[1] = v[i + 1];
                path.push_back(c);
            }
            if (n == "polygon" && !path.empty()) path.push_back(PathCommand{Op::Close, {}});
        } else if (n == "path") {
            // On a syntax error the commands before it are already in path, so the beginning of
            // the shape is kept along with the message.
            std::string err = pathdata::parse(el.attribute("d").value(), path);
            if (!err.empty()) error(el, err);
        } else {
            return std::nullopt;
        }
        return path;
    }

    // Adds the parent's children to out in document order. acc and alpha are what has gathered
    // since the nearest node with its own matrix, so that node passes identity and 1 here, while
    // an unnamed group passes its combined values.
    void parseChildren(pugi::xml_node parent, const Style& style, const ArtMatrix& acc, double alpha,
                       std::vector<ArtNode>& out) {
        // _depth follows the real call stack: a group parsed on its first use is reached through
        // parseUse() and counts on from the depth of that use, so chains of groups are bounded as
        // well.
        if (_depth >= kMaxDepth) {
            error(parent,
                  "nested deeper than " + std::to_string(kMaxDepth) + " levels; its content is left out");
            return;
        }
        ++_depth;
        // Lowers the depth however the method ends, including by TooManyErrors. It is declared
        // after the increment, so the early return above leaves the count balanced.
        struct Leave {
            int& depth;
            ~Leave() { --depth; }
        } leave{_depth};
        for (pugi::xml_node c : parent.children()) {
            if (c.type() == pugi::node_element)
                parseElement(c, style, acc, alpha, out);
            else if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
                if (!trim(c.value()).empty()) error(c.parent(), "stray text");
            } else if (c.type() == pugi::node_pi)
                error(parent, "processing instructions are not allowed");
        }
    }

    // Reads one element into out, which may gain one node, several, or none, or see its last Shape
    // grow. The style, matrix and opacity are combined here once, and the branches below differ in
    // whether they store the matrix and alpha on a node or push them down into the content.
    void parseElement(pugi::xml_node el, const Style& inherited, const ArtMatrix& acc, double alpha,
                      std::vector<ArtNode>& out) {
        std::string_view tag = el.name();
        // Nothing is added for a <defs>: collectGradients() has already dealt with those under the
        // root.
        if (tag == "defs") {
            if (el.parent().parent().type() != pugi::node_document)
                error(el, "<defs> must be a child of <svg>");
            return;
        }
        if (!kGeometryAttrs.count(tag) || tag == "svg") {
            error(el, "unsupported element");
            return;
        }
        checkAttributes(el);
        Style s = applyStyle(inherited, el);
        ArtMatrix m = acc * transform(el);
        // Numbers that are each allowed can multiply out of range: three nested unnamed groups
        // with scale(1000) reach 1e9, past the limit of 1e8. Leaving the element out here keeps
        // its whole subtree from using such a matrix.
        if (!withinExtent(m)) {
            error(el, "transform out of range; the element is left out");
            return;
        }
        double a = alpha * opacity(el);
        std::string name = el.attribute("data-name").value();
        // Tests presence rather than the text, so an empty data-name is reported and the element
        // still becomes a node of its own.
        bool named = el.attribute("data-name");
        if (named && name.empty()) error(el, "data-name must not be empty");
        if (tag != "g") {
            for (const char* attr : {"data-timeline", "data-fps", "data-frame", "data-label", "data-hold"})
                if (el.attribute(attr)) error(el, std::string(attr) + " is only for <g>");
        }
        // Frames are taken by parseTimeline(), which hands their children straight to
        // parseChildren(), so a group with frame attributes that arrives here stands in the wrong
        // place.
        if (el.attribute("data-frame") || el.attribute("data-label") || el.attribute("data-hold"))
            if (tag == "g") error(el, "a frame must be a direct child of a timeline");

        if (tag == "g") {
            if (isTrue(el, "data-timeline")) {
                ArtNode clip;
                clip.kind = ArtNode::Kind::Clip;
                clip.name = name;
                clip.matrix = m;
                clip.alpha = a;
                parseTimeline(el, s, clip);
                out.push_back(std::move(clip));
            } else if (named) {
                if (el.attribute("data-fps")) error(el, "data-fps needs data-timeline=\"true\"");
                ArtNode sprite;
                sprite.kind = ArtNode::Kind::Sprite;
                sprite.name = name;
                sprite.matrix = m;
                sprite.alpha = a;
                // The sprite carries m and a itself, so its content starts again from identity and
                // 1; passing them on as well would apply both twice.
                parseChildren(el, s, ArtMatrix{}, 1.0, sprite.children);
                out.push_back(std::move(sprite));
            } else {
                if (el.attribute("data-fps")) error(el, "data-fps needs data-timeline=\"true\"");
                // An unnamed group leaves no node: its children go into the same out with the
                // combined matrix and opacity, and its plain shapes can join drawings that came
                // before the group.
                parseChildren(el, s, m, a, out);
            }
            return;
        }
        if (tag == "text") {
            parseText(el, s, m, a, name, out);
            return;
        }
        if (tag == "use") {
            parseUse(el, m, a, out);
            return;
        }

        for (pugi::xml_node c : el.children())
            if (c.type() == pugi::node_element || !trim(c.value()).empty())
                error(el, "shapes have no content");
        auto path = geometry(el);
        if (!path) return;
        // Checked before drawing() as well as after the baking below, since drawing() works out
        // bounds from these coordinates and a named shape is never baked.
        if (!pathdata::withinExtent(*path)) {
            error(el, "geometry out of range; the shape is left out");
            return;
        }
        // A named shape keeps its path in its own coordinates with the matrix on the node, so that
        // the node can be addressed and placed by itself.
        if (named) {
            ArtNode shape;
            shape.kind = ArtNode::Kind::Shape;
            shape.name = name;
            shape.matrix = m;
            shape.alpha = a;
            shape.drawings.push_back(drawing(std::move(*path), s));
            out.push_back(std::move(shape));
            return;
        }
        // Plain drawing: bake the transform and opacity into the parent's current Shape.
        ArtDrawing d = drawing(std::move(*path), s);
        // Comes after drawing(), because a bounding box gradient follows the shape's own box, and
        // the box of a rotated path would be a different one.
        pathdata::transform(d.path, m);
        if (!pathdata::withinExtent(d.path)) {
            error(el, "geometry out of range; the shape is left out");
            return;
        }
        // The root of the determinant is the mean scale of the matrix. With scale(2, 8) it is the
        // root of 16, so a width of 3 becomes 12 in both directions, although SVG would widen the
        // two axes differently.
        d.strokeWidth *= std::sqrt(std::abs(m.determinant()));
        d.fill.opacity *= a;
        d.stroke.opacity *= a;
        // Moves the gradients along with the baked path; without this they would stay in the
        // shape's old coordinates.
        d.fill.gradient.matrix = m * d.fill.gradient.matrix;
        d.stroke.gradient.matrix = m * d.stroke.gradient.matrix;
        // The drawing is already in the parent's space, so a Shape with its own matrix or alpha
        // would apply that to it a second time, and a named Shape stands for one element. Looking
        // at the last node alone, and not at earlier ones, keeps the stacking order of the file.
        if (out.empty() || out.back().kind != ArtNode::Kind::Shape || !out.back().name.empty() ||
            out.back().alpha != 1.0 || !out.back().matrix.isIdentity()) {
            ArtNode shape;
            shape.kind = ArtNode::Kind::Shape;
            out.push_back(std::move(shape));
        }
        out.back().drawings.push_back(std::move(d));
    }

    // Makes one Text node from the element, its inherited font and its fill colour. A missing size
    // is reported and replaced by 100 by 20, so the field still appears in the tree.
    void parseText(pugi::xml_node el, const Style& s, const ArtMatrix& m, double a, const std::string& name,
                   std::vector<ArtNode>& out) {
        ArtNode node;
        node.kind = ArtNode::Kind::Text;
        node.name = name;
        // x and y are in the element's own coordinates, so the shift stands to the right of m and
        // is itself scaled and turned by it.
        node.matrix = m * ArtMatrix::translate(number(el, "x", 0), number(el, "y", 0));
        node.alpha = a;
        ArtText& t = node.text;
        if (!el.attribute("data-width") || !el.attribute("data-height"))
            error(el, "a text field needs data-width and data-height");
        t.width = std::max(0.0, number(el, "data-width", 100));
        t.height = std::max(0.0, number(el, "data-height", 20));
        t.fontFamily = s.fontFamily;
        t.fontSize = s.fontSize;
        t.bold = s.bold;
        // A gradient or "none" set on the element itself is an error, but one inherited from a
        // group is passed over quietly and the colour keeps ArtText's default, since the group may
        // have meant it for its shapes.
        if (s.fill.kind == PaintSpec::Kind::Color)
            t.color = s.fill.color;
        else if (el.attribute("fill"))
            error(el, "a text field's fill must be a plain colour");
        if (auto al = el.attribute("data-align")) {
            std::string_view v = al.value();
            if (v == "left")
                t.align = TextAlign::Left;
            else if (v == "center")
                t.align = TextAlign::Center;
            else if (v == "right")
                t.align = TextAlign::Right;
            else
                error(el, "data-align must be left, center or right");
        }
        t.multiline = isTrue(el, "data-multiline");
        // Text can arrive in several pieces, for example when a CDATA section stands in the
        // middle, so the pieces are joined before white space is collapsed across their borders.
        std::string content;
        for (pugi::xml_node c : el.children()) {
            if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
                content += c.value();
            else if (c.type() == pugi::node_element)
                error(c, "text fields hold plain text only");
        }
        t.text = collapseSpace(content);
        out.push_back(std::move(node));
    }

    // Fills clip.frames from the direct children of el, for both the root and a nested <g>. The
    // style s already includes what el sets. Bad children are reported and skipped, and the
    // timeline goes on with the next.
    void parseTimeline(pugi::xml_node el, const Style& s, ArtNode& clip) {
        if (el.attribute("data-fps")) {
            double fps = number(el, "data-fps", 30);
            if (fps > 0)
                clip.fps = fps;
            else
                error(el, "data-fps must be above 0");
        }
        // The number the next frame must carry, counted from 1 with holds included: after frame 1
        // with data-hold="5" comes frame 6. A wrong number is reported, but the count goes on by
        // the holds and does not jump to the written number.
        int expected = 1;
        std::set<std::string> labels;
        for (pugi::xml_node f : el.children()) {
            if (f.type() != pugi::node_element) {
                if ((f.type() == pugi::node_pcdata || f.type() == pugi::node_cdata) &&
                    !trim(f.value()).empty())
                    error(el, "stray text");
                continue;
            }
            std::string_view tag = f.name();
            // Applies when el is the root, whose defs have been gathered already. In a nested
            // timeline a <defs> falls through to the error below.
            if (tag == "defs" && el.parent().type() == pugi::node_document) continue;
            if (tag != "g" || !f.attribute("data-frame")) {
                error(f, "a timeline holds only <g data-frame=\"N\"> frames");
                continue;
            }
            checkAttributes(f);
            for (const char* attr : {"data-name", "data-timeline", "data-fps"})
                if (f.attribute(attr)) error(f, std::string(attr) + " is not allowed on a frame");
            auto n = toNumber(f.attribute("data-frame").value());
            if (!n || *n != static_cast<double>(expected))
                error(f, "frame number " + std::string(f.attribute("data-frame").value()) + " where " +
                             std::to_string(expected) + " was expected");
            ArtFrame frame;
            if (f.attribute("data-hold")) {
                auto h = toNumber(f.attribute("data-hold").value());
                if (!h || *h < 1 || *h != std::floor(*h) || *h > 100000)
                    error(f, "data-hold must be a whole number from 1");
                else
                    frame.hold = static_cast<int>(*h);
            }
            // Written as a subtraction so that no sum can overflow; _frames stays at or below
            // kMaxFrames, so the right side is not negative. With 9990 frames counted, a hold of
            // 20 exceeds the 10 left and ends this timeline.
            if (frame.hold > kMaxFrames - _frames) {
                error(f, "the file's timelines pass " + std::to_string(kMaxFrames) +
                             " frames, holds included; the rest of this one is left out");
                break;
            }
            _frames += frame.hold;
            frame.label = f.attribute("data-label").value();
            if (!frame.label.empty() && !labels.insert(frame.label).second)
                error(f, "duplicate frame label '" + frame.label + "'");
            Style fs = applyStyle(s, f);
            // A frame has no matrix or alpha of its own to fill in here, so its transform and
            // opacity are handed down and end up in its children.
            parseChildren(f, fs, transform(f), opacity(f), frame.children);
            expected += frame.hold;
            clip.frames.push_back(std::move(frame));
        }
        if (clip.frames.empty()) error(el, "a timeline needs at least one frame");
    }

    // A definition and its state. While parsing is true the group's content is being read, and a
    // use that leads back to it would recurse without end; once parsed is set, later uses share
    // that one node.
    struct Group {
        pugi::xml_node element;
        std::shared_ptr<const ArtNode> parsed;
        bool parsing = false;
    };

    // Groups defined once in <defs> and placed by <use href="#id" transform="...">, so that art
    // repeated in many frames is written once. A used group inherits presentation attributes from
    // <svg> only, as where it is defined, and is parsed once however often it is used.
    void defineGroup(pugi::xml_node g) {
        std::string id = g.attribute("id").value();
        if (id.empty()) {
            error(g, "a group in <defs> needs an id");
            return;
        }
        // The first group with an id keeps it and the later one is dropped, unlike a repeated
        // gradient, which replaces the earlier.
        if (_groups.count(id) || _gradients.count(id)) {
            error(g, "duplicate id '" + id + "'");
            return;
        }
        _groups[id] = Group{g, nullptr, false};
    }

    // Finds the group a <use> names and parses it if this is the first use. A null result means
    // the error has been reported and the use is to be left out.
    std::shared_ptr<const ArtNode> usedGroup(pugi::xml_node use) {
        std::string_view href = use.attribute("href").value();
        if (!href.starts_with("#")) {
            error(use, "<use> needs href=\"#id\" of a group in <defs>");
            return nullptr;
        }
        auto it = _groups.find(std::string(href.substr(1)));
        if (it == _groups.end()) {
            error(use, "no group '" + std::string(href.substr(1)) + "' in <defs>");
            return nullptr;
        }
        Group& g = it->second;
        // Catches indirect loops too: if a uses b and b uses a, reading a starts b, whose use
        // finds a still marked. That inner use is dropped, and both groups finish with the rest of
        // their content.
        if (g.parsing) {
            error(use, "group '" + it->first + "' uses itself");
            return nullptr;
        }
        return parseGroup(g);
    }

    // Parses the group once, under the root's style rather than the user's, since the result is
    // shared by all its uses. The group's own transform and opacity stay inside the shared node or
    // its content.
    std::shared_ptr<const ArtNode> parseGroup(Group& g) {
        if (g.parsed) return g.parsed;
        g.parsing = true;
        std::vector<ArtNode> parts;
        parseElement(g.element, _rootStyle, ArtMatrix{}, 1.0, parts);
        g.parsing = false;
        auto node = std::make_shared<ArtNode>();
        // A use refers to a single node, so a group that gave several parts, or none, is wrapped
        // in an unnamed Sprite, while a lone part stands for the group directly.
        if (parts.size() == 1) {
            *node = std::move(parts.front());
        } else {
            node->kind = ArtNode::Kind::Sprite;
            node->children = std::move(parts);
        }
        g.parsed = node;
        // Keyed by address, which stays valid and unique because g.parsed keeps the node alive.
        // Groups used inside this one have their weights recorded already, as they were parsed
        // during parseElement() above.
        _weights[node.get()] = weight(*node);
        return g.parsed;
    }

    // How many parts a tree stands for once every use in it is built.
    std::size_t weight(const ArtNode& n) const {
        // Counts the node itself, then the group it uses from the stored weight instead of walking
        // that tree again. If one group weighs 4, a Sprite holding ten uses of it weighs 1 + 10 *
        // (1 + 4) = 51.
        std::size_t w = 1;
        if (n.use)
            if (auto it = _weights.find(n.use.get()); it != _weights.end()) w += it->second;
        for (const auto& c : n.children)
            w += weight(c);
        for (const auto& f : n.frames)
            for (const auto& c : f.children)
                w += weight(c);
        // The cap keeps sums small even when groups multiply through many levels, and one above
        // the limit is still enough for parseUse() to refuse the use.
        return std::min(w, kMaxUsedParts + 1);
    }

    // Adds a node that points to the shared group instead of copying it. The use's matrix and
    // alpha sit on this node, apart from those the group has itself.
    void parseUse(pugi::xml_node el, const ArtMatrix& m, double a, std::vector<ArtNode>& out) {
        if (el.attribute("data-name")) error(el, "a <use> takes its name from the group it uses");
        for (pugi::xml_node c : el.children())
            if (c.type() == pugi::node_element || !trim(c.value()).empty()) error(el, "<use> has no content");
        auto group = usedGroup(el);
        if (!group) return;
        // Uses of groups that use groups multiply: the parts they stand for are counted, so a small
        // file cannot ask for a tree too big to build.
        const std::size_t w = _weights.at(group.get());
        // The same form of test as for frames: _usedParts does not pass the limit, so the
        // subtraction cannot wrap round. Uses inside a group are charged when the group is read,
        // and again through its weight for each use of it.
        if (w > kMaxUsedParts - _usedParts) {
            error(el, "the file's uses stand for more than " + std::to_string(kMaxUsedParts) +
                          " parts; this one is left out");
            return;
        }
        _usedParts += w;
        ArtNode node;
        // Copied from the group, so the placed node has the same kind and name as what it stands
        // for. This has to happen before group is moved from below.
        node.kind = group->kind;
        node.name = group->name;
        node.matrix = m;
        node.alpha = a;
        node.use = std::move(group);
        out.push_back(std::move(node));
    }

    // The negated <= makes a NaN entry fail as well, where a plain > would let it pass.
    static bool withinExtent(const ArtMatrix& m) {
        for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
            if (!(std::abs(v) <= kMaxExtent)) return false;
        return true;
    }

    // A view of the caller's text, which has to outlive the Parser; lineOf() reads it again when
    // the first error is reported.
    std::string_view _text;
    std::vector<std::size_t> _lineStarts;
    int _depth = 0;
    int _frames = 0;  // of every timeline so far
    std::vector<std::string> _errors;
    std::map<std::string, RawGradient> _gradients;
    // Elements of a std::map do not move when others are added, so the Group references held
    // during nested parsing stay good.
    std::map<std::string, Group> _groups;
    std::map<const ArtNode*, std::size_t> _weights;  // of each parsed group
    std::size_t _usedParts = 0;                      // of every use so far
    Style _rootStyle;
};

}  // namespace

// Uses a fresh Parser for each call, so calls share no budgets or ids. Problems in the text are
// returned in the result's errors, not thrown, though running out of memory can still raise an
// exception.
SvgParser::Result SvgParser::parse(std::string_view svgText) {
    return Parser(svgText).run();
}

}  // namespace lobwick::platform
