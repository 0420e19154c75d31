#pragma once

#include <any>

#include "data/vo/RestoredMatchData.h"
#include "menus/matchView/GameViewBase.h"

namespace lobwick::menus {

// A saved match played on: resumed after the program was killed, or the backup of a match
// replayed after a watched video. The world is built at once with the saved state laid over it
// and restarts paused behind its scorecard; the back screen becomes the match's own.
class RestartGameView : public GameViewBase {
  public:
    RestartGameView(platform::Signal<double>* tick, shell::App* app, data::StoreManager* storeManager,
                    data::RestoredMatchData restored, std::any extra = {});

    // The world's slow start is begun on the fade's frames.
    bool prepareAhead() override { return buildAhead(); }
    void prepare() override;
    void start() override;
    void dispose() override;
    bool isNewMatch() const override { return false; }

    const data::RestoredMatchData& restoredConfig() const { return _restoredConfig; }

  protected:
    bool isRestartView() const override { return true; }

  private:
    data::RestoredMatchData _restoredConfig;
    std::any _restoredAdditionalData;
};

}  // namespace lobwick::menus
