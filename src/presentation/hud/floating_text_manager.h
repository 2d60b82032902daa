#pragma once

#include "platform/math/color.h"
#include "platform/scene/template.h"

namespace hb {

class FloatingText;

/// The numbers that drift away from a hit.
class FloatingTextManager : public Component {
public:
    static inline Ref<FloatingTextManager> Instance;

    uint8_t floatingTextLength = 27;
    Template textTemplate;
    /// A text is free while its object is inactive.
    std::vector<Ref<FloatingText>> floatingTexts;

    /// Shows nothing while every text is in use.
    static void HitAmount(Vec3 location, const std::string& text, float duration, float textScale, Color color);
    /// Ends every text that is under way.
    static void HideAll();

    void Describe(Bindings& bind) override;
    void OnCreate() override;
};

}  // namespace hb
