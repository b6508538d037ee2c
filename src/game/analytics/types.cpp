/*
 * Registers the startup component as "MyFirebaseMain", a name that differs from its class,
 * AnalyticsStartup.
 */
#include "game/analytics/types.h"

#include "game/analytics/analytics_startup.h"
#include "platform/engine/codecs.h"
#include "platform/engine/reflection.h"

namespace stackway {

void RegisterAnalyticsTypes() {
  sw::RegisterComponent<AnalyticsStartup>("MyFirebaseMain");
}

}  // namespace stackway
