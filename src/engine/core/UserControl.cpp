/*
 * Maps the control codes of UserControlOptions to control classes, in both directions: one
 * function builds the control for a code, the other tests whether an existing control is the one
 * for a code. A new input method needs a case in both switches.
 */
#include "engine/core/UserControl.h"

#include <typeinfo>

#include "engine/core/UserControlOptions.h"
#include "engine/core/UserKeyboardControl.h"
#include "engine/core/UserMouseControl.h"
#include "engine/core/UserTouchControl.h"
#include "engine/core/UserTrackpadControl.h"

namespace lobwick::engine {

std::shared_ptr<UserControl> makeUserControl(int method, platform::Stage& stage) {
    switch (method) {
        case UserControlOptions::mouse:
            return std::make_shared<UserMouseControl>(stage);
        case UserControlOptions::trackpad:
            return std::make_shared<UserTrackpadControl>(stage);
        case UserControlOptions::keyboard:
            return std::make_shared<UserKeyboardControl>(stage);
        default:
            return std::make_shared<UserTouchControl>(stage);
    }
}

// The typeid of a reference to a polymorphic class gives the class of the actual object, so a
// mouse control answers true for code 2 and false for code 1.
bool isControlOfMethod(const UserControl& control, int method) {
    // Exact classes: the mouse control is built on the touch control but is another method.
    const std::type_info& t = typeid(control);
    switch (method) {
        case UserControlOptions::touch:
            return t == typeid(UserTouchControl);
        case UserControlOptions::mouse:
            return t == typeid(UserMouseControl);
        case UserControlOptions::trackpad:
            return t == typeid(UserTrackpadControl);
        case UserControlOptions::keyboard:
            return t == typeid(UserKeyboardControl);
        // The two functions differ here: code 9 builds a touch control, yet asking whether that
        // control is of method 9 gives false.
        default:
            return false;
    }
}

}  // namespace lobwick::engine
