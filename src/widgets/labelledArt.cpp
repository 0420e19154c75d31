/*
 * Creates art with its text already filled in, and swaps placeholder art for a real control
 * without disturbing the layout around it.
 */
#include "widgets/labelledArt.h"

#include "engine/display/fitTextInBox.h"
#include "platform/art/ArtLibrary.h"
#include "platform/text/TextField.h"

namespace lobwick::widgets {

void setFittedText(platform::DisplayObjectContainer& art, std::string_view name, const std::string& text) {
    if (auto field = platform::ArtLibrary::textField(art, name)) {
        field->setText(text);
        engine::fitTextInBox(*field);
    }
}

std::shared_ptr<platform::DisplayObjectContainer> labelledArt(std::string_view className,
                                                              const std::string& text) {
    auto art = platform::ArtLibrary::createContainer(className);
    if (art) setFittedText(*art, "label", text);
    return art;
}

void replaceStandIn(platform::DisplayObject& standIn, const std::shared_ptr<platform::DisplayObject>& face) {
    face->setX(standIn.x());
    face->setY(standIn.y());
    face->setScaleX(standIn.scaleX());
    face->setScaleY(standIn.scaleX());
    if (auto* holder = standIn.parent()) {
        holder->addChildAt(face, holder->getChildIndex(&standIn));
        holder->removeChild(&standIn);
    }
}

}  // namespace lobwick::widgets
