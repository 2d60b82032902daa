#include "standin/port_hold.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "standin/loopback.h"

namespace hb::standin {

PortHold::PortHold(uint16_t port) {
    socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket < 0) return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    inet_pton(AF_INET, kLoopback, &address.sin_addr);
    // Without address reuse, so that another program's bind fails while this one holds it.
    if (bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(socket);
        socket = -1;
    }
}

PortHold::~PortHold() {
    if (socket >= 0) close(socket);
}

}  // namespace hb::standin
