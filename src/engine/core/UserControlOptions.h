#pragma once

namespace lobwick::engine {

// The input methods, as stored in MatchConfig::userControlMethod.
struct UserControlOptions {
    static constexpr int touch = 1;
    static constexpr int mouse = 2;
    static constexpr int trackpad = 3;
    static constexpr int keyboard = 4;
};

}  // namespace lobwick::engine
