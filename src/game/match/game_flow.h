#pragma once

#include <memory>

namespace hb {

// TODO(feature): the slots.
/// The host side's model of a match's player slots.
class GameFlow {
public:
    static inline bool eternal = false;

    static std::shared_ptr<GameFlow> Init() { return std::make_shared<GameFlow>(); }
};

}  // namespace hb
