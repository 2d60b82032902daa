/*
 * Ends effects when their particles stop or their time runs out, starts sounds, and bursts a model
 * into particles. ActsWhenEnabled decides when its subclasses act: OnStart acts and sets the flag
 * that lets later calls of OnEnable act too. DisableDelay then runs a named timer, which being
 * disabled cancels.
 */
#include "presentation/effects/effect_lifetime.h"

#include "core/logging/debug.h"
#include "platform/audio/audio_source.h"
#include "platform/render/effects/particle_system.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/bindings.h"
#include "platform/scene/scenes.h"
#include "presentation/appearance/appearance_palette.h"

namespace hb {
namespace {

constexpr std::string_view kHide = "Hide";

}  // namespace

void HideParitcleCallback::Describe(Bindings& bind) { HB_FIELDS(bind, hide); }

void HideParitcleCallback::OnCreate() {
    object->GetComponent<ParticleSystem>()->stopped.Add(this, [this] {
        if (hide) hide->SetActive(false);
        object->SetActive(false);
    });
}

void ActsWhenEnabled::OnStart() {
    initialized = true;
    Act();
}

void ActsWhenEnabled::OnEnable() {
    if (initialized) Act();
}

void DisableDelay::Describe(Bindings& bind) { HB_FIELDS(bind, delay, scheduledForDestruction); }

void DisableDelay::Act() {
    if (delay <= 0) return;
    Invoke(kHide, delay, [this] {
        if (scheduledForDestruction) {
            object->Destroy();
        } else {
            object->SetActive(false);
        }
    });
}

// Keeps a timer from outliving its showing: with a delay of 1.3, an object shown at 0 and hidden
// at 1.0 has none left to fire at 1.3, when it may be in use again.
void DisableDelay::OnDisable() { CancelInvoke(kHide); }

void EnableSound::Act() { object->GetComponent<AudioSource>()->Play(); }

void ParticleDeath::OnStart() {
    // Must be read before the object moves to another parent at the end.
    const Ref<SceneObject> model = object->Parent();
    const MaterialPtr paint = model->GetComponentInChildren<AppearancePalette>()->material;
    const Template burst = Template::Load("ParticleSystemDeath");
    for (const Ref<MeshRenderer>& part : model->GetComponentsInChildren<MeshRenderer>()) {
        Debug::Log(part->object->name);
        const auto particles = burst.Instantiate(part->object->Position(), {}, object)->GetComponent<ParticleSystem>();
        particles->mesh = part->mesh;
        particles->SetMaterial(paint);
    }
    // The particles outlive the model.
    object->SetParent(Scenes::Find("Client"), KeepPose::Local);
}

}  // namespace hb
