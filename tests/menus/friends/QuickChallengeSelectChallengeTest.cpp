// The opponent picker as a user meets it: the opponents two to a tile with a venue each, a choice
// that completes and stores the challenge and opens the hub at it, drags that choose nothing, the
// way back to either caller, and the odd, empty and failing cases.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "QuickChallengeSelectFixture.h"
#include "data/config/Venues.h"
#include "engine/utils/ScreenSize.h"
#include "engine/vo/VenueConfig.h"
#include "platform/display/BitmapData.h"
#include "widgets/ProfilePic.h"

namespace lobwick::menus::test {
namespace {

using engine::ScreenSize;

class FixedRandom final : public platform::RandomSource {
  public:
    explicit FixedRandom(double v) : value(v) {}
    double next() override { return value; }
    double value;
};

std::set<std::string> friendVenues() {
    std::set<std::string> ids;
    for (const auto& v : data::Venues::quickChallengeVenues())
        ids.insert(v->id);
    return ids;
}

TEST_F(OpponentPickerTest, OpponentsArePairedInTheStoresOrderOneTileAndDotEach) {
    struct Case {
        int opponents;
        int tiles;
    };
    for (const Case c : {Case{8, 4}, Case{7, 4}, Case{6, 3}}) {  // each keeps fewer
        SCOPED_TRACE(c.opponents);
        closeApp();
        keepOpponents(c.opponents);
        const auto inStore = storeOpponents();
        ASSERT_EQ(static_cast<int>(inStore.size()), c.opponents);
        auto* p = open(unsaved());
        ASSERT_TRUE(p);
        ASSERT_EQ(static_cast<int>(p->menu()->itemRenderers.size()), c.tiles);
        ASSERT_EQ(p->pageIndicator()->pageCount(), c.tiles);
        EXPECT_TRUE(p->pageIndicator()->visible());
        EXPECT_EQ(p->menu()->currentItem, 0);
        EXPECT_EQ(p->pageIndicator()->currentPage(), 0);
        for (int k = 0; k < c.opponents; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(tileOf(k), k / 2);
            const auto* o = shownOpponent(k);
            ASSERT_TRUE(o);
            EXPECT_EQ(o->player->id, inStore[static_cast<std::size_t>(k)].player->id);
            EXPECT_EQ(o->difficulty, inStore[static_cast<std::size_t>(k)].difficulty);
            EXPECT_TRUE(friendVenues().count(o->venue)) << o->venue;
            picker()->menu()->scrollToIndexInstantly(k / 2);
            host->step(2);
            EXPECT_TRUE(shown("opponent" + std::to_string(k)));
        }
        // The last tile of an odd count stands alone: no bottom half to tap.
        if (c.opponents % 2 == 1) {
            auto& last = *picker()->tileData().back();
            EXPECT_FALSE(last.opponent2.player);
            auto renderer = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
                picker()->menu()->itemRenderers.back());
            ASSERT_TRUE(renderer);
            EXPECT_EQ(renderer->numChildren(), 1) << "only the top half";
        }
        // The dots follow the carousel.
        picker()->menu()->scrollToIndexInstantly(c.tiles - 1);
        host->step(30);
        EXPECT_EQ(picker()->pageIndicator()->currentPage(), c.tiles - 1);
        // The last opponent, alone or not, can be chosen.
        ASSERT_TRUE(tapOpponent(c.opponents - 1));
        settle();
        EXPECT_EQ(current(), "FriendChallengeMenu");
    }
}

// Six opponents: the bottom half of the second tile is the fourth opponent, and tapping it
// chooses that one.
TEST_F(OpponentPickerTest, TheBottomHalfOfTheSecondTileIsTheFourthOpponent) {
    keepOpponents(6);
    const auto inStore = storeOpponents();
    open(unsaved());
    ASSERT_EQ(picker()->tileData().size(), 3u);
    EXPECT_EQ(picker()->tileData()[1]->opponent2.player->id, inStore[3].player->id);
    picker()->menu()->scrollToIndexInstantly(1);
    host->step(2);
    auto* bottom = find("opponent3");
    auto* top = find("opponent2");
    ASSERT_TRUE(bottom && top);
    EXPECT_GT(bottom->getBounds(nullptr).y, top->getBounds(nullptr).y);
    ASSERT_TRUE(tapOpponent(3));
    settle();
    ASSERT_EQ(current(), "FriendChallengeMenu");
    auto stored = quick().retrieveChallenge(lastShown()->challengeId);
    ASSERT_TRUE(stored && stored->opponent);
    EXPECT_EQ(stored->opponent->id, inStore[3].player->id);
}

TEST_F(OpponentPickerTest, ChoosingStoresTheCompletedChallengeOpensTheHubAtItAndLogsIt) {
    auto given = unsaved(3);
    const auto start = given->startTime;
    ASSERT_TRUE(start);
    given->id = 0;
    given->friend_->imageUrl = "http://127.0.0.1:9/sam.png";
    open(given);
    // The friend's framed picture stands over the background's place for it.
    auto* pic = dynamic_cast<widgets::ProfilePic*>(find("friendProfilePic"));
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->url(), given->friend_->imageUrl);
    const auto chosen = *shownOpponent(5);
    ASSERT_TRUE(tapOpponent(5));
    settle();
    ASSERT_EQ(current(), "FriendChallengeMenu");
    const int id = lastShown()->challengeId;
    ASSERT_GT(id, 0);
    EXPECT_EQ(given->id, id);

    auto stored = quick().retrieveChallenge(id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->status, "inprogress");
    ASSERT_TRUE(stored->you && stored->friend_);
    EXPECT_EQ(stored->you->status, "challenging");
    EXPECT_EQ(stored->friend_->status, "challenged");
    EXPECT_EQ(stored->you->id, kUserId);
    EXPECT_EQ(stored->friend_->id, kFriendId);
    ASSERT_TRUE(stored->opponent);
    EXPECT_EQ(stored->opponent->id, chosen.player->id);
    EXPECT_EQ(stored->venue, chosen.venue);
    EXPECT_EQ(stored->difficulty, chosen.difficulty);
    EXPECT_EQ(stored->numberOfSets, 3);
    ASSERT_TRUE(stored->startTime);
    EXPECT_EQ(static_cast<std::int64_t>(stored->startTime->time / 1000),
              static_cast<std::int64_t>(start->time / 1000));
    EXPECT_EQ(stored->serverId, 0);
    // A new challenge waits in the hub for the user's match; nothing is queued for the server yet.
    const auto menu = quick().retrieveMenu();
    ASSERT_EQ(menu.size(), 1u);
    EXPECT_EQ(menu[0]->id, id);
    std::vector<int> none;
    EXPECT_FALSE(quick().retrieveSync(none)) << "not marked for upload";

    const auto created = sink->events("Quick Challenge created");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].params.at("opponent"), platform::AnalyticsValue(chosen.player->id));
}

// A second tap in the frames before the hub has come takes nothing: one choice, one row, one event.
TEST_F(OpponentPickerTest, AChoiceIsTakenOnce) {
    open(unsaved());
    ASSERT_TRUE(tapOpponent(0));
    lobwick::test::tapShown(*host, "opponent1");
    settle();
    EXPECT_EQ(quick().retrieveMenu().size(), 1u);
    EXPECT_EQ(sink->events("Quick Challenge created").size(), 1u);
}

// Each venue is drawn with the whole part of four times the random number, and the half shows
// that venue's court: grass green, clay red, the hard courts blue.
TEST_F(OpponentPickerTest, EachHalfStandsAtTheDrawnVenueAndShowsItsCourt) {
    struct Case {
        double draw;
        const char* venue;
        int dominant;  // 0 red, 1 green, 2 blue
    };
    const Case cases[] = {{0.0, "wimbledon", 1},
                          {0.2499, "wimbledon", 1},
                          {0.25, "rolandGarros", 0},
                          {0.5, "melbournePark", 2},
                          {0.7499, "melbournePark", 2},
                          {0.75, "flushingMeadows", 2},
                          {0.9999999, "flushingMeadows", 2}};
    std::map<std::string, std::array<double, 3>> colours;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        FixedRandom fixed(c.draw);
        platform::ScopedRandomSource scoped(fixed);
        auto given = unsaved();
        open(given);
        for (int k : {0, 1}) {
            SCOPED_TRACE(k);
            ASSERT_EQ(shownOpponent(k)->venue, c.venue);
            // The court's middle, in the right part of the half (art units from the half's corner).
            picker()->menu()->scrollToIndexInstantly(0);
            host->step(2);
            auto* half = find("opponent" + std::to_string(k));
            ASSERT_TRUE(half);
            const auto b = half->getBounds(nullptr);
            const double s = ScreenSize::scale;
            const auto pixels = host->snapshot();
            std::array<double, 3> sum{};
            int n = 0;
            // Below the net on the near court; the top half's card starts 12 units down, the bottom's 1.
            const double inset = k == 0 ? 12 : 1;
            for (double ax = 450; ax <= 510; ax += 4)
                for (double ay = inset + 74; ay <= inset + 90; ay += 4) {
                    const std::uint32_t p =
                        pixels->getPixel(static_cast<int>(b.x + ax * s), static_cast<int>(b.y + ay * s));
                    sum[0] += (p >> 16) & 0xFF;
                    sum[1] += (p >> 8) & 0xFF;
                    sum[2] += p & 0xFF;
                    ++n;
                }
            for (auto& v : sum)
                v /= n;
            for (int ch = 0; ch < 3; ++ch) {
                if (ch == c.dominant) continue;
                EXPECT_GT(sum[static_cast<std::size_t>(c.dominant)], sum[static_cast<std::size_t>(ch)] + 20)
                    << ch;
            }
            colours[c.venue] = sum;
        }
        ASSERT_TRUE(tapOpponent(1));
        settle();
        auto stored = quick().retrieveChallenge(lastShown()->challengeId);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->venue, c.venue);
        closeApp();
    }
    // The two hard courts are told apart.
    const auto& a = colours["melbournePark"];
    const auto& b = colours["flushingMeadows"];
    EXPECT_GT(std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]), 30);
}

TEST_F(OpponentPickerTest, VenuesAreDrawnAnewOnEveryVisit) {
    FixedRandom fixed(0.1);
    platform::ScopedRandomSource scoped(fixed);
    open(unsaved());
    EXPECT_EQ(shownOpponent(0)->venue, "wimbledon");
    tap("backBtn");
    settle();
    fixed.value = 0.3;
    open(unsaved());
    EXPECT_EQ(shownOpponent(0)->venue, "rolandGarros");
}

// A drag across a tile moves the carousel and chooses nothing: a long one on to another tile, and a
// short one that ends on the half it started on.
TEST_F(OpponentPickerTest, ADragAcrossATileChoosesNothing) {
    struct Case {
        double units;
        bool movesOn;
    };
    for (const Case c : {Case{500, true}, Case{120, false}}) {
        SCOPED_TRACE(c.units);
        open(unsaved());
        auto* half = find("opponent0");
        ASSERT_TRUE(half);
        const auto b = half->getBounds(nullptr);
        const platform::Point from{b.x + b.width * 0.8, b.y + b.height / 2};
        host->drag(from, {from.x - c.units * ScreenSize::scale, from.y}, 12);
        host->step(60);
        EXPECT_EQ(current(), "QuickChallengeSelectChallenge");
        EXPECT_TRUE(quick().retrieveMenu().empty());
        EXPECT_TRUE(sink->events("Quick Challenge created").empty());
        if (c.movesOn) {
            EXPECT_GT(picker()->menu()->currentItem, 0) << "the drag scrolled the carousel";
        }
        EXPECT_EQ(picker()->pageIndicator()->currentPage(), picker()->menu()->currentItem);
        closeApp();
    }
}

// Back, on screen or the platform's key, returns to the caller: the history after a rematch, else
// a fresh friend picker. Nothing is stored.
TEST_F(OpponentPickerTest, BackReturnsToTheScreenItCameFrom) {
    struct Case {
        bool returnToHistory;
        bool key;
        const char* screen;
    };
    for (const Case c : {Case{false, false, "FriendChallengeSelectFriendMenu"},
                         Case{false, true, "FriendChallengeSelectFriendMenu"},
                         Case{true, false, "FriendChallengeHistoryPanelsMenu"},
                         Case{true, true, "FriendChallengeHistoryPanelsMenu"}}) {
        SCOPED_TRACE(std::string(c.screen) + (c.key ? " by key" : " by button"));
        open(unsaved(), c.returnToHistory);
        if (c.key)
            host->pressBack();
        else
            ASSERT_TRUE(tap("backBtn"));
        settle();
        EXPECT_EQ(current(), c.screen);
    }
    EXPECT_TRUE(quick().retrieveMenu().empty());
}

// With no opponents in the store the carousel is empty and shows no dots; back still leads out.
TEST_F(OpponentPickerTest, WithNoOpponentsTheCarouselIsEmptyAndBackWorks) {
    keepOpponents(0);
    auto* p = open(unsaved(), true);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->tileData().empty());
    EXPECT_TRUE(p->menu()->itemRenderers.empty());
    EXPECT_FALSE(shown("pageIndicator"));
    EXPECT_TRUE(shown("challengeList"));
    host->step(20);
    ASSERT_TRUE(tap("backBtn"));
    settle();
    EXPECT_EQ(current(), "FriendChallengeHistoryPanelsMenu");
}

// An opponent entry naming no player cannot be played: it is left out and the others still pair.
TEST_F(OpponentPickerTest, AnOpponentWithoutItsPlayerIsLeftOut) {
    keepOpponents(4);
    {
        data::Database d(dir / "players.db", data::OpenMode::ReadWrite);
        d.exec("UPDATE friends SET playerId = 'nobody' WHERE pack = 'opponents' AND difficulty = 2");
    }
    const auto inStore = storeOpponents();
    ASSERT_EQ(inStore.size(), 4u);
    ASSERT_FALSE(inStore[1].player);
    open(unsaved());
    ASSERT_EQ(picker()->tileData().size(), 2u);
    EXPECT_EQ(tileOf(1), -1);
    EXPECT_EQ(tileOf(2), 0);
    EXPECT_EQ(tileOf(3), 1);
    ASSERT_TRUE(tapOpponent(2));
    settle();
    auto stored = quick().retrieveChallenge(lastShown()->challengeId);
    ASSERT_TRUE(stored && stored->opponent);
    EXPECT_EQ(stored->opponent->id, inStore[2].player->id);
}

// A store that cannot write leaves the id at 0, even for a record that came with one, so the hub
// opens at its default tile and nothing new is shown there.
TEST_F(OpponentPickerTest, AFailedWriteOpensTheHubWithoutATarget) {
    auto given = unsaved();
    given->id = 42;
    open(given);
    stores->dailyStore->connection->exec("DROP TABLE quick");
    ASSERT_TRUE(tapOpponent(0));
    settle();
    EXPECT_EQ(current(), "FriendChallengeMenu");
    EXPECT_EQ(lastShown()->challengeId, 0);
    EXPECT_EQ(given->id, 0);
    EXPECT_FALSE(reports().empty()) << "the store reports the failure";
}

// Opened without a challenge (a caller's fault), the screen shows the opponents but stores nothing
// and stays, so the user leaves by back.
TEST_F(OpponentPickerTest, WithoutAChallengeAChoiceStoresNothing) {
    open(nullptr);
    ASSERT_TRUE(picker());
    ASSERT_TRUE(tapOpponent(0));
    settle();
    EXPECT_EQ(current(), "QuickChallengeSelectChallenge");
    EXPECT_TRUE(quick().retrieveMenu().empty());
    EXPECT_TRUE(sink->events("Quick Challenge created").empty());
    ASSERT_TRUE(tap("backBtn"));
    settle();
    EXPECT_EQ(current(), "FriendChallengeSelectFriendMenu");
}

}  // namespace
}  // namespace lobwick::menus::test
