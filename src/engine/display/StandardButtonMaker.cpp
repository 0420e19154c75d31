/*
 * Builds a button's three state pictures from library art and keeps them alike. The constructor
 * loads the art before writing the label, because updateText looks its fields up inside the loaded
 * containers. Font size and vertical shift are worked out on one field and copied to the others.
 */
#include "engine/display/StandardButtonMaker.h"

#include <cmath>

#include "platform/art/ArtLibrary.h"
#include "platform/display/Sprite.h"

namespace lobwick::engine {

using platform::ArtLibrary;

StandardButtonMaker::StandardButtonMaker(std::string label_) : label(std::move(label_)) {
    // The maker's own steps: a subclass that overrides them runs its versions from its constructor.
    StandardButtonMaker::init();
    StandardButtonMaker::updateText();
}

void StandardButtonMaker::init() {
    _up = ArtLibrary::createContainer("StandardButtonUp");
    _down = ArtLibrary::createContainer("StandardButtonDown");
    _disabled = ArtLibrary::createContainer("StandardButtonGrey");
}

void StandardButtonMaker::updateText() {
    auto first = ArtLibrary::textField(*_up, "label1");
    first->setText(label);
    const double h0 = first->textHeight();
    double size = std::trunc(first->fontSize());
    // Leaves 3 units spare: in a box 100 wide the text must come down to 97. The size > 0 test
    // ends the loop for a text that never fits.
    while (size > 0 && first->textWidth() > first->boxWidth() - 3) {
        size -= 1;
        first->setFontSize(size);
    }
    // Half the lost height keeps the smaller text centred: from 24 high to 18, it moves down 3.
    const double dy = (h0 - first->textHeight()) / 2;
    first->setY(first->y() + dy);
    const std::pair<platform::DisplayObjectContainer*, const char*> others[] = {
        {_up.get(), "label2"},       {_down.get(), "label1"},     {_down.get(), "label2"},
        {_disabled.get(), "label1"}, {_disabled.get(), "label2"},
    };
    for (const auto& [art, name] : others) {
        auto field = ArtLibrary::textField(*art, name);
        field->setText(label);
        field->setFontSize(size);
        field->setY(field->y() + dy);
    }
}

void StandardButtonMaker::setPosition(double x, double y) {
    for (const auto& art : {_up, _down, _disabled}) {
        art->setX(x);
        art->setY(y);
    }
}

void StandardButtonMaker::setScale(double scale) {
    for (const auto& art : {_up, _down, _disabled})
        art->setScale(scale);
}

}  // namespace lobwick::engine
