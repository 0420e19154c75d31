/*
 * Composites premultiplied ARGB32 rows source-over onto a destination, scaling the source by one
 * mask from 0 to 255. A caller holding a fractional alpha turns it into that mask with maskOf,
 * then passes it to over, which walks the rows and hands each to the AVX2 or the scalar routine.
 * Both routines round alike, so the result does not depend on the processor.
 */
#include "platform/display/Blend.h"

#include <immintrin.h>

#include <cairo.h>

namespace lobwick::platform::blend {

namespace {

// x * y / 255, rounded.
inline std::uint32_t mul(std::uint32_t x, std::uint32_t y) {
    // Exact for x and y up to 255 without a division: 128 * 128 gives t = 16512, then (16512 + 64)
    // >> 8 = 64, and 16384 / 255 is 64.25.
    const std::uint32_t t = x * y + 0x80;
    return (t + (t >> 8)) >> 8;
}

void overRow(std::uint32_t* d, const std::uint32_t* s, int n, unsigned m) {
    for (int i = 0; i < n; ++i) {
        const std::uint32_t sp = s[i];
        // A zero pixel would give ia = 255 and so leave d[i] as it is; skipping it only saves
        // work.
        if (!sp) continue;
        if (m == 255 && (sp >> 24) == 255) {
            d[i] = sp;
            continue;
        }
        const std::uint32_t dp = d[i];
        // The source alpha is scaled by m before it is inverted, so source and destination shares
        // add up to 255. With m = 255, 0x80800000 over opaque white has ia = 127 and gives
        // 0xFFFF7F7F.
        const std::uint32_t ia = 255 - mul(sp >> 24, m);
        std::uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const std::uint32_t v = mul((sp >> shift) & 0xFF, m) + mul((dp >> shift) & 0xFF, ia);
            // Premultiplied input cannot pass 255 here; the clamp stops a colour larger than its
            // alpha from carrying into the next channel.
            out |= (v > 255 ? 255 : v) << shift;
        }
        d[i] = out;
    }
}

// Same value as mul() in 16-bit lanes: the high half of t * 0x101 equals (t + (t >> 8)) >> 8, and
// t peaks at 65153, which fits unsigned. Needs k80 and k101 in scope.
#define LOBWICK_MUL8(a, b) _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(a, b), k80), k101)

// Eight pixels a step, as the scalar row.
__attribute__((target("avx2"))) void overRowAvx2(std::uint32_t* d, const std::uint32_t* s, int n,
                                                 unsigned m) {
    const __m256i mm = _mm256_set1_epi16(static_cast<short>(m));
    const __m256i k80 = _mm256_set1_epi16(0x80), k101 = _mm256_set1_epi16(0x101);
    const __m256i ff = _mm256_set1_epi16(255), zero = _mm256_setzero_si256();
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    // Each pixel's alpha word spread over its four words.
    const __m256i spread = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6,
                                            7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        if (_mm256_testz_si256(sv, sv)) continue;
        if (m == 255 &&
            _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(sv, alphaMask), alphaMask)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), sv);
            continue;
        }
        const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        // Unpacking and the later packing both work within 128-bit halves, so the pixels return to
        // their original order.
        __m256i slo = _mm256_unpacklo_epi8(sv, zero), shi = _mm256_unpackhi_epi8(sv, zero);
        __m256i dlo = _mm256_unpacklo_epi8(dv, zero), dhi = _mm256_unpackhi_epi8(dv, zero);
        if (m != 255) {
            slo = LOBWICK_MUL8(slo, mm);
            shi = LOBWICK_MUL8(shi, mm);
        }
        const __m256i alo = _mm256_sub_epi16(ff, _mm256_shuffle_epi8(slo, spread));
        const __m256i ahi = _mm256_sub_epi16(ff, _mm256_shuffle_epi8(shi, spread));
        dlo = LOBWICK_MUL8(dlo, alo);
        dhi = LOBWICK_MUL8(dhi, ahi);
        const __m256i out = _mm256_adds_epu8(_mm256_packus_epi16(slo, shi), _mm256_packus_epi16(dlo, dhi));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), out);
    }
    // The last n % 8 pixels: a width of 19 takes two vector steps and leaves three here.
    overRow(d + i, s + i, n - i, m);
}

#undef LOBWICK_MUL8

// Guards overRowAvx2, whose instructions would fault on a processor without AVX2.
const bool hasAvx2 = __builtin_cpu_supports("avx2");

}  // namespace

void over(std::uint32_t* dst, int dstStride, const std::uint32_t* src, int srcStride, int width, int height,
          unsigned mask) {
    if (width <= 0 || height <= 0 || mask == 0) return;
    auto* d = reinterpret_cast<unsigned char*>(dst);
    const auto* s = reinterpret_cast<const unsigned char*>(src);
    // Strides count bytes, hence the stepping through byte pointers.
    for (int y = 0; y < height; ++y, d += dstStride, s += srcStride) {
        auto* dr = reinterpret_cast<std::uint32_t*>(d);
        const auto* sr = reinterpret_cast<const std::uint32_t*>(s);
        if (hasAvx2)
            overRowAvx2(dr, sr, width, mask);
        else
            overRow(dr, sr, width, mask);
    }
}

unsigned maskOf(double alpha) {
    // Cairo's own rounding of the alpha, read back from one white pixel painted on a clear one:
    // over a clear pixel the result's alpha is the mask.
    struct Probe {
        cairo_surface_t* white = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        double alpha = -1;
        unsigned mask = 0;
        Probe() {
            cairo_surface_flush(white);
            *reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(white)) = 0xFFFFFFFFu;
            cairo_surface_mark_dirty(white);
        }
        ~Probe() {
            cairo_surface_destroy(white);
            cairo_surface_destroy(out);
        }
    };
    // One probe per thread, so the surfaces and the remembered alpha need no lock; a repeated
    // alpha skips the painting.
    thread_local Probe probe;
    if (alpha == probe.alpha) return probe.mask;
    cairo_surface_t* out = probe.out;
    // Painting composites over what is there, so the previous result must be cleared first.
    cairo_surface_flush(out);
    *reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(out)) = 0;
    cairo_surface_mark_dirty(out);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_surface(cr, probe.white, 0, 0);
    cairo_paint_with_alpha(cr, alpha);
    cairo_destroy(cr);
    cairo_surface_flush(out);
    probe.alpha = alpha;
    probe.mask = *reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(out)) >> 24;
    return probe.mask;
}

}  // namespace lobwick::platform::blend
