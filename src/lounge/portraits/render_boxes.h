#pragma once

#include <cstdint>
#include <vector>

#include "lounge/portraits/render_box.h"
#include "platform/scene/template.h"

namespace hb {

/// The pool of boxes that render tank portraits. It lasts the whole run, as the match's pages use it too.
class RenderBoxes : public Component {
public:
    static inline Ref<RenderBoxes> Instance;
    static inline bool allDone = false;
    /// Low graphics: every portrait is posed.
    static inline bool gfxLow = false;

    Template renderBox;
    uint8_t numbersToCreateLowRes = 0;
    uint8_t numbersToCreateMidRes = 0;
    uint8_t numbersToCreateHiRes = 0;
    /// Low first, then mid, then high.
    std::vector<Ref<RenderBox>> renderBoxes;

    /// Begins a portrait in a free box of the resolution asked for; show its `Picture()`. Empty when none is free.
    static Ref<RenderBox> Set(const DataSkin& skin, BitRenderBox bit);
    /// Redoes, in this skin, the first portrait of its tank that was taken with `TrackSelector`.
    static void RefreshTankSelector(const DataSkin& skin, BitRenderBox bit);
    static void ClearAll();
    /// Frees all but the high-resolution boxes.
    static void ClearLow();
    /// The free large boxes let go of their pictures' device memory, as when the lounge that showed them goes.
    static void ReleaseFree();

    void Describe(Bindings& bind) override;
    void OnCreate() override;

private:
    void AddBoxes(int count, int pixels);
};

}  // namespace hb
