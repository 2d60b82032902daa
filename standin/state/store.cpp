/*
 * Keeps accounts, sessions, edits and feedback in one SQLite file, and the game data in memory as
 * an immutable catalogue behind a shared pointer. At the start the catalogue is loaded from the
 * data files and the saved edits are replayed over it; later edits replace it with a changed copy.
 * Accounts are stored as JSON records, which pass through Restore on their way out and are written
 * back by Update. One recursive mutex guards both the database and the catalogue pointer.
 */
#include "standin/state/store.h"

#include <fmt/format.h>

#include "platform/io/log.h"
#include "standin/state/json_text.h"
#include "standin/state/refusal.h"
#include "standin/state/secrets.h"
#include "standin/state/server_time.h"

namespace hb::standin {
namespace {

constexpr size_t kTokenBytes = 24;
constexpr size_t kAccountIdBytes = 12;

// Runs at every start, so each statement must do nothing when its table exists. The columns ref,
// id and device stand beside the JSON record so that SQL can look up and sort by them.
constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS accounts (ref INTEGER PRIMARY KEY, id TEXT UNIQUE, device TEXT UNIQUE, record TEXT)",
    "CREATE TABLE IF NOT EXISTS sessions (number INTEGER PRIMARY KEY, digest TEXT UNIQUE, account TEXT)",
    "CREATE TABLE IF NOT EXISTS edits (number INTEGER PRIMARY KEY, record TEXT)",
    "CREATE TABLE IF NOT EXISTS feedback (number INTEGER PRIMARY KEY, account TEXT, text TEXT)",
};

}  // namespace

Store::Store(const std::filesystem::path& stateDir, const std::filesystem::path& dataDir,
             const std::string& starterKind)
    : database(stateDir / "standin.sqlite") {
    for (const char* statement : kSchema) database.Run(statement);

    Catalogue loaded = Catalogue::Load(dataDir);
    // The order matters: a later edit may concern rows that an earlier one added, and new skin ids
    // are counted up from the highest present.
    for (const Database::Row& row : database.Run("SELECT record FROM edits ORDER BY number")) {
        try {
            // Only a Refusal is skipped. Any other exception leaves the constructor, and no store
            // comes into being.
            Apply(Decode<TableEdit>(row[0]), loaded);
        } catch (const Refusal& refusal) {
            Log::Warning("A saved edit no longer fits the data files and is skipped: {}", refusal.what());
        }
    }

    const Starter* found = FindRow(loaded.rules.starters, &Starter::kind, starterKind);
    if (!found) throw std::runtime_error(fmt::format("rules.json has no starter of the kind \"{}\"", starterKind));
    // `found` points into `loaded`, so the starter must be copied before `loaded` is moved from.
    starter = *found;
    catalogue = std::make_shared<const Catalogue>(std::move(loaded));
}

std::shared_ptr<const Catalogue> Store::Data() const {
    // The lock covers the copying of the pointer, which Edit may be replacing on another thread.
    const std::lock_guard lock(mutex);
    return catalogue;
}

void Store::Edit(const TableEdit& edit) {
    const std::lock_guard lock(mutex);
    // The change is made to a copy, so callers that still hold the old catalogue can go on reading
    // it without a lock.
    auto edited = std::make_shared<Catalogue>(*catalogue);
    Apply(edit, *edited);
    // Stored after Apply has accepted the edit and before the pointer is swapped. A failure in
    // either step leaves the old catalogue in use.
    database.Run("INSERT INTO edits (record) VALUES (?)", {Encode(edit)});
    catalogue = std::move(edited);
}

Store::SignedIn Store::SignIn(const std::string& deviceId, const std::string& name) {
    const std::lock_guard lock(mutex);
    Database::Transaction transaction(database);
    const auto rows = database.Run("SELECT record FROM accounts WHERE device = ?", {deviceId});
    // `name` counts only for a new account; a known device gets its stored account back unchanged
    // by it.
    SignedIn signedIn{rows.empty() ? CreateAccount(deviceId, name) : Restore(rows[0][0]), RandomHex(kTokenBytes)};

    const std::string& id = signedIn.account.id;
    // Inserted before the pruning below, so the new session is one of the eight that stay: a ninth
    // sign-in drops the oldest.
    database.Run("INSERT INTO sessions (digest, account) VALUES (?, ?)", {Digest(signedIn.token), id});
    // A few earlier sessions stay good, since requests may be under way while their client signs in again.
    database.Run(
        "DELETE FROM sessions WHERE account = ?1 AND number NOT IN "
        "(SELECT number FROM sessions WHERE account = ?1 ORDER BY number DESC LIMIT 8)",
        {id});
    transaction.Commit();
    return signedIn;
}

std::optional<Store::Session> Store::FindSession(const std::string& token) {
    const std::lock_guard lock(mutex);
    // The table holds digests, so the token is digested for the comparison. The device comes from
    // the joined account.
    const auto rows =
        database.Run("SELECT id, device FROM sessions JOIN accounts ON account = id WHERE digest = ?", {Digest(token)});
    if (rows.empty()) return std::nullopt;
    return Session{rows[0][0], rows[0][1]};
}

void Store::EndSessions() {
    const std::lock_guard lock(mutex);
    database.Run("DELETE FROM sessions");
}

std::optional<Account> Store::Find(const std::string& accountId) {
    const std::lock_guard lock(mutex);
    const auto rows = database.Run("SELECT record FROM accounts WHERE id = ?", {accountId});
    if (rows.empty()) return std::nullopt;
    return Restore(rows[0][0]);
}

std::vector<Account> Store::Accounts() {
    const std::lock_guard lock(mutex);
    std::vector<Account> accounts;
    for (const auto& row : database.Run("SELECT record FROM accounts ORDER BY ref"))
        accounts.push_back(Restore(row[0]));
    return accounts;
}

void Store::Update(const std::string& accountId, const std::function<void(Account&)>& change) {
    const std::lock_guard lock(mutex);
    Database::Transaction transaction(database);
    // Find locks the mutex a second time, as reads within `change` do, which is why it has to be
    // recursive.
    std::optional<Account> account = Find(accountId);
    if (!account) throw Refusal("There is no such account.");
    change(*account);
    // Only the record is written. `change` must leave the id and refId alone, or the record would
    // contradict its columns.
    database.Run("UPDATE accounts SET record = ? WHERE id = ?", {Encode(*account), accountId});
    transaction.Commit();
}

void Store::AddFeedback(const std::string& accountId, const std::string& text) {
    const std::lock_guard lock(mutex);
    database.Run("INSERT INTO feedback (account, text) VALUES (?, ?)", {accountId, text});
}

// The caller must hold the mutex, so that no other sign-in takes the same number between the query
// and the insert.
Account Store::CreateAccount(const std::string& deviceId, const std::string& name) {
    Account account = Account::Create(starter, *catalogue);
    account.id = RandomHex(kAccountIdBytes);
    // MAX is NULL in an empty table, which IFNULL turns into 0: the first account gets 1 and,
    // without a name, is called "Pilot 1".
    account.refId = std::stoi(database.Run("SELECT IFNULL(MAX(ref), 0) + 1 FROM accounts")[0][0]);
    account.username = name.empty() ? fmt::format("Pilot {}", account.refId) : name;
    account.today.number = ServerTime::Now().ShopDay();
    database.Run("INSERT INTO accounts (ref, id, device, record) VALUES (?, ?, ?, ?)",
                 {std::to_string(account.refId), account.id, deviceId, Encode(account)});
    return account;
}

Account Store::Restore(const std::string& stored) const {
    auto account = Decode<Account>(stored);
    // Daily state from another day is replaced in the returned copy only; the database keeps the
    // old one until an Update writes the record. The day number changes at midnight UTC: second
    // 86399 is in day 0, second 86400 in day 1.
    if (const int32_t day = ServerTime::Now().ShopDay(); account.today.number != day) account.today = {day, {}, false};
    return account;
}

}  // namespace hb::standin
