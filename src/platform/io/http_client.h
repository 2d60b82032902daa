#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hb {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// What to send: a POST when it has a body, otherwise a GET.
struct HttpRequest {
    static constexpr int kDefaultTimeoutMs = 15'000;

    std::string url;
    std::optional<std::string> body = {};
    HttpHeaders headers = {};
    /// Counted on the injectable clock from the moment of sending. Running out is a transport error.
    int timeoutMs = kDefaultTimeoutMs;
};

/// One request under way, and its outcome once it is done.
struct HttpTransfer {
    bool isDone = false;
    /// Empty when the transfer succeeded. Callers tell failures apart by "Couldn't resolve host", "Failed to connect
    /// to" and, for a status other than 2xx, its number and phrase ("401 Unauthorized").
    /// A body that ends before its announced length is no error: it shows in the size of `body`.
    std::string error;
    /// The reply's HTTP status; 0 when no reply came.
    long status = 0;
    HttpHeaders headers;
    std::string body;

    /// The value of a response header, whatever the case of its name.
    std::optional<std::string> Header(std::string_view name) const;
};

/// The HTTP and HTTPS client. Transfers advance once a frame and never block. Certificates are always checked, and
/// redirects are not followed, so a credential reaches only the host it was meant for. Main thread only.
class HttpClient {
public:
    /// Starts the transfer. It runs to its end whether or not the result is kept.
    static std::shared_ptr<const HttpTransfer> Send(const HttpRequest& request);

    /// The number of transfers not yet done. A test that runs the clock faster than real time holds it back while this
    /// is above 0, or requests would time out before the server had a chance to answer.
    static size_t InFlight();

    /// Blocks until every transfer is done or the real time has passed; for the last requests before quitting.
    static void Drain(int realMilliseconds);
};

}  // namespace hb
