/*
 * Builds the parts carousel screens share: a backdrop flattened from its art and a horizontal list
 * sized from the screen's scale. Neither is attached to a parent here, so the caller adds them.
 */
#include "widgets/carouselScreen.h"

#include "engine/display/BitmapSprite.h"
#include "engine/utils/ScreenSize.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/Sprite.h"
#include "widgets/labelledArt.h"

namespace lobwick::widgets {

using engine::ScreenSize;
using platform::ArtLibrary;

std::shared_ptr<engine::BitmapSprite> titledBackdrop(std::string_view titleArt, const std::string& subtitle) {
    auto holder = std::make_shared<platform::Sprite>();
    holder->addChild(ArtLibrary::create("MenuBackground"));
    if (auto title = ArtLibrary::createContainer(titleArt)) {
        // The subtitle goes in before the holder reaches BitmapSprite, so the baked picture
        // includes it.
        setFittedText(*title, "subtitle", subtitle);
        holder->addChild(title);
    }
    auto backdrop = std::make_shared<engine::BitmapSprite>(holder, 1);
    backdrop->setName("background");
    return backdrop;
}

std::shared_ptr<CentredHList> tileCarousel(ItemRendererClass tiles, double tileWidth, double tileHeight,
                                           double y, platform::Listenable<double> tick) {
    const double s = ScreenSize::scale;
    auto menu = std::make_shared<CentredHList>(std::move(tiles), tileWidth * s, std::move(tick));
    menu->setName("carousel");
    menu->setWidth(ScreenSize::displayWidth);
    menu->setHeight(tileHeight * s);
    // Tile sizes and y are multiplied by the scale, the display width is not. With a width of 1000
    // the list starts at -500, which centres it on x = 0.
    menu->setX(-ScreenSize::displayWidth / 2);
    menu->setY(y * s);
    return menu;
}

}  // namespace lobwick::widgets
