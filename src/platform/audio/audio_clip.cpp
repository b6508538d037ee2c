/*
 * Turns a clip name into a decoded asset; a file that yields no sound ends in a LoadError carrying
 * the decoder's message.
 */
#include "platform/audio/audio_clip.h"

#include "platform/engine/load_context.h"

namespace sw {

AudioClip::AudioClip(std::string name, PcmSound sound) : sound_(std::move(sound)) {
  // Needs `this->`, since the parameter hides the setter of that name.
  this->name(std::move(name));
}

std::unique_ptr<Asset> AudioClip::LoadFromContent(const std::string& name) {
  WavDecoding decoding = ReadWavFile(Resources::ContentPath("sounds/" + name + ".wav").string());
  if (!decoding.sound) throw LoadError("audio clip '" + name + "': " + decoding.error);
  return std::make_unique<AudioClip>(name, std::move(*decoding.sound));
}

}  // namespace sw
