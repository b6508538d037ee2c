// Material property names kept once for the whole run, so a colour tween records a small id
// instead of a string: naming a property allocates only the first time that name is seen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sw {

using PropertyId = uint32_t;

PropertyId InternProperty(std::string_view name);
// The name behind an id; the reference stays valid for the rest of the run.
const std::string& PropertyName(PropertyId id);

}  // namespace sw
