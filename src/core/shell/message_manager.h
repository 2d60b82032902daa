#pragma once

#include "platform/scene/component.h"

namespace hb {

class Text;

/// A short toast that hides itself. Its operations do nothing while there is no overlay.
class MessageManager : public Component {
public:
    static inline Ref<MessageManager> instance;

    Ref<Text> text;

    /// Replaces what it shows, for so many seconds. An empty message hides it.
    static void Set(const std::string& message, float duration);
    static void Clear();
    /// Tells the player, once a run, that a change was not saved. Waits for the overlay when there is none yet.
    static void TellSaveFailed();
    void Hide() { object->SetActive(false); }

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnDisable() override;
};

}  // namespace hb
