/*
 * Runs an HTTP server on loopback that hands requests to a handler and can be told to answer
 * badly. Bind() takes the port, Start() serves it on the listener thread, and Stop() ends the
 * server and leaves a PortHold on the port until the next Bind(). A request passes through
 * Serve(), where Admit() may record it and looks for a fault before the handler sees it. Worker
 * threads share the requests, the faults and the stall state under the mutex, and a stalled one
 * sleeps on stallEnded until Behave() or Stop().
 */
#include "standin/web/http_service.h"

#include <fmt/format.h>
#include <httplib.h>

#include "platform/io/json.h"
#include "platform/io/log.h"
#include "standin/loopback.h"

namespace hb::standin {
namespace {

constexpr const char* kJsonType = "application/json";
constexpr int kInternalError = 500;
constexpr int kUnavailable = 503;
/// A client asks for all its tables at once, and a stalled request holds a thread.
constexpr size_t kThreads = 20;
constexpr size_t kMaxRequestBytes = 1 << 20;

// Built through Json so that quotes in a message are escaped; some refusals quote a field's name.
std::string ErrorReply(const char* msg) { return Json::Object({{"msg", msg}}).Dump(); }

void Answer(httplib::Response& response, int status, const std::string& body) {
    response.status = status;
    response.set_content(body, kJsonType);
}

void AnswerBadly(httplib::Response& response, const WebFault& fault) {
    if (fault.kind == WebFault::Kind::CutShort) {
        // Twice the real size is announced: for the 5 characters of CutShort() that is 10.
        // Returning false after the first 5 ends the transfer. The body is copied into the lambda
        // because the library calls it after this function has returned.
        response.set_content_provider(fault.body.size() * 2, kJsonType,
                                      [body = fault.body](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size());
                                          return false;
                                      });
    } else if (fault.kind == WebFault::Kind::NoLength) {
        // Chunked transfer carries no "content-length"; done() marks the end, so the client still
        // gets a complete reply.
        response.set_chunked_content_provider(kJsonType, [body = fault.body](size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size());
            sink.done();
            return true;
        });
    } else {
        Answer(response, fault.status, fault.body);
    }
}

}  // namespace

HttpService::HttpService(uint16_t port, bool record, Handler handler)
    : port(port), record(record), handler(std::move(handler)) {
    // Binding here makes a taken port fail at construction, and gives Port() the real number
    // before Start().
    Bind();
}

HttpService::~HttpService() { Stop(); }

void HttpService::Start() {
    if (listener.joinable()) return;
    // The constructor has already bound the first server. Only after a Stop() is there none.
    if (!server) Bind();
    // No listener runs yet, so no request can read this at the same time. Left true, it would end
    // each later stall at once.
    stopping = false;
    listener = std::thread([this] { server->listen_after_bind(); });
    // A server that is not running yet would miss a stop.
    while (!server->is_running()) std::this_thread::yield();
}

void HttpService::Bind() {
    // Our own hold must let go first, or it would stand in the way of the bind below.
    hold.reset();
    auto created = std::make_unique<httplib::Server>();
    created->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // The library's default also shares the port, which would hide a second stand-in instead of failing.
    created->set_socket_options([](socket_t socket) {
        const int yes = 1;
        // Allows a restart on the same port while old connections are still in their closing wait.
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // An idle connection would hold a thread, and hold up Stop().
    created->set_keep_alive_max_count(1);
    created->set_tcp_nodelay(true);
    created->set_payload_max_length(kMaxRequestBytes);
    created->Get(".*",
                 [this](const httplib::Request& request, httplib::Response& response) { Serve(request, response); });
    // The form is read here because the library refuses those over 8 KB, which a long error report can be.
    created->Post(".*",
                  [this](httplib::Request request, httplib::Response& response, const httplib::ContentReader& read) {
                      if (request.is_multipart_form_data()) return Answer(response, Refusal::kBadRequest, "{}");
                      std::string form;
                      const bool whole = read([&](const char* data, size_t size) {
                          form.append(data, size);
                          return true;
                      });
                      // A form that broke off or grew past the limit goes no further: it is
                      // neither recorded nor handled.
                      if (!whole) return;
                      // The request is taken by value so that the form's fields can join those of
                      // the query.
                      httplib::detail::parse_query_text(form, request.params);
                      Serve(request, response);
                  });

    const int bound = port == 0                                ? created->bind_to_any_port(kLoopback)
                      : created->bind_to_port(kLoopback, port) ? port
                                                               : -1;
    if (bound < 0) {
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}. Is another stand-in running?", kLoopback, port));
    }
    // Keeps the number that was picked for port 0, so that a later Start() returns to it and Url()
    // stays valid.
    port = static_cast<uint16_t>(bound);
    // Stored only after a successful bind. After a throw above, server stays null.
    server = std::move(created);
}

void HttpService::Stop() {
    if (!server) return;
    // The library closes its port only when it stops running.
    Start();
    {
        // Under the lock, a request that has just tested the condition but does not yet sleep
        // cannot miss the change.
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    stallEnded.notify_all();
    // Stalled requests were woken first, since the listener waits for its workers to finish. The
    // join must come before the reset, because the listener thread still uses the server.
    server->stop();
    listener.join();
    server.reset();
    hold.emplace(port);
}

std::string HttpService::Url() const { return fmt::format("http://{}:{}", kLoopback, port); }

void HttpService::Misbehave(const std::string& path, WebFault fault, int times) {
    const std::lock_guard lock(mutex);
    faults.push_back({path, std::move(fault), times});
}

void HttpService::Behave() {
    const std::lock_guard lock(mutex);
    faults.clear();
    // A counter, not a flag: each stalled request compares it with the value it saw, and later
    // stalls wait for the next call.
    ++behaveCalls;
    stallEnded.notify_all();
}

std::vector<WebRequest> HttpService::Requests(const std::string& path) const {
    const std::lock_guard lock(mutex);
    std::vector<WebRequest> found;
    std::ranges::copy_if(requests, std::back_inserter(found),
                         [&](const WebRequest& request) { return path.empty() || request.path == path; });
    return found;
}

void HttpService::ClearRequests() {
    const std::lock_guard lock(mutex);
    requests.clear();
}

void HttpService::Serve(const httplib::Request& incoming, httplib::Response& response) {
    // The map keeps one value for each name, even if the request repeats a field.
    const WebRequest request{
        incoming.path, {incoming.params.begin(), incoming.params.end()}, incoming.get_header_value("Authorization")};
    if (const std::optional<WebFault> fault = Admit(request)) return AnswerBadly(response, *fault);
    try {
        Answer(response, Refusal::kOk, handler(request));
    } catch (const Refusal& refusal) {
        Answer(response, refusal.Status(), ErrorReply(refusal.what()));
    } catch (const std::exception& error) {
        // The text of an unexpected exception goes to the log only; the client gets a general
        // message.
        Log::Error("Stand-in: {} failed: {}", request.path, error.what());
        Answer(response, kInternalError, ErrorReply("The server failed."));
    }
}

std::optional<WebFault> HttpService::Admit(const WebRequest& request) {
    std::unique_lock lock(mutex);
    // The password is erased from the recorded copy only; the handler still receives it.
    if (record) requests.emplace_back(request).fields.erase("password");

    const auto pending = std::ranges::find_if(faults, [&](const PendingFault& candidate) {
        return candidate.times != 0 && (candidate.path.empty() || candidate.path == request.path);
    });
    if (pending == faults.end()) return std::nullopt;
    // A count of 2 goes to 1 and then 0, after which the search above skips the fault. kAlways,
    // being -1, is never counted down.
    if (pending->times > 0) --pending->times;
    if (pending->fault.kind != WebFault::Kind::Stall) return pending->fault;

    const int callsBefore = behaveCalls;
    // The wait releases the mutex, so other requests go on. Behave() also clears the faults, so
    // `pending` must not be used after this.
    stallEnded.wait(lock, [&] { return stopping || behaveCalls != callsBefore; });
    if (stopping) return WebFault::Refuse(kUnavailable);
    return std::nullopt;
}

}  // namespace hb::standin
