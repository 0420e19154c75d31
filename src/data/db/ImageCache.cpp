/*
 * Keeps web pictures as PNG files and ties each address to its file through a row in the settings
 * database. Storing checks for a row, writes the file and only then inserts the row, so a row
 * never comes before its picture. Retrieving goes the other way, from the row to a file address.
 * Both log a standard exception instead of passing it on, so a failure looks like an uncached
 * picture.
 */
#include "data/db/ImageCache.h"

#include "data/config/AppConfig.h"
#include "data/config/StoreConfig.h"
#include "data/db/SqlError.h"
#include "data/utils/ErrorLog.h"
#include "platform/files/AtomicFile.h"

#include <cstdint>
#include <filesystem>

namespace lobwick::data {

std::string ImageCache::fileNameFor(const std::string& url) {
    // FNV-1a: the same address always names the same file, whatever it holds.
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : url) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return "image" + std::to_string(h) + ".png";
}

ImageCache::ImageCache(std::shared_ptr<Database> connection, SettingsStore* settingsStore)
    : _connection(std::move(connection)), _settingsStore(settingsStore) {
    // The newest cache takes over the shared pointer. The destructor clears it only while it still
    // points here, so destroying an older cache does not unhook a newer one.
    current = this;
}

ImageCache::~ImageCache() {
    if (current == this) current = nullptr;
}

std::optional<std::string> ImageCache::cachedName(const std::string& url) {
    if (!_connection) throw SqlError(21, "settings database is not open");
    auto st = _connection->prepare("SELECT image FROM images WHERE url = :url");
    st.bind(":url", url);
    if (!st.step()) return std::nullopt;
    // A row without a value gives an empty name, not none, so store() still counts the address as
    // cached.
    return st.getText(0).value_or("");
}

void ImageCache::store(const std::string& url, const platform::BitmapData& image) {
    std::filesystem::path file;
    try {
        if (cachedName(url)) return;
        const auto dir = AppConfig::cacheDirectory();
        const std::string name = fileNameFor(url);
        const std::vector<unsigned char> png = image.encodePng();
        if (png.empty()) throw Error(0, "Error", "the picture could not be encoded as PNG");
        // Set just before the write, so a failure earlier on leaves the handler no file to remove.
        file = dir / name;
        platform::files::writeFileAtomically(
            file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
        auto st = _connection->prepare("INSERT INTO images (url, image) VALUES (:url, :image)");
        st.bind(":url", url).bind(":image", name).run();
    } catch (const std::exception& e) {
        // No row points to the file, so it goes too.
        if (!file.empty()) {
            std::error_code ec;
            std::filesystem::remove(file, ec);
        }
        ErrorLog::logError(asError(e));
    }
}

std::optional<std::string> ImageCache::retrieve(const std::string& url) {
    try {
        auto name = cachedName(url);
        if (!name) return std::nullopt;
        // A name that is not one this cache makes would point outside it.
        if (!isPictureName(*name))
            throw Error(0, "Error", "images row with a file name this cache does not make");
        return "file://" + (AppConfig::cacheDirectory() / *name).string();
    } catch (const std::exception& e) {
        ErrorLog::logError(asError(e));
        return std::nullopt;
    }
}

}  // namespace lobwick::data
