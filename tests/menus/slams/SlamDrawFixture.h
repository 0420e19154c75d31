#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SlamsFixture.h"
#include "data/vo/SlamDrawData.h"
#include "data/vo/SlamStatus.h"
#include "engine/vo/MatchConfig.h"
#include "engine/vo/Score.h"
#include "engine/vo/ScoreConfig.h"
#include "menus/slams/SlamDraw.h"
#include "platform/art/ArtLibrary.h"
#include "platform/text/TextField.h"

namespace lobwick::menus::test {

// The slam screens faked but the draw, which is the real one; a draw opens for a chosen seed (a
// new draw) or from a state moved on by hand as the score handler would (a stored draw).
class SlamDrawTest : public SlamsTest {
  protected:
    void registerScreens(shell::App& a) override { a.setScreenFactory("SlamDraw", SlamDraw::factory()); }

    // A new draw for the player of that seed, shown from the player menu.
    void openNew(const std::string& slamId, const std::string& gender, int seed) {
        if (!app) makeApp();
        auto all = seeds(slamId, gender);
        ASSERT_GE(all.size(), static_cast<std::size_t>(seed));
        app->showSlamDraw(all[static_cast<std::size_t>(seed - 1)]);
        settle();
        ASSERT_EQ(current(), "SlamDraw");
    }

    // A draw state of that slam with `rounds` rounds played as they would be: the computer
    // matches, then the user's match won (or, for the last one, lost when `loseLast`).
    data::SlamDrawData playedDraw(const std::string& slamId, const std::string& gender, int seed, int rounds,
                                  bool loseLast = false) {
        data::SlamDrawData d;
        d.seeds = seeds(slamId, gender);
        d.you = d.seeds.at(static_cast<std::size_t>(seed - 1));
        d.status = std::make_shared<data::SlamStatus>(1, d.seeds, *d.you);
        d.status->prepareFirstRoundOpponent();
        for (int r = 0; r < rounds; ++r) {
            while (d.status->playNextMatch()) {
            }
            enterUserResult(*d.status, !(loseLast && r == rounds - 1));
        }
        return d;
    }
    static void enterUserResult(data::SlamStatus& status, bool won) {
        auto next = status.getNextPlayerMatch();
        ASSERT_TRUE(next);
        engine::MatchConfig config;
        config.player = next->player1->player;
        config.opponent = next->player2->player;
        config.setNumberOfSets(1);
        engine::ScoreConfig mine, theirs;
        mine.set1 = won ? 6 : 3;
        theirs.set1 = won ? 4 : 6;
        status.updatePlayerMatchResult(config, mine, theirs, engine::Score{}, engine::Score{});
    }
    // Shows a stored draw as start-up and the intro do.
    void openStored(const data::SlamDrawData& d) {
        if (!app) makeApp();
        app->showView(
            std::make_shared<SlamDraw>(&app->uiTick(), app.get(), stores.get(), d.you, d.status, d.seeds));
        settle();
    }

    SlamDraw* draw() const { return screen<SlamDraw>(); }
    // The pairs of the current round already played.
    int playedPairs() const {
        const auto& s = *draw()->status();
        if (s.roundsComplete >= 4) return 0;
        int n = 0;
        const auto& round = s.rounds[static_cast<std::size_t>(s.roundsComplete)];
        for (std::size_t i = 0; i < round.size(); i += 2)
            n += round[i].played ? 1 : 0;
        return n;
    }
    bool playEnabled() {
        auto* play = dynamic_cast<engine::BitmapButton*>(find("playBtn"));
        return play && play->enabled();
    }
    std::string text(const std::string& field) const {
        auto tf = platform::ArtLibrary::textField(*draw()->bracket(), field);
        return tf ? tf->text() : std::string("<none>");
    }
    platform::DisplayObject* nameChild(int position, const std::string& child) const {
        auto clip = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            draw()->bracket()->getChildByPath("player" + std::to_string(position)));
        if (!clip) return nullptr;
        return clip->getChildByPath(child).get();
    }
    // The positions whose name clip shows its highlight.
    std::vector<int> highlighted() const {
        std::vector<int> out;
        auto* bracket = draw()->bracket();
        for (int p = 1; p <= 16; ++p) {
            platform::DisplayObjectPtr clip = bracket->getChildByPath("player" + std::to_string(p));
            if (!clip && p == youPosition()) clip = bracket->getChildByPath("playerMe");
            auto c = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(clip);
            auto glow = c ? c->getChildByPath("highlight") : nullptr;
            if (glow && glow->visible()) out.push_back(p);
        }
        return out;
    }
    int youPosition() const {
        const auto& s = *draw()->status();
        for (std::size_t seed = 1; seed <= 16; ++seed)
            if (s.players[seed - 1] && s.players[seed - 1]->isYou) return s.seedMap[seed];
        return 0;
    }
};

}  // namespace lobwick::menus::test
