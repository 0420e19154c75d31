/*
 * Defines the three services, initialised at compile time so that other static initialisers can
 * use them.
 */
#include "nativeExtensions/social/SocialService.h"

namespace lobwick::nativeExtensions {

constinit const SocialService SocialService::twitter{1};
constinit const SocialService SocialService::facebook{2};
constinit const SocialService SocialService::sinaWeibo{3};

}  // namespace lobwick::nativeExtensions
