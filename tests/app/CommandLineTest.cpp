/*
 * Checks the command line both by calling the parser directly, for the values it keeps, and by
 * running the built program, for the exit status and the text a user sees. A false result from
 * parse means the program may go on, while 2 refuses the arguments and is also the program's exit
 * status then.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include "support/RunTool.h"

#include <string>

#include "data/config/Venues.h"

namespace lobwick {
namespace {

TEST(CommandLine, HelpNamesTheControlsAndEveryVenue) {
    const auto run = test::runTool(LOBWICK_PROGRAM, "--help");
    EXPECT_EQ(run.status, 0);
    for (const char* text : {"--script", "screens,analytics", "press", "toss the ball, serve, swing", "swipe",
                             "aim", "Escape", "the pause card", "Back", "F11", "full screen"})
        EXPECT_NE(run.output.find(text), std::string::npos) << text << "\n" << run.output;
    using data::Venues;
    // The venues are looked up in venueIds(), and the help must hold that same string whole, so a
    // venue missing from the list fails here even though the help matches it.
    for (const auto* v :
         {&Venues::training, &Venues::park, &Venues::wimbledon, &Venues::rolandGarros, &Venues::melbournePark,
          &Venues::flushingMeadows, &Venues::masters, &Venues::madrid, &Venues::parkGrass, &Venues::queens})
        EXPECT_NE(venueIds().find((*v)->id), std::string::npos) << (*v)->id;
    EXPECT_NE(run.output.find("Venues (--venue): " + venueIds()), std::string::npos) << run.output;
}

// One option takes two sorts of value: a comma-separated list of trace kinds sets the flags and
// leaves the file name empty, while another value becomes the file name and leaves both flags
// unset.
TEST(CommandLine, AScriptIsHeadlessAndTakesStandardInput) {
    CommandLine cl;
    const char* dash[] = {"lobwick", "--headless", "--script", "-", "--trace", "screens,analytics"};
    ASSERT_FALSE(cl.parse(6, dash));
    EXPECT_EQ(cl.script, "-");
    EXPECT_TRUE(cl.traceScreens);
    EXPECT_TRUE(cl.traceAnalytics);
    EXPECT_TRUE(cl.trace.empty());

    // Anything but the kinds is still the trace file.
    CommandLine file;
    const char* toFile[] = {"lobwick", "--headless", "--trace", "screens.jsonl"};
    ASSERT_FALSE(file.parse(4, toFile));
    EXPECT_EQ(file.trace, "screens.jsonl");
    EXPECT_FALSE(file.traceScreens || file.traceAnalytics);

    // Run as a program, since the message matters as well as the status; the script need not
    // exist, as the missing --headless is what gets reported.
    const auto windowed = test::runTool(LOBWICK_PROGRAM, "--script steps.txt");
    EXPECT_EQ(windowed.status, 2) << windowed.output;
    EXPECT_NE(windowed.output.find("--script requires --headless"), std::string::npos) << windowed.output;
}

// Plain http is kept only for the exact loopback address. The name localhost, a neighbouring
// address and a longer host name that merely begins with the loopback digits are all refused. A
// port must lie within 1 to 65535, so 0 and 70000 fail, and leaving it out is fine. One trailing
// slash is dropped but the path stays: "/v2/" is kept as "/v2".
TEST(CommandLine, TheGameServerIsHttpsOrTheLoopbackAddress) {
    struct Case {
        const char* url;
        const char* kept;  // null: refused
    } cases[] = {
        {"http://127.0.0.1:8642", "http://127.0.0.1:8642"},
        {"http://127.0.0.1:8642/", "http://127.0.0.1:8642"},
        {"http://127.0.0.1", "http://127.0.0.1"},
        {"https://game.example.org", "https://game.example.org"},
        {"https://game.example.org/v2/", "https://game.example.org/v2"},
        {"http://localhost:8642", nullptr},
        {"http://127.0.0.2:8642", nullptr},
        {"http://127.0.0.1.example.org", nullptr},
        {"http://127.0.0.1:0", nullptr},
        {"http://127.0.0.1:70000", nullptr},
        {"http://game.example.org", nullptr},
        {"ftp://127.0.0.1", nullptr},
        {"127.0.0.1:8642", nullptr},
        {"https://", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        CommandLine cl;
        const char* argv[] = {"lobwick", "--game-server", c.url};
        const auto exit = cl.parse(3, argv);
        if (c.kept) {
            EXPECT_FALSE(exit);
            EXPECT_EQ(cl.gameServer, c.kept);
        } else {
            EXPECT_EQ(exit, 2);
        }
    }
    // An address on a local network is not loopback either, and the message must say where plain
    // http is accepted.
    const auto refused = test::runTool(LOBWICK_PROGRAM, "--headless --game-server http://10.0.0.5:8642");
    EXPECT_EQ(refused.status, 2) << refused.output;
    EXPECT_NE(refused.output.find("only at 127.0.0.1"), std::string::npos) << refused.output;
}

}  // namespace
}  // namespace lobwick
