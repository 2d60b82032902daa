#pragma once

namespace hb::standin {

/// The only address the stand-in listens on.
inline constexpr const char* kLoopback = "127.0.0.1";

}  // namespace hb::standin
