/*
 * Reads a Vorbis sound's channel count, sample rate and length from its Ogg page headers, without
 * decoding audio. The whole file is loaded, then walked page by page: the first page must hold the
 * identification header, and later pages of that stream update the length. A malformed or
 * truncated page gives no result at all, rather than a partial one.
 */
#include "platform/sound/OggVorbisInfo.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace lobwick::platform {

namespace {

constexpr std::size_t kPageHeader = 27;
constexpr std::uintmax_t kMaxFile = 64u << 20;  // far above any sound of the game
constexpr std::uint64_t kNoGranule = ~std::uint64_t{0};

// Assembled byte by byte, so neither the host's byte order nor the pointer's alignment matters.
// Widening comes before the shift, since a byte promoted to int could overflow at 24 bits.
std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
           std::uint32_t{p[3]} << 24;
}
std::uint64_t le64(const unsigned char* p) {
    return std::uint64_t{le32(p)} | std::uint64_t{le32(p + 4)} << 32;
}

}  // namespace

std::optional<OggVorbisInfo> OggVorbisInfo::read(const std::filesystem::path& file) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    // The error code makes a missing file an empty result instead of an exception. The lower bound
    // also rules out an empty file, which would skip the loop and return unfilled info.
    if (ec || size < kPageHeader || size > kMaxFile) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> buf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Catches a file that failed to open or was cut short while being read.
    if (buf.size() != size) return std::nullopt;

    OggVorbisInfo info;
    std::uint32_t serial = 0;
    bool first = true;
    std::size_t pos = 0;
    while (pos < buf.size()) {
        if (buf.size() - pos < kPageHeader) return std::nullopt;
        const unsigned char* page = buf.data() + pos;
        if (std::memcmp(page, "OggS", 4) != 0 || page[4] != 0) return std::nullopt;
        std::size_t segments = page[26];
        if (buf.size() - pos < kPageHeader + segments) return std::nullopt;
        // The body length is the sum of the segment table: entries 255, 255 and 40 make 550 bytes.
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i)
            body += page[kPageHeader + i];
        std::size_t bodyAt = pos + kPageHeader + segments;
        // Compared by subtraction from what is left, which the check above keeps from wrapping
        // below zero.
        if (buf.size() - bodyAt < body) return std::nullopt;

        std::uint64_t granule = le64(page + 6);
        std::uint32_t pageSerial = le32(page + 14);
        if (first) {
            // The identification header: packet type 1, "vorbis", version 0, channels, rate.
            const unsigned char* id = buf.data() + bodyAt;
            // The length test comes first, so the reads up to id[15] stay inside the page.
            if (body < 30 || id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0 || le32(id + 7) != 0)
                return std::nullopt;
            info.channels = id[11];
            info.sampleRate = le32(id + 12);
            if (info.channels == 0 || info.sampleRate == 0) return std::nullopt;
            serial = pageSerial;
            first = false;
        } else if (pageSerial == serial && granule != kNoGranule) {
            // A page's granule position is the sample count at its end; the last one is the total.
            info.samples = granule;
        }
        // Each step covers at least the 27 header bytes, so the walk ends even when bodies are
        // empty.
        pos = bodyAt + body;
    }
    return info;
}

}  // namespace lobwick::platform
