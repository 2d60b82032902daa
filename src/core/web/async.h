#pragma once

#include <memory>

#include "platform/async/task.h"
#include "platform/io/http_client.h"
#include "platform/scene/component.h"

namespace hb {

/// The web request queue. Transfers run side by side from the moment they are sent, but their callers resume strictly
/// in the order they queued. Nothing is delivered before a component of this type has started.
class Async : public Component {
public:
    static inline Ref<Async> instance;

    /// Completes, with the same transfer, once it is done and everything queued before it has been delivered.
    static Task<std::shared_ptr<const HttpTransfer>> WWW(std::shared_ptr<const HttpTransfer> transfer);

    void OnStart() override;
};

}  // namespace hb
