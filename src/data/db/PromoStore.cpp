/*
 * Keeps promotions as database rows with picture files in the cache directory, and decides when
 * the feed is asked for again. downloadPromosIfDue compares the time kept in the settings with the
 * clock and creates the PromoService when first needed; while reading the feed, that service calls
 * back into clear, newPictureName and store. retrieveCurrent then picks from the rows that are
 * valid now. Database errors are logged here and turn into an empty or false result, so they do
 * not reach the caller as exceptions.
 */
#include "data/db/PromoStore.h"

#include "data/config/AppConfig.h"
#include "data/config/Id.h"
#include "data/config/StoreConfig.h"
#include "data/db/PromoService.h"
#include "data/db/SettingsStore.h"
#include "data/db/SqlError.h"
#include "data/db/Transaction.h"
#include "data/utils/ErrorLog.h"
#include "data/utils/TimeUtils.h"
#include "platform/analytics/Analytics.h"
#include "platform/math/Numbers.h"
#include "platform/random/RandomSource.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lobwick::data {

namespace {
std::int64_t nowSeconds() {
    return timestamp(Date::now());
}

}  // namespace

PromoStore::PromoStore(std::shared_ptr<Database> connection, SettingsStore* settingsStore)
    : _connection(std::move(connection)), _settingsStore(settingsStore) {}

PromoStore::~PromoStore() = default;

bool PromoStore::isPictureName(std::string_view name) {
    // "promo" and ".png" take 9 characters, so a valid name has at least 10, as in "promo7.png".
    // Testing the size first also keeps size() - 4 from wrapping on a short name.
    if (name.size() <= 9 || name.substr(0, 5) != "promo" || name.substr(name.size() - 4) != ".png")
        return false;
    for (char c : name.substr(5, name.size() - 9))
        if (c < '0' || c > '9') return false;
    return true;
}

std::string PromoStore::newPictureName(const std::set<std::string>& taken) {
    std::string name;
    std::error_code ec;
    // Draws again until the name is free; a draw of 0.25 gives "promo250000.png". With the
    // error_code form, exists reports false on an error, so the loop ends instead of throwing.
    do {
        const auto n = static_cast<std::int64_t>(platform::random() * 1000000);
        name = "promo" + std::to_string(n) + ".png";
    } while (taken.count(name) || std::filesystem::exists(AppConfig::cacheDirectory() / name, ec));
    return name;
}

void PromoStore::downloadPromosIfDue() {
    const double stored = _settingsStore ? _settingsStore->retrieve(Id::promosDownloaded) : 0;
    // Without a settings store, or with NaN in it, the last download counts as time 0, which makes
    // the feed due.
    const std::int64_t last = std::isnan(stored) ? 0 : platform::toUint32(stored);
    const std::int64_t now = nowSeconds();
    // Strictly more than a day must have passed: after a stored 1000000 the feed is due from
    // 1086401.
    if (!(now > last + promosDbUpdatePeriod)) return;
    if (!_promoService) _promoService = std::make_unique<PromoService>(this);
    // Keyed listeners: asking again while a feed is in flight adds nothing.
    _promoService->promosComplete.add(this, &PromoStore::onPromosComplete);
    _promoService->promosFailed.add(this, &PromoStore::onPromosFailed);
    _requestedAt = now;
    _promoService->getPromos(Date::fromSeconds(static_cast<double>(last)));
}

void PromoStore::stopListening() {
    _promoService->promosComplete.remove(this, &PromoStore::onPromosComplete);
    _promoService->promosFailed.remove(this, &PromoStore::onPromosFailed);
}

void PromoStore::onPromosComplete() {
    stopListening();
    // Keeps the time of asking rather than of arrival, so a feed change made while the answer was
    // on its way still counts as newer. A request at 1000000 is stored as 999940.
    if (_settingsStore) _settingsStore->store(Id::promosDownloaded, static_cast<double>(_requestedAt - 60));
    platform::Analytics::main().logEvent("Promos download", {{"success", std::string("yes")}});
}

// No time is stored on failure, so the feed is still due at the next downloadPromosIfDue.
void PromoStore::onPromosFailed() {
    stopListening();
    platform::Analytics::main().logEvent("Promos download", {{"success", std::string("no")}});
}

std::optional<Promo> PromoStore::retrieveCurrent() {
    try {
        // Thrown inside the try, so a missing database takes the same path as a failed query:
        // logged, with no promotion returned.
        if (!_connection) throw SqlError(21, "settings database is not open");
        const std::int64_t now = nowSeconds();
        auto st = _connection->prepare(
            "SELECT image, link, redirects FROM promos WHERE startTime <= :now AND endTime >= :now");
        st.bind(":now", now);
        std::vector<Promo> found;
        while (st.step()) {
            Promo p;
            p.image = st.getText(0).value_or("");
            p.link = st.getText(1).value_or("");
            p.redirects = st.getBool(2);
            found.push_back(std::move(p));
        }
        if (found.empty()) return std::nullopt;
        // With three rows a draw of 0.5 gives 1.5, cut to index 1. The min below keeps a draw of
        // 1.0 within the vector.
        auto index = static_cast<std::size_t>(platform::random() * static_cast<double>(found.size()));
        return found[std::min(index, found.size() - 1)];
    } catch (const std::exception& e) {
        ErrorLog::logError(asError(e));
        return std::nullopt;
    }
}

// The result matters to PromoService::pictureDone, which deletes the picture when it is false.
// Times go from milliseconds to whole seconds, the unit retrieveCurrent compares with; a missing
// time becomes NULL, and such a row does not match that query.
bool PromoStore::store(const Promo& promo) {
    try {
        if (!_connection) throw SqlError(21, "settings database is not open");
        auto st = _connection->prepare(
            "INSERT INTO promos (image, link, redirects, startTime, endTime) "
            "VALUES (:image, :link, :redirects, :startTime, :endTime)");
        st.bind(":image", promo.image).bind(":link", promo.link).bind(":redirects", promo.redirects);
        if (promo.startTime)
            st.bind(":startTime", static_cast<std::int64_t>(promo.startTime->time / 1000));
        else
            st.bindNull(":startTime");
        if (promo.endTime)
            st.bind(":endTime", static_cast<std::int64_t>(promo.endTime->time / 1000));
        else
            st.bindNull(":endTime");
        st.run();
        return true;
    } catch (const std::exception& e) {
        ErrorLog::logError(asError(e));
        return false;
    }
}

void PromoStore::clear() {
    try {
        if (!_connection) throw SqlError(21, "settings database is not open");
        // The names are collected first, since the DELETE at the end takes away the only record of
        // which files belong to the promotions. A file that cannot be removed does not stop the
        // others.
        std::vector<std::string> images;
        auto st = _connection->prepare("SELECT image FROM promos");
        while (st.step())
            if (auto image = st.getText(0)) images.push_back(*image);
        const auto dir = AppConfig::cacheDirectory();
        for (const auto& image : images) {
            // A row names a file only by a name this store makes, so no row reaches another file.
            if (!isPictureName(image)) continue;
            std::error_code ec;
            std::filesystem::remove(dir / image, ec);
        }
        _connection->run("DELETE FROM promos");
    } catch (const std::exception& e) {
        ErrorLog::logError(asError(e));
    }
}

}  // namespace lobwick::data
