/*
 * Builds and runs the card shown before a match: a court backdrop, a picture baked from library
 * art, two buttons and a loading line. The constructor fills the art and keeps it, so a later
 * change of racquet or visibility alters the art and bakes it again into `tip`. The drawing
 * happens either at once or in pieces, through repeated calls of buildStep or one finishBuild.
 * showTap and hideTap swap the buttons for the loading line, and clicks leave through two signals.
 * A stored setting carries the racquet hint from below 1, through 1 once it is dismissed, to 2
 * once a racquet is changed.
 */
#include "menus/matchView/PreMatchTip.h"

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "data/config/GameModes.h"
#include "data/config/Id.h"
#include "data/services/StoreManager.h"
#include "data/vo/QuickChallenge.h"
#include "engine/display/BitmapSprite.h"
#include "engine/display/StandardButton.h"
#include "engine/display/UpdateableBitmapSprite.h"
#include "engine/display/convertDisplayObjectToBitmap.h"
#include "engine/display/fitTextInBox.h"
#include "engine/display/getColourTransform.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "match/utils/blurredCourt.h"
#include "match/utils/configureMenuCharacter.h"
#include "menus/matchView/PreMatchTipCatalogue.h"
#include "platform/analytics/Analytics.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Matrix.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/time/Timer.h"
#include "shell/App.h"
#include "shell/TutorialManager.h"
#include "widgets/ProfilePic.h"
#include "widgets/utils/CharacterManager.h"

namespace lobwick::menus {

using data::GameModes;
using data::Id;
using engine::ScreenSize;
using engine::StringsStore;
using platform::ArtLibrary;
using platform::DisplayObjectContainer;
using platform::DisplayObjectPtr;

namespace {

constexpr const char* kLog = "PreMatchTip";
// The card's art and a court with text drawn over a few frames each.
constexpr int kArtSteps = 3;
constexpr int kCourtSteps = 4;
// How long a step waits for the backdrop's worker, once nothing else is left: most of a light
// frame, so that the wait is spread over the fade's frames and not left to its midpoint.
constexpr std::chrono::milliseconds kBackdropPatience{6};

// A child looked up without the art library's complaint: for the optional parts.
DisplayObjectPtr optionalChild(DisplayObjectContainer& art, std::string_view name) {
    return art.getChildByName(name);
}

// A null object, or one without a parent, is left alone, so the result of a lookup can be passed
// in unchecked.
void removeFromParent(const DisplayObjectPtr& object) {
    if (object && object->parent()) object->parent()->removeChild(object.get());
}

}  // namespace

// Holds the card's parts and the steps that build and animate them, while the outer class keeps
// the display list and the two signals. Callbacks capture a raw `this`, which is why their
// connections are stored here and cut in dispose.
struct PreMatchTip::Impl {
    Impl(shell::App& app_, std::shared_ptr<engine::MatchConfig> match_, std::any extra)
        : app(app_), match(std::move(match_)), additionalData(std::move(extra)) {}

    // Held by reference, so the App has to outlive the card.
    shell::App& app;
    std::shared_ptr<engine::MatchConfig> match;
    std::shared_ptr<platform::Bitmap> overlay;
    // The card laid flat for its fade.
    std::shared_ptr<platform::Bitmap> flat;
    // The baked picture of the card; its `source` is the same object as `art`.
    std::shared_ptr<engine::UpdateableBitmapSprite> tip;
    std::shared_ptr<engine::StandardButton> playBtn;
    std::shared_ptr<engine::StandardButton> changeBtn;
    // Stays null when the card's art has no "loading" field, so its users check it first.
    std::shared_ptr<engine::BitmapSprite> loading;
    std::any additionalData;
    std::shared_ptr<widgets::ProfilePic> profilePic;
    std::shared_ptr<widgets::ProfilePic> profilePic2;
    std::unique_ptr<platform::Timer> timer;
    // The share of the whole fade that one tick covers: a step of a tenth of the total adds 0.1 of
    // alpha on each of ten ticks.
    double valuePerAnimStep = stepAnimAlphaTime / totalAnimAlphaTime;
    // The one object being faded in; null while no fade runs.
    DisplayObjectPtr objectToAnimateAlpha;

    // The card's art, kept by `tip` for re-baking.
    std::shared_ptr<DisplayObjectContainer> art;
    // Built in steps: the pictures still to draw.
    bool inSteps = false;
    // Stays empty when the match has no venue or the venue names no display.
    std::string courtClass;
    // Set only while the court is being drawn in steps; buildStep reads a null here as "backdrop
    // in place".
    std::unique_ptr<match::BlurredCourtSteps> backdrop;
    std::unique_ptr<engine::SteppedBitmap> baking;
    // Tells a racquet set before the stepped drawing began, which needs no new picture, from one
    // set after it.
    bool pictureStarted = false;
    platform::ConnectionSet buttonListeners;
    platform::ConnectionSet timerListeners;
    // The hostess message's answer: dropped at dispose, so a disposed card is never called back.
    platform::ScopedConnection hostessAnswer;
    // Set once and not cleared; the card's entry points return early on it instead of touching
    // released parts.
    bool disposed = false;
    // Each field's font size in the art: a text is fitted from it, so a shorter text written
    // after a long one is as large again.
    std::map<const platform::TextField*, double> artFontSizes;

    // Writes a text into a field of the card and shrinks it into the field's box, so a longer
    // translation gets smaller instead of cut.
    void setText(DisplayObjectContainer& card, std::string_view name, const std::string& text) {
        auto field = ArtLibrary::textField(card, name);
        if (!field) return;
        const auto [it, added] = artFontSizes.emplace(field.get(), field->fontSize());
        // emplace leaves an existing entry as it was, so the map keeps the size seen at the first
        // write. A field of size 30 that a long name shrank to 18 goes back to 30 before the next
        // text is fitted.
        if (!added) field->setFontSize(it->second);
        field->setText(text);
        engine::fitTextInBox(*field);
    }

    // Reads `match` unchecked: the constructor puts an empty configuration in place of a null one.
    const std::string& mode() const { return match->gameMode; }

    // --- construction -----------------------------------------------------------------------

    void createOverlay() {
        if (match->venue && !match->venue->display1.empty())
            courtClass = match->venue->display1;
        else
            platform::log::warning(kLog, "the match has no venue: the card's backdrop shows no court");
        // Created without pixels, so that a card built in steps can be put on the display list
        // before its court is drawn.
        overlay = std::make_shared<platform::Bitmap>(nullptr, platform::PixelSnapping::Always, false);
        overlay->setName("overlay");
        if (!inSteps) placeBackdrop(match::blurredCourt(courtClass));
    }

    // Centres the picture on the card's origin: one of 1000 by 600 is placed at -500, -300.
    void placeBackdrop(const std::shared_ptr<platform::BitmapData>& data) {
        overlay->setBitmapData(data);
        overlay->setX(-data->width() / 2.0);
        overlay->setY(-data->height() / 2.0);
    }

    void startBackdrop() { backdrop = std::make_unique<match::BlurredCourtSteps>(courtClass, kCourtSteps); }

    // Calls finish whether or not the steps are done, since finishBuild comes here with drawing
    // still left. The reset then marks the backdrop as placed.
    void takeBackdrop() {
        placeBackdrop(backdrop->finish());
        backdrop.reset();
    }

    // Also true before startPicture has run, as `baking` is null then too.
    bool pictureDone() const { return !baking; }

    // Completes the drawing from whatever step it has reached and hands the result to `tip`;
    // without a drawing under way it does nothing.
    void placePicture() {
        if (!baking) return;
        tip->adopt(baking->finish());
        baking.reset();
    }

    // Has to run before createTip, because laying out the card moves these buttons to the places
    // marked in the art.
    void createButtons() {
        playBtn = std::make_shared<engine::StandardButton>(StringsStore::get("playButton"));
        playBtn->setName("playBtn");
        changeBtn = std::make_shared<engine::StandardButton>(StringsStore::get("changeButton"));
        changeBtn->setName("changeBtn");
    }

    void createTip() {
        const std::string intro = preMatchTip::introLine(*match);
        switch (preMatchTip::cardKind(mode())) {
            case preMatchTip::CardKind::Daily:
                createDailyTip(intro);
                return;
            case preMatchTip::CardKind::FriendChallenge:
                // The pointer form of any_cast yields null instead of throwing when the extra data
                // holds another type. The second test covers a pointer of the right type that is
                // itself null.
                if (auto challenge = std::any_cast<std::shared_ptr<data::QuickChallenge>>(&additionalData);
                    challenge && *challenge) {
                    createQuickChallengeTip(**challenge, intro);
                    return;
                }
                platform::log::error(kLog,
                                     "a friend challenge came without its challenge: a playing tip is shown");
                break;
            case preMatchTip::CardKind::Tip:
                break;
        }
        // Reached by ordinary tips and by a friend challenge that lacks its data, so that match
        // still gets a card.
        createNumberedTip(preMatchTip::pickTip(preMatchTip::tipsFor(mode())), intro);
    }

    void createNumberedTip(int number, const std::string& intro) {
        const preMatchTip::TipEntry entry{number};
        auto card = ArtLibrary::createContainer(entry.art());
        card->setName(entry.art());
        setText(*card, "intro", intro);
        setText(*card, "title", StringsStore::get(entry.titleKey()));
        setText(*card, "message", StringsStore::get(entry.messageKey()));
        // Tip 12 has three more lines: the field "messagea" takes the string whose key is
        // messageKey() with "a" added, and likewise for b and c.
        if (number == 12)
            for (const char* part : {"a", "b", "c"})
                setText(*card, std::string("message") + part, StringsStore::get(entry.messageKey() + part));
        finishCard(card);
    }

    // Title and message come from the match itself here, not from the strings store as in a
    // numbered tip.
    void createDailyTip(const std::string& intro) {
        auto card = ArtLibrary::createContainer("DCintro");
        card->setName("DCintro");
        setText(*card, "intro", intro);
        setText(*card, "title", match->title);
        setText(*card, "message", match->description);
        finishCard(card);
    }

    // Repeats the steps of finishCard instead of calling it, because the names, difficulty and
    // characters have to be in the art before bake draws it.
    void createQuickChallengeTip(const data::QuickChallenge& challenge, const std::string& intro) {
        auto card = ArtLibrary::createContainer("FriendChallengePreMatchTip");
        card->setName("FriendChallengePreMatchTip");
        setText(*card, "intro", intro);
        placeButtonsAndLoading(*card);
        paintRacquet(*card, match->playerRacquet().get());
        setText(*card, "youName",
                challenge.you && challenge.you->character ? challenge.you->character->shortName : "");
        setText(*card, "opponentName", challenge.opponent ? challenge.opponent->shortName : "");
        // The frame label is made from the number, so difficulty 2 stops the clip at
        // "difficulty2".
        if (auto diff = std::dynamic_pointer_cast<platform::MovieClip>(ArtLibrary::child(*card, "diff")))
            diff->gotoAndStop("difficulty" + std::to_string(challenge.difficulty));
        setText(*card, "vs", StringsStore::get("dailyVersus"));

        // The profile pictures become children of the view and not of the art, so their places are
        // scaled by hand: x 100 at a scale of 1.5 becomes 150.
        const double s = ScreenSize::scale;
        if (auto place = ArtLibrary::child(*card, "profilePic")) {
            // The names cross over: `profilePic2` shows `you` at the art's "profilePic", while
            // `profilePic` below shows the friend at "friendPic".
            profilePic2 = std::make_shared<widgets::ProfilePic>(challenge.you ? challenge.you->imageUrl : "",
                                                                place->width(), true);
            profilePic2->setName("profilePic2");
            profilePic2->setX(place->x() * s);
            profilePic2->setY(place->y() * s);
        }
        if (auto place = ArtLibrary::child(*card, "friendPic")) {
            profilePic = std::make_shared<widgets::ProfilePic>(
                challenge.friend_ ? challenge.friend_->imageUrl : "", place->width(), true);
            profilePic->setName("profilePic");
            profilePic->setX(place->x() * s);
            profilePic->setY(place->y() * s);
            place->setVisible(false);
        }
        placeCharacter(*card, "player", match->player.get());
        placeCharacter(*card, "opponent", match->opponent.get());
        bake(card);
    }

    // Swaps the placeholder for the player's clip. Without a place, a player or a clip, the art
    // stays as it is.
    void placeCharacter(DisplayObjectContainer& card, std::string_view name,
                        const engine::PlayerConfig* player) {
        auto place = ArtLibrary::child(card, name);
        if (!place || !player) return;
        auto clip = widgets::getCharacterClipLeft(*player);
        if (!clip) return;
        match::configureMenuCharacter(*clip, *player);
        clip->setName(std::string(name));
        match::replaceDisplayObject(*place, clip);
    }

    // Steps shared by every card: the buttons' places, the loading line, the racquet, the bake.
    void finishCard(const std::shared_ptr<DisplayObjectContainer>& card) {
        // The layout comes before the bake because it takes the button and loading placeholders
        // out of the art; otherwise they would be drawn into the picture beneath the live ones.
        placeButtonsAndLoading(*card);
        paintRacquet(*card, match->playerRacquet().get());
        bake(card);
    }

    // Places in the art are unscaled, while the buttons and the loading line lie on the view
    // beside the baked picture, hence the factor `s`.
    void placeButtonsAndLoading(DisplayObjectContainer& card) {
        const double s = ScreenSize::scale;
        for (auto& [name, button] : {std::pair{"playBtn", playBtn}, std::pair{"changeBtn", changeBtn}}) {
            auto place = ArtLibrary::child(card, name);
            if (!place) continue;
            button->setX(place->x() * s);
            button->setY(place->y() * s);
            removeFromParent(place);
        }
        auto field = ArtLibrary::textField(card, "loading");
        if (!field) return;
        field->setText(StringsStore::get("introLoading"));
        engine::fitTextInBox(*field);
        // The line gets a sprite of its own, so that hideTap and showTap can add and remove it
        // without baking the card again.
        loading = std::make_shared<engine::BitmapSprite>(field);
        loading->setName("loading");
        loading->setX(field->x() * s);
        loading->setY(field->y() * s);
        removeFromParent(field);
    }

    // Without a racquet the colours stay as they are and the name is emptied. The name is written
    // even when the art has no racquet picture.
    void paintRacquet(DisplayObjectContainer& card, const engine::Racquet* racquet) {
        auto picture = std::dynamic_pointer_cast<DisplayObjectContainer>(ArtLibrary::child(card, "racquet"));
        if (racquet && picture) {
            if (auto high = ArtLibrary::child(*picture, "highlight"))
                high->setColorTransform(engine::getColourTransform(racquet->highlightColour));
            if (auto low = ArtLibrary::child(*picture, "lowlight"))
                low->setColorTransform(engine::getColourTransform(racquet->lowlightColour));
        }
        setText(card, "racquetName", racquet ? racquet->nameLocalised : "");
    }

    // Records the art as the source for later bakes. When building in steps nothing is drawn yet,
    // and `tip` gets its picture from placePicture.
    void bake(const std::shared_ptr<DisplayObjectContainer>& card) {
        art = card;
        tip = std::make_shared<engine::UpdateableBitmapSprite>();
        tip->setName("tip");
        tip->source = card;
        if (!inSteps) tip->update();
    }

    // In steps, the art shows the racquet as the card will, before its picture is drawn.
    void startPicture() {
        if (!art) return;
        // The same outcome that checkTutorialsAndHostessOverlay reaches later, so
        // toggleRacquetVisibility then finds nothing changed and has no need to draw the whole
        // card at once.
        const bool shown = !shouldShowRacquetSelectionTutorial() && mode() != GameModes::tutorial;
        for (const auto& [name, visible] :
             {std::pair{"racquet", shown}, std::pair{"racquetName", shown}, std::pair{"kitBag", !shown}})
            if (auto part = optionalChild(*art, name)) part->setVisible(visible);
        const double s = tip->scale * ScreenSize::scale;
        // Assigning over an unfinished drawing discards it, which is how a racquet change starts
        // the picture again.
        baking = std::make_unique<engine::SteppedBitmap>(art, s, s, kArtSteps);
        pictureStarted = true;
    }

    // Without a settings store the setting is NaN, and NaN < 1 is false, so the hint is not shown
    // where its progress could not be saved.
    bool shouldShowRacquetSelectionTutorial() const {
        return !tutorialCompleted() && selectRacquetSetting() < 1 && mode() != GameModes::tutorial;
    }

    // --- display ----------------------------------------------------------------------------

    void toggleRacquetVisibility(bool shown) {
        // The button is live and needs no bake, so it follows `shown` even when there is no art to
        // change.
        changeBtn->setVisible(shown);
        if (!art) return;
        bool changed = false;
        const auto show = [&changed](const DisplayObjectPtr& part, bool visible) {
            if (!part || part->visible() == visible) return;
            part->setVisible(visible);
            changed = true;
        };
        show(optionalChild(*art, "racquet"), shown);
        show(optionalChild(*art, "racquetName"), shown);
        // The kit bag stands in for the racquet, so it takes the opposite state.
        show(optionalChild(*art, "kitBag"), !shown);
        // The same display again keeps the picture it has.
        if (changed) tip->update();
    }

    // Fades one object in from clear. All fades share one timer, so starting a second ends the
    // first.
    void startAlphaAnimationFor(const DisplayObjectPtr& target) {
        if (!target) return;
        target->setAlpha(0);
        target->setVisible(true);
        // Made at the first fade and reused after that; its repeat count is the total time divided
        // by the step time.
        if (!timer) {
            timer = std::make_unique<platform::Timer>(
                stepAnimAlphaTime, static_cast<int>(totalAnimAlphaTime / stepAnimAlphaTime), app.timers());
        }
        // The previous fade's callbacks go first; left connected, they would raise the new
        // target's alpha twice per tick.
        timerListeners.clear();
        timer->reset();
        // A fade cut short by the next one ends where it was going: the button it faded stays
        // seen, not stuck half clear.
        if (objectToAnimateAlpha && objectToAnimateAlpha != target) objectToAnimateAlpha->setAlpha(1);
        objectToAnimateAlpha = target;
        timerListeners += timer->timer.add([this] {
            if (objectToAnimateAlpha)
                objectToAnimateAlpha->setAlpha(
                    std::min(1.0, objectToAnimateAlpha->alpha() + valuePerAnimStep));
        });
        // Sets the alpha to exactly 1, since the added steps can fall short of it through rounding
        // or a count cut down to a whole number.
        timerListeners += timer->timerComplete.add([this] {
            if (objectToAnimateAlpha) objectToAnimateAlpha->setAlpha(1);
            timerListeners.clear();
            objectToAnimateAlpha.reset();
        });
        timer->start();
    }

    // Moves the setting to 1 and fades in the change button only. The play button stays hidden
    // until onRacquetChanged sees that 1.
    void onDismissedSelectRacquetOverlay() {
        if (disposed) return;
        storeSetting(1);
        startAlphaAnimationFor(changeBtn);
    }

    // NaN stands for "no store": both the < 1 test and the == 1 test fail on it, so neither stage
    // of the hint runs.
    double selectRacquetSetting() const {
        auto* stores = app.storeManager();
        if (!stores || !stores->settingsStore) return std::nan("");
        return stores->settingsStore->retrieve(Id::tutorialSelectRacquet);
    }

    void storeSetting(double value) {
        auto* stores = app.storeManager();
        if (stores && stores->settingsStore) stores->settingsStore->store(Id::tutorialSelectRacquet, value);
    }

    // Without a tutorial manager the tutorial counts as not completed.
    bool tutorialCompleted() const {
        return app.tutorialManager && app.tutorialManager->isTutorialCompleted();
    }

    // Missing stores count as no result, so dispatchPlay then logs the level as started.
    bool hasStoredClubResult() const {
        auto* stores = app.storeManager();
        return stores && stores->progressStore && stores->progressStore->retrieveClub(match->id).has_value();
    }
};

PreMatchTip::PreMatchTip(shell::App& app, std::shared_ptr<engine::MatchConfig> match, std::any extra,
                         Build build)
    : _impl(std::make_unique<Impl>(app, match ? std::move(match) : std::make_shared<engine::MatchConfig>(),
                                   std::move(extra))) {
    auto& d = *_impl;
    // Set before anything is created, because createOverlay and bake read it to decide whether to
    // draw at once.
    d.inSteps = build == Build::InSteps;
    setName("preMatchTip");
    d.createOverlay();
    d.createButtons();
    d.createTip();
    if (d.match->playerRacquet())
        changeDisplayedRacquet(*d.match->playerRacquet());
    else
        platform::log::warning(kLog, "the match has no racquet for the user: none is shown");
    // Comes after the racquet is painted, so the stepped drawing starts from the finished art and
    // need not start over.
    if (d.inSteps) {
        d.startPicture();
        d.startBackdrop();
    }
    // The order of adding is the order of depth: court, card, then profile pictures. showTap later
    // adds the buttons above them.
    addChild(d.overlay);
    addChild(d.tip);
    if (d.profilePic) addChild(d.profilePic);
    if (d.profilePic2) addChild(d.profilePic2);
}

PreMatchTip::~PreMatchTip() {
    dispose();
}

// Does one piece of the drawing per call and returns true while the caller should come back. The
// call that places the last piece still returns true; the next one clears `inSteps` and returns
// false.
bool PreMatchTip::buildStep() {
    auto& d = *_impl;
    if (d.disposed || !d.inSteps) return false;
    // The backdrop first, so that its worker draws while the card's picture is drawn here.
    if (d.backdrop) {
        // Read before the step, because takeBackdrop resets `backdrop`. A piece drawn on this
        // thread uses up the call, whereas a worker's piece leaves time for the card's picture
        // below.
        const bool here = d.backdrop->drawsHere();
        if (d.backdrop->step(std::chrono::milliseconds(0))) d.takeBackdrop();
        if (here) return true;
    }
    if (!d.pictureDone()) {
        if (d.baking->step()) d.placePicture();
        return true;
    }
    if (d.backdrop) {
        // Only the worker is left: waited for briefly.
        if (d.backdrop->step(kBackdropPatience)) d.takeBackdrop();
        return true;
    }
    d.inSteps = false;
    return false;
}

// Completes in one call whatever buildStep has left, for a card that is needed before its steps
// have run out.
void PreMatchTip::finishBuild() {
    auto& d = *_impl;
    if (d.disposed || !d.inSteps) return;
    d.placePicture();
    if (d.backdrop) d.takeBackdrop();
    d.inSteps = false;
}

// Repaints the art, then refreshes the picture according to its state: one being drawn starts
// again, a finished one is baked at once, and one not yet begun is left for startPicture.
void PreMatchTip::changeDisplayedRacquet(const engine::Racquet& racquet) {
    auto& d = *_impl;
    if (d.disposed || !d.art) return;
    d.paintRacquet(*d.art, &racquet);
    // A picture being drawn in steps starts over from the art as it now is.
    if (d.baking)
        d.startPicture();
    else if (d.pictureStarted || !d.inSteps)
        d.tip->update();
}

// Puts the loading line in place of the buttons and cuts their listeners, so no click starts a
// match from here on.
void PreMatchTip::hideTap() {
    auto& d = *_impl;
    if (d.disposed) return;
    for (auto* button : {d.playBtn.get(), d.changeBtn.get()})
        if (button && contains(button)) removeChild(button);
    if (d.loading && !contains(d.loading.get())) addChild(d.loading);
    d.buttonListeners.clear();
}

void PreMatchTip::showTap() {
    auto& d = *_impl;
    if (d.disposed) return;
    addChild(d.playBtn);
    addChild(d.changeBtn);
    if (d.loading && contains(d.loading.get())) removeChild(d.loading.get());
    // Cleared before connecting, so that a second showTap without a hideTap between does not make
    // one click dispatch twice.
    d.buttonListeners.clear();
    d.buttonListeners += d.playBtn->click.add([this] { dispatchPlay(); });
    d.buttonListeners += d.changeBtn->click.add([this] { dispatchChange(); });
    // Comes last because it decides which of the two buttons just added can be seen.
    checkTutorialsAndHostessOverlay();
}

void PreMatchTip::onRacquetChanged(const engine::Racquet& racquet) {
    auto& d = *_impl;
    if (d.disposed) return;
    changeDisplayedRacquet(racquet);
    // Only the first change after the hint was dismissed moves it on: 1 becomes 2, the racquet
    // replaces the kit bag and the play button fades in. At any other value the card is just
    // repainted.
    if (d.selectRacquetSetting() == 1) {
        d.storeSetting(2);
        d.toggleRacquetVisibility(true);
        d.startAlphaAnimationFor(d.playBtn);
    }
}

bool PreMatchTip::shouldShowRacquetSelectionTutorial() const {
    return _impl->shouldShowRacquetSelectionTutorial();
}

void PreMatchTip::checkTutorialsAndHostessOverlay() {
    auto& d = *_impl;
    if (d.disposed) return;
    if (shouldShowRacquetSelectionTutorial()) {
        // Keeping the connection ties the answer to the card: dispose cuts it, so the captured
        // `this` is not used afterwards.
        d.hostessAnswer = d.app.showHostessOverlay(StringsStore::get("HostessRacquetInfoTitle"),
                                                   StringsStore::get("HostessRacquetInfoDescription"),
                                                   [this] { _impl->onDismissedSelectRacquetOverlay(); });
        // Both buttons are hidden here: the change button returns when the hint is dismissed, the
        // play button when a racquet is changed.
        d.playBtn->setVisible(false);
        d.toggleRacquetVisibility(false);
        return;
    }
    // Also reached with the setting at 1, so a user who dismissed the hint without changing
    // racquet can play when the card is shown again.
    d.playBtn->setVisible(true);
    d.toggleRacquetVisibility(d.mode() != GameModes::tutorial);
}

void PreMatchTip::dispatchPlay() {
    auto& d = *_impl;
    if (d.disposed) return;
    // Only a first try at club level 1 or 2 is logged: level 3, or level 1 with a stored result,
    // goes straight to the dispatch.
    if (d.mode() == GameModes::club && (d.match->gameLevel == 1 || d.match->gameLevel == 2) &&
        !d.hasStoredClubResult()) {
        platform::Analytics::main().logEvent(d.match->gameLevel == 1 ? "OB_Casual_Sets_Level_1_Started"
                                                                     : "OB_Casual_Sets_Level_2_Started");
    }
    // The last step, so nothing here touches the card after a listener has acted on it.
    _playMatch.dispatch();
}

void PreMatchTip::dispatchChange() {
    if (_impl->disposed) return;
    _changeRacquet.dispatch();
}

// Replaces the children with a single bitmap of what they show, so that a fade acts on one
// picture. It needs the stage, for the card's bounds and the drawing quality.
void PreMatchTip::flatten() {
    if (!_impl || _impl->disposed || !stage()) return;
    const platform::Matrix m = concatenatedMatrix();
    // Only an unscaled card keeps its pixels when laid flat.
    if (m.a != 1 || m.b != 0 || m.c != 0 || m.d != 1) return;
    const platform::Rectangle b = getBounds(stage());
    // Rounds outwards to whole pixels so no edge is cut: bounds from 10.4 to 50.2 give x0 = 10 and
    // a width of 41.
    const double x0 = std::floor(b.x), y0 = std::floor(b.y);
    const int w = static_cast<int>(std::ceil(b.right()) - x0),
              h = static_cast<int>(std::ceil(b.bottom()) - y0);
    if (w <= 0 || h <= 0) return;
    auto data = std::make_shared<platform::BitmapData>(w, h);
    data->draw(*this, m.concatenated(platform::Matrix::translation(-x0, -y0)), nullptr, stage()->quality());
    _impl->flat = std::make_shared<platform::Bitmap>(data, platform::PixelSnapping::Always, false);
    // Turns the stage position back into the card's own: with the card at tx = 200 and x0 = 10,
    // the bitmap lies at -190. A plain subtraction is enough because scaled and rotated cards have
    // returned above.
    _impl->flat->setX(x0 - m.tx);
    _impl->flat->setY(y0 - m.ty);
    // Done only after the drawing, which needs the children in place. The members still hold them
    // for dispose.
    removeChildren();
    addChild(_impl->flat);
}

void PreMatchTip::dispose() {
    if (!_impl || _impl->disposed) return;
    auto& d = *_impl;
    // Set before the teardown, so anything that calls back during it returns at once, as does a
    // second dispose from the destructor.
    d.disposed = true;
    // A backdrop still being drawn is waited for and dropped.
    d.backdrop.reset();
    d.baking.reset();
    // Nothing the card started may call back into it any more.
    if (d.timer) d.timer->stop();
    d.timerListeners.clear();
    d.timer.reset();
    d.objectToAnimateAlpha.reset();
    d.hostessAnswer.disconnect();
    d.buttonListeners.clear();
    _playMatch.removeAll();
    _changeRacquet.removeAll();
    removeChildren();
    // The card treats the pixels that placeBackdrop received as its own and disposes them along
    // with itself.
    if (d.overlay && d.overlay->bitmapData()) d.overlay->bitmapData()->dispose();
    if (d.flat && d.flat->bitmapData()) d.flat->bitmapData()->dispose();
    d.flat.reset();
    for (auto& sprite : {std::static_pointer_cast<engine::BitmapSprite>(d.tip), d.loading})
        if (sprite) sprite->dispose();
    for (auto& button : {d.playBtn, d.changeBtn})
        if (button) button->dispose();
    for (auto& pic : {d.profilePic, d.profilePic2})
        if (pic) pic->dispose();
    // The parts are released but `_impl` stays, so a late call finds `disposed` set instead of
    // following a null pointer.
    d.overlay.reset();
    d.tip.reset();
    d.loading.reset();
    d.playBtn.reset();
    d.changeBtn.reset();
    d.profilePic.reset();
    d.profilePic2.reset();
    d.art.reset();
}

}  // namespace lobwick::menus
