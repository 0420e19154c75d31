#pragma once

#include <any>
#include <memory>

#include "engine/display/BitmapSprite.h"
#include "platform/display/Sprite.h"
#include "widgets/ItemRenderer.h"

namespace lobwick::menuview {

// A carousel tile of the viewer: the SampleTile art with the face and title of its item (an int
// from 0), baked into one bitmap at the UI scale, its top-left corner at the tile's origin.
class SampleTile : public platform::Sprite, public widgets::ItemRenderer {
  public:
    static constexpr double artWidth = 580;
    static constexpr double artHeight = 400;
    static constexpr int faces = 7;

    void setData(std::any data) override;
    const std::any& data() const override { return _data; }
    void dispose() override;

  private:
    std::any _data;
    std::shared_ptr<engine::BitmapSprite> _picture;
};

}  // namespace lobwick::menuview
