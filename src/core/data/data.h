#pragma once

#include "core/data/data_game.h"
#include "core/data/data_user.h"
#include "platform/async/event.h"

// The records in this folder are those of the web API, and their field names are its JSON keys. A non-empty `msg` is
// the server's error text. An absent text or list reads as empty, unless the field is optional.
namespace hb {

/// The signed-in user and the game record, for the whole run.
class Data {
public:
    static inline DataGame game;
    static inline DataUser user;

    /// Raised once the player's name in `user` has changed: by a sign-in or by the settings. Whatever shows the
    /// player's own name follows it.
    static inline Event<> renamed;
    /// Raised after the gold or gems in `user` may have changed: a match's reward, a chest, a purchase, an upgrade, an
    /// ad's award or a reload of the wallet. Whatever shows the wallet or whether a price can be paid follows it.
    static inline Event<> walletChanged;
    /// Raised once the account's flags in `user.bit` have changed: by a sign-in, a match's result or any reply merged
    /// into the record. Whatever the flags open, hide or decide follows it, on the page that is up as on the others.
    static inline Event<> flagsChanged;

    /// Stores a user record that replaces or updates `user`, and tells of a new name and of new flags. Every change
    /// of the flags comes through here, so that nothing that shows them is left stale.
    static void SetUser(DataUser record) {
        const bool newName = record.username != user.username;
        const bool newFlags = record.bit != user.bit;
        user = std::move(record);
        if (newName) renamed.Raise();
        if (newFlags) flagsChanged.Raise();
    }

    /// False until a sign-in has been accepted.
    static bool HasUser() { return !user._id.empty(); }
};

}  // namespace hb
