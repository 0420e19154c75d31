/*
 * Builds both button states from labelled art, reading the label from the string store once, at
 * construction.
 */
#include "widgets/CloseButton.h"

#include "engine/utils/StringsStore.h"
#include "widgets/labelledArt.h"

namespace lobwick::widgets {

CloseButton::CloseButton() {
    const std::string text = engine::StringsStore::get("closeButton");
    setUpState(labelledArt("CloseButtonUp", text));
    setDownState(labelledArt("CloseButtonDown", text));
}

}  // namespace lobwick::widgets
