#pragma once

#include "core/singletons/smb_component.h"
#include "game/interactable/interactable.h"

namespace hb {

// TODO(feature): only what the match calls; the bodies are still to be written.
/// The bars that float over tanks and structures, by network id.
class HealthBarManager : public SMBComponent<HealthBarManager> {
public:
    /// Makes the bar, then calls the object's `FloatingBarInitialize`.
    static void Add(Interactable* interactable) { interactable->FloatingBarInitialize(); }
    static void Remove(uint8_t /*nid*/) {}
    static bool Exists(uint8_t /*nid*/) { return {}; }
    static void Cleanup() {}
    static void SetActive(uint8_t /*nid*/, bool /*shown*/) {}
    static void SetActiveFloatingBar(uint8_t /*nid*/, bool /*shown*/) {}
    static void SetActiveStructure(bool /*shown*/) {}
    static void Refresh(uint8_t /*nid*/, float /*fillAmount*/) {}
    static void SetUsername(uint8_t /*nid*/, const std::string& /*username*/) {}
    static void SetOrientation(uint8_t /*nid*/, float /*x*/, float /*y*/, float /*z*/) {}
    static void SetOrientation(uint8_t /*nid*/, float /*x*/, float /*y*/, float /*z*/, float /*scale*/) {}
    static void SetMessage(uint8_t /*nid*/, const std::string& /*message*/) {}
    static void SetMessage(uint8_t /*nid*/, const std::string& /*message*/, float /*duration*/) {}
    static void Emote(uint8_t /*nid*/, uint16_t /*emote_id*/) {}
};

}  // namespace hb
