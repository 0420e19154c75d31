#pragma once

#include "data/db/Database.h"
#include "data/db/StoreWrite.h"
#include "data/vo/BestResultSlam.h"
#include "data/vo/BestScoreClub.h"
#include "data/vo/BestScoreWorldDom.h"
#include "data/vo/SeedConfig.h"
#include "data/vo/SlamProgress.h"

#include <filesystem>
#include <functional>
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

    // Runs `part` (writes through this store) in one transaction with the play's ledger row, or
    // skips it when the ledger holds the play already. False when it failed and was rolled back.
    bool recordResult(std::string_view playId, const std::function<void()>& part);

  private:
    Database open();
    // Through the transaction of recordResult while it runs, else on a new connection.
    bool write(std::string_view sql, SqlParams params);
    // Throws on a failed read; none only when there is no row.
    std::optional<BestResultSlam> readSlam(std::string_view slamId, std::string_view playerId);
    bool writeSlam(const BestResultSlam& score);

    std::filesystem::path _file;
    Database* _batch = nullptr;
};

}  // namespace lobwick::data
