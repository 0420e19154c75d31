/*
 * Shows the end of a match without playing one. The text MODE:won|lost[:N] is parsed into a
 * FinishDemo, a match is built whose finish component already holds the result, both players'
 * scores are filled in, and matchComplete is dispatched. The code then ticks the world and the
 * host frame by frame and takes a screenshot at each listed moment. For the time of the run the
 * share sheet is replaced, and without a given storage directory a scratch folder is used; both
 * are undone at the end.
 */
#include "app/DemoFinish.h"
#include "app/AppStores.h"
#include "app/MatchMount.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "data/config/Venues.h"
#include "data/services/MatchConfigurator.h"
#include "data/services/StoreManager.h"
#include "engine/Tennis.h"
#include "engine/components/finish/FinishClub.h"
#include "engine/components/finish/FinishDailyChallenge.h"
#include "engine/components/finish/FinishFriendChallenge.h"
#include "engine/components/finish/FinishSlam.h"
#include "engine/components/finish/FinishTutorial.h"
#include "engine/components/finish/FinishWorldDom.h"
#include "engine/core/PostMatchScoreHandler.h"
#include "engine/utils/exampleMatchConfig.h"
#include "engine/vo/ScoreConfig.h"
#include "match/systems/FinishClubSystem.h"
#include "match/systems/FinishDailyChallengeSystem.h"
#include "match/systems/FinishFriendChallengeSystem.h"
#include "match/systems/FinishSequence.h"
#include "match/systems/FinishSlamSystem.h"
#include "match/systems/FinishTutorialSystem.h"
#include "match/systems/FinishWorldDomSystem.h"
#include "nativeExtensions/social/DesktopSocial.h"
#include "nativeExtensions/social/Social.h"
#include "platform/files/Paths.h"
#include "platform/host/HeadlessHost.h"
#include "platform/native/NativeBridge.h"
#include "platform/time/TickTime.h"

namespace lobwick {

namespace {

// The demo's result is set on the finish component beforehand; nothing is stored.
class NoStore : public engine::PostMatchScoreHandler {
  public:
    void storeScore(const engine::MatchConfig&, const engine::ScoreConfig&, const engine::ScoreConfig&,
                    const engine::Score&, const engine::Score&) override {}
};

// A picture to take: the time in seconds since the first tick, and the word that ends its file
// name. The name "card" also makes the loop print the end card's texts.
struct Moment {
    double time;
    const char* name;
};

// Gives one side a made-up result that agrees with itself: games holds that side's games set by
// set, and the totals are derived from it. A missing entity is skipped, but one that exists must
// carry both a ScoreConfig and a Score.
void setGames(platform::ecs::Entity* e, std::vector<int> games, int sets, bool winner) {
    if (!e) return;
    auto* stats = e->get<engine::ScoreConfig>();
    auto* score = e->get<engine::Score>();
    // Pointers to the five set fields let the loop address them by index; games beyond the fifth
    // set are ignored.
    int* slots[] = {&stats->set1, &stats->set2, &stats->set3, &stats->set4, &stats->set5};
    int total = 0;
    for (std::size_t k = 0; k < games.size() && k < 5; ++k) {
        *slots[k] = games[k];
        total += games[k];
    }
    score->totalGames = total;
    score->sets = sets;
    score->won = winner;
    // Four points a game: 6, 4 and 6 games make 16, so 64 points and a fastest serve of 111.
    score->totalPoints = total * 4;
    score->fastestServe = 95.0 + total;
    stats->serve1Total = 30;
    stats->serve1In = 21;
    stats->serve1Won = winner ? 17 : 13;
    stats->serve2Won = winner ? 5 : 3;
    stats->aces = winner ? 4 : 1;
    stats->winners = winner ? 11 : 6;
}

}  // namespace

// Splits at the first two colons. "slam:won:3" gives mode "slam", result "won" and n 3; without a
// second colon n keeps its default. Anything malformed returns nullopt.
std::optional<FinishDemo> FinishDemo::parse(const std::string& text) {
    FinishDemo d;
    auto first = text.find(':');
    if (first == std::string::npos) return std::nullopt;
    d.mode = text.substr(0, first);
    auto rest = text.substr(first + 1);
    auto second = rest.find(':');
    auto result = rest.substr(0, second);
    if (result != "won" && result != "lost") return std::nullopt;
    d.won = result == "won";
    if (second != std::string::npos) {
        char* end = nullptr;
        auto digits = rest.substr(second + 1);
        long n = std::strtol(digits.c_str(), &end, 10);
        // Characters left after the number make *end non-zero. The limit of 4 is the largest of
        // any mode and is checked before the narrowing to int; the mode's own limit follows below.
        if (digits.empty() || *end || n < 0 || n > 4) return std::nullopt;
        d.n = static_cast<int>(n);
    }
    // The largest N of each mode: stars, rounds, the tutorial's final level; 0 asks for the default.
    const std::pair<const char*, int> modes[] = {{"club", 0},  {"tutorial", 1}, {"worldDom", 3},
                                                 {"daily", 0}, {"slam", 4},     {"quick", 0}};
    // An unknown mode runs off the end of the table and is refused, as is an N above the mode's
    // limit: "club:won:1" fails while "slam:won:1" passes.
    for (const auto& [m, most] : modes)
        if (d.mode == m) return d.n <= most ? std::optional<FinishDemo>(d) : std::nullopt;
    return std::nullopt;
}

int runDemoFinish(platform::HeadlessHost& host, const CommandLine& cl) {
    auto demo = FinishDemo::parse(cl.demoFinish);
    if (!demo) {
        std::fprintf(stderr,
                     "demo-finish: expected MODE:won|lost[:N] with MODE one of club, tutorial, worldDom, "
                     "daily, slam, quick; N up to 3 stars (worldDom), 4 rounds (slam) or 1 (tutorial)\n");
        return 2;
    }
    // The shipped strings go to a scratch storage folder unless one was given.
    std::string scratch;
    if (cl.storageDir.empty()) {
        // A writable array, because mkdtemp replaces the X characters in place with the name it
        // has created.
        char dir[] = "/tmp/lobwick-demo-XXXXXX";
        if (!mkdtemp(dir)) return 1;
        scratch = dir;
        platform::paths::setStorageDir(scratch);
    }
    int status = 0;
    {
        // Declared inside this block so that the stores, the mount and the world are destroyed
        // before the scratch folder is deleted.
        data::StoreManager stores;
        openStores(stores, StoreSet::demo);
        data::MatchConfigurator& configurator = *stores.matchConfigurator;
        // The brag panel needs a share sheet: the desktop's, sending its posts to the outbox, in
        // place of whatever served the share sheet before.
        auto& bridge = platform::native::NativeBridge::main();
        const char* socialId = nativeExtensions::Social::extensionId;
        auto before = bridge.sides().find(socialId);
        // Copied before the install below replaces the entry, so that the former extension stays
        // alive and can be put back.
        std::shared_ptr<platform::native::NativeExtension> previousSocial =
            before == bridge.sides().end() ? nullptr : before->second;
        auto sheet = std::make_shared<nativeExtensions::DesktopSocial>(platform::paths::storageDir());
        sheet->setSupported(true);
        sheet->setLaunch(nativeExtensions::DesktopSocial::Launch::send);
        bridge.install(socialId, sheet);
        nativeExtensions::Social::reset();

        MatchMount mount(host.stage());

        const std::string& mode = demo->mode;
        auto venue = mode == "tutorial"   ? data::Venues::training
                     : mode == "worldDom" ? data::Venues::masters
                     : mode == "daily"    ? data::Venues::madrid
                     : mode == "slam"     ? data::Venues::wimbledon
                     : mode == "quick"    ? data::Venues::parkGrass
                                          : data::Venues::park;
        auto config = engine::exampleMatchConfig(venue);
        // The command line's "slam" is a short name; the match itself has to carry the mode
        // "en2014". The other modes use the same word in both places.
        config->gameMode = mode == "slam" ? "en2014" : mode;
        config->gameLevel = 1;
        config->seed = cl.seed;
        // The daily challenge alone is shown over three sets; this choice also selects the made-up
        // set scores further down.
        config->setNumberOfSets(mode == "daily" ? 3 : 1);
        config->postMatchScoreHandler = std::make_shared<NoStore>();
        bool won = demo->won;
        double end = 8.0;
        std::vector<Moment> moments{{3.0, "card"}};
        if (mode == "club") {
            config->finishComponent = platform::ecs::AnyObject::of(
                std::make_shared<engine::FinishClub>(engine::FinishClub{won, true}));
            config->finishSystem = match::FinishClubSystem::factory();
        } else if (mode == "tutorial") {
            auto f = std::make_shared<engine::FinishTutorial>(engine::FinishTutorial{won, 2});
            // N of 1 asks for level 2; absent or 0 leaves level 1.
            config->gameLevel = demo->n == 1 ? 2 : 1;
            config->finishComponent = platform::ecs::AnyObject::of(f);
            config->finishSystem = match::FinishTutorialSystem::factory();
            moments = {{1.0, "before"}, {3.0, "card"}};
            end = 4.5;
        } else if (mode == "worldDom") {
            // A lost match has no stars whatever N says; a won one takes N, or 3 when N is absent
            // or 0.
            int stars = won ? (demo->n > 0 ? demo->n : 3) : 0;
            auto f =
                std::make_shared<engine::FinishWorldDom>(engine::FinishWorldDom{won, false, 0, won, stars});
            config->finishComponent = platform::ecs::AnyObject::of(f);
            config->finishSystem = match::FinishWorldDomSystem::factory();
            moments = {{2.8, "card"}, {3.0 + stars + 0.5, "reveals"}};
            // The later the last star, the later the end: two stars give pictures at 2.8 and 5.5
            // and the end at 3 + 3 + 2.8 + 1.2 = 10 seconds. Without stars it is 6.8 + 1.2 = 8.
            end = (won && stars > 0 ? 3.0 + (stars + 1) + 2.8 : 6.8) + 1.2;
        } else if (mode == "daily") {
            config->finishComponent = platform::ecs::AnyObject::of(
                std::make_shared<engine::FinishDailyChallenge>(engine::FinishDailyChallenge{won}));
            config->finishSystem = match::FinishDailyChallengeSystem::factory();
        } else if (mode == "slam") {
            // Without N the demo shows round 4. The second flag of the finish component is true
            // just for a win in rounds 1 to 3, and a win in round 4 gets a longer run, 15.2
            // seconds instead of 8.
            config->gameLevel = demo->n > 0 ? demo->n : 4;
            config->finishComponent = platform::ecs::AnyObject::of(
                std::make_shared<engine::FinishSlam>(engine::FinishSlam{won, won && config->gameLevel < 4}));
            config->finishSystem = match::FinishSlamSystem::factory();
            if (won && config->gameLevel == 4) end = 15.2;
        } else {
            // Only "quick" reaches this branch, since parse lets no other name through; it ends
            // the way a friend challenge does.
            config->finishComponent = platform::ecs::AnyObject::of(
                std::make_shared<engine::FinishFriendChallenge>(engine::FinishFriendChallenge{won}));
            config->finishSystem = match::FinishFriendChallengeSystem::factory();
        }
        // Added last because the loop below only moves forward in time and needs the moments in
        // ascending order.
        moments.push_back({end, "end"});
        // As a match view would: kit, racquets and the rest of the mode's last touches.
        configurator.configureMatch(*config);

        // Not auto-played: nobody serves, so the court stays still behind the sequence.
        auto world = mount.build(config, false, MatchMount::Ticks::byHand, "demo-finish");
        // A failed build sets the status instead of returning, so that the unmounting and the
        // restoring of the share sheet below still happen.
        if (!world) {
            status = 1;
        } else {
            auto& engine = world->gameEngine();
            bool threeSets = config->numberOfSets() == 3;
            // In three sets the winner takes it 6-3, 4-6, 6-2, which agrees with the two sets to
            // one passed on below; a single set ends 6-3.
            std::vector<int> winner = threeSets ? std::vector<int>{6, 4, 6} : std::vector<int>{6};
            std::vector<int> loser = threeSets ? std::vector<int>{3, 6, 2} : std::vector<int>{3};
            int winnerSets = threeSets ? 2 : 1, loserSets = threeSets ? 1 : 0;
            // The demo's result is the player's: the opponent gets the other list of games and the
            // opposite flag.
            setGames(engine.getEntityByName("player"), won ? winner : loser, won ? winnerSets : loserSets,
                     won);
            setGames(engine.getEntityByName("opponent"), won ? loser : winner, won ? loserSets : winnerSets,
                     !won);
            // The scores are in place by now, so the sequence started by matchComplete finds a
            // finished match although no point was played.
            world->start();
            world->messageBus().matchComplete.dispatch();
            std::string base = cl.screenshot.empty() ? "finish" : cl.screenshot;
            double t = 0;
            bool left = false;
            world->messageBus().exitMatch.add([&left] { left = true; });
            for (const auto& m : moments) {
                // t runs on from one moment to the next. The world is ticked before the host
                // steps, so the picture shows the state just reached; at the default frame time
                // the card at 3 seconds takes about 180 frames.
                while (!platform::ticks::reached(t, m.time)) {
                    world->gameTick().dispatch(cl.frameTime);
                    host.step(1);
                    t += cl.frameTime;
                }
                std::string file = base + "-" + m.name + ".png";
                if (!host.screenshot(file)) status = 1;
                std::printf("%.2f s %s\n", t, file.c_str());
                // Turned into a std::string because comparing the two character pointers would
                // compare addresses, not text.
                if (m.name == std::string("card"))
                    if (auto* sequence = engine.getSystem<match::FinishSequence>())
                        std::printf("end card: %s | %s\n", sequence->cardTexts().headline.c_str(),
                                    sequence->cardTexts().message.c_str());
            }
            // The picture a post would carry, where the sequence offered one.
            auto* sequence = engine.getSystem<match::FinishSequence>();
            if (sequence && sequence->braggingPanel()) {
                std::string file = base + "-post.png";
                auto picture = sequence->getBraggingScreenshot();
                if (!picture || !picture->encodePng(file)) status = 1;
                std::printf("post picture %s\n", file.c_str());
            }
            std::printf("left the match: %s\n", left ? "yes" : "no");
            std::fflush(stdout);
        }
        mount.unmount();
        // The bridge is shared and outlives this function, so the extension that was there before
        // must go back; otherwise later users would meet the demo's sheet.
        bridge.install(socialId, previousSocial);
        nativeExtensions::Social::reset();
    }
    // scratch is filled only when this function made the folder itself, so a directory given by
    // the user is not deleted.
    if (!scratch.empty()) {
        // Back to the default first: whatever asks for the storage folder later would create it again.
        platform::paths::setStorageDir({});
        std::error_code ec;
        // With an error code the call reports a failed deletion without throwing, and the demo's
        // exit status stays as it was.
        std::filesystem::remove_all(scratch, ec);
    }
    return status;
}

}  // namespace lobwick
