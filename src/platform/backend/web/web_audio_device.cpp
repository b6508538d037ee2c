#include "platform/backend/web/web_audio_device.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/engine/log.h"

namespace sw {
namespace {

// The page's side lives in Module.swAudio: the context, the master gain, the buffers by clip id
// and the sources by id ({gain, node}: node is the buffer source playing, or null; halt stops
// it).
// clang-format off
EM_JS(int, sw_audio_open, (), {
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return 0;
  const a = Module.swAudio = {context: new Context(), buffers: {}, sources: {}, pressed: false};
  a.master = a.context.createGain();
  a.master.connect(a.context.destination);
  a.halt = (s) => {
    if (!s.node) return;
    s.node.onended = null;
    s.node.stop();
    s.node = null;
  };
  // A press starts the player's gesture; its end (or a click, a key) is what browsers let
  // resume the context. A phone may suspend it again (a call): every later gesture resumes it.
  const press = () => { a.pressed = true; };
  const wake = () => {
    a.pressed = true;
    if (a.context.state != "running") a.context.resume().catch(() => {});
  };
  for (const type of ["touchstart", "pointerdown"]) window.addEventListener(type, press, true);
  for (const type of ["touchend", "pointerup", "mousedown", "keydown"])
    window.addEventListener(type, wake, true);
  // A page out of sight (another app, another tab, the store's page) is silent until it is back.
  document.addEventListener("visibilitychange", () => {
    if (document.hidden) a.context.suspend().catch(() => {});
    else if (a.pressed) a.context.resume().catch(() => {});
  });
  return 1;
});

// 1 when the buffer was made; 0 when the browser refused the sound (its rate, its length).
EM_JS(int, sw_audio_buffer, (double clip, const int16_t* samples, int frames, int channels,
                             int rate), {
  const a = Module.swAudio;
  let buffer;
  try {
    buffer = a.context.createBuffer(channels, frames, rate);
  } catch (e) {
    return 0;
  }
  const pcm = new Int16Array(wasmMemory.buffer, samples, frames * channels);
  for (let c = 0; c < channels; ++c) {
    const out = buffer.getChannelData(c);
    for (let i = 0; i < frames; ++i) out[i] = pcm[i * channels + c] / 32768;
  }
  a.buffers[clip] = buffer;
  return 1;
});

EM_JS(void, sw_audio_stop, (int source, int release), {
  const a = Module.swAudio;
  const s = a.sources[source];
  if (!s) return;
  a.halt(s);
  if (release) {
    s.gain.disconnect();
    delete a.sources[source];
  }
});

EM_JS(void, sw_audio_play, (int source, double clip, float volume, int loop), {
  const a = Module.swAudio;
  let s = a.sources[source];
  if (!s) {
    s = a.sources[source] = {gain: a.context.createGain(), node: null};
    s.gain.connect(a.master);
  }
  a.halt(s);
  s.gain.gain.value = volume;
  if (!loop && !a.pressed && a.context.state != "running") return;
  const node = a.context.createBufferSource();
  node.buffer = a.buffers[clip];
  node.loop = loop != 0;
  node.connect(s.gain);
  node.onended = () => {
    if (s.node === node) s.node = null;
  };
  node.start();
  s.node = node;
});

EM_JS(void, sw_audio_volume, (int source, float volume), {
  const s = Module.swAudio.sources[source];
  if (s) s.gain.gain.value = volume;
});

EM_JS(void, sw_audio_master, (float volume), { Module.swAudio.master.gain.value = volume; });

EM_JS(int, sw_audio_playing, (int source), {
  const s = Module.swAudio.sources[source];
  return s && s.node ? 1 : 0;
});
// clang-format on

float Level(float volume) {
  return std::clamp(volume, 0.f, 1.f);
}

}  // namespace

std::unique_ptr<WebAudioDevice> WebAudioDevice::Open() {
  if (!sw_audio_open()) {
    Debug::Log("No audio device (the browser has no Web Audio): the game runs silent");
    return nullptr;
  }
  return std::unique_ptr<WebAudioDevice>(new WebAudioDevice());
}

void WebAudioDevice::Play(AudioSourceId source, const AudioClip& clip, float volume, bool loop) {
  auto [known, fresh] = buffers_.try_emplace(clip.id(), false);
  if (fresh) {
    const PcmSound& pcm = clip.sound();
    known->second = sw_audio_buffer(static_cast<double>(clip.id()), pcm.samples.data(),
                                    pcm.frameCount(), pcm.channels, pcm.sampleRate) != 0;
    // A failed clip stays marked and is not retried every request.
    if (!known->second)
      Debug::LogError("Audio clip '" + clip.name() + "' cannot play: the browser refused its " +
                      std::to_string(pcm.frameCount()) + " frames at " +
                      std::to_string(pcm.sampleRate) + " Hz");
  }
  if (!known->second) {
    Stop(source);
    return;
  }
  sw_audio_play(static_cast<int>(source), static_cast<double>(clip.id()), Level(volume), loop);
}

void WebAudioDevice::Stop(AudioSourceId source) {
  sw_audio_stop(static_cast<int>(source), 0);
}

void WebAudioDevice::SetVolume(AudioSourceId source, float volume) {
  sw_audio_volume(static_cast<int>(source), Level(volume));
}

void WebAudioDevice::SetMasterVolume(float volume) {
  sw_audio_master(Level(volume));
}

bool WebAudioDevice::IsPlaying(AudioSourceId source) const {
  return sw_audio_playing(static_cast<int>(source)) != 0;
}

void WebAudioDevice::Release(AudioSourceId source) {
  sw_audio_stop(static_cast<int>(source), 1);
}

}  // namespace sw
