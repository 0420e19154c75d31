#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace lobwick::shell {

// The payload of a notification that was received or opened: its type and its data.
struct NotificationReceivedData {
    std::string type;
    nlohmann::json data;
};

}  // namespace lobwick::shell
