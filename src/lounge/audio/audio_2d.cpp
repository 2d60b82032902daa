/*
 * Plays clips by index through one shared instance, whose AudioSource OnCreate looks up. OnStart
 * then applies the stored master volume to that source and to the listener.
 */
#include "lounge/audio/audio_2d.h"

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/io/local_store.h"
#include "platform/scene/bindings.h"

namespace hb {

void Audio2D::Describe(Bindings& bind) {
    HB_FIELDS(bind, audioClip);
    HB_ACTIONS(bind, PlayOneShot);
}

void Audio2D::OnCreate() {
    Instance = this;
    audioSource = object->GetComponent<AudioSource>();
}

void Audio2D::OnStart() {
    // Without a stored value the present masterVolume stays.
    masterVolume = LocalStore::GetFloat("MasterVolume", masterVolume);
    audioSource->volume = masterVolume;
    Audio::SetListenerVolume(masterVolume);
}

void Audio2D::PlayOneShot(int index) {
    // at() throws for an index outside the clip list, negative ones included.
    if (Instance) Instance->audioSource->PlayOneShot(Instance->audioClip.at(index));
}

}  // namespace hb
