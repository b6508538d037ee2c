/*
 * Drives the Dispatcher by hand to check when queued callbacks run. After sets a due time counted
 * from the last Update, and Update moves the clock and runs what has come due. The queue and clock
 * are static, so the fixture resets them around each test.
 */
#include "platform/sdk/dispatcher.h"

#include <gtest/gtest.h>

#include <string>

namespace sw::sdk {
namespace {

class DispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override { Dispatcher::Reset(); }
  void TearDown() override { Dispatcher::Reset(); }
  std::string heard_;
};

TEST_F(DispatcherTest, NothingArrivesInsideTheCallThatQueuedIt) {
  Dispatcher::After(0, [this] { heard_ += "a"; });
  EXPECT_EQ(heard_, "");
  Dispatcher::Update(0.0);
  EXPECT_EQ(heard_, "a");
}

TEST_F(DispatcherTest, ANotificationQueuedWhileDeliveringWaitsForTheNextFrame) {
  Dispatcher::After(0, [this] {
    heard_ += "a";
    // Queued with no delay while Update is delivering, so it must wait even though the next Update
    // brings the same time.
    Dispatcher::After(0, [this] { heard_ += "b"; });
  });
  Dispatcher::Update(1.0);
  EXPECT_EQ(heard_, "a");
  Dispatcher::Update(1.0);
  EXPECT_EQ(heard_, "ab");
}

TEST_F(DispatcherTest, ArrivesOnceItsRealTimeHasComeInDueOrder) {
  // Sets the clock to 10, which makes the callbacks due at 12, 10.5 and 10.5. Equal times keep the
  // order in which they were queued.
  Dispatcher::Update(10.0);
  Dispatcher::After(2.0, [this] { heard_ += "late"; });
  Dispatcher::After(0.5, [this] { heard_ += "early,"; });
  Dispatcher::After(0.5, [this] { heard_ += "second,"; });
  Dispatcher::Update(11.0);
  EXPECT_EQ(heard_, "early,second,");
  // Just short of 12, so the last callback must not be rounded into this frame.
  Dispatcher::Update(11.999);
  EXPECT_EQ(heard_, "early,second,");
  Dispatcher::Update(12.0);
  EXPECT_EQ(heard_, "early,second,late");
  EXPECT_TRUE(Dispatcher::Idle());
}

TEST_F(DispatcherTest, ResetDropsWhatWasQueued) {
  Dispatcher::After(0, [this] { heard_ += "a"; });
  Dispatcher::Reset();
  Dispatcher::Update(1.0);
  EXPECT_EQ(heard_, "");
  EXPECT_EQ(Dispatcher::Now(), 1.0);
}

}  // namespace
}  // namespace sw::sdk
