/*
 * Fixed strings and part tables for the player art, all compile-time constants, so nothing here
 * runs or holds state. The labels are plain C strings, while a table entry is a two-step path: a
 * child of the clip, then a part inside that child. The tables are split by sex and by colour
 * group, so colouring one player takes the tables of that player's sex. A child may stand in two
 * groups with a different inner part in each, which lets one limb carry two colours.
 */
#pragma once

#include <array>
#include <utility>

namespace lobwick::engine {

// The player animation labels (also kept in a saved match), the hair and headgear frame labels of
// the player art, and the recoloured (child, grandchild) parts of every player clip.
struct AnimationNames {
    using Pair = std::pair<const char*, const char*>;

    // A text changed here no longer matches the one kept in a match saved earlier, even though the
    // code still compiles. Compare these as text: == on two const char pointers compares
    // addresses.
    static constexpr const char* wait = "wait";
    static constexpr const char* runLeft = "runLeft";
    static constexpr const char* runRight = "runRight";
    static constexpr const char* runForward = "runForward";
    static constexpr const char* runBackward = "runBackward";
    static constexpr const char* forehand = "forehand";
    static constexpr const char* backhand = "backhand";
    static constexpr const char* smash = "smash";
    static constexpr const char* prepareServe = "prepareServe";
    static constexpr const char* prepareForehand = "prepareForehand";
    static constexpr const char* prepareBackhand = "prepareBackhand";
    static constexpr const char* prepareSmash = "prepareSmash";
    static constexpr const char* toss = "toss";
    // Here the constant's name and its text part: pointWon reads "won", while matchWon below reads
    // "matchWon".
    static constexpr const char* pointWon = "won";
    static constexpr const char* pointLost = "lost";
    static constexpr const char* matchWon = "matchWon";
    static constexpr const char* matchLost = "matchLost";

    static constexpr const char* ponytail = "ponytail";
    // The underscore is there because short is a C++ keyword; the text itself has none.
    static constexpr const char* short_ = "short";
    static constexpr const char* medium = "medium";
    static constexpr const char* mullet = "mullet";
    static constexpr const char* spiky = "spiky";
    static constexpr const char* curly = "curly";
    static constexpr const char* bald = "bald";
    static constexpr const char* bun = "bun";
    static constexpr const char* plait = "plait";
    static constexpr const char* big = "big";

    static constexpr const char* cap = "cap";
    static constexpr const char* visor = "visor";
    static constexpr const char* band = "band";
    // gruntNone below has this same text, so a bare "none" does not tell which group it came from.
    static constexpr const char* none = "none";

    static constexpr const char* gruntLong = "long";
    // Same text as short_ above. The groups must be kept apart by where the value is stored, not
    // by the value.
    static constexpr const char* gruntShort = "short";
    static constexpr const char* gruntNone = "none";

    // The array length is written out by hand. Too small a number fails to compile, but one too
    // large fills the rest with pairs of null pointers, so change it together with the entries.
    static constexpr std::array<Pair, 1> hat = {{{"hat", "content"}}};
    static constexpr std::array<Pair, 1> hairFemale = {{{"hair", "content"}}};
    // Two children take the hair colour here, against one in the female table.
    static constexpr std::array<Pair, 2> hairMale = {{{"hair", "content"}, {"mullet", "content"}}};
    static constexpr std::array<Pair, 13> skinFemale = {{{"body", "content"},
                                                         {"head", "face"},
                                                         {"neck", "neck"},
                                                         {"armUR", "content"},
                                                         {"armLR", "content"},
                                                         {"armUL", "content"},
                                                         {"armLL", "content"},
                                                         {"handL", "content"},
                                                         {"handR", "content"},
                                                         {"legTopL", "content"},
                                                         {"legBottomL", "content"},
                                                         {"legTopR", "content"},
                                                         {"legBottomR", "content"}}};
    // Differs from the female table beyond the extra vneck: the upper arms and upper legs name an
    // inner skin part instead of content, because the same children also hold cloth coloured
    // through kitMale and kit2Male.
    static constexpr std::array<Pair, 14> skinMale = {{{"body", "content"},
                                                       {"head", "face"},
                                                       {"neck", "neck"},
                                                       {"vneck", "content"},
                                                       {"armUR", "armSkin"},
                                                       {"armLR", "content"},
                                                       {"armUL", "armSkin"},
                                                       {"armLL", "content"},
                                                       {"handL", "content"},
                                                       {"handR", "content"},
                                                       {"legTopL", "skin"},
                                                       {"legBottomL", "content"},
                                                       {"legTopR", "skin"},
                                                       {"legBottomR", "content"}}};
    static constexpr std::array<Pair, 3> kitFemale = {
        {{"dressA", "content"}, {"dressB", "content"}, {"dressC", "content"}}};
    static constexpr std::array<Pair, 1> kit2Female = {{{"dressDetail", "content"}}};
    // armUR and armUL also stand in skinMale with armSkin. The inner names must stay different, or
    // one colour would land on the other's part.
    static constexpr std::array<Pair, 3> kitMale = {
        {{"shirt", "content"}, {"armUR", "sleeve"}, {"armUL", "sleeve"}}};
    // The upper legs are split in the same way: shortsleg here, skin in skinMale.
    static constexpr std::array<Pair, 3> kit2Male = {
        {{"shorts", "content"}, {"legTopL", "shortsleg"}, {"legTopR", "shortsleg"}}};
    // Highlight and lowlight are two parts of the one racket child, in separate tables so that
    // each can take its own colour.
    static constexpr std::array<Pair, 1> racquetHighlight = {{{"racket", "highlight"}}};
    static constexpr std::array<Pair, 1> racquetLowlight = {{{"racket", "lowlight"}}};
};

}  // namespace lobwick::engine
