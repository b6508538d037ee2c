/*
 * Holds notifications in one static queue and runs the due ones when Update is pumped. After
 * stamps each entry with a due time and a rising order number; Update moves the due entries out,
 * sorts them and calls them.
 */
#include "platform/sdk/dispatcher.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

namespace sw::sdk {
namespace {

struct Pending {
  double due;
  uint64_t order;
  uint64_t round;  // the pump round it was queued in
  std::function<void()> notification;
};

struct Queue {
  std::vector<Pending> pending;
  uint64_t nextOrder = 0;
  uint64_t round = 0;
  double now = 0;
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}

}  // namespace

void Dispatcher::After(double seconds, std::function<void()> notification) {
  Queue& q = TheQueue();
  // Counted from the last pump's time, not from the moment of the call; a negative delay counts as
  // 0.
  q.pending.push_back(
      {q.now + std::max(0.0, seconds), q.nextOrder++, q.round, std::move(notification)});
}

void Dispatcher::Update(double realNow) {
  Queue& q = TheQueue();
  q.now = realNow;
  uint64_t round = q.round++;
  // Take the due ones out first: what they queue while running waits for a later round.
  auto waiting = [&](const Pending& p) { return p.due > realNow || p.round > round; };
  auto split = std::stable_partition(q.pending.begin(), q.pending.end(), waiting);
  // Moved to a local list so that a notification calling After cannot invalidate the loop below.
  std::vector<Pending> due(std::make_move_iterator(split),
                           std::make_move_iterator(q.pending.end()));
  q.pending.erase(split, q.pending.end());
  // Entries given as (due, order) of (2.0, 7), (1.5, 9) and (2.0, 4) run as 9, 4, 7.
  std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (auto& p : due)
    p.notification();
}

double Dispatcher::Now() {
  return TheQueue().now;
}

void Dispatcher::Reset() {
  TheQueue() = Queue{};
}

bool Dispatcher::Idle() {
  return TheQueue().pending.empty();
}

}  // namespace sw::sdk
