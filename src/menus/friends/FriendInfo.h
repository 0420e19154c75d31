#pragma once

#include <string>

namespace lobwick::menus {

// One row of the friend picker's list.
struct FriendInfo {
    int listIndex = 0;   // the row's position, from 0
    int listLength = 0;  // the number of rows in the list
    std::string id;      // the friend's social network id
    std::string name;
    std::string profilePicUrl;
    bool installed = false;  // the friend has the game too
};

}  // namespace lobwick::menus
