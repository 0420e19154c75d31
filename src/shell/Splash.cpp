#include "shell/Splash.h"

#include "data/config/AppConfig.h"
#include "data/config/Platform.h"
#include "engine/display/BitmapSprite.h"
#include "engine/utils/StringsStore.h"
#include "platform/art/ArtLibrary.h"
#include "platform/time/TickTime.h"
#include "shell/App.h"

namespace lobwick::shell {

Splash::Splash(platform::Signal<double>* tick_, App* app_) : ViewContainer(tick_, app_, nullptr) {}

Splash::~Splash() {
    removePicture();
}

void Splash::prepare() {
    if (data::AppConfig::platform == data::Platform::ios) {
        // No maker's logo on iOS.
        _part1Complete = true;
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

void Splash::show(std::string_view className) {
    removePicture();
    // A missing class is logged by the library and drawn as its placeholder.
    auto art = platform::ArtLibrary::createContainer(className);
    if (className == "TennisSplash" && platform::ArtLibrary::has(className))
        platform::ArtLibrary::textField(*art, "disclaimer")->setText(engine::StringsStore::get("disclaimer"));
    splash = std::make_shared<engine::BitmapSprite>(art);
    addChild(splash);
}

void Splash::removePicture() {
    if (!splash) return;
    if (splash->parent()) splash->parent()->removeChild(splash.get());
    splash->dispose();
    splash.reset();
}

void Splash::countdown1(double seconds) {
    _countdown -= seconds;
    if (!platform::ticks::ranOut(_countdown)) return;
    _countdown1.disconnect();
    _part1Complete = true;
    show("TennisSplash");
    _countdown = countdown2Time;
    _countdown2 = tick->add(this, &Splash::countdown2);
}

void Splash::countdown2(double seconds) {
    _countdown -= seconds;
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
    if (_part2Complete && _appIsReady && app) app->closeSplash();
}

}  // namespace lobwick::shell
