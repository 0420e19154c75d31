/*
 * Lays out one renderer for each data entry along the scroll axis and reuses renderers between
 * data sets. setData stores the entries and calls redrawList, which first has removeList move the
 * old renderers into a cache, then takes from that cache before creating new ones. The scroll
 * offset is also offered as a fraction of the scroll range, and is reported in that form when the
 * list moves.
 */
#include "widgets/ItemList.h"

#include "platform/display/Shape.h"
#include "widgets/HScroll.h"
#include "widgets/VScroll.h"

namespace lobwick::widgets {

namespace {

// An invisible one-pixel square that holds the content extent open.
platform::DisplayObjectPtr marginSquare(bool horizontal, double at) {
    auto square = std::make_shared<platform::Shape>();
    // Zero alpha keeps the square unseen while its shape still counts towards the content's size.
    square->graphics().beginFill(0x000000, 0);
    if (horizontal)
        square->graphics().drawRect(at, 0, 1, 1);
    else
        square->graphics().drawRect(0, at, 1, 1);
    square->graphics().endFill();
    return square;
}

}  // namespace

template <class Scroll>
ItemList<Scroll>::ItemList(ItemRendererClass rendererClass, double pitch, platform::Listenable<double> tick)
    : Scroll(tick), _class(std::move(rendererClass)), _pitch(pitch), _tick(tick) {
    _positionReport = this->move().add(this, &ItemList::reportPosition);
}

template <class Scroll>
void ItemList<Scroll>::setData(std::vector<std::any> data) {
    _data = std::move(data);
    redrawList();
}

template <class Scroll>
void ItemList<Scroll>::removeList() {
    // Going backwards means a removal does not shift the children still to be visited.
    for (int i = this->numChildren() - 1; i >= 0; --i) {
        platform::DisplayObjectPtr child = this->removeChildAt(i);
        // Children that are not renderers, such as the margin squares, are taken off and dropped
        // without being cached.
        if (!child || !_class.isInstance(*child)) continue;
        auto renderer = std::dynamic_pointer_cast<ItemRenderer>(child);
        if (!renderer) continue;
        // Listeners get the renderer before it is disposed, so they can still detach from it in
        // its working state.
        _itemRendererRemoved.dispatch(renderer);
        renderer->dispose();
        // A disposed renderer is used again, so its dispose must leave it fit for another setData.
        _cache.push_back(std::move(renderer));
    }
    itemRenderers.clear();
}

template <class Scroll>
void ItemList<Scroll>::redrawList() {
    removeList();
    const bool horizontal = this->axis() == Scroller::Axis::Horizontal;
    for (std::size_t i = 0; i < _data.size(); ++i) {
        std::shared_ptr<ItemRenderer> renderer;
        if (!_cache.empty()) {
            // Removal ran from last to first, so the back of the cache holds the old first item,
            // and entries tend to get their former renderer back.
            renderer = std::move(_cache.back());
            _cache.pop_back();
        } else {
            renderer = _class.create();
        }
        renderer->setTick(_tick);
        renderer->setData(_data[i]);
        renderer->setTick(_tick);
        auto display = std::dynamic_pointer_cast<platform::DisplayObject>(renderer);
        // With a margin of 100 and a pitch of 50, item 2 stands at 200.
        const double at = margin + static_cast<double>(i) * _pitch;
        if (horizontal)
            display->setX(at);
        else
            display->setY(at);
        this->addChild(display);
        itemRenderers.push_back(renderer);
        // Sent once the renderer has its data, its place and its entry in itemRenderers.
        _itemRendererAdded.dispatch(renderer);
    }
    if (margin > 0) {
        // Five items of 50 with a margin of 100 make 450, so the squares cover 0 to 1 and 449 to
        // 450 and both margins can be scrolled into view.
        const double extent = static_cast<double>(_data.size()) * _pitch + 2 * margin;
        this->addChild(marginSquare(horizontal, 0));
        this->addChild(marginSquare(horizontal, extent - 1));
    }
}

template <class Scroll>
void ItemList<Scroll>::dispose() {
    // Only the children need disposing here, as cached renderers were disposed on their way into
    // the cache.
    for (int i = this->numChildren() - 1; i >= 0; --i) {
        platform::DisplayObjectPtr child = this->removeChildAt(i);
        if (auto renderer = std::dynamic_pointer_cast<ItemRenderer>(child)) renderer->dispose();
    }
    Scroll::dispose();
}

template <class Scroll>
double ItemList<Scroll>::scrollPosition() const {
    const double range = this->endOffset();
    // Without a range to scroll the position is 0, which also avoids a division by zero.
    return range > 0 ? this->scrollPos() / range : 0;
}

template <class Scroll>
void ItemList<Scroll>::setScrollPosition(double p) {
    // The reverse of scrollPosition: 0.5 over a range of 800 goes to offset 400.
    this->scrollToInstantly(p * this->endOffset());
}

template <class Scroll>
void ItemList<Scroll>::reportPosition() {
    _positionChanged.dispatch(scrollPosition());
}

// Builds the two instances, horizontal and vertical, whose method bodies are in this file.
template class ItemList<HScroll>;
template class ItemList<VScroll>;

}  // namespace lobwick::widgets
