#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sound/Sound.h"
#include "platform/sound/SoundAsset.h"

namespace lobwick::platform {

// The sound classes of the game, by name: "Bounce" is assets/sounds/Bounce.ogg under the package
// roots. A class without a readable file is logged once and gives a silent sound; it never throws.
class SoundLibrary {
  public:
    // Looks classes up under the package roots.
    SoundLibrary() = default;
    // Looks classes up in one folder only.
    explicit SoundLibrary(std::filesystem::path folder) : _folder(std::move(folder)) {}

    // The library of the program.
    static SoundLibrary& shared();

    bool has(std::string_view className);
    // A fresh sound of that class.
    std::shared_ptr<Sound> create(std::string_view className);

  private:
    std::shared_ptr<const SoundAsset> asset(std::string_view className);
    std::filesystem::path find(const std::string& className) const;

    std::filesystem::path _folder;
    std::map<std::string, std::shared_ptr<const SoundAsset>, std::less<>> _assets;
};

}  // namespace lobwick::platform
