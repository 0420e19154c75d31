/*
 * Builds daily tile data, shows it in real tile renderers on the headless stage and reads back
 * what they drew. A test starts from config(), may pass it through played(), wraps it with
 * tileData() and gives it to shown(), which returns the tile after one host step. The readers
 * state(), art(), text() and countdown() then go through the tile's bitmaps to the art they were
 * taken from. Each tile made by tile() is also kept in `tiles`, so that it is disposed at the end
 * of the test.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "DailyFixture.h"
#include "data/config/Venues.h"
#include "engine/display/UpdateableBitmapSprite.h"
#include "menus/daily/DailyChallengeItemRenderer.h"
#include "menus/daily/DailyChallengeTileData.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace lobwick::menus::test {

// Tiles laid straight on the headless stage, on the UI clock, given tile data built in the test.
class DailyTileTest : public DailyTest {
  protected:
    using Tile = DailyChallengeTileData;
    static constexpr double kHourMs = 3600000.0;

    // The tiles sit on the host's stage and listen to its clock, so they are disposed before the
    // base fixture starts its own teardown.
    void TearDown() override {
        for (auto& t : tiles)
            t->dispose();
        tiles.clear();
        DailyTest::TearDown();
    }

    // A playable challenge of a shipped pair at Wimbledon, ending `hoursLeft` hours from now.
    data::DailyMatchConfig config(const std::string& theme = "monday", int sets = 3, double hoursLeft = 30) {
        auto m = std::make_shared<engine::MatchConfig>();
        m->venue = data::Venues::wimbledon;
        m->player = player("p", "club5");
        m->opponent = player("o", "club6");
        m->title = "A day's match";
        m->description = "Win it.";
        m->setNumberOfSets(sets);
        data::DailyMatchConfig c;
        c.match = m;
        c.theme = theme;
        // Dates count in milliseconds, so the default 30 hours puts the end 108,000,000 ms after
        // now. A negative value gives a challenge that is already over.
        c.endTime = data::Date{data::Date::now().time + hoursLeft * kHourMs};
        return c;
    }
    // Works on its own copy of the config and returns it with the result filled in. The default
    // score is 6-4, 3-6, 7-5, a win for the user by two sets to one.
    static data::DailyMatchConfig played(data::DailyMatchConfig c, int position, int total,
                                         const std::string& region, std::vector<int> you = {6, 3, 7},
                                         std::vector<int> them = {4, 6, 5}) {
        c.played = true;
        c.position = position;
        c.total = total;
        c.region = region;
        c.playerScore = std::move(you);
        c.opponentScore = std::move(them);
        return c;
    }
    // With no match given, the tile data holds none, as for the trophy cabinet or a day still
    // syncing.
    static std::shared_ptr<Tile> tileData(int kind, std::optional<data::DailyMatchConfig> match = {},
                                          bool syncing = false) {
        auto t = std::make_shared<Tile>(kind);
        t->match = std::move(match);
        t->syncing = syncing;
        return t;
    }

    // A new tile on the stage at (x, y), on the UI clock.
    std::shared_ptr<DailyChallengeItemRenderer> tile(double x = 0, double y = 0) {
        auto r = std::make_shared<DailyChallengeItemRenderer>();
        r->setX(x);
        r->setY(y);
        host->stage().addChild(r);
        r->setTick(host->loop().uiClock().listenable());
        // Kept for TearDown, which disposes every tile in this list.
        tiles.push_back(r);
        return r;
    }
    std::shared_ptr<DailyChallengeItemRenderer> shown(const std::shared_ptr<Tile>& d) {
        auto r = tile();
        r->setData(d);
        host->step();
        return r;
    }

    // The art class the tile shows, from its bitmap's name; "" when it shows none.
    static std::string state(DailyChallengeItemRenderer& r) {
        for (int i = 0; i < r.numChildren(); ++i) {
            const std::string n = r.getChildAt(i)->name();
            // The bitmap carries the name of its art class, so the first child with this prefix
            // tells the state. Other children, such as "countdown", are passed over.
            if (n.rfind("DCTile", 0) == 0) return n;
        }
        return {};
    }
    // The pointer is borrowed from the tile's child, so fetch it again after the tile gets new
    // data or is disposed.
    static engine::UpdateableBitmapSprite* bitmap(DailyChallengeItemRenderer& r) {
        auto n = state(r);
        return n.empty() ? nullptr : dynamic_cast<engine::UpdateableBitmapSprite*>(r.getChildByName(n).get());
    }
    // The filled art the tile's bitmap was taken from.
    static std::shared_ptr<platform::DisplayObjectContainer> art(DailyChallengeItemRenderer& r) {
        auto* b = bitmap(r);
        auto whole = b ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(b->source) : nullptr;
        // The filled art is the second child of the bitmap's source. A change in the order of that
        // container breaks every reader built on this one.
        return whole ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(whole->getChildAt(1))
                     : nullptr;
    }
    static std::string text(platform::DisplayObjectContainer& art, const std::string& path) {
        auto tf = std::dynamic_pointer_cast<platform::TextField>(art.getChildByPath(path));
        // A missing field gives a marker with its path instead of a null pointer, so a failed
        // comparison shows which name was not found.
        return tf ? tf->text() : "<no field " + path + ">";
    }
    static std::string text(DailyChallengeItemRenderer& r, const std::string& path) {
        auto a = art(r);
        return a ? text(*a, path) : "<no art>";
    }
    // The countdown's text as last drawn.
    static std::string countdown(DailyChallengeItemRenderer& r) {
        // The countdown is a bitmap of its own beside the tile's, so its text is read from its own
        // source and not through art().
        auto c = std::dynamic_pointer_cast<engine::UpdateableBitmapSprite>(r.getChildByName("countdown"));
        auto label = c ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(c->source) : nullptr;
        return label ? text(*label, "time") : "<no countdown>";
    }

    std::vector<std::shared_ptr<DailyChallengeItemRenderer>> tiles;
};

}  // namespace lobwick::menus::test
