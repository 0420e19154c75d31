/*
 * Installs a desktop share-sheet extension over a scratch folder, then resets Social once the
 * extension is in the bridge.
 */
#include "match/FinishFixture.h"

namespace lobwick::match::test {

std::shared_ptr<DesktopSocial> FinishTest::installSheets(DesktopSocial::Launch launch) {
    // Made on the first call and reused by later ones in the same test.
    if (!storage) storage = std::make_unique<lobwick::test::TempDir>("finish");
    auto sheets = std::make_shared<DesktopSocial>(storage->path());
    sheets->setSupported(true);
    sheets->setLaunch(launch);
    platform::native::NativeBridge::main().install(Social::extensionId, sheets);
    Social::reset();
    return sheets;
}

}  // namespace lobwick::match::test
