#include "engine/display/StandardButton.h"

namespace lobwick::engine {

StandardButton::StandardButton(std::string label_, double scale_) : label(std::move(label_)) {
    scale = scale_;
    maker = std::make_shared<StandardButtonMaker>(label);
    setUpState(maker->up());
    setDownState(maker->down());
    // The pressed look is the hit area: it is what the finger lands on.
    setHitTestState(downState());
    setDisabledState(maker->disabled());
}

}  // namespace lobwick::engine
