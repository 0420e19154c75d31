#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/RenderContext.h"
#include "platform/display/Renderer.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace lobwick::platform {
namespace {

std::shared_ptr<Shape> square(std::uint32_t colour, double size = 10) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(colour);
    s->graphics().drawRect(0, 0, size, size);
    return s;
}

TEST(StageRender, TreeStateShowsInThePicture) {
    struct Probe {
        int x, y;
        std::uint32_t rgb;
    };
    struct Case {
        const char* name;
        std::function<void(Stage&)> build;
        std::vector<Probe> probes;
    };
    // A black 20x20 stage.
    const std::vector<Case> cases = {
        {"shape", [](Stage& s) { s.addChild(square(0xFF0000)); }, {{5, 5, 0xFF0000}, {15, 15, 0x000000}}},
        {"moved shape from its cached raster",
         [](Stage& s) {
             auto sq = square(0xFF0000);
             s.addChild(sq);
             s.snapshot();
             sq->setX(10);
         },
         {{5, 5, 0x000000}, {15, 5, 0xFF0000}}},
        {"redrawn graphics",
         [](Stage& s) {
             auto sq = square(0xFF0000);
             s.addChild(sq);
             s.snapshot();
             sq->graphics().clear();
             sq->graphics().beginFill(0x00FF00);
             sq->graphics().drawRect(0, 0, 10, 10);
         },
         {{5, 5, 0x00FF00}}},
        {"hidden",
         [](Stage& s) {
             auto sq = square(0xFF0000);
             sq->setVisible(false);
             s.addChild(sq);
         },
         {{5, 5, 0x000000}}},
        {"an object scaled to nothing, and what follows it",
         [](Stage& s) {
             auto flat = square(0xFF0000);
             flat->setScaleX(0);
             s.addChild(flat);
             auto sq = square(0x00FF00);
             sq->setX(10);
             sq->setY(10);
             s.addChild(sq);
         },
         {{5, 5, 0x000000}, {15, 15, 0x00FF00}}},
        {"half alpha on a container",
         [](Stage& s) {
             auto c = std::make_shared<Sprite>();
             c->addChild(square(0xFFFFFF));
             c->addChild(square(0xFFFFFF, 5));  // overlapping children blend as one layer
             c->setAlpha(0.5);
             s.addChild(c);
         },
         {{2, 2, 0x808080}, {7, 7, 0x808080}}},
        {"tint on a container",
         [](Stage& s) {
             auto c = std::make_shared<Sprite>();
             c->addChild(square(0xFFFFFF));
             c->setColorTransform(ColorTransform::tint(0x0000FF));
             s.addChild(c);
         },
         {{5, 5, 0x0000FF}}},
        {"blur spreads past the shape",
         [](Stage& s) {
             auto sq = square(0xFFFFFF, 4);
             sq->setX(8);
             sq->setY(8);
             sq->setFilters({std::make_shared<BlurFilter>(4, 4, 1)});
             s.addChild(sq);
         },
         {{7, 9, 0x525252}, {9, 9, 0xA3A3A3}, {3, 9, 0x000000}}},
        {"tiles of a scrolled window: one showing an edge, one out of it, one across it",
         [](Stage& s) {
             auto window = std::make_shared<Sprite>();
             window->setScrollRect(Rectangle{10, 0, 10, 20});
             auto edge = square(0xFF0000);
             edge->setX(1.5);
             window->addChild(edge);
             auto out = square(0x00FF00);
             out->setX(-12);
             window->addChild(out);
             auto across = std::make_shared<Bitmap>(BitmapData::create(30, 4, 0xFF0000FF));
             across->setY(12);
             window->addChild(across);
             s.addChild(window);
         },
         {{0, 5, 0xFF0000}, {1, 5, 0x000000}, {0, 13, 0x0000FF}, {9, 13, 0x0000FF}, {10, 13, 0x000000}}},
        {"bitmap snapped to whole pixels",
         [](Stage& s) {
             auto b = std::make_shared<Bitmap>(BitmapData::create(2, 2, 0xFFFFFFFF));
             b->setX(3.4);
             s.addChild(b);
         },
         {{3, 0, 0xFFFFFF}, {4, 1, 0xFFFFFF}, {5, 0, 0x000000}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage(20, 20);
        stage.setColor(0x000000);
        c.build(stage);
        auto shot = stage.snapshot();
        for (const auto& p : c.probes)
            EXPECT_EQ(shot->getPixel32(p.x, p.y), 0xFF000000u | p.rgb) << p.x << "," << p.y;
    }
}

// A faded container of one picture draws the picture with both alphas instead of through a layer;
// the pixels are the layer's (an empty second child forces the layer).
TEST(StageRender, AFadedContainerOfOnePictureDrawsAsItsLayer) {
    auto picture = [] {
        auto d = BitmapData::create(12, 10, 0xFF2040A0);
        d->fillRect({2, 2, 5, 5}, 0x80C08010);
        return std::make_shared<Bitmap>(d, PixelSnapping::Always);
    };
    for (const double alpha : {0.5, 0.23, 0.97}) {
        SCOPED_TRACE(alpha);
        std::shared_ptr<BitmapData> shots[2];
        for (int layered = 0; layered < 2; ++layered) {
            Stage stage(20, 20);
            stage.setColor(0x336699);
            auto c = std::make_shared<Sprite>();
            c->setX(3);
            c->setY(4);
            auto p = picture();
            p->setAlpha(0.8);
            p->setX(1.4);
            c->addChild(p);
            if (layered) c->addChild(std::make_shared<Sprite>());
            c->setAlpha(alpha);
            stage.addChild(c);
            shots[layered] = stage.snapshot()->clone();
        }
        int worst = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const std::uint32_t a = shots[0]->getPixel32(x, y), b = shots[1]->getPixel32(x, y);
                for (int shift = 0; shift < 32; shift += 8)
                    worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                                     static_cast<int>((b >> shift) & 0xFF)));
            }
        // Rounding once instead of twice.
        EXPECT_LE(worst, 1);
    }
}

// A faded group is drawn through a layer of its own bounds, a band of rows at a time: the pixels
// are those of the whole group drawn at full opacity, then painted with the alpha. Overlapping
// children, soft edges and a picture cross the bands' seams; one group sits partly off the stage.
TEST(StageRender, AFadedGroupDrawsAsOneLayerPaintedWithItsAlpha) {
    constexpr int w = 1024, h = 768;
    auto group = [](double x, double y) {
        auto c = std::make_shared<Sprite>();
        c->setX(x);
        c->setY(y);
        auto disc = std::make_shared<Shape>();
        disc->graphics().beginFill(0xC02080, 0.7);
        disc->graphics().drawCircle(300.3, 330.6, 290.2);
        disc->graphics().endFill();
        disc->graphics().lineStyle(7.5, 0x10F040, 0.9);
        disc->graphics().moveTo(10.2, 20.7);
        disc->graphics().lineTo(590.4, 700.1);
        c->addChild(disc);
        auto d = BitmapData::create(400, 500, 0xFF2040A0);
        d->fillRect({20, 30, 200, 300}, 0x80C08010);
        auto picture = std::make_shared<Bitmap>(d, PixelSnapping::Always);
        picture->setX(120);
        picture->setY(150);
        picture->setAlpha(0.6);
        c->addChild(picture);
        c->addChild(square(0x30D0E0, 250));
        return c;
    };
    for (const auto& [x, y] : {std::pair{40.4, 20.2}, std::pair{700.0, -300.5}}) {
        SCOPED_TRACE(x);
        Stage stage(w, h);
        stage.setColor(0x336699);
        auto c = group(x, y);
        c->setAlpha(0.45);
        stage.addChild(c);
        // The whole group in one stage-sized layer, painted with the alpha.
        auto expected = BitmapData::create(w, h, 0xFF336699);
        cairo_t* cr = cairo_create(expected->surface());
        RenderContext ctx;
        ctx.cr = cr;
        ctx.quality = stage.quality();
        ctx.live = true;
        cairo_push_group(cr);
        Renderer::drawObject(*group(x, y), ctx);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.45);
        cairo_destroy(cr);
        expected->markDirty();
        EXPECT_EQ(stage.snapshot()->compare(*expected), BitmapData::CompareResult::Equal);
    }
}

// A group that keeps its fade layer draws, frame after frame, as the same group drawn afresh each
// frame, whatever changes in it between frames; its layer stays while the group shows, faded or
// whole, and goes with the first frame that does not draw it.
TEST(StageRender, AKeptFadeLayerShowsEveryChangeInItsGroup) {
    struct Tree {
        Stage stage{120, 90};
        std::shared_ptr<Sprite> group = std::make_shared<Sprite>();
        std::shared_ptr<Bitmap> card, button;
        std::shared_ptr<Shape> mark = square(0x20E060, 12);
        explicit Tree(bool keeps) {
            stage.setColor(0x336699);
            group->setKeepsFadeLayer(keeps);
            group->setX(20);
            group->setY(10);
            auto cardData = BitmapData::create(60, 40, 0xE0F0D020);
            cardData->fillRect({5, 5, 20, 10}, 0x80104080);
            card = std::make_shared<Bitmap>(cardData);
            card->setX(3.16);
            card->setY(4.26);
            button = std::make_shared<Bitmap>(BitmapData::create(30, 12, 0xFFC02040));
            button->setX(40.8);
            button->setScaleY(0.987);
            button->setY(45.9);
            group->addChild(card);
            group->addChild(button);
            mark->setX(70);
            group->addChild(mark);
            stage.addChild(group);
        }
    };
    struct Step {
        const char* name;
        double alpha;
        std::function<void(Tree&)> change;
    };
    const std::vector<Step> steps = {
        {"first faded frame", 0.1, [](Tree&) {}},
        {"unchanged", 0.2, [](Tree&) {}},
        {"pixels of a picture", 0.3,
         [](Tree& t) {
             t.card->bitmapData()->fillRect({0, 0, 8, 8}, 0xFF00FF00);
         }},
        {"a picture moved", 0.4, [](Tree& t) { t.button->setX(41.8); }},
        {"another picture shown", 0.5,
         [](Tree& t) { t.button->setBitmapData(BitmapData::create(20, 20, 0x80FFFFFF)); }},
        {"a child hidden", 0.6, [](Tree& t) { t.mark->setVisible(false); }},
        {"a child shown again and redrawn", 0.7,
         [](Tree& t) {
             t.mark->setVisible(true);
             t.mark->graphics().beginFill(0xFF0000);
             t.mark->graphics().drawRect(2, 2, 4, 4);
         }},
        {"a child added", 0.8, [](Tree& t) { t.group->addChild(square(0x102030, 5)); }},
        {"a child faded", 0.85, [](Tree& t) { t.card->setAlpha(0.5); }},
        {"the group moved", 0.9, [](Tree& t) { t.group->setX(25); }},
        {"whole", 1.0, [](Tree&) {}},
        {"faded again", 0.5, [](Tree&) {}},
        {"hidden", 0.5, [](Tree& t) { t.group->setVisible(false); }},
        {"shown again, faded", 0.4, [](Tree& t) { t.group->setVisible(true); }},
        {"clear", 0.0, [](Tree&) {}},
        {"faded in from clear", 0.1, [](Tree&) {}},
    };
    Tree kept(true), fresh(false);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        for (Tree* t : {&kept, &fresh}) {
            step.change(*t);
            t->group->setAlpha(step.alpha);
        }
        const auto shot = kept.stage.snapshot()->clone();
        EXPECT_EQ(shot->compare(*fresh.stage.snapshot()), BitmapData::CompareResult::Equal);
        EXPECT_EQ(kept.group->fadeLayer() != nullptr, kept.group->visible() && step.alpha > 0);
        EXPECT_EQ(fresh.group->fadeLayer(), nullptr);
    }
    // Taken off the stage, it is not drawn: the next frame lets its layer go.
    kept.stage.removeChild(kept.group.get());
    kept.stage.snapshot();
    EXPECT_EQ(kept.group->fadeLayer(), nullptr);
}

// An opaque picture that covers the stage is copied without clearing the frame first, and what is
// drawn before it is left out; anything less must still show the stage colour and what lies under
// it. Each frame is drawn over leftover pixels and compared with the same tree drawn the ordinary
// way (under a clip the size of the stage, which no covering picture is looked for in).
TEST(StageRender, OpaqueBasePictureGivesTheSamePixels) {
    const auto court = [](std::uint32_t corner) {
        auto d = BitmapData::create(24, 22, 0xFF2040A0);
        d->fillRect({3, 3, 6, 6}, 0xFFC08010);
        d->setPixel32(0, 0, corner);
        return d;
    };
    struct Case {
        const char* name;
        std::function<void(Stage&, DisplayObjectContainer&)> build;
    };
    const std::vector<Case> cases = {
        {"covering picture in a moved container, a translucent shape over it",
         [&](Stage&, DisplayObjectContainer& root) {
             auto layer = std::make_shared<Sprite>();
             layer->setX(-2);
             layer->setY(-1);
             layer->addChild(std::make_shared<Bitmap>(court(0xFFFFFFFF)));
             root.addChild(layer);
             auto sq = square(0x00FF00);
             sq->setAlpha(0.5);
             root.addChild(sq);
         }},
        {"snapped from a fractional position",
         [&](Stage&, DisplayObjectContainer& root) {
             auto b = std::make_shared<Bitmap>(court(0xFFFFFFFF), PixelSnapping::Always);
             b->setX(-0.4);
             root.addChild(b);
         }},
        {"one translucent pixel",
         [&](Stage&, DisplayObjectContainer& root) {
             root.addChild(std::make_shared<Bitmap>(court(0x80FFFFFF)));
         }},
        {"translucent only off the stage",
         [&](Stage&, DisplayObjectContainer& root) {
             auto b = std::make_shared<Bitmap>(court(0x00000000));
             b->setX(-1);
             root.addChild(b);
         }},
        {"short of the right edge",
         [&](Stage&, DisplayObjectContainer& root) {
             auto b = std::make_shared<Bitmap>(court(0xFFFFFFFF));
             b->setX(-5);
             root.addChild(b);
         }},
        {"half transparent",
         [&](Stage&, DisplayObjectContainer& root) {
             auto b = std::make_shared<Bitmap>(court(0xFFFFFFFF));
             b->setAlpha(0.5);
             root.addChild(b);
         }},
        {"made translucent after a frame",
         [&](Stage& s, DisplayObjectContainer& root) {
             auto d = court(0xFFFFFFFF);
             root.addChild(std::make_shared<Bitmap>(d));
             auto frame = BitmapData::create(20, 20);
             s.render(*frame);
             d->fillRect({10, 10, 4, 4}, 0x00000000);
         }},
        {"shapes and a faded layer under the covering picture, one over it",
         [&](Stage&, DisplayObjectContainer& root) {
             root.addChild(square(0x00FF00));
             auto faded = std::make_shared<Sprite>();
             faded->addChild(square(0xFF0000, 15));
             faded->setAlpha(0.5);
             root.addChild(faded);
             root.addChild(std::make_shared<Bitmap>(court(0xFFFFFFFF)));
             root.addChild(square(0x0000FF, 4));
         }},
        {"covering picture deep in a container, after its siblings",
         [&](Stage&, DisplayObjectContainer& root) {
             root.addChild(square(0x00FF00));
             auto screen = std::make_shared<Sprite>();
             screen->addChild(square(0xFF0000, 15));
             auto backdrop = std::make_shared<Sprite>();
             backdrop->addChild(std::make_shared<Bitmap>(court(0xFFFFFFFF)));
             screen->addChild(backdrop);
             auto tile = square(0xFFFF00, 6);
             tile->setX(7);
             screen->addChild(tile);
             root.addChild(screen);
             root.addChild(square(0x0000FF, 4));
         }},
        {"a faded overlay holding a covering picture over the covering backdrop",
         [&](Stage&, DisplayObjectContainer& root) {
             root.addChild(std::make_shared<Bitmap>(court(0xFFFFFFFF)));
             auto overlay = std::make_shared<Sprite>();
             auto dim = std::make_shared<Bitmap>(BitmapData::create(20, 20, 0xFF000000));
             overlay->addChild(dim);
             overlay->addChild(square(0x00FF00, 6));
             overlay->setAlpha(0.25);
             root.addChild(overlay);
         }},
        {"a covering picture clipped short of the stage",
         [&](Stage&, DisplayObjectContainer& root) {
             root.addChild(square(0x00FF00, 20));
             auto window = std::make_shared<Sprite>();
             window->addChild(std::make_shared<Bitmap>(court(0xFFFFFFFF)));
             window->setScrollRect(Rectangle{0, 0, 12, 20});
             root.addChild(window);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage fast(20, 20), plain(20, 20);
        fast.setColor(0xFF00FF);
        plain.setColor(0xFF00FF);
        c.build(fast, fast);
        auto clipped = std::make_shared<Sprite>();
        clipped->setScrollRect(Rectangle{0, 0, 20, 20});
        plain.addChild(clipped);
        c.build(plain, *clipped);
        auto a = BitmapData::create(20, 20, 0x7F123456), b = BitmapData::create(20, 20, 0xFF654321);
        fast.render(*a);
        plain.render(*b);
        EXPECT_EQ(a->compare(*b), BitmapData::CompareResult::Equal);
    }
}

// The stage draws each snapshot over the last one when nobody kept it; one that is kept stays as
// it was drawn.
TEST(StageRender, SnapshotsKeptStayAndOnesLetGoLeaveNothingBehind) {
    Stage stage(20, 20);
    stage.setColor(0x000000);
    auto sq = square(0xFF0000);
    stage.addChild(sq);
    auto kept = stage.snapshot();
    sq->setX(10);
    auto next = stage.snapshot();
    EXPECT_NE(kept, next);
    EXPECT_EQ(kept->getPixel32(5, 5), 0xFFFF0000u);
    EXPECT_EQ(next->getPixel32(5, 5), 0xFF000000u);
    kept.reset();
    // Let go: the same pixels are drawn over, the square's old place cleared.
    const BitmapData* reused = next.get();
    next.reset();
    sq->setX(0);
    sq->setY(10);
    auto third = stage.snapshot();
    EXPECT_EQ(third.get(), reused);
    EXPECT_EQ(third->getPixel32(15, 5), 0xFF000000u);
    EXPECT_EQ(third->getPixel32(5, 15), 0xFFFF0000u);
    // A stage of another size gets a picture of its size.
    third.reset();
    stage.setSize(30, 10);
    auto resized = stage.snapshot();
    EXPECT_EQ(resized->width(), 30);
    EXPECT_EQ(resized->height(), 10);
}

}  // namespace
}  // namespace lobwick::platform
