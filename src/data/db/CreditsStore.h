#pragma once

#include "data/vo/CreditConfig.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace lobwick::data {

// Reads the shipped "credits.db" of the package directory; holds nothing between calls.
class CreditsStore {
  public:
    CreditsStore();
    // Reads that file instead of the package's (tests, tools).
    explicit CreditsStore(std::filesystem::path file);

    // Every credit in level order; none when the file is missing (not reported) or on an error.
    std::optional<std::vector<CreditConfig>> retrieveAll() const;

  private:
    std::optional<std::filesystem::path> _file;
};

}  // namespace lobwick::data
