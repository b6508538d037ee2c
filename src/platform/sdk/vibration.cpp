#include "platform/sdk/vibration.h"

namespace sw {
namespace {

std::vector<int>& Record() {
  static std::vector<int> record;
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
  // Bounded so a long bot run cannot grow it without limit.
  if (record.size() >= 10000) record.erase(record.begin(), record.begin() + 5000);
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
