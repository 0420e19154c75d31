/*
 * Builds a dialog with two answer buttons and reports to the rating prompt manager how it ended.
 * prepare makes the children, start hooks the buttons and the overlay signal, and the ways out run
 * through close. close takes the dialog off the screen, fires closing and disposes it, in that
 * order. The app and its prompt manager may be null, and the dialog then works without reports.
 */
#include "widgets/RateGameView.h"

#include <string>

#include "data/config/AppConfig.h"
#include "data/config/Platform.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "platform/art/ArtLibrary.h"
#include "platform/host/LinkOpener.h"
#include "platform/text/TextField.h"
#include "shell/App.h"
#include "shell/RatingPromptManager.h"

namespace lobwick::widgets {

using engine::ScreenSize;
using engine::StringsStore;

RateGameView::RateGameView(platform::Signal<double>* tick, shell::App* app, data::StoreManager* storeManager)
    : ViewContainer(tick, app, storeManager) {
    setName("rateDialog");
}

RateGameView::~RateGameView() = default;

shell::RatingPromptManager::DialogFactory RateGameView::factory() {
    return [](shell::App& app) {
        auto dialog = std::make_shared<RateGameView>(&app.uiTick(), &app, app.storeManager());
        // Both members of the Dialog share the one object.
        return shell::RatingPromptManager::Dialog{dialog, dialog};
    };
}

void RateGameView::prepare() {
    auto art = platform::ArtLibrary::createContainer("RateTheGame");
    const bool ios = data::AppConfig::platform == data::Platform::ios;
    platform::ArtLibrary::textField(*art, "message")
        ->setText(StringsStore::get(ios ? "ratePromptMessage" : "ratePromptMessageAndroid"));

    // Each answer takes its placeholder's place and width.
    auto answer = [&](const char* placeholder, const char* textId) {
        auto spot = platform::ArtLibrary::child(*art, placeholder);
        auto button = std::make_shared<DialogButton>(StringsStore::get(textId), spot->scaleX());
        button->setName(placeholder);
        button->setX(spot->x() * ScreenSize::scale);
        button->setY(spot->y() * ScreenSize::scale);
        // The placeholder is hidden before the art goes to the background button, so it does not
        // show behind the real answer.
        spot->setVisible(false);
        return button;
    };
    _cancel = answer("cancel", "ratePromptButtonNo");
    _rate = answer("rateit", "ratePromptButtonYes");
    _rate->setName("rate");

    _background = std::make_shared<engine::BitmapButton>(art);
    _background->setName("background");
    _background->blockEvents();
    addChild(_background);
    addChild(_rate);
    addChild(_cancel);
}

void RateGameView::start() {
    ViewContainer::start();
    if (_rate) whileStarted += _rate->click.add([this] { accept(); });
    if (_cancel) whileStarted += _cancel->click.add([this] { decline(); });
    // Read before close, since the dialog may no longer exist once close returns.
    shell::RatingPromptManager* prompts = app ? app->ratingPromptManager : nullptr;
    if (app && app->isOverlayVisible()) {
        close();
        if (prompts) prompts->onPromptUnavailable();
        return;
    }
    if (app)
        whileStarted += app->hostessOverlayVisibilityChanged().add([this](bool visible) {
            if (visible) close();
        });
    if (prompts) prompts->onPromptDisplayed();
}

void RateGameView::handleBackButton(platform::Event&) {
    decline();
}

void RateGameView::accept() {
    if (app && app->ratingPromptManager) app->ratingPromptManager->onPromptAccepted();
    // The report needs members, so it comes first; after close the dialog may be gone, and opening
    // the link uses none.
    close();
    platform::LinkOpener::open(data::AppConfig::rateUrl);
}

void RateGameView::decline() {
    if (app && app->ratingPromptManager) app->ratingPromptManager->onPromptDenied(false);
    close();
}

void RateGameView::close() {
    if (_closed) return;
    // Set before anything else, so a listener that closes the dialog again gets no second closing.
    _closed = true;
    // Whoever holds the dialog may let it go when it closes.
    auto self = weak_from_this().lock();
    if (auto* p = parent()) p->removeChild(this);
    stop();
    closing.dispatch();
    // Comes after the dispatch because dispose removes the listeners of closing.
    dispose();
}

void RateGameView::dispose() {
    auto release = [this](auto& button) {
        if (!button) return;
        removeChild(button.get());
        button->dispose();
        // Emptying the pointer lets a second dispose skip this button.
        button.reset();
    };
    release(_background);
    release(_rate);
    release(_cancel);
    closing.removeAll();
}

}  // namespace lobwick::widgets
