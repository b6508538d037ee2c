// An engine on the sound fixtures (clips "beep" and "tick") with the feedback's state installed, a
// fresh recording device at full master volume, a fresh in-memory settings store and no
// vibration recorded.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "game/feedback/feedback_state.h"
#include "game/feedback/sound_types.h"
#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/sdk/vibration.h"
#include "platform/storage/preferences.h"

namespace stackway::test {

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sw::Debug::SetEcho(false);
    sw::RegisterAudioTypes();
    RegisterSoundTypes();
    sw::Preferences::Close();
    sw::Preferences::DeleteAll();
    sw::Vibration::Clear();
    sw::EngineOptions o;
    o.contentDir = UI_FIXTURES;
    engine = std::make_unique<sw::Engine>(o);
    engine->Install<sw::AudioSystem>();
    feedback = &engine->Install<FeedbackState>();
    sw::Audio::UseDevice(nullptr);
    sw::AudioListener::volume(1);
  }
  void TearDown() override {
    engine.reset();
    sw::AudioListener::volume(1);
    sw::Vibration::Clear();
    sw::Preferences::DeleteAll();
  }

  sw::RecordingAudioDevice& device() { return *sw::Audio::recording(); }

  std::unique_ptr<sw::Engine> engine;
  FeedbackState* feedback = nullptr;
};

}  // namespace stackway::test
