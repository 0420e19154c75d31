/*
 * Seals a configuration image into an envelope and opens it again through OpenSSL's EVP interface.
 * seal writes magic, nonce, ciphertext and tag in that order, and open cuts the same layout from
 * both ends, so the two have to change together. Nothing is shared between calls: each makes its
 * own context, freed on return or throw, and a failed check leaves through fail as an Error.
 */
#include "data/io/ConfigCipher.h"

#include "data/utils/Error.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace lobwick::data::configCipher {

namespace {

constexpr std::string_view kMagic = "LWC1";
constexpr std::size_t kNonce = 12;
constexpr std::size_t kTag = 16;

using Ctx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

[[noreturn]] void fail(const std::string& what) {
    throw Error(0, "CipherError", what);
}

auto* bytes(std::string& s) {
    return reinterpret_cast<unsigned char*>(s.data());
}
const auto* bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

}  // namespace

Key encryptionKey(std::string_view passPhrase) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    // SHA-1 yields 20 bytes and the key takes the first 16; the length check guards the copy
    // below.
    if (EVP_Digest(passPhrase.data(), passPhrase.size(), digest, &len, EVP_sha1(), nullptr) != 1 || len < 16)
        fail("SHA-1 digest failed");
    Key key{};
    std::copy(digest, digest + key.size(), key.begin());
    // A plain memset before return could be dropped as a dead store; this call is not.
    OPENSSL_cleanse(digest, sizeof digest);
    return key;
}

std::string seal(std::string_view image, const Key& key) {
    std::string out(kMagic);
    std::string nonce(kNonce, '\0');
    // GCM must not see the same nonce twice under one key, so each seal draws its own.
    if (RAND_bytes(bytes(nonce), static_cast<int>(kNonce)) != 1) fail("no random nonce");
    out += nonce;
    Ctx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // The order matters: the cipher is chosen first, then the nonce length, and only then are key
    // and nonce loaded.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonce), nullptr) != 1 ||
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), bytes(std::string_view(nonce))) != 1)
        fail("cipher set-up failed");
    std::string cipher(image.size() + 16, '\0');
    int n = 0, total = 0;
    if (EVP_EncryptUpdate(ctx.get(), bytes(cipher), &n, bytes(image), static_cast<int>(image.size())) != 1)
        fail("encryption failed");
    total = n;
    // GCM adds no padding here; the call completes the tag, which can be read only afterwards.
    if (EVP_EncryptFinal_ex(ctx.get(), bytes(cipher) + total, &n) != 1) fail("encryption failed");
    total += n;
    cipher.resize(static_cast<std::size_t>(total));
    std::string tag(kTag, '\0');
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTag), tag.data()) != 1)
        fail("no tag");
    return out + cipher + tag;
}

std::string open(std::string_view envelope, const Key& key) {
    // The minimum is 4 + 12 + 16 = 32 bytes, an empty image; below it the subtraction for the body
    // would wrap.
    if (envelope.size() < kMagic.size() + kNonce + kTag || envelope.substr(0, kMagic.size()) != kMagic)
        fail("not an encrypted configuration file");
    const std::string_view nonce = envelope.substr(kMagic.size(), kNonce);
    // For a 132-byte envelope the body starts at 16 and is 132 - 4 - 12 - 16 = 100 bytes long.
    const std::string_view body =
        envelope.substr(kMagic.size() + kNonce, envelope.size() - kMagic.size() - kNonce - kTag);
    std::string tag(envelope.substr(envelope.size() - kTag));
    Ctx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonce), nullptr) != 1 ||
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), bytes(nonce)) != 1)
        fail("cipher set-up failed");
    std::string plain(body.size() + 16, '\0');
    int n = 0, total = 0;
    if (EVP_DecryptUpdate(ctx.get(), bytes(plain), &n, bytes(body), static_cast<int>(body.size())) != 1)
        fail("decryption failed");
    total = n;
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTag), tag.data()) != 1)
        fail("decryption failed");
    // The tag is compared here, so the text decrypted above is unproven until this succeeds; a
    // wrong key or an altered body throws before any of it is returned.
    if (EVP_DecryptFinal_ex(ctx.get(), bytes(plain) + total, &n) != 1)
        fail("the file does not open with this build's key");
    total += n;
    plain.resize(static_cast<std::size_t>(total));
    return plain;
}

}  // namespace lobwick::data::configCipher
