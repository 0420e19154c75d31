/*
 * Draws one page of the credits carousel, in two stages: setData only stores the page, and build
 * later turns it into a baked picture of two people or of the disclaimer. The disclaimer's message
 * is lifted out of the art into a scroller that runs on the tick given beforehand. Dispose undoes
 * a build and forgets the page, and setData relies on it to reuse the renderer for another one.
 */
#include "menus/credits/CreditItemRenderer.h"

#include "engine/display/BitmapSprite.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "engine/vo/PlayerConfig.h"
#include "match/utils/configureMenuCharacter.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/signals/Signal.h"
#include "platform/text/TextField.h"
#include "widgets/VScroll.h"
#include "widgets/labelledArt.h"

namespace lobwick::menus {

using engine::ScreenSize;
using platform::ArtLibrary;

namespace {

// The dressing reads a player's look: the credit's look in a player record.
engine::PlayerConfig lookOf(const data::CreditConfig& credit) {
    // Fields not copied here keep PlayerConfig's defaults.
    engine::PlayerConfig look;
    look.fullName = credit.fullName;
    look.female = credit.female;
    look.leftHanded = credit.leftHanded;
    look.hairStyle = credit.hairStyle;
    look.headGear = credit.headGear;
    look.skinColour = credit.skinColour;
    look.hairColour = credit.hairColour;
    look.hatColour = credit.hatColour;
    look.kitColour = credit.kitColour;
    look.kitSecondaryColour = credit.kitSecondaryColour;
    return look;
}

}  // namespace

CreditItemRenderer::CreditItemRenderer() = default;

CreditItemRenderer::~CreditItemRenderer() {
    dispose();
}

std::string CreditItemRenderer::characterClassName(const data::CreditConfig& credit, bool second) {
    // The comparison flips the hand for the second person. A right-handed woman is
    // "CharacterFemaleRight" as the first person and "CharacterFemaleLeft" as the second.
    const bool left = credit.leftHanded != second;
    return std::string(credit.female ? "CharacterFemale" : "CharacterMale") + (left ? "Left" : "Right");
}

void CreditItemRenderer::setData(std::any data) {
    auto page = widgets::itemRecord<const CreditTileData>(data, "CreditItemRenderer", "a page");
    // Pages are compared by pointer, not by content: an equal page in a new object is built again.
    // Data that yields no page leaves the current one in place.
    if (!page || page == _page) return;
    // Must run before the new page is stored, because dispose clears _page and _data.
    dispose();
    _page = std::move(page);
    _data = std::move(data);
}

// Does nothing without a page or when already built, so it can be called repeatedly.
void CreditItemRenderer::build() {
    if (_built || !_page) return;
    _built = true;
    if (_page->isDisclaimer)
        buildDisclaimer();
    else
        buildCredits();
}

void CreditItemRenderer::buildCredits() {
    auto art = ArtLibrary::createContainer("CreditsMenuTile");
    const std::optional<data::CreditConfig>* credits[] = {&_page->credit1, &_page->credit2};
    for (int i = 0; i < 2; ++i) {
        auto person = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            ArtLibrary::child(*art, i == 0 ? "player1" : "player2"));
        if (!person) continue;
        const auto& credit = *credits[i];
        if (!credit) {
            // The whole group is hidden, name and title included, and the character class stays
            // empty. With five credits this happens to player2 on the third page.
            person->setVisible(false);
            continue;
        }
        widgets::setFittedText(*person, "fullname", credit->fullName);
        widgets::setFittedText(*person, "title", engine::StringsStore::get(credit->title));
        _characters[i] = characterClassName(*credit, i == 1);
        auto clip = ArtLibrary::createContainer(_characters[i]);
        auto place = ArtLibrary::child(*person, "character");
        if (!clip || !place) continue;
        // The character is dressed first and then takes the placeholder's spot. If either is
        // missing, the name and title still show.
        match::configureMenuCharacter(*clip, lookOf(*credit));
        match::replaceDisplayObject(*place, clip);
    }
    _background = std::make_shared<engine::BitmapSprite>(art, 1);
    addChild(_background);
}

void CreditItemRenderer::buildDisclaimer() {
    const double s = ScreenSize::scale;
    auto art = ArtLibrary::createContainer("CreditsMenuDisclaimerTile");
    widgets::setFittedText(*art, "title", engine::StringsStore::get("disclaimerTitle"));
    auto message = ArtLibrary::textField(*art, "message");
    if (message) {
        // Without a clock (a renderer used outside a list) the message stands still.
        static const platform::Signal<double> still;
        _scroller = std::make_shared<widgets::VScroll>(_tick ? *_tick : still.listenable());
        _scroller->setName("disclaimer");
        // The scroller is a child of this renderer and not of the art, so the art's units are
        // multiplied by the screen scale: x 20 at scale 2 becomes 40.
        _scroller->setX(message->x() * s);
        _scroller->setY(message->y() * s);
        _scroller->setWidth(message->boxWidth() * s);
        // Read while the box still has its drawn height, because this is the visible window. At
        // scale 1, a box of 200 with text 496 high gives a window of 200 over a message of 500.
        _scroller->setHeight(message->boxHeight() * s);

        // Wrapping and text are set before the height is measured, since the measure depends on
        // where the lines break.
        message->setMultiline(true);
        message->setWordWrap(true);
        message->setText(engine::StringsStore::get("disclaimerMessage"));
        // The box grows to the wrapped text, so the whole message scrolls.
        message->setBoxHeight(message->textHeight() + 4);
        // Taken out of the art so it is not baked into the frame as well. Its position then counts
        // from the scroller, hence the zeros.
        art->removeChild(message.get());
        message->setX(0);
        message->setY(0);
        _message = std::make_shared<engine::BitmapSprite>(message, 1);
        _message->setName("message");
        _scroller->addChild(_message);
    }
    _background = std::make_shared<engine::BitmapSprite>(art, 1);
    addChild(_background);
    // Added after the background, so the message lies on top of the frame.
    if (_scroller) addChild(_scroller);
}

// Checks each pointer and then resets it, so repeated calls do no harm; setData and the destructor
// both come through here. The tick is kept, so a reused renderer still has its clock.
void CreditItemRenderer::dispose() {
    if (_scroller) {
        _scroller->stop();
        if (_scroller->parent() == this) removeChild(_scroller.get());
        _scroller->dispose();
        _scroller.reset();
    }
    if (_message) {
        _message->dispose();
        _message.reset();
    }
    if (_background) {
        if (_background->parent() == this) removeChild(_background.get());
        _background->dispose();
        _background.reset();
    }
    // A recycled renderer builds its page again for whatever it is given next.
    _page.reset();
    _data.reset();
    _characters[0].clear();
    _characters[1].clear();
    _built = false;
}

}  // namespace lobwick::menus
