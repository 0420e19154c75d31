#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/host/Host.h"
#include "platform/math/Point.h"
#include "platform/math/Rectangle.h"
#include "platform/signals/Signal.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;
union SDL_Event;

namespace lobwick::platform {

// The desktop window: the stage letterboxed at any window size, the mouse (and touch) as the
// primary pointer, Escape and the device back key as Back, F11 for full screen. Losing focus or
// minimising deactivates, coming back activates, closing deactivates and exits.
class SdlHost : public Host {
  public:
    struct Options {
        int screenWidth = 1334;
        int screenHeight = 750;
        int dpi = 326;
        // Window size in screen pixels; 0 fits the stage into most of the display.
        int windowWidth = 0;
        int windowHeight = 0;
        std::string title = "Lobwick";
        bool vsync = true;
    };

    SdlHost();
    explicit SdlHost(Options options, TimerQueue& timers = TimerQueue::main(),
                     MainThreadQueue& tasks = MainThreadQueue::main(),
                     Signal<double>& frames = frameSignal());
    ~SdlHost() override;

    // Opens the window; false (and an error in the log) when there is no display.
    bool open();
    bool isOpen() const { return _window != nullptr; }
    // Frames until the program quits, 60 a second whatever the display's refresh; while it runs,
    // the program's clocks read the time of the frame in hand.
    void run();

    // F11: the stage keeps its size and the window's picture letterboxes it.
    void toggleFullscreen();
    bool isFullscreen() const;
    // Where the stage lies in the window's drawable, in its pixels.
    Rectangle letterbox() const;
    // A point of the window (its event coordinates) on the stage.
    Point windowToStage(double x, double y) const;

    // The window's content as the next present shows it.
    std::shared_ptr<BitmapData> captureWindow();
    SDL_Window* window() const { return _window; }
    // The X11 window id when the window runs on X11, else 0.
    unsigned long x11Window() const;

  protected:
    void processEvents() override;
    void render() override;
    void present() override;

  private:
    void handle(const SDL_Event& e);
    void drawToRenderer();
    void ensureTexture();
    // The registered native cursor of that name, or the platform's own.
    void showCursor(const std::string& name);
    bool windowManagerRuns() const;
    void toggleOwnFullscreen();

    Options _options;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
    std::shared_ptr<BitmapData> _frame;
    long long _finger = -1;  // the touch that acts as the pointer
    // False for the frames of a catch-up burst but its last: they run without being drawn.
    bool _drawFrame = true;
    ScopedConnection _cursorChanged;
    std::map<std::string, SDL_Cursor*> _cursors;
    // Full screen done by the host itself, where no window manager does it; the window's place
    // before it.
    bool _ownFullscreen = false;
    struct {
        int x = 0, y = 0, w = 0, h = 0;
    } _windowed;
};

}  // namespace lobwick::platform
