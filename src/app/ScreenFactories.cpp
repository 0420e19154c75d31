/*
 * Binds screen class names to functions that build those screens, so that the App can make a
 * screen from its name and a ScreenArgs. registerScreens puts in the match views and the kit bag
 * at once; registerMenus adds the rest, either within the same call or, when a match is to come
 * first, after the first screen has been prepared. Template helpers make the factories for
 * constructors of the same shape, and lambdas or a screen's own factory() cover the others. The
 * factories written here run later and take the UI tick and the store manager from the App they
 * are handed at that moment.
 */
#include "app/ScreenFactories.h"

#include <memory>
#include <string>
#include <utility>

#include "data/services/MatchConfigurator.h"
#include "data/services/StoreManager.h"
#include "engine/vo/MatchConfig.h"
#include "menus/club/ClubMenu.h"
#include "menus/credits/QuillmoorMenu.h"
#include "menus/daily/DailyChallengeHistory.h"
#include "menus/daily/DailyChallengeMenu.h"
#include "menus/friends/FaceBookLoginFailed.h"
#include "menus/friends/FriendChallengeHistoryPanelsMenu.h"
#include "menus/friends/FriendChallengeInstructions.h"
#include "menus/friends/FriendChallengeMenu.h"
#include "menus/friends/FriendChallengeResultMenu.h"
#include "menus/friends/FriendChallengeSelectFriendMenu.h"
#include "menus/friends/QuickChallengeSelectChallenge.h"
#include "menus/friends/QuickChallengeSelectPlayer.h"
#include "menus/kitBag/KitBag.h"
#include "menus/mainMenu/MainMenu.h"
#include "menus/matchView/GameView.h"
#include "menus/matchView/RestartGameView.h"
#include "menus/onboarding/TutorialView.h"
#include "menus/slams/SlamDraw.h"
#include "menus/slams/SlamIntro2013.h"
#include "menus/slams/SlamIntro2014.h"
#include "menus/slams/SlamMenu2012.h"
#include "menus/slams/SlamMenu2013.h"
#include "menus/slams/SlamMenu2014.h"
#include "menus/slams/SlamsMenu.h"
#include "menus/worldDom/WorldDomMenu.h"
#include "platform/core/Log.h"
#include "shell/App.h"

namespace lobwick {

namespace {

// For screens built from the UI tick, the app and the store manager alone. The ScreenArgs are
// dropped, so a screen that needs an id, a gender or a configuration has to go through another
// helper or a lambda of its own.
template <class Screen>
shell::ScreenFactory menu() {
    return [](shell::App& a, const shell::ScreenArgs&) -> std::shared_ptr<shell::ViewContainer> {
        return std::make_shared<Screen>(&a.uiTick(), &a, a.storeManager());
    };
}

// A screen of one slam edition, made with the slam id it is shown for.
template <class Screen>
shell::ScreenFactory slamScreen() {
    return [](shell::App& a, const shell::ScreenArgs& args) -> std::shared_ptr<shell::ViewContainer> {
        // The id is read each time the screen is made, so one registered factory serves whatever
        // slam id the args carry.
        return std::make_shared<Screen>(&a.uiTick(), &a, a.storeManager(), args.slamId);
    };
}

// A player menu of one slam edition and gender.
template <class Screen>
shell::ScreenFactory slamGenderScreen() {
    return [](shell::App& a, const shell::ScreenArgs& args) -> std::shared_ptr<shell::ViewContainer> {
        return std::make_shared<Screen>(&a.uiTick(), &a, a.storeManager(), args.slamId, args.gender);
    };
}

// Besides the names this sets firstScreenFallback, replacing the one registerScreens may have put
// there. With matchFirst it must therefore not run before the first screen has been chosen, or the
// hub would take the match's place.
void registerMenus(shell::App& app) {
    app.setScreenFactory("MainMenu", menu<menus::MainMenu>());
    app.setScreenFactory("QuillmoorMenu", menu<menus::QuillmoorMenu>());
    app.setScreenFactory("ClubMenu", menu<menus::ClubMenu>());
    app.setScreenFactory("WorldDomMenu", menu<menus::WorldDomMenu>());
    app.setScreenFactory("TutorialView", menu<menus::TutorialView>());
    app.setScreenFactory("SlamsMenu", menu<menus::SlamsMenu>());
    app.setScreenFactory("DailyChallengeMenu", menu<menus::DailyChallengeMenu>());
    app.setScreenFactory("SlamMenu2012", slamScreen<menus::SlamMenu2012>());
    app.setScreenFactory("SlamIntro2013", slamScreen<menus::SlamIntro2013>());
    app.setScreenFactory("SlamMenu2013", slamGenderScreen<menus::SlamMenu2013>());
    app.setScreenFactory("SlamIntro2014", slamScreen<menus::SlamIntro2014>());
    app.setScreenFactory("SlamMenu2014", slamGenderScreen<menus::SlamMenu2014>());
    app.setScreenFactory("SlamDraw", menus::SlamDraw::factory());
    app.setScreenFactory("DailyChallengeHistory", menu<menus::DailyChallengeHistory>());
    // Written out because the fourth constructor argument is the challenge id, which none of the
    // helpers passes on.
    app.setScreenFactory(
        "FriendChallengeInstructions",
        [](shell::App& a, const shell::ScreenArgs& args) -> std::shared_ptr<shell::ViewContainer> {
            return std::make_shared<menus::FriendChallengeInstructions>(&a.uiTick(), &a, a.storeManager(),
                                                                        args.challengeId);
        });
    app.setScreenFactory("FaceBookLoginFailed", menu<menus::FaceBookLoginFailed>());
    app.setScreenFactory("FriendChallengeMenu", menus::FriendChallengeMenu::factory());
    app.setScreenFactory("FriendChallengeSelectFriendMenu", menu<menus::FriendChallengeSelectFriendMenu>());
    app.setScreenFactory("QuickChallengeSelectChallenge", menus::QuickChallengeSelectChallenge::factory());
    app.setScreenFactory("QuickChallengeSelectPlayer", menus::QuickChallengeSelectPlayer::factory());
    app.setScreenFactory("FriendChallengeResultMenu", menus::FriendChallengeResultMenu::factory());
    app.setScreenFactory("FriendChallengeHistoryPanelsMenu",
                         menus::FriendChallengeHistoryPanelsMenu::factory());
    // A first screen not built yet is stood in for by the hub.
    app.firstScreenFallback = menu<menus::MainMenu>();
}

}  // namespace

void registerScreens(shell::App& app, platform::Stage&, MatchConfigSource matchConfig, bool autoPlay,
                     bool matchFirst) {
    // Kept in a variable because it may serve twice, under its name and as the first screen's
    // fallback. The match source and autoPlay are captured by value, as the factory is called
    // after this function has returned.
    shell::ScreenFactory gameView =
        [matchConfig, autoPlay](shell::App& a,
                                const shell::ScreenArgs& args) -> std::shared_ptr<shell::ViewContainer> {
        // startMatch hands its configuration; otherwise the program's match is played.
        auto config = args.config ? args.config : matchConfig ? matchConfig(a.storeManager()) : nullptr;
        // Null when the args carry no configuration and the source is either unset or finds no
        // match. The source is tested before it is called, since calling an empty std::function
        // throws.
        if (!config) {
            platform::log::warning("ScreenFactories", "no match to play: no match view is made");
            return nullptr;
        }
        // Sets the mark through the shared pointer, so whoever else holds this configuration sees
        // it too. It has to come before the pointer is moved into the view; without the flag the
        // configuration's own value stays.
        if (args.flag) config->isReplay = true;
        auto view = std::make_shared<menus::GameView>(&a.uiTick(), &a, a.storeManager(), std::move(config),
                                                      args.extra);
        view->setAutoPlay(autoPlay);
        return view;
    };
    app.setScreenFactory("GameView", gameView);
    app.setScreenFactory(
        "RestartGameView",
        [autoPlay](shell::App& a, const shell::ScreenArgs& args) -> std::shared_ptr<shell::ViewContainer> {
            // Both levels are tested because the match inside the saved data is dereferenced
            // below, for the replay mark and for its id.
            if (!args.restored || !args.restored->match) {
                platform::log::warning("ScreenFactories", "no saved match to resume");
                return nullptr;
            }
            // The args are const, so a copy is taken that can be changed and then moved into the
            // view.
            data::RestoredMatchData restored = *args.restored;
            if (args.flag) restored.match->isReplay = true;
            // A friend match carries its challenge, read anew.
            std::any extra;
            // Without stores, or without a challenge for this match's id, extra stays an empty any
            // and the view is made all the same.
            auto* stores = a.storeManager();
            if (stores && stores->matchConfigurator)
                if (auto challenge = stores->matchConfigurator->restoreAdditionalData(restored.match->id))
                    extra = std::move(challenge);
            // The saved data is moved away here, so its match id and the replay mark must be dealt
            // with above.
            auto view = std::make_shared<menus::RestartGameView>(&a.uiTick(), &a, stores, std::move(restored),
                                                                 std::move(extra));
            view->setAutoPlay(autoPlay);
            return view;
        });
    // Laid over the pre-match card by the match view; never shown through a screen change.
    app.setScreenFactory("KitBag", [](shell::App& a, const shell::ScreenArgs& args) {
        return std::make_shared<menus::KitBag>(&a.uiTick(), &a, a.storeManager(), args.racquet);
    });
    // The two match views and the kit bag are registered on both paths. What differs is when the
    // menus join them and which factory is the fallback at the start.
    if (!matchFirst) {
        registerMenus(app);
        return;
    }
    // The menus are missing while the first screen is chosen, so the program's match stands in
    // for whichever it would be (a saved match is still resumed); after it they are all there.
    app.firstScreenFallback = gameView;
    // Runs a single time, and also puts the hub back as the fallback in place of the match view
    // set above.
    app.firstScreenPrepared().addOnce([&app](const std::string&) { registerMenus(app); });
}

}  // namespace lobwick
