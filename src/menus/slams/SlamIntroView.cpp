/*
 * Builds a slam's intro screen in small pieces, so the work can be spread over frames: first the
 * filled art and the buttons, then the picture of that art step by step, then the placing of
 * picture and buttons. prepareAhead does one piece a call, and prepare runs it to the end. A
 * subclass picks the art and the intro text and handles the choice of a tournament. Clicks are
 * connected in start and dropped in stop, and after dispose the screen can be built again from the
 * first piece.
 */
#include "menus/slams/SlamIntroView.h"

#include <utility>

#include "data/config/Gender.h"
#include "engine/display/BitmapSprite.h"
#include "engine/display/StandardButton.h"
#include "engine/display/convertDisplayObjectToBitmap.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/text/TextField.h"
#include "shell/App.h"
#include "widgets/BackButton.h"
#include "widgets/labelledArt.h"
#include "widgets/utils/disposeChild.h"

namespace lobwick::menus {

using engine::ScreenSize;
using engine::StringsStore;
using platform::ArtLibrary;

namespace {

// The intro's picture in this many steps, a few of its parts each.
constexpr int kArtSteps = 4;

// An unknown prefix gives an empty view, which buildArt takes as the sign to offer Back alone.
std::string_view countryOf(std::string_view prefix) {
    if (prefix == "au") return "Aus";
    if (prefix == "fr") return "Fra";
    if (prefix == "en") return "Eng";
    if (prefix == "us") return "Usa";
    return {};
}

// Texts of one line or three share a box sized for the longest: each stands in its box's middle.
void setCentredText(platform::DisplayObjectContainer& art, std::string_view name, const std::string& text) {
    widgets::setFittedText(art, name, text);
    if (auto field = ArtLibrary::textField(art, name)) {
        // Half the unused height goes above the text: in a box 60 high, text 20 high leaves 40 and
        // moves down by 20. The height is measured after the text is set and fitted. The shift is
        // added to the field's present y, so a second call on the same field would move it again.
        const double spare = field->boxHeight() - field->textHeight();
        if (spare > 0) field->setY(field->y() + spare / 2);
    }
}

}  // namespace

// _prefix is cut from the member, since the parameter has been moved from by then; this needs
// _slamId to stay declared before _prefix.
SlamIntroView::SlamIntroView(platform::Signal<double>* tick_, shell::App* app_,
                             data::StoreManager* storeManager_, std::string slamId)
    : ViewContainer(tick_, app_, storeManager_), _slamId(std::move(slamId)), _prefix(_slamId.substr(0, 2)) {}

SlamIntroView::~SlamIntroView() = default;

void SlamIntroView::prepare() {
    while (prepareAhead()) {
    }
}

// Returns true when it did a piece, so a caller repeats it until false. After the first piece
// _baking decides: unfinished means another step, done means placing, and null means nothing is
// left, because the picture is placed or because buildArt found no country.
bool SlamIntroView::prepareAhead() {
    if (_prepared == 0) {
        buildArt();
    } else if (_baking && !_baking->done()) {
        _baking->step();
    } else if (_baking) {
        placeBackground();
    } else {
        return false;
    }
    ++_prepared;
    return true;
}

void SlamIntroView::buildArt() {
    const double s = ScreenSize::scale;
    const std::string play = StringsStore::get("playButton");
    _womensBtn = std::make_shared<engine::StandardButton>(play);
    _womensBtn->setName("womensPlayButton");
    _mensBtn = std::make_shared<engine::StandardButton>(play);
    _mensBtn->setName("mensPlayButton");
    _backBtn = std::make_shared<widgets::BackButton>();
    _backBtn->setName("backBtn");

    const std::string_view country = countryOf(_prefix);
    if (country.empty()) {
        // Only the slam list and the slam screens open an intro, always with an edition of its own.
        platform::log::error("SlamIntroView",
                             "\"" + _slamId + "\" is no slam of an intro: only Back is offered");
        addChild(_backBtn);
        return;
    }

    auto art = ArtLibrary::createContainer(artClass(country));
    setCentredText(*art, "message", StringsStore::get(introTextId()));
    // Titles and court attributes are the same in every edition of a country.
    const std::string base = _prefix + "2013";
    setCentredText(*art, "womensTitle", StringsStore::get(base + "WomensTournament"));
    setCentredText(*art, "mensTitle", StringsStore::get(base + "MensTournament"));
    if (auto court =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(ArtLibrary::child(*art, "court"))) {
        auto line = [&](const char* label, const char* value) {
            return StringsStore::get(label) + " " + StringsStore::get(base + value);
        };
        widgets::setFittedText(*court, "title", StringsStore::get("slamsCourtAttributesTitle"));
        setCentredText(*court, "message1",
                       line("slamsCourtAttributesSurface", "CourtSurface") + "\n" +
                           line("slamsCourtAttributesSpeed", "CourtSpeed"));
        setCentredText(*court, "message2",
                       line("slamsCourtAttributesBounce", "CourtBounce") + "\n" +
                           line("slamsCourtAttributesSuits", "CourtSuits"));
    }
    // The art marks where the buttons go. Its positions are unscaled while the picture is drawn at
    // scale s, so a mark at x 100 with s 2 puts the button at 200. The marks are hidden before the
    // baking, or the picture would show them too.
    for (auto [name, button] : {std::pair{"womensPlayBtn", _womensBtn}, std::pair{"mensPlayBtn", _mensBtn}}) {
        if (auto place = ArtLibrary::child(*art, name)) {
            button->setX(place->x() * s);
            button->setY(place->y() * s);
            place->setVisible(false);
        }
    }
    fillArt(*art);

    _art = art;
    // A big picture with much text: a few of its parts a frame while the fade covers it.
    _baking = std::make_unique<engine::SteppedBitmap>(art, s, s, kArtSteps);
}

// Runs once the last baking step is done. The picture is added first, so that the buttons lie over
// it.
void SlamIntroView::placeBackground() {
    _background = std::make_shared<engine::BitmapSprite>();
    _background->adopt(_baking->finish());
    _baking.reset();
    _background->setName("background");
    addChild(_background);
    addChild(_backBtn);
    addChild(_womensBtn);
    addChild(_mensBtn);
}

void SlamIntroView::start() {
    ViewContainer::start();
    if (_backBtn)
        whileStarted += _backBtn->click.add([this] {
            if (app) app->showSlams();
        });
    // Without a country the play buttons exist but are not on the screen; the missing background
    // keeps them unconnected.
    if (_womensBtn && _background)
        whileStarted += _womensBtn->click.add([this] { playGame(std::string(data::Gender::female)); });
    if (_mensBtn && _background)
        whileStarted += _mensBtn->click.add([this] { playGame(std::string(data::Gender::male)); });
}

void SlamIntroView::handleBackButton(platform::Event&) {
    if (app) app->showSlams();
}

void SlamIntroView::stop() {
    whileStarted.clear();
    ViewContainer::stop();
}

void SlamIntroView::dispose() {
    whileStarted.clear();
    _art.reset();
    _baking.reset();
    // Back at 0, the next prepareAhead starts again with buildArt.
    _prepared = 0;
    widgets::disposeChild(*this, _background);
    widgets::disposeChild(*this, _backBtn);
    widgets::disposeChild(*this, _womensBtn);
    widgets::disposeChild(*this, _mensBtn);
    while (numChildren() > 0)
        removeChildAt(0);
}

}  // namespace lobwick::menus
