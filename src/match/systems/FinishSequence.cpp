/*
 * Holds the parts of the match-end sequence that do not depend on the node type: taps, fades,
 * baked sprites, the brag panel and its share sheet. A tap either moves the clock forward or
 * leaves the match, depending on which of two flags is armed. A brag button opens one sheet with
 * text, picture and link, and the buttons stay disarmed until it answers or fails to launch.
 * Release undoes all of this and may run more than once.
 */
#include "match/systems/FinishSequence.h"

#include <glib.h>

#include <algorithm>
#include <cmath>

#include "data/config/AppConfig.h"
#include "engine/display/drawWithQuality.h"
#include "engine/utils/ScreenSize.h"
#include "platform/analytics/Analytics.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/Matrix.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"

namespace lobwick::match {

using engine::BitmapSprite;
using engine::ScreenSize;

FinishSequence::FinishSequence(engine::MessageBus& bus, platform::DisplayObjectContainer& c)
    : messageBus(bus), container(c) {
    // Listening on the stage catches taps anywhere; until a step arms one of the flags they do
    // nothing.
    if (ScreenSize::stage)
        _stageTap = ScreenSize::stage->addEventListener(platform::MouseEvent::mouseDown,
                                                        [this](platform::Event&) { tap(); });
}

FinishSequence::~FinishSequence() {
    release();
}

void FinishSequence::tap() {
    // Skip wins over exit and returns at once, so a single tap can never do both.
    if (_skipArmed) {
        skipToScorecard();
        return;
    }
    if (_exitArmed) exit();
}

void FinishSequence::armSkip() {
    _skipArmed = true;
}

void FinishSequence::disarmSkip() {
    _skipArmed = false;
}

void FinishSequence::skipToScorecard() {
    disarmSkip();
    // Moves the clock only forward; the next update then runs the steps passed over. A tap at 3.5
    // sets 6.8, and a frame of 0.02 s later the card is at 1 - 0.02 * 5 = 0.9 opacity.
    if (timer < scorecardTime) timer = scorecardTime;
}

void FinishSequence::exit() {
    if (_social) return;  // the sheet's answer comes first
    messageBus.exitMatch.dispatch();
}

std::string FinishSequence::getBraggingMessage(const SocialService&) {
    // Modes with a brag panel override this; the others leave it empty.
    return {};
}

void FinishSequence::setAlpha(platform::DisplayObject* d, double alpha) {
    if (d) d->setAlpha(std::clamp(alpha, 0.0, 1.0));
}

// Takes a field out of its art and returns it as a separate sprite in the same place. The field is
// moved to the origin before baking, and the sprite carries the offset in pixels instead: x 30 at
// scale 2 becomes 60.
std::shared_ptr<BitmapSprite> FinishSequence::bakeField(platform::DisplayObjectContainer& art,
                                                        const char* name) {
    auto field = platform::ArtLibrary::child(art, name);
    double x = field->x(), y = field->y();
    art.removeChild(field.get());
    field->setX(0);
    field->setY(0);
    auto sprite = std::make_shared<BitmapSprite>(field, 1);
    sprite->setX(x * ScreenSize::scale);
    sprite->setY(y * ScreenSize::scale);
    return sprite;
}

// Takes the pointer by reference and empties it, so a second call does nothing and the callers'
// null checks see that the sprite is gone.
void FinishSequence::removeDisplay(std::shared_ptr<BitmapSprite>& d) {
    if (!d) return;
    if (d->parent()) d->parent()->removeChild(d.get());
    d->dispose();
    d.reset();
}

void FinishSequence::showBragging(double elapsed) {
    // The panel is built on the first call only; later calls just move it.
    if (!_bragging && Social::isSupported()) {
        auto art = platform::ArtLibrary::createContainer("BraggVantley");
        _bragging = std::make_shared<platform::Sprite>();
        auto button = [&](const char* name) {
            auto child = platform::ArtLibrary::child(*art, name);
            double sx = child->scaleX();
            double x = child->x(), y = child->y();
            // Each button is baked at the origin and placed by its scaled position. The original
            // then goes back to its place but hidden, so the background baked afterwards does not
            // show a second copy.
            child->setX(0);
            child->setY(0);
            auto b = std::make_shared<engine::BitmapButton>();
            b->scale = sx;
            b->setUpState(child);
            b->setX(x * ScreenSize::scale);
            b->setY(y * ScreenSize::scale);
            b->blockEvents();
            child->setX(x);
            child->setY(y);
            child->setVisible(false);
            return b;
        };
        _braggTwitter = button("twitterButton");
        _braggFacebook = button("facebookButton");
        _braggBg = std::make_shared<BitmapSprite>(art, 1);
        _bragging->addChild(_braggBg);
        _bragging->addChild(_braggTwitter);
        _bragging->addChild(_braggFacebook);
        container.addChild(_bragging);
        armBragButtons(true);
    }
    if (_bragging) {
        // From half a display below to its place in 0.5 s.
        const double rest = -trayLift();
        // With the centre at 400 and a rest of -5, y is 400 at the start, 197.5 after 0.25 s and
        // -5 from 0.5 s on.
        _bragging->setY(rest + (ScreenSize::displayCentre.y - rest) * std::max(0.0, 1 - 2 * elapsed));
    }
}

// Tells how far the panel must rise to clear the bottom margin, or 0 if it already fits. It
// measures a fresh copy of the art, so the statistics card can use it before the panel exists. At
// scale 2, height 800 and no inset the limit is 400 - 24 = 376; art reaching 190 gives 381 and a
// lift of 5.
double FinishSequence::trayLift() {
    auto art = platform::ArtLibrary::createContainer("BraggVantley");
    // The baked picture rounds out to whole pixels and pads its edge by one.
    const double bottom = std::ceil(art->getBounds(art.get()).bottom() * ScreenSize::scale) + 1;
    // The margin at the bottom edge, in art units like the panel.
    constexpr double edgeMargin = 12;
    const double limit =
        ScreenSize::displayHeight / 2 - std::max(edgeMargin * ScreenSize::scale, ScreenSize::safeBottomInset);
    return std::max(0.0, bottom - limit);
}

void FinishSequence::armBragButtons(bool armed) {
    // Dropping old connections first keeps a repeated call from making one click fire twice.
    _buttons.clear();
    _bragArmed = armed;
    if (!armed || !_braggTwitter) return;
    _buttons += _braggTwitter->click.add([this] { socialMessage(SocialService::twitter); });
    _buttons += _braggFacebook->click.add([this] { socialMessage(SocialService::facebook); });
}

void FinishSequence::socialMessage(const SocialService& service) {
    // An existing sheet means one is still open, so a further request is ignored.
    if (_social) return;
    _social = std::make_unique<Social>(service);
    _social->setMessage(getBraggingMessage(service));
    if (auto shot = getBraggingScreenshot()) {
        _social->addImage(*shot);
        shot.reset();  // the sheet has its copy
    }
    _social->addUrl(data::AppConfig::bragUrl());
    _social->addEventListener(SocialEvent::CANCELLED, this, &FinishSequence::socialDone);
    _social->addEventListener(SocialEvent::COMPLETE, this, &FinishSequence::socialDone);
    // Disarmed before the launch, so no click can ask for a second sheet while this one is up.
    armBragButtons(false);
    // A failed launch is undone here: the listeners go, then the sheet, and the buttons work
    // again.
    if (!_social->launch()) {
        platform::Analytics::main().logEvent(
            "Bragging",
            {{"service", std::string(service == SocialService::facebook ? "facebook" : "twitter")},
             {"action", std::string("not_logged_in")}});
        stopListening();
        _social.reset();
        armBragButtons(true);
    }
}

void FinishSequence::stopListening() {
    if (!_social) return;
    _social->removeEventListener(SocialEvent::CANCELLED, this, &FinishSequence::socialDone);
    _social->removeEventListener(SocialEvent::COMPLETE, this, &FinishSequence::socialDone);
}

void FinishSequence::socialDone(const SocialEvent& event) {
    // Only the first answer counts; by the time of another the sheet has been moved away.
    if (!_social) return;
    platform::Analytics::main().logEvent(
        "Bragging",
        {{"service", std::string(_social->service() == SocialService::facebook ? "facebook" : "twitter")},
         {"action", std::string(event.type() == SocialEvent::CANCELLED ? "cancelled" : "sent")}});
    stopListening();
    armBragButtons(true);
    // The sheet may be the one dispatching: let it finish before it goes.
    _closedSheet = std::move(_social);
}

std::shared_ptr<platform::BitmapData> FinishSequence::getBraggingScreenshot() {
    int w = static_cast<int>(ScreenSize::displayWidth);
    int h = static_cast<int>(ScreenSize::displayHeight);
    // An empty display yields no picture, and the sheet then goes out without an image.
    if (w <= 0 || h <= 0) return nullptr;
    auto picture = platform::BitmapData::create(w, h, 0xFFFFFFFF);
    // The panel is taken out for the picture and a logo put in; both changes are reversed below,
    // before the next frame can show them.
    if (_bragging) container.removeChild(_bragging.get());
    auto logo = std::make_shared<BitmapSprite>(platform::ArtLibrary::create("LobwickLogo"), 0.6);
    // Puts the logo in the bottom right corner, 20 art units from both edges; the container's
    // origin is the middle of the display.
    logo->setX(ScreenSize::displayCentre.x - logo->width() * 0.5 - 20 * ScreenSize::scale);
    logo->setY(ScreenSize::displayCentre.y - logo->height() * 0.5 - 20 * ScreenSize::scale);
    container.addChild(logo);
    platform::Matrix m;
    // Moves that central origin to the middle of the bitmap, whose own origin is its corner.
    m.translate(ScreenSize::displayCentre.x, ScreenSize::displayCentre.y);
    engine::drawWithQuality(*picture, container, m, platform::Quality::Best);
    container.removeChild(logo.get());
    logo->dispose();
    if (_bragging) container.addChild(_bragging);
    return picture;
}

// Sets the final opacity and position outright, since the last frame of the fade or the rise may
// have stopped just short.
void FinishSequence::waitAtEnd() {
    if (scorecard) scorecard->setAlpha(1);
    _exitArmed = true;
    messageBus.partialCleanup.dispatch();
    if (_bragging) _bragging->setY(-trayLift());
}

// Runs on removal from the engine and again from the destructor, so every step copes with things
// already gone. Listeners are taken off the sheet before it is destroyed.
void FinishSequence::release() {
    removeDisplay(scorecard);
    removeDisplay(_braggBg);
    for (auto* b : {&_braggTwitter, &_braggFacebook})
        if (*b) {
            (*b)->dispose();
            b->reset();
        }
    if (_bragging && _bragging->parent()) _bragging->parent()->removeChild(_bragging.get());
    _bragging.reset();
    _buttons.clear();
    _skipArmed = _exitArmed = false;
    _stageTap.disconnect();
    stopListening();
    _social.reset();
    _closedSheet.reset();
}

std::string FinishSequence::capitaliseName(const std::string& text) {
    // With an explicit length this also rejects embedded zero bytes, so the loop further down can
    // rely on the terminator.
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
        // Not UTF-8: only ASCII letters change.
        std::string out = text;
        bool start = true;
        for (char& c : out) {
            c = start ? static_cast<char>(g_ascii_toupper(c)) : static_cast<char>(g_ascii_tolower(c));
            start = c == ' ';
        }
        return out;
    }
    // Everything is lowered first and then each letter after a space is raised: "JOHN o'NEIL"
    // becomes "John O'neil", as an apostrophe starts no new word.
    gchar* lower = g_utf8_strdown(text.data(), static_cast<gssize>(text.size()));
    std::string out;
    bool start = true;
    for (const gchar* p = lower; *p; p = g_utf8_next_char(p)) {
        gunichar c = g_utf8_get_char(p);
        if (start) c = g_unichar_toupper(c);
        // GLib may write up to six bytes for one character.
        char buf[6];
        out.append(buf, static_cast<std::size_t>(g_unichar_to_utf8(c, buf)));
        start = c == ' ';
    }
    g_free(lower);
    return out;
}

// Replaces the first occurrence only; a text without the marker comes back unchanged.
std::string FinishSequence::replaceMarker(std::string text, const std::string& marker,
                                          const std::string& value) {
    auto at = text.find(marker);
    if (at != std::string::npos) text.replace(at, marker.size(), value);
    return text;
}

// Counts UTF-16 units, so a character outside the basic plane counts as two, while "né" is 2
// although it takes 3 bytes. Invalid UTF-8 falls back to the byte count.
std::size_t FinishSequence::utf16Length(const std::string& text) {
    glong n = 0;
    gunichar2* u = g_utf8_to_utf16(text.data(), static_cast<glong>(text.size()), nullptr, &n, nullptr);
    if (!u) return text.size();
    g_free(u);
    return static_cast<std::size_t>(n);
}

}  // namespace lobwick::match
