/*
 * Tests TouchSystemEvent, a list of target and member function pairs, on its own without an
 * engine. Small listener structs write to a shared log, whose order shows which handlers a raise
 * called and when. The cases cover duplicates, removal, changes made from inside a raise and
 * changes from several threads at once.
 */
#include "game/input/touch_system_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace stackway {
namespace {

// Handlers that note their calls in a shared log.
struct Listener {
  std::string name;
  std::vector<std::string>* log;
  void Hear() { log->push_back(name); }
  void Shout() { log->push_back(name + "!"); }
};

TEST(TouchSystemEventTest, CallsInOrderAddedAndTwiceWhenAddedTwice) {
  std::vector<std::string> log;
  Listener a{"a", &log}, b{"b", &log};
  TouchSystemEvent e;
  e.Raise();  // no handlers: nothing happens
  e.Add(&a, &Listener::Hear);
  e.Add(&b, &Listener::Hear);
  e.Add(&a, &Listener::Hear);
  e.Add(&a, &Listener::Shout);
  e.Raise();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a", "a!"}));
}

TEST(TouchSystemEventTest, RemoveTakesTheMostRecentMatchingRegistrationOnly) {
  std::vector<std::string> log;
  Listener a{"a", &log}, b{"b", &log}, c{"c", &log};
  TouchSystemEvent e;
  e.Add(&a, &Listener::Hear);
  e.Add(&b, &Listener::Hear);
  e.Add(&a, &Listener::Hear);
  // Taking the first registration instead would leave "b", "a", so the order in the log tells the
  // two apart.
  e.Remove(&a, &Listener::Hear);   // the second a
  e.Remove(&a, &Listener::Shout);  // other operation: nothing
  e.Remove(&c, &Listener::Hear);   // other target: nothing
  e.Raise();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(e.size(), 2u);
}

// A handler that changes the event it is raised by.
struct Meddler {
  TouchSystemEvent* event;
  Listener* late;
  Listener* victim;
  std::vector<std::string>* log;
  void AddLate() {
    log->push_back("add");
    event->Add(late, &Listener::Hear);
  }
  void RemoveVictim() {
    log->push_back("remove");
    event->Remove(victim, &Listener::Hear);
  }
};

TEST(TouchSystemEventTest, ARaiseGoesOnWithTheHandlersItStartedWith) {
  std::vector<std::string> log;
  Listener late{"late", &log}, victim{"victim", &log};
  TouchSystemEvent e;
  Meddler m{&e, &late, &victim, &log};
  e.Add(&m, &Meddler::AddLate);
  e.Add(&m, &Meddler::RemoveVictim);
  e.Add(&victim, &Listener::Hear);
  e.Raise();
  EXPECT_EQ(log, (std::vector<std::string>{"add", "remove", "victim"}));

  log.clear();
  // The first raise left three handlers: both meddlers and one late. This one appends a second
  // late, and its removal finds no victim, which makes four.
  e.Raise();  // now with late, without victim; the late one added meanwhile waits its turn
  EXPECT_EQ(log, (std::vector<std::string>{"add", "remove", "late"}));
  EXPECT_EQ(e.size(), 4u);
}

TEST(TouchSystemEventTest, ConcurrentChangesAreNeverLost) {
  constexpr int kThreads = 4, kPerThread = 500;
  std::vector<std::string> log;
  // Each thread gets its own 500 listeners, so a single lost change shows in the size. The event
  // is never raised here, so the shared log is not written.
  std::vector<Listener> listeners(kThreads * kPerThread, Listener{"x", &log});
  TouchSystemEvent e;
  auto each = [&](auto change) {
    std::vector<std::thread> threads;
    // The index is captured by value because the loop goes on changing it while the threads run;
    // all are joined before `each` returns, so the size is read at rest.
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([&, t] {
        for (int i = 0; i < kPerThread; ++i)
          change(&listeners[size_t(t * kPerThread + i)]);
      });
    for (auto& th : threads)
      th.join();
  };
  each([&](Listener* l) { e.Add(l, &Listener::Hear); });
  EXPECT_EQ(e.size(), listeners.size());
  each([&](Listener* l) { e.Remove(l, &Listener::Hear); });
  EXPECT_EQ(e.size(), 0u);
}

}  // namespace
}  // namespace stackway
