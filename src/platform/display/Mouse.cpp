/*
 * Keeps one process-wide record of the registered pointer cursors and the current one, built on
 * first use inside state(). A name has to be registered before setCursor accepts it, and an
 * accepted change is stored before cursorChanged is dispatched.
 */
#include "platform/display/Mouse.h"

namespace lobwick::platform {

namespace {

struct MouseState {
    bool supported = false;
    std::map<std::string, MouseCursorData, std::less<>> cursors;
    std::string current = Mouse::autoCursor;
    Signal<const std::string&> changed;
};

MouseState& state() {
    static MouseState s;
    return s;
}

}  // namespace

bool Mouse::supportsNativeCursor() {
    return state().supported;
}
void Mouse::setSupportsNativeCursor(bool on) {
    state().supported = on;
}

void Mouse::registerCursor(const std::string& name, MouseCursorData data) {
    // "auto" stays reserved, so it can't be given an image.
    if (name.empty() || name == autoCursor) return;
    state().cursors[name] = std::move(data);
}

const MouseCursorData* Mouse::registeredCursor(std::string_view name) {
    auto& c = state().cursors;
    auto it = c.find(name);
    return it == c.end() ? nullptr : &it->second;
}

const std::string& Mouse::cursor() {
    return state().current;
}

void Mouse::setCursor(const std::string& name) {
    MouseState& s = state();
    if (name != autoCursor && !registeredCursor(name)) return;
    // Setting the current name again tells the listeners nothing.
    if (s.current == name) return;
    s.current = name;
    s.changed.dispatch(s.current);
}

Signal<const std::string&>& Mouse::cursorChanged() {
    return state().changed;
}

void Mouse::reset() {
    MouseState& s = state();
    s.supported = false;
    s.cursors.clear();
    // Assigned directly, so listeners stay connected and hear nothing of the reset.
    s.current = autoCursor;
}

}  // namespace lobwick::platform
