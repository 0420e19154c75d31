/*
 * Sets up club matches and runs them: headless to the end, as a timed bench, up to a first frame,
 * or inside the whole application with or without a window. programMatchConfig() makes a match of
 * equals that stores nothing and ends by itself, for the runs that mount a world directly.
 * applicationMatch() makes the club match that the App plays through its own stores. The run
 * functions hold a MatchTexts from their start, so texts can be answered before or without the
 * application's strings store.
 */
#include "app/PlayMatch.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/AppStores.h"
#include "app/DevicePlayGames.h"
#include "app/Lobwick.h"
#include "app/MatchMount.h"
#include "app/MatchTexts.h"
#include "app/SavedMatchRun.h"
#include "app/ScriptDriver.h"
#include "app/TutorialGestures.h"
#include "data/config/Venues.h"
#include "data/db/PlayersStore.h"
#include "data/db/SettingsStore.h"
#include "data/postMatch/PostClubScoreHandler.h"
#include "data/services/MatchConfigurator.h"
#include "data/services/StoreManager.h"
#include "engine/Tennis.h"
#include "engine/Tutorial.h"
#include "engine/components/ball/Ball.h"
#include "engine/components/ball/BounceDisplay.h"
#include "engine/components/common/Display.h"
#include "engine/components/finish/FinishClub.h"
#include "engine/components/match/OverlayText.h"
#include "engine/components/match/Participants.h"
#include "engine/components/match/PauseButtonHeartbeat.h"
#include "engine/components/match/Scoreboard.h"
#include "engine/components/match/ScorecardDisplay1.h"
#include "engine/components/match/ScorecardDisplay3.h"
#include "engine/components/match/ScorecardDisplay5.h"
#include "engine/components/match/TutorialState.h"
#include "engine/components/player/PlayerEntityWrapper.h"
#include "engine/core/MessageBus.h"
#include "engine/core/PostMatchScoreHandler.h"
#include "engine/core/UserControlOptions.h"
#include "engine/display/BitmapSprite.h"
#include "engine/display/OverlayBitmap.h"
#include "engine/display/UpdateableBitmapSprite.h"
#include "engine/vo/PlayerConfig.h"
#include "engine/vo/Score.h"
#include "engine/vo/ScoreConfig.h"
#include "match/systems/FinishClubSystem.h"
#include "menus/onboarding/TutorialView.h"
#include "nativeExtensions/gameCenter/ScriptedPlayGames.h"
#include "nativeExtensions/mopub/DesktopMoPub.h"
#include "nativeExtensions/mopub/MoPub.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/ecs/Engine.h"
#include "platform/ecs/System.h"
#include "platform/files/Paths.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/SdlHost.h"
#include "platform/native/NativeBridge.h"
#include "platform/sound/SoundSystem.h"
#include "platform/text/TextField.h"
#include "platform/time/FrameTick.h"
#include "platform/time/TickTime.h"
#include "shell/App.h"
#include "shell/RewardedVideos.h"
#include "shell/ViewContainer.h"

namespace lobwick {

namespace {

using engine::MatchConfig;

// Match time after which a match that has not ended counts as stuck.
constexpr double stuckMatchSeconds = 6 * 3600;

// The program's own matches belong to no game mode: nothing is stored, the match just ends.
struct ProgramFinish {};

// Fills the config's place for a score handler with one that does nothing, so a program match
// leaves no result in the stores.
class NoStore : public engine::PostMatchScoreHandler {
  public:
    void storeScore(const MatchConfig&, const engine::ScoreConfig&, const engine::ScoreConfig&,
                    const engine::Score&, const engine::Score&) override {}
};

// Lets the last call be seen and heard for `wait` seconds of match time, then ends the match.
class EndAfter : public platform::ecs::System {
  public:
    EndAfter(engine::MessageBus& bus, double wait) : _bus(bus), _wait(wait) {}
    void update(double time) override {
        _elapsed += time;
        // _elapsed sums the update times. _sent keeps a later update from dispatching exitMatch
        // again, since the system may still be updated after the first one.
        if (!_sent && platform::ticks::reached(_elapsed, _wait)) {
            _sent = true;
            _bus.exitMatch.dispatch();
        }
    }

  private:
    engine::MessageBus& _bus;
    double _wait;
    double _elapsed = 0;
    bool _sent = false;
};

// The program's match is a club match of the shipped players: the top of the club ladder.
constexpr const char* demoMatchId = "club20";

// The user's side plays with the opponent's skill, keeping its own name, look and hand, so the
// demo is a match of equals.
void takeSkillOf(engine::PlayerConfig& player, const engine::PlayerConfig& from) {
    // A skill field added to PlayerConfig has to be copied here too, or the two sides are no
    // longer equals.
    player.runSpeed = from.runSpeed;
    player.serveSpeed = from.serveSpeed;
    player.smashSpeed = from.smashSpeed;
    player.forehandSpeed = from.forehandSpeed;
    player.backhandSpeed = from.backhandSpeed;
    player.followThroughTime = from.followThroughTime;
    player.reactionTime = from.reactionTime;
    player.accuracy = from.accuracy;
    player.netApproachProbability = from.netApproachProbability;
    player.shotPlacement = from.shotPlacement;
    player.timingAccuracy = from.timingAccuracy;
}

// The match read and set up as the club menu does it, through the stores, at `venue` (whose kit
// rules apply); both play the standard racquet whatever the user chose.
std::shared_ptr<MatchConfig> demoClubMatch(std::shared_ptr<engine::VenueConfig> venue) {
    // These stores live for this call only, unlike newClubMatch(), which reads through a manager
    // that its caller keeps.
    data::StoreManager sm;
    openStores(sm, StoreSet::clubMatch);
    auto config = sm.playersStore->retrieveMatch(demoMatchId);
    if (!config || !config->player || !config->opponent) return nullptr;
    // The venue has to be in place before configureMatch(), which applies the kit rules by it.
    config->venue = std::move(venue);
    sm.matchConfigurator->configureMatch(*config);
    // Tested after the configuring, because the player is given this same racquet below.
    if (!config->opponentRacquet) return nullptr;
    takeSkillOf(*config->player, *config->opponent);
    config->setPlayerRacquet(config->opponentRacquet);
    return config;
}

}  // namespace

namespace {

void sayUnknownVenue(const CommandLine& cl) {
    std::fprintf(stderr, "no venue \"%s\"; the venues are %s\n", cl.venue.c_str(), venueIds().c_str());
}

}  // namespace

// Reads the match through the caller's stores and gives it the ending of a real club match. The
// result is null when the players store is not open or has no match for the id.
std::shared_ptr<MatchConfig> newClubMatch(data::StoreManager& sm, const std::string& id) {
    auto config = sm.playersStore ? sm.playersStore->retrieveMatch(id) : nullptr;
    if (!config) return nullptr;
    config->celebrationLevel = 1;
    config->pracometer = true;
    // One FinishClub is shared: the finish component wraps it and the score handler is given it
    // too, so both work on the same object.
    auto finish = std::make_shared<engine::FinishClub>();
    config->finishComponent = platform::ecs::AnyObject::of(finish);
    config->finishSystem = match::FinishClubSystem::factory();
    config->postMatchScoreHandler = std::make_shared<data::PostClubScoreHandler>(sm, finish);
    return config;
}

std::shared_ptr<MatchConfig> applicationMatch(const CommandLine& cl, data::StoreManager* stores) {
    // Looked up even when the command line gave no venue, so an unknown name stops here in either
    // case.
    auto venue = data::Venues::byId(cl.venue);
    if (!venue) {
        sayUnknownVenue(cl);
        return nullptr;
    }
    // Without stores the config is null as well, and the same message is printed as for a match
    // that could not be read.
    auto config = stores ? newClubMatch(*stores, demoMatchId) : nullptr;
    if (!config) {
        std::fprintf(stderr, "the club match \"%s\" could not be read from the players database\n",
                     demoMatchId);
        return nullptr;
    }
    config->seed = cl.seed;
    // Only what was given on the command line replaces what was read. With just the number of sets
    // given, the games, the short-set rule and the venue stay those of the stored match.
    if (cl.given.venue) config->venue = std::move(venue);
    if (cl.given.sets) config->setNumberOfSets(cl.sets);
    if (cl.given.games) config->setNumberOfGames(cl.games);
    if (cl.given.shortSets) config->endSetWhenWinMoreThanHalfGames = cl.shortSets;
    return config;
}

// Takes each setting from the command line, defaults included, where applicationMatch() keeps the
// stored ones. `finishWait` is the match time in seconds that the finish system lets pass before
// it ends the match.
std::shared_ptr<MatchConfig> programMatchConfig(const CommandLine& cl, double finishWait) {
    auto venue = data::Venues::byId(cl.venue);
    if (!venue) {
        sayUnknownVenue(cl);
        return nullptr;
    }
    auto config = demoClubMatch(venue);
    if (!config) {
        std::fprintf(stderr, "the club match \"%s\" could not be set up from the shipped players\n",
                     demoMatchId);
        return nullptr;
    }
    config->seed = cl.seed;
    config->setNumberOfSets(cl.sets);
    config->setNumberOfGames(cl.games);
    config->endSetWhenWinMoreThanHalfGames = cl.shortSets;
    config->initialVolume = cl.mute ? 0 : 1;
    config->postMatchScoreHandler = std::make_shared<NoStore>();
    // Each call of the factory makes a new EndAfter, whose wait starts from zero.
    config->finishSystem = [finishWait](engine::MessageBus& bus, platform::DisplayObjectContainer&,
                                        platform::Signal<double>&) {
        return std::static_pointer_cast<platform::ecs::System>(std::make_shared<EndAfter>(bus, finishWait));
    };
    config->finishComponent = platform::ecs::AnyObject::of(std::make_shared<ProgramFinish>());
    return config;
}

namespace {

// Any count other than 1 or 3 gets the five-set card.
std::shared_ptr<engine::ScorecardDisplay> cardFor(int sets) {
    if (sets == 1) return std::make_shared<engine::ScorecardDisplay1>();
    if (sets == 3) return std::make_shared<engine::ScorecardDisplay3>();
    return std::make_shared<engine::ScorecardDisplay5>();
}

// A field that the card does not have, or that is not a text field, reads as "", so its place in
// the printed row stays blank.
std::string textOf(const engine::ScorecardDisplay& card, const std::string& field) {
    auto text = std::dynamic_pointer_cast<platform::TextField>(card.child(field));
    return text ? text->text() : "";
}

// The set scores, then the statistics card as it shows the match, row by row.
void printResult(engine::Tennis& world) {
    auto* match = world.gameEngine().getEntityByName("match");
    auto* participants = match ? match->get<engine::Participants>() : nullptr;
    if (!participants) return;
    const int sets = world.matchConfig()->numberOfSets();
    const engine::ScoreConfig& one = *participants->player1->scoreConfig();
    const engine::ScoreConfig& two = *participants->player2->scoreConfig();
    // Each set that was played was won by one side, so the sets won add up to the sets played: 2
    // and 1 give three lines. The loop also stops at 5, the length of the arrays.
    const int played = participants->player1->score()->sets + participants->player2->score()->sets;
    const int games1[] = {one.set1, one.set2, one.set3, one.set4, one.set5};
    const int games2[] = {two.set1, two.set2, two.set3, two.set4, two.set5};
    for (int k = 0; k < played && k < 5; ++k)
        std::printf("set %d: %d-%d\n", k + 1, games1[k], games2[k]);
    const bool userWon = participants->player1->score()->won;
    const engine::PlayerConfig* winner = (userWon ? participants->player1 : participants->player2)->config();
    std::printf("winner: %s\n", winner ? winner->fullName.c_str() : "");

    auto card = cardFor(sets);
    // The card is filled here only to be read back, so the printed figures are the ones the card
    // shows and are not worked out a second time.
    card->setScore(*participants, world.matchConfig()->gameModeLogoName);
    std::printf("statistics card:\n");
    std::printf("  %s | %s\n", textOf(*card, "p1name1").c_str(), textOf(*card, "p2name1").c_str());
    for (int k = 1; k <= card->maxSets(); ++k) {
        const std::string n = std::to_string(k);
        std::printf("  set %d: %s | %s\n", k, textOf(*card, "p1set" + n).c_str(),
                    textOf(*card, "p2set" + n).c_str());
    }
    // Each pair is the label's field and the ending of the value fields. They differ for the last
    // row: the label is "breaks", the values are "p1break" and "p2break".
    const std::pair<const char*, const char*> rows[] = {{"first", "first"},     {"ace", "ace"},
                                                        {"fastest", "fastest"}, {"winner", "winner"},
                                                        {"won", "won"},         {"breaks", "break"}};
    for (const auto& [label, value] : rows)
        std::printf("  %s: %s | %s\n", textOf(*card, label).c_str(),
                    textOf(*card, std::string("p1") + value).c_str(),
                    textOf(*card, std::string("p2") + value).c_str());
    std::fflush(stdout);
}

// Pictures of moments of the match, each taken the first time it comes.
class Moments {
  public:
    Moments(platform::HeadlessHost& host, std::filesystem::path dir) : _host(host), _dir(std::move(dir)) {}

    // `ended`: the last point has been played; the last call is the final picture.
    void look(engine::Tennis& world, int shots, bool ended) {
        // Runs after each frame. An entity or its component may be absent at that time, so each
        // one is tested before its state is read.
        auto& e = world.gameEngine();
        // The caller sets the shot count to 0 at each preparePoint, so 4 means the fourth hit of
        // the point in play.
        if (auto* ball = e.getEntityByName("ball"))
            if (auto* state = ball->get<engine::Ball>(); state && state->inPlay && shots >= 4) take("rally");
        // The speed drawer does not count. The other one is taken when its y equals that of the
        // board's image, so not while it is still on its way.
        if (auto* board = e.getEntityByName("scoreboard"))
            if (auto* s = board->get<engine::Scoreboard>();
                s && s->drawer && s->drawer != s->speedDrawer && s->drawer->y() == s->image->y())
                take("drawer");
        // An alpha of exactly 1 leaves out the frames of a fade. Once the last point has been
        // played, the same overlay is taken as "final" in place of "umpire".
        if (auto* umpire = e.getEntityByName("umpire"))
            if (auto* text = umpire->get<engine::OverlayText>();
                text && umpire->get<engine::Display>()->visible && text->bitmap->alpha() == 1)
                take(ended ? "final" : "umpire");
        // The mark is taken once less than 80% of its time remains: one that lasts 1 s is passed
        // over until under 0.8 s is left.
        if (auto* bounce = e.getEntityByName("bounce"))
            if (auto* mark = bounce->get<engine::BounceDisplay>();
                mark && bounce->get<engine::Display>()->visible && mark->timeRemaining < 0.8 * mark->duration)
                take("bounce");
        auto* card = e.getEntityByName("scorecard");
        auto* cardDisplay = card ? card->get<engine::Display>() : nullptr;
        const bool cardUp = cardDisplay && cardDisplay->visible && cardDisplay->displayObject->alpha() == 1;
        // The pause card is the same entity, so after it has been called a visible card is not
        // taken for the scorecard. Nothing is lost by that, as the pause waits until "scorecard"
        // has been taken.
        if (cardUp && !_pausing) take("scorecard");
        lookAtThePauseCard(world, shots, cardUp);
    }
    void take(const std::string& name) {
        if (_dir.empty() || _taken.count(name)) return;
        // Recorded before the picture is written, so a failed write is reported once and not tried
        // again at every frame.
        _taken.insert(name);
        const auto path = _dir / (name + ".png");
        if (_host.screenshot(path))
            std::printf("screenshot: %s\n", path.string().c_str());
        else
            std::fprintf(stderr, "could not write %s\n", path.string().c_str());
    }

  private:
    // Once in the match's second game, in a rally, the back key calls the pause card; it is taken
    // when the glow over the pause button is at its brightest and closed again by the back key.
    void lookAtThePauseCard(engine::Tennis& world, int shots, bool cardUp) {
        if (_taken.count("pause")) return;
        if (!_pausing) {
            // The "scorecard" picture shows that a card has already come up between games, and two
            // shots show that a rally is under way.
            if (_taken.count("scorecard") && shots >= 2) {
                _pausing = true;
                world.handleBackButton();
            }
            return;
        }
        auto* glow = world.gameEngine().getEntityByName("pausebuttonheartbeat");
        auto* beat = glow ? glow->get<engine::PauseButtonHeartbeat>() : nullptr;
        // The glow is looked at once a frame and may step over its peak, so anything above 0.9
        // counts as brightest.
        if (cardUp && beat && beat->image->alpha() > 0.9) {
            // Taken before the back key closes the card. With the name recorded, later calls
            // return at the top and the key is not sent again.
            take("pause");
            world.handleBackButton();
        }
    }

    platform::HeadlessHost& _host;
    std::filesystem::path _dir;
    std::set<std::string> _taken;
    bool _pausing = false;
};

}  // namespace

namespace {

// Plays the command line's match to its end on the host's frames; moments are looked at when
// given. False (with the reason printed) when the world was not built or the match did not end.
bool playToTheEnd(platform::HeadlessHost& host, const CommandLine& cl, Moments* moments, bool print,
                  double* playMs = nullptr) {
    // The finish wait of 1 s leaves time after the last point in which look() can find the final
    // call on the screen.
    auto config = programMatchConfig(cl, 1);
    if (!config) return false;
    MatchMount mount(host.stage());
    auto world = mount.build(config, true, MatchMount::Ticks::programFrames, "autoplay");
    if (!world) return false;
    bool over = false;
    int shots = 0;
    bool ended = false;
    // matchFinished marks that the last point is over, and matchComplete ends the loop below. The
    // listeners write to this function's locals by reference, which holds because unmount()
    // disposes the world before they go.
    world->messenger.matchFinished.add([&ended](bool) { ended = true; });
    world->messenger.matchComplete.add([&over](auto, auto) { over = true; });
    // The count starts again with each point, so the moments see the shots of the present rally
    // and not of the whole match.
    world->messageBus().preparePoint.add([&shots] { shots = 0; });
    world->messageBus().hitBall.add([&shots](bool) { ++shots; });
    const auto started = std::chrono::steady_clock::now();
    world->start();
    double time = 0;
    // The limit is in match time, so a slow machine is not taken for a stuck match. With frames of
    // 1/60 s, 6 hours are 1,296,000 steps.
    while (!over && time < stuckMatchSeconds) {
        host.step();
        time += host.frameTimeStep();
        if (moments) moments->look(*world, shots, ended);
    }
    // Wall-clock time from just before the world's start to the end of the loop. Building the
    // world and printing the result are not in it.
    if (playMs)
        *playMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    if (over) {
        // Covers a match whose last call did not reach full alpha; when look() has already taken
        // "final", this does nothing.
        if (moments) moments->take("final");
        if (print) printResult(*world);
    } else {
        std::fprintf(stderr, "autoplay: the match did not end within %.0f s of match time\n",
                     stuckMatchSeconds);
    }
    // Comes after printResult(), which still reads the world's entities.
    mount.unmount();
    return over;
}

}  // namespace

int runAutoPlayMatch(platform::HeadlessHost& host, const CommandLine& cl) {
    MatchTexts texts;
    // Tested before the heading is printed. An unknown venue returns 2, a match that was not built
    // or did not end returns 1, and a finished one 0.
    if (!data::Venues::byId(cl.venue)) {
        sayUnknownVenue(cl);
        return 2;
    }
    std::printf("match: %d set%s of %d game%s%s at %s\n", cl.sets, cl.sets == 1 ? "" : "s", cl.games,
                cl.games == 1 ? "" : "s", cl.shortSets ? ", short sets" : "", cl.venue.c_str());
    // Stays null without a screenshot directory, and playToTheEnd() then takes no pictures.
    std::unique_ptr<Moments> moments;
    if (!cl.screenshotDir.empty()) {
        std::filesystem::create_directories(cl.screenshotDir);
        moments = std::make_unique<Moments>(host, cl.screenshotDir);
    }
    return playToTheEnd(host, cl, moments.get(), true) ? 0 : 1;
}

// Gives the wall-clock milliseconds of one match, or -1 when the scratch directory could not be
// made or the match did not end. Sets, venue and seed are fixed so that runs can be compared; the
// games per set come from benchMatchGames.
double benchAutoPlayMatch(platform::HeadlessHost& host, const CommandLine& cl) {
    MatchTexts texts;
    CommandLine match = cl;
    match.sets = 3;
    match.games = cl.benchMatchGames;
    match.venue = "park";
    // The match is read from the stores: a scratch directory keeps the bench off the user's data.
    const std::filesystem::path before = platform::paths::storageDir();
    // mkdtemp writes the directory's real name over the six X characters, so this has to be a
    // string that can be changed in place.
    std::string scratch = (std::filesystem::temp_directory_path() / "lobwick-bench-XXXXXX").string();
    if (!::mkdtemp(scratch.data())) return -1;
    platform::paths::setStorageDir(scratch);
    match.seed = 42;
    double ms = -1;
    const bool played = playToTheEnd(host, match, nullptr, false, &ms);
    // Put back before the scratch directory is removed, and after a failed match as well, since
    // playToTheEnd() reports failure by its result.
    platform::paths::setStorageDir(before);
    std::error_code ignored;
    // An error here is dropped on purpose: a directory left behind does not change the measured
    // time.
    std::filesystem::remove_all(scratch, ignored);
    return played ? ms : -1;
}

// Brings a match for the mouse up to its first frame and then calls shown(). The result is 2 when
// there is no config and 1 when the world was not built.
int showFirstMatchFrame(platform::HeadlessHost& host, const CommandLine& cl,
                        const std::function<void()>& shown) {
    MatchTexts texts;
    auto config = programMatchConfig(cl, 4);
    if (!config) return 2;
    config->userControlMethod = engine::UserControlOptions::mouse;
    MatchMount mount(host.stage());
    auto world = mount.build(config, false, MatchMount::Ticks::programFrames, "start-up");
    if (!world) return 1;
    world->start();
    host.step(1);
    host.snapshot();
    // Called after both the step and the snapshot, so a time taken in it includes them.
    shown();
    return 0;
}

std::shared_ptr<Lobwick> startApplication(platform::Host& host, const CommandLine& cl, bool autoPlay,
                                          data::StoreManager* stores) {
    Lobwick::Options options;
    // The command line is captured by value, because the application keeps this source and may ask
    // for a match after the caller's object has changed or gone. Each call makes a new config.
    options.matchConfig = [cl](data::StoreManager* sm) { return applicationMatch(cl, sm); };
    options.autoPlay = autoPlay;
    options.matchFirst = cl.opensOnTheMatch();
    options.launchPayload = cl.launchPayload;
    options.storeManager = stores;
    // Headless runs (tests, demos, the bench) stay offline; the window refreshes the content.
    options.refreshContent = !cl.headless;
    // create() runs the first step alone. The others wait for the host's frames, which leaves time
    // to change the App before they run.
    auto main = Lobwick::create(host, std::move(options));
    // Before the extensions' step, which signs in to it.
    usePlayGamesSection(main->app(), playGamesSection(cl.deviceScenario));
    return main;
}

int runHeadlessApplication(platform::HeadlessHost& host, const CommandLine& cl) {
    // The splash's texts before the stores open; the strings store takes over when it opens.
    MatchTexts texts;
    nlohmann::json start{{"version", LOBWICK_VERSION}, {"frames", cl.frames}, {"frameTime", cl.frameTime}};
    if (cl.seed) start["seed"] = *cl.seed;
    host.trace("start", std::move(start));
    if (!data::Venues::byId(cl.venue)) {
        sayUnknownVenue(cl);
        return 2;
    }
    auto main = startApplication(host, cl, true);
    shell::App& app = main->app();
    // The matches it plays, a line each; with --autoplay the program presses Play for the user,
    // unless a script plays the user.
    auto report = std::make_unique<MatchRunReport>(
        app, host, MatchRunReport::Options{cl.autoplay && cl.script.empty(), 0, {}});
    // With --autoplay the user's side of the swipe tutorial is played too, by its scripted gestures.
    std::optional<TutorialGestures> tutorialUser;
    platform::ScopedConnection tutorialFrames;
    if (cl.autoplay)
        tutorialFrames = platform::frameSignal().add([&app, &host, &tutorialUser](double) {
            // The view, the world and its state are looked up again at each frame, as any of them
            // may have gone since the last one.
            auto* view = dynamic_cast<menus::TutorialView*>(app.currentView());
            engine::Tutorial* world = view && view->started() ? view->game() : nullptr;
            auto* match =
                world && !world->disposed() ? world->gameEngine().getEntityByName("match") : nullptr;
            const auto* state = match ? match->get<engine::TutorialState>() : nullptr;
            // With no tutorial in play the gestures are dropped, so the next tutorial begins with
            // a new TutorialGestures and not in the middle of the old one.
            if (!state) {
                tutorialUser.reset();
                return;
            }
            if (!tutorialUser) tutorialUser.emplace(host);
            tutorialUser->step(*state);
        });
    platform::ConnectionSet traced;
    // Held in `traced`, because the listeners must be gone before the application is shut down.
    traced.add(app.screenChanged().add([&host](const std::string& view) {
        host.trace("screen", {{"view", view}});
    }));
    if (cl.traceScreens) {
        // The splash came with the application, before any listener.
        std::cout << "screen " << host.frameCount() << ' ' << app.viewClass().value_or("") << '\n';
        traced.add(app.firstScreenPrepared().add([&host](const std::string& chosen) {
            std::cout << "prepared " << host.frameCount() << ' ' << chosen << '\n' << std::flush;
        }));
    }
    ScriptDriver::Hooks hooks;
    hooks.currentScreen = [&app] { return app.viewClass().value_or(""); };
    hooks.screenChanged = app.screenChanged();
    hooks.currentScreenStarted = [&app] { return app.currentView() && app.currentView()->started(); };
    // The ad network is looked up at each call and not kept, so the driver gets whatever the
    // bridge has at that moment.
    hooks.adNetwork = [] {
        return platform::native::NativeBridge::main().sideAs<nativeExtensions::DesktopMoPub>(
            nativeExtensions::MoPub::extensionId);
    };
    hooks.loadRewardedVideo = [&app] {
        shell::RewardedVideos& videos = app.rewardedVideos();
        // Loads only when the videos are enabled and none is ready, so repeated calls do not ask
        // for a video that is already there.
        if (videos.isSDKEnabled() && !videos.isAvailable()) videos.load();
    };
    // The cast gives null while the App has a service other than the scripted one.
    hooks.playGames = [&app] { return dynamic_cast<nativeExtensions::ScriptedPlayGames*>(&app.playGames()); };
    hooks.setting = [&app](std::string_view key) -> std::optional<std::string> {
        auto* stores = app.storeManager();
        if (!stores || !stores->settingsStore) return std::nullopt;
        // The text form is tried first and then the number. NaN stands for a setting that is not
        // there and becomes nullopt, so it is not printed as a value.
        if (auto text = stores->settingsStore->retrieveString(key)) return text;
        const double n = stores->settingsStore->retrieve(key);
        if (std::isnan(n)) return std::nullopt;
        char shortest[32];
        // 17 significant digits are enough to read the same double back: 0.5 gives "0.5" and 0.1
        // gives "0.10000000000000001". The longest result has 24 characters, so it fits in 32 with
        // its end mark.
        std::snprintf(shortest, sizeof shortest, "%.17g", n);
        return std::string(shortest);
    };
    int status = 0;
    // A script sets the length of the run and its status. Without one the driver plays the given
    // number of frames and the status stays 0.
    if (!cl.script.empty()) {
        status = runScript(host, cl, std::move(hooks));
    } else {
        ScriptDriver driver(host, std::move(hooks), std::cout);
        driver.setTrace({cl.traceScreens, cl.traceAnalytics});
        driver.frames(cl.frames);
    }
    // The picture is of the last frame, so it comes before anything is taken down. A failed write
    // sets the status to 1, whatever the script returned.
    if (!cl.screenshot.empty() && !host.screenshot(cl.screenshot)) status = 1;
    report->printEnd();
    // The report and the listeners refer to the App, which shutdown() destroys, so they are let go
    // before it.
    report.reset();
    host.trace("end", {{"frames", host.frameCount()}});
    traced.clear();
    tutorialFrames.disconnect();
    main->shutdown();
    return status;
}

int runWindowApplication(const CommandLine& cl) {
    MatchTexts texts;
    if (!data::Venues::byId(cl.venue)) {
        sayUnknownVenue(cl);
        return 2;
    }
    platform::SdlHost::Options options;
    options.screenWidth = cl.screenWidth;
    options.screenHeight = cl.screenHeight;
    options.dpi = cl.dpi;
    platform::SdlHost host(options);
    // Without a window nothing has been started yet, so the function can return with no clean-up
    // of its own.
    if (!host.open()) {
        std::fprintf(stderr, "no window could be opened; --headless --autoplay plays a match without one\n");
        return 1;
    }
    // The sound system starts before the application and shuts down after it, so it is there for
    // as long as the App is.
    platform::SoundSystem::instance().start(false, cl.mute);
    // Declared after the host and so destroyed before it, which matters because Lobwick keeps a
    // reference to the host. No autoplay here: the user plays.
    auto main = startApplication(host, cl, false);
    // Returns when the host quits, which the App can ask for through its onExit.
    host.run();
    // After the host's deactivation and exit: the stores close last.
    main->shutdown();
    platform::SoundSystem::instance().shutdown();
    return 0;
}

}  // namespace lobwick
