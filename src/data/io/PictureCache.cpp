/*
 * Recognises the cache's own file names by their shape alone.
 */
#include "data/io/PictureCache.h"

namespace lobwick::data {

bool PictureCache::isPictureName(std::string_view name) {
    // Nine characters are the prefix plus the suffix, so image7.png passes and image.png, with no
    // digit, does not.
    if (name.size() <= 9 || name.substr(0, 5) != "image" || name.substr(name.size() - 4) != ".png")
        return false;
    for (char c : name.substr(5, name.size() - 9))
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace lobwick::data
