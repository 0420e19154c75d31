#pragma once

#include <memory>
#include <string>

#include "SlamsFixture.h"
#include "menus/slams/Slam2014ItemRenderer.h"
#include "menus/slams/SlamMenu2014.h"
#include "widgets/CentredHList.h"

namespace lobwick::menus::test {

// The slams' application with the 2014 to 2019 player menu real.
class SlamMenu2014Test : public SlamsTest {
  protected:
    void registerScreens(shell::App& a) override {
        a.setScreenFactory("SlamMenu2014", [](shell::App& app, const shell::ScreenArgs& args) {
            return std::make_shared<SlamMenu2014>(&app.uiTick(), &app, app.storeManager(), args.slamId,
                                                  args.gender);
        });
    }

    // Opens the menu as the intro does and waits for the fade's end.
    SlamMenu2014& open(const std::string& slamId, const std::string& gender) {
        if (!app) makeApp();
        app->showSlam2014(slamId, gender);
        settle();
        auto* m = screen<SlamMenu2014>();
        EXPECT_TRUE(m) << current();
        return *m;
    }
    SlamMenu2014* menu() const { return screen<SlamMenu2014>(); }
    int centred() const { return menu() && menu()->menu() ? menu()->menu()->currentItem : -99; }
    Slam2014ItemRenderer* tile(int i) const {
        auto* m = menu();
        if (!m || !m->menu() || i < 0 || i >= static_cast<int>(m->menu()->itemRenderers.size()))
            return nullptr;
        return dynamic_cast<Slam2014ItemRenderer*>(m->menu()->itemRenderers[i].get());
    }
    // Brings tile i to the middle at once.
    void centre(int i) {
        menu()->menu()->scrollToIndexInstantly(i);
        host->step();
    }
    // The player id of a seed of the shipped draw.
    std::string seedId(const std::string& slamId, const std::string& gender, int seed) {
        for (const auto& s : seeds(slamId, gender))
            if (s->seed == seed) return s->playerId;
        ADD_FAILURE() << "no seed " << seed << " in " << slamId << " " << gender;
        return "";
    }
    std::optional<data::BestResultSlam> record(const std::string& slamId, const std::string& playerId) {
        return stores->progressStore->retrieveSlam(slamId, playerId);
    }
};

}  // namespace lobwick::menus::test
