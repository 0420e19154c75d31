#pragma once

#include <string>

namespace lobwick::engine {

// The single entry point for user-visible texts. Constructing a store registers it as the one
// that get() asks; the last one constructed wins.
class StringsStore {
  public:
    StringsStore();
    virtual ~StringsStore();
    StringsStore(const StringsStore&) = delete;
    StringsStore& operator=(const StringsStore&) = delete;

    // The registered store's text for the id; the empty text while no store is registered.
    static std::string get(const std::string& id);

    virtual std::string retrieve(const std::string& id);

  private:
    static StringsStore* _instance;
};

}  // namespace lobwick::engine
