#include "host/services/SdlAudio.h"

#include <gtest/gtest.h>

namespace ham {
namespace {

TEST(SdlAudio, DecodesToTheMixersRateAndRefusesWhatIsNoSound) {
    using namespace std::string_literals;
    // One second of 8-bit mono at 8000 Hz, held at half of full scale.
    const std::string wav =
        "RIFF\x64\x1F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0"
        "data\x40\x1F\0\0"s +
        std::string(8000, '\xC0');
    SdlAudio audio;
    const AudioClip clip{.samples = audio.Decode(wav)};
    ASSERT_NEAR(clip.Length(), 1, 0.02);
    EXPECT_NEAR(clip.samples[clip.samples.size() / 2], 0.5, 0.05);

    EXPECT_TRUE(audio.Decode("oink").empty());
    EXPECT_TRUE(audio.Decode("").empty());
}

}  // namespace
}  // namespace ham
