/*
 * Turns argv into a CommandLine. CLI11 writes most values straight into the struct's fields, after
 * the validators at the top have refused malformed text with a message of their own. What the
 * library cannot express is settled after a successful parse: the trace value is split into kinds
 * or a file name, the server address loses its trailing slashes, the screen text becomes two
 * numbers, and the match options that were named are recorded. That later code relies on the
 * validators having run and does not check the text again.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>
#include <regex>
#include <string>
#include <system_error>

#include "app/ScriptDriver.h"
#include "data/config/Venues.h"

namespace lobwick {

namespace {

// The largest stage side a display can have.
constexpr long long kMaxScreenSide = 16384;

// Reads from the start of v and reports where it stopped, so each caller must compare the returned
// pointer with the end of the text to refuse trailing characters. Leading spaces and a plus sign
// are not accepted, and the locale plays no part.
template <typename T>
std::from_chars_result readNumber(const std::string& v, T& n) {
    return std::from_chars(v.data(), v.data() + v.size(), n);
}

// A whole number from lo to hi; what is not a number at all is told apart from one out of range.
CLI::Validator wholeNumber(long long lo, long long hi) {
    const std::string range = std::to_string(lo) + " to " + std::to_string(hi);
    return CLI::Validator(
        [lo, hi, range](std::string& v) -> std::string {
            long long n = 0;
            auto [end, ec] = readNumber(v, n);
            // Text that is too long for a long long still has all its digits consumed, so it
            // passes this test and gets the range message below; "12abc" stops at the a and is
            // refused here, as is empty text.
            if (ec == std::errc::invalid_argument || end != v.data() + v.size())
                return v + " is not a whole number";
            // The error code has to be tested beside n: on overflow from_chars leaves n at 0,
            // which lies inside a range such as the 0 to 10000000 of --frames and would be
            // accepted.
            if (ec == std::errc::result_out_of_range || n < lo || n > hi) return v + " is not from " + range;
            return {};
        },
        "INT in " + range);
}

CLI::Validator realNumber(double lo, double hi) {
    const std::string range = CLI::detail::to_string(lo) + " to " + CLI::detail::to_string(hi);
    return CLI::Validator(
        [lo, hi, range](std::string& v) -> std::string {
            double n = 0;
            auto [end, ec] = readNumber(v, n);
            if (ec == std::errc::invalid_argument || end != v.data() + v.size())
                return v + " is not a number";
            // Written as a negated "inside the range" because from_chars reads "nan" as a number,
            // and a NaN would slip through n < lo || n > hi, both being false.
            if (ec == std::errc::result_out_of_range || !(n >= lo && n <= hi))
                return v + " is not from " + range;
            return {};
        },
        "NUMBER in " + range);
}

// Any 64-bit unsigned number, written in decimal digits only.
CLI::Validator seedNumber() {
    return CLI::Validator(
        [](std::string& v) -> std::string {
            // Tested first, since reading an unsigned number fails on a minus sign and "-5" would
            // otherwise be reported as not a whole number.
            if (!v.empty() && v[0] == '-')
                return v + " is negative; a seed is from 0 to 18446744073709551615";
            unsigned long long n = 0;
            auto [end, ec] = readNumber(v, n);
            if (ec == std::errc::invalid_argument || end != v.data() + v.size())
                return v + " is not a whole number";
            if (ec == std::errc::result_out_of_range)
                return v + " is beyond 64 bits; a seed is from 0 to 18446744073709551615";
            return {};
        },
        "");
}

// WxH, each side from 10 to what a display can be.
CLI::Validator screenSize() {
    return CLI::Validator(
        [](std::string& v) -> std::string {
            // Digits alone are let through on both sides, with a lower-case x between them; parse
            // depends on this form when it splits the text.
            static const std::regex re("^([0-9]+)x([0-9]+)$");
            std::smatch m;
            if (!std::regex_match(v, m, re)) return v + " is not WxH, such as 1334x750";
            for (const std::string& side : {m[1].str(), m[2].str()}) {
                long long n = 0;
                auto [end, ec] = readNumber(side, n);
                // The pattern has already ruled out anything but digits, so an error here means a
                // number too large for a long long.
                if (ec != std::errc() || n < 10 || n > kMaxScreenSide)
                    return v + ": each side is from 10 to " + std::to_string(kMaxScreenSide);
            }
            return {};
        },
        "WxH");
}

// An https address, or plain http to the loopback address only.
CLI::Validator gameServerAddress() {
    return CLI::Validator(
        [](std::string& v) -> std::string {
            // Both patterns must match the whole text and leave no room for a query or a fragment.
            // The https host part also excludes @, so no user name can stand before the host;
            // after the loopback address only a port or a path may follow, so a longer host name
            // that begins with it is refused.
            static const std::regex https("^https://[^/?#@\\s]+(/[^?#\\s]*)?$");
            static const std::regex loopback("^http://127\\.0\\.0\\.1(:([0-9]{1,5}))?(/[^?#\\s]*)?$");
            std::smatch m;
            if (std::regex_match(v, m, loopback)) {
                // Group 2 is the port without its colon. The pattern limits it to five digits, so
                // stoi sees at most 99999 and cannot overflow; 0 and 65536 match the pattern and
                // are refused here.
                if (m[2].matched && (std::stoi(m[2].str()) < 1 || std::stoi(m[2].str()) > 65535))
                    return v + ": the port is from 1 to 65535";
                return {};
            }
            if (std::regex_match(v, https)) return {};
            return v +
                   " is refused: the game server is reached over https, or over plain http only at "
                   "127.0.0.1 (the local game server, such as http://127.0.0.1:8642)";
        },
        "URL");
}

}  // namespace

std::string versionString() {
    return std::string("lobwick ") + LOBWICK_VERSION;
}

// The venues are written out by hand, so a new one appears in the help text only once it is added
// to this list as well.
std::string venueIds() {
    using data::Venues;
    std::string ids;
    for (const auto* v :
         {&Venues::training, &Venues::park, &Venues::wimbledon, &Venues::rolandGarros, &Venues::melbournePark,
          &Venues::flushingMeadows, &Venues::masters, &Venues::madrid, &Venues::parkGrass, &Venues::queens})
        ids += (ids.empty() ? "" : ", ") + (*v)->id;
    return ids;
}

namespace {

// The computer-against-computer runs and the match the program plays.
void addAutoPlayOptions(CLI::App& app, CLI::Option* headless, CommandLine& cl) {
    // The option is kept because the ones below that only make sense with it name it in needs(),
    // which makes the parse fail when --autoplay is missing. It needs --headless in turn, so they
    // do too.
    auto* autoplay = app.add_flag("--autoplay", cl.autoplay,
                                  "Headless: the computer plays both ends of a match and prints its result")
                         ->needs(headless);
    app.add_option("--demo-finish", cl.demoFinish,
                   "Headless: MODE:won|lost[:N] plays the end of a match of that mode and writes screenshots "
                   "(--screenshot is their name's start)")
        ->needs(headless);
    // The smallest accepted value is 1, so a points field of 0 after parsing means that the option
    // was not given.
    app.add_option("--points", cl.points,
                   "With --autoplay: play this many points instead and count their outcomes")
        ->check(wholeNumber(1, 1000000))
        ->needs(autoplay);
    app.add_flag("--hard-exit", cl.hardExit,
                 "With --autoplay: start the application and play its first match (the saved one in its "
                 "restart view, else the club match, pressing Play for the user) to its end, or with "
                 "--points N to its N-th point's save and stop at once, without cleaning up")
        ->needs(autoplay);
    app.add_option("--sets", cl.sets,
                   "Sets of the match: 1, 3 or 5 (--autoplay: 3; the application's club match: its own)")
        ->check(CLI::IsMember({1, 3, 5}));
    app.add_option("--games", cl.games, "Games that win a set (default 6)")->check(wholeNumber(1, 6));
    app.add_flag("--short-sets", cl.shortSets,
                 "A set also ends when a player has won more than half its games");
    app.add_option(
        "--venue", cl.venue,
        "Where the match is played (--autoplay: park; the application's club match: its own; the ids "
        "are below)");
    app.add_option("--screenshots", cl.screenshotDir,
                   "With --autoplay: write pictures of a few moments of the match into this directory")
        ->needs(autoplay);
}

// What a new player needs beside the options: how to play in the window, and where.
std::string helpFooter() {
    return "Controls in the window (the mouse is the finger):\n"
           "  press         toss the ball, serve, swing\n"
           "  swipe         aim: the line from where the press starts to where it is released\n"
           "  Escape        the pause card in a match; Back in the menus\n"
           "  F11           full screen on and off\n"
           "\n"
           "Script steps (--script FILE, one a line, # for comments):\n"
           "  frames N | back | deactivate | activate\n"
           "  tap NAME | tap X Y | drag X1 Y1 X2 Y2 [FRAMES]\n"
           "  screenshot FILE | expect-screen CLASS | wait-screen CLASS [FRAMES]\n"
           "  wait-shown NAME [FRAMES]\n"
           "  rewarded-video available|unavailable [watched|closed]\n"
           "  (NAME: a path of names from the stage, or the last names of a shown object)\n"
           "\n"
           "Venues (--venue): " +
           venueIds() + "\n";
}

}  // namespace

// Fields whose option is absent keep the defaults of the struct. The steps after the try block run
// only when the whole command line was accepted; help, version and mistakes return before them.
std::optional<int> CommandLine::parse(int argc, const char* const* argv) {
    CLI::App app{"Lobwick: a tennis game.", "lobwick"};
    app.set_version_flag("--version", versionString());
    auto* headlessFlag =
        app.add_flag("--headless", headless, "Run without a window or sound device, on virtual time");
    app.add_flag("--mute", mute, "Play no sound");
    app.add_flag("--bench", bench, "Print the headline performance figures and exit");
    app.add_option("--seed", seed, "Seed of the random source (unseeded when absent)")->check(seedNumber());
    // Held as text until the parse has succeeded; empty afterwards means that the default width
    // and height stand.
    std::string screen;
    app.add_option("--screen", screen, "Stage size of the simulated device, WxH (default 1334x750)")
        ->check(screenSize());
    app.add_option("--dpi", dpi, "Dots per inch of the simulated device")->check(wholeNumber(50, 1000));
    app.add_option("--storage-dir", storageDir, "Directory of the user's data");
    app.add_option("--cache-dir", cacheDir,
                   "Directory of the cache of baked art (default $XDG_CACHE_HOME/lobwick; empty: no cache)");
    app.add_option("--frames", frames, "Headless: frames to run")->check(wholeNumber(0, 10000000));
    app.add_option("--frame-time", frameTime, "Headless: seconds per frame")->check(realNumber(0.001, 1.0));
    app.add_option("--screenshot", screenshot, "Headless: write the last frame to this PNG");
    app.add_option("--trace", trace,
                   "Headless: write the trace to this JSON-lines file; or print what happens, one line "
                   "each: screens (each screen change), analytics (each event) or screens,analytics");
    app.add_option("--script", script,
                   "Headless: drive the application by the steps of this file, - for standard input")
        ->needs(headlessFlag);
    app.add_option("--launch-payload", launchPayload,
                   "The JSON payload of a notification that launched the application");
    app.add_option("--device-scenario", deviceScenario,
                   "A JSON file that sets how the simulated device's services answer (signed in, "
                   "refused, offline, ...)");
    app.add_option("--game-server", gameServer,
                   "Base address of the game server, such as http://127.0.0.1:8642 for the local one "
                   "(tools/gameserver); plain http is taken only for 127.0.0.1")
        ->check(gameServerAddress());
    app.add_flag("--friend-challenges", friendChallenges,
                 "Switch friend challenges on (they are off unless the build turns them on)");
    app.footer(helpFooter());
    addAutoPlayOptions(app, headlessFlag, *this);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version end the run with success; every mistake in the command line ends it with 2.
        return app.exit(e) == 0 ? 0 : 2;
    }
    // A value that names trace kinds is cleared once the flags are set, so that it is not also
    // taken for the name of a file to write. Any other value stays in trace as that name.
    if (auto kinds = ScriptDriver::parseTrace(trace)) {
        traceScreens = kinds->screens;
        traceAnalytics = kinds->analytics;
        trace.clear();
    }
    while (!gameServer.empty() && gameServer.back() == '/')
        gameServer.pop_back();
    // Counted rather than compared with the defaults, so "--sets 3" is recorded as given although
    // 3 is the default. The order of the values must follow the order of the fields in Given.
    given = {app.count("--sets") > 0, app.count("--games") > 0, app.count("--short-sets") > 0,
             app.count("--venue") > 0};
    if (!screen.empty()) {
        // For "1334x750" the x is at index 4, which gives "1334" and "750". The validator has made
        // sure that the x is there and that each side fits an int.
        auto x = screen.find('x');
        screenWidth = std::stoi(screen.substr(0, x));
        screenHeight = std::stoi(screen.substr(x + 1));
    }
    return std::nullopt;
}

// A script cancels only the effect of --autoplay itself: with --autoplay, --script and --games 4
// the answer is still true, because of the named match option.
bool CommandLine::opensOnTheMatch() const {
    return (autoplay && script.empty()) || points > 0 || hardExit || given.sets || given.games ||
           given.shortSets || given.venue;
}

}  // namespace lobwick
