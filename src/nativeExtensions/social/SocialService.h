#pragma once

#include <cstdint>

namespace lobwick::nativeExtensions {

// The social services a share sheet can post to: three predefined values, compared by identity.
// The id is what crosses the bridge; only the wrapper reads it.
class SocialService {
  public:
    static const SocialService twitter;
    static const SocialService facebook;
    static const SocialService sinaWeibo;

    SocialService(const SocialService&) = delete;
    SocialService& operator=(const SocialService&) = delete;
    bool operator==(const SocialService& other) const { return this == &other; }

  private:
    friend class Social;
    explicit constexpr SocialService(std::int32_t id) : _id(id) {}
    std::int32_t _id;
};

}  // namespace lobwick::nativeExtensions
