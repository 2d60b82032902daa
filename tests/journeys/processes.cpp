/*
 * Forks the test into further processes and runs a second player in lockstep with the host over a
 * socket pair. The second process is forked first and blocks until Join sends it the ports and the
 * clock. From then on each side, before a frame, hands over the turn with its pending cues and
 * waits to get it back. A closed link ends the exchange on either side, and the exit status
 * carries failures back to the parent.
 */
#include "tests/journeys/processes.h"

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>

#include "platform/async/clock.h"

namespace hb {
namespace {

/// What a second player must know to begin.
struct Invitation {
    // Sent as raw bytes, so the members must stay trivially copyable.
    standin::Ports ports;
    double unixSeconds = 0;
};

/// Ends a second player's script from inside a frame.
struct TestIsOver {};

// Set in the second player's own process; the host's copy is separate after the fork.
bool stayingOnline = false;

// A fork copies only the calling thread, so a lock held by another would stay locked in the child;
// hence the thread count.
pid_t Fork(const std::function<void()>& part) {
    if (std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}) > 1) {
        throw std::logic_error("Further clients must be set up before the test's own journey, one test to a process");
    }
    // Output still buffered here would otherwise be written by both processes.
    std::fflush(nullptr);
    const pid_t process = fork();
    if (process < 0) throw std::runtime_error("Cannot start a process");
    if (process > 0) return process;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The test's failures so far came along with the fork; only the part's own count here.
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    const int partsBefore = result.total_part_count();
    try {
        part();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    std::fflush(nullptr);
    bool failed = false;
    for (int each = partsBefore; each < result.total_part_count(); ++each) {
        failed = failed || result.GetTestPartResult(each).failed();
    }
    // Without destructors, which would delete the folders that the test still needs.
    _exit(failed ? EXIT_FAILURE : EXIT_SUCCESS);
}

// Blocks until the process ends; death by a signal counts as failure too.
bool Succeeded(pid_t process) {
    int status = 0;
    return waitpid(process, &status, 0) == process && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace

void InFreshProcess(const std::function<void()>& part) {
    if (!Succeeded(Fork(part))) throw JourneyFailure("The part in a process of its own failed; see above");
}

SecondPlayer::SecondPlayer(const Script& script, const JourneyOptions& screen) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("No socket pair");
    link = ends[0];
    process = Fork([&] {
        close(link);
        Play(ends[1], script, screen, folder.path);
    });
    // With this copy left open, the host would never see the link close when the second process
    // exits.
    close(ends[1]);
}

SecondPlayer::~SecondPlayer() {
    // A later fork holds a copy of this end, so closing alone would not be noticed.
    shutdown(link, SHUT_RDWR);
    close(link);
    EXPECT_TRUE(Succeeded(process)) << "The second player failed; see above";
}

void SecondPlayer::Play(int link, const Script& script, const JourneyOptions& screen,
                        const std::filesystem::path& folder) {
    Invitation invitation;
    ASSERT_GT(recv(link, &invitation, sizeof invitation, 0), 0) << "The second player was never let in";
    Clock::SetUnixSeconds(invitation.unixSeconds);
    ClientJourney player(screen);
    player.failureSuffix = "-second";
    player.Connect(invitation.ports, folder);
    player.beforeFrame.Add([&] {
        if (!PassTurn(link, player) || !AwaitTurn(link, player)) throw TestIsOver();
    });
    try {
        // The host moves first: its hook passes before it waits, so this side must wait before its
        // first frame.
        if (!AwaitTurn(link, player)) throw TestIsOver();
        script(player);
        // Frees the host from its wait; its next exchange then finds the link closed.
        PassTurn(link, player);
    } catch (const TestIsOver&) {
        EXPECT_TRUE(stayingOnline) << "The test ended before the second player's script did";
    }
}

void SecondPlayer::Join(GameJourney& host) {
    const Invitation invitation{host.StandIn().BoundPorts(), Clock::UnixSeconds()};
    send(link, &invitation, sizeof invitation, MSG_NOSIGNAL);
    // Once ended is set, the host runs on without exchanging turns.
    host.beforeFrame.Add([this, &host] { ended = ended || !PassTurn(link, host) || !AwaitTurn(link, host); });
}

void SecondPlayer::WaitForEnd(GameJourney& host, float seconds) const {
    host.WaitUntil("the second player to finish", [this] { return ended; }, seconds);
}

void SecondPlayer::StayOnline(ClientJourney& player) {
    stayingOnline = true;
    while (true) player.Step();
}

bool SecondPlayer::PassTurn(int link, ClientJourney& from) {
    // The leading newline keeps a turn without cues from being empty, which the receiver would
    // take for a closed link. The cue "online" travels as "\nonline\n" and is read as "" and
    // "online".
    std::string message = "\n";
    for (const std::string& cue : std::exchange(from.cuesToSend, {})) message += cue + '\n';
    return send(link, message.data(), message.size(), MSG_NOSIGNAL) > 0;
}

bool SecondPlayer::AwaitTurn(int link, ClientJourney& to) {
    char message[4096];
    const ssize_t size = recv(link, message, sizeof message, 0);
    if (size <= 0) return false;
    std::istringstream cues(std::string(message, size));
    for (std::string cue; std::getline(cues, cue);) to.cuesHeard.insert(cue);
    return true;
}

}  // namespace hb
