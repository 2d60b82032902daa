#pragma once

#include "platform/scene/component.h"

namespace hb {

// TODO(feature): only what its first callers need; the empty bodies are still to be written.
/// The lounge's start page.
class PageStart : public Component {
public:
    static inline Ref<PageStart> Instance;

    /// Shows the lounge tank anew. Does nothing while there is no start page.
    static void CreateTank() {}
};

}  // namespace hb
