// lobwick-menuview --demo carousel [--screen WxH --dpi N] [--drag [--after SECONDS]] [--out FILE.png]
// Shows a piece of the menu toolkit on its own. --demo carousel: a centred carousel of seven sample
// tiles to drag, fling and let snap, in a window (the mouse is the finger). With --out it runs
// headless and draws the stage to a PNG; --drag first plays a scripted fling from right to left and
// lets the carousel run --after seconds (3 by default) before the picture.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "CarouselDemo.h"
#include "engine/utils/ScreenSize.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/SdlHost.h"

using namespace lobwick;

namespace {

bool parseScreen(const std::string& text, int& width, int& height) {
    return std::sscanf(text.c_str(), "%dx%d", &width, &height) == 2 && width > 0 && height > 0;
}

void measure(platform::Stage& stage) {
    engine::ScreenSize::init(stage.stageWidth(), stage.stageHeight(), &stage, stage.dpi());
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"lobwick-menuview: the menu toolkit on its own"};
    std::string demo;
    app.add_option("--demo", demo, "what to show")->required()->check(CLI::IsMember({"carousel"}));
    std::string screen = "1334x750";
    app.add_option("--screen", screen, "stage size WxH");
    int dpi = 326;
    app.add_option("--dpi", dpi, "stage dpi");
    std::string out;
    app.add_option("--out", out, "run headless and write the stage to this PNG");
    bool drag = false;
    app.add_flag("--drag", drag, "play a scripted fling first (headless)")->needs("--out");
    double after = 3;
    app.add_option("--after", after, "seconds to run after the fling")
        ->check(CLI::Range(0.0, 60.0))
        ->needs("--drag");
    CLI11_PARSE(app, argc, argv);

    int width = 0, height = 0;
    if (!parseScreen(screen, width, height) || dpi <= 0) {
        std::fprintf(stderr, "menuview: bad --screen %s or --dpi %d\n", screen.c_str(), dpi);
        return 2;
    }

    if (out.empty()) {
        platform::SdlHost::Options options;
        options.screenWidth = width;
        options.screenHeight = height;
        options.dpi = dpi;
        platform::SdlHost host(options);
        if (!host.open()) return 1;
        measure(host.stage());
        menuview::CarouselDemo view(host.stage(), host.loop().uiClock().listenable());
        host.run();
        return 0;
    }

    platform::HeadlessHost::Options options;
    options.screenWidth = width;
    options.screenHeight = height;
    options.dpi = dpi;
    platform::HeadlessHost host(options);
    measure(host.stage());
    menuview::CarouselDemo view(host.stage(), host.loop().uiClock().listenable());
    host.step(1);
    if (drag) {
        // A quick flick across half the stage: it coasts on and snaps to a tile further on.
        const double y = height / 2.0;
        host.drag({width * 0.75, y}, {width * 0.45, y}, 8);
        host.step(9 + static_cast<int>(after / host.frameTimeStep()));
    }
    if (!host.screenshot(out)) {
        std::fprintf(stderr, "menuview: could not write %s\n", out.c_str());
        return 1;
    }
    std::printf("%s item %d offset %.1f\n", out.c_str(), view.carousel()->currentItem,
                view.carousel()->scrollPos());
    return 0;
}
