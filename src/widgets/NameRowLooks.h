#pragma once

#include <array>
#include <functional>
#include <memory>

namespace lobwick::engine {
class BitmapSprite;
}

namespace lobwick::platform {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace lobwick::platform

namespace lobwick::widgets {

enum class NameRowLook { Standard, Highlighted, TopLine, BottomLine };

// The baked looks of one name row of a centred list, shown on the row they were made for: the
// name, the line above, the line below (the last row only) and the highlighted name. The centred
// row shows its highlighted name alone; the row below it drops its line above, since the
// highlighted row draws none under it.
class NameRowLooks {
  public:
    using ArtFor = std::function<std::shared_ptr<platform::DisplayObjectContainer>(NameRowLook)>;

    explicit NameRowLooks(platform::DisplayObjectContainer& row);
    ~NameRowLooks();

    // Bakes the looks of the row at `listIndex` and shows it unhighlighted.
    void build(int listIndex, int listLength, const ArtFor& art);
    // The looks go under this child of the row, so it stays on top (a live picture).
    void keepUnder(const std::shared_ptr<platform::DisplayObject>& top);
    // The row at `index` is now the highlighted one.
    void highlightedChanged(int index);
    // Takes the looks off the row and frees them.
    void clear();

    bool built() const;
    bool shows(NameRowLook look) const;

  private:
    std::shared_ptr<engine::BitmapSprite>& image(NameRowLook look);
    void show(NameRowLook look);
    void hide(NameRowLook look);

    platform::DisplayObjectContainer& _row;
    int _listIndex = 0;
    std::array<std::shared_ptr<engine::BitmapSprite>, 4> _images;
    std::weak_ptr<platform::DisplayObject> _top;
};

}  // namespace lobwick::widgets
