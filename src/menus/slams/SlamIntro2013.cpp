/*
 * Fills in the 2013 variant of the slam intro: art class, text id and where a choice of gender
 * leads. That choice goes straight to the app without looking for a saved draw, and does nothing
 * without an app.
 */
#include "menus/slams/SlamIntro2013.h"

#include <utility>

#include "shell/App.h"

namespace lobwick::menus {

SlamIntro2013::SlamIntro2013(platform::Signal<double>* tick_, shell::App* app_,
                             data::StoreManager* storeManager_, std::string slamId)
    : SlamIntroView(tick_, app_, storeManager_, std::move(slamId)) {
    setName("SlamIntro2013");
}

std::string SlamIntro2013::artClass(std::string_view country) const {
    return "SlamIntro" + std::string(country);
}

std::string SlamIntro2013::introTextId() const {
    return _prefix + "2013Intro";
}

void SlamIntro2013::playGame(const std::string& gender) {
    if (app) app->showSlam2013(_slamId, gender);
}

}  // namespace lobwick::menus
