#include "presentation/effects/base_beam.h"

#include "game/interactable/interactable.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/scene/bindings.h"

namespace hb {
namespace {

constexpr float kSourceHeight = 46;

}  // namespace

void BaseBeam::Describe(Bindings& bind) { HB_FIELDS(bind, lineRenderer, endPoint, speed); }

// A beam that is shown without a target must not point at its last one, or at the middle of the arena.
void BaseBeam::OnEnable() { lineRenderer->SetPoint(1, endPoint->Position()); }

void BaseBeam::OnStart() { lineRenderer->SetPoint(0, WithY(object->Position(), kSourceHeight)); }

void BaseBeam::OnUpdate() {
    if (!target) return;
    endPoint->SetPosition(Lerp(endPoint->Position(), target->object->Position(), Time::Delta() * speed));
    lineRenderer->SetPoint(1, endPoint->Position());
}

}  // namespace hb
