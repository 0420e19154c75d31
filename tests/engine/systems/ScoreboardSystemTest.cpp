/*
 * Checks the scoreboard's texts and its sliding drawer with a real EntityCreator and
 * ScoreboardSystem. Some tests write the score by hand, send pointComplete and tick the engine;
 * others add a ScoreKeeperSystem and play points instead. Board reads the outcome back from the
 * text fields of the art and from the drawer's pointer and y. Time passes just when a test ticks,
 * so the order of score changes, signals and ticks is part of what is checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/components/match/Scoreboard.h"
#include "engine/core/EntityCreator.h"
#include "engine/display/BitmapSprite.h"
#include "engine/display/UpdateableBitmapSprite.h"
#include "engine/systems/ScoreKeeperSystem.h"
#include "engine/systems/ScoreboardSystem.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/Sprite.h"
#include "support/engine/MatchWorldFixture.h"
#include "support/engine/ScoringTestMatch.h"

namespace lobwick::engine::testing {
namespace {

using platform::ArtLibrary;
using platform::DisplayObjectContainer;

std::string textOf(const std::shared_ptr<platform::DisplayObject>& art, const char* field) {
    auto* container = dynamic_cast<DisplayObjectContainer*>(art.get());
    return container ? ArtLibrary::textField(*container, field)->text() : "";
}

// The scoreboard entity of a real entity creator over the small scoring match, its board in a
// container as the renderer would have it.
struct Board : ScoringTestMatch {
    // Members are built in this order, after the base class, and destroyed in reverse: the screen
    // and the strings are in place before the creator, which takes the base's bus, and they
    // outlive it.
    ScopedScreen screen;
    IdStringsStore strings;
    EntityCreator creator{bus};
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::ecs::Entity> entity;
    Scoreboard* board = nullptr;

    explicit Board(int sets = 3, int games = 6, bool champion = false, bool scorer = false)
        : ScoringTestMatch(sets, games) {
        config->isChampionship = champion;
        if (scorer) addSystem<ScoreKeeperSystem>(bus, announcements, false);
        engine.addSystem(std::make_shared<ScoreboardSystem>(bus), 7);
        entity = creator.createScoreboard(*matchEntity, *config);
        board = entity->get<Scoreboard>();
        // A sprite goes on either side of the board, so that a drawer put at the bottom or top of
        // the container can be told from one placed just beneath the board.
        root->addChild(std::make_shared<platform::Sprite>());
        root->addChild(board->image);
        root->addChild(std::make_shared<platform::Sprite>());
        engine.addEntity(entity);
    }
    ~Board() { creator.disposeAll(); }

    void tick(double seconds = 1.0 / 60) { engine.update(seconds); }
    // What the score keeper's end of a point leaves for the board.
    void pointCompleted() {
        bus.pointComplete.dispatch();
        tick();
    }
    // Compares pointers, so it tells which drawer is up whatever its text. One that is sliding
    // away still counts until the system clears the board's pointer.
    std::string drawer() const {
        const auto& d = board->drawer;
        if (!d) return "none";
        if (d == board->breakPoint) return "break";
        if (d == board->setPoint) return "set";
        if (d == board->matchPoint) return "match";
        if (d == board->tieBreak) return "tieBreak";
        if (d == board->speedDrawer) return "speed";
        if (d == board->deuceDrawer) return "deuce";
        return "other";
    }
    std::string message() const {
        if (!board->drawer || board->drawer == board->tieBreak) return "";
        return textOf(std::dynamic_pointer_cast<UpdateableBitmapSprite>(board->drawer)->source, "message");
    }
    std::string hud(const char* field) const { return textOf(board->image->source, field); }
    double rest() const { return board->image->y(); }
    // At rest a drawer has the same y as the board's picture. Raised it is 27 art units higher,
    // which the scale turns into stage pixels: 13.5 of them at a scale of 0.5.
    double raised() const { return board->image->y() - 27 * ScreenSize::scale; }
};

// Points are counted from zero, not as they are called: 0, 1, 2 and 3 stand for 0, 15, 30 and 40,
// and 4 against 3 is advantage. In a tie-break they are the plain count.
struct Side {
    int points, games, sets;
};

// sets and games give the length of the match, while the two sides hold the score so far. In
// message, string ids in angle brackets take the place of words.
struct DrawerCase {
    const char* name;
    int sets;
    int games;
    bool shortSets;
    bool champion;
    bool tieBreak;
    Side server;
    Side receiver;
    int numDeuces;
    const char* drawer;
    const char* message;
};

// The count is the leader's margin in points: 15-40 gives 3 - 1 = 2, a tie-break at 0-6 gives 6,
// and a margin of one uses the singular text without a number. The drawer names the largest thing
// the point could win, match before set before break. So 0-40 at 4-5 is a set point for the
// receiver, while 40-0 at 5-6 shows nothing, as the game would only make it 6-6.
TEST(Scoreboard, EachScoreChoosesItsDrawerAndCount) {
    const DrawerCase cases[] = {
        {"0-40", 3, 6, false, false, false, {0, 0, 0}, {3, 0, 0}, 1, "break", "3 <hudBreakPointPlural>"},
        {"15-40", 3, 6, false, false, false, {1, 0, 0}, {3, 0, 0}, 1, "break", "2 <hudBreakPointPlural>"},
        {"30-40", 3, 6, false, false, false, {2, 0, 0}, {3, 0, 0}, 1, "break", "<hudBreakPoint>"},
        {"advantage receiver",
         3,
         6,
         false,
         false,
         false,
         {3, 0, 0},
         {4, 0, 0},
         1,
         "break",
         "<hudBreakPoint>"},
        {"plain game point", 3, 6, false, false, false, {3, 0, 0}, {0, 0, 0}, 1, "none", ""},
        {"break point for the set at 4-5",
         3,
         6,
         false,
         false,
         false,
         {0, 4, 0},
         {3, 5, 0},
         1,
         "set",
         "3 <hudSetPointPlural>"},
        {"break point for the match",
         3,
         6,
         false,
         false,
         false,
         {0, 4, 0},
         {3, 5, 1},
         1,
         "match",
         "3 <hudMatchPointPlural>"},
        {"championship point",
         3,
         6,
         false,
         true,
         false,
         {1, 4, 0},
         {3, 5, 1},
         1,
         "match",
         "2 <hudChampPointPlural>"},
        {"game point for the set at 5-0",
         3,
         6,
         false,
         false,
         false,
         {3, 5, 0},
         {1, 0, 0},
         1,
         "set",
         "2 <hudSetPointPlural>"},
        {"set point at 6-5", 3, 6, false, false, false, {3, 6, 0}, {2, 5, 0}, 1, "set", "<hudSetPoint>"},
        {"no set point at 5-5", 3, 6, false, false, false, {3, 5, 0}, {0, 5, 0}, 1, "none", ""},
        {"no set point at 5-6", 3, 6, false, false, false, {3, 5, 0}, {0, 6, 0}, 1, "none", ""},
        {"one set from the match: match point",
         3,
         6,
         false,
         false,
         false,
         {3, 5, 1},
         {0, 3, 1},
         1,
         "match",
         "3 <hudMatchPointPlural>"},
        {"one-set match: every set point",
         1,
         6,
         false,
         false,
         false,
         {3, 5, 0},
         {0, 4, 0},
         1,
         "match",
         "3 <hudMatchPointPlural>"},
        {"one-game sets", 3, 1, false, false, false, {3, 0, 0}, {0, 0, 0}, 1, "set", "3 <hudSetPointPlural>"},
        {"short sets at 3-0",
         3,
         6,
         true,
         false,
         false,
         {3, 3, 0},
         {1, 0, 0},
         1,
         "set",
         "2 <hudSetPointPlural>"},
        {"first deuce", 3, 6, false, false, false, {3, 0, 0}, {3, 0, 0}, 1, "deuce", "<overlayDeuce>"},
        {"second deuce", 3, 6, false, false, false, {3, 0, 0}, {3, 0, 0}, 2, "deuce", "<overlayDeuce> (2)"},
        {"third deuce", 3, 6, false, false, false, {3, 0, 0}, {3, 0, 0}, 3, "deuce", "<overlayDeuce> (3)"},
        {"tie-break 3-2", 3, 6, false, false, true, {3, 6, 0}, {2, 6, 0}, 1, "tieBreak", ""},
        {"tie-break 6-6", 3, 6, false, false, true, {6, 6, 0}, {6, 6, 0}, 1, "tieBreak", ""},
        {"tie-break 6-4", 3, 6, false, false, true, {6, 6, 0}, {4, 6, 0}, 1, "set", "2 <hudSetPointPlural>"},
        {"tie-break 0-6", 3, 6, false, false, true, {0, 6, 0}, {6, 6, 0}, 1, "set", "6 <hudSetPointPlural>"},
        {"tie-break 7-6 for the match",
         3,
         6,
         false,
         false,
         true,
         {7, 6, 1},
         {6, 6, 1},
         1,
         "match",
         "<hudMatchPoint>"},
    };
    for (const DrawerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Board b(c.sets, c.games, c.champion);
        // More than half of six games is four, so with this set a game won at 3-0 ends the set.
        // Without it the same score would be a plain game point.
        b.config->endSetWhenWinMoreThanHalfGames = c.shortSets;
        for (auto [who, side] : {std::pair{&b.server(), c.server}, std::pair{&b.receiver(), c.receiver}}) {
            Score& s = *who->score();
            s.points = side.points;
            s.games = side.games;
            s.sets = side.sets;
            s.setTieBreak(c.tieBreak);
        }
        // Sent before the point ends, so the count is known when the drawer is chosen. Rows away
        // from deuce send it too, and it must not bring up a drawer by itself.
        b.bus.notifyDeuces.dispatch(c.numDeuces);
        b.pointCompleted();
        EXPECT_EQ(b.drawer(), c.drawer);
        EXPECT_EQ(b.message(), c.message);
    }
}

// The server wins the game with four points to one: 30-15 first, then two more points clear the
// point fields and put 1 in games1. The serve then passes over, which moves the marker from
// server1 to server2.
TEST(Scoreboard, TheBoardShowsNamesScoresAndTheServer) {
    Board b(3, 6, false, true);
    EXPECT_EQ(b.hud("name1"), "USER");
    EXPECT_EQ(b.hud("name2"), "COMPUTER");
    EXPECT_EQ(b.hud("points1"), "0");
    EXPECT_TRUE(ArtLibrary::child(*std::dynamic_pointer_cast<DisplayObjectContainer>(b.board->image->source),
                                  "server1")
                    ->visible());
    b.serverPoint();
    b.serverPoint();
    b.receiverPoint();
    b.tick();
    EXPECT_EQ(b.hud("points1"), "30");
    EXPECT_EQ(b.hud("points2"), "15");
    b.serverPoint();
    b.serverPoint();
    b.tick();
    EXPECT_EQ(b.hud("points1"), "0");
    EXPECT_EQ(b.hud("games1"), "1");
    EXPECT_EQ(b.hud("games2"), "0");
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(b.board->image->source);
    EXPECT_FALSE(ArtLibrary::child(*art, "server1")->visible());
    EXPECT_TRUE(ArtLibrary::child(*art, "server2")->visible());
}

// One name has a letter with a single capital, the other a letter whose capital is longer: ß
// becomes SS, so six letters turn into seven. Converting the UTF-8 byte by byte could do neither.
TEST(Scoreboard, NamesAreInCapitalsByTheUnicodeCaseMapping) {
    Board b;
    b.p1().config()->shortName = "Ñúñez";
    b.p2().config()->shortName = "Strauß";
    // The board writes the names as it joins the engine.
    b.engine.removeEntity(*b.entity);
    b.engine.addEntity(b.entity);
    EXPECT_EQ(b.hud("name1"), "ÑÚÑEZ");
    EXPECT_EQ(b.hud("name2"), "STRAUSS");
}

// The slide is linear and takes 0.2 seconds each way, so one tick of 1/60 covers (1/60) / 0.2, a
// twelfth of the way between raised and rest.
TEST(Scoreboard, ADrawerSlidesDownRestsAndSlidesBackBehindTheBoard) {
    Board b;
    b.receiver().score()->points = 3;
    b.pointCompleted();
    ASSERT_EQ(b.drawer(), "break");
    // Beneath the board, where the board covers it while raised.
    EXPECT_EQ(b.root->getChildIndex(b.board->drawer.get()) + 1, b.root->getChildIndex(b.board->image.get()));
    EXPECT_EQ(b.board->drawer->x(), b.board->image->x());
    const double step = 1.0 / 60;
    EXPECT_NEAR(b.board->drawer->y(), b.raised() + (b.rest() - b.raised()) * step / 0.2, 1e-9);
    b.tick(0.1 - step);
    EXPECT_NEAR(b.board->drawer->y(), (b.raised() + b.rest()) / 2, 1e-9);
    b.tick(0.1);
    EXPECT_EQ(b.board->drawer->y(), b.rest());
    b.tick(10);  // it rests for as long as no point ends
    EXPECT_EQ(b.board->drawer->y(), b.rest());
    b.receiver().score()->points = 0;
    b.pointCompleted();  // the game went on at 15-0: no drawer for it
    EXPECT_NEAR(b.board->drawer->y(), b.rest() - (b.rest() - b.raised()) * step / 0.2, 1e-9);
    b.tick(0.1);
    // With the sixtieth spent in pointCompleted this makes the full 0.2 seconds, at which the
    // drawer leaves the container and only the board and its two neighbours remain.
    b.tick(0.1 - step);
    EXPECT_EQ(b.drawer(), "none");
    EXPECT_FALSE(b.board->hideDrawer);
    EXPECT_EQ(b.root->numChildren(), 3);
}

TEST(Scoreboard, TheSameDrawerStaysOutWithItsNewCountOrTurnsBackFromWhereItIs) {
    Board b;
    b.receiver().score()->points = 3;
    b.pointCompleted();
    b.tick(1);
    b.server().score()->points = 1;  // 15-40
    b.pointCompleted();
    EXPECT_EQ(b.drawer(), "break");
    EXPECT_EQ(b.message(), "2 <hudBreakPointPlural>");
    EXPECT_FALSE(b.board->hideDrawer);
    EXPECT_EQ(b.board->drawer->y(), b.rest());

    // A speed drawer sliding away when the next serve's speed comes.
    Board s;
    s.server().state()->serveSpeed = 90;
    s.tick();
    // A speed drawer has 2.5 seconds and spends the last 0.2 sliding up. The tick that put it up
    // took nothing off, so 0.1 is left and it is halfway up.
    s.tick(2.4);
    const double y = s.board->drawer->y();
    ASSERT_LT(y, s.rest());
    s.bus.startPoint.dispatch();
    s.server().state()->serveSpeed = 95;
    s.tick();
    EXPECT_EQ(s.drawer(), "speed");
    EXPECT_EQ(s.message(), "95 mph");
    // The countdown first runs on to 0.1 - 1/60, then the new speed is seen. Taking that remainder
    // from 2.5 gives the same height on the way down, so the drawer turns back without a jump.
    EXPECT_NEAR(s.board->drawerCountdown, 2.5 - (0.1 - 1.0 / 60), 1e-9);
    s.tick(0.1);
    EXPECT_GT(s.board->drawer->y(), y);  // back down from where it was
}

TEST(Scoreboard, TheServeSpeedShowsUnlessAPressureDrawerIsUpAndReplacesADeuce) {
    Board b;
    Player& server = *b.server().state();
    server.serveSpeed = 97.44;
    b.tick();
    EXPECT_EQ(b.drawer(), "speed");
    EXPECT_EQ(b.message(), "97.4 mph");
    EXPECT_TRUE(b.board->hideDrawer);
    // This leaves 2.5 - 2.29 = 0.21 seconds, just over the 0.2 of the slide back, so the drawer is
    // still at rest. The next tick leaves 0.01 and the one after it ends the drawer.
    b.tick(2.29);
    EXPECT_EQ(b.board->drawer->y(), b.rest());
    b.tick(0.2);
    EXPECT_EQ(b.drawer(), "speed");
    b.tick(0.02);
    EXPECT_EQ(b.drawer(), "none");
    // Not again for the same serve; again for a second serve.
    b.tick();
    EXPECT_EQ(b.drawer(), "none");
    b.bus.startPoint.dispatch();
    b.tick();
    EXPECT_EQ(b.drawer(), "speed");
    b.tick(3);
    server.serveSpeed = 0;

    // A break point drawer keeps its place over the serve.
    b.receiver().score()->points = 3;
    b.pointCompleted();
    b.bus.startPoint.dispatch();
    server.serveSpeed = 120;
    b.tick();
    EXPECT_EQ(b.drawer(), "break");
    server.serveSpeed = 0;

    // The deuce drawer gives way to the next serve.
    b.server().score()->points = 3;
    b.bus.startPoint.dispatch();
    b.pointCompleted();
    EXPECT_EQ(b.drawer(), "deuce");
    server.serveSpeed = 100.0;
    b.tick();
    EXPECT_EQ(b.drawer(), "speed");
    EXPECT_EQ(b.message(), "100 mph");
}

// 121.25 is exact in binary, so it is a true half and shows the direction: rounding to even would
// give 121.2. 99.96 carries over into the next whole number, and a tenth of zero is not written.
TEST(Scoreboard, SpeedTextsInTenthsHalvesUp) {
    EXPECT_EQ(ScoreboardSystem::speedText(97.44), "97.4 mph");
    EXPECT_EQ(ScoreboardSystem::speedText(121.25), "121.3 mph");
    EXPECT_EQ(ScoreboardSystem::speedText(99.96), "100 mph");
    EXPECT_EQ(ScoreboardSystem::speedText(88), "88 mph");
}

TEST(Scoreboard, AGameWonOnABreakPointTakesTheDrawerAwayAndShowsNoneAtLove) {
    Board b(3, 6, false, true);
    for (int i = 0; i < 3; ++i)
        b.receiverPoint();
    b.tick();
    ASSERT_EQ(b.drawer(), "break");
    b.receiverPoint();
    // Winning the game asks for the hide, but the drawer stays the current one until its slide
    // back has run, which the single tick of 0.2 seconds below does in one go.
    EXPECT_EQ(b.drawer(), "break");
    EXPECT_TRUE(b.board->hideDrawer);
    b.tick(0.2);
    EXPECT_EQ(b.drawer(), "none");
    EXPECT_EQ(b.hud("games2"), "1");
}

}  // namespace
}  // namespace lobwick::engine::testing
