#pragma once

#include "platform/math/color.h"
#include "platform/scene/template.h"
#include "platform/ui/area.h"

namespace hb {

class FloatingText;

/// The numbers that drift away from a hit. Each keeps off the HUD, the bars over the arena and the other numbers for
/// its whole life: it drifts the way that stays clear, and makes way when something comes over it all the same.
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
    /// The manager starts with the match page, after the bars' and the passing panels' layouts, so this runs once both
    /// have placed their parts for the frame and the camera has moved.
    void OnLateUpdate() override;

private:
    /// What a number keeps off: the top bar, the minimap, the lag note and the buttons of the HUD, its passing panels,
    /// and the bars over the arena with their names and messages.
    std::vector<Area> Covered() const;
    /// Turns a new number's drift, and failing that moves it up or down a lane, to where it stays clear.
    void ChooseDrift(FloatingText& shown, Vec2 drawn) const;

    std::uint32_t shownCount = 0;
};

}  // namespace hb
