#pragma once

#include <cstdint>

namespace lobwick::platform::blend {

// Composites premultiplied ARGB32 rows of `src` over `dst`, each source pixel first scaled by
// `mask` (255: none), with the very rounding of Cairo's own OVER: d = s*m + d*(1 - sa*m), every
// product rounded to the nearest of 255ths and each sum saturated. Strides are in bytes.
void over(std::uint32_t* dst, int dstStride, const std::uint32_t* src, int srcStride, int width, int height,
          unsigned mask);

// The 8-bit mask Cairo composites with for cairo_paint_with_alpha(alpha).
unsigned maskOf(double alpha);

}  // namespace lobwick::platform::blend
