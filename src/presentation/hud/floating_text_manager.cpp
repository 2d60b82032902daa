#include "presentation/hud/floating_text_manager.h"

#include <array>

#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/scene/bindings.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "presentation/hud/bar_label_layout.h"
#include "presentation/hud/floating_text.h"
#include "presentation/hud/transient_panels.h"

namespace hb {
namespace {

/// Pixels, and pixels a second.
constexpr float kScatter = 11;
constexpr float kDriftSpeed = 33;
/// Lanes above and below a point that a number may take when no way of drifting from the point itself stays clear.
constexpr int kLanes = 6;
/// The ways of drifting that are tried, in degrees from the one drawn, nearest first.
constexpr std::array<float, 8> kTurns{0, 45, -45, 90, -90, 135, -135, 180};
/// How often along a drift it is looked at.
constexpr float kSampleSeconds = 0.1F;
/// Beside another number by less than a part of its height, a number would read as one with it: "24" and "8" as 248.
constexpr float kSideRoom = 0.25F;
constexpr float kRoom = 2;

/// Where a number's letters lie on the screen, with the room it keeps around them.
std::optional<Area> LettersOf(FloatingText& text) {
    const std::optional<Area> ink = BarLabelLayout::InkOf(*text.Text);
    if (!ink) return std::nullopt;
    const Vec2 room(ink->Size().y * kSideRoom, kRoom);
    return Area{ink->min - room, ink->max + room};
}

bool CoversAny(const Area& area, const std::vector<Area>& covered) {
    return std::ranges::any_of(covered, [&](const Area& other) { return BarLabelLayout::Overlap(area, other); });
}

/// A number's letters from now on, as its drift takes them while the camera stands still.
struct Drift {
    Area letters;
    Vec2 velocity;
    float seconds;

    Area At(float time) const { return letters.Moved(velocity * time); }
};

bool StaysClear(const Drift& drift, const std::vector<Area>& covered, const std::vector<Drift>& others) {
    for (float time = 0;; time = std::min(drift.seconds, time + kSampleSeconds)) {
        const Area place = drift.At(time);
        if (CoversAny(place, covered)) return false;
        for (const Drift& other : others) {
            if (time <= other.seconds && BarLabelLayout::Overlap(place, other.At(time))) return false;
        }
        if (time >= drift.seconds) return true;
    }
}

Vec2 Turned(Vec2 way, float degrees) {
    const float angle = glm::radians(degrees);
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    return {way.x * cosine - way.y * sine, way.x * sine + way.y * cosine};
}

}  // namespace

void FloatingTextManager::Describe(Bindings& bind) { HB_FIELDS(bind, floatingTextLength, textTemplate); }

void FloatingTextManager::OnCreate() {
    Instance = this;
    while (floatingTexts.size() < floatingTextLength) {
        const Ref<SceneObject> text = textTemplate.InstantiateInactive(object);
        // Until the canvas has laid a rectangle out once, it puts it where its anchors say, which would show a new
        // number for a frame in the middle of the screen; from then on it keeps the text's own moves.
        Rect::Of(text)->Apply();
        floatingTexts.push_back(text->GetComponent<FloatingText>());
    }
    object->SetActive(false);
}

std::vector<Area> FloatingTextManager::Covered() const {
    std::vector<Area> covered = BarLabelLayout::TopBar();
    std::ranges::copy(BarLabelLayout::Controls(), std::back_inserter(covered));
    std::ranges::copy(BarLabelLayout::Bars(), std::back_inserter(covered));
    if (const Ref<TransientPanels> panels = object->GetComponentInParent<TransientPanels>())
        std::ranges::copy(panels->ShownAreas(), std::back_inserter(covered));
    return covered;
}

void FloatingTextManager::ChooseDrift(FloatingText& shown, Vec2 drawn) const {
    const std::optional<Area> letters = LettersOf(shown);
    if (!letters) return;
    const std::vector<Area> covered = Covered();
    std::vector<Drift> others;
    for (const Ref<FloatingText>& other : floatingTexts) {
        if (other.Get() == &shown || !other->object->IsActive()) continue;
        if (const std::optional<Area> theirs = LettersOf(*other))
            others.push_back({*theirs, other->OffsetVelocity, other->duration});
    }
    // Two hits on one point at once, say a ram's and a shot's, must not read as one number either: the newer one
    // takes the nearest lane where it stays clear of the older.
    for (int lane = 0; lane <= 2 * kLanes; ++lane) {
        const float step = static_cast<float>((lane + 1) / 2) * (lane % 2 == 1 ? 1.0F : -1.0F);
        for (const float turn : kTurns) {
            const Vec2 way = Turned(drawn, turn);
            const Vec2 shift = (way - drawn) * kScatter + Vec2(0, step * letters->Size().y);
            const Drift drift{letters->Moved(shift), way * kDriftSpeed, shown.duration};
            if (StaysClear(drift, covered, others)) {
                shown.Offset += shift;
                shown.OffsetVelocity = drift.velocity;
                return;
            }
        }
    }
}

void FloatingTextManager::HitAmount(Vec3 location, const std::string& text, float duration, float textScale,
                                    Color color) {
    if (!Instance) return;
    const auto free =
        std::ranges::find_if(Instance->floatingTexts, [](const auto& each) { return !each->object->IsActive(); });
    if (free == Instance->floatingTexts.end()) return;

    FloatingText::cameraMain = Camera::Main();
    const Vec2 drawn = Random::InsideUnitCircle();
    FloatingText& shown = **free;
    shown.Location = location;
    shown.Offset = drawn * kScatter;
    shown.OffsetVelocity = drawn * kDriftSpeed;
    shown.duration = duration;
    shown.serial = ++Instance->shownCount;
    shown.Text->text = text;
    shown.Text->color = color;
    shown.object->SetLocalScale(Vec3(textScale));
    shown.object->SetActive(true);
    shown.Place();
    Instance->ChooseDrift(shown, drawn);
    shown.Place();
}

void FloatingTextManager::OnLateUpdate() {
    std::vector<Ref<FloatingText>> running;
    for (const Ref<FloatingText>& text : floatingTexts) {
        if (text && text->object->IsActive()) running.push_back(text);
    }
    std::ranges::sort(running, {}, [](const Ref<FloatingText>& text) { return text->serial; });
    // Its point, the camera, a tank's bar or a panel may have come over a number since it chose its way: it moves the
    // least way off, and goes early when there is no room near.
    std::vector<Area> covered = Covered();
    for (const Ref<FloatingText>& text : running) {
        text->Place();
        const std::optional<Area> letters = LettersOf(*text);
        if (!letters) continue;
        Vec2 move(0);
        if (CoversAny(*letters, covered)) {
            const std::optional<Vec2> way = BarLabelLayout::LeastMove(*letters, covered);
            if (!way) {
                text->Hide();
                continue;
            }
            move = *way;
            text->Offset += move;
            text->Place();
        }
        covered.push_back(letters->Moved(move));
    }
}

void FloatingTextManager::HideAll() {
    if (!Instance) return;
    for (const Ref<FloatingText>& text : Instance->floatingTexts) {
        if (text) text->Hide();
    }
}

}  // namespace hb
