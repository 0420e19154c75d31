#include "widgets/DialogButton.h"

#include "widgets/labelledArt.h"

namespace lobwick::widgets {

DialogButton::DialogButton(std::string label_, double scale_) : label(std::move(label_)) {
    // The baking scale goes first: the states are drawn at it.
    scale = scale_;
    setUpState(labelledArt("DialogButtonUp", label));
    setDownState(labelledArt("DialogButtonDown", label));
}

}  // namespace lobwick::widgets
