#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/db/Database.h"
#include "data/services/StoreManager.h"
#include "data/vo/BestResultSlam.h"
#include "data/vo/SeedConfig.h"
#include "engine/utils/ScreenSize.h"
#include "shell/ShellFakes.h"
#include "support/ShippedAppTest.h"
#include "support/display/ScreenHost.h"

namespace lobwick::menus::test {

using shell::test::FakeScreen;
using shell::test::Journal;

// The application over the shipped content (see ShippedAppTest). Every slam screen, the hub and the
// match view are fakes; a test makes the screens it tests real with `real` (after makeApp, or in
// registerScreens).
class SlamsTest : public lobwick::test::ShippedAppTest {
  protected:
    static inline const char* const kScreens[] = {"MainMenu",      "GameView",      "SlamsMenu",
                                                  "SlamMenu2012",  "SlamIntro2013", "SlamMenu2013",
                                                  "SlamIntro2014", "SlamMenu2014",  "SlamDraw"};

    std::vector<const char*> fakeScreens() const override {
        return {std::begin(kScreens), std::end(kScreens)};
    }

    // --- the stores ---
    // The seeded players of a slam and gender, by seed, as the shipped database holds them.
    std::vector<std::shared_ptr<data::SeedConfig>> seeds(const std::string& slamId,
                                                         const std::string& gender) {
        std::vector<std::shared_ptr<data::SeedConfig>> out;
        if (auto found = stores->playersStore->retrieveSlamGender(slamId, gender))
            for (auto& s : *found)
                out.push_back(std::make_shared<data::SeedConfig>(s));
        return out;
    }
    void storeBest(const std::string& slamId, const std::string& playerId, int roundsWon, int timesWon = 0,
                   bool unlocked = true, bool newUnlock = false) {
        data::BestResultSlam b;
        b.slamId = slamId;
        b.playerId = playerId;
        b.roundsWon = roundsWon;
        b.timesWon = timesWon;
        b.unlocked = unlocked;
        b.newUnlock = newUnlock;
        stores->progressStore->storeSlam(b);
    }
    // Runs SQL on the live copy of a shipped database ("players.db", ...), for broken content.
    void onLive(const std::string& db, const std::string& sql) {
        const auto live = dir / db;
        ASSERT_TRUE(std::filesystem::exists(live)) << live;
        data::Database d(live, data::OpenMode::ReadWrite);
        d.exec(sql);
    }

    // --- what the screen shows ---
    // Taps the middle of a shown object as a user would, then lets two frames pass; false when it
    // is not shown or something else takes the tap there.
    bool tap(const std::string& name) { return lobwick::test::tapShown(*host, name); }
    void back() {
        host->pressBack();
        host->step(2);
    }

    std::filesystem::path shot(const std::string& folder, const std::string& what) const {
        const auto out = std::filesystem::path(LOBWICK_BINARY_DIR) / "screenshots" / folder;
        std::filesystem::create_directories(out);
        return out / (what + "-" + std::to_string(host->stage().stageWidth()) + "x" +
                      std::to_string(host->stage().stageHeight()) + ".png");
    }
};

}  // namespace lobwick::menus::test
