// Which layers meet which: a symmetric 32 x 32 table of bits, every pair colliding until told
// otherwise. Project data fills it; the simulation reads one row as a mask.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/engine/expected.h"

namespace sw {

class LayerMatrix {
 public:
  static constexpr int kLayerCount = 32;

  LayerMatrix() { rows_.fill(~std::uint32_t{0}); }

  [[nodiscard]] bool Collides(int a, int b) const { return (rows_[Checked(a)] >> Checked(b)) & 1u; }

  void SetCollides(int a, int b, bool collide) {
    std::uint32_t bitA = Bit(a), bitB = Bit(b);
    if (collide) {
      rows_[a] |= bitB;
      rows_[b] |= bitA;
    } else {
      rows_[a] &= ~bitB;
      rows_[b] &= ~bitA;
    }
  }

  // The layers that `layer` collides with, one bit each.
  [[nodiscard]] std::uint32_t Mask(int layer) const { return rows_[Checked(layer)]; }

  static std::uint32_t Bit(int layer) { return std::uint32_t{1} << Checked(layer); }

  // Fails naming a layer outside 0..31.
  [[nodiscard]] static Expected<> CheckLayer(int layer) {
    if (layer >= 0 && layer < kLayerCount) return {};
    return Fail("layer " + std::to_string(layer) + " is outside 0..31");
  }
  // The layer; throws std::out_of_range outside 0..31 (the caller's fault: check it first).
  static int Checked(int layer) {
    if (layer < 0 || layer >= kLayerCount)
      throw std::out_of_range(CheckLayer(layer).error().message);
    return layer;
  }

  bool operator==(const LayerMatrix&) const = default;

 private:
  std::array<std::uint32_t, kLayerCount> rows_;
};

}  // namespace sw
