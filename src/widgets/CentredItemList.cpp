/*
 * Turns a scrolling item list into a carousel through the list's own signals: a move leads to the
 * report of the middle item, and a slowing or completed scroll leads to centreList. The methods
 * share one rule, that item i is in the middle when the scroll offset is i times the pitch. The
 * margin set with the window size makes this true.
 */
#include "widgets/CentredItemList.h"

#include <cmath>

#include "engine/utils/ScreenSize.h"
#include "widgets/CentredHList.h"
#include "widgets/CentredList.h"

namespace lobwick::widgets {

template <class ListT>
CentredItemList<ListT>::CentredItemList(ItemRendererClass rendererClass, double pitch,
                                        platform::Listenable<double> tick, double snapSpeed)
    : ListT(std::move(rendererClass), pitch, tick), _snapSpeed(snapSpeed) {
    _centreOnSlowing = this->scrollSlowing().add(this, &CentredItemList::centreList);
    _centreOnComplete = this->scrollComplete().add(this, &CentredItemList::centreList);
    // After the position report, which the list connected first.
    _middleReport = this->move().add(this, &CentredItemList::reportMiddleItem);
}

template <class ListT>
void CentredItemList<ListT>::setWidth(double w) {
    ListT::setWidth(w);
    // A window of 300 with a pitch of 100 gives a margin of 100, which centres the first item at
    // offset 0.
    if (this->axis() == Scroller::Axis::Horizontal) this->margin = (w - this->pitch()) / 2;
}

template <class ListT>
void CentredItemList<ListT>::setHeight(double h) {
    ListT::setHeight(h);
    if (this->axis() == Scroller::Axis::Vertical) this->margin = (h - this->pitch()) / 2;
}

template <class ListT>
int CentredItemList<ListT>::middleItem() const {
    const auto n = static_cast<int>(this->data().size());
    // Nearest whole number, a half going up.
    int index = static_cast<int>(std::floor(this->scrollPos() / this->pitch() + 0.5));
    if (index >= n) index = n - 1;
    // This clamp comes second for the sake of an empty list, where the one above yields -1.
    if (index < 0) index = 0;
    return index;
}

template <class ListT>
void CentredItemList<ListT>::reportMiddleItem() {
    const int index = middleItem();
    // An index that a screen wrote to currentItem beforehand counts as known and is not
    // dispatched.
    if (index == currentItem) return;
    currentItem = index;
    _itemChanged.dispatch(index);
}

template <class ListT>
void CentredItemList<ListT>::centreList() {
    const double target = middleItem() * this->pitch();
    // The time follows the distance: 50 away at speed 500 and UI scale 2 takes 0.05 seconds.
    const double seconds = std::abs(target - this->scrollPos()) / (_snapSpeed * engine::ScreenSize::scale);
    this->scrollTo(target, seconds);
}

template <class ListT>
void CentredItemList<ListT>::scrollToIndex(int index, double seconds) {
    this->scrollTo(index * this->pitch(), seconds);
}

template <class ListT>
void CentredItemList<ListT>::scrollToIndexInstantly(int index) {
    this->scrollToInstantly(index * this->pitch());
}

// The template bodies are in this file, so the instances declared extern in the headers are built
// here.
template class CentredItemList<HList>;
template class CentredItemList<List>;

}  // namespace lobwick::widgets
