/*
 * Bakes up to four pictures of a name row and swaps them on and off the row as the highlight moves
 * through the list. build fills the _images slots, and highlightedChanged later picks among them
 * through show and hide. Being shown is not stored anywhere: a look counts as shown when its
 * parent is the row.
 */
#include "widgets/NameRowLooks.h"

#include "engine/display/BitmapSprite.h"
#include "platform/display/DisplayObjectContainer.h"

namespace lobwick::widgets {

using Look = NameRowLook;

NameRowLooks::NameRowLooks(platform::DisplayObjectContainer& row) : _row(row) {}

NameRowLooks::~NameRowLooks() = default;

std::shared_ptr<engine::BitmapSprite>& NameRowLooks::image(Look look) {
    return _images[static_cast<std::size_t>(look)];
}

void NameRowLooks::build(int listIndex, int listLength, const ArtFor& art) {
    clear();
    _listIndex = listIndex;
    for (Look look : {Look::Standard, Look::Highlighted, Look::TopLine, Look::BottomLine}) {
        // Of 5 rows just index 4 gets a bottom line; elsewhere its slot stays null and show skips
        // it.
        if (look == Look::BottomLine && listIndex != listLength - 1) continue;
        auto baked = std::make_shared<engine::BitmapSprite>(art(look), 1);
        // The row only passes presses on, so the list under it drags.
        baked->setMouseEnabled(false);
        image(look) = std::move(baked);
    }
    show(Look::Standard);
    show(Look::TopLine);
    show(Look::BottomLine);
}

void NameRowLooks::keepUnder(const std::shared_ptr<platform::DisplayObject>& top) {
    _top = top;
}

bool NameRowLooks::built() const {
    // Standard is baked first in each build, so its slot stands for the whole set.
    return _images[static_cast<std::size_t>(Look::Standard)] != nullptr;
}

bool NameRowLooks::shows(Look look) const {
    const auto& baked = _images[static_cast<std::size_t>(look)];
    return baked && baked->parent() == &_row;
}

void NameRowLooks::show(Look look) {
    const auto& baked = image(look);
    if (!baked || shows(look)) return;
    auto top = _top.lock();
    // Inserting at the top child's index pushes that child up one, so it stays above the look.
    if (top && top->parent() == &_row)
        _row.addChildAt(baked, _row.getChildIndex(top.get()));
    else
        _row.addChild(baked);
}

void NameRowLooks::hide(Look look) {
    if (shows(look)) _row.removeChild(image(look).get());
}

void NameRowLooks::highlightedChanged(int index) {
    if (!built()) return;
    if (index == _listIndex) {
        hide(Look::Standard);
        hide(Look::TopLine);
        hide(Look::BottomLine);
        show(Look::Highlighted);
        return;
    }
    hide(Look::Highlighted);
    show(Look::Standard);
    show(Look::BottomLine);
    // With row 2 highlighted, row 3 hides its top line; with row 5 highlighted, row 3 shows it
    // again.
    if (index == _listIndex - 1)
        hide(Look::TopLine);
    else
        show(Look::TopLine);
}

void NameRowLooks::clear() {
    for (auto& baked : _images) {
        if (!baked) continue;
        if (baked->parent() == &_row) _row.removeChild(baked.get());
        baked->dispose();
        baked.reset();
    }
}

}  // namespace lobwick::widgets
