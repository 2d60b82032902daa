#include "core/web/web_request.h"

#include "core/login/login.h"
#include "core/web/async.h"
#include "platform/io/json.h"
#include "platform/io/log.h"
#include "platform/text/text.h"

namespace hb {
namespace {

/// The path of a URL, without its host, which may be a setting of the user's.
std::string UrlPath(const std::string& url) {
    const size_t host = url.find("://");
    const size_t path = url.find('/', host == std::string::npos ? 0 : host + 3);
    return path == std::string::npos ? "/" : url.substr(path);
}

bool IsWhole(const HttpTransfer& transfer) {
    return ParseNumber<size_t>(transfer.Header("content-length").value_or("")) == transfer.body.size();
}

/// What keeps a body from being read as JSON, or nothing when it can be. The body itself is never quoted, because it
/// may hold a credential.
std::optional<std::string> UnreadableBecause(const std::string& body) {
    if (body.empty()) return std::nullopt;
    try {
        const Json json = Json::Parse(body);
        if (json.IsObject() || json.IsArray()) return std::nullopt;
        return "it is neither a JSON object nor a list";
    } catch (const JsonError&) {
        return "it is no JSON, or not the whole of it";
    }
}

}  // namespace

HttpHeaders FormHeaders(const std::string& authorization) {
    HttpHeaders headers{{"Content-Type", std::string(HttpForm::kContentType)}};
    if (!authorization.empty()) headers.emplace_back("Authorization", authorization);
    return headers;
}

WebRequest WebRequest::ToGameApi(std::string path, HttpForm form, ResendSchedule schedule) {
    return {.url = [path = std::move(path)] { return Login::auditorUrl + path; },
            .form = std::move(form),
            .authorization = Login::authorization,
            .schedule = schedule};
}

WebRequest WebRequest::To(std::string url, HttpForm form, std::string authorization) {
    return {.url = [url = std::move(url)] { return url; },
            .form = std::move(form),
            .authorization = std::move(authorization)};
}

Task<WebReply> Post(WebRequest request) {
    const ResendSchedule& schedule = request.schedule;
    for (int attempt = 1;; ++attempt) {
        const auto transfer = co_await Async::WWW(HttpClient::Send(
            {request.url(), request.form.Encoded(), FormHeaders(request.authorization), request.timeoutMs}));
        if (!transfer->error.empty()) {
            if (!request.resendAfterError) {
                co_return WebReply{.outcome = WebReply::Outcome::TransportError, .error = transfer->error};
            }
            request.resendAfterError(transfer->error);
        } else if (IsWhole(*transfer)) {
            if (std::optional<std::string> problem = UnreadableBecause(transfer->body)) {
                Log::Warning("The reply from {} is unreadable: {}", UrlPath(request.url()), *problem);
                co_return WebReply{.outcome = WebReply::Outcome::Unreadable, .error = std::move(*problem)};
            }
            co_return WebReply{.text = transfer->body};
        }
        if (attempt >= schedule.maxSends) co_return WebReply{.outcome = WebReply::Outcome::TooManyAttempts};
        co_await Delay(schedule.stepMs * (schedule.firstWaitSteps + attempt - 1));
        if (request.onResend) request.onResend(attempt + 1);
    }
}

}  // namespace hb
