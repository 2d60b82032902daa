#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "standin/state/account.h"
#include "standin/state/database.h"
#include "standin/state/table_edits.h"

namespace hb::standin {

/// All that the services share: the accounts and their sessions, and the game data. Every method may
/// be called from any thread.
class Store {
public:
    struct Session {
        std::string accountId;
        std::string deviceId;
    };

    struct SignedIn {
        Account account;
        std::string token;
    };

    /// `starterKind` names the entry of the rules' starters that new accounts are made from.
    Store(const std::filesystem::path& stateDir, const std::filesystem::path& dataDir, const std::string& starterKind);

    /// The game data as it stands. A later edit does not change what is returned.
    std::shared_ptr<const Catalogue> Data() const;
    /// Applies and stores an administrator's save, or throws a Refusal.
    void Edit(const TableEdit& edit);

    /// Starts a session for the device's account, which is created if need be. An empty name has one made up.
    SignedIn SignIn(const std::string& deviceId, const std::string& name);
    std::optional<Session> FindSession(const std::string& token);
    /// Makes every token wrong, as if all sessions had expired.
    void EndSessions();

    std::optional<Account> Find(const std::string& accountId);
    /// Oldest first.
    std::vector<Account> Accounts();
    /// Changes an account in one transaction: when `change` throws, nothing is kept. It may call the store to read.
    void Update(const std::string& accountId, const std::function<void(Account&)>& change);

    void AddFeedback(const std::string& accountId, const std::string& text);

private:
    Account CreateAccount(const std::string& deviceId, const std::string& name);
    Account Restore(const std::string& stored) const;

    mutable std::recursive_mutex mutex;
    std::shared_ptr<const Catalogue> catalogue;
    Database database;
    Starter starter;
};

}  // namespace hb::standin
