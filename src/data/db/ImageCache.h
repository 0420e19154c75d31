#pragma once

#include "data/db/Database.h"
#include "data/io/PictureCache.h"
#include "platform/display/BitmapData.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lobwick::data {

class SettingsStore;

// Profile pictures loaded from the web, kept as PNG files in the cache directory and found
// again by the address they came from (table "images" of "settings.db").
class ImageCache : public PictureCache {
  public:
    static constexpr std::string_view createScript =
        "CREATE TABLE IF NOT EXISTS images ( url TEXT PRIMARY KEY, image TEXT )";

    // `connection` is the settings store's, which has the table.
    ImageCache(std::shared_ptr<Database> connection, SettingsStore* settingsStore);
    ~ImageCache() override;
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // The cache's file for an address: a hash of it, so nothing of the address reaches the path
    // and storing draws nothing from the game's random source.
    static std::string fileNameFor(const std::string& url);

    // Writes the picture under its address's name and records the address; an address already cached
    // keeps its first file and nothing is written.
    void store(const std::string& url, const platform::BitmapData& image) override;
    // "file://" and the cached copy's path; none when the address is not cached.
    std::optional<std::string> retrieve(const std::string& url) override;

  private:
    std::optional<std::string> cachedName(const std::string& url);

    std::shared_ptr<Database> _connection;
    SettingsStore* _settingsStore;
};

}  // namespace lobwick::data
