#pragma once

#include <gmock/gmock.h>

#include "standin/stand_in.h"

namespace hb::standin {

using Form = std::multimap<std::string, std::string>;

struct HttpReply {
    /// 0 when no whole reply came.
    int status = 0;
    Json body;
    bool hasLength = false;
};

HttpReply Post(uint16_t port, const std::string& path, const Form& form = {}, const std::string& authorization = "");

/// A signed-in caller of the web API or the administrator API.
struct Caller {
    /// The reply's body.
    Json operator()(const std::string& path, const Form& form = {}) const {
        return Post(port, path, form, authorization).body;
    }
    std::string Id() const { return user["_id"].AsString(); }

    uint16_t port = 0;
    Json user;
    std::string authorization;
};

/// A stand-in with a folder of its own, under the virtual clock.
class StandInFixture : public testing::Test {
protected:
    StandInFixture();
    ~StandInFixture() override;

    /// Starts anew on the same folder, with `options` as they are now.
    void Restart();
    Caller SignIn(const std::string& deviceId);
    static Caller CallerOf(uint16_t port, const std::string& deviceId, const Json& user);

    StandInOptions options;
    std::unique_ptr<StandIn> standIn;
};

}  // namespace hb::standin
