/*
 * Turns state art into BitmapSprite snapshots and mouse events into two signals. Presses and
 * releases are paired by onDown and onUp, clicks go through onClick, and both routes end in
 * guardedDownAndUp, which lets one downAndUp through per frame. enabledBitmap and disabledBitmap
 * hold the pictures that enable and disable swap in as the up state.
 */
#include "engine/display/BitmapButton.h"

#include <set>

#include "engine/utils/ScreenSize.h"
#include "platform/display/MouseEvent.h"

namespace lobwick::engine {

using platform::DisplayObjectPtr;
using platform::MouseEvent;

// Art passed here is snapshotted at scale 1, as a caller can change scale only afterwards. At 200
// dpi the limit is 50 * 200 * 200 / 40000 = 50, a radius of about 7 pixels.
BitmapButton::BitmapButton(const DisplayObjectPtr& up, const DisplayObjectPtr& down,
                           const DisplayObjectPtr& hitTest)
    : distanceLimitSq(50 * ScreenSize::dpi * ScreenSize::dpi / 40000) {
    if (up) BitmapButton::setUpState(up);
    if (down) BitmapButton::setDownState(down);
    if (hitTest) SimpleButton::setHitTestState(hitTest);
    addEventListener(MouseEvent::mouseDown, [this](platform::Event& e) { onDown(e); });
    addEventListener(MouseEvent::mouseUp, [this](platform::Event& e) { onUp(e); });
    addEventListener(MouseEvent::click, [this](platform::Event&) { onClick(); });
}

BitmapButton::~BitmapButton() = default;

std::shared_ptr<BitmapSprite> BitmapButton::asSprite(const DisplayObjectPtr& state) const {
    if (auto sprite = std::dynamic_pointer_cast<BitmapSprite>(state)) return sprite;
    return std::make_shared<BitmapSprite>(state, scale);
}

void BitmapButton::setUpState(const DisplayObjectPtr& state) {
    auto picture = asSprite(state);
    enabledBitmap = picture;
    SimpleButton::setUpState(picture);
    SimpleButton::setOverState(picture);
    // Only empty states fall back to the up picture, so down or hit-test art set earlier stays.
    if (!downState()) SimpleButton::setDownState(picture);
    if (!hitTestState()) SimpleButton::setHitTestState(picture);
}

void BitmapButton::setOverState(const DisplayObjectPtr&) {}

void BitmapButton::setDownState(const DisplayObjectPtr& state) {
    SimpleButton::setDownState(asSprite(state));
}

void BitmapButton::setDisabledState(const DisplayObjectPtr& state) {
    disabledBitmap = asSprite(state);
}

void BitmapButton::onDown(platform::Event& e) {
    const auto* m = e.as<MouseEvent>();
    if (!m || e.target() != this) return;
    downX = m->stageX;
    downY = m->stageY;
    downAndUpEnabled = true;
}

void BitmapButton::onUp(platform::Event& e) {
    const auto* m = e.as<MouseEvent>();
    if (!m || e.target() != this || !downAndUpEnabled) return;
    downAndUpEnabled = false;
    const double dx = m->stageX - downX;
    const double dy = m->stageY - downY;
    if (dx * dx + dy * dy < distanceLimitSq) guardedDownAndUp();
}

void BitmapButton::onClick() {
    click.dispatch();
    // A release near the press has already fired downAndUp from onUp; within the same frame the
    // guard drops this second one.
    guardedDownAndUp();
}

void BitmapButton::guardedDownAndUp() {
    if (dispatchedThisFrame) return;
    // Raised before the dispatch, so a listener that sets the button off again is stopped too.
    dispatchedThisFrame = true;
    // One frame listener only while the guard is up.
    _frameListener = addEventListener(platform::Event::enterFrame, [this](platform::Event&) {
        dispatchedThisFrame = false;
        removeEventListener(_frameListener);
    });
    downAndUp.dispatch();
}

void BitmapButton::blockEvents() {
    for (const char* type : {MouseEvent::mouseDown, MouseEvent::mouseUp, MouseEvent::click})
        addEventListener(type, [](platform::Event& e) { e.stopPropagation(); });
}

void BitmapButton::disable() {
    setEnabled(false);
    // Goes to the base class, so that enabledBitmap still holds the picture enable puts back.
    if (disabledBitmap) SimpleButton::setUpState(disabledBitmap);
}

void BitmapButton::enable() {
    setEnabled(true);
    if (enabledBitmap && upState() != enabledBitmap) SimpleButton::setUpState(enabledBitmap);
}

void BitmapButton::dispose() {
    click.removeAll();
    downAndUp.removeAll();
    // One picture may stand in several states: with up art alone it is the up, over, down and
    // hit-test state, yet it is disposed once. Release reads the states from the button, so they
    // are cleared only afterwards.
    std::set<platform::BitmapData*> freed;
    auto release = [&freed](const DisplayObjectPtr& state) {
        auto sprite = std::dynamic_pointer_cast<BitmapSprite>(state);
        if (!sprite || !sprite->image() || !sprite->image()->bitmapData) return;
        if (freed.insert(sprite->image()->bitmapData.get()).second) sprite->dispose();
    };
    release(enabledBitmap);
    release(disabledBitmap);
    release(upState());
    release(overState());
    release(downState());
    release(hitTestState());
    SimpleButton::setUpState(nullptr);
    SimpleButton::setOverState(nullptr);
    SimpleButton::setDownState(nullptr);
    SimpleButton::setHitTestState(nullptr);
}

}  // namespace lobwick::engine
