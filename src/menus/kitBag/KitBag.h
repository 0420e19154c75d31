#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/vo/Racquet.h"
#include "platform/signals/Listenable.h"
#include "platform/signals/Signal.h"
#include "shell/ScreenRoles.h"
#include "shell/ViewContainer.h"

namespace lobwick::engine {
class BitmapSprite;
class StandardButton;
}  // namespace lobwick::engine

namespace lobwick::platform {
class DisplayObjectContainer;
class Timer;
}  // namespace lobwick::platform

namespace lobwick::widgets {
class CentredHList;
class CloseButton;
}  // namespace lobwick::widgets

namespace lobwick::menus {

// The racquet chooser laid over the pre-match card: a carousel of every racquet by level with the
// centred racquet's sign, a choose button and a close button. During onboarding it walks from the
// last racquet down to the one in use, shows the hostess message and fades in the equip button,
// and it can then be left only by a choice. Its owner prepares, starts and adds it at the centre
// of the screen; it removes, stops and disposes itself when it closes.
class KitBag : public shell::ViewContainer, public shell::RacquetChooser {
  public:
    static constexpr double stepAnimScrollTime = 500;  // ms per step of the guided walk
    static constexpr double stepAnimAlphaTime = 20;    // ms per step of the equip button's fade
    static constexpr double totalAnimAlphaTime = 700;  // ms of the fade

    KitBag(platform::Signal<double>* tick, shell::App* app, data::StoreManager* storeManager,
           std::shared_ptr<engine::Racquet> racquetInUse);
    ~KitBag() override;

    void prepare() override;
    void start() override;
    void stop() override;
    void dispose() override;

    platform::Listenable<std::shared_ptr<engine::Racquet>> chooseRacquet() const override {
        return _chooseRacquet.listenable();
    }
    platform::Listenable<> closing() const override { return _closing.listenable(); }

    // Chooses the normal or the guided opening.
    void checkTutorialsAndHostessOverlay();
    // The guided message has closed: the equip button fades in.
    void onDismissedOverlay();
    // Makes the racquet at that carousel index the current one.
    void racquetChanged(int index);

    // --- what a look at the kit bag needs (tests, the owner) ---
    const std::vector<std::shared_ptr<engine::Racquet>>& racquets() const { return _racquets; }
    const std::shared_ptr<engine::Racquet>& currentRacquet() const { return _currentRacquet; }
    // The racquet the equip button stands for: "standard", else the first by level.
    const std::string& standardRacquetId() const { return _standardId; }
    widgets::CentredHList* menu() const { return _menu.get(); }
    engine::StandardButton* chooseBtn() const { return _chooseBtn.get(); }
    engine::StandardButton* equipBtn() const { return _equipBtn.get(); }
    widgets::CloseButton* closeBtn() const { return _closeBtn.get(); }
    engine::BitmapSprite* currentSign() const { return _currentSign.get(); }
    const std::vector<std::shared_ptr<engine::BitmapSprite>>& signs() const { return _signs; }
    // The sign art of one racquet, filled as the sign shows it (before it is baked).
    static std::shared_ptr<platform::DisplayObjectContainer> signArt(const engine::Racquet& racquet);
    double itemWidth() const { return _itemWidth; }
    bool hideBtns() const { return _hideBtns; }
    bool timerRunning() const;

  private:
    void setMenuData();
    std::shared_ptr<engine::BitmapSprite> createSign(const engine::Racquet& racquet, double x, double y);
    void onScrollAnimTimerUpdate();
    void onAnimTimerUpdate();
    void onAnimTimerComplete();
    void refreshBtnsVisibility();
    void selectRacquet();
    void close();
    int indexOf(const std::string& id) const;
    void stopTimer();

    std::shared_ptr<platform::DisplayObjectContainer> _bg;
    std::shared_ptr<engine::BitmapSprite> _background;
    std::shared_ptr<engine::StandardButton> _chooseBtn;
    std::shared_ptr<engine::StandardButton> _equipBtn;
    std::shared_ptr<widgets::CloseButton> _closeBtn;
    std::shared_ptr<widgets::CentredHList> _menu;
    std::vector<std::shared_ptr<engine::Racquet>> _racquets;
    std::vector<std::shared_ptr<engine::BitmapSprite>> _signs;
    std::string _selectedRacquetId;
    std::string _standardId;
    std::shared_ptr<engine::Racquet> _currentRacquet;
    std::shared_ptr<engine::BitmapSprite> _currentSign;
    std::unique_ptr<platform::Timer> _timer;
    double _valuePerAnimStep = 0;
    bool _hideBtns = true;
    bool _closed = false;
    double _itemWidth;

    // The carousel's and the buttons' listeners, dropped by stop.
    platform::ConnectionSet _listeners;
    // The timer's handlers of the phase it runs (walk or fade).
    platform::ConnectionSet _timerHandlers;
    platform::Signal<std::shared_ptr<engine::Racquet>> _chooseRacquet;
    platform::Signal<> _closing;
};

}  // namespace lobwick::menus
