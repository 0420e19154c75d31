/*
 * Turns the program's arguments into the fields of CommandLine with CLI11. Options are bound
 * straight to the members, so a member keeps the value it had when its option is absent. An empty
 * result means the program goes on; a number is the exit code to stop with.
 */
#include "CommandLine.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <regex>

namespace lobwick {

std::string versionString() {
    return std::string("lobwick ") + LOBWICK_VERSION;
}

namespace {

// The developer's computer-against-computer run.
void addAutoPlayOptions(CLI::App& app, CLI::Option* headless, CommandLine& cl) {
    // The option is kept so that --points can depend on it. The needs add up: --points 50 is
    // refused without --autoplay, and --autoplay is refused without --headless.
    auto* autoplay =
        app.add_flag("--autoplay", cl.autoplay, "Headless: the computer plays both ends; prints the outcomes")
            ->needs(headless);
    app.add_option("--points", cl.points, "With --autoplay: points to play (default 100)")
        ->check(CLI::Range(1, 1000000))
        ->needs(autoplay);
}

}  // namespace

std::optional<int> CommandLine::parse(int argc, const char* const* argv) {
    CLI::App app{"Lobwick: a tennis game.", "lobwick"};
    app.set_version_flag("--version", versionString());
    auto* headlessFlag =
        app.add_flag("--headless", headless, "Run without a window or sound device, on virtual time");
    app.add_flag("--mute", mute, "Play no sound");
    app.add_flag("--bench", bench, "Print the headline performance figures and exit");
    app.add_option("--seed", seed, "Seed of the random source (unseeded when absent)");
    // Held as text until parsing is done, because one option fills two fields. It stays empty when
    // the option is absent.
    std::string screen;
    app.add_option("--screen", screen, "Stage size of the simulated device, WxH (default 1334x750)")
        ->check([](const std::string& v) {
            // Each side has two to five digits and no leading zero: 10x10 passes, 9x750 does not.
            // Five digits also keep std::stoi below from overflowing. An empty string returned
            // from the check means the value is accepted.
            static const std::regex re("^[1-9][0-9]{1,4}x[1-9][0-9]{1,4}$");
            return std::regex_match(v, re) ? std::string() : std::string("expected WxH, such as 1334x750");
        });
    app.add_option("--dpi", dpi, "Dots per inch of the simulated device")->check(CLI::Range(50, 1000));
    app.add_option("--storage-dir", storageDir, "Directory of the user's data");
    app.add_option("--frames", frames, "Headless: frames to run")->check(CLI::Range(0, 10000000));
    app.add_option("--frame-time", frameTime, "Headless: seconds per frame")->check(CLI::Range(0.001, 1.0));
    app.add_option("--screenshot", screenshot, "Headless: write the last frame to this PNG");
    app.add_option("--trace", trace, "Headless: write the trace to this JSON-lines file");
    addAutoPlayOptions(app, headlessFlag, *this);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version requests arrive here too. The call prints their text and gives 0, while
        // a real error prints its message and gives a non-zero code.
        return app.exit(e);
    }
    if (!screen.empty()) {
        // The check has made sure there is an x: 800x600 is cut at index 3 into 800 and 600.
        auto x = screen.find('x');
        screenWidth = std::stoi(screen.substr(0, x));
        screenHeight = std::stoi(screen.substr(x + 1));
    }
    return std::nullopt;
}

}  // namespace lobwick
