// A tiny additive and subtractive synthesiser: tones built from harmonics with a pitch glide and
// an attack/decay envelope, and filtered noise bursts, mixed into a mono track. Every step is
// plain arithmetic on doubles with a fixed-seed noise source, so a track renders to the same
// bytes on every run.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/wav.h"

namespace soundsynth {

constexpr int kSampleRate = 22050;

// Relative amplitudes of harmonics 1, 2, 3, ...; harmonics above the Nyquist rate are skipped.
using Timbre = std::vector<double>;
Timbre Sine();
Timbre Soft();    // a warm, flute-like blend
Timbre Bright();  // odd harmonics, square-ish but without its harshness
Timbre Bell();    // strong upper partials that ring

struct Tone {
  double start = 0;  // seconds into the track
  double duration = 0.2;
  double frequency = 440;
  double endFrequency = 0;  // glide target (exponential); 0 keeps the pitch
  Timbre timbre = Sine();
  double gain = 1;
  double attack = 0.005;    // seconds to full level
  double decay = 0;         // time constant of the exponential fall after the attack; 0 holds
  double vibratoDepth = 0;  // fraction of the frequency
  double vibratoRate = 5;   // Hz
};

enum class FilterMode { LowPass, BandPass, HighPass };

struct Noise {
  double start = 0;
  double duration = 0.2;
  double gain = 1;
  double attack = 0.002;
  double decay = 0;
  FilterMode mode = FilterMode::LowPass;
  double cutoff = 2000;    // Hz at the start
  double endCutoff = 0;    // glide target (exponential); 0 keeps the cutoff
  double resonance = 0.7;  // 0.5 (smooth) .. 5 (ringing)
};

class Track {
 public:
  explicit Track(double seconds, int sampleRate = kSampleRate);

  void Add(const Tone& tone);
  void Add(const Noise& noise);
  // Parts that run past the end wrap to the beginning, so the track loops without a seam.
  void SetLooping(bool looping) { looping_ = looping; }

  // Scales the mix so its loudest sample reaches `peak` (0..1) and quantises to 16 bits.
  sw::PcmSound Render(double peak) const;

 private:
  void Mix(size_t index, double value);
  double Envelope(double t, double duration, double attack, double decay) const;

  int sampleRate_;
  bool looping_ = false;
  std::vector<double> mix_;
  uint32_t noiseState_ = 0x2545F491u;
};

}  // namespace soundsynth
