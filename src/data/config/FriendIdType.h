#pragma once

#include <string_view>

namespace lobwick::data {

// Types of social id of a friend-challenge player.
struct FriendIdType {
    static constexpr std::string_view facebook = "facebook";
};

}  // namespace lobwick::data
