#pragma once

#include <memory>
#include <string>

#include "engine/utils/StringsStore.h"

namespace lobwick {

// The texts of the program's own matches: the shipped strings database of the device's language
// (read in place, nothing is installed into the storage folder), so the cards of a match say what
// the rest of the game says. An id the database cannot answer falls back to English.
class MatchTexts : public engine::StringsStore {
  public:
    MatchTexts();
    ~MatchTexts() override;

    std::string retrieve(const std::string& id) override;
    // The language the texts come from; "en" when no database could be read.
    const std::string& language() const { return _language; }
    // The English text the program falls back to; "" for an id it does not know.
    static std::string fallback(const std::string& id);

  private:
    struct Shipped;
    std::unique_ptr<Shipped> _shipped;
    std::string _language = "en";
};

}  // namespace lobwick
