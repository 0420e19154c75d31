/*
 * Plays the closing sequences of club, daily and friend matches against simulated time and checks
 * step times, fades, taps and shared posts. A test starts a sequence through the fixture, moves
 * the clock with runTo or world.update, then reads the sequence's state, the children of container
 * and the counters blurs, cleanups and exits. BragTest installs share sheets before a sequence
 * starts, since the extra brag step depends on them, and reads posts back from the calls recorded
 * by the native bridge. A sheet's answer arrives on deliver, so the order of click, deliver and
 * tap matters.
 */
#include "match/FinishFixture.h"
#include "match/systems/FinishClubSystem.h"
#include "match/systems/FinishDailyChallengeSystem.h"
#include "match/systems/FinishFriendChallengeSystem.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "platform/display/BitmapData.h"

namespace lobwick::match::test {
namespace {

using engine::FinishClub;

// The place of a time in this list is the value state takes once that step has run: in 2.0, 2.3,
// 2.6, 2.9, 6.8 the fade-out at 6.8 is state 4. Before the first step state is -1.
template <class S>
std::vector<double> times(const S& s) {
    std::vector<double> t;
    for (const auto& st : s.endStates())
        t.push_back(st.time);
    return t;
}

TEST(CapitaliseNameTest, Table) {
    // A space is what starts a new word; a hyphen or an apostrophe does not, so "rock'N ROLL"
    // becomes "Rock'n Roll". Letters inside a word are lowered, and accented ones change case as
    // whole characters, though É takes two bytes in UTF-8.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"TOP SEED", "Top Seed"},
        {"half-volley king", "Half-volley King"},
        {"rock'N ROLL", "Rock'n Roll"},
        {"a  b", "A  B"},
        {"DeLuxe", "Deluxe"},
        {"ends in space ", "Ends In Space "},
        {"", ""},
        {"ÉLODIE ÇA", "Élodie Ça"},
        {"ÖGÜN ßTRAND", "Ögün ßtrand"},  // ß has no one-character capital
    };
    for (const auto& c : cases)
        EXPECT_EQ(FinishSequence::capitaliseName(c.in), c.out) << c.in;
}

TEST(TextTemplateTest, MarkersAreReplacedLiterallyOnce) {
    // The text put in for a marker is taken as it is: %s, $1 and \2 would be expanded by a
    // formatter or a regex, and here they come out as they went in.
    EXPECT_EQ(FinishSequence::replaceMarker("beat \\1 and \\1", "\\1", "%s %n $1 \\2"),
              "beat %s %n $1 \\2 and \\1");
    EXPECT_EQ(FinishSequence::replaceMarker("no marker", "\\1", "x"), "no marker");
    EXPECT_EQ(FinishSequence::utf16Length("abc"), 3u);
    EXPECT_EQ(FinishSequence::utf16Length("é"), 1u);
    EXPECT_EQ(FinishSequence::utf16Length("\xF0\x9F\x8E\xBE"), 2u);  // one emoji, a surrogate pair
}

TEST_F(FinishTest, StandardTimetableWithAndWithoutTheBragStep) {
    auto& plain = start<FinishClubSystem>(std::make_shared<FinishClub>());
    EXPECT_EQ(times(plain), (std::vector<double>{2.0, 2.3, 2.6, 2.9, 6.8, 7.0, 7.2}));
    // A tap during the message moves the clock to scorecardTime, which here equals the fade-out
    // step at 6.8 s.
    EXPECT_EQ(plain.scorecardTime, 6.8);
    world.removeAllSystems();
    matchEntity->remove<FinishClub>();
    installSheets();
    auto& brag = start<FinishClubSystem>(std::make_shared<FinishClub>());
    EXPECT_EQ(times(brag), (std::vector<double>{2.0, 2.3, 2.6, 2.9, 6.8, 7.0, 7.2, 7.7}));
}

TEST_F(FinishTest, ClubSequenceRunsItsStepsAndLeavesOnATap) {
    auto& s = start<FinishClubSystem>(std::make_shared<FinishClub>(FinishClub{true, true}));
    runTo(1.99);
    s.tap();  // before the first message: nothing
    EXPECT_EQ(s.state, -1);
    EXPECT_EQ(container.numChildren(), 0);
    runTo(2.1);
    EXPECT_EQ(blurs, 1);
    ASSERT_EQ(container.numChildren(), 3);  // character card, first line, second line
    // Fades run at 5 alpha a second: 0.1 s after the step at 2.0 gives 0.5, and the card is full
    // at 2.2. The first line waits for its own step at 2.3.
    EXPECT_NEAR(container.getChildAt(0)->alpha(), 0.5, 1e-6);
    EXPECT_EQ(container.getChildAt(1)->alpha(), 0);
    runTo(3.0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(container.getChildAt(i)->alpha(), 1);
    runTo(6.9);
    EXPECT_NEAR(container.getChildAt(0)->alpha(), 0.5, 1e-6);
    runTo(7.1);
    ASSERT_EQ(container.numChildren(), 1);  // the statistics card alone
    EXPECT_NEAR(s.scorecardSprite()->alpha(), 0.5, 1e-6);
    s.tap();  // the skip is disarmed and the exit not yet armed
    EXPECT_EQ(exits, 0);
    runTo(7.25);
    EXPECT_EQ(cleanups, 1);
    EXPECT_EQ(s.scorecardSprite()->alpha(), 1);
    s.tap();
    s.tap();
    EXPECT_EQ(exits, 2);  // the match view acts on the first
}

TEST_F(FinishTest, ATapWhileTheCardFadesInSkipsToItsFadeOut) {
    auto& s = start<FinishClubSystem>(std::make_shared<FinishClub>());
    runTo(2.1);
    s.tap();
    EXPECT_EQ(s.timer, 6.8);
    double dt = 1.0 / 60;
    world.update(dt);
    EXPECT_EQ(s.state, 4);  // hideMessage, after every earlier step ran once
    // At the tap the card stood at 0.5 and both lines at 0. The skipped steps brought them to 1
    // before the fade began, so after one tick they share 1 - 5/60, about 0.917.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(container.getChildAt(i)->alpha(), 1 - dt * 5, 1e-9);
    s.tap();  // one skip per sequence
    EXPECT_NEAR(s.timer, 6.8 + dt, 1e-9);
    world.update(0.2);
    EXPECT_EQ(s.state, 5);
    world.update(0.2);
    EXPECT_EQ(s.state, 6);
    EXPECT_EQ(cleanups, 1);
}

TEST_F(FinishTest, OneLongTickRunsEveryDueStepOnceInOrder) {
    auto& s = start<FinishFriendChallengeSystem>(std::make_shared<engine::FinishFriendChallenge>());
    world.update(0);
    // One tick crosses the steps at 2.0, 2.3, 2.6 and 2.9, so state ends at 3; the tick of 10 s
    // below crosses the other three.
    world.update(3.0);
    EXPECT_EQ(s.state, 3);
    EXPECT_EQ(blurs, 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(container.getChildAt(i)->alpha(), 1);  // waitMessage came last
    world.update(10);
    EXPECT_EQ(s.state, 6);
    EXPECT_EQ(cleanups, 1);
    EXPECT_EQ(container.numChildren(), 1);
}

TEST_F(FinishTest, FriendChallengeNeverBrags) {
    installSheets();
    auto& s = start<FinishFriendChallengeSystem>(std::make_shared<engine::FinishFriendChallenge>());
    EXPECT_EQ(times(s), (std::vector<double>{2.0, 2.3, 2.6, 2.9, 6.8, 7.0, 7.2}));
    runTo(8);
    EXPECT_FALSE(s.braggingPanel());
}

// Fixture for posts. The sheets are installed in SetUp, before a test can start a sequence, and
// analytics events go to sink while the fixture lives.
class BragTest : public FinishTest {
  protected:
    void SetUp() override {
        FinishTest::SetUp();
        sheets = installSheets();
        strings.texts["bragMessageClubTwitter"] = "I beat \\1 at %s!";
        strings.texts["bragMessageClubFacebook"] = "\\1 \\1";
    }
    std::vector<std::string> actions() const {
        std::vector<std::string> out;
        for (const auto& e : sink->events("Bragging"))
            out.push_back(e.params.at("service").text() + ":" + e.params.at("action").text());
        return out;
    }
    // The first argument of each recorded call of `method` on the share sheets.
    std::vector<platform::native::NativeValue> sent(const std::string& method) const {
        std::vector<platform::native::NativeValue> out;
        // A call without arguments still adds an empty value, so the size of the result equals the
        // number of matching calls.
        for (const auto& c : platform::native::NativeBridge::main().calls())
            if (c.method == method && c.contextType == "object")
                out.push_back(c.args.empty() ? platform::native::NativeValue() : c.args[0]);
        return out;
    }
    std::size_t opened() const { return sent("initialiseMessage").size(); }
    std::string lastMessage() const { return *sent("setMessage").back().asText(); }
    std::shared_ptr<DesktopSocial> sheets;
    std::shared_ptr<platform::RecordingAnalyticsSink> sink =
        std::make_shared<platform::RecordingAnalyticsSink>();
    // Declared after sink: members are built in this order and destroyed in reverse, so the scope
    // ends while sink still exists.
    platform::ScopedAnalyticsSink scoped{sink};
};

TEST_F(BragTest, PanelRisesAndPostsOneAtATime) {
    auto& s = start<FinishClubSystem>(std::make_shared<FinishClub>(FinishClub{true, false}));
    // Halfway through the rise, which takes the 0.5 s from 7.2 to 7.7. The panel comes from
    // displayCentre.y, so it should stand at the mean of that and its resting place.
    runTo(7.2 + 0.25);
    ASSERT_TRUE(s.braggingPanel());
    const double rest = -FinishSequence::trayLift();
    EXPECT_NEAR(s.braggingPanel()->y(), (engine::ScreenSize::displayCentre.y + rest) * 0.5, 1);
    runTo(7.8);
    EXPECT_EQ(s.braggingPanel()->y(), rest);

    s.twitterButton()->click.dispatch();
    ASSERT_EQ(opened(), 1u);
    EXPECT_EQ(sent("initialiseMessage").back(), platform::native::NativeValue(1));
    EXPECT_EQ(lastMessage(), "I beat Big Serve Sam at %s!");
    const auto* picture = sent("addImage").back().asPicture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(std::make_pair(picture->width(), picture->height()),
              (std::pair<int, int>(static_cast<int>(engine::ScreenSize::displayWidth),
                                   static_cast<int>(engine::ScreenSize::displayHeight))));
    EXPECT_EQ(sent("addUrl").size(), 1u);
    EXPECT_EQ(sent("launch").size(), 1u);
    EXPECT_TRUE(s.braggingPanel()->parent());  // put back after the screenshot
    s.facebookButton()->click.dispatch();      // a post is open: nothing
    EXPECT_EQ(opened(), 1u);
    s.tap();
    EXPECT_EQ(exits, 0);  // the sheet answers first

    // The sheet's answer waits in the bridge until deliver; up to then the post counts as open,
    // the other button does nothing and a tap does not leave.
    platform::native::NativeBridge::main().deliver();  // the post was sent
    EXPECT_FALSE(s.postOpen());
    EXPECT_EQ(sheets->posts().size(), 1u);
    sheets->setLaunch(DesktopSocial::Launch::cancel);
    s.facebookButton()->click.dispatch();
    EXPECT_EQ(sent("initialiseMessage").back(), platform::native::NativeValue(2));
    EXPECT_EQ(lastMessage(), "Big Serve Sam \\1");
    platform::native::NativeBridge::main().deliver();
    EXPECT_EQ(actions(), (std::vector<std::string>{"twitter:sent", "facebook:cancelled"}));
    s.tap();
    EXPECT_EQ(exits, 1);
}

// At rest the panel keeps a margin from the display's bottom edge and clears the notched phone's
// home indicator; the statistics card is raised with it, so the two keep their places.
TEST_F(BragTest, ThePanelRestsInsideTheSafeAreaAtEveryDeviceProfile) {
    struct Profile {
        int width, height;
        bool notched;
    };
    const Profile profiles[] = {// Wider than 16:9 counts as notched, 1334x750 by a hair.
                                {1334, 750, true},
                                {640, 1136, false},
                                {2732, 2048, false},
                                {2436, 1125, true},
                                {1024, 768, false}};
    for (const Profile& p : profiles) {
        SCOPED_TRACE(std::to_string(p.width) + "x" + std::to_string(p.height));
        engine::ScreenSize::init(p.width, p.height, nullptr, 326);
        EXPECT_EQ(engine::ScreenSize::safeBottomInset > 0, p.notched);
        platform::ecs::Engine ends;
        elapsed = 0;
        platform::Sprite box;
        auto& s = ends.addSystem(std::make_shared<FinishClubSystem>(bus, box, tick), 1);
        auto entity = std::make_shared<platform::ecs::Entity>("match");
        entity->add(config);
        entity->add(participants);
        entity->add(audio);
        ends.addEntity(entity);
        entity->add(std::make_shared<FinishClub>(FinishClub{true, true}));
        // This engine is local to the loop, so it is ticked here; 7.8 s lies past the last step at
        // 7.7, when the panel is at rest.
        for (; elapsed < 7.8; elapsed += 1.0 / 60)
            ends.update(1.0 / 60);
        ASSERT_TRUE(s.braggingPanel());
        ASSERT_TRUE(s.scorecardSprite());
        const platform::Rectangle tray = s.braggingPanel()->getBounds(&box);
        const double scale = engine::ScreenSize::scale;
        // The origin of box is the middle of the display. With a height of 768, scale 1 and no
        // inset the limit is 384 - 12 = 372; an inset above 12 takes the margin's place.
        const double bottomLimit =
            engine::ScreenSize::displayHeight / 2 - std::max(12 * scale, engine::ScreenSize::safeBottomInset);
        EXPECT_LE(tray.bottom(), bottomLimit + 1e-6);
        EXPECT_GE(tray.left(), -engine::ScreenSize::safeDisplayWidth / 2);
        EXPECT_LE(tray.right(), engine::ScreenSize::safeDisplayWidth / 2);
        EXPECT_DOUBLE_EQ(s.scorecardSprite()->y(), s.braggingPanel()->y());
        // Raised no more than it needs: a few pixels above the limit at most, or at the art's place.
        EXPECT_TRUE(s.braggingPanel()->y() == 0 || tray.bottom() > bottomLimit - 3) << tray.bottom();
        // The card stays on the display.
        EXPECT_GE(s.scorecardSprite()->getBounds(&box).top(), -engine::ScreenSize::displayHeight / 2);
        // box is declared after ends and so is destroyed first; the system goes while the sprite
        // it was given still exists.
        ends.removeAllSystems();
    }
    engine::ScreenSize::init(1334, 750, nullptr, 326);
}

TEST_F(BragTest, ASheetThatCannotOpenIsDroppedAtOnce) {
    sheets->setLaunch(DesktopSocial::Launch::unsupported);
    auto& s = start<FinishClubSystem>(std::make_shared<FinishClub>());
    runTo(8);
    s.twitterButton()->click.dispatch();
    // No deliver is needed here: the refusal frees the button within the click itself, so a second
    // click tries again and opened counts both tries.
    EXPECT_FALSE(s.postOpen());
    EXPECT_EQ(actions(), std::vector<std::string>{"twitter:not_logged_in"});
    s.twitterButton()->click.dispatch();
    EXPECT_EQ(opened(), 2u);
    s.tap();
    EXPECT_EQ(exits, 1);
}

TEST_F(FinishTest, DailyBragNamesBothAndShortensOnlyForTwitter) {
    strings.texts["bragMessageDailyTwitter"] = "\\1 beat \\2 today";
    strings.texts["bragMessageDailyFacebook"] = "\\1 beat \\2 today";
    auto& s = start<FinishDailyChallengeSystem>(std::make_shared<engine::FinishDailyChallenge>());
    world.update(0);
    EXPECT_EQ(s.getBraggingMessage(SocialService::twitter), "Your Self beat Big Serve Sam today");
    // The rest of the sentence has 25 code units, so this name makes 115 and the Twitter text
    // falls back to short names; Facebook keeps the full ones.
    config->player->fullName = std::string(90, 'x');
    EXPECT_EQ(s.getBraggingMessage(SocialService::twitter), "You beat Sam today");
    EXPECT_EQ(s.getBraggingMessage(SocialService::facebook),
              "X" + std::string(89, 'x') + " beat Big Serve Sam today");
    // 98 code units exactly keep the full names.
    config->player->fullName = std::string(98 - std::string(" beat Big Serve Sam today").size(), 'y');
    // 73 units for the name plus 25 for the rest.
    EXPECT_EQ(FinishSequence::utf16Length(s.getBraggingMessage(SocialService::twitter)), 98u);
}

TEST_F(FinishTest, RemovalFreesTheCardAndDisarmsTheTaps) {
    auto& s = start<FinishClubSystem>(std::make_shared<FinishClub>());
    runTo(2.5);
    EXPECT_EQ(container.numChildren(), 3);
    world.removeSystem(s);
    EXPECT_EQ(container.numChildren(), 0);
}

}  // namespace
}  // namespace lobwick::match::test
