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
    /// Takes a banner that is under way off the screen; the next kill brings it back.
    static void Hide();

    void Describe(Bindings& bind) override;
    void OnCreate() override { Instance = this; }
};

}  // namespace hb
