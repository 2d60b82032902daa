#include "core/web/async.h"

namespace hb {
namespace {

bool loaded = false;
/// The queue is a chain: each entry waits for the one before it, so only the oldest does any work in a frame.
Task<> newestEntry;

Task<> WaitForTurn(Task<> previous, std::shared_ptr<const HttpTransfer> transfer) {
    co_await previous;
    while (!loaded || !transfer->isDone) co_await NextFrame();
}

}  // namespace

void Async::OnStart() {
    instance = this;
    loaded = true;
}

Task<std::shared_ptr<const HttpTransfer>> Async::WWW(std::shared_ptr<const HttpTransfer> transfer) {
    newestEntry = WaitForTurn(newestEntry, transfer);
    co_await newestEntry;
    co_return transfer;
}

}  // namespace hb
