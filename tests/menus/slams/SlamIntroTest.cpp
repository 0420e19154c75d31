// The intros as a user meets them: the texts and year they show, the saved-draw badges, each play
// button resuming only its own tournament's saved draw (the draw screen is a fake that keeps what
// it was made with), broken records, and Back to the slam list.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "SlamsFixture.h"
#include "data/vo/SlamStatus.h"
#include "engine/utils/StringsStore.h"
#include "menus/slams/SlamIntro2013.h"
#include "menus/slams/SlamIntro2014.h"
#include "platform/text/TextField.h"

namespace lobwick::menus::test {
namespace {

using engine::StringsStore;

// Puts the two real intro classes among otherwise faked screens. A test writes a saved draw
// straight into the progress store, opens an intro, taps a button and then looks at which screen
// was asked for and with what arguments.
class SlamIntroTest : public SlamsTest {
  protected:
    void registerScreens(shell::App& a) override {
        // This one class serves every edition from 2014 on; the slam id tells it which texts and
        // which saved draws to use.
        a.setScreenFactory("SlamIntro2014", [](shell::App& app, const shell::ScreenArgs& args) {
            return std::make_shared<SlamIntro2014>(&app.uiTick(), &app, app.storeManager(), args.slamId);
        });
        a.setScreenFactory("SlamIntro2013", [](shell::App& app, const shell::ScreenArgs& args) {
            return std::make_shared<SlamIntro2013>(&app.uiTick(), &app, app.storeManager(), args.slamId);
        });
    }
    // Chooses the intro by the year in the id. The app is made only when there is none, so one
    // test can open several intros over the same stores. The reference belongs to the screen now
    // showing; take a new one after each change of screen.
    SlamIntroView& open(const std::string& slamId) {
        if (!app) makeApp();
        if (slamId.find("2013") != std::string::npos)
            app->showSlamIntro2013(slamId);
        else
            app->showSlamIntro2014(slamId);
        settle();
        auto* intro = screen<SlamIntroView>();
        EXPECT_TRUE(intro) << current();
        return *intro;
    }
    // A draw of the shipped seeds with the first round's computer matches played, saved as the
    // draw screen saves it; its record.
    nlohmann::json draw(const std::string& slamId, const std::string& gender, int seed) {
        auto all = seeds(slamId, gender);
        EXPECT_EQ(all.size(), 16u);
        // Seeds count from 1 and the list from 0, hence the minus one.
        data::SlamStatus status(1, all, *all[static_cast<std::size_t>(seed - 1)]);
        // Has to come before the matches are played, in the same order as the fixture's
        // playedDraw() does it.
        status.prepareFirstRoundOpponent();
        // playNextMatch() returns false when no computer match is left in the round, which leaves
        // the draw waiting for the user's match.
        while (status.playNextMatch()) {
        }
        return nlohmann::json::parse(status.toJson());
    }
    // Takes the record as plain text and does not check it, so a test can also store one that is
    // damaged. Slam, gender and seed of the row come from the seed given, not from the record.
    void save(const std::string& slamId, const std::string& gender, int seed, const std::string& record) {
        auto all = seeds(slamId, gender);
        stores->progressStore->storeInProgressSlam(*all[static_cast<std::size_t>(seed - 1)], record);
    }
    // Returns the record as saved, for comparison with what a resumed draw writes out.
    nlohmann::json saveDraw(const std::string& slamId, const std::string& gender, int seed) {
        auto record = draw(slamId, gender, seed);
        save(slamId, gender, seed, record.dump());
        return record;
    }
    // An empty container name means the art itself. Missing art or a missing field gives a marker
    // text, so a test fails with a readable difference instead of following a null pointer.
    std::string text(SlamIntroView& intro, const std::string& container, const std::string& name) {
        platform::DisplayObjectContainer* at = intro.art();
        if (!at) return "<no art>";
        if (!container.empty())
            at = dynamic_cast<platform::DisplayObjectContainer*>(at->getChildByName(container).get());
        auto tf = at ? std::dynamic_pointer_cast<platform::TextField>(at->getChildByName(name)) : nullptr;
        return tf ? tf->text() : "<none>";
    }
    // A badge that is absent from the art counts as not shown, the same as one that is hidden.
    bool badgeShown(SlamIntroView& intro, const char* badge) {
        auto b = intro.art()->getChildByName(badge);
        return b && b->visible();
    }
    // Looks through all reports since the sink was last cleared, so a test that loops must clear
    // it before each case.
    bool logged() {
        for (const auto& [title, message] : reports())
            if (title == "SlamIntro2014.restoreSlam") return true;
        return false;
    }
};

TEST_F(SlamIntroTest, TheIntroShowsItsTextsAndTheYearOfItsEdition) {
    // The cases show which texts the editions share: fr2019 and au2017 use the 2014 intro of their
    // country, while the year on the art is their own.
    const struct {
        const char* slamId;
        const char* year;  // empty: the art has no year
        const char* intro;
    } cases[] = {{"fr2019", "19", "fr2014Intro"},
                 {"us2014", "14", "us2014Intro"},
                 {"au2017", "17", "au2014Intro"},
                 {"en2013", "", "en2013Intro"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slamId);
        auto& intro = open(c.slamId);
        // The country is the first two letters of the id: "fr2019" gives "fr", and the titles are
        // then looked up as fr2013WomensTournament and fr2013MensTournament whatever the edition.
        const std::string p = std::string(c.slamId).substr(0, 2);
        // Tests the first character, which is the closing zero for an empty text.
        if (*c.year) {
            EXPECT_EQ(text(intro, "", "year"), c.year);
        } else {
            EXPECT_FALSE(intro.art()->getChildByName("year"));
        }
        EXPECT_EQ(text(intro, "", "message"), StringsStore::get(c.intro));
        EXPECT_EQ(text(intro, "", "womensTitle"), StringsStore::get(p + "2013WomensTournament"));
        EXPECT_EQ(text(intro, "", "mensTitle"), StringsStore::get(p + "2013MensTournament"));
        EXPECT_EQ(text(intro, "court", "title"), StringsStore::get("slamsCourtAttributesTitle"));
        EXPECT_TRUE(find("womensPlayButton") && find("mensPlayButton"));
    }
    // The court's lines: label, a space, the country's value; two to a field.
    auto& clay = open("fr2015");
    // Four attributes are spread over two fields, so a line break put in the wrong place or a
    // swapped field shows up here.
    EXPECT_EQ(text(clay, "court", "message1"), "Surface: Clay\nSpeed: Slow");
    EXPECT_EQ(text(clay, "court", "message2"), "Bounce: High\nSuits: Baseliners");
}

TEST_F(SlamIntroTest, ABadgeShowsForEachTournamentWithASavedDraw) {
    // The app is made first because the loop saves draws before it opens its first intro.
    makeApp();
    const struct {
        const char* slamId;
        bool female, male;
    } cases[] = {
        {"au2014", false, false}, {"fr2015", true, false}, {"en2017", false, true}, {"us2019", true, true}};
    // The four cases are every mix of women's and men's draws. Each uses a slam of its own, so the
    // rows left by one case cannot light a badge in the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slamId);
        if (c.female) saveDraw(c.slamId, "female", 4);
        if (c.male) saveDraw(c.slamId, "male", 9);
        auto& intro = open(c.slamId);
        EXPECT_EQ(badgeShown(intro, "savedFemale"), c.female);
        EXPECT_EQ(badgeShown(intro, "savedMale"), c.male);
        for (auto [badge, shown] : {std::pair{"savedFemale", c.female}, std::pair{"savedMale", c.male}})
            if (shown) {
                EXPECT_EQ(text(intro, badge, "message"), StringsStore::get("savedGame"));
            }
    }
    // Another edition's draw marks nothing here.
    auto& other = open("us2017");
    EXPECT_FALSE(badgeShown(other, "savedFemale"));
    EXPECT_FALSE(badgeShown(other, "savedMale"));
}

// Both tournaments have a saved draw with a different seed, 3 and 12, so a button that picked the
// wrong row would be noticed by the seed, the gender and the record.
TEST_F(SlamIntroTest, EachButtonResumesOnlyItsOwnTournamentsDraw) {
    const auto women = saveDraw("us2015", "female", 3);
    const auto men = saveDraw("us2015", "male", 12);
    for (auto [button, gender, seed, record] : {std::tuple{"womensPlayButton", "female", 3, women},
                                                std::tuple{"mensPlayButton", "male", 12, men}}) {
        SCOPED_TRACE(gender);
        // Opened again for each button, because the first tap has left the intro for the draw.
        open("us2015");
        ASSERT_TRUE(tap(button));
        settle();
        EXPECT_EQ(current(), "SlamDraw");
        ASSERT_TRUE(lastShown() && lastShown()->slamDraw);
        const auto& resumed = *lastShown()->slamDraw;
        // Checked before the lines below look inside either of them.
        ASSERT_TRUE(resumed.you && resumed.status);
        EXPECT_EQ(resumed.you->seed, seed);
        EXPECT_EQ(resumed.you->gender, gender);
        EXPECT_EQ(resumed.you->slamId, "us2015");
        EXPECT_EQ(lastShown()->seed, resumed.you);
        ASSERT_EQ(resumed.seeds.size(), 16u);
        // The draw goes on where it was left: the same record comes out again.
        EXPECT_EQ(nlohmann::json::parse(resumed.status->toJson()), record);
        // Resuming leaves the saved row alone; the draw screen owns it now.
        EXPECT_TRUE(stores->progressStore->retrieveInProgressSlam("us2015", gender));
    }
}

// The button for the tournament without a saved draw must behave as if nothing were stored. It
// opens the player list with its own gender and hands over no draw.
TEST_F(SlamIntroTest, ADrawSavedForOneTournamentLeavesTheOtherToThePlayerMenu) {
    saveDraw("fr2017", "male", 5);
    open("fr2017");
    ASSERT_TRUE(tap("womensPlayButton"));
    settle();
    EXPECT_EQ(current(), "SlamMenu2014");
    ASSERT_TRUE(lastShown());
    EXPECT_EQ(lastShown()->slamId, "fr2017");
    EXPECT_EQ(lastShown()->gender, "female");
    EXPECT_FALSE(lastShown()->slamDraw);
}

TEST_F(SlamIntroTest, ARecordWithoutASeedMapIsPlacedByTheMasterMap) {
    auto record = draw("en2014", "female", 6);
    // Without the map a reader has to fall back on the master map. The draw that made this record
    // may have placed its seeds differently, so its first round is rewritten below to agree with
    // that map.
    record.erase("seedMap");
    // The first round named by draw position, as the master map places the seeds.
    const auto all = seeds("en2014", "female");
    // The map is indexed by seed from 1 and gives a position from 1, while the JSON list starts at
    // 0. Seed 12, at master position 4, is written to rounds[0][3].
    for (int seed = 1; seed <= 16; ++seed)
        record["rounds"][0][data::SlamStatus::masterSeedMap[static_cast<std::size_t>(seed)] - 1]["player"] =
            all[static_cast<std::size_t>(seed - 1)]->playerId;
    save("en2014", "female", 6, record.dump());
    open("en2014");
    ASSERT_TRUE(tap("womensPlayButton"));
    settle();
    ASSERT_EQ(current(), "SlamDraw");
    const auto& resumed = *lastShown()->slamDraw;
    // The master map must end up in the restored status itself, so that a later save contains it.
    EXPECT_EQ(resumed.status->seedMap, data::SlamStatus::masterSeedMap);
    // The seeds come back in seed order, worked out from the positions. A mix-up between seed and
    // position would name the wrong player here.
    for (int seed = 1; seed <= 16; ++seed)
        EXPECT_EQ(resumed.seeds[static_cast<std::size_t>(seed - 1)]->playerId,
                  all[static_cast<std::size_t>(seed - 1)]->playerId)
            << seed;
    EXPECT_EQ(resumed.you->playerId, all[5]->playerId);
    // Falling back on the master map is a normal way to restore a draw and must not be reported as
    // an error.
    EXPECT_FALSE(logged());
}

TEST_F(SlamIntroTest, AResumedDrawPlaysOnWithTheSetsOfNowNotOfItsRecord) {
    const struct {
        bool oldTutorial;
        const char* gender;
        int sets;
    } cases[] = {{false, "female", 1}, {false, "male", 1}, {true, "female", 3}, {true, "male", 5}};
    // A new user plays one set for either gender; one who did the old tutorial plays three in the
    // women's draw and five in the men's.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.gender) + (c.oldTutorial ? " old tutorial" : " new user"));
        // Each case gets a new app, started after the user's setting has been changed.
        closeApp();
        if (c.oldTutorial)
            oldTutorialUser();
        else
            settings().store(data::Id::tutorialCompleted, 0);
        auto record = draw("au2019", c.gender, 2);
        // The record always gets a number other than the expected one: 5 where 1 is expected, and
        // 1 where 3 or 5 is. A restore that kept the stored number could not pass by chance.
        record["setsPerMatch"] = c.sets == 1 ? 5 : 1;
        save("au2019", c.gender, 2, record.dump());
        open("au2019");
        ASSERT_TRUE(tap(std::string(c.gender) == "female" ? "womensPlayButton" : "mensPlayButton"));
        settle();
        ASSERT_EQ(current(), "SlamDraw");
        EXPECT_EQ(lastShown()->slamDraw->status->setsPerMatch, c.sets);
    }
}

// Covers damage in the record's text, in its content and in the seed stored beside it. All must
// end alike: a report, the player list instead of a draw, and a row left exactly as it was.
TEST_F(SlamIntroTest, ABrokenRecordIsLoggedAndOpensThePlayerMenuAndItsRowStays) {
    const struct {
        const char* what;
        // The record is passed by value, so each case damages its own copy. The result is text and
        // not JSON because the first case cuts the record off after 40 characters.
        std::function<std::string(nlohmann::json)> spoil;
        // The right seed for this draw, used unless a case gives another. The last two cases do so
        // and leave the record itself intact.
        int storedSeed = 7;
    } cases[] = {
        {"not JSON", [](nlohmann::json r) { return r.dump().substr(0, 40); }},
        {"a first-round slot without a player",
         [](nlohmann::json r) {
             r["rounds"][0][7].erase("player");
             return r.dump();
         }},
        {"a player the database lacks",
         [](nlohmann::json r) {
             r["rounds"][0][2]["player"] = "nobodyAtAll";
             return r.dump();
         }},
        {"a seed map with a position twice",
         [](nlohmann::json r) {
             // Seeds 1 and 2 now claim the same position, which leaves another position with no
             // seed at all.
             r["seedMap"][2] = r["seedMap"][1];
             return r.dump();
         }},
        {"a first round of fifteen",
         [](nlohmann::json r) {
             // Removes the last of the sixteen slots, index 15, so the final pair has only one
             // side.
             r["rounds"][0].erase(15);
             return r.dump();
         }},
        {"a stored seed of 17", [](nlohmann::json r) { return r.dump(); }, 17},
        {"a stored seed of 0", [](nlohmann::json r) { return r.dump(); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Otherwise the report of an earlier case would make logged() true for this one.
        sink->clear();
        const std::string spoilt = c.spoil(draw("en2019", "male", 7));
        // A copy of seed 7, so that its number can be changed. 17 and 0 lie just outside the valid
        // 1 to 16 and would index past either end of a list of sixteen.
        auto user = *seeds("en2019", "male")[6];
        user.seed = c.storedSeed;
        stores->progressStore->storeInProgressSlam(user, spoilt);
        open("en2019");
        ASSERT_TRUE(tap("mensPlayButton"));
        settle();
        EXPECT_EQ(current(), "SlamMenu2014");
        EXPECT_EQ(lastShown()->slamId, "en2019");
        EXPECT_EQ(lastShown()->gender, "male");
        EXPECT_TRUE(logged());
        auto row = stores->progressStore->retrieveInProgressSlam("en2019", "male");
        ASSERT_TRUE(row);
        // The text must be the one stored by this case, which also shows that storing again for
        // the same slam and gender replaces the row of the case before.
        EXPECT_EQ(row->status, spoilt);
        // So the badge shows again on the next visit.
        EXPECT_TRUE(badgeShown(open("en2019"), "savedMale"));
    }
}

// The 2013 draws cannot be saved, so their intro has neither badges nor a way to resume, and both
// buttons lead to the player list.
TEST_F(SlamIntroTest, The2013ButtonsAlwaysOpenThe2013PlayerList) {
    // Even a row in the progress database does not make a 2013 slam resumable.
    auto all = seeds("us2013", "female");
    ASSERT_EQ(all.size(), 16u);
    // The row is filed under us2013 through the seed, while the record in it is an unspoilt one
    // from another slam. The row is there to tempt the intro into looking for a draw.
    stores->progressStore->storeInProgressSlam(*all[0], draw("us2014", "female", 1).dump());
    for (auto [button, gender] :
         {std::pair{"womensPlayButton", "female"}, std::pair{"mensPlayButton", "male"}}) {
        SCOPED_TRACE(gender);
        auto& intro = open("us2013");
        // The badge is not merely hidden: the 2013 art has none.
        EXPECT_FALSE(intro.art()->getChildByName("savedFemale"));
        ASSERT_TRUE(tap(button));
        settle();
        EXPECT_EQ(current(), "SlamMenu2013");
        EXPECT_EQ(lastShown()->slamId, "us2013");
        EXPECT_EQ(lastShown()->gender, gender);
    }
}

TEST_F(SlamIntroTest, BackLeadsToTheSlamList) {
    // One slam for each intro class, each left once by the button and once by the key, four runs
    // in all.
    for (const char* slamId : {"au2015", "fr2013"})
        for (const bool key : {false, true}) {
            SCOPED_TRACE(std::string(slamId) + (key ? " Back key" : " back button"));
            open(slamId);
            if (key) {
                back();
            } else {
                ASSERT_TRUE(tap("backBtn"));
            }
            settle();
            EXPECT_EQ(current(), "SlamsMenu");
        }
}

}  // namespace
}  // namespace lobwick::menus::test
