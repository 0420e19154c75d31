/*
 * Checks how art classes become display trees, from files that the tests write into a package root
 * of their own. The write helper or a plain stream puts an SVG under assets/art,
 * ArtLibrary::create turns it into sprites, text fields or clips, and the tests look children up
 * by name. Package roots and the art cache are shared by the whole process, so the fixture resets
 * both before and after a test. Failures are seen in two ways: an error in the captured log, and a
 * magenta placeholder found by drawing the object.
 */
#include "platform/art/ArtLibrary.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/files/Paths.h"

namespace fs = std::filesystem;
using namespace lobwick::platform;

namespace {

// A package root of its own with a few art classes, for the life of a test.
class ArtLibraryTest : public ::testing::Test {
  protected:
    // The directory is named after the running test, so tests do not overwrite each other's art.
    // Leftovers of an earlier run are removed first, and the cache is cleared because it could
    // still hold a class of the same name read under another root.
    void SetUp() override {
        _root = fs::path(LOBWICK_BINARY_DIR) / "test-output" / "art-library" /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(_root);
        fs::create_directories(_root / "assets" / "art");
        paths::clearPackageRoots();
        paths::addPackageRoot(_root);
        ArtLibrary::clearCache();
    }
    void TearDown() override {
        paths::clearPackageRoots();
        ArtLibrary::clearCache();
    }
    // The root attributes go straight after a closing quote, so a non-empty rootAttrs must begin
    // with a space. The stream is a temporary that closes at the end of the statement, so the file
    // is complete before create reads it.
    void write(const std::string& cls, const std::string& body, const std::string& rootAttrs = "") {
        std::ofstream(_root / "assets" / "art" / (cls + ".svg"))
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-50 -50 100 100\"" << rootAttrs << ">"
            << body << "</svg>";
    }
    // Draws the object shifted so that its top left corner lands on pixel 0,0, then looks for one
    // fully opaque magenta pixel. With bounds from -5 to 5 the bitmap is 11 pixels wide and the
    // drawing moves right by 5. The extra pixel covers the fraction lost in the cast and keeps the
    // size above zero for empty bounds.
    static bool hasMagenta(const DisplayObject& obj) {
        auto b = obj.getBounds(&obj);
        BitmapData bmp(static_cast<int>(b.width) + 1, static_cast<int>(b.height) + 1);
        bmp.draw(obj, Matrix::translation(-b.x, -b.y));
        for (int y = 0; y < bmp.height(); ++y)
            for (int x = 0; x < bmp.width(); ++x)
                if (bmp.getPixel32(x, y) == 0xFFFF00FFu) return true;
        return false;
    }

    fs::path _root;
};

}  // namespace

TEST_F(ArtLibraryTest, CreateBuildsNamedChildrenTextFieldsAndAFreshTreeEachTime) {
    write("Card", R"svg(
        <rect width="40" height="20" fill="#123456"/>
        <g data-name="panel" transform="translate(5 6)">
          <rect data-name="hit" width="10" height="10" opacity="0"/>
          <text data-name="title" x="1" y="2" data-width="30" data-height="12" data-align="right"
                font-size="9" font-weight="bold" fill="#ff8800">Deuce</text>
        </g>)svg");
    ASSERT_TRUE(ArtLibrary::has("Card"));
    auto a = std::dynamic_pointer_cast<Sprite>(ArtLibrary::create("Card"));
    ASSERT_NE(a, nullptr);
    auto panel = std::dynamic_pointer_cast<Sprite>(a->getChildByName("panel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->x(), 5);
    EXPECT_EQ(panel->y(), 6);
    auto hit = panel->getChildByName("hit");
    ASSERT_NE(hit, nullptr);
    // A fully transparent shape must stay in the tree as a child and not be dropped as invisible.
    EXPECT_EQ(hit->alpha(), 0);
    auto title = std::dynamic_pointer_cast<TextField>(a->getChildByPath("panel/title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Deuce");
    EXPECT_EQ(title->x(), 1);
    EXPECT_EQ(title->boxWidth(), 30);
    EXPECT_EQ(title->boxHeight(), 12);
    EXPECT_EQ(title->fontSize(), 9);
    EXPECT_TRUE(title->bold());
    // The colour is plain RGB with no alpha byte, unlike the ARGB values that getPixel32 returns.
    EXPECT_EQ(title->textColor(), 0xFF8800u);
    EXPECT_EQ(title->align(), TextAlign::Right);
    EXPECT_FALSE(title->multiline());

    // A second tree shares nothing with the first.
    auto b = std::dynamic_pointer_cast<Sprite>(ArtLibrary::create("Card"));
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b->getChildByName("panel"), panel);
    // Changing the first tree must not show in the second, which still reads the text from the
    // file.
    title->setText("Advantage");
    EXPECT_EQ(std::dynamic_pointer_cast<TextField>(b->getChildByPath("panel/title"))->text(), "Deuce");

    // Parsed once: a changed file is not read again.
    write("Card", "<circle data-name=\"other\" r=\"3\"/>");
    // The tree still has the panel of the first version and lacks the circle that replaced it,
    // because the parsed class comes from the cache.
    auto c = std::dynamic_pointer_cast<Sprite>(ArtLibrary::create("Card"));
    EXPECT_NE(c->getChildByName("panel"), nullptr);
    EXPECT_EQ(c->getChildByName("other"), nullptr);
}

TEST_F(ArtLibraryTest, TimelinesBecomeClipsWithHeldFramesAndLabels) {
    write("Swing", R"svg(
        <g data-frame="1" data-label="ready" data-hold="2"><circle data-name="ball" r="2"/></g>
        <g data-frame="3"><rect width="4" height="4"/></g>
        <g data-frame="4" data-label="hit"><circle data-name="ball" r="6" transform="translate(10 0)"/></g>)svg",
          " data-timeline=\"true\" data-fps=\"12\"");
    auto clip = std::dynamic_pointer_cast<MovieClip>(ArtLibrary::create("Swing"));
    ASSERT_NE(clip, nullptr);
    // The first group is held for 2 ticks and covers frames 1 and 2, so the next one starts at 3
    // and the last at 4, which makes 4 frames from three groups.
    EXPECT_EQ(clip->totalFrames(), 4);
    EXPECT_EQ(clip->frameRate(), 12);
    EXPECT_EQ(clip->frameOfLabel("ready"), 1);
    EXPECT_EQ(clip->frameOfLabel("hit"), 4);
    auto first = clip->getChildByName("ball");
    ASSERT_NE(first, nullptr);
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->getChildByName("ball"), first);  // a held frame shows the same objects
    clip->gotoAndStop(3);
    // The group of frame 3 holds only a rectangle, so the ball has to leave the display list.
    EXPECT_EQ(clip->getChildByName("ball"), nullptr);
    clip->gotoAndStop("hit");
    auto ball = clip->getChildByName("ball");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->x(), 10);
    // A circle of radius 6 is 12 wide. Had the square of frame 3 stayed, the bounds would run from
    // 0 to 16, so the width also proves that old frames are taken off.
    EXPECT_NEAR(clip->getBounds(clip.get()).width, 12, 1e-6);
}

// Compresses the text in a single deflate call. That works because the output buffer is sized up
// front by deflateBound, with 32 bytes to spare, so Z_FINISH can complete without a loop.
std::string gzipped(const std::string& text) {
    z_stream z{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer in place of its own
    // wrapper.
    deflateInit2(&z, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&z, static_cast<uLong>(text.size())) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    // Cuts the buffer from its upper bound to the bytes produced, as trailing zeros would
    // otherwise become part of the file.
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

TEST_F(ArtLibraryTest, GzippedArtLoadsLikePlainArt) {
    const std::string body =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-50 -50 100 100\">"
        "<rect data-name=\"box\" width=\"10\" height=\"10\"/></svg>";
    std::ofstream(_root / "assets" / "art" / "Packed.svgz", std::ios::binary) << gzipped(body);
    auto packed = std::dynamic_pointer_cast<Sprite>(ArtLibrary::create("Packed"));
    ASSERT_NE(packed, nullptr);
    EXPECT_NE(packed->getChildByName("box"), nullptr);
    // Read afresh and kept nowhere, as the bakers read it.
    auto loaded = ArtLibrary::read("Packed");
    ASSERT_NE(loaded.node, nullptr);
    EXPECT_TRUE(loaded.errors.empty());
    // The text's length, plain or packed, without inflating it.
    std::ofstream(_root / "assets" / "art" / "Plain.svg", std::ios::binary) << body;
    // The gzip format stores the uncompressed length in its last four bytes, so the answer is the
    // size of the SVG text and not of the packed file. Names that give no file yield 0.
    EXPECT_EQ(ArtLibrary::textSize("Packed"), body.size());
    EXPECT_EQ(ArtLibrary::textSize("Plain"), body.size());
    EXPECT_EQ(ArtLibrary::textSize("Absent"), 0u);
    EXPECT_EQ(ArtLibrary::textSize("../Plain"), 0u);
}

TEST_F(ArtLibraryTest, MissingOrBrokenArtIsLoggedAndDrawnAsAPlaceholder) {
    std::ofstream(_root / "assets" / "art" / "Broken.svg") << "<svg><rect";
    write("Odd", "<rect width=\"10\" height=\"10\"/><blink/>");
    std::ofstream(_root / "assets" / "art" / "NotZipped.svgz") << "<svg/>";
    // Half of a valid gzip stream keeps a correct header but loses the end of the data and the
    // trailer, so the damage shows only while inflating.
    const std::string zipped = gzipped("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect/></svg>");
    std::ofstream(_root / "assets" / "art" / "Truncated.svgz", std::ios::binary)
        << zipped.substr(0, zipped.size() / 2);
    // 100 MB of spaces inflate past the cap: refused without taking the memory.
    std::ofstream(_root / "assets" / "art" / "Bomb.svgz", std::ios::binary)
        << gzipped("<svg>" + std::string(100u << 20, ' ') + "</svg>");
    // The has field is the expected answer of ArtLibrary::has, and logged is a fragment of the
    // error that must appear.
    struct Case {
        const char* cls;
        bool has;
        const char* logged;
    };
    const Case cases[] = {
        {"Nowhere", false, "no art class 'Nowhere'"},
        {"Broken", false, "not well-formed"},
        {"../assets/art/Odd", false, "invalid art class name"},
        {"", false, "invalid art class name"},
        {"Odd", true, "unsupported element"},  // drawn without the unsupported part
        {"NotZipped", false, "not a whole gzip file"},
        {"Truncated", false, "not a whole gzip file"},
        {"Bomb", false, "not a whole gzip file of at most 64 MB"},
    };
    // The capture lives for one pass, so the expected error must come from this case's own calls.
    // Even a refused class gives a non-null object, which lets callers add it without a check.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        ArtLibrary::clearCache();
        LogCapture logs;
        EXPECT_EQ(ArtLibrary::has(c.cls), c.has);
        auto obj = ArtLibrary::create(c.cls);
        ASSERT_NE(obj, nullptr);
        EXPECT_TRUE(logs.contains(c.logged, LogLevel::Error));
        // Magenta marks the placeholder, so it must appear exactly when the class was refused. The
        // odd file counts as present and draws its rectangle without any.
        EXPECT_EQ(hasMagenta(*obj), !c.has);
    }
}

TEST_F(ArtLibraryTest, MissingChildrenAreLoggedAndStandInVisibly) {
    write("Tile",
          "<rect data-name=\"bg\" width=\"10\" height=\"10\"/>"
          "<text data-name=\"caption\" data-width=\"20\" data-height=\"10\">x</text>");
    auto tile = std::dynamic_pointer_cast<Sprite>(ArtLibrary::create("Tile"));
    ASSERT_NE(tile, nullptr);
    LogCapture logs;
    // Children that exist come back as the very objects in the tree, and nothing is logged for
    // them.
    EXPECT_EQ(ArtLibrary::child(*tile, "bg"), tile->getChildByName("bg"));
    EXPECT_EQ(ArtLibrary::textField(*tile, "caption"), tile->getChildByName("caption"));
    EXPECT_EQ(logs.count(LogLevel::Error), 0u);

    auto icon = ArtLibrary::child(*tile, "icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name(), "icon");
    EXPECT_EQ(tile->getChildByName("icon"), icon);
    EXPECT_TRUE(hasMagenta(*icon));
    EXPECT_TRUE(logs.contains("no child 'icon'", LogLevel::Error));

    auto label = ArtLibrary::textField(*tile, "bg");  // exists, but is not a text field
    // The lookup finds a child that is no text field, and still returns a usable field in magenta,
    // logging the same kind of error as for an absent child.
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textColor(), 0xFF00FFu);
    EXPECT_TRUE(logs.contains("no child 'bg'", LogLevel::Error));
}
