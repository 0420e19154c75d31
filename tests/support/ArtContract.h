#pragma once

// The checks every art-contract test makes: a class has what the code reaches in it, and every
// shipped text fits the field it is shown in, in each shipped language.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/fitTextInBox.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "support/ShippedStrings.h"

namespace lobwick::test {

// The shipped texts, read once; an id or a language that is not shipped reads as empty.
class ShippedText {
  public:
    ShippedText() : _all(shippedTexts()) {}
    std::string operator()(const std::string& id, const std::string& lang) const {
        auto it = _all.find(id);
        if (it == _all.end()) return {};
        auto text = it->second.find(lang);
        return text == it->second.end() ? std::string() : text->second;
    }

  private:
    std::map<std::string, std::map<std::string, std::string>> _all;
};

// What the code reaches in one art class: its text fields and its other named children, by name or
// by a path of names ("power/bar").
struct ArtClassContract {
    std::string cls;
    std::vector<std::string> texts;
    std::vector<std::string> children;
};

// Every class is in the art library and has each of its text fields, as a text field, and each of
// its children.
inline void expectArtClassContracts(const std::vector<ArtClassContract>& contracts) {
    for (const auto& c : contracts) {
        SCOPED_TRACE(c.cls);
        ASSERT_TRUE(platform::ArtLibrary::has(c.cls));
        auto art = platform::ArtLibrary::createContainer(c.cls);
        for (const auto& t : c.texts)
            EXPECT_TRUE(std::dynamic_pointer_cast<platform::TextField>(art->getChildByPath(t))) << t;
        for (const auto& name : c.children)
            EXPECT_TRUE(art->getChildByPath(name)) << name;
    }
}

// One text the code shows in a field: the art class, the field's name or path, and the text in a
// language.
struct TextFitCase {
    std::string cls;
    std::string field;
    std::function<std::string(const std::string& lang)> make;
};

struct TextFitRules {
    // What is left at least of the designed size once fitted.
    double readable = 0.6;
    // An empty text fails: its id, or the id in that language, is not shipped.
    bool shipped = true;
    // Width: the laid-out text is no wider than the box. Box: neither wider nor taller. Ink: what is
    // drawn stays inside the box, so nothing is cut off.
    enum class Inside { Width, Box, Ink } inside = Inside::Box;
    // Where a case's field is found in its art; by its path when empty.
    std::function<std::shared_ptr<platform::TextField>(platform::DisplayObjectContainer& art,
                                                       const std::string& field)>
        find;
};

// Every case, in English, French and Spanish, fits its field once fitted and stays readable.
inline void expectShippedTextsFit(const std::vector<TextFitCase>& cases, const TextFitRules& rules = {}) {
    for (const auto& c : cases) {
        for (const std::string lang : {"en", "fr", "es"}) {
            const std::string value = c.make(lang);
            SCOPED_TRACE(c.cls + " " + c.field + " " + lang + ": " + value);
            if (rules.shipped) {
                ASSERT_FALSE(value.empty());
            }
            auto art = platform::ArtLibrary::createContainer(c.cls);
            auto tf = rules.find
                          ? rules.find(*art, c.field)
                          : std::dynamic_pointer_cast<platform::TextField>(art->getChildByPath(c.field));
            ASSERT_TRUE(tf);
            const double designed = tf->fontSize();
            tf->setText(value);
            const double fitted = engine::fitTextInBox(*tf);
            EXPECT_GE(fitted, designed * rules.readable) << "readable";
            if (rules.inside == TextFitRules::Inside::Ink) {
                const platform::Rectangle ink = tf->layout().inkBox();
                EXPECT_GE(ink.left(), -0.5);
                EXPECT_LE(ink.right(), tf->boxWidth() + 0.5);
                EXPECT_LE(ink.bottom(), tf->boxHeight() + 0.5);
                continue;
            }
            EXPECT_LE(tf->textWidth(), tf->boxWidth());
            if (rules.inside == TextFitRules::Inside::Box) {
                EXPECT_LE(tf->textHeight(), tf->boxHeight());
            }
        }
    }
}

}  // namespace lobwick::test
