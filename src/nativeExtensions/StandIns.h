#pragma once

#include <filesystem>

namespace lobwick::nativeExtensions {

// Makes the desktop stand-ins serve the native bridge, one for each extension id, each keeping
// its files under `storageDir`. A program that installs none runs every wrapper without a native
// side.
void installDesktopStandIns(const std::filesystem::path& storageDir);

}  // namespace lobwick::nativeExtensions
