/*
 * Shows the racquets in a carousel, with a sign for the centred one and a button to take it. The
 * constructor loads the racquets, prepare builds the display, and start connects the listeners and
 * jumps to the last racquet. From there the view scrolls to the racquet in use or, in the
 * tutorial, walks there step by step and fades in the equip button; one timer serves both walk and
 * fade. _racquets, _signs and the carousel share one order, so an index reported by the carousel
 * picks both racquet and sign.
 */
#include "menus/kitBag/KitBag.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <cmath>

#include "data/config/Id.h"
#include "data/services/StoreManager.h"
#include "data/utils/ErrorLog.h"
#include "engine/display/BitmapSprite.h"
#include "engine/display/StandardButton.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "menus/kitBag/KitBagItemRenderer.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/text/TextCase.h"
#include "platform/time/Timer.h"
#include "platform/time/TimerQueue.h"
#include "shell/App.h"
#include "widgets/CentredHList.h"
#include "widgets/CloseButton.h"
#include "widgets/labelledArt.h"
#include "widgets/utils/disposeChild.h"

namespace lobwick::menus {

using engine::ScreenSize;
using engine::StringsStore;
using platform::ArtLibrary;

namespace {

// A rating as its shortest decimal: 7 as "7", 7.5 as "7.5".
std::string rating(double value) {
    if (!std::isfinite(value)) return "0";
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the two ends of the written
    // text.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, end) : "0";
}

// The width of a rating's bar in art units: 140 at a rating of 10.
double barWidth(double value) {
    // A rating of 7.5 gives 105 and one of 12 would give 168. Zero, negative and non-finite
    // ratings give no bar.
    return std::isfinite(value) && value > 0 ? 140 * (value / 10) : 0;
}

}  // namespace

KitBag::KitBag(platform::Signal<double>* tick_, shell::App* app_, data::StoreManager* storeManager_,
               std::shared_ptr<engine::Racquet> racquetInUse)
    : ViewContainer(tick_, app_, storeManager_), _itemWidth(480 * ScreenSize::scale) {
    setName("kitBag");
    if (racquetInUse) _selectedRacquetId = racquetInUse->id;
    if (storeManager && storeManager->configStore)
        _racquets = storeManager->configStore->retrieveAllRacquets();
    // indexOf and setMenuData dereference each entry unchecked, so null racquets are taken out
    // here, before either runs.
    _racquets.erase(std::remove(_racquets.begin(), _racquets.end(), nullptr), _racquets.end());
    if (_racquets.empty()) {
        platform::log::warning("KitBag", "no racquets to show: the kit bag offers only its close button");
        return;
    }
    const std::string standard(data::Id::racquetStandard);
    if (indexOf(standard) >= 0) {
        _standardId = standard;
    } else {
        // The equip button of onboarding needs a racquet to stand for: the first by level.
        _standardId = _racquets.front()->id;
        data::ErrorLog::logErrorMsg(
            "KitBag.KitBag",
            "no racquet \"" + standard + "\"; the equip button takes \"" + _standardId + "\"");
    }
}

KitBag::~KitBag() {
    stopTimer();
}

void KitBag::prepare() {
    const double s = ScreenSize::scale;
    // While _closed is set, selectRacquet and close do nothing, so it is taken back for a view
    // that is prepared again.
    _closed = false;

    _bg = ArtLibrary::createContainer("KitBagGraphics");
    widgets::setFittedText(*_bg, "title", StringsStore::get("racquetKitBag"));

    _menu = std::make_shared<widgets::CentredHList>(widgets::ItemRendererClass::of<KitBagItemRenderer>(),
                                                    _itemWidth, tick->listenable());
    _menu->setName("carousel");
    // As wide as the display, so the first and the last racquet can be centred.
    _menu->setWidth(ScreenSize::displayWidth);
    _menu->setHeight(480 * s);
    // Half the width to the left puts the carousel's middle on the view's origin: a display 960
    // wide gives -480 to 480.
    _menu->setX(-ScreenSize::displayWidth / 2);
    _menu->setY(-215 * s);

    setMenuData();

    auto closePlace = ArtLibrary::child(*_bg, "closeBtn");
    closePlace->setVisible(false);
    _closeBtn = std::make_shared<widgets::CloseButton>();
    _closeBtn->setName("closeBtn");
    _closeBtn->setX(closePlace->x() * s);
    _closeBtn->setY(closePlace->y() * s);

    auto buttonPlace = ArtLibrary::child(*_bg, "chooseBtn");
    buttonPlace->setVisible(false);
    _chooseBtn =
        std::make_shared<engine::StandardButton>(StringsStore::get("chooseButton"), buttonPlace->scaleX());
    _chooseBtn->setName("chooseBtn");
    _equipBtn = std::make_shared<engine::StandardButton>(StringsStore::get("VantleStandardEquipBtn"),
                                                         buttonPlace->scaleX());
    _equipBtn->setName("equipBtn");
    for (auto* button : {_chooseBtn.get(), _equipBtn.get()}) {
        button->setX(buttonPlace->x() * s);
        button->setY(buttonPlace->y() * s);
        button->setVisible(false);
    }

    // Keeps both buttons hidden while start jumps through the carousel, until
    // checkTutorialsAndHostessOverlay or the end of the fade allows them.
    _hideBtns = true;

    // By now the title is set and the place markers are hidden, so the background shows the one
    // and not the others.
    _background = std::make_shared<engine::BitmapSprite>(_bg, 1);

    addChild(_background);
    addChild(_menu);
    addChild(_closeBtn);
    addChild(_chooseBtn);
    addChild(_equipBtn);
}

void KitBag::setMenuData() {
    const double s = ScreenSize::scale;
    auto place = ArtLibrary::child(*_bg, "standardSign");
    place->setVisible(false);
    std::vector<std::any> items;
    for (const auto& racquet : _racquets) {
        items.emplace_back(racquet);
        // Signs are appended in the order of the items, one for each racquet; dispose empties
        // _signs.
        _signs.push_back(createSign(*racquet, place->x() * s, place->y() * s));
    }
    _menu->setData(std::move(items));
}

std::shared_ptr<platform::DisplayObjectContainer> KitBag::signArt(const engine::Racquet& racquet) {
    if (racquet.id == data::Id::racquetUltimaX900R) {
        auto art = ArtLibrary::createContainer("KitBagZelbrinSign");
        widgets::setFittedText(*art, "description",
                               platform::toUpperCase(StringsStore::get("displayDescriptionUltimaX900R")));
        return art;
    }
    auto art = ArtLibrary::createContainer("KitBagStandardSign");
    widgets::setFittedText(*art, "accuracyDescription", StringsStore::get("statsAccuracy"));
    widgets::setFittedText(*art, "powerDescription", StringsStore::get("statsPower"));
    widgets::setFittedText(*art, "RacquetName", racquet.nameLocalised);
    ArtLibrary::textField(*art, "accuracyLabel")->setText(rating(racquet.displayAccuracy));
    ArtLibrary::textField(*art, "powerLabel")->setText(rating(racquet.displayPower));
    ArtLibrary::child(*art, "power/bar")->setWidth(barWidth(racquet.displayPower));
    ArtLibrary::child(*art, "accuracy/bar")->setWidth(barWidth(racquet.displayAccuracy));
    return art;
}

std::shared_ptr<engine::BitmapSprite> KitBag::createSign(const engine::Racquet& racquet, double x, double y) {
    auto sign = std::make_shared<engine::BitmapSprite>(signArt(racquet), 1);
    sign->setName("sign");
    // The sign is added above the buttons when its racquet is centred, so it must not take their
    // presses.
    sign->setMouseEnabled(false);
    sign->setX(x);
    sign->setY(y);
    return sign;
}

void KitBag::start() {
    ViewContainer::start();
    if (!_menu) return;
    // Connected before the jump below, so that racquetChanged hears of it and sets the first sign
    // and buttons.
    _listeners += _menu->itemChanged().add(this, &KitBag::racquetChanged);
    _listeners += _closeBtn->click.add(this, &KitBag::close);
    _listeners += _chooseBtn->click.add(this, &KitBag::selectRacquet);
    _listeners += _equipBtn->click.add(this, &KitBag::selectRacquet);

    const int n = static_cast<int>(_racquets.size());
    if (n == 0) {
        // Nothing to choose: the close button is the one way out, also during onboarding.
        refreshBtnsVisibility();
        return;
    }
    _menu->scrollToIndexInstantly(n - 1);
    // One racquet: the jump changes no index, so the carousel reports nothing.
    if (!_currentRacquet) racquetChanged(n - 1);
    checkTutorialsAndHostessOverlay();
}

void KitBag::checkTutorialsAndHostessOverlay() {
    if (_racquets.empty() || !_menu) return;
    const bool guided = storeManager && storeManager->settingsStore &&
                        storeManager->settingsStore->retrieve(data::Id::tutorialSelectRacquet) == 1;
    if (!guided) {
        _hideBtns = false;
        const int i = indexOf(_selectedRacquetId);
        // Item offsets are multiples of the item width: at a scale of 1, index 2 lies at 960.
        if (i >= 0) _menu->scrollTo(i * _itemWidth, 1);
        refreshBtnsVisibility();
        return;
    }
    _hideBtns = true;
    _closeBtn->setVisible(false);
    if (!_timer)
        _timer = std::make_unique<platform::Timer>(stepAnimScrollTime, 0,
                                                   app ? app->timers() : platform::TimerQueue::main());
    // The timer may still carry the handlers, delay and count of an earlier use, so all are set
    // anew. The walk has no fixed count; onScrollAnimTimerUpdate stops it.
    _timerHandlers.clear();
    _timer->reset();
    _timer->setDelay(stepAnimScrollTime);
    _timer->setRepeatCount(0);
    _timerHandlers += _timer->timer.add(this, &KitBag::onScrollAnimTimerUpdate);
    _timer->start();
}

void KitBag::onScrollAnimTimerUpdate() {
    const int n = static_cast<int>(_racquets.size());
    if (!_menu || n == 0) {
        stopTimer();
        return;
    }
    // The empty case has returned by now; clamp with an upper bound of -1 would be undefined.
    const int current = std::clamp(_menu->currentItem, 0, n - 1);
    const int inUse = indexOf(_selectedRacquetId);
    // The walk only goes towards the first racquet: it ends where it stands once it is at the
    // racquet in use, has passed it (the user dragged), cannot go further, or the racquet in use
    // is not listed.
    if (current <= inUse || inUse < 0 || current == 0) {
        stopTimer();
        // Shown directly but fully transparent, as _hideBtns stays true until the fade is over.
        _equipBtn->setVisible(true);
        _equipBtn->setAlpha(0);
        if (app)
            whileStarted += app->showHostessOverlay(StringsStore::get("HostessKitBagTitle"),
                                                    StringsStore::get("HostessKitBagDescription"),
                                                    [this] { onDismissedOverlay(); });
        else
            onDismissedOverlay();
        return;
    }
    _menu->currentItem = current - 1;
    // The scroll gets the timer's own step time, divided by 1000, so one value sets the pace of
    // both.
    _menu->scrollToIndex(current - 1, stepAnimScrollTime / 1000);
}

void KitBag::onDismissedOverlay() {
    if (_closed || !_equipBtn) return;
    if (!_timer)
        _timer = std::make_unique<platform::Timer>(stepAnimAlphaTime, 0,
                                                   app ? app->timers() : platform::TimerQueue::main());
    // A total of 500 with steps of 50 would give 10 ticks, each adding 0.1 to the alpha. The total
    // must cover at least one step, or the division below has a zero divisor.
    const int steps = static_cast<int>(totalAnimAlphaTime / stepAnimAlphaTime);
    _timerHandlers.clear();
    _timer->reset();
    _timer->setDelay(stepAnimAlphaTime);
    _timer->setRepeatCount(steps);
    _valuePerAnimStep = 1.0 / steps;
    _timerHandlers += _timer->timer.add(this, &KitBag::onAnimTimerUpdate);
    _timerHandlers += _timer->timerComplete.add(this, &KitBag::onAnimTimerComplete);
    _timer->start();
}

void KitBag::onAnimTimerUpdate() {
    if (!_equipBtn || _equipBtn->parent() != this) {
        stopTimer();
        return;
    }
    _equipBtn->setAlpha(_equipBtn->alpha() + _valuePerAnimStep);
}

void KitBag::onAnimTimerComplete() {
    _timerHandlers.clear();
    // From here the usual rule decides, so the choose button takes over if the user has dragged to
    // a racquet that is not the standard one.
    _hideBtns = false;
    refreshBtnsVisibility();
}

void KitBag::racquetChanged(int index) {
    if (index < 0 || index >= static_cast<int>(_racquets.size())) return;
    _currentRacquet = _racquets[index];
    if (_currentSign && _currentSign->parent() == this) removeChild(_currentSign.get());
    if (index < static_cast<int>(_signs.size())) {
        _currentSign = _signs[index];
        addChild(_currentSign);
    }
    refreshBtnsVisibility();
    if (!_menu) return;
    const auto& renderers = _menu->itemRenderers;
    // Renderer i is taken to show racquet i. With index 3 centred, 3 is at full size, 2 and 4 at
    // 0.7, and the others are hidden.
    for (int i = 0; i < static_cast<int>(renderers.size()); ++i) {
        auto* item = dynamic_cast<KitBagItemRenderer*>(renderers[i].get());
        if (!item) continue;
        const int distance = std::abs(i - index);
        item->setVisible(distance <= 1);
        if (distance <= 1) item->changeScaleAndAlpha(distance == 0 ? 1 : 0.7);
    }
}

void KitBag::refreshBtnsVisibility() {
    const bool tutorial = storeManager && storeManager->settingsStore &&
                          storeManager->settingsStore->retrieve(data::Id::tutorialSelectRacquet) == 1;
    // The equip button needs all four conditions; otherwise a centred racquet gets the choose
    // button, unless _hideBtns is set. Without a current racquet neither shows.
    const bool equip = !_hideBtns && _currentRacquet && _currentRacquet->id == _standardId && tutorial;
    if (_equipBtn) _equipBtn->setVisible(equip);
    if (_chooseBtn) _chooseBtn->setVisible(!_hideBtns && _currentRacquet && !equip);
}

void KitBag::selectRacquet() {
    if (_closed || !_currentRacquet) return;
    // A listener may close the view and so reset _currentRacquet; the copy keeps the racquet alive
    // through the dispatch. close comes after it because dispose removes the listeners.
    const auto racquet = _currentRacquet;
    _chooseRacquet.dispatch(racquet);
    close();
}

void KitBag::close() {
    if (_closed) return;
    // Set before the dispatch, so that a listener calling close again returns at once.
    _closed = true;
    // The owner lets go of the kit bag when it hears of the closing.
    const auto keep = weak_from_this().lock();
    _closing.dispatch();
    if (parent()) parent()->removeChild(this);
    stop();
    dispose();
}

void KitBag::stop() {
    _listeners.clear();
    ViewContainer::stop();
}

void KitBag::dispose() {
    // Stopped first, so that no tick arrives for parts that are about to go.
    stopTimer();
    _timerHandlers.clear();
    // The hostess message's answer, should it come after all.
    whileStarted.clear();
    _listeners.clear();
    _bg.reset();
    widgets::disposeChild(*this, _background);
    widgets::disposeChild(*this, _menu);
    widgets::disposeChild(*this, _chooseBtn);
    widgets::disposeChild(*this, _equipBtn);
    widgets::disposeChild(*this, _closeBtn);
    for (auto& sign : _signs)
        widgets::disposeChild(*this, sign);
    _signs.clear();
    _currentSign.reset();
    _currentRacquet.reset();
    _chooseRacquet.removeAll();
    _closing.removeAll();
}

bool KitBag::timerRunning() const {
    return _timer && _timer->running();
}

int KitBag::indexOf(const std::string& id) const {
    // Gives the first match, or -1, which callers test before using it as an index.
    for (std::size_t i = 0; i < _racquets.size(); ++i)
        if (_racquets[i]->id == id) return static_cast<int>(i);
    return -1;
}

void KitBag::stopTimer() {
    if (_timer) _timer->stop();
}

}  // namespace lobwick::menus
