#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/async/task.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace hb {

class CanvasGroup;
class MyTankSelectMenu;
class Rect;
class ScrollView;

/// The carousel of the tanks the player may take into a match: today's free ones, then the bought ones.
class MyTankSelector : public Component {
public:
    static inline Ref<MyTankSelector> Instance;

    /// One entry; carries a `MyTankSelectMenu`.
    Template tankSelectMenu;
    Ref<CanvasGroup> canvasGroup;
    Ref<ScrollView> scrollRect;
    Ref<Rect> contentTransform;
    /// The entries' tanks, in carousel order.
    std::vector<uint8_t> playableTanks;
    std::map<uint8_t, Ref<MyTankSelectMenu>> myTankSelectors;
    /// One step of `Previous` and `Next`, in interface units.
    float scrollSize = 160;

    void SetActive(bool value);
    void Fade(bool value, float time);
    void Previous();
    void Next();
    void Refresh();
    /// A tank that has an entry already only loses its free-today badge.
    void AddTank(uint8_t tank_id, bool fromShop);
    /// Asks the web API for the player's record again, then rebuilds.
    Task<> Fetch();

    void Describe(Bindings& bind) override;
    void OnCreate() override;

private:
    void Scroll(float by);
};

}  // namespace hb
