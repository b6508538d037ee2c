// A sound clip: an asset loaded by name from content/sounds/<name>.wav, decoded once and kept
// for the run.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/wav.h"
#include "platform/engine/resources.h"

namespace sw {

class AudioClip final : public Asset {
 public:
  AudioClip() = default;
  AudioClip(std::string name, PcmSound sound);

  [[nodiscard]] const PcmSound& sound() const { return sound_; }
  [[nodiscard]] float length() const { return float(sound_.duration()); }
  // Never reused within a run, so devices can key what they cache for a clip by it.
  [[nodiscard]] uint64_t id() const { return instanceId(); }

  // The loader behind Resources::Load<AudioClip>(name); throws LoadError naming the file.
  static std::unique_ptr<Asset> LoadFromContent(const std::string& name);

 private:
  PcmSound sound_;
};

}  // namespace sw
