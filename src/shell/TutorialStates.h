#pragma once

namespace lobwick::shell {

// The onboarding steps, stored as written under the text setting "tutorialState". No state stored
// (none or empty) means onboarding has not begun.
namespace TutorialStates {
inline constexpr const char* SWIPE = "SWIPE";
inline constexpr const char* TOURNAMENT_START = "TOURNAMENT_START";
inline constexpr const char* TOURNAMENT_FIRST = "TOURNAMENT_FIRST";
inline constexpr const char* TOURNAMENT_FIRST_WON = "TOURNAMENT_FIRST_WON";
inline constexpr const char* TOURNAMENT_FIRST_LOST = "TOURNAMENT_FIRST_LOST";
inline constexpr const char* TOURNAMENT_SECOND = "TOURNAMENT_SECOND";
inline constexpr const char* TOURNAMENT_SECOND_WON = "TOURNAMENT_SECOND_WON";
inline constexpr const char* TOURNAMENT_SECOND_LOST = "TOURNAMENT_SECOND_LOST";
inline constexpr const char* CASUAL_SETS_START = "CASUAL_SETS_START";
inline constexpr const char* CASUAL_SETS_PLAYING = "CASUAL_SETS_PLAYING";
inline constexpr const char* CASUAL_SETS_LOST = "CASUAL_SETS_LOST";
inline constexpr const char* CASUAL_SETS_FINISHED = "CASUAL_SETS_FINISHED";
}  // namespace TutorialStates

}  // namespace lobwick::shell
