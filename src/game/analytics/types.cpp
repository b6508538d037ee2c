/*
 * Registers the analytics component under the name the engine knows it by.
 */
#include "game/analytics/types.h"

#include "game/analytics/my_firebase_main.h"
#include "platform/engine/codecs.h"
#include "platform/engine/reflection.h"

namespace stackway {

void RegisterAnalyticsTypes() {
  sw::RegisterComponent<MyFirebaseMain>("MyFirebaseMain");
}

}  // namespace stackway
