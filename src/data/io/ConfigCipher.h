#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lobwick::data {

// The envelope of the encrypted configuration database: "LWC1", a 12-byte nonce, the SQLite
// image encrypted with AES-128-GCM, and the 16-byte tag.
namespace configCipher {

using Key = std::array<std::uint8_t, 16>;

// The first 16 bytes of the SHA-1 digest of the pass phrase's UTF-8 bytes.
Key encryptionKey(std::string_view passPhrase);

// Encrypts an image under a fresh random nonce. Throws Error on a crypto failure.
std::string seal(std::string_view image, const Key& key);
// The image, after checking the envelope and the tag. Throws Error (without key material) when
// the bytes are not an envelope or do not open with this key.
std::string open(std::string_view envelope, const Key& key);

}  // namespace configCipher
}  // namespace lobwick::data
