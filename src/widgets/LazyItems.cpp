#include "widgets/LazyItems.h"

#include <algorithm>
#include <cmath>

#include "engine/utils/ScreenSize.h"
#include "widgets/CentredHList.h"

namespace lobwick::widgets {

void buildNearby(CentredHList& list, int beyond) {
    const auto& renderers = list.itemRenderers;
    const int n = static_cast<int>(renderers.size());
    if (n == 0) return;
    const int middle = std::clamp(list.middleItem(), 0, n - 1);
    // An item shows while its centre is within half the display and half an item of the middle.
    const int reach =
        static_cast<int>(std::ceil(engine::ScreenSize::displayWidth / 2 / list.pitch() + 0.5)) - 1 + beyond;
    for (int i = std::max(0, middle - reach); i <= std::min(n - 1, middle + reach); ++i)
        if (auto* item = dynamic_cast<LazyItemRenderer*>(renderers[i].get())) item->build();
}

bool buildNext(CentredHList& list) {
    const auto& renderers = list.itemRenderers;
    const int n = static_cast<int>(renderers.size());
    const int middle = std::clamp(list.middleItem(), 0, std::max(0, n - 1));
    for (int d = 0; d < n; ++d)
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
