/*
 * Builds the button's two states, each from its own art with the localised label written into it
 * at construction.
 */
#include "widgets/CloseFCTileButton.h"

#include "engine/utils/StringsStore.h"
#include "platform/art/ArtLibrary.h"
#include "platform/text/TextField.h"

namespace lobwick::widgets {

namespace {

platform::DisplayObjectPtr labelled(const char* className) {
    auto art = platform::ArtLibrary::createContainer(className);
    // Art that has no such text field is still used, only without a label.
    if (auto label = platform::ArtLibrary::textField(*art, "label"))
        label->setText(engine::StringsStore::get(std::string(CloseFCTileButton::labelKey)));
    return art;
}

}  // namespace

CloseFCTileButton::CloseFCTileButton() {
    setUpState(labelled("CloseFCTileButtonUp"));
    setDownState(labelled("CloseFCTileButtonDown"));
}

}  // namespace lobwick::widgets
