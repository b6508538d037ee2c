/*
 * Checks the contract between an event, its handlers and the Connection objects that tie them
 * together. Connect returns a Connection that owns the tie: while it lives the handler is called,
 * and destroying it, overwriting it or calling Disconnect ends that. Raiser raises the events, and
 * the listeners write into a shared vector, so the order of calls across different listeners can
 * be compared. The later tests change the handlers during a raise and let the event, or the
 * listening object, die first.
 */
#include "platform/engine/event.h"

#include <string>
#include <utility>
#include <vector>

#include "engine_fixture.h"
#include "platform/engine/game_object.h"

namespace sw::test {
namespace {

using ::testing::ElementsAre;

// Owns the events of these tests: only it raises them.
struct Raiser {
  // The first template argument names the owner allowed to raise, which is why the tests go
  // through Raiser's own methods; the remaining ones are the handler's parameters.
  Event<Raiser> event;
  Event<Raiser, int, const std::string&> withArguments;
  void Raise() const { event.Raise(); }
  void Raise(int n, const std::string& s) const { withArguments.Raise(n, s); }
};

struct Listener {
  std::vector<std::string>* out;
  std::string name;
  void A() { out->push_back(name + ".A"); }
  void B() { out->push_back(name + ".B"); }
  void Both(int n, const std::string& s) { out->push_back(name + " " + std::to_string(n) + s); }
};

// A plain function has no object to hold its output, so a test must set this before it raises an
// event connected to Plain.
std::vector<std::string>* gPlainOut = nullptr;
void Plain() {
  gPlainOut->push_back("plain");
}

TEST(EventTest, HandlersRunInTheOrderTheyConnectedWithTheArgumentsRaised) {
  std::vector<std::string> out;
  gPlainOut = &out;
  Raiser r;
  Listener x{&out, "x"}, y{&out, "y"};
  // Each result is kept in a variable because a dropped Connection would disconnect its handler at
  // once.
  Connection c1 = r.event.Connect(&x, &Listener::A);
  Connection c2 = r.event.Connect(&Plain);
  Connection c3 = r.event.Connect(&y, &Listener::B);
  Connection c4 = r.event.Connect(&x, &Listener::A);  // twice connected, twice called
  Connection c5 = r.withArguments.Connect(&y, &Listener::Both);
  r.Raise();
  r.Raise(7, "!");
  EXPECT_THAT(out, ElementsAre("x.A", "plain", "y.B", "x.A", "y 7!"));
  EXPECT_EQ(r.event.size(), 4u);
}

TEST(EventTest, AConnectionDisconnectsWhenDestroyedOrAskedAndOnlyItsOwnHandler) {
  std::vector<std::string> out;
  Raiser r;
  Listener x{&out, "x"}, y{&out, "y"};
  Connection kept = r.event.Connect(&x, &Listener::A);
  {
    // This one ends with the block, so y's handler is gone before the raise below and leaves no
    // entry in the output.
    Connection scoped = r.event.Connect(&y, &Listener::A);
    EXPECT_TRUE(scoped.connected());
    EXPECT_EQ(r.event.size(), 2u);
  }
  r.Raise();
  EXPECT_THAT(out, ElementsAre("x.A"));
  EXPECT_EQ(r.event.size(), 1u);
  kept.Disconnect();
  EXPECT_FALSE(kept.connected());
  kept.Disconnect();  // twice is harmless
  r.Raise();
  EXPECT_THAT(out, ElementsAre("x.A"));
  EXPECT_EQ(r.event.size(), 0u);
}

TEST(EventTest, AMovedConnectionKeepsTheHandlerAndOneMovedOverDisconnects) {
  std::vector<std::string> out;
  Raiser r;
  Listener x{&out, "x"}, y{&out, "y"};
  Connection first = r.event.Connect(&x, &Listener::A);
  Connection moved = std::move(first);
  EXPECT_FALSE(first.connected());  // NOLINT: the moved-from state is part of the contract
  EXPECT_TRUE(moved.connected());
  first = Connection();  // destroying the empty one takes nothing away
  r.Raise();
  EXPECT_THAT(out, ElementsAre("x.A"));

  Connection other = r.event.Connect(&y, &Listener::A);
  other = std::move(moved);  // y's handler goes, x's stays with `other`
  out.clear();
  r.Raise();
  EXPECT_THAT(out, ElementsAre("x.A"));
  EXPECT_EQ(r.event.size(), 1u);

  std::vector<Connection> held;  // connections live in containers too
  held.push_back(r.event.Connect(&y, &Listener::B));
  held.push_back(r.event.Connect(&y, &Listener::A));
  // Erasing the front moves the second connection over the first, which disconnects y.B, and then
  // destroys the emptied last slot, which must not take y.A with it.
  held.erase(held.begin());
  out.clear();
  r.Raise();
  EXPECT_THAT(out, ElementsAre("x.A", "y.A"));
}

// The first raise starts with the mutator and "after" in its list. The mutator removes both and
// adds "late", so "after" is skipped although it was there at the start, and "late" is not called
// until the second raise, when it is the one handler left.
TEST(EventTest, ARaiseCallsTheHandlersOfItsStartThatAreStillConnected) {
  std::vector<std::string> out;
  Raiser r;
  Listener late{&out, "late"}, after{&out, "after"};
  struct Mutator {
    Raiser* r;
    Listener* late;
    std::vector<std::string>* out;
    Connection* self;
    Connection* afterConnection;
    // Kept as a member so that the connection outlasts Run; a local one would disconnect as Run
    // returns.
    Connection lateConnection;
    void Run() {
      out->push_back("mutator");
      lateConnection = r->event.Connect(late, &Listener::A);  // waits for the next raise
      self->Disconnect();                                     // its own, while it runs
      afterConnection->Disconnect();                          // one not yet reached
    }
  };
  Connection mutatorConnection, afterConnection;
  // The mutator takes the addresses of connections that are still empty; they are filled below,
  // before the raise that uses them.
  Mutator m{&r, &late, &out, &mutatorConnection, &afterConnection, {}};
  mutatorConnection = r.event.Connect(&m, &Mutator::Run);
  afterConnection = r.event.Connect(&after, &Listener::A);
  r.Raise();
  EXPECT_THAT(out, ElementsAre("mutator"));
  out.clear();
  r.Raise();
  EXPECT_THAT(out, ElementsAre("late.A"));
  EXPECT_EQ(r.event.size(), 1u);
}

TEST(EventTest, AHandlerMayRaiseAgainAndConnectManyWhileRaised) {
  std::vector<std::string> out;
  Raiser r;
  struct Again {
    Raiser* r;
    std::vector<std::string>* out;
    std::vector<Connection> made;
    int depth = 0;
    void Run() {
      out->push_back("run " + std::to_string(depth));
      // Enough connections to move the handlers' list while it is being walked.
      for (int i = 0; i < 64; ++i)
        made.push_back(r->event.Connect(this, &Again::Nothing));
      // Only the first call raises again, which ends the recursion at two runs. Each run connects
      // 64 handlers, so with the original one the event ends with 1 + 64 + 64 = 129.
      if (depth++ == 0) r->Raise();
    }
    void Nothing() {}
  } again{&r, &out, {}};
  Connection c = r.event.Connect(&again, &Again::Run);
  r.Raise();
  EXPECT_THAT(out, ElementsAre("run 0", "run 1"));
  EXPECT_EQ(r.event.size(), 129u);
}

TEST(EventTest, AConnectionMayOutliveItsEvent) {
  std::vector<std::string> out;
  Listener x{&out, "x"};
  // Declared outside the block so that the event is destroyed first; the connection must then
  // report itself disconnected, and disconnecting it must do nothing.
  Connection c;
  {
    Raiser r;
    c = r.event.Connect(&x, &Listener::A);
    EXPECT_TRUE(c.connected());
  }
  EXPECT_FALSE(c.connected());
  c.Disconnect();
}

// A listener on a scene object, destroyed while still connected. The count lives outside it, so
// a call on its freed memory would still show.
int gForgetfulCalls = 0;
// Holds no Connection of its own, so its destruction does not disconnect the handler; the
// connection stays with the test, and the event itself has to notice that the object is gone.
struct Forgetful final : Component {
  void Down() { ++gForgetfulCalls; }
};

TEST_F(EngineTest, AHandlerOfADestroyedObjectIsNeverCalled) {
  Raiser r;
  auto* go = GameObject::Create("Forgetful");
  auto* f = go->AddComponent<Forgetful>();
  // The count is global and is not reset by the fixture, so it starts from zero here.
  gForgetfulCalls = 0;
  Connection c = r.event.Connect(f, &Forgetful::Down);
  r.Raise();
  EXPECT_EQ(gForgetfulCalls, 1);
  Ref<Forgetful> alive = f;
  Destroy(go);
  engine->Frame();
  // Proves the object is gone before the second raise; otherwise an unchanged count would say
  // nothing about destroyed handlers.
  ASSERT_FALSE(alive);
  r.Raise();
  EXPECT_EQ(gForgetfulCalls, 1);
  c.Disconnect();
  EXPECT_EQ(r.event.size(), 0u);
}

}  // namespace
}  // namespace sw::test
