/*
 * Turns a carousel item's number into a tile picture: setData fills the art for that number and
 * adds it as the one child it tracks, which dispose takes off again.
 */
#include "SampleTile.h"

#include <string>

#include "platform/art/ArtLibrary.h"
#include "platform/display/MovieClip.h"

namespace lobwick::menuview {

namespace {

const char* const kTitles[SampleTile::faces] = {"ACE",   "RALLY", "DEUCE",      "VOLLEY",
                                                "SMASH", "LOB",   "MATCH POINT"};

}  // namespace

void SampleTile::setData(std::any data) {
    // Without this, a reused tile would keep its old picture as a child beneath the new one.
    dispose();
    _data = std::move(data);
    // Null when the data is empty or not an int, so such a tile shows item 0.
    const int* item = std::any_cast<int>(&_data);
    const int index = item ? *item : 0;
    // The second wrap keeps negatives in range: -1 gives -1, then 6, "MATCH POINT"; 7 gives 0.
    const int face = ((index % faces) + faces) % faces;
    auto art = platform::ArtLibrary::createContainer("SampleTile");
    if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(platform::ArtLibrary::child(*art, "face")))
        clip->gotoAndStop(face + 1);
    platform::ArtLibrary::textField(*art, "title")->setText(kTitles[face]);
    platform::ArtLibrary::textField(*art, "caption")
        ->setText("Sample " + std::to_string(index + 1) + " - drag, fling, let go");
    setName("tile" + std::to_string(index));
    _picture = std::make_shared<engine::BitmapSprite>(art);
    addChild(_picture);
}

void SampleTile::dispose() {
    // Makes repeat calls, and the first setData, harmless.
    if (!_picture) return;
    removeChild(_picture.get());
    _picture->dispose();
    _picture = nullptr;
}

}  // namespace lobwick::menuview
