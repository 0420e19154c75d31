// The friend-challenge tile as the hub's carousel shows it: the kind a model gives, what each kind
// fills, the racquet, the buttons' signals, and when the tile is built again.
#include <gtest/gtest.h>

#include <cmath>

#include "FriendTileFixture.h"
#include "engine/display/BitmapButton.h"
#include "platform/display/MovieClip.h"
#include "widgets/CentredHList.h"
#include "widgets/ProfilePic.h"

namespace lobwick::menus::test {
namespace {

// Adds label reading and signal counting to the shared fixture, whose helpers build the tiles,
// name their layers and tap their buttons.
class FriendTile : public FriendTileTest {
  protected:
    // A missing art, a wrong path or a child that is no MovieClip gives a marker string holding
    // the path, so a failed comparison names the clip instead of dereferencing null.
    static std::string label(FriendChallengeItemRenderer& r, const std::string& path) {
        auto a = art(r);
        auto mc = a ? std::dynamic_pointer_cast<platform::MovieClip>(a->getChildByPath(path)) : nullptr;
        return mc ? mc->currentLabel() : "<no clip " + path + ">";
    }
    // Every signal of the tile counted, with the challenges they carried.
    struct Heard {
        int play = 0, result = 0, remove = 0, fresh = 0, history = 0;
        std::vector<std::shared_ptr<data::QuickChallenge>> challenges;
        platform::ConnectionSet connections;
        // Comparing this sum with 1 next to one counter shows that no other signal fired with it.
        int total() const { return play + result + remove + fresh + history; }
    };
    // The listeners capture h by reference, so h must stay at the same address for as long as the
    // tile can still dispatch to them.
    static void listen(FriendChallengeItemRenderer& r, Heard& h) {
        h.connections += r.playQuickChallenge().add([&h](auto c) {
            ++h.play;
            h.challenges.push_back(c);
        });
        h.connections += r.showQuickChallengeResult().add([&h](auto c) {
            ++h.result;
            h.challenges.push_back(c);
        });
        h.connections += r.deleteQuickChallenge().add([&h](auto c) {
            ++h.remove;
            h.challenges.push_back(c);
        });
        // These two signals carry no challenge, so they move their counter and leave the
        // challenges list as it was.
        h.connections += r.newChallenge().add([&h] { ++h.fresh; });
        h.connections += r.showHistory().add([&h] { ++h.history; });
    }
};

TEST_F(FriendTile, TheKindFollowsTheModelAndTheStatuses) {
    struct Case {
        const char* what;
        std::shared_ptr<Tile> tile;
        const char* art;
        std::vector<std::string> layers;
    };
    // The lists are compared whole and in order: the art first, then the pictures, then the
    // buttons. An extra, missing or reordered layer fails the case.
    const std::vector<std::string> active = {"FriendChallengeActiveTile", "youPic", "friendPic", "closeBtn",
                                             "playBtn"};
    const std::vector<std::string> pending = {"FriendChallengePendingTile", "youPic", "friendPic",
                                              "closeBtn"};
    const std::vector<std::string> result = {"FriendChallengeResultTile", "youPic", "friendPic", "closeBtn",
                                             "resultBtn"};
    // The challenge's own status outranks the user's: "cancelled" gives a result tile even though
    // the user's side is "played", which in a challenge "inprogress" gives the pending tile. The
    // last two cases, a challenge tile with a null challenge and a kind of 7, must build nothing
    // at all.
    const Case cases[] = {
        {"history",
         history(3, 1, 0),
         "FriendChallengeHistoryTile",
         {"FriendChallengeHistoryTile", "historyBtn"}},
        {"new challenge",
         tileOf(Tile::newChallenge),
         "FriendChallengeNewTile",
         {"FriendChallengeNewTile", "newBtn"}},
        {"challenging", tileOf(challenge("inprogress", "challenging", "challenged")),
         "FriendChallengeActiveTile", active},
        {"challenged", tileOf(challenge("inprogress", "challenged", "played")), "FriendChallengeActiveTile",
         active},
        {"played, waiting", tileOf(challenge("inprogress", "played", "challenged")),
         "FriendChallengePendingTile", pending},
        {"cancelled though played", tileOf(challenge("cancelled", "played", "cancelled")),
         "FriendChallengeResultTile", result},
        {"complete", tileOf(challenge("complete", "winner", "loser")), "FriendChallengeResultTile", result},
        {"a challenge tile without its challenge", tileOf(Tile::quick), "", {}},
        {"an unknown kind", tileOf(7), "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = shown(c.tile);
        EXPECT_EQ(kind(*r), c.art);
        EXPECT_EQ(layers(*r), c.layers);
        // Disposal has to leave no children, and must also be harmless on the two cases that never
        // built any.
        r->dispose();
        EXPECT_EQ(r->numChildren(), 0);
    }
    // Not a tile model at all: left empty, and a model after it still builds.
    auto r = tile();
    // Three ways to be no model: a value of another type, an empty any, and the right pointer type
    // holding null. The same renderer takes them in turn, so none may leave it in a state that
    // blocks the valid model afterwards.
    for (std::any odd : {std::any(42), std::any(), std::any(std::shared_ptr<Tile>())}) {
        r->setData(odd);
        EXPECT_EQ(r->numChildren(), 0);
    }
    r->setData(tileOf(Tile::newChallenge));
    EXPECT_EQ(kind(*r), "FriendChallengeNewTile");
}

TEST_F(FriendTile, ChallengeTilesShowTheVenueDifficultyAndPictures) {
    auto c = challenge("inprogress", "challenged", "played");
    c->venue = "flushingMeadows";
    c->difficulty = 5;
    // The two addresses differ so that pictures given to the wrong side would fail the url check
    // below.
    c->you->imageUrl = "http://127.0.0.1:9/you.png";
    c->friend_->imageUrl = "http://127.0.0.1:9/friend.png";
    // With the friend "played", the user's "challenged" gives the active tile and "played" the
    // pending one, so both layouts are checked with the same challenge.
    for (const char* youStatus : {"challenged", "played"}) {
        SCOPED_TRACE(youStatus);
        c->you->status = youStatus;
        auto r = shown(tileOf(c));
        EXPECT_EQ(label(*r, "court"), "flushingMeadows");
        EXPECT_EQ(label(*r, "background"), "quick");
        EXPECT_EQ(label(*r, "diff"), "difficulty5");
        auto a = art(*r);
        for (auto [name, url] :
             {std::pair{"youPic", c->you->imageUrl}, std::pair{"friendPic", c->friend_->imageUrl}}) {
            auto pic = std::dynamic_pointer_cast<widgets::ProfilePic>(r->getChildByName(name));
            ASSERT_TRUE(pic) << name;
            EXPECT_EQ(pic->url(), url);
            // The art's own child only marks the position: it is hidden, and the live picture is a
            // child of the renderer under the same name. The art's coordinates are unscaled, so
            // they are multiplied by the screen scale before they are compared.
            auto place = a->getChildByName(name);
            ASSERT_TRUE(place);
            EXPECT_FALSE(place->visible());
            EXPECT_DOUBLE_EQ(pic->x(), place->x() * engine::ScreenSize::scale);
            EXPECT_DOUBLE_EQ(pic->y(), place->y() * engine::ScreenSize::scale);
        }
        // The live buttons' stand-ins are gone from the baked art.
        for (const char* name : {"closeBtn", "playBtn"})
            EXPECT_FALSE(a->getChildByName(name)) << name;
        r->dispose();
    }
    // A difficulty the art has no frame for shows no difficulty rather than a wrong one.
    c->difficulty = 42;
    // The loop left the user's status at "played", so this is a pending tile.
    auto r = shown(tileOf(c));
    auto diff = art(*r)->getChildByName("diff");
    ASSERT_TRUE(diff);
    EXPECT_FALSE(diff->visible());
}

TEST_F(FriendTile, TheHistoryAndNewTilesShowTheirFrames) {
    for (auto [t, frame] :
         {std::pair{history(0, 1, 0), "history"}, std::pair{tileOf(Tile::newChallenge), "new"}}) {
        SCOPED_TRACE(frame);
        auto r = shown(t);
        EXPECT_EQ(label(*r, "court"), frame);
        EXPECT_EQ(label(*r, "background"), frame);
    }
}

TEST_F(FriendTile, TheTitleNamesTheOpponentWhereverTheTextAsks) {
    auto c = challenge("inprogress", "challenging", "challenged");
    const std::string name = c->opponent->shortName;
    // With an empty name, a title that merely deleted the placeholder would pass the cases below.
    ASSERT_FALSE(name.empty());
    struct Case {
        const char* text;
        std::string shown;
    };
    // The second case fails if only the first placeholder is replaced; the last two show that a
    // text without one is left alone, down to the empty string.
    const Case cases[] = {
        {"Beat #opponent!", "Beat " + name + "!"},
        {"#opponent vs #opponent", name + " vs " + name},
        {"No name here", "No name here"},
        {"", ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        // Changed before the tile is built, and a fresh tile is built for each text, so no title
        // is left over from the case before.
        strings->texts["friendChallengeTitle"] = k.text;
        auto r = shown(tileOf(c));
        EXPECT_EQ(text(*r, "title"), k.shown);
        r->dispose();
    }
}

TEST_F(FriendTile, EachKindFillsItsTexts) {
    auto active = challenge("inprogress", "challenging", "challenged");
    auto pending = challenge("inprogress", "played", "challenged");
    played(*pending->you, 6, 3);
    auto nil = challenge("inprogress", "played", "challenged");
    // A score of no games is still a score and reads "0-0", while the unscored challenge below,
    // with the same statuses but no score, reads "-".
    played(*nil->you, 0, 0);
    auto unscored = challenge("inprogress", "played", "challenged");
    // A name too long for the field is shortened, and the pairing keeps its three lines.
    auto longNames = challenge("complete", "winner", "loser");
    longNames->you->name = "Maximiliana Wolkenstein-Overbeck";
    longNames->friend_->name = "Bartholomew Featherstonehaugh";
    auto sideless = challenge("inprogress", "challenging", "challenged");
    // With both sides and the opponent null, the names turn into empty text while the fixed parts
    // stay: the pairing keeps its "VS" between two line breaks and the title becomes "Beat !".
    sideless->you.reset();
    sideless->friend_.reset();
    sideless->opponent.reset();
    struct Case {
        const char* what;
        std::shared_ptr<Tile> tile;
        std::vector<std::pair<std::string, std::string>> texts;
    };
    const Case cases[] = {
        {"history: no wins, one loss, no draws",
         history(0, 1, 0),
         {{"title", "YOUR CHALLENGES"}, {"results", "RESULTS"}, {"counts", "0\n1\n0"}}},
        {"history", history(12, 0, 3), {{"counts", "12\n0\n3"}}},
        {"new",
         tileOf(Tile::newChallenge),
         {{"title", "NEW CHALLENGE"}, {"message", "Pick a friend and an opponent: the best score wins."}}},
        {"active", tileOf(active), {{"vs", "Robin Hale\nVS\nSam Lowry"}}},
        {"pending",
         tileOf(pending),
         {{"message", "WAITING FOR Sam Lowry"}, {"resultTitle", "YOUR SCORE"}, {"resultScore", "6-3"}}},
        {"pending, no games either side", tileOf(nil), {{"resultScore", "0-0"}}},
        {"pending without a score", tileOf(unscored), {{"resultScore", "-"}}},
        {"result, long names", tileOf(longNames), {{"vs", "Maximiliana W.\nVS\nBartholomew F."}}},
        {"a record without its sides or opponent", tileOf(sideless), {{"vs", "\nVS\n"}, {"title", "Beat !"}}},
    };
    // A case lists just the fields it is about; others on the same tile are not compared.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = shown(c.tile);
        for (const auto& [field, value] : c.texts)
            EXPECT_EQ(text(*r, field), value) << field;
        r->dispose();
    }
    // Equal text does not prove that the field can show it: the pairing is three lines joined by
    // line breaks, so the field itself must be multiline.
    auto r = shown(tileOf(longNames));
    auto vs = std::dynamic_pointer_cast<platform::TextField>(art(*r)->getChildByName("vs"));
    ASSERT_TRUE(vs);
    EXPECT_TRUE(vs->multiline());
}

TEST_F(FriendTile, ARacquetShowsOnlyForAPlayedSpecialRacquet) {
    struct Case {
        const char* what;
        const char* youStatus;  // "played" makes a pending tile, showing the user's racquet
        bool friendScore, youScore;
        std::uint32_t high, low;  // the colours of the side the kind looks at
        bool racquet;
    };
    // An active tile looks at the friend's side and a pending one at the user's. That side needs a
    // score and at least one colour that differs from the standard pair; one differing colour is
    // enough, whichever it is.
    const Case cases[] = {
        {"active, friend not played, special colours", "challenged", false, true, 0xff0000, 0x00ff00, false},
        {"active, standard colours", "challenged", true, false, kStandardHigh, kStandardLow, false},
        {"active, only the lowlight differs", "challenged", true, false, kStandardHigh, 0x00ff00, true},
        {"active, only the highlight differs", "challenged", true, false, 0xff0000, kStandardLow, true},
        {"pending, user's special racquet", "played", false, true, 0xff0000, 0x00ff00, true},
        {"pending, user's standard racquet", "played", true, true, kStandardHigh, kStandardLow, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The friend's status is "played" in all the cases, so in the first one it is the absent
        // score, not the status, that keeps the racquet away.
        auto ch = challenge("inprogress", c.youStatus, "played");
        const bool pending = std::string(c.youStatus) == "played";
        auto& looked = pending ? *ch->you : *ch->friend_;
        auto& other = pending ? *ch->friend_ : *ch->you;
        if (pending ? c.youScore : c.friendScore) played(looked, 6, 2, c.high, c.low);
        // The colours are set even when the side has no score. Otherwise the first case could pass
        // merely because its colours were never special.
        looked.racquetHighlightColour = c.high;
        looked.racquetLowlightColour = c.low;
        // The other side's special racquet never shows.
        if (pending ? c.friendScore : c.youScore) played(other, 6, 4, 0x123456, 0x654321);
        auto r = shown(tileOf(ch));
        auto place = art(*r)->getChildByName("racquet");
        ASSERT_TRUE(place);
        // The marker in the art is hidden whether or not a racquet is drawn over it.
        EXPECT_FALSE(place->visible());
        auto racquet =
            std::dynamic_pointer_cast<engine::UpdateableBitmapSprite>(r->getChildByName("racquet"));
        EXPECT_EQ(racquet != nullptr, c.racquet);
        if (racquet) {
            // The colours are read from the display tree the sprite was drawn from, where
            // highlight and lowlight are separate children, each with its own transform.
            auto source = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(racquet->source);
            ASSERT_TRUE(source);
            const auto& high = source->getChildByPath("racquet/highlight")->colorTransform();
            const auto& low = source->getChildByPath("racquet/lowlight")->colorTransform();
            // The colour's bytes become the transform's offsets: a highlight of 0xff0000 gives red
            // 255 and green 0, a lowlight of 0x00ff00 gives green 255 and blue 0.
            EXPECT_DOUBLE_EQ(high.redOffset, (c.high >> 16) & 0xff);
            EXPECT_DOUBLE_EQ(high.greenOffset, (c.high >> 8) & 0xff);
            EXPECT_DOUBLE_EQ(low.greenOffset, (c.low >> 8) & 0xff);
            EXPECT_DOUBLE_EQ(low.blueOffset, c.low & 0xff);
            EXPECT_DOUBLE_EQ(racquet->x(), place->x() * engine::ScreenSize::scale);
            // Above the pictures, below the buttons.
            EXPECT_EQ(layers(*r)[3], "racquet");
        }
        r->dispose();
    }
    // A result tile has no racquet, whoever played a special one.
    auto done = challenge("complete", "winner", "loser");
    played(*done->you, 6, 1, 0xff0000, 0x00ff00);
    played(*done->friend_, 6, 4, 0xff0000, 0x00ff00);
    EXPECT_FALSE(shown(tileOf(done))->getChildByName("racquet"));
}

TEST_F(FriendTile, EveryButtonSendsItsSignalWithTheChallenge) {
    struct Case {
        const char* what;
        std::shared_ptr<Tile> tile;
        const char* button;
        // Points at the counter that must reach 1, so one loop can check signals of different
        // kinds.
        int Heard::*signal;
    };
    auto active = challenge("inprogress", "challenging", "challenged");
    auto pending = challenge("inprogress", "played", "challenged");
    auto done = challenge("complete", "winner", "loser");
    played(*done->you, 6, 2);
    played(*done->friend_, 6, 4);
    const Case cases[] = {
        {"history", history(1, 2, 3), "historyBtn", &Heard::history},
        {"new", tileOf(Tile::newChallenge), "newBtn", &Heard::fresh},
        {"play", tileOf(active), "playBtn", &Heard::play},
        {"close active", tileOf(active), "closeBtn", &Heard::remove},
        {"close pending", tileOf(pending), "closeBtn", &Heard::remove},
        {"result", tileOf(done), "resultBtn", &Heard::result},
        {"close result", tileOf(done), "closeBtn", &Heard::remove},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = tile();
        Heard heard;
        r->setData(c.tile);
        // Listening comes after setData, because giving a tile another model drops its listeners.
        listen(*r, heard);
        host->step();
        ASSERT_TRUE(tap(c.button));
        EXPECT_EQ(heard.*c.signal, 1);
        EXPECT_EQ(heard.total(), 1);
        // The history and new-challenge tiles have no challenge to send, so this check is skipped
        // for them. For the rest the signal must carry the model's own object, not an equal copy.
        if (c.tile->quickChallenge) {
            ASSERT_EQ(heard.challenges.size(), 1u);
            EXPECT_EQ(heard.challenges[0], c.tile->quickChallenge);
        }
        // Buttons are tapped by name, and several cases share "closeBtn", so the old tile has to
        // go before the next one is built.
        r->dispose();
    }
    // Closing a finished tile asks the hub and changes nothing of the challenge.
    EXPECT_EQ(done->status, "complete");
    EXPECT_EQ(done->you->status, "winner");
    EXPECT_EQ(done->friend_->status, "loser");
    EXPECT_EQ(done->you->score->player->games, 6);
    EXPECT_EQ(done->friend_->score->opponent->games, 4);
}

TEST_F(FriendTile, TheModelOnShowKeepsItsListenersAnotherDropsThem) {
    auto c = challenge("inprogress", "challenging", "challenged");
    auto model = tileOf(c);
    auto r = tile();
    r->setData(model);
    Heard heard;
    listen(*r, heard);
    host->step();
    // Holding the shared pointer keeps the first button alive after the tile drops it. Its address
    // cannot then be reused, which makes the later inequality meaningful, and the button can still
    // be fired by hand.
    auto button = r->getChildByName("playBtn");

    // Setting the model already on show must not rebuild: the same button object stays and the
    // listener added earlier still hears it.
    r->setData(model);
    host->step();
    EXPECT_EQ(r->getChildByName("playBtn"), button);
    ASSERT_TRUE(tap("playBtn"));
    EXPECT_EQ(heard.play, 1);

    // Another model of the same kind and the same challenge: a new tile, and nothing reaches the
    // hub until it listens again.
    r->setData(tileOf(c));
    host->step();
    EXPECT_NE(r->getChildByName("playBtn"), button);
    EXPECT_FALSE(button->parent());
    ASSERT_TRUE(tap("playBtn"));
    ASSERT_TRUE(tap("closeBtn"));
    // Both taps landed on live buttons, yet the total is still the 1 from the earlier play tap.
    EXPECT_EQ(heard.total(), 1);
    // Fires the detached button's signal directly, as a late release might; it must no longer lead
    // through the tile to the old listener.
    std::dynamic_pointer_cast<engine::BitmapButton>(button)->downAndUp.dispatch();
    EXPECT_EQ(heard.total(), 1);

    Heard again;
    listen(*r, again);
    ASSERT_TRUE(tap("closeBtn"));
    EXPECT_EQ(again.remove, 1);
}

TEST_F(FriendTile, DisposingTwiceDoesNoHarmAndTheSameModelBuildsAgain) {
    auto model = tileOf(challenge("inprogress", "challenging", "challenged"));
    auto r = shown(model);
    Heard heard;
    listen(*r, heard);
    r->dispose();
    r->dispose();
    EXPECT_EQ(r->numChildren(), 0);
    // With the tile emptied there is no button to find, so the tap reports failure.
    EXPECT_FALSE(tap("playBtn"));
    // As the carousel does with a reused renderer: the same model again is built anew.
    r->setData(model);
    host->step();
    EXPECT_EQ(kind(*r), "FriendChallengeActiveTile");
    ASSERT_TRUE(tap("playBtn"));
    // The rebuilt button took the tap, but disposal had dropped the earlier listeners, so the
    // count stays at zero.
    EXPECT_EQ(heard.total(), 0);
    r->dispose();
    r->dispose();
    EXPECT_EQ(r->numChildren(), 0);
}

TEST_F(FriendTile, APressThatBecomesADragSendsNothing) {
    const double s = engine::ScreenSize::scale;
    const double w = host->stage().stageWidth();
    auto list = std::make_shared<widgets::CentredHList>(
        widgets::ItemRendererClass::of<FriendChallengeItemRenderer>(),
        FriendChallengeItemRenderer::tileWidth * s, host->loop().uiClock().listenable());
    list->setWidth(w);
    list->setHeight(FriendChallengeItemRenderer::tileHeight * s);
    host->stage().addChild(list);
    // The challenge tile sits between two others, so the carousel has somewhere to go in both drag
    // directions.
    list->setData({std::any(history(1, 0, 0)),
                   std::any(tileOf(challenge("inprogress", "challenging", "challenged"))),
                   std::any(tileOf(Tile::newChallenge))});
    list->scrollToIndexInstantly(1);
    host->step(3);
    // One counter listens to all the list's tiles, so a signal sent by a neighbour during a drag
    // would be caught too.
    Heard heard;
    for (auto& item : list->itemRenderers)
        listen(*std::dynamic_pointer_cast<FriendChallengeItemRenderer>(item), heard);

    // This plain pointer is used again on both passes and relies on the list keeping its renderers
    // while it scrolls.
    auto* play = lobwick::test::findShown(*host, "playBtn");
    ASSERT_TRUE(play);
    const auto b = play->getBounds(nullptr);
    const platform::Point from{b.x + b.width / 2, b.y + b.height / 2};
    // Across the carousel, and a short drag that ends back on the button.
    for (double dx : {-180.0 * s, 60.0 * s}) {
        SCOPED_TRACE(dx);
        host->drag(from, {from.x + dx, from.y}, 12);
        // Measured after a few frames, while the shift still shows. The button must have moved by
        // more than a quarter of the drag: over 45 units for the drag of 180, over 15 for the one
        // of 60.
        host->step(8);
        // The carousel follows the finger: the press became a drag.
        EXPECT_GT(std::abs(play->getBounds(nullptr).x - b.x), std::abs(dx) / 4);
        // The long wait gives a delayed signal time to arrive before the count is checked.
        host->step(60);
        EXPECT_EQ(heard.total(), 0);
        // The press point was worked out once, so the tile has to be back in its starting place
        // before the next drag.
        list->scrollToIndexInstantly(1);
        host->step(3);
    }
    // A plain tap at the end shows that the button and its listener worked all along, so the zeros
    // above came from the drags and not from a dead connection.
    ASSERT_TRUE(tap("playBtn"));
    EXPECT_EQ(heard.play, 1);
    list->dispose();
}

}  // namespace
}  // namespace lobwick::menus::test
