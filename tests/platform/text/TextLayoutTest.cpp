/*
 * Checks how text is measured, wrapped, aligned and drawn, using real fonts through Pango and
 * Cairo. The helpers build a layout with a box, draw it on an in-memory surface and reduce the
 * result either to the bounds of its ink or to its raw bytes. The single-threaded tests compare
 * sizes and ink bounds within tolerances, as exact values depend on the font. The thread tests
 * take the main thread's result as the reference and demand the same numbers and bytes from other
 * threads.
 */
#include "platform/text/TextLayout.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"

using lobwick::platform::TextAlign;
using lobwick::platform::TextLayout;

namespace {

// The default box is far larger than a short text, so it does not affect the measurements unless a
// test makes it smaller.
TextLayout layout(const std::string& text, double size, double width = 400, double height = 400) {
    TextLayout t;
    t.setText(text);
    t.setFontSize(size);
    t.setWidth(width);
    t.setHeight(height);
    return t;
}

// The bounds are inclusive pixel positions and stay at -1 when nothing was drawn.
struct Ink {
    int minX = -1, maxX = -1, minY = -1, maxY = -1;
    int count = 0;
};

Ink drawAndScan(const TextLayout& t, int w, int h) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    t.draw(cr);
    cairo_destroy(cr);
    // Cairo may hold back drawing, so the surface must be flushed before its memory is read.
    cairo_surface_flush(s);
    Ink ink;
    const unsigned char* data = cairo_image_surface_get_data(s);
    // Rows may be padded, so the step from row to row is the stride and not the width times 4.
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t px;
            // The format stores a pixel as one 32-bit number in native byte order. Read whole, it
            // has alpha in the top 8 bits on any machine.
            std::memcpy(&px, data + y * stride + x * 4, 4);
            // Pixels less than half opaque are skipped, so that faint edges do not widen the
            // bounds.
            if ((px >> 24) < 128) continue;
            if (ink.count++ == 0) ink.minX = ink.maxX = x, ink.minY = ink.maxY = y;
            ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
        }
    cairo_surface_destroy(s);
    return ink;
}

}  // namespace

TEST(TextLayout, TheGameFontIsInstalled) {
    PangoFontDescription* desc = pango_font_description_from_string("Lato Bold 20");
    PangoContext* ctx = pango_font_map_create_context(pango_cairo_font_map_get_default());
    PangoFont* font = pango_font_map_load_font(pango_cairo_font_map_get_default(), ctx, desc);
    ASSERT_NE(font, nullptr);
    // Pango substitutes another family when the wanted one is missing, so a font that loads proves
    // little; its own family name settles it.
    PangoFontDescription* got = pango_font_describe(font);
    EXPECT_STREQ(pango_font_description_get_family(got), "Lato");
    // The description, font and context belong to the caller and are released here. The default
    // font map belongs to Pango and is left alone. The family name lives inside `got`, so it is
    // compared before this.
    pango_font_description_free(got);
    g_object_unref(font);
    g_object_unref(ctx);
    pango_font_description_free(desc);
}

TEST(TextLayout, MetricsGrowWithTheFontSize) {
    const double sizes[] = {6, 10, 16, 24, 40, 72};
    double lastW = 0, lastH = 0;
    // The reference for the proportion check. At size 72 the width must be 4.5 times this one,
    // give or take 2 percent.
    const double w16 = layout("Match point", 16).textWidth();
    for (double size : sizes) {
        TextLayout t = layout("Match point", size);
        EXPECT_GT(t.textWidth(), lastW) << size;
        EXPECT_GT(t.textHeight(), lastH) << size;
        // Unhinted metrics scale in proportion to the size.
        EXPECT_NEAR(t.textWidth() / w16, size / 16, 0.02 * size / 16) << size;
        // A line is about 1.2 times the font size tall: at size 40 anything from 38 to 58 passes.
        EXPECT_NEAR(t.textHeight(), size * 1.2, size * 0.25) << size;
        lastW = t.textWidth(), lastH = t.textHeight();
    }
}

TEST(TextLayout, NothingToShowMeasuresAndDrawsNothing) {
    // Zero size, empty text and a negative size all count as nothing to show.
    const TextLayout cases[] = {layout("Deuce", 0), layout("", 20), layout("Deuce", -3)};
    for (const auto& t : cases) {
        EXPECT_EQ(t.textWidth(), 0);
        EXPECT_EQ(t.textHeight(), 0);
        EXPECT_EQ(drawAndScan(t, 100, 40).count, 0);
    }
}

TEST(TextLayout, WrapsInsideTheBoxOnlyWhenAsked) {
    const std::string text = "The quick brown fox jumps over the lazy dog near the baseline";
    struct Case {
        double width;
        bool multiline, wrap;
        int minLines, maxLines;
    };
    const Case cases[] = {
        {120, true, true, 4, 8},  {240, true, true, 2, 4},
        {2000, true, true, 1, 1}, {120, true, false, 1, 1},  // no wrap: one long line
        {120, false, true, 4, 8},                            // wrapping does not need multi-line mode
    };
    // The height of one unwrapped line is the unit in which lines are counted below.
    const double oneLine = layout(text, 16).textHeight();
    for (const auto& c : cases) {
        TextLayout t = layout(text, 16, c.width);
        t.setMultiline(c.multiline);
        t.setWordWrap(c.wrap);
        // Adding 0.5 before the cast rounds to the nearest line count, as the heights need not
        // divide evenly.
        int lines = static_cast<int>(t.textHeight() / oneLine + 0.5);
        EXPECT_GE(lines, c.minLines) << c.width;
        EXPECT_LE(lines, c.maxLines) << c.width;
        if (c.wrap) {
            // The text must also leave a gutter free on both sides of the box.
            EXPECT_LE(t.textWidth(), c.width - 2 * TextLayout::kGutter) << c.width;
        }
    }
    // Without multi-line mode a newline in the text does not start a new line.
    TextLayout single = layout("Game\nSet", 16);
    TextLayout multi = layout("Game\nSet", 16);
    multi.setMultiline(true);
    EXPECT_NEAR(single.textHeight(), oneLine, 0.5);
    EXPECT_NEAR(multi.textHeight(), 2 * oneLine, 1.0);
}

TEST(TextLayout, BoldIsWiderAndFamilyChangesMetrics) {
    TextLayout regular = layout("Advantage", 20);
    TextLayout bold = layout("Advantage", 20);
    bold.setBold(true);
    EXPECT_GT(bold.textWidth(), regular.textWidth());
    TextLayout dejavu = layout("Advantage", 20);
    dejavu.setFontFamily("DejaVu Sans");
    // Fails if the family name were ignored, since both layouts would then measure the same.
    EXPECT_NE(dejavu.textWidth(), regular.textWidth());
}

TEST(TextLayout, AlignmentPlacesTheTextInTheBoxAndDrawingIsClipped) {
    Ink ink[3];
    const TextAlign aligns[] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
    for (int i = 0; i < 3; ++i) {
        TextLayout t = layout("Ace", 20, 200, 40);
        t.setAlign(aligns[i]);
        t.setColor(0xFF0000);
        // The surface is larger than the 200 by 40 box, so ink that escapes the box would be seen.
        ink[i] = drawAndScan(t, 300, 60);
        ASSERT_GT(ink[i].count, 0);
        EXPECT_LT(ink[i].maxX, 200);
    }
    EXPECT_LT(ink[0].minX, 10);
    // The middle of the ink must lie near 100, half the box width. The 4 pixels allow for the
    // uneven sides of the letters.
    EXPECT_NEAR((ink[1].minX + ink[1].maxX) / 2.0, 100, 4);
    EXPECT_GT(ink[2].maxX, 190);

    TextLayout tall = layout("Tiebreak", 40, 200, 20);  // box shorter than the text
    Ink clipped = drawAndScan(tall, 300, 100);
    EXPECT_LT(clipped.maxY, 20);
    TextLayout wrapped = layout("Love fifteen thirty forty", 20, 90, 200);
    wrapped.setMultiline(true);
    wrapped.setWordWrap(true);
    wrapped.setAlign(TextAlign::Center);
    Ink w = drawAndScan(wrapped, 300, 300);
    EXPECT_LT(w.maxX, 90);
    // A line at this size is about 24 pixels tall, so ink below row 40 means the text did wrap.
    EXPECT_GT(w.maxY, 40);
}

TEST(TextLayout, CopiesAreIndependent) {
    TextLayout a = layout("Let", 20);
    TextLayout b = a;
    b.setText("Let me see the replay");
    EXPECT_LT(a.textWidth(), b.textWidth());
    // Assignment must replace the earlier measurements of `a` too, not just its text.
    a = b;
    EXPECT_EQ(a.textWidth(), b.textWidth());
}

namespace {

// The cases the threads race on: fonts, sizes, wrapping, alignment and text beyond ASCII.
std::vector<TextLayout> threadCases() {
    std::vector<TextLayout> cases;
    cases.push_back(layout("Game, set and match", 24));
    TextLayout bold = layout("DEUCE", 40, 300, 80);
    bold.setBold(true);
    bold.setAlign(TextAlign::Center);
    cases.push_back(bold);
    TextLayout wrapped = layout("A long line that wraps into the box over several lines", 18, 160, 200);
    wrapped.setMultiline(true);
    wrapped.setWordWrap(true);
    wrapped.setAlign(TextAlign::Right);
    wrapped.setColor(0x2080C0);
    cases.push_back(wrapped);
    // A fractional size and letters of several bytes, to take rounding and font fallback through
    // the threads as well.
    cases.push_back(layout("Zürich – Ōsaka · 15–30", 13.5, 260, 40));
    return cases;
}

std::vector<unsigned char> pixels(const TextLayout& t) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 320, 220);
    cairo_t* cr = cairo_create(s);
    t.draw(cr, 0.8);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    // The bytes belong to the surface, so they are copied before it is destroyed. Stride times
    // height takes in the whole image.
    std::vector<unsigned char> out(data, data + cairo_image_surface_get_stride(s) * 220);
    cairo_surface_destroy(s);
    return out;
}

// Holds plain values with no tie to the layout, so a result can be made on one thread and compared
// on another.
struct Drawn {
    double width = 0, height = 0;
    lobwick::platform::Rectangle ink;
    std::vector<unsigned char> pixels;
};

Drawn drawn(const TextLayout& t) {
    return {t.textWidth(), t.textHeight(), t.inkBox(), pixels(t)};
}

void expectSame(const Drawn& got, const Drawn& want) {
    EXPECT_EQ(got.width, want.width);
    EXPECT_EQ(got.height, want.height);
    EXPECT_EQ(got.ink.x, want.ink.x);
    EXPECT_EQ(got.ink.width, want.ink.width);
    EXPECT_EQ(got.ink.height, want.ink.height);
    // Compared inside EXPECT_TRUE so that a failure does not try to print the buffers, which hold
    // at least 281600 bytes each.
    EXPECT_TRUE(got.pixels == want.pixels);
}

}  // namespace

// Each thread lays out on its own context: text measured and drawn on several threads at once,
// again and again, is the main thread's to the byte, whether the box was made there or copied in.
TEST(TextLayout, TextOnSeveralThreadsAtOnceIsTheMainThreadsToTheByte) {
    const std::vector<TextLayout> cases = threadCases();
    std::vector<Drawn> want;
    for (const auto& t : cases)
        want.push_back(drawn(t));
    // Two blank pictures would match as well, so the reference must have ink for the comparison to
    // mean anything.
    for (const auto& w : want)
        ASSERT_FALSE(w.ink.isEmpty());

    constexpr int kThreads = 4;
    // Sized before the threads start. Thread i writes to got[i] alone, so no lock is needed.
    std::vector<std::vector<Drawn>> got(kThreads);
    std::atomic<int> waiting{kThreads};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            // Copies taken here, before the race, so that only the drawing runs side by side.
            const std::vector<TextLayout> copies = cases;
            // A starting gate: each thread counts itself in, then yields until the count is zero,
            // so that the drawing overlaps.
            --waiting;
            while (waiting > 0)
                std::this_thread::yield();
            // Odd threads reuse their copies, while even ones build a new layout for each drawing.
            // Three rounds of four cases give twelve results per thread.
            for (int round = 0; round < 3; ++round)
                for (std::size_t c = 0; c < cases.size(); ++c)
                    got[i].push_back(drawn(i % 2 ? copies[c] : threadCases()[c]));
        });
    for (auto& t : threads)
        t.join();
    for (int i = 0; i < kThreads; ++i)
        for (std::size_t k = 0; k < got[i].size(); ++k) {
            SCOPED_TRACE("thread " + std::to_string(i) + ", case " + std::to_string(k % cases.size()));
            // Results lie round after round, so k = 6 is case 2 of the second round.
            expectSame(got[i][k], want[k % cases.size()]);
        }
}

// A box laid out on one thread and then used on another is laid out again there: the same
// picture and a logged reason, with neither thread's Pango objects touched by the other.
TEST(TextLayout, ABoxUsedOnAnotherThreadIsLaidOutAgainThere) {
    const TextLayout box = threadCases()[1];
    // Measuring and drawing here first ties the box to this thread.
    const Drawn want = drawn(box);
    lobwick::platform::LogCapture log;
    Drawn got;
    // The box is captured by reference, not copied, so the other thread meets a layout made here.
    // The immediate join keeps the two from using it at once.
    std::thread([&] { got = drawn(box); }).join();
    expectSame(got, want);
    EXPECT_TRUE(log.contains("used on another", lobwick::platform::LogLevel::Error));
}
