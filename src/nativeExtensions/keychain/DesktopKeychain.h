#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/native/NativeExtension.h"

namespace lobwick::nativeExtensions {

// The desktop's keychain: items per access group (the empty group being the default one) in
// "keychain.json" of the storage directory, user-only, replaced atomically on every change.
// Answers the keychain's status codes as a phone does: duplicateItem for an insert of an existing
// key, itemNotFound for an update or removal of a missing one. A damaged file is logged, read as
// empty and kept aside as "keychain.json.damaged..." at the next write, never lost. Values are
// never logged.
//
// Scenario: {"items": {"key": "value"}} puts items into the default group at start.
class DesktopKeychain : public platform::native::NativeExtension {
  public:
    explicit DesktopKeychain(std::filesystem::path storageDir);

    platform::native::NativeValue call(const platform::native::ExtensionContext& context,
                                       const std::string& method,
                                       const platform::native::NativeArgs& args) override;
    bool configure(const nlohmann::json& section, std::string& why) override;

    // Test API.
    const std::filesystem::path& file() const { return _file; }
    std::optional<std::string> item(const std::string& key, const std::string& accessGroup = "") const;

  private:
    using Items = std::map<std::string, std::string>;
    void load();
    bool save();
    std::int32_t change(const std::string& group, const std::string& key,
                        const std::optional<std::string>& value);

    std::filesystem::path _dir;
    std::filesystem::path _file;
    std::map<std::string, Items> _groups;
    bool _damaged = false;
};

}  // namespace lobwick::nativeExtensions
