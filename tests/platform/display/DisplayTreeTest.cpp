/*
 * Checks the display tree with small hand-built trees whose results can be worked out on paper:
 * bounds in a chosen coordinate space, the order and ownership of children, and the conversion
 * between transform properties, matrices and points. Shapes supply the drawn content and Sprites
 * the nesting. Bounds and coordinates are compared within a small tolerance, while child order and
 * parent links must match exactly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace lobwick::platform {
namespace {

// The offset goes into the drawing, not into the object's position, so the shape's own transform
// stays untouched until a test sets it.
std::shared_ptr<Shape> rectShape(double x, double y, double w, double h) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

// Rotations go through sines and cosines that are rarely exact, so plain equality would fail on
// rounding.
void expectRect(const Rectangle& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.width, w, 1e-9);
    EXPECT_NEAR(r.height, h, 1e-9);
}

TEST(DisplayBounds, OwnSpaceIgnoresOwnTransformButAppliesChildren) {
    struct Case {
        const char* name;
        double childX, childY, childScale, childRotation;
        Rectangle expected;  // bounds of the parent in its own space; the child draws 0,0..10x20
    };
    // Scale applies first, then rotation in degrees, then the move. In the last case 10x20 shrinks
    // to 5x10, the turn by -90 sends (x, y) to (y, -x) and gives x 0..10, y -5..0, and the move by
    // (100, 50) ends at (100, 45) with size 10x5.
    const std::vector<Case> cases = {
        {"plain", 0, 0, 1, 0, {0, 0, 10, 20}},
        {"moved", 5, -3, 1, 0, {5, -3, 10, 20}},
        {"scaled", 0, 0, 2, 0, {0, 0, 20, 40}},
        {"rotated 90", 0, 0, 1, 90, {-20, 0, 20, 10}},
        {"scaled, rotated, moved", 100, 50, 0.5, -90, {100, 45, 10, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto parent = std::make_shared<Sprite>();
        auto child = rectShape(0, 0, 10, 20);
        child->setX(c.childX);
        child->setY(c.childY);
        child->setScale(c.childScale);
        child->setRotation(c.childRotation);
        parent->addChild(child);
        // The parent's own transform and tint must not change its bounds in its own space.
        parent->setX(300);
        parent->setScale(3);
        parent->setRotation(30);
        parent->setColorTransform(ColorTransform::tint(0x00FF00));
        expectRect(parent->getBounds(parent.get()), c.expected.x, c.expected.y, c.expected.width,
                   c.expected.height);
    }
}

TEST(DisplayBounds, NestedGrandchildrenAndOtherSpaces) {
    auto root = std::make_shared<Sprite>();
    auto mid = std::make_shared<Sprite>();
    auto leaf = rectShape(-5, -5, 10, 10);
    root->addChild(mid);
    mid->addChild(leaf);
    mid->setX(100);
    mid->setScale(2);
    leaf->setY(10);

    expectRect(leaf->getBounds(leaf.get()), -5, -5, 10, 10);
    expectRect(mid->getBounds(mid.get()), -5, 5, 10, 10);
    // Up through mid's transform: x = 100 + 2 * -5 = 90, y = 2 * 5 = 10, and the size doubles.
    expectRect(mid->getBounds(root.get()), 90, 10, 20, 20);
    expectRect(leaf->getBounds(root.get()), 90, 10, 20, 20);
    // The target space may also lie below the object: the way down uses the inverse, (90 - 100) /
    // 2 = -5 and 10 / 2 - 10 = -5.
    expectRect(root->getBounds(leaf.get()), -5, -5, 10, 10);
    // Hidden children still count, as do empty siblings not at all.
    leaf->setVisible(false);
    // Counted as a point at the origin, the empty shape would stretch the box to y 0..15.
    mid->addChild(std::make_shared<Shape>());
    expectRect(mid->getBounds(mid.get()), -5, 5, 10, 10);
    // Width is measured with the object's own scale, 10 * 2 = 20; setting it changes the scale
    // instead, 30 / 10 = 3.
    EXPECT_NEAR(mid->width(), 20, 1e-9);
    mid->setWidth(30);
    EXPECT_NEAR(mid->scaleX(), 3, 1e-9);
}

TEST(DisplayBounds, StrokesWidenAndCurvesAreTight) {
    auto s = std::make_shared<Shape>();
    s->graphics().lineStyle(4, 0);
    s->graphics().moveTo(0, 0);
    s->graphics().lineTo(10, 0);
    // Half the line width is added on each side and past both ends: x runs from -2 to 12, y from
    // -2 to 2.
    expectRect(s->getBounds(s.get()), -2, -2, 14, 4);

    auto c = std::make_shared<Shape>();
    c->graphics().beginFill(0);
    c->graphics().drawCircle(0, 0, 10);
    expectRect(c->getBounds(c.get()), -10, -10, 20, 20);

    auto empty = std::make_shared<Sprite>();
    EXPECT_TRUE(empty->getBounds(empty.get()).isEmpty());
}

// Joins the names from index 0 upwards; with one-letter names the string reads as the child order.
std::string order(const DisplayObjectContainer& c) {
    std::string s;
    for (const auto& ch : c.children())
        s += ch->name();
    return s;
}

// The index is the place the child has after the move, counted without its old slot. For "a" to 2,
// taking it out leaves bcd and inserting at 2 gives bcad; inserting before removing would give
// bacd.
TEST(DisplayContainer, SetChildIndexUsesFinalIndex) {
    struct Case {
        const char* move;
        int index;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"a", 2, "bcad"},  // up from below: those in between shift down
        {"a", 3, "bcda"},  {"d", 0, "dabc"},  {"c", 1, "acbd"},
        {"b", 1, "abcd"},  {"b", 99, "acdb"},  // clamped
        {"c", -5, "cabd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.move) + " -> " + std::to_string(c.index));
        Sprite parent;
        for (const char* n : {"a", "b", "c", "d"}) {
            auto s = std::make_shared<Sprite>();
            s->setName(n);
            parent.addChild(s);
        }
        const auto moved = parent.getChildByName(c.move);
        parent.setChildIndex(moved.get(), c.index);
        EXPECT_EQ(order(parent), c.expected);
        // Four children leave 0..3 as valid places, so 99 ends at 3 and -5 at 0.
        EXPECT_EQ(parent.getChildIndex(moved.get()), std::clamp(c.index, 0, 3));
    }
}

TEST(DisplayContainer, ReparentingInsertAndPathLookup) {
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    child->setName("x");
    a->addChild(child);
    // Adding to a second parent also takes the child out of the first, so it is never listed
    // twice.
    b->addChild(child);
    EXPECT_EQ(a->numChildren(), 0);
    EXPECT_EQ(child->parent(), b.get());

    // An object cannot be put inside its own subtree.
    child->addChild(b);
    EXPECT_EQ(b->parent(), nullptr);

    auto y = std::make_shared<Sprite>();
    y->setName("y");
    child->addChild(y);
    auto z = std::make_shared<Shape>();
    z->setName("z");
    y->addChild(z);
    // Names are matched level by level, starting with the children of b; b's own name is not part
    // of the path. A name missing at any level gives null.
    EXPECT_EQ(b->getChildByPath("x/y/z"), z);
    EXPECT_EQ(b->getChildByPath("x/nothing/z"), nullptr);
    EXPECT_EQ(b->getChildByPath("x/y/z/deeper"), nullptr);

    auto first = std::make_shared<Shape>();
    first->setName("first");
    b->addChildAt(first, 0);
    EXPECT_EQ(b->getChildIndex(first.get()), 0);
    // Removal hands back the shared pointer and clears the parent link; a second removal finds no
    // such child and returns null.
    EXPECT_EQ(b->removeChild(first.get()), first);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(b->removeChild(first.get()), nullptr);
}

// Mirroring makes the split of a matrix ambiguous: scales 2 and -1 at 45 degrees equal scales -2
// and 1 at -135. The checks on rotation and scaleY pin the reading that keeps the flip in scaleY.
TEST(DisplayTransform, MatrixRoundTripsThroughProperties) {
    Sprite s;
    s.setX(3);
    s.setY(4);
    s.setScaleX(2);
    s.setScaleY(-1);
    s.setRotation(45);
    Sprite t;
    t.setMatrix(s.matrix());
    const Matrix a = s.matrix(), b = t.matrix();
    EXPECT_NEAR(a.a, b.a, 1e-12);
    EXPECT_NEAR(a.b, b.b, 1e-12);
    EXPECT_NEAR(a.c, b.c, 1e-12);
    EXPECT_NEAR(a.d, b.d, 1e-12);
    EXPECT_NEAR(t.rotation(), 45, 1e-9);
    EXPECT_NEAR(t.scaleY(), -1, 1e-9);

    auto parent = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    parent->addChild(child);
    parent->setX(10);
    parent->setRotation(90);
    child->setX(5);
    // The child's move takes (1, 0) to (6, 0), the parent's quarter turn to (0, 6) and its move to
    // (10, 6).
    const Point g = child->localToGlobal({1, 0});
    EXPECT_NEAR(g.x, 10, 1e-9);
    EXPECT_NEAR(g.y, 6, 1e-9);
    const Point l = child->globalToLocal(g);
    EXPECT_NEAR(l.x, 1, 1e-9);
    EXPECT_NEAR(l.y, 0, 1e-9);
}

}  // namespace
}  // namespace lobwick::platform
