/*
 * Plays the native side of the ad network on the desktop. Bridge calls are routed by context type,
 * the scenario decides each outcome, timers deliver it later, and the result goes back as a status
 * message on the context. Banners and interstitials keep their state per context id, rewarded
 * videos per ad unit, and interstitials and videos share a single card slot. Strips and cards are
 * overlays on the native layer whose taps lead back into the same methods. Context pointers are
 * borrowed, so contextDisposed() must drop whatever still refers to the context. configure() fills
 * the scenario from JSON.
 */
#include "nativeExtensions/mopub/DesktopMoPub.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <cairo.h>

#include "nativeExtensions/mopub/InternalMessages.h"
#include "nativeExtensions/mopub/MoPub.h"
#include "platform/display/NativeLayer.h"
#include "platform/host/AppActivation.h"
#include "platform/native/NativeBridge.h"
#include "platform/text/TextLayout.h"
#include "platform/time/TimeSource.h"
#include "platform/time/Timer.h"

namespace lobwick::nativeExtensions {

namespace msg = InternalMessages;
using platform::native::ExtensionContext;
using platform::native::NativeArgs;
using platform::native::NativeValue;

namespace {

struct SizeInfo {
    std::int32_t id;
    const char* name;
    int width, height;  // ad points
};
// The ids a call may name. mediumRectangle and crossPromo have the same 300 x 250 points but stay
// separate entries, because bannerScenario() picks the scenario by id, not by dimensions.
constexpr SizeInfo kSizes[] = {
    {1, "banner", 320, 50},          {2, "mediumRectangle", 300, 250}, {3, "leaderboard", 728, 90},
    {4, "wideSkyscraper", 160, 600}, {5, "crossPromo", 300, 250},
};
constexpr std::int32_t kCrossPromoSize = 5;

// Null for an id outside the table. Ids that arrive in calls pass through sizeArg(), which turns
// that null into an exception before the id is stored in a banner.
const SizeInfo* sizeOf(std::int32_t id) {
    for (const SizeInfo& s : kSizes)
        if (s.id == id) return &s;
    return nullptr;
}

// Arguments of the wrong kind fail the call, as a native side's type check does.
const NativeValue& arg(const std::string& method, const NativeArgs& args, std::size_t i) {
    // Indexes count from 0 in the code and from 1 in the message: asking for index 1 of a
    // one-argument call reports that argument 2 is needed.
    if (i >= args.size()) throw std::invalid_argument(method + " needs argument " + std::to_string(i + 1));
    return args[i];
}
std::string textArg(const std::string& method, const NativeArgs& args, std::size_t i = 0) {
    const std::string* t = arg(method, args, i).asText();
    if (!t) throw std::invalid_argument(method + ": argument " + std::to_string(i + 1) + " is not a text");
    return *t;
}
std::int32_t wholeArg(const std::string& method, const NativeArgs& args, std::size_t i = 0) {
    const auto v = arg(method, args, i).asInt32();
    if (!v)
        throw std::invalid_argument(method + ": argument " + std::to_string(i + 1) +
                                    " is not a whole number");
    return *v;
}
bool flagArg(const std::string& method, const NativeArgs& args, std::size_t i = 0) {
    const auto v = arg(method, args, i).asBool();
    if (!v)
        throw std::invalid_argument(method + ": argument " + std::to_string(i + 1) + " is not true or false");
    return *v;
}
const SizeInfo& sizeArg(const std::string& method, const NativeArgs& args, std::size_t i) {
    const std::int32_t id = wholeArg(method, args, i);
    const SizeInfo* s = sizeOf(id);
    if (!s) throw std::invalid_argument(method + ": no banner size " + std::to_string(id));
    return *s;
}

std::int32_t px(double v) {
    return static_cast<std::int32_t>(std::lround(v));
}

void setRgb(cairo_t* cr, std::uint32_t rgb, double alpha = 1) {
    // The colour is packed as 0xRRGGBB and cairo wants fractions from 0 to 1: 0x2A7F8F is split
    // into 42, 127 and 143, each divided by 255.
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                          alpha);
}

// One line of text centred in a box.
void drawText(cairo_t* cr, const std::string& text, double x, double y, double w, double h, double size,
              bool bold, std::uint32_t rgb, platform::TextAlign align = platform::TextAlign::Center) {
    platform::TextLayout t;
    t.setText(text);
    t.setFontSize(size);
    t.setBold(bold);
    t.setColor(rgb);
    t.setAlign(align);
    t.setWidth(w);
    t.setHeight(h);
    cairo_save(cr);
    // Half of the spare height, less the layout's gutter, moves the text down to the middle. The
    // lower limit of 0 keeps a text taller than its box starting at the top edge instead of above
    // it.
    cairo_translate(cr, x, y + std::max(0.0, (h - t.textHeight()) / 2 - platform::TextLayout::kGutter));
    t.draw(cr);
    cairo_restore(cr);
}

}  // namespace

// --- what is drawn --------------------------------------------------------------------------

// A shown banner: a plain strip at its placement, its size in ad points in the middle.
class DesktopMoPub::Strip : public platform::NativeOverlay {
  public:
    explicit Strip(const Banner& banner) : _banner(banner) {}

    void draw(cairo_t* cr, int, int) const override {
        const Banner& b = _banner;
        if (b.width <= 0 || b.height <= 0) return;
        cairo_rectangle(cr, b.x, b.y, b.width, b.height);
        setRgb(cr, 0x2A7F8F);
        cairo_fill(cr);
        // Cairo centres a line on its path, so the half-pixel inset lets a 1-wide line fill whole
        // pixels inside the strip: at x 0 and width 320 the path runs from 0.5 to 319.5.
        cairo_rectangle(cr, b.x + 0.5, b.y + 0.5, b.width - 1, b.height - 1);
        cairo_set_line_width(cr, 1);
        setRgb(cr, 0x1B5561);
        cairo_stroke(cr);
        // The tag's text is a fifth of the strip's height, held between 8 and 20: a height of 50
        // gives 10 and so a tag of 42 x 15, while a height of 250 stops at 20.
        const double small = std::clamp(b.height * 0.2, 8.0, 20.0);
        // The "Advert" tag in the top left corner.
        const double tagW = small * 4.2, tagH = small * 1.5;
        cairo_rectangle(cr, b.x, b.y, std::min<double>(tagW, b.width), std::min<double>(tagH, b.height));
        setRgb(cr, 0x1B5561);
        cairo_fill(cr);
        drawText(cr, "Advert", b.x, b.y, tagW, tagH, small, true, 0xFFFFFF);
        drawText(cr, label, b.x, b.y, b.width, b.height, std::clamp(b.height * 0.32, 10.0, 40.0), false,
                 0xFFFFFF);
    }
    bool takes(double x, double y) const override {
        const Banner& b = _banner;
        // The right and bottom edges are outside: at x 0 and width 320, 319.9 is taken and 320 is
        // not. A banner of zero width or height therefore takes no point.
        return x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height;
    }
    void pointerDown(double x, double y) override { _pressedInside = takes(x, y); }
    void pointerUp(double x, double y) override {
        // A tap needs both the press and the release inside the strip. The exchange clears the
        // press in either case, so a release outside cannot be completed by a later one.
        if (std::exchange(_pressedInside, false) && takes(x, y) && onTap) onTap();
    }

    std::string label;
    std::function<void()> onTap;

  private:
    // A reference into the owning BannerState, so a position or size set later counts at the next
    // draw or hit test without telling the strip. The strip must come off the layer before that
    // state is destroyed.
    const Banner& _banner;
    bool _pressedInside = false;
};

// The full-screen card of an interstitial or a rewarded video.
class DesktopMoPub::CardOverlay : public platform::NativeOverlay {
  public:
    void draw(cairo_t* cr, int w, int h) const override {
        setRgb(cr, 0x11151C);
        cairo_paint(cr);
        drawText(cr, title, 0, h * 0.30, w, h * 0.16, h * 0.085, true, 0xFFFFFF);
        std::string line = "Tap to close";
        if (endsAtSeconds) {
            // Rounded up, so 4.2 seconds left read as 5 and 0 appears only once the end is
            // reached; the limit keeps a late redraw from showing a negative number.
            const double left = std::max(0.0, *endsAtSeconds - platform::timeSource().monotonicSeconds());
            line = std::to_string(static_cast<int>(std::ceil(left))) + " s left  \xC2\xB7  tap to close";
        }
        drawText(cr, line, 0, h * 0.50, w, h * 0.08, h * 0.038, false, 0xAEB7C4);
        drawText(cr, "Advert", w * 0.03, h * 0.04, w * 0.3, h * 0.06, h * 0.03, true, 0x6E7888,
                 platform::TextAlign::Left);
    }
    bool takes(double, double) const override { return true; }
    bool coversStage() const override { return true; }
    // The release alone counts here, wherever it happens; unlike the strip, the card does not ask
    // where the press was.
    void pointerUp(double, double) override {
        if (onTap) onTap();
    }

    std::string title;
    std::optional<double> endsAtSeconds;  // a video's end, shown as the seconds left
    std::function<void()> onTap;
};

// --- state ----------------------------------------------------------------------------------

struct DesktopMoPub::BannerState {
    // Borrowed from the bridge; contextDisposed() erases this state so that the pointer is not
    // used after the context has gone.
    const ExtensionContext* context = nullptr;
    Banner b;
    // Three separate slots, so loading again does not disturb the refresh period or an open page.
    // updateBanner() reads an empty refresh slot as "not refreshing".
    std::unique_ptr<platform::Timer> load, refresh, page;
    // Set exactly while the banner is on screen; bannerOnScreen(), bannersOnScreen() and
    // tapBanner() rely on that.
    std::shared_ptr<Strip> strip;
};

struct DesktopMoPub::InterstitialState {
    const ExtensionContext* context = nullptr;
    std::string adUnitId;
    bool testing = false;
    bool ready = false;
    std::unique_ptr<platform::Timer> load, expiry;
};

struct DesktopMoPub::VideoState {
    // Belongs to the ad unit, not to a channel: a video loaded through one context can be shown
    // through another and outlasts the context that asked for it.
    bool loaded = false;
    // The channel that asked for the load in flight: its outcome goes there.
    const ExtensionContext* loadContext = nullptr;
    // Filled only while a load is in flight. callVideo() tests it to avoid starting a second load,
    // so the callback has to empty it when it is done.
    std::unique_ptr<platform::Timer> load;
};

// The card on screen. The mere existence of this object is what blocks a second card, whether of
// an interstitial or a video; its end timer stays empty when nothing but a tap closes the card.
struct DesktopMoPub::Showing {
    Card kind = Card::none;
    const ExtensionContext* context = nullptr;
    std::shared_ptr<CardOverlay> overlay;
    std::unique_ptr<platform::Timer> end;
};

// --- the side -------------------------------------------------------------------------------

DesktopMoPub::DesktopMoPub(std::filesystem::path storageDir) : _storageDir(std::move(storageDir)) {}

DesktopMoPub::~DesktopMoPub() {
    *_alive = false;
    // The overlays leave the layer while the states that own them still exist, since a strip draws
    // from its banner's data.
    auto& layer = platform::NativeLayer::main();
    bool away = false;  // what took the application to the background is gone with this side
    for (auto& [id, banner] : _banners) {
        if (banner->strip) layer.remove(banner->strip.get());
        away = away || banner->b.pageOpen;
    }
    if (_showing) {
        layer.remove(_showing->overlay.get());
        // A rewarded video does not count: showVideo() leaves the application active, so there is
        // nothing to restore.
        away = away || _showing->kind == Card::interstitial;
    }
    if (away) setActive(true);
}

double DesktopMoPub::scaleFactor() const {
    // A factor set in the scenario wins over the screen. Otherwise the dpi is divided by 150,
    // rounded and kept at 1 or more: 96 dpi gives 0.64 and so 1, 225 dpi gives 1.5 and so 2, and a
    // 320 x 50 banner then takes 640 x 100 pixels.
    if (scenario.scaleFactor) return *scenario.scaleFactor;
    return std::max(1.0, std::round(_dpi / 150.0));
}

void DesktopMoPub::setActive(bool active) {
    // Only that build reads the return to the foreground as the close.
    if constexpr (MoPub::closesByActivation) platform::AppActivation::setActive(active);
}

void DesktopMoPub::after(std::unique_ptr<platform::Timer>& slot, double ms, std::function<void()> action,
                         bool repeat) {
    // Filling the slot drops the timer that was in it, so a slot holds one pending action at most.
    // A negative or non-finite delay becomes 0; a repeat count of 0 runs on until the slot is
    // cancelled or refilled, 1 fires once.
    slot = std::make_unique<platform::Timer>(std::isfinite(ms) ? std::max(0.0, ms) : 0.0, repeat ? 0 : 1);
    // The listener owns a share of the flag, so it can learn that the side is gone without reading
    // a member of it; the comparison with `this` looks at the pointer alone.
    slot->timer.add([this, alive = _alive, action = std::move(action)] {
        // Copies: the action may replace the timer, and with it this listener.
        const auto still = alive;
        const auto run = action;
        // A side taken off the bridge (a new run) sends nothing more.
        if (!*still || platform::native::NativeBridge::main().side(MoPub::extensionId) != this) return;
        run();
    });
    slot->start();
}

void DesktopMoPub::cancel(std::unique_ptr<platform::Timer>& slot) {
    // Emptying the slot matters as much as stopping the timer, because updateBanner() and
    // callVideo() take a filled slot to mean that something is under way.
    slot.reset();
}

void DesktopMoPub::contextCreated(const ExtensionContext& context) {
    // Only banners and interstitials get state per context. A rewarded video's state is created
    // per ad unit at its first load, and other context types need none here.
    const std::string& type = context.contextType();
    if (type == "banner") {
        auto state = std::make_unique<BannerState>();
        state->context = &context;
        resize(*state);
        _banners[context.id()] = std::move(state);
    } else if (type == "interstitial") {
        auto state = std::make_unique<InterstitialState>();
        state->context = &context;
        _interstitials[context.id()] = std::move(state);
    }
}

void DesktopMoPub::contextDisposed(const ExtensionContext& context) {
    const std::uint64_t id = context.id();
    if (auto it = _banners.find(id); it != _banners.end()) {
        // The strip goes first: it refers to the banner data that the erase below destroys.
        if (it->second->strip) platform::NativeLayer::main().remove(it->second->strip.get());
        if (it->second->b.pageOpen) setActive(true);
        _banners.erase(it);
    }
    // The load and expiry timers go with the state, so no late message is sent for this
    // interstitial.
    _interstitials.erase(id);
    for (auto& [unit, video] : _videos)
        if (video->loadContext == &context) {
            // The slot must be emptied along with the context pointer. Left filled, it would make
            // later load requests for this unit return as if an answer were still coming. A video
            // that is already loaded stays loaded.
            cancel(video->load);
            video->loadContext = nullptr;
        }
    // What that channel showed goes without a word: nobody is left to hear it.
    if (_showing && _showing->context == &context) {
        // Copied out because the reset below destroys the object that holds it.
        const Card kind = _showing->kind;
        platform::NativeLayer::main().remove(_showing->overlay.get());
        _showing.reset();
        if (kind == Card::interstitial) setActive(true);
    }
}

NativeValue DesktopMoPub::call(const ExtensionContext& context, const std::string& method,
                               const NativeArgs& args) {
    // The context type selects the group of methods. A method that the group does not know ends in
    // std::invalid_argument, while a banner or interstitial call on a context without state throws
    // std::logic_error.
    const std::string& type = context.contextType();
    if (type == "banner") return callBanner(context, method, args);
    if (type == "interstitial") return callInterstitial(context, method, args);
    if (type == "rewardedVideo") return callVideo(context, method, args);
    if (type == "mopub" && method == "getAdScaleFactor") return scaleFactor();
    throw std::invalid_argument("the ad network has no method " + type + "/" + method);
}

// --- banners --------------------------------------------------------------------------------

const DesktopMoPub::BannerScenario& DesktopMoPub::bannerScenario(const Banner& banner) const {
    return banner.sizeId == kCrossPromoSize ? scenario.crossPromo : scenario.banner;
}

void DesktopMoPub::resize(BannerState& banner) {
    // Once setWidth or setHeight has been used, the preset size no longer applies until
    // initialiseBanner or setSize clears the mark. For a leaderboard at factor 2 the preset gives
    // 1456 x 180 pixels.
    if (banner.b.customSize) return;
    const SizeInfo* s = sizeOf(banner.b.sizeId);
    const double f = scaleFactor();
    banner.b.width = px(s->width * f);
    banner.b.height = px(s->height * f);
}

NativeValue DesktopMoPub::callBanner(const ExtensionContext& context, const std::string& method,
                                     const NativeArgs& args) {
    auto it = _banners.find(context.id());
    if (it == _banners.end()) throw std::logic_error("the ad network does not know this banner");
    BannerState& state = *it->second;
    Banner& b = state.b;
    if (method == "initialiseBanner") {
        // Both arguments are read before the unit is stored, so an unknown size id throws and
        // leaves the banner with its former ad unit and size.
        const std::string unit = textArg(method, args, 0);
        b.sizeId = sizeArg(method, args, 1).id;
        b.adUnitId = unit;
        b.customSize = false;
        resize(state);
        return {};
    }
    if (method == "setAdUnitId") return b.adUnitId = textArg(method, args), NativeValue();
    if (method == "setAutorefresh") {
        b.autorefresh = flagArg(method, args);
        updateBanner(state);
        return {};
    }
    if (method == "setTestMode") return b.testing = flagArg(method, args), NativeValue();
    if (method == "lockNativeAdsToOrientation") return b.orientation = wholeArg(method, args), NativeValue();
    if (method == "getPositionX") return b.x;
    if (method == "getPositionY") return b.y;
    if (method == "getWidth") return b.width;
    if (method == "getHeight") return b.height;
    if (method == "getCreativeWidth") return b.creativeWidth;
    if (method == "getCreativeHeight") return b.creativeHeight;
    if (method == "setPositionX") return b.x = wholeArg(method, args), NativeValue();
    if (method == "setPositionY") return b.y = wholeArg(method, args), NativeValue();
    if (method == "setWidth" || method == "setHeight") {
        // These are pixels, not ad points, and a negative value becomes 0. Setting one side marks
        // the whole size as custom, and the other side keeps the pixels it had.
        const std::int32_t v = std::max(0, wholeArg(method, args));
        (method == "setWidth" ? b.width : b.height) = v;
        b.customSize = true;
        return {};
    }
    if (method == "setSize") {
        b.sizeId = sizeArg(method, args, 0).id;
        b.customSize = false;
        resize(state);
        return {};
    }
    if (method == "loadBanner") {
        ++b.loads;
        const BannerScenario& s = bannerScenario(b);
        // A new request replaces one still waiting, so two quick calls give one outcome. This
        // comes before the test for `never`, which therefore silences the earlier request too.
        cancel(state.load);
        if (s.load == Load::never) return {};
        // Fixed at the time of the request: a scenario changed during the delay affects the next
        // load, not this one.
        const Load outcome = s.load;
        const std::uint64_t id = context.id();
        // The callback carries the id and looks the banner up again instead of keeping a reference
        // to state that may have been erased.
        after(state.load, s.loadMs, [this, id, outcome] {
            if (auto found = _banners.find(id); found != _banners.end())
                bannerLoadDone(*found->second, outcome);
        });
        return {};
    }
    if (method == "showBanner") {
        // Read all the same, so that a missing or wrongly typed argument still fails the call.
        flagArg(method, args);  // the wide-scale flag changes nothing on the desktop
        b.shown = true;
        updateBanner(state);
        return {};
    }
    if (method == "removeBanner") {
        b.shown = false;
        updateBanner(state);
        return {};
    }
    throw std::invalid_argument("the ad network has no method banner/" + method);
}

void DesktopMoPub::bannerLoadDone(BannerState& banner, Load outcome) {
    // A failure leaves hasAd and the strip alone, so an ad from an earlier load stays on screen.
    if (outcome == Load::fail) {
        sendStatus(*banner.context, msg::bannerFailedToLoad, "");
        return;
    }
    Banner& b = banner.b;
    const SizeInfo* s = sizeOf(b.sizeId);
    // Set before the message goes out, so a listener that asks for the creative size on hearing
    // bannerLoaded gets the new numbers. They follow the size id even when the banner itself has a
    // custom width or height.
    b.hasAd = true;
    b.creativeWidth = px(s->width * scaleFactor());
    b.creativeHeight = px(s->height * scaleFactor());
    if (banner.strip) banner.strip->label = std::to_string(s->width) + " x " + std::to_string(s->height);
    sendStatus(*banner.context, msg::bannerLoaded, "");
    updateBanner(banner);
}

void DesktopMoPub::updateBanner(BannerState& banner) {
    Banner& b = banner.b;
    auto& layer = platform::NativeLayer::main();
    // Strip and refresh timer are both derived from the flags here, so calling this again without
    // a change does nothing, and loading before showing ends the same as showing before loading.
    // removeBanner keeps hasAd, so a later showBanner brings the strip back without a new load.
    const bool onScreen = b.shown && b.hasAd;
    if (onScreen && !banner.strip) {
        banner.strip = std::make_shared<Strip>(b);
        const SizeInfo* s = sizeOf(b.sizeId);
        banner.strip->label = std::to_string(s->width) + " x " + std::to_string(s->height);
        const std::uint64_t id = banner.context->id();
        // The tap callback goes by id and a weak share of the flag: it does nothing once the side
        // is gone and does not keep the flag alive itself.
        banner.strip->onTap = [this, id, alive = std::weak_ptr<bool>(_alive)] {
            if (auto a = alive.lock(); a && *a) tapBanner(id);
        };
        layer.add(banner.strip);
    } else if (!onScreen && banner.strip) {
        layer.remove(banner.strip.get());
        banner.strip.reset();
    }
    // A refresh timer that already runs is left alone. Each refresh comes back here through
    // bannerLoadDone(), and replacing the timer every time would restart the period from within
    // its own callback.
    const bool refreshing = onScreen && b.autorefresh;
    if (!refreshing) {
        cancel(banner.refresh);
    } else if (!banner.refresh) {
        const std::uint64_t id = banner.context->id();
        // Each period a new ad, while the inventory fills.
        after(
            banner.refresh, bannerScenario(b).refreshMs,
            [this, id] {
                auto found = _banners.find(id);
                // The load rule is read anew at each period. When it is no longer `fill`, the
                // present ad stays and no failure message is sent, and refreshing resumes once it
                // fills again.
                if (found != _banners.end() && bannerScenario(found->second->b).load == Load::fill)
                    bannerLoadDone(*found->second, Load::fill);
            },
            true);
    }
}

bool DesktopMoPub::bannerOnScreen(std::uint64_t contextId) const {
    auto it = _banners.find(contextId);
    return it != _banners.end() && it->second->strip != nullptr;
}

std::vector<std::uint64_t> DesktopMoPub::bannersOnScreen() const {
    std::vector<std::uint64_t> ids;
    for (const auto& [id, banner] : _banners)
        if (banner->strip) ids.push_back(id);
    return ids;
}

const DesktopMoPub::Banner* DesktopMoPub::banner(std::uint64_t contextId) const {
    auto it = _banners.find(contextId);
    // Points into the side's own state, so it holds only until the context is disposed of or the
    // side is destroyed.
    return it == _banners.end() ? nullptr : &it->second->b;
}

bool DesktopMoPub::tapBanner(std::uint64_t contextId) {
    auto it = _banners.find(contextId);
    if (it == _banners.end() || !it->second->strip) return false;
    clickBanner(*it->second);
    // True means that a strip was there to tap; with the page already open clickBanner() ignores
    // the tap, and the answer is still true.
    return true;
}

void DesktopMoPub::clickBanner(BannerState& banner) {
    // The page opened by the first tap lies over the banner on a phone.
    if (banner.b.pageOpen) return;
    banner.b.pageOpen = true;
    sendStatus(*banner.context, msg::bannerAdClicked, "");
    setActive(false);
    const std::uint64_t id = banner.context->id();
    // Removing the banner while its page is open does not cancel this timer, so the closing
    // message still arrives; disposing of the context does cancel it.
    after(banner.page, kPageMs, [this, id] {
        if (auto found = _banners.find(id); found != _banners.end()) closePage(*found->second);
    });
}

void DesktopMoPub::closePage(BannerState& banner) {
    // Makes a second close harmless: one opened page gives one bannerAdClosed and one return to
    // the foreground.
    if (!banner.b.pageOpen) return;
    banner.b.pageOpen = false;
    sendStatus(*banner.context, msg::bannerAdClosed, "");
    setActive(true);
}

// --- interstitials --------------------------------------------------------------------------

NativeValue DesktopMoPub::callInterstitial(const ExtensionContext& context, const std::string& method,
                                           const NativeArgs& args) {
    auto it = _interstitials.find(context.id());
    if (it == _interstitials.end()) throw std::logic_error("the ad network does not know this interstitial");
    InterstitialState& state = *it->second;
    if (method == "initialiseInterstitial") return state.adUnitId = textArg(method, args), NativeValue();
    if (method == "setInterstitialTestMode") return state.testing = flagArg(method, args), NativeValue();
    if (method == "getInterstitialReady") return state.ready;
    if (method == "loadInterstitial") {
        const InterstitialScenario& s = scenario.interstitial;
        // Loading again gives up a ready ad at once. Its expiry timer must go as well, or it could
        // expire the new ad ahead of time.
        cancel(state.load);
        cancel(state.expiry);
        state.ready = false;
        // Nothing is sent in this case, and the interstitial stays not ready until another load
        // fills.
        if (s.load == Load::never) return {};
        const std::uint64_t id = context.id();
        const Load outcome = s.load;
        after(state.load, s.loadMs, [this, id, outcome] {
            auto found = _interstitials.find(id);
            if (found == _interstitials.end()) return;
            InterstitialState& i = *found->second;
            if (outcome == Load::fail) {
                sendStatus(*i.context, msg::interstitialFailedToLoad, "");
                return;
            }
            i.ready = true;
            sendStatus(*i.context, msg::interstitialLoaded, "");
            // Read when the ad arrives, not when it was requested. Without a value the ad stays
            // ready until it is shown or loaded again.
            if (const auto expireMs = scenario.interstitial.expireMs)
                after(i.expiry, *expireMs, [this, id] {
                    auto f = _interstitials.find(id);
                    if (f == _interstitials.end() || !f->second->ready) return;
                    f->second->ready = false;
                    sendStatus(*f->second->context, msg::interstitialExpired, "");
                });
        });
        return {};
    }
    if (method == "showInterstitial") {
        // Only a ready ad shows, and one full-screen card at a time.
        if (!state.ready || !scenario.interstitial.show || _showing) return false;
        showInterstitial(state);
        return true;
    }
    throw std::invalid_argument("the ad network has no method interstitial/" + method);
}

void DesktopMoPub::showInterstitial(InterstitialState& interstitial) {
    // The ad is used up by showing it, and without its expiry timer it cannot be reported as
    // expired while it is on screen.
    interstitial.ready = false;
    cancel(interstitial.expiry);
    // Must come before the timer below, because it creates the _showing object whose slot that
    // timer fills. Without a closeMs the card stays until it is tapped.
    showCard(Card::interstitial, *interstitial.context, "Advert");
    if (const auto closeMs = scenario.interstitial.closeMs)
        after(_showing->end, *closeMs, [this] { endCard({msg::interstitialClosed}); });
    setActive(false);
}

bool DesktopMoPub::interstitialReady(std::uint64_t contextId) const {
    auto it = _interstitials.find(contextId);
    return it != _interstitials.end() && it->second->ready;
}

// --- rewarded videos ------------------------------------------------------------------------

NativeValue DesktopMoPub::callVideo(const ExtensionContext& context, const std::string& method,
                                    const NativeArgs& args) {
    if (method == "initialiseRewardedVideo") {
        // Called for its check alone: the argument must be a text, but nothing is stored before
        // the first load.
        textArg(method, args);
        return {};
    }
    if (method == "hasRewardedVideo") {
        auto it = _videos.find(textArg(method, args));
        return it != _videos.end() && it->second->loaded;
    }
    if (method == "loadRewardedVideo") {
        const std::string unit = textArg(method, args);
        auto& slot = _videos[unit];
        if (!slot) slot = std::make_unique<VideoState>();
        VideoState& v = *slot;
        // A loaded video is not loaded twice: the asking channel gets its success at once, without
        // the scenario's delay.
        if (v.loaded) {
            sendStatus(context, msg::rewardedVideoLoadSuccess, "");
            return {};
        }
        // A load in flight answers the channel that asked last.
        v.loadContext = &context;
        if (v.load) return {};
        const VideoScenario& s = scenario.rewardedVideo;
        // No timer is started, so the slot stays empty and a later request tries again under the
        // scenario of that moment.
        if (s.load == Load::never) return {};
        const Load outcome = s.load;
        after(v.load, s.loadMs, [this, unit, outcome] {
            auto found = _videos.find(unit);
            if (found == _videos.end()) return;
            VideoState& video = *found->second;
            // The waiting channel and the timer slot are both cleared before the message is sent,
            // so a load requested in answer to a failure starts afresh instead of finding one in
            // flight.
            const ExtensionContext* to = std::exchange(video.loadContext, nullptr);
            // This runs from the timer held in `load`: it is dropped last.
            auto spent = std::move(video.load);
            if (outcome == Load::fill) video.loaded = true;
            if (to)
                sendStatus(
                    *to,
                    outcome == Load::fill ? msg::rewardedVideoLoadSuccess : msg::rewardedVideoLoadFailure,
                    "");
        });
        return {};
    }
    if (method == "showRewardedVideo") {
        showVideo(context, textArg(method, args));
        return {};
    }
    throw std::invalid_argument("the ad network has no method rewardedVideo/" + method);
}

void DesktopMoPub::showVideo(const ExtensionContext& context, const std::string& unit) {
    auto it = _videos.find(unit);
    // Refused with an error alone, and a loaded video blocked by another card stays loaded. The
    // scenario's own playbackError below is different: it uses the video up and sends the close as
    // well.
    if (it == _videos.end() || !it->second->loaded || _showing) {
        sendStatus(context, msg::rewardedVideoPlaybackError, "");
        return;
    }
    it->second->loaded = false;  // spent once shown
    const VideoScenario& s = scenario.rewardedVideo;
    if (s.end == VideoEnd::playbackError) {
        sendStatus(context, msg::rewardedVideoPlaybackError, "");
        sendStatus(context, msg::rewardedVideoClosed, "");
        return;
    }
    sendStatus(context, msg::rewardedVideoStarted, "");
    showCard(Card::rewardedVideo, context, "Rewarded video");
    // Possible only after showCard(), which creates the overlay. With playMs at 30000 the
    // countdown ends 30 seconds from now on the monotonic clock.
    _showing->overlay->endsAtSeconds = platform::timeSource().monotonicSeconds() + s.playMs / 1000.0;
    // A complete run reports the completion before the close. Otherwise the card goes at half time
    // with the close alone: with playMs at 30000 that is after 15 seconds, while the countdown
    // still shows about 15 left.
    if (s.end == VideoEnd::complete)
        after(_showing->end, s.playMs, [this] {
            endCard({msg::rewardedVideoCompleted, msg::rewardedVideoClosed});
        });
    else
        after(_showing->end, s.playMs / 2, [this] { endCard({msg::rewardedVideoClosed}); });
}

std::vector<std::string> DesktopMoPub::videosLoaded() const {
    std::vector<std::string> units;
    for (const auto& [unit, video] : _videos)
        if (video->loaded) units.push_back(unit);
    return units;
}

void DesktopMoPub::dropVideos() {
    // Only finished loads are forgotten, and no message is sent; a load in flight goes on and can
    // still fill its unit.
    for (auto& [unit, video] : _videos)
        video->loaded = false;
}

// --- the card -------------------------------------------------------------------------------

void DesktopMoPub::showCard(Card kind, const ExtensionContext& context, const std::string& title) {
    // Replaces whatever was showing without a message, so callers first make sure that the slot is
    // empty, as callInterstitial() and showVideo() do.
    _showing = std::make_unique<Showing>();
    _showing->kind = kind;
    _showing->context = &context;
    _showing->overlay = std::make_shared<CardOverlay>();
    _showing->overlay->title = title;
    _showing->overlay->onTap = [this, alive = std::weak_ptr<bool>(_alive)] {
        if (auto a = alive.lock(); a && *a) tapCard();
    };
    platform::NativeLayer::main().add(_showing->overlay);
}

void DesktopMoPub::endCard(const std::vector<const char*>& levels) {
    // Without a card this does nothing. Otherwise the slot is emptied before the messages go out,
    // so card() already answers `none` while they are being sent.
    if (!_showing) return;
    // Kept until the end: this may run from the card's own timer.
    std::unique_ptr<Showing> ended = std::move(_showing);
    platform::NativeLayer::main().remove(ended->overlay.get());
    for (const char* level : levels)
        sendStatus(*ended->context, level, "");
    // Comes after the messages, and only for an interstitial, the one kind of card that made the
    // application inactive.
    if (ended->kind == Card::interstitial) setActive(true);
}

bool DesktopMoPub::tapCard() {
    if (!_showing) return false;
    if (_showing->kind == Card::interstitial)
        endCard({msg::interstitialClosed});
    else
        endCard({msg::rewardedVideoClosed});  // closed before the end: no reward
    return true;
}

DesktopMoPub::Card DesktopMoPub::card() const {
    return _showing ? _showing->kind : Card::none;
}

// --- the scenario ---------------------------------------------------------------------------

namespace {

// Collects the first reason; every other good value is still taken.
struct Reader {
    bool ok = true;
    // The caller's own string, written once at the first failure and left untouched when the whole
    // section is good.
    std::string& why;
    void fail(std::string reason) {
        if (ok) why = "moPub: " + std::move(reason);
        ok = false;
    }
};

// Exact lower-case words only. On any other value `out` keeps what it had, so a bad setting leaves
// the scenario's earlier choice in force.
bool readLoad(const nlohmann::json& v, DesktopMoPub::Load& out) {
    if (!v.is_string()) return false;
    const std::string s = v.get<std::string>();
    if (s == "fill")
        out = DesktopMoPub::Load::fill;
    else if (s == "fail")
        out = DesktopMoPub::Load::fail;
    else if (s == "never")
        out = DesktopMoPub::Load::never;
    else
        return false;
    return true;
}

bool readMs(const nlohmann::json& v, double& out, bool zeroAllowed = true) {
    if (!v.is_number()) return false;
    const double ms = v.get<double>();
    // Written to `out` only after this test, so a refused number changes nothing. Zero is a valid
    // delay but not a valid refresh period, which is why the caller can exclude it.
    if (!std::isfinite(ms) || ms < 0 || (!zeroAllowed && ms == 0)) return false;
    out = ms;
    return true;
}

bool readOptionalMs(const nlohmann::json& v, std::optional<double>& out) {
    // Null is a real setting here and clears the value: no expiry for expireMs, no automatic close
    // for closeMs.
    if (v.is_null()) {
        out.reset();
        return true;
    }
    double ms = 0;
    if (!readMs(v, ms)) return false;
    out = ms;
    return true;
}

// Each key of one section through `take`, which answers false for a bad value; unknown keys and
// a section that is no object are reasons too.
template <class Take>
void readSection(Reader& r, const nlohmann::json& section, const std::string& name,
                 std::initializer_list<std::pair<const char*, const char*>> keys, Take take) {
    if (!section.is_object()) {
        r.fail("\"" + name + "\" is not an object");
        return;
    }
    for (const auto& [key, value] : section.items()) {
        // Doubles as the test for a known key and as the end of the error text. `take` runs only
        // for listed keys, so its last branch can stand for the one key it has not compared.
        const char* expected = nullptr;
        for (const auto& [k, what] : keys)
            if (key == k) expected = what;
        if (!expected)
            r.fail("\"" + name + "\" has no setting \"" + key + "\"");
        else if (!take(key, value))
            r.fail("\"" + name + "." + key + "\" is not " + expected);
    }
}

// Worded to complete the sentence in readSection(): a text given for loadMs reads "banner.loadMs"
// is not a number of milliseconds, 0 or more.
constexpr const char* kLoadWhat = "one of fill, fail, never";
constexpr const char* kMsWhat = "a number of milliseconds, 0 or more";

}  // namespace

bool DesktopMoPub::configure(const nlohmann::json& section, std::string& why) {
    // Values are applied as they are read, on top of the present scenario: keys that are absent
    // keep their setting, and good values before or after a bad one still take effect.
    Reader r{true, why};
    if (!section.is_object()) {
        r.fail("the section is not an object");
        return false;
    }
    auto banner = [&](BannerScenario& into, const std::string& name, const nlohmann::json& v) {
        readSection(
            r, v, name,
            {{"load", kLoadWhat}, {"loadMs", kMsWhat}, {"refreshMs", "a number of milliseconds above 0"}},
            [&](const std::string& key, const nlohmann::json& value) {
                if (key == "load") return readLoad(value, into.load);
                if (key == "loadMs") return readMs(value, into.loadMs);
                return readMs(value, into.refreshMs, false);
            });
    };
    for (const auto& [key, value] : section.items()) {
        if (key == "scaleFactor") {
            if (value.is_null())
                scenario.scaleFactor.reset();
            else if (value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() > 0)
                scenario.scaleFactor = value.get<double>();
            else
                r.fail("\"scaleFactor\" is not a number above 0 (or null)");
        } else if (key == "banner") {
            banner(scenario.banner, key, value);
        } else if (key == "crossPromo") {
            banner(scenario.crossPromo, key, value);
        } else if (key == "interstitial") {
            InterstitialScenario& i = scenario.interstitial;
            readSection(r, value, key,
                        {{"load", kLoadWhat},
                         {"loadMs", kMsWhat},
                         {"expireMs", "null or a number of milliseconds, 0 or more"},
                         {"show", "true or false"},
                         {"closeMs", "null or a number of milliseconds, 0 or more"}},
                        [&](const std::string& k, const nlohmann::json& v) {
                            if (k == "load") return readLoad(v, i.load);
                            if (k == "loadMs") return readMs(v, i.loadMs);
                            if (k == "expireMs") return readOptionalMs(v, i.expireMs);
                            if (k == "closeMs") return readOptionalMs(v, i.closeMs);
                            // The remaining key is `show`; it must be a real boolean, so 0 or 1 is
                            // refused.
                            if (!v.is_boolean()) return false;
                            i.show = v.get<bool>();
                            return true;
                        });
        } else if (key == "rewardedVideo") {
            VideoScenario& s = scenario.rewardedVideo;
            readSection(r, value, key,
                        {{"load", kLoadWhat},
                         {"loadMs", kMsWhat},
                         {"playMs", kMsWhat},
                         {"end", "one of complete, closedEarly, playbackError"}},
                        [&](const std::string& k, const nlohmann::json& v) {
                            if (k == "load") return readLoad(v, s.load);
                            if (k == "loadMs") return readMs(v, s.loadMs);
                            if (k == "playMs") return readMs(v, s.playMs);
                            if (!v.is_string()) return false;
                            const std::string e = v.get<std::string>();
                            if (e == "complete")
                                s.end = VideoEnd::complete;
                            else if (e == "closedEarly")
                                s.end = VideoEnd::closedEarly;
                            else if (e == "playbackError")
                                s.end = VideoEnd::playbackError;
                            else
                                return false;
                            return true;
                        });
        } else {
            r.fail("there is no setting \"" + key + "\"");
        }
    }
    // False says that at least one value was refused, not that the scenario is unchanged; `why`
    // then holds the first reason.
    return r.ok;
}

}  // namespace lobwick::nativeExtensions
