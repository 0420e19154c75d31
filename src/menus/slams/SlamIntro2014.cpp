/*
 * Runs a slam intro that can resume a stored draw. While the art is filled, each gender's progress
 * record decides whether its badge shows; when a gender is chosen, the record is looked up again
 * and rebuilt into a draw screen. Any failure on that path comes back as null, and control falls
 * through to the app's ordinary 2014 entry for the same slam and gender.
 */
#include "menus/slams/SlamIntro2014.h"

#include <utility>

#include "data/config/GameModes.h"
#include "data/config/Gender.h"
#include "data/services/SlamRecords.h"
#include "data/services/StoreManager.h"
#include "data/utils/ErrorLog.h"
#include "engine/utils/StringsStore.h"
#include "platform/art/ArtLibrary.h"
#include "shell/App.h"
#include "shell/TutorialManager.h"
#include "widgets/labelledArt.h"

namespace lobwick::menus {

using engine::StringsStore;
using platform::ArtLibrary;

SlamIntro2014::SlamIntro2014(platform::Signal<double>* tick_, shell::App* app_,
                             data::StoreManager* storeManager_, std::string slamId)
    : SlamIntroView(tick_, app_, storeManager_, std::move(slamId)) {
    setName("SlamIntro2014");
}

std::string SlamIntro2014::artClass(std::string_view country) const {
    return "SlamIntro" + std::string(country) + "2014";
}

std::string SlamIntro2014::introTextId() const {
    return _prefix + "2014Intro";
}

std::optional<data::SlamProgress> SlamIntro2014::savedDraw(const std::string& gender) const {
    // Without a store the answer is the same as for no record, so badges hide and play starts
    // afresh.
    if (!storeManager || !storeManager->progressStore) return std::nullopt;
    return storeManager->progressStore->retrieveInProgressSlam(_slamId, gender);
}

void SlamIntro2014::fillArt(platform::DisplayObjectContainer& art) {
    // The last two characters are shown, so an id ending in 2014 gives "14". The size check keeps
    // the unsigned subtraction from wrapping, which would make substr throw on a shorter id.
    widgets::setFittedText(art, "year", _slamId.size() >= 2 ? _slamId.substr(_slamId.size() - 2) : "");
    for (auto [gender, badgeName] :
         {std::pair{data::Gender::female, "savedFemale"}, std::pair{data::Gender::male, "savedMale"}}) {
        auto badge =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(ArtLibrary::child(art, badgeName));
        if (!badge) continue;
        // Tests just that a record exists, not that it can be rebuilt, so a badge may show for a
        // draw that playGame then fails to resume.
        if (savedDraw(std::string(gender)))
            widgets::setFittedText(*badge, "message", StringsStore::get("savedGame"));
        else
            badge->setVisible(false);
    }
}

void SlamIntro2014::playGame(const std::string& gender) {
    if (!app) return;
    if (auto saved = savedDraw(gender)) {
        if (auto draw = restoreSlam(*saved)) {
            app->showView(std::move(draw));
            return;
        }
    }
    // Nothing saved, or a draw that cannot be resumed: its row stays, the user picks a seed anew.
    app->showSlam2014(_slamId, gender);
}

std::shared_ptr<shell::ViewContainer> SlamIntro2014::restoreSlam(const data::SlamProgress& saved) {
    if (!app || !storeManager || !storeManager->playersStore) return nullptr;
    // Counts as false when there is no tutorial manager.
    const bool oldTutorial = app->tutorialManager && app->tutorialManager->hasCompletedOldTutorial();
    // Worked out afresh: the record's own number of sets is not what the draw plays on with.
    const int sets = data::GameModes::getSetsForSlams(saved.slamId, saved.gender, oldTutorial);
    std::string why;
    auto draw = data::rebuildSlamDraw(
        *storeManager->playersStore,
        data::StoredSlamRecord{saved.slamId, saved.gender, saved.seed, saved.status}, sets, nullptr, why);
    if (!draw) {
        data::ErrorLog::logErrorMsg(
            "SlamIntro2014.restoreSlam",
            "the saved " + saved.gender + " draw of " + saved.slamId + " is not resumed: " + why);
        return nullptr;
    }
    shell::ScreenArgs args;
    args.slamId = saved.slamId;
    args.gender = saved.gender;
    // Must be read before the next line moves the draw's contents into the arguments.
    args.seed = draw->you;
    args.slamDraw = std::move(*draw);
    auto screen = app->makeScreen("SlamDraw", args);
    if (!screen)
        data::ErrorLog::logErrorMsg("SlamIntro2014.restoreSlam",
                                    "no draw screen could be made for the saved draw of " + saved.slamId);
    return screen;
}

}  // namespace lobwick::menus
