// The art the 2012 player menus create, as they reach it: the four backgrounds with their
// description, the four halves with their named children, the champions' trophy frames by venue,
// each half in its own half of the tile, and the shipped texts inside their fields once fitted.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/display/fitTextInBox.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "support/ShippedStrings.h"
#include "widgets/utils/clipHasFrameLabel.h"

namespace lobwick::menus {
namespace {

using platform::ArtLibrary;
using platform::Rectangle;

const char* const kVenues[] = {"melbournePark", "rolandGarros", "wimbledon", "flushingMeadows"};

TEST(SlamMenu2012ArtContract, EveryClassHasWhatTheMenuReaches) {
    struct Contract {
        std::string cls;
        std::vector<const char*> texts;
        std::vector<const char*> children;
    };
    std::vector<Contract> contracts;
    for (const char* code : {"Aus", "Fra", "Eng", "Usa"})
        contracts.push_back({std::string("MenuSlam") + code, {"description"}, {}});
    for (const char* half : {"SlamTileTop", "SlamTileBottom"})
        contracts.push_back({half, {"fullName", "message"}, {"character", "playBtn"}});
    for (const char* half : {"SlamTileTopChampion", "SlamTileBottomChampion"})
        contracts.push_back(
            {half, {"fullName", "message", "champion1", "champion2"}, {"character", "playBtn", "trophy"}});
    for (const auto& c : contracts) {
        SCOPED_TRACE(c.cls);
        ASSERT_TRUE(ArtLibrary::has(c.cls));
        auto art = ArtLibrary::createContainer(c.cls);
        for (const char* t : c.texts)
            EXPECT_TRUE(std::dynamic_pointer_cast<platform::TextField>(art->getChildByName(t))) << t;
        for (const char* name : c.children)
            EXPECT_TRUE(art->getChildByName(name)) << name;
    }
}

TEST(SlamMenu2012ArtContract, HalvesLieInTheirHalfAndChampionsHaveATrophyPerVenue) {
    for (const char* cls :
         {"SlamTileTop", "SlamTileBottom", "SlamTileTopChampion", "SlamTileBottomChampion"}) {
        SCOPED_TRACE(cls);
        auto art = ArtLibrary::createContainer(cls);
        const bool top = std::string(cls).find("Top") != std::string::npos;
        const Rectangle b = art->getBounds(art.get());
        EXPECT_NEAR(b.x, 0, 0.5);
        EXPECT_NEAR(b.width, 580, 12);
        EXPECT_GE(b.y, top ? -2 : 218);
        EXPECT_LE(b.y + b.height, top ? 228 : 448);
        if (std::string(cls).find("Champion") == std::string::npos) continue;
        auto trophy = std::dynamic_pointer_cast<platform::MovieClip>(art->getChildByName("trophy"));
        ASSERT_TRUE(trophy);
        for (const char* venue : kVenues)
            EXPECT_TRUE(widgets::clipHasFrameLabel(*trophy, venue)) << venue;
    }
}

TEST(SlamMenu2012ArtContract, EveryShippedTextFitsItsFieldOnceFitted) {
    const auto shipped = lobwick::test::shippedTexts();
    auto text = [&](const std::string& id, const std::string& lang) {
        auto it = shipped.find(id);
        return it == shipped.end() || !it->second.count(lang) ? std::string() : it->second.at(lang);
    };
    struct Field {
        const char* cls;
        const char* field;
        std::function<std::string(const std::string& lang)> make;
    };
    const std::vector<Field> fields = {
        {"MenuSlamEng", "description", [&](auto& l) { return text("slamDescription", l); }},
        {"SlamTileTop", "message",
         [&](auto& l) { return text("menuBestScore", l) + " " + text("slamRound2", l); }},
        {"SlamTileBottom", "message",
         [&](auto& l) { return text("menuBestScore", l) + " " + text("slamRound3", l); }},
        {"SlamTileTopChampion", "message", [&](auto& l) { return text("slamTimes", l) + " 12"; }},
        {"SlamTileBottomChampion", "champion1", [&](auto& l) { return text("slamChampion", l); }},
        {"SlamTileTop", "fullName", [](auto&) { return std::string("16. Seraphina Wolstenholme"); }},
    };
    for (const auto& f : fields) {
        for (const std::string lang : {"en", "fr", "es"}) {
            const std::string value = f.make(lang);
            SCOPED_TRACE(std::string(f.cls) + " " + f.field + " " + lang + ": " + value);
            ASSERT_FALSE(value.empty());
            auto art = ArtLibrary::createContainer(f.cls);
            auto tf = std::dynamic_pointer_cast<platform::TextField>(art->getChildByName(f.field));
            ASSERT_TRUE(tf);
            const double designed = tf->fontSize();
            tf->setText(value);
            const double fitted = engine::fitTextInBox(*tf);
            EXPECT_GE(fitted, designed * 0.6) << "readable";
            EXPECT_LE(tf->textWidth(), tf->boxWidth());
            EXPECT_LE(tf->textHeight(), tf->boxHeight());
        }
    }
}

}  // namespace
}  // namespace lobwick::menus
