#pragma once

#include <memory>

#include "engine/display/BitmapSprite.h"
#include "engine/utils/Disposable.h"
#include "platform/display/SimpleButton.h"
#include "platform/signals/Signal.h"

namespace lobwick::engine {

// A button whose states are snapshots. `click` is for plain buttons; `downAndUp` also fires on a
// release close to the press, at most once per frame, for tiles inside scrolling lists.
// Create with std::make_shared.
class BitmapButton : public platform::SimpleButton, public Disposable {
  public:
    explicit BitmapButton(const platform::DisplayObjectPtr& up = nullptr,
                          const platform::DisplayObjectPtr& down = nullptr,
                          const platform::DisplayObjectPtr& hitTest = nullptr);
    ~BitmapButton() override;

    platform::Signal<> click;
    platform::Signal<> downAndUp;

    // The factor (times the UI scale) at which state art is snapshotted; set it before the states.
    double scale = 1;
    std::shared_ptr<BitmapSprite> enabledBitmap;
    std::shared_ptr<BitmapSprite> disabledBitmap;
    double downX = 0;
    double downY = 0;
    bool downAndUpEnabled = false;
    bool dispatchedThisFrame = false;
    // Squared release distance in stage pixels: a radius of sqrt(50) / 200 inch.
    double distanceLimitSq;

    // Keeps this button's presses, releases and clicks from reaching its containers and the stage.
    virtual void blockEvents();
    // A BitmapSprite is used as it is; any other object is snapshotted at `scale`.
    virtual void setUpState(const platform::DisplayObjectPtr& state);
    // Ignored: the over state is always the up picture.
    virtual void setOverState(const platform::DisplayObjectPtr& state);
    virtual void setDownState(const platform::DisplayObjectPtr& state);
    virtual void setDisabledState(const platform::DisplayObjectPtr& state);
    virtual void disable();
    virtual void enable();
    // Drops the signals' listeners and frees every state picture once.
    void dispose() override;

  private:
    std::shared_ptr<BitmapSprite> asSprite(const platform::DisplayObjectPtr& state) const;
    void onDown(platform::Event& e);
    void onUp(platform::Event& e);
    void onClick();
    void guardedDownAndUp();

    platform::Connection _frameListener;
};

}  // namespace lobwick::engine
