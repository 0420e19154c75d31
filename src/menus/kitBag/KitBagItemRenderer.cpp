/*
 * Turns a racquet record into a single baked picture that the carousel can shrink and fade
 * cheaply. Setting data paints and bakes the art and records its centre, the scaling call then
 * only moves and fades that bitmap, and disposing empties the renderer so it can be filled again.
 */
#include "menus/kitBag/KitBagItemRenderer.h"

#include "engine/display/BitmapSprite.h"
#include "engine/display/getColourTransform.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"

namespace lobwick::menus {

KitBagItemRenderer::KitBagItemRenderer() = default;

KitBagItemRenderer::~KitBagItemRenderer() {
    dispose();
}

void KitBagItemRenderer::setData(std::any data) {
    auto racquet = widgets::itemRecord<engine::Racquet>(data, "KitBagItemRenderer", "a racquet");
    // The comparison is by pointer, so a racquet whose colours change in place is not repainted.
    if (!racquet || racquet == _racquet) return;
    // Must come before the two assignments below, because dispose also clears the record and the
    // data.
    dispose();
    _racquet = std::move(racquet);
    _data = std::move(data);

    auto art = platform::ArtLibrary::createContainer("RacketKitBag");
    auto frame = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        platform::ArtLibrary::child(*art, "Racquet"));
    if (frame) {
        platform::ArtLibrary::child(*frame, "highlight")
            ->setColorTransform(engine::getColourTransform(_racquet->highlightColour));
        platform::ArtLibrary::child(*frame, "lowlight")
            ->setColorTransform(engine::getColourTransform(_racquet->lowlightColour));
    }
    // The colours have to be set before this point, since the bitmap is made from the art as it
    // stands now.
    _background = std::make_shared<engine::BitmapSprite>(art, 1);
    _background->setMouseEnabled(false);
    const auto& pixels = _background->bitmapData();
    _centreX = pixels ? pixels->width() / 2.0 : 0;
    _centreY = pixels ? pixels->height() / 2.0 : 0;
    // The picture's corner at the renderer's origin: sizing works on the picture's own extent.
    _background->platform::DisplayObject::setX(0);
    _background->platform::DisplayObject::setY(0);
    addChild(_background);
}

void KitBagItemRenderer::changeScaleAndAlpha(double factor) {
    if (!_background) return;
    _background->setScale(factor);
    // With a centre at 100 and a factor of 0.8 the corner moves to 20, so a picture 200 wide spans
    // 20 to 180 and stays centred on 100; its opacity becomes 0.64.
    _background->platform::DisplayObject::setX((1 - factor) * _centreX);
    _background->platform::DisplayObject::setY((1 - factor) * _centreY);
    _background->setAlpha(factor * factor);
}

void KitBagItemRenderer::dispose() {
    if (_background) {
        removeChild(_background.get());
        _background->dispose();
        _background.reset();
    }
    // A recycled renderer builds its picture again for whatever racquet it is given next.
    _racquet.reset();
    _data.reset();
    _centreX = _centreY = 0;
}

}  // namespace lobwick::menus
