#include "platform/sdk/vibration.h"

namespace sw {
namespace {

// Bounded so a long bot run cannot grow it without limit.
constexpr size_t kKept = 10000;

std::vector<int>& Record() {
  // With room for all it keeps from the start, so no vibration in play grows it.
  static std::vector<int> record = [] {
    std::vector<int> r;
    r.reserve(kKept);
    return r;
  }();
  return record;
}

std::function<void(int)>& Device() {
  static std::function<void(int)> device;
  return device;
}

}  // namespace

void Vibration::Vibrate(int milliseconds) {
  if (milliseconds <= 0) return;
  auto& record = Record();
  if (record.size() >= kKept) record.erase(record.begin(), record.begin() + kKept / 2);
  record.push_back(milliseconds);
  if (Device()) Device()(milliseconds);
}

const std::vector<int>& Vibration::Recorded() {
  return Record();
}

void Vibration::Clear() {
  Record().clear();
}

void Vibration::UseDevice(std::function<void(int)> vibrate) {
  Device() = std::move(vibrate);
}

}  // namespace sw
