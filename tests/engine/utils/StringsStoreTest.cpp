#include <gtest/gtest.h>

#include <optional>

#include "engine/utils/StringsStore.h"

namespace lobwick::engine {
namespace {

class FixedStore : public StringsStore {
  public:
    explicit FixedStore(std::string prefix) : _prefix(std::move(prefix)) {}
    std::string retrieve(const std::string& id) override { return _prefix + id; }

  private:
    std::string _prefix;
};

TEST(StringsStore, LookupFollowsTheLastStoreConstructed) {
    EXPECT_EQ(StringsStore::get("hudTieBreak"), "");  // nothing registered yet
    {
        StringsStore base;
        EXPECT_EQ(StringsStore::get("hudTieBreak"), "");  // the base answers the empty text
        FixedStore first("a:");
        EXPECT_EQ(StringsStore::get("hudTieBreak"), "a:hudTieBreak");
        FixedStore second("b:");
        EXPECT_EQ(StringsStore::get("hudTieBreak"), "b:hudTieBreak");
    }
    // A destroyed store is never asked.
    EXPECT_EQ(StringsStore::get("hudTieBreak"), "");
}

}  // namespace
}  // namespace lobwick::engine
