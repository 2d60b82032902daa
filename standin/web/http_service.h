#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "standin/port_hold.h"
#include "standin/web/web_request.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace hb::standin {

/// A way to answer badly. A request that meets a fault is not carried out, unless it was only stalled and then let go.
struct WebFault {
    enum class Kind { Reply, Stall, CutShort, NoLength };

    /// An error status, such as 401 or 500.
    static WebFault Refuse(int status) { return {Kind::Reply, status, "{}"}; }
    /// This body, which may be empty, in place of the real one.
    static WebFault Replace(std::string body) { return {Kind::Reply, Refusal::kOk, std::move(body)}; }
    /// No answer until Behave() or Stop().
    static WebFault Stall() { return {Kind::Stall, Refusal::kOk, ""}; }
    /// The link closes before all the bytes that "content-length" announced have been sent.
    static WebFault CutShort() { return {Kind::CutShort, Refusal::kOk, R"({"cut)"}; }
    /// A reply without "content-length".
    static WebFault NoLength() { return {Kind::NoLength, Refusal::kOk, "{}"}; }

    Kind kind;
    int status;
    std::string body;
};

/// One HTTP endpoint on loopback, which serves on threads of its own.
class HttpService {
public:
    static constexpr int kAlways = -1;

    /// Returns the JSON body, or throws a Refusal. Several requests may be handled at once.
    using Handler = std::function<std::string(const WebRequest&)>;

    /// Takes the port, but answers only from Start() on. Port 0 picks a free one. With `record`, requests are kept for
    /// Requests().
    HttpService(uint16_t port, bool record, Handler handler);
    ~HttpService();

    /// Serves, after a Stop() on the same port as before. Throws std::runtime_error when the port is taken.
    void Start();
    /// Closes the port, so that connecting fails.
    void Stop();
    uint16_t Port() const { return port; }
    std::string Url() const;

    /// Answers the next `times` requests for a path badly. An empty path stands for all.
    void Misbehave(const std::string& path, WebFault fault, int times = kAlways);
    /// Withdraws every fault and lets stalled requests go on.
    void Behave();

    /// The requests received for a path, oldest first and without passwords. An empty path stands for all.
    std::vector<WebRequest> Requests(const std::string& path = "") const;
    void ClearRequests();

private:
    struct PendingFault {
        std::string path;
        WebFault fault;
        int times;
    };

    void Bind();
    void Serve(const httplib::Request& incoming, httplib::Response& response);
    /// Records the request and sits out a stall. Returns the fault to answer with, if any.
    std::optional<WebFault> Admit(const WebRequest& request);

    uint16_t port;
    const bool record;
    const Handler handler;
    std::unique_ptr<httplib::Server> server;
    std::thread listener;
    /// Between Stop() and Start(), so that the port is still ours to take again.
    std::optional<PortHold> hold;

    mutable std::mutex mutex;
    std::condition_variable stallEnded;
    int behaveCalls = 0;
    bool stopping = false;
    std::vector<PendingFault> faults;
    std::vector<WebRequest> requests;
};

}  // namespace hb::standin
