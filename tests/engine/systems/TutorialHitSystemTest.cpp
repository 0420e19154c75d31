/*
 * Plays the tutorial's fixed rally through TutorialHitSystem: six contacts that connect with
 * scripted results, then misses from the seventh on. The system's shot counter selects the
 * behaviour and advances with each hitBall event, so the contacts must run in order on one system
 * instance. The inputs are deliberately at odds with the expected results, which shows that the
 * script overrides reach, timing and swipe. The last test sets the counter directly to check the
 * random draw alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/AnimationNames.h"
#include "engine/systems/RallyTestWorld.h"
#include "engine/systems/TutorialHitSystem.h"

namespace lobwick::engine {
namespace {

using platform::Vector3D;

// The using-declarations make these members public here, so the tests can read the outcome of a
// hit and call getWeightedRandom without a contact. The last one inherits the constructors.
class ProbeTutorialHitSystem : public TutorialHitSystem {
  public:
    using TutorialHitSystem::getWeightedRandom;
    using TutorialHitSystem::hitAccuracy;
    using TutorialHitSystem::maxSpeed;
    using TutorialHitSystem::perfect;
    using TutorialHitSystem::TutorialHitSystem;
};

// The first two fields set up the contact and the rest are expected results. maxSpeed is only a
// ceiling for the ball's speed, not the exact speed; target is in court coordinates and lies on
// the half opposite courtSide.
struct Contact {
    int courtSide;
    bool serving;
    bool dropShot;
    bool flaming;
    bool perfect;
    double maxSpeed;
    double backSpin;
    Vector3D target;
};

// Each contact is made with the ball 15 feet to the player's side at knee height, far out of any
// racquet's reach, and with a swipe that would aim elsewhere: the script decides everything.
TEST(TutorialHitSystemTest, TheRallyPlaysItsSixShotsWhateverTheContactAndThenOnlyMisses) {
    testing::RallyTestWorld world;
    testing::FixedRandom random{0.9};
    world.addPlayer(-1);
    world.skills->accuracy = 5;
    world.racquet->accuracyFactor = 1.3;
    auto& hit = world.engine.addSystem(std::make_shared<ProbeTutorialHitSystem>(world.bus, random), 2);

    const std::vector<Contact> script = {
        {-1, true, false, true, true, 222.87850297239422, 1, {-12, 19, 0}},
        {1, false, false, false, true, 130.59203470108207, 1, {-8, -30, 0}},
        {-1, false, false, true, true, 150.03389806601405, 1, {12, 30, 0}},
        {1, false, false, false, true, 130.59203470108207, 1, {6, -12, 0}},
        {-1, false, true, false, true, 130, 0.6, {-6, 7, 0}},
        {1, false, false, false, false, 130, 1, {-12, -30, 0}},
    };
    for (std::size_t i = 0; i < script.size(); ++i) {
        const Contact& c = script[i];
        SCOPED_TRACE("shot " + std::to_string(i + 1));
        world.player->courtSide = c.courtSide;
        world.player->isServing = c.serving;
        world.playerPosition->point = {0, 39.0 * c.courtSide, 0};
        world.animation->currentLabel = AnimationNames::forehand;
        world.ballAt() = {15, 36.0 * c.courtSide, 1.5};
        world.ball->velocity = {0, -40.0 * c.courtSide, 0};
        // Restored before each contact, because the drop shot leaves 0.6 behind and the sixth shot
        // must end with 1.
        world.ball->backSpin = 1;
        world.hitting->hitTimingY = world.ballAt().y + 30;  // far too early
        world.hitting->hitTimingOffset = 0.42;
        world.hitting->swipeDirection = {-300, 50};
        // Preset to the opposite of the expected value, so the check below passes only if the
        // system writes the flag itself.
        world.hitting->dropShot = !c.dropShot;
        const std::size_t hitsBefore = world.log.hits.size();

        world.events->hitBall = true;
        world.engine.update(1.0 / 60);
        world.events->hitBall = false;

        EXPECT_EQ(hit.shot, static_cast<int>(i + 1));
        ASSERT_EQ(world.log.hits.size(), hitsBefore + 1) << "every scripted contact connects";
        EXPECT_EQ(world.log.misses, 0);
        EXPECT_EQ(world.log.hits.back(), c.flaming);
        EXPECT_EQ(hit.perfect, c.perfect);
        EXPECT_EQ(world.hitting->dropShot, c.dropShot);
        EXPECT_DOUBLE_EQ(world.ball->backSpin, c.backSpin);
        EXPECT_EQ(world.hitting->target, c.target) << "the fixed point, not mirrored by end";
        EXPECT_EQ(hit.hitAccuracy, 7) << "ceil(5 x 1.3), the timing plays no part";
        EXPECT_DOUBLE_EQ(world.hitting->hitTimingOffset, 0.42) << "no timing meter to feed";
        EXPECT_LE(world.ball->velocity.length(), c.maxSpeed + 1e-9);
        EXPECT_TRUE(world.player->hitBall);
    }
    EXPECT_GT(world.player->serveSpeed, 0) << "the first shot is a serve for the base";

    // The seventh and every later contact: a miss, and the ball flies on untouched.
    for (int extra = 7; extra <= 8; ++extra) {
        // This ball is easy to reach, a foot in front of the player and 3 ft high, so the miss
        // comes from the shot count and not from distance.
        world.ballAt() = {0, -38, 3};
        world.playerPosition->point = {0, -39, 0};
        world.player->courtSide = -1;
        world.ball->velocity = {1, -50, 2};
        world.engine.update(1.0 / 60);  // clears the last shot's one-tick flag
        world.events->hitBall = true;
        world.engine.update(1.0 / 60);
        world.events->hitBall = false;
        EXPECT_EQ(hit.shot, extra);
        // Misses accumulate across the loop: 7 - 6 = 1, then 8 - 6 = 2, while the hits stay at
        // six.
        EXPECT_EQ(world.log.misses, extra - 6);
        EXPECT_EQ(world.log.hits.size(), 6u);
        EXPECT_EQ(world.ball->velocity, (Vector3D{1, -50, 2}));
        EXPECT_FALSE(world.player->hitBall);
    }
}

// The sixth shot's net clearance is drawn as 0, the bottom of the ordinary range; the others
// draw as the base does.
TEST(TutorialHitSystemTest, OnlyTheSixthShotDrawsZeroForItsClearance) {
    testing::FixedRandom random{0.8};
    MessageBus bus;
    ProbeTutorialHitSystem hit(bus, random);
    // Shots 5 and 7 enclose the special one, so a rule written as "from the sixth on" would fail
    // here.
    for (int shot : {1, 5, 6, 7}) {
        hit.shot = shot;
        EXPECT_DOUBLE_EQ(hit.getWeightedRandom(3), shot == 6 ? 0 : 0.8) << "shot " << shot;
    }
}

}  // namespace
}  // namespace lobwick::engine
