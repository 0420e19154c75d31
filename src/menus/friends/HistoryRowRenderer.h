#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/BitmapButton.h"
#include "platform/signals/Signal.h"
#include "widgets/ItemRenderer.h"

namespace lobwick::engine {
class UpdateableBitmapSprite;
}

namespace lobwick::platform {
class DisplayObjectContainer;
}

namespace lobwick::widgets {
class ProfilePic;
}

namespace lobwick::menus {

// What the history's rows share: the art, with its pictures inside, baked into the button's one
// face and baked again when a picture arrives or the selection changes; selected, the highlight
// shows and the texts turn white. A tap selects the row.
class HistoryRowRenderer : public engine::BitmapButton, public widgets::ItemRenderer {
  public:
    static constexpr double rowHeight = 46;

    ~HistoryRowRenderer() override;

    // Rows hand no model back through the list; a row's model is its itemData.
    const std::any& data() const override { return _none; }
    void setTick(platform::Listenable<double>) override {}

    // The art as baked last, for reading its marks and texts.
    const std::shared_ptr<platform::DisplayObjectContainer>& art() const { return _art; }
    bool selected() const { return _selected; }

    // Draws the row selected and tells its panel.
    void select();
    void deselect();
    // Frees the face and the pictures; the row may take a model again afterwards.
    void dispose() override;

  protected:
    // `texts` are the art's fields that turn white when selected.
    HistoryRowRenderer(const char* logTag, std::vector<std::string> texts);

    // The row's art by name, kept as art(); null, with the reason logged, when there is none.
    std::shared_ptr<platform::DisplayObjectContainer> makeArt(const char* name);
    // A picture without frame over the art's placeholder `place`, inside the art so it is baked
    // with the row; the art is baked at the UI scale, which the picture already has.
    void pictureOver(const char* place, const std::string& url);
    // Bakes the art unselected into the face and starts listening to the pictures and taps.
    void bake();
    // Tells the row's panel it is the selected one.
    virtual void selectionChanged() = 0;

  private:
    void draw(bool selected);

    const char* _log;
    std::vector<std::string> _texts;
    std::any _none;
    std::shared_ptr<platform::DisplayObjectContainer> _art;
    std::shared_ptr<engine::UpdateableBitmapSprite> _face;
    std::vector<std::shared_ptr<widgets::ProfilePic>> _pics;
    bool _selected = false;
    platform::ConnectionSet _handlers;
};

}  // namespace lobwick::menus
