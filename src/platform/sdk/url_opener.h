// Hands an address to the desktop's opener program (xdg-open) as one argument of its own,
// started directly (posix_spawnp, a fork and exec without a shell), so nothing in the address
// is ever read as a command or as an option.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace sw {

// True for an address the opener may be given: a scheme ("market:", "https:") first, which
// also keeps it from starting with '-', and no control characters.
[[nodiscard]] bool IsOpenableUrl(std::string_view url);

// True when the desktop names an app for the address's scheme: `query` (xdg-mime) run as
// `query query default x-scheme-handler/<scheme>` prints one; false when it prints nothing,
// fails or cannot be started.
bool SchemeHasHandler(const std::string& query, std::string_view url);

// Starts `program url`; returns the child's pid, or -1 (logged) when the address is not
// openable or the program cannot be started. The caller reaps the child.
pid_t SpawnUrlOpener(const std::string& program, const std::string& url);

}  // namespace sw
