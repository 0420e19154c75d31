#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lobwick::platform {

// The content of a gzip file (RFC 1952), or nothing when it is not one, is damaged, or would
// inflate beyond `limit` bytes (so a small hostile file cannot take the memory). Safe on any thread.
std::optional<std::string> gunzip(std::string_view compressed, std::size_t limit);

}  // namespace lobwick::platform
