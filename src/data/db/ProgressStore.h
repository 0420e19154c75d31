#pragma once

#include "data/db/Database.h"
#include "data/vo/BestResultSlam.h"
#include "data/vo/BestScoreClub.h"
#include "data/vo/BestScoreWorldDom.h"
#include "data/vo/SeedConfig.h"
#include "data/vo/SlamProgress.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace lobwick::data {

// The user's progress through the ladders and tournaments in "progress.db". Every operation
// opens its own connection; errors are logged and answer as if nothing were stored.
class ProgressStore {
  public:
    ProgressStore();

    // A read that tells a failure apart from a missing row, for callers that must not take an
    // unreadable record for none.
    template <class Record>
    struct Lookup {
        std::optional<Record> record;
        bool failed = false;
    };

    void storeClub(const BestScoreClub& score);
    std::optional<BestScoreClub> retrieveClub(std::string_view matchId);
    Lookup<BestScoreClub> lookupClub(std::string_view matchId);
    std::map<std::string, BestScoreClub> retrieveAllClub();

    void storeWorldDom(const BestScoreWorldDom& score);
    std::optional<BestScoreWorldDom> retrieveWorldDom(std::string_view matchId);
    Lookup<BestScoreWorldDom> lookupWorldDom(std::string_view matchId);
    std::map<std::string, BestScoreWorldDom> retrieveAllWorldDom();

    void storeSlam(const BestResultSlam& score);
    std::optional<BestResultSlam> retrieveSlam(std::string_view slamId, std::string_view playerId);
    Lookup<BestResultSlam> lookupSlam(std::string_view slamId, std::string_view playerId);
    std::map<std::string, BestResultSlam> retrieveAllSlam(std::string_view slamId);
    // True when something changed. A record that cannot be read is left alone (false).
    bool unlockSlamPlayer(std::string_view slamId, std::string_view playerId);

    // `statusJson` is the JSON text of the draw status.
    void storeInProgressSlam(const SeedConfig& player, std::string_view statusJson);
    std::optional<SlamProgress> retrieveInProgressSlam(std::string_view slamId, std::string_view gender);
    void deleteInProgressSlam(std::string_view slamId, std::string_view gender);

  private:
    Database open();
    // Throws on a failed read; none only when there is no row.
    std::optional<BestResultSlam> readSlam(std::string_view slamId, std::string_view playerId);
    bool writeSlam(const BestResultSlam& score);

    std::filesystem::path _file;
};

}  // namespace lobwick::data
