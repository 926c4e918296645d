/*
 * Loads the clip at each call and plays it once through a Sound that is made on first use and then
 * kept.
 */
#include "foundation/components/AnimationPlayClip.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "foundation/Sound.h"

void AnimationPlayClip::PlaySound() {
    if (source.isEmpty())
        return;
    const engine::AudioClip clip = engine::LoadClip(source);
    if (!clip)
        return engine::LogError("ERROR PLAY_SOUND: " + objectName());
    if (!sound)
        sound = engine::Create<Sound>("sound", this);
    sound->Play(clip, false, volume);
}
