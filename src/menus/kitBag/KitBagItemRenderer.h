#pragma once

#include <any>
#include <memory>

#include "engine/vo/Racquet.h"
#include "platform/display/Sprite.h"
#include "widgets/ItemRenderer.h"

namespace lobwick::engine {
class BitmapSprite;
}

namespace lobwick::menus {

// One racquet of the kit bag's carousel: the racquet picture painted in its colours, baked once,
// which the kit bag shrinks and fades about its centre.
class KitBagItemRenderer : public platform::Sprite, public widgets::ItemRenderer {
  public:
    KitBagItemRenderer();
    ~KitBagItemRenderer() override;

    // A shared_ptr<engine::Racquet>; the racquet it already holds changes nothing.
    void setData(std::any data) override;
    const std::any& data() const override { return _data; }

    // Scale `factor` about the picture's centre, opacity factor squared.
    void changeScaleAndAlpha(double factor);
    void dispose() override;

    const std::shared_ptr<engine::Racquet>& racquet() const { return _racquet; }
    const std::shared_ptr<engine::BitmapSprite>& background() const { return _background; }
    double centreX() const { return _centreX; }
    double centreY() const { return _centreY; }

  private:
    std::any _data;
    std::shared_ptr<engine::Racquet> _racquet;
    std::shared_ptr<engine::BitmapSprite> _background;
    double _centreX = 0;
    double _centreY = 0;
};

}  // namespace lobwick::menus
