// Prints the state hash every `every` frames (60 unless told), after the frame's work and before
// its destruction point, and once more when the run ends: "frame=<n> hash=<16 hex digits>".
#pragma once

#include <functional>
#include <string>

#include "platform/engine/engine.h"

namespace stackway {

class HashReporter final : public sw::System {
 public:
  static constexpr int kEveryFrames = 60;

  explicit HashReporter(std::function<void(const std::string&)> print, int every = kEveryFrames)
      : print_(std::move(print)), every_(every) {}

  [[nodiscard]] int order() const override { return sw::SystemOrder::Render + 100; }
  void LateFrame() override;
  // The closing line, for the frame the run stopped at.
  void Final();

 private:
  std::function<void(const std::string&)> print_;
  int every_;
};

}  // namespace stackway
