/*
 * Dresses a character clip from a player's settings, and swaps one display object for another in
 * place. Dressing looks parts up by name; a part that is absent or of the wrong type comes back
 * null, and the label and colour helpers ignore a null. The swap copies the transform first and
 * changes the parent's child list last.
 */
#include "match/utils/configureMenuCharacter.h"

#include "engine/display/getColourTransform.h"
#include "platform/display/MovieClip.h"

namespace lobwick::match {

namespace {

std::shared_ptr<platform::DisplayObjectContainer> part(platform::DisplayObjectContainer& c,
                                                       const char* name) {
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(c.getChildByName(name));
}

void showLabel(const std::shared_ptr<platform::DisplayObjectContainer>& p, const std::string& label) {
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(p);
    if (!clip) return;
    // A label the clip lacks falls back to frame 1, so an unknown style still stops the clip on a
    // definite frame.
    if (clip->frameOfLabel(label) > 0)
        clip->gotoAndStop(label);
    else
        clip->gotoAndStop(1);
}

void paint(const std::shared_ptr<platform::DisplayObjectContainer>& p, std::uint32_t colour) {
    if (p) p->setColorTransform(engine::getColourTransform(colour));
}

}  // namespace

void configureMenuCharacter(platform::DisplayObjectContainer& clip, const engine::PlayerConfig& player) {
    auto head = part(clip, "head");
    if (!head) return;
    auto hair = part(*head, "hair");
    auto hat = part(*head, "hat");
    showLabel(hair, player.hairStyle);
    showLabel(part(*head, "hairShade"), player.hairStyle);
    showLabel(hat, player.headGear);
    showLabel(part(*head, "hatShade"), player.headGear);
    paint(hair, player.hairColour);
    paint(hat, player.hatColour);
    for (const char* s : {"skin", "skin2", "skin3"})
        paint(part(clip, s), player.skinColour);
    paint(part(clip, "shirt"), player.kitColour);
    paint(part(clip, "shorts"), player.kitSecondaryColour);
}

void replaceDisplayObject(platform::DisplayObject& oldObject, const platform::DisplayObjectPtr& newObject) {
    auto* parent = oldObject.parent();
    if (!parent || !newObject) return;
    newObject->setX(oldObject.x());
    newObject->setY(oldObject.y());
    newObject->setScaleX(oldObject.scaleX());
    newObject->setScaleY(oldObject.scaleY());
    newObject->setRotation(oldObject.rotation());
    // Skew is the one part of the transform the fields above do not carry.
    const platform::Matrix want = oldObject.matrix();
    const platform::Matrix got = newObject->matrix();
    // The comparison is exact, so even a rounding difference takes this path. The matrix carries a
    // position of its own, hence x and y are written again after it.
    if (got.a != want.a || got.b != want.b || got.c != want.c || got.d != want.d) {
        newObject->setMatrix(want);
        newObject->setX(oldObject.x());
        newObject->setY(oldObject.y());
    }
    // The index is read while the old object is still a child. With children A, old, C it is 1;
    // removal leaves A, C and the insert gives A, new, C. The old object is not touched after its
    // removal, which may release its last reference.
    int index = parent->getChildIndex(&oldObject);
    parent->removeChild(&oldObject);
    parent->addChildAt(newObject, index);
}

}  // namespace lobwick::match
