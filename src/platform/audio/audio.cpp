/*
 * Keeps one process-wide Room with the output device, the master volume and the source id counter,
 * which the static methods here read and change. The volume lives in the Room as well as on the
 * device, so it survives a change of device.
 */
#include "platform/audio/audio.h"

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/codecs.h"
#include "platform/engine/reflection.h"
#include "platform/engine/time.h"

namespace sw {
namespace {

struct Room {
  std::unique_ptr<AudioDevice> device = std::make_unique<RecordingAudioDevice>();
  float masterVolume = 1;
  AudioSourceId lastSourceId = 0;
};

// Built on the first call, so it is ready however early a caller needs it.
Room& TheRoom() {
  static Room room;
  return room;
}

}  // namespace

AudioDevice& Audio::device() {
  return *TheRoom().device;
}

void Audio::UseDevice(std::unique_ptr<AudioDevice> device) {
  Room& room = TheRoom();
  // Assigning destroys the previous device, so a reference from device() must not be kept across
  // this call.
  room.device = device ? std::move(device) : std::make_unique<RecordingAudioDevice>();
  room.device->SetMasterVolume(room.masterVolume);
}

RecordingAudioDevice* Audio::recording() {
  return dynamic_cast<RecordingAudioDevice*>(TheRoom().device.get());
}

AudioSourceId Audio::NewSourceId() {
  // Counts up before returning, so the first id is 1.
  return ++TheRoom().lastSourceId;
}

float AudioListener::volume() {
  return TheRoom().masterVolume;
}

void AudioListener::volume(float value) {
  TheRoom().masterVolume = std::clamp(value, 0.0f, 1.0f);
  Audio::device().SetMasterVolume(TheRoom().masterVolume);
}

void AudioSystem::Frame() {
  Audio::device().Advance(Time::unscaledDeltaTime());
}

void RegisterAudioTypes() {
  RegisterComponent<AudioSource>("AudioSource");
  Resources::RegisterLoader(typeid(AudioClip), &AudioClip::LoadFromContent);
}

}  // namespace sw
