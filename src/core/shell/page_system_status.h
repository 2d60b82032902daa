#pragma once

#include "platform/scene/component.h"

namespace hb {

class Text;

/// The note that the servers are offline, and the prompt to update. It keeps signing in again while it is shown.
class PageSystemStatus : public Component {
public:
    Ref<Text> text;
    Ref<SceneObject> buttonUpdate;

    /// An empty message repeats the last one.
    void ShowNote(const std::string& message);
    /// The message is the version that is required.
    void ShowUpdateClient(const std::string& message);
    void Hide() { object->SetActive(false); }
    /// Opens the game's page in the store.
    void UpdateUrl();

    void Describe(Bindings& bind) override;
    void OnEnable() override;

private:
    Task<> OfferUpdate();

    std::string lastMessage = "Server is Offline";
};

}  // namespace hb
