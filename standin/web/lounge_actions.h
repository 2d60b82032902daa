#pragma once

#include <random>

#include "standin/state/account.h"
#include "standin/web/web_request.h"

namespace hb::standin {

/// The part of the user record that replies carry for the client to merge into its own.
struct UserReply {
    static UserReply Of(const Account& account) {
        return {account.username, account.xp,           account.gold, account.gems, 0,
                account.played,   account.cardsVersion, account.bit};
    }

    std::string username;
    uint32_t xp = 0;
    uint32_t gold = 0;
    uint32_t gems = 0;
    uint32_t energy = 0;
    uint32_t played = 0;
    int32_t mcd = 0;
    uint32_t bit = 0;
};
HB_RECORD(UserReply, username, xp, gold, gems, energy, played, mcd, bit)

/// One request that changes an account, inside that account's transaction.
struct LoungeCall {
    const WebRequest& request;
    Account& account;
    const Catalogue& catalogue;
    std::mt19937& random;
};

/// Returns the reply's body, or throws a Refusal, which undoes whatever it had changed.
using LoungeAction = std::string (*)(const LoungeCall&);

/// Null when the path is no lounge action.
LoungeAction FindLoungeAction(const std::string& path);

}  // namespace hb::standin
