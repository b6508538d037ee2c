/*
 * Gathers input events through the input state's listener and writes them to the recording once
 * per frame. They wait in arrived_ until BeginFrame stamps them with the current frame number. The
 * header goes out before any of them, and Finish ends the file. The first failed write sets
 * error_, after which nothing more is written.
 */
#include "game/replay/replay_recorder.h"

#include <fmt/format.h>

#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/sdk/ad_screen.h"

namespace stackway {

ReplayRecorder::ReplayRecorder(const std::string& path, const ReplayFile& header)
    : path_(path), header_(header), out_(path, std::ios::binary | std::ios::trunc) {
  Check();
  sw::Input::state().Listen([this](const sw::InputEvent& e) { arrived_.push_back(e); });
}

ReplayRecorder::~ReplayRecorder() {
  sw::Input::state().Listen(nullptr);
}

void ReplayRecorder::WriteHeaderOnce() {
  if (headerWritten_ || !error_.empty()) return;
  headerWritten_ = true;
  header_.adsClosedByPlayer = sw::sdk::AdScreen::WaitsForPlayerClose();
  WriteReplayHeader(out_, header_);
  out_.flush();
  Check();
}

void ReplayRecorder::BeginFrame() {
  WriteHeaderOnce();
  if (arrived_.empty() || !error_.empty()) return;
  int64_t frame = sw::Time::frameCount();
  for (const sw::InputEvent& e : arrived_)
    WriteReplayEvent(out_, {frame, e});
  arrived_.clear();
  out_.flush();
  Check();
}

void ReplayRecorder::Finish(int64_t lastFrame) {
  sw::Input::state().Listen(nullptr);
  // A run that ends before its first frame still gets its header.
  WriteHeaderOnce();
  if (!error_.empty()) return;
  WriteReplayEnd(out_, lastFrame);
  out_.close();
  // Closing writes out what is still buffered and can fail, so the check comes after it.
  Check();
}

void ReplayRecorder::Check() {
  if (out_.fail() && error_.empty()) {
    error_ = "cannot write the recording " + path_;
    sw::Debug::LogError(fmt::format("replay: {}; the run goes on unrecorded", error_));
  }
}

}  // namespace stackway
