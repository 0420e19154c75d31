#pragma once

#include "platform/signals/Signal.h"

namespace lobwick::data {
class StoreManager;
}

namespace lobwick::menus {

// The model of one panel of the challenge history: which panel, the clock that scrolls its rows
// and the stores it fills them from.
struct HistoryMenuData {
    static constexpr int scores = 1;
    static constexpr int opponents = 2;

    platform::Signal<double>* tick = nullptr;
    data::StoreManager* storeManager = nullptr;
    // `scores` builds the scores panel; any other value the opponents panel.
    int panelType = scores;
};

}  // namespace lobwick::menus
