/*
 * Inflates gzip data held in memory into a string that grows chunk by chunk, and yields it only if
 * the stream ended properly.
 */
#include "platform/files/Gzip.h"

#include <zlib.h>

#include <algorithm>

namespace lobwick::platform {

std::optional<std::string> gunzip(std::string_view compressed, std::size_t limit) {
    z_stream z{};
    // 16 + MAX_WBITS: a gzip header and trailer, whose CRC zlib checks.
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) return std::nullopt;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    z.avail_in = static_cast<uInt>(std::min<std::size_t>(compressed.size(), UINT32_MAX));
    std::string out;
    int status = Z_OK;
    while (status == Z_OK) {
        if (out.size() >= limit) break;
        // At least 65536 bytes, but never past the limit: 1000 compressed bytes with a limit of
        // 100000 get a chunk of 65536, then one of 34464.
        const std::size_t chunk =
            std::min<std::size_t>(std::max<std::size_t>(compressed.size() * 4, 1 << 16), limit - out.size());
        const std::size_t at = out.size();
        out.resize(at + chunk);
        z.next_out = reinterpret_cast<Bytef*>(out.data() + at);
        z.avail_out = static_cast<uInt>(chunk);
        status = inflate(&z, Z_NO_FLUSH);
        out.resize(at + (chunk - z.avail_out));
        if (status == Z_BUF_ERROR && z.avail_in == 0) break;  // truncated
    }
    // Leaving the loop at the limit keeps status at Z_OK, so that fails here too, as do bytes left
    // over after the stream.
    const bool whole = status == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    if (!whole) return std::nullopt;
    return out;
}

}  // namespace lobwick::platform
