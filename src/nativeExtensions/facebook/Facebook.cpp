#include "nativeExtensions/facebook/Facebook.h"

namespace lobwick::nativeExtensions {

namespace {
bool sessionOpen = false;
}

bool Facebook::isSessionOpen() {
    return sessionOpen;
}

void Facebook::setStandInSession(bool open) {
    sessionOpen = open;
}

}  // namespace lobwick::nativeExtensions
