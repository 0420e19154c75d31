/*
 * Fills score and statistics records for two players, hands them to the one-, three- and five-set
 * cards through setScore, and reads the results back from the text fields of the card's art. The
 * records have to be written before setScore, which turns them into text, and a changed record
 * shows only after another call. Expected labels are string ids in angle brackets, so the checks
 * do not depend on a translation. Other tests cover the badge's text fitting, the logo frame, and
 * the art children that are turned into buttons.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/components/match/Participants.h"
#include "engine/components/match/ScorecardDisplay1.h"
#include "engine/components/match/ScorecardDisplay3.h"
#include "engine/components/match/ScorecardDisplay5.h"
#include "engine/components/player/PlayerEntityWrapper.h"
#include "engine/display/BitmapButton.h"
#include "engine/vo/PlayerConfig.h"
#include "engine/vo/Score.h"
#include "engine/vo/ScoreConfig.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/ecs/Entity.h"
#include "platform/text/TextField.h"
#include "support/engine/MatchWorldFixture.h"

namespace lobwick::engine {
namespace {

using platform::ecs::Entity;

// Two player entities with the records a card reads, wrapped as the match's Participants.
struct Players {
    // The wrappers below are given the addresses of these two entities, so a Players object has to
    // stay where it was built. Being declared before participants, the entities are also destroyed
    // after it.
    Entity user{"player"};
    Entity rival{"opponent"};
    Participants participants;
    // Shared with the entities, so a test can change a record here after construction and the card
    // reads the same object.
    std::shared_ptr<Score> scores[2] = {std::make_shared<Score>(), std::make_shared<Score>()};
    std::shared_ptr<ScoreConfig> statistics[2] = {std::make_shared<ScoreConfig>(),
                                                  std::make_shared<ScoreConfig>()};
    Players() {
        int i = 0;
        // The order of this list ties the indexes together: the user takes records 0 and becomes
        // player1, the rival takes records 1 and becomes player2.
        for (auto [e, name] : {std::pair{&user, "Mara"}, std::pair{&rival, "Tobin"}}) {
            auto profile = std::make_shared<PlayerConfig>();
            profile->shortName = name;
            e->add(profile);
            e->add(scores[i]);
            e->add(statistics[i]);
            ++i;
        }
        participants.player1 = std::make_shared<PlayerEntityWrapper>(&user);
        participants.player2 = std::make_shared<PlayerEntityWrapper>(&rival);
    }
    // Players are numbered from 1, as in the field names p1... and p2..., so score(1) is
    // scores[0]. Any p other than 1 or 2 is out of range.
    Score& score(int p) { return *scores[p - 1]; }
    ScoreConfig& stats(int p) { return *statistics[p - 1]; }
};

class ScorecardDisplayTest : public ::testing::Test {
  protected:
    // Members are built in this order, so the screen and the strings exist before the players and
    // before any card a test creates, and they outlive both.
    testing::ScopedScreen screen;
    testing::IdStringsStore strings;
    Players players;

    // The field may be a path into nested art, such as "continueBtn/tap".
    static std::string text(const ScorecardDisplay& card, const std::string& field) {
        return platform::ArtLibrary::textField(*card.art(), field)->text();
    }
    // Reads several fields in the order given, so that one comparison covers them all and a
    // failure prints the whole row.
    static std::vector<std::string> texts(const ScorecardDisplay& card,
                                          const std::vector<std::string>& fields) {
        std::vector<std::string> out;
        for (const auto& f : fields)
            out.push_back(text(card, f));
        return out;
    }
    using Texts = std::vector<std::string>;
};

TEST_F(ScorecardDisplayTest, NamesAreInCapitalsAccentsIncluded) {
    // Changed before setScore, which reads the names. The ß has to become two letters, so six
    // letters turn into the seven of STRAUSS, and a conversion letter by letter would not do.
    players.user.get<PlayerConfig>()->shortName = "Zoë Ñúñez";
    players.rival.get<PlayerConfig>()->shortName = "Strauß";
    ScorecardDisplay1 card;
    card.setScore(players.participants, "club");
    EXPECT_EQ(texts(card, {"p1name1", "p2name1"}), (Texts{"ZOË ÑÚÑEZ", "STRAUSS"}));
}

TEST_F(ScorecardDisplayTest, BeforeAnyPointTheCardShowsDashesAndZeros) {
    ScorecardDisplay1 card;
    card.setScore(players.participants, "club");
    EXPECT_EQ(texts(card, {"first", "ace", "fastest", "winner", "won", "breaks"}),
              (Texts{"<scorecardFirstServe>", "<scorecardAces>", "<scorecardFastestServe>",
                     "<scorecardWinners>", "<scorecardTotalPointsWon>", "<scorecardBreakPointsConv>"}));
    // Each name stands twice on the card, and both fields have to be filled.
    EXPECT_EQ(texts(card, {"p1name1", "p1name2", "p2name1", "p2name2"}),
              (Texts{"MARA", "MARA", "TOBIN", "TOBIN"}));
    // Only the figures that depend on a serve show a dash. Counts start at 0, and the break points
    // read 0/0 instead of being treated as a missing ratio.
    EXPECT_EQ(texts(card, {"p1first", "p1ace", "p1fastest", "p1winner", "p1won", "p1break", "p1set1"}),
              (Texts{"-", "0", "-", "0", "0", "0/0", "0"}));
    EXPECT_EQ(text(card, "continueBtn/tap"), "<scorecardTap>");
}

// The fastest serve follows the first-serve figure: a player who has not served shows "-" for
// both, while one who served only faults has a fastest serve of 0 mph.
TEST_F(ScorecardDisplayTest, APlayerWhoHasNotServedShowsADashForTheFastestServe) {
    struct Case {
        int served1, served2;
        double mph1, mph2;
        Texts shown;  // p1first, p1fastest, p2first, p2fastest
    };
    // The two players' serve counts vary independently, so a dash decided by the wrong player's
    // count would show in the first two rows.
    const Case cases[] = {
        {4, 0, 101.2, 0, {"75 %", "101.2 mph", "-", "-"}},
        {0, 5, 0, 88, {"-", "-", "60 %", "88 mph"}},
        // A stale speed of a player with no serve counted is not shown.
        {0, 0, 97, 0, {"-", "-", "-", "-"}},
        {4, 5, 0, 0, {"75 %", "0 mph", "60 %", "0 mph"}},
    };
    for (const Case& c : cases) {
        players.stats(1).serve1Total = c.served1;
        // The multiplication comes first, because 3 / 4 alone is 0 in integers. With 4 serves, 4 *
        // 3 / 4 gives 3 in, shown as 75 %; with none it gives 0.
        players.stats(1).serve1In = c.served1 * 3 / 4;
        players.stats(2).serve1Total = c.served2;
        // The same for the second player: 5 * 3 / 5 gives 3 in, shown as 60 %.
        players.stats(2).serve1In = c.served2 * 3 / 5;
        players.score(1).fastestServe = c.mph1;
        players.score(2).fastestServe = c.mph2;
        // The records are shared by all the cases and overwritten on each pass; a new card makes
        // sure that no text is left from the case before.
        ScorecardDisplay1 card;
        card.setScore(players.participants, "club");
        EXPECT_EQ(texts(card, {"p1first", "p1fastest", "p2first", "p2fastest"}), c.shown)
            << c.served1 << "/" << c.served2;
    }
}

// However long the translation, the badge's words lie inside its disc, unclipped by their box,
// on every card at every device profile; the shadow follows the face.
TEST(ScorecardBadge, TheTextFitsInsideTheDiscAtEveryDeviceProfile) {
    const std::pair<int, int> profiles[] = {
        {1334, 750}, {640, 1136}, {2732, 2048}, {2436, 1125}, {1024, 768}};
    const char* const words[] = {
        "Best", "Record", "Mejor", "Personal best", "Meilleure performance personnelle", "W"};
    for (auto [w, h] : profiles) {
        // The screen comes before the cards, since the scale used below belongs to the profile
        // being tried.
        testing::ScopedScreen screen(w, h);
        std::shared_ptr<ScorecardDisplay> cards[] = {std::make_shared<ScorecardDisplay1>(),
                                                     std::make_shared<ScorecardDisplay3>(),
                                                     std::make_shared<ScorecardDisplay5>()};
        for (auto& card : cards) {
            // Drawn at the UI scale, as the card is shown.
            card->setScaleX(ScreenSize::scale);
            card->setScaleY(ScreenSize::scale);
            auto badge =
                std::dynamic_pointer_cast<platform::DisplayObjectContainer>(card->child("personalBest"));
            ASSERT_TRUE(badge);
            auto disc = platform::ArtLibrary::child(*badge, "disc");
            const platform::Rectangle d = disc->getBounds(badge.get());
            // Centre and rim are taken in global coordinates, like the text corners below, so the
            // badge's and the card's own transforms are already counted in when distances are
            // compared.
            const platform::Point centre = badge->localToGlobal({d.x + d.width / 2, d.y + d.height / 2});
            const platform::Point rim = badge->localToGlobal({d.x + d.width, d.y + d.height / 2});
            const double radius = std::hypot(rim.x - centre.x, rim.y - centre.y);
            for (const char* text : words) {
                SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " " +
                             std::to_string(card->maxSets()) + " sets: " + text);
                card->showPersonalBest(text);
                EXPECT_TRUE(badge->visible());
                auto face = platform::ArtLibrary::textField(*badge, "label2");
                auto shadow = platform::ArtLibrary::textField(*badge, "label1");
                EXPECT_EQ(face->text(), text);
                EXPECT_EQ(shadow->text(), text);
                EXPECT_EQ(shadow->fontSize(), face->fontSize());
                const platform::Rectangle ink = face->layout().inkBox();
                // An empty box would pass the bounds checks below without any text having been
                // laid out.
                ASSERT_FALSE(ink.isEmpty());
                EXPECT_GE(ink.left(), 0);
                EXPECT_GE(ink.top(), 0);
                EXPECT_LE(ink.right(), face->boxWidth());
                EXPECT_LE(ink.bottom(), face->boxHeight());
                // A disc is convex, so if all four corners of the ink box lie inside it, the whole
                // box does.
                for (double x : {ink.left(), ink.right()})
                    for (double y : {ink.top(), ink.bottom()}) {
                        const platform::Point at = face->localToGlobal({x, y});
                        EXPECT_LT(std::hypot(at.x - centre.x, at.y - centre.y), radius) << x << "," << y;
                    }
            }
            // A short word keeps the art's size: the fitting only shrinks.
            card->showPersonalBest("W");
            // The longer words went through this same badge before, so a shrunken size carried
            // over from them would show here as less than 14.
            EXPECT_EQ(platform::ArtLibrary::textField(*badge, "label2")->fontSize(), 14);
            // Empty text is how the badge is taken away again.
            card->showPersonalBest("");
            EXPECT_FALSE(badge->visible());
        }
    }
}

TEST_F(ScorecardDisplayTest, StatisticsOfBothPlayers) {
    // The two players get different figures throughout, so that a value taken from the wrong side
    // shows up.
    ScoreConfig& a = players.stats(1);
    ScoreConfig& b = players.stats(2);
    a.serve1In = 2;
    a.serve1Total = 3;
    a.serve1Won = 2;
    // With 3 serve points played and 2 + 0 won, 1 is lost and goes to the other player.
    a.serve2Won = 0;  // lost one point on the second serve
    a.aces = 4;
    a.winners = 7;
    // Break points are recorded with the server who faced them. Here 3 faced and 1 saved means
    // that the opponent converted 2 of 3, hence "2/3" for player 2.
    a.breakpointsExposed = 3;
    a.breakpointsSaved = 1;
    b.serve1In = 1;
    b.serve1Total = 8;
    b.serve1Won = 1;
    // With 8 serve points played and 1 + 2 won, 5 are lost. They go to player 1, whose total is 2
    // + 5 = 7; player 2 has 3 + 1 = 4.
    b.serve2Won = 2;  // five points lost on serve
    b.breakpointsExposed = 4;
    // All 4 saved, so player 1 converted none of the chances: "0/4".
    b.breakpointsSaved = 4;
    players.score(1).fastestServe = 103.46;
    players.score(2).fastestServe = 121.25;
    ScorecardDisplay1 card;
    card.setScore(players.participants, "club");
    // Points won: own points won on serve plus the other's points lost on serve.
    EXPECT_EQ(texts(card, {"p1first", "p1ace", "p1fastest", "p1winner", "p1won", "p1break"}),
              (Texts{"67 %", "4", "103.5 mph", "7", "7", "0/4"}));
    // 1 of 8 first serves is 12.5 %, and the half rounds up to 13; 121.25 likewise rounds up to
    // 121.3 at one decimal.
    EXPECT_EQ(texts(card, {"p2first", "p2fastest", "p2won", "p2break"}),
              (Texts{"13 %", "121.3 mph", "4", "2/3"}));

    // Speeds keep one decimal, but a zero decimal is dropped: 98.04 rounds to 98.0 and shows as
    // "98". The 0.25 checks that a half goes up, to 0.3.
    for (auto [mph, shown] :
         {std::pair{98.0, "98 mph"}, std::pair{98.04, "98 mph"}, std::pair{0.25, "0.3 mph"}}) {
        players.score(1).fastestServe = mph;
        // The same card is filled again, so setScore has to replace the text of the earlier call.
        card.setScore(players.participants, "club");
        EXPECT_EQ(text(card, "p1fastest"), shown) << mph;
    }
}

TEST_F(ScorecardDisplayTest, SetsShownSoFar) {
    struct Case {
        int maxSets;
        int sets1, sets2;
        bool won;
        Texts p1;  // p1set1 .. p1setN
    };
    // The sets shown are those finished, plus the one in progress unless the match is won. At 2-0
    // and won that is 2, at 1-0 still playing 1 + 1 = 2, at 2-1 still playing 3 + 1 = 4, and at
    // 3-2 and won all 5.
    for (const Case& c :
         {Case{3, 2, 0, true, {"6", "2", "-"}}, Case{3, 1, 0, false, {"6", "2", "-"}},
          Case{3, 0, 0, false, {"6", "-", "-"}}, Case{5, 2, 1, false, {"6", "2", "4", "1", "-"}},
          Case{5, 3, 2, true, {"6", "2", "4", "1", "7"}}}) {
        std::unique_ptr<ScorecardDisplay> card;
        if (c.maxSets == 3)
            card = std::make_unique<ScorecardDisplay3>();
        else
            card = std::make_unique<ScorecardDisplay5>();
        // Every set holds a figure in every case, even sets not reached, so a dash has to come
        // from the sets count and not from an empty record.
        ScoreConfig& s = players.stats(1);
        s.set1 = 6;
        s.set2 = 2;
        s.set3 = 4;
        s.set4 = 1;
        s.set5 = 7;
        players.score(1).sets = c.sets1;
        players.score(2).sets = c.sets2;
        players.score(1).won = c.won;
        card->setScore(players.participants, "club");
        Texts p1, p2;
        for (int set = 1; set <= c.maxSets; ++set) {
            p1.push_back(text(*card, "p1set" + std::to_string(set)));
            p2.push_back(text(*card, "p2set" + std::to_string(set)));
        }
        EXPECT_EQ(p1, c.p1) << c.sets1 << "-" << c.sets2;
        // Player 2's set figures are left at their defaults, so only the pattern of dashes is
        // compared: a set is shown for both players or for neither.
        for (std::size_t i = 0; i < p2.size(); ++i)
            EXPECT_EQ(p2[i] == "-", c.p1[i] == "-") << "both sides alike";
    }
}

TEST_F(ScorecardDisplayTest, LogoFrames) {
    struct Case {
        int sets;
        const char* logo;
        const char* frame;
    };
    // Only "tutorial" maps to another frame, that of "club"; the other names here select the frame
    // of the same name. The cases are spread over the three card types.
    for (Case c : {Case{1, "tutorial", "club"}, Case{1, "daily", "daily"}, Case{3, "slams", "slams"},
                   Case{5, "quick", "quick"}, Case{3, "worldDom", "worldDom"}}) {
        std::unique_ptr<ScorecardDisplay> card;
        if (c.sets == 1) card = std::make_unique<ScorecardDisplay1>();
        if (c.sets == 3) card = std::make_unique<ScorecardDisplay3>();
        if (c.sets == 5) card = std::make_unique<ScorecardDisplay5>();
        card->setScore(players.participants, c.logo);
        // The label can be read only from a movie clip, and the assertion keeps a child of another
        // kind from being dereferenced below.
        auto* logo = dynamic_cast<platform::MovieClip*>(card->child("logo").get());
        ASSERT_NE(logo, nullptr);
        EXPECT_EQ(logo->currentLabel(), c.frame) << c.logo;
    }
}

TEST_F(ScorecardDisplayTest, ReplayAndContinueChildrenBecomeBlockingButtonsWhereTheyStood) {
    for (const char* name : {"replayBtn", "continueBtn"}) {
        ScorecardDisplay3 card;
        // This shared pointer keeps the child alive after it has left the card, so its text can
        // still be read further down.
        auto child = card.child(name);
        // Measured before the button is made, since that takes the child out of the card. The art
        // is in unscaled units while the button is in screen units, hence the factor.
        const double x = child->x() * ScreenSize::scale, y = child->y() * ScreenSize::scale;
        const double w = child->width() * ScreenSize::scale;
        auto button = std::string(name) == "replayBtn" ? card.createReplayBtn() : card.createContinueBtn();
        ASSERT_TRUE(button);
        EXPECT_EQ(card.art()->getChildByName(name), nullptr) << "the child leaves the card";
        EXPECT_DOUBLE_EQ(button->x(), x);
        EXPECT_DOUBLE_EQ(button->y(), y);
        EXPECT_NEAR(button->width(), w, 1e-6);
        auto* tap = dynamic_cast<platform::DisplayObjectContainer*>(child.get());
        ASSERT_NE(tap, nullptr);
        // The label is filled in on the art child itself, which is the object the button was made
        // from.
        EXPECT_EQ(platform::ArtLibrary::textField(*tap, "tap")->text(),
                  std::string(name) == "replayBtn" ? "<MulliganReplayBtn>" : "<scorecardTap>");

        // Its presses stop at the button.
        auto holder = std::make_shared<platform::Sprite>();
        holder->addChild(button);
        int heard = 0;
        // The listener sits on the parent, so it would count a press that bubbled up from the
        // button. Zero means that the button stopped it.
        holder->addEventListener(platform::MouseEvent::mouseDown, [&](platform::Event&) { ++heard; });
        platform::MouseEvent down(platform::MouseEvent::mouseDown, 0, 0);
        button->dispatchEvent(down);
        EXPECT_EQ(heard, 0);
        button->dispose();
    }
    ScorecardDisplay1 card;
    // The other way for the replay child to leave: it is taken out and no button is made in its
    // place.
    card.removeReplayBtn();
    EXPECT_EQ(card.art()->getChildByName("replayBtn"), nullptr);
}

}  // namespace
}  // namespace lobwick::engine
