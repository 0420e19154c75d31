/*
 * Puts each button on a headless screen, finds it by its path of names, taps it and counts the
 * clicks. A Screen sets up the shared ScreenSize values for one size and gives the button a parent
 * at the stage's centre, so positions are measured from there. The names must be set before the
 * tap, because "screen/back" and "screen/close" are looked up through them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "platform/display/Sprite.h"
#include "platform/host/HeadlessHost.h"
#include "widgets/BackButton.h"
#include "widgets/CloseFCTileButton.h"

using namespace lobwick;

namespace {

// A screen: a container with its origin at the stage's centre, as every menu stands.
struct Screen {
    // Members are built in the order they are declared, so host and root both exist when this body
    // runs. ScreenSize::init comes first because stageCentre is read right after it.
    explicit Screen(int w, int h) : host(options(w, h)) {
        engine::ScreenSize::init(w, h, &host.stage(), 326);
        root->setName("screen");
        root->setX(engine::ScreenSize::stageCentre.x);
        root->setY(engine::ScreenSize::stageCentre.y);
        host.stage().addChild(root);
    }
    // Static, so the initialiser list can call it before any member exists.
    static platform::HeadlessHost::Options options(int w, int h) {
        platform::HeadlessHost::Options o;
        o.screenWidth = w;
        o.screenHeight = h;
        return o;
    }
    platform::HeadlessHost host;
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
};

TEST(BackButton, StandsOnTheSafeAreasBottomLeftCornerAndAnswersATap) {
    for (auto [w, h] : {std::pair{1334, 750}, std::pair{2732, 2048}, std::pair{2436, 1125}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Screen s(w, h);
        auto back = std::make_shared<widgets::BackButton>();
        back->setName("back");
        s.root->addChild(back);
        // The parent's origin is the stage's centre, so half the safe width to the left and half
        // the safe height down is the bottom left corner.
        EXPECT_DOUBLE_EQ(back->x(), -engine::ScreenSize::safeDisplayWidth / 2);
        EXPECT_DOUBLE_EQ(back->y(), engine::ScreenSize::safeDisplayHeight / 2);
        // Its picture lies inside the safe area, up and to the right of that corner.
        const auto bounds = back->getBounds(s.root.get());
        EXPECT_GE(bounds.x, back->x() - 0.5);
        EXPECT_LE(bounds.y + bounds.height, back->y() + 0.5);
        int clicks = 0;
        back->click.add([&] { ++clicks; });
        ASSERT_TRUE(s.host.tap("screen/back"));
        // The click is counted only after the host has run two steps on from the tap.
        s.host.step(2);
        EXPECT_EQ(clicks, 1);
        back->dispose();
    }
}

class Strings : public engine::StringsStore {
  public:
    std::string retrieve(const std::string& id) override { return id == "closeTileLabel" ? "SHUT" : "?"; }
};

TEST(CloseFCTileButton, AnswersATapWithItsLabelledArt) {
    Strings strings;
    Screen s(1334, 750);
    auto close = std::make_shared<widgets::CloseFCTileButton>();
    close->setName("close");
    s.root->addChild(close);
    // An assert, since the next line reads through this pointer.
    ASSERT_TRUE(close->enabledBitmap);
    EXPECT_GT(close->enabledBitmap->bitmapData()->width(), 0);
    int clicks = 0;
    close->click.add([&] { ++clicks; });
    ASSERT_TRUE(s.host.tap("screen/close"));
    s.host.step(2);
    EXPECT_EQ(clicks, 1);
    close->dispose();
}

}  // namespace
