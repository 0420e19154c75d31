/*
 * Checks the pre-match card from its intro line and drawn tip to its buttons, the racquet step,
 * Play and disposal. A tip is drawn while the card is built, so tests install their random source
 * before they make one. Fades run on timers moved by advanceMs. The racquet step lives in the
 * tutorialSelectRacquet setting: 0 before the message is answered, 1 afterwards, 2 once a racquet
 * is chosen; tests store it before showTap to enter the step midway. The last tests compare pixels
 * of cards that were flattened or built in steps with those of plain ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "PreMatchTipTestSupport.h"
#include "engine/display/BakeCache.h"
#include "engine/display/BitmapButton.h"
#include "engine/display/DisplayTestSupport.h"
#include "engine/display/bakeCacheKeys.h"
#include "engine/display/getColourTransform.h"
#include "engine/utils/ScreenSize.h"
#include "menus/matchView/PreMatchTipCatalogue.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/random/RandomSource.h"
#include "support/TempDir.h"

namespace lobwick::menus::test {
namespace {

using engine::MatchConfig;

// Answers the values it was given, in turn, then the last one again.
class ScriptedRandom : public platform::RandomSource {
  public:
    // Needs at least one value, since next() falls back on the last one. With a single value every
    // draw is the same, which is how most tests pick a tip.
    explicit ScriptedRandom(std::vector<double> values) : _values(std::move(values)) {}
    double next() override {
        // The index is capped at the last value while _next goes on counting, so further draws
        // repeat that value and never read past the end.
        const double v = _values[std::min(_next, _values.size() - 1)];
        ++_next;
        return v;
    }

  private:
    std::vector<double> _values;
    std::size_t _next = 0;
};

// The time of one fade step. A fade takes 35 of them, so the alpha after k steps is k / 35.
constexpr double kStep = PreMatchTip::stepAnimAlphaTime;

// --- intro lines ---------------------------------------------------------------------------------

TEST_F(PreMatchTipTest, TheIntroLineFollowsTheModeAndReplacesOnlyTheFirstHash) {
    // Texts that tell the keys apart where the shipped ones read alike, and that show what is
    // replaced.
    strings.texts["introWorldDomFemale"] = "Her tour";
    strings.texts["introWorldDomMale"] = "His tour";
    strings.texts["introSlamRound2"] = "Round # of four";
    strings.texts["introSlam2014Round4"] = "Final: best of # sets, # games";
    struct Case {
        const char* name;
        const char* mode;
        int level, sets, games;
        bool casualSets, female;
        const char* intro;
    };
    // One, three and five sets have lines of their own whoever plays; other numbers, here 2 and 0,
    // fall back to the line for a woman or a man. The slam rows show two families: the early one
    // keeps its # as written, the later one puts the number of sets into the first # and leaves
    // the second.
    const Case cases[] = {
        {"tutorial", "tutorial", 1, 1, 3, false, false, "First to 3 games"},
        {"club, casual sets", "club", 1, 1, 4, true, false, "Casual set: first to 4 games"},
        {"club", "club", 1, 1, 4, false, false, "Casual set"},
        {"test as club", "test", 1, 1, 4, true, false, "Casual set: first to 4 games"},
        {"world domination, one set", "worldDom", 1, 1, 6, false, true, "One set match"},
        {"world domination, three sets", "worldDom", 1, 3, 6, false, false, "Best of three sets"},
        {"world domination, five sets", "worldDom", 1, 5, 6, false, false, "Best of five sets"},
        {"world domination, two sets, woman", "worldDom", 1, 2, 6, false, true, "Her tour"},
        {"world domination, two sets, man", "worldDom", 1, 2, 6, false, false, "His tour"},
        {"world domination, no sets, man", "worldDom", 1, 0, 6, false, false, "His tour"},
        {"early slam: the level is appended, nothing replaced", "en2013", 2, 3, 6, false, false,
         "Round # of four"},
        {"2012 slam", "us2012", 4, 1, 6, false, false, "Final"},
        {"later slam: level appended, first # replaced", "au2017", 4, 3, 6, false, false,
         "Final: best of 3 sets, # games"},
        {"2019 slam", "fr2019", 1, 5, 6, false, false, "Last sixteen: best of 5 sets"},
        {"daily", "daily", 1, 3, 6, false, false, "Daily challenge: best of 3 sets"},
        {"friend challenge", "quick", 1, 3, 6, false, false, "Friend challenge"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = parkMatch(c.mode);
        m->gameLevel = c.level;
        m->setNumberOfSets(c.sets);
        m->setNumberOfGames(c.games);
        m->endSetWhenWinMoreThanHalfGames = c.casualSets;
        m->player->female = c.female;
        EXPECT_EQ(preMatchTip::introLine(*m), c.intro);
        // The card writes the same line into its art.
        auto tip = c.mode == std::string("quick") ? makeTip(m, friendChallenge(*m)) : makeTip(m);
        // Reading the art as well shows that the card uses the same line as the catalogue
        // function, for every mode in the table.
        EXPECT_EQ(CardView(*tip).text("intro"), c.intro);
        tip->dispose();
    }
}

TEST(PreMatchTipCatalogue, OnlyTheFirstHashIsReplaced) {
    // Only the first mark goes, even when the same number would fit the second. Text without a
    // mark, and empty text, come back unchanged.
    EXPECT_EQ(preMatchTip::replaceFirstHash("# of # sets", 3), "3 of # sets");
    EXPECT_EQ(preMatchTip::replaceFirstHash("no mark", 3), "no mark");
    EXPECT_EQ(preMatchTip::replaceFirstHash("", 3), "");
    EXPECT_EQ(preMatchTip::replaceFirstHash("ends with #", 12), "ends with 12");
}

TEST_F(PreMatchTipTest, AModeWithoutAnIntroLineGetsAnEmptyLineAndAClubTip) {
    // Created before the card, because the unknown mode is logged while the card is being built.
    platform::LogCapture log;
    auto m = parkMatch("mystery");
    auto tip = makeTip(m);
    EXPECT_EQ(CardView(*tip).text("intro"), "");
    // rfind with position 0 tests for a prefix: the art is one of the numbered tips, whichever was
    // drawn.
    EXPECT_EQ(CardView(*tip).artName().rfind("Tip", 0), 0u);
    EXPECT_TRUE(log.contains("mystery"));
}

// --- the tips ------------------------------------------------------------------------------------

TEST(PreMatchTipCatalogue, TheListsAreTheModesTipsInOrder) {
    using preMatchTip::tipsFor;
    // The order matters as much as the contents, because a draw picks a place in the list and not
    // a tip number.
    EXPECT_EQ(tipsFor("club"), (std::vector<int>{1, 2, 3, 4, 7, 13, 16}));
    EXPECT_EQ(tipsFor("tutorial"), tipsFor("club"));
    EXPECT_EQ(tipsFor("test"), tipsFor("club"));
    EXPECT_EQ(tipsFor("worldDom"), (std::vector<int>{1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 14, 15, 16}));
    for (const char* slam : {"au2012", "en2013", "us2014", "fr2015", "au2017", "en2019"})
        EXPECT_EQ(tipsFor(slam), (std::vector<int>{1, 2, 3, 4, 5, 7, 9, 10, 16})) << slam;
}

TEST_F(PreMatchTipTest, TheCardShowsTheTipAtTheDrawnIndexOfTheModesList) {
    struct Case {
        const char* mode;
        double draw;
        const char* art;
        const char* title;
    };
    // The place is the draw times the length of the list, rounded down. 5.0 / 7 gives place 5 of
    // the club's list, which is tip 13; 9.2 / 13 gives place 9 of the world domination list, which
    // is tip 12; 0.9999 gives the last place and not one past it.
    const Case cases[] = {
        {"club", 0.0, "Tip1", "Timing"},          {"club", 5.0 / 7, "Tip13", "Short sets"},
        {"club", 0.9999, "Tip16", "Relax"},       {"tutorial", 4.5 / 7, "Tip7", "The meter"},
        {"worldDom", 9.2 / 13, "Tip12", "Stars"}, {"worldDom", 6.0 / 13, "Tip8", "Surfaces"},
        {"en2014", 8.0 / 9, "Tip16", "Relax"},    {"au2012", 6.5 / 9, "Tip9", "At the net"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.art);
        ScriptedRandom draw({c.draw});
        platform::ScopedRandomSource scoped(draw);
        auto tip = makeTip(parkMatch(c.mode));
        const CardView card(*tip);
        EXPECT_EQ(card.artName(), c.art);
        EXPECT_EQ(card.text("title"), c.title);
        // c.art + 3 skips the letters "Tip", so "Tip12" leads to the text introTipMessage12.
        EXPECT_EQ(card.text("message"), strings.texts["introTipMessage" + std::string(c.art + 3)]);
        tip->dispose();
    }
}

TEST_F(PreMatchTipTest, TipTwelveFillsItsThreeStarLines) {
    // Place 9 of the thirteen world domination tips is number 12.
    ScriptedRandom draw({9.0 / 13});
    platform::ScopedRandomSource scoped(draw);
    auto tip = makeTip(parkMatch("worldDom"));
    const CardView card(*tip);
    ASSERT_EQ(card.artName(), "Tip12");
    EXPECT_EQ(card.text("messagea"), "Win the match");
    EXPECT_EQ(card.text("messageb"), "Win without losing a set");
    EXPECT_EQ(card.text("messagec"), "Win without losing a game");
}

TEST_F(PreMatchTipTest, ClubCardsDrawFromTheirSevenTipsOnlyAndMayRepeat) {
    platform::SeededRandomSource seeded(2024);
    platform::ScopedRandomSource scoped(seeded);
    std::set<std::string> seen;
    std::string previous;
    bool repeated = false;
    // Sixty cards from seven tips with a fixed seed: enough for each tip to turn up and for one to
    // follow itself, with the same result on every run.
    for (int i = 0; i < 60; ++i) {
        auto tip = makeTip(parkMatch("club"));
        const std::string art = CardView(*tip).artName();
        // previous starts empty, so the first card cannot count as a repeat.
        repeated = repeated || art == previous;
        previous = art;
        seen.insert(art);
        tip->dispose();
    }
    // The set is ordered as text, which is why Tip13 and Tip16 stand before Tip2.
    EXPECT_EQ(seen, (std::set<std::string>{"Tip1", "Tip13", "Tip16", "Tip2", "Tip3", "Tip4", "Tip7"}));
    EXPECT_TRUE(repeated);  // nothing is remembered between cards

    // The draw is the process's seeded source: the same seed, the same tips.
    auto sequence = [this](std::uint64_t seed) {
        // The inner scope replaces the outer source for these five cards, so the sixty draws above
        // have no influence on them.
        platform::SeededRandomSource source(seed);
        platform::ScopedRandomSource s(source);
        std::vector<std::string> out;
        for (int i = 0; i < 5; ++i) {
            auto tip = makeTip(parkMatch("worldDom"));
            out.push_back(CardView(*tip).artName());
            tip->dispose();
        }
        return out;
    };
    EXPECT_EQ(sequence(99), sequence(99));
}

// --- the daily and friend-challenge cards ------------------------------------------------------

TEST_F(PreMatchTipTest, TheDailyCardShowsTheDaysChallengeFromTheConfiguration) {
    // Title and message come from the match configuration here, not from the catalogue, so no draw
    // needs to be fixed.
    auto m = parkMatch("daily");
    m->setNumberOfSets(3);
    m->title = "Comeback";
    m->description = "Win after losing the first game.";
    auto tip = makeTip(m);
    const CardView card(*tip);
    EXPECT_EQ(card.artName(), "DCintro");
    EXPECT_EQ(card.text("intro"), "Daily challenge: best of 3 sets");
    EXPECT_EQ(card.text("title"), "Comeback");
    EXPECT_EQ(card.text("message"), "Win after losing the first game.");
}

TEST_F(PreMatchTipTest, TheFriendCardLinesUpBothPlayersWithTheirPicturesAndTheDifficulty) {
    // A scale of 2 on a stage of 2 x 1386 by 2 x 768 makes a position that was not scaled differ
    // from one that was.
    tests::display::ScopedScreen screen(2, 2772, 1536);
    auto m = parkMatch("quick");
    auto challenge = friendChallenge(*m);
    challenge->you->character->shortName = "Mara";
    challenge->opponent->shortName = "Tobin";
    auto tip = makeTip(m, challenge);
    const CardView card(*tip);
    ASSERT_EQ(card.artName(), "FriendChallengePreMatchTip");
    EXPECT_EQ(card.text("intro"), "Friend challenge");
    EXPECT_EQ(card.text("youName"), "Mara");
    EXPECT_EQ(card.text("opponentName"), "Tobin");
    EXPECT_EQ(card.text("vs"), "VS");
    auto diff = std::dynamic_pointer_cast<platform::MovieClip>(card.art()->getChildByName("diff"));
    ASSERT_TRUE(diff);
    EXPECT_EQ(diff->currentLabel(), "difficulty4");

    // The pictures lie on the card at their placeholders times the scale; the friend's placeholder
    // is hidden, the user's stays.
    auto fresh = platform::ArtLibrary::createContainer("FriendChallengePreMatchTip");
    // The names cross over: the user's picture is called profilePic2 and lies at the profilePic
    // placeholder, while the friend's is called profilePic and lies at friendPic.
    for (auto [pic, place] : {std::pair{"profilePic2", "profilePic"}, std::pair{"profilePic", "friendPic"}}) {
        SCOPED_TRACE(pic);
        auto shown = card.child(pic);
        ASSERT_TRUE(shown);
        auto p = fresh->getChildByName(place);
        // The pictures are children of the card, in display pixels, and the placeholder is in art
        // units, hence the factor of 2. The positions are read from a fresh copy of the art
        // because the card changes its own.
        EXPECT_DOUBLE_EQ(shown->x(), p->x() * 2);
        EXPECT_DOUBLE_EQ(shown->y(), p->y() * 2);
    }
    EXPECT_TRUE(card.artShows("profilePic"));
    EXPECT_FALSE(card.artShows("friendPic"));
    // Both characters took their placeholders' places, dressed as their players.
    for (const char* who : {"player", "opponent"}) {
        auto ch =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(card.art()->getChildByName(who));
        ASSERT_TRUE(ch) << who;
        EXPECT_TRUE(ch->getChildByName("head")) << who;
        // The characters stay inside the art, so unlike the pictures they keep the placeholder's
        // position and scale without the factor.
        EXPECT_DOUBLE_EQ(ch->x(), fresh->getChildByName(who)->x()) << who;
        EXPECT_DOUBLE_EQ(ch->scaleX(), fresh->getChildByName(who)->scaleX()) << who;
    }
    // The user's picture sits above the friend's, both above the card.
    EXPECT_GT(tip->getChildIndex(card.child("profilePic2").get()),
              tip->getChildIndex(card.child("profilePic").get()));
    EXPECT_GT(tip->getChildIndex(card.child("profilePic").get()),
              tip->getChildIndex(card.child("tip").get()));
}

TEST_F(PreMatchTipTest, AFriendChallengeWithoutItsChallengeIsLoggedAndStillGetsACard) {
    // Otherwise showTap would open the racquet message and hide the play button that is expected
    // at the end.
    setOnboarded(true);
    platform::LogCapture log;
    // The argument holds a string where a challenge is expected. The card falls back to a numbered
    // tip but keeps the intro line of its mode.
    auto tip = makeTip(parkMatch("quick"), std::string("not a challenge"));
    const CardView card(*tip);
    EXPECT_EQ(card.artName().rfind("Tip", 0), 0u);
    EXPECT_EQ(card.text("intro"), "Friend challenge");
    EXPECT_TRUE(log.contains("without its challenge"));
    tip->showTap();
    EXPECT_TRUE(card.shows("playBtn"));
}

// --- layout, racquet and buttons ---------------------------------------------------------------

TEST_F(PreMatchTipTest, TheBackdropIsOneDisplaySizedPictureCentredOnTheCard) {
    // An odd width and height make the centring exact to half a pixel: 2001 / 2 = 1000.5 and 1125
    // / 2 = 562.5.
    tests::display::ScopedScreen screen(1.5, 2001, 1125);
    auto tip = makeTip(parkMatch());
    auto overlay = std::dynamic_pointer_cast<platform::Bitmap>(tip->getChildByName("overlay"));
    ASSERT_TRUE(overlay);
    // Place 0 is the bottom of the card, so the art and the buttons are drawn over the backdrop.
    EXPECT_EQ(tip->getChildIndex(overlay.get()), 0);
    ASSERT_TRUE(overlay->bitmapData());
    EXPECT_EQ(overlay->bitmapData()->width(), 2001);
    EXPECT_EQ(overlay->bitmapData()->height(), 1125);
    EXPECT_DOUBLE_EQ(overlay->x(), -1000.5);
    EXPECT_DOUBLE_EQ(overlay->y(), -562.5);
    EXPECT_FALSE(overlay->smoothing());
    // The blurred court is opaque where the court is: no hole shows the stage through it.
    EXPECT_EQ(overlay->bitmapData()->getPixel32(1000, 560) >> 24, 0xFFu);
}

TEST_F(PreMatchTipTest, TheCourtIsTheMatchsOwnPictureSharedThroughTheBakeCache) {
    tests::display::ScopedScreen screen(0.5, 693, 384);
    lobwick::test::TempDir cacheDir{"prematch-bake"};
    engine::BakeCache::useDirectory(cacheDir.path());
    // Switches the cache directory off again however the test ends, a failed assertion included.
    // Declared after cacheDir, so it runs before that object is destroyed.
    struct CacheOff {
        ~CacheOff() { engine::BakeCache::useDirectory(""); }
    } off;
    // The key covers the picture's name, its size and the matrix it is drawn with, so all of them
    // must be those of the match start: half scale, then the display offset.
    platform::Matrix m = platform::Matrix::scaling(0.5, 0.5);
    m.translate(engine::ScreenSize::displayOffset.x, engine::ScreenSize::displayOffset.y);
    const auto key = engine::courtCacheKey("Park1", 693, 384, m);
    ASSERT_TRUE(key);
    // The key is absent first, so its presence after makeTip shows that the card itself stored the
    // court.
    EXPECT_FALSE(engine::BakeCache::shared().has(*key));
    auto drawn = makeTip(parkMatch());
    // The match start finds the court under its own key.
    EXPECT_TRUE(engine::BakeCache::shared().has(*key));
    // By now the court is in the cache. The second card must come out with exactly the same
    // backdrop as the one that had to draw it.
    auto cached = makeTip(parkMatch());
    auto picture = [](const PreMatchTip& tip) {
        return std::dynamic_pointer_cast<platform::Bitmap>(tip.getChildByName("overlay"))->bitmapData();
    };
    EXPECT_EQ(picture(*drawn)->compare(*picture(*cached)), platform::BitmapData::CompareResult::Equal);
}

TEST_F(PreMatchTipTest, ButtonsAndTheLoadingLineStandAtTheirPlaceholdersTimesTheScale) {
    tests::display::ScopedScreen screen(2, 2772, 1536);
    // A draw of 0 always gives Tip1, the class whose fresh copy supplies the placeholder
    // positions.
    ScriptedRandom draw({0});
    platform::ScopedRandomSource scoped(draw);
    auto tip = makeTip(parkMatch());
    auto fresh = platform::ArtLibrary::createContainer("Tip1");
    tip->showTap();
    for (const char* name : {"playBtn", "changeBtn"}) {
        SCOPED_TRACE(name);
        auto b = CardView(*tip).child(name);
        ASSERT_TRUE(b);
        EXPECT_DOUBLE_EQ(b->x(), fresh->getChildByName(name)->x() * 2);
        EXPECT_DOUBLE_EQ(b->y(), fresh->getChildByName(name)->y() * 2);
        // Only the buttons on top of the card are seen: the placeholders left the art.
        EXPECT_FALSE(CardView(*tip).art()->getChildByName(name));
    }
    // The loading line takes the place of the buttons, so it can be looked up only after hideTap.
    tip->hideTap();
    auto loading = std::dynamic_pointer_cast<engine::BitmapSprite>(CardView(*tip).child("loading"));
    ASSERT_TRUE(loading);
    EXPECT_DOUBLE_EQ(loading->x(), fresh->getChildByName("loading")->x() * 2);
    EXPECT_DOUBLE_EQ(loading->y(), fresh->getChildByName("loading")->y() * 2);
    EXPECT_FALSE(CardView(*tip).art()->getChildByName("loading"));
}

TEST_F(PreMatchTipTest, TheRacquetIsPaintedInItsColoursAndRepaintedOnAChange) {
    auto tip = makeTip(parkMatch());
    const CardView card(*tip);
    // Looks the racquet up on each call, so the checks after a change see whatever stands in the
    // art then.
    auto racquet = [&] {
        return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            card.art()->getChildByName("racquet"));
    };
    ASSERT_TRUE(racquet());
    EXPECT_EQ(racquet()->getChildByName("highlight")->colorTransform(), engine::getColourTransform(0x1E6FD9));
    EXPECT_EQ(racquet()->getChildByName("lowlight")->colorTransform(), engine::getColourTransform(0x0B2E66));
    EXPECT_EQ(card.text("racquetName"), "Pro Blue");

    // Kept to compare with the picture after the change: the racquet is part of the card's baked
    // picture, so new colours show only when that is baked again.
    const auto before = card.sprite()->bitmapData();
    engine::Racquet other("gold", "Gold", "", 0xFFCF3F, 0xE0A100);
    other.nameLocalised = "Gold Star";
    tip->changeDisplayedRacquet(other);
    EXPECT_EQ(racquet()->getChildByName("highlight")->colorTransform(), engine::getColourTransform(0xFFCF3F));
    EXPECT_EQ(racquet()->getChildByName("lowlight")->colorTransform(), engine::getColourTransform(0xE0A100));
    EXPECT_EQ(card.text("racquetName"), "Gold Star");
    EXPECT_NE(card.sprite()->bitmapData(), before);  // baked again

    // A long name is made smaller to fit its box; a short one after it is as large as drawn.
    auto field = [&] {
        return std::dynamic_pointer_cast<platform::TextField>(card.art()->getChildByName("racquetName"));
    };
    // The size as drawn is read from a new copy of the same art class, since the card's own field
    // may already have been made smaller.
    const double drawn =
        platform::ArtLibrary::textField(*platform::ArtLibrary::createContainer(card.artName()), "racquetName")
            ->fontSize();
    EXPECT_DOUBLE_EQ(field()->fontSize(), drawn);
    other.nameLocalised = "The Extraordinarily Long Carbon Championship Edition";
    tip->changeDisplayedRacquet(other);
    EXPECT_LT(field()->fontSize(), drawn);
    // A short name after a long one shows that the size is worked out from the drawn size each
    // time; starting from the last shrunken size would leave it small.
    other.nameLocalised = "Ace";
    tip->changeDisplayedRacquet(other);
    EXPECT_DOUBLE_EQ(field()->fontSize(), drawn);
}

TEST_F(PreMatchTipTest, HideTapSwapsTheButtonsForTheLoadingLineAndStopsListening) {
    setOnboarded(true);
    auto tip = makeTip(parkMatch());
    int plays = 0, changes = 0;
    tip->playMatch().add([&] { ++plays; });
    tip->changeRacquet().add([&] { ++changes; });
    tip->showTap();
    const CardView card(*tip);
    // The buttons are kept by the test, because hideTap takes them off the card and they are
    // clicked again afterwards.
    auto play = std::dynamic_pointer_cast<engine::BitmapButton>(card.child("playBtn"));
    auto change = std::dynamic_pointer_cast<engine::BitmapButton>(card.child("changeBtn"));
    ASSERT_TRUE(play && change);
    EXPECT_FALSE(card.child("loading"));
    // The buttons lie above the card.
    EXPECT_GT(tip->getChildIndex(play.get()), tip->getChildIndex(card.child("tip").get()));
    play->click.dispatch();
    change->click.dispatch();
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(changes, 1);

    const auto baked = card.sprite()->bitmapData();
    tip->hideTap();
    EXPECT_FALSE(card.child("playBtn"));
    EXPECT_FALSE(card.child("changeBtn"));
    EXPECT_TRUE(card.shows("loading"));
    // These clicks reach buttons that are no longer on the card; the counts stay at 1 because
    // nothing listens to them.
    play->click.dispatch();
    change->click.dispatch();
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(changes, 1);
    tip->hideTap();  // twice: still one loading line
    // The three are the backdrop, the card picture and the loading line.
    EXPECT_EQ(tip->numChildren(), 3);

    tip->showTap();
    EXPECT_FALSE(card.child("loading"));
    // The button held from before answers again, so showTap brings back the same object. The count
    // rises by one and not two, so its listener was added once.
    play->click.dispatch();
    EXPECT_EQ(plays, 2);
    // Buttons and the loading line are pictures of their own: the card was not baked again.
    EXPECT_EQ(card.sprite()->bitmapData(), baked);
}

// --- the racquet-selection step ----------------------------------------------------------------

TEST_F(PreMatchTipTest, TheRacquetMessageIsDueOnlyBeforeOnboardingEndsOnceAndNotInTheTutorial) {
    struct Case {
        bool onboarded;
        double setting;
        const char* mode;
        bool due;
    };
    // The message is due in three rows: not onboarded, setting 0, and a mode other than the
    // tutorial. Changing any one of these three conditions is enough to stop it.
    const Case cases[] = {
        {false, 0, "club", true},      {false, 0, "worldDom", true}, {false, 0, "daily", true},
        {false, 0, "tutorial", false}, {false, 1, "club", false},    {false, 2, "club", false},
        {true, 0, "club", false},      {true, 1, "club", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.onboarded ? " onboarded " : " onboarding ") +
                     std::to_string(c.setting));
        setOnboarded(c.onboarded);
        stores.settingsStore->store(data::Id::tutorialSelectRacquet, c.setting);
        // The fixture gathers messages across cases, so the list is emptied before each count.
        messages.clear();
        auto tip = makeTip(parkMatch(c.mode));
        EXPECT_EQ(tip->shouldShowRacquetSelectionTutorial(), c.due);
        tip->showTap();
        EXPECT_EQ(messages.size(), c.due ? 1u : 0u);
        EXPECT_EQ(app->isOverlayVisible(), c.due);
        // The card goes before the message is closed, so that closing it cannot move the racquet
        // step on. The wait then lets the message finish before the next case.
        tip->dispose();
        app->hideHostessOverlay();
        advanceMs(1000);
    }
}

TEST_F(PreMatchTipTest, TheTutorialCardShowsTheKitBagAndPlayButNoRacquetOrChangeButton) {
    setOnboarded(false);
    auto tip = makeTip(parkMatch("tutorial"));
    // The tutorial has its own state: Play is offered at once, the kit bag stands where the
    // racquet would be, and the setting stays at 0, leaving the racquet step for a later match.
    tip->showTap();
    const CardView card(*tip);
    EXPECT_TRUE(card.shows("playBtn"));
    EXPECT_FALSE(card.shows("changeBtn"));
    EXPECT_FALSE(card.artShows("racquet"));
    EXPECT_FALSE(card.artShows("racquetName"));
    EXPECT_TRUE(card.artShows("kitBag"));
    EXPECT_TRUE(messages.empty());
    EXPECT_DOUBLE_EQ(selectRacquet(), 0);
}

TEST_F(PreMatchTipTest, TheRacquetStepGoesFromTheMessageToTheChangeButtonToPlay) {
    setOnboarded(false);
    auto tip = makeTip(parkMatch("club"));
    tip->showTap();
    const CardView card(*tip);
    // The message at once, with one answer; both buttons and the racquet hidden.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Racquets");
    EXPECT_EQ(messages[0].text, strings.texts["HostessRacquetInfoDescription"]);
    EXPECT_FALSE(messages[0].hasSecondAnswer);
    EXPECT_FALSE(card.shows("playBtn"));
    EXPECT_FALSE(card.shows("changeBtn"));
    EXPECT_FALSE(card.artShows("racquet"));
    EXPECT_FALSE(card.artShows("racquetName"));
    EXPECT_TRUE(card.artShows("kitBag"));

    // Dismissed: 1 stored after the card's fade-out, and only the change button fades in.
    auto yes = std::dynamic_pointer_cast<engine::BitmapButton>(root->getChildByName("yesButton"));
    ASSERT_TRUE(yes);
    advanceMs(300);
    yes->click.dispatch();
    // The click alone stores nothing; the step moves on when the message has closed, within the
    // next 640 ms.
    EXPECT_DOUBLE_EQ(selectRacquet(), 0);
    advanceMs(640);
    EXPECT_DOUBLE_EQ(selectRacquet(), 1);
    auto change = card.child("changeBtn");
    EXPECT_TRUE(change->visible());
    // The change button is visible from the start of its fade, so its alpha has to be read to tell
    // that the fade is under way.
    EXPECT_LT(change->alpha(), 0.5);
    advanceMs(700);
    EXPECT_DOUBLE_EQ(change->alpha(), 1);
    EXPECT_FALSE(card.shows("playBtn"));
    EXPECT_FALSE(card.artShows("racquet"));

    // A racquet chosen in the kit bag: 2 stored, the racquet and its name back, play fades in.
    engine::Racquet chosen("ace", "Ace", "", 0x22AA44, 0x115522);
    chosen.nameLocalised = "Ace Green";
    // With the setting at 1 this call does more than repaint: it stores 2, swaps the kit bag for
    // the racquet and its name, and starts the fade of the play button.
    tip->onRacquetChanged(chosen);
    EXPECT_DOUBLE_EQ(selectRacquet(), 2);
    EXPECT_TRUE(card.artShows("racquet"));
    EXPECT_TRUE(card.artShows("racquetName"));
    EXPECT_FALSE(card.artShows("kitBag"));
    EXPECT_EQ(card.text("racquetName"), "Ace Green");
    auto play = card.child("playBtn");
    EXPECT_TRUE(play->visible());
    EXPECT_DOUBLE_EQ(play->alpha(), 0);
    // Follows the fade one step at a time: 1 / 35 after the first, 0.2 after the seventh, 1 after
    // the last. The small tolerance leaves room for rounding in the sums.
    for (int k = 1; k <= 35; ++k) {
        advanceMs(kStep);
        EXPECT_NEAR(play->alpha(), k / 35.0, 1e-9) << "step " << k;
    }
    EXPECT_DOUBLE_EQ(play->alpha(), 1);
    // Waiting past the end shows that the alpha stops at 1, and the check after it that the timer
    // was removed.
    advanceMs(500);
    EXPECT_DOUBLE_EQ(play->alpha(), 1);
    EXPECT_EQ(timers.scheduled(), 0u);
}

TEST_F(PreMatchTipTest, ANewCardWithTheStepHalfDoneShowsBothButtonsAndFadesPlayInAgainAfterAChoice) {
    setOnboarded(false);
    // A setting of 1 left by an earlier card. The message does not come again, and the new card
    // does not bring back the hidden buttons of the step.
    stores.settingsStore->store(data::Id::tutorialSelectRacquet, 1);
    auto tip = makeTip(parkMatch("club"));
    tip->showTap();
    const CardView card(*tip);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(card.shows("playBtn"));
    EXPECT_TRUE(card.shows("changeBtn"));
    EXPECT_TRUE(card.artShows("racquet"));
    EXPECT_DOUBLE_EQ(card.child("playBtn")->alpha(), 1);

    // The play button was fully visible and drops to 0 before it fades in, so the choice is
    // answered in the same way as on a card that went through the whole step.
    tip->onRacquetChanged(engine::Racquet("ace"));
    EXPECT_DOUBLE_EQ(selectRacquet(), 2);
    EXPECT_DOUBLE_EQ(card.child("playBtn")->alpha(), 0);
    advanceMs(10 * kStep);
    EXPECT_NEAR(card.child("playBtn")->alpha(), 10 / 35.0, 1e-9);
    // 10 steps before and 25 now make the full 35.
    advanceMs(25 * kStep);
    EXPECT_DOUBLE_EQ(card.child("playBtn")->alpha(), 1);
}

TEST_F(PreMatchTipTest, ARacquetChangeOutsideTheStepOnlyRepaints) {
    // Setting 1 is left out because a choice would then complete the step. At 0 and at 2, after
    // onboarding, the name changes while the setting, the alpha and the timers stay as they were.
    for (double setting : {0.0, 2.0}) {
        SCOPED_TRACE(setting);
        setOnboarded(true);
        stores.settingsStore->store(data::Id::tutorialSelectRacquet, setting);
        auto tip = makeTip(parkMatch("club"));
        tip->showTap();
        engine::Racquet chosen("ace");
        chosen.nameLocalised = "Ace";
        tip->onRacquetChanged(chosen);
        const CardView card(*tip);
        EXPECT_DOUBLE_EQ(selectRacquet(), setting);
        EXPECT_EQ(card.text("racquetName"), "Ace");
        EXPECT_DOUBLE_EQ(card.child("playBtn")->alpha(), 1);
        EXPECT_EQ(timers.scheduled(), 0u);
        tip->dispose();
    }
}

TEST_F(PreMatchTipTest, AButtonCanBePressedWhileItFadesIn) {
    setOnboarded(false);
    stores.settingsStore->store(data::Id::tutorialSelectRacquet, 1);
    auto tip = makeTip(parkMatch("club"));
    int plays = 0;
    tip->playMatch().add([&] { ++plays; });
    tip->showTap();
    tip->onRacquetChanged(engine::Racquet("ace"));
    // Three steps in, the button stands at 3 / 35, less than a tenth of its full alpha, and a
    // click must already count.
    advanceMs(3 * kStep);
    std::dynamic_pointer_cast<engine::BitmapButton>(CardView(*tip).child("playBtn"))->click.dispatch();
    EXPECT_EQ(plays, 1);
}

TEST_F(PreMatchTipTest, APlayFadeThatCutsTheChangeFadeShortLeavesTheChangeButtonFullySeen) {
    setOnboarded(false);
    auto tip = makeTip(parkMatch("club"));
    tip->showTap();
    // Closing the message from outside moves the step on just as its button does; the setting of 1
    // below confirms it.
    app->hideHostessOverlay();
    advanceMs(640);  // the message closed: the change button starts to fade in
    const CardView card(*tip);
    ASSERT_DOUBLE_EQ(selectRacquet(), 1);
    advanceMs(10 * kStep);
    ASSERT_LT(card.child("changeBtn")->alpha(), 1);
    // A racquet chosen at once, while the change button is still fading.
    tip->onRacquetChanged(engine::Racquet("ace"));
    // The play fade takes over from the change fade. The change button therefore jumps to full
    // alpha, since nothing would carry it on from 10 / 35.
    EXPECT_DOUBLE_EQ(card.child("changeBtn")->alpha(), 1);
    EXPECT_DOUBLE_EQ(card.child("playBtn")->alpha(), 0);
    advanceMs(35 * kStep);
    EXPECT_DOUBLE_EQ(card.child("playBtn")->alpha(), 1);
    EXPECT_DOUBLE_EQ(card.child("changeBtn")->alpha(), 1);
}

// --- play and dispose ----------------------------------------------------------------------------

TEST_F(PreMatchTipTest, PlayLogsTheOnboardingStartOfTheFirstTwoClubLevelsUntilAResultIsStored) {
    struct Case {
        const char* mode;
        int level;
        bool stored;
        const char* event;  // none: ""
    };
    const Case cases[] = {
        {"club", 1, false, "OB_Casual_Sets_Level_1_Started"},
        {"club", 2, false, "OB_Casual_Sets_Level_2_Started"},
        {"club", 1, true, ""},
        {"club", 2, true, ""},
        {"club", 3, false, ""},
        {"worldDom", 1, false, ""},
        {"tutorial", 1, false, ""},
        {"test", 1, false, ""},
    };
    int caseNumber = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.level) + (c.stored ? " stored" : ""));
        auto m = parkMatch(c.mode);
        m->gameLevel = c.level;
        // A new id for each case, because results are stored by match id and one stored for an
        // earlier case would otherwise silence a later one.
        m->id = "match-" + std::to_string(++caseNumber);
        if (c.stored) stores.progressStore->storeClub(data::BestScoreClub{m->id, "6-2", 0, 4, 8});
        auto tip = makeTip(m);
        int plays = 0;
        tip->playMatch().add([&] { ++plays; });
        // The sink keeps the records of earlier cases and of building this card; those from this
        // place on belong to dispatchPlay.
        const auto before = sink->records().size();
        tip->dispatchPlay();
        EXPECT_EQ(plays, 1);
        std::vector<std::string> logged;
        for (std::size_t i = before; i < sink->records().size(); ++i)
            logged.push_back(sink->records()[i].name);
        // An empty event text stands for no event. Comparing the whole list also catches an event
        // logged twice or one too many.
        EXPECT_EQ(logged, *c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
        tip->dispose();
    }
}

TEST_F(PreMatchTipTest, DisposeStopsTheFadeDropsEveryCallbackAndFreesTheCard) {
    setOnboarded(false);
    auto tip = makeTip(parkMatch("club"));
    int plays = 0, changes = 0;
    tip->playMatch().add([&] { ++plays; });
    tip->changeRacquet().add([&] { ++changes; });
    tip->showTap();
    ASSERT_EQ(messages.size(), 1u);
    // The parts of the card are collected before dispose, which removes them from the card and so
    // from any lookup by name.
    const CardView card(*tip);
    auto play = std::dynamic_pointer_cast<engine::BitmapButton>(card.child("playBtn"));
    auto change = std::dynamic_pointer_cast<engine::BitmapButton>(card.child("changeBtn"));
    auto overlay = std::dynamic_pointer_cast<platform::Bitmap>(card.child("overlay"));
    auto sprite = card.sprite();

    // The message has opened and waits; then a fade in flight, the card's only running timer.
    advanceMs(1000);
    ASSERT_EQ(timers.scheduled(), 0u);
    // The message is still unanswered. Setting the step to 1 by hand lets the racquet choice start
    // a fade while the message stays open, so both are pending at disposal.
    stores.settingsStore->store(data::Id::tutorialSelectRacquet, 1);
    tip->onRacquetChanged(engine::Racquet("ace"));
    advanceMs(5 * kStep);
    ASSERT_EQ(timers.scheduled(), 1u);
    // Back to 0, so that an answer which still reached the card would show as a stored 1 at the
    // end.
    stores.settingsStore->store(data::Id::tutorialSelectRacquet, 0);
    tip->dispose();
    EXPECT_EQ(timers.scheduled(), 0u);
    EXPECT_EQ(tip->numChildren(), 0);
    EXPECT_TRUE(overlay->bitmapData()->disposed());
    // Either is a freed picture: the sprite may have let go of it, or may still hold it disposed.
    EXPECT_TRUE(sprite->bitmapData() == nullptr || sprite->bitmapData()->disposed());

    // The fade stopped after five of its steps. The alpha must stay there, although the time that
    // follows would have been enough to finish it.
    const double alpha = play->alpha();
    advanceMs(1000);
    EXPECT_DOUBLE_EQ(play->alpha(), alpha);
    play->click.dispatch();
    change->click.dispatch();
    tip->dispatchPlay();
    tip->dispatchChange();
    EXPECT_EQ(plays, 0);
    EXPECT_EQ(changes, 0);
    // Closes the message that was opened by the disposed card, which is the last way left for it
    // to be called back.
    app->hideHostessOverlay();
    advanceMs(1000);
    EXPECT_DOUBLE_EQ(selectRacquet(), 0);  // the message's answer never reached the card
    // Whatever the owner still calls does nothing.
    tip->showTap();
    // After dispose the card takes these calls without effect. A second dispose is allowed too,
    // and none of them brings a child back.
    tip->hideTap();
    tip->onRacquetChanged(engine::Racquet("x"));
    tip->dispose();
    EXPECT_EQ(tip->numChildren(), 0);
}

}  // namespace
}  // namespace lobwick::menus::test

namespace lobwick::menus::test {
namespace {

// The card laid flat for its fade shows what the live card showed, at full and at half opacity.
TEST_F(PreMatchTipTest, TheCardLaidFlatShowsWhatTheLiveCardShowed) {
    // Half scale keeps the picture small, since every pixel of it is compared below.
    tests::display::ScopedScreen screen(0.5, 667, 375);
    setOnboarded(true);
    // Both cards draw the same tip.
    platform::seedRandom(3);
    auto live = makeTip(parkMatch());
    // Seeded again with the same number, because building the first card used up draws.
    platform::seedRandom(3);
    auto flat = makeTip(parkMatch());
    live->hideTap();
    flat->hideTap();
    auto shot = [](const std::shared_ptr<PreMatchTip>& tip, double alpha, bool layFlat) {
        platform::Stage stage(667, 375);
        // A plain colour behind the card, so that a difference in how much shows through at half
        // opacity changes the pixels.
        stage.setColor(0x204060);
        tip->setX(333.5);
        tip->setY(187.5);
        stage.addChild(tip);
        if (layFlat) tip->flatten();
        tip->setAlpha(alpha);
        // The clone gives the caller a picture of its own, independent of the stage that ends with
        // this function.
        auto picture = stage.snapshot()->clone();
        stage.removeChild(tip.get());
        return picture;
    };
    for (const double alpha : {1.0, 0.5}) {
        SCOPED_TRACE(alpha);
        // The second card is flattened on the first pass only, at full opacity, and stays flat for
        // the second. At 0.5 the flattened picture itself is being faded, as it is when the card
        // leaves.
        const auto a = shot(live, alpha, false), b = shot(flat, alpha, alpha == 1.0);
        int worst = 0;
        for (int y = 0; y < a->height(); ++y)
            for (int x = 0; x < a->width(); ++x) {
                const std::uint32_t p = a->getPixel32(x, y), q = b->getPixel32(x, y);
                // Compares the four 8-bit channels one by one. A difference of 1 in 255 is
                // accepted, because blending into a flat picture first rounds once more than
                // drawing the parts directly.
                for (int shift = 0; shift < 32; shift += 8)
                    worst = std::max(worst, std::abs(static_cast<int>((p >> shift) & 0xFF) -
                                                     static_cast<int>((q >> shift) & 0xFF)));
            }
        EXPECT_LE(worst, 1);
    }
    // Flattening leaves one child, the flat picture, and dispose removes that as well.
    EXPECT_EQ(flat->numChildren(), 1);
    flat->dispose();
    EXPECT_EQ(flat->numChildren(), 0);
}

// The card built a piece a frame (the backdrop on a worker, the art's picture in steps), whether
// its steps ran out or it was finished at once, shows exactly what the card built at once shows,
// for each kind of card, before and after the racquet step.
TEST_F(PreMatchTipTest, TheCardBuiltInStepsShowsTheSamePixelsAsTheCardBuiltAtOnce) {
    tests::display::ScopedScreen screen(0.5, 667, 375);
    struct Case {
        const char* name;
        std::function<std::shared_ptr<engine::MatchConfig>()> match;
        bool friendCard;
        bool onboarded;
    };
    // Each kind of card builds different parts, and the two rows that are not onboarded add the
    // hidden racquet and the kit bag to the comparison.
    const Case cases[] = {
        {"club", [] { return parkMatch("club"); }, false, true},
        {"club before the racquet step", [] { return parkMatch("club"); }, false, false},
        {"daily",
         [] {
             auto m = parkMatch("daily");
             m->title = "Comeback kid";
             m->description = "Win a set after losing the first two games.";
             return m;
         },
         false, true},
        {"tutorial", [] { return parkMatch("tutorial"); }, false, false},
        {"friend", [] { return parkMatch("quick"); }, true, true},
    };
    const auto shot = [](const std::shared_ptr<PreMatchTip>& tip) {
        platform::Stage stage(667, 375);
        stage.setColor(0x204060);
        tip->setX(333.5);
        tip->setY(187.5);
        stage.addChild(tip);
        auto picture = stage.snapshot()->clone();
        stage.removeChild(tip.get());
        return picture;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setOnboarded(c.onboarded);
        // Makes a card with either way of building. The seed is set on every call, so cards that
        // are compared with each other show the same tip.
        const auto make = [&](PreMatchTip::Build build) {
            // Each card draws the same tip.
            platform::seedRandom(7);
            auto m = c.match();
            return std::make_shared<PreMatchTip>(
                *app, m, c.friendCard ? std::any(friendChallenge(*m)) : std::any{}, build);
        };
        auto once = make(PreMatchTip::Build::AtOnce);
        once->showTap();
        const auto expected = shot(once);
        once->dispose();

        auto stepped = make(PreMatchTip::Build::InSteps);
        int steps = 0;
        // buildStep answers true while work is left. The limit turns a build that never ends into
        // a failed test and not a hang.
        while (stepped->buildStep() && steps < 5000)
            ++steps;
        EXPECT_LT(steps, 5000);
        // Nothing is left for finishBuild to draw.
        EXPECT_FALSE(stepped->buildStep());
        // Calling this after the last step must be harmless, since an owner may finish a card
        // without knowing whether its steps have run out.
        stepped->finishBuild();
        stepped->showTap();
        // Exact equality is asked for here, with no tolerance: building in steps may change when
        // the parts are drawn but not the result.
        EXPECT_EQ(shot(stepped)->compare(*expected), platform::BitmapData::CompareResult::Equal);
        stepped->dispose();

        // Cut short after its first steps, as when the fade reaches its middle early.
        auto cut = make(PreMatchTip::Build::InSteps);
        // Two steps leave work undone, so finishBuild has to complete whatever is pending, and
        // buildStep then reports that nothing remains.
        cut->buildStep();
        cut->buildStep();
        cut->finishBuild();
        EXPECT_FALSE(cut->buildStep());
        cut->showTap();
        EXPECT_EQ(shot(cut)->compare(*expected), platform::BitmapData::CompareResult::Equal);
        // A racquet painted on the finished card redraws its picture as the card built at once does.
        const auto racquet = std::make_shared<engine::Racquet>(*parkMatch()->playerRacquet());
        racquet->highlightColour = 0x00ff00;
        // The first card built at once was disposed after its picture was taken, so a new one is
        // needed for the comparison after the racquet change.
        once = make(PreMatchTip::Build::AtOnce);
        once->showTap();
        once->onRacquetChanged(*racquet);
        cut->onRacquetChanged(*racquet);
        EXPECT_EQ(shot(cut)->compare(*shot(once)), platform::BitmapData::CompareResult::Equal);
        cut->dispose();
        once->dispose();
    }
}

// A card dropped while its backdrop is still being drawn lets go of the worker and calls nothing.
TEST_F(PreMatchTipTest, ACardDisposedWhileBuildingInStepsStopsBuilding) {
    tests::display::ScopedScreen screen(0.5, 667, 375);
    setOnboarded(true);
    auto tip = std::make_shared<PreMatchTip>(*app, parkMatch(), std::any{}, PreMatchTip::Build::InSteps);
    // True shows that work was still left when the card was disposed; without that the test would
    // say nothing about stopping.
    EXPECT_TRUE(tip->buildStep());
    tip->dispose();
    EXPECT_FALSE(tip->buildStep());
    // Finishing a disposed card must not build the missing parts after all, so it still has no
    // children.
    tip->finishBuild();
    EXPECT_EQ(tip->numChildren(), 0);
}

}  // namespace
}  // namespace lobwick::menus::test
