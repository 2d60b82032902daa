#include "presentation/hud/floating_text_manager.h"

#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/scene/bindings.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "presentation/hud/floating_text.h"

namespace hb {
namespace {

/// Pixels, and pixels a second.
constexpr float kScatter = 11;
constexpr float kDriftSpeed = 33;
/// Lanes above and below a point that a number may take when others already show there.
constexpr int kLanes = 6;

/// The screen box of a text, in pixels.
Vec2 Extent(const FloatingText& text) {
    const Ref<Rect> rect = text.object->GetComponent<Rect>();
    return rect ? rect->Size() * Vec2(text.object->WorldScale()) : Vec2(0);
}

bool Overlaps(Vec2 at, Vec2 extent, const FloatingText& other) {
    const Vec2 gap = glm::abs(at - Vec2(other.object->Position()));
    const Vec2 reach = (extent + Extent(other)) * 0.5F;
    return gap.x < reach.x && gap.y < reach.y;
}

/// Two hits on one point at once, say a ram's and a shot's, must not read as one number: the newer takes the
/// nearest lane, above or below, where it covers none of the numbers already showing.
Vec2 FreeLane(const FloatingText& shown, Vec2 at, const std::vector<Ref<FloatingText>>& texts) {
    const Vec2 extent = Extent(shown);
    for (int lane = 0; lane <= 2 * kLanes; ++lane) {
        const float step = static_cast<float>((lane + 1) / 2) * (lane % 2 == 1 ? 1.0F : -1.0F);
        const Vec2 candidate = at + Vec2(0, step * extent.y);
        const bool free = std::ranges::none_of(texts, [&](const Ref<FloatingText>& other) {
            return other.Get() != &shown && other->object->IsActive() && Overlaps(candidate, extent, *other);
        });
        if (free) return candidate - at;
    }
    return {};
}

}  // namespace

void FloatingTextManager::Describe(Bindings& bind) { HB_FIELDS(bind, floatingTextLength, textTemplate); }

void FloatingTextManager::OnCreate() {
    Instance = this;
    while (floatingTexts.size() < floatingTextLength) {
        floatingTexts.push_back(textTemplate.InstantiateInactive(object)->GetComponent<FloatingText>());
    }
    object->SetActive(false);
}

void FloatingTextManager::HitAmount(Vec3 location, const std::string& text, float duration, float textScale,
                                    Color color) {
    if (!Instance) return;
    const auto free =
        std::ranges::find_if(Instance->floatingTexts, [](const auto& each) { return !each->object->IsActive(); });
    if (free == Instance->floatingTexts.end()) return;

    FloatingText::cameraMain = Camera::Main();
    const Vec2 direction = Random::InsideUnitCircle();
    FloatingText& shown = **free;
    shown.Location = location;
    shown.Offset = direction * kScatter;
    shown.OffsetVelocity = direction * kDriftSpeed;
    shown.duration = duration;
    shown.Text->text = text;
    shown.Text->color = color;
    shown.object->SetLocalScale(Vec3(textScale));
    shown.object->SetActive(true);
    shown.Place();
    shown.Offset += FreeLane(shown, Vec2(shown.object->Position()), Instance->floatingTexts);
    shown.Place();
}

void FloatingTextManager::HideAll() {
    if (!Instance) return;
    for (const Ref<FloatingText>& text : Instance->floatingTexts) {
        if (text) text->Hide();
    }
}

}  // namespace hb
