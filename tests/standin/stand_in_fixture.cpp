#include "tests/standin/stand_in_fixture.h"

#include <httplib.h>

#include "platform/async/clock.h"
#include "standin/loopback.h"
#include "standin/state/secrets.h"
#include "standin/state/server_time.h"

namespace hb::standin {

HttpReply Post(uint16_t port, const std::string& path, const Form& form, const std::string& authorization) {
    const httplib::Result result =
        httplib::Client(kLoopback, port).Post(path, {{"Authorization", authorization}}, form);
    // Without a result the status stays 0, which tests use to recognise a broken or refused
    // connection.
    if (!result) return {};
    return {result->status, result->body.empty() ? Json() : Json::Parse(result->body),
            result->has_header("content-length")};
}

StandInFixture::StandInFixture() {
    // To the start of a shop day, so that no test runs into the next one by accident.
    Clock::Advance(ServerTime::Now().SecondsToShopReset() * 1000.0);
    options.stateDir = std::filesystem::temp_directory_path() / ("hullbreak-standin-" + RandomHex(8));
    Restart();
}

StandInFixture::~StandInFixture() {
    // The server has to go before its folder does.
    standIn.reset();
    std::filesystem::remove_all(options.stateDir);
}

void StandInFixture::Restart() {
    // Assigning alone would build the new server while the old one still ran on the same folder.
    standIn.reset();
    standIn = std::make_unique<StandIn>(options);
}

Caller StandInFixture::SignIn(const std::string& deviceId) {
    const uint16_t port = standIn->BoundPorts().web;
    return CallerOf(port, deviceId, Post(port, "/a/login", {{"device_id", deviceId}, {"username", "unknown"}}).body);
}

Caller StandInFixture::CallerOf(uint16_t port, const std::string& deviceId, const Json& user) {
    return {port, user, "Basic " + ToBase64(deviceId + ":" + user["pwg"].AsString())};
}

}  // namespace hb::standin
