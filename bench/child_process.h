#pragma once

#include <functional>

#include "platform/io/json.h"

namespace hb::bench {

/// Runs `part` in a forked process of its own, and returns the figures that it returned. Throws with what went wrong
/// there. Fork before this process has started threads or opened a window.
Json InChildProcess(const std::function<Json()>& part);

}  // namespace hb::bench
