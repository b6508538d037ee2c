/*
 * Synthesises sound by summing samples into one buffer of doubles. Both Add overloads walk a part
 * sample by sample, work out its gliding pitch or cutoff, shape the value with Envelope and pass
 * it to Mix, which decides what happens beyond the end of the buffer. Render comes last and turns
 * the sum into 16-bit samples, so parts may add up to more than 1 on the way without clipping.
 * Noise state lives in the Track and runs on from one burst to the next, so the order in which
 * bursts are added affects the output.
 */
#include "soundsynth/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundsynth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kEdgeFade = 0.004;  // seconds faded at the end of each part, against clicks

// Exponential glide from `from` to `to` over `duration`, at time t.
double Glide(double from, double to, double t, double duration) {
  // A target of 0 means no glide, and an exponential curve could never reach it anyway.
  if (to <= 0 || duration <= 0) return from;
  return from * std::pow(to / from, std::clamp(t / duration, 0.0, 1.0));
}

// State-variable filter in the trapezoidal form, stable at any cutoff.
class Filter {
 public:
  Filter(FilterMode mode, double resonance) : mode_(mode), damping_(1 / resonance) {}

  double Process(double in, double cutoff, int sampleRate) {
    // tan() grows without bound as the cutoff nears half the sample rate, so it is capped at 0.45
    // of the rate, 9922.5 Hz at 22050.
    double g = std::tan(std::numbers::pi * std::min(cutoff, 0.45 * sampleRate) / sampleRate);
    double a1 = 1 / (1 + g * (g + damping_));
    double a2 = g * a1;
    double a3 = g * a2;
    double v3 = in - s2_;
    double band = a1 * s1_ + a2 * v3;
    double low = s2_ + a2 * s1_ + a3 * v3;
    // The two states carry the filter's memory to the next sample, so they change only after band
    // and low have been computed from the old values.
    s1_ = 2 * band - s1_;
    s2_ = 2 * low - s2_;
    switch (mode_) {
      case FilterMode::LowPass:
        return low;
      case FilterMode::BandPass:
        return band;
      case FilterMode::HighPass:
        // High-pass is what remains of the input once the low and damped band parts are taken out.
        return in - damping_ * band - low;
    }
    return low;
  }

 private:
  FilterMode mode_;
  double damping_;
  double s1_ = 0, s2_ = 0;
};

}  // namespace

Timbre Sine() {
  return {1};
}
Timbre Soft() {
  return {1, 0.35, 0.12, 0.05};
}
Timbre Bright() {
  return {1, 0, 0.33, 0, 0.2, 0, 0.14, 0, 0.11};
}
Timbre Bell() {
  return {1, 0.6, 0.25, 0.4, 0.1, 0.2};
}

Track::Track(double seconds, int sampleRate)
    : sampleRate_(sampleRate), mix_(size_t(std::lround(seconds * sampleRate)), 0.0) {}

void Track::Mix(size_t index, double value) {
  // In an 8 s loop at 22050 Hz, index 176400 wraps to 0; without looping that sample is dropped.
  if (index < mix_.size()) {
    mix_[index] += value;
  } else if (looping_ && !mix_.empty()) {
    mix_[index % mix_.size()] += value;
  }
}

double Track::Envelope(double t, double duration, double attack, double decay) const {
  double level = attack > 0 && t < attack ? t / attack : 1;
  // Decay counts from the end of the attack, so the level starts falling from full.
  if (decay > 0 && t > attack) level *= std::exp(-(t - attack) / decay);
  double untilEnd = duration - t;
  if (untilEnd < kEdgeFade) level *= std::max(0.0, untilEnd / kEdgeFade);
  return level;
}

void Track::Add(const Tone& tone) {
  const size_t first = size_t(std::lround(tone.start * sampleRate_));
  const size_t count = size_t(std::lround(tone.duration * sampleRate_));
  const double nyquist = sampleRate_ / 2.0;
  double phase = 0;  // in cycles of the fundamental
  for (size_t i = 0; i < count; ++i) {
    double t = double(i) / sampleRate_;
    double frequency = Glide(tone.frequency, tone.endFrequency, t, tone.duration);
    frequency *= 1 + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoRate * t);
    double value = 0;
    for (size_t h = 0; h < tone.timbre.size(); ++h) {
      // Tested for each sample because the pitch moves. At 2093 Hz the sixth harmonic would be
      // 12558 Hz, above the 11025 limit, and would fold back as a false tone.
      if (frequency * double(h + 1) >= nyquist) break;
      value += tone.timbre[h] * std::sin(kTwoPi * phase * double(h + 1));
    }
    Mix(first + i, value * tone.gain * Envelope(t, tone.duration, tone.attack, tone.decay));
    // Phase is accumulated, not computed as frequency * t, so the wave stays continuous while the
    // pitch changes. Dropping whole cycles is inaudible because harmonics are whole multiples.
    phase += frequency / sampleRate_;
    phase -= std::floor(phase);
  }
}

void Track::Add(const Noise& noise) {
  const size_t first = size_t(std::lround(noise.start * sampleRate_));
  const size_t count = size_t(std::lround(noise.duration * sampleRate_));
  Filter filter(noise.mode, noise.resonance);
  for (size_t i = 0; i < count; ++i) {
    double t = double(i) / sampleRate_;
    // xorshift32: a fixed sequence, unlike the standard library's distributions.
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    // Maps the 32-bit state onto the range -1 to 1.
    double white = double(noiseState_) / 2147483648.0 - 1;
    double cutoff = Glide(noise.cutoff, noise.endCutoff, t, noise.duration);
    double value = filter.Process(white, cutoff, sampleRate_);
    Mix(first + i, value * noise.gain * Envelope(t, noise.duration, noise.attack, noise.decay));
  }
}

sw::PcmSound Track::Render(double peak) const {
  double loudest = 0;
  for (double v : mix_)
    loudest = std::max(loudest, std::abs(v));
  // A silent mix gets scale 0, which avoids dividing by zero.
  const double scale = loudest > 0 ? peak / loudest : 0;
  sw::PcmSound sound;
  sound.sampleRate = sampleRate_;
  sound.channels = 1;
  sound.samples.reserve(mix_.size());
  for (double v : mix_)
    sound.samples.push_back(int16_t(std::lround(std::clamp(v * scale, -1.0, 1.0) * 32767)));
  return sound;
}

}  // namespace soundsynth
