#pragma once

#include "platform/display/BitmapData.h"

#include <optional>
#include <string>
#include <string_view>

namespace lobwick::data {

// Where pictures fetched from the web are kept and found again by the address they came from.
// The widgets reach the cache through this face; the store behind it lives with the databases.
class PictureCache {
  public:
    virtual ~PictureCache() = default;

    // The cache profile pictures use; set by the newest cache, cleared when it goes.
    static inline PictureCache* current = nullptr;

    virtual void store(const std::string& url, const platform::BitmapData& image) = 0;
    // "file://" and the cached copy's path; none when the address is not cached.
    virtual std::optional<std::string> retrieve(const std::string& url) = 0;

    // The names the cache gives its files ("image" digits ".png"); anything else is not its own.
    static bool isPictureName(std::string_view name);
};

}  // namespace lobwick::data
