#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/component.h"

namespace hb {

class Image;
class Text;

/// One place in the row of chests.
class MyLootSlot : public Component {
public:
    /// Its place in the row, set in content.
    int32_t slot = 0;
    /// Empty while the place is free.
    std::string _id;
    uint8_t type = 0;
    /// 0 while locked, else the server's Unix time from which it may be opened.
    int32_t open = 0;
    /// Shown only while the chest has a timer.
    Ref<Text> textCounter;
    /// The chest's picture. Showing the slot shows it.
    Ref<Image> image;
    /// The mark of a free place, which a chest replaces: a locked chest is drawn see-through, and the mark would show
    /// through it.
    Ref<SceneObject> empty;

    void SetActive(bool value);
    void Click();

    void Describe(Bindings& bind) override;
};

}  // namespace hb
