/*
 * Checks the renderer's blending against Cairo by painting the same thing twice and comparing the
 * bytes. Pictures come from a seeded generator, so two calls with one seed and size give equal
 * backdrops; Cairo paints one, the code under test the other, and samePixels then demands equality
 * with no tolerance. One test calls blend::over directly on pixel memory, the other goes through
 * Renderer::paintSurface with varied position, clip, alpha and layer. Direct pixel writes sit
 * between cairo_surface_flush and cairo_surface_mark_dirty, so Cairo neither holds back drawing
 * nor keeps a stale view.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include <cairo.h>

#include "platform/display/Blend.h"
#include "platform/display/RenderContext.h"
#include "platform/display/Renderer.h"

namespace lobwick::platform {
namespace {

// Premultiplied pixels of every kind: clear, opaque and translucent, in a width that leaves a tail
// past the eight-pixel steps.
cairo_surface_t* randomPicture(int w, int h, unsigned seed) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_flush(s);
    std::mt19937 rng(seed);
    auto* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y) {
        // The stride is in bytes and can exceed w * 4, so the offset is added to the byte pointer
        // before the cast.
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * cairo_image_surface_get_stride(s));
        for (int x = 0; x < w; ++x) {
            const unsigned kind = rng() % 4;
            // Kinds 2 and 3 both draw a random alpha, so about half the pixels are translucent.
            const std::uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : rng() % 256;
            // A premultiplied channel may not exceed its alpha. With a = 0 the modulus is 1, so
            // the channels come out 0 and nothing is divided by zero.
            const std::uint32_t r = rng() % (a + 1), g = rng() % (a + 1), b = rng() % (a + 1);
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

// Compares only the pixel bytes of each row, as padding up to the stride may differ. The size is
// read from a alone, so b must be at least as large.
bool samePixels(cairo_surface_t* a, cairo_surface_t* b) {
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const int h = cairo_image_surface_get_height(a), rowBytes = cairo_image_surface_get_width(a) * 4;
    for (int y = 0; y < h; ++y)
        if (std::memcmp(cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a),
                        cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b), rowBytes))
            return false;
    return true;
}

// Every mask over every kind of pixel, against Cairo painting with the alpha the mask stands for.
TEST(Blend, EveryMaskGivesCairosOwnPixels) {
    // 37 is four steps of eight and a tail of five.
    constexpr int w = 37, h = 9;
    cairo_surface_t* src = randomPicture(w, h, 1);
    for (unsigned mask = 0; mask <= 255; ++mask) {
        SCOPED_TRACE(mask);
        const double alpha = mask / 255.0;
        // Both sides must use the same strength: 51 / 255.0 is 0.2 and has to come back as 51. A
        // mismatch ends the test, as the pixels below would then be compared at different alphas.
        ASSERT_EQ(blend::maskOf(alpha), mask);
        cairo_surface_t* expected = randomPicture(w, h, 2);
        cairo_surface_t* mine = randomPicture(w, h, 2);
        cairo_t* cr = cairo_create(expected);
        cairo_set_source_surface(cr, src, 0, 0);
        cairo_paint_with_alpha(cr, alpha);
        cairo_destroy(cr);
        cairo_surface_flush(src);
        cairo_surface_flush(mine);
        blend::over(reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(mine)),
                    cairo_image_surface_get_stride(mine),
                    reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(src)),
                    cairo_image_surface_get_stride(src), w, h, mask);
        cairo_surface_mark_dirty(mine);
        EXPECT_TRUE(samePixels(expected, mine));
        cairo_surface_destroy(expected);
        cairo_surface_destroy(mine);
    }
    cairo_surface_destroy(src);
}

// A picture painted by the renderer gives the pixels Cairo gives for it, wherever it stands,
// under whatever clip and into a layer: the whole-pixel cases take the renderer's own blend, the
// others Cairo's.
TEST(Blend, APicturePaintedAnywhereGivesCairosPixels) {
    constexpr int tw = 64, th = 48, pw = 37, ph = 29;
    struct Place {
        const char* name;
        double x, y;
    };
    struct Clip {
        const char* name;
        std::function<void(cairo_t*)> apply;
    };
    // At (40, 30) the 37x29 picture would end at (77, 59), so only its first 24 columns and 18
    // rows land on the 64x48 target.
    const std::vector<Place> places = {{"inside", 5, 7},
                                       {"over the top left corner", -9, -4},
                                       {"over the bottom right corner", 40, 30},
                                       {"between pixels", 3.5, 2.25}};
    const std::vector<Clip> clips = {
        {"none", [](cairo_t*) {}},
        {"a whole-pixel rectangle",
         [](cairo_t* cr) {
             cairo_rectangle(cr, 8, 6, 30, 20);
             cairo_clip(cr);
         }},
        {"two rectangles",
         [](cairo_t* cr) {
             // Disjoint rectangles make a clip that no single rectangle describes; the picture at
             // (5, 7) reaches into both.
             cairo_rectangle(cr, 0, 0, 20, 10);
             cairo_rectangle(cr, 25, 15, 30, 30);
             cairo_clip(cr);
         }},
        {"between pixels",
         [](cairo_t* cr) {
             cairo_rectangle(cr, 6.5, 4.25, 30, 20);
             cairo_clip(cr);
         }},
    };
    cairo_surface_t* src = randomPicture(pw, ph, 3);
    // 0.004 and 0.999 are 1.02 and 254.745 in 255ths, close to the two ends.
    for (const double alpha : {1.0, 0.5, 0.004, 0.37, 0.999, 0.0})
        for (const Place& place : places)
            for (const Clip& clip : clips)
                for (const bool layer : {false, true}) {
                    SCOPED_TRACE(testing::Message() << "alpha " << alpha << ", " << place.name << ", clip "
                                                    << clip.name << (layer ? ", in a layer" : ""));
                    cairo_surface_t* target[2] = {randomPicture(tw, th, 4), randomPicture(tw, th, 4)};
                    for (int mine = 0; mine < 2; ++mine) {
                        cairo_t* cr = cairo_create(target[mine]);
                        // Applied before the translation, so the clip stays fixed on the target
                        // while the places move the picture under it.
                        clip.apply(cr);
                        // A layer over part of the target: its surface has a device offset.
                        if (layer) {
                            cairo_save(cr);
                            cairo_rectangle(cr, 2, 3, 50, 40);
                            cairo_clip(cr);
                            // The clip has to come first: it bounds the group's surface, which is
                            // why that surface does not start at the target's origin.
                            cairo_push_group(cr);
                        }
                        cairo_save(cr);
                        cairo_translate(cr, place.x, place.y);
                        if (mine) {
                            RenderContext ctx;
                            ctx.cr = cr;
                            Renderer::paintSurface(ctx, src, pw, ph, false, alpha);
                        } else {
                            cairo_set_source_surface(cr, src, 0, 0);
                            // The filter belongs to the pattern just set as source, so it must
                            // follow cairo_set_source_surface.
                            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
                            cairo_rectangle(cr, 0, 0, pw, ph);
                            if (alpha >= 1) {
                                cairo_fill(cr);
                            } else {
                                // Cairo has no fill with an alpha, so the rectangle becomes a clip
                                // for the paint.
                                cairo_clip(cr);
                                cairo_paint_with_alpha(cr, alpha);
                            }
                        }
                        // Drops the translation and the picture's clip. It must come before the
                        // pop, since a save made inside a group has to be balanced there.
                        cairo_restore(cr);
                        if (layer) {
                            cairo_pop_group_to_source(cr);
                            cairo_paint(cr);
                            cairo_restore(cr);
                        }
                        cairo_destroy(cr);
                    }
                    EXPECT_TRUE(samePixels(target[0], target[1]));
                    cairo_surface_destroy(target[0]);
                    cairo_surface_destroy(target[1]);
                }
    cairo_surface_destroy(src);
}

}  // namespace
}  // namespace lobwick::platform
