#pragma once

#include "platform/signals/Listenable.h"
#include "platform/signals/Signal.h"
#include "widgets/ItemRenderer.h"

namespace lobwick::widgets {

// An item list (HList or List) with a margin that lets the first and last items reach the middle
// of the window, a snap to the nearest item whenever a scroll slows or stops, and a report of the
// item in the middle. CentredHList and CentredList are the two instances.
template <class ListT>
class CentredItemList : public ListT {
  public:
    // `snapSpeed`: art units a second of the snap, times the UI scale.
    CentredItemList(ItemRendererClass rendererClass, double pitch, platform::Listenable<double> tick,
                    double snapSpeed);

    // The window size; the length along the axis also sets the margin for the next data.
    void setWidth(double w);
    void setHeight(double h);

    // The item at the middle of the window for the current offset.
    int middleItem() const;
    void scrollToIndexInstantly(int index);

    platform::Listenable<int> itemChanged() const { return _itemChanged.listenable(); }

    // The item in the middle; screens may write it before a guided scroll.
    int currentItem = 0;

  protected:
    // Snaps to the nearest item.
    void centreList();
    void scrollToIndex(int index, double seconds);

  private:
    void reportMiddleItem();

    double _snapSpeed;
    platform::Signal<int> _itemChanged;
    platform::ScopedConnection _middleReport;
    platform::ScopedConnection _centreOnSlowing;
    platform::ScopedConnection _centreOnComplete;
};

}  // namespace lobwick::widgets
