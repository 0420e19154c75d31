#include "app/Program.h"

#include "app/AppStores.h"
#include "app/AutoPlay.h"
#include "app/DemoFinish.h"
#include "app/Lobwick.h"
#include "app/MatchMount.h"
#include "app/PlayMatch.h"
#include "app/SavedMatchRun.h"
#include "app/ScriptDriver.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <memory>
#include <optional>

#include "data/config/AppConfig.h"
#include "data/config/GameModes.h"
#include "data/config/Id.h"
#include "data/config/Venues.h"
#include "data/db/SettingsStore.h"
#include "data/services/StoreManager.h"
#include "data/vo/QuickChallenge.h"
#include "data/vo/SeedConfig.h"
#include "engine/Tennis.h"
#include "engine/components/player/PlayerAnimation.h"
#include "engine/display/AnimationNames.h"
#include "engine/display/BakeCache.h"
#include "engine/systems/RenderSystem.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/exampleMatchConfig.h"
#include "menus/matchView/GameView.h"
#include "nativeExtensions/StandIns.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/JsonLinesAnalyticsSink.h"
#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"
#include "platform/files/Paths.h"
#include "platform/host/HeadlessHost.h"
#include "platform/native/DeviceScenario.h"
#include "platform/native/NativeBridge.h"
#include "platform/net/HttpClient.h"
#include "platform/random/RandomSource.h"
#include "platform/sound/SoundSystem.h"
#include "shell/App.h"
#include "shell/Splash.h"

namespace lobwick {

namespace {

// The wall clock: the headless host makes virtual time the program's time source.
using WallClock = std::chrono::steady_clock;

double msSince(WallClock::time_point start) {
    return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

void printFigure(const char* name, double ms) {
    std::printf("%s: %.3f ms\n", name, ms);
    std::fflush(stdout);
}

// Set in the environment of the start-up probe: the program builds the match, runs its first
// frame, shows it and prints when, on the monotonic clock every process shares.
constexpr const char* kFirstFrameProbe = "LOBWICK_BENCH_FIRST_FRAME";
// Set, to "TICKS,FRAMES", in the environment of a per-size probe: the program prints the figures of
// a match at its screen. A process of its own keeps each size's peak memory apart.
constexpr const char* kMatchProbe = "LOBWICK_BENCH_MATCH";
// Set in the environment of the probe that starts a match once, in a fresh process, with an empty
// cache of baked art, which it fills for the match probe.
constexpr const char* kFirstStartProbe = "LOBWICK_BENCH_FIRST_START";
// Set in the environment of the application's probe: the program starts the application, prints
// when its splash's first frame was presented, then the frames to the first screen and a screen change.
constexpr const char* kApplicationProbe = "LOBWICK_BENCH_APPLICATION";
// Set in the environment of the screen-change probe: a fresh install's way to its first screen,
// then every menu screen opened in the tour's order, each change's longest frame printed.
constexpr const char* kScreensProbe = "LOBWICK_BENCH_SCREENS";
// Set, to a directory, beside it: each screen is photographed there once it has settled.
constexpr const char* kScreensShots = "LOBWICK_BENCH_SCREENS_SHOTS";

std::int64_t monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

std::string screenText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

// Runs this program afresh, headless and mute at `screen`, with `probe` added to its environment.
// Its standard output, or nothing when it could not start or failed; `spawned` is when it started.
std::optional<std::string> runProbe(const CommandLine& cl, const CommandLine::BenchScreen& screen,
                                    const std::string& probe, const std::filesystem::path& cacheDir,
                                    std::int64_t* spawned = nullptr) {
    std::error_code ec;
    const std::string exe = cl.benchProgram.empty()
                                ? std::filesystem::read_symlink("/proc/self/exe", ec).string()
                                : cl.benchProgram;
    int out[2];
    if (ec || pipe(out) != 0) return std::nullopt;
    std::vector<std::string> args = {exe,
                                     "--headless",
                                     "--mute",
                                     "--screen",
                                     screenText(screen.width, screen.height),
                                     "--dpi",
                                     std::to_string(screen.dpi)};
    if (cl.seed) args.insert(args.end(), {"--seed", std::to_string(*cl.seed)});
    if (!cl.storageDir.empty()) args.insert(args.end(), {"--storage-dir", cl.storageDir});
    args.insert(args.end(), {"--cache-dir", cacheDir.string()});
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e)
        envText.emplace_back(*e);
    envText.push_back(probe);
    std::vector<char*> envp;
    for (auto& e : envText)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    if (spawned) *spawned = monotonicNs();
    const int failed = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; !failed && (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    if (!failed) waitpid(pid, &status, 0);
    if (failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return text;
}

// A fresh, empty directory for the bench's caches of baked art, removed with what it holds.
class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lobwick-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) _path = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        if (!_path.empty()) std::filesystem::remove_all(_path, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    // An empty path (no cache at all) when the directory could not be made.
    std::filesystem::path operator/(const std::string& name) const {
        return _path.empty() ? _path : _path / name;
    }

  private:
    std::filesystem::path _path;
};

// From spawning a fresh process of this program to the first presented frame of the match, built
// as the window builds it, its art read from `cacheDir`. Negative when the probe could not run.
double measureStartUp(const CommandLine& cl, const std::filesystem::path& cacheDir) {
    std::int64_t spawned = 0;
    const auto text = runProbe(cl, {cl.screenWidth, cl.screenHeight, cl.dpi},
                               std::string(kFirstFrameProbe) + "=1", cacheDir, &spawned);
    const auto at = text ? text->find("first frame: ") : std::string::npos;
    if (at == std::string::npos) return -1;
    return static_cast<double>(std::stoll(text->substr(at + 13)) - spawned) / 1e6;
}

double peakMemoryMib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The park match of the bench, started at this process's screen and timed, its start printed with
// its phases under `name`, each line led by the screen's size. Null when it did not start.
std::shared_ptr<engine::Tennis> startBenchMatch(MatchMount& mount, const platform::Stage& stage,
                                                const CommandLine& cl, const char* name) {
    const std::string size = screenText(stage.stageWidth(), stage.stageHeight());
    auto figure = [&size](const char* line, double ms) {
        std::printf("%s %s: %.3f ms\n", size.c_str(), line, ms);
        std::fflush(stdout);
    };
    auto config = engine::exampleMatchConfig(data::Venues::park);
    config->seed = cl.seed;
    const auto started = WallClock::now();
    // Driven by the bench, not by the program's frames, so only the timed updates run.
    auto world = mount.build(std::move(config), true, MatchMount::Ticks::byHand, "bench");
    const double start = msSince(started);
    if (!world) return nullptr;
    figure(name, start);
    const engine::Tennis::StartPhases& phases = world->startPhases();
    figure("  courts and clips queued", phases.queued);
    figure("  systems", phases.systems);
    figure("  court pictures waited for", phases.courts);
    figure("  entities, players' clips waited for", phases.entities);
    return world;
}

// The application from its first frame: the splash's first presented frame (its moment on the
// shared monotonic clock), the frames until the first screen (the hub) has started with the
// longest of them. Then every menu is opened, each from its show request through its prepare to
// its first frame (the frames' work and the longest), and the carousels of the hub and world
// domination are dragged; on the club ladder the first match is chosen and Play pressed on its
// card: the frames' work from Play to the match's first frame, with the frame that builds the
// world. The match is played to its end; back on the ladder its carousel is dragged and the
// peak memory taken. Every frame is drawn as a window would.
int runApplicationFigures(platform::HeadlessHost& host, const CommandLine& cl) {
    auto stores = initStores();
    // A player past onboarding, and past its racquet step: the first screen is the hub, and the club
    // opens on its first match, whose card shows Play.
    if (stores->settingsStore) {
        stores->settingsStore->store(data::Id::tutorialCompleted, 1);
        stores->settingsStore->store(data::Id::tutorial2017Completed, 1);
        stores->settingsStore->store(data::Id::tutorialSelectRacquet, 2);
    }
    auto main = startApplication(host, cl, true, stores.get());
    shell::App& app = main->app();
    // Leaves the match's end sequence once it has had its time, as the user would.
    MatchRunReport report(app, host, {false, 0, {}});
    auto frame = [&host] {
        const auto started = WallClock::now();
        host.step();
        host.snapshot();
        return msSince(started);
    };
    frame();
    std::printf("first frame: %lld\n", static_cast<long long>(monotonicNs()));
    const auto interactive = [&app] {
        const auto* view = app.currentView();
        return view && !dynamic_cast<const shell::Splash*>(view) && view->started();
    };
    double total = 0, longest = 0;
    int frames = 0, longestAt = 0;
    while (!interactive() && frames < 6000) {
        const double ms = frame();
        total += ms;
        ++frames;
        if (ms > longest) {
            longest = ms;
            longestAt = frames;
        }
    }
    if (!interactive()) return 1;
    std::printf("to the first screen: %.3f %.3f %d %d\n", total, longest, longestAt, frames);

    const std::string size = screenText(host.stage().stageWidth(), host.stage().stageHeight());
    auto figure = [&size](const std::string& name, double ms) {
        std::printf("figure: %s %s: %.3f ms\n", size.c_str(), name.c_str(), ms);
        std::fflush(stdout);
    };
    auto settle = [&](int most) {
        for (int i = 0; i < most && !interactive(); ++i)
            frame();
    };
    // From the request to the first frame that holds the screen (placed under the black cover at
    // the fade's middle, the frame it is prepared in), then on to its start.
    auto openWith = [&](const char* name, const std::string& screenClass, const std::function<void()>& show) {
        const auto started = WallClock::now();
        show();
        double work = msSince(started), longestFrame = 0;
        shell::ViewContainer* screen = app.currentView();
        if (!screen || app.viewClass() != screenClass) {
            std::fprintf(stderr, "bench: the screen %s was not shown\n", screenClass.c_str());
            return false;
        }
        for (int i = 0; i < 600 && !screen->parent(); ++i) {
            const double ms = frame();
            work += ms;
            longestFrame = std::max(longestFrame, ms);
        }
        if (!screen->parent()) return false;
        figure(std::string("opening ") + name + ", its frames' work to its first frame", work);
        figure(std::string("opening ") + name + ", its longest frame", longestFrame);
        settle(600);
        return interactive();
    };
    auto open = [&](const char* name, const std::string& screenClass, void (shell::App::*show)()) {
        return openWith(name, screenClass, [&app, show] { (app.*show)(); });
    };
    // A finger across the middle of the stage, half its width each way, then let go to settle.
    auto drag = [&](const char* name) {
        const double w = host.stage().stageWidth(), h = host.stage().stageHeight();
        constexpr int moves = 30;
        double work = 0, longestFrame = 0;
        for (const auto& [from, to] : {std::pair{0.7, 0.3}, std::pair{0.3, 0.7}}) {
            host.drag({w * from, h / 2}, {w * to, h / 2}, moves);
            for (int i = 0; i <= moves; ++i) {
                const double ms = frame();
                work += ms;
                longestFrame = std::max(longestFrame, ms);
            }
        }
        figure(std::string("dragged ") + name + ", mean frame", work / (2 * (moves + 1)));
        figure(std::string("dragged ") + name + ", longest frame", longestFrame);
        for (int i = 0; i < 120; ++i)
            frame();
    };
    drag("hub");
    if (!open("the credits", "QuillmoorMenu", &shell::App::showQuillmoor)) return 1;
    if (!open("world domination", "WorldDomMenu", &shell::App::showWorldDom)) return 1;
    // Its welcome card is answered first, as the user does: under it the carousel does not move.
    if (auto* yes = findShownObject(host.stage(), "yesButton")) {
        // Tapped once it has faded in, as a reader would.
        for (int i = 0; i < 120 && yes->alpha() < 1; ++i)
            frame();
        const platform::Rectangle b = yes->getBounds(nullptr);
        host.tap(b.x + b.width / 2, b.y + b.height / 2);
        for (int i = 0; i < 600 && findShownObject(host.stage(), "yesButton"); ++i)
            frame();
        for (int i = 0; i < 120; ++i)
            frame();
    }
    drag("world domination");
    // A new draw of a 2019 slam, as its player menu opens it: the bracket built and baked.
    if (auto seeds = stores->playersStore ? stores->playersStore->retrieveSlamGender("au2019", "female")
                                          : std::nullopt) {
        auto seed = std::make_shared<data::SeedConfig>(seeds->front());
        if (!openWith("the slam draw", "SlamDraw", [&app, seed] { app.showSlamDraw(seed); })) return 1;
    } else {
        std::fprintf(stderr, "bench: no seeds of au2019: the slam draw is not measured\n");
    }
    if (!open("the hub", "MainMenu", &shell::App::showMainMenu)) return 1;
    if (!open("the club", "ClubMenu", &shell::App::showClub)) return 1;

    // The club's first match, chosen as the user does; its card's Play.
    auto fromPlay = [&]() -> bool {
        platform::DisplayObject* half = nullptr;
        for (int i = 0; i < 600 && !(half = findShownObject(host.stage(), "club1")); ++i)
            frame();
        if (half) {
            const platform::Rectangle h = half->getBounds(nullptr);
            host.tap(h.x + h.width / 2, h.y + h.height / 2);
        } else if (auto config = newClubMatch(*stores, "club1")) {
            // The figures still come when the ladder cannot be tapped.
            std::fprintf(stderr,
                         "bench: the club shows no club1; its match is started as the ladder would\n");
            app.startMatch(std::move(config));
        }
        menus::GameView* view = nullptr;
        // The change to the card, which begins the world behind it: its longest frame to Play.
        double toCard = 0;
        for (int i = 0; i < 1200 && !(view = dynamic_cast<menus::GameView*>(app.currentView())); ++i) {
            // A hostess message on the way is answered.
            if (auto* yes = findShownObject(host.stage(), "yesButton")) {
                const platform::Rectangle b = yes->getBounds(nullptr);
                host.tap(b.x + b.width / 2, b.y + b.height / 2);
            }
            toCard = std::max(toCard, frame());
        }
        if (!view) return false;
        // Once the card's screen has started, taps reach it.
        platform::DisplayObject* play = nullptr;
        for (int i = 0; i < 600 && !(view->started() && (play = findShownObject(host.stage(), "playBtn")));
             ++i)
            toCard = std::max(toCard, frame());
        if (!play) return false;
        const platform::Rectangle b = play->getBounds(nullptr);
        host.tap(b.x + b.width / 2, b.y + b.height / 2);
        double toMatch = 0, startLongest = 0;
        int count = 0;
        // The tap's frame to the first frame the started match shows.
        while (!view->matchHasStarted() && count < 600) {
            const double ms = frame();
            toMatch += ms;
            startLongest = std::max(startLongest, ms);
            ++count;
        }
        if (!view->matchHasStarted()) return false;
        const double first = frame();
        toMatch += first;
        startLongest = std::max(startLongest, first);
        std::printf("play to the match: %.3f %.3f %d %.3f\n", toMatch, startLongest, count + 1, toCard);
        // Played by the computer to its end, whose sequence goes back to the ladder; drawn now and
        // then, which is enough for the memory its pictures take.
        const auto backOnTheLadder = [&app] {
            return app.viewClass() == "ClubMenu" && app.currentView()->started();
        };
        for (int i = 0; i < 60 * 3600 && !backOnTheLadder(); ++i) {
            host.step();
            if (i % 30 != 0) continue;
            host.snapshot();
            // The ladder starts once a rating prompt over it is answered: declined, as many do.
            if (auto* no = findShownObject(host.stage(), "rateDialog/cancel")) {
                const platform::Rectangle r = no->getBounds(nullptr);
                host.tap(r.x + r.width / 2, r.y + r.height / 2);
            }
        }
        if (!report.over() || !backOnTheLadder()) return false;
        // Dragged once its first match is played: a drag can leave it far from that match.
        drag("club");
        std::printf("application peak memory: %.1f\n", peakMemoryMib());
        return true;
    };
    if (!fromPlay())
        std::fprintf(stderr, "bench: the club's first match was not played from its card's Play\n");
    std::fflush(stdout);
    main->shutdown();
    main.reset();
    stores.reset();
    return 0;
}

// A fresh install's frames from the splash's first to its first screen, then every menu screen
// the tour shows, in its order, each opened by the show operation its button calls: from the
// request (run inside the first frame, as a tap's handler is) through the fade to the frame the
// screen has started in. Each line: "change: NAME LONGEST AT FRAMES", the longest frame in ms and
// its place among the change's frames.
int runScreenChanges(platform::HeadlessHost& host, const CommandLine& cl) {
    data::AppConfig::IsFriendsChallengeEnabled = true;
    auto stores = initStores();
    auto main = startApplication(host, cl, true, stores.get());
    shell::App& app = main->app();
    auto frame = [&host] {
        const auto started = WallClock::now();
        host.step();
        host.snapshot();
        return msSince(started);
    };
    const auto interactive = [&app] {
        const auto* view = app.currentView();
        return view && !dynamic_cast<const shell::Splash*>(view) && view->started() &&
               !app.isChangingScreen();
    };
    frame();
    double longest = 0;
    int frames = 0, longestAt = 0;
    while (!interactive() && frames < 6000) {
        const double ms = frame();
        if (++frames, ms > longest) longest = ms, longestAt = frames;
    }
    if (!interactive()) return 1;
    std::printf("change: a fresh install's first screen\t%s %.3f %d %d\n",
                app.viewClass().value_or("").c_str(), longest, longestAt, frames);
    std::fflush(stdout);
    // Past onboarding from here, as the tour's player is.
    if (stores->settingsStore) {
        stores->settingsStore->store(data::Id::tutorialCompleted, 1);
        stores->settingsStore->store(data::Id::tutorial2017Completed, 1);
        stores->settingsStore->store(data::Id::tutorialSelectRacquet, 2);
    }
    for (int i = 0; i < 60; ++i)
        frame();

    int shot = 0;
    auto change = [&](const std::string& name, const std::function<void()>& show) {
        const auto started = WallClock::now();
        show();
        double first = msSince(started) + frame(), most = first;
        int count = 1, at = 1;
        while (!interactive() && count < 1200) {
            const double ms = frame();
            if (++count, ms > most) most = ms, at = count;
        }
        std::printf("change: %s\t%s %.3f %d %d\n", name.c_str(), app.viewClass().value_or("").c_str(), most,
                    at, count);
        std::fflush(stdout);
        // Its opening animations run out before the next change, as a reader lets them.
        for (int i = 0; i < 90; ++i)
            frame();
        // Each screen photographed, settled, when asked: a change to how screens are made must
        // leave these pictures as they were.
        if (const char* shots = std::getenv(kScreensShots)) {
            char file[32];
            std::snprintf(file, sizeof file, "%02d-", ++shot);
            std::string base = name;
            std::replace(base.begin(), base.end(), ' ', '-');
            host.screenshot(std::filesystem::path(shots) / (file + base + ".png"));
        }
    };
    using data::GameModes;
    const std::string us2012(GameModes::us2012), au2013(GameModes::au2013), au2014(GameModes::au2014);
    change("the club", [&] { app.showClub(); });
    change("the swipe tutorial", [&] { app.showTutorial(); });
    change("the club", [&] { app.showClub(); });
    change("the hub", [&] { app.showMainMenu(); });
    change("world domination", [&] { app.showWorldDom(); });
    change("the hub", [&] { app.showMainMenu(); });
    change("the daily challenge", [&] { app.showDailyChallenge(); });
    change("the daily challenge history", [&] { app.showDailyChallengeHistory(); });
    change("the daily challenge", [&] { app.showDailyChallenge(); });
    change("the hub", [&] { app.showMainMenu(); });
    change("the slams", [&] { app.showSlams(); });
    change("a first edition slam menu", [&] { app.showSlam2012(us2012); });
    change("the slams", [&] { app.showSlams(); });
    change("a second edition slam intro", [&] { app.showSlamIntro2013(au2013); });
    change("a second edition slam menu", [&] { app.showSlam2013(au2013, "female"); });
    change("a second edition slam intro", [&] { app.showSlamIntro2013(au2013); });
    change("a later edition slam intro", [&] { app.showSlamIntro2014(au2014); });
    change("a later edition slam menu", [&] { app.showSlam2014(au2014, "female"); });
    if (auto seeds =
            stores->playersStore ? stores->playersStore->retrieveSlamGender(au2014, "female") : std::nullopt;
        seeds && !seeds->empty()) {
        auto seed = std::make_shared<data::SeedConfig>(seeds->back());
        change("the slam draw", [&] { app.showSlamDraw(seed); });
        change("a later edition slam menu", [&] { app.showSlam2014(au2014, "female"); });
    }
    change("the slams", [&] { app.showSlams(); });
    change("the hub", [&] { app.showMainMenu(); });
    change("the friend challenge login", [&] { app.showFacebookLogin(); });
    change("the friend challenge login failure", [&] { app.showFacebookLoginFailed(); });
    change("the friend challenge hub", [&] { app.showFriendChallengeMenu(); });
    change("the friend challenge history", [&] { app.showFriendChallengeHistory(); });
    change("the friend challenge hub", [&] { app.showFriendChallengeMenu(); });
    change("the friend picker", [&] { app.showChallengeFriendSelect(); });
    {
        // A new challenge as the friend picker hands it on.
        auto challenge = std::make_shared<data::QuickChallenge>();
        challenge->you = std::make_shared<data::QuickChallengePlayer>();
        challenge->you->name = "You";
        challenge->friend_ = std::make_shared<data::QuickChallengePlayer>();
        challenge->friend_->id = "2";
        challenge->friend_->name = "Friend";
        change("the opponent picker", [&] { app.showSelectQuickChallenge(challenge); });
    }
    change("the friend challenge hub", [&] { app.showFriendChallengeMenu(); });
    change("the hub", [&] { app.showMainMenu(); });
    change("the credits", [&] { app.showQuillmoor(); });
    change("the hub", [&] { app.showMainMenu(); });
    main->shutdown();
    main.reset();
    stores.reset();
    return 0;
}

// A first start: the probe's cache is empty, so this start bakes every clip and court and stores
// them for the match probe. Its match starts, and the clips baked from its first serve on (shown
// after a point) are waited for: the cache then holds all a user's first match leaves in it, and
// the match probe, a start from the cache, bakes nothing. Its peak memory is printed apart from a
// match's.
int runFirstStart(platform::HeadlessHost& host, const CommandLine& cl) {
    platform::Stage& stage = host.stage();
    stage.setQuality(platform::Quality::Low);
    MatchMount mount(stage);
    auto world = startBenchMatch(mount, stage, cl, "match start, empty cache (bakes the art)");
    if (!world) return 1;
    world->start();
    for (const auto& entity : world->gameEngine().entities())
        if (auto* animation = entity->get<engine::PlayerAnimation>())
            animation->framesOf(engine::AnimationNames::pointWon);
    std::printf("%s peak memory of a first start: %.1f MiB\n",
                screenText(stage.stageWidth(), stage.stageHeight()).c_str(), peakMemoryMib());
    std::fflush(stdout);
    return 0;
}

// The figures of the park match at this process's screen, each line led by the screen's size.
int runMatchFigures(platform::HeadlessHost& host, const CommandLine& cl, int ticks, int frames) {
    platform::Stage& stage = host.stage();
    // The game draws at low quality; the art scale comes from the measured screen.
    stage.setQuality(platform::Quality::Low);
    const std::string size = screenText(stage.stageWidth(), stage.stageHeight());
    auto figure = [&size](const char* name, double ms) {
        std::printf("%s %s: %.3f ms\n", size.c_str(), name, ms);
        std::fflush(stdout);
    };
    MatchMount mount(stage);
    // The first-start probe filled this probe's cache: the user's usual start.
    auto world = startBenchMatch(mount, stage, cl, "match start, from the cache");
    if (!world) return 1;
    auto* render = world->gameEngine().getSystem<engine::RenderSystem>();
    if (!render) return 1;

    world->start();
    constexpr double dt = 1.0 / 60.0;
    // Every system of a match in play: serves, rallies, verdicts, scoring, games with their card.
    auto started = WallClock::now();
    for (int i = 0; i < ticks && !world->disposed(); ++i)
        world->gameTick().dispatch(dt);
    figure("match tick", msSince(started) / std::max(1, ticks));

    platform::BitmapData frame(stage.stageWidth(), stage.stageHeight());
    started = WallClock::now();
    for (int i = 0; i < frames; ++i) {
        render->update(dt);
        stage.render(frame);
    }
    figure("frame render", msSince(started) / std::max(1, frames));

    // What one displayed frame of play costs: the tick (which places everything) and the picture.
    started = WallClock::now();
    for (int i = 0; i < frames && !world->disposed(); ++i) {
        world->gameTick().dispatch(dt);
        stage.render(frame);
    }
    const double tickAndFrame = msSince(started) / std::max(1, frames);
    figure("match tick and frame render", tickAndFrame);
    // Taken before the copy's own picture, so it is the peak of one match.
    const double peak = peakMemoryMib();

    // The floor a frame cannot go below: every row of a full-stage picture copied onto the frame
    // (copyPixels goes through a scratch buffer, which the floor should not include).
    const auto still = frame.clone();
    const std::size_t rowBytes = static_cast<std::size_t>(frame.width()) * 4;
    started = WallClock::now();
    for (int i = 0; i < frames; ++i) {
        unsigned char* to = frame.data();
        const unsigned char* from = std::as_const(*still).data();
        for (int y = 0; y < frame.height(); ++y)
            std::memcpy(to + static_cast<std::ptrdiff_t>(y) * frame.stride(),
                        from + static_cast<std::ptrdiff_t>(y) * still->stride(), rowBytes);
        frame.markDirty();
    }
    const double copy = msSince(started) / std::max(1, frames);
    figure("frame copy", copy);
    std::printf("%s match tick and frame render to frame copy: %.2fx\n", size.c_str(),
                tickAndFrame / std::max(copy, 1e-6));
    std::printf("%s peak memory of a match: %.1f MiB\n", size.c_str(), peak);
    std::fflush(stdout);
    return 0;
}

// The headline figures, each printed as soon as it is measured: start-up, the match at each bench
// screen (in a process of its own), then the saved match and a whole match at this screen.
int runBench(platform::HeadlessHost& host, const CommandLine& cl) {
    platform::Stage& stage = host.stage();
    stage.setQuality(platform::Quality::Low);
    engine::ScreenSize::init(stage.stageWidth(), stage.stageHeight(), &stage, stage.dpi());
    // Every probe bakes into and reads from scratch caches of its own: the figures do not depend
    // on what the user's cache holds, and the bench leaves it alone.
    const ScratchDir scratch;
    // The saved match bakes as it always did; the auto-play match reads the start-up probe's cache.
    engine::BakeCache::useDirectory({});
    // The user's usual start: the art baked by an earlier run.
    const std::filesystem::path startUpCache = scratch / "start-up";
    if (measureStartUp(cl, startUpCache) < 0) std::fprintf(stderr, "bench: the start-up probe did not run\n");
    if (const double startUp = measureStartUp(cl, startUpCache); startUp >= 0)
        printFigure("start-up to the match's first frame, art from the cache", startUp);
    else
        std::fprintf(stderr, "bench: the start-up probe did not run\n");

    // The application's start: a fresh process to the splash's first frame, then to the first screen.
    {
        const ScratchDir appData;
        CommandLine appCl = cl;
        appCl.storageDir = (appData / "data").string();
        std::int64_t spawned = 0;
        const auto text = runProbe(appCl, {cl.screenWidth, cl.screenHeight, cl.dpi},
                                   std::string(kApplicationProbe) + "=1", startUpCache, &spawned);
        const auto at = text ? text->find("first frame: ") : std::string::npos;
        if (at == std::string::npos) {
            std::fprintf(stderr, "bench: the application probe did not run\n");
        } else {
            printFigure("start-up to the splash's first frame",
                        static_cast<double>(std::stoll(text->substr(at + 13)) - spawned) / 1e6);
            double work = 0, longest = 0, toMatch = 0, startLongest = 0, toCard = 0, peak = 0;
            const auto first = text->find("to the first screen: ");
            const auto played = text->find("play to the match: ");
            const auto memory = text->find("application peak memory: ");
            const std::string size = screenText(cl.screenWidth, cl.screenHeight);
            if (first != std::string::npos &&
                std::sscanf(text->c_str() + first, "to the first screen: %lf %lf", &work, &longest) == 2) {
                printFigure("splash's first frame to the first screen, its frames' work", work);
                printFigure("longest frame to the first screen", longest);
            } else {
                std::fprintf(stderr, "bench: the application probe did not reach its first screen\n");
            }
            // The menus' figures, as the probe measured them.
            for (auto f = text->find("figure: "); f != std::string::npos; f = text->find("figure: ", f + 1)) {
                const auto eol = text->find('\n', f);
                std::printf("%s\n",
                            text->substr(f + 8, eol == std::string::npos ? eol : eol - f - 8).c_str());
            }
            int frames = 0;
            if (played != std::string::npos && memory != std::string::npos &&
                std::sscanf(text->c_str() + played, "play to the match: %lf %lf %d %lf", &toMatch,
                            &startLongest, &frames, &toCard) == 4 &&
                std::sscanf(text->c_str() + memory, "application peak memory: %lf", &peak) == 1) {
                printFigure(
                    (size + " play to the match's first frame, the club's first match, its frames' work")
                        .c_str(),
                    toMatch);
                printFigure(
                    (size + " match start within it, its longest frame (the world begun behind the card)")
                        .c_str(),
                    startLongest);
                printFigure((size + " the ladder's tap to the card's play button, its longest frame").c_str(),
                            toCard);
                std::printf("%s peak memory of the application after every screen and a match: %.1f MiB\n",
                            size.c_str(), peak);
            } else {
                std::fprintf(stderr, "bench: the application probe did not play the club's first match\n");
            }
            std::fflush(stdout);
        }
    }

    // Every screen change the tour makes, in a process of its own on a fresh install.
    {
        const ScratchDir appData;
        CommandLine appCl = cl;
        appCl.storageDir = (appData / "data").string();
        const auto text = runProbe(appCl, {cl.screenWidth, cl.screenHeight, cl.dpi},
                                   std::string(kScreensProbe) + "=1", startUpCache);
        if (!text || text->find("change: ") == std::string::npos)
            std::fprintf(stderr, "bench: the screen-change probe did not run\n");
        const std::string size = screenText(cl.screenWidth, cl.screenHeight);
        // Each change's longest frame; the screen class and the frame's place go to the log.
        for (auto f = text ? text->find("change: ") : std::string::npos; f != std::string::npos;
             f = text->find("change: ", f + 1)) {
            const auto tab = text->find('\t', f), eol = text->find('\n', f);
            char screenClass[120] = {};
            double most = 0;
            int at = 0, count = 0;
            if (tab == std::string::npos || tab > eol ||
                std::sscanf(text->c_str() + tab + 1, "%119s %lf %d %d", screenClass, &most, &at, &count) != 4)
                continue;
            const std::string name = text->substr(f + 8, tab - f - 8);
            std::fprintf(stderr, "bench: %s is %s; its longest frame is frame %d of %d\n", name.c_str(),
                         screenClass, at, count);
            printFigure((size + " screen change to " + name + ", its longest frame").c_str(), most);
        }
        std::fflush(stdout);
    }

    const std::string counts =
        std::string(kMatchProbe) + "=" + std::to_string(cl.benchTicks) + "," + std::to_string(cl.benchFrames);
    for (const CommandLine::BenchScreen& screen : cl.benchScreens) {
        const std::string size = screenText(screen.width, screen.height);
        // The first-start probe starts with an empty cache and fills it; the match probe reads it.
        const std::filesystem::path cache = scratch / size;
        for (const std::string& probe : {std::string(kFirstStartProbe) + "=1", counts}) {
            const auto text = runProbe(cl, screen, probe, cache);
            if (!text) {
                std::fprintf(stderr, "bench: the match figures at %s could not be measured\n", size.c_str());
                return 1;
            }
            // The probe's first line is the version, printed already.
            const auto body = text->find('\n');
            if (body != std::string::npos) std::fputs(text->c_str() + body + 1, stdout);
            std::fflush(stdout);
        }
    }

    // The save after every point runs inside the frame the point ends in.
    const SavedMatchFigures saved = benchSavedMatch(host, cl.benchSaves);
    if (saved.write < 0 || saved.restore < 0) {
        std::fprintf(stderr, "bench: the saved match could not be written or restored\n");
        return 1;
    }
    printFigure("saved match write", saved.write);
    printFigure("saved match write cpu time", saved.writeCpu);
    printFigure("saved match restore", saved.restore);

    // Played as a user's match is, its art read from the cache an earlier start filled.
    engine::BakeCache::useDirectory(startUpCache);
    const double match = benchAutoPlayMatch(host, cl);
    engine::BakeCache::useDirectory({});
    if (match < 0) return 1;
    printFigure("auto-play match, art from the cache", match);
    return 0;
}

// Run away from its package the program still starts, on placeholders and empty menus: say once
// what it lacks and where it looked, so the cause is not left to the trail of art errors.
void reportMissingPackageFiles() {
    namespace fs = std::filesystem;
    const auto roots = platform::paths::packageRoots();
    std::string missing;
    for (const char* entry : {"assets/art", "players.db", "config.db", "en/strings.db"}) {
        std::error_code ec;
        const bool found = std::any_of(roots.begin(), roots.end(),
                                       [&](const fs::path& root) { return fs::exists(root / entry, ec); });
        if (!found) missing += (missing.empty() ? "" : ", ") + std::string(entry);
    }
    if (missing.empty()) return;
    std::string looked;
    for (const auto& root : roots)
        looked += (looked.empty() ? "" : ", ") + root.string();
    platform::log::error("package", "package files not found: " + missing +
                                        "; looked in: " + (looked.empty() ? "no folder" : looked));
}

// The simulated device's services: the stand-ins on the storage directory, then the scenario's
// answers. Before the application opens its stores, which reach the services at once.
void setUpDevice(const CommandLine& cl) {
    auto& bridge = platform::native::NativeBridge::main();
    // The traces of native calls never show a service identifier.
    using data::AppConfig;
    for (std::string_view secret :
         {AppConfig::facebookAppId, AppConfig::postMatchInterstitialId,
          AppConfig::postMatchInterstitialTabletId, AppConfig::menuBannerId, AppConfig::menuLeaderboardId,
          AppConfig::scorecardBannerId, AppConfig::scorecardLeaderboardId, AppConfig::rewardedVideoPhoneId,
          AppConfig::rewardedVideoTabletId, AppConfig::crossPromoId})
        bridge.addSecret(std::string(secret));
#if LOBWICK_DEVICE_STANDINS
    nativeExtensions::installDesktopStandIns(platform::paths::storageDir());
#endif
    if (cl.deviceScenario.empty()) return;
    platform::native::DeviceScenario scenario;
    if (!scenario.load(cl.deviceScenario)) return;
    if (bridge.sides().empty()) {
        platform::log::warning("DeviceScenario", "this build has no device stand-ins: the scenario " +
                                                     cl.deviceScenario + " is not used");
        return;
    }
    scenario.apply(bridge);
}

// The command line has already refused plain http anywhere but 127.0.0.1.
void useGameServer(const std::string& url) {
    data::AppConfig::gameServerUrl = url;
    if (url.rfind("http://", 0) == 0) platform::net::HttpClient::allowLoopbackHttp = true;
    platform::log::info("Program", "game server: " + url);
}

// A script or a printed trace plays the application.
bool drivesTheApplication(const CommandLine& cl) {
    return !cl.script.empty() || cl.traceScreens || cl.traceAnalytics;
}

}  // namespace

int runProgram(const CommandLine& cl) {
    using namespace platform;
    std::printf("%s\n", versionString().c_str());
    std::fflush(stdout);
    reportMissingPackageFiles();
    if (!cl.storageDir.empty()) paths::setStorageDir(cl.storageDir);
    if (cl.cacheDir) engine::BakeCache::useDirectory(*cl.cacheDir);
    if (cl.seed) seedRandom(*cl.seed);
    if (!cl.gameServer.empty()) useGameServer(cl.gameServer);
    if (cl.friendChallenges) data::AppConfig::IsFriendsChallengeEnabled = true;
    setUpDevice(cl);

    int status = 0;
    int sink = Analytics::main().addSink(std::make_shared<JsonLinesAnalyticsSink>());
    if (!cl.headless && !cl.bench) {
        status = runWindowApplication(cl);
        Analytics::main().removeSink(sink);
        return status;
    }
    {
        HeadlessHost::Options options;
        options.frameTime = cl.frameTime;
        options.tracePath = cl.trace;
        options.screenWidth = cl.screenWidth;
        options.screenHeight = cl.screenHeight;
        options.dpi = cl.dpi;
        HeadlessHost host(options);
        // Headless: no audio device is opened.
        SoundSystem::instance().start(true, cl.mute);
        if (cl.bench) {
            status = runBench(host, cl);
        } else if (std::getenv(kFirstFrameProbe)) {
            // The match's first frame, drawn as the window would present it.
            status = showFirstMatchFrame(host, cl, [] {
                std::printf("first frame: %lld\n", static_cast<long long>(monotonicNs()));
                std::fflush(stdout);
            });
        } else if (std::getenv(kApplicationProbe)) {
            status = runApplicationFigures(host, cl);
        } else if (std::getenv(kScreensProbe)) {
            status = runScreenChanges(host, cl);
        } else if (std::getenv(kFirstStartProbe)) {
            status = runFirstStart(host, cl);
        } else if (const char* counts = std::getenv(kMatchProbe)) {
            int ticks = 0, frames = 0;
            if (std::sscanf(counts, "%d,%d", &ticks, &frames) != 2 || ticks < 1 || frames < 1) {
                std::fprintf(stderr, "bench: %s is not TICKS,FRAMES: %s\n", kMatchProbe, counts);
                status = 2;
            } else {
                status = runMatchFigures(host, cl, ticks, frames);
            }
        } else if (cl.hardExit) {
            status = runApplicationMatch(host, cl);
        } else if (drivesTheApplication(cl)) {
            status = runHeadlessApplication(host, cl);
        } else if (cl.autoplay && cl.points > 0) {
            status = runAutoPlay(host, cl);
        } else if (!cl.demoFinish.empty()) {
            status = runDemoFinish(host, cl);
        } else if (cl.autoplay) {
            status = runAutoPlayMatch(host, cl);
        } else {
            status = runHeadlessApplication(host, cl);
        }
        SoundSystem::instance().shutdown();
    }
    Analytics::main().removeSink(sink);
    return status;
}

}  // namespace lobwick
