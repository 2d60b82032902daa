/*
 * Cross-fades a looping list of clips between two sources that swap roles after each fade.
 * OnUpdate starts a fade near the clip's end; FinishCrossFade swaps the sources and cues the next
 * clip on the silent one. MusicResume, apart from this, keeps one shared playing position for all
 * its instances.
 */
#include "lounge/audio/music_manager.h"

#include "platform/scene/bindings.h"

namespace hb {

void MusicManager::Describe(Bindings& bind) {
    HB_FIELDS(bind, audioSourceOdd, audioSourceEven, audioClips, crossFadeOutTime);
}

void MusicManager::OnStart() {
    Playing()->clip = audioClips.at(indexPlaying);
    // Needs the playing clip to be set already, as it works out the fade's start from that clip's
    // length.
    CueNext();
    Playing()->Play();
}

void MusicManager::OnEnable() {
    // A fade that was cut off counts as done.
    if (crossFading) FinishCrossFade();
}

void MusicManager::OnDisable() {
    Tween::Cancel(tween1);
    Tween::Cancel(tween2);
}

void MusicManager::OnUpdate() {
    // A clip can run out before its fade while frames stall.
    if (crossFading || (Playing()->IsPlaying() && Playing()->Time() < totalLenght)) return;
    crossFading = true;
    tween1 = Fade(Waiting(), 0, 1).Id();
    // Both fades take the same time, so one completion handler is enough for the pair.
    tween2 = Fade(Playing(), 1, 0).OnComplete(this, [this] { FinishCrossFade(); }).Id();
    Waiting()->Play();
}

Tween MusicManager::Fade(Ref<AudioSource> source, float from, float to) const {
    return Tween::Value(source, from, to, crossFadeOutTime.at(indexPlaying),
                        [source](float volume) { source->volume = volume; });
}

void MusicManager::FinishCrossFade() {
    crossFading = false;
    oddIsPlaying = !oddIsPlaying;
    // The cued clip becomes the playing one and the next is cued, wrapping at the end: with three
    // clips the pair goes 0/1, 1/2, 2/0. The sources were swapped just before, so Playing() below
    // is the one that faded in.
    indexPlaying = std::exchange(indexPlayingFuture, (indexPlayingFuture + 1) % audioClips.size());
    // Brings a fade that was cut off to its full volume.
    Playing()->volume = 1;
    CueNext();
}

void MusicManager::CueNext() {
    Waiting()->Stop();
    Waiting()->volume = 0;
    Waiting()->clip = audioClips.at(indexPlayingFuture);
    // A clip of 180 seconds with a fade of 4 starts fading at 176.
    totalLenght = Playing()->ClipLength() - crossFadeOutTime.at(indexPlaying);
}

void MusicResume::Describe(Bindings& bind) { HB_FIELDS(bind, audio); }

void MusicResume::OnStart() {
    initialized = true;
    OnEnable();
}

void MusicResume::OnEnable() {
    if (!initialized) return;
    audio->SetTime(time);
    audio->Play();
}

void MusicResume::OnDisable() {
    // The position is static, so whichever instance is enabled next goes on from it.
    if (initialized) time = audio->Time();
}

}  // namespace hb
