// A sound clip: decoded PCM data with the name it was loaded by.
#pragma once

#include <cstdint>
#include <string>

#include "platform/audio/wav.h"

namespace sw {

class AudioClip {
 public:
  AudioClip(std::string name, PcmSound sound);

  const std::string& name() const { return name_; }
  const PcmSound& sound() const { return sound_; }
  float length() const { return float(sound_.duration()); }
  // Never reused within a run, so devices can key what they cache for a clip by it.
  uint64_t id() const { return id_; }

 private:
  std::string name_;
  PcmSound sound_;
  uint64_t id_;
};

}  // namespace sw
