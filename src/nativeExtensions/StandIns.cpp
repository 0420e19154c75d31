/*
 * Registers six desktop implementations with the process-wide native bridge, each under the
 * extension id its wrapper class publishes and each given the same storage directory.
 */
#include "nativeExtensions/StandIns.h"

#include <memory>

#include "nativeExtensions/facebook/DesktopFacebook.h"
#include "nativeExtensions/facebook/Facebook.h"
#include "nativeExtensions/gameCenter/DesktopGameCenter.h"
#include "nativeExtensions/gameCenter/GameCenter.h"
#include "nativeExtensions/keychain/DesktopKeychain.h"
#include "nativeExtensions/keychain/Keychain.h"
#include "nativeExtensions/mopub/DesktopMoPub.h"
#include "nativeExtensions/mopub/MoPub.h"
#include "nativeExtensions/network/DesktopNetwork.h"
#include "nativeExtensions/network/NetworkStatus.h"
#include "nativeExtensions/social/DesktopSocial.h"
#include "nativeExtensions/social/Social.h"
#include "platform/native/NativeBridge.h"

namespace lobwick::nativeExtensions {

// Call this before a wrapper is first used. Facebook, for one, looks its side up on first use and
// holds the result until its reset, so a side installed later would go unseen.
void installDesktopStandIns(const std::filesystem::path& storageDir) {
    auto& bridge = platform::native::NativeBridge::main();
    // The shared pointer goes straight to the bridge; no other reference is kept here.
    bridge.install(Facebook::extensionId, std::make_shared<DesktopFacebook>(storageDir));
    bridge.install(GameCenter::extensionId, std::make_shared<DesktopGameCenter>(storageDir));
    bridge.install(NetworkStatus::extensionId, std::make_shared<DesktopNetwork>(storageDir));
    bridge.install(Social::extensionId, std::make_shared<DesktopSocial>(storageDir));
    bridge.install(Keychain::extensionId, std::make_shared<DesktopKeychain>(storageDir));
    bridge.install(MoPub::extensionId, std::make_shared<DesktopMoPub>(storageDir));
}

}  // namespace lobwick::nativeExtensions
