#pragma once

#include <functional>

#include "platform/signals/Signal.h"
#include "widgets/ItemRenderer.h"

namespace lobwick::widgets {

class CentredHList;

// A renderer that takes its item in setData but bakes it only on build, so a carousel of many
// tiles bakes what comes into view and leaves the rest for later frames.
class LazyItemRenderer : public ItemRenderer {
  public:
    // Bakes the item once; nothing when baked already or without an item.
    virtual void build() = 0;
    virtual bool built() const = 0;
};

// Bakes the carousel's renderers in view and `beyond` more on each side.
void buildNearby(CentredHList& list, int beyond);
// Bakes one renderer of those buildNearby would, nearest the middle first; false when all are.
bool buildNextNearby(CentredHList& list, int beyond);
// Bakes one renderer not baked yet, nearest the middle first; false when all are.
bool buildNext(CentredHList& list);
// Bakes one renderer on each tick the carousel rests (it has not moved since the last tick) and
// `busy` says no, so a later drag finds the rest of the tiles drawn; until the connection ends.
platform::Connection buildWhileResting(platform::Signal<double>& tick, CentredHList& list,
                                       std::function<bool()> busy);

}  // namespace lobwick::widgets
