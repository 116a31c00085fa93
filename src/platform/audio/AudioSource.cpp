// Playback state of a sound emitter on the audio clock.
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Tracks what an emitter plays as voices with positions in microseconds: at most one main voice
// plus a list of one-shots. Starting a sound creates a voice and puts the source on the
// AudioSystem's list; the system then calls Advance and CollectVoices, in that order, at the end
// of each tick until no voice is left. The main voice counts as playing only while its clip equals
// the public clip field, which may change at any time.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      loop(other.loop),
      volume(other.volume),
      pitch(other.pitch),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      ignoreListenerPause(other.ignoreListenerPause) {}

uint64_t AudioSource::NextVoiceId() const {
    AudioSystem* system = engine().system<AudioSystem>();
    return system ? system->NextVoiceId() : 0;
}

void AudioSource::Report() {
    // Guards against being listed twice, which would advance the voices twice a tick. The system
    // clears the flag when it drops the source.
    if (reported_) return;
    if (AudioSystem* system = engine().system<AudioSystem>()) {
        system->Attach(*this);
        reported_ = true;
    }
}

void AudioSource::Play() {
    if (!clip || !isActiveAndEnabled()) return;
    main_ = Voice{NextVoiceId(), clip, std::min(startAt_, clip->lengthMicros()), 1.0f};
    startAt_ = 0;
    paused_ = false;
    Report();
}

void AudioSource::Stop() {
    main_.reset();
    oneShots_.clear();
    paused_ = false;
    startAt_ = 0;
}

void AudioSource::Pause() {
    paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    oneShots_.push_back(Voice{NextVoiceId(), std::move(oneShot), 0, std::max(0.0f, volumeScale)});
    Report();
}

bool AudioSource::isPlaying() const {
    return !paused_ && (MainPlaying() || !oneShots_.empty());
}

float AudioSource::time() const {
    if (MainPlaying()) return static_cast<float>(MicrosToSeconds(main_->position));
    return static_cast<float>(MicrosToSeconds(startAt_));
}

void AudioSource::SetTime(float seconds) {
    const Micros at = SecondsToMicros(std::max(0.0f, seconds));
    if (MainPlaying()) {
        // A jump is a new voice: the device restarts it at the new place.
        main_->id = NextVoiceId();
        main_->position = std::min(at, main_->clip->lengthMicros());
    } else {
        // Not limited to a length here, since the clip may still change; Play does that with the
        // clip it starts.
        startAt_ = at;
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Advance(Micros delta, bool listenerPaused) {
    // Comes before the pause check, so a replaced clip is dropped even while the source is held.
    if (main_ && main_->clip != clip) main_.reset();
    if (paused_ || (listenerPaused && !ignoreListenerPause)) return;
    const Micros step = static_cast<Micros>(std::llround(static_cast<double>(delta) * std::max(0.0f, pitch)));
    if (main_) {
        const Micros length = main_->clip->lengthMicros();
        main_->position += step;
        if (main_->position >= length) {
            // Keeps the overshoot so the loop does not drift: in a 1,000,000 clip, 1,006,667
            // becomes 6,667. The id stays, so the device sees the same voice.
            if (loop && length > 0)
                main_->position %= length;
            else
                main_.reset();
        }
    }
    for (Voice& v : oneShots_) v.position += step;
    std::erase_if(oneShots_, [](const Voice& v) { return v.position >= v.clip->lengthMicros(); });
}

void AudioSource::CollectVoices(std::vector<AudioVoice>& out, bool listenerPaused) const {
    // Muted and held voices are still submitted, because the device takes a missing voice as
    // stopped.
    const float gain = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    const bool held = paused_ || (listenerPaused && !ignoreListenerPause);
    if (MainPlaying())
        out.push_back({main_->id, main_->clip, MicrosToSeconds(main_->position), gain, pitch, loop, held});
    for (const Voice& v : oneShots_)
        out.push_back({v.id, v.clip, MicrosToSeconds(v.position), gain * v.scale, pitch, false, held});
}

}  // namespace platform
