/*
 * Runs HTTP transfers on one curl multi handle that the frame loop drives. `Send` adds a transfer
 * to the pool and starts it; `Pump` then moves all of them on each frame, records the outcome of
 * those that finished or ran out of time, and drops them. Caller and transfer share the result
 * object, so the outcome outlives the curl handles. The pool is one static object without a lock.
 */
#include "platform/io/http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <list>
#include <stdexcept>

#include "platform/async/clock.h"
#include "platform/scene/frame_loop.h"
#include "platform/text/text.h"

namespace hb {
namespace {

constexpr size_t kMaxBodyBytes = size_t{32} << 20;
constexpr long kMaxConnectionsPerHost = 6;

std::string_view StatusPhrase(long status) {
    switch (status) {
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        default: return "Unexpected HTTP status";
    }
}

std::string UrlPart(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return "";
    if (curl_url_get(parsed.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return "";
    std::string result = text;
    curl_free(text);
    return result;
}

// The IPv6 form has brackets because curl's URL parser keeps them in the host.
bool IsLoopback(const std::string& host) { return host == "localhost" || host == "127.0.0.1" || host == "[::1]"; }

// Returning less than `count` makes curl stop with CURLE_WRITE_ERROR, which `ErrorText` reports as
// a reply that is too large. A body of exactly 32 MiB still passes.
size_t AppendBody(char* bytes, size_t, size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > kMaxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
}

/// One transfer's handles, attached to the multi handle for as long as it lives.
class ActiveTransfer {
public:
    // The request need not outlive this call: the URL and headers are copied, and curl is told to
    // copy the body.
    ActiveTransfer(CURLM* multi, const HttpRequest& request)
        : multi(multi),
          easy(curl_easy_init()),
          url(request.url),
          deadlineMs(Clock::Milliseconds() + request.timeoutMs) {
        if (!easy) throw std::runtime_error("Cannot create an HTTP transfer");
        for (const auto& [name, value] : request.headers) {
            headers = curl_slist_append(headers, fmt::format("{}: {}", name, value).c_str());
        }
        // A header name without a value removes the header that curl would add by itself.
        // Otherwise larger posts could first wait for the server's "100 Continue".
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
        // curl writes straight into the shared result. `result` keeps that string alive until the
        // destructor has cleaned up the handle.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &result->body);
        // Abandoning a transfer must not wait for its name lookup.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        // On a kept connection that has died curl would silently post again, which could buy a thing twice.
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        if (IsLoopback(UrlPart(url, CURLUPART_HOST))) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        if (request.body) {
            // The size must be set before the body, because curl copies the body at the next call.
            // Without a size it would measure up to the first zero byte.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body->c_str());
        }
        curl_multi_add_handle(multi, easy);
    }

    // The order matters: the easy handle leaves the multi handle before it is destroyed, and the
    // header list goes last because curl only borrows it.
    ~ActiveTransfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    ActiveTransfer(const ActiveTransfer&) = delete;
    ActiveTransfer& operator=(const ActiveTransfer&) = delete;

    const std::shared_ptr<HttpTransfer>& Result() const { return result; }
    bool Owns(const CURL* handle) const { return handle == easy; }
    bool IsOverdue() const { return Clock::Milliseconds() >= deadlineMs; }

    // Fills in the outcome from what curl has received so far, so a transfer that timed out keeps
    // its partial headers and body. `Pump` removes the transfer once `isDone` is set.
    void Finish(CURLcode code) {
        curl_header* header = nullptr;
        while ((header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header))) {
            result->headers.emplace_back(header->name, header->value);
        }
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result->status);
        result->error = ErrorText(code);
        result->isDone = true;
    }

private:
    /// Built from the codes, because curl's own wording changes between its versions.
    std::string ErrorText(CURLcode code) const {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // The status outranks curl's own code: a 404 whose body breaks off is still "404 Not
        // Found". Redirects end here as well, so a 302 gives "302 Unexpected HTTP status".
        if (status >= 300) return fmt::format("{} {}", status, StatusPhrase(status));
        switch (code) {
            case CURLE_OK:
            case CURLE_PARTIAL_FILE: return "";
            case CURLE_COULDNT_RESOLVE_HOST:
                return fmt::format("Couldn't resolve host '{}'", UrlPart(url, CURLUPART_HOST));
            case CURLE_COULDNT_CONNECT:
                return fmt::format("Failed to connect to {} port {}", UrlPart(url, CURLUPART_HOST),
                                   UrlPart(url, CURLUPART_PORT));
            case CURLE_OPERATION_TIMEDOUT: return "Request timed out";
            case CURLE_WRITE_ERROR: return "The reply is too large";
            default: return curl_easy_strerror(code);
        }
    }

    CURLM* multi;
    CURL* easy;
    curl_slist* headers = nullptr;
    std::string url;
    int64_t deadlineMs;
    std::shared_ptr<HttpTransfer> result = std::make_shared<HttpTransfer>();
};

class TransferPool {
public:
    // The pool is built on first use, so the frame loop has nothing to pump before the client is
    // first called.
    TransferPool() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnectionsPerHost);
        FrameLoop::Subscribe(FramePhase::Io, [this] { Pump(); });
    }

    ~TransferPool() {
        // Each transfer detaches itself from the multi handle as it is destroyed, so the list must
        // be emptied while that handle still exists. Left to member destruction, this would happen
        // too late.
        transfers.clear();
        curl_multi_cleanup(multi);
    }

    // The result is never done on return. Even a transfer that fails at once is only marked by the
    // next `Pump`.
    std::shared_ptr<const HttpTransfer> Start(const HttpRequest& request) {
        auto result = transfers.emplace_back(multi, request).Result();
        // Gets the connect going now instead of a frame later.
        Perform();
        return result;
    }

    void Pump() {
        if (transfers.empty()) return;
        Perform();
        int remaining = 0;
        // Finished transfers are only marked in this loop. Removing a handle would invalidate its
        // message, so the list is cleaned up after the last message is read.
        while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
            const auto done =
                std::ranges::find_if(transfers, [&](auto& one) { return one.Owns(message->easy_handle); });
            if (message->msg == CURLMSG_DONE && done != transfers.end()) done->Finish(message->data.result);
        }
        // Deadlines are checked after curl's messages, so a reply that completes in the same pump
        // wins over the timeout.
        for (ActiveTransfer& transfer : transfers) {
            if (!transfer.Result()->isDone && transfer.IsOverdue()) transfer.Finish(CURLE_OPERATION_TIMEDOUT);
        }
        transfers.remove_if([](const ActiveTransfer& transfer) { return transfer.Result()->isDone; });
    }

    void WaitForActivity(int milliseconds) { curl_multi_poll(multi, nullptr, 0, milliseconds, nullptr); }
    size_t Size() const { return transfers.size(); }

private:
    void Perform() {
        int running = 0;
        curl_multi_perform(multi, &running);
    }

    CURLM* multi = nullptr;
    // A list builds each transfer in place and never moves it, which a type without copy or move
    // needs.
    std::list<ActiveTransfer> transfers;
};

TransferPool& Pool() {
    static TransferPool pool;
    return pool;
}

}  // namespace

std::optional<std::string> HttpTransfer::Header(std::string_view name) const {
    // When a header is repeated, the first one wins.
    for (const auto& [key, value] : headers) {
        if (EqualsIgnoreCase(key, name)) return value;
    }
    return std::nullopt;
}

std::shared_ptr<const HttpTransfer> HttpClient::Send(const HttpRequest& request) { return Pool().Start(request); }

size_t HttpClient::InFlight() { return Pool().Size(); }

// The limit is real time, while each request's own deadline still runs on `Clock`. Polling wakes
// early on network activity and otherwise after 10 ms, so both limits are checked regularly.
// Transfers left at the end stay in the pool.
void HttpClient::Drain(int realMilliseconds) {
    constexpr int kStepMs = 10;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMilliseconds);
    while (InFlight() > 0 && std::chrono::steady_clock::now() < end) {
        Pool().WaitForActivity(kStepMs);
        Pool().Pump();
    }
}

}  // namespace hb
