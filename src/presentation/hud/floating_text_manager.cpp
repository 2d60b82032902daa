#include "presentation/hud/floating_text_manager.h"

#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/scene/bindings.h"
#include "platform/ui/text.h"
#include "presentation/hud/floating_text.h"

namespace hb {
namespace {

/// Pixels, and pixels a second.
constexpr float kScatter = 11;
constexpr float kDriftSpeed = 33;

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
}

}  // namespace hb
