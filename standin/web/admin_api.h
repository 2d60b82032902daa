#pragma once

#include <mutex>
#include <set>

#include "standin/state/store.h"
#include "standin/web/web_request.h"

namespace hb::standin {

/// The one administrator. Nobody can sign in while the e-mail address or the password is empty.
struct AdminAccount {
    std::string email;
    std::string password;
    /// False lets the administrator look at the tables but not save.
    bool canSave = true;
};

/// The administrator web API: sign-in, the tables and the editors' saves. Safe on any thread.
class AdminApi {
public:
    /// Keeps only a salted hash of the password.
    AdminApi(Store& store, const AdminAccount& account);

    std::string Handle(const WebRequest& request);

private:
    std::string SignIn(const WebRequest& request);
    void Authenticate(const WebRequest& request);
    std::string SaveCard(const std::string& id, const WebRequest& request);
    std::string SavePalette(const std::string& id, const WebRequest& request);
    std::string SaveSkins(const WebRequest& request);
    void RequireSaveAccess() const;

    Store& store;
    const std::string email;
    const std::string salt;
    const std::string passwordHash;
    const uint32_t access;

    std::mutex mutex;
    /// Each session's device id with the digest of its token.
    std::set<std::pair<std::string, std::string>> sessions;
};

}  // namespace hb::standin
