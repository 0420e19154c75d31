// The friend-challenge character picker as a user meets it: the list of the opponent's gender and
// where it opens, the friend's picture, the ratings, Next's match and Back.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>

#include "QuickChallengeSelectPlayerFixture.h"
#include "data/config/Id.h"
#include "data/postMatch/PostFriendChallengeScoreHandler.h"
#include "engine/components/finish/FinishFriendChallenge.h"
#include "engine/utils/StringsStore.h"
#include "engine/vo/MatchConfig.h"
#include "menus/friends/ListPlayerInfo.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "widgets/ProfilePic.h"

namespace lobwick::menus::test {
namespace {

using data::Id;
using platform::ArtLibrary;

// What the position setting reads before a picker has stored anything. It has to differ from 0,
// which is a real position, the first character.
constexpr double kNever = -1;

// The opening is checked in two stages: first with the list built but the screen not started, then
// frame by frame through the glide. Calling open() would run past the first stage.
TEST_F(SelectPlayerTest, AFirstVisitOpensOnTheLastCharacterStoresZeroAtOnceAndGlidesToTheFirst) {
    const auto c = stored("club5");
    ASSERT_EQ(setting(Id::quickChallengePlayersMaleMenuPosition), kNever);
    auto* prepared = openPrepared(c->id);
    ASSERT_TRUE(prepared);
    const int n = static_cast<int>(prepared->tileData().size());
    ASSERT_EQ(n, 6);
    EXPECT_EQ(centred(), n - 1);
    EXPECT_EQ(prepared->currentPlayer(), prepared->tileData().back());
    // Zero is already stored while the list still stands at index 5, so the write belongs to the
    // opening and not to the end of the glide or to leaving.
    EXPECT_EQ(setting(Id::quickChallengePlayersMaleMenuPosition), 0);

    // From the start, the panel follows each character that passes the centre.
    std::set<int> passed;
    // The picker is fetched anew on each turn because picker() may be null. The assertion after
    // the loop tells a real start from running out of the 200 frames.
    for (int i = 0; i < 200 && !(picker() && picker()->started()); ++i)
        host->step();
    ASSERT_TRUE(picker() && picker()->started());
    for (int frame = 0; frame < 60; ++frame) {
        host->step();
        const auto& current = picker()->currentPlayer();
        ASSERT_TRUE(current);
        passed.insert(current->listIndex);
        EXPECT_EQ(current->listIndex, centred());
        // Compared by address: the panel on the screen must be the display object held by the
        // current character's own entry, not merely one that looks like it.
        EXPECT_EQ(shownPanel(), current->display.get());
    }
    EXPECT_EQ(centred(), 0);
    // A jump straight from index 5 to 0 would leave at most two indexes in the set. Asking for
    // four of the six proves a glide, while still letting it skip a row between two frames.
    EXPECT_GE(passed.size(), 4u) << "the panel followed the glide";
    EXPECT_TRUE(row(0)->showsHighlighted());

    back();
    EXPECT_EQ(setting(Id::quickChallengePlayersMaleMenuPosition), 0);
}

// Covers the glide's timing and then a return visit, which must open on the stored index.
TEST_F(SelectPlayerTest, TheGlideTakesASecondAndLeavingStoresWhereTheUserLeftTheList) {
    const auto c = stored("club5");
    ASSERT_TRUE(open(c->id));
    // Half way through the glide the list is still between the ends.
    stepMs(400);
    EXPECT_GT(centred(), 0);
    EXPECT_LT(centred(), 5);
    // With the 400 ms above this makes 1100 ms, just past the second the glide takes.
    stepMs(700);
    EXPECT_EQ(centred(), 0);
    // Index 4 is neither where the first visit starts (5) nor where its glide ends (0), so a
    // stored 4 can come only from leaving the screen.
    picker()->list()->scrollToIndexInstantly(4);
    host->step(2);
    EXPECT_EQ(picker()->currentPlayer()->listIndex, 4);
    EXPECT_TRUE(tap("backBtn"));
    settle();
    EXPECT_EQ(setting(Id::quickChallengePlayersMaleMenuPosition), 4);
    // The next visit opens where the user left it, without a glide.
    ASSERT_TRUE(open(c->id));
    EXPECT_EQ(centred(), 4);
    // Waits longer than a glide would last, so that one starting late would be caught too.
    stepMs(1200);
    EXPECT_EQ(centred(), 4);
}

// The opponent's gender picks both the list and the setting that remembers the position, so the
// women's visit must leave the men's setting alone.
TEST_F(SelectPlayerTest, AFemaleOpponentIsPlayedWithTheWomenAndTheirOwnPosition) {
    const auto c = stored("club6");
    auto* p = open(c->id);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->positionKey(), Id::quickChallengePlayersFemaleMenuPosition);
    ASSERT_FALSE(p->tileData().empty());
    for (const auto& info : p->tileData()) {
        EXPECT_TRUE(info->player->female) << info->player->id;
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // test for the prefix.
        EXPECT_EQ(info->player->id.rfind("friendFemale", 0), 0u) << info->player->id;
    }
    EXPECT_EQ(setting(Id::quickChallengePlayersFemaleMenuPosition), 0);
    // Still unset, although the women's first visit has just stored its own 0.
    EXPECT_EQ(setting(Id::quickChallengePlayersMaleMenuPosition), kNever);
}

TEST_F(SelectPlayerTest, AStoredPositionOutsideTheListOpensOnTheFirstCharacter) {
    struct Case {
        const char* name;
        double stored;
        int characters;
        int opensOn;
    };
    // The valid indexes run from 0 to one less than the number of characters, so 5 of 6 is kept
    // while 3 of 3 falls back to 0. The value -1 is not among the cases because it marks a first
    // visit, which opens on the last character and glides.
    const Case cases[] = {
        {"inside", 2, 6, 2},
        {"the last", 5, 6, 5},
        {"far beyond", 99, 6, 0},
        {"below -1", -4, 6, 0},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 6, 0},
        // Last: the list stays cut down to three.
        {"one past the last of three", 3, 3, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        closeApp();
        // The rows go from the database file itself while the app is closed, so the picker opened
        // below finds just three men.
        if (k.characters == 3) onlyCharacters("male", {"friendMale1", "friendMale2", "friendMale3"});
        const auto c = stored("club5");
        settings().store(Id::quickChallengePlayersMaleMenuPosition, k.stored);
        // Stopping before the start shows the opening index itself. The check after the wait then
        // shows that nothing moved the list afterwards.
        auto* p = openPrepared(c->id);
        ASSERT_TRUE(p);
        EXPECT_EQ(static_cast<int>(p->tileData().size()), k.characters);
        EXPECT_EQ(centred(), k.opensOn);
        EXPECT_EQ(p->currentPlayer()->listIndex, k.opensOn);
        settle();
        stepMs(1200);
        EXPECT_EQ(centred(), k.opensOn) << "no glide but on a first visit";
    }
}

TEST_F(SelectPlayerTest, TheCentredRowIsHighlightedAndTheRowBelowItLosesItsTopLine) {
    const auto c = stored("club5");
    settings().store(Id::quickChallengePlayersMaleMenuPosition, 2);
    ASSERT_TRUE(open(c->id));
    // A middle row, the last row, which has none below it, and the first row, which has none above
    // it.
    for (int centre : {2, 5, 0}) {
        SCOPED_TRACE(centre);
        picker()->list()->scrollToIndexInstantly(centre);
        host->step(2);
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            const auto* r = row(i);
            ASSERT_TRUE(r);
            EXPECT_EQ(r->name(), "playerRow" + std::to_string(i));
            EXPECT_EQ(r->showsHighlighted(), i == centre);
            EXPECT_EQ(r->showsStandard(), i != centre);
            // With row 2 centred, rows 2 and 3 lose their top line and rows 0, 1, 4 and 5 keep
            // theirs. With row 5 centred, row 5 alone loses it.
            EXPECT_EQ(r->showsTopLine(), i != centre && i != centre + 1);
            // Only the last row has a line below it.
            EXPECT_EQ(r->showsBottomLine(), i == 5 && centre != 5);
        }
    }
}

TEST_F(SelectPlayerTest, TheFriendsPictureStandsOnTheRowOfTheCharacterTheFriendPlayed) {
    // The empty string stands for a friend who has not played. It equals no character's id, so the
    // same loop then expects no picture on any row.
    for (const std::string& friendPlayed : {std::string("friendMale3"), std::string()}) {
        SCOPED_TRACE(friendPlayed.empty() ? "not played" : friendPlayed);
        closeApp();
        const auto c = stored("club5", friendPlayed);
        ASSERT_TRUE(open(c->id));
        // Two centres, so that rows 2 and 3 are each seen both highlighted and standard.
        for (int centre : {2, 3}) {
            picker()->list()->scrollToIndexInstantly(centre);
            host->step(2);
            for (int i = 0; i < 6; ++i) {
                const auto* r = row(i);
                ASSERT_TRUE(r);
                const bool friends = r->info()->player->id == friendPlayed;
                EXPECT_EQ(r->info()->friendProfilePic, friends ? c->friend_->imageUrl : "") << i;
                ASSERT_EQ(r->friendPic() != nullptr, friends) << i;
                // Over the row's image in every state.
                if (friends) {
                    EXPECT_EQ(r->friendPic()->parent(), r);
                    // The child with the highest index is drawn last and so lies on top. A child
                    // added to the row after the picture would cover it.
                    EXPECT_EQ(r->getChildIndex(r->friendPic().get()), r->numChildren() - 1);
                }
            }
        }
    }
}

TEST(ListPlayerInfoRatings, FollowTheProfileWithinTheirLimits) {
    struct Case {
        const char* name;
        double runSpeed;
        double speedSum;  // serve + forehand + backhand + smash, ft/s
        int accuracy;
        double netApproach;
        double speed, speedBar, power, powerBar, accuracyRating, accuracyBar;
        const char* style;
    };
    // A bar is its rating times 140, held between 0 and 140: 0.4842 gives 67.79, and 0.5 gives 70.
    // Accuracy is the profile's number over 20, capped at 1 but not at 0, so -4 rates -0.2 and
    // still draws an empty bar. The style cases sit at the edges of the bands: 0.2 is still
    // statsStyle1 and 0.21 is statsStyle2, 0.6 is still statsStyle3 and 0.61 is statsStyle5.
    const Case cases[] = {
        {"a middling player", 30, 700, 10, 0.2, 0.4842, 67.79, 0.4722, 66.11, 0.5, 70, "statsStyle1"},
        {"the fastest", 36, 900, 20, 0.21, 1, 140, 1, 140, 1, 140, "statsStyle2"},
        {"faster still", 50, 1200, 35, 0.6, 1, 140, 1, 140, 1, 140, "statsStyle3"},
        {"the slowest", 20, 532.4, 0, 0.61, 0, 0, 0, 0, 0, 0, "statsStyle5"},
        {"below every limit", 0, 0, -4, -0.3, 0, 0, 0, 0, -0.2, 0, "statsStyle1"},
        {"above the last band", 30, 700, 10, 1.7, 0.4842, 67.79, 0.4722, 66.11, 0.5, 70, "statsStyle5"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ListPlayerInfo info;
        info.player = std::make_shared<engine::PlayerConfig>();
        info.player->runSpeed = k.runSpeed;
        // The sum is spread evenly over the four strokes, so a case can state it as one number:
        // 700 gives each stroke 175.
        info.player->serveSpeed = k.speedSum / 4;
        info.player->forehandSpeed = k.speedSum / 4;
        info.player->backhandSpeed = k.speedSum / 4;
        info.player->smashSpeed = k.speedSum / 4;
        info.player->accuracy = k.accuracy;
        info.player->netApproachProbability = k.netApproach;
        EXPECT_NEAR(info.speed(), k.speed, 1e-3);
        EXPECT_NEAR(info.power(), k.power, 1e-3);
        // Tighter than the two above, whose expected values are rounded to four places; the
        // accuracy values are exact.
        EXPECT_NEAR(info.accuracy(), k.accuracyRating, 1e-9);
        // The net approach of 1.7 is what tests this cap; the word is then looked up from the
        // capped value.
        EXPECT_LE(info.style(), 1.0);
        EXPECT_EQ(ListPlayerInfo::styleTextId(info.style()), k.style);

        // The panel's bars and style word as baked.
        auto art = QuickChallengeSelectPlayer::panelArt(info);
        // The widths are read from the finished art, so this also covers how panelArt hands the
        // ratings to the bars.
        EXPECT_NEAR(ArtLibrary::child(*art, "stats/speed/bar")->width(), k.speedBar, 0.05);
        EXPECT_NEAR(ArtLibrary::child(*art, "stats/power/bar")->width(), k.powerBar, 0.05);
        EXPECT_NEAR(ArtLibrary::child(*art, "stats/accuracy/bar")->width(), k.accuracyBar, 0.05);
        auto style = std::dynamic_pointer_cast<platform::TextField>(ArtLibrary::child(*art, "stats/style"));
        ASSERT_TRUE(style);
        // Compared with the string store's own text, so that a change of wording does not break
        // the test.
        EXPECT_EQ(style->text(), engine::StringsStore::get(k.style));
    }
}

// Unset numbers must come out as a plain 0. A NaN would fail these comparisons, since it equals
// nothing, not even itself.
TEST(ListPlayerInfoRatings, AProfileWithoutNumbersRatesNothingAndDrawsEmptyBars) {
    ListPlayerInfo info;
    info.player = std::make_shared<engine::PlayerConfig>();  // every speed unset
    EXPECT_EQ(info.speed(), 0);
    EXPECT_EQ(info.power(), 0);
    EXPECT_EQ(info.style(), 0);
    // Every ordered comparison with NaN is false, so a limit built from comparisons alone can let
    // it through; hence a check of its own.
    EXPECT_EQ(ListPlayerInfo::barWidth(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(ListPlayerInfo::barWidth(-3), 0);
}

TEST_F(SelectPlayerTest, TheFigureStandsForTheCharactersGenderAndHand) {
    const auto c = stored("club5");
    auto* p = open(c->id);
    ASSERT_TRUE(p);
    for (auto [female, left, label] :
         {std::tuple{false, false, "maleRight"}, std::tuple{false, true, "maleLeft"},
          std::tuple{true, false, "femaleRight"}, std::tuple{true, true, "femaleLeft"}}) {
        ListPlayerInfo info;
        // All four cases start from the same man's profile and change just the two flags, so the
        // label has to follow the flags and not the id.
        info.player = player("friendMale1");
        info.player->female = female;
        info.player->leftHanded = left;
        auto art = QuickChallengeSelectPlayer::panelArt(info);
        auto figure = std::dynamic_pointer_cast<platform::MovieClip>(ArtLibrary::child(*art, "player"));
        ASSERT_TRUE(figure);
        EXPECT_EQ(figure->currentLabel(), label);
    }
}

TEST_F(SelectPlayerTest, NextPlaysTheChallengesOneSetWithTheCentredCharacter) {
    const auto c = stored("club6");
    settings().store(Id::quickChallengePlayersFemaleMenuPosition, 2);
    auto* p = open(c->id);
    ASSERT_TRUE(p);
    // Taken before the tap, as a shared pointer of its own, because the picker must not be relied
    // on once the screen has changed.
    const auto chosen = p->currentPlayer()->player;
    ASSERT_TRUE(tap("nextBtn"));
    // The change of screen has stopped the picker: a second tap during the fade starts nothing.
    tap("nextBtn");
    settle();
    EXPECT_EQ(current(), "GameView");
    // Exactly one match was started, which also covers the second tap; that tap's own result is
    // left unchecked because it may find no button.
    ASSERT_EQ(started.size(), 1u);
    const auto& config = *started.back();
    EXPECT_EQ(config.id, std::to_string(c->id));
    EXPECT_EQ(config.gameMode, "quick");
    EXPECT_EQ(config.gameLevel, 1);
    ASSERT_TRUE(config.venue);
    EXPECT_EQ(config.venue->id, "rolandGarros");
    ASSERT_TRUE(config.player);
    EXPECT_EQ(config.player->id, chosen->id);
    EXPECT_TRUE(config.player->userControlled);
    ASSERT_TRUE(config.playerRacquet() && config.opponentRacquet);
    EXPECT_EQ(config.playerRacquet()->id, Id::racquetStandard);
    EXPECT_EQ(config.opponentRacquet->id, Id::racquetStandard);
    // The ids are equal, so this compares the pointers: each side needs its own racquet object, or
    // a change to one would show on the other.
    EXPECT_NE(config.playerRacquet(), config.opponentRacquet) << "two racquets";
    ASSERT_TRUE(config.opponent);
    EXPECT_EQ(config.opponent->id, "club6");
    EXPECT_FALSE(config.opponent->userControlled);
    EXPECT_EQ(config.numberOfSets(), 1);
    EXPECT_EQ(config.numberOfGames(), 6);
    EXPECT_EQ(config.celebrationLevel, 1);
    EXPECT_EQ(config.title, "MATCH TITLE");
    EXPECT_EQ(config.description, "");
    EXPECT_FALSE(config.pracometer);
    EXPECT_TRUE(config.finishSystem);
    auto finish = config.finishComponent.shared<engine::FinishFriendChallenge>();
    ASSERT_TRUE(finish);
    auto handler =
        std::dynamic_pointer_cast<data::PostFriendChallengeScoreHandler>(config.postMatchScoreHandler);
    ASSERT_TRUE(handler);
    EXPECT_EQ(handler->finish, finish) << "the same finish component";

    // The challenge travels with the match, its user's character the chosen one.
    const auto* extra =
        lastShown() ? std::any_cast<std::shared_ptr<data::QuickChallenge>>(&lastShown()->extra) : nullptr;
    // The pointer form of any_cast gives null for another type instead of throwing. The type must
    // match exactly, so passing the challenge on in a different pointer type fails here.
    ASSERT_TRUE(extra && *extra);
    // The same object, not an equal one: what the score handler writes to its challenge is seen
    // through the one that travelled with the match.
    EXPECT_EQ(*extra, handler->challenge);
    EXPECT_EQ((*extra)->id, c->id);
    ASSERT_TRUE((*extra)->you && (*extra)->you->character);
    EXPECT_EQ((*extra)->you->character->id, chosen->id);
}

TEST_F(SelectPlayerTest, NextWithoutWhatTheMatchNeedsStartsNothingSaysWhyAndTheScreenStaysUsable) {
    // The store always reads both sides back; a record without them reaches the screen only from
    // elsewhere, so those cases take the side away from the screen's own copy.
    enum class Missing { you, friendSide, characters, venue };
    struct Case {
        const char* name;
        Missing missing;
        const char* reason;
    };
    // Each case breaks one thing and leaves the rest whole, so the reason reported can be matched
    // to that one gap.
    const Case cases[] = {
        {"no user record", Missing::you, "has no user record"},
        {"no friend's profile", Missing::friendSide, "has no friend's profile"},
        {"a venue the game does not know", Missing::venue, "unknown venue \"moon\""},
        // Last: the men's list stays empty.
        {"no characters", Missing::characters, "no character to play"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        closeApp();
        data::ErrorLog::resetSession();
        // Given no ids, the helper drops its NOT IN clause and deletes all the men. It runs before
        // the picker opens, because the list is built then.
        if (k.missing == Missing::characters) onlyCharacters("male", {});
        // The unknown venue is stored with the challenge, so the picker must open with it and
        // refuse only at Next.
        const auto c = stored("club5", "", k.missing == Missing::venue ? "moon" : "rolandGarros");
        auto* p = open(c->id);
        ASSERT_TRUE(p);
        // Removed after opening, so the list is built from a complete record and Next is the first
        // to meet the gap.
        if (k.missing == Missing::you) p->challenge()->you.reset();
        if (k.missing == Missing::friendSide) p->challenge()->friend_.reset();
        ASSERT_TRUE(tap("nextBtn"));
        settle();
        EXPECT_EQ(current(), "QuickChallengeSelectPlayer");
        EXPECT_TRUE(started.empty());
        // The text after << is put together only when the check fails; it then lists every report,
        // to show what was said instead.
        EXPECT_TRUE(reported(k.reason)) << [&] {
            std::string all;
            for (const auto& [title, message] : reports())
                all += title + ": " + message + "\n";
            return all;
        }();
        // Still answering: Back leads to the hub.
        EXPECT_TRUE(tap("backBtn"));
        settle();
        EXPECT_EQ(current(), "FriendChallengeMenu");
    }
}

TEST_F(SelectPlayerTest, BackLeadsToTheHubAtThisChallengesTile) {
    for (bool key : {false, true}) {
        SCOPED_TRACE(key ? "back key" : "back button");
        closeApp();
        const auto c = stored("club5");
        ASSERT_TRUE(open(c->id));
        // Both ways out must carry the challenge's local id to the hub, which is checked below for
        // each.
        if (key)
            back();
        else
            ASSERT_TRUE(tap("backBtn"));
        settle();
        EXPECT_EQ(current(), "FriendChallengeMenu");
        ASSERT_TRUE(lastShown());
        EXPECT_EQ(lastShown()->challengeId, c->id);
    }
}

TEST_F(SelectPlayerTest, AChallengeNotInTheStoreLeadsToTheHubWithoutAnIdAndBuildsNothing) {
    makeApp();
    app->playQuickChallenge(4242);
    // Settled twice because two changes may follow each other: the one to the picker, and the one
    // to the hub that it asks for when it finds no challenge.
    settle();
    settle();
    EXPECT_EQ(current(), "FriendChallengeMenu");
    ASSERT_TRUE(lastShown());
    // Stored challenges have ids above 0, so 0 tells the hub of no particular one, and the unknown
    // 4242 must not be passed on.
    EXPECT_EQ(lastShown()->challengeId, 0);
    // Nothing reached the screen that went: its back and Next are gone with it.
    EXPECT_FALSE(find("nextBtn"));
    EXPECT_FALSE(find("playerList"));
}

}  // namespace
}  // namespace lobwick::menus::test
