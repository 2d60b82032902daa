/*
 * Keeps the radar's dots by network id and lays an upright backing under the map. AddDot and
 * AddBaseDot share MakeDot, which places a dot from its owner's position; after that a repeating
 * UpdateDots moves and fades only the dots of living tanks. Dot places are in the map's own frame,
 * so SetOrientation can turn picture and dots together without touching each dot, and FitBacking
 * then works out afresh the rectangle that encloses them.
 */
#include "presentation/hud/mini_map.h"

#include <cmath>
#include <limits>

#include "core/logging/debug.h"
#include "core/shell/canvas_hack.h"
#include "game/game_x.h"
#include "game/input/local_player.h"
#include "game/interactable/interactable_state.h"
#include "game/match/game_manager.h"
#include "platform/scene/bindings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "presentation/hud/mini_map_image.h"
#include "presentation/pages/canvas_game.h"

namespace hb {
namespace {

constexpr float kRefreshSeconds = 0.09F;
constexpr float kBaseDotScale = 1.4F;
constexpr float kHiddenFriendAlpha = 0.5F;
/// How far the backing reaches past the picture, so that a dot at its edge still lies on it whole.
constexpr float kBackingMargin = 12;

// An empty reference stands for both no map and no such id, so a dot found here also proves that
// Instance is set, as RemoveDot relies on.
Ref<MiniMapDot> FindDot(uint8_t nid) {
    if (!MiniMap::Instance) return {};
    const auto entry = MiniMap::Instance->dots.find(nid);
    return entry == MiniMap::Instance->dots.end() ? Ref<MiniMapDot>() : entry->second;
}

}  // namespace

void MiniMapDot::Describe(Bindings& bind) { HB_FIELDS(bind, image); }

void MiniMap::Describe(Bindings& bind) {
    HB_FIELDS(bind, dotTemplate, baseDotTemplate, dynamicsTransform, orientation, backing, canvasGroup, miniMapImage,
              scale);
}

void MiniMap::OnCreate() {
    Instance = this;
    CanvasHack::MiniMap(Rect::Of(object));
}

void MiniMap::OnStart() {
    CanvasGame::active = true;
    InvokeRepeating("UpdateDots", 0, kRefreshSeconds, [this] { UpdateDots(); });
}

void MiniMap::OnDisable() {
    // The repeating update stops first, so that it cannot run on a map whose dots are gone.
    CancelInvokes();
    Cleanup();
    miniMapImage->SetActive(false);
    if (backing) backing->SetActive(false);
    CanvasGame::active = false;
}

void MiniMap::Cleanup() {
    // The map is emptied before the first dot is destroyed, so nothing that runs during the
    // destruction finds a dying dot in it.
    for (const auto& [nid, dot] : std::exchange(dots, {})) {
        if (dot) dot->object->Destroy();
    }
}

MiniMapDot& MiniMap::MakeDot(const Template& look, Interactable& owner) {
    const Ref<MiniMapDot> dot = look.Instantiate(dynamicsTransform)->GetComponent<MiniMapDot>();
    // Must be set before Place, which reads the owner's position through it.
    dot->interactable = &owner;
    dot->image->color = GameX::GetTeamColor(owner.team);
    if (!dots.emplace(owner.nid, dot).second) Debug::LogWarning("Dublicated Rader Dot name/nid:" + object->name);
    Place(*dot);
    return *dot;
}

void MiniMap::Place(const MiniMapDot& dot) const {
    const Vec3 place = dot.interactable->object->LocalPosition();
    // Height is dropped and the owner's z becomes the map's y: at a scale of 0.7, (100, 5, -50)
    // lands on (70, -35).
    Rect::Of(dot.object)->SetAnchoredPosition(Vec2(place.x, place.z) * scale);
}

void MiniMap::AddDot(Interactable* interactable) {
    if (!Instance || Extensions::IsType(interactable, TypeInteractable::Wall | TypeInteractable::Gate)) return;
    const MiniMapDot& dot = Instance->MakeDot(Instance->dotTemplate, *interactable);
    if (Extensions::IsType(interactable, TypeInteractable::TankPlayer) && interactable->isLocalObject) {
        dot.image->color = kWhite;
    } else if (Extensions::IsType(interactable, TypeInteractable::Base)) {
        dot.object->SetLocalScale(Vec3(kBaseDotScale));
    }
}

Ref<Image> MiniMap::AddBaseDot(Interactable* interactable) {
    if (!Instance || interactable == nullptr || !Extensions::IsType(interactable, TypeInteractable::Base)) return {};
    return Instance->MakeDot(Instance->baseDotTemplate, *interactable)
        .object->Find("ImageProgress")
        ->GetComponent<Image>();
}

void MiniMap::RemoveDot(uint8_t nid) {
    if (const Ref<MiniMapDot> dot = FindDot(nid)) {
        dot->object->Destroy();
        Instance->dots.erase(nid);
    }
}

void MiniMap::SetActive(uint8_t nid, bool shown) {
    if (const Ref<MiniMapDot> dot = FindDot(nid)) dot->object->SetActive(shown);
}

void MiniMap::UpdateDots() {
    if (!GameManager::Instance || !HasAny(GameManager::Instance->bitGame, BitGame::IsControllable)) return;
    for (const auto& [nid, dot] : dots) {
        const Ref<Interactable> owner = dot->interactable;
        // Towers and bases keep the place they were given when made, and a dead tank's dot keeps
        // its last place and fade.
        if (!Extensions::IsAlive(owner) || !Extensions::IsType(owner, TypeInteractable::Tank)) continue;
        dot->isStealthed = Extensions::IsStealth(owner) || Extensions::IsFogged(owner);
        const float hiddenAlpha = Extensions::IsFriend(owner, LocalPlayer::team) ? kHiddenFriendAlpha : 0;
        // Only the alpha changes, so the team colour or white survives: a hidden friend shows at
        // half strength, a hidden foe not at all, and both return to 1 in the open.
        dot->image->color.a = dot->isStealthed ? hiddenAlpha : 1;
        Place(*dot);
    }
    FitBacking();
}

void MiniMap::SetOrientation(float x, float y, float angle) {
    if (!Instance) return;
    Rect::Of(Instance->orientation)->SetAnchoredPosition({x, y});
    Instance->orientation->SetLocalEulerAngles({0, 0, angle});
    Instance->FitBacking();
}

void MiniMap::FitBacking() {
    if (!backing || !orientation || !miniMapImage) return;
    const Ref<Rect> rect = Rect::Of(miniMapImage->object);
    const Area whole = rect->LocalArea();
    // The drawn part is given in shares of the picture from 0 to 1, and is turned here into the
    // rectangle's own units.
    const Area drawn{whole.At(miniMapImage->drawn.min), whole.At(miniMapImage->drawn.max)};
    // The picture fills the turning object, whose origin is its middle: turn its corners as the map turns.
    const float angle = glm::radians(orientation->LocalEulerAngles().z);
    const float cosine = std::cos(angle), sine = std::sin(angle);
    const Vec2 centre = Rect::Of(orientation)->AnchoredPosition();
    const auto turned = [&](Vec2 point) {
        return centre + Vec2(point.x * cosine - point.y * sine, point.x * sine + point.y * cosine);
    };
    // Starting inside out lets the first corner set both bounds.
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    // Any corner may be outermost after a turn: a square reaching 100 each way from the centre
    // reaches about 141 at 45 degrees, and 153 with the margin.
    for (const Vec2& corner : {drawn.min, drawn.max, Vec2(drawn.min.x, drawn.max.y), Vec2(drawn.max.x, drawn.min.y)}) {
        low = glm::min(low, turned(corner) - Vec2(kBackingMargin));
        high = glm::max(high, turned(corner) + Vec2(kBackingMargin));
    }
    // A tank at the arena's rim can stand past the picture's edge: its dot stays on the backing too.
    for (const auto& [nid, dot] : dots) {
        if (!dot || !dot->object->IsActive()) continue;
        const Ref<Rect> place = Rect::Of(dot->object);
        // A dot 20 wide at a scale of 1.4 reaches 14 + 6 = 20 from its middle.
        const Vec2 reach = place->Size() * Vec2(dot->object->LocalScale()) / 2.0F + Vec2(kBackingMargin / 2);
        low = glm::min(low, turned(place->AnchoredPosition()) - reach);
        high = glm::max(high, turned(place->AnchoredPosition()) + reach);
    }
    const Ref<Rect> ground = Rect::Of(backing);
    ground->SetAnchoredPosition((low + high) / 2.0F);
    ground->SetSizeDelta(high - low);
}

void MiniMap::SetCanvasGroupAlpha(float value) {
    if (!Instance) return;
    if (Instance->canvasGroup) {
        Instance->canvasGroup->alpha = value;
    } else {
        Debug::LogWarning("SetCanvasGroupAlpha not ready!");
    }
}

std::optional<Area> MiniMap::ScreenArea() const {
    if (!miniMapImage || !miniMapImage->object->IsActiveInHierarchy() || !backing) return std::nullopt;
    // The image decides whether there is an area, but the backing gives its extent, so dots past
    // the picture's edge count too.
    return Canvas::ScreenAreaOf(*backing, Rect::Of(backing)->LocalArea());
}

void MiniMap::ImageCreate() {
    if (!Instance) return;
    // Create works out the drawn part that FitBacking reads, so it has to come first.
    Instance->miniMapImage->Create();
    Instance->FitBacking();
}

}  // namespace hb
