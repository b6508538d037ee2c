/*
 * Builds a clip from a WAV file, turning a failed read into a LoadError that carries the clip's
 * name and the reader's message.
 */
#include "platform/audio/audio_clip.h"

#include <fmt/format.h>

#include "platform/engine/load_context.h"

namespace sw {

AudioClip::AudioClip(std::string name, PcmSound sound) : sound_(std::move(sound)) {
  // The parameter hides the inherited name(), hence this->.
  this->name(std::move(name));
}

std::unique_ptr<Asset> AudioClip::LoadFromContent(const std::string& name) {
  Expected<PcmSound> sound =
      ReadWavFile(Resources::ContentPath("sounds/" + name + ".wav").string());
  if (!sound) throw LoadError(fmt::format("audio clip '{}': {}", name, sound.error().message));
  return std::make_unique<AudioClip>(name, std::move(*sound));
}

}  // namespace sw
