#pragma once

#include <any>
#include <memory>
#include <string>

#include "menus/mainMenu/MainMenuTileData.h"
#include "platform/display/Sprite.h"
#include "platform/signals/Listenable.h"
#include "platform/signals/Signal.h"
#include "widgets/LazyItems.h"

namespace lobwick::data {
class PictureLoader;
}

namespace lobwick::engine {
class BitmapButton;
class BitmapSprite;
}  // namespace lobwick::engine

namespace lobwick::menus {

// One tile of the hub: the mode's art baked into a button named by the tile id (by build), the
// padlock laid over it while locked, and for the promotion the picture from the cache once it has
// loaded.
class MainMenuItemRenderer : public platform::Sprite, public widgets::LazyItemRenderer {
  public:
    static constexpr double lockedAlpha = 0.3;

    MainMenuItemRenderer();
    ~MainMenuItemRenderer() override;

    // A shared_ptr<MainMenuTileData>; the data it already holds changes nothing.
    void setData(std::any data) override;
    const std::any& data() const override { return _data; }
    // Bakes the tile for the data once; the hub builds every tile before it shows.
    void build() override;
    bool built() const override { return _built; }
    const std::shared_ptr<MainMenuTileData>& tileData() const { return _tile; }

    // Fired by a tap on the tile (a press and release in nearly the same place).
    platform::Listenable<std::shared_ptr<MainMenuTileData>> selected() const {
        return _selected.listenable();
    }

    double alphaTile() const;
    void setAlphaTile(double alpha);
    // 0 and ignored while no lock is shown.
    double alphaLock() const;
    void setAlphaLock(double alpha);
    void enable();
    void disable();
    bool isLocked() const;
    void setLocked(bool locked);

    // Drops a promotion picture still loading: its answer then changes nothing.
    void stopLoading();
    void dispose() override;

    engine::BitmapButton* button() const { return _button.get(); }
    platform::DisplayObject* lock() const { return _lockHolder.get(); }
    // True once the promotion picture has replaced the blank tile.
    bool showsPicture() const { return _showsPicture; }

    // The art of a tile id, its texts filled as the tile shows them (before it is baked).
    static std::shared_ptr<platform::DisplayObjectContainer> tileArt(const MainMenuTileData& tile);
    // The promotion picture's path in the cache, or none (logged) when the name is not a bare
    // file name.
    static std::string picturePath(const std::string& image);

  private:
    void setButton(const platform::DisplayObjectPtr& up);
    void loadPicture();
    void onPictureLoaded();

    std::any _data;
    std::shared_ptr<MainMenuTileData> _tile;
    std::shared_ptr<engine::BitmapButton> _button;
    std::shared_ptr<platform::Sprite> _lockHolder;
    std::shared_ptr<engine::BitmapSprite> _lock;
    std::unique_ptr<data::PictureLoader> _loader;
    platform::ConnectionSet _loaderHandlers;
    platform::ConnectionSet _buttonHandlers;
    platform::Signal<std::shared_ptr<MainMenuTileData>> _selected;
    double _artWidth = 0;
    double _artHeight = 0;
    bool _showsPicture = false;
    bool _built = false;
};

}  // namespace lobwick::menus
