#include "nativeExtensions/social/Social.h"

namespace lobwick::nativeExtensions {

namespace {
bool supported = false;
Social::Factory& factory() {
    static Social::Factory f;
    return f;
}
}  // namespace

bool Social::isSupported() {
    return supported && factory();
}

std::unique_ptr<Social> Social::create(SocialService service) {
    return factory() ? factory()(service) : nullptr;
}

void Social::install(bool isSupported, Factory f) {
    supported = isSupported;
    factory() = std::move(f);
}

}  // namespace lobwick::nativeExtensions
