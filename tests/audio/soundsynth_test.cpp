/*
 * Renders the game's synthesised sounds in memory and checks their samples, then checks that the
 * WAV files in the content folder can be read. Both walks follow the list from GameClips, so a
 * clip added there is covered without an edit here. The looping menu music has limits of its own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "platform/audio/wav.h"
#include "soundsynth/clips.h"
#include "soundsynth/synth.h"
#include "support/expected_assertions.h"

namespace {

int Peak(const sw::PcmSound& s) {
  int peak = 0;
  for (int16_t v : s.samples)
    peak = std::max(peak, std::abs(int(v)));
  return peak;
}

TEST(SoundSynthTest, EveryClipIsShortAudibleAndFreeOfEdgeClicks) {
  std::set<std::string> names;
  for (const auto& clip : soundsynth::GameClips()) {
    SCOPED_TRACE(clip.name);
    EXPECT_TRUE(names.insert(clip.name).second) << "named twice";
    sw::PcmSound s = clip.render();
    EXPECT_EQ(s.channels, 1);
    EXPECT_EQ(s.sampleRate, soundsynth::kSampleRate);
    EXPECT_GT(Peak(s), 10000);
    EXPECT_LE(Peak(s), 0.8 * 32767 + 1);  // headroom: two sources can overlap
    if (clip.name == "menuMusic") {
      EXPECT_LE(s.duration(), 10.0);
      // A seamless loop: the wrap from the last sample to the first is a small step.
      EXPECT_LT(std::abs(s.samples.back() - s.samples.front()), 1000);
    } else {
      EXPECT_LE(s.duration(), 1.5);
      // A one-shot starts from silence and ends in it, so a large first or last sample would be
      // heard as a click.
      EXPECT_LT(std::abs(s.samples.front()), 200);
      EXPECT_LT(std::abs(s.samples.back()), 200);
    }
  }
}

TEST(SoundSynthTest, RenderingIsRepeatable) {
  for (const auto& clip : soundsynth::GameClips())
    EXPECT_EQ(sw::EncodeWav(clip.render()), sw::EncodeWav(clip.render())) << clip.name;
}

TEST(SoundSynthTest, LoopingTrackWrapsItsTailToTheStart) {
  for (bool looping : {false, true}) {
    soundsynth::Track track(0.1);
    track.SetLooping(looping);
    // The tone runs from 0.08 s to 0.13 s in a 0.1 s track, so 0.03 s hang over the end. Looping
    // puts them at the start, within the first quarter measured below; otherwise that quarter must
    // be all zeros.
    track.Add(soundsynth::Tone{.start = 0.08, .duration = 0.05, .frequency = 440});
    sw::PcmSound s = track.Render(0.5);
    int head = 0;
    for (size_t i = 0; i < s.samples.size() / 4; ++i)
      head = std::max(head, std::abs(s.samples[i]));
    EXPECT_EQ(head > 0, looping);
  }
}

TEST(SoundSynthTest, CommittedClipsAreReadable) {
  const char* content = std::getenv("STACKWAY_CONTENT_DIR");
  // The path compiled in is used just when the environment names no folder.
  if (!content) content = STACKWAY_DEFAULT_CONTENT_DIR;
  for (const auto& clip : soundsynth::GameClips()) {
    EXPECT_TRUE(
        sw::Succeeded(sw::ReadWavFile(std::string(content) + "/sounds/" + clip.name + ".wav")));
  }
}

}  // namespace
