#include "presentation/hud/bar_label_layout.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "game/input/local_player.h"
#include "game/tank/interactable_tank.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "presentation/hud/emote_bar.h"
#include "presentation/hud/health_bar_manager.h"
#include "presentation/hud/mini_map.h"
#include "presentation/hud/transient_panels.h"
#include "presentation/pages/canvas_game.h"
#include "presentation/pages/page_game.h"

namespace hb {
namespace {

/// Pixels kept between two things and between a label and the screen's edge.
constexpr float kGap = 4;

bool Shown(const Ref<SceneObject>& part) { return part && part->IsActiveInHierarchy(); }

std::optional<Area> Project(SceneObject& element, const Area& local) {
    const Ref<Canvas> canvas = element.GetComponentInParent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled()) return std::nullopt;
    const std::optional<Vec2> low = canvas->WorldToScreen(element.TransformPoint(Vec3(local.min, 0)));
    const std::optional<Vec2> high = canvas->WorldToScreen(element.TransformPoint(Vec3(local.max, 0)));
    if (!low || !high) return std::nullopt;
    return Area{glm::min(*low, *high), glm::max(*low, *high)};
}

Area Union(const Area& one, const Area& other) { return {glm::min(one.min, other.min), glm::max(one.max, other.max)}; }

void Include(std::optional<Area>& into, const std::optional<Area>& area) {
    if (area) into = into ? Union(*into, *area) : *area;
}

/// How far a span must move to lie between `kGap` from zero and `kGap` short of `size`.
float IntoSpan(float low, float high, float size) {
    if (low < kGap) return kGap - low;
    if (high > size - kGap) return size - kGap - high;
    return 0;
}

/// The least move, across and up, that brings an area whole within the screen, a gap from its edges.
Vec2 IntoScreen(const Area& area) {
    const Vec2 screen = Screen::Size();
    return {IntoSpan(area.min.x, area.max.x, screen.x), IntoSpan(area.min.y, area.max.y, screen.y)};
}

/// Whether any of an owner shows on the screen: its meshes where it has them, else the point where it stands.
bool OnScreen(SceneObject& owner, const std::optional<Area>& body) {
    const Area screen{Vec2(0), Screen::Size()};
    if (body) return BarLabelLayout::Overlap(*body, screen);
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    const Vec3 point = camera->WorldToScreenPoint(owner.Position());
    return point.z > 0 && screen.Contains(Vec2(point));
}

/// How far an area runs off the screen, over its four sides together.
float Overhang(const Area& area) {
    const Vec2 screen = Screen::Size();
    return std::max(0.0F, -area.min.x) + std::max(0.0F, area.max.x - screen.x) + std::max(0.0F, -area.min.y) +
           std::max(0.0F, area.max.y - screen.y);
}

/// Where a part shows: a holder that draws nothing of its own, such as the leaderboard's column of rows, lies where
/// its shown children do, not over the room it keeps for more.
std::optional<Area> ShownArea(SceneObject& part) {
    if (part.GetComponent<Graphic>() || part.Children().empty()) return BarLabelLayout::ScreenAreaOf(part);
    std::optional<Area> area;
    for (const Ref<SceneObject>& child : part.Children()) {
        if (child->IsActive()) Include(area, ShownArea(*child));
    }
    return area;
}

/// Adds where a part lies, unless it is hidden or faded out; a holder of the top bar by its shown children.
void AddShown(std::vector<Area>& parts, const Ref<SceneObject>& part, bool holder = false) {
    constexpr float kFaded = 0.1F;
    if (!Shown(part)) return;
    const Ref<CanvasGroup> group = part->GetComponentInParent<CanvasGroup>();
    if (group && group->alpha < kFaded) return;
    const std::optional<Area> area = holder ? ShownArea(*part) : BarLabelLayout::ScreenAreaOf(*part);
    if (area) parts.push_back(*area);
}

/// A bar that gives way stays by its owner: it may move as far as twice the height of its health and name, or as far
/// as keeps it on the owner's outline on the screen.
std::function<bool(Vec2)> Leash(const Area& parts, float height, const std::optional<Area>& body) {
    return [parts, height, body](Vec2 move) {
        return glm::length(move) <= 2 * height || (body && BarLabelLayout::Overlap(parts.Moved(move), *body));
    };
}

/// Whether a part of a bar shows, and is not shrunk for want of room.
bool Drawn(const Ref<SceneObject>& part) { return Shown(part) && part->LocalScale().x != 0; }

/// The health and name of a bar; none while they are hidden, or shrunk for want of room.
std::optional<Area> HealthOf(const FloatingBarList& bar) {
    std::optional<Area> parts;
    if (!Drawn(bar.healthBar)) return parts;
    Include(parts, BarLabelLayout::ScreenAreaOf(*bar.healthBar));
    if (const Ref<SceneObject> name = bar.healthBar->Find("Username"))
        Include(parts, BarLabelLayout::InkOf(*name->GetComponent<Text>()));
    return parts;
}

/// The health and name of a bar, and a tank's emote above them, of those that are drawn; none while none is.
std::optional<Area> PartsOf(const FloatingBarList& bar) {
    std::optional<Area> parts = HealthOf(bar);
    if (bar.emote && Drawn(bar.emote->object)) Include(parts, BarLabelLayout::ScreenAreaOf(*bar.emote->object));
    return parts;
}

/// A part of a bar that the layout places, with the place and size its template gives it.
struct PlacedPart {
    Ref<SceneObject> part;
    Vec2 home;
    Vec3 scale;
};

/// The parts of a bar that the layout places together: the health with the name, and a tank's emote. What moves or
/// shrinks one does the same to the other, so that an emote stays above its own tank's name wherever that goes.
std::vector<PlacedPart> PlacedPartsOf(const FloatingBarList& bar) {
    std::vector<PlacedPart> parts{{bar.healthBar, bar.healthBarHome, bar.healthBarScale}};
    if (bar.emote) parts.push_back({bar.emote->object, bar.emoteHome, bar.emoteScale});
    return parts;
}

/// How much a structure's bar matters to the player: a base's most, then those of what shoots or bars the way (towers
/// and gates), then the walls'.
int Rank(TypeInteractable type) {
    if (HasAny(type, TypeInteractable::Base)) return 0;
    if (HasAny(type, TypeInteractable::AutoTargetable)) return 1;
    return 2;
}

/// The order in which the bars take their places, each keeping off those placed before it: the structures' first, the
/// more important first, and of one rank the nearest to `focus`, where the player looks, so that where a row of walls
/// has no room for every bar, those by the fight show; then the tanks'. Ties go by network id, so that the order holds
/// from frame to frame.
std::vector<std::pair<std::uint8_t, FloatingBarList*>> PlacingOrder(Vec2 focus) {
    const Ref<Camera> camera = Camera::Main();
    const auto distance = [&](const FloatingBarList& bar) {
        const Ref<SceneObject> owner = bar.transform ? bar.transform->Parent() : nullptr;
        if (!camera || !owner) return 0.0F;
        return Distance(Vec2(camera->WorldToScreenPoint(owner->Position())), focus);
    };
    std::vector<std::tuple<bool, int, float, std::uint8_t, FloatingBarList*>> order;
    for (auto& [nid, bar] : HealthBarManager::floatingBars) {
        const bool tank = HasAny(bar.type, TypeInteractable::Tank);
        order.emplace_back(tank, tank ? 0 : Rank(bar.type), tank ? 0 : distance(bar), nid, &bar);
    }
    std::ranges::sort(order, {}, [](const auto& each) {
        const auto& [tank, rank, distance, nid, bar] = each;
        return std::tuple(tank, rank, distance, nid);
    });
    std::vector<std::pair<std::uint8_t, FloatingBarList*>> bars;
    for (const auto& [tank, rank, distance, nid, bar] : order) bars.emplace_back(nid, bar);
    return bars;
}

}  // namespace

std::optional<Area> BarLabelLayout::ScreenAreaOf(SceneObject& element) {
    const Ref<Rect> rect = Rect::Of(&element);
    return rect ? Project(element, rect->LocalArea()) : std::nullopt;
}

std::optional<Area> BarLabelLayout::InkOf(Text& label) {
    if (!Rect::Of(label.object) || label.PlainText().empty()) return std::nullopt;
    return Project(*label.object, label.InkArea());
}

bool BarLabelLayout::Overlap(const Area& one, const Area& other) {
    return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
}

std::optional<Vec2> BarLabelLayout::LeastMove(const Area& area, const std::vector<Area>& taken,
                                              const std::function<bool(Vec2)>& allowed) {
    constexpr int kSteps = 4;
    const auto clear = [&](const Area& place) {
        return std::ranges::none_of(taken, [&](const Area& part) { return Overlap(place, part); });
    };
    std::optional<Vec2> best;
    for (const Vec2& way : {Vec2(0, -1), Vec2(0, 1), Vec2(1, 0), Vec2(-1, 0)}) {
        Vec2 move(0);
        for (int step = 0; step < kSteps; ++step) {
            const Area place = area.Moved(move);
            const auto hit = std::ranges::find_if(taken, [&](const Area& part) { return Overlap(place, part); });
            if (hit == taken.end()) break;
            const float needed = way.y < 0   ? place.max.y - hit->min.y
                                 : way.y > 0 ? hit->max.y - place.min.y
                                 : way.x > 0 ? hit->max.x - place.min.x
                                             : place.max.x - hit->min.x;
            move += way * (needed + kGap);
        }
        // No more of the area leaves the screen than already is: one brought whole within it stays so.
        constexpr float kRounding = 0.01F;
        const Area place = area.Moved(move);
        const bool onScreen = Overhang(place) <= Overhang(area) + kRounding;
        if (clear(place) && onScreen && (!allowed || allowed(move)) &&
            (!best || glm::length(move) < glm::length(*best)))
            best = move;
    }
    return best;
}

std::vector<Area> BarLabelLayout::TopBar() {
    std::vector<Area> parts;
    if (CanvasGame::Instance) AddShown(parts, CanvasGame::Instance->reconnectPane);
    // The minimap by its backing: the see-through corners of the picture's square keep nothing off.
    std::vector<Area> map;
    if (MiniMap::Instance) AddShown(map, MiniMap::Instance->orientation);
    if (const std::optional<Area> drawn = map.empty() ? std::nullopt : MiniMap::Instance->ScreenArea())
        parts.push_back(*drawn);
    if (!PageGame::Instance || !PageGame::Instance->topBar || !Shown(PageGame::Instance->topBar->object)) return parts;
    for (const Ref<SceneObject>& part : PageGame::Instance->topBar->object->Children()) AddShown(parts, part, true);
    return parts;
}

std::vector<Area> BarLabelLayout::Controls() {
    std::vector<Area> parts;
    if (!PageGame::Instance) return parts;
    const auto add = [&](const Ref<SceneObject>& part) { AddShown(parts, part); };
    if (PageGame::Instance->emoteBar) {
        for (const Ref<SceneObject>& button : PageGame::Instance->emoteBar->object->Children()) add(button);
    }
    add(PageGame::Instance->abilityBar);
    return parts;
}

void BarLabelLayout::Shift(SceneObject& element, Vec2 pixels) {
    const Ref<Rect> rect = Rect::Of(&element);
    const Ref<SceneObject> parent = element.Parent();
    const Ref<Canvas> canvas = element.GetComponentInParent<Canvas>();
    if (!rect || !parent || !canvas || pixels == Vec2(0)) return;
    // A bar faces the camera, so its parent's x and y run along the screen's.
    const std::optional<Vec2> origin = canvas->WorldToScreen(parent->TransformPoint(Vec3(0)));
    const std::optional<Vec2> right = canvas->WorldToScreen(parent->TransformPoint(Vec3(1, 0, 0)));
    const std::optional<Vec2> up = canvas->WorldToScreen(parent->TransformPoint(Vec3(0, 1, 0)));
    if (!origin || !right || !up) return;
    const Vec2 perUnit(Distance(*right, *origin), Distance(*up, *origin));
    if (perUnit.x <= 0 || perUnit.y <= 0) return;
    rect->SetAnchoredPosition(rect->AnchoredPosition() + pixels / perUnit);
}

void BarLabelLayout::Arrange() {
    const std::vector<Area> controls = Controls();
    std::vector<Area> hud = TopBar();
    std::vector<Area> taken = hud;
    hud.insert(hud.end(), controls.begin(), controls.end());
    std::vector<Area> panels;
    if (CanvasGame::Instance) {
        if (const Ref<TransientPanels> layout = CanvasGame::Instance->object->GetComponent<TransientPanels>())
            panels = layout->ShownAreas();
    }
    wanted.clear();

    // A bar, with its name, that would lie under the top bar, the emote buttons or the ability bar, or over a bar
    // placed before it, moves the least way out: down, up, or to a side. The passing panels make room for the bars
    // where they can; where a panel found none, the bar gives way to it too, so that neither hides the other.
    std::vector<Area> placed = hud;
    // Other bars, a structure's as well as another tank's, keep off the middle of the player's own tank, which the
    // camera follows.
    std::optional<Area> own;
    const bool ownShown = LocalPlayer::tank && LocalPlayer::tank->object->IsActiveInHierarchy();
    if (ownShown) own = BodyOf(*LocalPlayer::tank->object);
    Vec2 focus = Vec2(Screen::Size()) / 2.0F;
    if (own) {
        // Its middle half, about the point where it stands.
        focus = Vec2(Camera::Main()->WorldToScreenPoint(LocalPlayer::tank->object->Position()));
        own = Area{focus - own->Size() / 4.0F, focus + own->Size() / 4.0F};
    }
    for (const auto& [nid, entry] : PlacingOrder(focus)) {
        FloatingBarList& bar = *entry;
        if (!bar.healthBar) continue;
        const std::vector<PlacedPart> together = PlacedPartsOf(bar);
        for (const PlacedPart& each : together) {
            Rect::Of(each.part)->SetAnchoredPosition(each.home);
            each.part->SetLocalScale(each.scale);
        }
        const auto shrink = [&] {
            for (const PlacedPart& each : together) each.part->SetLocalScale(Vec3(0));
        };
        const std::optional<Area> parts = PartsOf(bar);
        const Ref<SceneObject> owner = bar.transform ? bar.transform->Parent() : nullptr;
        if (!parts || !owner) continue;
        // The name and health of what shows on the screen lie whole within it: by an owner at the screen's edge, or
        // under its top, they first slide in the least way, and give way to what they would cover from there. Those
        // of an owner wholly off the screen do not show.
        const std::optional<Area> body = BodyOf(*owner);
        if (!OnScreen(*owner, body)) {
            shrink();
            continue;
        }
        const Vec2 inward = IntoScreen(*parts);
        const Area start = parts->Moved(inward);
        // Where no place near its owner is free, the bar steps back until there is one, rather than drift across the
        // arena over other things, or show through the HUD. It shows again as soon as the bar that took its place
        // moves on.
        std::vector<Area> before = placed;
        if (own && nid != LocalPlayer::tank->nid) before.push_back(*own);
        // The emote goes with the bar, but the leash is reckoned by the health and name alone, as it is without one.
        const std::optional<Area> health = HealthOf(bar);
        const std::function<bool(Vec2)> leash = Leash(start, (health ? *health : *parts).Size().y, body);
        const std::optional<Vec2> wish = LeastMove(start, before, leash);
        if (!wish) {
            shrink();
            continue;
        }
        wanted.push_back(start.Moved(*wish));
        std::vector<Area> avoided = before;
        avoided.insert(avoided.end(), panels.begin(), panels.end());
        // A passing panel keeps its place while it shows, so a bar that has come under one since, and has no room by
        // its owner clear of it, steps back as it does from the HUD, rather than show with its name cut short: it
        // shows again as soon as the panel goes or the bar has room.
        const std::optional<Vec2> move = LeastMove(start, avoided, leash);
        if (!move) {
            shrink();
            continue;
        }
        for (const PlacedPart& each : together) Shift(*each.part, inward + *move);
        placed.push_back(start.Moved(*move));
        if (HasAny(bar.type, TypeInteractable::Tank)) taken.push_back(start.Moved(*move));
    }

    // A message goes below its tank as the template has it, else above the tank's name, else further down or up,
    // wherever it covers neither the top bar, nor a tank's name or health, nor another message. It slides off the
    // emote and ability buttons.
    taken.insert(taken.end(), controls.begin(), controls.end());
    for (auto& [nid, bar] : HealthBarManager::floatingBars) {
        if (!bar.message) continue;
        Rect::Of(bar.message->object)->SetAnchoredPosition(bar.messageHome);
        if (!Shown(bar.message->object)) continue;
        const std::optional<Area> ink = InkOf(*bar.message);
        if (!ink) continue;
        const std::optional<Area> own = PartsOf(bar);
        const float height = ink->Size().y + kGap;
        const float above = own ? own->max.y + kGap - ink->min.y : height;
        const float sideways = IntoScreen(*ink).x;
        Vec2 chosen(sideways, 0);
        for (const float rise : {0.0F, above, -height, above + height}) {
            const Vec2 move =
                Vec2(sideways, rise) + LeastMove(ink->Moved({sideways, rise}), controls).value_or(Vec2(0));
            const Area place = ink->Moved(move);
            const bool onScreen = place.min.y >= 0 && place.max.y <= Screen::Size().y;
            if (onScreen && std::ranges::none_of(taken, [&](const Area& part) { return Overlap(place, part); })) {
                chosen = move;
                break;
            }
        }
        Shift(*bar.message->object, chosen);
        taken.push_back(ink->Moved(chosen));
        wanted.push_back(ink->Moved(chosen));
    }
}

std::vector<Area> BarLabelLayout::Bars() {
    std::vector<Area> areas;
    for (const auto& [nid, bar] : HealthBarManager::floatingBars) {
        if (const std::optional<Area> parts = PartsOf(bar)) areas.push_back(*parts);
        if (!bar.message || !Shown(bar.message->object)) continue;
        if (const std::optional<Area> ink = InkOf(*bar.message)) areas.push_back(*ink);
    }
    return areas;
}

std::optional<Area> BarLabelLayout::BodyOf(SceneObject& thing) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !thing.IsActiveInHierarchy()) return std::nullopt;
    Bounds bounds;
    for (const Ref<MeshRenderer>& mesh : thing.GetComponentsInChildren<MeshRenderer>()) {
        if (mesh->IsEnabled()) bounds.Encapsulate(mesh->WorldBounds());
    }
    if (bounds.IsEmpty()) return std::nullopt;
    std::optional<Area> area;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point((corner & 1) ? bounds.max.x : bounds.min.x, (corner & 2) ? bounds.max.y : bounds.min.y,
                         (corner & 4) ? bounds.max.z : bounds.min.z);
        const Vec3 screen = camera->WorldToScreenPoint(point);
        // A corner behind the camera has no place on the screen.
        if (screen.z <= 0) return std::nullopt;
        Include(area, Area{Vec2(screen), Vec2(screen)});
    }
    return area;
}

}  // namespace hb
