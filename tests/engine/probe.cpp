/*
 * Registers the test component and asset under their data names.
 */
#include "probe.h"

#include "platform/engine/codecs.h"

namespace sw::test {

void RegisterTestTypes() {
  RegisterComponent<Probe>("Probe");
  RegisterAsset<TuningAsset>("TuningAsset");
}

}  // namespace sw::test
