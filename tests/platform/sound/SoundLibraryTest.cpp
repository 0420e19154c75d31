/*
 * Checks the sound library against two folders. The default one must hold the game's sounds with
 * believable lengths, while the fixture folder shows what happens to missing, broken and badly
 * named classes. A failed class still gives a sound object, silent and of zero length, so callers
 * can play it without a null check; the failure shows in missing() and in the log.
 */
#include "platform/sound/SoundLibrary.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace lobwick::platform {
namespace {

// Every sound class the match, the crowd, the umpire and the end-of-match sequences ask for.
const char* const kClasses[] = {
    "Bounce",
    "HitNet",
    "Hit",
    "Whoosh",
    "MaleGruntServe",
    "FemaleGruntServe",
    "MaleGruntShort",
    "FemaleGruntShort",
    "MaleGruntLong",
    "FemaleGruntLong",
    "CrowdIntro",
    "Ohhh",
    "PointOver",
    "Encourage",
    "MatchOver",
    "TrainingAmbient1",
    "TrainingAmbient2",
    "ParkAmbient",
    "AdvantageReceiver",
    "AdvantageServer",
    "All",
    "Deuce",
    "Fault",
    "Fifteen",
    "Forty",
    "Game",
    "GameSetMatch",
    "Love",
    "Out",
    "Quiet",
    "Thirty",
    "AdvantageReceiverRolandGarros",
    "AdvantageServerRolandGarros",
    "AllRolandGarros",
    "DeuceRolandGarros",
    "FaultRolandGarros",
    "FifteenRolandGarros",
    "FortyRolandGarros",
    "GameRolandGarros",
    "GameSetMatchRolandGarros",
    "LoveRolandGarros",
    "OutRolandGarros",
    "QuietRolandGarros",
    "ThirtyRolandGarros",
    "Cyclops",
    "Dominated",
    "FlamingBall",
};

TEST(SoundLibrary, HasEverySoundClassOfTheGameWithARealLength) {
    LogCapture log;
    SoundLibrary library;
    for (const char* name : kClasses) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(library.has(name));
        auto sound = library.create(name);
        EXPECT_FALSE(sound->missing());
        EXPECT_EQ(sound->className(), name);
        // Lengths are in milliseconds. The bounds of 50 ms and 15 s catch an empty file or one
        // decoded at a wildly wrong rate.
        EXPECT_GT(sound->length(), 50.0);
        EXPECT_LT(sound->length(), 15000.0);
    }
    EXPECT_EQ(log.count(LogLevel::Warning), 0u);
}

TEST(SoundLibrary, CrowdEncouragementOutlastsTheBreakBetweenGames) {
    // The next game's first serve checks whether it is still playing.
    EXPECT_GE(SoundLibrary().create("Encourage")->length(), 3000.0);
}

TEST(SoundLibrary, AMissingOrUnreadableClassIsLoggedOnceAndSilent) {
    struct Case {
        const char* name;
        const char* logged;
    };
    SoundLibrary library(LOBWICK_TEST_FIXTURES "/sounds");
    // The third name is a path that leads back to the existing Beep file, so it is the check on
    // the name that must refuse it.
    for (const Case& c : {Case{"NoSuchSound", "NoSuchSound"}, Case{"Broken", "not Ogg Vorbis"},
                          Case{"../sounds/Beep", "not a class name"}, Case{"", "not a class name"}}) {
        SCOPED_TRACE(c.name);
        // A new capture for each name: has() and two create() calls together may log one error.
        LogCapture log;
        EXPECT_FALSE(library.has(c.name));
        auto sound = library.create(c.name);
        ASSERT_TRUE(sound);
        EXPECT_TRUE(sound->missing());
        EXPECT_EQ(sound->length(), 0.0);
        EXPECT_TRUE(log.contains(c.logged, LogLevel::Error));
        library.create(c.name);
        EXPECT_EQ(log.count(LogLevel::Error), 1u);
    }
    // The failures before this leave the library able to load a good class.
    EXPECT_TRUE(library.has("Beep"));
    EXPECT_DOUBLE_EQ(library.create("Beep")->length(), 250.0);
}

}  // namespace
}  // namespace lobwick::platform
