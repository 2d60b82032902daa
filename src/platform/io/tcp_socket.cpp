/*
 * Wraps asio in a polled TCP connection and a listener, both non-blocking. Outgoing bytes pass
 * through a queue that Send() fills and that Send(), Poll() and Close() drain, while Receive()
 * reads straight from the system. A connect ends only inside Poll(), which runs its handler on the
 * calling thread. Accept() builds an ordinary TcpSocket and puts the accepted handle in place of
 * its own, so both kinds of connection behave alike from then on.
 */
#include "platform/io/tcp_socket.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/socket.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <limits>
#include <stdexcept>
#include <vector>

namespace hb {
namespace {

using Tcp = asio::ip::tcp;

Tcp::endpoint ToAsio(const IpEndPoint& endPoint) { return {asio::ip::make_address(endPoint.address), endPoint.port}; }

bool WouldBlock(const asio::error_code& error) {
    return error == asio::error::would_block || error == asio::error::interrupted;
}

/// Keeps a browser started by the game from holding the connection open.
void CloseOnExec(int handle) { fcntl(handle, F_SETFD, FD_CLOEXEC); }

// The system wants seconds and microseconds: 1500 ms becomes 1 s and 500000 us.
void SetTimeout(int handle, int option, int milliseconds) {
    const timeval time{milliseconds / 1000, (milliseconds % 1000) * 1000L};
    setsockopt(handle, SOL_SOCKET, option, &time, sizeof time);
}

template <class Option>
int ReadOption(const Tcp::socket& socket) {
    Option option;
    asio::error_code error;
    socket.get_option(option, error);
    return error ? 0 : option.value();
}

}  // namespace

IpEndPoint IpEndPoint::Parse(const std::string& address, int port) {
    asio::error_code error;
    // Only the check matters here; the text itself is kept, and ToAsio() parses it again when the
    // end point is used.
    asio::ip::make_address(address, error);
    if (error) throw std::invalid_argument(fmt::format("\"{}\" is not a numeric IP address", address));
    // Tested while still an int, because the cast below would turn 65536 into 0. Port 0 passes, as
    // a listener may ask for it.
    if (port < 0 || port > std::numeric_limits<uint16_t>::max()) {
        throw std::invalid_argument(fmt::format("{} is not a port number", port));
    }
    return {address, static_cast<uint16_t>(port)};
}

std::optional<uint16_t> IpEndPoint::RemotePort(int64_t number) {
    if (number < 1 || number > std::numeric_limits<uint16_t>::max()) return std::nullopt;
    return static_cast<uint16_t>(number);
}

/// Every socket has an I/O context of its own, so sockets on different threads share nothing.
struct TcpSocket::Impl {
    asio::io_context context{1};
    // Declared after the context it runs on, so that it is destroyed first.
    Tcp::socket socket{context};
    TcpOptions options;
    State state = State::Idle;
    std::string connectError;
    std::vector<uint8_t> sendQueue;
    bool sendFailed = false;

    void Open(const Tcp& protocol) {
        asio::error_code ignored;
        // An open asio socket refuses to be opened again, and a new handle starts without the
        // options, hence the Configure() at the end.
        socket.close(ignored);
        socket.open(protocol);
        Configure();
    }

    void Configure() {
        // An option that the system refuses leaves a socket that still works.
        asio::error_code ignored;
        CloseOnExec(socket.native_handle());
        // Without this, write_some and read_some would wait instead of reporting would_block,
        // which Flush() and Receive() rely on.
        socket.non_blocking(true, ignored);
        socket.set_option(Tcp::no_delay(options.noDelay), ignored);
        if (options.sendBufferSize > 0)
            socket.set_option(Tcp::socket::send_buffer_size(options.sendBufferSize), ignored);
        if (options.recvBufferSize > 0) {
            socket.set_option(Tcp::socket::receive_buffer_size(options.recvBufferSize), ignored);
        }
        // Zeros are passed on as well: they mean no time-out, so new options can take back an
        // earlier one.
        SetTimeout(socket.native_handle(), SO_SNDTIMEO, options.sendTimeoutMs);
        SetTimeout(socket.native_handle(), SO_RCVTIMEO, options.recvTimeoutMs);
    }

    /// A failed write leaves the socket open: what the peer sent before it went away can still be read.
    void Flush() {
        // Repeats until the queue is empty or the system takes no more. With 1000 bytes queued and
        // 600 taken, the front 600 are erased, and if the next write would block, 400 stay for a
        // later call.
        while (state == State::Connected && !sendQueue.empty()) {
            asio::error_code error;
            const size_t written = socket.write_some(asio::buffer(sendQueue), error);
            if (WouldBlock(error)) return;
            if (error) {
                // This flag is never reset, so Send() refuses from here on, while the state stays
                // Connected for Receive().
                sendFailed = true;
                sendQueue.clear();
                return;
            }
            sendQueue.erase(sendQueue.begin(), sendQueue.begin() + static_cast<std::ptrdiff_t>(written));
        }
    }
};

// Opens an IPv4 handle at once, before any address is known, so the options take effect and can be
// read back before Connect().
TcpSocket::TcpSocket(const TcpOptions& options) : impl(std::make_unique<Impl>()) {
    impl->options = options;
    impl->Open(Tcp::v4());
}

TcpSocket::~TcpSocket() = default;

void TcpSocket::Connect(const IpEndPoint& endPoint) {
    if (impl->state != State::Idle) throw std::logic_error("A TCP socket connects only once");
    // Converted before the state changes: an address that does not parse throws here and leaves
    // the socket idle.
    const Tcp::endpoint remote = ToAsio(endPoint);
    // A handle belongs to one address family, so the IPv4 one from the constructor has to be
    // replaced.
    if (remote.address().is_v6()) impl->Open(Tcp::v6());
    impl->state = State::Connecting;
    // Capturing the bare pointer works because the object cannot be copied or moved, and
    // destroying the context discards a pending handler without running it.
    impl->socket.async_connect(remote, [this](const asio::error_code& error) {
        // After a Close() during the connect, a late completion must not bring the socket back to
        // Connected.
        if (impl->state != State::Connecting) return;
        if (error) {
            impl->connectError = error.message();
            Close();
        } else {
            impl->state = State::Connected;
        }
    });
}

void TcpSocket::Poll() {
    if (impl->state == State::Connecting) impl->context.poll();
    impl->Flush();
}

// True means that the bytes were queued or taken by the system, not that the peer has them. New
// bytes go behind those still waiting, which keeps the order.
bool TcpSocket::Send(std::span<const uint8_t> bytes) {
    if (!IsConnected() || impl->sendFailed) return false;
    impl->sendQueue.insert(impl->sendQueue.end(), bytes.begin(), bytes.end());
    impl->Flush();
    return !impl->sendFailed;
}

std::optional<size_t> TcpSocket::Receive(std::span<uint8_t> buffer) {
    if (impl->state == State::Closed) return std::nullopt;
    if (!IsConnected()) return 0;
    asio::error_code error;
    const size_t received = impl->socket.read_some(asio::buffer(buffer.data(), buffer.size()), error);
    // The end of the stream also arrives as an error (eof), so it takes the same way out as a
    // broken link: the socket closes and the caller gets nothing.
    if (!error || WouldBlock(error)) return received;
    Close();
    return std::nullopt;
}

void TcpSocket::Close() {
    // Must come before the state changes, since Flush() writes only while Connected. What remains
    // after this last try counts as a failed send.
    impl->Flush();
    if (!impl->sendQueue.empty()) impl->sendFailed = true;
    impl->sendQueue.clear();
    impl->state = State::Closed;
    asio::error_code ignored;
    impl->socket.close(ignored);
}

TcpSocket::State TcpSocket::GetState() const { return impl->state; }

std::string TcpSocket::ConnectError() const { return impl->connectError; }

IpEndPoint TcpSocket::Peer() const {
    const Tcp::endpoint peer = impl->socket.remote_endpoint();
    return {peer.address().to_string(), peer.port()};
}

bool TcpSocket::HasSendFailed() const { return impl->sendFailed; }
size_t TcpSocket::QueuedBytes() const { return impl->sendQueue.size(); }
int TcpSocket::SendBufferSize() const { return ReadOption<Tcp::socket::send_buffer_size>(impl->socket); }
int TcpSocket::ReceiveBufferSize() const { return ReadOption<Tcp::socket::receive_buffer_size>(impl->socket); }

void TcpSocket::SetOptions(const TcpOptions& options) {
    impl->options = options;
    if (impl->socket.is_open()) impl->Configure();
}

struct TcpListener::Impl {
    asio::io_context context{1};
    Tcp::acceptor acceptor{context};
    // Kept apart from the acceptor so that Port() still answers after Close().
    Tcp::endpoint local;
};

TcpListener::TcpListener(const IpEndPoint& endPoint, int backlog) : impl(std::make_unique<Impl>()) {
    try {
        // Inside the try, so an address that does not parse is reported in the same form as a
        // failed bind.
        const Tcp::endpoint wanted = ToAsio(endPoint);
        impl->acceptor.open(wanted.protocol());
        CloseOnExec(impl->acceptor.native_handle());
        // Has to precede bind to have an effect; it lets a restarted listener take its port while
        // old connections linger in TIME_WAIT.
        impl->acceptor.set_option(Tcp::acceptor::reuse_address(true));
        impl->acceptor.bind(wanted);
        impl->acceptor.listen(backlog);
        impl->acceptor.non_blocking(true);
        // Asked of the system after binding, because a wanted port of 0 has by now become a real
        // one.
        impl->local = impl->acceptor.local_endpoint();
    } catch (const asio::system_error& error) {
        throw std::runtime_error(
            fmt::format("Cannot listen on {}:{}: {}", endPoint.address, endPoint.port, error.code().message()));
    }
}

TcpListener::~TcpListener() = default;

std::unique_ptr<TcpSocket> TcpListener::Accept() {
    asio::error_code error;
    Tcp::socket accepted = impl->acceptor.accept(error);
    // Having nobody waiting is reported as an error too, so null covers that and real failures
    // alike.
    if (error) return nullptr;
    auto connection = std::make_unique<TcpSocket>();
    TcpSocket::Impl& target = *connection->impl;
    target.socket.close();
    // Releasing the handle detaches it from the listener's context, and the connection's own
    // context takes it over. The options set by the constructor went with the closed handle, so
    // Configure() runs again.
    target.socket.assign(impl->local.protocol(), accepted.release());
    target.Configure();
    target.state = TcpSocket::State::Connected;
    return connection;
}

void TcpListener::Close() {
    asio::error_code ignored;
    impl->acceptor.close(ignored);
}

bool TcpListener::IsOpen() const { return impl->acceptor.is_open(); }
uint16_t TcpListener::Port() const { return impl->local.port(); }

}  // namespace hb
