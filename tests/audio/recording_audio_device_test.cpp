/*
 * Tests the recording device by itself, with clips built in memory and Advance moving time on by
 * hand. Two records are told apart: plays() is a history that outlives a release, while IsPlaying,
 * ClipPlayingOn and VolumeOn tell the present state of a source by its id. An id that was never
 * played simply reads as not playing.
 */
#include "platform/audio/recording_audio_device.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"

namespace sw {
namespace {

// A silent clip of `seconds` at 1 kHz.
AudioClip Clip(const std::string& name, double seconds) {
  // Half a second gives 500 zero samples; the cast cuts off any part of a sample.
  return AudioClip(name, PcmSound{1000, 1, std::vector<int16_t>(size_t(seconds * 1000), 0)});
}

TEST(RecordingAudioDeviceTest, RecordsEveryPlayWithSourceAndVolumes) {
  RecordingAudioDevice device;
  AudioClip win = Clip("win", 1), coin = Clip("coin", 0.5);
  device.Play(1, win, 0.8f, false);
  device.SetMasterVolume(0);
  device.Play(2, coin, 1, true);
  ASSERT_EQ(device.plays().size(), 2u);
  EXPECT_EQ(device.plays()[0].clip, "win");
  EXPECT_EQ(device.plays()[0].source, 1u);
  // A record keeps the master volume of its own moment: this one stays at 0.8 times 1, although
  // the master volume has since gone to 0.
  EXPECT_FLOAT_EQ(device.plays()[0].audibleVolume(), 0.8f);
  EXPECT_TRUE(device.plays()[0].audible());
  EXPECT_EQ(device.plays()[1].masterVolume, 0);
  EXPECT_FALSE(device.plays()[1].audible());
  EXPECT_TRUE(device.plays()[1].loop);
  EXPECT_EQ(device.PlaysOn(2).size(), 1u);
}

TEST(RecordingAudioDeviceTest, ASourcePlaysUntilItsClipEndsOrANewOneReplacesIt) {
  RecordingAudioDevice device;
  AudioClip win = Clip("win", 1), coin = Clip("coin", 0.5), music = Clip("music", 0.2);
  device.Play(1, win, 1, false);
  device.Play(3, music, 1, true);
  device.Advance(0.6);
  EXPECT_EQ(device.ClipPlayingOn(1), "win");
  device.Play(1, coin, 1, false);  // replaces win and starts from the beginning
  // Had the coin gone on from win's 0.6 s, it would be at 1.05 s and over. Starting from 0 it is
  // at 0.45 s of its 0.5 s, and the next 0.1 s ends it.
  device.Advance(0.45);
  EXPECT_EQ(device.ClipPlayingOn(1), "coin");
  device.Advance(0.1);
  EXPECT_FALSE(device.IsPlaying(1));
  // The 0.2 s music has run for 1.15 s by now, more than five times round.
  EXPECT_EQ(device.ClipPlayingOn(3), "music");  // a loop never ends on its own
  device.Stop(3);
  EXPECT_FALSE(device.IsPlaying(3));
  EXPECT_FALSE(device.IsPlaying(42));
}

TEST(RecordingAudioDeviceTest, VolumeChangesReachThePlayingSourceAndReleaseForgetsIt) {
  RecordingAudioDevice device;
  AudioClip music = Clip("music", 1);
  device.Play(1, music, 0.5f, true);
  device.SetVolume(1, 0.25f);
  EXPECT_FLOAT_EQ(device.VolumeOn(1), 0.25f);
  device.Release(1);
  EXPECT_FALSE(device.IsPlaying(1));
  EXPECT_EQ(device.VolumeOn(1), 0);
  EXPECT_EQ(device.plays().size(), 1u);  // the history stays
}

TEST(RecordingAudioDeviceTest, SourcesComingAndGoingInAnyOrderKeepTheirOwnChannels) {
  RecordingAudioDevice device;
  AudioClip music = Clip("music", 1), win = Clip("win", 1);
  // Started out of id order, each with a volume of a tenth of its id (0.5, 0.1, 0.3), so a mix-up
  // between channels would show as a wrong volume.
  for (AudioSourceId s : {5u, 1u, 3u})
    device.Play(s, music, 0.1f * float(s), true);
  device.Release(3);
  // A new id between the remaining 1 and 5, added right after 3 is released, must not disturb
  // either of them.
  device.Play(2, win, 0.2f, false);
  device.Stop(1);
  EXPECT_FALSE(device.IsPlaying(1));
  // A stopped source keeps its volume, while the released source 3 below reads 0.
  EXPECT_FLOAT_EQ(device.VolumeOn(1), 0.1f);
  EXPECT_EQ(device.ClipPlayingOn(2), "win");
  EXPECT_EQ(device.VolumeOn(3), 0);
  EXPECT_EQ(device.ClipPlayingOn(5), "music");
  EXPECT_FLOAT_EQ(device.VolumeOn(5), 0.5f);
}

TEST(RecordingAudioDeviceTest, ALongRunKeepsOnlyRecentPlays) {
  RecordingAudioDevice device;
  AudioClip click = Clip("click", 0.01);
  for (int i = 0; i < 20000; ++i)
    device.Play(AudioSourceId(i), click, 1, false);
  EXPECT_LE(device.plays().size(), 8192u);
  // The newest play is still last, so the history makes room by dropping older ones rather than
  // refusing new ones.
  EXPECT_EQ(device.plays().back().source, 19999u);
}

}  // namespace
}  // namespace sw
