// Draws the splash pictures, the fade's cover and the rewind clip as the shell places them, on a
// headless screen at three phone profiles, and writes the frames to the build tree
// (screenshots/shell/) to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/display/BitmapSprite.h"
#include "engine/utils/ScreenSize.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/host/HeadlessHost.h"
#include "platform/text/TextField.h"

namespace lobwick::shell {
namespace {

using engine::ScreenSize;
using platform::ArtLibrary;

constexpr std::uint32_t kMarker = 0xFF00FF;  // the stage's own colour: any of it left shows a gap

struct Profile {
    int w, h;
    std::string tag() const { return std::to_string(w) + "x" + std::to_string(h); }
};
const Profile kProfiles[] = {{1334, 750}, {640, 1136}, {2436, 1125}};

// The first pixel on the picture's outer edge whose colour fails `ok`, as "x,y"; empty when the
// whole edge passes.
template <class Pred>
std::string edgeFault(const platform::BitmapData& b, Pred ok) {
    const int w = b.width(), h = b.height();
    for (int x = 0; x < w; ++x)
        for (int y : {0, h - 1})
            if (!ok(b.getPixel32(x, y) & 0xFFFFFF)) return std::to_string(x) + "," + std::to_string(y);
    for (int y = 0; y < h; ++y)
        for (int x : {0, w - 1})
            if (!ok(b.getPixel32(x, y) & 0xFFFFFF)) return std::to_string(x) + "," + std::to_string(y);
    return {};
}

struct Screen {
    platform::HeadlessHost host;
    std::filesystem::path dir = std::filesystem::path(LOBWICK_BINARY_DIR) / "screenshots" / "shell";

    static platform::HeadlessHost::Options options(const Profile& p) {
        platform::HeadlessHost::Options o;
        o.screenWidth = p.w;
        o.screenHeight = p.h;
        return o;
    }
    explicit Screen(const Profile& p) : host(options(p)) {
        ScreenSize::init(p.w, p.h, &host.stage(), 326);
        host.stage().setColor(kMarker);
        std::filesystem::create_directories(dir);
    }
    // A picture baked and placed as the splash and the fade place theirs.
    std::shared_ptr<engine::BitmapSprite> place(const platform::DisplayObjectPtr& art) {
        auto sprite = std::make_shared<engine::BitmapSprite>(art);
        sprite->setX(ScreenSize::stageCentre.x);
        sprite->setY(ScreenSize::stageCentre.y);
        host.stage().addChild(sprite);
        return sprite;
    }
};

TEST(ShellArtShots, FullStagePicturesCoverEveryProfileFromEdgeToEdge) {
    for (const auto& p : kProfiles) {
        for (const char* cls : {"VantleSplash", "TennisSplash", "TransitionOverlay"}) {
            SCOPED_TRACE(std::string(cls) + " " + p.tag());
            Screen screen(p);
            auto sprite = screen.place(ArtLibrary::create(cls));
            screen.host.step();
            auto shot = screen.host.snapshot();
            ASSERT_TRUE(shot);
            EXPECT_EQ(edgeFault(*shot, [](std::uint32_t c) { return c != kMarker; }), "");
            if (cls == std::string("TransitionOverlay")) {
                EXPECT_EQ(edgeFault(*shot, [](std::uint32_t c) { return c == 0; }), "") << "not black";
            }
            EXPECT_TRUE(screen.host.screenshot(screen.dir / (std::string(cls) + "-" + p.tag() + ".png")));
            sprite->dispose();
        }
    }
}

TEST(ShellArtShots, TheDisclaimerStaysInsideTheSafeAreaOfEveryProfile) {
    for (const auto& p : kProfiles) {
        SCOPED_TRACE(p.tag());
        Screen screen(p);
        auto art = ArtLibrary::createContainer("TennisSplash");
        auto field = ArtLibrary::textField(*art, "disclaimer");
        const auto b = field->getBounds(art.get());
        const double s = ScreenSize::scale;
        const double left = ScreenSize::stageCentre.x + b.x * s;
        const double right = ScreenSize::stageCentre.x + (b.x + b.width) * s;
        const double top = ScreenSize::stageCentre.y + b.y * s;
        const double bottom = ScreenSize::stageCentre.y + (b.y + b.height) * s;
        EXPECT_GE(left, 0);
        EXPECT_LE(right, ScreenSize::stageWidth);
        EXPECT_GE(top, ScreenSize::stageHeight / 2);
        EXPECT_LE(bottom, ScreenSize::stageHeight - ScreenSize::safeBottomInset);
    }
}

TEST(ShellArtShots, TheRewindClipOverTheCoverFitsEveryProfile) {
    for (const auto& p : kProfiles) {
        SCOPED_TRACE(p.tag());
        Screen screen(p);
        auto cover = screen.place(ArtLibrary::create("TransitionOverlay"));
        // Made, titled, scaled and placed as the replay makes it, with the longest shipped title.
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(ArtLibrary::create("rewind"));
        ASSERT_TRUE(clip);
        ArtLibrary::textField(*clip, "title")->setText("REBOBINAR");
        clip->setWidth(clip->width() * ScreenSize::scale);
        clip->setHeight(clip->height() * ScreenSize::scale);
        clip->setX(ScreenSize::stageCentre.x);
        clip->setY(ScreenSize::stageCentre.y);
        screen.host.stage().addChild(clip);
        const auto b = clip->getBounds(&screen.host.stage());
        EXPECT_GE(b.x, 0);
        EXPECT_GE(b.y, 0);
        EXPECT_LE(b.x + b.width, ScreenSize::stageWidth);
        EXPECT_LE(b.y + b.height, ScreenSize::stageHeight);
        screen.host.step();
        EXPECT_TRUE(screen.host.screenshot(screen.dir / ("rewind-" + p.tag() + ".png")));
        cover->dispose();
    }
}

}  // namespace
}  // namespace lobwick::shell
