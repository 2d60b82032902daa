#pragma once

#include "platform/io/json.h"

namespace hb::bench {

/// Plays whole matches of the real client against the stand-in, each client in a process of its own, and returns the
/// figures by their keys. Call it before anything else in the program has started a thread or opened a window.
Json MeasureMatches();

}  // namespace hb::bench
