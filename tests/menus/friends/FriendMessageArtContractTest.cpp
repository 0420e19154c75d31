// The one-button message of the friend-challenge screens, as they reach it.
#include <gtest/gtest.h>

#include "support/ArtContract.h"

namespace lobwick::menus {
namespace {

TEST(FriendMessageArtContract, TheMessageHasItsTextAndButtonPlace) {
    lobwick::test::expectArtClassContracts({
        {"MessageDialogue", {"message"}, {"button"}},
    });
}

}  // namespace
}  // namespace lobwick::menus
