/*
 * Measures the pause card with real art and the shipped strings of each language. One test builds
 * the whole card for each language and screen size and takes its buttons' bounds in stage
 * coordinates; the other puts each label's string into its art's text field, fits it and measures
 * the ink. In both, the language is switched first, then MatchTexts is made, and only then is text
 * laid out. The first test also sets ScreenSize, which is shared by the whole process, anew for
 * each size and resets it at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/MatchTexts.h"
#include "data/config/Venues.h"
#include "engine/components/match/Participants.h"
#include "engine/components/match/Scorecard.h"
#include "engine/core/EntityCreator.h"
#include "engine/core/MessageBus.h"
#include "engine/core/ScreenMessages.h"
#include "engine/display/BitmapButton.h"
#include "engine/display/ScorecardContainer.h"
#include "engine/display/fitTextInBox.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/exampleMatchConfig.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/ecs/Entity.h"
#include "platform/text/TextField.h"
#include "support/ScopedLanguage.h"

namespace lobwick {
namespace {

using test::ScopedLanguage;

// Width then height. The shapes run from 4:3 (1024x768) to about 2.17:1 (2436x1125), and 640x1136
// is the one given upright.
const std::pair<int, int> kProfiles[] = {{1334, 750}, {640, 1136}, {2732, 2048}, {2436, 1125}, {1024, 768}};
const char* const kLanguages[] = {"en", "fr", "es"};

// The pause card as a match builds it, in the shipped strings of each language: every button
// of the statistics card lies inside the screen, at every device profile.
TEST(ScorecardLook, TheCardsButtonsStayInsideTheScreenInEveryLanguage) {
    for (const char* language : kLanguages) {
        ScopedLanguage scoped(language);
        MatchTexts texts;
        // Without this check a language that failed to switch would go unnoticed, and the same
        // strings would be measured three times.
        ASSERT_EQ(texts.language(), language);
        for (auto [w, h] : kProfiles) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(w) + "x" + std::to_string(h));
            auto stage = std::make_shared<platform::Stage>(w, h, 326);
            // Must come before stageCentre is read and the card is built, or both would use the
            // previous profile's size.
            engine::ScreenSize::init(w, h, stage.get(), 326);
            auto root = std::make_shared<platform::Sprite>();
            root->setX(engine::ScreenSize::stageCentre.x);
            root->setY(engine::ScreenSize::stageCentre.y);
            stage->addChild(root);
            engine::MessageBus bus;
            engine::ScreenMessages told;
            engine::EntityCreator creator{bus};
            platform::ecs::Entity match{"match"};
            match.add(std::make_shared<engine::Participants>());
            auto entity = creator.createScorecard(
                match, engine::exampleMatchConfig(data::Venues::byId("park")), told.heard(), false);
            auto* card = entity->get<engine::Scorecard>();
            ASSERT_TRUE(card);
            card->build();
            card->container->setVisible(true);
            root->addChild(card->container);
            const std::pair<const char*, std::shared_ptr<engine::BitmapButton>> buttons[] = {
                {"continue", card->continueBtn()},
                {"replay", card->replayBtn()},
                {"forfeit", card->forfeitBtn()},
                {"sound", card->soundOnBtn()}};
            for (const auto& [name, button] : buttons) {
                ASSERT_TRUE(button) << name;
                // A button with no parent has no place on the stage yet, so it joins the card
                // before its bounds are taken; one already placed stays where it is.
                if (!button->parent()) card->container->addChild(button);
                const platform::Rectangle r = button->getBounds(stage.get());
                EXPECT_GE(r.left(), 0) << name;
                EXPECT_GE(r.top(), 0) << name;
                // The screen is taken as lying on its long side: 640x1136 allows right edges up to
                // 1136 and bottom edges up to 640, while 1334x750 is used as given.
                EXPECT_LE(r.right(), w > h ? w : h) << name;
                EXPECT_LE(r.bottom(), w > h ? h : w) << name;
            }
            // Runs while the bus and the stage still exist; both end with this pass of the loop.
            creator.disposeAll();
        }
    }
    // The last stage is gone by now, so its raw pointer is replaced with null and later tests in
    // the process start from 1334x750.
    engine::ScreenSize::init(1334, 750, nullptr, 326);
}

// Each label of the card's buttons, in each language, shrinks until its words lie inside its
// box, so none is cut at the button's edge.
TEST(ScorecardLook, EveryButtonLabelFitsItsBoxInEveryLanguage) {
    // The field is a path of names inside the art, parted by slashes, and the id is the key of the
    // string shown there.
    struct Label {
        const char* artClass;
        const char* field;
        const char* id;
    };
    // Up and down or on and off states share a string but have their own art, so each box is
    // tested separately.
    const Label labels[] = {{"ScorecardForfeit", "label", "scorecardForfeit"},
                            {"ScorecardForfeitDown", "label", "scorecardForfeit"},
                            {"ScorecardSoundOn", "label", "scorecardSound"},
                            {"ScorecardSoundOff", "label", "scorecardSound"},
                            {"ScorecardMouse", "label", "scorecardControl"},
                            {"ScorecardDisplay1", "continueBtn/tap", "scorecardTap"},
                            {"ScorecardDisplay3", "replayBtn/tap", "MulliganReplayBtn"},
                            {"ScorecardDisplay5", "continueBtn/tap", "scorecardTap"}};
    for (const char* language : kLanguages) {
        ScopedLanguage scoped(language);
        MatchTexts texts;
        for (const Label& l : labels) {
            SCOPED_TRACE(std::string(language) + " " + l.artClass + " " + l.id);
            auto art = platform::ArtLibrary::createContainer(l.artClass);
            auto field = platform::ArtLibrary::textField(*art, l.field);
            // Read before fitting, which may change the size.
            const double artSize = field->fontSize();
            field->setText(engine::StringsStore::get(l.id));
            engine::fitTextInBox(*field);
            const platform::Rectangle ink = field->layout().inkBox();
            // Empty ink, as from a blank string, would pass the limits below without testing
            // anything.
            ASSERT_FALSE(ink.isEmpty());
            EXPECT_GE(ink.left(), 0);
            EXPECT_LE(ink.right(), field->boxWidth());
            EXPECT_LE(ink.bottom(), field->boxHeight());
            EXPECT_LE(field->fontSize(), artSize);
        }
    }
    // A label that fits keeps the art's size.
    auto art = platform::ArtLibrary::createContainer("ScorecardForfeit");
    auto field = platform::ArtLibrary::textField(*art, "label");
    const double artSize = field->fontSize();
    field->setText("NO");
    // Exact equality: fitting may shrink a label but must leave a short one untouched.
    EXPECT_EQ(engine::fitTextInBox(*field), artSize);
}

}  // namespace
}  // namespace lobwick
