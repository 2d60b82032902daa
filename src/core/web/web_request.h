#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/async/task.h"
#include "platform/io/http_client.h"
#include "platform/io/http_form.h"

namespace hb {

/// How often, and how far apart, a request is sent while its replies are incomplete.
struct ResendSchedule {
    int stepMs = 123;
    int maxSends = 17;
    /// The first wait, in steps. Each later wait is one step longer.
    int firstWaitSteps = 2;
};

/// How a request ended.
struct WebReply {
    /// `Unreadable`: a whole reply whose body is no JSON object or list. It has been logged, and counts as failed.
    enum class Outcome { Complete, TransportError, TooManyAttempts, Unreadable };

    Outcome outcome = Outcome::Complete;
    /// The body of a complete reply, which may be empty.
    std::string text = {};
    /// The text of a transport error, or what is wrong with an unreadable reply.
    std::string error = {};

    bool IsComplete() const { return outcome == Outcome::Complete; }
    bool IsTransportError() const { return outcome == Outcome::TransportError; }
    bool IsUnreadable() const { return outcome == Outcome::Unreadable; }
};

/// A form post by the convention that every web API of the game shares: a reply counts only when its "content-length"
/// equals the bytes received, an incomplete one is asked for again, and a transport error ends the request.
struct WebRequest {
    /// Asked before every send, because the base address can change between two sends.
    std::function<std::string()> url;
    HttpForm form = {};
    /// The "Authorization" header; none is sent when this is empty.
    std::string authorization = {};
    ResendSchedule schedule = {};
    int timeoutMs = HttpRequest::kDefaultTimeoutMs;

    /// When set, a transport error is reported here and then treated like an incomplete reply.
    std::function<void(const std::string& error)> resendAfterError = {};
    /// Told the number of each further send (2, 3, ...) just before it goes out.
    std::function<void(int attempt)> onResend = {};

    /// A request to the game's web API with the signed-in user's credential.
    static WebRequest ToGameApi(std::string path, HttpForm form = {}, ResendSchedule schedule = {});
    /// A request to a fixed address.
    static WebRequest To(std::string url, HttpForm form, std::string authorization = {});
};

/// Runs the request to its end. It logs only an unreadable reply, which no caller could use: each caller has its own
/// texts for the rest. A complete reply is empty or holds a JSON object or list.
Task<WebReply> Post(WebRequest request);

/// The headers of a form post, with the credential when there is one.
HttpHeaders FormHeaders(const std::string& authorization);

}  // namespace hb
