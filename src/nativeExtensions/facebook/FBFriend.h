#pragma once

#include <string>

namespace lobwick::nativeExtensions {

// A social network user as the wrapper delivers it: the logged-in user or one friend. A field
// the native side did not supply stays empty or false.
struct FBFriend {
    std::string id;
    std::string name;
    std::string profilePicUrl;
    bool installed = false;

    bool operator==(const FBFriend&) const = default;
};

}  // namespace lobwick::nativeExtensions
