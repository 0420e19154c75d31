// Draws the menu widgets and the four dressed characters on a headless screen at a phone's and a
// tablet's size and writes the frames to the build tree (screenshots/widgets/) to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/BitmapSprite.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "match/utils/configureMenuCharacter.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/Sprite.h"
#include "platform/host/HeadlessHost.h"
#include "platform/signals/Signal.h"
#include "widgets/BackButton.h"
#include "widgets/CloseFCTileButton.h"
#include "widgets/LoadingAnimation.h"
#include "widgets/PageIndicator.h"
#include "widgets/ProfilePic.h"
#include "widgets/utils/CharacterManager.h"

using namespace lobwick;

namespace {

// Filled by position in the table below, so the order of these fields matters: the two flags,
// hair, hat, then skin, hair, hat, kit and second kit colours.
struct Look {
    bool female, leftHanded;
    const char* hair;
    const char* hat;
    std::uint32_t skin, hairColour, hatColour, kit, kit2;
};

// Copies a look into the configuration that dresses a clip; fields not named here keep the
// defaults of PlayerConfig.
engine::PlayerConfig player(const Look& l) {
    engine::PlayerConfig p;
    p.female = l.female;
    p.leftHanded = l.leftHanded;
    p.hairStyle = l.hair;
    p.headGear = l.hat;
    p.skinColour = l.skin;
    p.hairColour = l.hairColour;
    p.hatColour = l.hatColour;
    p.kitColour = l.kit;
    p.kitSecondaryColour = l.kit2;
    return p;
}

// Four shipped looks, one per character clip.
const Look kLooks[] = {
    {false, true, "curly", "band", 0xFFDBAC, 0x8B5A2B, 0xFFFFFF, 0xFFFFFF, 0x8E24AA},
    {false, false, "medium", "visor", 0xE0AC69, 0xD8B36A, 0xFB8C00, 0x8E24AA, 0xD81B60},
    {true, true, "plait", "visor", 0x8D5524, 0xD8B36A, 0xFDD835, 0x00897B, 0xD81B60},
    {true, false, "ponytail", "cap", 0xFFDBAC, 0xE8D8A8, 0xFDD835, 0x6D4C41, 0x1E88E5},
};

// Drawn around its own origin, so it covers the screen when its parent stands at the centre. The
// darker band goes on second, over the first fill, from 0.18 of the height below the centre to the
// bottom edge, as 0.18 + 0.32 = 0.5. At 750 high that is from 135 to 375.
std::shared_ptr<platform::Sprite> backdrop(double w, double h) {
    auto s = std::make_shared<platform::Sprite>();
    s->graphics().beginFill(0x1D3461);
    s->graphics().drawRect(-w / 2, -h / 2, w, h);
    s->graphics().beginFill(0x14213D);
    s->graphics().drawRect(-w / 2, h * 0.18, w, h * 0.32);
    return s;
}

// Cuts the position down to a whole pixel and masks off the alpha byte, so the result can be
// compared with the colours in kLooks, which carry none.
std::uint32_t rgbAt(const platform::BitmapData& b, double x, double y) {
    return b.getPixel32(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF;
}

class Strings : public engine::StringsStore {
  public:
    // Any other id comes back as itself, so a label that was not expected can be read in the
    // picture.
    std::string retrieve(const std::string& id) override { return id == "closeTileLabel" ? "CLOSE" : id; }
};

TEST(MenuWidgetShots, TheWidgetsAndTheFourDressedCharactersAtAPhoneAndATablet) {
    Strings strings;
    const auto dir = std::filesystem::path(LOBWICK_BINARY_DIR) / "screenshots" / "widgets";
    std::filesystem::create_directories(dir);
    for (auto [w, h] : {std::pair{1334, 750}, std::pair{2732, 2048}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        platform::HeadlessHost::Options o;
        o.screenWidth = w;
        o.screenHeight = h;
        platform::HeadlessHost host(o);
        // Has to run before scale and stageCentre are read below, and again for each size, since
        // both are taken from ScreenSize and not from the host.
        engine::ScreenSize::init(w, h, &host.stage(), 326);
        const double s = engine::ScreenSize::scale;
        auto screen = std::make_shared<platform::Sprite>();
        screen->setX(engine::ScreenSize::stageCentre.x);
        screen->setY(engine::ScreenSize::stageCentre.y);
        host.stage().addChild(screen);
        screen->addChild(backdrop(w, h));

        // The characters stand side by side, each on its placing point.
        std::vector<std::shared_ptr<engine::BitmapSprite>> people;
        // The index picks both the look and the clip, so kLooks and clips must keep the same
        // order: male left, male right, female left, female right.
        for (int i = 0; i < 4; ++i) {
            const engine::PlayerConfig p = player(kLooks[i]);
            static const char* const clips[] = {"CharacterMaleLeft", "CharacterMaleRight",
                                                "CharacterFemaleLeft", "CharacterFemaleRight"};
            auto clip = platform::ArtLibrary::createContainer(clips[i]);
            // The clip is dressed before the BitmapSprite is made from it, so that the sprite is
            // given the finished look.
            match::configureMenuCharacter(*clip, p);
            auto baked = std::make_shared<engine::BitmapSprite>(clip, 1);
            // Four places 230 units apart around the centre: -345, -115, 115 and 345 before
            // scaling.
            baked->setX((i - 1.5) * 230 * s);
            baked->setY(200 * s);
            screen->addChild(baked);
            people.push_back(baked);
        }
        auto dots = std::make_shared<widgets::PageIndicator>(5);
        dots->setPage(2);
        dots->setY(250 * s);
        screen->addChild(dots);
        auto back = std::make_shared<widgets::BackButton>();
        screen->addChild(back);
        // Nothing fires this clock; the spinner's moment is given by hand through showTime, so the
        // picture does not depend on how long the test takes.
        platform::Signal<double> clock;
        auto spinner = std::make_shared<widgets::LoadingAnimation>(clock.listenable());
        spinner->setX(0);
        spinner->setY(-250 * s);
        spinner->showTime(0.3);
        screen->addChild(spinner);
        auto close = std::make_shared<widgets::CloseFCTileButton>();
        close->setX(250 * s);
        close->setY(-250 * s);
        screen->addChild(close);
        auto frame = std::make_shared<widgets::ProfilePic>("", 100, true);
        frame->setX(-250 * s);
        frame->setY(-250 * s);
        screen->addChild(frame);

        // One step runs with everything in place before the frame is read back.
        host.step();
        auto shot = host.snapshot();
        // An assert, because the shot is dereferenced for the pixel check below.
        ASSERT_TRUE(shot);
        EXPECT_TRUE(
            host.screenshot(dir / ("widgets-" + std::to_string(w) + "x" + std::to_string(h) + ".png")));
        // The dressing shows: the second character's shirt is its kit colour in the picture.
        const double cx = engine::ScreenSize::stageCentre.x + (1 - 1.5) * 230 * s;
        const double cy = engine::ScreenSize::stageCentre.y + 200 * s;
        // Looks 200 units above the character's placing point, where the shirt is. That brings the
        // row back to the stage's centre line. The match is exact, so nothing may be drawn over
        // this point.
        EXPECT_EQ(rgbAt(*shot, cx, cy - 200 * s), kLooks[1].kit);
        for (auto& p : people)
            p->dispose();
        dots->dispose();
        back->dispose();
        spinner->dispose();
        close->dispose();
        frame->dispose();
    }
}

// Every shipped hair style on both sexes, each under one of the head gears in turn.
TEST(MenuWidgetShots, EveryHairStyleAndHeadGearOnTheCharacters) {
    // The inner loop below counts to 10 and the gear index wraps at 4, so a new entry in either
    // list needs those numbers changed as well.
    const char* const styles[] = {"ponytail", "short", "medium", "mullet", "spiky",
                                  "curly",    "bald",  "bun",    "plait",  "big"};
    const char* const gear[] = {"none", "cap", "visor", "band"};
    const auto dir = std::filesystem::path(LOBWICK_BINARY_DIR) / "screenshots" / "widgets";
    std::filesystem::create_directories(dir);
    for (auto [w, h] : {std::pair{1334, 750}, std::pair{2732, 2048}}) {
        platform::HeadlessHost::Options o;
        o.screenWidth = w;
        o.screenHeight = h;
        platform::HeadlessHost host(o);
        engine::ScreenSize::init(w, h, &host.stage(), 326);
        const double s = engine::ScreenSize::scale;
        auto screen = std::make_shared<platform::Sprite>();
        screen->setX(engine::ScreenSize::stageCentre.x);
        screen->setY(engine::ScreenSize::stageCentre.y);
        host.stage().addChild(screen);
        screen->addChild(backdrop(w, h));
        std::vector<std::shared_ptr<engine::BitmapSprite>> people;
        for (int row = 0; row < 2; ++row) {
            for (int i = 0; i < 10; ++i) {
                // A copy, so the shared table stays as it is. Only sex, hair and hat are replaced;
                // the playing hand and the colours still come from the table, shifted by one look
                // in the second row.
                Look look = kLooks[(i + row) % 4];
                look.female = row == 1;
                look.hair = styles[i];
                // Changes after every two styles, and the second row starts one further on. The
                // first row runs none, none, cap, cap, visor, visor, band, band, none, none; the
                // second begins with cap, cap.
                look.hat = gear[(i / 2 + row) % 4];
                const engine::PlayerConfig p = player(look);
                // Here the clip is chosen from the configuration, where the test above names its
                // clips itself.
                auto clip = widgets::CharacterManager::getCharacterClip(p);
                match::configureMenuCharacter(*clip, p);
                auto baked = std::make_shared<engine::BitmapSprite>(clip, 0.55);
                // Ten places 96 units apart, from -432 to 432 before scaling. The first row is 40
                // units above the centre and the second 250 below it.
                baked->setX((i - 4.5) * 96 * s);
                baked->setY((row == 0 ? -40 : 250) * s);
                screen->addChild(baked);
                people.push_back(baked);
            }
        }
        host.step();
        // The only check in this test is that the picture gets written; how the hair and hats sit
        // is left to the eye.
        EXPECT_TRUE(
            host.screenshot(dir / ("styles-" + std::to_string(w) + "x" + std::to_string(h) + ".png")));
        for (auto& p : people)
            p->dispose();
    }
}

}  // namespace
