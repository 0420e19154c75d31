/*
 * Defines two small id types, banner sizes and native ad orientations, with named constants for
 * their values. Both are plain aggregates compared by id alone, so a value built elsewhere with id
 * 2 equals mediumRectangle, and nothing limits an id to the named ones.
 */
#pragma once

#include <cstdint>

namespace lobwick::nativeExtensions {

// The banner sizes; `id` is what the native side receives.
struct MoPubSize {
    std::int32_t id;

    // Declared const here and defined constexpr after the struct, because a constexpr member of
    // the struct's own type would need that type to be complete already.
    static const MoPubSize banner;
    static const MoPubSize mediumRectangle;
    static const MoPubSize leaderboard;
    static const MoPubSize wideSkyscraper;
    static const MoPubSize crossPromo;

    friend constexpr bool operator==(MoPubSize a, MoPubSize b) { return a.id == b.id; }
    friend constexpr bool operator!=(MoPubSize a, MoPubSize b) { return a.id != b.id; }
};

inline constexpr MoPubSize MoPubSize::banner{1};
inline constexpr MoPubSize MoPubSize::mediumRectangle{2};
inline constexpr MoPubSize MoPubSize::leaderboard{3};
inline constexpr MoPubSize MoPubSize::wideSkyscraper{4};
inline constexpr MoPubSize MoPubSize::crossPromo{5};

// The orientations a banner's native ads can be locked to.
struct MoPubNativeAdOrientation {
    std::int32_t id;

    static const MoPubNativeAdOrientation any;
    static const MoPubNativeAdOrientation portrait;
    static const MoPubNativeAdOrientation landscape;

    friend constexpr bool operator==(MoPubNativeAdOrientation a, MoPubNativeAdOrientation b) {
        return a.id == b.id;
    }
    friend constexpr bool operator!=(MoPubNativeAdOrientation a, MoPubNativeAdOrientation b) {
        return a.id != b.id;
    }
};

// The ids start at 0 here, not at 1 as for the sizes, so a value-initialised orientation equals
// any.
inline constexpr MoPubNativeAdOrientation MoPubNativeAdOrientation::any{0};
inline constexpr MoPubNativeAdOrientation MoPubNativeAdOrientation::portrait{1};
inline constexpr MoPubNativeAdOrientation MoPubNativeAdOrientation::landscape{2};

}  // namespace lobwick::nativeExtensions
