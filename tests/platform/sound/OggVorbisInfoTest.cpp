/*
 * Tests reading channels, sample rate and length from Ogg Vorbis files. Known fixtures must give
 * exact values, and altered copies written to a temporary directory must be refused.
 */
#include "platform/sound/OggVorbisInfo.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include "support/TempDir.h"

#include <string>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace lobwick::platform {
namespace {

const std::filesystem::path kSounds = LOBWICK_TEST_FIXTURES "/sounds";

TEST(OggVorbisInfo, ReadsRateChannelsAndExactLength) {
    struct Case {
        const char* file;
        int channels;
        std::uint32_t rate;
        std::uint64_t samples;
        double ms;
    };
    // Samples are counted per channel, so length is samples / rate: 2000 / 8000 is 250 ms, and the
    // stereo file's 4800 / 8000 is 600 ms.
    for (const Case& c : {Case{"Beep.ogg", 1, 8000, 2000, 250.0}, Case{"Tone.ogg", 2, 8000, 4800, 600.0}}) {
        SCOPED_TRACE(c.file);
        auto info = OggVorbisInfo::read(kSounds / c.file);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->channels, c.channels);
        EXPECT_EQ(info->sampleRate, c.rate);
        EXPECT_EQ(info->samples, c.samples);
        EXPECT_DOUBLE_EQ(info->lengthMs(), c.ms);
    }
}

TEST(OggVorbisInfo, RejectsWhatIsNotAWholeVorbisStream) {
    std::ifstream in(kSounds / "Beep.ogg", std::ios::binary);
    std::vector<char> good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Stops here if the fixture could not be read, since end() - 40 below needs at least 40 bytes.
    ASSERT_GT(good.size(), 200u);
    const lobwick::test::TempDir dir("ogg");
    auto write = [&](const char* name, std::vector<char> bytes) {
        auto p = dir / name;
        std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return p;
    };
    std::vector<char> truncated(good.begin(), good.end() - 40);
    std::vector<char> notVorbis = good;
    // Byte 26 of an Ogg page holds the segment count n. The packet starts at 27 + n with a type
    // byte, then "vorbis", so the "o" is at 29 + n. The cast keeps counts above 127 from turning
    // negative.
    notVorbis[28 + 1 + static_cast<unsigned char>(good[26])] = 'X';  // "vorbis" -> "vXrbis"
    std::vector<char> trailing = good;
    trailing.insert(trailing.end(), {'j', 'u', 'n', 'k'});

    EXPECT_FALSE(OggVorbisInfo::read(kSounds / "Broken.ogg"));
    EXPECT_FALSE(OggVorbisInfo::read(kSounds / "NoSuchFile.ogg"));
    EXPECT_FALSE(OggVorbisInfo::read(write("empty.ogg", {})));
    EXPECT_FALSE(OggVorbisInfo::read(write("truncated.ogg", truncated)));
    EXPECT_FALSE(OggVorbisInfo::read(write("notvorbis.ogg", notVorbis)));
    EXPECT_FALSE(OggVorbisInfo::read(write("trailing.ogg", trailing)));
    // The unchanged bytes pass through the same helper, so the refusals above come from the
    // alterations.
    EXPECT_TRUE(OggVorbisInfo::read(write("copy.ogg", good)));
}

}  // namespace
}  // namespace lobwick::platform
