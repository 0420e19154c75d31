/*
 * Checks what the umpire shows and says when calls and scores are sent over the message bus. Each
 * test builds an umpire entity with a real entity creator and an engine, dispatches messages,
 * advances time by ticks, then reads the text, its alpha and the sounds queued on the voice.
 * Messages take effect on a tick, not on dispatch, and one that arrives while a text is on show
 * waits until that text has gone. Tests that send several messages therefore let the text run out
 * between them, or check the waiting itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/components/common/Audio.h"
#include "engine/components/common/Display.h"
#include "engine/components/common/Pause.h"
#include "engine/components/match/OverlayText.h"
#include "engine/core/EntityCreator.h"
#include "engine/display/OverlayBitmap.h"
#include "engine/systems/OverlayTextSystem.h"
#include "engine/vo/MatchConfig.h"
#include "platform/ecs/Engine.h"
#include "support/engine/MatchWorldFixture.h"

namespace lobwick::engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Sounds = std::vector<std::string>;

// The umpire entity of a real entity creator, with its system.
struct Umpire {
    // Members are destroyed in reverse order, after the destructor body has run. The bus is
    // declared before the creator that is built on it and so outlives it, and disposeAll() runs
    // while the engine and the bus still exist.
    ScopedScreen screen;
    IdStringsStore strings;
    MessageBus bus;
    platform::ecs::Engine engine;
    EntityCreator creator{bus};
    std::shared_ptr<platform::ecs::Entity> entity;
    OverlayTextSystem* system = nullptr;

    explicit Umpire(bool french = false, bool voice = true) {
        MatchConfig config;
        config.venue = std::make_shared<VenueConfig>(french ? "rolandGarros" : "wimbledon", "Clay", "", "",
                                                     true, voice, french);
        system = &engine.addSystem(std::make_shared<OverlayTextSystem>(french), 7);
        entity = creator.createUmpire(config);
        engine.addEntity(entity);
    }
    ~Umpire() { creator.disposeAll(); }

    void tick(double seconds = 1.0 / 60) { engine.update(seconds); }
    bool showing() { return entity->get<Display>()->visible; }
    std::string text() { return entity->get<OverlayText>()->bitmap->text(); }
    double alpha() { return entity->get<OverlayText>()->bitmap->alpha(); }
    Audio* voice() { return entity->get<Audio>(); }
    // What was asked of the voice since the last look: single sounds, then runs joined by "+".
    Sounds heard() {
        // Reading empties both queues, so the next look reports newer sounds alone. Single sounds
        // are listed before runs, whatever order they were asked for in. Without a voice the
        // answer is empty.
        Sounds out;
        if (!voice()) return out;
        for (const auto& s : voice()->toPlay)
            out.push_back(s);
        for (const auto& run : voice()->toPlaySequence) {
            std::string joined;
            for (const auto& s : run)
                joined += (joined.empty() ? "" : "+") + s;
            out.push_back(joined);
        }
        voice()->toPlay.clear();
        voice()->toPlaySequence.clear();
        return out;
    }
    // Lets the text on show run out.
    void waitOut() {
        // The bound of 200 ticks, about 3.3 s, is well beyond the one second a text lasts. It
        // keeps a text that fails to go away from hanging the test.
        for (int i = 0; i < 200 && showing(); ++i)
            tick();
    }
};

struct CallCase {
    const char* id;
    const char* text;  // "" for no text
    Sounds english;
    Sounds french;
};

TEST(Umpire, EachCallShowsItsTextAndSpeaksInEnglishOrFrench) {
    // The expected texts are ids in angle brackets. A call can be spoken without a text
    // (overlayGame), shown without a sound (overlayNet), or share another call's text while adding
    // a sound of its own (overlayFaultLong). An unknown id must do nothing.
    const CallCase cases[] = {
        {"overlayGameSetMatch", "<overlayGameSetMatch>", {"GameSetMatch"}, {"GameSetMatchRolandGarros"}},
        {"overlayGame", "", {"Game"}, {"GameRolandGarros"}},
        {"overlayFaultLong", "<overlayFault>", {"Cyclops", "Fault"}, {"Cyclops", "FaultRolandGarros"}},
        {"overlayFault", "<overlayFault>", {"Fault"}, {"FaultRolandGarros"}},
        {"overlayNet", "<overlayNet>", {}, {}},
        {"overlayOut", "<overlayOut>", {"Out"}, {"OutRolandGarros"}},
        {"overlayQuiet", "", {"Quiet"}, {"QuietRolandGarros"}},
        {"somethingElse", "", {}, {}},
    };
    for (bool french : {false, true}) {
        for (const CallCase& c : cases) {
            SCOPED_TRACE(std::string(c.id) + (french ? " fr" : " en"));
            // A new umpire for each case, so that no text still on show delays the call and no
            // earlier sound is counted.
            Umpire u(french);
            u.bus.notifyMessage.dispatch(c.id);
            u.tick();
            EXPECT_EQ(u.showing(), *c.text != 0);
            if (*c.text) {
                EXPECT_EQ(u.text(), c.text);
            }
            EXPECT_EQ(u.heard(), french ? c.french : c.english);
            // The message is used up by the tick even when it was unknown or had no text.
            EXPECT_EQ(u.entity->get<OverlayText>()->message, "");
        }
    }
}

TEST(Umpire, ACallIsOnShowForItsWholeSecondOfTicksAtAnyFrameRate) {
    for (const int fps : {60, 50, 30, 24, 20}) {
        SCOPED_TRACE(fps);
        Umpire u;
        u.bus.notifyMessage.dispatch("overlayOut");
        int shown = 0;
        // Three seconds of ticks, so a text that stayed too long or came back would raise the
        // count. At 20 a second the first tick shows the text, the next 19 keep it up and the 21st
        // hides it, which gives 20.
        for (int i = 0; i < 3 * fps; ++i) {
            u.tick(1.0 / fps);
            if (u.showing()) ++shown;
        }
        // Shown on the tick it comes, hidden on the one whose step ends the second, also where
        // the steps add up to a hair more or less than a second (30 and 24 a second).
        EXPECT_EQ(shown, static_cast<int>(OverlayTextSystem::totalTime * fps));
    }
}

struct ScoreCase {
    int server, receiver;
    bool tieBreak;
    const char* text;
    Sounds english;
    Sounds french;
};

TEST(Umpire, ScoresAreShownAndCalledServerFirst) {
    // In order, within one game as the French umpire hears it: his first deuce is "40-40".
    const ScoreCase cases[] = {
        {1, 0, false, "15-0", {"Fifteen+Love"}, {"FifteenRolandGarros+LoveRolandGarros"}},
        {1, 1, false, "15-15", {"Fifteen+All"}, {"FifteenRolandGarros+AllRolandGarros"}},
        {3, 0, false, "40-0", {"Forty+Love"}, {"FortyRolandGarros+LoveRolandGarros"}},
        {0, 2, false, "0-30", {"Love+Thirty"}, {"LoveRolandGarros+ThirtyRolandGarros"}},
        {3, 3, false, "", {"Deuce"}, {"FortyRolandGarros+AllRolandGarros"}},
        {4, 3, false, "<overlayAdvantage>", {"AdvantageServer"}, {"AdvantageServerRolandGarros"}},
        {3, 3, false, "<overlayDeuce>", {"Deuce"}, {"DeuceRolandGarros"}},
        {3, 4, false, "<overlayAdvantage>", {"AdvantageReceiver"}, {"AdvantageReceiverRolandGarros"}},
        {3, 2, true, "3-2", {}, {}},
        {0, 1, false, "0-15", {"Love+Fifteen"}, {"LoveRolandGarros+FifteenRolandGarros"}},
        {3, 3, false, "", {"Deuce"}, {"FortyRolandGarros+AllRolandGarros"}},  // a new game's first deuce
    };
    for (bool french : {false, true}) {
        // One umpire goes through the whole table, because whether 3-3 counts as the first deuce
        // depends on the scores before it. Reordering the rows would change what is expected.
        Umpire u(french);
        for (const ScoreCase& c : cases) {
            SCOPED_TRACE(std::to_string(c.server) + "-" + std::to_string(c.receiver) +
                         (french ? " fr" : " en"));
            u.bus.notifyScore.dispatch(c.server, c.receiver, c.tieBreak);
            u.tick();
            EXPECT_TRUE(u.showing());
            // An empty text in the table marks the first deuce of a game, the one score whose text
            // differs by language.
            const std::string expected = *c.text ? c.text : (french ? "40-40" : "<overlayDeuce>");
            EXPECT_EQ(u.text(), expected);
            EXPECT_EQ(u.heard(), french ? c.french : c.english);
            // A score sent while this text was still up would have to wait, and the next row would
            // read the old text.
            u.waitOut();
        }
    }
}

// The tick that brings the text adds no time, so alpha starts at 0. At 0.1 s it is 0.5, which
// makes the fade-in 0.2 s long; at 0.25 s it rests at 1; at 0.85 s, with 0.15 s of the last 0.2 s
// left, it is 0.75. At 0.95 s the text is still up, and at 1.01 s it goes.
TEST(Umpire, ATextFadesInRestsAndFadesOutOverOneSecond) {
    Umpire u;
    u.bus.notifyMessage.dispatch("overlayOut");
    u.tick();
    EXPECT_EQ(u.alpha(), 0);
    u.tick(0.1);
    EXPECT_NEAR(u.alpha(), 0.5, 1e-9);
    u.tick(0.15);
    EXPECT_EQ(u.alpha(), 1);
    u.tick(0.6);
    EXPECT_NEAR(u.alpha(), 0.75, 1e-9);
    // The score sent meanwhile waits for the text to go.
    u.bus.notifyScore.dispatch(2, 1, false);
    u.tick(0.1);
    EXPECT_TRUE(u.showing());
    EXPECT_EQ(u.text(), "<overlayOut>");
    u.tick(0.06);
    EXPECT_FALSE(u.showing());
    // The tick that hides a text does not show the next one; the waiting score needs one more.
    u.tick();
    EXPECT_TRUE(u.showing());
    EXPECT_EQ(u.text(), "30-15");
}

TEST(Umpire, ACallGoesBeforeTheScoreAndACallWithoutTextLetsItShowNextTick) {
    Umpire u;
    // The score is sent first on purpose: the call must still be handled before it.
    u.bus.notifyScore.dispatch(1, 0, false);
    u.bus.notifyMessage.dispatch("overlayGame");
    u.tick();
    EXPECT_FALSE(u.showing());
    EXPECT_THAT(u.heard(), ElementsAre("Game"));
    u.tick();
    EXPECT_TRUE(u.showing());
    EXPECT_EQ(u.text(), "15-0");
}

TEST(Umpire, OfTwoCallsDuringOneTextOnlyTheLaterIsShown) {
    Umpire u;
    u.bus.notifyMessage.dispatch("overlayFault");
    u.tick();
    // Throws away the sound of the first call, so that the last check concerns the two later ones
    // alone.
    u.heard();
    u.bus.notifyMessage.dispatch("overlayOut");
    u.tick(0.3);
    // Replaces the waiting overlayOut, which is then neither shown nor spoken. Since overlayNet
    // has no sound, nothing at all may be heard at the end.
    u.bus.notifyMessage.dispatch("overlayNet");
    u.waitOut();
    u.tick();
    EXPECT_EQ(u.text(), "<overlayNet>");
    u.waitOut();
    u.tick();
    EXPECT_FALSE(u.showing());
    EXPECT_THAT(u.heard(), IsEmpty());
}

TEST(Umpire, APauseFreezesTheFadeAndTheQueue) {
    Umpire u;
    u.bus.notifyMessage.dispatch("overlayOut");
    u.tick();
    u.tick(0.1);
    u.bus.pause.dispatch();
    u.bus.notifyScore.dispatch(1, 0, false);
    // Five seconds would end a one-second text several times over, so an alpha still at 0.5 shows
    // that no time passed for it. The score sent during the pause is kept and shown after the
    // resume.
    u.tick(5);
    EXPECT_NEAR(u.alpha(), 0.5, 1e-9);
    EXPECT_TRUE(u.showing());
    u.bus.resume.dispatch();
    u.waitOut();
    u.tick();
    EXPECT_EQ(u.text(), "15-0");
}

TEST(Umpire, WithoutAnUmpireAtTheVenueTextsShowAndNothingIsSpoken) {
    // Both messages in this test would be spoken if there were a voice, so they also cover the way
    // through the system when the entity has no Audio.
    Umpire u(false, false);
    EXPECT_EQ(u.voice(), nullptr);
    u.bus.notifyMessage.dispatch("overlayFaultLong");
    u.tick();
    EXPECT_EQ(u.text(), "<overlayFault>");
    u.waitOut();
    u.bus.notifyScore.dispatch(4, 3, false);
    u.tick();
    EXPECT_EQ(u.text(), "<overlayAdvantage>");
}

}  // namespace
}  // namespace lobwick::engine::testing
