#pragma once

#include "platform/scene/component.h"

namespace hb {

class Animator;
class Text;

/// The kill banner.
class PageGameFlySideText : public Component {
public:
    static inline Ref<PageGameFlySideText> Instance;

    Ref<Text> textTeam;
    Ref<Text> textTank;
    Ref<Animator> animator;

    static void Set(const std::string& tank);
    static void Set(const std::string& team, const std::string& tank);

    void Describe(Bindings& bind) override;
    void OnCreate() override { Instance = this; }
};

}  // namespace hb
