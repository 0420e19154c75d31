// A content database as it comes from the network: any bytes landed as the downloaded players
// and configuration files, verified as a download is, and when they pass, moved over the live
// file and read through every query the stores make. Seeds: small databases of the stores'
// schemas, made with LOBWICK_FUZZ_SEEDS=<dir> build/fuzz/tests/fuzz/downloaded_db_fuzz.
#include "FuzzScratch.h"
#include "data/ContentFixtures.h"
#include "data/config/StoreConfig.h"
#include "data/db/ConfigStore.h"
#include "data/db/PlayersStore.h"
#include "engine/utils/StringsStore.h"
#include "platform/files/SqliteFiles.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using namespace lobwick;
namespace fs = std::filesystem;

// The stores with their landing steps in reach: verify, then land as a finished download does.
struct Players : data::PlayersStore {
    Players() : PlayersStore(nullptr, fuzz::scratchDir() / "package") {}
    // Returns false before touching the live file when verification fails, so the caller must
    // query the store only after true. The move has to come before afterLanding(), which follows
    // up on the file now in place.
    bool land(const fs::path& landing, const fs::path& live) {
        if (!verifyDatabase(landing)) return false;
        platform::files::moveDatabase(landing, live);
        afterLanding();
        return true;
    }
};
// Differs from Players in its last step: after the move it runs the store's own init() again
// instead of afterLanding().
struct Config : data::ConfigStore {
    Config() : ConfigStore(nullptr, fuzz::scratchDir() / "package") {}
    bool land(const fs::path& landing, const fs::path& live) {
        if (!verifyDatabase(landing)) return false;
        platform::files::moveDatabase(landing, live);
        init();
        return true;
    }
};

// Some rows point at things the data does not hold: club3 names the venue 'nowhere' and the
// opponent 'ghost', and 'ghost' is also listed as a friend. The seeds thus lead the fuzzer to
// lookups that find no player.
const char* kPlayers =
    "INSERT INTO players (id, shortName, fullName, female, leftHanded, runSpeed, accuracy, hairStyle, "
    "kitColour) VALUES ('you', 'You', 'Your Self', 0, 1, 1.5, 7, 'short', 16711680),"
    " ('a', 'Ava', 'Ava Quill', 1, 0, 1.1, 3, 'bun', 255), ('b', 'Bo', 'Bo Fenn', 0, 0, 1.2, 4, 'spiky', "
    "65280);"
    "INSERT INTO matches VALUES ('club2', 'club', 2, 'park', 'you', 'b', 1, 3, 1),"
    " ('club3', 'club', 3, 'nowhere', 'you', 'ghost', 1, 4, 0), ('wd1', 'worldDom', 1, 'wimbledon', 'you', "
    "'a', 1, 6, 0);"
    "INSERT INTO slams VALUES ('au2019', 'b', 2, 'male'), ('au2019', 'a', 1, 'female');"
    "INSERT INTO friends VALUES ('b', 'opponents', 3), ('a', 'female', 0), ('ghost', 'female', 0);";
const char* kConfig =
    "INSERT INTO config VALUES ('configVersion', 3), ('isInterstitialDisabled', 0), ('ratingMaxTimesToAsk', "
    "2);"
    "INSERT INTO racquets (id, name, description, highlightColour, powerFactor, displayPower, level) VALUES"
    " ('cheetah', 'racquetCheetah', 'racquetCheetahDescription', 255, 1.2, 6, 3),"
    " ('standard', 'racquetStandard', '', 16711680, 1, 4, 1);";

// Checks the variable itself so that an ordinary run skips building the databases. When it is set,
// writeSeedsIfAsked ends the process, and fuzzing never starts.
void writeSeeds() {
    if (!std::getenv("LOBWICK_FUZZ_SEEDS")) return;
    const fs::path dir = fuzz::scratchDir() / "seeds";
    data::test::makeDb(dir / "players.db", "PRAGMA page_size = 512;" + data::test::playersSql(kPlayers));
    data::test::makeDb(dir / "config.db", "PRAGMA page_size = 512;" + data::test::configSql(kConfig));
    fuzz::writeSeedsIfAsked({{"players.db", data::test::readBytes(dir / "players.db")},
                             {"config.db", data::test::readBytes(dir / "config.db")}});
}

}  // namespace

// The scratch directory comes first because creating it also redirects the storage directory,
// before any store is constructed.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::scratchDir();
    writeSeeds();
    return 0;
}

// Tries one input as both databases in turn. The configuration half runs whether or not the
// players half landed, and a refused file simply ends its half.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so one strings store is constructed on the first input and stays for the later ones.
    static engine::StringsStore strings;
    fuzz::resetScratch();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const fs::path dir = fuzz::scratchDir();
    const std::string playersDb(data::StoreConfig::playersDb), configDb(data::StoreConfig::configDb);

    // The reset above has removed any earlier live file, so the store is constructed with only
    // this landing file present.
    fuzz::writeFile(dir / ("temp." + playersDb), bytes);
    Players players;
    if (players.land(dir / ("temp." + playersDb), dir / playersDb)) {
        // The ids match the seed rows, and 'ghost' is one the seeds mention without defining.
        // Below, 'tutorial' is likewise a mode with no seed match.
        for (const char* id : {"you", "a", "b", "ghost"})
            (void)players.retrievePlayer(id);
        for (const char* id : {"club2", "club3", "wd1"})
            (void)players.retrieveMatch(id);
        for (const char* mode : {"club", "worldDom", "tutorial"})
            (void)players.retrieveMode(mode);
        (void)players.retrieveSlam("au2019");
        (void)players.retrieveSlamGender("au2019", "male");
        (void)players.retrieveFriendsChallengeOpponents();
        (void)players.retrieveFriendsChallengePlayers("female");
    }

    fuzz::writeFile(dir / ("temp." + configDb), bytes);
    Config config;
    if (config.land(dir / ("temp." + configDb), dir / configDb)) {
        (void)config.retrieve("configVersion");
        (void)config.retrieveAllRacquets();
        (void)config.retrieveRacquet("cheetah");
    }
    return 0;
}
