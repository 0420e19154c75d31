/*
 * Swaps the plain configuration file for an encrypted one while keeping the base class's caching,
 * queries and download flow. The overrides of connection() and openForVerification() both end in
 * openEncrypted, which decrypts the whole file and opens the result as an in-memory database, so
 * this class writes no decrypted copy to disk.
 */
#include "data/db/ConfigStoreEncrypted.h"

#include "data/config/AppConfig.h"
#include "data/config/StoreConfig.h"
#include "data/utils/Error.h"

#include <openssl/crypto.h>

#include <fstream>
#include <sstream>

namespace lobwick::data {

std::string_view ConfigStoreEncrypted::AppConfigPassPhrase() {
    return AppConfig::configPassPhrase;
}

ConfigStoreEncrypted::ConfigStoreEncrypted(SettingsStore* settingsStore, std::filesystem::path packageDir,
                                           std::string_view passPhrase)
    : ConfigStore(settingsStore, std::move(packageDir), Deferred{}),
      _key(configCipher::encryptionKey(passPhrase)) {
    // Runs here because installing and priming already decrypt: _key is set only after the base
    // constructor returns, and only now do virtual calls reach this class's overrides.
    init();
}

ConfigStoreEncrypted::~ConfigStoreEncrypted() {
    // OPENSSL_cleanse is used because a plain memset before destruction may be optimised away.
    OPENSSL_cleanse(_key.data(), _key.size());
}

ContentStore::Files ConfigStoreEncrypted::files() const {
    const std::string name(StoreConfig::configEncDb);
    return {name, name, name, "temp." + name};
}

Database ConfigStoreEncrypted::openEncrypted(const std::filesystem::path& file) const {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Error(0, "Error", "cannot read " + file.filename().string());
    std::stringstream ss;
    ss << in.rdbuf();
    return Database::fromImage(configCipher::open(ss.str(), _key), file.filename().string());
}

Database ConfigStoreEncrypted::connection() {
    if (!_database) throw Error(0, "Error", "no configuration database");
    return openEncrypted(*_database);
}

Database ConfigStoreEncrypted::openForVerification(const std::filesystem::path& file) {
    return openEncrypted(file);
}

}  // namespace lobwick::data
