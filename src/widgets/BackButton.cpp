/*
 * Builds a two-state button from library art and places it by the safe area: 1000 by 600 gives x
 * -500 and y 300.
 */
#include "widgets/BackButton.h"

#include "engine/utils/ScreenSize.h"
#include "platform/art/ArtLibrary.h"

namespace lobwick::widgets {

BackButton::BackButton()
    : BitmapButton(platform::ArtLibrary::create("MenuBackButton"),
                   platform::ArtLibrary::create("MenuBackButtonDown")) {
    setX(-engine::ScreenSize::safeDisplayWidth / 2);
    setY(engine::ScreenSize::safeDisplayHeight / 2);
}

}  // namespace lobwick::widgets
