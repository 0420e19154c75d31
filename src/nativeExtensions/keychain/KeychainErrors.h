/*
 * Plain 32-bit constants with no behaviour of their own: zero is the single success value and the
 * failures are negative, so a caller compares the answer of a keychain write or removal directly
 * with these names.
 */
#pragma once

#include <cstdint>

namespace lobwick::nativeExtensions {

// The keychain's status codes, equal to the platform keychain services' own.
struct KeychainErrors {
    static constexpr std::int32_t success = 0;
    static constexpr std::int32_t unimplemented = -4;
    static constexpr std::int32_t param = -50;
    static constexpr std::int32_t allocate = -108;
    static constexpr std::int32_t notAvailable = -25291;
    static constexpr std::int32_t authFailed = -25293;
    static constexpr std::int32_t duplicateItem = -25299;
    static constexpr std::int32_t itemNotFound = -25300;
    static constexpr std::int32_t interactionNotAllowed = -25308;
    static constexpr std::int32_t decode = -26275;
};

}  // namespace lobwick::nativeExtensions
