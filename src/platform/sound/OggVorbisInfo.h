#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace lobwick::platform {

// What the Ogg Vorbis headers say about a file, read without decoding it: headless runs need the
// real length of every sound without an audio device or a decoder.
struct OggVorbisInfo {
    int channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint64_t samples = 0;  // per channel

    double lengthMs() const { return sampleRate ? 1000.0 * static_cast<double>(samples) / sampleRate : 0; }

    // Empty when the file is not a well-formed Ogg Vorbis stream.
    static std::optional<OggVorbisInfo> read(const std::filesystem::path& file);
};

}  // namespace lobwick::platform
