#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <thread>

#include "platform/io/build_info.h"
#include "standin/stand_in.h"

namespace {

using namespace hb::standin;

constexpr Ports kDefaultPorts{.web = 2214, .debug = 2225, .admin = 2222, .coordinator = 2215};
constexpr std::chrono::milliseconds kPumpInterval{2};

// Written by the signal handler, which may portably do little more than set a variable of this
// type.
volatile std::sig_atomic_t stopRequested = 0;

std::string Environment(const char* name) {
    // getenv gives null for an unset variable, from which a string must not be built.
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path DefaultStateDir() {
    const std::filesystem::path dataHome = Environment("XDG_DATA_HOME");
    // An unset and an empty XDG_DATA_HOME count the same. With HOME at /home/me, the result is
    // /home/me/.local/share/hullbreak-standin.
    return (dataHome.empty() ? std::filesystem::path(Environment("HOME")) / ".local/share" : dataHome) /
           "hullbreak-standin";
}

void Run(const StandInOptions& options) {
    // Installed before the services start, so a signal during startup is remembered and the loop
    // below ends before its first round.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopRequested = 1; });
    StandIn standIn(options);

    // The ports are asked of the running services, because with --free-ports the options do not
    // tell them.
    const Ports ports = standIn.BoundPorts();
    fmt::print("web {}\ndebug {}\nadmin {}\ncoordinator {}\nready\n", ports.web, ports.debug, ports.admin,
               ports.coordinator);
    // Output to a pipe is buffered, and without the flush a program waiting for "ready" would not
    // see it while the loop runs.
    std::fflush(stdout);
    while (stopRequested == 0) {
        standIn.Pump();
        std::this_thread::sleep_for(kPumpInterval);
    }
}

}  // namespace

int main(int argc, char** argv) try {
    StandInOptions options{
        .stateDir = DefaultStateDir(),
        .ports = kDefaultPorts,
        // Not options, because other users of the machine can read a command line.
        .admin = {Environment("HULLBREAK_ADMIN_EMAIL"), Environment("HULLBREAK_ADMIN_PASSWORD")},
        .seed = std::random_device()(),
        .record = false,
    };

    CLI::App app("Answers for Hullbreak's services on loopback.", "hullbreak-standin");
    app.footer("The administrator is set by the variables HULLBREAK_ADMIN_EMAIL and HULLBREAK_ADMIN_PASSWORD.");
    app.set_version_flag("--version", hb::BuildInfo::kVersion);
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return "hullbreak-standin: " + std::string(error.what()) +
               "\nUsage: hullbreak-standin [OPTIONS]  (--help lists them)\n";
    });
    app.add_option("--state-dir", options.stateDir, "Where accounts and edits are kept")->capture_default_str();
    app.add_option("--data-dir", options.dataDir, "The tables and rules, if not those of standin/data");
    app.add_option("--account", options.account, "What a newly created account has unlocked")
        ->check(CLI::IsMember({"new", "veteran", "developer"}))
        ->capture_default_str();
    // The callback clears all four ports at once, so each port option excludes this flag rather
    // than depend on which is handled first.
    CLI::Option* freePorts = app.add_flag_callback("--free-ports", [&] { options.ports = {}; }, "Pick free ports");
    const auto addPort = [&](const char* name, uint16_t& port, const char* help) {
        app.add_option(name, port, help)->capture_default_str()->excludes(freePorts);
    };
    addPort("--web-port", options.ports.web, "Port of the web API");
    addPort("--debug-port", options.ports.debug, "Port of the debug log");
    addPort("--admin-port", options.ports.admin, "Port of the administrator API");
    addPort("--coordinator-port", options.ports.coordinator, "Port of the coordinator");
    app.add_flag_callback(
        "--admin-read-only", [&] { options.admin.canSave = false; }, "Refuse the administrator's saves");
    app.add_option("--seed", options.seed, "Makes chests and matchmaking repeat");
    // On a parse error, and for --help and --version too, this macro prints the text and returns
    // from main, so Run is not reached.
    CLI11_PARSE(app, argc, argv);

    Run(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "hullbreak-standin: {}\n", error.what());
    return EXIT_FAILURE;
}
