/*
 * Turns a match's game mode into the content of its pre-match card: the kind of card, the list its
 * tip is drawn from and the introduction line. For a tip card, tipsFor gives the list and pickTip
 * draws one number from it. introLine works apart from the tips: it looks up a string by key and,
 * for some modes, puts a count of games or sets in place of its "#". The lists are constant and
 * built on first use, so the returned references stay valid while the program runs.
 */
#include "menus/matchView/PreMatchTipCatalogue.h"

#include <cmath>

#include "data/config/GameModes.h"
#include "engine/utils/StringsStore.h"
#include "platform/core/Log.h"
#include "platform/random/RandomSource.h"

namespace lobwick::menus::preMatchTip {

using data::GameModes;
using engine::StringsStore;

namespace {

bool isEarlySlam(std::string_view mode) {
    return GameModes::isSlam(mode) && !GameModes::is2014or15or17or19Slam(mode);
}

}  // namespace

const std::vector<int>& clubTips() {
    static const std::vector<int> tips{1, 2, 3, 4, 7, 13, 16};
    return tips;
}

const std::vector<int>& worldDomTips() {
    static const std::vector<int> tips{1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 14, 15, 16};
    return tips;
}

const std::vector<int>& slamTips() {
    static const std::vector<int> tips{1, 2, 3, 4, 5, 7, 9, 10, 16};
    return tips;
}

// The union of the three lists above, kept by hand: a number added to one of them belongs here
// too.
const std::vector<int>& allTips() {
    static const std::vector<int> tips{1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 15, 16};
    return tips;
}

CardKind cardKind(std::string_view mode) {
    if (mode == GameModes::daily) return CardKind::Daily;
    if (mode == GameModes::quick) return CardKind::FriendChallenge;
    return CardKind::Tip;
}

const std::vector<int>& tipsFor(std::string_view mode) {
    if (mode == GameModes::worldDom) return worldDomTips();
    if (GameModes::isSlam(mode)) return slamTips();
    return clubTips();
}

int pickTip(const std::vector<int>& tips) {
    // Must come before the clamp below, where size() - 1 would wrap round on an empty list; 0 is
    // in none of the lists.
    if (tips.empty()) return 0;
    // With the seven club tips, a draw of 0.5 gives floor(3.5) = 3, which is tip 4.
    auto index = static_cast<std::size_t>(std::floor(platform::random() * static_cast<double>(tips.size())));
    // A source at its upper bound must still land on the list.
    if (index >= tips.size()) index = tips.size() - 1;
    return tips[index];
}

std::string replaceFirstHash(std::string text, int value) {
    const auto at = text.find('#');
    if (at != std::string::npos) text.replace(at, 1, std::to_string(value));
    return text;
}

std::string introLine(const engine::MatchConfig& match) {
    const std::string_view mode = match.gameMode;
    if (mode == GameModes::tutorial)
        return replaceFirstHash(StringsStore::get("introOnBoarding"), match.numberOfGames());
    if (mode == GameModes::club || mode == GameModes::test) {
        if (match.endSetWhenWinMoreThanHalfGames)
            return replaceFirstHash(StringsStore::get("introOnBoardingCasualSets"), match.numberOfGames());
        return StringsStore::get("introClub");
    }
    if (mode == GameModes::worldDom) {
        switch (match.numberOfSets()) {
            case 1:
                return StringsStore::get("introWorldDomOneSet");
            case 3:
                return StringsStore::get("introWorldDomThreeSet");
            case 5:
                return StringsStore::get("introWorldDomFiveSet");
            // Any other set count falls back on the player's gender; a match without a player gets
            // the male line.
            default:
                return StringsStore::get(match.player && match.player->female ? "introWorldDomFemale"
                                                                              : "introWorldDomMale");
        }
    }
    // The round is part of the key: gameLevel 3 reads "introSlamRound3".
    if (isEarlySlam(mode)) return StringsStore::get("introSlamRound" + std::to_string(match.gameLevel));
    if (GameModes::is2014or15or17or19Slam(mode))
        return replaceFirstHash(StringsStore::get("introSlam2014Round" + std::to_string(match.gameLevel)),
                                match.numberOfSets());
    if (mode == GameModes::daily)
        return replaceFirstHash(StringsStore::get("introDailyChallenge"), match.numberOfSets());
    if (mode == GameModes::quick) return StringsStore::get("introFriendChallenge");
    platform::log::warning("PreMatchTip", "no intro line for the game mode \"" + match.gameMode + "\"");
    // An unknown mode still gets a Tip card and the club's list; only its line is empty.
    return {};
}

}  // namespace lobwick::menus::preMatchTip
