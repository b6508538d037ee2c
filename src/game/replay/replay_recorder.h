// Records a run as it is played: the header at the first frame (once the desktop, if any, has
// said how its ads close), then at each frame's start the input events the input state took in
// for that frame, written through so that a run that dies still leaves every frame it played.
// Plugged in right after the input system, so everything that arrived between frames, or from the
// scripted input this frame, carries this frame's number.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "game/replay/replay_file.h"
#include "platform/engine/engine.h"
#include "platform/input/input_event.h"

namespace stackway {

class ReplayRecorder final : public sw::System {
 public:
  // Opens `path`; error() tells when the file cannot be written.
  ReplayRecorder(const std::string& path, const ReplayFile& header);
  ~ReplayRecorder() override;
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  [[nodiscard]] int order() const override { return sw::SystemOrder::Input + 1; }
  void BeginFrame() override;

  // Writes the last frame of the run and closes the file.
  void Finish(int64_t lastFrame);
  [[nodiscard]] const std::string& error() const { return error_; }

 private:
  void Check();
  void WriteHeaderOnce();

  std::string path_;
  ReplayFile header_;
  bool headerWritten_ = false;
  std::ofstream out_;
  std::vector<sw::InputEvent> arrived_;
  std::string error_;
};

}  // namespace stackway
