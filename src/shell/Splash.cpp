/*
 * Shows the opening pictures on timed countdowns while the application starts behind them. Outside
 * iOS a logo comes first, and its frames are used to draw the title picture in bands; iOS goes
 * straight to the title. Two gates tie the countdowns to start-up: preparing what follows needs
 * the first part over and the application started, and closing needs the title's time over and the
 * application ready. Either side may finish first, so both test the gate.
 */
#include "shell/Splash.h"

#include "data/config/AppConfig.h"
#include "data/config/Platform.h"
#include "engine/display/BitmapSprite.h"
#include "engine/display/convertDisplayObjectToBitmap.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "platform/art/ArtLibrary.h"
#include "platform/time/TickTime.h"
#include "shell/App.h"

namespace lobwick::shell {

Splash::Splash(platform::Signal<double>* tick_, App* app_) : ViewContainer(tick_, app_, nullptr) {}

Splash::~Splash() {
    // Harmless after dispose, because removePicture returns at once when no picture is held.
    removePicture();
}

void Splash::prepare() {
    if (data::AppConfig::platform == data::Platform::ios) {
        // No maker's logo on iOS.
        _part1Complete = true;
        // The first part already counts as complete here, so appStarted can pass its gate while
        // the title is up.
        show("TennisSplash");
        _countdown = countdown2Time;
        _countdown2 = tick->add(this, &Splash::countdown2);
    } else {
        show("VantleSplash");
        _countdown = countdown1Time;
        _countdown1 = tick->add(this, &Splash::countdown1);
    }
}

void Splash::dispose() {
    removePicture();
    _title.reset();
    _countdown1.disconnect();
    _countdown2.disconnect();
}

void Splash::appStarted() {
    _appIsStarted = true;
    testPrepare();
}

void Splash::appReady() {
    _appIsReady = true;
    testClose();
}

void Splash::keyboardDown(platform::Event& event) {
    event.stopImmediatePropagation();
}

std::shared_ptr<platform::DisplayObjectContainer> Splash::art(std::string_view className) {
    // A missing class is logged by the library and drawn as its placeholder.
    auto art = platform::ArtLibrary::createContainer(className);
    // The text is set only when the real class exists, since the lookup relies on its "disclaimer"
    // field.
    if (className == "TennisSplash" && platform::ArtLibrary::has(className))
        platform::ArtLibrary::textField(*art, "disclaimer")->setText(engine::StringsStore::get("disclaimer"));
    return art;
}

void Splash::show(std::string_view className) {
    removePicture();
    if (className == "TennisSplash" && _title) {
        splash = std::make_shared<engine::BitmapSprite>();
        // Takes over the picture baked during the logo; when none was begun, the branch below
        // draws it whole.
        splash->adopt(_title->finish());
        _title.reset();
    } else {
        splash = std::make_shared<engine::BitmapSprite>(art(className));
    }
    addChild(splash);
}

void Splash::bakeTitleAhead() {
    if (!_title) {
        // Its text comes from the strings store, open from start-up's second step.
        if (!app || !app->storeManager()) return;
        // The first call creates the banded bitmap and later calls each advance it by a step.
        const double s = engine::ScreenSize::scale;
        _title = std::make_unique<engine::BandedBitmap>(art("TennisSplash"), s, s, titleBands);
    } else {
        _title->step();
    }
}

void Splash::removePicture() {
    if (!splash) return;
    if (splash->parent()) splash->parent()->removeChild(splash.get());
    splash->dispose();
    splash.reset();
}

void Splash::countdown1(double seconds) {
    _countdown -= seconds;
    if (!platform::ticks::ranOut(_countdown)) {
        // The title picture is too big to draw in one frame: a band of it each frame of the logo.
        bakeTitleAhead();
        return;
    }
    _countdown1.disconnect();
    _part1Complete = true;
    show("TennisSplash");
    _countdown = countdown2Time;
    _countdown2 = tick->add(this, &Splash::countdown2);
}

void Splash::countdown2(double seconds) {
    _countdown -= seconds;
    // Tried on every tick because appStarted may have come during the logo, when the first part
    // was still open.
    testPrepare();
    if (!platform::ticks::ranOut(_countdown)) return;
    _countdown2.disconnect();
    _part2Complete = true;
    testClose();
}

void Splash::testPrepare() {
    if (!_part1Complete || !_appIsStarted) return;
    // Once: the flag is cleared before the call.
    _part1Complete = false;
    if (app) app->preparePostSplash();
}

void Splash::testClose() {
    // Called from appReady and from the end of the title's countdown; whichever comes last closes
    // the splash.
    if (_part2Complete && _appIsReady && app) app->closeSplash();
}

}  // namespace lobwick::shell
