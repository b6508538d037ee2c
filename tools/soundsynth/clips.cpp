/*
 * Builds the game's sounds by layering tones and noise bursts. Each recipe creates its own Track
 * of a fixed length in seconds, adds layers at offsets within it, and has Render scale the sum to
 * the peak given as its argument. Layer gains therefore set only the balance inside a clip, while
 * the Render argument sets its final level. The recipes share no state, so they can run in any
 * order and still give the same samples. GameClips pairs each recipe with a name and hands the
 * list to the program that writes or checks the WAV files.
 */
#include "soundsynth/clips.h"

#include <array>
#include <cmath>

#include "soundsynth/synth.h"

namespace soundsynth {
namespace {

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
double Note(int midi) {
  // Dividing by 12.0 keeps the fraction of an octave; integer division would flatten every note to
  // the nearest A. Note(81) is 440 * 2^1 = 880 Hz, and Note(60) is 440 * 2^(-9/12), about 261.6
  // Hz.
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

sw::PcmSound CollectBrick() {
  Track t(0.14);
  // The pitch climbs one octave. The glide is exponential, so halfway through, at 0.06 s, it
  // stands at 660 * sqrt(2), about 933 Hz, not at the arithmetic middle of 990.
  t.Add(Tone{
      .duration = 0.12, .frequency = 660, .endFrequency = 1320, .timbre = Bright(), .decay = 0.06});
  return t.Render(0.55);
}

sw::PcmSound PutBrick() {
  Track t(0.2);
  // The falling sine carries the weight of the thud, and the much shorter noise below adds the
  // contact at its start. With no mode given the noise is low-passed, so it stays dull.
  t.Add(Tone{.duration = 0.18, .frequency = 160, .endFrequency = 70, .decay = 0.05});
  t.Add(Noise{.duration = 0.06, .gain = 0.35, .decay = 0.02, .cutoff = 700, .endCutoff = 250});
  return t.Render(0.7);
}

sw::PcmSound CollisionCar() {
  Track t(0.5);
  t.Add(Noise{.duration = 0.48, .decay = 0.11, .cutoff = 5000, .endCutoff = 400});
  t.Add(Tone{.duration = 0.3, .frequency = 110, .endFrequency = 45, .gain = 0.9, .decay = 0.08});
  // Two inharmonic partials give the metal clank.
  t.Add(Tone{.duration = 0.3, .frequency = 420, .timbre = Bell(), .gain = 0.25, .decay = 0.06});
  // 613 / 420 is about 1.46, not a whole-number ratio, so the ear doesn't fuse the two into one
  // note. Rounding either towards a simple ratio would turn the clank into a chord.
  t.Add(Tone{.duration = 0.25, .frequency = 613, .timbre = Bell(), .gain = 0.2, .decay = 0.05});
  return t.Render(0.8);
}

sw::PcmSound DriftFinish() {
  Track t(0.6);
  t.Add(Tone{.duration = 0.2, .frequency = 120, .endFrequency = 60, .gain = 0.7, .decay = 0.06});
  // The screech is band-passed noise with a high resonance, which rings near the cutoff and gives
  // the hiss a pitch of its own.
  t.Add(Noise{.duration = 0.58,
              .gain = 0.8,
              .attack = 0.02,
              .decay = 0.25,
              .mode = FilterMode::BandPass,
              .cutoff = 2200,
              .endCutoff = 1400,
              .resonance = 4});
  // Vibrato of 0.02 at 18 Hz swings the pitch by about 28 Hz either side of 1400, fast enough to
  // be heard as roughness and not as a wobble.
  t.Add(Tone{.start = 0.02,
             .duration = 0.5,
             .frequency = 1400,
             .endFrequency = 1150,
             .gain = 0.15,
             .attack = 0.03,
             .decay = 0.2,
             .vibratoDepth = 0.02,
             .vibratoRate = 18});
  return t.Render(0.65);
}

sw::PcmSound JumpFinish() {
  Track t(0.65);
  // The long attack makes this a whoosh: the level rises for 0.25 s and only then decays, while
  // the band sweeps up tenfold, passing about 949 Hz at the halfway point.
  t.Add(Noise{.duration = 0.62,
              .attack = 0.25,
              .decay = 0.18,
              .mode = FilterMode::BandPass,
              .cutoff = 300,
              .endCutoff = 3000,
              .resonance = 1.5});
  t.Add(Tone{.duration = 0.4,
             .frequency = 200,
             .endFrequency = 600,
             .timbre = Soft(),
             .gain = 0.2,
             .attack = 0.02,
             .decay = 0.15});
  return t.Render(0.65);
}

sw::PcmSound FinishBrick() {
  Track t(0.15);
  t.Add(Tone{.duration = 0.14, .frequency = 520, .timbre = Bell(), .decay = 0.03});
  // Without an endCutoff the band stays at 1200 Hz for the whole 30 ms tick.
  t.Add(Noise{
      .duration = 0.03, .gain = 0.4, .mode = FilterMode::BandPass, .cutoff = 1200, .resonance = 2});
  return t.Render(0.6);
}

sw::PcmSound CollectCoin() {
  Track t(0.5);
  t.Add(Tone{.duration = 0.1, .frequency = Note(83), .timbre = Bell(), .decay = 0.08});
  // Starts 0.02 s before the first note ends, so the jump from B5 to E6 has no gap. The quiet A6
  // that follows is a plain sine, since it names no timbre.
  t.Add(
      Tone{.start = 0.08, .duration = 0.4, .frequency = Note(88), .timbre = Bell(), .decay = 0.12});
  t.Add(Tone{.start = 0.15, .duration = 0.3, .frequency = Note(93), .gain = 0.3, .decay = 0.1});
  return t.Render(0.6);
}

sw::PcmSound Win() {
  Track t(1.45);
  constexpr std::array<int, 3> rising = {72, 76, 79};  // C5 E5 G5
  // Notes start every 0.13 s but last 0.17 s, so neighbours overlap by 0.04 s. The last one ends
  // at 0.26 + 0.17 = 0.43 s, just after the chord enters at 0.4.
  for (size_t i = 0; i < rising.size(); ++i)
    t.Add(Tone{.start = 0.13 * double(i),
               .duration = 0.17,
               .frequency = Note(rising[i]),
               .timbre = Bright(),
               .gain = 0.8,
               .decay = 0.12});
  constexpr std::array<int, 4> chord = {84, 79, 76, 48};  // C6 over G5 E5 and a low C3
  // The chord ends at 0.4 + 1.05 = 1.45 s, exactly the track length. Lengthening it needs a longer
  // Track too, or the tail and its closing fade are cut off. The top note is louder so that it
  // leads.
  for (int note : chord)
    t.Add(Tone{.start = 0.4,
               .duration = 1.05,
               .frequency = Note(note),
               .timbre = Soft(),
               .gain = note == 84 ? 0.9 : 0.5,
               .attack = 0.01,
               .decay = 0.45,
               .vibratoDepth = 0.004});
  return t.Render(0.75);
}

sw::PcmSound Fail() {
  Track t(1.5);
  constexpr std::array<int, 3> falling = {67, 66, 65};  // G4 F#4 F4
  // Each note stops 0.02 s before the next starts, which keeps the steps separate. The third ends
  // at 0.76 s, and the long last note follows at 0.78.
  for (size_t i = 0; i < falling.size(); ++i)
    t.Add(Tone{.start = 0.26 * double(i),
               .duration = 0.24,
               .frequency = Note(falling[i]),
               .timbre = Soft(),
               .attack = 0.02,
               .decay = 0.3});
  // Slides down a semitone, from about 330 to 311 Hz, as it dies away.
  t.Add(Tone{.start = 0.78,
             .duration = 0.7,
             .frequency = Note(64),
             .endFrequency = Note(63),
             .timbre = Soft(),
             .attack = 0.02,
             .decay = 0.4,
             .vibratoDepth = 0.01});
  return t.Render(0.6);
}

sw::PcmSound BrickDestroy() {
  Track t(0.4);
  t.Add(Tone{.duration = 0.38,
             .frequency = 220,
             .endFrequency = 880,
             .timbre = Bright(),
             .gain = 0.8,
             .attack = 0.01,
             .decay = 0.2});
  // Raising a high-pass cutoff strips the noise from below, so it thins out while the tone rises
  // two octaves.
  t.Add(Noise{.duration = 0.3,
              .gain = 0.3,
              .decay = 0.1,
              .mode = FilterMode::HighPass,
              .cutoff = 800,
              .endCutoff = 4000});
  return t.Render(0.65);
}

sw::PcmSound BrickNonDestroy() {
  Track t(0.6);
  constexpr std::array<int, 4> arpeggio = {79, 83, 86, 91};  // G5 B5 D6 G6
  // The 0.05 s steps are far shorter than the 0.42 s notes, so all four ring together as a chord.
  // The last ends at 0.15 + 0.42 = 0.57 s, inside the track.
  for (size_t i = 0; i < arpeggio.size(); ++i)
    t.Add(Tone{.start = 0.05 * double(i),
               .duration = 0.42,
               .frequency = Note(arpeggio[i]),
               .timbre = Soft(),
               .gain = 0.7,
               .attack = 0.01,
               .decay = 0.15,
               .vibratoDepth = 0.006,
               .vibratoRate = 7});
  return t.Render(0.6);
}

sw::PcmSound Click() {
  Track t(0.04);
  // The attack is cut to 1 ms because the default of 5 ms would take up a seventh of this 35 ms
  // tone and soften the click.
  t.Add(Tone{
      .duration = 0.035, .frequency = 1800, .endFrequency = 1200, .attack = 0.001, .decay = 0.008});
  t.Add(Noise{.duration = 0.01,
              .gain = 0.2,
              .attack = 0.0005,
              .mode = FilterMode::HighPass,
              .cutoff = 4000});
  return t.Render(0.45);
}

sw::PcmSound NewCar() {
  Track t(0.75);
  constexpr std::array<int, 4> arpeggio = {84, 88, 91, 96};  // C6 E6 G6 C7
  for (size_t i = 0; i < arpeggio.size(); ++i)
    t.Add(Tone{.start = 0.06 * double(i),
               .duration = 0.5,
               .frequency = Note(arpeggio[i]),
               .timbre = Bell(),
               .gain = 0.7,
               .decay = 0.2});
  // The shimmer enters with the last note, at 3 * 0.06 = 0.18 s.
  t.Add(Noise{.start = 0.18,
              .duration = 0.45,
              .gain = 0.15,
              .attack = 0.05,
              .decay = 0.15,
              .mode = FilterMode::HighPass,
              .cutoff = 6000});
  return t.Render(0.65);
}

// Four bars of I-vi-IV-V at 120 beats a minute: a soft pad, a bass on beats one and three and a
// bell arpeggio in eighths. Pad tails wrap around, so the loop has no seam.
sw::PcmSound MenuMusic() {
  constexpr double kBeat = 0.5;
  constexpr double kBar = 4 * kBeat;
  struct Bar {
    std::array<int, 3> pad;
    int bass;
    std::array<int, 8> arpeggio;
  };
  constexpr std::array<Bar, 4> bars = {{
      {{60, 64, 67}, 48, {72, 76, 79, 84, 79, 76, 72, 79}},  // C
      {{57, 60, 64}, 45, {69, 72, 76, 81, 76, 72, 69, 76}},  // Am
      {{53, 57, 60}, 41, {65, 69, 72, 77, 72, 69, 65, 72}},  // F
      {{55, 59, 62}, 43, {67, 71, 74, 79, 74, 71, 67, 74}},  // G
  }};
  Track t(kBar * double(bars.size()));
  // Must come before the Add calls: wrapping is decided as each sample is mixed in, so parts added
  // earlier would lose their tails.
  t.SetLooping(true);
  for (size_t b = 0; b < bars.size(); ++b) {
    const double at = kBar * double(b);
    // Each pad outlasts its bar by 0.4 s, the same as the attack, so one chord fades in over the
    // end of the last. The fourth bar's pad runs from 6 to 8.4 s in an 8 s track, and its final
    // 0.4 s lands under the first chord.
    for (int note : bars[b].pad)
      t.Add(Tone{.start = at,
                 .duration = kBar + 0.4,
                 .frequency = Note(note),
                 .timbre = Soft(),
                 .gain = 0.14,
                 .attack = 0.4,
                 .decay = 2.0,
                 .vibratoDepth = 0.003,
                 .vibratoRate = 4});
    for (int beat : {0, 2})
      t.Add(Tone{.start = at + beat * kBeat,
                 .duration = 0.9,
                 .frequency = Note(bars[b].bass),
                 .timbre = Soft(),
                 .gain = 0.3,
                 .attack = 0.01,
                 .decay = 0.35});
    // Eight steps of 0.25 s fill the 2 s bar. The last note of the loop starts at 7.75 s and also
    // wraps, ending at 0.35 s.
    for (size_t e = 0; e < bars[b].arpeggio.size(); ++e)
      t.Add(Tone{.start = at + double(e) * kBeat / 2,
                 .duration = 0.6,
                 .frequency = Note(bars[b].arpeggio[e]),
                 .timbre = Bell(),
                 .gain = 0.12,
                 .decay = 0.22});
  }
  return t.Render(0.45);
}

}  // namespace

const std::vector<ClipRecipe>& GameClips() {
  // Built once, on the first call, and kept until the program exits, so callers may hold the
  // reference. Entries store the functions themselves; no audio is computed until render is
  // called.
  static const std::vector<ClipRecipe> clips = {
      {"collectBrick", CollectBrick},
      {"putBrick", PutBrick},
      {"collisionCar", CollisionCar},
      {"driftFinish", DriftFinish},
      {"jumpFinish", JumpFinish},
      {"finishBrick", FinishBrick},
      {"collectCoin", CollectCoin},
      {"win", Win},
      {"fail", Fail},
      {"brickDestroy", BrickDestroy},
      {"brickNonDestroy", BrickNonDestroy},
      {"click", Click},
      {"newCar", NewCar},
      {"menuMusic", MenuMusic},
  };
  return clips;
}

}  // namespace soundsynth
