#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "data/db/Database.h"
#include "support/RunTool.h"
#include "support/TempDir.h"

namespace {

using lobwick::test::runTool;
using lobwick::test::shellQuoted;

std::string app(const lobwick::test::TempDir& dir, const std::string& args) {
    const auto r = runTool(LOBWICK_PROGRAM, "--headless --mute --seed 5 --storage-dir " +
                                                shellQuoted(dir.path().string()) + " " + args);
    EXPECT_EQ(r.status, 0) << r.output;
    return r.output;
}

TEST(ApplicationRun, TheTraceShowsTheSplashThePreparedFirstScreenAndTheScreenItBecomes) {
    const lobwick::test::TempDir dir("app-run");
    { std::ofstream(dir / "s.txt") << "frames 250\nexpect-screen TutorialView\n"; }
    const std::string script = "--script " + shellQuoted((dir / "s.txt").string()) + " --trace screens";
    // A fresh install: the splash at once, the swipe tutorial chosen at the first tick after the
    // logo's second and shown after the title's three more.
    std::string out = app(dir, script);
    EXPECT_NE(out.find("screen 0 Splash\n"), std::string::npos) << out;
    EXPECT_NE(out.find("prepared 61 TutorialView\n"), std::string::npos) << out;
    EXPECT_NE(out.find("screen 240 TutorialView\n"), std::string::npos) << out;

    // After a killed match the restart screen is chosen and shown. Onboarding done, the card
    // shows Play, which the program presses.
    {
        lobwick::data::Database db(dir / "settings.db", lobwick::data::OpenMode::ReadWrite);
        db.exec("REPLACE INTO settings (id, value) VALUES ('tutorialCompleted', 1)");
    }
    app(dir, "--autoplay --points 2 --hard-exit");
    { std::ofstream(dir / "r.txt") << "frames 250\nexpect-screen RestartGameView\n"; }
    out = app(dir, "--script " + shellQuoted((dir / "r.txt").string()) + " --trace screens");
    EXPECT_NE(out.find("prepared 61 RestartGameView\n"), std::string::npos) << out;
    EXPECT_NE(out.find("screen 240 RestartGameView\n"), std::string::npos) << out;
}

TEST(ApplicationRun, ALaunchPayloadThatIsNoJsonIsLoggedAndTheStartGoesOn) {
    const lobwick::test::TempDir dir("app-payload");
    const std::string out = app(dir, "--frames 250 --trace screens --launch-payload '{\"type\":'");
    EXPECT_NE(out.find("the notification payload is not a JSON object"), std::string::npos) << out;
    EXPECT_NE(out.find("screen 240 TutorialView\n"), std::string::npos) << out;
}

}  // namespace

namespace {

// A fresh install opens on onboarding's swipe tutorial; the developer's match entries open on the
// program's match instead.
TEST(ApplicationRun, TheFirstScreenIsOnboardingUnlessAMatchEntryIsGiven) {
    struct Case {
        const char* args;
        const char* first;
    };
    for (const Case& c : {Case{"", "TutorialView"}, Case{"--autoplay", "GameView"},
                          Case{"--venue park", "GameView"}, Case{"--sets 1", "GameView"}}) {
        SCOPED_TRACE(c.args);
        const lobwick::test::TempDir dir("app-first");
        const std::string out = app(dir, std::string("--frames 250 --trace screens ") + c.args);
        EXPECT_NE(out.find(std::string("screen 240 ") + c.first + "\n"), std::string::npos) << out;
    }
}

}  // namespace
