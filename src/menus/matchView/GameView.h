#pragma once

#include <any>
#include <memory>

#include "menus/matchView/GameViewBase.h"

namespace lobwick::shell {
class FadeOutTransition;
}

namespace lobwick::widgets {
class BackButton;
}

namespace lobwick::menus {

class PreMatchTip;

// A new match: the pre-match card with the racquet choice and a back button until Play; the
// world is built on the third UI tick after Play and the card fades out into the match.
class GameView : public GameViewBase {
  public:
    // Ticks of the UI clock from Play to the building of the world.
    static constexpr int waitFrames = 3;

    GameView(platform::Signal<double>* tick, shell::App* app, data::StoreManager* storeManager,
             std::shared_ptr<engine::MatchConfig> match, std::any extra = {});
    ~GameView() override;

    // The card is built on the fade's frames, then the world's slow start is begun, which goes on
    // behind the card.
    bool prepareAhead() override;
    void prepare() override;
    void start() override;
    void stop() override;
    void dispose() override;
    bool isNewMatch() const override { return true; }

    PreMatchTip* tip() const { return _tip.get(); }
    // Exists from prepare until the match starts, shown or not.
    widgets::BackButton* backButton() const { return _backBtn.get(); }
    shell::ViewContainer* racquetSelector() const { return _racquetSelector.get(); }

  protected:
    void handleBackButton(platform::Event& event) override;

  private:
    void listenToTip();
    void changeRacquet();
    void racquetChosen(const std::shared_ptr<engine::Racquet>& racquet);
    void racquetSelectionClosing();
    void closeRacquetSelector();
    void continueAhead();
    void playMatch();
    void waitFrame();
    void initMatch();
    void removeTip();
    void startMatch();
    void markDailyForfeited();

    std::shared_ptr<PreMatchTip> _tip;
    // The card being built ahead, until prepare shows it.
    std::shared_ptr<PreMatchTip> _aheadTip;
    std::unique_ptr<shell::FadeOutTransition> _transition;
    std::shared_ptr<shell::ViewContainer> _racquetSelector;
    std::shared_ptr<widgets::BackButton> _backBtn;
    int _waitFrameCount = waitFrames;

    bool _playPressed = false;
    // A kit bag or fade that ended inside its own signal is let go later, not inside it.
    std::shared_ptr<shell::ViewContainer> _closedSelector;
    std::unique_ptr<shell::FadeOutTransition> _spentTransition;
    platform::ConnectionSet _tipListeners;
    platform::ScopedConnection _backListener;
    platform::ConnectionSet _selectorListeners;
    platform::ScopedConnection _buildAhead;
    platform::ScopedConnection _waitFrame;
    platform::ScopedConnection _removeTip;
    platform::ScopedConnection _fadeComplete;
};

}  // namespace lobwick::menus
