#include "core/shell/message_manager.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "core/shell/front_view.h"
#include "platform/scene/bindings.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "presentation/pages/canvas_game.h"

namespace hb {
namespace {

constexpr float kSaveFailedSeconds = 5;
/// Canvas units kept between the toast and what it keeps clear of.
constexpr float kGap = 12;

enum class SaveNotice { kNone, kWaiting, kTold };
SaveNotice saveNotice = SaveNotice::kNone;

void ShowSaveFailed() {
    saveNotice = SaveNotice::kTold;
    MessageManager::Set("Your change could not be saved.\nThe device's storage may be full.", kSaveFailedSeconds);
}

}  // namespace

void MessageManager::Describe(Bindings& bind) { HB_FIELDS(bind, text); }

void MessageManager::OnCreate() {
    instance = this;
    fullWidth = Rect::Of(object)->SizeDelta().x;
    Hide();
    if (saveNotice == SaveNotice::kWaiting) ShowSaveFailed();
}

void MessageManager::OnDisable() {
    text->text.clear();
    answers.clear();
    ReturnHome();
}

void MessageManager::ReturnHome() {
    const Ref<Rect> rect = Rect::Of(object);
    rect->SetAnchoredPosition(rect->AnchoredPosition() - Vec2(0, std::exchange(moved, 0.0F)));
    // Unless another has set its width since, as a match does.
    if (rect->SizeDelta().x == std::exchange(narrowedTo, 0.0F)) rect->SetSizeDelta({fullWidth, rect->SizeDelta().y});
}

std::vector<float> MessageManager::NarrowerWidths(const Area& area, const std::vector<ShownPart>& taken, float gap,
                                                  float unit) const {
    // Centred where it stands, it clears a part beside it once its edge keeps the gap from the part's near edge.
    const float middle = area.Center().x;
    std::vector<float> widths;
    for (const ShownPart& part : taken) {
        if (part.box.min.x >= area.max.x || part.box.max.x <= area.min.x) continue;
        float half = 0;
        if (part.importance == Importance::kWindowPanel && part.box.min.x < middle && part.box.max.x > middle) {
            // It may lie within a window's panel, clear of its frame.
            half = std::min(middle - part.box.min.x, part.box.max.x - middle);
        } else if (part.box.max.x <= middle) {
            half = middle - part.box.max.x;
        } else if (part.box.min.x >= middle) {
            half = part.box.min.x - middle;
        } else {
            continue;
        }
        const float width = 2 * (half - gap) / unit;
        if (width >= kLeastWidth && width < fullWidth) widths.push_back(width);
    }
    std::ranges::sort(widths, std::greater<>());
    const auto [first, last] = std::ranges::unique(widths);
    widths.erase(first, last);
    return widths;
}

void MessageManager::OnLateUpdate() {
    const float previous = moved;
    ReturnHome();
    // In a match the HUD lays out its passing panels, this one among them.
    if (CanvasGame::Instance && CanvasGame::Instance->IsActiveAndEnabled()) return;
    const Ref<SceneObject> holder = object->Parent();
    if (!holder) return;
    // At its full size: the animation that pops it up does not move it.
    const float unit = holder->WorldScale().y;
    const Vec2 at(object->Position());
    const Ref<Rect> rect = Rect::Of(object);
    // Its lines wrap to the width, so a narrower toast stands taller.
    const auto areaAt = [&](float width) {
        rect->SetSizeDelta({width, rect->SizeDelta().y});
        const Area local = rect->LocalArea();
        return Area{at + local.min * unit, at + local.max * unit};
    };
    const std::vector<ShownPart> taken = TextAndControlsInFront(*object);
    const Area room = RoomInFront();
    const float gap = kGap * unit;
    const auto freeIn = [&](const Area& place) {
        return place.min.y >= room.min.y - 1 && place.max.y <= room.max.y + 1 && StandsFree(place, taken, gap);
    };
    const Area whole = areaAt(fullWidth);
    float width = fullWidth;
    float move = NearestFreeMove(whole, taken, room, gap, previous * unit);
    // Where no place is free at its width, it narrows to fit between what flanks it, the widest that finds one.
    if (!freeIn(whole.Moved({0, move}))) {
        for (const float narrower : NarrowerWidths(whole, taken, gap, unit)) {
            const Area area = areaAt(narrower);
            const float tried = NearestFreeMove(area, taken, room, gap, previous * unit);
            if (freeIn(area.Moved({0, tried}))) {
                width = narrower;
                move = tried;
                break;
            }
        }
    }
    areaAt(width);
    if (width != fullWidth) narrowedTo = width;
    moved = move / unit;
    rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(0, moved));
}

void MessageManager::Set(const std::string& message, float duration) {
    // Hiding cancels the pending call, and lets the new text pop up afresh.
    Clear();
    if (!instance || message.empty()) return;
    instance->text->text = message;
    instance->object->SetActive(true);
    instance->Invoke("Hide", duration, Clear);
}

void MessageManager::Answer(const std::string& message, float duration, std::string_view about) {
    Set(message, duration);
    if (instance && !message.empty()) instance->answers = about;
}

void MessageManager::Settle(std::string_view about) {
    if (instance && !about.empty() && instance->answers == about) Clear();
}

bool MessageManager::Answering(std::string_view about) {
    return instance && !about.empty() && instance->answers == about && instance->object->IsActive();
}

void MessageManager::Clear() {
    if (instance) instance->Hide();
}

void MessageManager::TellSaveFailed() {
    if (saveNotice == SaveNotice::kTold) return;
    saveNotice = SaveNotice::kWaiting;
    if (instance) ShowSaveFailed();
}

}  // namespace hb
