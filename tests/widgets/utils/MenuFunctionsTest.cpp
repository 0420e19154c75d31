/*
 * Checks small lookups used by the widgets: the English ordinal of a number, whether a clip
 * carries a frame label, and the class names of the character clips for a player. Each test feeds
 * inputs straight to the functions and shares no state with the others.
 */
#include <gtest/gtest.h>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "widgets/utils/CharacterManager.h"
#include "widgets/utils/clipHasFrameLabel.h"
#include "widgets/utils/ordinalNumber.h"

using namespace lobwick;

namespace {

// The last digit picks the suffix unless the last two are 11, 12 or 13: 21 gives "21st", but 111
// gives "111th". The largest 32-bit value must print unsigned.
TEST(OrdinalNumber, EnglishSuffixesWithTheTeens) {
    const std::pair<unsigned, const char*> cases[] = {
        {0, "0th"},     {1, "1st"},     {2, "2nd"},     {3, "3rd"},       {4, "4th"},
        {11, "11th"},   {12, "12th"},   {13, "13th"},   {21, "21st"},     {22, "22nd"},
        {101, "101st"}, {111, "111th"}, {112, "112th"}, {1013, "1013th"}, {4294967295u, "4294967295th"},
    };
    for (const auto& [n, text] : cases)
        EXPECT_EQ(widgets::ordinalNumber(n), text) << n;
}

TEST(ClipHasFrameLabel, OnlyAnExactLabelOfTheClip) {
    platform::MovieClip clip;
    clip.addFrame({}, "gold");
    // A frame with an empty label stands between the named ones, yet asking for the empty label
    // below must still answer false.
    clip.addFrame({}, "", 3);
    clip.addFrame({}, "silver");
    EXPECT_TRUE(widgets::clipHasFrameLabel(clip, "gold"));
    EXPECT_TRUE(widgets::clipHasFrameLabel(clip, "silver"));
    EXPECT_FALSE(widgets::clipHasFrameLabel(clip, "Gold"));
    EXPECT_FALSE(widgets::clipHasFrameLabel(clip, "gol"));
    EXPECT_FALSE(widgets::clipHasFrameLabel(clip, ""));
    platform::MovieClip unlabelled;
    unlabelled.addFrame({});
    EXPECT_FALSE(widgets::clipHasFrameLabel(unlabelled, ""));
    EXPECT_FALSE(widgets::clipHasFrameLabel(unlabelled, "gold"));
}

TEST(CharacterManager, ChoosesTheClipBySexAndHand) {
    struct Case {
        bool female, leftHanded;
        const char* clip;
        const char* clipLeft;
    };
    // For women the two names swap with the hand; for men both functions give the same clip, Left
    // for a left-handed player and Right otherwise.
    const Case cases[] = {
        {true, true, "CharacterFemaleRight", "CharacterFemaleLeft"},
        {true, false, "CharacterFemaleLeft", "CharacterFemaleRight"},
        {false, true, "CharacterMaleLeft", "CharacterMaleLeft"},
        {false, false, "CharacterMaleRight", "CharacterMaleRight"},
    };
    for (const Case& c : cases) {
        engine::PlayerConfig p;
        p.female = c.female;
        p.leftHanded = c.leftHanded;
        EXPECT_EQ(widgets::CharacterManager::characterClassName(p), c.clip);
        EXPECT_EQ(widgets::CharacterManager::characterClassNameLeft(p), c.clipLeft);
    }
    engine::PlayerConfig woman;
    woman.female = true;
    EXPECT_EQ(widgets::CharacterManager::endClassName(woman, true), "EndGamePunchFemale");
    EXPECT_EQ(widgets::CharacterManager::endClassName(woman, false), "EndGameSadFemale");
    // A default player counts as male, so only the flag for the ending differs here.
    EXPECT_EQ(widgets::CharacterManager::endClassName(engine::PlayerConfig{}, true), "EndGamePunchMale");
    EXPECT_EQ(widgets::CharacterManager::endClassName(engine::PlayerConfig{}, false), "EndGameSadMale");
}

}  // namespace
