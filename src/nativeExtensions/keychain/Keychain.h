#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lobwick::nativeExtensions {

// Short text values under text keys in the device's secure keychain, optionally within an access
// group. Every operation is one synchronous native call. Without a native side the keychain finds
// nothing and answers every write and removal with KeychainErrors::unimplemented.
class Keychain {
  public:
    static constexpr const char* extensionId = "com.quillmoor.nativeExtensions.Keychain";

    // The stored text, or none (also when the native answer is not a text).
    static std::optional<std::string> get(const std::string& key, const std::string& accessGroup = "");
    // Each answers a KeychainErrors code; an answer that is not a 32-bit whole number counts as
    // unimplemented, never as success.
    static std::int32_t insert(const std::string& key, const std::string& value,
                               const std::string& accessGroup = "");
    static std::int32_t update(const std::string& key, const std::string& value,
                               const std::string& accessGroup = "");
    static std::int32_t insertOrUpdate(const std::string& key, const std::string& value,
                                       const std::string& accessGroup = "");
    static std::int32_t remove(const std::string& key, const std::string& accessGroup = "");

    // Back to the state at start: no context, and the variant chosen again at the next use
    // (tests, a new run).
    static void reset();
};

}  // namespace lobwick::nativeExtensions
