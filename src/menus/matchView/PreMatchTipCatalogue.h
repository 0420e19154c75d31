#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/vo/MatchConfig.h"

namespace lobwick::menus::preMatchTip {

// Which kind of card a mode shows.
enum class CardKind { Tip, Daily, FriendChallenge };

// One tip of the catalogue: its number names the art ("Tip" + number) and the string keys.
struct TipEntry {
    int number;
    std::string art() const { return "Tip" + std::to_string(number); }
    std::string titleKey() const { return "introTipTitle" + std::to_string(number); }
    std::string messageKey() const { return "introTipMessage" + std::to_string(number); }
};

// The tip lists of the modes, in their order.
const std::vector<int>& clubTips();
const std::vector<int>& worldDomTips();
const std::vector<int>& slamTips();
// Every tip that has a card.
const std::vector<int>& allTips();

// The card a mode shows.
CardKind cardKind(std::string_view gameMode);
// The tip list of a tip-card mode (the club's for a mode the catalogue does not know).
const std::vector<int>& tipsFor(std::string_view gameMode);
// One entry of `tips` picked with equal chance from the process's seeded source.
int pickTip(const std::vector<int>& tips);

// The first "#" of `text` replaced by `value`; any further "#" stays.
std::string replaceFirstHash(std::string text, int value);
// The mode's introduction line, in the current language.
std::string introLine(const engine::MatchConfig& match);

}  // namespace lobwick::menus::preMatchTip
