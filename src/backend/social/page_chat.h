#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "backend/social/social_records.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace hb {

class InputField;
class Keyboard;
class ScrollView;

/// The lounge's public chat. While the page is active it listens to the coordinator's chat channel and shows the
/// latest messages; the player's own lines appear when the coordinator echoes them.
class PageChat : public Component {
public:
    static constexpr size_t kMessagesShown = 20;
    static constexpr size_t kLongestLine = 150;

    /// One shown message. The sender's tank and skin are kept, not shown.
    struct ChatMessage {
        Ref<SceneObject> chatObject;
        std::string from;
        uint8_t tankId = 0;
        uint32_t skinId = 0;
        /// Its age in milliseconds when it came.
        int32_t timeAgo = 0;
        /// The local arrival number, which orders the removal of the oldest.
        int32_t id = 0;
        int32_t gcId = 0;
        std::string message;
    };

    Ref<ScrollView> scrollRekt;
    Ref<SceneObject> chatTransform;
    /// With the children "TextUsername", "TextTimeAgo" and "Text".
    Template rowTemplate;
    Ref<InputField> txtInput;

    /// The shown messages by the coordinator's message id.
    const std::map<int32_t, ChatMessage>& ChatMessages() const { return chatMessages; }
    bool SocialEnabled() const { return socialEnabled; }

    void AddUserText(const ChatLine& received);
    /// The say button: asks for a line on the on-screen keyboard.
    void Say();

    void Describe(Bindings& bind) override;
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Send(const std::string& text) const;
    Ref<SceneObject> MakeRow(const ChatMessage& shown) const;
    void RemoveOldest();

    bool initialized = false;
    std::shared_ptr<Keyboard> keyboard;
    bool keyboardActive = false;
    bool socialEnabled = false;
    std::map<int32_t, ChatMessage> chatMessages;
    static inline int32_t s_newId = 0;
};

}  // namespace hb
