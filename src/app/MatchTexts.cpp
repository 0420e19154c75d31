#include "app/MatchTexts.h"

#include <map>

namespace lobwick {

std::string MatchTexts::retrieve(const std::string& id) {
    static const std::map<std::string, std::string> texts{
        {"hudBreakPoint", "BREAK POINT"},
        {"hudBreakPointPlural", "BREAK POINTS"},
        {"hudSetPoint", "SET POINT"},
        {"hudSetPointPlural", "SET POINTS"},
        {"hudMatchPoint", "MATCH POINT"},
        {"hudMatchPointPlural", "MATCH POINTS"},
        {"hudChampPoint", "CHAMPIONSHIP POINT"},
        {"hudChampPointPlural", "CHAMPIONSHIP POINTS"},
        {"hudTieBreak", "TIE-BREAK"},
        {"overlayAdvantage", "ADVANTAGE"},
        {"overlayDeuce", "DEUCE"},
        {"overlayFault", "FAULT"},
        {"overlayGameSetMatch", "GAME, SET AND MATCH"},
        {"overlayNet", "LET"},
        {"overlayOut", "OUT"},
        {"pracometerEarly", "EARLY"},
        {"pracometerLate", "LATE"},
        {"scorecardAces", "Aces"},
        {"scorecardBreakPointsConv", "Break points won"},
        {"scorecardControl", "Control"},
        {"scorecardFastestServe", "Fastest serve"},
        {"scorecardFirstServe", "1st serves in"},
        {"scorecardForfeit", "Forfeit"},
        {"scorecardForfeitCancel", "No"},
        {"scorecardForfeitConfirm", "Yes"},
        {"scorecardSound", "Sound"},
        {"scorecardTap", "Tap to continue"},
        {"scorecardTotalPointsWon", "Total points won"},
        {"scorecardWinners", "Winners"},
        {"scorecardBest", "Personal best"},
        {"MulliganReplayBtn", "Replay game"},
    };
    const auto it = texts.find(id);
    return it == texts.end() ? std::string() : it->second;
}

}  // namespace lobwick
