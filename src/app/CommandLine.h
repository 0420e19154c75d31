#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lobwick {

// Everything the command line can set. Defaults are those of a phone-sized desktop run.
struct CommandLine {
    bool headless = false;
    bool mute = false;
    bool bench = false;
    std::optional<unsigned long long> seed;
    int screenWidth = 1334;
    int screenHeight = 750;
    int dpi = 326;
    std::string storageDir;
    // Where baked art is kept between runs; empty turns the cache off. Unset: the default place.
    std::optional<std::string> cacheDir;
    int frames = 120;  // headless demo length
    double frameTime = 1.0 / 60.0;
    std::string screenshot;  // headless: PNG of the last frame
    std::string trace;       // headless: JSON-lines trace
    // Headless: the steps the application is driven by, from this file ("-": standard input).
    std::string script;
    // Headless: printed as they happen (--trace screens,analytics instead of a file).
    bool traceScreens = false;
    bool traceAnalytics = false;
    // A cold start's notification payload (JSON text).
    std::optional<std::string> launchPayload;
    // The JSON file that sets how the desktop stand-ins of the device's services answer.
    std::string deviceScenario;
    // The game server's base address, without a trailing "/"; empty: the build's. Plain http
    // only to 127.0.0.1, where the local game server runs.
    std::string gameServer;
    bool friendChallenges = false;
    bool autoplay = false;  // headless: computer against computer
    int points = 0;         // with autoplay: points to play and count; 0 plays a whole match
    // With autoplay and points: the saved match of the storage directory is played to that point
    // of the match and the program stops at once, as if killed.
    bool hardExit = false;
    // The match the program plays (window or autoplay).
    int sets = 3;
    int games = 6;
    bool shortSets = false;
    std::string venue = "park";
    // Which of the four the command line names: the application's club match keeps its own
    // format and venue otherwise.
    struct Given {
        bool sets = false, games = false, shortSets = false, venue = false;
    } given;
    std::string screenshotDir;  // autoplay match: pictures of a few moments
    std::string demoFinish;     // headless: MODE:won|lost[:N], the end of a match of that mode
    // --bench repeat counts; not options, so a test can run the figures quickly.
    // Two minutes of match time: several points and at least one change of game.
    int benchTicks = 7200;
    int benchFrames = 600;
    int benchMatchGames = 6;  // games a set of the benchmark's whole match
    int benchSaves = 1000;    // saves and restores of the saved match
    // The screens of the per-size figures, each measured in a process of its own.
    struct BenchScreen {
        int width, height, dpi;
    };
    std::vector<BenchScreen> benchScreens = {{1334, 750, 326}, {2732, 2048, 264}};
    // The program the start-up figure starts afresh; this very program when empty.
    std::string benchProgram;

    // The developer's match entries open on the program's match instead of the hub: automatic
    // play without a script, a number of points or a hard exit, or a match option given.
    bool opensOnTheMatch() const;

    // Parses argv. Returns an exit code when the program should stop at once (help, version,
    // a bad option), with what to print already printed.
    std::optional<int> parse(int argc, const char* const* argv);
};

std::string versionString();

// The ids --venue takes, comma-separated, in the order of the venues.
std::string venueIds();

}  // namespace lobwick
