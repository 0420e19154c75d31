#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/db/Database.h"
#include "menus/friends/FriendFixture.h"
#include "menus/friends/QuickChallengeSelectChallenge.h"
#include "menus/friends/SelectChallengeTileData.h"
#include "platform/random/RandomSource.h"
#include "support/display/ScreenHost.h"
#include "widgets/CentredHList.h"
#include "widgets/PageIndicator.h"

namespace lobwick::menus::test {

// Draws the values it was given in turn, then the last one again.
class ScriptedRandom final : public platform::RandomSource {
  public:
    explicit ScriptedRandom(std::vector<double> values) : _values(std::move(values)) {}
    double next() override {
        const double v = _values.empty() ? 0 : _values[std::min(_at, _values.size() - 1)];
        ++_at;
        return v;
    }

  private:
    std::vector<double> _values;
    std::size_t _at = 0;
};

// The opponent picker made real over FriendTest; the screens it leads to are fakes.
class OpponentPickerTest : public FriendTest {
  protected:
    std::vector<const char*> fakeScreens() const override {
        return {"FriendChallengeMenu", "FriendChallengeSelectFriendMenu", "FriendChallengeHistoryPanelsMenu"};
    }
    void registerScreens(shell::App& a) override {
        a.setScreenFactory("QuickChallengeSelectChallenge", QuickChallengeSelectChallenge::factory());
    }

    // What the friend picker hands over: both sides and the start, no opponent yet.
    std::shared_ptr<data::QuickChallenge> unsaved(int sets = 3) {
        auto c = challenge("", "", "", 0);
        c->opponent.reset();
        c->venue.clear();
        c->difficulty = 0;
        c->numberOfSets = sets;
        return c;
    }

    QuickChallengeSelectChallenge* open(std::shared_ptr<data::QuickChallenge> c,
                                        bool returnToHistory = false) {
        if (!app) makeApp();
        app->showSelectQuickChallenge(std::move(c), returnToHistory);
        settle();
        EXPECT_EQ(current(), "QuickChallengeSelectChallenge");
        return picker();
    }
    QuickChallengeSelectChallenge* picker() const { return screen<QuickChallengeSelectChallenge>(); }

    // Keeps the first `count` of the shipped opponents (of difficulties 1 to 8, one each).
    void keepOpponents(int count) {
        data::Database d(dir / "players.db", data::OpenMode::ReadWrite);
        d.exec("DELETE FROM friends WHERE pack = 'opponents' AND difficulty > " + std::to_string(count));
    }
    std::vector<data::QuickChallengeOpponent> storeOpponents() {
        auto found = stores->playersStore->retrieveFriendsChallengeOpponents();
        return found ? *found : std::vector<data::QuickChallengeOpponent>{};
    }

    // The tile holding opponent k of the store's order; -1 when none does.
    int tileOf(int k) const {
        const auto& tiles = picker()->tileData();
        for (std::size_t i = 0; i < tiles.size(); ++i)
            if ((tiles[i]->opponent1.player && tiles[i]->index1 == k) ||
                (tiles[i]->opponent2.player && tiles[i]->index2 == k))
                return static_cast<int>(i);
        return -1;
    }
    const data::QuickChallengeOpponent* shownOpponent(int k) const {
        const int t = tileOf(k);
        if (t < 0) return nullptr;
        const auto& tile = *picker()->tileData()[static_cast<std::size_t>(t)];
        return tile.opponent1.player && tile.index1 == k ? &tile.opponent1 : &tile.opponent2;
    }

    // Centres opponent k's tile and taps the middle of its half, as a user would.
    bool tapOpponent(int k) {
        const int t = tileOf(k);
        if (t < 0) return false;
        picker()->menu()->scrollToIndexInstantly(t);
        host->step(2);
        return lobwick::test::tapShown(*host, "opponent" + std::to_string(k));
    }
    bool tap(const std::string& name) { return lobwick::test::tapShown(*host, name); }
    bool shown(const std::string& name) { return lobwick::test::findShown(*host, name) != nullptr; }

    std::filesystem::path shot(const std::string& what) const {
        const auto out = std::filesystem::path(LOBWICK_BINARY_DIR) / "screenshots" / "friends";
        std::filesystem::create_directories(out);
        return out / (what + "-" + std::to_string(host->stage().stageWidth()) + "x" +
                      std::to_string(host->stage().stageHeight()) + ".png");
    }
};

}  // namespace lobwick::menus::test
