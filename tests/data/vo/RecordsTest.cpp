/*
 * Checks values derived from two plain records: the score texts of a quick challenge, and whether
 * a daily match entry is complete enough to play.
 */
#include "data/config/Venues.h"
#include "data/vo/DailyMatchConfig.h"
#include "data/vo/QuickChallengeScore.h"

#include <gtest/gtest.h>

using namespace lobwick::data;

namespace {

std::shared_ptr<QuickChallengeSingleScore> side(int games, int points) {
    auto s = std::make_shared<QuickChallengeSingleScore>();
    s->games = games;
    s->points = points;
    return s;
}

TEST(QuickChallengeScore, DerivedTexts) {
    struct Case {
        std::shared_ptr<QuickChallengeSingleScore> you, them;
        const char* result;
        const char* points;
    } cases[] = {
        {side(6, 30), side(4, 34), "6-4", "-4"}, {side(0, 0), side(0, 0), "-", "-"},
        {side(0, 3), side(0, 0), "-", "3"},      {nullptr, side(6, 20), "-", "-"},
        {side(6, 20), nullptr, "-", "-"},
    };
    // Both texts are seen from your side: 30 - 34 gives "-4". They fall back to a dash separately:
    // 3 points against 0 with no games played has no result but still a difference of "3". A
    // missing side leaves both as dashes.
    for (const auto& c : cases) {
        QuickChallengeScore s{c.you, c.them};
        EXPECT_EQ(s.result(), c.result);
        EXPECT_EQ(s.pointsDifference(), c.points);
    }
}

TEST(DailyMatchConfig, Playable) {
    // Builds a new match on each call, so a case below can spoil one field without touching the
    // others, and its failure points at that field alone.
    auto full = [] {
        DailyMatchConfig d;
        d.match = std::make_shared<lobwick::engine::MatchConfig>();
        d.match->venue = Venues::byId("madrid");
        d.match->player = std::make_shared<lobwick::engine::PlayerConfig>();
        d.match->opponent = std::make_shared<lobwick::engine::PlayerConfig>();
        d.match->title = "Clay day";
        d.match->description = "Win on clay";
        d.match->setNumberOfSets(1);
        return d;
    };
    EXPECT_TRUE(full().isPlayable());
    DailyMatchConfig coming;  // a coming day's entry: theme only
    coming.theme = "grass";
    EXPECT_FALSE(coming.isPlayable());
    auto unknownVenue = full();
    unknownVenue.match->venue = Venues::byId("atlantis");
    EXPECT_FALSE(unknownVenue.isPlayable());
    auto noTitle = full();
    noTitle.match->title.clear();
    EXPECT_FALSE(noTitle.isPlayable());
    auto noSets = full();
    noSets.match->setNumberOfSets(0);
    EXPECT_FALSE(noSets.isPlayable());
}

}  // namespace
