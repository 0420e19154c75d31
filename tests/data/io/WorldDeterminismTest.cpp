#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/io/EngineStateCodec.h"
#include "engine/Tennis.h"
#include "engine/components/common/Position.h"
#include "engine/components/player/PlayerAnimation.h"
#include "engine/display/AnimationNames.h"
#include "engine/display/BitmapFrames.h"
#include "engine/display/RegPointBitmap.h"
#include "engine/utils/exampleMatchConfig.h"
#include "engine/vo/MatchConfig.h"
#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/time/TimeSource.h"
#include "support/engine/MatchWorldFixture.h"
#include "support/engine/RecordingScoreHandler.h"
#include "support/engine/TestFinish.h"

namespace lobwick::data {
namespace {

constexpr double dt = 1.0 / 60.0;

// FNV-1a, over text and pixels alike.
class Hash {
  public:
    template <class Bytes>
    Hash& add(const Bytes& bytes) {
        for (unsigned char b : bytes)
            _h = (_h ^ b) * 1099511628211ull;
        return *this;
    }
    std::uint64_t value() const { return _h; }

  private:
    std::uint64_t _h = 14695981039346656037ull;
};

// Computer against computer from one seed, one world at a time on a phone stage.
class WorldDeterminismTest : public ::testing::Test {
  protected:
    engine::testing::ScopedScreen screen;
    engine::testing::IdStringsStore strings;
    platform::VirtualTimeSource clock;
    platform::ScopedTimeSource clockScope{clock};
    platform::LogCapture quiet;
    EngineStateCodec codec;
    std::vector<std::shared_ptr<engine::Tennis>> worlds;

    void TearDown() override {
        for (auto& w : worlds)
            w->dispose();
    }

    std::shared_ptr<engine::MatchConfig> makeConfig(std::uint64_t seed) {
        auto c = engine::exampleMatchConfig(
            std::make_shared<engine::VenueConfig>("park", "Hard", "Park1", "Park2"));
        c->setNumberOfSets(3);
        c->seed = seed;
        c->postMatchScoreHandler = std::make_shared<engine::testing::RecordingScoreHandler>();
        c->finishSystem = engine::testing::TestFinishSystem::factory();
        c->finishComponent =
            platform::ecs::AnyObject::of(std::make_shared<engine::testing::TestFinishComponent>());
        return c;
    }
    std::shared_ptr<engine::Tennis> build(std::uint64_t seed, std::size_t startThreads = 0) {
        auto root = std::make_shared<platform::Sprite>();
        root->setX(screen.stage->stageWidth() / 2.0);
        root->setY(screen.stage->stageHeight() / 2.0);
        screen.stage->addChild(root);
        auto w = std::make_shared<engine::Tennis>(root, nullptr);
        w->setStartThreads(startThreads);
        w->initialise(makeConfig(seed), false, true);
        worlds.push_back(w);
        return w;
    }
    // The world as a save writes it, and the picture of the stage it draws on.
    std::uint64_t hashOf(engine::Tennis& w) {
        Hash h;
        h.add(codec.writeWorld(w));
        platform::BitmapData picture(static_cast<int>(screen.stage->stageWidth()),
                                     static_cast<int>(screen.stage->stageHeight()));
        picture.draw(*screen.stage);
        h.add(picture.encodePng());
        return h.value();
    }
    static void addPlay(Hash& h, engine::Tennis& w) {
        for (const char* name : {"ball", "player", "opponent"}) {
            const platform::Vector3D& at =
                w.gameEngine().getEntityByName(name)->get<engine::Position>()->point;
            for (const double v : {at.x, at.y, at.z})
                h.add(std::string_view(reinterpret_cast<const char*>(&v), sizeof v));
        }
    }
    static void playPoints(engine::Tennis& w, int points) {
        int scored = 0;
        auto c = w.messenger.scoreChanged.add([&scored] { ++scored; });
        for (int i = 0; i < 60 * 600 && scored < points; ++i)
            w.gameTick().dispatch(dt);
        w.messenger.scoreChanged.remove(c);
    }
    void drop(std::shared_ptr<engine::Tennis>& w) {
        w->dispose();
        screen.stage->removeChildren();
        w.reset();
    }
};

TEST_F(WorldDeterminismTest, OneStartThreadBuildsTheSameWorldAsTheWholePool) {
    struct Hashes {
        std::uint64_t started, played;
    };
    auto run = [this](std::size_t threads) {
        auto w = build(5, threads);
        EXPECT_TRUE(w->initialised());
        w->start();
        Hashes h{hashOf(*w), 0};
        for (int i = 0; i < 600; ++i)
            w->gameTick().dispatch(dt);
        h.played = hashOf(*w);
        drop(w);
        return h;
    };
    const Hashes one = run(1);
    const Hashes pool = run(0);
    EXPECT_EQ(one.started, pool.started);
    EXPECT_EQ(one.played, pool.played);
    EXPECT_NE(one.started, one.played);
}

// A start begun ahead, a piece a frame behind the card, builds and plays the same match as one
// built at once, however far it got; a computer-played side learnt only at initialise too.
TEST_F(WorldDeterminismTest, AStartBegunAheadBuildsTheSameWorldAsOneBuiltAtOnce) {
    struct Hashes {
        std::uint64_t started, played;
    };
    auto run = [this](int pieces) {
        auto root = std::make_shared<platform::Sprite>();
        root->setX(screen.stage->stageWidth() / 2.0);
        root->setY(screen.stage->stageHeight() / 2.0);
        auto w = std::make_shared<engine::Tennis>(root, nullptr);
        worlds.push_back(w);
        auto config = makeConfig(5);
        // Impatient calls: a piece not ready returns at once and is asked again.
        for (int calls = 0; pieces > 0 && calls < 100000;) {
            ++calls;
            if (!w->prepareStart(config, false, std::chrono::milliseconds(0))) break;
            if (pieces == 1) break;
        }
        // Shown only once whole, as the screen does.
        screen.stage->addChild(root);
        w->initialise(pieces > 0 ? nullptr : config, false, true);
        EXPECT_TRUE(w->initialised());
        w->start();
        Hashes h{hashOf(*w), 0};
        playPoints(*w, 2);
        h.played = hashOf(*w);
        drop(w);
        return h;
    };
    const Hashes atOnce = run(0);
    for (const int pieces : {1, 3}) {
        const Hashes ahead = run(pieces);
        EXPECT_EQ(ahead.started, atOnce.started) << pieces;
        EXPECT_EQ(ahead.played, atOnce.played) << pieces;
    }
}

// The won and lost clips are baked while the first point is played: the first point's end shows
// them, taken or waited for, the same whatever the pool.
TEST_F(WorldDeterminismTest, TheClipsBakedAfterTheFirstServeShowAtTheFirstPointsEnd) {
    struct Seen {
        std::uint64_t ended = 0, after = 0;
        std::string label;
    };
    auto run = [this](std::size_t threads) {
        auto w = build(7, threads);
        w->start();
        Seen seen;
        engine::PlayerAnimation* shown = nullptr;
        for (int i = 0; i < 60 * 60 && !shown; ++i) {
            w->gameTick().dispatch(dt);
            for (const char* name : {"player", "opponent"}) {
                auto* a = w->gameEngine().getEntityByName(name)->get<engine::PlayerAnimation>();
                if (a->currentLabel == engine::AnimationNames::pointWon ||
                    a->currentLabel == engine::AnimationNames::pointLost)
                    shown = a;
            }
        }
        if (!shown) {
            ADD_FAILURE() << "no point ended";
            return seen;
        }
        seen.label = shown->currentLabel;
        if (!shown->animation || shown->animation->frames.empty()) {
            ADD_FAILURE() << "no frames for " << seen.label;
        } else {
            EXPECT_TRUE(shown->container->shows(shown->animation->frames.front()));
        }
        seen.ended = hashOf(*w);
        for (int i = 0; i < 30; ++i)
            w->gameTick().dispatch(dt);
        seen.after = hashOf(*w);
        drop(w);
        return seen;
    };
    const Seen one = run(1);
    const Seen pool = run(0);
    EXPECT_EQ(one.label, pool.label);
    EXPECT_EQ(one.ended, pool.ended);
    EXPECT_EQ(one.after, pool.after);
}

TEST_F(WorldDeterminismTest, AMatchRestoredAfterAPointPlaysOnAsTheUnbrokenMatch) {
    auto unbroken = build(9);
    unbroken->start();
    playPoints(*unbroken, 3);
    const std::string saved = codec.writeWorld(*unbroken);

    // Another seed: only the saved state may decide how the restored match draws.
    auto restored = build(1234);
    ASSERT_TRUE(codec.readWorldChecked(saved, *restored));
    EXPECT_EQ(restored->random().state(), unbroken->random().state());
    // The play, tick by tick: where the ball and both players are. (A scoreboard drawer that was
    // out when the state was saved is not part of it; it has slid away by the end.)
    Hash a, b;
    int pointsA = 0, pointsB = 0;
    unbroken->messenger.scoreChanged.add([&pointsA] { ++pointsA; });
    restored->messenger.scoreChanged.add([&pointsB] { ++pointsB; });
    for (int i = 0; i < 60 * 40; ++i) {
        unbroken->gameTick().dispatch(dt);
        restored->gameTick().dispatch(dt);
        addPlay(a, *unbroken);
        addPlay(b, *restored);
    }
    EXPECT_GE(pointsA, 2);
    EXPECT_EQ(pointsB, pointsA);
    EXPECT_EQ(a.value(), b.value());
    EXPECT_EQ(codec.writeWorld(*restored), codec.writeWorld(*unbroken));
    EXPECT_NE(codec.writeWorld(*unbroken), saved);
}

}  // namespace
}  // namespace lobwick::data
