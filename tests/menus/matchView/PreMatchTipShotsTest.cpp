// Screenshots of the pre-match card over its blurred court, at a phone and a tablet, written to
// build/<preset>/screenshots/matchView/.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include <algorithm>
#include "PreMatchTipTestSupport.h"
#include "engine/utils/ScreenSize.h"
#include "menus/matchView/PreMatchTipCatalogue.h"
#include "platform/host/HeadlessHost.h"
#include "platform/random/RandomSource.h"

namespace lobwick::menus::test {
namespace {

// Adds nothing to the fixture; the separate name lets the screenshots be run or left out on their
// own.
class PreMatchTipShots : public PreMatchTipTest {};

TEST_F(PreMatchTipShots, TheCardsOfEachKindAtAPhoneAndATablet) {
    const auto dir = std::filesystem::path(LOBWICK_BINARY_DIR) / "screenshots" / "matchView";
    std::filesystem::create_directories(dir);
    // With onboarding done, showTap does not open the racquet message, so the pictures show the
    // card with its buttons.
    setOnboarded(true);
    // The match is a function and not a value, so each picture gets a configuration of its own.
    // Five kinds at two screen sizes give ten files.
    struct Shot {
        const char* name;
        std::function<std::shared_ptr<engine::MatchConfig>()> match;
        bool friendCard;
    };
    const Shot shots[] = {
        {"club", [] { return parkMatch("club"); }, false},
        {"worldDom",
         [] {
             auto m = parkMatch("worldDom");
             m->venue =
                 std::make_shared<engine::VenueConfig>("Wimbledon", "grass", "Wimbledon1", "Wimbledon2");
             m->setNumberOfSets(3);
             return m;
         },
         false},
        {"daily",
         [] {
             auto m = parkMatch("daily");
             m->venue = std::make_shared<engine::VenueConfig>("RolandGarros", "clay", "RolandGarros1",
                                                              "RolandGarros2");
             m->setNumberOfSets(3);
             m->title = "Comeback kid";
             m->description = "Win a set after losing the first two games.";
             return m;
         },
         false},
        {"tutorial",
         [] {
             auto m = parkMatch("tutorial");
             m->setNumberOfGames(3);
             return m;
         },
         false},
        {"friend",
         [] {
             auto m = parkMatch("quick");
             m->venue = std::make_shared<engine::VenueConfig>("MelbournePark", "hard", "MelbournePark1",
                                                              "MelbournePark2");
             return m;
         },
         true},
    };
    for (auto [w, h] : {std::pair{1334, 750}, std::pair{2732, 2048}}) {
        for (const auto& s : shots) {
            const std::string tag = std::string(s.name) + "-" + std::to_string(w) + "x" + std::to_string(h);
            SCOPED_TRACE(tag);
            platform::HeadlessHost::Options o;
            o.screenWidth = w;
            o.screenHeight = h;
            platform::HeadlessHost host(o, timers);
            // The card is laid out from ScreenSize, so this has to follow the creation of the
            // host, whose stage it needs, and come before makeTip.
            engine::ScreenSize::init(w, h, &host.stage(), 326);
            // Seeded afresh for each picture, so the tip on a card does not depend on how many
            // cards were drawn before it and stays the same from run to run.
            platform::SeededRandomSource seeded(7);
            platform::ScopedRandomSource scopedRandom(seeded);
            auto m = s.match();
            auto tip = s.friendCard ? makeTip(m, friendChallenge(*m)) : makeTip(m);
            tip->showTap();
            // The card is laid out around its own origin, so placing that origin at the stage
            // centre centres the card.
            tip->setX(engine::ScreenSize::stageCentre.x);
            tip->setY(engine::ScreenSize::stageCentre.y);
            host.stage().addChild(tip);
            // One frame runs with the card on the stage before the picture is taken.
            host.step();
            EXPECT_TRUE(host.screenshot(dir / ("prematch-" + tag + ".png")));
            // The card is taken off and disposed while the host, its stage and the timers it uses
            // still exist; the host goes at the end of this pass.
            host.stage().removeChild(tip.get());
            tip->dispose();
        }
    }
}

// Every tip's card on a phone, each picture of its tip seen once.
TEST_F(PreMatchTipShots, EveryTipCardOnAPhone) {
    const auto dir = std::filesystem::path(LOBWICK_BINARY_DIR) / "screenshots" / "matchView";
    std::filesystem::create_directories(dir);
    setOnboarded(true);
    const auto& tips = preMatchTip::worldDomTips();
    std::vector<int> all = tips;
    // 13 is the one tip of the club's list that the world domination list lacks, so adding it
    // gives every tip of both lists one picture.
    all.push_back(13);
    for (int n : all) {
        SCOPED_TRACE(n);
        platform::HeadlessHost host({}, timers);
        engine::ScreenSize::init(1334, 750, &host.stage(), 326);
        // The club's list holds 13; the world domination's the others.
        const bool club = n == 13;
        const auto& list = club ? preMatchTip::clubTips() : tips;
        // The zero-based place of the tip in the list the card will draw from; the draw below is
        // built from it.
        const auto at = std::find(list.begin(), list.end(), n) - list.begin();
        struct Fixed : platform::RandomSource {
            double v;
            double next() override { return v; }
        } fixed;
        // Aims at the middle of the tip's share of 0..1, away from the rounding at its edges. For
        // tip 13, at place 5 of 7, this gives 5.5 / 7, about 0.786, and 0.786 times 7 falls back
        // to place 5.
        fixed.v = (static_cast<double>(at) + 0.5) / static_cast<double>(list.size());
        // Has to be in force before makeTip, because the tip is drawn while the card is built.
        platform::ScopedRandomSource scopedRandom(fixed);
        auto tip = makeTip(parkMatch(club ? "club" : "worldDom"));
        tip->showTap();
        tip->setX(engine::ScreenSize::stageCentre.x);
        tip->setY(engine::ScreenSize::stageCentre.y);
        host.stage().addChild(tip);
        host.step();
        EXPECT_TRUE(host.screenshot(dir / ("prematch-tip" + std::to_string(n) + ".png")));
        host.stage().removeChild(tip.get());
        tip->dispose();
    }
}

}  // namespace
}  // namespace lobwick::menus::test
