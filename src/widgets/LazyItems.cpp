#include "widgets/LazyItems.h"

#include <algorithm>
#include <cmath>

#include "engine/utils/ScreenSize.h"
#include "widgets/CentredHList.h"

namespace lobwick::widgets {

namespace {

// How many items each side of the middle show, and `beyond` more.
int reachOf(const CentredHList& list, int beyond) {
    // An item shows while its centre is within half the display and half an item of the middle.
    return static_cast<int>(std::ceil(engine::ScreenSize::displayWidth / 2 / list.pitch() + 0.5)) - 1 +
           beyond;
}

// Bakes the first renderer not baked yet within `reach` of the middle, nearest first.
bool buildNextWithin(CentredHList& list, int reach) {
    const auto& renderers = list.itemRenderers;
    const int n = static_cast<int>(renderers.size());
    const int middle = std::clamp(list.middleItem(), 0, std::max(0, n - 1));
    for (int d = 0; d <= reach; ++d)
        for (int i : {middle + d, middle - d}) {
            if (i < 0 || i >= n) continue;
            auto* item = dynamic_cast<LazyItemRenderer*>(renderers[i].get());
            if (item && !item->built()) {
                item->build();
                return true;
            }
        }
    return false;
}

}  // namespace

void buildNearby(CentredHList& list, int beyond) {
    const auto& renderers = list.itemRenderers;
    const int n = static_cast<int>(renderers.size());
    if (n == 0) return;
    const int middle = std::clamp(list.middleItem(), 0, n - 1);
    const int reach = reachOf(list, beyond);
    for (int i = std::max(0, middle - reach); i <= std::min(n - 1, middle + reach); ++i)
        if (auto* item = dynamic_cast<LazyItemRenderer*>(renderers[i].get())) item->build();
}

bool buildNextNearby(CentredHList& list, int beyond) {
    return buildNextWithin(list, reachOf(list, beyond));
}

bool buildNext(CentredHList& list) {
    return buildNextWithin(list, static_cast<int>(list.itemRenderers.size()));
}

platform::Connection buildWhileResting(platform::Signal<double>& tick, CentredHList& list,
                                       std::function<bool()> busy) {
    return tick.add([&list, busy = std::move(busy), last = list.scrollPosition()](double) mutable {
        const double position = list.scrollPosition();
        const bool resting = position == last;
        last = position;
        if (resting && !busy()) buildNext(list);
    });
}

}  // namespace lobwick::widgets
