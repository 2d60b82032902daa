#pragma once

#include <map>

#include "core/data/match_flags.h"
#include "core/signals/invoking_action.h"
#include "core/singletons/smb_component.h"
#include "platform/scene/template.h"

namespace hb {

class Image;
class Interactable;
class Text;

/// The bar of one tank or structure.
struct FloatingBarList {
    TypeTeam team = {};
    TypeInteractable type = {};
    /// A child of the bar's owner.
    Ref<SceneObject> transform = {};
    /// The health fill.
    Ref<Image> image = {};
    /// Tanks only. It shows above the name, and the layout moves and shrinks it with the health.
    Ref<Image> emote = {};
    Vec2 emoteHome{};
    Vec3 emoteScale{1};
    /// The game time at which the emote goes; 0 while none shows.
    float emoteTimer = 0;
    /// The clearing of this bar's timed message, so that a message on another bar leaves it be.
    InvokingAction::Handle pendingClear;
    /// The health with the name, and the message, with the places their template gives them. The layout moves them
    /// from there when something would cover them.
    Ref<SceneObject> healthBar = {};
    Ref<Text> message = {};
    Vec2 healthBarHome{};
    Vec2 messageHome{};
    /// The health's own scale: the layout shrinks it to nothing while there is no room for it near its owner.
    Vec3 healthBarScale{1};
};

/// The bars that float over tanks and structures, by network id. Without an instance there are no bars.
class HealthBarManager : public SMBComponent<HealthBarManager> {
public:
    static inline std::map<uint8_t, FloatingBarList> floatingBars;

    Template tankBar;
    Template structureBar;

    /// Makes the bar, then calls the object's `FloatingBarInitialize`.
    static void Add(Interactable* interactable);
    /// These two only forget: a bar goes with its owner.
    static void Remove(uint8_t nid) { floatingBars.erase(nid); }
    static void Cleanup() { floatingBars.clear(); }
    static bool Exists(uint8_t nid) { return floatingBars.contains(nid); }

    /// Shows or hides the health and the name, but not the message.
    static void SetActive(uint8_t nid, bool shown);
    static void SetActiveFloatingBar(uint8_t nid, bool shown);
    /// These two leave empty bars hidden.
    static void SetActiveStructure(bool shown);
    static void SetActiveAll(bool shown);

    static void Refresh(uint8_t nid, float fillAmount);
    static void SetUsername(uint8_t nid, const std::string& username);
    static void SetOrientation(uint8_t nid, float x, float y, float z);
    static void SetOrientation(uint8_t nid, float x, float y, float z, float scale);
    /// A new message on a bar cancels the clearing of that bar's timed one.
    static void SetMessage(uint8_t nid, const std::string& message);
    static void SetMessage(uint8_t nid, const std::string& message, float duration);
    static void Emote(uint8_t nid, uint16_t emote_id);
    /// Turns the structures' bars to the camera and colours friend and foe, once camera and team are known.
    static void UpdateAll();

    void Describe(Bindings& bind) override;
    void OnCreate() override { Instance = this; }
    void OnLateUpdate() override;
    void OnDisable() override { Cleanup(); }
};

}  // namespace hb
