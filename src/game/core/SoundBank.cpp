// The sound bank's one-shot helpers, usable whether or not the scene has a bank.
#include "core/SoundBank.h"

namespace tabby {

void SoundBank::PlayOneShot(const Source& source, const Clip& clip, float volumeScale) {
    if (auto* s = source.Get(); s && clip) s->PlayOneShot(clip, volumeScale);
}

void SoundBank::PlayButtonClick() {
    if (auto* bank = instance.Get()) PlayOneShot(bank->genericAudioSource, bank->buttonClick);
}

}  // namespace tabby
