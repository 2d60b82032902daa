#pragma once

#include "platform/scene/component.h"

namespace hb {

class Text;

/// Shows the local tank's health while its platform heals it.
class PageGameBaseHealing : public Component {
public:
    static inline Ref<PageGameBaseHealing> Instance;

    Ref<Text> textHealth;

    static void SetActive(bool value);
    /// Shows the page for a moment; an empty message hides it.
    static void Message(const std::string& message);

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnDisable() override;
};

}  // namespace hb
