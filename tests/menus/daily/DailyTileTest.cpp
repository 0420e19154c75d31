// The daily tile as the carousel shows it: the state each kind of tile data gives, what each state
// fills, the buttons, the countdown and the rebuild on new data.
#include <gtest/gtest.h>

#include <set>

#include "DailyTileFixture.h"
#include "data/config/Trophy.h"
#include "engine/utils/StringsStore.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/MovieClip.h"

namespace lobwick::menus::test {
namespace {

using engine::StringsStore;

// Draws one tile at a time from tile data and reads the result back by child name: the art class
// as the state, the texts by path inside the art, and the button and countdown on the tile itself.
// Most tests loop over a table of cases with a fresh tile for each row, under a trace that names
// the row. The button and countdown tests instead keep one tile and give it new data in turn,
// stepping the host to move time on, because what they check is what a rebuild leaves behind.
class DailyTile : public DailyTileTest {
  protected:
    // A challenge the server announced only by its theme.
    static data::DailyMatchConfig themeOnly(const std::string& theme = "friday") {
        // No match is filled in, so the config is present but incomplete. The day tiles tested
        // with it come out as unavailable or syncing, while a future tile is content with the
        // theme alone.
        data::DailyMatchConfig c;
        c.theme = theme;
        return c;
    }
    data::DailyMatchConfig forfeited() {
        auto c = config();
        // Both flags are set on purpose: a forfeited match also counts as played, and the expected
        // art shows that the forfeit has to be looked at first.
        c.forfeited = true;
        c.played = true;
        return c;
    }
    static std::string label(const std::shared_ptr<platform::DisplayObject>& clip) {
        auto mc = std::dynamic_pointer_cast<platform::MovieClip>(clip);
        // A null child and a child of another type both give the placeholder text, so a missing
        // clip fails the comparison with a readable value instead of stopping the run.
        return mc ? mc->currentLabel() : "<no clip>";
    }
};

TEST_F(DailyTile, EveryKindAndStateShowsItsArt) {
    struct Case {
        const char* what;
        int kind;
        // An empty optional stands for a day with no config at all, which is a different case from
        // a config that holds only a theme.
        std::optional<data::DailyMatchConfig> match;
        bool syncing;
        const char* art;
        const char* button;  // the live button's name, if any
        bool countdown;
        double alpha;
    };
    // Position 0 means the result has no place yet. The gold trophy is added to show that a trophy
    // alone does not turn such a result into a placed one.
    auto gold = played(config(), 0, 0, "");
    gold.trophy = data::Trophy::gold;
    // Syncing matters only when the data cannot fill the tile: tomorrow with just a theme shows
    // the syncing art, but today's unplayed match and a future theme show their own art with the
    // flag still set. The half alpha belongs to future tiles, even an unavailable one, but not to
    // a future tile that is syncing.
    const Case cases[] = {
        {"cabinet", Tile::history, {}, true, "DCTileHistory", "historyBtn", false, 1},
        {"yesterday syncing", Tile::yesterday, {}, true, "DCTileSyncing", nullptr, false, 1},
        {"yesterday missing", Tile::yesterday, {}, false, "DCTileUnavailable", nullptr, false, 1},
        {"yesterday theme only", Tile::yesterday, themeOnly(), false, "DCTileUnavailable", nullptr, false, 1},
        {"yesterday forfeited", Tile::yesterday, forfeited(), false, "DCTileYesterdayForfeited", nullptr,
         false, 1},
        {"yesterday placed", Tile::yesterday, played(config(), 21, 250, "Europe"), false,
         "DCTileYesterdayPlayed", nullptr, false, 1},
        {"yesterday placed, no region", Tile::yesterday, played(config(), 21, 250, ""), false,
         "DCTileYesterdayPlayedOld", nullptr, false, 1},
        {"yesterday unplaced, any trophy", Tile::yesterday, gold, false, "DCTileYesterdayNotSubmitted",
         nullptr, false, 1},
        {"yesterday unplayed", Tile::yesterday, config(), false, "DCTileYesterdayUnplayed", nullptr, false,
         1},
        {"today missing", Tile::today, {}, false, "DCTileUnavailable", nullptr, false, 1},
        {"today forfeited", Tile::today, forfeited(), false, "DCTileTodayForfeited", nullptr, true, 1},
        {"today placed", Tile::today, played(config(), 3, 20, ""), false, "DCTileTodayPlayed", nullptr, true,
         1},
        {"today unplaced", Tile::today, played(config(), 0, 0, ""), false, "DCTileTodayNotSubmitted", nullptr,
         true, 1},
        {"today unplayed", Tile::today, config(), true, "DCTileTodayUnplayed", "playBtn", true, 1},
        {"tomorrow theme only, syncing", Tile::tomorrow, themeOnly(), true, "DCTileSyncing", nullptr, false,
         1},
        {"tomorrow theme only", Tile::tomorrow, themeOnly(), false, "DCTileUnavailable", nullptr, false, 1},
        {"tomorrow", Tile::tomorrow, config(), false, "DCTileTomorrow", nullptr, false, 1},
        {"future complete", Tile::future, config(), false, "DCTileFuture", nullptr, false, 0.5},
        {"future theme only", Tile::future, themeOnly(), true, "DCTileFuture", nullptr, false, 0.5},
        {"future without theme", Tile::future, themeOnly(""), false, "DCTileUnavailable", nullptr, false,
         0.5},
        {"future syncing", Tile::future, {}, true, "DCTileSyncing", nullptr, false, 1},
        {"an unknown kind", 7, config(), false, "DCTileUnavailable", nullptr, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = shown(tileData(c.kind, c.match, c.syncing));
        EXPECT_EQ(state(*r), c.art);
        // The next line dereferences the bitmap, so a missing one has to end the test here.
        ASSERT_TRUE(bitmap(*r));
        EXPECT_DOUBLE_EQ(bitmap(*r)->alpha(), c.alpha);
        // Both names are looked up for every case, so a button that should not be there fails as
        // surely as one that is missing. The null test comes first because a std::string must not
        // be built from a null pointer.
        for (const char* name : {"playBtn", "historyBtn"})
            EXPECT_EQ(r->getChildByName(name) != nullptr, c.button && std::string(c.button) == name) << name;
        EXPECT_EQ(r->getChildByName("countdown") != nullptr, c.countdown);
        // Disposing is checked in every state, since each one adds a different mix of art, button
        // and countdown that must all be gone afterwards.
        r->dispose();
        EXPECT_EQ(r->numChildren(), 0);
    }
}

TEST_F(DailyTile, DayTilesFillTheirTexts) {
    // Kept in a named variable because p and o below refer to players it holds. The cases call
    // config() again, so the test also relies on each call giving the same pair of names.
    const auto pair = config();
    const auto& p = *pair.match->player;
    const auto& o = *pair.match->opponent;
    const std::string names = p.fullName + "\nVS\n" + o.fullName;
    struct Case {
        int kind;
        data::DailyMatchConfig match;
        // Pairs of a field's path inside the art and the text wanted there. A row lists only the
        // fields that matter to it, and a slash steps into a child, as in score/p1_s3.
        std::vector<std::pair<std::string, std::string>> texts;
    };
    // The places are picked for their endings: 22 gives 22nd and 23 gives 23rd, but 12 gives 12th
    // and 111 gives 111th, although their last digits alone would ask for nd and st. The region
    // follows only when there is one, so an empty region leaves just the place.
    const Case cases[] = {
        {Tile::yesterday,
         forfeited(),
         {{"match", names}, {"message", "FORFEITED"}, {"label/day", "YESTERDAY"}}},
        {Tile::yesterday,
         config(),
         {{"match", names}, {"message", "NOT PLAYED"}, {"label/day", "YESTERDAY"}}},
        {Tile::yesterday,
         played(config(), 0, 0, ""),
         {{"message", "NOT SUBMITTED"}, {"score/p1_s3", "7"}, {"score/player2", o.shortName}}},
        {Tile::yesterday,
         played(config(), 22, 250, "Europe"),
         {{"result", "22nd in Europe"}, {"label/day", "YESTERDAY"}, {"score/player1", p.shortName}}},
        {Tile::yesterday, played(config(), 23, 250, ""), {{"result", "23rd"}, {"score/p2_s1", "4"}}},
        {Tile::today,
         config("monday", 5),
         {{"match", names}, {"sets", "5 SET MATCH"}, {"label/day", "TODAY"}}},
        {Tile::today, played(config(), 111, 250, ""), {{"result", "111th"}, {"label/day", "TODAY"}}},
        {Tile::today, played(config(), 12, 250, "Asia"), {{"result", "12th in Asia"}}},
        {Tile::today, forfeited(), {{"match", names}, {"message", "FORFEITED"}}},
        {Tile::tomorrow, config(), {{"match", names}, {"label/day", "TOMORROW"}}},
    };
    for (const auto& c : cases) {
        auto r = shown(tileData(c.kind, c.match));
        // The trace needs the state the tile has settled on, so it can only be set once the tile
        // has been drawn.
        SCOPED_TRACE(state(*r));
        auto a = art(*r);
        ASSERT_TRUE(a);
        for (const auto& [field, want] : c.texts)
            EXPECT_EQ(text(*a, field), want) << field;
        EXPECT_EQ(label(a->getChildByName("court")), "wimbledon");
        // The placeholders were replaced by the dressed characters.
        EXPECT_FALSE(a->getChildByName("character1"));
        EXPECT_FALSE(a->getChildByName("character2"));
    }
}

TEST_F(DailyTile, MysteryThemeHidesThePlayersOnlyOnTheDaysToCome) {
    const std::string names = config().match->player->fullName;
    struct Case {
        int kind;
        data::DailyMatchConfig match;
        bool mystery;
    };
    // Today's tile with the mystery theme would hide the names, but a forfeit leaves nothing to
    // keep secret, so this one is expected to show them.
    auto f = forfeited();
    f.theme = "tuesday";
    const Case cases[] = {{Tile::today, config("tuesday"), true},
                          {Tile::tomorrow, config("tuesday"), true},
                          {Tile::today, f, false},
                          {Tile::yesterday, config("tuesday"), false},
                          {Tile::today, config("monday"), false},
                          {Tile::tomorrow, config("monday"), false}};
    for (const auto& c : cases) {
        auto r = shown(tileData(c.kind, c.match));
        SCOPED_TRACE(state(*r) + " " + c.match.theme);
        auto a = art(*r);
        // Only the first line of the text is kept, which is the first player's name. If there were
        // no line break, find would give npos and the whole text would be compared.
        const std::string first = text(*a, "match").substr(0, text(*a, "match").find('\n'));
        EXPECT_EQ(first, c.mystery ? "Mystery player" : names);
        if (c.mystery) {
            EXPECT_EQ(text(*a, "match"), "Mystery player\nVS\nMystery opponent");
        }
        auto logo = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(a->getChildByName("logo"));
        // The logo keeps the match's own theme whether or not the players are hidden; only its
        // arrows follow the mystery.
        EXPECT_EQ(label(logo), c.match.theme);
        EXPECT_EQ(logo->getChildByName("arrows")->visible(), c.mystery);
    }
}

TEST_F(DailyTile, FutureTileShowsItsThemeOnAnUnknownCourt) {
    // A theme the logo has a label for is shown as it is, while leapDay, which has none, falls
    // back to the special label. The config names a real court, as the day tiles show, yet the
    // future tile must not give it away.
    for (const auto& [theme, logo] : {std::pair{"tuesday", "tuesday"}, std::pair{"leapDay", "special"}}) {
        auto r = shown(tileData(Tile::future, config(theme)));
        auto a = art(*r);
        EXPECT_EQ(label(a->getChildByName("logo")), logo);
        EXPECT_EQ(label(a->getChildByName("court")), "unknown");
        // Left as drawn: the mystery day's arrows show.
        auto l = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(a->getChildByName("logo"));
        EXPECT_TRUE(l->getChildByName("arrows")->visible());
    }
    // An unknown theme on a day tile shows the special logo too.
    auto r = shown(tileData(Tile::tomorrow, config("leapDay")));
    EXPECT_EQ(label(art(*r)->getChildByName("logo")), "special");
}

TEST_F(DailyTile, RankGraphPlacesTheNeedleAndTheTrophy) {
    struct Case {
        int kind, position, total;
        std::string region;
        int trophy;
        double needle;
        bool trophyShown;
    };
    // The needle's y rises towards 0 as the place gets worse: of 250 players, the 1st stands at
    // -163, the 25th at -112 and the 26th at -104. A place beyond the total, 300 of 250, reads 0.
    // Trophies show only on yesterday's tile with a region, so gold without a region and today's
    // bronze both stay hidden.
    const Case cases[] = {{Tile::yesterday, 1, 250, "Europe", data::Trophy::gold, -163, true},
                          {Tile::yesterday, 26, 250, "Europe", data::Trophy::none, -104, false},
                          {Tile::yesterday, 25, 250, "Europe", data::Trophy::bronze, -112, true},
                          {Tile::yesterday, 6, 11, "", data::Trophy::gold, -79.3, false},
                          {Tile::today, 4, 20, "Europe", data::Trophy::bronze, -104, false},
                          {Tile::today, 300, 250, "", data::Trophy::none, 0, false}};
    for (const auto& c : cases) {
        auto m = played(config("saturday"), c.position, c.total, c.region);
        // Set by hand after the result is built, so the trophy and the place vary independently of
        // each other.
        m.trophy = c.trophy;
        auto r = shown(tileData(c.kind, m));
        SCOPED_TRACE(state(*r) + " " + std::to_string(c.position));
        auto a = art(*r);
        auto graph = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(a->getChildByName("graph"));
        ASSERT_TRUE(graph);
        EXPECT_EQ(label(graph), "saturday");
        EXPECT_NEAR(graph->getChildByName("needle")->y(), c.needle, 1e-9);
        auto drawn = a->getChildByName("trophy");
        // Gold counts only on the art that shows trophies. On the tile without a region the same
        // trophy value must leave nothing visible, which a missing child and a hidden one both
        // satisfy.
        const bool gold = c.trophy == data::Trophy::gold && state(*r) == "DCTileYesterdayPlayed";
        // Gold takes the drawn bronze's place; otherwise the bronze shows for bronze only.
        EXPECT_EQ(drawn && drawn->visible(), c.trophyShown && !gold);
        // The bronze is taken out of the art rather than hidden, so nothing may answer to its name
        // any more.
        if (gold) {
            EXPECT_FALSE(drawn);
        }
    }
}

TEST_F(DailyTile, CabinetGreysTheTrophiesItHasNoneOf) {
    struct Case {
        int gold, silver, bronze;
    };
    // Covers an empty cabinet, one with a single kind, and one with all three, whose counts have
    // one, two and three digits.
    for (const auto& c : {Case{0, 0, 0}, Case{2, 0, 0}, Case{1, 14, 230}}) {
        auto d = tileData(Tile::history);
        d->goldTrophyCount = c.gold;
        d->silverTrophyCount = c.silver;
        d->bronzeTrophyCount = c.bronze;
        auto r = shown(d);
        SCOPED_TRACE(std::to_string(c.gold) + " " + std::to_string(c.silver) + " " +
                     std::to_string(c.bronze));
        auto a = art(*r);
        EXPECT_EQ(text(*a, "title"), "TROPHY CABINET");
        for (auto [kind, count] :
             {std::pair{"gold", c.gold}, std::pair{"silver", c.silver}, std::pair{"bronze", c.bronze}}) {
            const std::string k = kind;
            auto field = a->getChildByName(k + "Count");
            // The count field stays in the art and is only hidden at zero, so it can be
            // dereferenced in every case. The trophy below is different: at zero no child of that
            // name may be left.
            EXPECT_EQ(field->visible(), count > 0) << k;
            if (count > 0) {
                EXPECT_EQ(text(*a, k + "Count"), std::to_string(count));
            }
            // A grey cup stands in the place of a trophy not won.
            EXPECT_EQ(a->getChildByName(k + "Trophy") != nullptr, count > 0) << k;
        }
    }
}

TEST_F(DailyTile, ButtonsSendTheirSignals) {
    auto r = tile();
    int history = 0;
    std::vector<std::shared_ptr<Tile>> plays;
    // The handlers capture locals by reference, so both connections are kept and cut at the end of
    // the test.
    auto h = r->showHistory().add([&] { ++history; });
    auto p = r->playMatch().add([&](std::shared_ptr<Tile> t) { plays.push_back(t); });

    r->setData(tileData(Tile::history));
    host->step();
    ASSERT_TRUE(tap("historyBtn"));
    EXPECT_EQ(history, 1);

    auto today = tileData(Tile::today, config());
    r->setData(today);
    host->step();
    EXPECT_FALSE(r->getChildByName("historyBtn"));
    ASSERT_TRUE(tap("playBtn"));
    ASSERT_EQ(plays.size(), 1u);
    // Compares pointers: the signal must hand over the very tile object that was set, not an equal
    // copy.
    EXPECT_EQ(plays[0], today);

    // New data takes the old button away with its signal: a press on it sends nothing.
    auto old = std::dynamic_pointer_cast<engine::BitmapButton>(r->getChildByName("playBtn"));
    // Holding the button here keeps it alive after the tile has dropped it, so that its signal can
    // still be fired below.
    ASSERT_TRUE(old);
    r->setData(tileData(Tile::today, played(config(), 0, 0, "")));
    host->step();
    EXPECT_FALSE(old->parent());
    EXPECT_FALSE(r->getChildByName("playBtn"));
    // Fires the signal directly, without going through the display, because a tap could no longer
    // reach a button that has been removed. The count of plays has to stay at 1.
    old->downAndUp.dispatch();
    EXPECT_FALSE(tap("playBtn"));
    EXPECT_EQ(plays.size(), 1u);
    EXPECT_EQ(history, 1);
    h.disconnect();
    p.disconnect();
}

TEST_F(DailyTile, OpponentStandsInTheOtherArtOfThePair) {
    struct Case {
        bool female, leftHanded;
        const char* left;
        const char* right;
    };
    const Case cases[] = {{true, true, "CharacterFemaleLeft", "CharacterFemaleRight"},
                          {true, false, "CharacterFemaleRight", "CharacterFemaleLeft"},
                          {false, true, "CharacterMaleLeft", "CharacterMaleRight"},
                          {false, false, "CharacterMaleRight", "CharacterMaleLeft"}};
    // The two arts of a pair hold the racquet on opposite sides, so their bounds tell them apart.
    auto bounds = [](const std::shared_ptr<platform::DisplayObject>& o) { return o->getBounds(o.get()); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.right);
        engine::PlayerConfig p;
        p.female = c.female;
        p.leftHanded = c.leftHanded;
        const auto want = bounds(platform::ArtLibrary::create(c.right));
        // If the two arts began at the same x, the checks below would pass whichever one was
        // returned, so the difference is made sure of first.
        ASSERT_NE(want.x, bounds(platform::ArtLibrary::create(c.left)).x);
        EXPECT_EQ(bounds(DailyChallengeItemRenderer::getCharacterClipRight(p)).x, want.x);
        EXPECT_EQ(bounds(DailyChallengeItemRenderer::getCharacterClipLeft(p)).x,
                  bounds(platform::ArtLibrary::create(c.left)).x);
    }
}

TEST_F(DailyTile, CountdownReadsHoursMinutesAndSeconds) {
    struct Case {
        double leftMs;
        const char* text;
    };
    // Hours do not roll over into days, so 100 hours needs three digits. Part seconds are dropped:
    // 3599999 ms is one millisecond short of an hour and still reads 00:59:59. A time already past
    // reads as zero, never as a negative one.
    const Case cases[] = {{30 * kHourMs, "30:00:00"},
                          {100 * kHourMs, "100:00:00"},
                          {3599000, "00:59:59"},
                          {3599999, "00:59:59"},
                          {-5000, "00:00:00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto r = tile();
        // The config takes the time left in hours, hence the division. No frame is stepped before
        // reading, so the text must be right as soon as the data is set.
        r->setData(tileData(Tile::today, config("monday", 3, c.leftMs / kHourMs)));
        EXPECT_EQ(countdown(*r), c.text);
        EXPECT_EQ(text(*r, "label/time"), c.text);
    }
}

TEST_F(DailyTile, CountdownRedrawsOncePerChangeAndStopsAtZero) {
    auto r = tile();
    r->setData(tileData(Tile::today, config("monday", 3, 1)));
    auto sprite = std::dynamic_pointer_cast<engine::UpdateableBitmapSprite>(r->getChildByName("countdown"));
    ASSERT_TRUE(sprite);
    // Kept alive, so a freed picture's address is never taken for a new one.
    std::vector<std::shared_ptr<platform::BitmapData>> drawn{sprite->image()->bitmapData};
    // Adds a picture only when it differs from the last one seen, so the size of the list is the
    // first picture plus the number of redraws.
    auto watch = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            host->step();
            if (sprite->image()->bitmapData != drawn.back()) drawn.push_back(sprite->image()->bitmapData);
        }
    };
    watch(125);  // 2.5 s at 50 frames a second
    EXPECT_EQ(countdown(*r), "00:59:57");
    EXPECT_EQ(drawn.size(), 4u);  // 01:00:00, 00:59:59, 00:59:58, 00:59:57

    // Past the end it reads 00:00:00 and is not drawn again.
    r->setData(tileData(Tile::today, config("monday", 3, 2.0 / 3600)));
    // The new data has built another countdown, so the sprite is fetched again and the list
    // restarts from its first picture.
    sprite = std::dynamic_pointer_cast<engine::UpdateableBitmapSprite>(r->getChildByName("countdown"));
    ASSERT_TRUE(sprite);
    drawn = {sprite->image()->bitmapData};
    watch(150);
    EXPECT_EQ(countdown(*r), "00:00:00");
    EXPECT_EQ(drawn.size(), 3u);  // 00:00:02, 00:00:01, 00:00:00
    watch(100);
    EXPECT_EQ(countdown(*r), "00:00:00");
    EXPECT_EQ(drawn.size(), 3u);

    // A rebuild takes a new countdown, and only it runs on the clock.
    r->setData(tileData(Tile::today, config("monday", 3, 1)));
    auto fresh = std::dynamic_pointer_cast<engine::UpdateableBitmapSprite>(r->getChildByName("countdown"));
    ASSERT_TRUE(fresh);
    // The old sprite is still held, so a different pointer really means a new object.
    EXPECT_NE(fresh, sprite);
    EXPECT_EQ(countdown(*r), "01:00:00");
    // 60 frames are 1.2 s, which leaves 3598.8 s and reads 00:59:58.
    host->step(60);
    EXPECT_EQ(countdown(*r), "00:59:58");
}

}  // namespace
}  // namespace lobwick::menus::test
