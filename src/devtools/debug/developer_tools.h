#pragma once

#include "platform/scene/component.h"

namespace hb {

/// Keeps its object only for developer accounts.
class DeveloperTools : public Component {
public:
    bool initialized = false;
    void OnEnable() override;
};

/// Removes its object for developer accounts.
class DeveloperToolsDestroy : public Component {
public:
    bool initialized = false;
    void OnEnable() override;
};

}  // namespace hb
