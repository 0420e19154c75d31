#pragma once

#include <string>

#include "engine/utils/StringsStore.h"

namespace lobwick {

// The English texts of a match, for the program's own matches until the strings databases exist.
class MatchTexts : public engine::StringsStore {
  public:
    std::string retrieve(const std::string& id) override;
};

}  // namespace lobwick
