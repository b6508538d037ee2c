// The result of an operation that can fail on its input (a file, a flag, a line of text): the
// value, or an Error whose message names what was wrong. Exceptions stay for what the engine
// promises to throw (LoadError from the loaders) and for calls that break a function's contract.
#pragma once

#include <string>
#include <tl/expected.hpp>
#include <utility>

namespace sw {

struct Error {
  std::string message;
};

template <class T = void>
using Expected = tl::expected<T, Error>;

// `return Fail(message);` from a function that gives an Expected.
[[nodiscard]] inline tl::unexpected<Error> Fail(std::string message) {
  return tl::unexpected<Error>(Error{std::move(message)});
}
// `return Fail(other.error());` passes a failure on.
[[nodiscard]] inline tl::unexpected<Error> Fail(Error error) {
  return tl::unexpected<Error>(std::move(error));
}

}  // namespace sw
