#pragma once

#include <string>

namespace lobwick::data {

// Where the application tells the server side about the user; this version sends nothing.
class UserService {
  public:
    void updateUserStatus() {}
    void updateDeviceStatus() {}
    void userLoggedIn(const std::string& /*socialId*/) {}
    void userLoggedOut() {}
};

}  // namespace lobwick::data
