/*
 * Answers text ids from the strings database of the device's language, with a built-in English
 * table behind it. The constructor opens the database read-only and prepares one lookup, which
 * retrieve() uses again for each id. A missing file or a database error is logged and leads to
 * fallback(), so a card still gets its wording.
 */
#include "app/MatchTexts.h"

#include <map>
#include <optional>

#include "data/db/Database.h"
#include "data/db/StringsStoreSqlite.h"
#include "data/utils/ErrorLog.h"
#include "platform/core/DeviceLanguages.h"
#include "platform/files/Paths.h"

namespace lobwick {

struct MatchTexts::Shipped {
    data::Database db;
    // Declared after the database on purpose: members are destroyed in reverse order, so the
    // statement goes before the connection it was prepared on.
    std::optional<data::Statement> lookup;
};

MatchTexts::MatchTexts() {
    const std::string language = data::StringsStoreSqlite::chooseLanguage(platform::deviceLanguages());
    const auto file = platform::paths::findPackageFile(language + "/strings.db");
    if (file.empty()) {
        data::ErrorLog::logErrorMsg("MatchTexts",
                                    "no shipped strings for \"" + language + "\"; English is used");
        return;
    }
    try {
        auto shipped = std::make_unique<Shipped>();
        shipped->db = data::Database(file, data::OpenMode::ReadOnly);
        shipped->lookup.emplace(shipped->db.prepare("SELECT value FROM strings WHERE id = :id"));
        // Assigned only once the open and the prepare have both succeeded. An error before this
        // leaves _shipped null and the language at "en", so the two agree.
        _shipped = std::move(shipped);
        _language = language;
    } catch (const data::Error& e) {
        data::ErrorLog::log("MatchTexts", e);
    }
}

MatchTexts::~MatchTexts() = default;

std::string MatchTexts::retrieve(const std::string& id) {
    if (_shipped) {
        try {
            auto& lookup = *_shipped->lookup;
            // An earlier call that threw skipped the reset at its end, so the statement is reset
            // before it is bound again.
            lookup.reset();
            lookup.bind(":id", id);
            std::string value = lookup.step() ? lookup.getText(0).value_or("") : std::string();
            lookup.reset();
            // A missing row, a NULL and an empty text all arrive here as "", and all go on to the
            // English table.
            if (!value.empty()) return value;
        } catch (const data::Error& e) {
            data::ErrorLog::log("MatchTexts.retrieve", e);
        }
    }
    return fallback(id);
}

std::string MatchTexts::fallback(const std::string& id) {
    // The shipped English wording, so a card reads the same whichever source answers.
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
        {"overlayNet", "NET"},
        {"overlayOut", "OUT"},
        {"pracometerEarly", "EARLY"},
        {"pracometerLate", "LATE"},
        {"scorecardAces", "Aces"},
        {"scorecardBreakPointsConv", "Break points won"},
        {"scorecardControl", "CONTROLS"},
        {"scorecardFastestServe", "Fastest serve"},
        {"scorecardFirstServe", "1st serve in"},
        {"scorecardForfeit", "FORFEIT"},
        {"scorecardForfeitCancel", "NO"},
        {"scorecardForfeitConfirm", "YES"},
        {"scorecardSound", "SOUND"},
        {"scorecardTap", "TAP TO CONTINUE"},
        {"scorecardTotalPointsWon", "Total points won"},
        {"scorecardWinners", "Winners"},
        {"scorecardBest", "Best"},
        {"MulliganReplayBtn", "REPLAY GAME"},
    };
    const auto it = texts.find(id);
    // An unknown id gives "", not the id itself, so a caller can tell that there is no text.
    return it == texts.end() ? std::string() : it->second;
}

}  // namespace lobwick
