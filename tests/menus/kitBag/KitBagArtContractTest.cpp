// The art the kit bag creates, as it reaches it: every class with its named children and text
// fields, the bars at their full length, the racquet's box the carousel's pitch, the places inside
// what every device shows, and every shipped text inside its field once fitted as the kit bag fits it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/display/fitTextInBox.h"
#include "platform/art/ArtLibrary.h"
#include "platform/text/TextCase.h"
#include "platform/text/TextField.h"
#include "support/ArtContract.h"
#include "support/ShippedStrings.h"

namespace lobwick::menus {
namespace {

using platform::ArtLibrary;
using platform::Rectangle;

using test::shippedTexts;

TEST(KitBagArtContract, EveryClassHasTheChildrenAndTextFieldsTheKitBagReaches) {
    const std::vector<lobwick::test::ArtClassContract> contracts = {
        {"KitBagGraphics", {"title"}, {"standardSign", "closeBtn", "chooseBtn"}},
        {"KitBagStandardSign",
         {"RacquetName", "accuracyDescription", "powerDescription", "accuracyLabel", "powerLabel"},
         {"power/bar", "accuracy/bar"}},
        {"KitBagZelbrinSign", {"description"}, {}},
        {"RacketKitBag", {}, {"Racquet/highlight", "Racquet/lowlight"}},
    };
    ASSERT_NO_FATAL_FAILURE(lobwick::test::expectArtClassContracts(contracts));
    // A rating of 10 fills the bar: 140 art units.
    auto sign = ArtLibrary::createContainer("KitBagStandardSign");
    for (const char* bar : {"power/bar", "accuracy/bar"}) {
        ASSERT_TRUE(sign->getChildByPath(bar));
        EXPECT_NEAR(sign->getChildByPath(bar)->width(), 140, 0.01) << bar;
    }
}

TEST(KitBagArtContract, TheRacquetFillsOneCarouselItemFromItsCorner) {
    // The renderer shrinks the picture about half its baked size: the box is the item, 480 units
    // square with its corner at the registration point.
    auto art = ArtLibrary::create("RacketKitBag");
    const Rectangle b = art->getBounds(art.get());
    EXPECT_NEAR(b.x, 0, 0.01);
    EXPECT_NEAR(b.y, 0, 0.01);
    EXPECT_NEAR(b.width, 480, 0.01);
    EXPECT_NEAR(b.height, 480, 0.01);
}

TEST(KitBagArtContract, ThePlacesLieInsideWhatEveryDeviceShowsAndApart) {
    // Every device shows at least 960 x 640 art units around the centre.
    const Rectangle core{-480, -320, 960, 640};
    auto art = ArtLibrary::createContainer("KitBagGraphics");
    std::map<std::string, Rectangle> at;
    for (const char* name : {"title", "standardSign", "closeBtn", "chooseBtn"}) {
        SCOPED_TRACE(name);
        auto child = art->getChildByName(name);
        ASSERT_TRUE(child);
        const Rectangle b = child->getBounds(art.get());
        EXPECT_GE(b.x, core.x);
        EXPECT_GE(b.y, core.y);
        EXPECT_LE(b.x + b.width, core.x + core.width);
        EXPECT_LE(b.y + b.height, core.y + core.height);
        at[name] = b;
    }
    // The button lies below the sign; the sign below the carousel's racquets (their pictures end
    // about 300 units into the carousel, which starts at -215).
    EXPECT_GE(at["chooseBtn"].y, at["standardSign"].y + at["standardSign"].height);
    EXPECT_GE(at["standardSign"].y, -215 + 280);
}

TEST(KitBagArtContract, EveryShippedTextFitsItsFieldOnceFitted) {
    struct Field {
        const char* cls;
        const char* field;
        std::string textId;
        bool capitals;
    };
    std::vector<Field> fields = {
        {"KitBagGraphics", "title", "racquetKitBag", false},
        {"KitBagStandardSign", "powerDescription", "statsPower", false},
        {"KitBagStandardSign", "accuracyDescription", "statsAccuracy", false},
        {"KitBagZelbrinSign", "description", "displayDescriptionUltimaX900R", true},
    };
    for (const char* name :
         {"racquetStandard", "racquetSI135", "racquetCheetah", "racquetProPower", "racquetProAccura",
          "racquetUltimaGS5", "racquetUltimaX900", "racquetUltimaX900R"})
        fields.push_back({"KitBagStandardSign", "RacquetName", name, false});
    for (const auto& f : fields) {
        const auto texts = shippedTexts(f.textId);
        ASSERT_EQ(texts.size(), 3u) << f.textId;
        for (const auto& [lang, text] : texts) {
            SCOPED_TRACE(std::string(f.cls) + " " + f.field + " " + lang);
            auto art = ArtLibrary::createContainer(f.cls);
            auto tf = std::dynamic_pointer_cast<platform::TextField>(art->getChildByName(f.field));
            ASSERT_TRUE(tf);
            const double designed = tf->fontSize();
            tf->setText(f.capitals ? platform::toUpperCase(text) : text);
            const double fitted = engine::fitTextInBox(*tf);
            EXPECT_GE(fitted, designed * 0.75) << "readable: " << text;
            EXPECT_LE(tf->textWidth(), tf->boxWidth()) << text;
            EXPECT_LE(tf->textHeight(), tf->boxHeight()) << text;
        }
    }
}

}  // namespace
}  // namespace lobwick::menus
