#include "core/login/login_visuals.h"

namespace hb {

void LoginVisuals::Begin(size_t tableCount) { TotalLoadedObjects += static_cast<float>(tableCount); }

void LoginVisuals::AddLoadingProgress(const std::string& /*text*/) {
    TotalObjectsToBeLoaded += 1;
    CurrentLoadingProgress = TotalObjectsToBeLoaded / TotalLoadedObjects;
    // TODO(feature): show the step on the bar.
}

}  // namespace hb
