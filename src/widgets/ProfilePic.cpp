/*
 * Loads one picture at a time from the device cache or the web and shows it scaled and centred on
 * the origin. setUrl clears the previous load, picks the source and starts a loader; onLoaded then
 * stores a web picture in the cache, displays it and fires loaded. _cachedUrl records which source
 * was picked, so it must be set before loading starts.
 */
#include "widgets/ProfilePic.h"

#include "data/config/AppConfig.h"
#include "data/io/PictureCache.h"
#include "engine/utils/ScreenSize.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace lobwick::widgets {

namespace {

bool isWebAddress(const std::string& url) {
    std::string scheme = url.substr(0, url.find(':'));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // Without a colon the whole text becomes the scheme, so a bare "http" is turned down by the
    // first test.
    return url.find(':') != std::string::npos && (scheme == "http" || scheme == "https");
}

// A cached address is used only when it names one of the cache's own files in its directory.
std::optional<std::string> ownCachedFile(const std::optional<std::string>& cached) {
    if (!cached || cached->rfind("file://", 0) != 0) return std::nullopt;
    const std::filesystem::path file(cached->substr(7));
    if (!data::PictureCache::isPictureName(file.filename().string())) return std::nullopt;
    // The parent must equal the cache directory exactly, so a file in a subfolder is refused and
    // the picture comes from the web.
    if (file.parent_path() != data::AppConfig::cacheDirectory()) return std::nullopt;
    return cached;
}

}  // namespace

ProfilePic::ProfilePic(const std::string& url, double targetWidth, bool showBackground)
    : _showBackground(showBackground), _targetWidth(targetWidth) {
    if (showBackground) {
        auto art = platform::ArtLibrary::create("FriendChallengeProfilePicLoader");
        const double artWidth = art->getBounds(art.get()).width;
        if (artWidth > 0) {
            const double factor = targetWidth / artWidth;
            _background = std::make_shared<engine::BitmapSprite>(art, factor);
            _background->setX(0);
            _background->setY(0);
            addChild(_background);
            // The frame's border is 2 art units each side.
            _targetWidth -= 4 * factor;
        }
    }
    if (!url.empty()) setUrl(url);
}

ProfilePic::~ProfilePic() = default;

void ProfilePic::setUrl(const std::string& url) {
    // The same address again does nothing, even when its last load failed.
    if (url == _url) return;
    freePicture();
    _url = url;
    _cachedUrl.reset();
    stopListening();
    _loader.reset();
    if (url.empty()) return;
    if (auto* cache = data::PictureCache::current) _cachedUrl = ownCachedFile(cache->retrieve(url));
    // From the web only the web's schemes: never a file or anything else the address names.
    if (!_cachedUrl && !isWebAddress(url)) {
        platform::log::warning("ProfilePic", "not a web address, not loaded");
        return;
    }
    // A loader per load: whatever the last one still had in flight is dropped with it.
    _loader = std::make_unique<data::PictureLoader>();
    // Both listeners are hooked before load, so a load that finishes at once is still heard.
    _complete = _loader->complete.add(this, &ProfilePic::onLoaded);
    _failed = _loader->failed.add([this] {
        platform::log::warning("ProfilePic", "picture not loaded: " + _loader->failure());
        stopListening();
    });
    _loader->load(_cachedUrl ? *_cachedUrl : url);
}

void ProfilePic::onLoaded() {
    auto bitmap = _loader->bitmap;
    if (!bitmap || bitmap->width() <= 0 || bitmap->height() <= 0) return;
    // A picture that came from the cache is not written back to it.
    if (!_cachedUrl)
        if (auto* cache = data::PictureCache::current) cache->store(_url, *bitmap);
    const double w = bitmap->width();
    const double h = bitmap->height();
    // At scale 2 and target 50, a 200 by 100 bitmap gets k = 0.5, so it shows 100 by 50 pixels
    // from (-50, -25).
    const double k = engine::ScreenSize::scale * _targetWidth / std::max(w, h);
    _picture = std::make_shared<platform::Bitmap>(bitmap, platform::PixelSnapping::Auto, true);
    _picture->setScale(k);
    _picture->setX(-k * w / 2);
    _picture->setY(-k * h / 2);
    addChild(_picture);
    loaded.dispatch();
}

void ProfilePic::stopListening() {
    _complete.disconnect();
    _failed.disconnect();
}

void ProfilePic::freePicture() {
    if (!_picture) return;
    removeChild(_picture.get());
    // The pixels are freed with the picture, so nobody may keep using the bitmap data after
    // another address is set.
    if (_picture->bitmapData()) _picture->bitmapData()->dispose();
    _picture.reset();
}

void ProfilePic::dispose() {
    stopListening();
    _loader.reset();
    freePicture();
    if (_background) {
        _background->dispose();
        removeChild(_background.get());
    }
}

}  // namespace lobwick::widgets
