/*
 * Loads the credits list from a SQLite table into CreditConfig records. Each call finds the file,
 * opens its own read-only connection and copies the rows out, so the result doesn't depend on the
 * database staying open.
 */
#include "data/db/CreditsStore.h"

#include "data/config/StoreConfig.h"
#include "data/db/Database.h"
#include "data/utils/ErrorLog.h"
#include "platform/files/Paths.h"

namespace lobwick::data {

CreditsStore::CreditsStore() = default;
CreditsStore::CreditsStore(std::filesystem::path file) : _file(std::move(file)) {}

std::optional<std::vector<CreditConfig>> CreditsStore::retrieveAll() const {
    std::filesystem::path file = _file ? *_file : platform::paths::findPackageFile(StoreConfig::creditsDb);
    // The error_code overload makes a failed file query count as a missing file instead of
    // throwing.
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    try {
        Database db(file, OpenMode::ReadOnly);
        auto st = db.prepare("SELECT * FROM credits ORDER BY level");
        std::vector<CreditConfig> credits;
        // A column the table lacks and a NULL both read as an empty string, so a file with fewer
        // columns still loads.
        auto text = [&](const char* c) {
            return st.hasColumn(c) ? st.getText(c).value_or("") : std::string();
        };
        auto colour = [&](const char* c) { return st.hasColumn(c) ? st.getUint32(c) : 0u; };
        while (st.step()) {
            CreditConfig c;
            c.level = st.hasColumn("level") ? st.getInt32("level") : 0;
            c.fullName = text("fullName");
            c.title = text("title");
            c.female = st.hasColumn("female") && st.getBool("female");
            c.leftHanded = st.hasColumn("leftHanded") && st.getBool("leftHanded");
            c.hairStyle = text("hairStyle");
            c.headGear = text("headGear");
            c.skinColour = colour("skinColour");
            c.hairColour = colour("hairColour");
            c.hatColour = colour("hatColour");
            c.kitColour = colour("kitColour");
            c.kitSecondaryColour = colour("kitSecondaryColour");
            credits.push_back(std::move(c));
        }
        // An empty table gives an empty list, which differs from none.
        return credits;
    } catch (const Error& e) {
        ErrorLog::log("CreditsStore.init", e);
        // An error part way through drops the credits read so far.
        return std::nullopt;
    }
}

}  // namespace lobwick::data
