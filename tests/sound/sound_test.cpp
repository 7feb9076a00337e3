#include "platform/log.h"
#include "platform/sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using plat::Sound;

// Mixes `frames` stereo frames and returns the left channel, checking on the
// way that both channels carry the same mono signal.
std::vector<int> mixLeft(Sound& sound, size_t frames) {
    std::vector<int16_t> out(frames * 2, 12345);
    sound.mix(out.data(), frames);
    std::vector<int> left(frames);
    for (size_t i = 0; i < frames; ++i) {
        EXPECT_EQ(out[2 * i], out[2 * i + 1]) << "frame " << i;
        left[i] = out[2 * i];
    }
    return left;
}

bool silent(const std::vector<int>& v) {
    return std::all_of(v.begin(), v.end(), [](int x) { return x == 0; });
}

size_t lengthOf(const Sound& sound, const std::string& name) {
    return sound.sample(name)->size();
}

struct Named {
    const char* name;
    double minSeconds, maxSeconds;
    float maxPeak; // effects stay well below clipping; the music is quiet
};
void PrintTo(const Named& n, std::ostream* os) {
    *os << n.name;
}

class BankTest : public ::testing::TestWithParam<Named> {};

TEST_P(BankTest, IsAudibleWithinRangeAndStartsAndEndsAtRest) {
    const Named& n = GetParam();
    Sound sound;
    ASSERT_TRUE(sound.has(n.name));
    const std::vector<float>* s = sound.sample(n.name);
    ASSERT_NE(s, nullptr);
    double seconds = static_cast<double>(s->size()) / Sound::kSampleRate;
    EXPECT_GE(seconds, n.minSeconds);
    EXPECT_LE(seconds, n.maxSeconds);

    float peak = 0;
    double energy = 0;
    for (float x : *s) {
        ASSERT_TRUE(std::isfinite(x));
        peak = std::max(peak, std::abs(x));
        energy += double(x) * x;
    }
    EXPECT_LE(peak, n.maxPeak);
    EXPECT_GE(peak, 0.1f);
    EXPECT_GE(std::sqrt(energy / s->size()), 0.01) << "too quiet to hear";

    // No click when a sound starts or is cut off at its end.
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_LT(std::abs((*s)[k]), 0.02f) << "sample " << k;
        EXPECT_LT(std::abs((*s)[s->size() - 1 - k]), 0.02f) << "sample -" << k + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Sounds, BankTest,
                         ::testing::Values(Named{"click", 0.02, 0.08, 0.9f},
                                           Named{"itemcollect", 0.2, 0.45, 0.9f},
                                           Named{"arrowsnd", 0.08, 0.25, 0.9f},
                                           Named{"dooropen", 0.5, 1.0, 0.9f}, Named{"move", 0.06, 0.2, 0.9f},
                                           Named{"soundBg", 8.0, 16.0, 0.3f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoundBank, MusicLoopJoinsWithoutAJump) {
    Sound sound;
    const std::vector<float>& s = *sound.sample("soundBg");
    // The step across the loop point is no bigger than a step inside it.
    float biggestStep = 0;
    for (size_t i = 1; i < s.size(); ++i)
        biggestStep = std::max(biggestStep, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), std::max(0.002f, biggestStep / 10));
}

TEST(SoundBank, UnknownNamesHaveNoSample) {
    Sound sound;
    EXPECT_FALSE(sound.has("Click"));
    EXPECT_EQ(sound.sample("nope"), nullptr);
}

TEST(SoundMix, TwoVoicesSum) {
    Sound sound;
    size_t frames = lengthOf(sound, "itemcollect");
    sound.play("click", 0.5);
    std::vector<int> a = mixLeft(sound, frames);
    sound.play("itemcollect", 0.5);
    std::vector<int> b = mixLeft(sound, frames);
    sound.play("click", 0.5);
    sound.play("itemcollect", 0.5);
    std::vector<int> both = mixLeft(sound, frames);
    for (size_t i = 0; i < frames; ++i)
        EXPECT_NEAR(both[i], a[i] + b[i], 1) << "frame " << i;
    EXPECT_FALSE(silent(a));
}

TEST(SoundMix, LoudSumsSaturateWithoutWrappingAround) {
    Sound sound;
    const std::vector<float>& s = *sound.sample("dooropen");
    for (int k = 0; k < 4; ++k)
        sound.play("dooropen");
    std::vector<int> out = mixLeft(sound, s.size());
    int pinnedHigh = 0, pinnedLow = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double want = 4 * s[i] * 32767.0;
        if (want >= 32767) {
            EXPECT_EQ(out[i], 32767) << "frame " << i;
            ++pinnedHigh;
        } else if (want <= -32768) {
            EXPECT_EQ(out[i], -32768) << "frame " << i;
            ++pinnedLow;
        } else {
            EXPECT_NEAR(out[i], want, 2) << "frame " << i;
        }
    }
    EXPECT_GT(pinnedHigh, 0);
    EXPECT_GT(pinnedLow, 0);
}

TEST(SoundMix, VolumeScalesAndCanChangeWhilePlaying) {
    Sound sound;
    size_t frames = lengthOf(sound, "dooropen");
    sound.play("dooropen", 1.0);
    std::vector<int> full = mixLeft(sound, frames);
    sound.play("dooropen", 0.25);
    std::vector<int> quarter = mixLeft(sound, frames);
    for (size_t i = 0; i < frames; ++i)
        EXPECT_NEAR(quarter[i], full[i] / 4.0, 1) << "frame " << i;

    plat::Channel c = sound.play("soundBg", 1.0, true);
    EXPECT_FALSE(silent(mixLeft(sound, 20000)));
    sound.setVolume(c, 0);
    EXPECT_TRUE(silent(mixLeft(sound, 20000)));
    EXPECT_TRUE(sound.playing(c));
}

TEST(SoundMix, LoopWrapsToItsStart) {
    Sound sound;
    size_t length = lengthOf(sound, "soundBg");
    size_t extra = 20000;
    plat::Channel c = sound.play("soundBg", 1.0, true);
    std::vector<int> out = mixLeft(sound, length + extra);
    EXPECT_TRUE(sound.playing(c));
    EXPECT_FALSE(silent(std::vector<int>(out.begin(), out.begin() + extra)));
    for (size_t i = 0; i < extra; ++i)
        ASSERT_EQ(out[length + i], out[i]) << "frame " << i;
}

TEST(SoundMix, FinishedOneShotIsDroppedAndSilent) {
    Sound sound;
    size_t length = lengthOf(sound, "click");
    plat::Channel c = sound.play("click");
    mixLeft(sound, length - 1);
    EXPECT_TRUE(sound.playing(c));
    mixLeft(sound, 1);
    EXPECT_FALSE(sound.playing(c));
    EXPECT_EQ(sound.playingCount(), 0u);
    EXPECT_TRUE(silent(mixLeft(sound, 1000)));
}

TEST(SoundMix, NothingPlayingMixesSilence) {
    Sound sound;
    EXPECT_TRUE(silent(mixLeft(sound, 777)));
}

TEST(SoundControl, StopEndsOneVoiceAndStopAllSilencesEverything) {
    Sound sound;
    plat::Channel music = sound.play("soundBg", 0.5, true);
    plat::Channel door = sound.play("dooropen");
    plat::Channel move = sound.play("move", 1, true);
    EXPECT_EQ(sound.playingCount(), 3u);
    EXPECT_NE(music, door);
    EXPECT_NE(door, move);

    sound.stop(door);
    EXPECT_FALSE(sound.playing(door));
    EXPECT_TRUE(sound.playing(music));
    EXPECT_EQ(sound.playingCount(), 2u);

    sound.stopAll();
    EXPECT_EQ(sound.playingCount(), 0u);
    EXPECT_FALSE(sound.playing(music));
    EXPECT_TRUE(silent(mixLeft(sound, 5000)));
}

TEST(SoundControl, UnknownNamePlaysNothingAndWarnsOncePerName) {
    std::vector<std::string> warnings;
    plat::log::setSink([&](plat::log::Level level, const std::string& msg) {
        if (level == plat::log::Level::Warn) warnings.push_back(msg);
    });
    Sound sound;
    EXPECT_EQ(sound.play("doorslam"), 0u);
    EXPECT_EQ(sound.play("doorslam", 1, true), 0u);
    EXPECT_EQ(sound.play("creak"), 0u);
    plat::log::setSink(nullptr);

    EXPECT_EQ(sound.playingCount(), 0u);
    EXPECT_FALSE(sound.playing(0));
    EXPECT_TRUE(sound.history().empty());
    EXPECT_TRUE(silent(mixLeft(sound, 1000)));
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("doorslam"), std::string::npos);
    EXPECT_NE(warnings[1].find("creak"), std::string::npos);
}

TEST(SoundClock, OneShotEndsByStageTimeWithoutMixing) {
    Sound sound;
    int64_t now = 5'000'000;
    sound.setClock(&now);
    int64_t lengthMicros = int64_t(lengthOf(sound, "dooropen")) * 1'000'000 / Sound::kSampleRate;
    plat::Channel door = sound.play("dooropen");
    plat::Channel music = sound.play("soundBg", 0.3, true);

    now += lengthMicros - 1000;
    EXPECT_TRUE(sound.playing(door));
    EXPECT_EQ(sound.playingCount(), 2u);

    now += 2000;
    EXPECT_FALSE(sound.playing(door));
    EXPECT_EQ(sound.playingCount(), 1u);

    now += 600'000'000; // ten minutes on, the music still loops
    EXPECT_TRUE(sound.playing(music));
    // Many one-shots with no mixer do not pile up as playing.
    for (int k = 0; k < 100; ++k) {
        sound.play("click");
        now += 100'000;
    }
    EXPECT_EQ(sound.playingCount(), 1u);
}

TEST(SoundClock, WithoutAClockOneShotWaitsForTheMixer) {
    Sound sound;
    plat::Channel c = sound.play("move");
    EXPECT_TRUE(sound.playing(c));
    mixLeft(sound, lengthOf(sound, "move"));
    EXPECT_FALSE(sound.playing(c));
}

TEST(SoundHistory, RecordsPlayStopAndStopAllWithStageTime) {
    Sound sound;
    std::vector<plat::SoundEvent> seen;
    sound.onEvent = [&](const plat::SoundEvent& e) { seen.push_back(e); };

    plat::Channel a = sound.play("click", 0.7);
    int64_t now = 1'250'000;
    sound.setClock(&now);
    plat::Channel b = sound.play("soundBg", 0.2, true);
    now = 2'000'000;
    sound.stop(b);
    sound.stopAll();

    const std::vector<plat::SoundEvent>& h = sound.history();
    ASSERT_EQ(h.size(), 4u);
    EXPECT_EQ(h[0].name, "click");
    EXPECT_DOUBLE_EQ(h[0].volume, 0.7);
    EXPECT_FALSE(h[0].loop);
    EXPECT_EQ(h[0].atMicros, 0);
    EXPECT_EQ(h[1].name, "soundBg");
    EXPECT_TRUE(h[1].loop);
    EXPECT_EQ(h[1].atMicros, 1'250'000);
    EXPECT_EQ(h[2].name, "stop");
    EXPECT_EQ(h[2].atMicros, 2'000'000);
    EXPECT_EQ(h[3].name, "stopall");
    EXPECT_EQ(h[3].atMicros, 2'000'000);
    EXPECT_NE(a, 0u);

    ASSERT_EQ(seen.size(), h.size());
    for (size_t i = 0; i < h.size(); ++i) {
        EXPECT_EQ(seen[i].name, h[i].name);
        EXPECT_EQ(seen[i].atMicros, h[i].atMicros);
    }
    sound.clearHistory();
    EXPECT_TRUE(sound.history().empty());
}

} // namespace
