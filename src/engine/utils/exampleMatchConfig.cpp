/*
 * Fills a match configuration with fixed values around the venue it is given. Both players come
 * from one profile function whose `user` flag sets them apart in handedness, accuracy and looks,
 * while speeds and times are the same.
 */
#include "engine/utils/exampleMatchConfig.h"

namespace lobwick::engine {

namespace {

std::shared_ptr<PlayerConfig> profile(const char* id, const char* shortName, const char* fullName,
                                      bool user) {
    auto p = std::make_shared<PlayerConfig>();
    p->userControlled = user;
    p->id = id;
    p->shortName = shortName;
    p->fullName = fullName;
    p->leftHanded = !user;
    // Mid-table club players: strokes of 80 to 100 mph on the speed shown.
    p->runSpeed = 28;
    p->serveSpeed = 180;
    p->smashSpeed = 160;
    p->forehandSpeed = 150;
    p->backhandSpeed = 140;
    p->followThroughTime = 0.4;
    p->reactionTime = 0.2;
    // Both accuracies have to satisfy playerSettingsFault: timingAccuracy at least 1, and accuracy
    // at least 1 after the racquet's factor.
    p->accuracy = user ? 5 : 2;
    p->netApproachProbability = 0.2;
    p->shotPlacement = 0.5;
    p->timingAccuracy = user ? 5 : 3;
    p->hairStyle = user ? "short" : "curly";
    p->headGear = user ? "cap" : "none";
    p->skinColour = user ? 0xE0AC80 : 0x8D5524;
    p->hairColour = user ? 0x3B2314 : 0x111111;
    p->hatColour = 0xFFFFFF;
    p->kitColour = user ? 0x1E6FD9 : 0xD9381E;
    p->kitSecondaryColour = 0xFFFFFF;
    p->grunt = "none";
    return p;
}

}  // namespace

// The venue is not checked here; a null one is stored, and matchConfigFault then reports it as
// missing.
std::shared_ptr<MatchConfig> exampleMatchConfig(std::shared_ptr<VenueConfig> venue) {
    auto config = std::make_shared<MatchConfig>();
    config->id = "example";
    config->gameMode = "club";
    config->gameModeLogoName = "club";
    config->venue = std::move(venue);
    config->player = profile("example-user", "Mara", "Mara Quell", true);
    config->opponent = profile("example-opponent", "Tobin", "Tobin Ardsley", false);
    config->setPlayerRacquet(std::make_shared<Racquet>("starter", "Starter"));
    // A racquet object of its own, so changing one player's racquet leaves the other's alone.
    config->opponentRacquet = std::make_shared<Racquet>("starter", "Starter");
    // Needed because the configuration starts with 0 sets. Both numbers read as 1 while
    // Score::isTenPointGame is set.
    config->setNumberOfSets(1);
    config->setNumberOfGames(6);
    return config;
}

}  // namespace lobwick::engine
