// lobwick-matchview [--venue ID] [--language en|fr|es] [--card] [--screen WxH --dpi N] [--seed S]
//                   [--play SECONDS [--pause SECONDS]] [--tutorial [--step 1-5]]
//                   [--out FILE.png | --window]
// Builds the match world of two invented players at a venue and shows its first frame, with the
// texts of the shipped strings database of that language; --card adds the statistics card. With
// --play the computer plays both ends for that much match time first, and with --pause the pause
// button is then pressed and the picture taken that much later. --window opens a match to play
// against the computer with the mouse: press to swing, swipe to aim.
// --tutorial builds the swipe tutorial instead: in a window it is played with the mouse; headless,
// a scripted user plays it up to the card of --step and the frame shows that card.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <cctype>

#include "app/TutorialGestures.h"
#include "data/config/Venues.h"
#include "data/db/StringsStoreSqlite.h"
#include "engine/Tennis.h"
#include "engine/Tutorial.h"
#include "engine/components/common/Display.h"
#include "engine/components/match/Participants.h"
#include "engine/components/match/Scoreboard.h"
#include "engine/components/match/ScorecardDisplay1.h"
#include "engine/components/match/TutorialState.h"
#include "engine/core/SystemPriorities.h"
#include "engine/display/BitmapButton.h"
#include "engine/display/RegPointBitmap.h"
#include "engine/display/UpdateableBitmapSprite.h"
#include "engine/systems/PointRunner.h"
#include "engine/systems/RenderSystem.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/exampleMatchConfig.h"
#include "engine/vo/MatchConfig.h"
#include "engine/vo/PlayerConfig.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/files/Paths.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/SdlHost.h"
#include "platform/sound/SoundSystem.h"

using namespace lobwick;

namespace {

bool parseScreen(const std::string& text, int& width, int& height) {
    return std::sscanf(text.c_str(), "%dx%d", &width, &height) == 2 && width > 0 && height > 0;
}

std::string upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// --seed: the seed of every match configuration built here (none: the device's entropy).
std::optional<std::uint64_t> matchSeed;

// The names on the scoreboard, written here while the scoreboard's own system is still to come.
void writeNames(engine::Tennis& world) {
    auto& engine = world.gameEngine();
    if (auto* board = engine.getEntityByName("scoreboard"))
        if (auto* scoreboard = board->get<engine::Scoreboard>(); scoreboard && scoreboard->image)
            if (auto* hud =
                    dynamic_cast<platform::DisplayObjectContainer*>(scoreboard->image->source.get())) {
                const auto& config = *world.matchConfig();
                platform::ArtLibrary::textField(*hud, "name1")->setText(upper(config.player->shortName));
                platform::ArtLibrary::textField(*hud, "name2")->setText(upper(config.opponent->shortName));
                scoreboard->image->update();
            }
    if (auto* render = engine.getSystem<engine::RenderSystem>()) render->update(0);
}

// The match container, centred on the stage as the match screen places it, with its world.
struct MatchView {
    std::shared_ptr<platform::Sprite> container = std::make_shared<platform::Sprite>();
    std::shared_ptr<engine::Tennis> world;

    std::shared_ptr<engine::ScorecardDisplay> card;

    // The statistics card of the match so far, centred on the stage at the UI scale.
    void showCard() {
        auto* match = world->gameEngine().getEntityByName("match");
        auto* participants = match ? match->get<engine::Participants>() : nullptr;
        if (!participants) return;
        card = std::make_shared<engine::ScorecardDisplay1>();
        card->setScore(*participants, "club");
        // As in a match: the badge shows only at a match's end, for a new best.
        card->child("personalBest")->setVisible(false);
        // The buttons are placed and sized at the UI scale already: beside the card, not in it.
        auto replay = card->createReplayBtn();
        auto proceed = card->createContinueBtn();
        card->setScaleX(engine::ScreenSize::scale);
        card->setScaleY(engine::ScreenSize::scale);
        container->addChild(replay);
        container->addChild(proceed);
        container->addChild(card);
    }

    // With `autoPlay` the computer plays both ends. A started match plays point after point.
    bool build(platform::Host& host, std::shared_ptr<engine::VenueConfig> venue, bool autoPlay, bool start) {
        platform::Stage& stage = host.stage();
        engine::ScreenSize::init(stage.stageWidth(), stage.stageHeight(), &stage, stage.dpi());
        container->setX(engine::ScreenSize::stageCentre.x);
        container->setY(engine::ScreenSize::stageCentre.y);
        stage.addChild(container);
        world = std::make_shared<engine::Tennis>(container);
        auto config = engine::exampleMatchConfig(std::move(venue));
        config->seed = matchSeed;
        world->initialise(config, false, autoPlay);
        if (!world->initialised()) return false;
        writeNames(*world);
        if (!start) {
            // The still picture shows the ball at its rest place; in play it waits for the toss.
            if (auto* ball = world->gameEngine().getEntityByName("ball"))
                if (auto* display = ball->get<engine::Display>()) display->visible = true;
            if (auto* render = world->gameEngine().getSystem<engine::RenderSystem>()) render->update(0);
        } else {
            world->gameEngine().addSystem(std::make_shared<engine::PointRunner>(world->messageBus()),
                                          engine::SystemPriorities::updateMatch);
            world->start();
        }
        return true;
    }
    ~MatchView() {
        if (world) world->dispose();
    }
};

// The tutorial as its screen builds it: the stored onboarding match, touch, no celebrations.
struct TutorialView {
    std::shared_ptr<platform::Sprite> container = std::make_shared<platform::Sprite>();
    std::shared_ptr<engine::Tutorial> world;

    bool build(platform::Host& host, std::shared_ptr<engine::VenueConfig> venue) {
        platform::Stage& stage = host.stage();
        engine::ScreenSize::init(stage.stageWidth(), stage.stageHeight(), &stage, stage.dpi());
        container->setX(engine::ScreenSize::stageCentre.x);
        container->setY(engine::ScreenSize::stageCentre.y);
        stage.addChild(container);
        auto config = engine::exampleMatchConfig(std::move(venue));
        config->gameMode = "tutorial";
        config->celebrationLevel = 0;
        config->seed = matchSeed;
        world = std::make_shared<engine::Tutorial>(container);
        world->initialise(config);
        if (!world->initialised()) return false;
        world->messenger.matchComplete.add(
            [&host](engine::Messenger::ScorePtr, engine::Messenger::ScorePtr) { host.quit(); });
        world->start();
        return true;
    }
    engine::TutorialState* state() {
        auto* match = world->gameEngine().getEntityByName("match");
        return match ? match->get<engine::TutorialState>() : nullptr;
    }
    ~TutorialView() {
        if (world) world->dispose();
    }
};

// Plays the tutorial like a user up to the card of `step`. False when the card never came.
bool playTutorialTo(platform::HeadlessHost& host, TutorialView& view, int step) {
    TutorialGestures gestures(host);
    for (int i = 0; i < 60 * 30; ++i) {
        engine::TutorialState* s = view.state();
        if (!s) return false;
        if (TutorialGestures::cardUp(*s) == step) {
            // Long enough for the hint's hand to be on its way.
            host.step(20);
            return true;
        }
        gestures.step(*s);
        host.step(1);
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Shows the first frame of a match world"};
    std::string venueId = "park";
    std::string screen = "1334x750";
    int dpi = 326;
    std::string out;
    bool window = false;
    bool withCard = false;
    std::string language = "en";
    app.add_option("--venue", venueId, "venue id");
    app.add_option("--language", language, "language of the texts")->check(CLI::IsMember({"en", "fr", "es"}));
    app.add_flag("--card", withCard, "show the statistics card over the frame");
    bool tutorial = false;
    int step = 1;
    app.add_flag("--tutorial", tutorial, "the swipe tutorial instead of a match");
    app.add_option("--step", step, "headless: the tutorial card to show")->check(CLI::Range(1, 5));
    app.add_option("--screen", screen, "stage size WxH");
    app.add_option("--dpi", dpi, "screen density");
    auto* outOpt = app.add_option("--out", out, "PNG file of the first frame");
    app.add_flag("--window", window, "play it in a window with the mouse")->excludes(outOpt);
    double play = 0;
    app.add_option("--play", play, "seconds of match time the computer plays both ends before the picture")
        ->check(CLI::Range(0.0, 3600.0))
        ->excludes("--window");
    double paused = -1;
    app.add_option("--pause", paused,
                   "press the pause button after --play and show the picture this many seconds later")
        ->check(CLI::Range(0.0, 60.0))
        ->excludes("--window");
    unsigned long long seed = 0;
    auto* seedOpt = app.add_option("--seed", seed, "seed of the match's random draws");
    CLI11_PARSE(app, argc, argv);

    int width = 0, height = 0;
    if (!parseScreen(screen, width, height) || dpi <= 0) {
        std::fprintf(stderr, "matchview: bad --screen %s or --dpi %d\n", screen.c_str(), dpi);
        return 2;
    }
    auto venue = data::Venues::byId(venueId);
    if (!venue) {
        std::fprintf(stderr, "matchview: no venue '%s'\n", venueId.c_str());
        return 2;
    }
    if (!window && out.empty()) out = "matchview.png";
    if (*seedOpt) matchSeed = seed;

    // The strings database is installed into a scratch storage folder, removed at the end.
    char scratch[] = "/tmp/lobwick-matchview-XXXXXX";
    if (!mkdtemp(scratch)) {
        std::fprintf(stderr, "matchview: no scratch folder\n");
        return 1;
    }
    platform::paths::setStorageDir(scratch);
    struct Cleanup {
        std::string dir;
        ~Cleanup() {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
    } cleanup{scratch};
    data::StringsStoreSqlite strings(nullptr, [language] { return std::vector<std::string>{language}; });

    if (window) {
        platform::SdlHost::Options options;
        options.screenWidth = width;
        options.screenHeight = height;
        options.dpi = dpi;
        platform::SdlHost host(options);
        if (!host.open()) return 1;
        // A match to play is heard, through the sound device (silently when there is none).
        platform::SoundSystem::instance().startDesktop(false);
        int status = 0;
        if (tutorial) {
            TutorialView view;
            if (view.build(host, venue))
                host.run();
            else
                status = 1;
        } else {
            MatchView view;
            if (view.build(host, venue, false, true)) {
                if (withCard) view.showCard();
                host.run();
            } else {
                status = 1;
            }
        }
        platform::SoundSystem::instance().shutdown();
        return status;
    }

    platform::HeadlessHost::Options options;
    options.screenWidth = width;
    options.screenHeight = height;
    options.dpi = dpi;
    platform::HeadlessHost host(options);
    TutorialView tutorialView;
    MatchView view;
    if (tutorial) {
        if (!tutorialView.build(host, venue)) return 1;
        if (!playTutorialTo(host, tutorialView, step)) {
            std::fprintf(stderr, "matchview: the tutorial never reached card %d\n", step);
            return 1;
        }
    } else {
        if (!view.build(host, venue, true, play > 0)) return 1;
        if (withCard) view.showCard();
        host.step(1 + static_cast<std::uint64_t>(play / host.frameTimeStep()));
        if (paused >= 0) {
            view.world->messageBus().togglePause.dispatch();
            host.step(1 + static_cast<std::uint64_t>(paused / host.frameTimeStep()));
        }
    }
    if (!host.screenshot(out)) {
        std::fprintf(stderr, "matchview: could not write %s\n", out.c_str());
        return 1;
    }
    std::printf("%s\n", out.c_str());
    return 0;
}
