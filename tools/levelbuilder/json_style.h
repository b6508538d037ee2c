// Deterministic JSON for generated content: numbers rounded to a fixed grid so that the same
// description always gives the same bytes, and a printer that keeps short values on one line so
// the scenes stay readable and editable by hand.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace levelbuilder {

// Insertion order is kept, so output order is the order in which the builder adds keys.
using Json = nlohmann::ordered_json;

// A number rounded to 1e-4; whole values are written without a fraction.
Json Num(double value);

// The file text: two-space indents, values that fit in the line width kept on one line,
// a final newline.
std::string Print(const Json& value);

}  // namespace levelbuilder
