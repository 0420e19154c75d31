/*
 * Runs the game in an SDL window: SDL events become pointer, key and lifecycle calls on the base
 * host, the stage is drawn into a bitmap, and the bitmap is uploaded to a texture and scaled into
 * the window. open() must succeed before run() is of use, because without a window the hooks read
 * no events and draw nothing. run() sets the clock for each frame and calls frame(), which comes
 * back into the hooks here. Drawing and pointer input both go through letterbox(), so a click
 * lands on what is shown under it.
 */
#include "platform/host/SdlHost.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/core/Log.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Mouse.h"
#include "platform/display/NativeLayer.h"
#include "platform/host/FramePacer.h"
#include "platform/time/TimeSource.h"

namespace lobwick::platform {

namespace {

int keyCodeOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Keyboard::back;
        case SDLK_LEFT:
            return Keyboard::left;
        case SDLK_RIGHT:
            return Keyboard::right;
        case SDLK_UP:
            return Keyboard::up;
        case SDLK_DOWN:
            return Keyboard::down;
        case SDLK_RETURN:
            return Keyboard::enter;
        case SDLK_SPACE:
            return Keyboard::space;
        default:
            break;
    }
    // SDL's letter codes are lower-case ASCII and the stage gets capitals: SDLK_c gives 'A' + 2,
    // which is 67.
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    // 0 stands for a key without a code; handle() drops it.
    return 0;
}

// While the window runs, every clock reads the time of the frame in hand, so a match tick or timer
// started inside a frame counts whole frames from it.
class PacedClock final : public TimeSource {
  public:
    // Starts at the real time, so installing this clock causes no jump. The real source is held by
    // reference and must outlive it.
    explicit PacedClock(const TimeSource& real) : _real(real), _now(real.monotonicSeconds()) {}
    double monotonicSeconds() const override { return _now; }
    double wallSeconds() const override { return _real.wallSeconds(); }
    // Time never runs backwards: with 10.0 in hand, set(9.99) leaves 10.0.
    void set(double seconds) { _now = std::max(_now, seconds); }

  private:
    const TimeSource& _real;
    double _now;
};

}  // namespace

SdlHost::SdlHost() : SdlHost(Options{}) {}

SdlHost::SdlHost(Options options, TimerQueue& timers, MainThreadQueue& tasks, Signal<double>& frames)
    : Host(timers, tasks, frames), _options(std::move(options)) {
    // Turned in the options themselves, because open() later sizes the window from them: 750 by
    // 1334 is kept as 1334 by 750.
    toLandscape(_options.screenWidth, _options.screenHeight);
    stage().setSize(_options.screenWidth, _options.screenHeight);
    stage().setDpi(_options.dpi);
}

SdlHost::~SdlHost() {
    // Cut first, so that a cursor change during the teardown cannot reach showCursor() on a
    // half-destroyed host.
    _cursorChanged.disconnect();
    if (_window) {
        Mouse::setSupportsNativeCursor(false);
        // The default cursor goes back in place before the host's own are freed, so none of them
        // is in use by then.
        SDL_SetCursor(SDL_GetDefaultCursor());
    }
    for (auto& [name, cursor] : _cursors)
        SDL_FreeCursor(cursor);
    // The reverse of the order of creation. Destroying a renderer also frees its textures, so the
    // texture has to go before it.
    if (_texture) SDL_DestroyTexture(_texture);
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    // SDL's video stays up for the process: closing it unloads the display libraries, whose
    // start-up allocations then show up as leaks of unknown code under the sanitizers.
}

bool SdlHost::open() {
    if (_window) return true;
    // Touches arrive as finger events; SDL's copies of them as mouse events would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The same the other way round: a mouse click must not arrive a second time as a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Makes Android's back button arrive as the SDLK_AC_BACK key instead of closing the
    // application.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::error("SdlHost", std::string("no display: ") + SDL_GetError());
        return false;
    }
    int w = _options.windowWidth, h = _options.windowHeight;
    if (w <= 0 || h <= 0) {
        // Most of the display, keeping the stage's shape.
        SDL_Rect usable{0, 0, _options.screenWidth, _options.screenHeight};
        SDL_GetDisplayUsableBounds(0, &usable);
        // The tighter side decides, and the stage is never enlarged. With 1280 by 600 usable and a
        // stage of 1334 by 750, the height gives 540 / 750 = 0.72 and the window is about 960 by
        // 540.
        const double s =
            std::min({1.0, 0.9 * usable.w / _options.screenWidth, 0.9 * usable.h / _options.screenHeight});
        w = std::max(1, static_cast<int>(_options.screenWidth * s));
        h = std::max(1, static_cast<int>(_options.screenHeight * s));
    }
    _window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        log::error("SdlHost", std::string("cannot open a window: ") + SDL_GetError());
        return false;
    }
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (_options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    _renderer = SDL_CreateRenderer(_window, -1, flags);
    // Without an accelerated renderer the software one serves. It is asked for without vsync,
    // which run() can do without because the pacer sets the frame rate.
    if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer) {
        log::error("SdlHost", std::string("cannot draw into the window: ") + SDL_GetError());
        // The window goes too, so that isOpen() stays false and a later open() starts from the
        // beginning.
        SDL_DestroyWindow(_window);
        _window = nullptr;
        return false;
    }
    ensureTexture();
    Mouse::setSupportsNativeCursor(true);
    _cursorChanged = Mouse::cursorChanged().add([this](const std::string& name) { showCursor(name); });
    // The signal tells only of later changes, so the cursor already chosen is shown by hand.
    showCursor(Mouse::cursor());
    return true;
}

void SdlHost::showCursor(const std::string& name) {
    const MouseCursorData* data = Mouse::registeredCursor(name);
    if (!data || !data->image) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        return;
    }
    // A cursor is built on its first use and kept under its name until the host is destroyed.
    auto found = _cursors.find(name);
    if (found == _cursors.end()) {
        const BitmapData& image = *data->image;
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface) return;
        // SDL wants straight alpha; the picture keeps it premultiplied.
        for (int y = 0; y < image.height(); ++y) {
            // Rows are found by the surface's pitch in bytes, since SDL may pad a row beyond its
            // width times four.
            auto* row =
                reinterpret_cast<Uint32*>(static_cast<unsigned char*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < image.width(); ++x)
                row[x] = image.getPixel32(x, y);
        }
        SDL_Cursor* cursor = SDL_CreateColorCursor(surface, static_cast<int>(data->hotSpot.x),
                                                   static_cast<int>(data->hotSpot.y));
        // SDL copies the pixels into the cursor, so the surface can be freed whether or not the
        // cursor was made.
        SDL_FreeSurface(surface);
        if (!cursor) {
            // Nothing is stored on failure: the cursor shown before stays, and the next request
            // for this name tries again.
            log::warning("SdlHost", std::string("cannot make the cursor ") + name + ": " + SDL_GetError());
            return;
        }
        found = _cursors.emplace(name, cursor).first;
    }
    SDL_SetCursor(found->second);
}

void SdlHost::run() {
    // The match was made for phones that show 60 frames a second: the same frames run whatever
    // the display refreshes at, and only the last of a catch-up burst is drawn.
    const TimeSource& real = timeSource();
    PacedClock clock(real);
    // The real source was fetched before this line replaces the current one. Read through the
    // paced clock, time would stand still between frames and no new frame would ever come due.
    ScopedTimeSource paced(clock);
    FramePacer pacer;
    pacer.start(clock.monotonicSeconds());
    while (!exited()) {
        const int frames = pacer.due(real.monotonicSeconds());
        if (frames == 0) {
            const double wait = pacer.nextDueAt() - real.monotonicSeconds();
            // Rounded up so as not to wake just before the frame is due: 0.0042 s waits 5 ms. A
            // due time already past still sleeps 1 ms, and a single sleep lasts at most a second.
            SDL_Delay(static_cast<Uint32>(std::clamp(std::ceil(wait * 1000), 1.0, 1000.0)));
            continue;
        }
        for (int i = 0; i < frames && !exited(); ++i) {
            // The clock moves before frame() runs, so that everything in this frame reads the
            // frame's own time.
            clock.set(pacer.takeFrame());
            // In a burst of three, the frames with i = 0 and 1 run undrawn and the one with i = 2
            // is drawn.
            _drawFrame = i + 1 == frames;
            frame();
        }
    }
    // A quit in the middle of a burst leaves this false; a frame() called directly afterwards
    // should draw again.
    _drawFrame = true;
}

void SdlHost::toggleFullscreen() {
    if (!_window) return;
    // The host's own full screen is tested first, so a window that was enlarged that way is also
    // restored that way, even if a window manager has started since.
    if (_ownFullscreen || !windowManagerRuns()) {
        toggleOwnFullscreen();
        return;
    }
    // SDL's desktop flag includes the plain full-screen bit, so this test matches both kinds.
    const bool full = SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Without a window manager nobody answers SDL's full-screen request, yet SDL takes the display's
// size as the window's: the picture would be drawn for a size the window does not have. So the
// window itself covers the display, and goes back to where it was.
void SdlHost::toggleOwnFullscreen() {
    if (_ownFullscreen) {
        SDL_SetWindowBordered(_window, SDL_TRUE);
        SDL_SetWindowSize(_window, _windowed.w, _windowed.h);
        SDL_SetWindowPosition(_window, _windowed.x, _windowed.y);
        _ownFullscreen = false;
        return;
    }
    SDL_Rect display;
    // SDL answers a negative index when it cannot tell the window's display; the first display is
    // used then.
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(_window)), &display) != 0) {
        log::warning("SdlHost", std::string("cannot go full screen: ") + SDL_GetError());
        return;
    }
    // Position and size are read before anything changes, as they are what the next toggle
    // restores.
    SDL_GetWindowPosition(_window, &_windowed.x, &_windowed.y);
    SDL_GetWindowSize(_window, &_windowed.w, &_windowed.h);
    SDL_SetWindowBordered(_window, SDL_FALSE);
    SDL_SetWindowPosition(_window, display.x, display.y);
    SDL_SetWindowSize(_window, display.w, display.h);
    _ownFullscreen = true;
}

bool SdlHost::isFullscreen() const {
    // Both ways count: SDL's flag stays unset when the host itself stretches the window over the
    // display.
    return _window && (_ownFullscreen || (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP));
}

// Answers true whenever it cannot find out (not X11, no Xlib, a missing function), which leaves
// full screen to SDL. Only a successful look at X11 that finds no window manager gives false.
bool SdlHost::windowManagerRuns() const {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads the version from the struct to know its layout, so it must be filled in before the
    // call below.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(_window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    // SDL has loaded Xlib already; reaching it through SDL keeps the build free of a link to it.
    using InternAtom = Atom (*)(Display*, const char*, Bool);
    using GetProperty = int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                                unsigned long*, unsigned char**);
    using Free = int (*)(void*);
    // Loaded once and kept for the life of the process, so the function pointers taken from it
    // stay valid.
    static void* xlib = SDL_LoadObject("libX11.so.6");
    if (!xlib) return true;
    auto internAtom = reinterpret_cast<InternAtom>(SDL_LoadFunction(xlib, "XInternAtom"));
    auto getProperty = reinterpret_cast<GetProperty>(SDL_LoadFunction(xlib, "XGetWindowProperty"));
    auto xfree = reinterpret_cast<Free>(SDL_LoadFunction(xlib, "XFree"));
    if (!internAtom || !getProperty || !xfree) return true;
    Display* display = info.info.x11.display;
    // A running window manager names its check window on the root (the freedesktop rule).
    const Atom check = internAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    // The atom was asked for only if it exists, so None means that no program has named it on this
    // display.
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    // One unit is enough, since only the property's presence matters. Xlib reports success for an
    // absent property too, with the type None, hence the further tests.
    const bool found = getProperty(display, DefaultRootWindow(display), check, 0, 1, False, AnyPropertyType,
                                   &type, &format, &items, &after, &data) == Success &&
                       type != None && items > 0;
    if (data) xfree(data);
    return found;
#else
    return true;
#endif
}

Rectangle SdlHost::letterbox() const {
    int ow = 0, oh = 0;
    if (_renderer) SDL_GetRendererOutputSize(_renderer, &ow, &oh);
    const double sw = stage().stageWidth(), sh = stage().stageHeight();
    if (ow <= 0 || oh <= 0 || sw <= 0 || sh <= 0) return {0, 0, sw, sh};
    // The smaller ratio fits the whole stage and leaves bars on the other axis. For a drawable of
    // 1000 by 1000 and a stage of 1334 by 750, the scale is about 0.7496, the picture 1000 by 562,
    // and it starts at y = 438 / 2 = 219.
    const double s = std::min(ow / sw, oh / sh);
    const double w = std::round(sw * s), h = std::round(sh * s);
    return {std::floor((ow - w) / 2), std::floor((oh - h) / 2), w, h};
}

Point SdlHost::windowToStage(double x, double y) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    if (_window) SDL_GetWindowSize(_window, &ww, &wh);
    if (_renderer) SDL_GetRendererOutputSize(_renderer, &ow, &oh);
    // Window coordinates to drawable pixels (they differ on high-dpi screens).
    const double px = ww > 0 ? x * ow / ww : x, py = wh > 0 ? y * oh / wh : y;
    const Rectangle box = letterbox();
    if (box.width <= 0 || box.height <= 0) return {px, py};
    // Undoes the letterbox. In a 500 by 500 window with a 1000 by 1000 drawable, the point (250,
    // 250) is pixel (500, 500); with the box at y = 219 and 562 high, that is (667, 375) on a 1334
    // by 750 stage. A point on the bars falls outside the stage and is not clamped: pixel y = 0
    // gives about -292.
    return {(px - box.x) * stage().stageWidth() / box.width,
            (py - box.y) * stage().stageHeight() / box.height};
}

unsigned long SdlHost::x11Window() const {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (!_window) return 0;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(_window, &info) && info.subsystem == SDL_SYSWM_X11) return info.info.x11.window;
#endif
    return 0;
}

void SdlHost::processEvents() {
    SDL_Event e;
    // A quit among the events only sets a flag, so the rest of the queue is still handled before
    // the loop acts on it.
    while (_window && SDL_PollEvent(&e))
        loop().guard("input", [&] { handle(e); });
}

void SdlHost::handle(const SDL_Event& e) {
    Stage& s = stage();
    switch (e.type) {
        case SDL_QUIT:
            quit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    // Minimising may bring several of these events; setActive() dispatches on a
                    // change alone, so the repeats do nothing.
                    setActive(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    setActive(true);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    quit();
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse events that SDL made from touches are skipped here as well, since the finger
            // cases below already press for them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            {
                const Point p = windowToStage(e.button.x, e.button.y);
                e.type == SDL_MOUSEBUTTONDOWN ? pointerDown(p.x, p.y) : pointerUp(p.x, p.y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            {
                const Point p = windowToStage(e.motion.x, e.motion.y);
                pointerMove(p.x, p.y);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The first finger down becomes the pointer. Others are ignored until it lifts, so a
            // second touch cannot move or release the press.
            if (e.type == SDL_FINGERDOWN && _finger < 0) _finger = static_cast<long long>(e.tfinger.fingerId);
            if (static_cast<long long>(e.tfinger.fingerId) != _finger) break;
            int ww = 0, wh = 0;
            SDL_GetWindowSize(_window, &ww, &wh);
            // Finger positions are fractions of the window: 0.5 in a window 800 wide is 400, which
            // then goes the same way as a mouse position.
            const Point p = windowToStage(e.tfinger.x * ww, e.tfinger.y * wh);
            if (e.type == SDL_FINGERDOWN) {
                pointerDown(p.x, p.y);
            } else if (e.type == SDL_FINGERMOTION) {
                pointerMove(p.x, p.y);
            } else {
                // Given up before the release is delivered, so that a handler that throws cannot
                // leave the pointer tied to a finger already lifted.
                _finger = -1;
                pointerUp(p.x, p.y);
            }
            break;
        }
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_F11) {
                // A held F11 repeats, which would switch back and forth; the other keys pass their
                // repeats on to the stage.
                if (!e.key.repeat) toggleFullscreen();
            } else if (const int code = keyCodeOf(e.key.keysym.sym)) {
                s.keyDown(code);
            }
            break;
        default:
            break;
    }
}

void SdlHost::ensureTexture() {
    const int w = stage().stageWidth(), h = stage().stageHeight();
    // Both follow the stage's size, not the window's: resizing the window changes only the scaling
    // in drawToRenderer().
    if (_frame && _frame->width() == w && _frame->height() == h && _texture) return;
    _frame = BitmapData::create(w, h);
    if (_texture) SDL_DestroyTexture(_texture);
    _texture = _renderer
                   ? SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h)
                   : nullptr;
}

void SdlHost::render() {
    if (!_window || !_drawFrame) return;
    ensureTexture();
    stage().render(*_frame);
    // What the device's native sides draw over the application (adverts).
    NativeLayer::main().draw(*_frame, stage().stageWidth(), stage().stageHeight());
}

void SdlHost::drawToRenderer() {
    if (!_renderer || !_texture) return;
    // Cairo may hold back drawing, so it is flushed before SDL reads the pixels directly.
    cairo_surface_flush(_frame->surface());
    SDL_UpdateTexture(_texture, nullptr, _frame->data(), _frame->stride());
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    // Clearing to black paints the bars, which the copy below does not cover.
    SDL_RenderClear(_renderer);
    const Rectangle box = letterbox();
    const SDL_Rect dest{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                        static_cast<int>(box.height)};
    SDL_RenderCopy(_renderer, _texture, nullptr, &dest);
}

void SdlHost::present() {
    if (!_window || !_drawFrame) return;
    drawToRenderer();
    SDL_RenderPresent(_renderer);
}

std::shared_ptr<BitmapData> SdlHost::captureWindow() {
    if (!_renderer) return nullptr;
    // Drawn afresh, because the back buffer's content is undefined after a present; the pixels are
    // then read before the next one.
    drawToRenderer();
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(_renderer, &ow, &oh);
    auto shot = BitmapData::create(ow, oh);
    cairo_surface_flush(shot->surface());
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->data(), shot->stride()) !=
        0) {
        log::error("SdlHost", std::string("cannot read the window: ") + SDL_GetError());
        return nullptr;
    }
    // The pixels were written behind cairo's back, so it has to be told before the picture is
    // used.
    shot->markDirty();
    return shot;
}

}  // namespace lobwick::platform
