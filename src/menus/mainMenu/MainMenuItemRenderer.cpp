/*
 * Shows one tile of the hub and is recycled from record to record: setData stores a record, build
 * bakes its art, and dispose empties the renderer for the next one. Build measures the art before
 * anything else, since the lock and a promotion's picture are placed from that size. The picture
 * arrives later through the loader's signal and replaces the button, while the lock sits in a
 * holder of its own above. The locked flag belongs to the shared record, so it outlives a dispose.
 */
#include "menus/mainMenu/MainMenuItemRenderer.h"

#include <filesystem>

#include "data/config/AppConfig.h"
#include "data/config/MenuNames.h"
#include "data/io/PictureLoader.h"
#include "engine/display/BitmapButton.h"
#include "engine/display/BitmapSprite.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "nativeExtensions/facebook/Facebook.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "widgets/labelledArt.h"

namespace lobwick::menus {

using data::MenuNames;
using engine::ScreenSize;
using platform::ArtLibrary;

namespace {

constexpr double holderWidth = 580;  // screen pixels, as the lock's holder has always been
constexpr double holderHeight = 440;

// Ids without a branch, the promotion's among them, get the blank art; the promotion keeps it
// until its picture has loaded.
const char* artClass(const std::string& id) {
    if (id == MenuNames::club) return "MainMenuClub";
    if (id == MenuNames::worldDom) return "MainMenuWorldDom";
    if (id == MenuNames::dailyChallenge) return "MainMenuDailyChallenge";
    if (id == MenuNames::slams) return "MainMenuSlams";
    if (id == MenuNames::friendChallenge) return "MainMenuFriendChallenge";
    if (id == MenuNames::quillmoor) return "MainMenuQuillmoor";
    return "MainMenuBlank";
}

}  // namespace

MainMenuItemRenderer::MainMenuItemRenderer() = default;

MainMenuItemRenderer::~MainMenuItemRenderer() {
    dispose();
}

std::shared_ptr<platform::DisplayObjectContainer> MainMenuItemRenderer::tileArt(
    const MainMenuTileData& tile) {
    auto art = ArtLibrary::createContainer(artClass(tile.id));
    widgets::setFittedText(*art, "subtitle", engine::StringsStore::get(tile.id));
    if (tile.id == MenuNames::friendChallenge) {
        widgets::setFittedText(*art, "facebookText", engine::StringsStore::get("fbLoginButton"));
        // The session is read once, when the art is made: open shows the subtitle, closed shows
        // the Facebook logo and login text instead. A later login does not change a tile already
        // baked.
        const bool session = nativeExtensions::Facebook::isSessionOpen();
        ArtLibrary::child(*art, "subtitle")->setVisible(session);
        ArtLibrary::child(*art, "facebookLogo")->setVisible(!session);
        ArtLibrary::child(*art, "facebookText")->setVisible(!session);
    }
    return art;
}

// The name must be a single path component: "promo.png" passes, while "a/b.png", ".." and an empty
// name give an empty path, which loadPicture takes as nothing to load. The refused characters are
// built with an explicit length of 3, as the zero byte among them would otherwise end the string.
std::string MainMenuItemRenderer::picturePath(const std::string& image) {
    // A name from the promotions feed: only a plain file of the cache directory is read.
    const bool bare = !image.empty() && image != "." && image != ".." &&
                      image.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
    if (!bare) {
        platform::log::warning(
            "MainMenuItemRenderer",
            "promotion picture \"" + image + "\" is not a file name in the cache; the tile stays blank");
        return {};
    }
    return (data::AppConfig::cacheDirectory() / image).string();
}

void MainMenuItemRenderer::setData(std::any data) {
    auto tile = widgets::itemRecord<MainMenuTileData>(data, "MainMenuItemRenderer", "tile data");
    // Records are compared by pointer, not content: being given the held one again keeps the baked
    // tile and a picture still loading.
    if (!tile || tile == _tile) return;
    // Must come before the two assignments, as dispose resets _tile and _data.
    dispose();
    _tile = std::move(tile);
    _data = std::move(data);
}

void MainMenuItemRenderer::build() {
    if (_built || !_tile) return;
    _built = true;
    auto art = tileArt(*_tile);
    // The box starts at 0, so its far edge is offset plus size: art at x 10 with a width of 200
    // gives 210.
    const auto bounds = art->getBounds(art.get());
    _artWidth = bounds.x + bounds.width;
    _artHeight = bounds.y + bounds.height;
    // A disabled tile takes no press, so the tile's own box keeps the carousel draggable.
    graphics().clear();
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, _artWidth * ScreenSize::scale, _artHeight * ScreenSize::scale);
    setButton(art);

    // A recycled renderer starts unlocked; the data's lock is shown again.
    if (_tile->locked) {
        // setLocked returns early when the flag already has the asked value, so it is cleared
        // first; otherwise the new button would be neither dimmed nor disabled and no lock would
        // appear.
        _tile->locked = false;
        setLocked(true);
    }
    if (_tile->id == MenuNames::promo && _tile->data) loadPicture();
}

// Also replaces a button already shown. Its alpha and enabled state are carried over, so a picture
// that arrives while the tile is locked stays dimmed and takes no press.
void MainMenuItemRenderer::setButton(const platform::DisplayObjectPtr& up) {
    double alpha = 1;
    bool enabled = true;
    if (_button) {
        alpha = _button->alpha();
        enabled = _button->enabled();
        _buttonHandlers.clear();
        removeChild(_button.get());
        _button->dispose();
    }
    _button = std::make_shared<engine::BitmapButton>(up);
    _button->setName(_tile->id);
    _button->setAlpha(alpha);
    if (!enabled) _button->disable();
    _buttonHandlers += _button->downAndUp.add([this] { _selected.dispatch(_tile); });
    // Index 0 keeps the button under the lock holder, which may already be there when the picture
    // arrives.
    addChildAt(_button, 0);
}

void MainMenuItemRenderer::loadPicture() {
    const std::string path = picturePath(_tile->data->image);
    if (path.empty()) return;
    _loader = std::make_unique<data::PictureLoader>();
    _loaderHandlers += _loader->complete.add(this, &MainMenuItemRenderer::onPictureLoaded);
    _loaderHandlers += _loader->failed.add([this] {
        platform::log::warning("MainMenuItemRenderer", "promotion picture not shown (" + _loader->failure() +
                                                           "); the tile stays blank");
    });
    _loader->load("file://" + path);
}

void MainMenuItemRenderer::onPictureLoaded() {
    if (!_loader || !_loader->bitmap || !_tile) return;
    auto bitmap = _loader->bitmap;
    // Drawn at its own pixel size, centred in the tile's box.
    auto picture = std::make_shared<engine::BitmapSprite>();
    picture->adopt(engine::BitmapFrame(0, bitmap, 0, 0));
    setButton(picture);
    // With an art width of 200, a scale of 2 and a bitmap 300 wide, x is (400 - 300) / 2 = 50. A
    // bitmap larger than the box gets a negative offset and overhangs evenly.
    _button->setX((_artWidth * ScreenSize::scale - bitmap->width()) / 2);
    _button->setY((_artHeight * ScreenSize::scale - bitmap->height()) / 2);
    _showsPicture = true;
}

double MainMenuItemRenderer::alphaTile() const {
    return _button ? _button->alpha() : 0;
}

void MainMenuItemRenderer::setAlphaTile(double alpha) {
    if (_button) _button->setAlpha(alpha);
}

double MainMenuItemRenderer::alphaLock() const {
    return _lockHolder ? _lockHolder->alpha() : 0;
}

void MainMenuItemRenderer::setAlphaLock(double alpha) {
    if (_lockHolder) _lockHolder->setAlpha(alpha);
}

void MainMenuItemRenderer::enable() {
    if (_button) _button->enable();
}

void MainMenuItemRenderer::disable() {
    if (_button) _button->disable();
}

bool MainMenuItemRenderer::isLocked() const {
    return _tile && _tile->locked;
}

void MainMenuItemRenderer::setLocked(bool locked) {
    if (!_tile || locked == _tile->locked) return;
    _tile->locked = locked;
    const double s = ScreenSize::scale;
    if (locked) {
        setAlphaTile(lockedAlpha);
        disable();
        if (!_lockHolder) {
            _lock = std::make_shared<engine::BitmapSprite>(ArtLibrary::create("SlamTileLocked"), 1);
            _lock->setX(_artWidth / 2 * s);
            _lock->setY(_artHeight / 2 * s);
            _lockHolder = std::make_shared<platform::Sprite>();
            _lockHolder->setName("lock");
            _lockHolder->graphics().beginFill(0x000000, 0);
            _lockHolder->graphics().drawRect(0, 0, holderWidth, holderHeight);
            _lockHolder->setMouseEnabled(false);
            _lockHolder->setMouseChildren(false);
            _lockHolder->addChild(_lock);
        }
        addChild(_lockHolder);
        return;
    }
    setAlphaTile(1);
    enable();
    if (_lockHolder) {
        // The lock is thrown away rather than hidden, so alphaLock falls back to 0 and the next
        // locking makes a new one.
        removeChild(_lockHolder.get());
        _lock->dispose();
        _lock.reset();
        _lockHolder.reset();
    }
}

void MainMenuItemRenderer::stopLoading() {
    _loaderHandlers.clear();
    _loader.reset();
}

// May be called again or on an empty renderer, as the button and the lock are tested before
// release. Connections to the selected signal are kept, so a listener stays attached when the
// renderer is recycled.
void MainMenuItemRenderer::dispose() {
    stopLoading();
    _buttonHandlers.clear();
    if (_button) {
        removeChild(_button.get());
        _button->dispose();
        _button.reset();
    }
    if (_lockHolder) {
        removeChild(_lockHolder.get());
        _lock->dispose();
        _lock.reset();
        _lockHolder.reset();
    }
    // A recycled renderer builds its tile again for whatever data it is given next.
    graphics().clear();
    _tile.reset();
    _data.reset();
    _showsPicture = false;
    _built = false;
    _artWidth = _artHeight = 0;
}

}  // namespace lobwick::menus
