#pragma once

#include <filesystem>
#include <string>

namespace lobwick::platform {

// One sound class of the library as found on disk. A class without a readable file has an empty
// path and length 0: it plays nothing.
struct SoundAsset {
    std::string className;
    std::filesystem::path path;
    double lengthMs = 0;

    bool missing() const { return path.empty(); }
};

}  // namespace lobwick::platform
