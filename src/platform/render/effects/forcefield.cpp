/*
 * Keeps four ripples and copies them into the mesh's material whenever they change. A progress of
 * 1 marks a ripple as finished and its slot as free.
 */
#include "platform/render/effects/forcefield.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/bindings.h"

namespace hb {

// The largest progress wins, so a finished ripple is replaced before a running one.
void Forcefield::OnHit(Vec3 position, float strength) {
    *std::ranges::max_element(ripples, {}, &Ripple::progress) = {Normalized(position - object->Position()), 0,
                                                                 strength};
    WriteToMaterial();
}

void Forcefield::OnUpdate() {
    // Checked before advancing, so the frame in which the last ripple reaches 1 still writes that
    // to the material; later frames skip the work.
    if (std::ranges::all_of(ripples, [](const Ripple& ripple) { return ripple.progress >= 1; })) return;
    for (Ripple& ripple : ripples) ripple.progress = Clamp01(ripple.progress + Time::Delta() / rippleTime);
    WriteToMaterial();
}

void Forcefield::OnDisable() {
    ripples = {};
    WriteToMaterial();
}

void Forcefield::WriteToMaterial() {
    const Ref<MeshRenderer> renderer = object->GetComponent<MeshRenderer>();
    if (!renderer) return;
    Material& material = *renderer->GetMaterial();
    Vec4 strengths;
    for (int i = 0; i < Vec4::length(); ++i) {
        material.SetVector(fmt::format("_Ripple{}", i), {ripples[i].direction, ripples[i].progress});
        strengths[i] = ripples[i].strength;
    }
    material.SetVector("_RippleStrength", strengths);
}

void Forcefield::Describe(Bindings& bind) { HB_FIELDS(bind, rippleTime); }

}  // namespace hb
