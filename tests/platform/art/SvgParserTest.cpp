/*
 * Feeds small SVG documents, built as strings, to SvgParser::parse and checks the ArtNode tree and
 * the error list it returns. Tests of accepted input wrap a body with svg(), pass it through
 * parseOk(), which turns each reported error into a test failure, and then walk the tree by index
 * or with child(). The rejection test calls the parser directly, because there the errors are the
 * result under test. Each test parses its own text, so none depends on another having run.
 */
#include "platform/art/SvgParser.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/art/PathData.h"

using lobwick::platform::ArtMatrix;
using lobwick::platform::ArtNode;
using lobwick::platform::ArtPaint;
using lobwick::platform::SvgParser;
using lobwick::platform::TextAlign;
namespace pathdata = lobwick::platform::pathdata;
using Kind = ArtNode::Kind;

namespace {

std::string svg(const std::string& body, const std::string& rootAttrs = "") {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-50 -50 100 100\"" + rootAttrs + ">" + body +
           "</svg>";
}

// ADD_FAILURE records the error and carries on, so the result comes back even when parsing went
// wrong. A caller therefore needs its own ASSERT on sizes, or at(), before it indexes into the
// tree.
SvgParser::Result parseOk(const std::string& text) {
    auto r = SvgParser::parse(text);
    for (const auto& e : r.errors)
        ADD_FAILURE() << e;
    return r;
}

// Looks at direct children only and returns the first match, or null if there is none. The pointer
// leads into n's own children, so the parse result must stay alive while it is used.
const ArtNode* child(const ArtNode& n, const std::string& name) {
    for (const auto& c : n.children)
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace

// A data-name makes an element a node of its own, which keeps its transform and opacity. Drawing
// without a name is merged with its unnamed neighbours into a Shape whose name is empty, and its
// transform and opacity go into the drawings themselves.
TEST(SvgParser, NamedElementsBecomeChildrenAndUnnamedDrawingMerges) {
    auto r = parseOk(svg(R"svg(
        <rect width="10" height="10" fill="#f00"/>
        <g transform="translate(5 0)"><circle r="3" fill="#0f0"/></g>
        <g data-name="body" transform="translate(10 20) scale(2)" opacity="0.5">
          <g transform="translate(1 1)" opacity="0.5">
            <rect data-name="hit" width="4" height="4" opacity="0"/>
            <rect width="2" height="2"/>
          </g>
        </g>
        <rect width="1" height="1" fill="blue"/>)svg"));
    const ArtNode& root = r.root;
    ASSERT_EQ(root.kind, Kind::Sprite);
    // The merged rect and circle, then "body", then the blue rect.
    ASSERT_EQ(root.children.size(), 3u);
    // Rect and translated circle share one plain Shape, the circle's offset baked in.
    const ArtNode& plain = root.children[0];
    EXPECT_EQ(plain.kind, Kind::Shape);
    EXPECT_EQ(plain.name, "");
    ASSERT_EQ(plain.drawings.size(), 2u);
    // The circle of radius 3 is moved right by 5, so its path runs from 5 - 3 = 2 to 5 + 3 = 8.
    auto cb = pathdata::bounds(plain.drawings[1].path);
    EXPECT_NEAR(cb.minX, 2, 1e-9);
    EXPECT_NEAR(cb.maxX, 8, 1e-9);
    EXPECT_EQ(plain.drawings[1].fill.color, 0x00FF00u);

    const ArtNode* body = child(root, "body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->kind, Kind::Sprite);
    // The scale applies to a point before the translation does, so the offset stays 10,20 and is
    // not doubled.
    EXPECT_EQ(body->matrix, (ArtMatrix{2, 0, 0, 2, 10, 20}));
    EXPECT_EQ(body->alpha, 0.5);
    // The unnamed inner group is flattened: "hit" is a direct child carrying its transform and opacity.
    const ArtNode* hit = child(*body, "hit");
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->kind, Kind::Shape);
    // Only the flattened group's offset is here. The scale of "body" stays on its own matrix and
    // must not be counted twice.
    EXPECT_EQ(hit->matrix, ArtMatrix::translate(1, 1));
    // The group's 0.5 times the rect's own 0 is 0. A fully transparent element is still kept as a
    // node, so it can be found by name.
    EXPECT_EQ(hit->alpha, 0);
    ASSERT_EQ(body->children.size(), 2u);
    // Just the inner group's 0.5 is baked in. The 0.5 of "body" stays in its alpha; if it were
    // multiplied in here as well, this would be 0.25.
    EXPECT_NEAR(body->children[1].drawings[0].fill.opacity, 0.5, 1e-12);  // flattened group opacity
    // The blue rect after a named child starts a new plain Shape: drawing order is kept.
    EXPECT_EQ(root.children[2].drawings[0].fill.color, 0x0000FFu);
}

TEST(SvgParser, StylesInheritAndStrokesScaleWithBakedTransforms) {
    auto r = parseOk(svg(R"svg(
        <g stroke="#123456" stroke-width="2" stroke-linecap="round" stroke-linejoin="bevel" fill="none"
           stroke-opacity="0.5">
          <line x1="0" y1="0" x2="10" y2="0" transform="scale(3)"/>
          <polyline points="0,0 5,5 10,0" fill="rgb(255, 128, 0)" fill-opacity=".25"/>
        </g>)svg"));
    // Neither the group nor its two lines have a name, so everything ends up in one Shape, in
    // document order.
    ASSERT_EQ(r.root.children.size(), 1u);
    const auto& ds = r.root.children[0].drawings;
    ASSERT_EQ(ds.size(), 2u);
    // Inherited from the group's fill="none"; the polyline below overrides it with a fill of its
    // own.
    EXPECT_EQ(ds[0].fill.kind, ArtPaint::Kind::None);
    EXPECT_EQ(ds[0].stroke.color, 0x123456u);
    EXPECT_EQ(ds[0].stroke.opacity, 0.5);
    // The line's scale(3) is baked into its path, so the width must grow with it: 2 * 3 = 6.
    EXPECT_EQ(ds[0].strokeWidth, 6);
    // path[0] is the move to the start and path[1] the line to x2, which is 10 * 3 = 30.
    EXPECT_EQ(ds[0].path[1].p[0], 30);
    EXPECT_EQ(ds[0].cap, lobwick::platform::ArtLineCap::Round);
    EXPECT_EQ(ds[0].join, lobwick::platform::ArtLineJoin::Bevel);
    // The decimal channels 255, 128 and 0 are FF, 80 and 00 in hex.
    EXPECT_EQ(ds[1].fill.color, 0xFF8000u);
    EXPECT_EQ(ds[1].fill.opacity, 0.25);
    // The polyline has no transform, so the inherited width is unchanged. The factor 3 belongs to
    // the first line alone.
    EXPECT_EQ(ds[1].strokeWidth, 2);
}

TEST(SvgParser, TransformListsComposeLeftToRight) {
    struct Case {
        const char* transform;
        double x, y;  // where (1, 0) lands
    };
    // The rightmost entry of a list acts on the point first. With "translate(10,5) scale(2)" the
    // point (1, 0) becomes (2, 0) and then (12, 5); with the two swapped it becomes (11, 5) and
    // then (22, 10). For "rotate(90 1 1)" the point lies at (0, -1) from the centre, turns to (1,
    // 0) and so lands on (2, 1).
    const Case cases[] = {
        {"translate(10)", 11, 0},
        {"translate(10,5) scale(2)", 12, 5},
        {"scale(2) translate(10,5)", 22, 10},
        {"rotate(90)", 0, 1},
        {"rotate(90 1 1)", 2, 1},
        {"matrix(1 0 0 1 3 4)", 4, 4},
        {"skewY(45)", 1, 1},
    };
    for (const auto& c : cases) {
        // The circle needs its data-name: without one the transform would be baked into its path
        // and could not be read from the node's matrix.
        auto r =
            parseOk(svg(std::string("<circle data-name=\"c\" r=\"1\" transform=\"") + c.transform + "\"/>"));
        const ArtMatrix& m = r.root.children.at(0).matrix;
        // Compared with a tolerance because the sine and cosine of a turn by 90 degrees are not
        // exact in floating point.
        EXPECT_NEAR(m.mapX(1, 0), c.x, 1e-9) << c.transform;
        EXPECT_NEAR(m.mapY(1, 0), c.y, 1e-9) << c.transform;
    }
}

TEST(SvgParser, GradientsMapOntoTheShapeBoxOrUserSpace) {
    auto r = parseOk(svg(R"svg(
        <defs>
          <linearGradient id="box" x1="0" y1="0" x2="0" y2="100%">
            <stop offset="0" stop-color="#fff"/><stop offset="100%" stop-color="#000" stop-opacity="0.5"/>
          </linearGradient>
          <radialGradient id="user" gradientUnits="userSpaceOnUse" cx="5" cy="6" r="7" fx="4"
                          gradientTransform="translate(1 0)">
            <stop offset="0.3" stop-color="red"/><stop offset="0.2" stop-color="blue"/>
          </radialGradient>
        </defs>
        <rect x="10" y="20" width="30" height="40" fill="url(#box)"/>
        <circle r="2" fill="url(#user)" transform="translate(100 0)"/>)svg"));
    // Both shapes are unnamed and share one node: ds[0] is the rect, ds[1] the circle.
    const auto& ds = r.root.children.at(0).drawings;
    ASSERT_EQ(ds.size(), 2u);
    const auto& lin = ds[0].fill.gradient;
    EXPECT_EQ(ds[0].fill.kind, ArtPaint::Kind::Gradient);
    EXPECT_FALSE(lin.radial);
    // Bounding-box units: (0,1) in gradient space is the rect's bottom-left.
    EXPECT_NEAR(lin.matrix.mapX(lin.x2, lin.y2), 10, 1e-9);
    // y2="100%" is 1 in box units, and the box maps 1 to its lower edge, 20 + 40 = 60.
    EXPECT_NEAR(lin.matrix.mapY(lin.x2, lin.y2), 60, 1e-9);
    ASSERT_EQ(lin.stops.size(), 2u);
    EXPECT_EQ(lin.stops[1].opacity, 0.5);
    const auto& rad = ds[1].fill.gradient;
    EXPECT_TRUE(rad.radial);
    // Radius and focus keep the numbers of the gradient's own space. What moves them onto the
    // drawing is held in the matrix alone.
    EXPECT_EQ(rad.r, 7);
    EXPECT_EQ(rad.fx, 4);
    EXPECT_EQ(rad.fy, 6);                           // focus defaults to the centre
    // 1 from gradientTransform plus 100 from the circle makes 101. Without the circle's part the
    // gradient would stay behind while the baked path moved.
    EXPECT_NEAR(rad.matrix.mapX(0, 0), 101, 1e-9);  // gradientTransform, then the shape's transform
    // The blue stop asks for 0.2 after a stop at 0.3, so it is raised to 0.3.
    EXPECT_EQ(rad.stops[1].offset, 0.3);            // offsets never go backwards
}

TEST(SvgParser, TextFieldsCarryTheirBoxAndFont) {
    auto r = parseOk(svg(R"svg(
        <g font-family="'DejaVu Sans'" font-size="30">
          <text data-name="label1" x="-40" y="-10" data-width="80" data-height="36" data-align="center"
                font-weight="bold" fill="#fafafa">  PLAY
            NOW </text>
          <text data-name="body" data-width="50" data-height="60" data-multiline="true" font-weight="300">a</text>
        </g>)svg"));
    // The unnamed <g> only passes its font settings on and is flattened, so both fields are direct
    // children of the root.
    const ArtNode* l = child(r.root, "label1");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->kind, Kind::Text);
    EXPECT_EQ(l->matrix, ArtMatrix::translate(-40, -10));
    // Spaces at both ends are dropped, and the line break with its indentation between the words
    // shrinks to one space.
    EXPECT_EQ(l->text.text, "PLAY NOW");
    EXPECT_EQ(l->text.width, 80);
    EXPECT_EQ(l->text.height, 36);
    EXPECT_EQ(l->text.align, TextAlign::Center);
    // The quotes around the family name in the attribute are not part of the name.
    EXPECT_EQ(l->text.fontFamily, "DejaVu Sans");
    EXPECT_EQ(l->text.fontSize, 30);
    EXPECT_TRUE(l->text.bold);
    EXPECT_FALSE(l->text.multiline);
    EXPECT_EQ(l->text.color, 0xFAFAFAu);
    const ArtNode* b = child(r.root, "body");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->text.multiline);
    // A numeric weight is accepted too, and 300 does not count as bold.
    EXPECT_FALSE(b->text.bold);
}

TEST(SvgParser, TimelinesHoldFramesLabelsAndRate) {
    auto r = parseOk(svg(R"svg(
        <g data-frame="1" data-label="idle" data-hold="3"><circle data-name="ball" r="2"/></g>
        <g data-frame="4"><rect width="1" height="1"/></g>
        <g data-frame="5" data-label="hit" transform="translate(3 0)"><circle data-name="ball" r="4"/></g>)svg",
                         " data-timeline=\"true\" data-fps=\"24\""));
    // The timeline attributes sit on <svg> here, so the root itself becomes the clip instead of a
    // Sprite holding one.
    const ArtNode& clip = r.root;
    ASSERT_EQ(clip.kind, Kind::Clip);
    EXPECT_EQ(clip.fps, 24);
    ASSERT_EQ(clip.frames.size(), 3u);
    EXPECT_EQ(clip.frames[0].label, "idle");
    // A hold of 3 covers frames 1 to 3, which is why the next group is numbered 4. That one has no
    // data-hold and lasts one frame, so the last group is 5.
    EXPECT_EQ(clip.frames[0].hold, 3);
    EXPECT_EQ(clip.frames[1].hold, 1);
    EXPECT_EQ(clip.frames[2].label, "hit");
    ASSERT_EQ(clip.frames[2].children.size(), 1u);
    EXPECT_EQ(clip.frames[2].children[0].name, "ball");
    // A frame has no matrix of its own in the tree, so the transform of its <g> is passed down to
    // the ball.
    EXPECT_EQ(clip.frames[2].children[0].matrix, ArtMatrix::translate(3, 0));

    auto nested = parseOk(svg(R"svg(<g data-name="flag" data-timeline="true">
        <g data-frame="1"><rect width="2" height="2"/></g><g data-frame="2"/></g>)svg"));
    ASSERT_EQ(nested.root.children.size(), 1u);
    EXPECT_EQ(nested.root.children[0].kind, Kind::Clip);
    // The rate used when data-fps is not given.
    EXPECT_EQ(nested.root.children[0].fps, 30);
    // The second <g> is empty but still counts as a frame, one that shows nothing.
    EXPECT_EQ(nested.root.children[0].frames.size(), 2u);
}

// A group defined once in <defs> and placed by <use>: parsed once, shared by every use, each use
// placing it by its own transform on top of the group's.
TEST(SvgParser, UsedGroupsAreParsedOnceAndPlacedByEachUse) {
    auto r = parseOk(svg(R"svg(<defs><g id="h" data-name="hair" data-timeline="true" transform="scale(2)">
        <g data-frame="1" data-label="short"><rect width="2" height="2"/></g>
        <g data-frame="2" data-label="big"><rect width="4" height="4"/></g></g></defs>
        <g data-timeline="true" data-name="player">
          <g data-frame="1"><use href="#h" transform="translate(5,6)"/></g>
          <g data-frame="2"><use href="#h" transform="translate(7,8)" opacity="0.5"/></g></g>)svg"));
    ASSERT_EQ(r.root.children.size(), 1u);
    const ArtNode& player = r.root.children[0];
    ASSERT_EQ(player.frames.size(), 2u);
    const ArtNode& first = player.frames[0].children.at(0);
    const ArtNode& second = player.frames[1].children.at(0);
    // Must hold before the checks below follow the pointer.
    ASSERT_TRUE(first.use);
    EXPECT_EQ(first.use, second.use);  // one parsed group
    // The placing node repeats the name and kind of the group, so it can be looked up like any
    // other child without following use.
    EXPECT_EQ(first.name, "hair");
    EXPECT_EQ(first.kind, Kind::Clip);
    // The group's own scale stays on the shared node, and each use keeps only its own placement in
    // its matrix. Whoever draws the clip has to combine the two.
    EXPECT_EQ(first.use->matrix, ArtMatrix::scale(2, 2));
    EXPECT_EQ(first.use->frames.size(), 2u);
    EXPECT_EQ(first.matrix, ArtMatrix::translate(5, 6));
    EXPECT_EQ(second.matrix, ArtMatrix::translate(7, 8));
    // Opacity given on a <use> lands on the placing node, not on the group that the other frame
    // shares.
    EXPECT_EQ(second.alpha, 0.5);
}

// Anything outside the subset is an error, reported with its line, and the rest still loads.
TEST(SvgParser, RejectsWhatTheSubsetDoesNotSupport) {
    struct Case {
        std::string text;
        const char* error;
    };
    // Each error text is only a fragment of the expected message, so the wording around it may
    // change without breaking a case.
    const Case cases[] = {
        {"<svg", "not well-formed"},
        {"<html/>", "root element must be <svg>"},
        {"<!DOCTYPE svg [<!ENTITY x \"boom\">]>" + svg("<rect width=\"1\" height=\"1\"/>"), "DOCTYPE"},
        {svg("<use href=\"#a\"/>"), "no group 'a' in <defs>"},
        {svg("<use href=\"a.svg#a\"/>"), "needs href=\"#id\""},
        {svg("<defs><g id=\"a\"><use href=\"#a\"/></g></defs><use href=\"#a\"/>"), "uses itself"},
        {svg("<defs><g data-name=\"a\"/></defs>"), "needs an id"},
        {svg("<defs><g id=\"a\"/><g id=\"a\"/></defs>"), "duplicate id 'a'"},
        {svg("<defs><g id=\"a\"/></defs><use href=\"#a\" data-name=\"b\"/>"), "takes its name"},
        {svg("<defs><g id=\"a\"/></defs><use href=\"#a\" x=\"3\"/>"), "unsupported attribute 'x'"},
        {svg("<defs><g id=\"a\"><blink/></g></defs>"), "<blink> unsupported element"},
        {[] {
             // Ten uses of ten uses of ... of a rect: ten levels stand for 10^10 rects.
             std::string defs = "<g id=\"g0\"><rect width=\"1\" height=\"1\"/></g>";
             // Each level refers only to the one before it, which is already defined, so neither
             // an unknown id nor a loop is involved. The groups hold just 100 <use> elements; it
             // is the count of parts they stand for, 10 times more per level, that has to trip the
             // limit.
             for (int level = 1; level <= 10; ++level) {
                 defs += "<g id=\"g" + std::to_string(level) + "\">";
                 for (int k = 0; k < 10; ++k)
                     defs += "<use href=\"#g" + std::to_string(level - 1) + "\"/>";
                 defs += "</g>";
             }
             return svg("<defs>" + defs + "</defs><use href=\"#g10\"/>");
         }(),
         "stand for more than 200000 parts"},
        {svg("<style>rect{fill:red}</style>"), "unsupported element"},
        {svg("<image width=\"1\" height=\"1\"/>"), "unsupported element"},
        {svg("<rect style=\"fill:red\" width=\"1\" height=\"1\"/>"), "unsupported attribute 'style'"},
        {svg("<rect width=\"50%\" height=\"1\"/>"), "bad number in width"},
        {svg("<rect width=\"1\" height=\"1\" fill=\"chartreuse\"/>"), "unsupported paint"},
        {svg("<rect width=\"1\" height=\"1\" fill=\"url(#nope)\"/>"), "unknown gradient 'nope'"},
        {svg("<rect width=\"1\" height=\"1\" stroke-linecap=\"pointy\"/>"), "stroke-linecap"},
        {svg("<path d=\"M0 0 L\"/>"), "bad numbers"},
        {svg("<rect width=\"1\" height=\"1\" transform=\"perspective(2)\"/>"), "bad transform"},
        {svg("<defs><linearGradient id=\"g\" spreadMethod=\"reflect\"><stop/></linearGradient></defs>"),
         "spreadMethod"},
        {svg("<defs><linearGradient id=\"g\" href=\"#h\"><stop/></linearGradient></defs>"),
         "unsupported attribute 'href'"},
        {svg("<defs><linearGradient id=\"g\"/></defs>"), "at least one stop"},
        {svg("<defs><clipPath id=\"c\"/></defs>"), "only gradients and groups"},
        {svg("<g><defs/></g>"), "must be a child of <svg>"},
        {svg("<text data-name=\"t\">x</text>"), "needs data-width and data-height"},
        {svg("<text data-width=\"9\" data-height=\"9\"><tspan>x</tspan></text>"), "plain text only"},
        {svg("<text data-width=\"9\" data-height=\"9\" data-align=\"justify\">x</text>"), "data-align"},
        {svg("<rect data-name=\"\" width=\"1\" height=\"1\"/>"), "data-name must not be empty"},
        {svg("<rect data-timeline=\"true\" width=\"1\" height=\"1\"/>"), "only for <g>"},
        {svg("<g data-frame=\"1\"/>"), "direct child of a timeline"},
        {svg("<g data-frame=\"1\"/><g data-frame=\"3\"/>", " data-timeline=\"true\""),
         "frame number 3 where 2"},
        {svg("<g data-frame=\"1\" data-hold=\"0\"/>", " data-timeline=\"true\""), "data-hold"},
        {svg("<g data-frame=\"1\" data-label=\"a\"/><g data-frame=\"2\" data-label=\"a\"/>",
             " data-timeline=\"true\""),
         "duplicate frame label"},
        {svg("<rect width=\"1\" height=\"1\"/>", " data-timeline=\"true\""), "only <g data-frame"},
        {svg("", " data-timeline=\"true\""), "at least one frame"},
        {svg("", " data-fps=\"12\""), "data-fps needs data-timeline"},
        {svg("hello"), "stray text"},
    };
    for (const auto& c : cases) {
        auto r = SvgParser::parse(c.text);
        // Stops the test if a document is accepted, because the failure message below reads
        // errors[0], which needs a non-empty list.
        ASSERT_FALSE(r.ok()) << c.text;
        bool found = false;
        // One document may report several errors, so the expected one may stand anywhere in the
        // list.
        for (const auto& e : r.errors)
            found = found || e.find(c.error) != std::string::npos;
        EXPECT_TRUE(found) << c.text << "\n  first error: " << r.errors[0];
    }
    auto r = SvgParser::parse(svg("\n<rect width=\"1\" height=\"1\"/>\n<blink/>"));
    ASSERT_EQ(r.errors.size(), 1u);
    // rfind with position 0 can match only at the very start, so this checks that the message
    // begins with the line number.
    EXPECT_EQ(r.errors[0].rfind("line 3: ", 0), 0u) << r.errors[0];
    EXPECT_EQ(r.root.children.size(), 1u);  // the supported rect still loads
}
