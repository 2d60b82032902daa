#pragma once

#include <cstdint>

namespace hb::standin {

/// Holds a stopped service's loopback port: a socket bound to it that does not listen. Connecting is still refused,
/// but no other program on the machine is given the port until the service takes it back.
class PortHold {
public:
    /// Holds nothing where the port cannot be bound, as while closed connections still linger on it.
    explicit PortHold(uint16_t port);
    ~PortHold();
    PortHold(const PortHold&) = delete;
    PortHold& operator=(const PortHold&) = delete;

private:
    int socket = -1;
};

}  // namespace hb::standin
