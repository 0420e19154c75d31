/*
 * Checks how a menu character is dressed from a player's look, and how one display object takes
 * over another's place. The dressing tests build small clips with named children, apply one look
 * and read back frame labels and colour transforms. A transform still at identity is the sign that
 * a part was left alone. The replacement test compares the new object's matrix and child index
 * with those of the object it displaced, and covers an object that has no parent.
 */
#include <gtest/gtest.h>

#include "engine/display/getColourTransform.h"
#include "match/utils/configureMenuCharacter.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

using namespace lobwick;
using platform::ColorTransform;

namespace {

std::shared_ptr<platform::Sprite> part(const char* name) {
    auto s = std::make_shared<platform::Sprite>();
    s->setName(name);
    return s;
}

std::shared_ptr<platform::MovieClip> styles(const char* name, std::initializer_list<const char*> labels) {
    auto clip = std::make_shared<platform::MovieClip>();
    clip->setName(name);
    // Each label gets a frame with no children, because only the label reached matters here. The
    // look asks for curly and visor, each the second label of its clip, so a clip resting on its
    // first label fails.
    for (const char* l : labels)
        clip->addFrame({}, l);
    return clip;
}

// The five colours all differ, so a tint taken from the wrong field cannot pass by chance.
engine::PlayerConfig look() {
    engine::PlayerConfig p;
    p.hairStyle = "curly";
    p.headGear = "visor";
    p.hairColour = 0x8B5A2B;
    p.hatColour = 0x123456;
    p.skinColour = 0xFFDBAC;
    p.kitColour = 0x1F6FD1;
    p.kitSecondaryColour = 0x8E24AA;
    return p;
}

TEST(MenuCharacterDressing, StylesTheHeadAndTintsOnlyThePartsOnTheCurrentFrame) {
    auto head = part("head");
    auto hair = styles("hair", {"short", "curly", "bald"});
    auto hairShade = styles("hairShade", {"short", "curly", "bald"});
    auto hat = styles("hat", {"cap", "visor", "none"});
    auto hatShade = styles("hatShade", {"cap", "visor", "none"});
    for (auto& c : {hair, hairShade, hat, hatShade})
        head->addChild(c);
    auto skin = part("skin"), skin2 = part("skin2"), skin3 = part("skin3");
    auto shirt = part("shirt"), shorts = part("shorts");
    // skin3 and the shorts live on the clip's second frame only.
    platform::MovieClip clip;
    clip.addFrame({head, skin, skin2, shirt});
    clip.addFrame({head, skin3, shorts});
    // The first frame is shown, so skin, skin2 and shirt are present while skin3 and shorts are
    // not.
    clip.gotoAndStop(1);

    match::configureMenuCharacter(clip, look());

    EXPECT_EQ(hair->currentFrameLabel(), "curly");
    EXPECT_EQ(hairShade->currentFrameLabel(), "curly");
    EXPECT_EQ(hat->currentFrameLabel(), "visor");
    EXPECT_EQ(hatShade->currentFrameLabel(), "visor");
    for (auto& c : {hair, hairShade, hat, hatShade})
        EXPECT_FALSE(c->isPlaying()) << c->name();
    EXPECT_EQ(hair->colorTransform(), engine::getColourTransform(0x8B5A2B));
    EXPECT_EQ(hat->colorTransform(), engine::getColourTransform(0x123456));
    // The shade clips follow the chosen style but must not take its colour, unlike the hair and
    // hat beside them.
    EXPECT_TRUE(hairShade->colorTransform().isIdentity());
    EXPECT_TRUE(hatShade->colorTransform().isIdentity());
    EXPECT_EQ(skin->colorTransform(), engine::getColourTransform(0xFFDBAC));
    EXPECT_EQ(skin2->colorTransform(), engine::getColourTransform(0xFFDBAC));
    EXPECT_EQ(shirt->colorTransform(), engine::getColourTransform(0x1F6FD1));
    EXPECT_TRUE(skin3->colorTransform().isIdentity());
    EXPECT_TRUE(shorts->colorTransform().isIdentity());
    // The tint is flat colour over the part's own transparency.
    const ColorTransform& t = skin->colorTransform();
    // A multiplier of 0 wipes out the drawn red and the offset supplies the new one: 0xFFDBAC
    // gives red 0xFF and blue 0xAC.
    EXPECT_EQ(t.redMultiplier, 0);
    EXPECT_EQ(t.alphaMultiplier, 1);
    EXPECT_EQ(t.redOffset, 0xFF);
    EXPECT_EQ(t.blueOffset, 0xAC);
}

TEST(MenuCharacterDressing, AClipWithoutAHeadKeepsItsDrawnColours) {
    auto shirt = part("shirt"), skin = part("skin");
    // Both children carry names that are tinted in the test above, so only the absent head can
    // explain their staying at identity.
    platform::Sprite clip;
    clip.addChild(shirt);
    clip.addChild(skin);
    match::configureMenuCharacter(clip, look());
    EXPECT_TRUE(shirt->colorTransform().isIdentity());
    EXPECT_TRUE(skin->colorTransform().isIdentity());
}

TEST(ReplaceDisplayObject, TakesThePlaceholdersDepthAndWholeTransform) {
    platform::Sprite parent;
    auto a = part("a"), b = part("b"), placeholder = part("character"), d = part("d");
    for (auto& c : {a, b, placeholder, d})
        parent.addChild(c);
    placeholder->setX(120);
    placeholder->setY(-40);
    // Unequal scales together with a rotation make the four linear matrix entries differ, so a
    // swapped or dropped entry shows up below.
    placeholder->setScaleX(0.8);
    placeholder->setScaleY(0.6);
    placeholder->setRotation(30);
    placeholder->setAlpha(0.5);
    auto replacement = part("dressed");
    match::replaceDisplayObject(*placeholder, replacement);
    EXPECT_EQ(parent.getChildIndex(replacement.get()), 2);
    EXPECT_EQ(placeholder->parent(), nullptr);
    EXPECT_EQ(parent.numChildren(), 4);
    const platform::Matrix want = placeholder->matrix(), got = replacement->matrix();
    EXPECT_DOUBLE_EQ(got.a, want.a);
    EXPECT_DOUBLE_EQ(got.b, want.b);
    EXPECT_DOUBLE_EQ(got.c, want.c);
    EXPECT_DOUBLE_EQ(got.d, want.d);
    EXPECT_DOUBLE_EQ(got.tx, 120);
    EXPECT_DOUBLE_EQ(got.ty, -40);
    // Name and alpha stay the replacement's own.
    EXPECT_EQ(replacement->name(), "dressed");
    EXPECT_EQ(replacement->alpha(), 1);

    // A skewed placeholder hands on its skew too.
    auto skewed = part("skewed");
    parent.addChild(skewed);
    // These axes are not perpendicular (1 * 0.5 + 0.2 * 1 = 0.7, not 0), so no mix of position,
    // scale and rotation can express them. Only handing on the matrix or its skew passes.
    skewed->setMatrix({1, 0.2, 0.5, 1, 10, 20});
    auto second = part("second");
    match::replaceDisplayObject(*skewed, second);
    const platform::Matrix m = second->matrix();
    EXPECT_NEAR(m.b, 0.2, 1e-12);
    EXPECT_NEAR(m.c, 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(m.tx, 10);

    // Without a parent nothing moves.
    auto loose = part("loose"), other = part("other");
    // A position unlike the default reveals whether the transform was copied even though there was
    // no parent to swap in.
    other->setX(7);
    match::replaceDisplayObject(*loose, other);
    EXPECT_EQ(other->x(), 7);
    EXPECT_EQ(other->parent(), nullptr);
}

}  // namespace
