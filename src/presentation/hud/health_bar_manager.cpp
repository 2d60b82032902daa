/*
 * Keeps the floating bars in a static map by network id, so that callers need only an id to change
 * one. Add copies a template under the owner and stores its parts in the entry; later calls find
 * the entry through FindBar or walk the map, and pass over a bar whose object is gone. While there
 * is a camera, the late update turns the tanks' bars to it and ends old emotes before
 * BarLabelLayout arranges the labels.
 */
#include "presentation/hud/health_bar_manager.h"

#include "core/logging/debug.h"
#include "game/game_x.h"
#include "game/input/local_player.h"
#include "game/match/game_manager.h"
#include "game/structures/interactable_base.h"
#include "platform/render/camera.h"
#include "platform/scene/bindings.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "presentation/hud/bar_label_layout.h"

namespace hb {
namespace {

constexpr float kEmoteSeconds = 2;

// Judged by the local team at the time of the call, so a bar made before that team is known needs
// UpdateAll to put its colour right.
Color Allegiance(TypeTeam team) { return team == LocalPlayer::team ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1}; }

/// The bar of an id, or null. A warning is given for a bar that was destroyed and, if there is a text for that, for an
/// id without one.
FloatingBarList* FindBar(uint8_t nid, std::string_view whenGone, std::string_view whenMissing = {},
                         bool namesGoneId = true) {
    const auto entry = HealthBarManager::floatingBars.find(nid);
    const bool listed = entry != HealthBarManager::floatingBars.end();
    // The pointer stays good until this id is erased, because a std::map does not move its entries
    // when others come or go.
    if (listed && entry->second.transform) return &entry->second;
    if (listed) {
        Debug::LogWarning(namesGoneId ? fmt::format("{} transform is null for nid: {}", whenGone, nid)
                                      : fmt::format("{} transform is null", whenGone));
    } else if (!whenMissing.empty() && HealthBarManager::Instance) {
        // Without an instance Add makes no entries, so a miss is expected then and goes
        // unreported.
        Debug::LogWarning(fmt::format("{} did not find nid: {}", whenMissing, nid));
    }
    return nullptr;
}

template <class T>
T& Part(const FloatingBarList& bar, std::string_view path) {
    return *bar.transform->Find(path)->GetComponent<T>();
}

// Hiding works on any living bar, but showing needs some fill: at a fill of 0, a call with true
// changes nothing.
void ShowUnlessEmpty(const FloatingBarList& bar, bool shown) {
    if (bar.transform && (!shown || bar.image->fillAmount > 0)) bar.transform->SetActive(shown);
}

}  // namespace

void HealthBarManager::Describe(Bindings& bind) { HB_FIELDS(bind, tankBar, structureBar); }

void HealthBarManager::Add(Interactable* interactable) {
    if (Exists(interactable->nid)) {
        Debug::LogWarning(fmt::format("HealthBarManager.floatingBars already contain nid: {}", interactable->nid));
        return;
    }
    const bool isStructure = HasAny(interactable->type, TypeInteractable::Structure);
    // This return also skips FloatingBarInitialize; a tank with no health left is not held back
    // here.
    if (isStructure && interactable->health <= 0) return;

    if (Instance) {
        FloatingBarList bar{.team = interactable->team, .type = interactable->type};
        bar.transform = (isStructure ? Instance->structureBar : Instance->tankBar).Instantiate(interactable->object);
        bar.image = &Part<Image>(bar, "HealthBar/Image");
        bar.image->color = Allegiance(bar.team);
        // Whoever joins late meets objects that are already damaged.
        if (interactable->healthMax > 0) bar.image->fillAmount = interactable->HealthShare();
        Part<Image>(bar, "HealthBar/ImageBlack").color = GameX::GetTeamColor(bar.team);
        bar.healthBar = bar.transform->Find("HealthBar");
        // Home places and scales are read from the fresh copy, before the layout can shift or
        // shrink it; read later, a shifted place could pass for home.
        bar.healthBarHome = Rect::Of(bar.healthBar)->AnchoredPosition();
        bar.healthBarScale = bar.healthBar->LocalScale();
        bar.message = &Part<Text>(bar, "Message");
        bar.messageHome = Rect::Of(bar.message->object)->AnchoredPosition();
        if (HasAny(bar.type, TypeInteractable::Tank)) {
            bar.emote = &Part<Image>(bar, "ImageEmote");
            bar.emoteHome = Rect::Of(bar.emote->object)->AnchoredPosition();
            bar.emoteScale = bar.emote->object->LocalScale();
            bar.emote->object->SetActive(false);
        }
        bar.transform->SetActive(GameManager::isGameRunning);
        floatingBars[interactable->nid] = bar;
    }
    // Runs even without an instance, and after the entry is stored, so a setter called from it by
    // id finds the bar.
    interactable->FloatingBarInitialize();
}

void HealthBarManager::OnLateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        // Arrange is not reached without a camera, so what was gathered for it is dropped instead
        // of waiting for a later frame.
        BarLabelLayout::wanted.clear();
        return;
    }
    for (auto& [nid, bar] : floatingBars) {
        if (!HasAny(bar.type, TypeInteractable::Tank)) continue;
        if (!bar.transform) {
            Debug::LogWarning(fmt::format("<color=red>Something werid with transform:</color>{}", nid));
            continue;
        }
        bar.transform->SetRotation(camera->object->Rotation());
        // Zero marks no running emote. One started at 10 has a timer of 12 and is hidden in the
        // first late update past that. Emote sets the timer only after checking that the image
        // exists.
        if (bar.emoteTimer != 0 && bar.emoteTimer < Time::Now()) {
            bar.emote->object->SetActive(false);
            bar.emoteTimer = 0;
        }
    }
    BarLabelLayout::Arrange();
}

void HealthBarManager::UpdateAll() {
    const Ref<Camera> camera = Camera::Main();
    for (const auto& [nid, bar] : floatingBars) {
        if (!bar.transform) continue;
        if (camera && HasAny(bar.type, TypeInteractable::Structure))
            bar.transform->SetRotation(camera->object->Rotation());
        bar.image->color = Allegiance(bar.team);
        // This only hides: a bar that has been filled again stays hidden until something shows it.
        if (bar.image->fillAmount <= 0) bar.transform->SetActive(false);
    }
    Interactable::OnEach([](Interactable& each) {
        const auto* base = dynamic_cast<InteractableBase*>(&each);
        if (base != nullptr && base->spriteHealth) base->spriteHealth->color = Allegiance(base->team);
    });
}

void HealthBarManager::SetActive(uint8_t nid, bool shown) {
    const std::string call = "HealthBarManager.SetActive( " + ToText(shown) + ")";
    if (const auto* bar = FindBar(nid, " ::: RERPORT ME ::: " + call, shown ? call : "")) {
        // The whole bar goes on even when shown is false, because the message hangs beside the
        // health under the same object and would vanish with it.
        bar->transform->SetActive(true);
        bar->transform->Find("HealthBar")->SetActive(shown);
    }
}

void HealthBarManager::SetActiveFloatingBar(uint8_t nid, bool shown) {
    const std::string call = "HealthBarManager.SetActiveFloatingBar(" + ToText(shown) + ")";
    if (const auto* bar = FindBar(nid, "::: REPORT ME ::: " + call, call)) bar->transform->SetActive(shown);
}

void HealthBarManager::SetActiveStructure(bool shown) {
    for (const auto& [nid, bar] : floatingBars) {
        if (HasAny(bar.type, TypeInteractable::Structure)) ShowUnlessEmpty(bar, shown);
    }
}

void HealthBarManager::SetActiveAll(bool shown) {
    for (const auto& [nid, bar] : floatingBars) ShowUnlessEmpty(bar, shown);
}

// Changes the fill alone: a visible bar brought down to 0 stays up until UpdateAll or another call
// hides it.
void HealthBarManager::Refresh(uint8_t nid, float fillAmount) {
    if (const auto* bar = FindBar(nid, "HealthBarManager.Refresh()")) bar->image->fillAmount = fillAmount;
}

void HealthBarManager::SetUsername(uint8_t nid, const std::string& username) {
    if (const auto* bar = FindBar(nid, "HealthBarManager.SetUsername()"))
        Part<Text>(*bar, "HealthBar/Username").text = username;
}

void HealthBarManager::SetOrientation(uint8_t nid, float x, float y, float z) {
    if (const auto* bar =
            FindBar(nid, " ::: REPORT ME ::: HealthBarManager.SetOrientation", "HealthBarManager.SetOrientation")) {
        bar->transform->SetLocalPosition({x, y, z});
    }
}

void HealthBarManager::SetOrientation(uint8_t nid, float x, float y, float z, float scale) {
    if (const auto* bar = FindBar(nid, " ::: REPORT ME ::: HealthBarManager.SetOrientation (scale)",
                                  "HealthBarManager.SetOrientation (scale)", false)) {
        bar->transform->SetLocalPosition({x, y, z});
        bar->transform->SetLocalScale({scale, scale, 1});
    }
}

void HealthBarManager::SetMessage(uint8_t nid, const std::string& message) {
    if (auto* bar = FindBar(nid, " ::: REPORT ME ::: HealthBarManager.SetMessage(" + message + ")")) {
        Part<Text>(*bar, "Message").text = message;
        InvokingAction::Remove(std::exchange(bar->pendingClear, {}));
    }
}

void HealthBarManager::SetMessage(uint8_t nid, const std::string& message, float duration) {
    const std::string call = "HealthBarManager.SetMessage(" + message + ")";
    auto* bar = FindBar(nid, " ::: REPORT ME ::: " + call, call);
    if (bar == nullptr) return;
    // This must come before the new clearing is stored, since it cancels whichever one the bar
    // holds.
    SetMessage(nid, message);
    // The action carries the id and not the pointer, so it looks the bar up again and copes if the
    // entry has gone by then. Seconds become whole milliseconds: 1.5 gives 1500.
    bar->pendingClear =
        InvokingAction::Execute(bar->transform, [nid] { SetMessage(nid, ""); }, TruncateToInt(duration * 1000));
}

void HealthBarManager::Emote(uint8_t nid, uint16_t emote_id) {
    auto* bar = FindBar(nid, fmt::format("HealthBarManager.Emote({})", emote_id));
    if (bar == nullptr || !bar->emote) return;
    bar->emote->LoadSprite(fmt::format("Textures/Emote/Emote{}", emote_id));
    // A second emote within the time replaces the first and starts the two seconds anew.
    bar->emoteTimer = Time::Now() + kEmoteSeconds;
    bar->emote->object->SetActive(true);
}

}  // namespace hb
