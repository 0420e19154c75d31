/*
 * Builds a message card from art, fades it in by timer steps, and on closing fades it out and then
 * runs the chosen callback. A tap only records the answer and asks App to hide the card;
 * stopAndInvokeCallback starts the closing. Both fades use the same timer, and _opening tells
 * fadeEnded which one has ended. _root is dropped after the fade-out, and from then on neither
 * start nor a further close does anything.
 */
#include "widgets/HostessOverlayView.h"

#include <utility>

#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "widgets/labelledArt.h"

namespace lobwick::widgets {

using engine::BitmapButton;
using engine::ScreenSize;

HostessOverlayView::HostessOverlayView(shell::App& app,
                                       std::shared_ptr<platform::DisplayObjectContainer> root,
                                       shell::HostessMessage message, platform::TimerQueue& timers)
    : _app(app), _root(std::move(root)), _message(std::move(message)), _timer(stepTime, 0, timers) {}

HostessOverlayView::~HostessOverlayView() {
    // A card destroyed in the middle of a fade still leaves the screen, but its callback does not
    // run.
    removeButtons();
}

shell::App::CardFactory HostessOverlayView::factory(platform::TimerQueue& timers) {
    // The queue is captured by reference, so it must outlive the factory and the cards it makes.
    return [&timers](shell::App& app, std::shared_ptr<platform::DisplayObjectContainer> root,
                     shell::HostessMessage message) -> std::shared_ptr<shell::HostessCard> {
        return std::make_shared<HostessOverlayView>(app, std::move(root), std::move(message), timers);
    };
}

void HostessOverlayView::start() {
    // An existing background means the card has already started, so a second start builds nothing.
    if (!_root || _bg) return;
    _opening = true;
    auto art = platform::ArtLibrary::createContainer("HostessOverlay");
    auto buttonArt = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        platform::ArtLibrary::child(*art, "continueBtn"));
    if (!buttonArt) {
        // Missing art comes back as a bare shape; the buttons need a container to label.
        buttonArt = std::make_shared<platform::Sprite>();
        buttonArt->setName("continueBtn");
        buttonArt->addChild(platform::ArtLibrary::placeholder());
        art->addChild(buttonArt);
    }
    // Hidden while the background is made from the same art, so that the button does not become
    // part of its picture.
    buttonArt->setVisible(false);
    platform::ArtLibrary::textField(*art, "message")->setText(_message.text);
    setFittedText(*art, "title", _message.title);

    const double scale = ScreenSize::scale;
    _bg = std::make_shared<BitmapButton>(art);
    _bg->setName("hostessCard");
    _bg->setX(ScreenSize::stageCentre.x);
    _bg->setY(ScreenSize::stageCentre.y);

    // Both labels of the button take the same text: a face and its shadow.
    auto label = [&](const std::string& text) {
        setFittedText(*buttonArt, "label1", text);
        setFittedText(*buttonArt, "label2", text);
    };
    buttonArt->setVisible(true);
    label(_message.yesLabel.value_or(engine::StringsStore::get("continueButton")));
    // One piece of art serves both buttons, so this one must be made before the label changes for
    // the other.
    _yesButton = std::make_shared<BitmapButton>(buttonArt);
    _yesButton->setName("yesButton");
    // Positions inside the art are unscaled: x 40 at a UI scale of 2 lies 80 from the card's own
    // x.
    _yesButton->setX(_bg->x() + buttonArt->x() * scale);
    _yesButton->setY(_bg->y() + buttonArt->y() * scale);
    _clicks += _yesButton->click.add([this] {
        _answer = true;
        _app.hideHostessOverlay();
    });

    _bg->setAlpha(0);
    _yesButton->setAlpha(0);
    _root->addChild(_bg);
    _root->addChild(_yesButton);

    if (_message.no) {
        // A question without a label of its own for no still gets a readable one.
        label(_message.noLabel.value_or(engine::StringsStore::get("noButton")));
        _noButton = std::make_shared<BitmapButton>(buttonArt);
        _noButton->setName("noButton");
        _noButton->setY(_yesButton->y());
        // Stands to the left of the yes button: with that at 400, a width of 120 and a UI scale of
        // 2, x is 400 - 120 - 20 = 260.
        _noButton->setX(_yesButton->x() - _noButton->width() - 10 * scale);
        _noButton->setAlpha(0);
        _clicks += _noButton->click.add([this] {
            _answer = false;
            _app.hideHostessOverlay();
        });
        _root->addChild(_noButton);
    }
    _answer = !_noButton;
    // Fifteen steps of 1/15 at 20 ms each make up the 300 ms opening.
    fade(openSteps, 1.0 / openSteps);
}

void HostessOverlayView::stopAndInvokeCallback() {
    // Before start, or on a second call, _opening is false and nothing happens, so the answer is
    // given once at most.
    if (!_root || !_opening) return;
    _opening = false;
    // From here on a tap can no longer change the answer.
    _clicks.clear();
    // A card closed a third of the way in has faded out by step 11 of 32, yet the answer still
    // waits for the last step.
    fade(closeSteps, -1.0 / closeSteps);
}

void HostessOverlayView::fade(int steps, double valuePerStep) {
    // The step count starts again: a closing that interrupts the opening runs all its steps.
    _timerListeners.clear();
    _timer.reset();
    _timer.setRepeatCount(steps);
    _valuePerStep = valuePerStep;
    _timerListeners += _timer.timer.add([this] { step(); });
    _timerListeners += _timer.timerComplete.add([this] { fadeEnded(); });
    _timer.start();
}

void HostessOverlayView::step() {
    for (auto* b : {_bg.get(), _yesButton.get(), _noButton.get()})
        if (b) b->setAlpha(b->alpha() + _valuePerStep);
}

void HostessOverlayView::fadeEnded() {
    _timerListeners.clear();
    if (_opening) {
        // Repeated additions of 1/15 may miss 1 by a rounding error, so full alpha is set
        // outright.
        for (auto* b : {_bg.get(), _yesButton.get(), _noButton.get()})
            if (b) b->setAlpha(1);
        return;
    }
    // The card leaves the root before the answer runs, so whatever the callback opens does not
    // share the screen with it.
    removeButtons();
    _root.reset();
    // The callback is moved into a local, which keeps it alive for the whole call.
    auto answer = _answer ? std::move(_message.yes) : std::move(_message.no);
    if (answer) answer();
    // Only now may App let the card go: the answer may open the next card.
    _closed = true;
}

void HostessOverlayView::removeButtons() {
    for (auto* b : {&_bg, &_yesButton, &_noButton}) {
        // Skips the no button of a one-button card, and all three when the destructor runs after a
        // finished fade-out.
        if (!*b) continue;
        if (auto* parent = (*b)->parent()) parent->removeChild(b->get());
        (*b)->dispose();
        b->reset();
    }
}

}  // namespace lobwick::widgets
