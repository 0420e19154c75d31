#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/vo/MatchConfig.h"
#include "engine/vo/Score.h"
#include "menus/club/ClubFixture.h"
#include "shell/RatingPromptManager.h"
#include "widgets/RateGameView.h"

namespace lobwick::menus::test {

// The club inside an App whose rating prompt is the real one, launched, with the toolkit's
// dialog: a match started from the club and ended through the navigator comes back to the club.
class RatingTest : public ClubTest {
  protected:
    void makeRatingApp() {
        makeApp();
        auto owned = std::make_unique<shell::RatingPromptManager>(*app);
        owned->setDialogFactory(widgets::RateGameView::factory());
        app->ratingPromptManager = owned.get();
        app->ownedRatingPromptManager = std::move(owned);
        shell::RatingPromptManager::onLaunch();
    }

    // Club, a match, its end; then the fade back to the club runs out.
    void playAndEnd(bool won) {
        if (!app) makeRatingApp();
        open();
        app->startMatch(std::make_shared<engine::MatchConfig>());
        stepMs(1500);
        const engine::Score two{.sets = 2}, one{.sets = 1};
        app->endMatch(won ? &two : &one, won ? &one : &two, false);
        stepMs(1500);
    }

    shell::RatingPromptManager& prompts() const { return *app->ratingPromptManager; }

    // The rating events in order, with what they carry: "Rating showed false", "Rating closed true".
    std::vector<std::string> ratingEvents() const {
        std::vector<std::string> out;
        for (const auto& r : sink->records()) {
            if (r.name.rfind("Rating", 0) != 0) continue;
            std::string line = r.name;
            for (const char* key : {"confirmed", "accepted"})
                if (r.params.count(key)) line += r.params.at(key).boolean() ? " true" : " false";
            out.push_back(line);
        }
        return out;
    }
};

}  // namespace lobwick::menus::test
