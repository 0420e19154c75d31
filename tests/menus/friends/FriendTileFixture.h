/*
 * Lets tests look at single friend tiles without a screen around them. tileOf() and history()
 * build the model, tile() puts a renderer on the stage, and shown() joins the two and runs one
 * frame. The static helpers then read the result back: kind() finds the background among the
 * renderer's children, art() goes from that baked bitmap to the container it was drawn from, and
 * text() reads a field there. Renderers are collected in "tiles", which TearDown() disposes of
 * before the base fixture is torn down.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "FriendFixture.h"
#include "engine/display/UpdateableBitmapSprite.h"
#include "menus/friends/FriendChallengeItemRenderer.h"
#include "menus/friends/FriendChallengeTileData.h"
#include "platform/text/TextField.h"
#include "support/display/ScreenHost.h"

namespace lobwick::menus::test {

// Friend tiles laid straight on the headless stage, given models built in the test.
class FriendTileTest : public FriendTest {
  protected:
    using Tile = FriendChallengeTileData;
    // Set on every tile built from a challenge, so a test can give a player this same pair and get
    // a racquet in the standard colours.
    static constexpr std::uint32_t kStandardHigh = 0xf2f2f2;
    static constexpr std::uint32_t kStandardLow = 0x1c1c1c;

    std::vector<const char*> fakeScreens() const override { return {}; }

    // The tiles sit on the host's stage and are ticked by its clock, so they go first, while both
    // still exist.
    void TearDown() override {
        for (auto& t : tiles)
            t->dispose();
        tiles.clear();
        FriendTest::TearDown();
    }

    static std::shared_ptr<Tile> tileOf(int kind) { return std::make_shared<Tile>(kind); }
    static std::shared_ptr<Tile> tileOf(std::shared_ptr<data::QuickChallenge> c) {
        auto t = std::make_shared<Tile>(Tile::quick);
        t->quickChallenge = std::move(c);
        t->standardRacquetHighlightColour = kStandardHigh;
        t->standardRacquetLowlightColour = kStandardLow;
        return t;
    }
    static std::shared_ptr<Tile> history(int wins, int losses, int draws) {
        auto t = tileOf(Tile::history);
        t->numWins = wins;
        t->numLoses = losses;
        t->numDraws = draws;
        return t;
    }

    // A new renderer on the stage at (x, y).
    std::shared_ptr<FriendChallengeItemRenderer> tile(double x = 0, double y = 0) {
        auto r = std::make_shared<FriendChallengeItemRenderer>();
        r->setX(x);
        r->setY(y);
        host->stage().addChild(r);
        r->setTick(host->loop().uiClock().listenable());
        tiles.push_back(r);
        return r;
    }
    std::shared_ptr<FriendChallengeItemRenderer> shown(const std::shared_ptr<Tile>& d) {
        auto r = tile();
        r->setData(d);
        host->step();
        return r;
    }
    bool tap(const std::string& name) { return lobwick::test::tapShown(*host, name); }

    // The art class the tile shows, from its background's name; "" when it shows none.
    static std::string kind(FriendChallengeItemRenderer& r) {
        // rfind() with position 0 can only match at the very start, which makes this a prefix
        // test. The first such child from the bottom wins.
        for (int i = 0; i < r.numChildren(); ++i) {
            const std::string n = r.getChildAt(i)->name();
            if (n.rfind("FriendChallenge", 0) == 0) return n;
        }
        return {};
    }
    // The names of the tile's children, bottom to top.
    static std::vector<std::string> layers(FriendChallengeItemRenderer& r) {
        std::vector<std::string> out;
        for (int i = 0; i < r.numChildren(); ++i)
            out.push_back(r.getChildAt(i)->name());
        return out;
    }
    // The filled art the tile's background was baked from.
    static std::shared_ptr<platform::DisplayObjectContainer> art(FriendChallengeItemRenderer& r) {
        // Each step gives null when the one before found nothing, so a tile without a background
        // yields null. The filled art is the second child of the bitmap's source.
        const auto n = kind(r);
        auto b = n.empty() ? nullptr
                           : std::dynamic_pointer_cast<engine::UpdateableBitmapSprite>(r.getChildByName(n));
        auto whole = b ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(b->source) : nullptr;
        return whole ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(whole->getChildAt(1))
                     : nullptr;
    }
    static std::string text(FriendChallengeItemRenderer& r, const std::string& path) {
        auto a = art(r);
        auto tf = a ? std::dynamic_pointer_cast<platform::TextField>(a->getChildByPath(path)) : nullptr;
        // A missing field yields a text that names its path, so a failed comparison tells which
        // field was not found.
        return tf ? tf->text() : "<no field " + path + ">";
    }

    // A renderer made without tile() has to be added here by hand to be disposed of.
    std::vector<std::shared_ptr<FriendChallengeItemRenderer>> tiles;
};

}  // namespace lobwick::menus::test
