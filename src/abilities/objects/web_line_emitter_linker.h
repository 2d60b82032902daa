#pragma once

#include <string>

#include "game/tank/enable_after_skin_loaded.h"

namespace hb {

class AbilityWeb;

/// Finds where the web's line ends on the tank's model, once the skin is built.
class WebLineEmitterLinker : public EnableAfterSkinLoaded {
public:
    /// The name of the end's object in the model.
    std::string WebLineEmitterName;
    Ref<hb::AbilityWeb> AbilityWeb;

    void Describe(Bindings& bind) override;
    void OnStart() override;
};

}  // namespace hb
