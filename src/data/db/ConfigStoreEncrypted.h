#pragma once

#include "data/db/ConfigStore.h"
#include "data/io/ConfigCipher.h"

#include <string>

namespace lobwick::data {

// The configuration store of builds that ship the encrypted file ("config.enc.db"): an
// AES-128-GCM envelope of a SQLite image, opened read-only in memory. The key is derived from
// the build's pass phrase at creation and lives only in memory.
class ConfigStoreEncrypted : public ConfigStore {
  public:
    explicit ConfigStoreEncrypted(SettingsStore* settingsStore, std::filesystem::path packageDir = {},
                                  std::string_view passPhrase = AppConfigPassPhrase());
    ~ConfigStoreEncrypted() override;

  protected:
    Database connection() override;
    Files files() const override;
    std::string className() const override { return "ConfigStoreEncrypted"; }
    Database openForVerification(const std::filesystem::path& file) override;

  private:
    static std::string_view AppConfigPassPhrase();
    Database openEncrypted(const std::filesystem::path& file) const;

    configCipher::Key _key;
};

}  // namespace lobwick::data
