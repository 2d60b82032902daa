#pragma once

#include <stdexcept>
#include <string>

namespace hb::standin {

/// Ends a request without changing anything. The text reaches the client as the reply's `msg`.
class Refusal : public std::runtime_error {
public:
    static constexpr int kOk = 200;
    static constexpr int kBadRequest = 400;
    static constexpr int kUnauthorized = 401;
    static constexpr int kForbidden = 403;
    static constexpr int kNotFound = 404;

    /// The client reads `msg` only from a reply that succeeded as HTTP, hence the default status.
    explicit Refusal(const std::string& msg, int status = kOk) : std::runtime_error(msg), status(status) {}

    int Status() const { return status; }

private:
    int status;
};

}  // namespace hb::standin
