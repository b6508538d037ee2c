#include "platform/backend/sdl/mixer_audio_device.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/audio_clip.h"
#include "platform/engine/log.h"

namespace sw {
namespace {

// A tone of `seconds` at 8 kHz; long enough that it cannot end during a test.
AudioClip Tone(const std::string& name, double seconds) {
  PcmSound sound{8000, 1, {}};
  for (int i = 0; i < int(seconds * 8000); ++i)
    sound.samples.push_back(int16_t((i % 40) * 400));
  return AudioClip(name, std::move(sound));
}

class MixerAudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    Debug::ClearCapture();
  }
  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
};

// SDL's dummy driver mixes into nothing, so the real mixer runs without a sound card.
TEST_F(MixerAudioDeviceTest, EachSourceIsAChannelOfItsOwn) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto device = MixerAudioDevice::Open();
  ASSERT_NE(device, nullptr) << Debug::Captured().back();
  AudioClip music = Tone("music", 0.5), click = Tone("click", 30);
  device->Play(1, music, 0.5f, true);
  device->Play(2, click, 1, false);
  EXPECT_TRUE(device->IsPlaying(1));
  EXPECT_TRUE(device->IsPlaying(2));

  device->Play(2, music, 1, true);  // replaces the click on the same channel
  EXPECT_TRUE(device->IsPlaying(2));
  device->SetMasterVolume(0);
  device->SetVolume(1, 0.2f);
  EXPECT_TRUE(device->IsPlaying(1)) << "volume changes do not stop a sound";

  device->Stop(1);
  EXPECT_FALSE(device->IsPlaying(1));
  EXPECT_TRUE(device->IsPlaying(2));
  device->Release(2);
  EXPECT_FALSE(device->IsPlaying(2));
  EXPECT_FALSE(device->IsPlaying(99));

  // Channels are reused after a release and grow past the first batch.
  for (AudioSourceId s = 10; s < 30; ++s)
    device->Play(s, click, 1, false);
  for (AudioSourceId s = 10; s < 30; ++s)
    EXPECT_TRUE(device->IsPlaying(s)) << s;
}

TEST_F(MixerAudioDeviceTest, WithoutAnOutputTheGameRunsSilentWithALogLine) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_EQ(MixerAudioDevice::Open(), nullptr);
  EXPECT_TRUE(Debug::CapturedContains("No audio device ("));
  EXPECT_TRUE(Debug::CapturedContains("): the game runs silent"));
}

}  // namespace
}  // namespace sw
