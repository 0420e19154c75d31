#pragma once

#include <string>
#include <utility>

namespace lobwick::nativeExtensions {

// The outcome of a launched share sheet; its type tells which.
class SocialEvent {
  public:
    static constexpr const char* COMPLETE = "SocialEvent.COMPLETE";    // the post was sent
    static constexpr const char* CANCELLED = "SocialEvent.CANCELLED";  // the user cancelled it

    explicit SocialEvent(std::string type) : _type(std::move(type)) {}
    const std::string& type() const { return _type; }

  private:
    std::string _type;
};

}  // namespace lobwick::nativeExtensions
