/*
 * Paints the glass and floor of a team's ground, in the team's colour at start or grey once Dead
 * is called.
 */
#include "presentation/effects/team_stamp.h"

#include "game/game_x.h"
#include "platform/render/animation/animator.h"
#include "platform/render/renderer.h"
#include "platform/scene/bindings.h"

namespace hb {
namespace {

constexpr float kGlassAlpha = 0.27F;
constexpr Color kDeadColor{0.3F, 0.3F, 0.3F, 1};

}  // namespace

void TeamStamp::Describe(Bindings& bind) { HB_FIELDS(bind, team, animator); }

void TeamStamp::OnStart() {
    // Dead may come before the start, which must not paint the team's colour over the grey.
    if (!dead) Paint(GameX::GetTeamColor(team));
}

void TeamStamp::Dead() {
    dead = true;
    Paint(kDeadColor);
    if (animator) animator->SetEnabled(false);
}

void TeamStamp::Paint(Color color) const {
    const auto material = [this](std::string_view path) {
        return object->Find(path)->GetComponent<Renderer>()->GetMaterial();
    };
    // The glass takes the colour at alpha 0.27, so that it stays see-through.
    material("SpawnGround_FBX_Glass")->SetMainColor(color.WithAlpha(kGlassAlpha));
    material("SpawnGround_FBX_Floor/PlatoGround")->SetColor("_EmissionColor", color);
}

}  // namespace hb
