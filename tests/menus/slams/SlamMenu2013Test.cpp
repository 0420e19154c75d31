// The player list of a 2013 slam as a user meets it through the application: the first visit's
// glide with the highlight and the panel following, the stored position, the rows' highlight and
// lines, the champion's badge and figure, the best result, the play button choosing the centred
// player, Back to the intro, and short or broken seed lists.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SlamsFixture.h"
#include "engine/display/BitmapSprite.h"
#include "engine/display/StandardButton.h"
#include "engine/utils/StringsStore.h"
#include "menus/slams/Slam2013ItemRenderer.h"
#include "menus/slams/SlamMenu2013.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "widgets/CentredList.h"

namespace lobwick::menus::test {
namespace {

// Opens the list through the application and compares three things that must agree: the list's
// centred row, the row that looks highlighted, and the item whose panel and play button are on the
// menu. Row i belongs to item i, and in the full list to seed number i + 1. What happens on
// opening depends on the stored position, so tests close the application, store a position and
// then open. Storing a valid row also keeps the first visit's glide out of tests that are not
// about it.
constexpr const char* kSlam = "en2013";

class SlamMenu2013Test : public SlamsTest {
  protected:
    void registerScreens(shell::App& a) override {
        a.setScreenFactory("SlamMenu2013", [](shell::App& app, const shell::ScreenArgs& args) {
            return std::make_shared<SlamMenu2013>(&app.uiTick(), &app, app.storeManager(), args.slamId,
                                                  args.gender);
        });
    }
    // Goes on in a running application and starts one otherwise. It returns with the menu current
    // but, on a first visit, before the glide has left the last row, which the tests of short
    // lists rely on.
    SlamMenu2013& open(const std::string& gender = "female") {
        if (!app) makeApp();
        app->showSlam2013(kSlam, gender);
        settle();
        auto* menu = screen<SlamMenu2013>();
        EXPECT_TRUE(menu) << current();
        return *menu;
    }
    SlamMenu2013* menu() const { return screen<SlamMenu2013>(); }
    // The pointers belong to the list, so they are fetched again after the menu has been reopened
    // and not kept from one opening to the next.
    std::vector<Slam2013ItemRenderer*> rows() const {
        std::vector<Slam2013ItemRenderer*> out;
        for (const auto& r : menu()->list()->itemRenderers)
            out.push_back(dynamic_cast<Slam2013ItemRenderer*>(r.get()));
        return out;
    }
    // The index of the row showing its highlighted name; -1 for none, -2 for more than one.
    int highlightedRow() const {
        // The first match sets the index and a second one turns it into -2, where it stays however
        // many follow.
        int found = -1;
        const auto all = rows();
        for (int i = 0; i < static_cast<int>(all.size()); ++i)
            if (all[static_cast<std::size_t>(i)]->showsHighlighted()) found = found == -1 ? i : -2;
        return found;
    }
    // Whose panel and play button are on the screen; -1 for none, -2 for more than one.
    int shownPanel() const {
        int found = -1;
        const auto& items = menu()->items();
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            const auto& item = *items[static_cast<std::size_t>(i)];
            // An item may hold a panel or a button that is not shown, so what counts is whether
            // the menu is its parent.
            const bool panel = item.display && item.display->parent() == menu();
            const bool button = item.playBtn && item.playBtn->parent() == menu();
            // A further result besides those above: -3 when an item has its panel on the menu
            // without its button, or the button without the panel. The two must come and go
            // together.
            if (panel != button) return -3;
            if (panel) found = found == -1 ? i : -2;
        }
        return found;
    }
    // Women and men have a stored position each, so opening one list must leave the other's key
    // alone.
    std::string positionKey(const std::string& gender = "female") const {
        return std::string(gender == "female" ? data::Id::slamEng2013WomenMenuPosition
                                              : data::Id::slamEng2013MenMenuPosition);
    }
    static std::shared_ptr<platform::DisplayObjectContainer> stats(platform::DisplayObjectContainer& panel) {
        return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(panel.getChildByName("stats"));
    }
    static std::shared_ptr<platform::TextField> field(platform::DisplayObjectContainer& art,
                                                      const std::string& n) {
        return std::dynamic_pointer_cast<platform::TextField>(art.getChildByName(n));
    }
};

TEST_F(SlamMenu2013Test, AFirstVisitOpensOnSeedSixteenAndGlidesToSeedOneWithTheHighlightFollowing) {
    // open() is not used here because its settle() would run past the moment at which the list has
    // just been built. The steps below stop as soon as the list exists.
    makeApp();
    app->showSlam2013(kSlam, "female");
    // Stored as the list is built, before the glide: a run that ends here opens on the first row.
    for (int i = 0; i < 500 && !(menu() && menu()->list()); ++i)
        host->step();
    ASSERT_TRUE(menu() && menu()->list());
    EXPECT_EQ(setting(positionKey()), 0);
    // -1 is the value before the first visit. The men's key still has it, as only the women's list
    // was opened.
    EXPECT_EQ(setting(positionKey("male")), -1);
    // The last of 16 rows, seed sixteen, although the position already stored is 0.
    EXPECT_EQ(menu()->list()->currentItem, 15);
    EXPECT_EQ(highlightedRow(), 15);
    EXPECT_EQ(shownPanel(), 15);

    settle();
    // Collects the centred rows in order and adds one only when it changes, so a row that stays
    // for several frames appears once.
    std::vector<int> seen;
    for (int frame = 0; frame < 60; ++frame) {
        host->step();
        const int at = menu()->list()->currentItem;
        if (seen.empty() || seen.back() != at) seen.push_back(at);
        // The highlight and the panel are compared with the centred row on each frame, so a lag of
        // even one frame during the glide fails.
        ASSERT_EQ(highlightedRow(), at) << "frame " << frame;
        ASSERT_EQ(shownPanel(), at) << "frame " << frame;
        ASSERT_EQ(menu()->currentItem(), menu()->items()[static_cast<std::size_t>(at)]);
    }
    // Row by row from 15 to 0 in about a second.
    EXPECT_EQ(seen.back(), 0);
    // Fewer than 16 values are accepted, because a fast stretch may pass more than one row in a
    // frame. The loop below still demands that the index goes down each time, so the list may not
    // swing back.
    EXPECT_GE(seen.size(), 8u);
    for (std::size_t i = 1; i < seen.size(); ++i)
        EXPECT_LT(seen[i], seen[i - 1]);
    EXPECT_NEAR(menu()->list()->scrollPos(), 0, 0.5);

    // A later visit opens where the user left, without a glide.
    back();
    settle();
    // A new application has to read the position from the settings; in the old one it could still
    // be in memory.
    closeApp();
    open();
    EXPECT_EQ(menu()->list()->currentItem, 0);
    // Longer than the glide of about a second, so one that had started would show here.
    stepMs(1200);
    EXPECT_EQ(menu()->list()->currentItem, 0);
}

TEST_F(SlamMenu2013Test, TheStoredPositionOpensItsRowOnlyWhenItIsOneOfThem) {
    struct Case {
        double stored;
        int opens;
    };
    // With 16 rows, 0 to 15 open as stored, while 16, 99 and -2 open the first row without a
    // glide. -1 is left out because it stands for a first visit, which has a test of its own.
    for (const Case c : {Case{0, 0}, Case{5, 5}, Case{15, 15}, Case{16, 0}, Case{99, 0}, Case{-2, 0}}) {
        SCOPED_TRACE(c.stored);
        closeApp();
        settings().store(positionKey(), c.stored);
        open();
        EXPECT_EQ(menu()->list()->currentItem, c.opens);
        EXPECT_EQ(highlightedRow(), c.opens);
        EXPECT_EQ(shownPanel(), c.opens);
        stepMs(1200);
        EXPECT_EQ(menu()->list()->currentItem, c.opens) << "no glide";
    }
}

TEST_F(SlamMenu2013Test, TheHighlightedRowHasNoLinesBesideItAndTheLastRowItsLineBelow) {
    // Both ends and a row in the middle, and 14 because the row after it is the last one, which
    // has a line below as well.
    for (int at : {0, 7, 14, 15}) {
        SCOPED_TRACE(at);
        closeApp();
        settings().store(positionKey(), at);
        open();
        const auto all = rows();
        ASSERT_EQ(all.size(), 16u);
        for (int i = 0; i < 16; ++i) {
            SCOPED_TRACE(i);
            const auto* row = all[static_cast<std::size_t>(i)];
            EXPECT_EQ(row->showsHighlighted(), i == at);
            // The line between two rows is the top line of the lower one. To clear both sides of
            // row 7, rows 7 and 8 hide their top lines; the other rows keep theirs.
            EXPECT_EQ(row->showsTopLine(), i != at && i != at + 1);
            // The last row has no row after it to draw the line beneath, so it draws its own,
            // except while it is highlighted itself.
            EXPECT_EQ(row->showsBottomLine(), i == 15 && at != 15);
        }
    }
}

TEST_F(SlamMenu2013Test, TheRowAndPanelShowTheRecord) {
    const auto women = seeds(kSlam, "female");
    ASSERT_EQ(women.size(), 16u);
    struct Case {
        std::optional<int> roundsWon;
        const char* best;  // empty: hidden
        bool champion;
    };
    // No record and -1 both hide the text, where the 2012 menu shows a dash. From 0 on, the text
    // names the round reached, and 4 rounds won make a champion. Case i is stored for the woman
    // seeded i + 1.
    const Case cases[] = {
        {std::nullopt, "", false},      {-1, "", false},           {0, "Best: LAST 16", false},
        {2, "Best: SEMI-FINAL", false}, {3, "Best: FINAL", false}, {4, "Best: CHAMPION", true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        if (cases[i].roundsWon)
            storeBest(kSlam, women[i]->playerId, *cases[i].roundsWon, cases[i].champion ? 2 : 0);
    // A valid row, so the list opens at rest instead of gliding.
    settings().store(positionKey(), 0);
    open();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        const auto& info = *menu()->items()[i];
        ASSERT_EQ(info.player.playerId, women[i]->playerId);
        EXPECT_EQ(info.best.has_value(), c.roundsWon.has_value());

        // Made from the item alone, so the panel of each case can be checked without centring its
        // row.
        auto panel = SlamMenu2013::panelArt(info);
        auto best = field(*stats(*panel), "best");
        ASSERT_TRUE(best);
        // `*c.best` is the first character, which is zero for an empty string: an empty text in
        // the table means that the field is hidden.
        EXPECT_EQ(best->visible(), *c.best != 0);
        if (*c.best) {
            EXPECT_EQ(best->text(), c.best);
        }
        EXPECT_EQ(field(*stats(*panel), "seed")->text(), std::to_string(i + 1));
        auto figure = std::dynamic_pointer_cast<platform::MovieClip>(panel->getChildByName("player"));
        ASSERT_TRUE(figure);
        if (c.champion) {
            // A champion stands in the winning frame whichever hand she plays with. The trophy
            // clip inside has its own frame for the venue, and for en2013 that is "wimbledon".
            EXPECT_EQ(figure->currentLabel(), "femaleWin");
            auto holder =
                std::dynamic_pointer_cast<platform::MovieClip>(figure->getChildByName("trophyFemale"));
            ASSERT_TRUE(holder);
            EXPECT_EQ(holder->currentLabel(), "wimbledon");
        } else {
            // Without a title the frame follows the player's hand, so the expected label is read
            // from her data.
            EXPECT_EQ(figure->currentLabel(), women[i]->player->leftHanded ? "femaleLeft" : "femaleRight");
        }

        auto row = Slam2013ItemRenderer::rowArt(info, Slam2013ItemRenderer::Look::Standard);
        EXPECT_EQ(field(*row, "fullName")->text(), women[i]->player->fullName);
        auto badge = std::dynamic_pointer_cast<platform::MovieClip>(row->getChildByName("trophy"));
        ASSERT_TRUE(badge);
        EXPECT_EQ(badge->visible(), c.champion);
        if (c.champion) {
            // The badge frame joins venue and gender, unlike the trophy clip in the panel, which
            // goes by the venue alone.
            EXPECT_EQ(badge->currentLabel(), "wimbledon_female");
        }
        // The same item in its other look: white name and no top line, even in art that is not
        // part of a list.
        auto lit = Slam2013ItemRenderer::rowArt(info, Slam2013ItemRenderer::Look::Highlighted);
        EXPECT_EQ(field(*lit, "fullName")->textColor(), 0xFFFFFFu);
        EXPECT_FALSE(lit->getChildByName("line1")->visible());
    }
}

TEST_F(SlamMenu2013Test, ABarIsAsWideAsTheRatingAndTheStyleReadsItsWord) {
    settings().store(positionKey(), 0);
    open();
    for (const auto& item : menu()->items()) {
        SCOPED_TRACE(item->player.playerId);
        auto panel = SlamMenu2013::panelArt(*item);
        auto s = stats(*panel);
        // The expected widths come from the item's own ratings. The strip is 140 wide at a rating
        // of 1, so 0.5 would give 70.
        const widgets::PlayerRatings r = item->ratings();
        for (auto [bar, rating] :
             {std::pair{"speed", r.speed}, std::pair{"accuracy", r.accuracy}, std::pair{"power", r.power}}) {
            auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(s->getChildByName(bar));
            EXPECT_NEAR(holder->getChildByName("bar")->width(), 140 * rating, 0.01) << bar;
        }
        EXPECT_EQ(field(*s, "style")->text(),
                  engine::StringsStore::get(widgets::PlayerRatings::styleTextId(r.style)));
    }
}

TEST_F(SlamMenu2013Test, OnlyThePlayButtonChoosesAndAlwaysTheCentredPlayer) {
    const auto men = seeds(kSlam, "male");
    // Stored as 0 so that the list rests on the first row, and a change of position can come from
    // the input alone.
    settings().store(positionKey("male"), 0);
    auto& m = open("male");
    const double s = engine::ScreenSize::scale;
    // A tap on a row, the centred one included, chooses nobody and moves nothing.
    for (int row : {0, 1}) {
        // Row 0 is the centred one and row 1 the one below it. Neither may react to a tap, and the
        // list has to stay on row 0.
        const auto b = rows()[static_cast<std::size_t>(row)]->getBounds(nullptr);
        host->tap(b.x + b.width / 2, b.y + b.height / 2);
        host->step(2);
    }
    stepMs(500);
    EXPECT_EQ(current(), "SlamMenu2013");
    EXPECT_EQ(m.list()->currentItem, 0);

    // Drag four rows up: the fifth seed is centred and chosen.
    // From the centred row, under the fade's middle.
    const auto b = rows()[0]->getBounds(nullptr);
    const platform::Point from{b.x + b.width / 2, b.y + b.height / 2};
    // Rows are 54 art units apart, so four rows are 216 units, multiplied by the scale for the
    // stage.
    host->drag(from, {from.x, from.y - 4 * 54 * s}, 30);
    stepMs(3000);
    const int at = m.list()->currentItem;
    // The exact row of rest is not fixed here. The index is read back and used for all checks that
    // follow: at 4, the fifth man must be chosen and 4 remembered.
    EXPECT_GE(at, 3);
    EXPECT_EQ(shownPanel(), at);
    ASSERT_TRUE(tap("playBtn"));
    settle();
    ASSERT_EQ(current(), "SlamDraw");
    ASSERT_TRUE(lastShown() && lastShown()->seed);
    EXPECT_EQ(lastShown()->seed->playerId, men[static_cast<std::size_t>(at)]->playerId);
    EXPECT_EQ(lastShown()->seed->seed, at + 1);
    EXPECT_EQ(lastShown()->seed->gender, "male");
    EXPECT_EQ(lastShown()->seed->slamId, kSlam);
    // Choosing writes no record; the centred row is remembered.
    EXPECT_TRUE(stores->progressStore->retrieveAllSlam(kSlam).empty());
    EXPECT_EQ(setting(positionKey("male")), at);
}

TEST_F(SlamMenu2013Test, BackLeadsToTheIntroOfTheSameSlam) {
    // Both ways out, the key and the button on the screen, must lead to the same place and keep
    // the same position.
    for (bool key : {false, true}) {
        SCOPED_TRACE(key ? "Back key" : "back button");
        closeApp();
        // Without this, lastShown() could still hold the screen recorded in the first round of the
        // loop.
        shown.clear();
        // Any valid row other than 0 would do: finding 6 again afterwards shows that leaving did
        // not reset it.
        settings().store(positionKey(), 6);
        open();
        if (key)
            back();
        else
            ASSERT_TRUE(tap("backBtn"));
        settle();
        EXPECT_EQ(current(), "SlamIntro2013");
        ASSERT_TRUE(lastShown());
        EXPECT_EQ(lastShown()->slamId, kSlam);
        EXPECT_EQ(setting(positionKey()), 6);
    }
}

// One way to shorten the women's list and the number of rows left. Seed numbers start at 1, so a
// missingSeed of 0 matches no item and the check passes for an empty list.
struct ShortList {
    const char* what;
    const char* sql;
    std::size_t rows;
    int missingSeed;  // 0 for none
};

class SlamMenu2013ShortList : public SlamMenu2013Test, public ::testing::WithParamInterface<ShortList> {};

TEST_P(SlamMenu2013ShortList, AFirstVisitStartsOnTheLastRowThereIsAndTheListWorks) {
    const ShortList& c = GetParam();
    // Comes before open(), as the menu builds its items from these rows.
    onLive("players.db", c.sql);
    auto& m = open();
    ASSERT_EQ(m.items().size(), c.rows);
    for (const auto& item : m.items())
        EXPECT_NE(item->seed(), c.missingSeed);
    if (c.rows > 0) {
        // The start depends on the rows that exist, not on a fixed 15: ten seeds start at index 9
        // and fifteen at index 14.
        EXPECT_EQ(m.list()->currentItem, static_cast<int>(c.rows) - 1);
        EXPECT_EQ(highlightedRow(), static_cast<int>(c.rows) - 1);
        // Gives the glide time to finish, from whichever row it began.
        stepMs(1500);
        EXPECT_EQ(m.list()->currentItem, 0);
        EXPECT_EQ(highlightedRow(), 0);
        EXPECT_EQ(shownPanel(), 0);
        // The line below belongs to the last row there is, and it shows again once the highlight
        // has moved up to row 0.
        EXPECT_TRUE(rows().back()->showsBottomLine());
    } else {
        // An empty list has no centred player and no play button to tap, but the way back must
        // still work.
        EXPECT_FALSE(m.currentItem());
        EXPECT_FALSE(tap("playBtn"));
    }
    ASSERT_TRUE(tap("backBtn"));
    settle();
    EXPECT_EQ(current(), "SlamIntro2013");
}

// A list of one gender needs no pairs, so a missing player costs just her own row. Without seed 2
// there are 15 rows and index 1 holds seed 3, so an index no longer tells the seed number, and the
// test asks item->seed() instead.
INSTANTIATE_TEST_SUITE_P(
    Seeds, SlamMenu2013ShortList,
    ::testing::Values(
        ShortList{"TenSeeds", "DELETE FROM slams WHERE slamId='en2013' AND gender='female' AND seed>10", 10,
                  11},
        ShortList{"SeedWithoutPlayer",
                  "DELETE FROM players WHERE id=(SELECT playerId FROM slams WHERE slamId='en2013' AND "
                  "seed=2 AND gender='female')",
                  15, 2},
        ShortList{"NoRows", "DELETE FROM slams WHERE slamId='en2013'", 0, 0}),
    [](const auto& p) { return std::string(p.param.what); });

}  // namespace
}  // namespace lobwick::menus::test
