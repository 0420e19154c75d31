#pragma once

#include <string>
#include <string_view>

namespace lobwick::widgets {

// The address `reference` names when read against `base`, by the reference resolution of
// RFC 3986 (section 5.2, strict: a reference with a scheme is absolute).
std::string resolveUrlReference(std::string_view base, std::string_view reference);

// Whether `url` is an absolute http or https address with a host.
bool isWebAddress(std::string_view url);

}  // namespace lobwick::widgets
