// lobwick-artview CLASS... [--frame N|LABEL] [--scale S] --out FILE.png [--window]
// Renders art classes side by side at their bounds, as a snapshot would, to a transparent PNG.
#include <SDL.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/art/ArtLibrary.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"

using namespace lobwick::platform;

namespace {

constexpr int kGap = 24;
constexpr int kMargin = 24;
// Opaque ARGB. The clear colour in showWindow repeats the same red, green and blue, so change both
// together.
constexpr std::uint32_t kWindowBackground = 0xFF1F3A6B;

// Moves a clip to a frame number or label; false (with a message) when there is none such.
bool selectFrame(DisplayObject& obj, const std::string& cls, const std::string& frame) {
    // The cast decides whether there is a timeline at all. An object without one is fine as long
    // as no frame was asked for.
    auto* clip = dynamic_cast<MovieClip*>(&obj);
    if (!clip) {
        if (frame.empty()) return true;
        std::fprintf(stderr, "artview: %s has no timeline, --frame ignored\n", cls.c_str());
        return false;
    }
    // With no --frame the clip is still stopped on frame 1, so the picture does not depend on
    // where it would otherwise stand.
    if (frame.empty()) {
        clip->gotoAndStop(1);
        return true;
    }
    int n = 0;
    // Text counts as a number only if all of it is consumed: "12" is frame 12, while "12b" falls
    // through to the label lookup. A number too large for int also ends up there.
    auto [ptr, ec] = std::from_chars(frame.data(), frame.data() + frame.size(), n);
    if (ec == std::errc() && ptr == frame.data() + frame.size()) {
        if (n < 1 || n > clip->totalFrames()) {
            std::fprintf(stderr, "artview: %s has frames 1 to %d, not %d\n", cls.c_str(), clip->totalFrames(),
                         n);
            return false;
        }
        clip->gotoAndStop(n);
        return true;
    }
    if (clip->frameOfLabel(frame) == 0) {
        std::fprintf(stderr, "artview: %s has no frame labelled '%s'\n", cls.c_str(), frame.c_str());
        return false;
    }
    clip->gotoAndStop(frame);
    return true;
}

// Blocks until the window is closed or Escape is pressed. Returns true only if the texture was
// created and the loop ran.
bool showWindow(const BitmapData& picture, const std::string& title) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "artview: no window: %s\n", SDL_GetError());
        return false;
    }
    // The margin is added on both sides, so a 100x50 picture gives a 148x98 window. Drawing onto
    // an opaque bitmap also makes the transparent parts visible.
    BitmapData framed(picture.width() + 2 * kMargin, picture.height() + 2 * kMargin, kWindowBackground);
    framed.draw(picture, Matrix::translation(kMargin, kMargin));
    bool ok = false;
    SDL_Window* win =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, framed.width(),
                         framed.height(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* ren = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (ren) {
        SDL_Texture* tex = SDL_CreateTexture(ren, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             framed.width(), framed.height());
        if (tex) {
            SDL_UpdateTexture(tex, nullptr, framed.data(), framed.stride());
            // The window can be resized. With a logical size SDL scales the picture and keeps its
            // proportions, and the clear colour fills the bars left over.
            SDL_RenderSetLogicalSize(ren, framed.width(), framed.height());
            ok = true;
            bool running = true;
            while (running) {
                SDL_Event e;
                while (SDL_PollEvent(&e)) {
                    if (e.type == SDL_QUIT) running = false;
                    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) running = false;
                }
                SDL_SetRenderDrawColor(ren, 0x1F, 0x3A, 0x6B, 0xFF);
                SDL_RenderClear(ren);
                SDL_RenderCopy(ren, tex, nullptr, nullptr);
                SDL_RenderPresent(ren);
                // Keeps the loop from spinning at full speed when presenting does not wait for the
                // display.
                SDL_Delay(16);
            }
            SDL_DestroyTexture(tex);
        }
        SDL_DestroyRenderer(ren);
    }
    if (!ok) std::fprintf(stderr, "artview: no window: %s\n", SDL_GetError());
    if (win) SDL_DestroyWindow(win);
    SDL_Quit();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Renders art classes to a PNG, side by side, at their bounds.", "lobwick-artview"};
    std::vector<std::string> classes;
    std::string frame, out;
    double scale = 1;
    bool window = false;
    app.add_option("CLASS", classes, "Art class names (assets/art/<CLASS>.svg)")->required();
    app.add_option("--frame", frame, "Timeline frame: a number from 1 or a label");
    app.add_option("--scale", scale, "Scale of the drawing")->check(CLI::Range(0.01, 64.0));
    app.add_option("--out", out, "PNG file to write")->required();
    app.add_flag("--window", window, "Also show the picture in a window until it is closed");
    // Returns from main by itself on bad arguments or --help, so nothing below runs with unchecked
    // options.
    CLI11_PARSE(app, argc, argv);

    int status = 0;
    // Bounds are unscaled, while width and height are in output pixels. The sizes are gathered
    // first because the bitmap must be allocated before anything is drawn.
    struct Item {
        DisplayObjectPtr obj;
        Rectangle bounds;
        int width, height;
    };
    std::vector<Item> items;
    int totalWidth = 0, maxHeight = 1;
    for (const auto& cls : classes) {
        if (!ArtLibrary::has(cls)) status = 1;  // create() logs it and draws the placeholder
        auto obj = ArtLibrary::create(cls);
        // A wrong frame only marks the exit status. The class is still drawn as it stands, so the
        // other classes get their picture too.
        if (!selectFrame(*obj, cls, frame)) status = 1;
        // Measured after the frame is chosen, since the extent may differ from frame to frame.
        Rectangle b = obj->getBounds(obj.get());
        // The snapshot's size rule: truncate(extent x scale + 1).
        int w = std::max(1, static_cast<int>(b.width * scale + 1));
        int h = std::max(1, static_cast<int>(b.height * scale + 1));
        items.push_back({obj, b, w, h});
        // The gap is counted from the second item on: widths 100 and 50 give 100 + 24 + 50 = 174.
        totalWidth += w + (items.size() > 1 ? kGap : 0);
        maxHeight = std::max(maxHeight, h);
    }

    BitmapData picture(std::max(1, totalWidth), maxHeight);
    int x = 0;
    for (const auto& it : items) {
        // Centres shorter items vertically. The division is between ints, so heights 101 and 50
        // give 25 and the offset stays on a whole pixel.
        const double top = (maxHeight - it.height) / 2;
        Matrix m = Matrix::scaling(scale, scale);
        // Cancels the scaled origin of the bounds so that their left edge lands on x. With
        // bounds.x = -10, scale 2 and x = 0 the shift is 20, and -10 * 2 + 20 = 0.
        m.translate(x - it.bounds.x * scale, top - it.bounds.y * scale);
        picture.draw(*it.obj, m);
        x += it.width + kGap;
    }
    if (!picture.encodePng(out)) {
        std::fprintf(stderr, "artview: cannot write %s\n", out.c_str());
        return 2;
    }
    std::printf("%s: %dx%d\n", out.c_str(), picture.width(), picture.height());
    // Exit status 3 reports a window failure only if nothing failed earlier; a status of 1 is
    // kept. The PNG has already been written by then.
    if (window && !showWindow(picture, "lobwick-artview: " + classes.front())) status = status ? status : 3;
    return status;
}
