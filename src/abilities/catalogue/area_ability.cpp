/*
 * Keeps one area object for an ability and shows it at the aimed point for as long as the
 * activation lasts. A subclass calls PrepareArea first, which parks the area inactive under the
 * pool's holder; OnLocation and Off then only move and toggle it. Without an effect each of these
 * steps does nothing.
 */
#include "abilities/catalogue/area_ability.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "abilities/catalogue/placing.h"
#include "abilities/framework/object_pool.h"
#include "abilities/objects/speed_area.h"
#include "game/tank/interactable_tank.h"
#include "platform/scene/bindings.h"

namespace hb {

// Works on the printed decimal digits: 1.245 prints as 1.245000e+00, giving mantissa 1245000 and
// shift -4. Divided by 10000 that is 124 with a rest of 5000, exactly half, and 124 is even, so
// the result is 1.24. In the same way 1.255 goes up to 1.26. Infinities and NaN come back
// unchanged.
float RoundedStat(float value) {
    if (!std::isfinite(value)) return value;
    // The float as a decimal of seven significant digits, d.dddddd × 10^exponent, rounded from there in whole numbers:
    // rounding the binary value itself would take 1.245 (stored as 1.2450000048) up to 1.25.
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.6e", static_cast<double>(value));
    const bool negative = text[0] == '-';
    const char* digits = text.data() + (negative ? 1 : 0);
    std::int64_t mantissa = digits[0] - '0';
    for (int i = 2; i < 8; ++i) mantissa = mantissa * 10 + (digits[i] - '0');
    // The mantissa's last digit is worth 10^(exponent - 6); hundredths are 10^-2.
    const int shift = std::atoi(digits + 9) - 6 + 2;
    double hundredths = 0;
    if (shift >= 0) {
        // From 10000 upwards the seven digits end at the hundredths or above, so there is nothing
        // to round.
        hundredths = static_cast<double>(mantissa) * std::pow(10.0, shift);
    } else if (shift >= -8) {
        std::int64_t divisor = 1;
        for (int i = 0; i < -shift; ++i) divisor *= 10;
        std::int64_t quotient = mantissa / divisor;
        const std::int64_t rest = mantissa % divisor;
        if (2 * rest > divisor || (2 * rest == divisor && quotient % 2 == 1)) ++quotient;
        hundredths = static_cast<double>(quotient);
    }
    return static_cast<float>((negative ? -hundredths : hundredths) / 100);
}

void AreaAbility::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, effect);
}

void AreaAbility::PrepareArea(int layer, std::string_view visual) {
    if (!effect) return;
    effect->SetLayer(layer);
    // Gives the area its way back to this ability.
    if (const Ref<SpeedArea> area = effect->GetComponent<SpeedArea>()) area->ability = this;
    ScaleToDiameter(effect, stats.radius);
    const Ref<SceneObject> particles = effect->Find(visual);
    if (OnLocalTeam(*tank)) TintAsOwnSide(particles);
    effect->SetParent(ObjectPool::transform);
    effect->SetActive(false);
}

void AreaAbility::OnLocation(Vec3 location) {
    if (!effect) return;
    // Moved before it is shown, so that the area does not appear at the previous point.
    effect->SetPosition(PlacedPoint(location));
    effect->SetActive(true);
}

void AreaAbility::Off() {
    if (effect) effect->SetActive(false);
}

void AreaAbility::TearDown() {
    if (effect) effect->Destroy();
}

}  // namespace hb
