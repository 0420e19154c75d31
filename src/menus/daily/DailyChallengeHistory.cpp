/*
 * Loads daily results from the store into a carousel of tiles and keeps a page indicator in step
 * with it. prepare builds the children and has to come first, since start and stop skip a back
 * button or carousel that does not exist yet. The back button and the back event lead to the same
 * call on the app. Two sets hold the connections: _layout keeps the carousel's moves until
 * dispose, and whileStarted takes the click added at each start.
 */
#include "menus/daily/DailyChallengeHistory.h"

#include <any>
#include <vector>

#include "data/services/StoreManager.h"
#include "engine/display/BitmapSprite.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "menus/daily/DailyChallengeHistoryItemRenderer.h"
#include "platform/analytics/Analytics.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/Sprite.h"
#include "shell/App.h"
#include "widgets/BackButton.h"
#include "widgets/CentredHList.h"
#include "widgets/PageIndicator.h"
#include "widgets/carouselScreen.h"
#include "widgets/labelledArt.h"
#include "widgets/utils/disposeChild.h"

namespace lobwick::menus {

using engine::ScreenSize;
using engine::StringsStore;
using platform::ArtLibrary;

DailyChallengeHistory::DailyChallengeHistory(platform::Signal<double>* tick_, shell::App* app_,
                                             data::StoreManager* storeManager_)
    : ViewContainer(tick_, app_, storeManager_) {
    setName("DailyChallengeHistory");
}

DailyChallengeHistory::~DailyChallengeHistory() = default;

void DailyChallengeHistory::prepare() {
    const double s = ScreenSize::scale;

    _background =
        widgets::titledBackdrop("DailyChallengeMenuBackground", StringsStore::get("dailyHistoryTitle"));

    _backBtn = std::make_shared<widgets::BackButton>();
    _backBtn->setName("backBtn");

    _menu = widgets::tileCarousel(widgets::ItemRendererClass::of<DailyChallengeHistoryItemRenderer>(),
                                  DailyChallengeHistoryItemRenderer::tileWidth,
                                  DailyChallengeHistoryItemRenderer::tileHeight, -185, tick->listenable());
    // A store that fails answers fewer results or none; the screen shows what it got.
    std::vector<std::any> items;
    // Each result is wrapped in a shared pointer because the tile renderer expects that kind of
    // record inside its std::any.
    if (storeManager && storeManager->dailyStore)
        for (auto& result : storeManager->dailyStore->retrieveBest())
            items.emplace_back(std::make_shared<data::DailyMatchConfig>(std::move(result)));
    // Counted here because the next line moves the items away.
    const int pages = static_cast<int>(items.size());
    _menu->setData(std::move(items));

    _indicator = std::make_shared<widgets::PageIndicator>(pages);
    _indicator->setName("pageIndicator");
    _indicator->setY(268 * s);
    _layout += _menu->itemChanged().add([this](int index) {
        if (_indicator && index >= 0 && index < _indicator->pageCount()) _indicator->setPage(index);
    });
    // setData ran before the listener was connected, so the item it settled on is copied over by
    // hand; with no results nothing passes this test.
    if (_menu->currentItem >= 0 && _menu->currentItem < pages) _indicator->setPage(_menu->currentItem);

    addChild(_background);
    addChild(_menu);
    addChild(_indicator);
    // Above the carousel: its window reaches down over the button's top on every screen.
    addChild(_backBtn);
}

void DailyChallengeHistory::start() {
    ViewContainer::start();
    platform::Analytics::main().logEvent("Daily Challenge - your best");
    if (_backBtn)
        whileStarted += _backBtn->click.add([this] {
            if (app) app->showDailyChallenge();
        });
}

void DailyChallengeHistory::handleBackButton(platform::Event&) {
    if (app) app->showDailyChallenge();
}

void DailyChallengeHistory::stop() {
    if (_menu) _menu->stop();
    ViewContainer::stop();
}

void DailyChallengeHistory::dispose() {
    // The listener reaches _indicator through this, so it is cut before the carousel and the
    // indicator are taken apart.
    _layout.clear();
    whileStarted.clear();
    widgets::disposeChild(*this, _background);
    widgets::disposeChild(*this, _backBtn);
    widgets::disposeChild(*this, _menu);
    widgets::disposeChild(*this, _indicator);
    // Takes out whatever children the calls above have left.
    while (numChildren() > 0)
        removeChildAt(0);
}

}  // namespace lobwick::menus
