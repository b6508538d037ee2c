// Checks, when it starts, that the analytics service's dependencies are in place. The game does
// not wait for the answer: events are sent whatever the outcome.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/sdk/task.h"

namespace stackway {

class AnalyticsStartup final : public sw::Behaviour {
 public:
  void OnStart() override;

  // Starts the dependency check. The continuation (on the analytics worker) logs
  // "All Firebase services are available", or ends with an error nobody looks at; the task it
  // returns is that continuation, for tests.
  static sw::analytics::Task<void> StartAnalytics();
};

}  // namespace stackway
