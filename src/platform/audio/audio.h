// The audio room's shared state: the device every source plays on and the listener's master
// volume. Headless runs and tests use the recording device; the desktop installs the mixer.
#pragma once

#include <memory>

#include "platform/audio/audio_device.h"
#include "platform/audio/recording_audio_device.h"
#include "platform/engine/engine.h"

namespace sw {

class Audio {
 public:
  static AudioDevice& device();
  // Plays from now on through `device` (nullptr: a fresh recording device) and gives it the
  // master volume. The desktop calls UseDevice(nullptr) before shutting SDL down.
  static void UseDevice(std::unique_ptr<AudioDevice> device);
  // The current device when it is the recording one, else nullptr.
  static RecordingAudioDevice* recording();

  static AudioSourceId NewSourceId();
};

// The master volume every source is heard at, global and kept across scenes.
class AudioListener {
 public:
  static float volume();
  static void volume(float value);  // clamped to 0..1
};

// Keeps the headless device's clock in step with real time (sounds play on while the
// game-time scale is 0, as the menus expect).
class AudioSystem final : public System {
 public:
  [[nodiscard]] int order() const override { return SystemOrder::Audio; }
  void Frame() override;
};

// Registers the AudioSource component and the clip loader.
void RegisterAudioTypes();

}  // namespace sw
