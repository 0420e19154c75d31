#include "nativeExtensions/StandIns.h"

#include <memory>

#include "platform/native/NativeBridge.h"

namespace lobwick::nativeExtensions {

void installDesktopStandIns(const std::filesystem::path& storageDir) {
    auto& bridge = platform::native::NativeBridge::main();
    (void)bridge;
    (void)storageDir;
}

}  // namespace lobwick::nativeExtensions
