#pragma once

#include "data/io/PictureLoader.h"
#include "engine/display/BitmapSprite.h"
#include "engine/utils/Disposable.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/signals/Signal.h"

#include <memory>
#include <optional>
#include <string>

namespace lobwick::widgets {

// A person's picture from the web, centred on the origin with its longer side targetWidth art
// units, optionally in a frame. A picture fetched once is kept by the picture cache and loaded from
// the device afterwards. Create with std::make_shared.
class ProfilePic : public platform::Sprite, public engine::Disposable {
  public:
    ProfilePic(const std::string& url, double targetWidth, bool showBackground);
    ~ProfilePic() override;
    ProfilePic(const ProfilePic&) = delete;
    ProfilePic& operator=(const ProfilePic&) = delete;

    const std::string& url() const { return _url; }
    // Starts loading another address; the picture shown goes at once.
    void setUrl(const std::string& url);

    platform::Signal<> loaded;

    // Frees the frame and the picture and stops listening to the loader.
    void dispose() override;

    // The cached copy's address when the cache had one for the current address.
    const std::optional<std::string>& cachedUrl() const { return _cachedUrl; }
    const std::shared_ptr<platform::Bitmap>& picture() const { return _picture; }
    const std::shared_ptr<engine::BitmapSprite>& background() const { return _background; }
    // The picture's longer side in art units, inside the frame's border when there is one.
    double targetWidth() const { return _targetWidth; }

  private:
    void onLoaded();
    void stopListening();
    void freePicture();

    std::string _url;
    std::optional<std::string> _cachedUrl;
    std::unique_ptr<data::PictureLoader> _loader;
    platform::ScopedConnection _complete;
    platform::ScopedConnection _failed;
    bool _showBackground;
    std::shared_ptr<engine::BitmapSprite> _background;
    double _targetWidth;
    std::shared_ptr<platform::Bitmap> _picture;
};

}  // namespace lobwick::widgets
