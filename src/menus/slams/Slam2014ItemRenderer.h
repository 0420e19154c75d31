#pragma once

#include <any>
#include <memory>
#include <string>

#include "menus/slams/SlamPlayerInfo2014.h"
#include "platform/display/Sprite.h"
#include "platform/signals/Listenable.h"
#include "platform/signals/Signal.h"
#include "widgets/LazyItems.h"

namespace lobwick::engine {
class BitmapButton;
class StandardButtonMaker;
}  // namespace lobwick::engine

namespace lobwick::menus {

// One seeded player of the 2014 to 2019 player menu: champion, unlocked, played or locked, baked
// into one button (a pressed picture too on the tappable states), by build.
class Slam2014ItemRenderer : public platform::Sprite, public widgets::LazyItemRenderer {
  public:
    enum class State { Champion, Unlocked, Played, Locked };
    static State stateOf(const SlamPlayerInfo2014& info);
    static const char* artClass(State state);

    Slam2014ItemRenderer();
    ~Slam2014ItemRenderer() override;

    // A shared_ptr<SlamPlayerInfo2014>; the record already shown changes nothing.
    void setData(std::any data) override;
    const std::any& data() const override { return _data; }
    // A tappable tile bakes in two calls, its face and then its pressed face, so no one frame
    // carries both.
    void build() override;
    bool built() const override { return _button != nullptr && !_pressedArt; }
    void dispose() override;

    // A tappable tile was tapped.
    platform::Listenable<std::shared_ptr<SlamPlayerInfo2014>> playerSelected() const {
        return _playerSelected.listenable();
    }
    void tileSelected();

    const std::shared_ptr<SlamPlayerInfo2014>& info() const { return _info; }
    State state() const { return _state; }
    // What the tile's message field shows.
    const std::string& message() const { return _message; }
    const std::shared_ptr<engine::BitmapButton>& button() const { return _button; }

    // The tile's art for its record and state, filled as it is baked (the play button placed when a
    // maker is given); a test reads its fields.
    static std::shared_ptr<platform::DisplayObjectContainer> tileArt(
        const SlamPlayerInfo2014& info, const engine::StandardButtonMaker* maker);
    static std::string messageOf(const SlamPlayerInfo2014& info);

  private:
    void preparePlayerTile();
    void prepareTappable();
    void prepareTileLocked();

    std::any _data;
    std::shared_ptr<SlamPlayerInfo2014> _info;
    State _state = State::Locked;
    std::string _message;
    std::shared_ptr<engine::BitmapButton> _button;
    // The art of the pressed face, until it is baked.
    std::shared_ptr<platform::DisplayObjectContainer> _pressedArt;
    platform::ConnectionSet _buttonHandlers;
    platform::Signal<std::shared_ptr<SlamPlayerInfo2014>> _playerSelected;
};

}  // namespace lobwick::menus
