/*
 * Buys one offer of the shop table through the web API and merges the reply into the user record.
 * A missing or unreadable reply, or a failed merge, ends it before the analytics event and the
 * wallet signal.
 */
#include "lounge/shop/shop.h"

#include "core/data/data.h"
#include "core/web/lounge_reply.h"
#include "core/web/lounge_request.h"
#include "platform/services/analytics.h"

namespace hb {

Task<> Shop::BuyItem() {
    // Copied before the wait, so the id sent and the amount reported belong to the same offer even
    // if dataShop changes meanwhile.
    const DataShop offer = dataShop;
    const auto text = co_await PostLounge({.path = "/shop",
                                           .form = HttpForm().Add("id", offer.id).Add("os", "android"),
                                           .errorSuffix = " Shop.BuyItem() ",
                                           .giveUpText = "Error Shop.BuyItem() - too many attempts",
                                           .giveUpLocally = true});
    if (!text) co_return;
    const auto reply = ReadLoungeReply(*text, "Shop.BuyItem()");
    if (!reply || !MergeUserReply(*reply, "Shop.BuyItem()")) co_return;
    if (offer.type == "gold")
        Analytics::ResourceEvent(ResourceFlow::Source, "gold", offer.amount, "goldbundle", offer.name);
    Data::walletChanged.Raise();
}

}  // namespace hb
