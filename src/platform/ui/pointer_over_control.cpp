/*
 * Holds a shared list of hit tests, one per owner, and reports whether one of them claims a screen
 * point. The finger and mouse queries take a position from Input and pass it to IsOver.
 */
#include "platform/ui/pointer_over_control.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/input/input.h"

namespace sw {
namespace {

struct Entry {
  // Serves only as a key to compare; it is not dereferenced.
  const void* owner;
  PointerOverControl::HitTest test;
};

std::vector<Entry>& Tests() {
  static std::vector<Entry> tests;
  return tests;
}

}  // namespace

void PointerOverControl::Register(const void* owner, HitTest test) {
  Unregister(owner);
  Tests().push_back({owner, std::move(test)});
}

void PointerOverControl::Unregister(const void* owner) {
  std::erase_if(Tests(), [owner](const Entry& e) { return e.owner == owner; });
}

bool PointerOverControl::IsOver(Vector2 position) {
  const auto& tests = Tests();
  // Runs over the live list, so a test must not register or unregister while it is asked.
  return std::any_of(tests.begin(), tests.end(),
                     [position](const Entry& e) { return e.test(position); });
}

bool PointerOverControl::IsFingerOver(int fingerId) {
  for (const Touch& t : Input::touches())
    if (t.fingerId == fingerId) return IsOver(t.position);
  return false;
}

bool PointerOverControl::IsMouseOver() {
  return IsOver(Vector2(Input::mousePosition()));
}

}  // namespace sw
