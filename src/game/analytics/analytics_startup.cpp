/*
 * Runs the Firebase dependency check as chained tasks, started from OnStart, which drops the
 * returned task and so never waits.
 */
#include "game/analytics/analytics_startup.h"

#include <stdexcept>
#include <string>

#include "platform/engine/log.h"
#include "platform/sdk/analytics.h"

namespace stackway {

using sw::analytics::DependencyStatus;
using sw::analytics::Task;

void AnalyticsStartup::OnStart() {
  StartAnalytics();
}

Task<void> AnalyticsStartup::StartAnalytics() {
  Task<void> checked = sw::analytics::CheckAndFixDependenciesAsync().ContinueWith(
      [](const Task<DependencyStatus>& check) {
        DependencyStatus status = check.Result();
        // Thrown inside the continuation, so the error ends up in the checked task and does not
        // reach OnStart.
        if (status != DependencyStatus::Available)
          throw std::logic_error("Could not resolve all Firebase dependencies: " +
                                 std::string(sw::analytics::StatusName(status)));
        sw::Debug::Log("All Firebase services are available");
      });
  // Chained after the check and deliberately blind to its error.
  checked.ContinueWith([](const Task<void>&) {});
  // The first continuation, not the blind one, so whoever holds it can still see the error.
  return checked;
}

}  // namespace stackway
