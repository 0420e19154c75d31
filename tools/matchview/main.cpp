// lobwick-matchview [--venue ID] [--language en|fr|es] [--card] [--screen WxH --dpi N]
//                   [--out FILE.png | --window]
// Builds the match world of two invented players at a venue and shows its first frame, with the
// texts of the shipped strings database of that language; --card adds the statistics card.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <cctype>

#include "data/config/Venues.h"
#include "data/db/StringsStoreSqlite.h"
#include "engine/Tennis.h"
#include "engine/components/common/Display.h"
#include "engine/components/match/Participants.h"
#include "engine/components/match/Scoreboard.h"
#include "engine/components/player/PlayerAnimation.h"
#include "engine/display/BitmapButton.h"
#include "engine/display/BitmapFrames.h"
#include "engine/display/RegPointBitmap.h"
#include "engine/display/ScorecardDisplay1.h"
#include "engine/display/UpdateableBitmapSprite.h"
#include "engine/systems/RenderSystem.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/exampleMatchConfig.h"
#include "engine/vo/PlayerConfig.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/Sprite.h"
#include "platform/files/Paths.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/SdlHost.h"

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

// What the first served frame shows, done here while the systems that draw it do nothing yet: the
// players in their wait pose, the ball in play at its rest place, the names on the scoreboard.
void showServeFrame(engine::Tennis& world) {
    auto& engine = world.gameEngine();
    for (const char* name : {"player", "opponent"}) {
        auto* entity = engine.getEntityByName(name);
        auto* animation = entity ? entity->get<engine::PlayerAnimation>() : nullptr;
        if (!animation || !animation->container) continue;
        auto wait = animation->animations.find(animation->waitLabel);
        if (wait == animation->animations.end() || !wait->second || wait->second->frames.empty()) continue;
        const engine::BitmapFrame& frame = wait->second->frames.front();
        const double x = animation->container->x(), y = animation->container->y();
        animation->container->setBitmapData(frame.bitmapData);
        animation->container->setOffsetX(frame.offsetX);
        animation->container->setOffsetY(frame.offsetY);
        animation->container->setX(x);
        animation->container->setY(y);
    }
    if (auto* ball = engine.getEntityByName("ball"))
        if (auto* display = ball->get<engine::Display>()) display->visible = true;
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
        card->addChild(card->createReplayBtn());
        card->addChild(card->createContinueBtn());
        card->setScaleX(engine::ScreenSize::scale);
        card->setScaleY(engine::ScreenSize::scale);
        container->addChild(card);
    }

    bool build(platform::Host& host, std::shared_ptr<engine::VenueConfig> venue) {
        platform::Stage& stage = host.stage();
        engine::ScreenSize::init(stage.stageWidth(), stage.stageHeight(), &stage, stage.dpi());
        container->setX(engine::ScreenSize::stageCentre.x);
        container->setY(engine::ScreenSize::stageCentre.y);
        stage.addChild(container);
        world = std::make_shared<engine::Tennis>(container);
        world->initialise(engine::exampleMatchConfig(std::move(venue)), false, false);
        if (!world->initialised()) return false;
        showServeFrame(*world);
        return true;
    }
    ~MatchView() {
        if (world) world->dispose();
    }
};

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
    app.add_option("--screen", screen, "stage size WxH");
    app.add_option("--dpi", dpi, "screen density");
    auto* outOpt = app.add_option("--out", out, "PNG file of the first frame");
    app.add_flag("--window", window, "show it in a window")->excludes(outOpt);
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
        MatchView view;
        if (!view.build(host, venue)) return 1;
        if (withCard) view.showCard();
        host.run();
        return 0;
    }

    platform::HeadlessHost::Options options;
    options.screenWidth = width;
    options.screenHeight = height;
    options.dpi = dpi;
    platform::HeadlessHost host(options);
    MatchView view;
    if (!view.build(host, venue)) return 1;
    if (withCard) view.showCard();
    host.step(1);
    if (!host.screenshot(out)) {
        std::fprintf(stderr, "matchview: could not write %s\n", out.c_str());
        return 1;
    }
    std::printf("%s\n", out.c_str());
    return 0;
}
